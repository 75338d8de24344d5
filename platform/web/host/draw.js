// Draws a frame's commands (platform/web/FrameBuffer.h) on a 2D canvas. The
// commands are in canvas units; one transform, the fit the module computed, maps
// them to the canvas's device pixels. Pictures are decoded once and kept while
// drawn; tinted copies of them are made once per colour.

import { STRIDE } from './game.js';

const FONT_FAMILY = '"Noto Sans CJK KR", "Noto Sans CJK JP", "Noto Sans KR", "Noto Sans JP", sans-serif';
const KEEP_FRAMES = 600;  // a picture not drawn for this long is let go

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
  }

  draw(frame, fit) {
    const c = this.context;
    this.frameNumber++;
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.globalAlpha = 1;
    c.fillStyle = '#000';
    c.fillRect(0, 0, this.canvas.width, this.canvas.height);
    // The canvas fits whole; the rest of the screen shows more of it.
    c.setTransform(fit.scale, 0, 0, fit.scale, fit.left, fit.top);
    c.save();
    const d = frame.commands;
    for (let i = 0; i < frame.count; i++) {
      const at = i * STRIDE;
      switch (d[at]) {
        case 0: this.sprite(frame, d, at); break;
        case 1: this.text(frame, d, at); break;
        case 2: this.fill(d, at); break;
        case 3: c.save(); c.beginPath(); c.rect(d[at + 1], d[at + 2], d[at + 3], d[at + 4]); c.clip(); break;
        case 4: c.restore(); break;
      }
    }
    c.restore();
    this.lastCount = frame.count;
    if (this.frameNumber % 60 === 0) this.sweep();
  }

  fill(d, at) {
    const c = this.context;
    c.globalAlpha = 1;
    c.fillStyle = rgba(d[at + 5], d[at + 6], d[at + 7], d[at + 8]);
    c.fillRect(d[at + 1], d[at + 2], d[at + 3], d[at + 4]);
  }

  sprite(frame, d, at) {
    const file = frame.string(d[at + 9]);
    const image = this.picture(file, d[at + 5], d[at + 6], d[at + 7]);
    if (!image) return;
    const c = this.context;
    const [x, y, w, h] = [d[at + 1], d[at + 2], d[at + 3], d[at + 4]];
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
    const w = blockWidth * sx, h = skip * lineCount * sy;
    // The label's rectangle; a label without one is as big as its text.
    let [rx, ry, rw, rh] = [d[at + 1], d[at + 2], d[at + 3], d[at + 4]];
    if (rw <= 0) { rx += rw / 2 - w / 2; rw = w; }
    if (rh <= 0) { ry += rh / 2 - h / 2; rh = h; }
    const align = d[at + 12], valign = d[at + 13];
    const x = align === 0 ? rx : align === 2 ? rx + rw - w : rx + (rw - w) / 2;
    const y = valign === 0 ? ry : valign === 2 ? ry + rh - h : ry + (rh - h) / 2;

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
    for (const [file, entry] of this.pictures) {
      if (entry.lastUsed + KEEP_FRAMES < this.frameNumber) {
        entry.image?.close?.();
        this.pictures.delete(file);
      }
    }
  }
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
