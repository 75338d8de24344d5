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
// its first frame draws first, the scenes in the order a player meets them.
//
// The build's version, which names the service worker's cache, is a hash of every
// file's contents: a story line edited at the same length is a new version.

import { createHash } from 'node:crypto';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const hostDir = path.join(here, '..', 'host');
const HOST_FILES = ['index.html', 'host.js', 'game.js', 'wasi.js', 'assets.js', 'draw.js', 'audio.js', 'device.js', 'notices.js', 'offline.js'];
const args = Object.fromEntries(process.argv.slice(2).reduce((pairs, arg, i, all) =>
  (arg.startsWith('--') ? [...pairs, [arg.slice(2), all[i + 1]]] : pairs), []));
for (const name of ['wasm', 'assets', 'out']) if (!args[name]) throw new Error(`missing --${name}`);

// --- what each file is

const contentHash = bytes => createHash('sha256').update(bytes).digest('hex').slice(0, 16);

function walk(folder, prefix = '') {
  return fs.readdirSync(folder, { withFileTypes: true }).flatMap(entry => {
    const relative = prefix + entry.name;
    return entry.isDirectory() ? walk(path.join(folder, entry.name), relative + '/') : [relative];
  }).sort();
}

// A PNG's width and height, and the frame a trimmed one names before its pixels
// (offset in oFFs, size in vpAg, both in pixels) as [x, y, width, height] when
// both chunks are whole; the engine checks that the frame holds the picture.
function pictureSize(bytes) {
  if (bytes.length < 24 || bytes.readUInt32BE(0) !== 0x89504e47) return null;
  const size = { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
  const named = {};
  for (let at = 8; at + 12 <= bytes.length;) {
    const length = bytes.readUInt32BE(at), type = bytes.toString('latin1', at + 4, at + 8);
    if (type === 'IDAT' || at + 12 + length > bytes.length) break;
    const sound = length === 9 && bytes[at + 16] === 0 &&
      zlib.crc32(bytes.subarray(at + 4, at + 8 + length)) === bytes.readUInt32BE(at + 8 + length);
    if (sound && type === 'oFFs') named.offset = [bytes.readInt32BE(at + 8), bytes.readInt32BE(at + 12)];
    if (sound && type === 'vpAg') named.page = [bytes.readUInt32BE(at + 8), bytes.readUInt32BE(at + 12)];
    at += 12 + length;
  }
  if (named.offset && named.page) size.frame = [...named.offset, ...named.page];
  return size;
}

// Seconds of an Ogg Vorbis file: the last page's granule over the sample rate.
function clipLength(bytes) {
  if (bytes.length < 58 || bytes.toString('latin1', 0, 4) !== 'OggS') return 0;
  const rate = bytes.readUInt32LE(40);
  const last = bytes.lastIndexOf('OggS');
  return rate ? Number(bytes.readBigUInt64LE(last + 6)) / rate : 0;
}

// What the module reads of a clip to learn its length, so the page can answer it
// without the file: the sample rate and the last page's granule, exact.
function clipTiming(bytes) {
  if (bytes.length < 58 || bytes.toString('latin1', 0, 4) !== 'OggS') return {};
  const last = bytes.lastIndexOf('OggS');
  return last + 14 <= bytes.length ? { rate: bytes.readUInt32LE(40), samples: Number(bytes.readBigUInt64LE(last + 6)) } : {};
}

function describe(assets) {
  const files = {};
  for (const relative of walk(assets)) {
    const bytes = fs.readFileSync(path.join(assets, relative));
    const entry = { bytes: bytes.length, hash: contentHash(bytes) };
    if (relative.endsWith('.png')) Object.assign(entry, pictureSize(bytes));
    if (relative.endsWith('.ogg')) entry.length = Math.round(clipLength(bytes) * 1000) / 1000;
    if (relative.endsWith('.ogg')) Object.assign(entry, clipTiming(bytes));
    files[relative] = entry;
  }
  return files;
}

// --- which files each scene reads

function readScenes(assets, files) {
  const scenes = {};
  for (const line of fs.readFileSync(path.join(assets, 'scenes.txt'), 'utf8').split('\n')) {
    const [scene, file] = line.replace(/\r$/, '').split('\t');
    if (!scene || scene.startsWith('#') || !file || !files[file]) continue;
    (scenes[scene] ||= []).push(file);
  }
  return scenes;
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

const out = path.resolve(args.out);
fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(out, { recursive: true });
for (const file of HOST_FILES) fs.copyFileSync(path.join(hostDir, file), path.join(out, file));
fs.copyFileSync(args.wasm, path.join(out, 'brawnelle.wasm'));
copyTree(args.assets, path.join(out, 'assets'));
makeIcons(args.assets, out);

const files = describe(args.assets);
const scenes = readScenes(args.assets, files);
fs.writeFileSync(path.join(out, 'assets.json'), JSON.stringify({ files, scenes }));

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
console.log(`web game in ${out}: ${Object.keys(files).length} asset files, ${Object.keys(scenes).length} scenes`);
