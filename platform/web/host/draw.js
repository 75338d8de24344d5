// Draws a frame's commands (platform/web/FrameBuffer.h) on a 2D canvas. The
// commands are in canvas units; one transform, the fit the module computed, maps
// them to the canvas's device pixels. Pictures are decoded once and kept while
// drawn; tinted copies of them are made once per colour.

import { STRIDE } from './game.js';

const FONT_FAMILY = '"Noto Sans CJK KR", "Noto Sans CJK JP", "Noto Sans KR", "Noto Sans JP", sans-serif';
const KEEP_FRAMES = 600;  // a picture not drawn for this long is let go
const WHOLE_SHARE = 0.6;  // a change over more of the canvas than this repaints all of it

export function fontOf(size, bold) { return `${bold ? 'bold ' : ''}${size}px ${FONT_FAMILY}`; }

// Text sizes with the browser's fonts, for the module's line breaking.
export class TextMeasure {
  constructor() {
    this.context = new OffscreenCanvas(8, 8).getContext('2d');
    this.widths = new Map();
    this.skips = new Map();
  }
  width(text, size, bold) {
    const key = `${size}${bold ? 'b' : ''}\u0000${text}`;
    let width = this.widths.get(key);
    if (width === undefined) {
      if (this.widths.size > 20000) this.widths.clear();
      this.context.font = fontOf(size, bold);
      width = this.context.measureText(text).width;
      this.widths.set(key, width);
    }
    return width;
  }
  // The font's own line distance (ascent and descent), in whole pixels as the
  // desktop's font library gives it.
  skip(size, bold) {
    const key = `${size}${bold ? 'b' : ''}`;
    if (!this.skips.has(key)) this.skips.set(key, Math.round(this.metrics(size, bold).height));
    return this.skips.get(key);
  }
  metrics(size, bold) {
    this.context.font = fontOf(size, bold);
    const m = this.context.measureText('Hg한あ');
    return { ascent: m.fontBoundingBoxAscent, height: m.fontBoundingBoxAscent + m.fontBoundingBoxDescent };
  }
}

