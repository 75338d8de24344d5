// How the web game's files are served, by either server: each file's type, and
// which are worth compressing (pictures and sounds are compressed already).
// platform/web/nginx/brawnelle.conf names the same types.

import path from 'node:path';

export const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.wasm': 'application/wasm',
  '.png': 'image/png', '.svg': 'image/svg+xml', '.ogg': 'audio/ogg', '.wav': 'audio/wav',
  '.txt': 'text/plain; charset=utf-8', '.sheet': 'text/plain; charset=utf-8',
};
export const COMPRESSIBLE = new Set(['.html', '.js', '.mjs', '.json', '.webmanifest', '.wasm', '.svg', '.txt', '.sheet']);

export const typeOf = file => TYPES[path.extname(file)] || 'application/octet-stream';
export const compressible = file => COMPRESSIBLE.has(path.extname(file));
