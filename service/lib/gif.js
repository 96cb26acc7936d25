'use strict';
// GIF of an RGBA picture, in one pass over its pixels and an index of one byte a pixel, which
// is all a GIF of the largest picture (64 megapixels) needs besides the pixels themselves.
//
// A seal is one or two inks over see-through paper, antialiased: a few hundred colours at
// most, written with its own palette, so the ink keeps its colour exactly. A picture of more
// colours gets a palette of 255 made from a sample of its pixels (gifenc's quantiser), each
// pixel the nearest of them, without dithering; the nearest is found once for each colour at
// 6 bits a channel and kept in a table of 256 KiB.

const { GIFEncoder, quantize } = require('gifenc');

// Below this alpha a pixel becomes the palette's transparent entry, as libvips decides too.
const OPAQUE_FROM = 128;
const SLOTS = 1024; // a hash table four times the largest palette
// The quantiser looks at about this many pixels, spread over the whole picture.
const SAMPLE = 1 << 20;

const pixelsOf = ({ data, width, height }) => {
  const aligned = data.byteOffset % 4 === 0 ? data : Buffer.from(data);
  return new Uint32Array(aligned.buffer, aligned.byteOffset, width * height);
};

// Fills index with the picture's own palette; false when it has more colours than that holds.
function exactIndex(pixels, index, palette) {
  // Index 0 is transparent; keys are 0xBBGGRR + 1, so 0 marks a free slot.
  const keys = new Uint32Array(SLOTS);
  const slots = new Uint8Array(SLOTS);
  let last = -1;
  let lastIndex = 0;
  for (let i = 0; i < pixels.length; ++i) {
    const pixel = pixels[i];
    if (pixel === last) {
      index[i] = lastIndex;
      continue;
    }
    last = pixel;
    if (pixel >>> 24 < OPAQUE_FROM) {
      lastIndex = 0;
    } else {
      const key = (pixel & 0xffffff) + 1;
      let slot = Math.imul(key, 0x9e3779b1) >>> 22;
      while (keys[slot] !== 0 && keys[slot] !== key) slot = (slot + 1) & (SLOTS - 1);
      if (keys[slot] === 0) {
        if (palette.length === 256) return false;
        keys[slot] = key;
        slots[slot] = palette.length;
        palette.push([pixel & 0xff, (pixel >>> 8) & 0xff, (pixel >>> 16) & 0xff]);
      }
      lastIndex = slots[slot];
    }
    index[i] = lastIndex;
  }
  return true;
}

// A palette of at most 255 colours for the opaque pixels of a sample.
function sampledPalette(pixels) {
  const step = Math.max(1, Math.floor(pixels.length / SAMPLE));
  const sample = new Uint32Array(Math.ceil(pixels.length / step));
  let taken = 0;
  for (let i = 0; i < pixels.length; i += step) if (pixels[i] >>> 24 >= OPAQUE_FROM) sample[taken++] = pixels[i] | 0xff000000;
  if (taken === 0) return [[0, 0, 0]];
  return quantize(new Uint8Array(sample.buffer, 0, taken * 4), 255, { format: 'rgb565' });
}

// Fills index with the nearest entries of palette (shifted by one: 0 is transparent).
function nearestIndex(pixels, index, palette) {
  const nearest = new Uint8Array(1 << 18); // 0: not looked for yet
  const find = (key) => {
    const r = ((key >>> 12) << 2) | 2;
    const g = (((key >>> 6) & 63) << 2) | 2;
    const b = ((key & 63) << 2) | 2;
    let best = 0;
    let bestDistance = Infinity;
    for (let p = 0; p < palette.length; ++p) {
      const [pr, pg, pb] = palette[p];
      const distance = (pr - r) * (pr - r) + (pg - g) * (pg - g) + (pb - b) * (pb - b);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = p;
      }
    }
    return (nearest[key] = best + 1);
  };
  for (let i = 0; i < pixels.length; ++i) {
    const pixel = pixels[i];
    if (pixel >>> 24 < OPAQUE_FROM) {
      index[i] = 0;
      continue;
    }
    const key = ((pixel & 0xfc) << 10) | ((pixel >>> 4) & 0xfc0) | ((pixel >>> 18) & 0x3f);
    index[i] = nearest[key] || find(key);
  }
}

// GIF bytes of { data, width, height } (RGBA).
function gifOf(picture) {
  const { width, height } = picture;
  const pixels = pixelsOf(picture);
  const index = new Uint8Array(pixels.length);
  let palette = [[0, 0, 0]];
  if (!exactIndex(pixels, index, palette)) {
    palette = [[0, 0, 0], ...sampledPalette(pixels)];
    nearestIndex(pixels, index, palette.slice(1));
  }
  const gif = GIFEncoder({ initialCapacity: Math.max(4096, pixels.length >>> 1) });
  gif.writeFrame(index, width, height, { palette, transparent: true, transparentIndex: 0, repeat: -1 });
  gif.finish();
  return Buffer.from(gif.buffer, 0, gif.bytesView().length);
}

module.exports = { gifOf };