export class Painter {
  // pictures: { load(file) -> Promise<ImageBitmap|null> }
  constructor(canvas, pictures, measure) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d', { alpha: false });
    this.loadPicture = pictures;
    this.measure = measure;
    this.pictures = new Map();  // file -> { image, lastUsed, tints: Map }
    this.frameNumber = 0;
    this.ascents = new Map();
    // The frame shown: its serial, the fit and canvas size it was painted for,
    // each command's bounds and picture; whether a picture was not decoded yet.
    this.serial = -1;
    this.shownFit = null;
    this.shownSize = '';
    this.bounds = new Float32Array(0);
    this.painted = new Float32Array(0);  // each command's numbers as painted
    this.files = [];
    this.incomplete = false;
    // Frames skipped, painted in part and painted whole.
    this.skipped = 0;
    this.partial = 0;
    this.full = 0;
  }

  // Paints a frame. One the canvas shows already (nothing changed since the last
  // frame painted) is skipped; otherwise only the rectangle where something
  // changed is painted again, unless most of the screen did or the canvas may
  // have lost what it showed: then all of it.
  draw(frame, fit) {
    this.lastCount = frame.count;
    const whole = frame.serial !== this.serial + 1 || frame.changes > frame.count || this.incomplete ||
      !this.shownFit || this.shownFit.scale !== fit.scale || this.shownFit.left !== fit.left ||
      this.shownFit.top !== fit.top || this.shownSize !== `${this.canvas.width}x${this.canvas.height}`;
    this.serial = frame.serial;
    const moved = whole ? null : this.movedCommands(frame, fit);
    if (moved && moved.length === 0) {
      this.skipped++;
      return;
    }
    this.frameNumber++;
    const area = whole ? null : this.changedArea(frame, fit, moved);
    this.paint(frame, fit, area, moved);
    this.shownFit = { ...fit };
    this.shownSize = `${this.canvas.width}x${this.canvas.height}`;
    if (this.frameNumber % 60 === 0) this.sweep();
  }

  // The commands that paint differently from what the canvas shows: changed in
  // anything but their place, or moved to other whole device pixels (pictures and
  // rectangles stand on whole pixels, so one that moved by less than a pixel
  // paints as it did: the story's bobbing arrow moves in whole-pixel steps).
  movedCommands(frame, fit) {
    const d = frame.commands, changed = frame.changed, was = this.painted;
    const moved = [];
    for (let i = 0; i < frame.count; i++) {
      if (!changed[i]) continue;
      const at = i * STRIDE, kind = d[at];
      let same = (kind === 0 || kind === 2) && was[at] === kind;
      for (let k = 5; same && k < STRIDE; k++) same = k === 9 || d[at + k] === was[at + k];
      if (same && kind === 0) same = frame.string(d[at + 9]) === this.files[i];
      if (same) {
        const a = wholePixels(d, at, fit), b = wholePixels(was, at, fit);
        same = a[0] === b[0] && a[1] === b[1] && a[2] === b[2] && a[3] === b[3];
      }
      if (!same) moved.push(i);
    }
    return moved;
  }

  // The device pixels where the frame differs from the one shown: the old and the
  // new place of every command that moved, in whole pixels; null when that is
  // most of the canvas.
  changedArea(frame, fit, moved) {
    const d = frame.commands;
    let left = Infinity, top = Infinity, right = -Infinity, bottom = -Infinity;
    const add = i => {
      const b = this.bounds, at = i * 4;
      if (b[at + 2] <= 0 || b[at + 3] <= 0) return;
      left = Math.min(left, b[at]); top = Math.min(top, b[at + 1]);
      right = Math.max(right, b[at] + b[at + 2]); bottom = Math.max(bottom, b[at + 1] + b[at + 3]);
    };
    for (const i of moved) {
      add(i);  // where it was
      this.measureBounds(frame, d, i);
      add(i);  // where it is
    }
    if (left > right) return { x: 0, y: 0, w: 0, h: 0 };
    const x = Math.max(0, Math.floor(fit.left + left * fit.scale) - 1);
    const y = Math.max(0, Math.floor(fit.top + top * fit.scale) - 1);
    const w = Math.min(this.canvas.width, Math.ceil(fit.left + right * fit.scale) + 1) - x;
    const h = Math.min(this.canvas.height, Math.ceil(fit.top + bottom * fit.scale) + 1) - y;
    if (w * h > WHOLE_SHARE * this.canvas.width * this.canvas.height) return null;
    return { x, y, w: Math.max(0, w), h: Math.max(0, h) };
  }

  // What a command may paint, in canvas units, noted in `bounds` at its place:
  // its rectangle, or for a text the block of its lines with room for the
  // glyphs' overhang and the outline.
  measureBounds(frame, d, i) {
    const at = i * STRIDE, b = this.bounds, to = i * 4;
    const kind = d[at];
    if (kind === 3 || kind === 4) {
      b[to + 2] = b[to + 3] = 0;
      return;
    }
    let [x, y, w, h] = [d[at + 1], d[at + 2], d[at + 3], d[at + 4]];
    if (kind === 1) {
      const box = textBox(d, at);
      const size = d[at + 10], outline = (d[at + 11] & 2) !== 0;
      const room = (size * 0.35 + (outline ? 2 * Math.max(1, Math.floor(size / 16)) : 0)) * Math.max(d[at + 14], d[at + 15]);
      [x, y, w, h] = [box.x - room, box.y - room, box.w + 2 * room, box.h + 2 * room];
    }
    if (w < 0) { x += w; w = -w; }
    if (h < 0) { y += h; h = -h; }
    b[to] = x; b[to + 1] = y; b[to + 2] = w; b[to + 3] = h;
  }

  // Paints the frame: all of it, or within `area` (device pixels) only the
  // commands that reach into it, over black, as a whole repaint paints them there.
  paint(frame, fit, area, moved) {
    const c = this.context;
    const d = frame.commands;
    if (!area) {
      if (this.bounds.length < frame.count * 4) this.bounds = new Float32Array(frame.count * 8);
      for (let i = 0; i < frame.count; i++) this.measureBounds(frame, d, i);
      if (this.painted.length < frame.count * STRIDE) this.painted = new Float32Array(frame.count * STRIDE * 2);
      this.painted.set(d);
    }
    if (this.files.length !== frame.count) this.files.length = frame.count;
    // A command that did not move paints as before, its picture's file with it.
    if (area) {
      for (const i of moved) {
        this.painted.set(d.subarray(i * STRIDE, (i + 1) * STRIDE), i * STRIDE);
        this.files[i] = d[i * STRIDE] === 0 ? frame.string(d[i * STRIDE + 9]) : null;
      }
    }
    this.incomplete = false;
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.save();
    if (area) {
      c.beginPath();
      c.rect(area.x, area.y, area.w, area.h);
      c.clip();
    }
    c.globalAlpha = 1;
    c.fillStyle = '#000';
    if (area) c.fillRect(area.x, area.y, area.w, area.h);
    else c.fillRect(0, 0, this.canvas.width, this.canvas.height);
    // The canvas fits whole; the rest of the screen shows more of it.
    c.setTransform(fit.scale, 0, 0, fit.scale, fit.left, fit.top);
    c.save();
    const [ax, ay] = area ? [(area.x - fit.left) / fit.scale, (area.y - fit.top) / fit.scale] : [0, 0];
    const [aw, ah] = area ? [area.w / fit.scale, area.h / fit.scale] : [0, 0];
    const b = this.bounds;
    for (let i = 0; i < frame.count; i++) {
      const at = i * STRIDE;
      const kind = d[at];
      if (!area) this.files[i] = kind === 0 ? frame.string(d[at + 9]) : null;
      if (area && kind < 3) {
        const to = i * 4;
        if (b[to] > ax + aw || b[to + 1] > ay + ah || b[to] + b[to + 2] < ax || b[to + 1] + b[to + 3] < ay) continue;
      }
      switch (kind) {
        case 0: this.sprite(frame, d, at, this.files[i], fit); break;
        case 1: this.text(frame, d, at); break;
        case 2: this.fill(d, at, fit); break;
        case 3: c.save(); c.beginPath(); c.rect(d[at + 1], d[at + 2], d[at + 3], d[at + 4]); c.clip(); break;
        case 4: c.restore(); break;
      }
    }
    c.restore();
    c.restore();
    if (area) this.partial++;
    else this.full++;
  }

  fill(d, at, fit) {
    const c = this.context;
    c.globalAlpha = 1;
    c.fillStyle = rgba(d[at + 5], d[at + 6], d[at + 7], d[at + 8]);
    const [x, y, w, h] = inCanvasUnits(wholePixels(d, at, fit), fit);
    c.fillRect(x, y, w, h);
  }

  sprite(frame, d, at, file, fit) {
    const image = this.picture(file, d[at + 5], d[at + 6], d[at + 7]);
    if (!image) {
      this.incomplete = true;  // painted again whole once it is decoded
      return;
    }
    const c = this.context;
    const [x, y, w, h] = inCanvasUnits(wholePixels(d, at, fit), fit);
    const [sx, sy, sw, sh] = [d[at + 10], d[at + 11], d[at + 12], d[at + 13]];
    const flags = d[at + 14];
    c.globalAlpha = clamp01(d[at + 8]);
    if (!flags) {
      c.drawImage(image, sx, sy, sw, sh, x, y, w, h);
      return;
    }
    c.save();
    c.translate(x + w / 2, y + h / 2);
    c.scale(flags & 1 ? -1 : 1, flags & 2 ? -1 : 1);
    c.drawImage(image, sx, sy, sw, sh, -w / 2, -h / 2, w, h);
    c.restore();
  }

  // Starts decoding a picture; resolves when it is decoded (or cannot be).
  preload(file) { return this.entry(file).decoded; }
  decoded(file) { return this.pictures.get(file)?.done === true; }

  entry(file) {
    let entry = this.pictures.get(file);
    if (!entry) {
      entry = { image: null, done: false, lastUsed: this.frameNumber, tints: new Map() };
      entry.decoded = this.loadPicture(file).then(image => {
        entry.image = image;
        entry.done = true;
      });
      this.pictures.set(file, entry);
    }
    return entry;
  }

  // Every picture the last frame drew, decoded.
  settled() { return Promise.all([...this.pictures.values()].map(entry => entry.decoded)); }

  // The picture, tinted by a colour other than white; null until decoded.
  picture(file, r, g, b) {
    const entry = this.entry(file);
    entry.lastUsed = this.frameNumber;
    if (!entry.image || (r >= 1 && g >= 1 && b >= 1)) return entry.image;
    const key = `${Math.round(r * 255)},${Math.round(g * 255)},${Math.round(b * 255)}`;
    let tinted = entry.tints.get(key);
    if (!tinted) {
      if (entry.tints.size > 8) entry.tints.clear();
      tinted = tint(entry.image, r, g, b);
      entry.tints.set(key, tinted);
    }
    return tinted;
  }

  text(frame, d, at) {
    const c = this.context;
    const size = d[at + 10], flags = d[at + 11];
    const bold = (flags & 1) !== 0;
    const sx = d[at + 14], sy = d[at + 15];
    const firstLine = d[at + 16], lineCount = d[at + 17], blockWidth = d[at + 18], skip = d[at + 19];
    const align = d[at + 12];
    const { x, y } = textBox(d, at);

    c.save();
    c.translate(x, y);
    c.scale(sx, sy);
    c.font = fontOf(size, bold);
    c.textBaseline = 'alphabetic';
    c.globalAlpha = 1;
    const ascent = this.ascent(size, bold);
    const alpha = clamp01(d[at + 8]);
    const outline = (flags & 2) !== 0;
    if (outline) {
      c.lineJoin = 'round';
      c.lineWidth = 2 * Math.max(1, Math.floor(size / 16));
      c.strokeStyle = rgba(d[at + 20], d[at + 21], d[at + 22], d[at + 23] * alpha);
    }
    c.fillStyle = rgba(d[at + 5], d[at + 6], d[at + 7], alpha);
    const string = d[at + 9];
    const lines = frame.lines;
    for (let i = 0; i < lineCount; i++) {
      const l = (firstLine + i) * 3;
      const begin = lines[l], end = lines[l + 1], width = lines[l + 2];
      if (end <= begin) continue;
      const line = frame.slice(string, begin, end);
      const lx = align === 0 ? 0 : align === 2 ? blockWidth - width : (blockWidth - width) / 2;
      const ly = i * skip + ascent;
      if (outline) c.strokeText(line, lx, ly);
      c.fillText(line, lx, ly);
    }
    c.restore();
  }

  ascent(size, bold) {
    const key = `${size}${bold ? 'b' : ''}`;
    if (!this.ascents.has(key)) this.ascents.set(key, this.measure.metrics(size, bold).ascent);
    return this.ascents.get(key);
  }

  sweep() {
    // What the canvas shows stays, painted lately or not.
    const shown = new Set(this.files);
    for (const [file, entry] of this.pictures) {
      if (entry.lastUsed + KEEP_FRAMES < this.frameNumber && !shown.has(file)) {
        entry.image?.close?.();
        this.pictures.delete(file);
      }
    }
  }
}

