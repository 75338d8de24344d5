// Fuzz loops for the JavaScript that reads what the game ships and stores: the
// web build's picture and clip readers on damaged files, and the page's
// preference reader and asset store on hostile storage and manifests. Each runs
// WEB_FUZZ_SECONDS (default 1) from WEB_FUZZ_SEED (default 1); an input that
// breaks a rule is kept in build-web-test/fuzz/ and named in the failure.
//
//   WEB_FUZZ_SECONDS=600 WEB_FUZZ_SEED=7 node --test tests/web/fuzz.test.mjs

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { AssetStore } from '../../platform/web/host/assets.js';
import { readPrefs, writePref } from '../../platform/web/host/device.js';
import { DamagedFile, clipLength, pictureSize } from '../../platform/web/tools/media-headers.mjs';
import { output, root } from './harness.mjs';

const SECONDS = Number(process.env.WEB_FUZZ_SECONDS || 1);
const SEED = Number(process.env.WEB_FUZZ_SEED || 1);
const assets = path.join(root, process.env.BRAWNELLE_BUILD || 'build', 'assets');
// Small files of each kind: a picture, a trimmed one naming its frame, clips.
const PICTURES = ['Img_UI/white.png', 'Img_UI/icon_next_w.png', 'Img_Effect/raindrop.png'];
const CLIPS = ['Sound/Click.ogg', 'Sound/Back.ogg'];
const INTERESTING = [0, 1, 7, 8, 12, 13, 27, 255, 0x7fff, 0xffff, 2047, 2048, 2049, 0x7fffffff, 0x80000000, 0xffffffff];

// mulberry32: small, seeded, the same draws everywhere.
function random(seed) {
  let a = seed >>> 0;
  const next = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = Math.imul(a ^ (a >>> 15), 1 | a);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  next.below = n => Math.floor(next() * n);
  next.pick = list => list[next.below(list.length)];
  return next;
}

// Runs `one(draw, iteration)` for the set seconds; a rule broken fails with the
// seed and iteration that reach it, and what `keep` says of the input.
function fuzz(name, one) {
  const draw = random(SEED);
  const end = performance.now() + SECONDS * 1000;
  let iteration = 0;
  for (; performance.now() < end; iteration++) {
    const input = { value: null };
    try {
      one(draw, input);
    } catch (error) {
      fs.mkdirSync(path.join(output, 'fuzz'), { recursive: true });
      const kept = path.join(output, 'fuzz', `${name}-${SEED}-${iteration}`);
      fs.writeFileSync(kept, Buffer.isBuffer(input.value) ? input.value : JSON.stringify(input.value, null, 1) ?? '');
      error.message = `${name}, seed ${SEED}, iteration ${iteration} (input in ${kept}): ${error.message}`;
      throw error;
    }
  }
  return iteration;
}

// A damaged copy of a file: bits flipped, numbers planted, cut, spliced.
function mutate(draw, bytes) {
  let out = Buffer.from(bytes);
  for (let n = 1 + draw.below(4); n > 0; n--) {
    const at = draw.below(out.length + 1);
    switch (draw.below(6)) {
      case 0: if (at < out.length) out[at] ^= 1 << draw.below(8); break;
      case 1: if (at + 4 <= out.length) out[draw() < 0.5 ? 'writeUInt32BE' : 'writeUInt32LE'](draw.pick(INTERESTING), at); break;
      case 2: out = out.subarray(0, at); break;
      case 3: out = Buffer.concat([out.subarray(0, at), Buffer.from(Array.from({ length: 1 + draw.below(16) }, () => draw.below(256))), out.subarray(at)]); break;
      case 4: out = Buffer.concat([out.subarray(0, at), out.subarray(Math.min(out.length, at + 1 + draw.below(64)))]); break;
      default: { const from = draw.below(out.length + 1); out = Buffer.concat([out.subarray(0, at), out.subarray(from, from + draw.below(64)), out.subarray(at)]); }
    }
  }
  return out;
}

// A reader either reads a file or says it is damaged; nothing else escapes it.
function readOrDamaged(read, bytes) {
  try {
    return read(bytes);
  } catch (error) {
    if (error instanceof DamagedFile) return null;
    throw error;
  }
}

