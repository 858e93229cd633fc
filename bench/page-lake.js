// By hand (after tools/web --build-only): the frame time of the lake room in the page, in headless
// Chromium. Prints the mean milliseconds of a tick and of a painting over ten seconds of play.
//   node bench/page-lake.js [build/web/page]
"use strict";
const path = require("path");
const { serveFolder, launchChromium, query, waitFor } = require("../tests/web/harness");

(async () => {
  const { server, url } = await serveFolder(path.resolve(process.argv[2] || "build/web/page"));
  const browser = await launchChromium();
  const page = await browser.newPage({ viewport: { width: 800, height: 500 } });
  await page.goto(url + "?Language=Frances");
  await page.waitForFunction(() => window.Module && Module.gameRunning, null, { timeout: 15000 });
  await waitFor(page, "mcPresentation", "label", "Intro");
  await page.mouse.click(400, 193);
  await page.waitForTimeout(800);
  await page.mouse.click(400, 353);
  await waitFor(page, "mcCuartoLaguna", "visible", "true");
  await page.waitForTimeout(2000);
  const sample = () => page.evaluate(() => [Module._adv_ticks(), Module._adv_tick_ms(), Module._adv_paints(), Module._adv_paint_ms()]);
  const a = await sample();
  await page.waitForTimeout(10000);
  const b = await sample();
  console.log(`lake room in the page: tick ${((b[1] - a[1]) / (b[0] - a[0])).toFixed(3)} ms, ` +
              `painting ${((b[3] - a[3]) / (b[2] - a[2])).toFixed(3)} ms (${b[0] - a[0]} ticks, ${b[2] - a[2]} paintings)`);
  await browser.close();
  server.close();
})();
