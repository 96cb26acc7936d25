'use strict';
// Checks a conversion request and turns its text fields into numbers and a picture buffer.
// Every failure is a RequestError whose message is the short reason sent back with HTTP 400.

class RequestError extends Error {
  constructor(message, status = 400) {
    super(message);
    this.status = status;
  }
}

// Decimal text as the program writes it ("600", "2.54", "37.7953", "1e+06"); no hex, no words.
// Each part of the pattern can match in one way only, so a test takes time linear in the text,
// and the text is cut off at a length no size the program writes comes near.
const DECIMAL = /^\+?(?:\d+(?:\.\d*)?|\.\d+)(?:[eE][+-]?\d+)?$/;
const MAX_DECIMAL_LENGTH = 32;
// Standard Base64 with its closing "=" kept and no line breaks.
const BASE64 = /^[A-Za-z0-9+/]*={0,2}$/;

// The largest picture converted: three 42 mm seals a page's width apart at 2000 dpi, the
// program's highest resolution, are about 15900 x 3400 pixels, four in a square 7100 x 7100.
// 64 megapixels take 256 MiB as RGBA, which bounds what a conversion process holds.
const MAX_PIXELS = 64 * 1000 * 1000;
const MAX_SIDE = 20000;
// JSON nesting in a body: the requests are one object of strings.
const MAX_DEPTH = 2;
// Office pictures are placed by their size in EMU, which readers keep in 32 bits.
const MAX_EMU = 2147483647;

const IMAGE_STYLES = ['BMP', 'JPEG', 'TIFF', 'GIF', 'PNG'];

// EMU (English Metric Units) per unit of each Office target's "imgw"/"imgh".
const EMU_PER_UNIT = {
  '/docx': 360000, // centimetres
  '/xls': 9525, // pixels at 96 dpi
  '/power': 914400, // inches
};

// Whether the JSON text opens more than MAX_DEPTH arrays or objects at once, found in one pass
// over the bytes, before the parser builds anything for "[[[[..." of any length.
function nestsTooDeeply(buffer) {
  let depth = 0;
  let inString = false;
  for (let i = 0; i < buffer.length; ++i) {
    const c = buffer[i];
    if (inString) {
      if (c === 0x5c) ++i; // backslash: skip the escaped character
      else if (c === 0x22) inString = false;
    } else if (c === 0x22) {
      inString = true;
    } else if (c === 0x7b || c === 0x5b) {
      if (++depth > MAX_DEPTH) return true;
    } else if (c === 0x7d || c === 0x5d) {
      --depth;
    }
  }
  return false;
}

// A picture's Base64 held as the span of the body that spells it, read from there without
// making a string of it (lib/requests.js).
class Base64Span {
  constructor(buffer, start, end) {
    this.buffer = buffer;
    this.start = start;
    this.end = end;
  }
}

const isSpace = (c) => c === 0x20 || c === 0x09 || c === 0x0a || c === 0x0d;

// The top-level fields of a body that is one object of plain strings (no backslash, no control
// character in any of them), read straight from its bytes: the picture's text would otherwise be
// held three times (the body, its text, the value). "img" stays a Base64Span; later keys replace
// earlier ones, as in JSON.parse. Null for any other body, which JSON.parse then reads.
function scanFields(buffer) {
  const n = buffer.length;
  let i = 0;
  const skip = () => {
    while (i < n && isSpace(buffer[i])) ++i;
  };
  // The end of the string whose opening quote is at i, or -1 when it is not a plain one.
  const string = () => {
    for (let j = i + 1; j < n; ++j) {
      const c = buffer[j];
      if (c === 0x22) return j;
      if (c === 0x5c || c < 0x20) return -1;
    }
    return -1;
  };
  const fields = {};
  skip();
  if (buffer[i] !== 0x7b) return null;
  ++i;
  skip();
  if (buffer[i] === 0x7d) {
    ++i;
  } else {
    for (;;) {
      if (buffer[i] !== 0x22) return null;
      const keyEnd = string();
      if (keyEnd < 0) return null;
      const key = buffer.toString('utf8', i + 1, keyEnd);
      i = keyEnd + 1;
      skip();
      if (buffer[i] !== 0x3a) return null;
      ++i;
      skip();
      if (buffer[i] !== 0x22) return null;
      const valueEnd = string();
      if (valueEnd < 0) return null;
      const value = key === 'img' ? new Base64Span(buffer, i + 1, valueEnd) : buffer.toString('utf8', i + 1, valueEnd);
      // As JSON.parse makes it: an own property, whatever the key ("__proto__" included).
      Object.defineProperty(fields, key, { value, enumerable: true, writable: true, configurable: true });
      i = valueEnd + 1;
      skip();
      if (buffer[i] === 0x2c) {
        ++i;
        skip();
        continue;
      }
      if (buffer[i] !== 0x7d) return null;
      ++i;
      break;
    }
  }
  skip();
  return i === n ? fields : null;
}

// The body's fields; "img" may be a Base64Span (pictureField reads either).
function parseBody(buffer) {
  if (nestsTooDeeply(buffer)) throw new RequestError('body is not JSON of the expected shape (nested too deeply)');
  const fields = scanFields(buffer);
  if (fields) return fields;
  let value;
  try {
    value = JSON.parse(buffer.toString('utf8'));
  } catch (e) {
    throw new RequestError('body is not JSON');
  }
  if (value === null || typeof value !== 'object' || Array.isArray(value))
    throw new RequestError('body is not a JSON object');
  return value;
}

function textField(body, key) {
  const value = body[key];
  if (value === undefined) throw new RequestError(`"${key}" is missing`);
  if (typeof value !== 'string' && !(value instanceof Base64Span)) throw new RequestError(`"${key}" is not a string`);
  return value;
}

