// A new build reaches an installed player: a story line edited at the same
// length is a new version; its service worker waits beside the running game
// (which goes on reading the old build's files) until the player, at the menu,
// taps Reload on "A new version is ready".

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { root, startBrowser, startServer } from './harness.mjs';

const STORY = 'Data/Part1DataE.txt';
const build = path.join(root, process.env.BRAWNELLE_BUILD || 'build');
const wasm = path.join(root, process.env.BRAWNELLE_WEB || 'build-web', 'brawnelle.wasm');

let scratch, assets, site, server, browser;
before(async () => {
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'brawnelle-update-'));
  assets = path.join(scratch, 'assets');
  site = path.join(scratch, 'site');
  fs.cpSync(path.join(build, 'assets'), assets, { recursive: true });
  makeBuild();
  server = await startServer({ folder: site });
  browser = await startBrowser({ phone: true });
});
after(async () => {
  await browser?.close();
  server?.stop();
  if (scratch) fs.rmSync(scratch, { recursive: true, force: true });
});

function makeBuild() {
  execFileSync(process.execPath, [path.join(root, 'platform/web/tools/build-web.mjs'), '--wasm', wasm, '--assets', assets, '--out', site],
    { stdio: 'ignore' });
}

// A new build with the story's first line edited, its length kept.
function newBuildWithLine(line) {
  const file = path.join(assets, STORY);
  const lines = fs.readFileSync(file, 'utf8').split('\n');
  const [index, speaker, text] = lines[1].split('\t');
  assert.equal(line.length, text.length);
  lines[1] = [index, speaker, line].join('\t');
  fs.writeFileSync(file, lines.join('\n'));
  makeBuild();
}

const storyLine = page => page.evaluate(async file =>
  (await (await fetch(`assets/${file}`)).text()).split('\n')[1].split('\t')[2], STORY);

async function atMenu(page) {
  await page.waitForFunction(() => window.brawnelle?.game.activeScene() === '02.Menu', null, { timeout: 30000 });
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
}

const newBuildWaits = page => page.evaluate(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  await registration.update();
  for (let i = 0; i < 200 && !registration.waiting; i++) await new Promise(resolve => setTimeout(resolve, 100));
  return registration.waiting !== null;
});

test('a new build waits while the game runs, is offered at the menu, and takes over on Reload', { timeout: 180000 }, async () => {
  const page = await browser.context.newPage();
  await page.setViewportSize({ width: 360, height: 800 });
  await page.goto(`${server.url}?lang=English`);
  await atMenu(page);
  const first = await storyLine(page);

  const second = first.replace(/^./, first[0] === 'X' ? 'Y' : 'X');
  newBuildWithLine(second);
  assert.ok(await newBuildWaits(page), 'the new build was never found');
  assert.equal(await storyLine(page), first, 'the running game reads the new build\'s files');
  const notice = page.locator('#update');
  await notice.waitFor({ state: 'visible', timeout: 10000 });
  assert.match(await notice.textContent(), /A new version is ready/);

  const reload = await notice.locator('button').boundingBox();
  await Promise.all([page.waitForEvent('load'), page.touchscreen.tap(reload.x + reload.width / 2, reload.y + reload.height / 2)]);
  await atMenu(page);
  assert.equal(await storyLine(page), second);
  assert.equal(await page.locator('#update').count(), 0);

  // The running game after the take-over reads this build's files: the old
  // cache is gone.
  assert.deepEqual(await page.evaluate(() => caches.keys()).then(names => names.length), 1);
  await page.close();
});
