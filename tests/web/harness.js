// What the page tests and the page benchmark share: a static server, Chromium, the script bridge.
"use strict";
const assert = require("assert");
const fs = require("fs");
const http = require("http");
const path = require("path");
const { chromium } = require("playwright-core");

const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream",
                ".svg": "image/svg+xml", ".ogg": "audio/ogg" };

// A static server of the page's folder on a free port of 127.0.0.1, as a host configured as the
// README says: a file's .br (or .gz) copy beside it is sent when the browser takes that encoding.
// `missing` names files answered with 404 (a page whose download fails).
function serveFolder(pageDir, missing = new Set()) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, "http://x").pathname);
    const file = path.join(pageDir, name === "/" ? "index.html" : name);
    if (!file.startsWith(pageDir) || !fs.existsSync(file) || fs.statSync(file).isDirectory() ||
        missing.has(path.basename(file))) {
      res.writeHead(404);
      return res.end();
    }
    const headers = { "Content-Type": types[path.extname(file)] || "application/octet-stream", "Vary": "Accept-Encoding" };
    const accepted = String(req.headers["accept-encoding"] || "");
    let sent = file;
    for (const [encoding, ending] of [["br", ".br"], ["gzip", ".gz"]]) {
      if (new RegExp(`\\b${encoding}\\b`).test(accepted) && fs.existsSync(file + ending)) {
        headers["Content-Encoding"] = encoding;
        sent = file + ending;
        break;
      }
    }
    res.writeHead(200, headers);
    fs.createReadStream(sent).pipe(res);
  });
  return new Promise((resolve) =>
    server.listen(0, "127.0.0.1", () => resolve({ server, url: `http://127.0.0.1:${server.address().port}/` })));
}

// The installed Chromium (playwright's own download does not work offline).
function launchChromium() {
  return chromium.launch({ executablePath: chromiumPath(), args: process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [] });
}

function chromiumPath() {
  for (const p of ["/usr/bin/chromium", "/usr/bin/chromium-browser"]) if (fs.existsSync(p)) return p;
  throw new Error("chromium is not installed (apt-get install chromium)");
}

// The page's script bridge: a property of the object at a dotted path, as text.
async function query(page, objectPath, property) {
  return page.evaluate(([p, q]) => Module.ccall("adv_query", "string", ["string", "string"], [p, q]), [objectPath, property]);
}

async function waitFor(page, objectPath, property, want, ms = 15000) {
  const end = Date.now() + ms;
  let got;
  while (Date.now() < end) {
    got = await query(page, objectPath, property);
    if (got === want) return;
    await page.waitForTimeout(100);
  }
  assert.fail(`${objectPath} ${property}: wanted ${want}, got ${got}`);
}

// A headless script run in the page on a game of its own; its JSON answer (ok, reason, output, state).
// `keep` keeps its game for Module._adv_show_script.
async function runScript(page, scene, character, language, text, keep = false) {
  return JSON.parse(await page.evaluate(
    (args) => Module.ccall("adv_run_script", "string", ["string", "string", "string", "string", "number"], args),
    [scene, character, language, text, keep ? 1 : 0]));
}

module.exports = { serveFolder, launchChromium, query, waitFor, runScript };
