// Makes the web game's folder: the page, its scripts, the module, the assets, the
// asset manifest, the app manifest with its icon, and the service worker stamped
// with this build's version.
//
//   node build-web.mjs --wasm brawnelle.wasm --assets build/assets --out build-web
//
// The manifest (assets.json) gives each file's size in bytes and a hash of its
// contents, each picture's width and height (and a trimmed one's frame), each
// clip's length (and its sample rate and samples, all the module reads of it), and
// each scene's files: those the game reads while the scene plays, as the native
// build learnt them by playing every scene (scenes.txt in the asset folder), what
// its first frame draws first, the scenes in the order a player meets them; and
// apart (`later`), those each scene may show later on, which it does not wait for.
//
// The build's version, which names the service worker's cache, is a hash of every
// file's contents: a story line edited at the same length is a new version.

import { createHash } from 'node:crypto';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { freshFolder, putInPlace } from './fresh-folder.mjs';
import { toolArgs } from './tool-args.mjs';
import { DamagedFile, clipTiming, pictureSize } from './media-headers.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const hostDir = path.join(here, '..', 'host');
const HOST_FILES = ['index.html', 'host.js', 'game.js', 'wasi.js', 'assets.js', 'draw.js', 'audio.js', 'device.js', 'notices.js', 'offline.js'];
const args = toolArgs(['wasm', 'assets', 'out']);

// --- what each file is

const contentHash = bytes => createHash('sha256').update(bytes).digest('hex').slice(0, 16);

function walk(folder, prefix = '') {
  return fs.readdirSync(folder, { withFileTypes: true }).flatMap(entry => {
    const relative = prefix + entry.name;
    return entry.isDirectory() ? walk(path.join(folder, entry.name), relative + '/') : [relative];
  }).sort();
}

// Every file's entry; a damaged picture or clip is named, and the build stops
// once all are.
function describe(assets) {
  const files = {}, damaged = [];
  for (const relative of walk(assets)) {
    const bytes = fs.readFileSync(path.join(assets, relative));
    const entry = { bytes: bytes.length, hash: contentHash(bytes) };
    try {
      if (relative.endsWith('.png')) Object.assign(entry, pictureSize(bytes));
      if (relative.endsWith('.ogg')) {
        const timing = clipTiming(bytes);
        Object.assign(entry, { length: Math.round(timing.samples / timing.rate * 1000) / 1000 }, timing);
      }
    } catch (error) {
      if (!(error instanceof DamagedFile)) throw error;
      damaged.push(`${path.join(assets, relative)}: ${error.message}`);
    }
    files[relative] = entry;
  }
  if (damaged.length) {
    console.error(`build-web: damaged files, the web game is not built:\n  ${damaged.join('\n  ')}`);
    process.exit(1);
  }
  return files;
}

// --- which files each scene reads

// A line marked "later" names a file the scene may show later on: not one the
// scene waits for, but one kept with it.
function readScenes(assets, files) {
  const scenes = {}, later = {};
  for (const line of fs.readFileSync(path.join(assets, 'scenes.txt'), 'utf8').split('\n')) {
    const [scene, file, mark] = line.replace(/\r$/, '').split('\t');
    if (!scene || scene.startsWith('#') || !file || !files[file]) continue;
    ((mark === 'later' ? later : scenes)[scene] ||= []).push(file);
  }
  return { scenes, later };
}

// --- the folder

function copyTree(from, to) {
  fs.mkdirSync(to, { recursive: true });
  for (const relative of walk(from)) {
    const target = path.join(to, relative);
    fs.mkdirSync(path.dirname(target), { recursive: true });
    fs.copyFileSync(path.join(from, relative), target);
  }
}

// The home-screen icon: the princess's face from her portrait, on the menu's blue.
function makeIcons(assets, out) {
  const portrait = fs.readFileSync(path.join(assets, 'Img_Character', '01.png')).toString('base64');
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="512" height="512" viewBox="120 50 340 340">
<rect x="120" y="50" width="340" height="340" fill="#1a2450"/>
<image x="0" y="0" width="560" height="800" xlink:href="data:image/png;base64,${portrait}"/></svg>`;
  const source = path.join(out, 'icon.svg');
  fs.writeFileSync(source, svg);
  for (const size of [192, 512])
    execFileSync('rsvg-convert', ['-w', String(size), '-h', String(size), '-o', path.join(out, `icon-${size}.png`), source]);
  fs.rmSync(source);
}

// Built beside the old folder, which stays until this one is whole.
const out = freshFolder(args.out);
for (const file of HOST_FILES) fs.copyFileSync(path.join(hostDir, file), path.join(out, file));
fs.copyFileSync(args.wasm, path.join(out, 'brawnelle.wasm'));
copyTree(args.assets, path.join(out, 'assets'));
makeIcons(args.assets, out);

const files = describe(args.assets);
const { scenes, later } = readScenes(args.assets, files);
fs.writeFileSync(path.join(out, 'assets.json'), JSON.stringify({ files, scenes, later }));

fs.writeFileSync(path.join(out, 'manifest.webmanifest'), JSON.stringify({
  name: 'Brawnelle',
  short_name: 'Brawnelle',
  start_url: './',
  scope: './',
  display: 'fullscreen',
  orientation: 'portrait',
  background_color: '#000000',
  theme_color: '#000000',
  icons: [192, 512].map(size => ({ src: `icon-${size}.png`, sizes: `${size}x${size}`, type: 'image/png', purpose: 'any' })),
}, null, 2));

// What the service worker keeps as it installs: the page and what reaching the
// menu takes, so that the game starts offline from then on.
const program = ['./', ...HOST_FILES, 'brawnelle.wasm', 'assets.json', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];
const firstScenes = [...new Set([...scenes['01.Intro'], ...scenes['02.Menu']])];
const shell = [...program, ...firstScenes.map(file => 'assets/' + file.split('/').map(encodeURIComponent).join('/'))];
// assets.json holds every asset's hash, so hashing the program's files with it
// covers every file of the build.
const version = createHash('sha256');
for (const file of program.slice(1)) version.update(fs.readFileSync(path.join(out, file)));
const worker = fs.readFileSync(path.join(hostDir, 'sw.js'), 'utf8')
  .replace('__VERSION__', version.digest('hex').slice(0, 16))
  .replace('__SHELL__', JSON.stringify(shell));
fs.writeFileSync(path.join(out, 'sw.js'), worker);
console.log(`web game in ${putInPlace(out)}: ${Object.keys(files).length} asset files, ${Object.keys(scenes).length} scenes`);
