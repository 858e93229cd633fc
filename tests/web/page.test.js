// Plays the browser build in headless Chromium: the title, a new game at the lake, a walk, a save
// kept across a reload, the page's language parameter and bridge, and the lake's picture against
// the desktop's. Run by tools/test after tools/web --build-only; needs playwright-core (npm) and
// Chromium (apt).
//   node tests/web/page.test.js PAGE_FOLDER HEADLESS_PROGRAM
"use strict";
const assert = require("assert");
const fs = require("fs");
const os = require("os");
const path = require("path");
const zlib = require("zlib");
const { execFileSync } = require("child_process");
const { readPng } = require("./png");
const { serveFolder, launchChromium, query, waitFor } = require("./harness");

const pageDir = path.resolve(process.argv[2] || "build/web/page");
const headless = path.resolve(process.argv[3] || "build/debug/frontends/adventure-headless");

async function open(context, url) {
  const page = await context.newPage();
  page.on("pageerror", (e) => console.log("page error:", e.message));
  const start = Date.now();
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.gameRunning && Module._adv_ticks() > 2, null, { timeout: 15000 });
  return { page, startMs: Date.now() - start };
}

// A start in English asks for the language first.
async function passLanguageScreen(page) {
  await page.waitForTimeout(1500);
  if ((await query(page, "mcPresentation", "label")) === "Language") {
    await page.mouse.click(505, 138);  // English
    await waitFor(page, "mcPresentation", "label", "Intro");
    await page.waitForTimeout(500);
  }
}

// The title's first play: past the language screen and the how-to-play page.
async function startNewGame(page) {
  await passLanguageScreen(page);
  await page.mouse.click(400, 193);  // PLAY
  await page.waitForTimeout(800);
  await page.mouse.click(400, 353);  // PLAY under the how-to-play text
  await waitFor(page, "mcCuartoLaguna", "visible", "true");
  await waitFor(page, "mcCuartoLaguna.mcZarodod", "x", "300");
  // The room's start takes no taps for a moment.
  await page.waitForTimeout(1500);
}

// Each channel averaged over the pixel and its eight neighbours.
function blurred(im) {
  const out = new Float32Array(im.width * im.height * 3);
  for (let y = 0; y < im.height; y++)
    for (let x = 0; x < im.width; x++)
      for (let c = 0; c < 3; c++) {
        let sum = 0, n = 0;
        for (let dy = -1; dy <= 1; dy++)
          for (let dx = -1; dx <= 1; dx++) {
            const yy = y + dy, xx = x + dx;
            if (yy < 0 || yy >= im.height || xx < 0 || xx >= im.width) continue;
            sum += im.data[4 * (yy * im.width + xx) + c];
            n++;
          }
        out[3 * (y * im.width + x) + c] = sum / n;
      }
  return out;
}

// The share of pixels whose colour differs, once both pictures are softened by a pixel: an edge
// one build anti-aliases and the other does not counts little; a shape elsewhere or in another
// colour counts.
function differingShare(a, b) {
  assert.strictEqual(a.width, b.width);
  assert.strictEqual(a.height, b.height);
  const pa = blurred(a), pb = blurred(b);
  let off = 0;
  for (let i = 0; i < a.width * a.height; i++) {
    let d = 0;
    for (let c = 0; c < 3; c++) d = Math.max(d, Math.abs(pa[3 * i + c] - pb[3 * i + c]));
    if (d > 32) off++;
  }
  return off / (a.width * a.height);
}

const tests = [];
const test = (name, fn) => tests.push({ name, fn });

