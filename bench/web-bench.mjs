// The web game's budgets, measured in headless Chromium on this machine:
//   the download to reach the menu on a first visit      at most 2 MB
//   the module (brawnelle.wasm)                          at most 800 KiB
//   the host's frame time for the busiest battle frame   at most 8 ms, median
//   the page's frame rate while a battle runs            60 frames a second
//   the main thread's time per frame in a battle, at 1x and 4x CPU, and the
//   frame rate it leaves at 4x: at least 55 fps with Chromium's default canvas
//   and 30 with a software canvas
//   a still menu's and a still story line's main-thread share   at most 1.5x a bare page's
//   a first visit on a slow phone (1.6 Mbit/s, 150 ms round trips, the CPU four
//   times slower): the game's first picture                   at most 3 s
//                  the menu shown and answering taps           at most 6 s
// The bare page, measured in the same run, draws one full-screen picture a frame.
// Run with `make web-bench`; prints each figure and exits with 1 when one is over.

import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { openGame, output, root, startBrowser, startServer } from '../tests/web/harness.mjs';

const MB = 1000 * 1000;
const BATTLE_FRAMES = 1500;
const RUNS = 9;
const NO_TUTORIAL = () => localStorage.setItem('brawnelle.pref.First', 'First\tbool\tfalse');

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const figures = {};
const server = await startServer();

// Whether the menu is up with its pictures: the loop no longer waits, taps answer.
const MENU_UP = () => {
  const b = window.brawnelle;
  return b?.game.activeScene() === '02.Menu' && !b.game.pendingScene() &&
    b.store.scenePictures('02.Menu').every(file => b.painter.decoded('/assets/' + file));
};

// A first visit, as a player's: bytes on the wire until the menu is up (what the
// page fetches ahead of the player after that is not counted).
async function firstVisit() {
  const browser = await startBrowser();
  const page = await browser.context.newPage();
  const sizes = [];
  page.on('requestfinished', request => sizes.push(request.sizes().then(s => s.responseBodySize + s.responseHeadersSize)));
  await page.goto(`${server.url}?lang=English`);
  await page.waitForFunction(MENU_UP, null, { timeout: 60000, polling: 'raf' });
  const finished = sizes.slice();
  const bytes = (await Promise.all(finished)).reduce((a, b) => a + b, 0);
  await browser.close();
  return { bytes, requests: finished.length };
}

// A first visit on a slow phone's link and processor: when the page first paints
// anything, when the game draws its first picture, when the menu is up with its
// pictures (the loop no longer waits, taps answer). Seconds from the navigation.
const SLOW_LINK = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };
const SLOW_CPU = 4;
async function slowFirstVisit() {
  const browser = await startBrowser();
  const page = await browser.context.newPage();
  const cdp = await browser.context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', SLOW_LINK);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: SLOW_CPU });
  // Watched from the page's own frames, so the moments are the page's.
  const watch = menuUp => {
    const moments = window.firstVisitMoments = {};
    const step = now => {
      const b = window.brawnelle;
      if (b && !moments.picture && b.painter.frameNumber > 0) moments.picture = now;
      if (b && !moments.menu && menuUp()) moments.menu = now;
      if (!moments.menu) requestAnimationFrame(step);
    };
    requestAnimationFrame(step);
  };
  await page.addInitScript(`(${watch})(${MENU_UP})`);
  await page.goto(`${server.url}?lang=English`);
  await page.waitForFunction(() => window.firstVisitMoments.menu, null, { timeout: 120000, polling: 200 });
  const moments = await page.evaluate(() => ({
    ...window.firstVisitMoments,
    paint: performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? performance.getEntriesByName('first-paint')[0]?.startTime,
  }));
  await browser.close();
  return Object.fromEntries(Object.entries(moments).map(([name, ms]) => [name, ms / 1000]));
}

