'use strict';
// What no request can do: stall the service, exhaust it, or keep a worker after its client has
// gone. Each hostile request is refused with a 4xx and a reason (413 for a picture over the
// pixel bound), and the next one is answered.

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const http = require('http');
const sharp = require('sharp');
const { startServer, post, postJson, sealPicture } = require('./helpers');
const { encodeBmp } = require('../lib/bmp');

let service;
let small;
before(async () => {
  service = await startServer();
  small = { img: (await sealPicture(8, 6)).toString('base64'), imgStyle: 'GIF', imgh: '6', imgw: '8' };
});
after(() => service.close());

// A PNG of w x h pixels: a red disc on transparent paper, as a seal arrives.
async function largePicture(w, h) {
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}"><circle cx="${w / 2}" cy="${h / 2}" r="${Math.min(w, h) * 0.45}" fill="none" stroke="#e00000" stroke-width="${w / 40}"/></svg>`;
  return sharp(Buffer.from(svg)).png().toBuffer();
}

// A PNG file that declares w x h pixels but holds only an empty image data chunk.
function emptyPng(w, h) {
  const header = Buffer.from(png4x4, 'base64');
  const ihdrEnd = 8 + 8 + 13 + 4;
  const claim = Buffer.from(header.subarray(0, ihdrEnd));
  claim.writeUInt32BE(w, 16);
  claim.writeUInt32BE(h, 20);
  const tail = Buffer.from('0000000049444154789c030000000001ffffffff0000000049454e44ae426082', 'hex');
  return Buffer.concat([claim, tail]).toString('base64');
}
let png4x4;

const HOSTILE = [
  // what, path, body (text or object, made when the test runs), status, reason
  ['a size of 50 000 digits and a letter', '/img', () => ({ ...small, imgw: '1'.repeat(50000) + 'x' }), 400, /"imgw" is not a finite positive number/],
  ['a size of 200 000 digits', '/docx', () => ({ img: small.img, imgh: '1', imgw: '9'.repeat(200000) + '.' }), 400, /"imgw" is not a finite positive number/],
  ['a 4 x 4 picture asked for as 5000 x 5000 GIF', '/img', () => ({ img: png4x4, imgStyle: 'GIF', imgh: '5000', imgw: '5000' }), 400, /"img" is 4 x 4 pixels, not the 5000 x 5000 asked for/],
  ['a 4 x 4 picture asked for as 10 000 x 10 000', '/img', () => ({ img: png4x4, imgStyle: 'PNG', imgh: '10000', imgw: '10000' }), 413, /too large/],
  ['a tiny PNG declaring 10 000 x 10 000', '/img', () => ({ img: emptyPng(10000, 10000), imgStyle: 'PNG', imgh: '10000', imgw: '10000' }), 413, /too large/],
  ['a tiny PNG declaring 7000 x 7000, within the bound', '/img', () => ({ img: emptyPng(7000, 7000), imgStyle: 'GIF', imgh: '7000', imgw: '7000' }), 400, /cannot be decoded/],
  ['a tiny PNG declaring 10 000 x 10 000 for Excel', '/xls', () => ({ img: emptyPng(10000, 10000), imgh: '1', imgw: '1' }), 413, /"img" is too large/],
  ['a BMP header declaring 7000 x 7000 without its rows', '/img', () => ({ img: shortBmp(7000, 7000), imgStyle: 'BMP', imgh: '7000', imgw: '7000' }), 400, /cut short/],
  ['10 MB of "["', '/img', () => '['.repeat(10 * 1000 * 1000), 400, /nested too deeply/],
  ['10 MB of "{"', '/power', () => '{"a":' + '{'.repeat(10 * 1000 * 1000), 400, /nested too deeply/],
];

// A BMP header declaring w x h pixels, without its rows.
function shortBmp(w, h) {
  const b = encodeBmp({ data: Buffer.alloc(4), width: 1, height: 1 }).subarray(0, 54);
  b.writeInt32LE(w, 18);
  b.writeInt32LE(h, 22);
  return b.toString('base64');
}

