// Makes the folder for a static host (make web-dist): the web game's folder as
// make web-build leaves it, with a gzip (.gz) and a brotli (.br) copy beside each
// file worth compressing, each where it is smaller, for a server that sends them
// as they are (platform/web/nginx/brawnelle.conf).
//
//   node web-dist.mjs --from build-web --out build-web-dist

import fs from 'node:fs';
import path from 'node:path';
import { promisify } from 'node:util';
import zlib from 'node:zlib';
import { freshFolder, putInPlace } from './fresh-folder.mjs';
import { toolArgs } from './tool-args.mjs';
import { compressible } from './web-types.mjs';

const gzip = promisify(zlib.gzip), brotli = promisify(zlib.brotliCompress);
const args = toolArgs(['from', 'out']);
if (!fs.existsSync(path.join(args.from, 'index.html'))) throw new Error(`${args.from} is no web game folder: make web-build`);

const out = freshFolder(args.out);
// Files only: a link could lead a static host out of the folder.
const entries = fs.readdirSync(args.from, { recursive: true, withFileTypes: true });
const link = entries.find(entry => !entry.isFile() && !entry.isDirectory());
if (link) {
  console.error(`web-dist: ${path.join(link.parentPath ?? link.path, link.name)} is not a file: a static host gets files only`);
  process.exit(1);
}
const files = entries.filter(entry => entry.isFile())
  .map(entry => path.relative(args.from, path.join(entry.parentPath ?? entry.path, entry.name)));
let saved = 0, compressed = 0;
await Promise.all(files.map(async relative => {
  const target = path.join(out, relative);
  fs.mkdirSync(path.dirname(target), { recursive: true });
  fs.copyFileSync(path.join(args.from, relative), target);
  if (!compressible(relative)) return;
  const bytes = fs.readFileSync(target);
  const copies = await Promise.all([
    gzip(bytes, { level: 9 }).then(body => ['.gz', body]),
    brotli(bytes, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } })
      .then(body => ['.br', body]),
  ]);
  for (const [suffix, body] of copies) {
    if (body.length >= bytes.length) continue;
    fs.writeFileSync(target + suffix, body);
    saved += bytes.length - body.length;
    compressed++;
  }
}));
console.log(`static web game in ${putInPlace(out)}: ${files.length} files, ${compressed} compressed copies (${(saved / 1e6).toFixed(1)} MB saved)`);