// The block of a text's lines in canvas units, placed in its label's rectangle
// (a label without one is as big as its text).
function textBox(d, at) {
  const sx = d[at + 14], sy = d[at + 15];
  const lineCount = d[at + 17], blockWidth = d[at + 18], skip = d[at + 19];
  const w = blockWidth * sx, h = skip * lineCount * sy;
  let [rx, ry, rw, rh] = [d[at + 1], d[at + 2], d[at + 3], d[at + 4]];
  if (rw <= 0) { rx += rw / 2 - w / 2; rw = w; }
  if (rh <= 0) { ry += rh / 2 - h / 2; rh = h; }
  const align = d[at + 12], valign = d[at + 13];
  const x = align === 0 ? rx : align === 2 ? rx + rw - w : rx + (rw - w) / 2;
  const y = valign === 0 ? ry : valign === 2 ? ry + rh - h : ry + (rh - h) / 2;
  return { x, y, w, h };
}

// A command's rectangle in device pixels with its edges on whole pixels (a shown
// one at least a pixel each way): left, top, right, bottom.
function wholePixels(d, at, fit) {
  let [x, y, w, h] = [d[at + 1], d[at + 2], d[at + 3], d[at + 4]];
  if (w < 0) { x += w; w = -w; }
  if (h < 0) { y += h; h = -h; }
  const left = Math.round(fit.left + x * fit.scale), top = Math.round(fit.top + y * fit.scale);
  if (w <= 0 || h <= 0) return [left, top, left, top];
  return [left, top, Math.max(left + 1, Math.round(fit.left + (x + w) * fit.scale)),
    Math.max(top + 1, Math.round(fit.top + (y + h) * fit.scale))];
}

// Device pixels back in canvas units, where the fit's transform puts them: x, y, w, h.
function inCanvasUnits([left, top, right, bottom], fit) {
  return [(left - fit.left) / fit.scale, (top - fit.top) / fit.scale, (right - left) / fit.scale, (bottom - top) / fit.scale];
}

function clamp01(v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

function rgba(r, g, b, a) {
  return `rgba(${Math.round(clamp01(r) * 255)},${Math.round(clamp01(g) * 255)},${Math.round(clamp01(b) * 255)},${clamp01(a)})`;
}

// The picture multiplied by a colour, its alpha kept: what a colour-modulated
// texture shows on the desktop.
function tint(image, r, g, b) {
  const canvas = new OffscreenCanvas(image.width, image.height);
  const c = canvas.getContext('2d');
  c.drawImage(image, 0, 0);
  c.globalCompositeOperation = 'multiply';
  c.fillStyle = rgba(r, g, b, 1);
  c.fillRect(0, 0, image.width, image.height);
  c.globalCompositeOperation = 'destination-in';
  c.drawImage(image, 0, 0);
  return canvas;
}
