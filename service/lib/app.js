'use strict';
// The HTTP side: POST /img, /docx, /xls and /power with a JSON body; the reply body is the
// finished file. Refusals come back as text/plain with a short reason. This process only
// receives bodies and sends replies; the conversion processes of lib/pool.js read and convert
// them.
//
// What it holds in request bodies is bounded whatever the number of clients: a request that no
// conversion could take (the queue is full) is refused before its body is read, and the bodies
// held at once, while they come in and until they have gone to a conversion process, are at
// most the receive setting in all; a request beyond that waits, unread, for its turn.

const EventEmitter = require('events');
const http = require('http');
const v8 = require('v8');
const vm = require('vm');
const { ConversionPool, BUSY } = require('./pool');

const MAX_BODY = 64 * 1024 * 1024;
const PATHS = ['/img', '/docx', '/xls', '/power'];
// Paths of the tests' own jobs (lib/worker.js), answered only by a service made with testJobs.
const TEST_PATHS = ['/test/hold', '/test/grow', '/test/keep', '/test/spin'];
// After a refusal the rest of the body is still read, and dropped, so that a client that reads
// the answer only once it has sent everything sees the refusal instead of a broken connection;
// past this much it is cut off.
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
    // At least one body of the largest size must fit.
    receiveMb: whole('SEAL_CONVERT_RECEIVE_MB', 256, MAX_BODY / (1024 * 1024)),
  };
}

function sendText(res, status, text) {
  const body = Buffer.from(text + '\n', 'utf8');
  res.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8', 'Content-Length': body.length });
  res.end(body);
}

// Refuses a request whose body has not been read, or not all of it: the refusal goes out at
// once, the connection is closed once the body is in.
function refuseBody(req, res, status, reason) {
  const text = Buffer.from(reason + '\n', 'utf8');
  res.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8', 'Content-Length': text.length, Connection: 'close' });
  res.write(text);
  let drained = 0;
  req.on('data', (chunk) => {
    drained += chunk.length;
    if (drained > MAX_DRAIN) req.destroy();
  });
  req.on('end', () => res.end());
}

// A full collection of this process's heap. Bodies are large buffers outside the heap, which
// V8 would free only at a collection it needs for room of its own, so an idle service would keep
// the last bodies it received.
const collect = (() => {
  v8.setFlagsFromString('--expose-gc');
  return vm.runInNewContext('gc');
})();
const COLLECT_AFTER = 64 * 1024 * 1024;

// The bytes of request bodies held at once. Requests take their share in the order they
// asked for it. It emits 'wait' when a request has to wait for its share (for the tests).
class ReceiveBudget extends EventEmitter {
  constructor(bytes) {
    super();
    this.total = bytes;
    this.free = bytes;
    this.waiting = [];
    this.givenBack = 0; // since the last collection
  }

  // Resolves to true once `bytes` are held for the caller, or to false when the response
  // closes first (the client left).
  take(bytes, res) {
    return new Promise((resolve) => {
      const waiter = { bytes, resolve };
      this.waiting.push(waiter);
      this.grant();
      if (!this.waiting.includes(waiter)) return;
      this.emit('wait');
      res.on('close', () => {
        const i = this.waiting.indexOf(waiter);
        if (i < 0) return;
        this.waiting.splice(i, 1);
        resolve(false);
        this.grant();
      });
    });
  }

  // Once no body is held any more, and many have come and gone, their buffers go back to the
  // system.
  give(bytes) {
    this.free += bytes;
    this.givenBack += bytes;
    this.grant();
    if (this.free === this.total && this.givenBack >= COLLECT_AFTER) {
      this.givenBack = 0;
      setImmediate(collect);
    }
  }

  grant() {
    while (this.waiting.length > 0 && this.waiting[0].bytes <= this.free) {
      const waiter = this.waiting.shift();
      this.free -= waiter.bytes;
      waiter.resolve(true);
    }
  }
}

// The request body as a list of buffers, or null when there is nothing to answer with a file:
// a 413 has been sent for a body over maxBody bytes, or the client left before its body was
// complete. A body of a declared length is collected into one buffer of that length; one sent
// in chunks keeps the chunks as they came. Either way nothing is copied again.
function readBody(req, res, maxBody, declared) {
  return new Promise((resolve, reject) => {
    // Its client left while it waited for its share of the receive limit.
    if (res.destroyed) return resolve(null);
    const whole = Number.isFinite(declared) ? Buffer.allocUnsafe(declared) : null;
    const parts = whole ? [whole] : [];
    let size = 0;
    let refused = false;
    req.on('data', (chunk) => {
      if (refused) return;
      if (size + chunk.length > (whole ? whole.length : maxBody)) {
        refused = true;
        parts.length = 0;
        refuseBody(req, res, 413, `body larger than ${maxBody} bytes`);
        resolve(null);
        return;
      }
      if (whole) chunk.copy(whole, size);
      else parts.push(chunk);
      size += chunk.length;
    });
    req.on('end', () => {
      if (!refused) resolve(parts);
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
  if (!PATHS.includes(path) && !(options.testJobs && TEST_PATHS.includes(path))) return sendText(res, 404, `no such path: ${path}`);
  if (req.method !== 'POST') {
    res.setHeader('Allow', 'POST');
    return sendText(res, 405, 'only POST is answered');
  }
  const length = req.headers['content-length'];
  const declared = length === undefined ? NaN : Number(length);
  if (declared > options.maxBody) return refuseBody(req, res, 413, `body larger than ${options.maxBody} bytes`);
  const { pool, budget } = options;
  if (!pool.reserve()) return refuseBody(req, res, 503, BUSY);
  // A body of unknown length is counted as the largest.
  const held = Number.isFinite(declared) ? declared : options.maxBody;
  let body = null;
  if (await budget.take(held, res)) {
    body = await readBody(req, res, options.maxBody, declared).catch((e) => {
      budget.give(held);
      pool.unreserve();
      throw e;
    });
    if (body === null) budget.give(held);
  }
  if (body === null) return pool.unreserve();
  const job = pool.run(path, body, { reserved: true, onSent: () => budget.give(held) });
  body = null;
  // A client that goes away ends its conversion.
  res.on('close', () => {
    if (!res.writableFinished) job.cancel();
  });
  const reply = await job.promise;
  if (res.destroyed) return;
  if (reply.status !== 200) return sendText(res, reply.status, reply.reason);
  res.writeHead(200, { 'Content-Type': reply.type, 'Content-Length': reply.body.length });
  res.end(reply.body);
}

// options: maxBody, log, testJobs (the tests' own jobs, never in a service that is run), and
// the pool's settings (settingsFrom); the server's close() also ends the conversion processes.
function createServer(options = {}) {
  const settings = { maxBody: MAX_BODY, log: (line) => console.error(line), testJobs: false, ...settingsFrom({}), ...options };
  settings.pool = new ConversionPool(settings);
  settings.budget = new ReceiveBudget(settings.receiveMb * 1024 * 1024);
  const server = http.createServer((req, res) => {
    handle(req, res, settings).catch((e) => {
      settings.log(`${req.url}: ${e && e.stack ? e.stack : e}`);
      if (!res.headersSent) sendText(res, 500, 'the conversion failed');
      else res.destroy();
    });
  });
  server.pool = settings.pool;
  server.budget = settings.budget;
  server.on('close', () => settings.pool.close());
  return server;
}

module.exports = { createServer, settingsFrom, MAX_BODY, PATHS };
