// Serves a web game folder with Debian's nginx and this folder's site
// (brawnelle.conf), as a plain process on loopback: its configuration, pid and
// temporary files in a scratch folder of its own, removed when it stops.
//   node platform/web/nginx/run.mjs FOLDER   HOST (127.0.0.1), PORT (8080; 0 finds a free one)
// Prints "serving FOLDER at URL" once nginx answers; stops nginx on SIGTERM or
// SIGINT or when the process that started it ends, and stops when nginx does.

import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const BROTLI_MODULE = '/usr/lib/nginx/modules/ngx_http_brotli_static_module.so';

function nginxPath() {
  for (const candidate of ['nginx', '/usr/sbin/nginx']) {
    try {
      execFileSync(candidate, ['-v'], { stdio: 'ignore' });
      return candidate;
    } catch { /* next */ }
  }
  throw new Error('no nginx: scripts/install-deps.sh web installs Debian\'s');
}

function freePort(host) {
  return new Promise((resolve, reject) => {
    const probe = net.createServer().once('error', reject).listen(0, host, () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

function answers(host, port) {
  return new Promise(resolve => {
    const socket = net.connect(port, host, () => {
      socket.destroy();
      resolve(true);
    }).once('error', () => resolve(false));
  });
}

function configure(scratch, root, listen) {
  const site = fs.readFileSync(path.join(here, 'brawnelle.conf'), 'utf8')
    .replaceAll('@ROOT@', root).replaceAll('@LISTEN@', listen);
  fs.writeFileSync(path.join(scratch, 'brawnelle.conf'), site);
  const temp = ['client_body', 'proxy', 'fastcgi', 'uwsgi', 'scgi']
    .map(kind => `    ${kind}_temp_path ${path.join(scratch, kind)};`).join('\n');
  // One process, not a master and workers: it keeps the user that started it
  // (root on CI included), so it reads whatever that user reads.
  fs.writeFileSync(path.join(scratch, 'nginx.conf'), `load_module ${BROTLI_MODULE};
daemon off;
master_process off;
pid ${path.join(scratch, 'nginx.pid')};
error_log stderr warn;
events { worker_connections 512; }
http {
    access_log off;
    sendfile on;
${temp}
    include ${path.join(scratch, 'brawnelle.conf')};
}
`);
  return path.join(scratch, 'nginx.conf');
}

const folder = process.argv[2];
if (!folder || !fs.existsSync(path.join(folder, 'index.html'))) {
  console.error('usage: run.mjs FOLDER (a web game folder: make web-dist)');
  process.exit(2);
}
if (!fs.existsSync(BROTLI_MODULE)) {
  console.error(`run.mjs: ${BROTLI_MODULE} is missing: scripts/install-deps.sh web installs libnginx-mod-http-brotli-static`);
  process.exit(2);
}
const root = fs.realpathSync(folder);
const host = process.env.HOST || '127.0.0.1';
const asked = Number(process.env.PORT ?? 8080);
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'brawnelle-nginx-'));
process.on('exit', () => fs.rmSync(scratch, { recursive: true, force: true }));
const nginx = nginxPath();

// A port found free may be taken before nginx binds it: then another.
let child, port;
for (let attempt = 0; attempt < 5 && !child; attempt++) {
  port = asked || await freePort(host);
  const started = spawn(nginx, ['-p', scratch + '/', '-e', 'stderr', '-c', configure(scratch, root, `${host}:${port}`)],
    { stdio: ['ignore', 'inherit', 'pipe'] });
  let errors = '';
  started.stderr.on('data', chunk => {
    errors += chunk;
    process.stderr.write(chunk);
  });
  const exited = new Promise(resolve => started.once('exit', code => resolve(code ?? 1)));
  let up = false;
  for (let wait = 0; wait < 200 && !up; wait++) {
    const status = await Promise.race([exited, new Promise(resolve => setTimeout(resolve, 50, null))]);
    if (status !== null) break;
    up = await answers(host, port);
  }
  if (up) child = started;
  else if (asked || !/in use/.test(errors)) {
    started.kill('SIGKILL');
    console.error('run.mjs: nginx did not start');
    process.exit(1);
  }
}
if (!child) process.exit(1);
console.log(`serving ${root} at http://${host}:${port}/`);
let stopping = false;
const stop = () => {
  stopping = true;
  child.kill('SIGTERM');
};
child.on('exit', code => process.exit(stopping ? 0 : code ?? 1));
for (const signal of ['SIGTERM', 'SIGINT']) process.on(signal, stop);
// Nor does nginx outlive what started this (a test run that died).
const parent = process.ppid;
setInterval(() => process.ppid !== parent && stop(), 1000).unref();
