// What the web build reads of the game's pictures and clips for the asset
// manifest, and whether each is whole: a file cut short or damaged throws
// DamagedFile, which the build reports by the file's name.

import zlib from 'node:zlib';

export class DamagedFile extends Error {}

const PNG_SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const PNG_LARGEST = 0x7fffffff;  // a PNG's width and height are at most 2^31 - 1

// A PNG's width and height, and the frame a trimmed one names before its pixels
// (offset in oFFs, size in vpAg, both in pixels) as [x, y, width, height] when
// both chunks are sound; the engine checks that the frame holds the picture.
// Every chunk must be whole with its CRC, from IHDR first to IEND last.
export function pictureSize(bytes) {
  if (bytes.length < 8 || !bytes.subarray(0, 8).equals(PNG_SIGNATURE)) throw new DamagedFile('not a PNG picture');
  let size = null;
  const named = {};
  for (let at = 8; ;) {
    if (at + 12 > bytes.length) throw new DamagedFile(`cut at byte ${bytes.length}, before its end chunk`);
    const length = bytes.readUInt32BE(at), type = bytes.toString('latin1', at + 4, at + 8);
    const end = at + 12 + length;
    if (length > PNG_LARGEST || end > bytes.length) throw new DamagedFile(`cut inside its ${type} chunk at byte ${at}`);
    if (zlib.crc32(bytes.subarray(at + 4, end - 4)) !== bytes.readUInt32BE(end - 4))
      throw new DamagedFile(`the ${type} chunk at byte ${at} fails its CRC`);
    if (!size) {
      if (type !== 'IHDR' || length !== 13) throw new DamagedFile('does not begin with its header chunk');
      size = { width: bytes.readUInt32BE(at + 8), height: bytes.readUInt32BE(at + 12) };
      if (!size.width || !size.height || size.width > PNG_LARGEST || size.height > PNG_LARGEST)
        throw new DamagedFile(`a picture of ${size.width} x ${size.height}`);
    }
    if (length === 9 && bytes[at + 16] === 0) {
      if (type === 'oFFs') named.offset = [bytes.readInt32BE(at + 8), bytes.readInt32BE(at + 12)];
      if (type === 'vpAg') named.page = [bytes.readUInt32BE(at + 8), bytes.readUInt32BE(at + 12)];
    }
    if (type === 'IEND') {
      if (end !== bytes.length) throw new DamagedFile(`${bytes.length - end} bytes after its end chunk`);
      break;
    }
    at = end;
  }
  if (named.offset && named.page) size.frame = [...named.offset, ...named.page];
  return size;
}

// Ogg's page CRC: polynomial 0x04c11db7, most significant bit first, over the page
// with its CRC field as zeros.
const OGG_CRC_TABLE = Uint32Array.from({ length: 256 }, (_, byte) => {
  let r = byte << 24;
  for (let bit = 0; bit < 8; bit++) r = r & 0x80000000 ? (r << 1) ^ 0x04c11db7 : r << 1;
  return r >>> 0;
});

function oggCrc(page) {
  let crc = 0;
  for (let i = 0; i < page.length; i++) {
    const byte = i >= 22 && i < 26 ? 0 : page[i];
    crc = ((crc << 8) ^ OGG_CRC_TABLE[((crc >>> 24) ^ byte) & 0xff]) >>> 0;
  }
  return crc;
}

const END_OF_STREAM = 4;
const VORBIS_IDENTIFICATION = Buffer.from('\x01vorbis', 'latin1');

// Seconds of an Ogg Vorbis clip: its last page's granule over its sample rate.
export function clipLength(bytes) {
  const { rate, samples } = clipTiming(bytes);
  return samples / rate;
}

// An Ogg Vorbis clip's sample rate (from its first page) and its samples (its last
// page's granule: the samples played by its end), which is what the module reads of
// a clip to learn its length. The file must be whole pages, each with its CRC, from
// the first, which names the rate, to the stream's end.
export function clipTiming(bytes) {
  let rate = 0;
  for (let at = 0; ;) {
    if (at && at === bytes.length) throw new DamagedFile(`cut at byte ${at}, before the stream's end`);
    const page = bytes.toString('latin1', at, at + 4) === 'OggS' && bytes[at + 4] === 0;
    if (!page && !at) throw new DamagedFile('not an Ogg clip');
    if (!page) throw new DamagedFile(`no page at byte ${at}`);
    const cut = () => new DamagedFile(`cut inside the page at byte ${at}`);
    if (at + 27 > bytes.length) throw cut();
    const segments = bytes[at + 26], bodyAt = at + 27 + segments;
    if (bodyAt > bytes.length) throw cut();
    let end = bodyAt;
    for (let i = at + 27; i < bodyAt; i++) end += bytes[i];
    if (end > bytes.length) throw cut();
    if (oggCrc(bytes.subarray(at, end)) !== bytes.readUInt32LE(at + 22)) throw new DamagedFile(`the page at byte ${at} fails its CRC`);
    if (at === 0) {
      if (end - bodyAt < 16 || !bytes.subarray(bodyAt, bodyAt + 7).equals(VORBIS_IDENTIFICATION))
        throw new DamagedFile('its first page is not a Vorbis header');
      rate = bytes.readUInt32LE(bodyAt + 12);
      if (!rate) throw new DamagedFile('a sample rate of 0');
    }
    if (bytes[at + 5] & END_OF_STREAM) {
      if (end !== bytes.length) throw new DamagedFile(`${bytes.length - end} bytes after the stream's end`);
      const granule = bytes.readBigInt64LE(at + 6);
      if (granule < 0n) throw new DamagedFile('its last page ends no sample');
      return { rate, samples: Number(granule) };
    }
    at = end;
  }
}