function slowFirstVisitChecks(visit) {
  return [
    ['first picture on a slow phone', `${visit.picture.toFixed(2)} s (the page's first paint at ${visit.paint?.toFixed(2)} s)`, visit.picture <= 3],
    ['menu usable on a slow phone', `${visit.menu.toFixed(2)} s`, visit.menu <= 6],
  ];
}

// The battle's frame with the most draw commands, and the host's time for it,
// each run afresh: the module's step and the drawing on the page's thread, and
// apart from that the same with the canvas's rasterising waited for (which the
// browser does on other threads while the page goes on).
async function busiestFrame(browser) {
  const game = await openGame(browser.context, server.url);
  await game.page.evaluate(NO_TUTORIAL);
  await game.reload();
  const play = async stopAt => game.page.evaluate(async ([frames, stop]) => {
    const b = window.brawnelle;
    b.game.stage(11);
    b.game.load('01.Act1');
    let most = { frame: 0, commands: 0 };
    const canvas = document.getElementById('game').getContext('2d');
    for (let i = 0; i < frames; i++) {
      // Punches left and right, as fast as a player taps.
      const side = b.game.find(i % 32 < 16 ? 'OnClickLeftButton' : 'OnClickRightButton');
      if (side && i % 16 === 0) b.game.pointer(0, side.x, side.y);
      if (side && i % 16 === 1) b.game.pointer(2, side.x, side.y);
      if (i === stop) {
        await b.settle();
        const start = performance.now();
        await b.frames(1);
        const ms = performance.now() - start;
        canvas.getImageData(0, 0, 1, 1);  // waits for the canvas to be painted
        return { ms, rasterMs: performance.now() - start };
      }
      await b.frames(1);
      const count = b.painter.lastCount;
      if (count > most.commands) most = { frame: i, commands: count };
    }
    return most;
  }, [BATTLE_FRAMES, stopAt]);
  const most = await play(-1);
  const times = [], rasterTimes = [];
  for (let run = 0; run < RUNS; run++) {
    await game.reload();
    const { ms, rasterMs } = await play(most.frame);
    times.push(ms);
    rasterTimes.push(rasterMs);
  }
  await game.page.close();
  return { commands: most.commands, frame: most.frame, medianMs: median(times), withRasterMs: median(rasterTimes), times };
}

// The page running by itself through a battle: frames shown in five seconds.
async function battleFrameRate(browser) {
  const page = await browser.context.newPage();
  await page.goto(`${server.url}?lang=English`);
  await page.evaluate(NO_TUTORIAL);
  await page.reload();
  await page.waitForFunction(() => window.brawnelle?.game.activeScene() === '02.Menu', null, { timeout: 60000 });
  return page.evaluate(async () => {
    const b = window.brawnelle;
    b.game.stage(11);
    b.game.load('01.Act1');
    while (b.game.activeScene() !== '01.Act1') await new Promise(requestAnimationFrame);
    await b.painter.settled();
    const stamps = [];
    const end = performance.now() + 5000;
    while (performance.now() < end) stamps.push(await new Promise(requestAnimationFrame));
    const gaps = stamps.slice(1).map((t, i) => t - stamps[i]);
    return { fps: (stamps.length - 1) / ((stamps.at(-1) - stamps[0]) / 1000), longFrames: gaps.filter(g => g > 20).length };
  });
}

// --- the main thread as the player's browser spends it

const SAMPLE_MS = 4000;
const THROTTLED = 4;

