'use strict';
// The four conversions. Each takes a checked request (lib/requests.js) and returns the finished
// file as a Buffer; nothing is written to disk.

const { Jimp } = require('jimp');
const docx = require('docx');
const ExcelJS = require('exceljs');
const PptxGenJS = require('pptxgenjs');
const { RequestError } = require('./requests');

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

async function decode(bytes) {
  try {
    return await Jimp.fromBuffer(bytes);
  } catch (e) {
    throw new RequestError('"img" cannot be decoded');
  }
}

// The picture in the format "imgStyle" names, at imgw x imgh pixels. PNG and GIF keep the
// transparency the program made; BMP, JPEG and TIFF get what the program sent (opaque).
async function toImage({ bytes, width, height, style }) {
  const image = await decode(bytes);
  if (image.bitmap.width !== width || image.bitmap.height !== height) image.resize({ w: width, h: height });
  const type = IMAGE_TYPES[style];
  return { body: await image.getBuffer(type.mime), type: type.mime };
}

async function asPng(bytes) {
  const image = await decode(bytes);
  return image.getBuffer('image/png');
}

// EMU to the 96-dpi pixels that docx and exceljs take for a picture's size (both multiply by 9525).
const emuToPixels = (emu) => emu / 9525;

// Word: one paragraph holding the picture at imgw x imgh centimetres.
async function toWord(request) {
  const png = await asPng(request.bytes);
  const document = new docx.Document({
    sections: [
      {
        children: [
          new docx.Paragraph({
            children: [
              new docx.ImageRun({
                type: 'png',
                data: png,
                transformation: { width: emuToPixels(request.emuWidth), height: emuToPixels(request.emuHeight) },
                altText: { name: 'seal', title: 'seal', description: 'seal' },
              }),
            ],
          }),
        ],
      },
    ],
  });
  return docx.Packer.toBuffer(document);
}

// Excel: one sheet with the picture at imgw x imgh pixels (96 dpi), its top left corner in A1.
async function toExcel(request) {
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

module.exports = { convert, IMAGE_TYPES };
