// The web game as a phone's browser meets it, tapped with a finger: a quit leaves
// the page (back where the player came from, or a plain page offering the game
// again), the first tap starts the sound under a phone's autoplay rule, the page
// paints its loading screen before the module runs and no scene waits for its
// music, a page shown again in a fight or a story opens the settings popup, a
// phone held sideways is asked to turn upright, and the review opens the store's
// web page.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openGame, startBrowser, startServer, touch } from './harness.mjs';

const INTRO_FRAMES = 300;
const PHONE = { width: 360, height: 800 };

let server, browser;
before(async () => {
  server = await startServer();
  browser = await startBrowser({ phone: true, serviceWorkers: 'block' });  // the page's own fetches
});
after(async () => {
  await browser?.close();
  server?.stop();
});

// The page running by itself, as a player opens it.
async function openPlaying(url = `${server.url}?lang=English`) {
  const page = await browser.context.newPage();
  await page.setViewportSize(PHONE);
  await page.goto(url);
  await page.waitForFunction(() => window.brawnelle?.game.activeScene() === '02.Menu', null, { timeout: 30000 });
  return page;
}

const framesDrawn = page => page.evaluate(() => window.brawnelle.painter.frameNumber);
const setHidden = (page, hidden) => page.evaluate(h => {
  Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);

test('Exit on the menu goes back to the page the player came from', async () => {
  const page = await browser.context.newPage();
  const from = `${server.url}manifest.webmanifest`;
  await page.goto(from);
  await page.goto(`${server.url}?test&lang=English&seed=1`);
  await page.waitForFunction(() => window.brawnelle?.frames, null, { timeout: 30000 });
  const game = { page, find: p => page.evaluate(q => window.brawnelle.game.find(q), p), scene: () => page.evaluate(() => window.brawnelle.game.activeScene()) };
  game.frames = n => page.evaluate(count => window.brawnelle.frames(count), n).catch(() => {});  // the page may be gone
  await game.frames(INTRO_FRAMES);
  assert.equal(await game.scene(), '02.Menu');
  await touch(game, 'OnClickExit');
  await page.waitForURL(from, { timeout: 10000 });
  await page.close();
});

test('Back on the menu with nothing to go back to stops every sound and frame and offers the game again', async () => {
  const page = await browser.context.newPage();
  // Every media element that was asked to play, to see that none plays on.
  await page.addInitScript(() => {
    window.mediaPlayed = [];
    const play = HTMLMediaElement.prototype.play;
    HTMLMediaElement.prototype.play = function () {
      window.mediaPlayed.push(this);
      return play.call(this);
    };
  });
  await page.setViewportSize(PHONE);
  await page.goto(`${server.url}?lang=English`);
  await page.waitForFunction(() => window.brawnelle?.game.activeScene() === '02.Menu', null, { timeout: 30000 });
  await page.waitForFunction(() => window.mediaPlayed.some(element => !element.paused), null, { timeout: 30000 });
  const url = page.url();
  await page.goBack();  // the phone's back gesture on the menu
  await page.locator('#closed').waitFor({ state: 'visible', timeout: 10000 });
  assert.equal(await page.locator('#closed-message').textContent(), 'The game was closed.');
  assert.equal(await page.locator('#game').isVisible(), false, 'the last frame is still shown');
  assert.equal(page.url(), url);
  const before = await framesDrawn(page);
  await page.waitForTimeout(500);
  assert.equal(await framesDrawn(page), before, 'frames ran after the quit');
  const sound = await page.evaluate(() => ({
    playing: window.mediaPlayed.filter(element => !element.paused).length,
    voices: window.brawnelle.sound.voices.size,
    context: window.brawnelle.sound.context?.state ?? 'none',
  }));
  assert.deepEqual({ ...sound, context: sound.context === 'none' ? 'closed' : sound.context }, { playing: 0, voices: 0, context: 'closed' });

  const again = await page.locator('#closed-again').boundingBox();
  await Promise.all([page.waitForEvent('load'), page.touchscreen.tap(again.x + again.width / 2, again.y + again.height / 2)]);
  await page.waitForFunction(() => window.brawnelle?.game.activeScene() === '02.Menu', null, { timeout: 30000 });
  assert.equal(await page.locator('#closed').isVisible(), false);
  await page.close();
});

test('the first tap on a touch screen starts the sound, its own click included, under a phone\'s autoplay rule', async () => {
  const page = await browser.context.newPage();
  await page.setViewportSize(PHONE);
  const errors = [];
  page.on('pageerror', error => errors.push(error.message));
  // As a phone's browser: no sound until the page has had the player's activation
  // (a finger that lifted); what sound starts is noted.
  await page.addInitScript(() => {
    const refused = () => Promise.reject(new DOMException('no gesture yet', 'NotAllowedError'));
    const Context = window.AudioContext;
    window.AudioContext = class extends Context {
      constructor(...args) {
        super(...args);
        if (!navigator.userActivation.hasBeenActive) super.suspend();
      }
      resume() { return navigator.userActivation.hasBeenActive ? super.resume() : refused(); }
    };
    const play = HTMLMediaElement.prototype.play;
    window.musicPlayed = [];
    HTMLMediaElement.prototype.play = function () {
      if (!navigator.userActivation.hasBeenActive) return refused();
      window.musicPlayed.push(this);
      return play.call(this);
    };
    const start = AudioBufferSourceNode.prototype.start;
    window.effectsStarted = [];
    AudioBufferSourceNode.prototype.start = function (...args) {
      window.effectsStarted.push(this.buffer.duration);
      return start.apply(this, args);
    };
  });
  await page.goto(`${server.url}?test&lang=English&seed=1`);
  // Everything the test asks of the page goes without the player's activation
  // (Playwright's own evaluations carry it): only the finger may give it.
  const cdp = await browser.context.newCDPSession(page);
  const ask = async expression => {
    const { result, exceptionDetails } = await cdp.send('Runtime.evaluate',
      { expression, awaitPromise: true, returnByValue: true, userGesture: false });
    if (exceptionDetails) throw new Error(exceptionDetails.exception?.description || exceptionDetails.text);
    return result.value;
  };
  const game = {
    page, cdp,
    frames: n => ask(`window.brawnelle.frames(${n})`),
    find: path => ask(`window.brawnelle.game.find(${JSON.stringify(path)})`),
    scene: () => ask('window.brawnelle.game.activeScene()'),
  };
  await ask('new Promise(resolve => { const wait = () => (window.brawnelle?.frames ? resolve() : setTimeout(wait, 50)); wait(); })');
  await game.frames(INTRO_FRAMES);
  assert.equal(await ask('navigator.userActivation.hasBeenActive'), false);
  assert.equal(await ask('window.musicPlayed.length'), 0, 'music played before any tap');
  await touch(game, 'OnClickPart1');
  await game.frames(30);
  const click = await ask("window.brawnelle.store.manifest.files['Sound/Click.ogg'].length");
  const heard = async (expression, what) => {
    for (let i = 0; i < 50 && !(await ask(expression)); i++) await page.waitForTimeout(100);
    assert.ok(await ask(expression), what);
  };
  await heard(`window.effectsStarted.some(d => Math.abs(d - ${click}) < 0.01)`, 'the first tap\'s click was not heard');
  await heard('window.musicPlayed.some(element => !element.paused)', 'the music did not start on the first tap');
  assert.equal(await ask('window.brawnelle.sound.context.state'), 'running');
  assert.deepEqual(errors, []);
  await page.close();
});

test('the page shows the game\'s name and a bar before the module runs, and no scene waits for its music', async () => {
  // The module held back: the page's own loading screen is what shows.
  let release;
  const held = new Promise(resolve => { release = resolve; });
  const wasm = '**/brawnelle.wasm';
  await browser.context.route(wasm, async route => { await held; await route.continue(); });
  // The music never comes at all.
  const music = '**/assets/Music/**';
  await browser.context.route(music, () => {});
  try {
    const page = await browser.context.newPage();
    await page.setViewportSize(PHONE);
    const errors = [];
    page.on('pageerror', error => errors.push(error.message));
    await page.goto(`${server.url}?test&lang=English&seed=1`, { waitUntil: 'domcontentloaded' });
    await page.locator('#loading').waitFor({ state: 'visible', timeout: 10000 });
    assert.equal(await page.locator('#loading h1').textContent(), 'Brawnelle');
    await page.waitForFunction(() => Number(document.getElementById('loading').getAttribute('aria-valuenow')) === 100, null, { timeout: 10000 });
    assert.equal(await page.locator('progress').count(), 0);
    release();
    await page.waitForFunction(() => window.brawnelle?.frames, null, { timeout: 30000 });
    await page.evaluate(n => window.brawnelle.frames(n), INTRO_FRAMES);
    assert.equal(await page.evaluate(() => window.brawnelle.game.activeScene()), '02.Menu', 'a scene waited for its music');
    assert.equal(await page.locator('#loading').isVisible(), false, 'the loading screen stays over the game');
    assert.deepEqual(errors, []);
    await page.close();
  } finally {
    release();
    await browser.context.unroute(wasm);
    await browser.context.unroute(music);
  }
});

test('a scene that waits for its files shows the loading screen over the still game', async () => {
  // A picture of the first chapter that the menu and the Prologue do not show.
  const scenes = (await (await fetch(`${server.url}assets.json`)).json()).scenes;
  const picture = scenes['01.Ch1'].find(file => file.endsWith('.png') && !scenes['02.Menu'].includes(file) && !scenes['00.Prologue'].includes(file));
  const slow = `**/assets/${picture}`;
  await browser.context.route(slow, async route => { await new Promise(resolve => setTimeout(resolve, 1500)); await route.continue(); });
  try {
    const game = await openGame(browser.context, server.url, { viewport: PHONE });
    await game.frames(INTRO_FRAMES);
    const entering = game.enter(11, '01.Ch1');
    await game.page.waitForFunction(() => document.documentElement.classList.contains('waiting'), null, { timeout: 5000 });
    assert.ok(await game.page.locator('#loading').isVisible());
    await entering;
    await game.page.waitForFunction(() => !document.documentElement.classList.contains('waiting'), null, { timeout: 5000 });
    assert.equal(await game.scene(), '01.Ch1');
    await game.page.close();
  } finally {
    await browser.context.unroute(slow);
  }
});

test('a chapter whose files cannot be had says so, and the game stays usable', async () => {
  const game = await openGame(browser.context, server.url, { viewport: PHONE });
  await game.frames(INTRO_FRAMES);
  const enterChapter = () => game.page.evaluate(async () => {
    window.brawnelle.game.stage(11);
    window.brawnelle.game.load('01.Ch1');
    await window.brawnelle.frames(1);
  });
  const tapButton = async button => {
    const box = await button.boundingBox();
    await game.page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  };
  const notice = game.page.locator('#offline');
  await browser.context.setOffline(true);
  try {
    const entering = enterChapter();
    await notice.waitFor({ state: 'visible', timeout: 10000 });
    assert.match(await notice.textContent(), /^No connection: the next chapter needs /);
    await tapButton(notice.getByRole('button', { name: 'Main menu' }));
    await entering;
    await game.frames(60);
    assert.equal(await game.scene(), '02.Menu', 'the menu did not come back');
    assert.ok(await game.shown('OnClickPart1'));

    const again = enterChapter();
    await notice.waitFor({ state: 'visible', timeout: 10000 });
    await browser.context.setOffline(false);
    await tapButton(notice.getByRole('button', { name: 'Try again' }));
    await again;
    await game.frames(10);
    assert.equal(await game.scene(), '01.Ch1');
    assert.deepEqual(game.errors, []);
  } finally {
    await browser.context.setOffline(false);
  }
  await game.page.close();
});

for (const [stage, scene, frames] of [[11, '01.Act1', 240], [11, '01.Ch1', 300]]) {
  test(`a page shown again in ${scene} shows the settings popup instead of going on`, async () => {
    const game = await openGame(browser.context, server.url, { viewport: PHONE });
    await game.page.evaluate(() => localStorage.setItem('brawnelle.pref.First', 'First\tbool\tfalse'));  // no tutorial
    await game.reload();
    await game.frames(INTRO_FRAMES);
    await game.enter(stage, scene);
    await game.frames(frames);
    assert.equal(await game.shown('GO_Setting'), false);
    await setHidden(game.page, true);
    await setHidden(game.page, false);
    await game.frames(1);
    assert.ok(await game.shown('GO_Setting'), 'the game went on without its pause');
    await game.frames(60);
    assert.ok(await game.shown('GO_Setting'), 'the pause did not hold');
    assert.equal(await game.page.evaluate(() => window.brawnelle.game.activeScene()), scene);
    await game.page.close();
  });
}

test('a phone held sideways shows "Turn your phone upright" over the paused game', async () => {
  const page = await openPlaying();
  await page.setViewportSize({ width: PHONE.height, height: PHONE.width });
  await page.locator('#upright').waitFor({ state: 'visible', timeout: 5000 });
  assert.equal(await page.locator('#upright').textContent(), 'Turn your phone upright');
  await page.waitForTimeout(200);
  const before = await framesDrawn(page);
  await page.waitForTimeout(500);
  assert.equal(await framesDrawn(page), before, 'the game ran on sideways');
  await page.setViewportSize(PHONE);
  await page.locator('#upright').waitFor({ state: 'hidden', timeout: 5000 });
  await page.waitForTimeout(300);
  assert.ok(await framesDrawn(page) > before, 'the game did not go on upright');
  await page.close();
});

test('the review opens the game\'s page on the store\'s web site', { timeout: 120000 }, async () => {
  const game = await openGame(browser.context, server.url, { viewport: PHONE });
  await game.frames(INTRO_FRAMES);
  await game.enter(112, '11.Ch11');
  for (let i = 0; i < 400 && !(await game.shown('GO_Review/OnClickReview')); i++) {
    if (await game.shown('OnClickScreen')) await touch(game, 'OnClickScreen');
    await game.frames(20);
  }
  assert.ok(await game.shown('GO_Review/OnClickReview'), 'the review request never came');
  await browser.context.route(url => !url.href.startsWith(server.url), route => route.fulfill({ body: 'a store page' }));
  try {
    const opened = browser.context.waitForEvent('page');
    await touch(game, 'GO_Review/OnClickReview');
    const tab = await opened;
    await tab.waitForLoadState();
    assert.equal(tab.url(), 'https://brawnelle.studio/store/android/details?id=studio.brawnelle.game');
    await tab.close();
  } finally {
    await browser.context.unrouteAll();
  }
  assert.deepEqual(game.errors, []);
  await game.page.close();
});
