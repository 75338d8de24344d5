// The order the offline game fetches the game in: each scene's files, then the
// files it may show later on (the tutorial's pages), then the next scene's;
// what a scene may show later is in assets.json apart from the files it waits for.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { AssetStore } from '../../platform/web/host/assets.js';
import { root } from './harness.mjs';

const builtAssets = path.join(root, process.env.BRAWNELLE_BUILD || 'build', 'assets');
const builtGame = path.join(root, 'build-web', 'assets.json');
const FIXTURE = ['Img_Character/01.png', 'Img_Tutorial/1.png', 'Img_Tutorial/3.png', 'Sound/Click.ogg', 'Music/Gameover.ogg'];
const SCENES = [
  '01.Intro\tSound/Click.ogg',
  '02.Menu\tMusic/Gameover.ogg',
  '01.Act1\tImg_Tutorial/1.png\tfirst',
  '01.Act1\tImg_Tutorial/3.png\tlater',
  '01.Act1\tSound/Click.ogg',
  '02.Act2\tImg_Character/01.png',
  '02.Act2\tImg_Tutorial/3.png\tlater',
];

let scratch, manifest;
before(() => {
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'brawnelle-play-order-'));
  const assets = path.join(scratch, 'assets');
  for (const file of FIXTURE) {
    fs.mkdirSync(path.dirname(path.join(assets, file)), { recursive: true });
    fs.copyFileSync(path.join(builtAssets, file), path.join(assets, file));
  }
  fs.writeFileSync(path.join(assets, 'scenes.txt'), SCENES.join('\n') + '\n');
  const wasm = path.join(scratch, 'brawnelle.wasm');
  fs.writeFileSync(wasm, Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]));
  const out = path.join(scratch, 'web');
  const build = spawnSync(process.execPath, [path.join(root, 'platform/web/tools/build-web.mjs'),
    '--wasm', wasm, '--assets', assets, '--out', out], { encoding: 'utf8' });
  assert.equal(build.status, 0, build.stderr);
  manifest = JSON.parse(fs.readFileSync(path.join(out, 'assets.json'), 'utf8'));
});
after(() => fs.rmSync(scratch, { recursive: true, force: true }));

test('a file a scene may show later is kept apart from those it waits for, and fetched right after them', () => {
  assert.deepEqual(manifest.scenes['01.Act1'], ['Img_Tutorial/1.png', 'Sound/Click.ogg']);
  assert.deepEqual(manifest.later, { '01.Act1': ['Img_Tutorial/3.png'], '02.Act2': ['Img_Tutorial/3.png'] });
  const store = new AssetStore(manifest);
  assert.deepEqual(store.scenePictures('01.Act1'), ['Img_Tutorial/1.png'], 'the scene waits only for its own');
  assert.deepEqual(store.playOrder, ['Sound/Click.ogg', 'Music/Gameover.ogg', 'Img_Tutorial/1.png', 'Img_Tutorial/3.png',
    'Img_Character/01.png', 'scenes.txt']);
  // A manifest without later files (an older build's) orders as before.
  assert.deepEqual(new AssetStore({ files: manifest.files, scenes: manifest.scenes }).playOrder,
    ['Sound/Click.ogg', 'Music/Gameover.ogg', 'Img_Tutorial/1.png', 'Img_Character/01.png', 'Img_Tutorial/3.png', 'scenes.txt']);
});

test('in the built game, every battle\'s tutorial pages come after its files and before the next scene\'s',
  { skip: !fs.existsSync(builtGame) && 'no build-web (make web-build)' }, () => {
    const game = JSON.parse(fs.readFileSync(builtGame, 'utf8'));
    const store = new AssetStore(game);
    const order = store.playOrder;
    const first = store.order.find(scene => game.later?.[scene]?.includes('Img_Tutorial/3.png'));
    assert.ok(first, 'no scene may show tutorial page 3');
    const page = order.indexOf('Img_Tutorial/3.png');
    const own = game.scenes[first].filter(file => order.indexOf(file) < page);
    assert.ok(own.length > 0, 'no file of its scene before it');
    const next = store.after(first);
    const fresh = game.scenes[next].filter(file => !store.order.slice(0, store.order.indexOf(next))
      .some(scene => game.scenes[scene].includes(file) || game.later?.[scene]?.includes(file)));
    for (const file of fresh) assert.ok(order.indexOf(file) > page, `${next}'s ${file} before the tutorial's page`);
    for (const file of game.scenes[first]) assert.ok(order.indexOf(file) < page, `${first}'s ${file} after the page`);
  });
