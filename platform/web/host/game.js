// The game's module and what it needs from its host, in the page and in node
// alike: the WASI shim over the host's files, and the "brawnelle" functions of
// platform/web/Imports.h served by `services`.
//
//   const game = await Game.create(wasmBytes, { files, services, log: line => ... });
//   game.start('English', 7, 1080, 1920);
//   const frame = game.frame(1 / 60);

import { Wasi } from './wasi.js';

const encoder = new TextEncoder();
const decoder = new TextDecoder();
export const STRIDE = 24;  // floats per draw command (platform/web/FrameBuffer.h)
export const KEYS = { Back: 0, Left: 1, Right: 2, Up: 3, Space: 4, Enter: 5, Pause: 6 };
export const POINTER = { down: 0, move: 1, up: 2 };

export class Game {
  static async create(wasm, { files, services, log, error }) {
    const game = new Game();
    const wasi = new Wasi({ files, stdout: log, stderr: error || (line => console.warn(line)) });
    const text = (ptr, len) => game.text(ptr, len);
    const imports = {
      wasi_snapshot_preview1: wasi.imports,
      brawnelle: {
        text_width: (ptr, len, size, bold) => services.textWidth(text(ptr, len), size, bold !== 0),
        line_skip: (size, bold) => services.lineSkip(size, bold !== 0),
        sound_play: (voice, ptr, len, volume, loop, music) => services.play(voice, text(ptr, len), volume, loop !== 0, music !== 0),
        sound_stop: voice => services.stop(voice),
        sound_volume: (voice, volume) => services.volume(voice, volume),
        listener_volume: volume => services.listenerVolume(volume),
        prefs_read: (ptr, capacity) => {
          const bytes = encoder.encode(services.readPrefs());
          if (bytes.length <= capacity) game.bytes().set(bytes, ptr);
          return bytes.length;
        },
        pref_write: (key, keyLen, line, lineLen) => (services.writePref(text(key, keyLen), text(line, lineLen)) ? 1 : 0),
        open_url: (ptr, len) => services.openUrl(text(ptr, len)),
        share: (ptr, len) => services.share(text(ptr, len)),
        vibrate: () => services.vibrate(),
        quit: () => services.quit(),
      },
    };
    const { instance } = wasm instanceof WebAssembly.Module
      ? { instance: await WebAssembly.instantiate(wasm, imports) }
      : await WebAssembly.instantiate(wasm, imports);
    wasi.start(instance);
    game.exports = instance.exports;
    return game;
  }

  bytes() { return new Uint8Array(this.exports.memory.buffer); }
  text(ptr, len) { return decoder.decode(this.bytes().subarray(ptr, ptr + len)); }
  cString(ptr) {
    const bytes = this.bytes();
    let end = ptr;
    while (bytes[end]) end++;
    return this.text(ptr, end - ptr);
  }
  // Puts a string where the module reads its arguments; its length in bytes.
  pass(string) {
    const bytes = encoder.encode(string);
    const ptr = this.exports.scratch(bytes.length + 1);
    this.bytes().set(bytes, ptr);
    return bytes.length;
  }

  // The language the game names from the browser's language tags, as the
  // desktop names it from its locale: the first tag that names one.
  languageName(tags) { return this.cString(this.exports.language_name(this.pass((tags || []).join(':')))); }
  start(language, seed, width, height) {
    const big = BigInt.asUintN(64, BigInt(seed));
    this.exports.start(this.pass(language), Number(big >> 32n), Number(big & 0xffffffffn), width, height);
  }
  resize(width, height) { this.exports.resize(width, height); }
  fit() {
    const at = this.exports.fit();  // calls first: memory may grow, and its buffer with it
    const [scale, left, top] = new Float32Array(this.exports.memory.buffer, at, 3);
    return { scale, left, top };
  }
  pointer(type, x, y) { this.exports.pointer(type, x, y); }
  wheel(x, y, notches) { this.exports.wheel(x, y, notches); }
  key(key) { this.exports.key(key); }
  pendingScene() { return this.cString(this.exports.pending_scene()); }
  nextScene() { return this.cString(this.exports.next_scene()); }
  activeScene() { return this.cString(this.exports.active_scene()); }
  // Another tab stored preferences: the game takes them in.
  prefsChanged() { this.exports.prefs_changed(); }
  // The files asked for since the scene began, from the `from`-th on (see Exports.cpp).
  scenesBegun() { return this.exports.scenes_begun(); }
  askedCount() { return this.exports.asked_count(); }
  askedFiles(from) { return this.cString(this.exports.asked_files(from)).split('\n').filter(Boolean); }
  quitRequested() { return this.exports.quit_requested() !== 0; }
  load(scene) { this.exports.load(this.pass(scene)); }
  stage(code) { this.exports.stage(code); }
  // A shown object's centre in device pixels, or null.
  find(path) {
    const at = this.exports.find(this.pass(path));
    const [shown, x, y] = new Float32Array(this.exports.memory.buffer, at, 3);
    return shown ? { x, y } : null;
  }
  keepDrawList(keep) { this.exports.keep_draw_list(keep ? 1 : 0); }
  drawListJson() { return this.cString(this.exports.draw_list()); }

  // One frame: its commands, strings and lines, read from the module's memory.
  // They stay valid until the next frame; the views are made afresh on each use,
  // since the memory's buffer changes whenever the module's memory grows.
  // `changes` counts the commands unlike the previous frame's at their place
  // (more than `count` when the count itself changed), `changed` marks them, and
  // `serial` numbers the frames, so a painter knows the previous one was its last.
  frame(seconds) {
    const at = this.exports.frame(seconds);
    const [commands, count, strings, stringCount, lines, lineCount, changed, changes, serial] =
      new Uint32Array(this.exports.memory.buffer, at, 9);
    const memory = this.exports.memory;
    const stringTable = () => new Uint32Array(memory.buffer, strings, stringCount * 2);
    return {
      count,
      changes,
      serial,
      get commands() { return new Float32Array(memory.buffer, commands, count * STRIDE); },
      get changed() { return new Uint8Array(memory.buffer, changed, count); },
      get lines() { return new Float32Array(memory.buffer, lines, lineCount * 3); },
      string: i => { const t = stringTable(); return this.text(t[i * 2], t[i * 2 + 1]); },
      // Byte ranges of a string, as the lines give them.
      slice: (i, begin, end) => this.text(stringTable()[i * 2] + begin, end - begin),
    };
  }
}
