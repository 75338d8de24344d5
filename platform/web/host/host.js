// The page's game loop: boots the module, fetches each scene's files before the
// scene comes (showing their progress when they are not there yet), steps the
// game once per displayed frame, draws it, and passes on taps, keys and the
// phone's back gesture. Paused while the page is hidden or the phone held
// sideways; on quitting it leaves as a web app does.
//
// With ?test in the address the loop does not run by itself: a test steps it
// through window.brawnelle (fixed frames, a given seed and language).

import { Game, KEYS, POINTER } from './game.js';
import { AssetStore } from './assets.js';
import { Painter, TextMeasure } from './draw.js';
import { Sound } from './audio.js';
import { readPrefs, writePref, watchPrefs, openUrl, share, vibrate } from './device.js';
import { Notices } from './notices.js';
import { OfflineGame } from './offline.js';

const LONGEST_FRAME = 0.1;  // seconds: a longer pause (a hidden tab) counts as this
const FIXED_FRAME = 1 / 60;
const KEY_OF = { Escape: KEYS.Back, ArrowLeft: KEYS.Left, ArrowRight: KEYS.Right, ArrowUp: KEYS.Up, ' ': KEYS.Space, Enter: KEYS.Enter };

const params = new URLSearchParams(location.search);
const testing = params.has('test');
const canvas = document.getElementById('game');
const page = document.documentElement;

const log = [];
// The module compiles as it downloads, while the first scene's files come.
const module = (WebAssembly.compileStreaming ? WebAssembly.compileStreaming(fetch('brawnelle.wasm'))
  : fetch('brawnelle.wasm').then(response => response.arrayBuffer()).then(bytes => WebAssembly.compile(bytes)));
const manifest = await (await fetch('assets.json')).json();
const store = new AssetStore(manifest);
const measure = new TextMeasure();
const sound = new Sound(store);
const painter = new Painter(canvas, file => loadPicture(file), measure);
let quit = false;
let fetching = null;   // the files the coming scene waits for
let barTimer = null;   // shows the loading screen over a scene that waits long enough to see it
let offlineWait = null;  // while a scene's files cannot be had: until the player tries again
let activeScene = '';
let lastFrame = null;
const firstScene = waitForScene('01.Intro', { bar: false });

const game = await Game.create(await module, {
  files: store,
  log: line => log.push(line),
  services: {
    textWidth: (text, size, bold) => measure.width(text, size, bold),
    lineSkip: (size, bold) => measure.skip(size, bold),
    play: (voice, file, volume, loop, music) => sound.play(voice, file, volume, loop, music),
    stop: voice => sound.stop(voice),
    volume: (voice, volume) => sound.volume(voice, volume),
    listenerVolume: volume => sound.setListenerVolume(volume),
    readPrefs: () => readPrefs(),
    writePref: (key, line) => writePref(key, line),
    openUrl: url => openUrl(url),
    share: text => share(text),
    vibrate: () => vibrate(),
    quit: () => { quit = true; },
  },
});
watchPrefs(() => game.prefsChanged());
const language = params.get('lang') || game.languageName(navigator.languages?.length ? navigator.languages : [navigator.language]);
const notices = new Notices(language);
const offline = new OfflineGame({
  urls: store.playOrder.map(path => store.url(path)),
  bytes: Object.values(manifest.files).reduce((sum, entry) => sum + entry.bytes, 0),
  notices,
});