const isSide = n => Number.isInteger(n) && n >= 1 && n <= 0x7fffffff;

test('the picture reader reads a whole picture or names the damage', t => {
  const seeds = PICTURES.map(file => fs.readFileSync(path.join(assets, file)));
  const inputs = fuzz('picture', (draw, input) => {
    const bytes = input.value = mutate(draw, draw.pick(seeds));
    const size = readOrDamaged(pictureSize, bytes);
    if (!size) return;
    assert.ok(isSide(size.width) && isSide(size.height), JSON.stringify(size));
    if (size.frame) assert.ok(size.frame.length === 4 && size.frame.every(Number.isInteger), JSON.stringify(size));
  });
  t.diagnostic(`${inputs} inputs`);
  // Every cut of a picture is damaged.
  for (const bytes of seeds)
    for (let cut = 0; cut < bytes.length; cut++) assert.equal(readOrDamaged(pictureSize, bytes.subarray(0, cut)), null, `cut at ${cut}`);
});

test('the clip reader reads a whole clip or names the damage', t => {
  const seeds = CLIPS.map(file => fs.readFileSync(path.join(assets, file)));
  const inputs = fuzz('clip', (draw, input) => {
    const bytes = input.value = mutate(draw, draw.pick(seeds));
    const seconds = readOrDamaged(clipLength, bytes);
    if (seconds !== null) assert.ok(Number.isFinite(seconds) && seconds >= 0, String(seconds));
  });
  t.diagnostic(`${inputs} inputs`);
  for (const bytes of seeds)
    for (let cut = 0; cut < bytes.length; cut++) assert.equal(readOrDamaged(clipLength, bytes.subarray(0, cut)), null, `cut at ${cut}`);
});

// localStorage as the page sees it, which may refuse a write (a full quota).
class Storage {
  constructor(entries, refuses = () => false) {
    this.entries = new Map(entries);
    this.refuses = refuses;
  }
  get length() { return this.entries.size; }
  key(i) { return [...this.entries.keys()][i] ?? null; }
  getItem(name) { return this.entries.has(name) ? this.entries.get(name) : null; }
  setItem(name, value) {
    if (this.refuses()) throw new DOMException('the quota is full', 'QuotaExceededError');
    this.entries.set(name, String(value));
  }
  removeItem(name) { this.entries.delete(name); }
  clear() { this.entries.clear(); }
}

const PREFIX = 'brawnelle.pref.';
const KEYS = ['SoundVolume', 'MusicVolume', 'Vibration', 'Mode', 'MaxChapter', 'Review', 'First'];
const SOUND_LINES = { SoundVolume: 'float\t0.5', MusicVolume: 'float\t0.25', Vibration: 'bool\tfalse', Mode: 'int\t2',
  MaxChapter: 'int\t4', Review: 'int\t1', First: 'bool\ttrue' };
const PIECES = ['\t', '\n', '\r', '\0', ' ', 'int', 'float', 'bool', '-1', '1e309', 'NaN', '\u{1F94A}', '한', PREFIX, 'Mode', ''];

function text(draw, most = 6) {
  return Array.from({ length: draw.below(most + 1) }, () => (draw() < 0.7 ? draw.pick(PIECES) : String.fromCharCode(draw.below(0x3000)))).join('');
}

