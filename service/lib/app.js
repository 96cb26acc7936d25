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

const http = require('http');
const { ConversionPool, BUSY } = require('./pool');
const { Budget } = require('./budget');
const { Clients } = require('./clients');

const MAX_BODY = 64 * 1024 * 1024;
const PATHS = ['/img', '/docx', '/xls', '/power'];
// Paths of the tests' own jobs (lib/worker.js), answered only by a service made with testJobs.
const TEST_PATHS = ['/test/hold', '/test/grow', '/test/keep', '/test/spin'];
// After a refusal the rest of the body is still read, and dropped, so that a client that reads
// the answer only once it has sent everything sees the refusal instead of a broken connection;
// past this much it is cut off.
const MAX_DRAIN = 256 * 1024 * 1024;
// The largest reply: a BMP of the largest picture (64 megapixels, 4 bytes each).
const MAX_REPLY_MB = 256;
// A reply goes out in pieces of this size, so that each one the client takes counts as progress.
const REPLY_PIECE = 64 * 1024;
const REPLIES_FULL = 'the service holds as many replies as it may; try again shortly';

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
    // And one reply of the largest size.
    replyMb: whole('SEAL_CONVERT_REPLY_MB', 512, MAX_REPLY_MB),
    connections: whole('SEAL_CONVERT_CONNECTIONS', 256, 1),
    idleMs: whole('SEAL_CONVERT_IDLE_SECONDS', 10, 1) * 1000,
    unreadMs: whole('SEAL_CONVERT_UNREAD_SECONDS', 10, 1) * 1000,
  };
}

// The path of a request target ("/img", "/img?x", "http://host/img"); null when it is none.
function targetPath(target) {
  try {
    return new URL(target, 'http://localhost').pathname;
  } catch (e) {
    return null;
  }
}

function sendText(res, status, text, { clients, close = false }) {
  const body = Buffer.from(text + '\n', 'utf8');
  const headers = { 'Content-Type': 'text/plain; charset=utf-8', 'Content-Length': body.length };
  if (close) headers.Connection = 'close';
  res.writeHead(status, headers);
  clients.sending(res);
  res.end(body);
}

// Refuses a request whose body has not been read, or not all of it: the refusal goes out at
// once, the connection is closed once the body is in.
function refuseBody(req, res, status, reason, { clients }) {
  if (res.destroyed) return;
  const text = Buffer.from(reason + '\n', 'utf8');
  res.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8', 'Content-Length': text.length, Connection: 'close' });
  clients.sending(res);
  res.write(text);
  let drained = 0;
  req.on('data', (chunk) => {
    drained += chunk.length;
    if (drained > MAX_DRAIN) req.destroy();
  });
  req.on('end', () => res.end());
  req.resume();
}

// The request body as { parts, held }: the buffers it came in and the share of the receive
// limit it holds, to be given back once the body has gone to a conversion process. Null when
// there is nothing to convert: the client left, or has been answered (413 for a body over
// the limit, 408 for one that stopped coming, 503 when no share is left for it) and its share
// given back. A body of a declared length takes its whole share before it is read, and is
// collected into one buffer of that length; one sent in chunks takes its share as they come,
// and keeps them as they came. Nothing here refers to the body once it has been handed on.
async function receive(req, res, options) {
  const { budget, clients, maxBody } = options;
  const length = req.headers['content-length'];
  const declared = length === undefined ? null : Number(length);
  clients.waiting(res);
  if (declared !== null && !(await budget.take(declared, res))) return null;
  let held = declared || 0;
  // Its client left while it waited for its share.
  if (res.destroyed) {
    budget.give(held);
    return null;
  }
  return new Promise((resolve) => {
    let whole = declared !== null ? Buffer.allocUnsafe(declared) : null;
    let parts = whole ? [whole] : [];
    let size = 0;
    let settled = false;
    const settle = (body) => {
      if (settled) return;
      settled = true;
      req.off('data', onData);
      req.off('end', onEnd);
      req.off('close', onClose);
      whole = null;
      parts = null;
      if (body === null) budget.give(held);
      else clients.waiting(res);
      resolve(body && { parts: body, held });
    };
    const onStalled = (reason) => {
      if (settled) return;
      settle(null);
      sendText(res, 408, reason, { clients, close: true });
    };
    const onData = (chunk) => {
      if (size + chunk.length > (whole ? whole.length : maxBody)) {
        settle(null);
        return refuseBody(req, res, 413, `body larger than ${maxBody} bytes`, options);
      }
      size += chunk.length;
      if (whole) return chunk.copy(whole, size - chunk.length);
      parts.push(chunk);
      if (budget.tryTake(chunk.length)) return (held += chunk.length);
      req.pause();
      clients.waiting(res);
      budget.grow(chunk.length, held, res).then((granted) => {
        if (settled) return granted && budget.give(chunk.length);
        if (!granted) {
          settle(null);
          return refuseBody(req, res, 503, BUSY, options);
        }
        held += chunk.length;
        clients.receiving(res, onStalled);
        req.resume();
      });
    };
    const onEnd = () => settle(parts);
    // A client that goes away mid-body gets no answer.
    const onClose = () => settle(null);
    req.on('data', onData);
    req.on('end', onEnd);
    req.on('close', onClose);
    clients.receiving(res, onStalled);
  });
}

