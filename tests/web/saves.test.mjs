// Saves in the browser: a storage quota used up makes a save fail, logged as
// failed and shown to the player, and the old values stay; two tabs of the game
// keep each other's progress and take in each other's settings; the origin's
// other entries are left alone.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { readPrefs, watchPrefs, writePref } from '../../platform/web/host/device.js';
import { openGame, startBrowser, startServer, touch } from './harness.mjs';

const INTRO_FRAMES = 300;  // the intro hands over to the menu at about 3 s
const PREFIX = 'brawnelle.pref.';

// A storage as the page has it, which may refuse writes; and a target for events.
function fakeStorage(entries = new Map(), refuse = () => false) {
  return {
    get length() { return entries.size; },
    key: i => [...entries.keys()][i] ?? null,
    getItem: name => entries.get(name) ?? null,
    setItem(name, value) {
      if (refuse(name)) throw Object.assign(new Error('the quota is used up'), { name: 'QuotaExceededError' });
      entries.set(name, value);
    },
    entries,
  };
}

test('a refused write says so; another tab\'s writes of the game\'s entries are taken in, others ignored', () => {
  const storage = fakeStorage(new Map([['brawnelle.pref.Mode', 'Mode\tint\t1'], ['other', 'x']]), name => name.endsWith('Review'));
  assert.equal(readPrefs(storage), 'Mode\tint\t1\n');
  const warn = console.warn;
  console.warn = () => {};
  try {
    assert.equal(writePref('Review', 'Review\tbool\ttrue', storage), false);
  } finally {
    console.warn = warn;
  }
  assert.equal(writePref('Vibration', 'Vibration\tbool\tfalse', storage), true);

  const target = new EventTarget();
  let told = 0;
  watchPrefs(() => told++, target, storage);
  const event = (key, newValue, area = storage) => Object.assign(new Event('storage'), { key, newValue, storageArea: area });
  storage.entries.set('brawnelle.pref.Mode', 'Mode\tint\t2');  // what the other tab stored
  target.dispatchEvent(event('brawnelle.pref.Mode', 'Mode\tint\t2'));
  target.dispatchEvent(event('other', 'y'));
  target.dispatchEvent(event('brawnelle.pref.Mode', 'Mode\tint\t0', fakeStorage()));  // another storage
  assert.equal(told, 1);
  assert.equal(readPrefs(storage), 'Mode\tint\t2\nVibration\tbool\tfalse\n');
  storage.entries.delete('brawnelle.pref.Mode');
  target.dispatchEvent(event('brawnelle.pref.Mode', null));
  assert.equal(readPrefs(storage), 'Vibration\tbool\tfalse\n');
});

let server, browser;
before(async () => {
  server = await startServer();
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
  server?.stop();
});


async function toMenu(game) {
  await game.frames(INTRO_FRAMES);
  assert.equal(await game.scene(), '02.Menu');
}

// Opens the settings, taps the vibration switch (unless told not to), closes
// them (the close saves).
async function flipVibration(game, flip = true) {
  await touch(game, 'OnClickSettings');
  await game.frames(20);
  if (flip) await touch(game, 'GO_Setting/S_Vibration');
  await touch(game, 'GO_Setting/GO_Close');
  await game.frames(30);
}

const stored = (game, key) => game.page.evaluate(name => localStorage.getItem(name), PREFIX + key);
const saves = async game => (await game.log()).filter(line => line.includes('"event":"save"'));

