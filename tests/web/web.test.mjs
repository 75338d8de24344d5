// The web game in headless Chromium: it boots, plays through real pointer events
// exactly as the native driver plays the same inputs, draws the frames the native
// build computes and pictures close to the desktop's, keeps its preferences, plays
// offline and takes the back gesture as Back.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { PIXEL_RATIO, SCREEN, openGame, output, pictureDistance, runDriver, startBrowser, startServer } from './harness.mjs';

// Mean channel difference allowed between the browser's and the desktop's
// pictures scaled down to 36 x 64: the fonts differ a little in shape and
// smoothing; a missing picture, a wrong colour or a misplaced block does not fit.
const PICTURE_TOLERANCE = 4;
const INTRO_FRAMES = 300;  // the intro hands over to the menu at about 3 s

let server, browser;
before(async () => {
  fs.mkdirSync(output, { recursive: true });
  server = await startServer();
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
  server?.stop();
});

function driverHeader(language, screen = SCREEN) { return [`lang ${language}`, 'seed 1', `screen ${screen.width} ${screen.height}`]; }

// The lines of two logs side by side; a failure shows the first that differ.
function assertSameLog(web, native) {
  const first = web.findIndex((line, i) => line !== native[i]);
  if (first >= 0 || web.length !== native.length) {
    const at = first >= 0 ? first : Math.min(web.length, native.length);
    assert.fail(`the logs part at line ${at + 1} of ${web.length} (web) and ${native.length} (native):\n` +
      `web:    ${web[at]}\nnative: ${native[at]}`);
  }
}

test('the game boots to the menu', async () => {
  const game = await openGame(browser.context, server.url);
  for (let i = 0; i < 10 && (await game.scene()) !== '02.Menu'; i++) await game.frames(60);
  assert.equal(await game.scene(), '02.Menu');
  assert.deepEqual(game.errors, []);
  await game.page.close();
});

test('a chapter tapped through and a battle played to its result log as the native driver does', async () => {
  const game = await openGame(browser.context, server.url);
  await game.frames(INTRO_FRAMES);
  await game.tap('OnClickPart1');
  await game.frames(60);
  await game.tap('GO_ListPart1/OnClickStart');
  // The Prologue and the first chapter, a tap on the story screen every 40 frames
  // (taps during a title card or an entrance are ignored, as on a phone).
  const story = [];
  for (let i = 0; i < 400; i++) {
    const scene = await game.scene();
    if (scene.includes('.Act')) break;
    if (!story.includes(scene)) story.push(scene);
    if (await game.shown('GO_Review/OnClickClose')) await game.tap('GO_Review/OnClickClose');
    else if (await game.shown('OnClickScreen')) await game.tap('OnClickScreen');
    await game.frames(40);
  }
  assert.equal(await game.scene(), '01.Act1', `the story ended in ${await game.scene()}`);
  // The battle: punches left and right, the tutorial closed when it comes.
  for (let i = 0; i < 3000; i++) {
    if (await game.shown('GO_BtnNext') || await game.shown('GO_BtnRetry')) break;
    if (await game.shown('GO_Tutorial/OnClickClose')) await game.tap('GO_Tutorial/OnClickClose');
    else await game.tap(i % 2 ? 'OnClickLeftButton' : 'OnClickRightButton');
    await game.frames(12);
  }
  assert.ok(await game.shown('GO_BtnNext') || await game.shown('GO_BtnRetry'), 'the battle has no result');
  const web = await game.log();
  fs.writeFileSync(path.join(output, 'session.web.log'), web.join('\n') + '\n');
  const native = runDriver([...driverHeader('English'), ...game.commands], 'session');
  assert.ok(web.some(line => line.includes('"event":"tap"')), 'no tap reached the game');
  assert.ok(story.includes('00.Prologue') && story.includes('01.Ch1'), story.join(' '));
  assertSameLog(web, native);
  assert.deepEqual(game.errors, []);
  await game.page.close();
});

