// The dev server (make web) under what a network and a rebuilding folder do to
// it: files that vanish while asked for, idle and half-sent connections, links
// and pipes in the folder, byte ranges, a tag for each encoding, and the gzip
// bodies it keeps.

import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import zlib from 'node:zlib';
import { createStaticServer } from '../../platform/web/tools/serve.mjs';
import { startServer } from './harness.mjs';

const STORY = 'The princess ties her gloves and steps into the ring.\n'.repeat(200);
const CLIP = Buffer.from(Array.from({ length: 50000 }, (_, i) => (i * 7919) % 251));

let scratch, folder;
before(() => {
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'brawnelle-serve-'));
  folder = path.join(scratch, 'site');
  fs.mkdirSync(path.join(folder, 'assets'), { recursive: true });
  fs.writeFileSync(path.join(folder, 'index.html'), '<!doctype html><title>Brawnelle</title>\n');
  fs.writeFileSync(path.join(folder, 'story.txt'), STORY);
  fs.writeFileSync(path.join(folder, 'assets', 'clip.ogg'), CLIP);
  fs.mkdirSync(path.join(folder, 'empty'));
  // What lies beside the folder, and the ways in from inside it.
  fs.writeFileSync(path.join(scratch, 'outside.txt'), 'a file beside the folder\n');
  fs.mkdirSync(path.join(scratch, 'elsewhere'));
  fs.writeFileSync(path.join(scratch, 'elsewhere', 'secret.txt'), 'not the game\n');
  fs.symlinkSync('../outside.txt', path.join(folder, 'leak'));
  fs.symlinkSync(path.join(scratch, 'elsewhere'), path.join(folder, 'elsewhere'));
  fs.symlinkSync('story.txt', path.join(folder, 'alias.txt'));
  execFileSync('mkfifo', [path.join(folder, 'pipe.txt')]);
});
after(() => fs.rmSync(scratch, { recursive: true, force: true }));

