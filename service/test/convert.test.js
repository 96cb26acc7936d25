'use strict';
// What the service makes: each file decodes as its format, at the size asked for.

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const JSZip = require('jszip');
const { Jimp } = require('jimp');
const { startServer, postJson, sealPicture } = require('./helpers');

let service;
let png;
let bmp;
before(async () => {
  service = await startServer();
  png = (await sealPicture(40, 30)).toString('base64');
  bmp = (await sealPicture(40, 30, 'image/bmp')).toString('base64');
});
after(() => service.close());

const IMAGES = [
  // imgStyle, sent picture, the reply's leading bytes, whether transparency survives
  ['BMP', () => bmp, Buffer.from('BM'), false],
  ['JPEG', () => bmp, Buffer.from([0xff, 0xd8, 0xff]), false],
  ['TIFF', () => bmp, Buffer.from('MM\x00\x2a', 'latin1'), false],
  ['GIF', () => png, Buffer.from('GIF8'), true],
  ['PNG', () => png, Buffer.from([0x89, 0x50, 0x4e, 0x47]), true],
];

for (const [style, picture, magic, transparent] of IMAGES) {
  test(`/img makes ${style} at the size asked for`, async () => {
    for (const [w, h] of [[40, 30], [80, 45]]) {
      const reply = await postJson(service.port, '/img', { img: picture(), imgStyle: style, imgh: String(h), imgw: String(w) });
      assert.equal(reply.status, 200, reply.body.toString());
      assert.deepEqual(reply.body.subarray(0, magic.length), magic);
      const image = await Jimp.fromBuffer(reply.body);
      assert.deepEqual([image.bitmap.width, image.bitmap.height], [w, h]);
      // JPEG is lossy: red within a few levels.
      const right = image.getPixelColor(w - 2, h / 2);
      assert.ok(right >>> 24 >= 0xf0 && ((right >>> 16) & 0xff) <= 0x10 && (right & 0xff) === 0xff, 'the right half stays red');
      if (transparent) assert.equal(image.getPixelColor(1, 1) & 0xff, 0, 'the white half stays transparent');
    }
  });
}

async function unzip(body, name) {
  const zip = await JSZip.loadAsync(body);
  const entry = zip.file(name);
  assert.ok(entry, `${name} is in the file`);
  return entry.async('string');
}

const OFFICE = [
  // path, sizes sent, the part holding the picture, its extent element, EMU expected
  ['/docx', ['2.54', '1.5'], 'word/document.xml', 'wp:extent', [914400, 540000]],
  ['/xls', ['96', '37.7953'], 'xl/drawings/drawing1.xml', 'xdr:ext', [914400, 359999.7]],
  ['/power', ['1', '0.5'], 'ppt/slides/slide1.xml', 'a:ext', [914400, 457200]],
];

for (const [path, [w, h], part, element, emu] of OFFICE) {
  test(`${path} holds one picture of the size sent`, async () => {
    const reply = await postJson(service.port, path, { img: png, imgh: h, imgw: w });
    assert.equal(reply.status, 200, reply.body.toString());
    const xml = await unzip(reply.body, part);
    const extents = [...xml.matchAll(new RegExp(`<${element} cx="(\\d+)" cy="(\\d+)"`, 'g'))]
      .map((m) => [Number(m[1]), Number(m[2])])
      .filter(([cx, cy]) => cx > 0 || cy > 0);
    assert.equal(extents.length, 1, xml);
    assert.ok(Math.abs(extents[0][0] - emu[0]) <= 1 && Math.abs(extents[0][1] - emu[1]) <= 1, `${extents[0]} vs ${emu}`);
    const zip = await JSZip.loadAsync(reply.body);
    const media = Object.keys(zip.files).filter((n) => /media\/.+\.png$/.test(n));
    assert.equal(media.length, 1);
    const image = await Jimp.fromBuffer(await zip.file(media[0]).async('nodebuffer'));
    assert.deepEqual([image.bitmap.width, image.bitmap.height], [40, 30]);
  });
}

test('/xls anchors the picture at A1', async () => {
  const reply = await postJson(service.port, '/xls', { img: png, imgh: '30', imgw: '40' });
  const xml = await unzip(reply.body, 'xl/drawings/drawing1.xml');
  assert.match(xml, /<xdr:from><xdr:col>0<\/xdr:col><xdr:colOff>0<\/xdr:colOff><xdr:row>0<\/xdr:row><xdr:rowOff>0<\/xdr:rowOff><\/xdr:from>/);
});

test('/power grows the slide for a picture larger than it', async () => {
  const reply = await postJson(service.port, '/power', { img: png, imgh: '8', imgw: '12' });
  const xml = await unzip(reply.body, 'ppt/presentation.xml');
  assert.match(xml, /<p:sldSz cx="10972800" cy="7315200"/);
});
