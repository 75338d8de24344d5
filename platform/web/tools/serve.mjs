// A small static server for the web game's folder, for development.
//   node serve.mjs FOLDER     HOST (default 127.0.0.1), PORT (default 8080)
// Binds the loopback address unless HOST says otherwise (HOST=0.0.0.0 lets a phone
// on the same network in). Serves only files inside FOLDER (by their real paths, so
// no link leads out of it), compressed with gzip where that helps and the browser
// accepts it, and byte ranges of them. A request that fails is answered and
// logged; none ends the server. A connection has IDLE_SECONDS (default 10) to
// send a request's headers and as long between requests; when as many are open as
// the server takes (half its file descriptors, at most 512), the one idle longest
// makes room for a new one, so idle connections never lock a player out.
// platform/web/nginx/ serves the same folder for real.

import fs from 'node:fs';
import fsp from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import { pipeline } from 'node:stream';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import zlib from 'node:zlib';
import { compressible, typeOf } from './web-types.mjs';

const gzip = promisify(zlib.gzip);
// A file neither followed through a link at its last step nor waited on (a FIFO).
const OPEN_FLAGS = fs.constants.O_RDONLY | fs.constants.O_NOFOLLOW | fs.constants.O_NONBLOCK;
const NOT_FOUND = new Set(['ENOENT', 'ENOTDIR', 'ELOOP', 'ENAMETOOLONG', 'EISDIR']);

class Answer extends Error {
  constructor(status, why) {
    super(why);
    this.status = status;
  }
}

function openFileLimit() {
  try {
    const found = /^Max open files\s+(\d+)/m.exec(fs.readFileSync('/proc/self/limits', 'utf8'));
    if (found) return Number(found[1]);
  } catch { /* not Linux: the usual limit */ }
  return 1024;
}

// Gzipped bodies, one per file (a changed file replaces its old body, a vanished
// one loses it), the oldest going first beyond a total size.
export class GzipCache {
  constructor(limit) {
    this.limit = limit;
    this.entries = new Map();  // file -> { tag, body }
    this.bytes = 0;
  }
  get(file, tag) {
    const entry = this.entries.get(file);
    return entry?.tag === tag ? entry.body : null;
  }
  set(file, tag, body) {
    this.delete(file);
    this.entries.set(file, { tag, body });
    this.bytes += body.length;
    for (const [oldest] of this.entries) {
      if (this.bytes <= this.limit) break;
      this.delete(oldest);
    }
  }
  delete(file) {
    const entry = this.entries.get(file);
    if (!entry) return;
    this.bytes -= entry.body.length;
    this.entries.delete(file);
  }
}

// Whether a request's Accept-Encoding takes gzip (a quality of 0 refuses it).
function acceptsGzip(header = '') {
  return header.split(',').some(part => {
    const [coding, ...params] = part.split(';').map(s => s.trim().toLowerCase());
    return (coding === 'gzip' || coding === '*') && !params.some(p => /^q=0(\.0*)?$/.test(p));
  });
}

