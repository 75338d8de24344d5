// The part of WASI (preview 1) the game's module imports, over files the host
// keeps in memory: a read-only folder /assets, and standard output and error
// handed to the host line by line. Runs in the page and in node.
//
//   const wasi = new Wasi({ files, stdout: line => ..., stderr: line => ... });
//   const instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: wasi.imports, ... });
//   wasi.start(instance);  // a reactor: runs its initialiser

const ERRNO = { badf: 8, inval: 28, noent: 44, notdir: 54, rofs: 69, spipe: 70 };
const FILETYPE = { character: 2, directory: 3, regular: 4 };
const PREOPEN = 3;        // the one pre-opened folder
const ROOT = '/assets';

export class Wasi {
  // files: { read(path) -> Uint8Array | null } for paths inside /assets ("Music/Menu.ogg").
  constructor({ files, stdout, stderr }) {
    this.files = files;
    this.lines = { 1: new LineSplitter(stdout), 2: new LineSplitter(stderr) };
    this.open = new Map();  // fd -> { data, at }
    this.nextFd = PREOPEN + 1;
    this.memory = null;
    this.imports = this.#imports();
  }

  start(instance) {
    this.memory = instance.exports.memory;
    if (instance.exports._initialize) instance.exports._initialize();
  }

  #view() { return new DataView(this.memory.buffer); }
  #bytes() { return new Uint8Array(this.memory.buffer); }
  #string(ptr, len) { return new TextDecoder().decode(this.#bytes().subarray(ptr, ptr + len)); }

  #imports() {
    const w = this;
    return {
      environ_sizes_get(count, size) { w.#view().setUint32(count, 0, true); w.#view().setUint32(size, 0, true); return 0; },
      environ_get() { return 0; },
      proc_exit(code) { throw new WasiExit(code); },

      fd_prestat_get(fd, out) {
        if (fd !== PREOPEN) return ERRNO.badf;
        const v = w.#view();
        v.setUint8(out, 0);  // a directory
        v.setUint32(out + 4, new TextEncoder().encode(ROOT).length, true);
        return 0;
      },
      fd_prestat_dir_name(fd, ptr, len) {
        if (fd !== PREOPEN) return ERRNO.badf;
        w.#bytes().set(new TextEncoder().encode(ROOT).subarray(0, len), ptr);
        return 0;
      },
      fd_fdstat_get(fd, out) {
        const type = fd <= 2 ? FILETYPE.character : fd === PREOPEN ? FILETYPE.directory : w.open.has(fd) ? FILETYPE.regular : -1;
        if (type < 0) return ERRNO.badf;
        const v = w.#view();
        v.setUint8(out, type);
        v.setUint16(out + 2, 0, true);
        v.setBigUint64(out + 8, 0xffffffffn, true);   // rights: everything we have
        v.setBigUint64(out + 16, 0xffffffffn, true);
        return 0;
      },
      fd_fdstat_set_flags() { return 0; },
      path_open(fd, dirflags, ptr, len, oflags, rightsBase, rightsInheriting, fdflags, out) {
        if (fd !== PREOPEN) return ERRNO.badf;
        if (oflags & (1 | 4 | 8)) return ERRNO.rofs;   // create, exclusive, truncate
        const path = w.#string(ptr, len);
        if (oflags & 2) return path === '' || path === '.' ? ERRNO.inval : ERRNO.notdir;  // a folder
        const data = w.#read(path);
        if (!data) return ERRNO.noent;
        const handle = w.nextFd++;
        w.open.set(handle, { data, at: 0 });
        w.#view().setUint32(out, handle, true);
        return 0;
      },
      fd_read(fd, iovs, count, out) {
        const file = w.open.get(fd);
        if (!file) return fd === 0 ? (w.#view().setUint32(out, 0, true), 0) : ERRNO.badf;
        const v = w.#view(), bytes = w.#bytes();
        let total = 0;
        for (let i = 0; i < count; i++) {
          const ptr = v.getUint32(iovs + i * 8, true), len = v.getUint32(iovs + i * 8 + 4, true);
          const piece = file.data.subarray(file.at, file.at + len);
          bytes.set(piece, ptr);
          file.at += piece.length;
          total += piece.length;
          if (piece.length < len) break;
        }
        v.setUint32(out, total, true);
        return 0;
      },
      fd_seek(fd, offset, whence, out) {
        const file = w.open.get(fd);
        if (!file) return fd <= 2 ? ERRNO.spipe : ERRNO.badf;
        const base = whence === 0 ? 0 : whence === 1 ? file.at : file.data.length;
        const to = base + Number(offset);
        if (to < 0) return ERRNO.inval;
        file.at = to;
        w.#view().setBigUint64(out, BigInt(to), true);
        return 0;
      },
      fd_write(fd, iovs, count, out) {
        const sink = w.lines[fd];
        if (!sink) return ERRNO.badf;
        const v = w.#view(), bytes = w.#bytes();
        let total = 0;
        for (let i = 0; i < count; i++) {
          const ptr = v.getUint32(iovs + i * 8, true), len = v.getUint32(iovs + i * 8 + 4, true);
          sink.push(bytes.slice(ptr, ptr + len));
          total += len;
        }
        v.setUint32(out, total, true);
        return 0;
      },
      fd_close(fd) { return w.open.delete(fd) ? 0 : ERRNO.badf; },
    };
  }

  #read(path) {
    // Paths arrive relative to /assets; nothing may climb out of it.
    const clean = path.replace(/^\.?\//, '');
    if (clean.split('/').some(part => part === '..')) return null;
    return this.files.read(clean);
  }
}

export class WasiExit extends Error {
  constructor(code) { super(`the program exited with ${code}`); this.code = code; }
}

// Bytes written to an output, handed on one whole line at a time.
class LineSplitter {
  constructor(sink) { this.sink = sink || (() => {}); this.pending = ''; this.decoder = new TextDecoder(); }
  push(bytes) {
    this.pending += this.decoder.decode(bytes, { stream: true });
    let end;
    while ((end = this.pending.indexOf('\n')) >= 0) {
      this.sink(this.pending.slice(0, end));
      this.pending = this.pending.slice(end + 1);
    }
  }
}
