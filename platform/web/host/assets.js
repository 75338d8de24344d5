// The game's files in the page: fetched by scene from the build's manifest
// (assets.json), kept in memory while the game may read them, and served to the
// module's /assets folder. Pictures and sounds are never read by the module
// beyond their headers (a picture's size, a clip's length), which the manifest
// gives; the host decodes pictures to draw and effects to play, and the music
// streams from its address as it plays.

const PNG_SIGNATURE = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];

// The CRC a PNG chunk ends with, over its type and data.
function crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) {
    crc ^= byte;
    for (let bit = 0; bit < 8; bit++) crc = crc & 1 ? 0xedb88320 ^ (crc >>> 1) : crc >>> 1;
  }
  return (crc ^ 0xffffffff) >>> 0;
}

function chunk(type, numbers, tail) {
  const bytes = new Uint8Array(12 + numbers.length * 4 + tail.length);
  const view = new DataView(bytes.buffer);
  view.setUint32(0, bytes.length - 12);
  bytes.set([...type].map(c => c.charCodeAt(0)), 4);
  numbers.forEach((n, i) => view.setUint32(8 + i * 4, n));
  bytes.set(tail, 8 + numbers.length * 4);
  view.setUint32(bytes.length - 4, crc32(bytes.subarray(4, bytes.length - 4)));
  return bytes;
}

// All the module reads of a PNG file: the signature and the IHDR chunk with the
// width and the height, and for a trimmed picture the chunks naming its frame
// (its offset in oFFs, the frame's size in vpAg, both in pixels).
export function pngHeader(width, height, frame) {
  const parts = [Uint8Array.from(PNG_SIGNATURE), chunk('IHDR', [width, height], [8, 6, 0, 0, 0])];
  if (frame) parts.push(chunk('oFFs', frame.slice(0, 2), [0]), chunk('vpAg', frame.slice(2), [0]));
  const bytes = new Uint8Array(parts.reduce((size, part) => size + part.length, 0));
  parts.reduce((at, part) => (bytes.set(part, at), at + part.length), 0);
  return bytes;
}

// All the module reads of an Ogg Vorbis clip to learn its length: the first page
// with the identification header (the sample rate) and a last page whose granule
// is the number of samples.
export function oggHeader(rate, samples) {
  const first = new Uint8Array(58), last = new Uint8Array(14);
  for (const page of [first, last]) page.set([0x4f, 0x67, 0x67, 0x53]);  // "OggS"
  const view = new DataView(first.buffer);
  view.setUint8(26, 1);     // one segment
  view.setUint8(27, 30);    // of the header's 30 bytes
  first.set([1, ...[...'vorbis'].map(c => c.charCodeAt(0))], 28);
  view.setUint8(39, 2);     // channels
  view.setUint32(40, rate, true);
  new DataView(last.buffer).setBigUint64(6, BigInt(samples), true);
  const bytes = new Uint8Array(first.length + last.length);
  bytes.set(first);
  bytes.set(last, first.length);
  return bytes;
}

// The music streams through a media element: no scene waits for it.
const MUSIC = 'Music/';
const isMusic = path => path.startsWith(MUSIC);

export class AssetStore {
  constructor(manifest, base = 'assets/') {
    this.manifest = manifest;
    this.base = base;
    this.data = new Map();       // path -> Uint8Array
    this.loading = new Map();    // path -> Promise
    this.failed = new Set();     // paths that could not be fetched for this scene
    this.unreachable = new Set();  // of those, paths that failed for want of a connection
  }

  url(path) { return this.base + path.split('/').map(encodeURIComponent).join('/'); }

  // What the module sees of a file, or null when it is not there (yet).
  read(path) {
    const entry = this.manifest.files[path];
    if (!entry) return null;
    if (entry.width) return pngHeader(entry.width, entry.height, entry.frame);
    if (entry.rate) return oggHeader(entry.rate, entry.samples);
    return this.data.get(path) || null;
  }

  // What kind of file the host makes of it: a picture to decode, a clip (an
  // effect to decode or music to stream), or a file the module reads.
  // A file is one kind only: a picture before a clip.
  isPicture(path) { return Boolean(this.manifest.files[path]?.width); }
  isClip(path) { return !this.isPicture(path) && this.manifest.files[path]?.length !== undefined; }

  // The scenes in the order a player meets them, and the one after a scene.
  get order() { return Object.keys(this.manifest.scenes); }
  after(scene) { return this.order[this.order.indexOf(scene) + 1] || ''; }

  // Every file of the game in the order of play, as the offline game fetches
  // them: each scene's files, then those it may show later on (the tutorial's
  // pages, which the scene does not wait for), then what no scene names.
  get playOrder() {
    const played = this.order.flatMap(scene => [...this.manifest.scenes[scene], ...(this.manifest.later?.[scene] || [])]);
    return [...new Set([...played, ...Object.keys(this.manifest.files)])];
  }

  // The files the module reads of a scene; its pictures; the effects it plays.
  sceneFiles(scene) {
    return (this.manifest.scenes[scene] || []).filter(path => !this.isPicture(path) && !this.isClip(path));
  }
  sceneEffects(scene) {
    return (this.manifest.scenes[scene] || []).filter(path => this.isClip(path) && !isMusic(path));
  }
  scenePictures(scene) {
    return (this.manifest.scenes[scene] || []).filter(path => this.isPicture(path));
  }
  fetch(path) {
    if (this.data.has(path)) return Promise.resolve(this.data.get(path));
    if (!this.loading.has(path)) {
      // A file the server cannot give stays missing: a missing sound or text.
      this.loading.set(path, fetch(this.url(path))
        .catch(error => {
          this.unreachable.add(path);
          throw error;
        })
        .then(response => (response.ok ? response.arrayBuffer() : Promise.reject(new Error(response.status))))
        .then(buffer => {
          const bytes = new Uint8Array(buffer);
          this.data.set(path, bytes);
          return bytes;
        })
        .catch(() => {
          this.failed.add(path);
          return null;
        })
        .finally(() => this.loading.delete(path)));
    }
    return this.loading.get(path);
  }

  // Whether a file is in, or as good as in: one that could not be fetched is a
  // missing file for the module (a missing sound), not a reason to wait.
  settled(path) { return this.data.has(path) || this.failed.has(path); }
  // To be fetched again (the connection is back).
  forget(path) {
    this.failed.delete(path);
    this.unreachable.delete(path);
  }

  // Lets go of what only other scenes read or play: the module has read its files
  // when its scene was built, except what it reads later on (kept while listed).
  // What failed is tried again for the next scene.
  keepOnly(scenes) {
    this.failed.clear();
    this.unreachable.clear();
    const keep = new Set(scenes.flatMap(scene => [...this.sceneFiles(scene), ...this.sceneEffects(scene)]));
    for (const path of this.data.keys()) if (!keep.has(path)) this.data.delete(path);
  }
}
