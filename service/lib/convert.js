'use strict';
// The four conversions. Each takes a checked request (lib/requests.js) and returns the finished
// file as a Buffer ({ body }), or as the buffers it is made of one after another ({ parts });
// nothing is written to disk. Pictures are decoded and encoded by libvips
// (sharp), BMP by lib/bmp.js (jimp for the kinds it leaves), as libvips does neither, and GIF
// by lib/gif.js, which needs less memory for the largest picture than libvips' quantiser.
//
// Memory: the largest picture (64 megapixels) is 256 MiB decoded; a conversion holds that
// once, with its encoder's output, and the Office documents take a PNG as it came, without
// decoding it into memory at all.

const sharp = require('sharp');
const { RequestError, MAX_PIXELS } = require('./requests');
const { decodeBmp, encodeBmp, bmpFromRgb } = require('./bmp');
const { gifOf } = require('./gif');
const { readDensity, pngWithDensity, jpegWithDensity, tiffDensity, tiffWithoutUnit } = require('./density');

// The other libraries load when first used: together they take seconds to load, which would
// hold up every new worker's first image.
const later = (name) => {
  let library;
  return () => (library ??= require(name));
};
const jimp = later('jimp');
const docxLibrary = later('docx');
const excelLibrary = later('exceljs');
const powerPointLibrary = later('pptxgenjs');

// Each conversion is made once; keeping decoded pictures round only holds memory.
sharp.cache(false);

const IMAGE_TYPES = {
  BMP: { mime: 'image/bmp', ext: 'bmp' },
  JPEG: { mime: 'image/jpeg', ext: 'jpg' },
  TIFF: { mime: 'image/tiff', ext: 'tif' },
  GIF: { mime: 'image/gif', ext: 'gif' },
  PNG: { mime: 'image/png', ext: 'png' },
};

const OFFICE_TYPES = {
  '/docx': 'application/vnd.openxmlformats-officedocument.wordprocessingml.document',
  '/xls': 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet',
  '/power': 'application/vnd.openxmlformats-officedocument.presentationml.presentation',
};

const isBmp = (bytes) => bytes[0] === 0x42 && bytes[1] === 0x4d;

// The picture as RGBA pixels: { data, width, height, density }, the density in pixels per
// metre as the file declares it (lib/density.js). The size it declares has been bounded
// (lib/requests.js); libvips is held to the same bound and to an undamaged file.
async function decode(bytes) {
  return { ...(await decodePixels(bytes)), density: readDensity(bytes) };
}

async function decodePixels(bytes) {
  try {
    if (isBmp(bytes)) {
      const picture = decodeBmp(bytes);
      if (picture) return picture;
      const image = await jimp().Jimp.fromBuffer(bytes);
      return { data: image.bitmap.data, width: image.bitmap.width, height: image.bitmap.height };
    }
    const { data, info } = await sharp(bytes, { limitInputPixels: MAX_PIXELS, failOn: 'error' })
      .ensureAlpha()
      .raw()
      .toBuffer({ resolveWithObject: true });
    return { data, width: info.width, height: info.height };
  } catch (e) {
    throw new RequestError('"img" cannot be decoded');
  }
}

// The picture as top-down RGB pixels, alpha dropped, as BMP takes them: { data, width, height }.
async function decodeRgb(bytes) {
  try {
    if (isBmp(bytes)) {
      const picture = decodeBmp(bytes, 3);
      if (picture) return picture;
    } else {
      const { data, info } = await sharp(bytes, { limitInputPixels: MAX_PIXELS, failOn: 'error' })
        .removeAlpha()
        .toColourspace('srgb')
        .raw()
        .toBuffer({ resolveWithObject: true });
      if (info.channels !== 3) throw new Error(`${info.channels} channels`);
      return { data, width: info.width, height: info.height };
    }
  } catch (e) {
    throw new RequestError('"img" cannot be decoded');
  }
  const { data, width, height } = await decodePixels(bytes);
  const rgb = Buffer.allocUnsafe(width * height * 3);
  for (let from = 0, to = 0; to < rgb.length; from += 4, to += 3) data.copy(rgb, to, from, from + 3);
  return { data: rgb, width, height };
}

