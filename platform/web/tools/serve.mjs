// A small static server for the web game's folder.
//   node serve.mjs FOLDER     HOST (default 127.0.0.1), PORT (default 8080)
// Binds the loopback address unless HOST says otherwise (HOST=0.0.0.0 lets a phone
// on the same network in). Serves only files inside FOLDER, compressed with gzip
// where that helps and the browser accepts it.

import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.wasm': 'application/wasm',
  '.png': 'image/png', '.svg': 'image/svg+xml', '.ogg': 'audio/ogg', '.wav': 'audio/wav',
  '.txt': 'text/plain; charset=utf-8', '.sheet': 'text/plain; charset=utf-8',
};
// Pictures and sounds are compressed already.
const COMPRESS = new Set(['.html', '.js', '.mjs', '.json', '.webmanifest', '.wasm', '.svg', '.txt', '.sheet']);

const root = path.resolve(process.argv[2] || '.');
const host = process.env.HOST || '127.0.0.1';
const port = Number(process.env.PORT || 8080);
const gzipped = new Map();  // file and time -> Buffer, made once

// The file a request names, or null for anything outside the folder.
function fileFor(url) {
  let name;
  try {
    name = decodeURIComponent(new URL(url, 'http://x').pathname);
  } catch {
    return null;
  }
  if (name.includes('\0')) return null;
  const file = path.resolve(root, '.' + path.posix.normalize(name));
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  try {
    return fs.statSync(file).isDirectory() ? path.join(file, 'index.html') : file;
  } catch {
    return null;
  }
}

const server = http.createServer((request, response) => {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, { Allow: 'GET, HEAD' }).end();
    return;
  }
  const file = fileFor(request.url);
  if (!file || !fs.existsSync(file)) {
    response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
    return;
  }
  const extension = path.extname(file);
  const headers = {
    'Content-Type': TYPES[extension] || 'application/octet-stream',
    // The service worker keeps the game; the server is asked again each time.
    'Cache-Control': 'no-cache',
    'X-Content-Type-Options': 'nosniff',
  };
  // Asked again, an unchanged file costs a short answer.
  const stat = fs.statSync(file);
  const tag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
  headers.ETag = tag;
  if (request.headers['if-none-match'] === tag) {
    response.writeHead(304, headers).end();
    return;
  }
  let body = fs.readFileSync(file);
  if (COMPRESS.has(extension) && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
    const key = file + tag;  // a rebuilt file is compressed anew
    if (!gzipped.has(key)) gzipped.set(key, zlib.gzipSync(body, { level: 9 }));
    body = gzipped.get(key);
    headers['Content-Encoding'] = 'gzip';
    headers.Vary = 'Accept-Encoding';
  }
  headers['Content-Length'] = body.length;
  response.writeHead(200, headers);
  response.end(request.method === 'HEAD' ? undefined : body);
});

server.listen(port, host, () => {
  const { port: bound } = server.address();
  console.log(`serving ${root} at http://${host}:${bound}/`);
});
