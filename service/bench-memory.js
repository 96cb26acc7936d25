#!/usr/bin/env node
'use strict';
// What the service keeps and how much it takes at most, run by hand:
//
//   node bench-memory.js [SERVICE_DIR]      (SERVICE_DIR: this folder; another to compare)
//
// Each figure is measured on a service of its own, started as a process on a free loopback
// port, and given against its goal. "Resident" is the service's process with its conversion
// processes (VmRSS from /proc, Linux only), "its start" the same after one small request.
// 1. 20 conversions of a 4000 x 4000 picture whose client leaves once the conversion has had
//    time to begin (30 ms after its body is sent; a bench may wait), each followed by a small
//    request; resident 15 s after the last, against its start. Goal: at most +250 MB.
// 2. 10 conversions of an 8000 x 8000 picture of many colours as GIF (over 10 s here) stopped by
//    a time limit of 1 s; resident 15 s after, against its start. Goal: at most +250 MB.
// 3. 16 clients that each send a 60 MiB body at once: the peak resident size (sampled every
//    20 ms), and a small request sent while they upload: answered (200, or 503 at once: within a
//    tenth of the time the uploads take) and how long it took against the same request on the
//    idle service. Goal: peak at most 1 GiB.

const fs = require('fs');
const http = require('http');
const path = require('path');
const sharp = require('sharp');
const { sealPng, startService } = require('./bench');

const DIR = path.resolve(process.argv[2] || __dirname);
const MB = 1000 * 1000;
const MIB = 1024 * 1024;
const SETTLE_MS = 15000;
const REQUEST_LIMIT_MS = 120000;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function statusOf(pid) {
  try {
    return fs.readFileSync(`/proc/${pid}/status`, 'utf8');
  } catch (e) {
    return '';
  }
}
const kib = (status, field) => Number((new RegExp(`${field}:\\s+(\\d+) kB`).exec(status) || [0, 0])[1]);

// The processes whose parent is pid.
function childrenOf(pid) {
  const found = [];
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    const stat = statusOf(name);
    if (Number((/PPid:\s+(\d+)/.exec(stat) || [0, 0])[1]) === pid) found.push(Number(name));
  }
  return found;
}

// Resident bytes of the service's process, and of it with its conversion processes.
function resident(pid) {
  const own = kib(statusOf(pid), 'VmRSS') * 1024;
  const all = childrenOf(pid).reduce((sum, child) => sum + kib(statusOf(child), 'VmRSS') * 1024, own);
  return { own, all };
}

// POST of a body given as one buffer; resolves to { status, ms }. leaveAfterMs: the client
// goes away that long after its body has been sent (status then 0).
function post(port, route, body, { leaveAfterMs } = {}) {
  return new Promise((resolve, reject) => {
    const started = process.hrtime.bigint();
    const ms = () => Number(process.hrtime.bigint() - started) / 1e6;
    const req = http.request({ host: '127.0.0.1', port, agent: false, path: route, method: 'POST', headers: { 'Content-Type': 'application/json', 'Content-Length': body.length } }, (res) => {
      res.resume();
      res.on('end', () => resolve({ status: res.statusCode, ms: ms() }));
    });
    req.setTimeout(REQUEST_LIMIT_MS, () => req.destroy(new Error(`no answer within ${REQUEST_LIMIT_MS} ms`)));
    req.on('error', (e) => (leaveAfterMs !== undefined ? resolve({ status: 0, ms: ms() }) : reject(e)));
    req.end(body, () => {
      if (leaveAfterMs !== undefined) setTimeout(() => req.destroy(), leaveAfterMs);
    });
  });
}

// The same body sent in pieces of 1 MiB as the socket takes them; firstPiece() once its first
// piece has gone.
function upload(port, body, firstPiece) {
  return new Promise((resolve) => {
    const req = http.request({ host: '127.0.0.1', port, agent: false, path: '/img', method: 'POST', headers: { 'Content-Type': 'application/json', 'Content-Length': body.length } }, (res) => {
      res.resume();
      res.on('end', () => resolve(res.statusCode));
    });
    req.setTimeout(REQUEST_LIMIT_MS, () => req.destroy());
    req.on('error', () => resolve(0));
    let at = 0;
    const next = () => {
      while (at < body.length) {
        const piece = body.subarray(at, at + MIB);
        at += piece.length;
        if (at === piece.length) firstPiece();
        if (!req.write(piece)) return req.once('drain', next);
      }
      req.end();
    };
    next();
  });
}

const imageBody = (png, style, n, extra = {}) => Buffer.from(JSON.stringify({ img: png.toString('base64'), imgStyle: style, imgh: String(n), imgw: String(n), ...extra }));

