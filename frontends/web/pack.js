// After the link: the page's index.html with the sizes of the files it downloads (for its progress
// bar), and each file also compressed beside it (.br, .gz) for a host that serves those.
//   node pack.js INDEX_TEMPLATE FAVICON PAGE_FOLDER
"use strict";
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");

const [template, favicon, page] = process.argv.slice(2);
const files = ["adventure.js", "adventure.wasm", "adventure.data"];
const sizes = {};
for (const f of files) sizes[f] = fs.statSync(path.join(page, f)).size;
const html = fs.readFileSync(template, "utf8").replace("/*ADV_FILE_SIZES*/{}", JSON.stringify(sizes));
fs.writeFileSync(path.join(page, "index.html"), html);
fs.copyFileSync(favicon, path.join(page, "favicon.svg"));

for (const f of [...files, "index.html", "favicon.svg"]) {
  const at = path.join(page, f);
  const bytes = fs.readFileSync(at);
  fs.writeFileSync(at + ".gz", zlib.gzipSync(bytes, { level: 9 }));
  fs.writeFileSync(at + ".br", zlib.brotliCompressSync(bytes, {
    params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  }));
}
