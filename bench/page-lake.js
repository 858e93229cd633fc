// By hand (after tools/web --build-only): the frame time of the lake room in the page, in headless
// Chromium, and the processor time of the idle title. Prints the mean milliseconds of a tick and of
// a painting over ten seconds of play at the lake, and the share of a core the page's main thread
// is busy over ten seconds at the title's menu, where nothing moves (goal: under 2%).
//   node bench/page-lake.js [build/web/page]
"use strict";
const path = require("path");
const { serveFolder, launchChromium, query, waitFor } = require("../tests/web/harness");

(async () => {
  const { server, url } = await serveFolder(path.resolve(process.argv[2] || "build/web/page"));
  const browser = await launchChromium();
  const page = await browser.newPage({ viewport: { width: 800, height: 500 } });
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Performance.enable");
  const busySeconds = async () => (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
  await page.goto(url + "?Language=Frances");
  await page.waitForFunction(() => window.Module && Module.gameRunning, null, { timeout: 15000 });
  await waitFor(page, "mcPresentation", "label", "Intro");
  await page.waitForTimeout(2000);
  const idle = [await busySeconds(), Date.now(), await page.evaluate(() => Module._adv_paints())];
  await page.waitForTimeout(10000);
  const idleEnd = [await busySeconds(), Date.now(), await page.evaluate(() => Module._adv_paints())];
  console.log(`idle title in the page: the main thread busy ${(100 * (idleEnd[0] - idle[0]) / ((idleEnd[1] - idle[1]) / 1000)).toFixed(2)}% ` +
              `of a core, ${idleEnd[2] - idle[2]} paintings in ${((idleEnd[1] - idle[1]) / 1000).toFixed(1)} s`);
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