// A picture of many colours, which GIF has to quantise.
async function gradientPng(n) {
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${n}" height="${n}"><defs><radialGradient id="g"><stop offset="0" stop-color="#f00"/><stop offset="1" stop-color="#00f"/></radialGradient></defs><circle cx="${n / 2}" cy="${n / 2}" r="${n * 0.45}" fill="url(#g)"/></svg>`;
  return sharp(Buffer.from(svg)).png().toBuffer();
}

const mb = (bytes) => `${(bytes / MB).toFixed(0)} MB`;
const verdict = (ok) => (ok ? 'met' : 'NOT MET');

async function withService(env, run) {
  const service = await startService(env, DIR);
  try {
    return await run(service);
  } finally {
    service.child.stopping = true;
    service.child.kill();
  }
}

async function kept(what, service, small, load) {
  const { child, port } = service;
  const first = await post(port, '/img', small);
  if (first.status !== 200) throw new Error(`the small request got ${first.status}`);
  const start = resident(child.pid);
  const counts = await load(port);
  await sleep(SETTLE_MS);
  const end = resident(child.pid);
  const grown = end.all - start.all;
  console.log(`${what}: ${counts}`);
  console.log(`  resident ${SETTLE_MS / 1000} s after: ${mb(end.all)} (service alone ${mb(end.own)}), at its start ${mb(start.all)} (${mb(start.own)})`);
  console.log(`  grown by ${mb(grown)}, ${(end.all / start.all).toFixed(2)} x its start; goal at most +250 MB: ${verdict(grown <= 250 * MB)}`);
}

(async () => {
  console.log(`service in ${DIR}`);
  const small = imageBody(await sealPng(64), 'PNG', 64);

  const large = imageBody(await gradientPng(4000), 'GIF', 4000);
  await withService({}, (service) =>
    kept('20 clients that leave mid-conversion (4000 x 4000 to GIF)', service, small, async (port) => {
      let answered = 0;
      for (let i = 0; i < 20; ++i) {
        await post(port, '/img', large, { leaveAfterMs: 30 });
        if ((await post(port, '/img', small)).status === 200) ++answered;
      }
      return `${answered} of 20 small requests after them answered 200`;
    }),
  );

  const huge = imageBody(await gradientPng(8000), 'GIF', 8000);
  await withService({ SEAL_CONVERT_TIME_LIMIT: '1' }, (service) =>
    kept('10 conversions stopped by a time limit of 1 s (8000 x 8000 to GIF)', service, small, async (port) => {
      let stopped = 0;
      for (let i = 0; i < 10; ++i) if ((await post(port, '/img', huge)).status === 503) ++stopped;
      return `${stopped} of 10 stopped with 503`;
    }),
  );

  const body = imageBody(await sealPng(64), 'PNG', 64, { pad: 'x'.repeat(60 * MIB - small.length) });
  await withService({}, async ({ child, port }) => {
    const idle = [];
    for (let i = 0; i < 5; ++i) idle.push((await post(port, '/img', small)).ms);
    idle.sort((a, b) => a - b);
    const start = resident(child.pid);
    let peak = start;
    const sampler = setInterval(() => {
      const now = resident(child.pid);
      if (now.all > peak.all) peak = now;
    }, 20);
    let begun = 0;
    let during = null;
    const uploads = [];
    const uploadsStarted = process.hrtime.bigint();
    const allBegun = new Promise((resolve) => {
      for (let i = 0; i < 16; ++i) uploads.push(upload(port, body, () => ++begun === 16 && resolve()));
    });
    await allBegun;
    during = await post(port, '/img', small);
    const statuses = await Promise.all(uploads);
    const uploadsMs = Number(process.hrtime.bigint() - uploadsStarted) / 1e6;
    clearInterval(sampler);
    const count = (status) => statuses.filter((s) => s === status).length;
    console.log(`16 clients sending ${(body.length / MIB).toFixed(0)} MiB each at once: ${count(200)} answered 200, ${count(503)} 503, ${16 - count(200) - count(503)} other`);
    console.log(`  peak resident ${mb(peak.all)} (service alone then ${mb(peak.own)}), at the start ${mb(start.all)}; goal at most 1 GiB: ${verdict(peak.all <= 1024 * MIB)}`);
    // "At once": the answer does not wait for the uploads, which this process sends too, so
    // both event loops are busy with them; it must come within a tenth of what they take.
    const quick = (during.status === 200 || during.status === 503) && during.ms * 10 <= uploadsMs;
    console.log(`  a small request during the uploads: ${during.status} in ${during.ms.toFixed(0)} ms (${(during.ms / idle[2]).toFixed(1)} x the idle median ${idle[2].toFixed(1)} ms), the uploads took ${uploadsMs.toFixed(0)} ms; goal 200, or 503 at once (within a tenth of the uploads): ${verdict(quick)}`);
    await sleep(SETTLE_MS);
    const end = resident(child.pid);
    console.log(`  resident ${SETTLE_MS / 1000} s after: ${mb(end.all)} (service alone ${mb(end.own)}), grown by ${mb(end.all - start.all)}`);
  });
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
