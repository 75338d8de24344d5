// What the browser tests share: the built web game served on a free port, Debian's
// Chromium driven by playwright-core in a profile of its own, the game stepped
// frame by frame (?test), taps through real pointer events, and the native driver
// for the same inputs.

import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '..', '..');
const web = path.join(root, process.env.BRAWNELLE_WEB || 'build-web');
const driver = path.join(root, process.env.BRAWNELLE_BUILD || 'build', 'bin', 'brawnelle-driver');
// Pictures and logs the tests leave behind for a person to look at.
export const output = path.join(root, 'build-web-test');

// The page is 360 x 640 points at two device pixels a point: a 720 x 1280 canvas,
// the desktop build's picture size.
export const VIEWPORT = { width: 360, height: 640 };
export const PIXEL_RATIO = 2;
export const SCREEN = { width: 720, height: 1280 };

export function browserPath() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch { /* next */ }
  }
  throw new Error('no Chromium on PATH: scripts/install-deps.sh web installs Debian\'s');
}

// Which server gives the tests the game: 'dev', the small server of `make web`
// (platform/web/tools/serve.mjs), or 'nginx', Debian's with the site a static host
// is given (platform/web/nginx/), serving the folder `make web-dist` makes, made
// afresh from the built game unless a folder is named. BRAWNELLE_SERVER chooses
// for a whole run. `fileLimit` starts the server with that many file descriptors.
export const SERVERS = ['dev', 'nginx'];
const SERVER_PROGRAMS = { dev: 'platform/web/tools/serve.mjs', nginx: 'platform/web/nginx/run.mjs' };

