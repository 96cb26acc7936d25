'use strict';
// GIF of a picture with few colours, written with its own palette. A seal is one or two inks
// over see-through paper, antialiased: a few hundred colours at most, where a palette search
// (libvips' quantiser) would take most of the time and could shift the ink's colour.

const { GIFEncoder } = require('gifenc');

// Below this alpha a pixel becomes the palette's transparent entry, as libvips decides too.
const OPAQUE_FROM = 128;
const SLOTS = 1024; // a hash table four times the largest palette

// GIF bytes of { data, width, height } (RGBA), or null when the picture has more colours than
// a GIF palette holds, for the caller to quantise instead.
function exactGif({ data, width, height }) {
  const count = width * height;
  const aligned = data.byteOffset % 4 === 0 ? data : Buffer.from(data);
  const pixels = new Uint32Array(aligned.buffer, aligned.byteOffset, count);
  const index = new Uint8Array(count);
  // Index 0 is transparent; keys are 0xBBGGRR + 1, so 0 marks a free slot.
  const keys = new Uint32Array(SLOTS);
  const slots = new Uint8Array(SLOTS);
  const palette = [[0, 0, 0]];
  let last = -1;
  let lastIndex = 0;
  for (let i = 0; i < count; ++i) {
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
        if (palette.length === 256) return null;
        keys[slot] = key;
        slots[slot] = palette.length;
        palette.push([pixel & 0xff, (pixel >>> 8) & 0xff, (pixel >>> 16) & 0xff]);
      }
      lastIndex = slots[slot];
    }
    index[i] = lastIndex;
  }
  const gif = GIFEncoder();
  gif.writeFrame(index, width, height, { palette, transparent: true, transparentIndex: 0, repeat: -1 });
  gif.finish();
  return Buffer.from(gif.bytesView());
}

module.exports = { exactGif };