// Each language on a screen of another shape: a tall phone, the canvas's own
// shape, and a wide one that shows more canvas at the sides.
describe('each language', () => {
  const shapes = { English: { width: 360, height: 780 }, Korean: { width: 360, height: 640 }, Japanese: { width: 480, height: 640 } };
  for (const [language, viewport] of Object.entries(shapes)) {
    test(`${language} on ${viewport.width} x ${viewport.height}: menu, story line and battle drawn as the native build computes them`, async () => {
      const screen = { width: viewport.width * PIXEL_RATIO, height: viewport.height * PIXEL_RATIO };
      const game = await openGame(browser.context, server.url, { language, viewport });
      await game.keepDrawList();
      const moments = [];  // [name, web draw list, web picture]
      const keep = async name => {
        moments.push([name, await game.drawList(), await game.picture()]);
        game.commands.push(`drawlist ${path.join(output, `${language}-${name}.native.jsonl`)}`,
          `shot ${path.join(output, `${language}-${name}.desktop.png`)}`);
      };
      await game.frames(INTRO_FRAMES);
      await keep('menu');
      await game.enter(11, '01.Ch1');
      await game.frames(300);
      await game.tap('OnClickScreen');
      await game.frames(90);
      await keep('story');
      await game.enter(11, '01.Act1');
      await game.frames(240);
      await keep('battle');

      const native = runDriver([...driverHeader(language, screen), ...game.commands], `lines-${language}`);
      assertSameLog(await game.log(), native);
      for (const [name, list, picture] of moments) {
        fs.writeFileSync(path.join(output, `${language}-${name}.web.jsonl`), list);
        fs.writeFileSync(path.join(output, `${language}-${name}.web.png`), picture);
        const expected = fs.readFileSync(path.join(output, `${language}-${name}.native.jsonl`), 'utf8');
        assert.ok(list.split('\n').length > 5, `${name}: an empty frame`);
        assert.equal(list, expected, `${name}: the draw lists differ`);
        const desktop = fs.readFileSync(path.join(output, `${language}-${name}.desktop.png`));
        const distance = await pictureDistance(game.page, picture, desktop);
        fs.appendFileSync(path.join(output, 'picture-distances.txt'), `${language} ${name} ${distance.toFixed(2)}\n`);
        assert.ok(distance <= PICTURE_TOLERANCE, `${name}: the pictures are ${distance.toFixed(1)} apart`);
      }
      assert.deepEqual(game.errors, []);
      await game.page.close();
    });
  }
});

describe('preferences', () => {
  const modeMarks = async game => ({
    easy: await game.shown('GO_ListPart1/OnClickEasy/GO_Check1'),
    normal: await game.shown('GO_ListPart1/OnClickNormal/GO_Check2'),
    hard: await game.shown('GO_ListPart1/OnClickHard/GO_Check3'),
  });
  const openChapterSelect = async game => {
    await game.frames(INTRO_FRAMES);
    await game.tap('OnClickPart1');
    await game.frames(60);
  };
  const reload = game => game.reload();

  test('a chosen mode survives a reload', async () => {
    const game = await openGame(browser.context, server.url);
    await openChapterSelect(game);
    assert.deepEqual(await modeMarks(game), { easy: false, normal: true, hard: false });
    await game.tap('GO_ListPart1/OnClickHard');
    await game.frames(10);
    assert.equal(await game.page.evaluate(() => localStorage.getItem('brawnelle.pref.Mode')), 'Mode\tint\t2');
    await reload(game);
    await openChapterSelect(game);
    assert.deepEqual(await modeMarks(game), { easy: false, normal: false, hard: true });
    await game.page.close();
  });

  test('a save cut short leaves every preference readable, and a damaged one reads as its default', async () => {
    const game = await openGame(browser.context, server.url);
    await game.page.evaluate(() => {
      localStorage.clear();
      const stored = { SoundVolume: 'float\t0.5', MusicVolume: 'float\t0.25', Vibration: 'bool\tfalse', Mode: 'int\t0',
        MaxChapter: 'int\t3', Review: 'int\t1', First: 'bool\tfalse' };
      for (const [key, value] of Object.entries(stored)) localStorage.setItem(`brawnelle.pref.${key}`, `${key}\t${value}`);
    });
    await reload(game);
    await openChapterSelect(game);
    // The tab goes away after two of the save's writes.
    await game.page.evaluate(() => {
      let writes = 0;
      const write = Storage.prototype.setItem;
      Storage.prototype.setItem = function (key, value) {
        if (++writes > 2) throw new Error('the tab is gone');
        return write.call(this, key, value);
      };
    });
    await game.tap('GO_ListPart1/OnClickHard');
    await reload(game);
    const lines = await game.page.evaluate(() => Object.keys(localStorage).filter(k => k.startsWith('brawnelle.pref.'))
      .map(k => [k.slice('brawnelle.pref.'.length), localStorage.getItem(k)]));
    assert.equal(lines.length, 7);
    for (const [key, line] of lines) assert.match(line, new RegExp(`^${key}\\t(int\\t-?\\d+|float\\t[-0-9.e]+|bool\\t(true|false))$`));
    await openChapterSelect(game);
    const marks = await modeMarks(game);
    assert.ok(marks.easy !== marks.hard && !marks.normal, JSON.stringify(marks));  // the old mode or the new

    await game.page.evaluate(() => localStorage.setItem('brawnelle.pref.Mode', 'Mode\tint\tx2'));
    await reload(game);
    await openChapterSelect(game);
    assert.deepEqual(await modeMarks(game), { easy: false, normal: true, hard: false });
    await game.page.close();
  });
});

