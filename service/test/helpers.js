'use strict';
// Shared by the service's tests: a server on a free loopback port, a raw POST, pictures, and
// waiting for an event.

const http = require('http');
const { Jimp } = require('jimp');
const { createServer } = require('../lib/app');

async function startServer(options) {
  const server = createServer({ log: () => {}, ...options });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const close = () =>
    new Promise((r) => {
      server.close(r);
      server.closeAllConnections();
    });
  return { server, port: server.address().port, close };
}

// POST (or another method) with a raw body; resolves to { status, type, body } and never
// rejects on a refusal, only on a broken connection.
function post(port, path, body, { method = 'POST', headers = {} } = {}) {
  return new Promise((resolve, reject) => {
    const bytes = body === undefined ? Buffer.alloc(0) : Buffer.isBuffer(body) ? body : Buffer.from(body);
    const req = http.request(
      { host: '127.0.0.1', port, path, method, headers: { 'Content-Type': 'application/json', 'Content-Length': bytes.length, ...headers } },
      (res) => {
        const chunks = [];
        res.on('data', (c) => chunks.push(c));
        res.on('end', () => resolve({ status: res.statusCode, type: res.headers['content-type'], body: Buffer.concat(chunks) }));
      },
    );
    req.on('error', reject);
    req.end(bytes);
  });
}

const postJson = (port, path, object) => post(port, path, JSON.stringify(object));

// A w x h picture: opaque red on the right half, fully transparent white on the left, as the
// program sends a seal whose near-white background it made transparent.
async function sealPicture(w, h, mime = 'image/png') {
  const image = new Jimp({ width: w, height: h, color: 0xff0000ff });
  for (let x = 0; x < Math.floor(w / 2); ++x) for (let y = 0; y < h; ++y) image.setPixelColor(0xffffff00, x, y);
  return image.getBuffer(mime);
}

// Resolves to the arguments of the first `name` event of emitter for which test() holds.
function event(emitter, name, test = () => true) {
  return new Promise((resolve) => {
    const listener = (...args) => {
      if (!test(...args)) return;
      emitter.off(name, listener);
      resolve(args);
    };
    emitter.on(name, listener);
  });
}

module.exports = { startServer, post, postJson, sealPicture, event };