test("the title comes within a few seconds; play starts at the lake; a tap walks the hero", async (browser, url) => {
  const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
  const { page, startMs } = await open(context, url);
  assert.ok(startMs < 10000, `the page took ${startMs} ms`);
  await startNewGame(page);
  const png = await page.screenshot();
  if (process.env.ADV_PAGE_SHOTS) fs.writeFileSync(path.join(process.env.ADV_PAGE_SHOTS, "page-lake.png"), png);
  const shot = readPng(png);
  const out = path.join(os.tmpdir(), "adventure-desktop-lake.png");
  const script = path.join(os.tmpdir(), "adventure-lake.txt");
  fs.writeFileSync(script, "frames 40\n");
  execFileSync(headless, ["--scene", "CUARTO_LAGUNA", "--skip-title", "--language", "English", "--script", script, "--screenshot", out]);
  const share = differingShare(shot, readPng(fs.readFileSync(out)));
  console.log(`  the lake differs from the desktop's in ${(share * 100).toFixed(2)}% of its pixels`);
  assert.ok(share < 0.005, `the page's lake differs from the desktop's in ${(share * 100).toFixed(2)}% of its pixels`);
  await page.mouse.click(160, 420);
  await waitFor(page, "mcCuartoLaguna.mcZarodod", "x", "160");
  await context.close();
});

test("a game saved from the pause menu goes on after a reload where the hero was", async (browser, url) => {
  const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
  const { page } = await open(context, url);
  await startNewGame(page);
  await page.mouse.click(160, 420);
  await waitFor(page, "mcCuartoLaguna.mcZarodod", "x", "160");
  await page.evaluate(() => {
    window.advSyncs = 0;
    Module.onStorageSynced = () => window.advSyncs++;
  });
  await page.mouse.click(768, 32);  // the pause button
  await page.waitForTimeout(1500);
  await page.mouse.click(510, 289);  // SAVE
  await page.waitForFunction(() => window.advSyncs > 0, null, { timeout: 10000 });
  await page.waitForTimeout(1000);
  await page.reload();
  await page.waitForFunction(() => window.Module && Module.gameRunning && Module._adv_ticks() > 2, null, { timeout: 15000 });
  await passLanguageScreen(page);
  assert.strictEqual(await query(page, "mcPresentation.btnMainJugar.mcTextoBotonContinuarJuego", "visible"), "true");
  await page.mouse.click(400, 193);  // CONTINUE
  await waitFor(page, "mcCuartoLaguna", "visible", "true");
  await waitFor(page, "mcCuartoLaguna.mcZarodod", "x", "160");
  await context.close();
});

// Every file under a folder, as paths relative to it.
function filesUnder(root, folder = "") {
  const out = [];
  for (const entry of fs.readdirSync(path.join(root, folder), { withFileTypes: true })) {
    const name = path.join(folder, entry.name);
    if (entry.isDirectory()) out.push(...filesUnder(root, name));
    else out.push(name);
  }
  return out;
}

