// Plays the browser build in headless Chromium against the desktop's headless program: the title, a
// new game at the lake and a walk, pictures and line breaks against the desktop's, saves across
// reloads and between the two builds, the page's bridge, links and a page without audio. Run by
// tools/test after tools/web --build-only; needs playwright-core (npm) and Chromium (apt).
//   node tests/web/page.test.js PAGE_FOLDER HEADLESS_PROGRAM   (ADV_PAGE_ONLY=pattern: some tests only)
"use strict";
const assert = require("assert");
const fs = require("fs");
const os = require("os");
const path = require("path");
const zlib = require("zlib");
const { execFileSync } = require("child_process");
const { readPng } = require("./png");
const { serveFolder, launchChromium, query, waitFor, runScript } = require("./harness");

const pageDir = path.resolve(process.argv[2] || "build/web/page");
const headless = path.resolve(process.argv[3] || "build/debug/frontends/adventure-headless");

async function open(context, url) {
  await context.addInitScript(pageHelpers);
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

// A screenshot of the game alone, without the page's own controls over its canvas.
async function gameScreenshot(page) {
  await page.evaluate(() => { document.getElementById("fullscreen").style.visibility = "hidden"; });
  const png = await page.screenshot();
  await page.evaluate(() => { document.getElementById("fullscreen").style.visibility = ""; });
  return png;
}

// Each channel averaged over a square of (2 * radius + 1) pixels around each pixel.
function blurred(im, radius) {
  const out = new Float32Array(im.width * im.height * 3);
  for (let y = 0; y < im.height; y++)
    for (let x = 0; x < im.width; x++)
      for (let c = 0; c < 3; c++) {
        let sum = 0, n = 0;
        for (let dy = -radius; dy <= radius; dy++)
          for (let dx = -radius; dx <= radius; dx++) {
            const yy = y + dy, xx = x + dx;
            if (yy < 0 || yy >= im.height || xx < 0 || xx >= im.width) continue;
            sum += im.data[4 * (yy * im.width + xx) + c];
            n++;
          }
        out[3 * (y * im.width + x) + c] = sum / n;
      }
  return out;
}

// The share of pixels whose colour differs by more than 48 in a channel once both pictures are
// softened over 5 x 5 pixels: edges one build anti-aliases and the other does not, and letters
// hinted in one and not in the other, count next to nothing (about 0.03% of a talk scene); a
// sentence in other words (0.4%), a shape elsewhere or in another colour count. `skip` is a box
// ({x, y, w, h}) left out of both.
function differingShare(a, b, skip) {
  assert.strictEqual(a.width, b.width);
  assert.strictEqual(a.height, b.height);
  const pa = blurred(a, 2), pb = blurred(b, 2);
  let off = 0;
  for (let i = 0; i < a.width * a.height; i++) {
    const x = i % a.width, y = Math.floor(i / a.width);
    if (skip && x >= skip.x && x < skip.x + skip.w && y >= skip.y && y < skip.y + skip.h) continue;
    let d = 0;
    for (let c = 0; c < 3; c++) d = Math.max(d, Math.abs(pa[3 * i + c] - pb[3 * i + c]));
    if (d > 48) off++;
  }
  return off / (a.width * a.height);
}
const SameShare = 0.002;

const tests = [];
const test = (name, fn) => tests.push({ name, fn });

test("the title comes within a few seconds; play starts at the lake; a tap walks the hero", async (browser, url) => {
  const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
  const { page, startMs } = await open(context, url);
  assert.ok(startMs < 10000, `the page took ${startMs} ms`);
  await startNewGame(page);
  const png = await gameScreenshot(page);
  if (process.env.ADV_PAGE_SHOTS) fs.writeFileSync(path.join(process.env.ADV_PAGE_SHOTS, "page-lake.png"), png);
  const shot = readPng(png);
  const out = path.join(os.tmpdir(), "adventure-desktop-lake.png");
  const script = path.join(os.tmpdir(), "adventure-lake.txt");
  fs.writeFileSync(script, "frames 40\n");
  execFileSync(headless, ["--scene", "CUARTO_LAGUNA", "--skip-title", "--language", "English", "--script", script, "--screenshot", out]);
  // The page shows no adverts: the hint's advert counts as watched at once, as on the desktop.
  assert.strictEqual(await query(page, "mcHintButton", "visible"), "true");
  const share = differingShare(shot, readPng(fs.readFileSync(out)), { x: 684, y: 2, w: 60, h: 60 });
  console.log(`  the lake differs from the desktop's in ${(share * 100).toFixed(2)}% of its pixels`);
  assert.ok(share < SameShare, `the page's lake differs from the desktop's in ${(share * 100).toFixed(2)}% of its pixels`);
  await page.mouse.click(160, 287);
  await waitFor(page, "mcCuartoLaguna.mcZarodod", "x", "160");
  // "?" offers the hint for an advert; the offer's button leads straight to the hint.
  await page.mouse.click(714, 32);
  await waitFor(page, "mcIntroHint", "visible", "true");
  await page.mouse.click(290, 292);
  await waitFor(page, "mcViewHint", "visible", "true");
  assert.strictEqual(await query(page, "mcNoInternet", "visible"), "false");
  await context.close();
});

// The part of a picture at (left, top) of the other's size.
function cropped(im, left, top, width, height) {
  const data = new Uint8Array(width * height * 4);
  for (let y = 0; y < height; y++)
    data.set(im.data.subarray(4 * ((top + y) * im.width + left), 4 * ((top + y) * im.width + left + width)), 4 * y * width);
  return { width, height, data };
}

// True when every pixel of the picture outside the box is black.
function barsBlack(im, left, top, width, height) {
  for (let y = 0; y < im.height; y++)
    for (let x = 0; x < im.width; x++) {
      if (x >= left && x < left + width && y >= top && y < top + height) continue;
      const i = 4 * (y * im.width + x);
      if (im.data[i] > 8 || im.data[i + 1] > 8 || im.data[i + 2] > 8) return false;
    }
  return true;
}

const talk = ["wait idle", "tap mcCuartoFachadaRuin.mcGanadora", "frames 70",
              "tap mcPopUp", "frames 3", "tap mcPopUp", "frames 3", "tap mcPopUp", "frames 3"];
const pictures = [
  // Text in a stroked speech bubble, the girl and the hero, the room's shapes.
  { what: "the girl's three-line panel at the facade", scene: "CUARTO_FACHADA_RUIN", character: "mcVukoFennic",
    language: "Frances", script: talk, viewport: { width: 800, height: 500 } },
  { what: "the same panel with bars left and right", scene: "CUARTO_FACHADA_RUIN", character: "mcVukoFennic",
    language: "Frances", script: talk, viewport: { width: 1000, height: 500 } },
  { what: "the same panel in Russian with bars above and below", scene: "CUARTO_FACHADA_RUIN", character: "mcVukoFennic",
    language: "Ruso", script: talk, viewport: { width: 800, height: 600 } },
  // The title's menu: its buttons' texts over the title picture.
  { what: "the title in German", scene: "", character: "", language: "Aleman", script: ["frames 150"],
    viewport: { width: 800, height: 500 } },
];

test("the page paints what the desktop paints: a speech panel, the title, letterboxed in wider and taller pages", async (browser, url) => {
  for (const c of pictures) {
    const file = path.join(os.tmpdir(), `adventure-picture-${process.pid}.txt`);
    const out = path.join(os.tmpdir(), `adventure-picture-${process.pid}.png`);
    const text = c.script.join("\n") + "\n";
    fs.writeFileSync(file, text);
    const args = ["--language", c.language, "--script", file, "--screenshot", out];
    if (c.scene) args.push("--scene", c.scene, "--character", c.character);
    execFileSync(headless, args);
    const desktop = readPng(fs.readFileSync(out));
    fs.rmSync(file);
    fs.rmSync(out);

    const context = await browser.newContext({ viewport: c.viewport });
    const { page } = await open(context, url);
    const result = await runScript(page, c.scene, c.character, c.language, text, true);
    assert.ok(result.ok, `${c.what}: the script failed in the page: ${result.reason}`);
    const painted = await page.evaluate(() => Module._adv_paints());
    await page.evaluate(() => Module._adv_show_script(1));
    await page.waitForFunction((n) => Module._adv_paints() > n, painted, { timeout: 5000 });
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    const png = await gameScreenshot(page);
    if (process.env.ADV_PAGE_SHOTS)
      fs.writeFileSync(path.join(process.env.ADV_PAGE_SHOTS, `page-${c.viewport.width}x${c.viewport.height}-${c.language}.png`), png);
    const shot = readPng(png);
    const left = (c.viewport.width - 800) / 2, top = (c.viewport.height - 500) / 2;
    assert.ok(barsBlack(shot, left, top, 800, 500), `${c.what}: the bars are not black`);
    const share = differingShare(cropped(shot, left, top, 800, 500), desktop);
    console.log(`  ${c.what}: ${(share * 100).toFixed(2)}% of the pixels differ from the desktop's`);
    assert.ok(share < SameShare, `${c.what}: ${(share * 100).toFixed(2)}% of the pixels differ from the desktop's`);
    await context.close();
  }
});

// Page-side helpers, put in every page: the saved files as {path, data (base64)}, and putting such
// a set into the page's storage and IndexedDB.
const pageHelpers = `
window.advReadStorage = function() {
  var out = [];
  var walk = function(dir) {
    FS.readdir(dir).forEach(function(name) {
      if (name === "." || name === "..") return;
      var at = dir + "/" + name;
      if (FS.isDir(FS.stat(at).mode)) return walk(at);
      var bytes = FS.readFile(at), text = "";
      for (var i = 0; i < bytes.length; i++) text += String.fromCharCode(bytes[i]);
      out.push({path: at, data: btoa(text)});
    });
  };
  walk("/storage");
  return out;
};
window.advWriteStorage = function(files) {
  files.forEach(function(file) {
    FS.mkdirTree(file.path.substring(0, file.path.lastIndexOf("/")));
    FS.writeFile(file.path, Uint8Array.from(atob(file.data), function(c) { return c.charCodeAt(0); }));
    Module.advStorage.changed(file.path);
  });
  Module.advStorage.flush();
  return advStorageKept();
};
// Resolves once every change has reached IndexedDB; fails when the last transaction failed.
window.advStorageKept = function() {
  return new Promise(function(resolve, reject) {
    var check = function() {
      var s = Module.advStorage;
      if (s.sending || s.again) return setTimeout(check, 20);
      if (s.failed) return reject(new Error("the transaction failed"));
      Object.keys(s.dirty).length ? setTimeout(check, 20) : resolve();
    };
    check();
  });
};
// What IndexedDB holds: each record's path and its file's bytes (base64; null for a folder), read
// with the browser's own open even when a test has broken it.
window.advRealOpen = IDBFactory.prototype.open;
window.advDatabase = function() {
  var text = function(bytes) {
    var out = "";
    for (var i = 0; i < bytes.length; i++) out += String.fromCharCode(bytes[i]);
    return btoa(out);
  };
  return new Promise(function(resolve, reject) {
    var request = advRealOpen.call(indexedDB, "/storage", 21);
    request.onerror = function() { reject(request.error); };
    request.onsuccess = function() {
      var db = request.result, out = {};
      var tx = db.transaction(["FILE_DATA"], "readonly");
      var cursor = tx.objectStore("FILE_DATA").openCursor();
      cursor.onsuccess = function() {
        var c = cursor.result;
        if (!c) return;
        out[c.primaryKey] = c.value.contents ? text(new Uint8Array(c.value.contents)) : null;
        c.continue();
      };
      tx.oncomplete = function() { db.close(); resolve(out); };
      tx.onabort = function() { db.close(); reject(tx.error); };
    };
  });
};`;
const database = (page) => page.evaluate(() => advDatabase());
const readStorage = (page) => page.evaluate(() => advReadStorage());
const writeStorage = (page, files) => page.evaluate((list) => advWriteStorage(list), files);

// After a reload: CONTINUE, and the hero's place once it is one of those wanted.
async function continueGame(page, wanted = ["160"]) {
  await page.waitForFunction(() => window.Module && Module.gameRunning && Module._adv_ticks() > 2, null, { timeout: 15000 });
  await passLanguageScreen(page);
  assert.strictEqual(await query(page, "mcPresentation.btnMainJugar.mcTextoBotonContinuarJuego", "visible"), "true");
  await page.mouse.click(400, 193);  // CONTINUE
  await waitFor(page, "mcCuartoLaguna", "visible", "true");
  const end = Date.now() + 15000;
  let x;
  while (Date.now() < end) {
    x = await query(page, "mcCuartoLaguna.mcZarodod", "x");
    if (wanted.includes(x)) return x;
    await page.waitForTimeout(100);
  }
  assert.fail(`the hero stands at ${x}, not at ${wanted.join(" or ")}`);
}

// Saves from the pause menu and waits for the files to reach IndexedDB.
async function saveFromPause(page) {
  await page.evaluate(() => {
    window.advSyncs = 0;
    Module.onStorageSynced = () => window.advSyncs++;
  });
  await page.mouse.click(768, 32);  // the pause button
  await page.waitForTimeout(1500);
  await page.mouse.click(510, 289);  // SAVE
  await page.waitForFunction(() => window.advSyncs > 0, null, { timeout: 10000 });
  await page.waitForTimeout(1500);
}

test("a game saved from the pause menu goes on after a reload where the hero was, and on the desktop", async (browser, url) => {
  const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
  await context.addInitScript(() => {
    window.advPersistAsked = 0;
    if (navigator.storage) navigator.storage.persist = () => { window.advPersistAsked++; return Promise.resolve(true); };
  });
  const { page } = await open(context, url);
  await startNewGame(page);
  await page.mouse.click(160, 287);
  await waitFor(page, "mcCuartoLaguna.mcZarodod", "x", "160");
  assert.strictEqual(await page.evaluate(() => window.advPersistAsked), 0, "the browser was asked to keep the saves before a save");
  await saveFromPause(page);
  // After the first save the browser is asked, once, to keep the saves when short of space.
  assert.strictEqual(await page.evaluate(() => window.advPersistAsked), 1);
  await saveFromPause(page);
  assert.strictEqual(await page.evaluate(() => window.advPersistAsked), 1);
  // The settings and the log are kept there too.
  const saved = await readStorage(page);
  const names = saved.map((f) => f.path);
  assert.ok(names.some((n) => /settings/.test(n)), `no settings among ${names}`);
  await page.reload();
  assert.strictEqual(await continueGame(page), "160");
  await context.close();

  // The same files in a desktop storage folder: the desktop continues there too.
  const storage = fs.mkdtempSync(path.join(os.tmpdir(), "adventure-page-slot-"));
  for (const f of saved) {
    const to = path.join(storage, f.path.replace(/^\/storage\//, ""));
    fs.mkdirSync(path.dirname(to), { recursive: true });
    fs.writeFileSync(to, Buffer.from(f.data, "base64"));
  }
  const script = storage + ".txt";
  fs.writeFileSync(script, ["frames 60", "assert visible mcPresentation.btnMainJugar.mcTextoBotonContinuarJuego true",
                            "tap mcPresentation.btnMainJugar", "wait until visible mcCuartoLaguna true", "frames 60",
                            "assert property mcCuartoLaguna.mcZarodod x 160", ""].join("\n"));
  try {
    execFileSync(headless, ["--storage", storage, "--script", script]);
  } finally {
    fs.rmSync(storage, { recursive: true });
    fs.rmSync(script);
  }
});

test("a page closed at any point of a save loads the save before or the new one", async (browser, url) => {
  const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
  const { page } = await open(context, url);
  // Each set of files that reaches IndexedDB (in one transaction) is what a page closed then keeps.
  await page.evaluate(() => {
    window.advStored = [];
    const storage = Module.advStorage, flush = storage.flush;
    storage.flush = function() {
      const starts = !storage.sending && Object.keys(storage.dirty).length > 0;
      if (starts && window.advRecording) window.advStored.push(advReadStorage());
      return flush.apply(this, arguments);
    };
  });
  await startNewGame(page);
  await page.mouse.click(160, 287);
  await waitFor(page, "mcCuartoLaguna.mcZarodod", "x", "160");
  await saveFromPause(page);
  const before = await readStorage(page);  // the save closed the pause menu
  await page.mouse.click(240, 287);
  await waitFor(page, "mcCuartoLaguna.mcZarodod", "x", "240");
  await page.evaluate(() => { window.advRecording = true; });
  await saveFromPause(page);
  const stored = await page.evaluate(() => window.advStored);
  await context.close();
  assert.ok(stored.length > 0, "the second save reached IndexedDB");
  console.log(`  the save reached IndexedDB in ${stored.length} sets of files`);

  const seen = new Set();
  for (const files of [before, ...stored]) {
    const fresh = await browser.newContext({ viewport: { width: 800, height: 500 } });
    const { page: next } = await open(fresh, url);
    await writeStorage(next, files);
    await next.reload();
    seen.add(await continueGame(next, ["160", "240"]));
    await fresh.close();
  }
  assert.deepStrictEqual([...seen].sort(), ["160", "240"]);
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
  fs.writeFileSync(script, ["frames 60", "tap 160 287", "frames 120", "assert property mcCuartoLaguna.mcZarodod x 160",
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
  await writeStorage(page, copied);
  await page.reload();
  assert.strictEqual(await continueGame(page), "160");
  await context.close();
});

// A zlib bomb copied into the page as the pack: inflating stops at the cap, as on the desktop, so
// the page starts with a new game and its memory never grows towards the bomb's size.
test("a zlib bomb put in the page's slot stops at the inflate cap: a new game, and memory far below the bomb", async (browser, url) => {
  const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
  const { page } = await open(context, url);
  const memory = () => page.evaluate(() => Module._adv_memory_bytes());
  const before = await memory();
  const bomb = zlib.deflateSync(Buffer.alloc(256 * 1048576, 0x41), { level: 9 });
  await writeStorage(page, [{ path: "/storage/vuko_brell_fennic/Player1/slot1.txt", data: bomb.toString("base64") }]);
  await page.reload();
  await page.waitForFunction(() => window.Module && Module.gameRunning && Module._adv_ticks() > 2, null, { timeout: 30000 });
  const after = await memory();
  const mib = (n) => (n / 1048576).toFixed(1);
  console.log(`  a ${mib(bomb.length)} MiB stream of 256 MiB: memory ${mib(before)} MiB before, ${mib(after)} MiB after`);
  assert.ok(after - before < 192 * 1048576, `the page's memory grew by ${mib(after - before)} MiB`);
  await passLanguageScreen(page);
  assert.strictEqual(await query(page, "mcPresentation.btnMainJugar.mcTextoBotonContinuarJuego", "visible"), "false");
  await context.close();
});

// The page's own MD5 gives the known digests the desktop's test checks libcrypto's against.
test("the page's MD5 gives the known digests", async (browser, url) => {
  const cases = JSON.parse(fs.readFileSync(path.join(__dirname, "..", "fixtures", "text", "md5.json"), "utf8"));
  const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
  const { page } = await open(context, url);
  const got = await page.evaluate((list) => list.map((c) => Module.ccall("adv_md5", "string", ["string"], [c.text.repeat(c.times || 1)])),
                                  cases);
  cases.forEach((c, n) => assert.strictEqual(got[n], c.md5, `${JSON.stringify(c.text)} x ${c.times || 1}`));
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
  const result = await runScript(page, "CUARTO_FACHADA_RUIN", "mcVukoFennic", "", fs.readFileSync(walkthrough, "utf8"));
  assert.ok(result.ok, `the walkthrough failed in the page: ${result.reason}`);
  assert.deepStrictEqual(result.state, desktop);
  await context.close();
});

// Every text field of the display trees a script dumped, with the lines it wraps to.
function wrappedTexts(output) {
  const out = [];
  const visit = (node, at) => {
    const here = at ? `${at}.${node.name}` : node.name;
    if (node.kind === "text" && node.text) out.push({ at: here, lines: node.lines });
    for (const child of node.children || []) visit(child, here);
  };
  // The dumps follow each other in the output, each a JSON object starting on a line of its own.
  for (const part of output.split(/^(?=\{$)/m)) if (part.trim()) visit(JSON.parse(part), "");
  return out;
}

test("the girl's talk wraps in the page where it wraps on the desktop, in every language", async (browser, url) => {
  // The talk panel by panel, the whole display tree dumped at each.
  const script = ["wait idle", "tap mcCuartoFachadaRuin.mcGanadora", "frames 70"];
  for (let i = 0; i < 15; i++) script.push("dump", "tap mcPopUp", "frames 10");
  const text = script.join("\n") + "\n";
  const file = path.join(os.tmpdir(), `adventure-talk-${process.pid}.txt`);
  fs.writeFileSync(file, text);
  const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
  const { page } = await open(context, url);
  try {
    for (const language of ["Spanish", "English", "Portugues", "Frances", "Aleman", "Italiano", "Ruso"]) {
      const desktop = execFileSync(headless, ["--scene", "CUARTO_FACHADA_RUIN", "--character", "mcVukoFennic",
                                              "--language", language, "--script", file], { maxBuffer: 1 << 28 }).toString();
      const result = await runScript(page, "CUARTO_FACHADA_RUIN", "mcVukoFennic", language, text);
      assert.ok(result.ok, `the talk failed in the page in ${language}: ${result.reason}`);
      const want = wrappedTexts(desktop), got = wrappedTexts(result.output);
      assert.ok(want.some((t) => t.at.endsWith("txtPopUp") && t.lines.length >= 2), `no panel wraps in ${language}`);
      assert.deepStrictEqual(got, want, `the texts wrap otherwise in ${language}`);
    }
  } finally {
    fs.rmSync(file);
  }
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

const config = async (page) => JSON.parse(await page.evaluate(() => Module.ccall("adv_config", "string", [], [])));

test("the page's bridge: its language, else the Language parameter, else the browser's; IsWebBuild; the Firefox marker", async (browser, url) => {
  // lang: the page's own language (its messages), the game's.
  const cases = [
    { query: "", answer: null, language: "English", marker: false, lang: "en" },
    { query: "?Language=Italiano", answer: null, language: "Italiano", marker: false, lang: "it" },
    { query: "?Language=Italiano&Firefox=1", answer: "Aleman", language: "Aleman", marker: true, lang: "de" },
    { query: "?Firefox=0", answer: "", language: "English", marker: false, lang: "en" },
    { query: "", answer: null, language: "Ruso", marker: false, lang: "ru", locale: "ru-RU" },
  ];
  for (const c of cases) {
    const context = await browser.newContext({ viewport: { width: 800, height: 500 }, locale: c.locale || "en-US" });
    if (c.answer !== null) await context.addInitScript((answer) => { window.GetLanguage = () => answer; }, c.answer);
    const { page } = await open(context, url + c.query);
    await page.waitForTimeout(500);
    const got = await config(page);
    assert.strictEqual(got.Language, c.language, `${c.query} answering ${c.answer}`);
    assert.strictEqual(got.IsWebBuild, true);
    assert.strictEqual(got.IsMobileApp, false);
    assert.strictEqual(got.ShellMarkerFlag, c.marker, `${c.query}: the Firefox marker`);
    assert.strictEqual(await page.evaluate(() => document.documentElement.lang), c.lang, `${c.query} in ${c.locale}`);
    await context.close();
  }
});

test("GetTimeEn and SaveTimeEn are called with browser: a long while since the last visit shows the language screen", async (browser, url) => {
  for (const [ms, screen] of [[30 * 60000, "Language"], [60000, "Intro"]]) {
    const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
    await context.addInitScript((answer) => {
      window.advCalls = [];
      window.GetLanguage = () => "English";
      window.GetTimeEn = (who) => { window.advCalls.push("GetTimeEn " + who); return answer; };
      window.SaveTimeEn = (who) => { window.advCalls.push("SaveTimeEn " + who); };
    }, String(ms));
    const { page } = await open(context, url);
    await waitFor(page, "mcPresentation", "label", screen);
    if (screen === "Language") {
      await page.mouse.click(505, 138);  // English
      await waitFor(page, "mcPresentation", "label", "Intro");
    }
    // The save of the visit's time comes a few frames after the screen shows: wait for it rather
    // than for a fixed while, which a busy machine outlasts.
    await page.waitForFunction(() => window.advCalls.includes("SaveTimeEn browser"), null, { timeout: 10000 })
      .catch(() => {});
    const calls = await page.evaluate(() => window.advCalls);
    assert.ok(calls.includes("GetTimeEn browser"), `calls: ${calls}`);
    assert.ok(calls.includes("SaveTimeEn browser"), `calls: ${calls}`);
    await context.close();
  }
});

test("an English player is asked for the language once: a reload, EXIT and an hour later go to the title's menu", async (browser, url) => {
  const context = await browser.newContext({ viewport: { width: 800, height: 500 }, locale: "en-US" });
  const { page } = await open(context, url);
  await waitFor(page, "mcPresentation", "label", "Language");
  await page.mouse.click(505, 138);  // English
  await waitFor(page, "mcPresentation", "label", "Intro");
  // The title's menu stores the time a few frames after it shows.
  await page.waitForFunction(() => GetTimeEn("browser") > 0, null, { timeout: 10000 })
    .catch(() => assert.fail("the page's GetTimeEn answers nothing after SaveTimeEn"));
  const title = async (what) => {
    await page.waitForFunction(() => window.Module && Module.gameRunning && Module._adv_ticks() > 2, null, { timeout: 15000 });
    await page.waitForTimeout(2500);
    assert.strictEqual(await query(page, "mcPresentation", "label"), "Intro", what);
  };
  await page.evaluate(() => advStorageKept());
  await page.reload();
  await title("after a reload");
  // An hour since the title last showed.
  await page.evaluate(() => localStorage.setItem("adventure-time-en", String(Date.now() - 3600000)));
  await page.reload();
  await title("an hour later");
  await page.mouse.click(400, 193);  // PLAY
  await page.waitForTimeout(800);
  await page.mouse.click(400, 353);  // PLAY under the how-to-play text
  await waitFor(page, "mcCuartoLaguna", "visible", "true");
  await page.waitForTimeout(1500);
  await page.mouse.click(768, 32);  // the pause button
  await page.waitForTimeout(1500);
  await page.mouse.click(400, 343);  // EXIT
  await waitFor(page, "mcPresentation", "visible", "true");
  await title("after EXIT");
  await context.close();
});

// The language page from the title's menu, and a language on it.
async function pickLanguage(page, x, y) {
  const at = async (p) => Number(await query(page, "mcPresentation.mcIdiomas", p));
  await page.mouse.click(await at("x") + 120, await at("y") + 24);
  await waitFor(page, "mcPresentation", "label", "Language");
  await page.waitForTimeout(500);
  await page.mouse.click(x, y);
}

test("the page speaks the game's language: the stored choice, else the address's, else the browser's", async (browser, url) => {
  // A German browser: the page and the game are German.
  {
    const context = await browser.newContext({ viewport: { width: 800, height: 500 }, locale: "de-DE" });
    const page = await context.newPage();
    await page.goto(url);
    assert.strictEqual(await page.textContent("#status-text"), "Wird geladen…");
    await page.waitForFunction(() => window.Module && Module.gameRunning && Module._adv_ticks() > 2, null, { timeout: 15000 });
    await page.waitForTimeout(500);
    assert.strictEqual((await config(page)).Language, "Aleman");
    await waitFor(page, "mcPresentation", "label", "Intro");
    assert.strictEqual(await page.getAttribute("html", "lang"), "de");
    await context.close();
  }
  // French by the address, then English chosen in the game: the page speaks English, and the
  // stored choice beats the address at the next start, for the page's loading text too.
  const context = await browser.newContext({ viewport: { width: 800, height: 500 }, locale: "en-US" });
  const { page } = await open(context, url + "?Language=Frances");
  await waitFor(page, "mcPresentation", "label", "Intro");
  assert.strictEqual(await page.getAttribute("html", "lang"), "fr");
  await pickLanguage(page, 505, 138);  // English
  await waitFor(page, "mcPresentation", "label", "Intro");
  await page.waitForTimeout(300);
  assert.strictEqual(await page.getAttribute("html", "lang"), "en");
  assert.strictEqual(await page.getAttribute("#fullscreen", "title"), "Full screen");
  await page.evaluate(() => advStorageKept());
  await page.reload();
  assert.strictEqual(await page.textContent("#status-text"), "Loading…");
  await page.waitForFunction(() => window.Module && Module.gameRunning && Module._adv_ticks() > 2, null, { timeout: 15000 });
  await page.waitForTimeout(500);
  assert.strictEqual((await config(page)).Language, "English");
  assert.strictEqual(await page.getAttribute("html", "lang"), "en");
  await context.close();
});

test("links open in a new tab of the browser; a link with a control character is refused", async (browser, url) => {
  const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
  const { page } = await open(context, url);
  const tab = context.waitForEvent("page");
  const link = url + "adventure.js?page=more-games";
  const answer = await page.evaluate((l) => Module.ccall("adv_open_link", "string", ["string"], [l]), link);
  assert.strictEqual(answer, "");
  const opened = await tab;
  await opened.waitForURL(link, { timeout: 10000 });
  assert.strictEqual(await opened.evaluate(() => window.opener), null);
  const refused = await page.evaluate(() => Module.ccall("adv_open_link", "string", ["string"], ["http://example.org/\nx"]));
  assert.ok(refused.length > 0, "the link with a line break opened");
  assert.strictEqual(context.pages().length, 2);
  await context.close();
});

test("without the page's audio a new game still starts, its sounds end and a walk goes", async (browser, url) => {
  const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
  await context.addInitScript(() => {
    delete window.AudioContext;
    delete window.webkitAudioContext;
  });
  const { page } = await open(context, url);
  await startNewGame(page);
  await page.mouse.click(160, 287);
  await waitFor(page, "mcCuartoLaguna.mcZarodod", "x", "160");
  await context.close();
});


// The slot's records of IndexedDB (the settings and the log change without a save).
const slotOf = (records) => Object.fromEntries(Object.entries(records).filter(([at]) => /\/Player1\//.test(at)));

// Under load a tap soon after a retried save closes the pause menu is now and then not taken: the
// walk is asked again, as a player would tap again.
async function walkTo(page, x) {
  for (let tries = 1; ; ++tries) {
    await page.mouse.click(x, 287);
    try {
      await waitFor(page, "mcCuartoLaguna.mcZarodod", "x", String(x), 5000);
      return;
    } catch (e) {
      if (tries === 3) throw e;
    }
  }
}

test("a save that cannot reach IndexedDB fails as on the desktop, keeps the old slot, and the next save goes in", async (browser, url) => {
  const breaks = [
    { what: "the storage is full", x: 160, quota: true },
    { what: "the database does not open", x: 240,
      break: () => {
        Module.advStorage.drop(Module.advStorage.db);  // as when the browser closes it, then refuses to open it
        IDBFactory.prototype.open = function() { throw new DOMException("refused", "UnknownError"); };
      } },
    { what: "the database never answers", x: 160,
      break: () => {
        Module.advStorage.drop(Module.advStorage.db);
        Module.advStorage.timeoutMs = 800;
        IDBFactory.prototype.open = function() { return {}; };
      } },
  ];
  const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
  await context.addInitScript(pageHelpers);
  const page = await context.newPage();
  // The browser checks its quota when the origin's database is first opened: full from the start.
  const cdp = await context.newCDPSession(page);
  const origin = new URL(url).origin;
  await cdp.send("Storage.overrideQuotaForOrigin", { origin, quotaSize: 1 });
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.gameRunning && Module._adv_ticks() > 2, null, { timeout: 15000 });
  await startNewGame(page);
  let kept = {};
  for (const c of breaks) {
    await walkTo(page, c.x);
    if (!c.quota) await page.evaluate(c.break);
    await saveFromPause(page);
    await waitFor(page, "mcExit.mcSaveFailed", "visible", "true");
    assert.deepStrictEqual(slotOf(await database(page)), kept, `${c.what}: the old slot changed`);
    // Mended, the next save writes the whole slot.
    if (c.quota) await cdp.send("Storage.overrideQuotaForOrigin", { origin });
    else await page.evaluate(() => { IDBFactory.prototype.open = advRealOpen; Module.advStorage.timeoutMs = 10000; });
    await page.mouse.click(510, 289);  // SAVE again
    await waitFor(page, "mcExit", "visible", "false");
    await page.evaluate(() => advStorageKept());
    const now = slotOf(await database(page));
    assert.ok(Object.keys(now).length > 3, `${c.what}: the next save kept ${Object.keys(now)}`);
    assert.notDeepStrictEqual(now, kept, `${c.what}: the next save did not reach IndexedDB`);
    kept = now;
  }
  await page.reload();
  assert.strictEqual(await continueGame(page, ["160"]), "160");
  await context.close();
});

test("quitting without saving after a failed save leaves the storage as IndexedDB has it; the page says the storage is full", async (browser, url) => {
  const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
  const { page } = await open(context, url);
  await startNewGame(page);
  await walkTo(page, 160);
  await saveFromPause(page);
  const kept = slotOf(await database(page));
  assert.ok(Object.keys(kept).length > 3, "the first save was not kept");
  // Full from now on (the browser checks an overridden quota only when the origin's database is
  // first opened): every write is refused as over the quota.
  await page.evaluate(() => {
    window.advRealPut = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function() { throw new DOMException("the quota is used up", "QuotaExceededError"); };
  });
  await walkTo(page, 240);
  await saveFromPause(page);
  await waitFor(page, "mcExit.mcSaveFailed", "visible", "true");
  await page.waitForSelector("#save-notice", { state: "visible", timeout: 5000 });
  assert.match(await page.textContent("#save-notice"), /storage for this site is full/);
  if (process.env.ADV_PAGE_SHOTS) fs.writeFileSync(path.join(process.env.ADV_PAGE_SHOTS, "page-save-full.png"), await page.screenshot());
  await page.mouse.click(400, 343);  // EXIT tries again, and fails again
  await page.waitForTimeout(1500);
  await waitFor(page, "mcExit.mcSaveFailed", "visible", "true");
  await page.mouse.click(400, 456);  // QUIT WITHOUT SAVING
  await page.waitForFunction(() => Module.ccall("adv_query", "string", ["string", "string"], ["mcPresentation", "visible"]) === "true",
                             null, { timeout: 15000 });
  assert.strictEqual(await page.isVisible("#save-notice"), false);
  // The title's start writes its settings again, but no file of the dropped save is queued.
  const queued = await page.evaluate(() => Object.keys(Module.advStorage.dirty));
  assert.deepStrictEqual(queued.filter((at) => /\/Player1\//.test(at)), [], "files of the dropped save stay queued");
  assert.strictEqual(await continueGame(page, ["160", "240"]), "160");
  // With space again, what the page writes next does not bring the dropped save back.
  await page.evaluate(() => { IDBObjectStore.prototype.put = window.advRealPut; });
  await writeStorage(page, [{ path: "/storage/vuko_brell_fennic/probe.txt", data: "eA==" }]);
  assert.deepStrictEqual(slotOf(await database(page)), kept, "the dropped save reached IndexedDB");
  await page.reload();
  assert.strictEqual(await continueGame(page, ["160", "240"]), "160");
  await context.close();
});

test("a second tab waits for the first, may take the game over, and erases nothing of its game", async (browser, url) => {
  // With Web Locks, and with the tabs asking each other where a page has none.
  for (const locks of [true, false]) {
    const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
    if (!locks) await context.addInitScript(() => { Object.defineProperty(Navigator.prototype, "locks", { value: undefined }); });
    const { page: first } = await open(context, url);
    await startNewGame(first);
    await walkTo(first, 160);
    await saveFromPause(first);
    const saved = Object.keys(await database(first));

    const second = await context.newPage();
    await second.goto(url);
    await second.waitForSelector("#box-button", { state: "visible", timeout: 10000 });
    assert.strictEqual(await second.textContent("#box-text"), "The game is already open in another tab or window.");
    assert.strictEqual(await second.evaluate(() => !!Module.gameRunning), false);
    await second.click("#box-button");  // Play here
    await second.waitForFunction(() => Module.gameRunning && Module._adv_ticks() > 2, null, { timeout: 15000 });
    await first.waitForSelector("#box-button", { state: "visible", timeout: 10000 });
    assert.match(await first.textContent("#box-text"), /another tab/);
    // The first tab writes nothing more.
    await first.evaluate(() => {
      FS.writeFile("/storage/stray.txt", "x");
      Module.advStorage.changed("/storage/stray.txt");
      Module.advStorage.flush();
    });
    // The second tab's start writes its settings beside the first tab's slot.
    await passLanguageScreen(second);
    await second.evaluate(() => advStorageKept());
    const now = await database(second);
    assert.deepStrictEqual(saved.filter((at) => !(at in now)), [], "records of the first tab were deleted");
    assert.ok(!("/storage/stray.txt" in now), "the first tab wrote after the take-over");
    assert.strictEqual(await query(second, "mcPresentation.btnMainJugar.mcTextoBotonContinuarJuego", "visible"), "true");
    // One press of the first tab's "Play here" takes the game back: it reloads and plays.
    await first.click("#box-button");
    await first.waitForFunction(() => window.Module && Module.gameRunning && Module._adv_ticks() > 2, null, { timeout: 15000 });
    await first.waitForTimeout(2500);
    assert.strictEqual(await first.isVisible("#box"), false, `the first tab says: ${await first.textContent("#box-text")}`);
    await second.waitForSelector("#box-button", { state: "visible", timeout: 10000 });
    assert.match(await second.textContent("#box-text"), /another tab/);
    await context.close();
  }
});

test("EXIT in the pause menu saves and ends at the title, where the game continues", async (browser, url) => {
  const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
  const { page } = await open(context, url);
  await startNewGame(page);
  await walkTo(page, 160);
  await page.mouse.click(768, 32);  // the pause button
  await page.waitForTimeout(1500);
  await page.mouse.click(400, 343);  // EXIT
  await page.waitForFunction(() => Module.ccall("adv_query", "string", ["string", "string"], ["mcPresentation", "visible"]) === "true",
                             null, { timeout: 15000 });
  assert.strictEqual(await continueGame(page), "160");
  await page.reload();
  assert.strictEqual(await continueGame(page), "160");
  await context.close();
});

test("a mouse drag is a tap where the button is let go, as in the window: nothing is carried", async (browser, url) => {
  const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
  const { page } = await open(context, url);
  await startNewGame(page);
  await page.mouse.move(160, 287);
  await page.mouse.down();
  for (const x of [180, 200, 220, 240]) await page.mouse.move(x, 287);
  await page.mouse.up();
  await waitFor(page, "mcCuartoLaguna.mcZarodod", "x", "240");
  await context.close();
});

test("a page that cannot start says why in its language; without IndexedDB it plays and says it will not save", async (browser, url) => {
  const cases = [
    { what: "no WebAssembly", init: () => { delete window.WebAssembly; }, text: /WebAssembly/ },
    { what: "the .wasm fails", fail: "adventure.wasm", text: /^The game could not be downloaded \(adventure\.wasm/ },
    { what: "the .data is missing", fail: "adventure.data", query: "?Language=Frances",
      text: /^Le jeu n'a pas pu être téléchargé \(adventure\.data/ },
  ];
  for (const c of cases) {
    const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
    if (c.init) await context.addInitScript(c.init);
    const page = await context.newPage();
    if (c.fail) await page.route("**/" + c.fail, (route) => route.fulfill({ status: 404, body: "" }));
    await page.goto(url + (c.query || ""));
    await page.waitForSelector("#box-text", { state: "visible", timeout: 15000 });
    assert.match(await page.textContent("#box-text"), c.text, c.what);
    await context.close();
  }
  const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
  await context.addInitScript(() => { Object.defineProperty(window, "indexedDB", { value: undefined, configurable: true }); });
  const { page } = await open(context, url);
  assert.match(await page.textContent("#notice"), /will not be saved/);
  await passLanguageScreen(page);
  assert.strictEqual(await page.isVisible("#notice"), true, "the title does not say why it offers no continue");
  assert.match(await page.textContent("#notice"), /nothing to continue/);
  await startNewGame(page);
  assert.strictEqual(await page.isVisible("#notice"), false);
  await walkTo(page, 160);
  // Each save asked for says it was not kept, and why.
  await page.mouse.click(768, 32);  // the pause button
  await page.waitForTimeout(1500);
  for (let i = 0; i < 2; i++) {
    await page.mouse.click(510, 289);  // SAVE
    await page.waitForTimeout(300);
    await waitFor(page, "mcExit.mcSaveFailed", "visible", "true");
    await page.waitForSelector("#save-notice", { state: "visible", timeout: 5000 });
    assert.match(await page.textContent("#save-notice"), /keeps no saved games here/);
  }
  // A page hidden for a while, where nothing can be kept, makes no save that would greet the
  // player coming back with its failure.
  await page.mouse.click(290, 289);  // CONTINUE
  await waitFor(page, "mcExit", "visible", "false");
  // Each save writes the slot's pack anew in the page's memory.
  const packWritten = () => page.evaluate(() => {
    const at = FS.readdir("/storage").filter((n) => n !== "." && n !== "..").map((n) => "/storage/" + n + "/Player1/slot1.txt");
    return at.map((p) => { try { return FS.stat(p).mtime.getTime(); } catch (e) { return 0; } }).join();
  });
  const before = await packWritten();
  await page.waitForTimeout(50);
  await page.evaluate(() => {
    Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  });
  await page.waitForTimeout(1000);
  assert.strictEqual(await packWritten(), before, "hiding the page made a save");
  await context.close();
});

test("a page hidden during play, or left, has saved the game", async (browser, url) => {
  const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
  const { page } = await open(context, url);
  await startNewGame(page);
  await walkTo(page, 160);
  await page.evaluate(() => {
    Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  });
  await page.evaluate(() => advStorageKept());
  await page.reload();
  assert.strictEqual(await continueGame(page), "160");
  await page.waitForTimeout(1500);  // the room's start takes no taps for a moment
  await walkTo(page, 240);
  await page.reload();  // the page is left without a save from the menu
  assert.strictEqual(await continueGame(page, ["160", "240"]), "240");
  await context.close();
});

test("loading: one bar over the three files in the page's language, a favicon, full screen, the whole height", async (browser, url) => {
  const context = await browser.newContext({ viewport: { width: 390, height: 700 } });
  const page = await context.newPage();
  await page.goto(url + "?Language=Frances");
  assert.strictEqual(await page.textContent("#status-text"), "Chargement…");
  assert.strictEqual(await page.getAttribute("html", "lang"), "fr");
  await page.waitForFunction(() => window.Module && Module.gameRunning, null, { timeout: 15000 });
  const files = await page.evaluate(() => advFiles);
  assert.deepStrictEqual(Object.keys(files).sort(), ["adventure.data", "adventure.js", "adventure.wasm"]);
  assert.strictEqual(await page.evaluate(() => parseFloat(document.querySelector("#bar > div").style.width)), 100);
  assert.strictEqual(await page.evaluate(() => fetch("favicon.svg").then((r) => r.status)), 200);
  assert.strictEqual(await page.evaluate(() => Module.canvas.clientHeight), 700);
  assert.strictEqual(await page.getAttribute("#fullscreen", "title"), "Plein écran");
  await page.click("#fullscreen");
  await page.waitForFunction(() => !!document.fullscreenElement, null, { timeout: 5000 });
  await context.close();
});

test("an idle page paints nothing, and a resize of its height alone paints it again at once", async (browser, url) => {
  const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
  const { page } = await open(context, url);
  // The title's menu stands still (the lake's fire does not).
  await passLanguageScreen(page);
  await page.waitForTimeout(2000);
  const paints = () => page.evaluate(() => Module._adv_paints());
  const ticks = () => page.evaluate(() => Module._adv_ticks());
  const [p0, t0] = [await paints(), await ticks()];
  await page.waitForTimeout(3000);
  const [p1, t1] = [await paints(), await ticks()];
  console.log(`  idle at the title: ${p1 - p0} paintings in ${t1 - t0} ticks`);
  assert.ok(t1 - t0 > 20, `only ${t1 - t0} ticks ran`);
  assert.ok(p1 - p0 <= 2, `the idle page painted ${p1 - p0} times in ${t1 - t0} ticks`);
  // The same picture, painted again whole once the canvas is taller.
  const before = readPng(await gameScreenshot(page));
  await page.setViewportSize({ width: 800, height: 600 });
  await page.waitForFunction((n) => Module._adv_paints() > n, p1, { timeout: 2000 })
    .catch(() => assert.fail("the resized page was not painted"));
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  const after = readPng(await gameScreenshot(page));
  assert.ok(barsBlack(after, 0, 50, 800, 500), "the bars of the taller page are not black");
  const share = differingShare(cropped(after, 0, 50, 800, 500), before);
  assert.ok(share < SameShare, `after the resize ${(share * 100).toFixed(2)}% of the stage differs`);
  await context.close();
});

test("a phone held upright shows a sign to turn it, in the page's language; full screen locks it sideways", async (browser, url) => {
  const cases = [
    { what: "a phone upright", viewport: { width: 390, height: 844 }, touch: true, sign: true },
    { what: "a phone sideways", viewport: { width: 844, height: 390 }, touch: true, sign: false },
    { what: "a narrow window without touch", viewport: { width: 390, height: 844 }, touch: false, sign: false },
  ];
  for (const c of cases) {
    const context = await browser.newContext({ viewport: c.viewport, hasTouch: c.touch, isMobile: c.touch });
    await context.addInitScript(() => {
      window.advLocked = [];
      if (screen.orientation) screen.orientation.lock = (how) => { window.advLocked.push(how); return Promise.resolve(); };
    });
    const { page } = await open(context, url + "?Language=Spanish");
    await page.waitForTimeout(500);
    assert.strictEqual(await page.isVisible("#turn"), c.sign, c.what);
    if (c.sign) {
      assert.strictEqual(await page.textContent("#turn-text"), "Gira el teléfono para jugar en horizontal.");
      const box = await page.evaluate(() => {
        const r = document.getElementById("turn").getBoundingClientRect();
        return { top: r.top, bottom: r.bottom };
      });
      // Over the bar above the stage (844 - 390 * 500 / 800) / 2 high, not over the stage.
      assert.ok(box.top === 0 && Math.abs(box.bottom - 300) < 2, `the sign covers ${box.top} to ${box.bottom}`);
      if (process.env.ADV_PAGE_SHOTS)
        fs.writeFileSync(path.join(process.env.ADV_PAGE_SHOTS, "page-phone-upright.png"), await page.screenshot());
    }
    if (!c.touch) {
      await page.click("#fullscreen");
      await page.waitForFunction(() => !!document.fullscreenElement, null, { timeout: 5000 });
      await page.waitForFunction(() => window.advLocked.length > 0, null, { timeout: 5000 });
      assert.deepStrictEqual(await page.evaluate(() => window.advLocked), ["landscape"]);
    }
    await context.close();
  }
});

test("a download that stalls gives up with a retry; a game that cannot start says so in the player's words", async (browser, url) => {
  const cases = [
    { what: "the .wasm never answers", route: () => {}, text: /^The game stopped downloading\./, button: "Try again" },
    { what: "the .wasm is damaged", route: (route) => route.fulfill({ status: 200, contentType: "application/wasm", body: "not a module" }),
      text: /^The game could not start in this browser\./, button: "Reload" },
  ];
  for (const c of cases) {
    const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
    await context.addInitScript(() => { window.advStallMs = 2000; });
    const page = await context.newPage();
    const errors = [];
    page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
    await page.route("**/adventure.wasm", c.route);
    await page.goto(url);
    await page.waitForSelector("#box-text", { state: "visible", timeout: 15000 });
    const text = await page.textContent("#box-text");
    assert.match(text, c.text, c.what);
    assert.doesNotMatch(text, /Error|magic|instantiate/, `${c.what}: the box shows the browser's words`);
    assert.strictEqual(await page.textContent("#box-button"), c.button, c.what);
    if (process.env.ADV_PAGE_SHOTS)
      fs.writeFileSync(path.join(process.env.ADV_PAGE_SHOTS, `page-failure-${c.button.replace(/ /g, "-")}.png`), await page.screenshot());
    assert.ok(errors.length > 0, `${c.what}: nothing in the console`);
    // The button loads the page again.
    await page.unroute("**/adventure.wasm");
    await Promise.all([page.waitForNavigation(), page.click("#box-button")]);
    await page.waitForFunction(() => window.Module && Module.gameRunning, null, { timeout: 15000 });
    await context.close();
  }
});

test("sound resumes at the end of a touch or a press, not only at its start (a phone's touch start is no gesture)", async (browser, url) => {
  const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
  await context.addInitScript(() => {
    window.advResumes = 0;
    const Real = window.AudioContext;
    window.AudioContext = class extends Real {
      get state() { return "suspended"; }
      resume() { window.advResumes++; return Promise.resolve(); }
    };
  });
  const { page } = await open(context, url);
  await passLanguageScreen(page);  // its tap's sound makes the page's audio
  assert.ok(await page.evaluate(() => !!Module.advAudio), "the page made no audio");
  for (const make of ["new Event('touchend')", "new PointerEvent('pointerup')"]) {
    const resumed = await page.evaluate((code) => {
      const before = window.advResumes;
      window.dispatchEvent(eval(code));
      return window.advResumes - before;
    }, make);
    assert.strictEqual(resumed, 1, `${make} resumed the sound ${resumed} times`);
  }
  await context.close();
});

test("after a tap the page's audio runs and its analyser hears the music, which arrives after the first frame", async (browser, url) => {
  const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
  const fetched = [];
  context.on("request", (r) => { if (/sounds\/.*\.ogg$/.test(r.url())) fetched.push(r.url()); });
  const { page } = await open(context, url);
  await passLanguageScreen(page);  // its tap is the gesture that lets the audio start
  await page.waitForFunction(() => Module.advAudio && Module.advAudio.context.state === "running", null, { timeout: 10000 });
  const peak = await page.waitForFunction(() => {
    const analyser = Module.advAudio.analyser, samples = new Float32Array(analyser.fftSize);
    analyser.getFloatTimeDomainData(samples);
    let top = 0;
    for (const x of samples) top = Math.max(top, Math.abs(x));
    return top > 0.02 ? top : false;
  }, null, { timeout: 20000, polling: 100 });
  console.log(`  the title music peaks at ${(await peak.jsonValue()).toFixed(2)}`);
  assert.ok(fetched.some((u) => u.endsWith("/sounds/vodeve_music_new.ogg")), "the title music was not fetched");
  await context.close();
});

test("the page downloads under 2.5 MB and shows its first frame quickly at 20 Mbit/s with 40 ms latency", async (browser, url) => {
  const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
  await cdp.send("Network.emulateNetworkConditions",
                 { offline: false, latency: 40, downloadThroughput: 20e6 / 8, uploadThroughput: 5e6 / 8 });
  let bytes = 0;
  cdp.on("Network.loadingFinished", (e) => { bytes += e.encodedDataLength; });
  const start = Date.now();
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.gameRunning && Module._adv_paints() > 0, null, { timeout: 30000, polling: 10 });
  const ms = Date.now() - start;
  console.log(`  ${(bytes / 1e6).toFixed(2)} MB downloaded, the first frame after ${ms} ms`);
  assert.ok(bytes < 2.5e6, `the page downloaded ${bytes} bytes`);
  assert.ok(ms < 10000, `the first frame came after ${ms} ms`);
  await context.close();
});

test("each script run frees its game: the page's memory stays flat over many runs", async (browser, url) => {
  const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
  const { page } = await open(context, url);
  const inUse = () => page.evaluate(() => Module._adv_heap_in_use());
  const before = await inUse(), after = [];
  for (let i = 0; i < 4; i++) {
    const result = await runScript(page, "CUARTO_FACHADA_RUIN", "mcVukoFennic", "", "frames 20\n");
    assert.ok(result.ok, result.reason);
    after.push(await inUse());
  }
  const mib = (n) => (n / 1048576).toFixed(1);
  console.log(`  in use before the runs ${mib(before)} MiB, after each ${after.map(mib).join(", ")} MiB`);
  for (const n of after) assert.ok(n - before < 4 * 1048576, `a run left ${mib(n - before)} MiB in use`);
  await context.close();
});

// The developers' start-up through the page's fetch: a server on 127.0.0.1 (not the page's origin,
// so it allows the page's) that answers SUCCESS, no server at all, or one request left unanswered.
// Every upload arrives whole and percent-encoded; a failure ends its phase with a line naming the
// room and why, and play begins in every case.
function endpoint(hold) {
  const targets = [];
  const server = require("http").createServer((req, res) => {
    targets.push(req.url);
    if (targets.length === hold) return;  // never answered: the page's time-out ends it
    res.writeHead(200, { "Content-Type": "text/plain", "Access-Control-Allow-Origin": "*" });
    res.end("SUCCESS");
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve({ server, targets, port: server.address().port })));
}

test("the measured walk grids reach a real server through the page's fetch, and a refusal or a time-out ends the phase", async (browser, url) => {
  const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
  const { page } = await open(context, url);
  const cases = [
    { what: "every room answered", hold: 0, refuse: false, line: "UPLOAD: the footprints of every room were sent" },
    { what: "a refused connection", hold: 0, refuse: true, room: 0, phase: "walk grids" },
    { what: "a time-out", hold: 3, refuse: false, room: 2, phase: "walk grids", why: "no answer within 400 ms" },
  ];
  for (const c of cases) {
    const { server, targets, port } = await endpoint(c.hold);
    let host = `127.0.0.1:${port}`;
    if (c.refuse) {
      server.close();
      await new Promise((resolve) => server.on("close", resolve));
    }
    const started = await page.evaluate((h) => Module.ccall("adv_start_upload", "string", ["string", "number"], [h, 400]), host);
    assert.strictEqual(started, "", started);
    let state = {};
    const end = Date.now() + 60000;
    while (Date.now() < end) {
      state = JSON.parse(await page.evaluate(() => Module.ccall("adv_upload_frames", "string", ["number"], [1])));
      if (state.terrain === 2 && state.bases === 2) break;
      await page.waitForTimeout(5);
    }
    assert.ok(state.rooms, `${c.what}: the phases never ended (${state.terrain}, ${state.bases})`);
    const rooms = state.rooms;
    const line = c.line || `UPLOAD: ${rooms[c.room].name} (${c.phase}): `;
    const logged = state.log.find((l) => l.includes(line));
    assert.ok(logged, `${c.what}: no line "${line}" in\n${state.log.filter((l) => l.includes("UPLOAD")).join("\n")}`);
    if (c.why) assert.ok(logged.includes(c.why), `${c.what}: ${logged}`);
    if (!c.line) assert.ok(!state.log.some((l) => l.includes(`${c.phase} of every room`)), `${c.what}: a phase that ended early said every room was sent`);
    // What reached the server: every room's grids and then its footprints, or those up to the held one.
    const sent = c.refuse ? [] : c.hold ? targets.slice(0, c.hold) : targets;
    if (!c.refuse && !c.hold) assert.strictEqual(sent.length, 2 * rooms.length, `${c.what}: ${sent.length} requests`);
    sent.forEach((target, n) => {
      const terrain = n < rooms.length;
      const room = rooms[terrain ? n : n - rooms.length];
      assert.ok(target.startsWith("/save_terrain_data.php?"), target);
      const query = target.slice(target.indexOf("?") + 1).split("&").map((part) => part.split("="));
      assert.deepStrictEqual(query.map((kv) => kv[0]), ["game", "file", "data", "time"], target.slice(0, 80));
      for (const [, value] of query) assert.ok(/^[A-Za-z0-9\-_.~%]*$/.test(value), `not percent-encoded: ${value.slice(0, 60)}`);
      const value = (k) => decodeURIComponent(query.find((kv) => kv[0] === k)[1]);
      assert.strictEqual(value("game"), "vuko_brell_fennic");
      assert.strictEqual(value("file"), room.name + (terrain ? "_terrain.txt" : "_item_base.txt"));
      // The start room's characters stand there only once play has begun.
      if (room.name !== "CUARTO_HALL_HOTEL") assert.strictEqual(value("data"), terrain ? room.terrain : room.bases, room.name);
      assert.ok(Number(value("time")) > 1.6e12, value("time"));
    });
    server.close();
  }
  await context.close();
});

(async () => {
  const { server, url } = await serveFolder(pageDir);
  const browser = await launchChromium();
  let failed = 0;
  // ADV_PAGE_ONLY (a pattern) runs only the tests whose names match it.
  const only = process.env.ADV_PAGE_ONLY ? new RegExp(process.env.ADV_PAGE_ONLY) : null;
  const chosen = tests.filter((t) => !only || only.test(t.name));
  for (const t of chosen) {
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
  console.log(failed ? `${failed} of ${chosen.length} page tests failed` : `all ${chosen.length} page tests passed`);
  process.exit(failed ? 1 : 0);
})();