// One request on a connection of its own: status, headers and the body as sent.
function get(url, headers = {}, { method = 'GET', timeout = 10000 } = {}) {
  return new Promise((resolve, reject) => {
    const request = http.request(url, { method, headers, agent: false, timeout }, response => {
      const chunks = [];
      response.on('data', chunk => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
      response.on('error', reject);
    });
    request.on('timeout', () => request.destroy(new Error(`no answer within ${timeout} ms`)));
    request.on('error', reject);
    request.end();
  });
}

describe('on one server', () => {
  let server;
  before(async () => { server = await startServer({ server: 'dev', folder }); });
  after(() => server.stop());

  test('files asked for while they are replaced and removed every millisecond are whole or missing, and the server stays up', async () => {
    const versions = ['the first version\n'.repeat(300), 'the second, longer version\n'.repeat(500)];
    const file = path.join(folder, 'churn.txt');
    // Written whole beside it and renamed over it, or removed: never half a file.
    const writer = spawn(process.execPath, ['-e', `
      const fs = require('fs');
      const [file, a, b] = process.argv.slice(1);
      const pause = new Int32Array(new SharedArrayBuffer(4));
      for (let i = 0, end = Date.now() + 1500; Date.now() < end; i++) {
        if (i % 3 === 2) fs.rmSync(file, { force: true });
        else { fs.writeFileSync(file + '.new', i % 3 ? b : a); fs.renameSync(file + '.new', file); }
        Atomics.wait(pause, 0, 0, 1);
      }`, file, ...versions], { stdio: 'inherit' });
    const writing = new Promise(resolve => writer.once('exit', resolve));
    let done = false;
    writing.then(() => { done = true; });
    const seen = { 200: 0, 404: 0 };
    await Promise.all(Array.from({ length: 50 }, async (_, client) => {
      while (!done) {
        const response = await get(`${server.url}churn.txt`, client % 2 ? { 'Accept-Encoding': 'gzip' } : {});
        assert.ok(response.status in seen, `answered ${response.status}`);
        seen[response.status]++;
        if (response.status !== 200) continue;
        const body = response.headers['content-encoding'] === 'gzip' ? zlib.gunzipSync(response.body) : response.body;
        assert.ok(versions.includes(String(body)), `a body of ${body.length} bytes that no version has`);
      }
    }));
    assert.equal(await writing, 0);
    assert.equal(server.child.exitCode, null, 'the server stopped');
    assert.ok(seen[200] > 0 && seen[404] > 0, JSON.stringify(seen));
  });

  test('nothing outside the folder is served, through a link or a parent step, and a pipe is no file', async () => {
    const cases = [
      ['leak', 404],                     // a link to a file beside the folder
      ['elsewhere/secret.txt', 404],     // through a link to a folder outside
      ['%2e%2e/outside.txt', 404],
      ['..%2foutside.txt', 404],
      ['pipe.txt', 404],                 // a FIFO would hold a read for ever
      ['empty/', 404],                   // a folder without a page
      ['%ZZ', 400],
      ['alias.txt', 200],                // a link that stays inside
      ['', 200],
    ];
    for (const [name, status] of cases) {
      const response = await get(server.url + name, {}, { timeout: 3000 });
      assert.equal(response.status, status, name);
      if (name === 'alias.txt') assert.equal(String(response.body), STORY);
    }
  });

  test('byte ranges of a file are answered as asked, of the file as it is', async () => {
    const size = CLIP.length;
    const cases = [  // Range, status, first and last byte sent
      ['bytes=0-9', 206, 0, 9],
      ['bytes=1000-', 206, 1000, size - 1],
      ['bytes=-100', 206, size - 100, size - 1],
      ['bytes=40000-99999999', 206, 40000, size - 1],
      [`bytes=${size}-`, 416],
      ['bytes=-0', 416],
      ['bytes=0-1,5-6', 200, 0, size - 1],  // several ranges: the whole file
      ['bytes=9-2', 200, 0, size - 1],      // no range at all
      ['lines=1-2', 200, 0, size - 1],
    ];
    for (const [range, status, first, last] of cases) {
      const response = await get(`${server.url}assets/clip.ogg`, { Range: range });
      assert.equal(response.status, status, range);
      if (status === 416) {
        assert.equal(response.headers['content-range'], `bytes */${size}`, range);
        continue;
      }
      assert.deepEqual(response.body, CLIP.subarray(first, last + 1), range);
      assert.equal(response.headers['content-range'], status === 206 ? `bytes ${first}-${last}/${size}` : undefined, range);
    }
    const whole = await get(`${server.url}assets/clip.ogg`);
    assert.equal(whole.headers['accept-ranges'], 'bytes');
    // If-Range with another build's tag: the whole new file.
    const stale = await get(`${server.url}assets/clip.ogg`, { Range: 'bytes=0-9', 'If-Range': '"0-0"' });
    assert.equal(stale.status, 200);
    assert.equal(stale.body.length, size);
    const fresh = await get(`${server.url}assets/clip.ogg`, { Range: 'bytes=0-9', 'If-Range': whole.headers.etag });
    assert.equal(fresh.status, 206);
    // A text the browser takes gzipped: the range is of the file, not of its gzip.
    const text = await get(`${server.url}story.txt`, { Range: 'bytes=4-8', 'Accept-Encoding': 'gzip' });
    assert.equal(text.status, 206);
    assert.equal(text.headers['content-encoding'], undefined);
    assert.equal(String(text.body), STORY.slice(4, 9));
    const head = await get(`${server.url}assets/clip.ogg`, { Range: 'bytes=0-9' }, { method: 'HEAD' });
    assert.equal(head.status, 206);
    assert.equal(head.headers['content-length'], '10');
    assert.equal(head.body.length, 0);
  });

  test('the gzip body and the file itself each have their own tag, and each is answered 304 by its own', async () => {
    const plain = await get(`${server.url}story.txt`);
    const zipped = await get(`${server.url}story.txt`, { 'Accept-Encoding': 'gzip, br' });
    assert.equal(zipped.headers['content-encoding'], 'gzip');
    assert.equal(String(zlib.gunzipSync(zipped.body)), STORY);
    assert.equal(plain.headers.vary, 'Accept-Encoding');
    assert.notEqual(plain.headers.etag, zipped.headers.etag);
    const cases = [  // If-None-Match, Accept-Encoding, status
      [plain.headers.etag, '', 304],
      [plain.headers.etag, 'gzip', 200],
      [zipped.headers.etag, 'gzip', 304],
      [zipped.headers.etag, '', 200],
      [`"other", W/${zipped.headers.etag}`, 'gzip', 304],
      [plain.headers.etag, 'gzip;q=0', 304],  // gzip refused: the file itself
    ];
    for (const [tag, encoding, status] of cases) {
      const response = await get(`${server.url}story.txt`, { 'If-None-Match': tag, 'Accept-Encoding': encoding });
      assert.equal(response.status, status, `${tag} with "${encoding}"`);
      if (status === 304) assert.equal(response.headers.etag, tag.replace(/^.*W\//, ''));
    }
  });
});

test('idle connections beyond what the server can hold do not keep a request out', { timeout: 60000 }, async () => {
  // 256 descriptors: the server holds 128 connections; 300 idle ones come first.
  const server = await startServer({ server: 'dev', folder, fileLimit: 256 });
  const idle = [];
  let closed = 0;
  try {
    for (let i = 0; i < 300; i++) {
      const socket = net.connect(new URL(server.url).port, '127.0.0.1');
      socket.on('error', () => {});
      socket.on('close', () => closed++);
      idle.push(socket);
    }
    await Promise.all(idle.map(socket => new Promise(resolve => { socket.once('connect', resolve); socket.once('close', resolve); })));
    // Well within the seconds an idle connection is given: room is made, not waited for.
    const response = await get(`${server.url}story.txt`, {}, { timeout: 3000 });
    assert.equal(response.status, 200);
    assert.ok(closed >= 300 - 128, `${closed} idle connections closed`);
    assert.equal(server.child.exitCode, null);
  } finally {
    for (const socket of idle) socket.destroy();
    await server.stop();
  }
});

test('a connection that sends no whole request in time is closed', async () => {
  const server = await startServer({ server: 'dev', folder, env: { IDLE_SECONDS: '1' } });
  try {
    const port = new URL(server.url).port;
    const closes = ['', 'GET /story.txt HTTP/1.1\r\nHost: x\r\n'].map(sent => new Promise((resolve, reject) => {
      const socket = net.connect(port, '127.0.0.1', () => socket.write(sent));
      const timer = setTimeout(() => {
        socket.destroy();
        reject(new Error(`still open after 5 s having sent ${JSON.stringify(sent)}`));
      }, 5000);
      socket.on('data', () => {});
      socket.on('error', () => {});
      socket.on('close', () => {
        clearTimeout(timer);
        resolve();
      });
    }));
    await Promise.all(closes);
    assert.equal((await get(`${server.url}story.txt`)).status, 200);
  } finally {
    await server.stop();
  }
});

test('the gzip bodies kept are those of the files as they are now, within a bound', async () => {
  const site = fs.mkdtempSync(path.join(scratch, 'cache-'));
  const server = createStaticServer(site, { gzipBytes: 4000, log: () => {} });
  await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const cache = server.gzipCache;
  try {
    // A file rebuilt again and again keeps one body, the newest.
    const file = path.join(site, 'lines.txt');
    for (let build = 0; build < 12; build++) {
      fs.writeFileSync(file, `build ${build}: ${'a line of the story '.repeat(50 + build)}\n`);
      fs.utimesSync(file, 1e6 + build, 1e6 + build);
      const response = await get(url + 'lines.txt', { 'Accept-Encoding': 'gzip' });
      assert.equal(String(zlib.gunzipSync(response.body)).slice(0, 9), `build ${build}:`.padEnd(9));
      assert.equal(cache.entries.size, 1);
      assert.equal(cache.bytes, response.body.length);
    }
    fs.rmSync(file);
    assert.equal((await get(url + 'lines.txt', { 'Accept-Encoding': 'gzip' })).status, 404);
    assert.equal(cache.entries.size, 0);
    // Many files: the oldest bodies go first, the total stays within the bound.
    for (let i = 0; i < 30; i++) {
      fs.writeFileSync(path.join(site, `${i}.txt`), Buffer.from(Array.from({ length: 3000 }, (_, j) => 97 + ((i * j * 31) % 26))));
      assert.equal((await get(`${url}${i}.txt`, { 'Accept-Encoding': 'gzip' })).status, 200);
      assert.ok(cache.bytes <= 4000, `${cache.bytes} bytes kept`);
    }
    assert.ok(cache.entries.has(path.join(fs.realpathSync(site), '29.txt')));
  } finally {
    server.close();
    server.closeAllConnections();
  }
});