test('a file the server cannot give is a missing sound, and the game goes on', { timeout: 60000 }, async () => {
  const missing = '**/assets/Sound/Click.ogg';
  await browser.context.route(missing, route => route.fulfill({ status: 404, body: '' }));
  try {
    const game = await openGame(browser.context, server.url);
    await game.frames(INTRO_FRAMES);
    assert.equal(await game.scene(), '02.Menu');
    await game.tap('OnClickPart1');  // a click sound that cannot play
    await game.frames(60);
    assert.ok(await game.shown('GO_ListPart1/OnClickStart'), 'the chapter list never opened');
    assert.deepEqual(game.errors, []);
    await game.page.close();
  } finally {
    await browser.context.unroute(missing);
  }
});

test('after a first visit the game starts offline', async () => {
  const page = await browser.context.newPage();
  await page.goto(`${server.url}?lang=English`);
  await page.waitForFunction(() => window.brawnelle?.game.activeScene() === '02.Menu', null, { timeout: 30000 });
  await page.evaluate(() => navigator.serviceWorker.ready);
  await browser.context.setOffline(true);
  try {
    await page.reload();
    await page.waitForFunction(() => window.brawnelle?.game.activeScene() === '02.Menu', null, { timeout: 30000 });
    const pictures = await page.evaluate(async () => {
      await window.brawnelle.painter.settled();
      return [...window.brawnelle.painter.pictures.values()].filter(entry => entry.image).length;
    });
    assert.ok(pictures > 0, 'the menu has no pictures offline');
  } finally {
    await browser.context.setOffline(false);
    await page.close();
  }
});

test('sharing puts the text on the clipboard and the game says so; a store link opens in a new tab', async () => {
  await browser.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.url });
  const game = await openGame(browser.context, server.url);
  await game.frames(INTRO_FRAMES);
  await game.tap('OnClickShare');
  await game.frames(30);
  const shared = (await game.log()).map(line => JSON.parse(line)).find(event => event.event === 'clipboard');
  assert.ok(shared, 'the share never reached the clipboard');
  assert.equal(await game.page.evaluate(() => navigator.clipboard.readText()), shared.text);
  assert.ok(await game.shown('GO_Copied'), 'the game did not say the text was copied');

  // The store is not on this machine's network: any page but ours answers here.
  await browser.context.route(url => !url.href.startsWith(server.url), route => route.fulfill({ body: 'a store page' }));
  const opened = browser.context.waitForEvent('page');
  await game.tap('OnClickAdsList');
  const link = (await game.log()).map(line => JSON.parse(line)).find(event => event.event === 'url');
  assert.ok(link, 'the store button opened nothing');
  const tab = await opened;
  await tab.waitForLoadState();
  assert.equal(tab.url(), link.url);
  await tab.close();
  await game.page.close();
});

test('a hidden page stands still, music and all, and goes on when shown', async () => {
  const page = await browser.context.newPage();
  await page.goto(`${server.url}?lang=English`);
  await page.waitForFunction(() => window.brawnelle?.game.activeScene() === '02.Menu', null, { timeout: 30000 });
  const setHidden = hidden => page.evaluate(h => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const drawn = () => page.evaluate(() => window.brawnelle.painter.frameNumber);
  await setHidden(true);
  const before = await drawn();
  await page.waitForTimeout(500);
  assert.equal(await drawn(), before, 'frames ran while hidden');
  assert.equal(await page.evaluate(() => window.brawnelle.sound.paused), true);
  await setHidden(false);
  await page.waitForTimeout(300);
  assert.ok(await drawn() > before, 'the game did not go on when shown');
  await page.close();
});

test('the back gesture acts as the Back key', async () => {
  const game = await openGame(browser.context, server.url);
  await game.frames(INTRO_FRAMES);
  await game.tap('OnClickSettings');
  await game.frames(60);
  assert.ok(await game.shown('GO_Setting'), 'the settings never opened');
  const before = game.page.url();
  await game.page.goBack();
  await game.frames(60);
  assert.equal(await game.shown('GO_Setting'), false, 'Back did not close the settings');
  assert.equal(game.page.url(), before, 'the page left the game');
  const log = await game.log();
  const native = runDriver([...driverHeader('English'), ...game.commands.slice(0, 3), 'key back', 'frames 59'], 'back');
  assertSameLog(log, native);
  await game.page.close();
});
