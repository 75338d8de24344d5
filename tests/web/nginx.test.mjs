// Debian's nginx with the game's site (platform/web/nginx/brawnelle.conf) on a
// folder made by the static build (make web-dist): each file's type, the
// precompressed copies sent as such, ranges, what is cached how long, the
// security headers, and nothing served from outside the folder.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import zlib from 'node:zlib';
import { COMPRESSIBLE, TYPES } from '../../platform/web/tools/web-types.mjs';
import { makeDist, startServer } from './harness.mjs';

// A file of each type the game has, the texts long enough to be worth compressing.
const TEXT = 'The princess ties her gloves and steps into the ring.\n'.repeat(100);
const files = Object.fromEntries(Object.keys(TYPES).map(extension => [`file${extension}`,
  COMPRESSIBLE.has(extension) ? Buffer.from(TEXT) : Buffer.from(Array.from({ length: 40000 }, (_, i) => (i * 7919) % 251))]));
files['index.html'] = Buffer.from(`<!doctype html><title>Brawnelle</title>\n${'<!-- the page -->\n'.repeat(40)}`);
files['sw.js'] = Buffer.from(`// the service worker\n${'self;\n'.repeat(100)}`);
files['assets/picture.png'] = files['file.png'];

let scratch, server;
before(async () => {
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'brawnelle-nginx-test-'));
  const build = path.join(scratch, 'build');
  fs.mkdirSync(path.join(build, 'assets'), { recursive: true });
  for (const [name, bytes] of Object.entries(files)) fs.writeFileSync(path.join(build, name), bytes);
  fs.writeFileSync(path.join(scratch, 'outside.txt'), 'beside the folder\n');
  const site = makeDist(build, path.join(scratch, 'site'));
  server = await startServer({ server: 'nginx', folder: site });
});
after(async () => {
  await server?.stop();
  fs.rmSync(scratch, { recursive: true, force: true });
});

function get(name, headers = {}) {
  return new Promise((resolve, reject) => {
    http.get(server.url + name, { headers, agent: false }, response => {
      const chunks = [];
      response.on('data', chunk => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

test('every file goes with the type the dev server gives it', async () => {
  for (const extension of Object.keys(TYPES)) {
    const response = await get(`file${extension}`);
    assert.equal(response.status, 200, extension);
    assert.equal(response.headers['content-type'], TYPES[extension], extension);
    assert.deepEqual(response.body, files[`file${extension}`], extension);
  }
});

test('texts and the module go brotli or gzip compressed as the browser takes them, each with its own tag', async () => {
  const decode = { br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync, undefined: body => body };
  for (const extension of COMPRESSIBLE) {
    const tags = new Set();
    for (const [accepted, sent] of [['gzip, deflate, br', 'br'], ['gzip', 'gzip'], ['', undefined]]) {
      const response = await get(`file${extension}`, { 'Accept-Encoding': accepted });
      assert.equal(response.headers['content-encoding'], sent, `${extension} for "${accepted}"`);
      assert.equal(response.headers['content-type'], TYPES[extension]);
      assert.equal(response.headers.vary, 'Accept-Encoding', extension);
      assert.deepEqual(decode[sent](response.body), files[`file${extension}`], `${extension} for "${accepted}"`);
      tags.add(response.headers.etag);
    }
    assert.equal(tags.size, 3, `${extension}: ${[...tags]}`);
  }
  // Pictures and sounds are sent as they are.
  assert.equal((await get('file.ogg', { 'Accept-Encoding': 'gzip, br' })).headers['content-encoding'], undefined);
});

test('a sound is sent in the byte range asked', async () => {
  const clip = files['file.ogg'];
  const response = await get('file.ogg', { Range: 'bytes=100-199' });
  assert.equal(response.status, 206);
  assert.equal(response.headers['content-range'], `bytes 100-199/${clip.length}`);
  assert.deepEqual(response.body, clip.subarray(100, 200));
  assert.equal((await get('file.ogg', { Range: `bytes=${clip.length}-` })).status, 416);
  assert.equal((await get('file.ogg')).headers['accept-ranges'], 'bytes');
});

test('the page and the service worker are asked again each time; a file asked by its content hash is kept a year', async () => {
  const LONG = 'public, max-age=31536000, immutable';
  const cases = [
    ['', 'no-cache'],
    ['?v=0123abcd', 'no-cache'],
    ['index.html?v=0123abcd', 'no-cache'],
    ['sw.js', 'no-cache'],
    ['sw.js?v=0123abcd', 'no-cache'],
    ['file.wasm', 'no-cache'],
    ['file.wasm?v=0123abcd', LONG],
    ['file.ogg?v=9f86d081884c7d659a2feaa0c55ad015', LONG],
    ['file.ogg?v=not-a-hash', 'no-cache'],
  ];
  for (const [name, cache] of cases) {
    const response = await get(name, { 'Accept-Encoding': 'br' });
    assert.equal(response.status, 200, name);
    assert.equal(response.headers['cache-control'], cache, name);
  }
  // Asked again, an unchanged page is a short answer.
  const page = await get('');
  assert.equal((await get('', { 'If-None-Match': page.headers.etag })).status, 304);
});

test('every answer carries the security headers, and nothing outside the folder is served', async () => {
  for (const [name, status] of [['', 200], ['file.wasm', 200], ['missing.js', 404], ['%2e%2e/outside.txt', 404],
    ['assets/', 403]]) {
    const response = await get(name);
    assert.equal(response.status, status, name);
    const csp = response.headers['content-security-policy'];
    assert.match(csp, /default-src 'self'/, name);
    assert.match(csp, /script-src 'self' 'wasm-unsafe-eval'(;|$)/, name);
    assert.match(csp, /frame-ancestors 'none'/, name);
    assert.equal(response.headers['x-content-type-options'], 'nosniff', name);
    assert.equal(response.headers['referrer-policy'], 'no-referrer', name);
    assert.equal(response.headers['x-frame-options'], 'DENY', name);
    assert.equal(response.headers.server, 'nginx', `${name}: the server names its version`);
  }
});