test('the preference reader gives only sound lines of the game\'s entries, and a write that fails keeps the stored line', t => {
  t.diagnostic(`${fuzz('prefs', (draw, input) => {
    const entries = [];
    for (let n = draw.below(12); n > 0; n--) {
      const key = draw() < 0.7 ? draw.pick(KEYS) : text(draw);
      const name = draw() < 0.8 ? PREFIX + key : text(draw, 3) + key;
      const line = draw() < 0.5 ? `${key}\t${SOUND_LINES[key] ?? 'int\t0'}` : draw() < 0.5 ? key + text(draw) : text(draw);
      entries.push([name, line]);
    }
    input.value = entries;
    const storage = new Storage(entries, () => draw() < 0.3);
    const check = () => {
      const lines = readPrefs(storage);
      assert.equal(typeof lines, 'string');
      assert.ok(lines === '' || lines.endsWith('\n'), JSON.stringify(lines));
      const given = lines ? lines.slice(0, -1).split('\n') : [];
      // Each line is a stored entry of the game's whose line begins with its key.
      for (const line of given) {
        assert.ok([...storage.entries].some(([name, value]) => value === line && name.startsWith(PREFIX) &&
          line.startsWith(`${name.slice(PREFIX.length)}\t`)), `a line that is no entry's own: ${JSON.stringify(line)}`);
      }
      for (const key of KEYS) {
        const stored = storage.getItem(PREFIX + key);
        if (stored === `${key}\t${SOUND_LINES[key]}`) assert.ok(given.includes(stored), `${key} left out`);
      }
    };
    check();
    const key = draw.pick(KEYS), line = `${key}\t${SOUND_LINES[key]}`, before = storage.getItem(PREFIX + key);
    const refused = storage.refuses;
    let refusedThis = false;
    storage.refuses = () => (refusedThis = refused());
    writePref(key, line, storage);
    assert.equal(storage.getItem(PREFIX + key), refusedThis ? before : line);
    check();
  })} inputs`);
});

const NUMBERS = [...INTERESTING, -1, -2048, 0.5, 1e20, -0x80000000];

test('the asset store answers any manifest of the build\'s shape without failing, with picture headers the build reads back', t => {
  const paths = ['Img_UI/white.png', 'Sound/Click.ogg', 'Data/story.txt', 'Img_UI/ü ber#?.png', '%2e%2e/x', 'a//b', ''];
  t.diagnostic(`${fuzz('manifest', (draw, input) => {
    const files = {};
    for (const file of paths) {
      if (draw() < 0.2) continue;
      const entry = { bytes: draw.pick(NUMBERS) };
      if (draw() < 0.6) Object.assign(entry, { width: draw.pick(NUMBERS), height: draw.pick(NUMBERS) });
      if (draw() < 0.4) entry.frame = Array.from({ length: draw.below(6) }, () => draw.pick(NUMBERS));
      if (draw() < 0.3) entry.length = draw.pick(NUMBERS);
      files[file] = entry;
    }
    const scenes = {};
    for (let n = draw.below(4); n > 0; n--) scenes[text(draw, 2)] = Array.from({ length: draw.below(6) }, () => (draw() < 0.8 ? draw.pick(paths) : text(draw)));
    const manifest = input.value = { files, scenes };
    const store = new AssetStore(manifest);
    for (const scene of [...Object.keys(scenes), 'no such scene']) {
      // Every listed file is read, decoded or played before the scene, but the
      // music, which streams.
      const listed = (scenes[scene] ?? []).filter(file => !(store.isClip(file) && file.startsWith('Music/')));
      const parts = [...store.sceneFiles(scene), ...store.scenePictures(scene), ...store.sceneEffects(scene)];
      assert.deepEqual(parts.sort(), [...listed].sort(), scene);
    }
    store.keepOnly([draw.pick([...Object.keys(scenes), 'x'])]);
    for (const file of [...paths, text(draw)]) {
      const url = store.url(file);
      assert.equal(url.slice('assets/'.length).split('/').map(decodeURIComponent).join('/'), file);
      const entry = files[file];
      const bytes = store.read(file);
      assert.ok(bytes === null || bytes instanceof Uint8Array, file);
      if (!entry?.width) continue;
      // A picture of the sizes and frame a build can give reads back as it was.
      const frame = entry.frame;
      if (!isSide(entry.width) || !isSide(entry.height) ||
        (frame && (frame.length !== 4 || !frame.slice(0, 2).every(n => Number.isInteger(n) && n >= -0x80000000 && n <= 0x7fffffff) ||
          !frame.slice(2).every(isSide)))) continue;
      const iend = Buffer.from([0, 0, 0, 0, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82]);
      const expected = { width: entry.width, height: entry.height, ...(frame ? { frame } : {}) };
      assert.deepEqual(pictureSize(Buffer.concat([Buffer.from(bytes), iend])), expected, file);
    }
  })} inputs`);
});
