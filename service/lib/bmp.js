'use strict';
// BMP as the program writes it and as the service returns it, which libvips does not read or
// write: uncompressed rows of 24 or 32 bits, bottom-up or top-down. Other BMP files (palettes,
// 16 bits) return null from decodeBmp and are left to a general reader.

// { data, width, height } with RGBA data (RGB when channels is 3), or null for a BMP this
// reader leaves alone. The caller has checked that the file holds every row it declares
// (lib/requests.js).
function decodeBmp(bytes, channels = 4) {
  const offset = bytes.readUInt32LE(10);
  const headerSize = bytes.readUInt32LE(14);
  const width = bytes.readInt32LE(18);
  const declaredHeight = bytes.readInt32LE(22);
  const bits = bytes.readUInt16LE(28);
  const compression = bytes.readUInt32LE(30);
  if (width <= 0 || declaredHeight === 0 || (bits !== 24 && bits !== 32)) return null;
  // Qt writes 32-bit files with BI_BITFIELDS masks for BGRA order; any other order is left alone.
  let alpha = false;
  if (compression === 3) {
    if (bits !== 32 || headerSize < 52) return null;
    const masks = [0, 1, 2].map((i) => bytes.readUInt32LE(54 + 4 * i));
    if (masks[0] !== 0xff0000 || masks[1] !== 0xff00 || masks[2] !== 0xff) return null;
    alpha = headerSize >= 56 && bytes.readUInt32LE(66) === 0xff000000;
  } else if (compression !== 0) {
    return null;
  }
  const height = Math.abs(declaredHeight);
  const step = bits / 8;
  const rowBytes = Math.ceil((width * bits) / 32) * 4;
  const data = Buffer.allocUnsafe(width * height * channels);
  for (let y = 0; y < height; ++y) {
    const row = offset + rowBytes * (declaredHeight > 0 ? height - 1 - y : y);
    let at = y * width * channels;
    for (let x = 0, from = row; x < width; ++x, from += step, at += channels) {
      data[at] = bytes[from + 2];
      data[at + 1] = bytes[from + 1];
      data[at + 2] = bytes[from];
      if (channels === 4) data[at + 3] = alpha ? bytes[from + 3] : 255;
    }
  }
  return { data, width, height };
}

function bmpHeader(width, height, density) {
  const rowBytes = Math.ceil((width * 3) / 4) * 4;
  const out = Buffer.alloc(54);
  out.write('BM', 0, 'latin1');
  out.writeUInt32LE(54 + rowBytes * height, 2);
  out.writeUInt32LE(54, 10);
  out.writeUInt32LE(40, 14);
  out.writeInt32LE(width, 18);
  out.writeInt32LE(height, 22);
  out.writeUInt16LE(1, 26);
  out.writeUInt16LE(24, 28);
  out.writeUInt32LE(rowBytes * height, 34);
  out.writeInt32LE(density ? density.x : 0, 38);
  out.writeInt32LE(density ? density.y : 0, 42);
  return out;
}

// The same file as encodeBmp, made from top-down RGB rows (3 bytes a pixel) in their own
// buffer, which it takes over: the rows become the file's in place, so the largest picture is
// held once (192 MB) instead of as RGBA and BMP at once. The file is its parts one after
// another: the header, then the rows, bottom row first, each followed by its padding to
// 4 bytes when it needs some.
function bmpFromRgb({ data, width, height, density = null }) {
  const row = width * 3;
  for (let i = 0; i < data.length; i += 3) {
    const red = data[i];
    data[i] = data[i + 2];
    data[i + 2] = red;
  }
  const parts = [bmpHeader(width, height, density)];
  const padding = Math.ceil(row / 4) * 4 - row;
  if (padding > 0) {
    const zeros = Buffer.alloc(padding);
    for (let y = height - 1; y >= 0; --y) parts.push(data.subarray(y * row, (y + 1) * row), zeros);
    return parts;
  }
  const spare = Buffer.allocUnsafe(row);
  for (let top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
    data.copy(spare, 0, top * row, (top + 1) * row);
    data.copy(data, top * row, bottom * row, (bottom + 1) * row);
    spare.copy(data, bottom * row);
  }
  parts.push(data);
  return parts;
}

// A 24-bit bottom-up BMP of RGBA pixels, alpha dropped (the format is opaque), with the
// density in pixels per metre ({ x, y }; 0, which says none, without one).
function encodeBmp({ data, width, height, density = null }) {
  const rowBytes = Math.ceil((width * 3) / 4) * 4;
  const out = Buffer.alloc(54 + rowBytes * height);
  bmpHeader(width, height, density).copy(out);
  for (let y = 0; y < height; ++y) {
    let to = 54 + rowBytes * (height - 1 - y);
    for (let x = 0, from = y * width * 4; x < width; ++x, from += 4, to += 3) {
      out[to] = data[from + 2];
      out[to + 1] = data[from + 1];
      out[to + 2] = data[from];
    }
  }
  return out;
}

module.exports = { decodeBmp, encodeBmp, bmpFromRgb };