test('with the storage quota used up a save is reported failed, the player is told once, the old values stay', async () => {
  const game = await openGame(browser.context, server.url);
  const warnings = [];
  game.page.on('console', message => { if (message.type() === 'warning') warnings.push(message.text()); });
  await toMenu(game);
  await flipVibration(game, false);
  assert.equal(await stored(game, 'Vibration'), 'Vibration\tbool\ttrue');

  // Another page of the origin fills what is left of the quota.
  const filled = await game.page.evaluate(() => {
    let size = 1 << 22, n = 0;
    while (size >= 1) {
      try { localStorage.setItem(`filler.${n}`, 'x'.repeat(size)); n++; } catch { size = Math.floor(size / 2); }
    }
    // A new entry's name costs room too: the last and smallest one grows to the last character.
    for (let value = localStorage.getItem(`filler.${n - 1}`); ;) {
      try { localStorage.setItem(`filler.${n - 1}`, value += 'x'); } catch { break; }
    }
    return n;
  });
  assert.ok(filled > 0);
  await flipVibration(game);  // "false" is longer than "true": it no longer fits
  assert.equal(await stored(game, 'Vibration'), 'Vibration\tbool\ttrue', 'the old value stays whole');
  const failed = await saves(game);
  assert.match(failed.at(-1), /"event":"save","failed":true/);
  assert.equal(failed.filter(line => !line.includes('"failed"')).length, 1, 'only the first save went through');
  assert.ok(await game.shown('GO_SaveNote'), 'the note is shown');
  assert.ok(warnings.some(text => text.includes('progress could not be saved')), warnings.join('\n'));
  await game.frames(200);
  assert.ok(!(await game.shown('GO_SaveNote')), 'the note goes after a few seconds');
  await flipVibration(game);
  await flipVibration(game);
  assert.ok((await saves(game)).at(-1).includes('"failed":true'));
  assert.ok(!(await game.shown('GO_SaveNote')), 'only the first failure shows it');

  // Room again: the next save goes through.
  await game.page.evaluate(n => { for (let i = 0; i < n; i++) localStorage.removeItem(`filler.${i}`); }, filled);
  await flipVibration(game);
  assert.doesNotMatch((await saves(game)).at(-1), /failed/);
  assert.deepEqual(game.errors, []);
  await game.page.close();
});

test('two tabs keep each other\'s progress and take in each other\'s settings', async () => {
  const a = await openGame(browser.context, server.url);
  const b = await openGame(browser.context, server.url);
  await toMenu(a);
  await toMenu(b);

  // Tab B chooses Hard; tab A, still at the menu, shows it when it opens the list.
  await touch(b, 'OnClickPart1');
  await b.frames(60);
  await touch(b, 'GO_ListPart1/OnClickHard');
  assert.equal(await stored(b, 'Mode'), 'Mode\tint\t2');
  await a.frames(2);
  await touch(a, 'OnClickPart1');
  await a.frames(60);
  assert.ok(await a.shown('GO_ListPart1/OnClickHard/GO_Check3'), 'tab A took in the mode tab B chose');
  await touch(a, 'GO_ListPart1/OnClickClose');
  await a.frames(60);

  // Tab B plays the Prologue to its end (skipped): the highest chapter becomes 1.
  await b.enter(0, '00.Prologue');
  await b.frames(120);
  await touch(b, 'OnClickSkip');
  await b.frames(10);
  assert.equal(await stored(b, 'MaxChapter'), 'MaxChapter\tint\t1');

  // Tab A saves a setting of its own: B's chapter stays, A's change is kept.
  await flipVibration(a);
  assert.equal(await stored(a, 'MaxChapter'), 'MaxChapter\tint\t1');
  assert.equal(await stored(a, 'Vibration'), 'Vibration\tbool\tfalse');
  assert.equal(await stored(a, 'Mode'), 'Mode\tint\t2');
  assert.deepEqual([...a.errors, ...b.errors], []);
  await a.page.close();
  await b.page.close();
});

test('the origin\'s other entries are left alone by a save', async () => {
  const game = await openGame(browser.context, server.url);
  await game.page.evaluate(() => {
    for (let i = 0; i < 20000; i++) localStorage.setItem(`other.${i}`, `value ${i}`);
    localStorage.setItem('brawnelle.pref.Stray', 'Stray\tint\t5');
  });
  await game.reload();
  await toMenu(game);
  await flipVibration(game);
  assert.doesNotMatch((await saves(game)).at(-1), /failed/);
  const kept = await game.page.evaluate(() => {
    let same = 0;
    for (let i = 0; i < 20000; i++) same += localStorage.getItem(`other.${i}`) === `value ${i}`;
    return { same, stray: localStorage.getItem('brawnelle.pref.Stray'), count: localStorage.length };
  });
  assert.equal(kept.same, 20000);
  assert.equal(kept.stray, 'Stray\tint\t5', 'an entry that is not the game\'s key is not touched');
  await game.page.evaluate(() => localStorage.clear());
  await game.page.close();
});