// Sends a finished file, in pieces as the client takes them; what it held is given back once
// it has gone or the connection has closed.
function sendFile(res, reply, { clients }) {
  let body = reply.body;
  reply.body = null;
  let release = reply.release;
  res.on('close', () => {
    body = null;
    if (release) release();
    release = null;
  });
  res.writeHead(200, { 'Content-Type': reply.type, 'Content-Length': body.length });
  clients.sending(res);
  let at = 0;
  const next = () => {
    while (body) {
      const piece = body.subarray(at, at + REPLY_PIECE);
      at += piece.length;
      if (at >= body.length) {
        body = null;
        return res.end(piece);
      }
      if (!res.write(piece)) return res.once('drain', next);
    }
  };
  next();
}

async function handle(req, res, options) {
  const { pool, clients } = options;
  // Nothing a client sends is thrown: one that goes away is seen by 'close'.
  req.on('error', () => {});
  if (!(await clients.turn(req, res))) return;
  const path = targetPath(req.url);
  if (path === null) return sendText(res, 400, 'the request target is not a path', options);
  if (!PATHS.includes(path) && !(options.testJobs && TEST_PATHS.includes(path))) return sendText(res, 404, `no such path: ${path}`, options);
  if (req.method !== 'POST') {
    res.setHeader('Allow', 'POST');
    return sendText(res, 405, 'only POST is answered', options);
  }
  const length = req.headers['content-length'];
  if (Number(length) > options.maxBody) return refuseBody(req, res, 413, `body larger than ${options.maxBody} bytes`, options);
  if (!pool.reserve()) return refuseBody(req, res, 503, BUSY, options);
  let body = await receive(req, res, options);
  if (body === null) return pool.unreserve();
  const { budget } = options;
  const held = body.held;
  let job = pool.run(path, body.parts, { reserved: true, onSent: () => budget.give(held) });
  body = null;
  // A client that goes away ends its conversion.
  res.on('close', () => {
    if (job && !res.writableFinished) job.cancel();
  });
  const reply = await job.promise;
  job = null;
  if (res.destroyed) {
    if (reply.release) reply.release();
    return;
  }
  if (reply.status !== 200) return sendText(res, reply.status, reply.reason, options);
  sendFile(res, reply, options);
}

// options: maxBody, log, testJobs (the tests' own jobs, never in a service that is run), and
// the settings (settingsFrom); the server's close() also ends the conversion processes.
function createServer(options = {}) {
  const settings = { maxBody: MAX_BODY, log: (line) => console.error(line), testJobs: false, ...settingsFrom({}), ...options };
  const replies = new Budget(settings.replyMb * 1024 * 1024);
  // A reply is taken from its conversion process only when it fits in the replies' share.
  settings.admitReply = (bytes) => {
    if (!replies.tryTake(bytes)) return null;
    return () => replies.give(bytes);
  };
  settings.repliesFull = REPLIES_FULL;
  settings.pool = new ConversionPool(settings);
  settings.budget = new Budget(settings.receiveMb * 1024 * 1024);
  const server = http.createServer((req, res) => {
    handle(req, res, settings).catch((e) => {
      settings.log(`${req.url}: ${e && e.stack ? e.stack : e}`);
      if (!res.headersSent) sendText(res, 500, 'the conversion failed', settings);
      else res.destroy();
    });
  });
  settings.clients = new Clients(server, settings);
  server.pool = settings.pool;
  server.budget = settings.budget;
  server.replies = replies;
  server.on('close', () => settings.pool.close());
  return server;
}

module.exports = { createServer, settingsFrom, MAX_BODY, PATHS, REPLIES_FULL };
