'use strict';
// What the service makes: each file decodes as its format, at the size asked for.

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const JSZip = require('jszip');
const { Jimp } = require('jimp');
const sharp = require('sharp');
const { startServer, postJson, sealPicture } = require('./helpers');

let service;
let png;
before(async () => {
  service = await startServer();
  png = (await sealPicture(40, 30)).toString('base64');
});
after(() => service.close());

const IMAGES = [
  // imgStyle, the format the program sends it in, the reply's leading bytes, whether
  // transparency survives
  ['BMP', 'image/bmp', [Buffer.from('BM')], false],
  ['JPEG', 'image/bmp', [Buffer.from([0xff, 0xd8, 0xff])], false],
  ['TIFF', 'image/bmp', [Buffer.from('II\x2a\x00', 'latin1'), Buffer.from('MM\x00\x2a', 'latin1')], false],
  ['GIF', 'image/png', [Buffer.from('GIF8')], true],
  ['PNG', 'image/png', [Buffer.from([0x89, 0x50, 0x4e, 0x47])], true],
];

for (const [style, sent, magics, transparent] of IMAGES) {
  test(`/img makes ${style} at the picture's size`, async () => {
    for (const [w, h] of [[40, 30], [81, 45]]) {
      const picture = (await sealPicture(w, h, sent)).toString('base64');
      const reply = await postJson(service.port, '/img', { img: picture, imgStyle: style, imgh: String(h), imgw: String(w) });
      assert.equal(reply.status, 200, reply.body.toString());
      assert.ok(magics.some((m) => reply.body.subarray(0, m.length).equals(m)), `${style} starts ${reply.body.subarray(0, 4).toString('hex')}`);
      const image = await Jimp.fromBuffer(reply.body);
      assert.deepEqual([image.bitmap.width, image.bitmap.height], [w, h]);
      // JPEG is lossy: red within a few levels.
      for (const x of [Math.ceil(w / 2) + 1, w - 2]) {
        const ink = image.getPixelColor(x, Math.floor(h / 2));
        assert.ok(ink >>> 24 >= 0xf0 && ((ink >>> 16) & 0xff) <= 0x10 && (ink & 0xff) === 0xff, `${x}: the right half stays red`);
      }
      const paper = image.getPixelColor(1, 1);
      if (transparent) assert.equal(paper & 0xff, 0, 'the white half stays transparent');
      else assert.ok(paper >>> 8 >= 0xf0f0f0 && (paper & 0xff) === 0xff, 'the white half stays opaque white');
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

test('BMP files of 24 and 32 bits, either way up, are read as their pixels', async () => {
  const { decodeBmp, encodeBmp } = require('../lib/bmp');
  // 3 x 2 pixels, each its own colour; the top row's alpha 0x80.
  const rgba = Buffer.from([
    0x10, 0x20, 0x30, 0x80, 0x40, 0x50, 0x60, 0x80, 0x70, 0x80, 0x90, 0x80,
    0xa0, 0xb0, 0xc0, 0xff, 0xd0, 0xe0, 0xf0, 0xff, 0x01, 0x02, 0x03, 0xff,
  ]);
  const opaque = Buffer.from(rgba);
  for (let i = 3; i < opaque.length; i += 4) opaque[i] = 0xff;
  const written = encodeBmp({ data: rgba, width: 3, height: 2 });
  assert.deepEqual(decodeBmp(written), { data: opaque, width: 3, height: 2 });
  // What jimp writes and reads back, for the rows' padding and order.
  const viaJimp = await Jimp.fromBuffer(written);
  assert.deepEqual(viaJimp.bitmap.data, opaque);

  // A 32-bit top-down file with BGRA masks, as Qt writes a picture with alpha.
  const header = Buffer.alloc(14 + 108);
  header.write('BM', 0, 'latin1');
  header.writeUInt32LE(header.length, 10);
  header.writeUInt32LE(108, 14);
  header.writeInt32LE(3, 18);
  header.writeInt32LE(-2, 22);
  header.writeUInt16LE(1, 26);
  header.writeUInt16LE(32, 28);
  header.writeUInt32LE(3, 30);
  [0xff0000, 0xff00, 0xff, 0xff000000].forEach((mask, i) => header.writeUInt32LE(mask, 54 + 4 * i));
  const rows = Buffer.alloc(24);
  for (let i = 0; i < 6; ++i) rows.set([rgba[4 * i + 2], rgba[4 * i + 1], rgba[4 * i], rgba[4 * i + 3]], 4 * i);
  assert.deepEqual(decodeBmp(Buffer.concat([header, rows])), { data: rgba, width: 3, height: 2 });
  // A palette file is left to the general reader.
  const palette = Buffer.from(written);
  palette.writeUInt16LE(8, 28);
  assert.equal(decodeBmp(palette), null);
});

test('a GIF of more colours than a palette holds keeps its transparency and its colours near', async () => {
  // 40 x 30: the left half see-through, the right 600 colours, each its own.
  const image = new Jimp({ width: 40, height: 30, color: 0x00000000 });
  for (let i = 0; i < 600; ++i) {
    const x = 20 + (i % 20);
    const y = Math.floor(i / 20);
    image.setPixelColor((((0x80 + (i % 128)) << 24) | ((i % 200) << 16) | 0xff) >>> 0, x, y);
  }
  const reply = await postJson(service.port, '/img', { img: (await image.getBuffer('image/png')).toString('base64'), imgStyle: 'GIF', imgh: '30', imgw: '40' });
  assert.equal(reply.status, 200, reply.body.toString());
  const gif = await Jimp.fromBuffer(reply.body);
  for (let i = 0; i < 600; i += 37) {
    const x = 20 + (i % 20);
    const y = Math.floor(i / 20);
    const sent = image.getPixelColor(x, y);
    const got = gif.getPixelColor(x, y);
    for (const shift of [24, 16]) assert.ok(Math.abs(((sent >>> shift) & 0xff) - ((got >>> shift) & 0xff)) <= 12, `${x},${y}: ${sent.toString(16)} ~ ${got.toString(16)}`);
    assert.equal(got & 0xff, 0xff);
  }
  assert.equal(gif.getPixelColor(3, 3) & 0xff, 0);
});

// The resolution a file declares in its own header, in dots per inch ({ x, y }), or null when it
// declares none (a unit-less aspect ratio counts as none).
function declaredDpi(style, bytes) {
  if (style === 'PNG') {
    for (let at = 8; at < bytes.length; at += 12 + bytes.readUInt32BE(at))
      if (bytes.toString('latin1', at + 4, at + 8) === 'pHYs' && bytes[at + 16] === 1)
        return { x: bytes.readUInt32BE(at + 8) * 0.0254, y: bytes.readUInt32BE(at + 12) * 0.0254 };
    return null;
  }
  if (style === 'BMP') {
    const [x, y] = [bytes.readInt32LE(38), bytes.readInt32LE(42)];
    return x > 0 && y > 0 ? { x: x * 0.0254, y: y * 0.0254 } : null;
  }
  if (style === 'JPEG') {
    for (let at = 2; bytes[at] === 0xff && bytes[at + 1] !== 0xda; at += 2 + bytes.readUInt16BE(at + 2)) {
      if (bytes[at + 1] !== 0xe0 || bytes.toString('latin1', at + 4, at + 9) !== 'JFIF\0') continue;
      const perInch = [0, 1, 2.54][bytes[at + 11]];
      return perInch ? { x: bytes.readUInt16BE(at + 12) * perInch, y: bytes.readUInt16BE(at + 14) * perInch } : null;
    }
    return null;
  }
  // TIFF, as libvips writes it on this machine: little-endian, one picture.
  assert.equal(bytes.toString('latin1', 0, 2), 'II');
  const ifd = bytes.readUInt32LE(4);
  const tags = {};
  for (let i = 0; i < bytes.readUInt16LE(ifd); ++i) {
    const entry = ifd + 2 + 12 * i;
    const type = bytes.readUInt16LE(entry + 2);
    const value = bytes.readUInt32LE(entry + 8);
    tags[bytes.readUInt16LE(entry)] = type === 5 ? bytes.readUInt32LE(value) / bytes.readUInt32LE(value + 4) : type === 3 ? value & 0xffff : value;
  }
  const perInch = { 2: 1, 3: 2.54 }[tags[296] ?? 2];
  return perInch ? { x: tags[282] * perInch, y: tags[283] * perInch } : null;
}

// A picture as the program sends it, with its resolution in pixels per metre, or none.
async function pictureAt(w, h, sent, perMetre) {
  const bytes = await sealPicture(w, h, sent);
  if (sent === 'image/bmp') {
    bytes.writeInt32LE(perMetre || 0, 38);
    bytes.writeInt32LE(perMetre || 0, 42);
    return bytes;
  }
  if (perMetre) return sharp(bytes).withMetadata({ density: perMetre * 0.0254 }).png().toBuffer();
  // The same file without its pHYs chunk.
  const kept = [bytes.subarray(0, 8)];
  for (let at = 8; at < bytes.length; at += 12 + bytes.readUInt32BE(at))
    if (bytes.toString('latin1', at + 4, at + 8) !== 'pHYs') kept.push(bytes.subarray(at, at + 12 + bytes.readUInt32BE(at)));
  return Buffer.concat(kept);
}

test('each picture format keeps the resolution of the picture sent, and states none when it had none', async () => {
  // A 42 mm seal exported at 600 dpi: 992 pixels, 23622 pixels per metre in the picture's header.
  const [w, h, perMetre] = [992, 40, 23622];
  for (const [style, sent] of [['PNG', 'image/png'], ['JPEG', 'image/bmp'], ['TIFF', 'image/bmp'], ['BMP', 'image/bmp']]) {
    const img = (await pictureAt(w, h, sent, perMetre)).toString('base64');
    const reply = await postJson(service.port, '/img', { img, imgStyle: style, imgh: String(h), imgw: String(w) });
    assert.equal(reply.status, 200, reply.body.toString());
    const dpi = declaredDpi(style, reply.body);
    assert.ok(dpi, `${style} states a resolution`);
    assert.ok(Math.abs(dpi.x - 600) < 0.5 && Math.abs(dpi.y - 600) < 0.5, `${style}: ${dpi.x} x ${dpi.y} dpi`);
    assert.ok(Math.abs((w / dpi.x) * 25.4 - 42) < 0.05, `${style} is 42 mm wide by its own header`);
    if (style !== 'BMP') assert.equal((await sharp(reply.body).metadata()).density, 600, `${style} as libvips reads it`);

    // 25.4 dpi from libvips' own default would make the seal 1 m wide: without one sent, none comes back.
    const bare = (await pictureAt(w, h, sent, null)).toString('base64');
    const plain = await postJson(service.port, '/img', { img: bare, imgStyle: style, imgh: String(h), imgw: String(w) });
    assert.equal(plain.status, 200, plain.body.toString());
    assert.equal(declaredDpi(style, plain.body), null, `${style} states no resolution`);
  }
});

// A BMP is made from the picture's RGB rows in place (a part a row when rows need padding):
// the same header and pixels as one written from RGBA, and as the service sends it, the
// picture's own colours, alpha dropped, whatever kind of PNG it came as.
test('a BMP made from RGB rows is the picture as written from RGBA, and as sent', async () => {
  const { decodeBmp, encodeBmp, bmpFromRgb } = require('../lib/bmp');
  for (const [width, height] of [[1, 1], [3, 2], [4, 3], [5, 4], [6, 1], [7, 5]]) {
    const rgba = Buffer.alloc(width * height * 4);
    for (let i = 0; i < rgba.length; ++i) rgba[i] = Math.imul(i + 1, 0x9e3779b1) >>> 24;
    const rgb = Buffer.alloc(width * height * 3);
    for (let p = 0; p < width * height; ++p) rgba.copy(rgb, 3 * p, 4 * p, 4 * p + 3);
    const density = { x: 23622, y: 11811 };
    const whole = encodeBmp({ data: rgba, width, height, density });
    const built = Buffer.concat(bmpFromRgb({ data: rgb, width, height, density }));
    const what = `${width} x ${height}`;
    assert.equal(built.length, whole.length, what);
    assert.deepEqual(built.subarray(0, 54), whole.subarray(0, 54), `${what}: the header`);
    assert.deepEqual(decodeBmp(built), decodeBmp(whole), `${what}: the pixels`);
  }

  const colour = { width: 5, height: 3, channels: 4, background: { r: 200, g: 30, b: 90, alpha: 0.5 } };
  const kinds = {
    RGBA: sharp({ create: colour }).png(),
    palette: sharp({ create: { ...colour, channels: 3 } }).png({ palette: true }),
    grey: sharp({ create: colour }).toColourspace('b-w').png(),
    'grey with alpha': sharp({ create: colour }).toColourspace('b-w').png(),
  };
  for (const [kind, image] of Object.entries(kinds)) {
    const sent = await image.toBuffer();
    const reply = await postJson(service.port, '/img', { img: sent.toString('base64'), imgStyle: 'BMP', imgw: '5', imgh: '3' });
    assert.equal(reply.status, 200, reply.body.toString());
    const expected = await sharp(sent).ensureAlpha().raw().toBuffer();
    for (let i = 3; i < expected.length; i += 4) expected[i] = 255;
    assert.deepEqual(decodeBmp(reply.body), { data: expected, width: 5, height: 3 }, kind);
  }
});