test("a slot saved on the desktop, compressed, loads in the page", async (browser, url) => {
  const storage = fs.mkdtempSync(path.join(os.tmpdir(), "adventure-desktop-slot-"));
  const script = path.join(storage, "..", path.basename(storage) + ".txt");
  fs.writeFileSync(script, ["frames 60", "tap 160 420", "frames 120", "assert property mcCuartoLaguna.mcZarodod x 160",
                            "tap 768 32", "frames 30", "tap 510 289", "frames 60", ""].join("\n"));
  execFileSync(headless, ["--storage", storage, "--scene", "CUARTO_LAGUNA", "--skip-title", "--language", "English", "--script", script]);
  // The files the desktop marks as plain go in as one zlib stream each, without their marker.
  const files = filesUnder(storage);
  const marked = new Set(files.filter((f) => f.includes("_nocomp.")).map((f) => f.replace("_nocomp.", ".")));
  const copied = files.filter((f) => !f.includes("_nocomp.")).map((f) => {
    const bytes = fs.readFileSync(path.join(storage, f));
    return { path: "/storage/" + f, data: (marked.has(f) ? zlib.deflateSync(bytes) : bytes).toString("base64") };
  });
  assert.ok(marked.size > 3, `the desktop wrote ${marked.size} slot files`);
  fs.rmSync(storage, { recursive: true });
  fs.rmSync(script);

  const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
  const { page } = await open(context, url);
  await page.evaluate((list) => new Promise((resolve, reject) => {
    for (const file of list) {
      const parts = file.path.split("/").slice(1, -1);
      for (let i = 1; i <= parts.length; i++) {
        try { FS.mkdir("/" + parts.slice(0, i).join("/")); } catch (e) { /* there already */ }
      }
      FS.writeFile(file.path, Uint8Array.from(atob(file.data), (c) => c.charCodeAt(0)));
    }
    FS.syncfs(false, (err) => (err ? reject(err) : resolve()));
  }), copied);
  await page.reload();
  await page.waitForFunction(() => window.Module && Module.gameRunning && Module._adv_ticks() > 2, null, { timeout: 15000 });
  await passLanguageScreen(page);
  assert.strictEqual(await query(page, "mcPresentation.btnMainJugar.mcTextoBotonContinuarJuego", "visible"), "true");
  await page.mouse.click(400, 193);  // CONTINUE
  await waitFor(page, "mcCuartoLaguna", "visible", "true");
  await waitFor(page, "mcCuartoLaguna.mcZarodod", "x", "160");
  await context.close();
});

test("the facade's walkthrough run in the page ends with the desktop's flags and inventory", async (browser, url) => {
  const walkthrough = path.join(__dirname, "..", "rooms", "walkthroughs", "cuarto_fachada_ruin.txt");
  const state = path.join(os.tmpdir(), `adventure-facade-${process.pid}.json`);
  execFileSync(headless, ["--scene", "CUARTO_FACHADA_RUIN", "--character", "mcVukoFennic", "--script", walkthrough, "--state", state]);
  const desktop = JSON.parse(fs.readFileSync(state, "utf8"));
  fs.rmSync(state);
  assert.ok(desktop.flags.length > 0 && desktop.inventory.length > 0);
  const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
  const { page } = await open(context, url);
  const result = JSON.parse(await page.evaluate(
    (text) => Module.ccall("adv_run_script", "string", ["string", "string", "string"], ["CUARTO_FACHADA_RUIN", "mcVukoFennic", text]),
    fs.readFileSync(walkthrough, "utf8")));
  assert.ok(result.ok, `the walkthrough failed in the page: ${result.reason}`);
  assert.deepStrictEqual(result.state, desktop);
  await context.close();
});

test("the Language parameter of the address gives French texts", async (browser, url) => {
  const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
  const { page } = await open(context, url + "?Language=Frances");
  await waitFor(page, "mcPresentation", "label", "Intro");
  await waitFor(page, "mcPresentation.btnMainJugar.mcTextoBotonJugar", "text", "JOUER");
  await context.close();
});

test("a page answering GetLanguage with Ruso gives Russian texts", async (browser, url) => {
  const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
  await context.addInitScript(() => {
    window.GetLanguage = () => "Ruso";
  });
  const { page } = await open(context, url + "?Language=Frances");
  await waitFor(page, "mcPresentation", "label", "Intro");
  const play = await query(page, "mcPresentation.btnMainJugar.mcTextoBotonJugar", "text");
  assert.match(play, /^[\u0400-\u04FF ]+$/, `the play button says ${play}`);
  await context.close();
});

(async () => {
  const { server, url } = await serveFolder(pageDir);
  const browser = await launchChromium();
  let failed = 0;
  for (const t of tests) {
    try {
      await t.fn(browser, url);
      console.log(`ok - ${t.name}`);
    } catch (e) {
      failed++;
      console.log(`FAILED - ${t.name}\n  ${e.stack || e}`);
    }
  }
  await browser.close();
  server.close();
  console.log(failed ? `${failed} of ${tests.length} page tests failed` : `all ${tests.length} page tests passed`);
  process.exit(failed ? 1 : 0);
})();
