// The game's files in the page: fetched by scene from the build's manifest
// (assets.json), kept in memory while the game may read them, and served to the
// module's /assets folder. Pictures are never read by the module beyond their
// header, which the manifest's sizes give; the host decodes them to draw.

const PNG_SIGNATURE = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];

// The first 24 bytes of a PNG file, all the module reads of it: the signature and
// the start of the IHDR chunk with the width and the height.
export function pngHeader(width, height) {
  const bytes = new Uint8Array(24);
  bytes.set(PNG_SIGNATURE);
  const view = new DataView(bytes.buffer);
  view.setUint32(8, 13);
  bytes.set([0x49, 0x48, 0x44, 0x52], 12);  // "IHDR"
  view.setUint32(16, width);
  view.setUint32(20, height);
  return bytes;
}

export class AssetStore {
  constructor(manifest, base = 'assets/') {
    this.manifest = manifest;
    this.base = base;
    this.data = new Map();       // path -> Uint8Array
    this.loading = new Map();    // path -> Promise
    this.failed = new Set();     // paths that could not be fetched for this scene
  }

  url(path) { return this.base + path.split('/').map(encodeURIComponent).join('/'); }

  // What the module sees of a file, or null when it is not there (yet).
  read(path) {
    const entry = this.manifest.files[path];
    if (!entry) return null;
    if (entry.width) return pngHeader(entry.width, entry.height);
    return this.data.get(path) || null;
  }

  // The files the module reads of a scene (pictures are drawn, not read).
  sceneFiles(scene) {
    return (this.manifest.scenes[scene] || []).filter(path => !this.manifest.files[path]?.width);
  }
  scenePictures(scene) {
    return (this.manifest.scenes[scene] || []).filter(path => this.manifest.files[path]?.width);
  }
  fetch(path) {
    if (this.data.has(path)) return Promise.resolve(this.data.get(path));
    if (!this.loading.has(path)) {
      // A file that cannot be fetched stays missing: a missing sound or text.
      this.loading.set(path, fetch(this.url(path))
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

  // Lets go of what only other scenes read: the module has read its files when
  // its scene was built, except what it reads later on (kept while listed). What
  // failed is tried again for the next scene.
  keepOnly(scenes) {
    this.failed.clear();
    const keep = new Set(scenes.flatMap(scene => this.sceneFiles(scene)));
    for (const path of this.data.keys()) if (!keep.has(path)) this.data.delete(path);
  }
}
