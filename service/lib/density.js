'use strict';
// The resolution of a picture, in pixels per metre as PNG and BMP keep it, read from the file
// the program sends and written into the file it gets back, so that a seal exported at 600 dpi
// opens at its own size in a program that reads the resolution. A picture that gives none gets
// none back: libvips' own default (1 pixel a millimetre, 25.4 dpi) would be a wrong size.
//
// A density is { x, y } in pixels per metre, or null.

const PNG_SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const METRES_PER_INCH = 0.0254;

// The density a PNG (pHYs in metres) or BMP (its header's pixels per metre) declares.
function readDensity(bytes) {
  if (bytes.length >= 8 && bytes.subarray(0, 8).equals(PNG_SIGNATURE)) {
    for (let at = 8; at + 8 <= bytes.length; ) {
      const size = bytes.readUInt32BE(at);
      const type = bytes.toString('latin1', at + 4, at + 8);
      if (type === 'IDAT' || at + 12 + size > bytes.length) return null;
      if (type === 'pHYs' && size === 9 && bytes[at + 16] === 1) return positive(bytes.readUInt32BE(at + 8), bytes.readUInt32BE(at + 12));
      at += 12 + size;
    }
    return null;
  }
  if (bytes.length >= 46 && bytes[0] === 0x42 && bytes[1] === 0x4d && bytes.readUInt32LE(14) >= 40)
    return positive(bytes.readInt32LE(38), bytes.readInt32LE(42));
  return null;
}

// Both PNG and BMP keep it in 31 bits.
const positive = (x, y) => (x > 0 && y > 0 && x <= 0x7fffffff && y <= 0x7fffffff ? { x, y } : null);

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

// The PNG with its pHYs chunk saying density, or with none when density is null.
function pngWithDensity(png, density) {
  const parts = [];
  let at = 8;
  let ihdrEnd = 0;
  while (at < png.length) {
    const size = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    if (type === 'IHDR') ihdrEnd = at + 12 + size;
    if (type === 'pHYs') parts.push([at, at + 12 + size]);
    at += 12 + size;
  }
  const pieces = [];
  let from = 0;
  for (const [start, end] of parts) {
    pieces.push(png.subarray(from, start));
    from = end;
  }
  pieces.push(png.subarray(from));
  const out = Buffer.concat(pieces);
  if (!density) return out;
  const chunk = Buffer.alloc(21);
  chunk.writeUInt32BE(9, 0);
  chunk.write('pHYs', 4, 'latin1');
  chunk.writeUInt32BE(density.x, 8);
  chunk.writeUInt32BE(density.y, 12);
  chunk[16] = 1; // the unit is the metre
  chunk.writeUInt32BE(crc32(chunk.subarray(4, 17)), 17);
  // pHYs comes before the first IDAT; straight after IHDR is always so (libvips writes no
  // pHYs before IHDR, so its removal does not move IHDR).
  return Buffer.concat([out.subarray(0, ihdrEnd), chunk, out.subarray(ihdrEnd)]);
}

// Dots per inch as JFIF keeps it, a whole number of 16 bits.
const jfifDots = (perMetre) => Math.min(65535, Math.max(1, Math.round(perMetre * METRES_PER_INCH)));

// The JPEG with a JFIF header saying density in dots per inch; libvips writes none for a
// picture without metadata, and none is written when density is null.
function jpegWithDensity(jpeg, density) {
  if (!density) return jpeg;
  const app0 = Buffer.alloc(18);
  app0.writeUInt16BE(0xffe0, 0);
  app0.writeUInt16BE(16, 2);
  app0.write('JFIF\0', 4, 'latin1');
  app0.writeUInt16BE(0x0102, 9); // version 1.02
  app0[11] = 1; // dots per inch
  app0.writeUInt16BE(jfifDots(density.x), 12);
  app0.writeUInt16BE(jfifDots(density.y), 14);
  // no thumbnail: app0[16] = app0[17] = 0
  let rest = 2;
  if (jpeg.readUInt16BE(2) === 0xffe0 && jpeg.toString('latin1', 6, 11) === 'JFIF\0') rest = 4 + jpeg.readUInt16BE(4);
  return Buffer.concat([jpeg.subarray(0, 2), app0, jpeg.subarray(rest)]);
}

// TIFF options of libvips (sharp) for density: its resolution in pixels per millimetre,
// stated in inches as most readers expect.
const tiffDensity = (density) => (density ? { xres: density.x / 1000, yres: density.y / 1000, resolutionUnit: 'inch' } : {});

// A TIFF must hold a resolution; for a picture that gave none it says 1 : 1 without a unit
// (ResolutionUnit 1), an aspect ratio only.
function tiffWithoutUnit(tiff) {
  const little = tiff.toString('latin1', 0, 2) === 'II';
  const u16 = (at) => (little ? tiff.readUInt16LE(at) : tiff.readUInt16BE(at));
  const u32 = (at) => (little ? tiff.readUInt32LE(at) : tiff.readUInt32BE(at));
  const put16 = (value, at) => (little ? tiff.writeUInt16LE(value, at) : tiff.writeUInt16BE(value, at));
  const put32 = (value, at) => (little ? tiff.writeUInt32LE(value, at) : tiff.writeUInt32BE(value, at));
  const ifd = u32(4);
  for (let i = 0, count = u16(ifd); i < count; ++i) {
    const entry = ifd + 2 + 12 * i;
    const tag = u16(entry);
    if (tag === 296) put16(1, entry + 8);
    // X and YResolution, each one RATIONAL kept where the entry points
    if ((tag === 282 || tag === 283) && u16(entry + 2) === 5 && u32(entry + 4) === 1) {
      put32(1, u32(entry + 8));
      put32(1, u32(entry + 8) + 4);
    }
  }
  return tiff;
}

module.exports = { readDensity, pngWithDensity, jpegWithDensity, tiffDensity, tiffWithoutUnit };
