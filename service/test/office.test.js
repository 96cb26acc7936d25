'use strict';
// The Office documents take the PNG the program sends as it came, without decoding it into
// memory (the largest picture fits so), yet a PNG that cannot be decoded is refused as before.

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const zlib = require('zlib');
const { startServer, postJson, sealPicture } = require('./helpers');

let service;
before(async () => {
  service = await startServer();
});
after(() => service.close());

// A PNG whose image data ends after its first half, its chunk otherwise whole (length and CRC).
function cutPng(png) {
  const at = png.indexOf('IDAT', 8, 'latin1') - 4;
  const size = png.readUInt32BE(at);
  const data = png.subarray(at + 8, at + 8 + Math.floor(size / 2));
  const chunk = Buffer.alloc(12 + data.length);
  chunk.writeUInt32BE(data.length, 0);
  chunk.write('IDAT', 4, 'latin1');
  data.copy(chunk, 8);
  chunk.writeUInt32BE(zlib.crc32(chunk.subarray(4, 8 + data.length)), 8 + data.length);
  return Buffer.concat([png.subarray(0, at), chunk, png.subarray(png.indexOf('IEND', 8, 'latin1') - 4)]);
}

test('an Office request with a PNG cut short is refused, and a whole one is answered', async () => {
  const whole = await sealPicture(200, 150);
  for (const path of ['/docx', '/xls', '/power']) {
    const refused = await postJson(service.port, path, { img: cutPng(whole).toString('base64'), imgh: '1', imgw: '1' });
    assert.equal(refused.status, 400, `${path}: ${refused.body}`);
    assert.match(refused.body.toString(), /"img" cannot be decoded/);
    const answered = await postJson(service.port, path, { img: whole.toString('base64'), imgh: '1', imgw: '1' });
    assert.equal(answered.status, 200, `${path}: ${answered.body}`);
  }
});