export async function startServer({ server = process.env.BRAWNELLE_SERVER || 'dev', folder, env = {}, fileLimit } = {}) {
  if (!SERVER_PROGRAMS[server]) throw new Error(`no server ${server}: ${SERVERS.join(' or ')}`);
  let scratch = null;
  if (!folder && server === 'nginx') {
    scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'brawnelle-dist-'));
    folder = makeDist(web, path.join(scratch, 'site'));
  }
  const command = [process.execPath, path.join(root, SERVER_PROGRAMS[server]), folder || web];
  if (fileLimit) command.unshift('sh', '-c', `ulimit -n ${fileLimit} && exec "$@"`, 'sh');
  const child = spawn(command[0], command.slice(1), {
    env: { ...process.env, HOST: '127.0.0.1', PORT: '0', ...env },
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const exited = new Promise(resolve => child.once('exit', resolve));
  const url = await new Promise((resolve, reject) => {
    child.stdout.on('data', chunk => {
      const found = /at (http:\/\/\S+)/.exec(String(chunk));
      if (found) resolve(found[1]);
    });
    exited.then(code => reject(new Error(`the ${server} server stopped (${code})`)));
  });
  return {
    url,
    child,
    exited,
    stop: async () => {
      child.kill();
      if (scratch) fs.rmSync(scratch, { recursive: true, force: true });
      await exited;
    },
  };
}

// The folder for a static host made from a web game folder, at `to`.
export function makeDist(from, to) {
  execFileSync(process.execPath, [path.join(root, 'platform/web/tools/web-dist.mjs'), '--from', from, '--out', to],
    { stdio: ['ignore', 'ignore', 'inherit'] });
  return to;
}
export const webFolder = web;

// A browser with a fresh profile; `close` removes it. `phone` gives it a touch
// screen and a phone's browser (taps through page.touchscreen or CDP touches);
// `serviceWorkers: 'block'` keeps the game's worker out, so that every fetch is
// the page's own. `canvasArgs` chooses how its canvas draws (the benchmarks
// measure several); without them, no GPU.
export async function startBrowser({ phone = false, serviceWorkers = 'allow', canvasArgs = ['--disable-gpu'] } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'brawnelle-chromium-'));
  const args = [...canvasArgs, '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync',
    '--disable-dev-shm-usage'];  // containers give /dev/shm little room
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // root has no sandbox
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: browserPath(), headless: true, args,
    viewport: VIEWPORT, deviceScaleFactor: PIXEL_RATIO, hasTouch: phone, isMobile: phone, serviceWorkers,
  });
  return {
    context,
    close: async () => {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The game in a page, held for stepping, with no preferences stored.
export async function openGame(context, base, { language = 'English', seed = 1, viewport = VIEWPORT } = {}) {
  const page = await context.newPage();
  await page.setViewportSize(viewport);
  const errors = [];
  page.on('pageerror', error => errors.push(error.message));
  await page.goto(`${base}?test&lang=${language}&seed=${seed}`);
  await page.waitForFunction(() => window.brawnelle?.frames, null, { timeout: 30000 });
  await page.evaluate(() => localStorage.clear());
  const game = new GamePage(page, errors);
  await game.reload();
  return game;
}

// A finger's tap at the object's centre through the browser's touch events (CDP
// touches, which the page sees as touch pointers), a frame after the touch and
// after the lift. `game` finds objects, names its scene and runs frames: a
// GamePage, or a test's own view of a page that runs by itself.
export async function touch(game, objectPath) {
  const at = await game.find(objectPath);
  if (!at) throw new Error(`no shown object ${objectPath} in ${await game.scene()}`);
  game.cdp ??= await game.page.context().newCDPSession(game.page);
  const point = { x: at.x / PIXEL_RATIO, y: at.y / PIXEL_RATIO };
  await game.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
  await game.frames(1);
  await game.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await game.frames(1);
}

export class GamePage {
  constructor(page, errors) {
    this.page = page;
    this.errors = errors;
    this.commands = [];  // the same inputs as a driver script
  }
  async reload() {
    await this.page.reload();
    await this.page.waitForFunction(() => window.brawnelle?.frames, null, { timeout: 30000 });
  }
  async frames(count) {
    await this.page.evaluate(n => window.brawnelle.frames(n), count);
    this.commands.push(`frames ${count}`);
  }
  scene() { return this.page.evaluate(() => window.brawnelle.game.activeScene()); }
  find(objectPath) { return this.page.evaluate(p => window.brawnelle.game.find(p), objectPath); }
  async shown(objectPath) { return (await this.find(objectPath)) !== null; }
  // A press and a release at the object's centre through the page's pointer
  // events, a frame after each, as the driver's tap does.
  async tap(objectPath) {
    const at = await this.find(objectPath);
    if (!at) throw new Error(`no shown object ${objectPath} in ${await this.scene()}`);
    const x = at.x / PIXEL_RATIO, y = at.y / PIXEL_RATIO;
    await this.page.mouse.move(x, y);
    await this.page.mouse.down();
    await this.page.evaluate(() => window.brawnelle.frames(1));
    await this.page.mouse.up();
    await this.page.evaluate(() => window.brawnelle.frames(1));
    this.commands.push(`tap ${objectPath}`);
  }
  log() { return this.page.evaluate(() => window.brawnelle.log.slice()); }
  async keepDrawList() { await this.page.evaluate(() => window.brawnelle.game.keepDrawList(true)); }
  drawList() { return this.page.evaluate(() => window.brawnelle.game.drawListJson()); }
  // Jumps as the driver's stage and load commands do.
  async enter(stage, scene) {
    await this.page.evaluate(([s, name]) => { window.brawnelle.game.stage(s); window.brawnelle.game.load(name); }, [stage, scene]);
    this.commands.push(`stage ${stage}`, `load ${scene}`);
    await this.page.evaluate(() => window.brawnelle.frames(1));
  }
  // The canvas as drawn, every picture decoded, as PNG bytes.
  async picture() {
    const data = await this.page.evaluate(async () => {
      await window.brawnelle.settle();
      return document.getElementById('game').toDataURL('image/png');
    });
    return Buffer.from(data.split(',')[1], 'base64');
  }
}

// The native driver on a script; its log lines.
export function runDriver(lines, name) {
  fs.mkdirSync(output, { recursive: true });
  const script = path.join(output, `${name}.driver`);
  const log = path.join(output, `${name}.native.log`);
  fs.writeFileSync(script, lines.join('\n') + '\n');
  execFileSync(driver, [script, '--log', log], { stdio: ['ignore', 'ignore', 'inherit'] });
  return fs.readFileSync(log, 'utf8').split('\n').filter(Boolean);
}

// How far apart two pictures are, coarsely: both scaled down to 36 x 64, the mean
// difference of their colour channels, 0 to 255. Chromium decodes and scales.
export async function pictureDistance(page, a, b) {
  return page.evaluate(async ([first, second]) => {
    const pixels = async base64 => {
      // Decoded here rather than fetched from a data: address, which a page's
      // security policy (nginx's) refuses.
      const image = await createImageBitmap(new Blob([Uint8Array.from(atob(base64), c => c.charCodeAt(0))], { type: 'image/png' }));
      const canvas = new OffscreenCanvas(36, 64);
      const c = canvas.getContext('2d');
      c.imageSmoothingQuality = 'high';
      c.drawImage(image, 0, 0, 36, 64);
      return c.getImageData(0, 0, 36, 64).data;
    };
    const [p, q] = [await pixels(first), await pixels(second)];
    let sum = 0;
    for (let i = 0; i < p.length; i += 4) sum += Math.abs(p[i] - q[i]) + Math.abs(p[i + 1] - q[i + 1]) + Math.abs(p[i + 2] - q[i + 2]);
    return sum / (p.length / 4 * 3);
  }, [a.toString('base64'), b.toString('base64')]);
}
