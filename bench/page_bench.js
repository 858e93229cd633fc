// The page as a player meets it, in headless Chromium (by hand, through tools/bench --page; never
// part of the tests): the main thread's busy share at the title, in the lake and in a still room,
// and how soon the pause menu's buttons answer (from the click to the first painting that shows
// their effect). Medians of N runs.
//   node bench/page_bench.js [build/web/page] [--runs N]
"use strict";
const path = require("path");
const { serveFolder, launchChromium, query, waitFor } = require("../tests/web/harness");

const args = process.argv.slice(2);
const runsAt = args.indexOf("--runs");
const runs = runsAt >= 0 ? Number(args[runsAt + 1]) : 5;
const pageDir = path.resolve(args.find((a, i) => !a.startsWith("--") && (i === 0 || args[i - 1] !== "--runs")) || "build/web/page");

// Stage points of the buttons (the viewport is the stage's size, so they are page points too).
const TITLE_PLAY = [400, 193], INSTRUCTIONS_PLAY = [400, 353], SETUP = [768, 32], SAVE = [510, 289], CONTINUE = [290, 289];
const LAKE_RIGHT_ARROW = [765, 287];

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// Clicks a point and times until `done` holds and a painting came after the click.
async function timedClick(page, point, done) {
  const paintsBefore = await page.evaluate(() => Module._adv_paints());
  const start = Date.now();
  await page.mouse.click(point[0], point[1]);
  for (;;) {
    const painted = (await page.evaluate(() => Module._adv_paints())) > paintsBefore;
    if (painted && (await done())) return Date.now() - start;
    if (Date.now() - start > 10000) throw new Error("no answer to the click at " + point);
    await page.waitForTimeout(2);
  }
}

async function busyShare(page, client, ms) {
  const metric = async () => Object.fromEntries((await client.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value]));
  const a = await metric();
  await page.waitForTimeout(ms);
  const b = await metric();
  return (100 * (b.TaskDuration - a.TaskDuration)) / ((b.Timestamp - a.Timestamp) || 1);
}

(async () => {
  const { server, url } = await serveFolder(pageDir);
  const browser = await launchChromium();
  const results = { "the title at rest, main thread busy (% of a core)": [],
                    "the lake (its fire burns), main thread busy (% of a core)": [],
                    "the lawn (nothing moves; the lake's fire plays hidden), main thread busy (% of a core)": [], "setup button to the pause menu drawn (ms)": [],
                    "menu's SAVE to the menu back after the save (ms)": [], "menu's CONTINUE to the room drawn (ms)": [] };
  try {
    for (let run = 0; run < runs; ++run) {
      const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
      const page = await context.newPage();
      const client = await context.newCDPSession(page);
      await client.send("Performance.enable");
      await page.goto(url + "?Language=English");
      await page.waitForFunction(() => window.Module && Module.gameRunning, null, { timeout: 20000 });
      // An English start asks for the language first.
      await page.waitForTimeout(1500);
      if ((await query(page, "mcPresentation", "label")) === "Language") await page.mouse.click(505, 138);
      await waitFor(page, "mcPresentation", "label", "Intro");
      await page.waitForTimeout(2000);
      results["the title at rest, main thread busy (% of a core)"].push(await busyShare(page, client, 10000));
      await page.mouse.click(...TITLE_PLAY);
      await page.waitForTimeout(800);
      await page.mouse.click(...INSTRUCTIONS_PLAY);
      await waitFor(page, "mcCuartoLaguna", "visible", "true");
      await page.waitForTimeout(4000);
      results["the lake (its fire burns), main thread busy (% of a core)"].push(await busyShare(page, client, 10000));
      results["setup button to the pause menu drawn (ms)"].push(
        await timedClick(page, SETUP, async () => (await query(page, "mcExit", "visible")) === "true"));
      await page.waitForTimeout(1500);
      results["menu's SAVE to the menu back after the save (ms)"].push(
        await timedClick(page, SAVE, async () => (await query(page, "mcExit.mcSaving", "visible")) !== "true"));
      await page.waitForTimeout(1500);
      results["menu's CONTINUE to the room drawn (ms)"].push(
        await timedClick(page, CONTINUE, async () => (await query(page, "mcExit", "visible")) === "false"));
      // A room where nothing moves: the lawn, right of the lake.
      await page.waitForTimeout(1000);
      await page.mouse.click(...LAKE_RIGHT_ARROW);
      await waitFor(page, "mcCuartoCesped", "visible", "true");
      await page.waitForTimeout(6000);
      results["the lawn (nothing moves; the lake's fire plays hidden), main thread busy (% of a core)"].push(
        await busyShare(page, client, 10000));
      await context.close();
      console.error(`run ${run + 1} of ${runs} done`);
    }
  } finally {
    await browser.close();
    server.close();
  }
  console.log("| the page, as a player meets it | median | range |");
  console.log("|---|---|---|");
  for (const [key, values] of Object.entries(results))
    console.log(`| ${key} | ${median(values).toFixed(1)} | ${Math.min(...values).toFixed(1)} to ${Math.max(...values).toFixed(1)} |`);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