// A picture the server cannot give is a missing picture; one that cannot be
// fetched at all (no connection) is noted, and a scene waits for it.
const unreachable = new Set();
function loadPicture(file) {
  const path = file.replace(/^\/assets\//, '');
  return fetch(store.url(path))
    .then(response => (response.ok ? response.blob().then(blob => createImageBitmap(blob)) : null), () => {
      unreachable.add(path);
      return null;
    })
    .catch(() => null);
}

// --- the screen: the canvas fills the page inside its safe areas, in device pixels

function screenSize() {
  const ratio = window.devicePixelRatio || 1;
  const box = canvas.getBoundingClientRect();
  return { width: Math.max(1, Math.round(box.width * ratio)), height: Math.max(1, Math.round(box.height * ratio)) };
}

function applySize() {
  const { width, height } = screenSize();
  if (canvas.width === width && canvas.height === height) return;
  canvas.width = width;
  canvas.height = height;
  game.resize(width, height);
}

// --- files: a scene's files are in before it replaces the one shown

// What a scene still needs before it may come: the files the module reads, and
// its pictures decoded.
function sceneJobs(scene) {
  const files = store.sceneFiles(scene).filter(path => !store.settled(path))
    .map(path => ({ path, run: () => store.fetch(path) }));
  const pictures = store.scenePictures(scene).filter(path => !painter.decoded('/assets/' + path))
    .map(path => ({ path, run: () => painter.preload('/assets/' + path) }));
  return [...files, ...pictures];
}

// The files of a scene that could not be fetched for want of a connection.
const cutOff = scene => (manifest.scenes[scene] || []).filter(path => store.unreachable.has(path) || unreachable.has(path));

// A scene that cannot have its files waits, the game still, under a notice: the
// player tries again (once connected) or goes back to the menu, which is kept.
function holdForConnection(scene) {
  let resume;
  offlineWait = new Promise(resolve => { resume = resolve; });
  const goOn = () => {
    for (const path of cutOff(scene)) {
      store.forget(path);
      unreachable.delete(path);
      painter.pictures.delete('/assets/' + path);  // decoded afresh
    }
    offlineWait = null;
    resume();
  };
  const buttons = [['retry', goOn]];
  if (scene !== '02.Menu') buttons.push(['menu', () => { game.load('02.Menu'); goOn(); }]);
  notices.show('offline', notices.texts.offline, buttons);
}

// What comes with a scene without holding it: its effects (a late one is a
// late sound), the scene a player meets next with its pictures decoded, then
// that one's effects; the music streams once these are in. On a slow link each
// step has the bandwidth to itself.
function fetchAhead(scene) {
  const next = store.after(scene);
  const effects = target => Promise.all(store.sceneEffects(target).map(path => store.fetch(path)));
  sound.musicWaits = effects(scene)
    .then(() => next && Promise.all(sceneJobs(next).map(job => job.run())))
    .then(() => next && effects(next));
}

// The loading screen of the page (index.html): the share of the bytes in.
function showProgress(share) {
  const percent = Math.round(share * 100);
  document.getElementById('loading-bar').style.width = `${percent}%`;
  document.getElementById('loading').setAttribute('aria-valuenow', String(percent));
}

// A scene's files fetched and its pictures decoded. The loading screen comes over
// the still scene when the game waits for them long enough to see it, not while
// they come ahead of the scene.
function waitForScene(scene, { bar = true } = {}) {
  if (offlineWait) return offlineWait;
  if (!fetching) {
    const jobs = sceneJobs(scene);
    const size = job => manifest.files[job.path]?.bytes || 0;
    const total = jobs.reduce((sum, job) => sum + size(job), 0);
    let done = 0;
    showProgress(0);
    fetching = Promise.all(jobs.map(job => job.run().then(() => {
      done += size(job);
      showProgress(total ? done / total : 1);
    }))).finally(() => {
      clearTimeout(barTimer);
      barTimer = null;
      fetching = null;
      page.classList.remove('waiting');
      if (bar && cutOff(scene).length > 0) holdForConnection(scene);
    });
  }
  if (bar && !barTimer) barTimer = setTimeout(() => page.classList.add('waiting'), 200);
  return fetching;
}

// Whether the next frame may run: false while the coming scene's files are fetched.
function sceneReady() {
  const pending = game.pendingScene();
  if (!pending || (sceneJobs(pending).length === 0 && cutOff(pending).length === 0)) return true;
  waitForScene(pending);
  return false;
}

// Pictures the game asks for while a scene plays (the tutorial's next page) are
// decoded as the desktop decodes them, before they show.
const asked = { begun: -1, seen: 0 };
function decodeAsked() {
  const begun = game.scenesBegun();
  if (begun !== asked.begun) Object.assign(asked, { begun, seen: 0 });
  const count = game.askedCount();
  if (count === asked.seen) return;
  for (const path of game.askedFiles(asked.seen)) if (store.isPicture(path)) painter.preload('/assets/' + path);
  asked.seen = count;
}

function afterFrame(frame) {
  decodeAsked();
  const scene = game.activeScene();
  if (scene !== activeScene) {
    activeScene = scene;
    sound.newScene();
    store.keepOnly([scene, store.after(scene)]);
    fetchAhead(scene);
    if (scene === '02.Menu' && !testing) offline.atMenu();
    else offline.leftMenu();
  }
  painter.draw(frame, game.fit());
  if (!lastFrame) page.classList.remove('loading');  // the game's first picture is up
  lastFrame = frame;
  if (game.quitRequested()) quit = true;
  if (quit) leave();
}

// --- input: one pointer at a time, keys as on the desktop, the back gesture as Back

let pointerId = null;
function devicePoint(event) {
  const box = canvas.getBoundingClientRect();
  const ratio = canvas.width / Math.max(1, box.width);
  return [(event.clientX - box.left) * ratio, (event.clientY - box.top) * ratio];
}
// Sound may start in the first event that carries the player's activation: a
// finger counts when it lifts (a mouse button as it goes down), so the first
// tap's own click is heard. Window-wide and first, before the tap reaches the game.
for (const type of ['pointerdown', 'pointerup', 'touchend', 'click', 'keydown']) {
  window.addEventListener(type, () => {
    if (navigator.userActivation?.isActive !== false) sound.unlock();
  }, { capture: true, passive: true });
}
canvas.addEventListener('pointerdown', event => {
  if (pointerId !== null) return;
  pointerId = event.pointerId;
  canvas.setPointerCapture(event.pointerId);
  game.pointer(POINTER.down, ...devicePoint(event));
});
canvas.addEventListener('pointermove', event => {
  if (event.pointerId === pointerId) game.pointer(POINTER.move, ...devicePoint(event));
});
for (const type of ['pointerup', 'pointercancel']) {
  canvas.addEventListener(type, event => {
    if (event.pointerId !== pointerId) return;
    pointerId = null;
    game.pointer(POINTER.up, ...devicePoint(event));
  });
}
// A wheel's notch is about 100 pixels of scrolling in browsers; up is away from
// the player, as on the desktop.
const WHEEL_NOTCH = 100;
canvas.addEventListener('wheel', event => {
  event.preventDefault();
  const lines = event.deltaMode === 1 ? event.deltaY / 3 : event.deltaMode === 2 ? event.deltaY * 10 : event.deltaY / WHEEL_NOTCH;
  game.wheel(...devicePoint(event), -lines);
}, { passive: false });
window.addEventListener('keydown', event => {
  if (event.repeat || !(event.key in KEY_OF)) return;
  event.preventDefault();
  game.key(KEY_OF[event.key]);
});
// The phone's back gesture goes back in the page's history: one entry of our own
// is kept on top, and going back from it is the Back key. A reload finds it there.
if (!history.state?.brawnelle) history.pushState({ brawnelle: true }, '');
window.addEventListener('popstate', () => {
  if (quit) return;
  game.key(KEYS.Back);
  history.pushState({ brawnelle: true }, '');
});

// --- quitting: the game leaves as a web app does. The sound and the frames stop,
// and the page goes back past the game's own two entries, to where the player came
// from (an installed app closes); with nothing before them, a plain page says the
// game was closed and offers it again. Never a still frame with sound.
document.getElementById('closed-again').addEventListener('click', () => location.reload());
function leave() {
  if (leave.done) return;
  leave.done = true;
  sound.close();
  page.classList.add('closed');
  const before = (window.navigation?.currentEntry?.index ?? history.length - 1) - 1;  // entries before the game's
  if (before > 0) history.go(-2);
}

// --- the loop

const seed = testing ? Number(params.get('seed') || 1) : crypto.getRandomValues(new Uint32Array(1))[0];
applySize();
await firstScene;
fetchAhead('01.Intro');
game.start(language, seed, canvas.width, canvas.height);

// The game stands still while the page is hidden, and while a phone is held
// sideways (a notice asks to turn it upright over the paused game).
const SIDEWAYS = matchMedia('(orientation: landscape) and (max-height: 500px)');
const sideways = () => SIDEWAYS.matches && navigator.maxTouchPoints > 0;
let paused = false;
let last = null;
function tick(now) {
  if (quit || paused) return;
  requestAnimationFrame(tick);
  applySize();
  if (!sceneReady()) {
    last = null;  // the last frame stays, the bar shows the fetch, and the wait does not count
    return;
  }
  // The scene to come is fetched while the one shown fades out for it.
  const next = game.nextScene();
  if (next && next !== activeScene && sceneJobs(next).length > 0) waitForScene(next, { bar: false });
  const seconds = last === null ? 0 : Math.min((now - last) / 1000, LONGEST_FRAME);
  last = now;
  afterFrame(game.frame(seconds));
}
// A player who leaves mid-fight comes back to the game's own pause (its settings
// popup), told at once so that the first frame back opens it.
function pauseOrGoOn() {
  page.classList.toggle('sideways', sideways());
  const pause = document.hidden || sideways();
  if (quit || pause === paused) return;
  paused = pause;
  if (paused) game.key(KEYS.Pause);
  sound.pause(paused);
  if (!paused && !testing) {
    last = null;  // the paused time does not count
    requestAnimationFrame(tick);
  }
}
document.addEventListener('visibilitychange', pauseOrGoOn);
SIDEWAYS.addEventListener('change', pauseOrGoOn);

// What tests and benchmarks look at; with ?test they also step the game.
window.brawnelle = { game, log, store, painter, sound, language };
pauseOrGoOn();
if (!testing) requestAnimationFrame(tick);
else {
  // A test's hold on the game: whole frames of 1/60 s, as the headless driver runs.
  Object.assign(window.brawnelle, {
    // The last frame drawn again once all its pictures are decoded.
    async settle() {
      await painter.settled();
      if (lastFrame) painter.draw(lastFrame, game.fit());
    },
    async frames(count) {
      for (let i = 0; i < count && !quit; i++) {
        while (!sceneReady()) await waitForScene(game.pendingScene());
        applySize();
        afterFrame(game.frame(FIXED_FRAME));
      }
    },
  });
}

