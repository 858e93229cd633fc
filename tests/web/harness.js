// What the page tests and the page benchmark share: a static server, Chromium, the script bridge.
"use strict";
const assert = require("assert");
const fs = require("fs");
const http = require("http");
const path = require("path");
const { chromium } = require("playwright-core");

const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream" };

// A static server of the page's folder on a free port of 127.0.0.1.
function serveFolder(pageDir) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, "http://x").pathname);
    const file = path.join(pageDir, name === "/" ? "index.html" : name);
    if (!file.startsWith(pageDir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      return res.end();
    }
    res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(res);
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
async function runScript(page, scene, character, language, text) {
  return JSON.parse(await page.evaluate(
    (args) => Module.ccall("adv_run_script", "string", ["string", "string", "string", "string"], args),
    [scene, character, language, text]));
}

module.exports = { serveFolder, launchChromium, query, waitFor, runScript };