// The canvases measured, with the frame rate each must keep in a battle at 4x
// CPU: what Chromium chooses by itself here (without a GPU, a software canvas),
// a canvas accelerated on a GPU (SwiftShader's, as a phone's GPU would draw it),
// and a software canvas forced.
const CANVASES = [
  { name: "Chromium's default canvas", args: [], fps: 55 },
  { name: 'accelerated canvas (SwiftShader)', args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'], fps: 55 },
  { name: 'software canvas', args: ['--disable-accelerated-2d-canvas', '--disable-gpu'], fps: 30 },
];

// The page's main thread over a stretch of its own frames: busy milliseconds per
// frame and share of the time (from the browser's own task accounting, so
// style, layout, painting and the canvas's work on that thread count, not only
// the frame callback), and the frames per second it shows.
async function mainThreadOver(page, cpuRate) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpuRate });
  await cdp.send('Performance.enable');
  const taskSeconds = async () => (await cdp.send('Performance.getMetrics')).metrics.find(m => m.name === 'TaskDuration').value;
  await page.evaluate(() => new Promise(requestAnimationFrame));
  const busyBefore = await taskSeconds();
  const frames = await page.evaluate(async ms => {
    const stamps = [];
    const end = performance.now() + ms;
    while (performance.now() < end) stamps.push(await new Promise(requestAnimationFrame));
    return { count: stamps.length - 1, seconds: (stamps.at(-1) - stamps[0]) / 1000 };
  }, SAMPLE_MS);
  const busy = (await taskSeconds()) - busyBefore;
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  await cdp.detach();
  // As the page sees it: at 4x a task takes four times as long.
  return { fps: frames.count / frames.seconds, msPerFrame: (busy * 1000) / Math.max(1, frames.count), share: busy / frames.seconds };
}

// The yardstick: a bare page drawing one full-screen picture every frame on a
// canvas of the game's size.
async function barePage(context) {
  const page = await context.newPage();
  await page.setContent('<body style="margin:0;background:#000"><canvas id="c" style="width:100vw;height:100vh"></canvas></body>');
  await page.evaluate(async () => {
    const canvas = document.getElementById('c');
    canvas.width = Math.round(canvas.clientWidth * devicePixelRatio);
    canvas.height = Math.round(canvas.clientHeight * devicePixelRatio);
    const art = new OffscreenCanvas(canvas.width, canvas.height);
    const a = art.getContext('2d');
    const gradient = a.createLinearGradient(0, 0, art.width, art.height);
    gradient.addColorStop(0, '#345');
    gradient.addColorStop(1, '#c96');
    a.fillStyle = gradient;
    a.fillRect(0, 0, art.width, art.height);
    const picture = await createImageBitmap(art);
    const c = canvas.getContext('2d', { alpha: false });
    const draw = () => {
      c.drawImage(picture, 0, 0);
      requestAnimationFrame(draw);
    };
    requestAnimationFrame(draw);
  });
  return page;
}

// The game running by itself up to a scene, with the tutorial already seen.
async function gameAt(context, scene) {
  const page = await context.newPage();
  await page.goto(`${server.url}?lang=English`);
  await page.evaluate(NO_TUTORIAL);
  await page.reload();
  await page.waitForFunction(() => window.brawnelle?.game.activeScene() === '02.Menu', null, { timeout: 60000 });
  await page.evaluate(async name => {
    const b = window.brawnelle;
    const frames = n => new Promise(resolve => {
      const step = () => (--n <= 0 ? resolve() : requestAnimationFrame(step));
      requestAnimationFrame(step);
    });
    if (name !== '02.Menu') {
      b.game.stage(11);
      b.game.load(name);
      while (b.game.activeScene() !== name) await frames(1);
    }
    await b.painter.settled();
    await frames(180);  // the entrance and, in a story, the first line written out
    if (name === '01.Ch1') {
      const screen = b.game.find('OnClickScreen');
      b.game.pointer(0, screen.x, screen.y);
      b.game.pointer(2, screen.x, screen.y);
      await frames(180);
    }
  }, scene);
  return page;
}

