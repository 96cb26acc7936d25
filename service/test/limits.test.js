'use strict';
// What no request can do: stall the service, exhaust it, or keep a conversion process after its
// client has gone. Each hostile request is refused with a 4xx and a reason (413 for a picture
// over the pixel bound), and the next one is answered. A conversion that must last is one of
// the tests' own jobs (lib/worker.js), which lasts until the test releases it, so nothing here
// depends on how fast the machine converts.

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const http = require('http');
const { once } = require('events');
const { startServer, post, postJson, sealPicture, event } = require('./helpers');
const { encodeBmp } = require('../lib/bmp');

let service;
let small;
before(async () => {
  service = await startServer({ testJobs: true });
  small = { img: (await sealPicture(8, 6)).toString('base64'), imgStyle: 'GIF', imgh: '6', imgw: '8' };
});
after(() => service.close());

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

// A raw request whose body is not sent, or not all of it; resolves to { status, text } once
// the reply's first text has come, while the request is still open.
function openRequest(port, path, length, first = '') {
  const req = http.request({ host: '127.0.0.1', port, path, method: 'POST', headers: { 'Content-Type': 'application/json', 'Content-Length': length } });
  req.on('error', () => {});
  req.write(first);
  const reply = new Promise((resolve) => req.on('response', (res) => res.once('data', (text) => resolve({ status: res.statusCode, text: String(text) }))));
  return { req, reply };
}

// Ends a process's conversion from outside (end()) and checks that the process itself is gone
// and that another has taken its place.
async function endsItsProcess(one, end) {
  const [{ pid }] = await event(one.server.pool, 'started');
  const gone = event(one.server.pool, 'exit', (exited) => exited === pid);
  await end();
  await gone;
  assert.throws(() => process.kill(pid, 0), { code: 'ESRCH' }, 'the process has ended');
  assert.equal(one.server.pool.load().running, 0);
  assert.equal(one.server.pool.children.size, one.server.pool.settings.workers, 'a new process has taken its place');
}

test('a small request is answered while a long conversion runs', async () => {
  const started = event(service.server.pool, 'started');
  let settled = false;
  const long = postJson(service.port, '/test/hold', {}).finally(() => (settled = true));
  await started;
  const quick = await postJson(service.port, '/img', small);
  assert.equal(quick.status, 200, quick.body.toString());
  assert.equal(settled, false, 'the long conversion still runs');
  service.server.pool.releaseTestJobs();
  assert.equal((await long).status, 200);
});

test('a client that leaves mid-conversion ends its process', async () => {
  const { req } = openRequest(service.port, '/test/hold', 2, '{}');
  await endsItsProcess(service, () => req.destroy());
  assert.equal((await postJson(service.port, '/img', small)).status, 200);
});

test('a full queue gets a 503 before its body is read, and the next request after is answered', async () => {
  const one = await startServer({ workers: 1, queue: 0, testJobs: true });
  try {
    const started = event(one.server.pool, 'started');
    const long = postJson(one.port, '/test/hold', {});
    await started;
    // 10 MB declared, 8 bytes sent: the refusal comes all the same.
    const { req, reply } = openRequest(one.port, '/img', 10 * 1000 * 1000, '{"img":"');
    const busy = await reply;
    req.destroy();
    assert.equal(busy.status, 503);
    assert.match(busy.text, /busy/);
    one.server.pool.releaseTestJobs();
    assert.equal((await long).status, 200);
    assert.equal((await postJson(one.port, '/img', small)).status, 200);
  } finally {
    await one.close();
  }
});

test('bodies beyond the receive limit wait unread, and clients that leave give their share back', async () => {
  const one = await startServer({ receiveMb: 64, testJobs: true });
  try {
    // Its declared 64 MiB hold all the limit while it comes in.
    const { req } = openRequest(one.port, '/img', 64 * 1024 * 1024, '{"img":"');
    // Another as large waits its turn, and its client leaves while it waits.
    let waits = event(one.server.budget, 'wait');
    const leaver = openRequest(one.port, '/img', 64 * 1024 * 1024, '{"img":"');
    await waits;
    waits = event(one.server.budget, 'wait');
    const next = postJson(one.port, '/img', small);
    await waits;
    leaver.req.destroy();
    req.destroy();
    assert.equal((await next).status, 200);
  } finally {
    await one.close();
  }
});

// what, the service's settings, path, body, the reason. 64 MiB of heap allow a resident size
// of 384 MiB; "/test/grow" fills its memory up to 1 GiB; the strings of the "/img" body alone
// fill more than the 64 MiB heap.
const STOPS = [
  ['time', { timeLimitMs: 100 }, '/test/hold', () => ({}), /took longer than 0.1 s/],
  ['resident memory', { memoryMb: 64 }, '/test/grow', () => ({ upToMb: 1024 }), /needed more than 384 MiB/],
  // Escaped text is read by JSON.parse, whose strings fill the heap (plain text is read from the body's bytes).
  ['heap', { memoryMb: 64 }, '/img', () => ({ ...small, a: 'A'.repeat(18e6) + '\n', b: 'A'.repeat(18e6) + '\n', c: 'A'.repeat(18e6) + '\n' }), /needed more than 64 MiB/],
];

test('a conversion over its time or its memory gets a 503 with the reason, and its process ends', async (t) => {
  for (const [what, settings, path, body, reason] of STOPS) {
    await t.test(what, async () => {
      const one = await startServer({ workers: 1, testJobs: true, ...settings });
      try {
        const stopped = postJson(one.port, path, body());
        await endsItsProcess(one, () => stopped);
        const reply = await stopped;
        assert.equal(reply.status, 503, reply.body.toString());
        assert.match(reply.body.toString(), reason);
        // With a time limit that short, whether the next conversion keeps to it is up to the machine.
        if (!settings.timeLimitMs) assert.equal((await postJson(one.port, '/img', small)).status, 200);
      } finally {
        await one.close();
      }
    });
  }
});