const pixels = ({ data, width, height }) => sharp(data, { raw: { width, height, channels: 4 } });

// GIF keeps one colour for "transparent": pixels the program made see-through stay so, the ink
// keeps its colour. A seal's few colours make the palette as they are; a picture of more
// colours gets a palette searched for it, without dithering (lib/gif.js).
// Every format but GIF carries the picture's density.
const ENCODERS = {
  BMP: async (picture) => encodeBmp(picture),
  JPEG: async (picture) => jpegWithDensity(await pixels(picture).removeAlpha().jpeg({ quality: 90 }).toBuffer(), picture.density),
  TIFF: async (picture) => {
    const tiff = await pixels(picture).removeAlpha().tiff({ compression: 'lzw', ...tiffDensity(picture.density) }).toBuffer();
    return picture.density ? tiff : tiffWithoutUnit(tiff);
  },
  GIF: async (picture) => gifOf(picture),
  PNG: async (picture) => pngWithDensity(await pixels(picture).png().toBuffer(), picture.density),
};

// The picture in the format "imgStyle" names, at its own size, which is imgw x imgh (checked).
// PNG and GIF keep the transparency the program made; BMP, JPEG and TIFF get what the program
// sent (opaque).
// The request's picture is let go of here as soon as it is decoded (the request keeps none),
// and the decoded pixels once encoded: of the largest picture each stage is hundreds of MB.
// BMP is made from RGB rows in place, and comes back as parts (lib/bmp.js).
async function toImage(request) {
  const { width, height, style } = request;
  let bytes = request.bytes;
  request.bytes = null;
  const density = readDensity(bytes);
  let picture = style === 'BMP' ? await decodeRgb(bytes) : await decodePixels(bytes);
  bytes = null;
  letGo(width * height);
  if (picture.width !== width || picture.height !== height) throw new RequestError('"img" is not the size asked for');
  picture.density = density;
  const type = IMAGE_TYPES[style];
  if (style === 'BMP') return { parts: bmpFromRgb(picture), type: type.mime };
  const body = await ENCODERS[style](picture);
  picture = null;
  letGo(width * height);
  return { body, type: type.mime };
}

// The buffers of a large picture's stage that nothing refers to any more go back to the
// system now: V8 would otherwise keep them until it needs a collection for room of its own,
// with the next stage's on top. Small pictures leave it to V8.
const COLLECT_PIXELS = 4 * 1000 * 1000;
function letGo(pixelCount) {
  if (pixelCount >= COLLECT_PIXELS && global.gc) global.gc();
}

const isPng = (bytes) => bytes.length >= 8 && bytes.readUInt32BE(0) === 0x89504e47 && bytes.readUInt32BE(4) === 0x0d0a1a0a;

// The picture of an Office request as PNG. A PNG, as the program sends, goes in as it came,
// with its own density: it is only decoded once, in strips, keeping one channel (a quarter of
// its pixels' size), so that a damaged one is refused as before. A BMP is converted.
async function asPng(bytes) {
  if (!isPng(bytes)) return ENCODERS.PNG(await decode(bytes));
  try {
    await sharp(bytes, { limitInputPixels: MAX_PIXELS, failOn: 'error', sequentialRead: true }).extractChannel(0).raw().toBuffer();
  } catch (e) {
    throw new RequestError('"img" cannot be decoded');
  }
  return bytes;
}

// EMU to the 96-dpi pixels that docx and exceljs take for a picture's size (both multiply by 9525).
const emuToPixels = (emu) => emu / 9525;