// Main-thread time per frame in a battle at 1x and 4x CPU beside the bare
// page's, and still screens' shares beside the bare page's; in one browser.
async function mainThreadFigures(canvasArgs) {
  const browser = await startBrowser({ canvasArgs });
  const result = {};
  try {
    const bare = await barePage(browser.context);
    result.bare = { x1: await mainThreadOver(bare, 1), x4: await mainThreadOver(bare, THROTTLED) };
    await bare.close();
    const battle = await gameAt(browser.context, '01.Act1');
    result.battle = { x1: await mainThreadOver(battle, 1), x4: await mainThreadOver(battle, THROTTLED) };
    await battle.close();
    for (const [name, scene] of [['menu', '02.Menu'], ['story', '01.Ch1']]) {
      const page = await gameAt(browser.context, scene);
      result[name] = await mainThreadOver(page, 1);
      await page.close();
    }
  } finally {
    await browser.close();
  }
  return result;
}

function mainThreadChecks(name, f, minimumFps) {
  const at = (x, label) => `${x.msPerFrame.toFixed(2)} ms/frame at ${label} (${x.fps.toFixed(1)} fps)`;
  return [
    [`battle, ${name}`, `${at(f.battle.x1, '1x')}, ${at(f.battle.x4, '4x')}; bare page ${at(f.bare.x1, '1x')}, ${at(f.bare.x4, '4x')}`,
      f.battle.x4.fps >= minimumFps],
    [`still menu, ${name}`, `main thread ${(100 * f.menu.share).toFixed(1)} % busy, bare page ${(100 * f.bare.x1.share).toFixed(1)} % (${(f.menu.share / f.bare.x1.share).toFixed(2)}x)`,
      f.menu.share <= 1.5 * f.bare.x1.share],
    [`still story line, ${name}`, `main thread ${(100 * f.story.share).toFixed(1)} % busy, bare page ${(100 * f.bare.x1.share).toFixed(1)} % (${(f.story.share / f.bare.x1.share).toFixed(2)}x)`,
      f.story.share <= 1.5 * f.bare.x1.share],
  ];
}

try {
  const wasm = fs.readFileSync(path.join(root, 'build-web', 'brawnelle.wasm'));
  figures.wasm = { bytes: wasm.length, kib: wasm.length / 1024, gzipKib: zlib.gzipSync(wasm, { level: 9 }).length / 1024 };
  figures.firstVisit = await firstVisit();
  figures.slowFirstVisit = await slowFirstVisit();
  const browser = await startBrowser();
  figures.busiestBattleFrame = await busiestFrame(browser);
  figures.battle = await battleFrameRate(browser);
  await browser.close();
  figures.mainThread = {};
  for (const canvas of CANVASES) figures.mainThread[canvas.name] = await mainThreadFigures(canvas.args);
} finally {
  server.stop();
}

const checks = [
  ['download to the menu', `${(figures.firstVisit.bytes / MB).toFixed(2)} MB in ${figures.firstVisit.requests} requests`, figures.firstVisit.bytes <= 2 * MB],
  ...slowFirstVisitChecks(figures.slowFirstVisit),
  ['module', `${figures.wasm.kib.toFixed(0)} KiB (${figures.wasm.gzipKib.toFixed(0)} KiB gzipped)`, figures.wasm.kib <= 800],
  ['busiest battle frame', `${figures.busiestBattleFrame.medianMs.toFixed(2)} ms median (${figures.busiestBattleFrame.withRasterMs.toFixed(2)} ms with the canvas painted), ${figures.busiestBattleFrame.commands} commands at frame ${figures.busiestBattleFrame.frame}`, figures.busiestBattleFrame.medianMs <= 8],
  ['battle frame rate', `${figures.battle.fps.toFixed(1)} fps, ${figures.battle.longFrames} frames over 20 ms`, figures.battle.fps >= 58],
  ...CANVASES.flatMap(canvas => mainThreadChecks(canvas.name, figures.mainThread[canvas.name], canvas.fps)),
];
for (const [name, figure, ok] of checks) console.log(`${ok ? 'within' : 'OVER  '}  ${name}: ${figure}`);
fs.mkdirSync(output, { recursive: true });
fs.writeFileSync(path.join(output, 'bench.json'), JSON.stringify(figures, null, 2));
process.exitCode = checks.every(([, , ok]) => ok) ? 0 : 1;