function sizeField(body, key) {
  const text = textField(body, key);
  const value = text.length <= MAX_DECIMAL_LENGTH && DECIMAL.test(text) ? Number(text) : NaN;
  if (!Number.isFinite(value) || value <= 0)
    throw new RequestError(`"${key}" is not a finite positive number`);
  return value;
}

function pictureField(body) {
  const text = textField(body, 'img');
  const span = text instanceof Base64Span;
  if (span ? text.end === text.start : text.length === 0) throw new RequestError('"img" is empty');
  if (span) return decodeSpan(text);
  if (text.length % 4 !== 0 || !BASE64.test(text)) throw new RequestError('"img" is not Base64');
  return Buffer.from(text, 'base64');
}

// Base64 text is decoded this many characters at a time (a multiple of 4), so that only this
// much of it is ever a string, small enough for V8's young generation, which frees it at once.
const BASE64_PIECE = 64 * 1024;
const BASE64_INNER = /^[A-Za-z0-9+/]*$/;

// The bytes a Base64Span spells, decoded piece by piece into one buffer of their length.
function decodeSpan({ buffer, start, end }) {
  const length = end - start;
  const padding = buffer[end - 1] === 0x3d ? (buffer[end - 2] === 0x3d ? 2 : 1) : 0;
  if (length % 4 !== 0) throw new RequestError('"img" is not Base64');
  const bytes = Buffer.allocUnsafe((length / 4) * 3 - padding);
  let at = 0;
  for (let from = start; from < end; from += BASE64_PIECE) {
    const to = Math.min(end, from + BASE64_PIECE);
    const text = buffer.toString('latin1', from, to);
    if (!(to === end ? BASE64 : BASE64_INNER).test(text)) throw new RequestError('"img" is not Base64');
    at += bytes.write(text, at, 'base64');
  }
  if (at !== bytes.length) throw new Error(`Base64 of ${length} characters gave ${at} bytes`);
  return bytes;
}

// Width and height a PNG or BMP file declares, read before decoding so that a small file
// claiming a huge picture is refused instead of filling the memory. Null for other files.
function declaredSize(bytes) {
  const png = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  if (bytes.length >= 24 && bytes.subarray(0, 8).equals(png))
    return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
  if (bytes.length >= 34 && bytes[0] === 0x42 && bytes[1] === 0x4d && bytes.readUInt32LE(14) >= 40) {
    const width = Math.abs(bytes.readInt32LE(18));
    const height = Math.abs(bytes.readInt32LE(22));
    // Uncompressed rows (BI_RGB, BI_BITFIELDS) must all be there: the reader fills in whatever
    // a short file lacks, so a few bytes could otherwise stand for a huge picture.
    const bits = bytes.readUInt16LE(28);
    const compression = bytes.readUInt32LE(30);
    const rowBytes = Math.ceil((width * bits) / 32) * 4;
    const uncompressed = compression === 0 || compression === 3;
    if (!uncompressed || bytes.length < bytes.readUInt32LE(10) + rowBytes * height)
      throw new RequestError('"img" is a BMP file that is compressed or cut short');
    return { width, height };
  }
  return null;
}

// A picture over the bound is refused as content too large (413), which the program answers
// by asking for a lower resolution.
function checkPixels(width, height, what) {
  if (width > MAX_SIDE || height > MAX_SIDE || width * height > MAX_PIXELS)
    throw new RequestError(`${what} is too large (at most ${MAX_SIDE} pixels a side, ${MAX_PIXELS} in all)`, 413);
}

function checkedPicture(body) {
  const bytes = pictureField(body);
  const size = declaredSize(bytes);
  if (!size) throw new RequestError('"img" is not a PNG or BMP picture');
  if (size.width === 0 || size.height === 0) throw new RequestError('"img" declares no pixels');
  checkPixels(size.width, size.height, '"img"');
  return { bytes, ...size };
}

// { bytes, width, height, style } for "/img": the size in whole pixels. The program renders the
// picture at the size it asks for, so nothing is ever scaled: a picture of another size is refused.
function imageRequest(body) {
  const width = sizeField(body, 'imgw');
  const height = sizeField(body, 'imgh');
  if (!Number.isInteger(width) || !Number.isInteger(height))
    throw new RequestError('"imgw" and "imgh" must be whole numbers of pixels');
  checkPixels(width, height, 'the requested image');
  const style = textField(body, 'imgStyle');
  if (!IMAGE_STYLES.includes(style))
    throw new RequestError(`"imgStyle" must be one of ${IMAGE_STYLES.join(', ')}`);
  const picture = checkedPicture(body);
  if (picture.width !== width || picture.height !== height)
    throw new RequestError(`"img" is ${picture.width} x ${picture.height} pixels, not the ${width} x ${height} asked for`);
  return { bytes: picture.bytes, width, height, style };
}

// { bytes, width, height, emuWidth, emuHeight } for the Office paths: the size in the target's unit.
function officeRequest(path, body) {
  const width = sizeField(body, 'imgw');
  const height = sizeField(body, 'imgh');
  const emuWidth = Math.round(width * EMU_PER_UNIT[path]);
  const emuHeight = Math.round(height * EMU_PER_UNIT[path]);
  if (emuWidth < 1 || emuHeight < 1) throw new RequestError('the picture size rounds to nothing');
  if (emuWidth > MAX_EMU || emuHeight > MAX_EMU) throw new RequestError('the picture size is too large');
  return { bytes: checkedPicture(body).bytes, width, height, emuWidth, emuHeight };
}

module.exports = {
  RequestError,
  EMU_PER_UNIT,
  MAX_SIDE,
  MAX_PIXELS,
  parseBody,
  Base64Span,
  imageRequest,
  officeRequest,
};
