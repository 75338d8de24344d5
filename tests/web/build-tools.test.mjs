// The web build's tools on damaged input: a clip or a picture cut short fails the
// build by name and leaves the last good folder as it was; the static folder
// takes no links.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { root } from './harness.mjs';

const builtAssets = path.join(root, process.env.BRAWNELLE_BUILD || 'build', 'assets');
const tools = path.join(root, 'platform', 'web', 'tools');
// The few files a web game folder needs: the portrait the icon is drawn from,
// the first two scenes' sounds, and their list.
const FIXTURE = ['Img_Character/01.png', 'Sound/Click.ogg', 'Music/Gameover.ogg'];

let scratch, assets, wasm;
before(() => {
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'brawnelle-build-tools-'));
  assets = path.join(scratch, 'assets');
  for (const file of FIXTURE) {
    fs.mkdirSync(path.dirname(path.join(assets, file)), { recursive: true });
    fs.copyFileSync(path.join(builtAssets, file), path.join(assets, file));
  }
  fs.writeFileSync(path.join(assets, 'scenes.txt'), '01.Intro\tSound/Click.ogg\n02.Menu\tMusic/Gameover.ogg\n');
  wasm = path.join(scratch, 'brawnelle.wasm');
  fs.writeFileSync(wasm, Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]));
});
after(() => fs.rmSync(scratch, { recursive: true, force: true }));

const run = (tool, ...args) => spawnSync(process.execPath, [path.join(tools, tool), ...args], { encoding: 'utf8' });
const listing = folder => fs.readdirSync(folder, { recursive: true }).sort();
const besides = out => fs.readdirSync(path.dirname(out)).filter(name => name.startsWith(`${path.basename(out)}.`));

test('a clip or a picture cut short fails the build by name, and the last good folder stays whole', () => {
  const out = path.join(scratch, 'web');
  fs.mkdirSync(`${out}.part-999999`);  // what a build killed outright leaves
  const good = run('build-web.mjs', '--wasm', wasm, '--assets', assets, '--out', out);
  assert.equal(good.status, 0, good.stderr);
  assert.deepEqual(besides(out), []);
  const manifest = fs.readFileSync(path.join(out, 'assets.json'), 'utf8');
  assert.ok(JSON.parse(manifest).files['Music/Gameover.ogg'].length > 1, manifest);
  const before = listing(out);
  assert.ok(before.includes('sw.js') && before.includes('manifest.webmanifest'), before.join(' '));

  // The clip ends 10 bytes into its last page's header; the picture loses its end.
  const clip = path.join(assets, 'Music/Gameover.ogg'), picture = path.join(assets, 'Img_Character/01.png');
  const bytes = fs.readFileSync(clip);
  fs.writeFileSync(clip, bytes.subarray(0, bytes.lastIndexOf('OggS') + 10));
  fs.truncateSync(picture, fs.statSync(picture).size - 20);
  try {
    const damaged = run('build-web.mjs', '--wasm', wasm, '--assets', assets, '--out', out);
    assert.equal(damaged.status, 1, damaged.stderr);
    assert.match(damaged.stderr, /Music\/Gameover\.ogg: cut inside the page at byte \d+/);
    assert.match(damaged.stderr, /Img_Character\/01\.png: cut/);
    assert.doesNotMatch(damaged.stderr, /Error:|\n\s+at /, 'a stack trace');
    assert.deepEqual(listing(out), before);
    assert.equal(fs.readFileSync(path.join(out, 'assets.json'), 'utf8'), manifest);
    assert.deepEqual(besides(out), []);
  } finally {
    fs.writeFileSync(clip, bytes);
    fs.copyFileSync(path.join(builtAssets, FIXTURE[0]), picture);
  }
});

test('the static folder holds the files of the game with their compressed copies, and takes no link', () => {
  const build = path.join(scratch, 'web');
  assert.equal(run('build-web.mjs', '--wasm', wasm, '--assets', assets, '--out', build).status, 0);
  const out = path.join(scratch, 'dist');
  const made = run('web-dist.mjs', '--from', build, '--out', out);
  assert.equal(made.status, 0, made.stderr);
  const files = listing(out);
  for (const name of ['host.js', 'host.js.gz', 'host.js.br', 'assets.json.br', 'assets/Music/Gameover.ogg'])
    assert.ok(files.includes(name), name);
  assert.ok(!files.some(name => /\.(png|ogg)\.(gz|br)$/.test(name)), 'pictures and sounds compressed again');

  fs.symlinkSync('/etc/passwd', path.join(build, 'assets', 'leak.txt'));
  const linked = run('web-dist.mjs', '--from', build, '--out', out);
  assert.notEqual(linked.status, 0);
  assert.match(linked.stderr, /leak\.txt is not a file/);
  assert.deepEqual(listing(out), files);
});