// Word: one paragraph holding the picture at imgw x imgh centimetres. docx names a picture by
// a hash of its bytes, computed in JavaScript (seconds for the largest picture): it is given
// the PNG's header to name it by, and the whole PNG goes into the file under that name.
async function toWord(request) {
  const docx = docxLibrary();
  const png = await asPng(request.bytes);
  const header = png.subarray(0, 33);
  const document = new docx.Document({
    sections: [
      {
        children: [
          new docx.Paragraph({
            children: [
              new docx.ImageRun({
                type: 'png',
                data: header,
                transformation: { width: emuToPixels(request.emuWidth), height: emuToPixels(request.emuHeight) },
                altText: { name: 'seal', title: 'seal', description: 'seal' },
              }),
            ],
          }),
        ],
      },
    ],
  });
  // As docx.Packer.toBuffer, but the picture, PNG already, is stored rather than compressed
  // once more: that would only take seconds and another copy of it.
  const zip = docx.Packer.compiler.compile(document, undefined, []);
  const media = zip.file(/^word\/media\//);
  if (media.length !== 1) throw new Error(`a Word document with ${media.length} pictures`);
  zip.file(media[0].name, png, { binary: true, compression: 'STORE' });
  return zip.generateAsync({ type: 'nodebuffer', mimeType: OFFICE_TYPES['/docx'], compression: 'DEFLATE' });
}

// Excel: one sheet with the picture at imgw x imgh pixels (96 dpi), its top left corner in A1.
async function toExcel(request) {
  const ExcelJS = excelLibrary();
  const png = await asPng(request.bytes);
  const workbook = new ExcelJS.Workbook();
  const sheet = workbook.addWorksheet('Sheet1');
  const id = workbook.addImage({ buffer: png, extension: 'png' });
  sheet.addImage(id, {
    tl: { col: 0, row: 0 },
    ext: { width: emuToPixels(request.emuWidth), height: emuToPixels(request.emuHeight) },
    editAs: 'oneCell',
  });
  return Buffer.from(await workbook.xlsx.writeBuffer());
}

// PowerPoint: one slide with the picture at imgw x imgh inches in its middle. The slide is the
// usual 10 x 5.625 inches, grown where the picture is larger.
async function toPowerPoint(request) {
  const PptxGenJS = powerPointLibrary();
  const png = await asPng(request.bytes);
  const w = request.emuWidth / 914400;
  const h = request.emuHeight / 914400;
  const pptx = new PptxGenJS();
  const slideW = Math.max(10, w);
  const slideH = Math.max(5.625, h);
  pptx.defineLayout({ name: 'SEAL', width: slideW, height: slideH });
  pptx.layout = 'SEAL';
  const slide = pptx.addSlide();
  slide.addImage({
    data: 'image/png;base64,' + png.toString('base64'),
    x: (slideW - w) / 2,
    y: (slideH - h) / 2,
    w,
    h,
  });
  return pptx.write({ outputType: 'nodebuffer' });
}

// Runs every decoder and encoder once on tiny pictures, before a process takes its first job:
// otherwise the first request of each format in every fresh process (and processes are
// replaced after large pictures) pays for libvips loading that format's code and V8 compiling
// the encoders written here. The pictures have few colours and many (GIF takes both ways).
async function warmUp() {
  const width = 24;
  const height = 16;
  const many = Buffer.alloc(width * height * 4);
  for (let i = 0; i < width * height; ++i) many.writeUInt32BE((Math.imul(i, 0x9e3779b1) | 0xff) >>> 0, 4 * i);
  const few = Buffer.alloc(width * height * 4, 0xff);
  few.fill(0, 0, few.length / 2);
  for (const data of [many, few]) {
    const picture = { data, width, height, density: { x: 23622, y: 23622 } };
    for (const bytes of [await ENCODERS.PNG(picture), encodeBmp(picture)]) {
      for (const style of ['PNG', 'BMP']) await toImage({ bytes, width, height, style });
    }
    for (const encode of Object.values(ENCODERS)) await encode(picture);
  }
}

async function convert(path, request) {
  switch (path) {
    case '/img':
      return toImage(request);
    case '/docx':
      return { body: await toWord(request), type: OFFICE_TYPES[path] };
    case '/xls':
      return { body: await toExcel(request), type: OFFICE_TYPES[path] };
    case '/power':
      return { body: await toPowerPoint(request), type: OFFICE_TYPES[path] };
    default:
      throw new Error(`no conversion for ${path}`);
  }
}

module.exports = { convert, warmUp, letGo, IMAGE_TYPES };