test('hostile requests are refused, and the next request is answered', { timeout: 60000 }, async (t) => {
  png4x4 = (await sealPicture(4, 4)).toString('base64');
  for (const [what, path, body, status, reason] of HOSTILE) {
    await t.test(what, { timeout: 15000 }, async () => {
      const made = body();
      const reply = typeof made === 'string' ? await post(service.port, path, made) : await postJson(service.port, path, made);
      assert.equal(reply.status, status, reply.body.toString());
      assert.match(reply.body.toString(), reason);
      const next = await postJson(service.port, '/img', small);
      assert.equal(next.status, 200, next.body.toString());
    });
  }
});

// Posts a body and resolves to the reply's { status, body, at } with at the order it came in.
let order = 0;
const timed = (port, path, object) => postJson(port, path, object).then((reply) => ({ ...reply, at: ++order }));

async function until(condition, what) {
  for (let i = 0; i < 2000 && !condition(); ++i) await new Promise((r) => setTimeout(r, 5));
  assert.ok(condition(), what);
}

test('a small request is answered while a large conversion runs', { timeout: 60000 }, async () => {
  const big = { img: (await largePicture(5000, 5000)).toString('base64'), imgStyle: 'GIF', imgh: '5000', imgw: '5000' };
  const large = timed(service.port, '/img', big);
  await until(() => service.server.pool.load().running === 1, 'the large conversion started');
  const quick = await timed(service.port, '/img', small);
  assert.equal(quick.status, 200);
  const done = await large;
  assert.equal(done.status, 200, done.body.toString());
  assert.ok(quick.at < done.at, 'the small reply came first');
});

test('a client that leaves mid-conversion frees its worker', { timeout: 60000 }, async () => {
  const body = JSON.stringify({ img: (await largePicture(5000, 5000)).toString('base64'), imgStyle: 'GIF', imgh: '5000', imgw: '5000' });
  const req = http.request({ host: '127.0.0.1', port: service.port, path: '/img', method: 'POST', headers: { 'Content-Length': Buffer.byteLength(body) } });
  req.on('error', () => {});
  req.end(body);
  await until(() => service.server.pool.load().running === 1, 'the conversion started');
  req.destroy();
  await until(() => service.server.pool.load().running === 0, 'the worker was ended');
  const next = await postJson(service.port, '/img', small);
  assert.equal(next.status, 200);
});

test('a full queue, a conversion over its time and a worker out of memory each get a 503 with the reason', { timeout: 60000 }, async () => {
  const one = await startServer({ workers: 1, queue: 0, timeLimitMs: 300, memoryMb: 64 });
  try {
    const big = { img: (await largePicture(5000, 5000)).toString('base64'), imgStyle: 'GIF', imgh: '5000', imgw: '5000' };
    const slow = postJson(one.port, '/img', big);
    await until(() => one.server.pool.load().running === 1, 'the conversion started');
    const busy = await postJson(one.port, '/img', small);
    assert.equal(busy.status, 503);
    assert.match(busy.body.toString(), /busy/);
    const late = await slow;
    assert.equal(late.status, 503);
    assert.match(late.body.toString(), /took longer than/);
    assert.equal((await postJson(one.port, '/img', small)).status, 200);
  } finally {
    await one.close();
  }
  const tight = await startServer({ workers: 1, memoryMb: 64 });
  try {
    // A valid body whose strings alone fill more than the worker's 64 MiB heap.
    const filler = 'A'.repeat(18 * 1000 * 1000);
    const full = await post(tight.port, '/img', JSON.stringify({ ...small, a: filler, b: filler, c: filler }));
    assert.equal(full.status, 503, full.body.toString());
    assert.match(full.body.toString(), /more than 64 MiB/);
    assert.equal((await postJson(tight.port, '/img', small)).status, 200);
  } finally {
    await tight.close();
  }
});
