'use strict';
// The HTTP side: POST /img, /docx, /xls and /power with a JSON body; the reply body is the
// finished file. Refusals come back as text/plain with a short reason. This thread only
// receives bodies and sends replies; the workers of lib/pool.js read and convert them.

const http = require('http');
const { ConversionPool } = require('./pool');

const MAX_BODY = 64 * 1024 * 1024;
const PATHS = ['/img', '/docx', '/xls', '/power'];
// After a 413 the rest of the body is still read, and dropped, so that a client that reads the
// answer only once it has sent everything sees the refusal instead of a broken connection; past
// this much it is cut off.
const MAX_DRAIN = 256 * 1024 * 1024;

// The settings a service starts with, from the environment (README, "Export").
function settingsFrom(env) {
  const whole = (name, fallback, least) => {
    const text = env[name];
    if (text === undefined || text === '') return fallback;
    if (!/^\d{1,9}$/.test(text) || Number(text) < least) throw new Error(`${name} must be a whole number of at least ${least}`);
    return Number(text);
  };
  return {
    workers: whole('SEAL_CONVERT_WORKERS', 2, 1),
    queue: whole('SEAL_CONVERT_QUEUE', 8, 0),
    timeLimitMs: whole('SEAL_CONVERT_TIME_LIMIT', 30, 1) * 1000,
    memoryMb: whole('SEAL_CONVERT_MEMORY_MB', 512, 64),
  };
}

function sendText(res, status, text) {
  const body = Buffer.from(text + '\n', 'utf8');
  res.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8', 'Content-Length': body.length });
  res.end(body);
}

// The request body, or null when there is nothing to answer with a file: a 413 has been sent
// for a body over maxBody bytes, or the client left before its body was complete.
function readBody(req, res, maxBody) {
  return new Promise((resolve, reject) => {
    const refuse = () => {
      // The refusal goes out at once, but the connection is closed only once the body is in.
      const text = Buffer.from(`body larger than ${maxBody} bytes\n`, 'utf8');
      res.writeHead(413, { 'Content-Type': 'text/plain; charset=utf-8', 'Content-Length': text.length, Connection: 'close' });
      res.write(text);
      let drained = 0;
      req.on('data', (chunk) => {
        drained += chunk.length;
        if (drained > MAX_DRAIN) req.destroy();
      });
      req.on('end', () => res.end());
      resolve(null);
    };
    const declared = Number(req.headers['content-length']);
    if (Number.isFinite(declared) && declared > maxBody) return refuse();
    const chunks = [];
    let size = 0;
    let refused = false;
    req.on('data', (chunk) => {
      if (refused) return;
      size += chunk.length;
      if (size > maxBody) {
        refused = true;
        chunks.length = 0;
        refuse();
        return;
      }
      chunks.push(chunk);
    });
    req.on('end', () => {
      if (refused) return;
      // A buffer of its own, handed over to a worker without a copy.
      const body = new Uint8Array(new ArrayBuffer(size));
      let at = 0;
      for (const chunk of chunks) {
        body.set(chunk, at);
        at += chunk.length;
      }
      resolve(body.buffer);
    });
    // A client that goes away mid-body gets no answer.
    req.on('close', () => {
      if (!req.complete && !refused) resolve(null);
    });
    req.on('error', reject);
  });
}

async function handle(req, res, options) {
  const path = new URL(req.url, 'http://localhost').pathname;
  if (!PATHS.includes(path)) return sendText(res, 404, `no such path: ${path}`);
  if (req.method !== 'POST') {
    res.setHeader('Allow', 'POST');
    return sendText(res, 405, 'only POST is answered');
  }
  const bytes = await readBody(req, res, options.maxBody);
  if (bytes === null) return;
  const job = options.pool.run(path, bytes);
  // A client that goes away ends its conversion.
  res.on('close', () => {
    if (!res.writableFinished) job.cancel();
  });
  const reply = await job.promise;
  if (res.destroyed) return;
  if (reply.status !== 200) return sendText(res, reply.status, reply.reason);
  const file = Buffer.from(reply.body.buffer, reply.body.byteOffset, reply.body.byteLength);
  res.writeHead(200, { 'Content-Type': reply.type, 'Content-Length': file.length });
  res.end(file);
}

// options: maxBody, log, and the pool's settings (settingsFrom); the server's close() also
// ends its workers.
function createServer(options = {}) {
  const settings = { maxBody: MAX_BODY, log: (line) => console.error(line), ...settingsFrom({}), ...options };
  settings.pool = new ConversionPool(settings);
  const server = http.createServer((req, res) => {
    handle(req, res, settings).catch((e) => {
      settings.log(`${req.url}: ${e && e.stack ? e.stack : e}`);
      if (!res.headersSent) sendText(res, 500, 'the conversion failed');
      else res.destroy();
    });
  });
  server.pool = settings.pool;
  server.on('close', () => settings.pool.close());
  return server;
}

module.exports = { createServer, settingsFrom, MAX_BODY, PATHS };