// Whether an If-None-Match names the tag (weakly: W/ aside).
function matches(header, tag) {
  if (!header) return false;
  return header.trim() === '*' || header.split(',').some(each => each.trim().replace(/^W\//, '') === tag);
}

// The one byte range a Range header asks, as [first, last]; 'none' when none can
// be given; null when the whole file is the answer (no range, several, or one
// that does not parse).
export function byteRange(header, size) {
  const found = /^bytes=(\d*)-(\d*)$/.exec(header?.trim() ?? '');
  if (!found || (!found[1] && !found[2])) return null;
  if (!found[1]) {
    const suffix = Number(found[2]);
    return suffix ? [Math.max(0, size - suffix), size - 1] : 'none';
  }
  const first = Number(found[1]), last = found[2] ? Number(found[2]) : Infinity;
  if (last < first) return null;
  return first < size ? [first, Math.min(last, size - 1)] : 'none';
}

export function createStaticServer(folder, { idleSeconds = 10, maxConnections, gzipBytes = 64 << 20, log = console.error } = {}) {
  const root = fs.realpathSync(folder);
  const inside = file => file === root || file.startsWith(root + path.sep);
  const gzipped = new GzipCache(gzipBytes);
  const most = maxConnections ?? Math.max(8, Math.min(512, Math.floor(openFileLimit() / 2)));

  // The file a request names, open, with what it is now: never a path outside the
  // folder, never anything but a regular file.
  async function open(url) {
    let name;
    try {
      name = decodeURIComponent(new URL(url, 'http://x').pathname);
    } catch {
      throw new Answer(400, 'not a path');
    }
    if (name.includes('\0')) throw new Answer(400, 'not a path');
    const asked = path.join(root, path.posix.normalize(name));
    try {
      let file = await fsp.realpath(asked);
      if (inside(file) && (await fsp.stat(file)).isDirectory()) file = await fsp.realpath(path.join(file, 'index.html'));
      if (!inside(file)) throw new Answer(404, `${file} is outside the folder`);
      const handle = await fsp.open(file, OPEN_FLAGS);
      const stat = await handle.stat().catch(async error => {
        await handle.close();
        throw error;
      });
      if (!stat.isFile()) {
        await handle.close();
        throw new Answer(404, 'not a file');
      }
      return { file, handle, stat };
    } catch (error) {
      if (error instanceof Answer) throw error;
      if (NOT_FOUND.has(error.code)) gzipped.delete(asked);
      throw new Answer(NOT_FOUND.has(error.code) ? 404 : 500, error.code || error.message);
    }
  }

  async function answer(request, response) {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    const { file, handle, stat } = await open(request.url);
    let streaming = false;
    try {
      const identity = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
      const headers = {
        'Content-Type': typeOf(file),
        // The service worker keeps the game; the server is asked again each time.
        'Cache-Control': 'no-cache',
        'X-Content-Type-Options': 'nosniff',
        'Accept-Ranges': 'bytes',
      };
      if (compressible(file)) headers.Vary = 'Accept-Encoding';
      // A range is of the file as it is; otherwise gzip where it helps.
      const range = request.headers.range && (!request.headers['if-range'] || request.headers['if-range'] === identity)
        ? byteRange(request.headers.range, stat.size) : null;
      const zipped = !range && compressible(file) && acceptsGzip(request.headers['accept-encoding']);
      headers.ETag = zipped ? `"${identity.slice(1, -1)}-gzip"` : identity;
      if (matches(request.headers['if-none-match'], headers.ETag)) {
        response.writeHead(304, headers).end();
        return;
      }
      if (range === 'none') {
        response.writeHead(416, { ...headers, 'Content-Range': `bytes */${stat.size}` }).end();
        return;
      }
      if (zipped) {
        let body = gzipped.get(file, headers.ETag);
        if (!body) {
          body = await gzip(await handle.readFile(), { level: 9 });
          gzipped.set(file, headers.ETag, body);
        }
        headers['Content-Encoding'] = 'gzip';
        headers['Content-Length'] = body.length;
        response.writeHead(200, headers).end(request.method === 'HEAD' ? undefined : body);
        return;
      }
      const [first, last] = range || [0, stat.size - 1];
      headers['Content-Length'] = last - first + 1;
      if (range) headers['Content-Range'] = `bytes ${first}-${last}/${stat.size}`;
      response.writeHead(range ? 206 : 200, headers);
      if (request.method === 'HEAD' || !stat.size) {
        response.end();
        return;
      }
      streaming = true;
      pipeline(handle.createReadStream({ start: first, end: last }), response, error => {
        if (error && error.code !== 'ERR_STREAM_PREMATURE_CLOSE') log(`serve: ${request.url}: ${error.message}`);
      });
    } finally {
      if (!streaming) await handle.close();
    }
  }

  const server = http.createServer({
    headersTimeout: idleSeconds * 1000,
    requestTimeout: idleSeconds * 1000,
    connectionsCheckingInterval: Math.min(1000, idleSeconds * 500),
  });
  server.keepAliveTimeout = idleSeconds * 1000;
  server.timeout = idleSeconds * 3000;  // a response that makes no progress
  server.gzipCache = gzipped;

  // Open connections, and whether each is answering a request now.
  const sockets = new Map();  // socket -> { busy, since }
  server.on('connection', socket => {
    if (sockets.size >= most) {
      let idlest = null;
      for (const [other, state] of sockets) if (!state.busy && (!idlest || state.since < sockets.get(idlest).since)) idlest = other;
      if (!idlest) {
        socket.destroy();
        return;
      }
      idlest.destroy();
      sockets.delete(idlest);
    }
    sockets.set(socket, { busy: 0, since: performance.now() });
    socket.on('close', () => sockets.delete(socket));
  });
  server.on('request', (request, response) => {
    const state = sockets.get(request.socket);
    if (state) state.busy++;
    response.on('close', () => {
      if (!state) return;
      state.busy--;
      state.since = performance.now();
    });
    answer(request, response).catch(error => {
      const status = error instanceof Answer ? error.status : 500;
      log(`serve: ${request.method} ${request.url}: ${status} (${error.message})`);
      if (response.headersSent) response.destroy();
      else response.writeHead(status, { 'Content-Type': 'text/plain' }).end(status === 404 ? 'not found\n' : `${http.STATUS_CODES[status]}\n`);
    });
  });
  return server;
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const host = process.env.HOST || '127.0.0.1';
  const port = Number(process.env.PORT || 8080);
  const idleSeconds = Number(process.env.IDLE_SECONDS || 10);
  const server = createStaticServer(process.argv[2] || '.', { idleSeconds });
  server.listen(port, host, () => {
    const { port: bound } = server.address();
    console.log(`serving ${path.resolve(process.argv[2] || '.')} at http://${host}:${bound}/`);
  });
}
