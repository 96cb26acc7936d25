#!/usr/bin/env node
'use strict';
// What the service keeps and how much it takes at most, run by hand:
//
//   node bench-memory.js [SERVICE_DIR] [--load-seconds S] [--runs NAME,...]
//
// SERVICE_DIR: this folder, or another to compare. S: the length of the mixed load (300).
// NAMES: which runs, of leave, time, uploads, mixed, unread, pictures (all by default).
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
// From here on, memory is the proportional set size (Pss, from /proc/PID/smaps_rollup) of the
// service and its conversion processes, so that the libraries they share count once.
// 4. A mixed load for S seconds: 6 clients that convert real seals of 6 sizes into every
//    format in turn (each answer checked: the file's kind and pixel size, or a 503 "busy"),
//    2 that leave mid-conversion, 2 that leave mid-upload, 1 that reads its replies slowly
//    (64 KiB every 20 ms) and 1 whose body is over the limit (413). Peak, and 15 s after
//    against the start. Goals: peak at most 1.5 GiB, at most +250 MB after.
// 5. 8 clients that post an 8000 x 8000 seal (a PNG of about 330 KB) asked for as BMP, a reply
//    of 192 MB, and never read: the peak while they hold their connections (30 s, past the
//    unread time), and 15 s after they have gone. Goals: at most 1 GiB, at most +250 MB after.
// 6. 16 clients that each send a real 4000 x 4000 seal as BMP (61 MiB of Base64) at once, for
//    JPEG, TIFF and BMP in turn: the peak. Goal: at most 1 GiB.

const fs = require('fs');
const http = require('http');
const path = require('path');
const sharp = require('sharp');
const { sealPng, startService } = require('./bench');

const { encodeBmp, decodeBmp } = require('./lib/bmp');

function options(argv) {
  const found = { dir: __dirname, loadSeconds: 300, runs: null };
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === '--load-seconds') found.loadSeconds = Number(argv[++i]);
    else if (argv[i] === '--runs') found.runs = argv[++i].split(',');
    else found.dir = argv[i];
  }
  if (!(found.loadSeconds > 0)) throw new Error('--load-seconds needs a number of seconds');
  return found;
}
const OPTIONS = options(process.argv.slice(2));
const DIR = path.resolve(OPTIONS.dir);
const runs = (name) => !OPTIONS.runs || OPTIONS.runs.includes(name);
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

// Pss in bytes of the service and of its conversion processes.
function pssOf(pid) {
  try {
    return Number(/Pss:\s+(\d+) kB/.exec(fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'))[1]) * 1024;
  } catch (e) {
    return 0;
  }
}
const pss = (pid) => childrenOf(pid).reduce((sum, child) => sum + pssOf(child), pssOf(pid));

// The peak Pss while it runs, sampled every 50 ms; stop() gives it, and stop.own the peak of
// the service's own process.
function peakPss(pid) {
  let peak = 0;
  const sample = () => {
    peak = Math.max(peak, pss(pid));
    stop.own = Math.max(stop.own, pssOf(pid));
  };
  const sampler = setInterval(sample, 50);
  const stop = () => {
    clearInterval(sampler);
    sample();
    return peak;
  };
  stop.own = 0;
  sample();
  return stop;
}

// An opaque seal as the program sends it for BMP, JPEG and TIFF.
async function sealBmp(n) {
  const { data, info } = await sharp(await sealPng(n)).flatten({ background: '#ffffff' }).ensureAlpha().raw().toBuffer({ resolveWithObject: true });
  return encodeBmp({ data, width: info.width, height: info.height });
}

// POST that reads the whole reply: { status, type, body }; status 0 when the connection broke.
// readSlowly: the reply is read a piece of 64 KiB every 20 ms.
function exchange(port, route, body, { readSlowly = false } = {}) {
  return new Promise((resolve) => {
    const req = http.request({ host: '127.0.0.1', port, agent: false, path: route, method: 'POST', headers: { 'Content-Type': 'application/json', 'Content-Length': body.length } }, (res) => {
      const chunks = [];
      if (readSlowly) {
        res.pause();
        const tick = setInterval(() => {
          let piece;
          let got = 0;
          while (got < 64 * 1024 && (piece = res.read()) !== null) {
            chunks.push(piece);
            got += piece.length;
          }
        }, 20);
        res.on('end', () => clearInterval(tick));
        res.on('close', () => clearInterval(tick));
      } else res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, type: res.headers['content-type'], body: Buffer.concat(chunks) }));
      res.on('error', () => resolve({ status: 0 }));
    });
    req.setTimeout(REQUEST_LIMIT_MS, () => req.destroy());
    req.on('error', () => resolve({ status: 0 }));
    req.end(body);
  });
}

const OFFICE = { '/docx': 'wordprocessingml', '/xls': 'spreadsheetml', '/power': 'presentationml' };

// Whether a reply is the file asked for: an image of the picture's size in its format, or an
// Office document (a ZIP file of its kind); a 503 "busy" is an answer too.
async function checked(reply, ask) {
  if (reply.status === 503 && /busy/.test(reply.body)) return 'busy';
  if (reply.status !== 200) return `status ${reply.status}: ${String(reply.body || '').slice(0, 100)}`;
  if (ask.route !== '/img') return reply.type.includes(OFFICE[ask.route]) && reply.body.subarray(0, 2).toString() === 'PK' ? 'ok' : `not a ${ask.route} file`;
  let size;
  if (ask.style === 'BMP') {
    const picture = decodeBmp(reply.body);
    size = picture && { width: picture.width, height: picture.height, format: 'bmp' };
  } else size = await sharp(reply.body, { limitInputPixels: false }).metadata().catch(() => null);
  const format = { JPEG: 'jpeg', TIFF: 'tiff', GIF: 'gif', PNG: 'png', BMP: 'bmp' }[ask.style];
  return size && size.format === format && size.width === ask.n && size.height === ask.n ? 'ok' : `not a ${ask.n} x ${ask.n} ${ask.style}`;
}

async function mixedLoad(small) {
  const sizes = [300, 600, 1015, 1500, 2400, 3385];
  const asks = [];
  for (const n of sizes) {
    const png = (await sealPng(n)).toString('base64');
    const bmp = (await sealBmp(n)).toString('base64');
    for (const style of ['BMP', 'JPEG', 'TIFF']) asks.push({ route: '/img', style, n, body: Buffer.from(JSON.stringify({ img: bmp, imgStyle: style, imgh: String(n), imgw: String(n) })) });
    for (const style of ['GIF', 'PNG']) asks.push({ route: '/img', style, n, body: Buffer.from(JSON.stringify({ img: png, imgStyle: style, imgh: String(n), imgw: String(n) })) });
    for (const route of Object.keys(OFFICE)) asks.push({ route, n, body: Buffer.from(JSON.stringify({ img: png, imgh: '4.2', imgw: '4.2' })) });
  }
  const large = asks.filter((ask) => ask.n === 3385);
  const oversized = Buffer.alloc(64 * MIB + 1, 0x20);
  await withService({}, async ({ child, port }) => {
    await post(port, '/img', small);
    const start = pss(child.pid);
    const peak = peakPss(child.pid);
    const until = Date.now() + OPTIONS.loadSeconds * 1000;
    const tally = {};
    const count = (what) => (tally[what] = (tally[what] || 0) + 1);
    let next = 0;
    const normal = async () => {
      while (Date.now() < until) {
        const ask = asks[next++ % asks.length];
        count(await checked(await exchange(port, ask.route, ask.body), ask));
      }
    };
    const leaving = async () => {
      for (let i = 0; Date.now() < until; ++i) {
        await post(port, large[i % large.length].route, large[i % large.length].body, { leaveAfterMs: 30 });
        count('left mid-conversion');
      }
    };
    const uploading = async () => {
      for (let i = 0; Date.now() < until; ++i) {
        const { body } = large[i % large.length];
        await new Promise((resolve) => {
          const req = http.request({ host: '127.0.0.1', port, agent: false, path: '/img', method: 'POST', headers: { 'Content-Length': body.length } });
          req.on('error', () => {});
          req.on('close', resolve);
          req.write(body.subarray(0, body.length / 2), () => setTimeout(() => req.destroy(), 10));
        });
        count('left mid-upload');
      }
    };
    const slow = async () => {
      const bmps = asks.filter((ask) => ask.style === 'BMP' && ask.n >= 1015);
      for (let i = 0; Date.now() < until; ++i) count(`slow reader: ${await checked(await exchange(port, '/img', bmps[i % bmps.length].body, { readSlowly: true }), bmps[i % bmps.length])}`);
    };
    const tooLarge = async () => {
      while (Date.now() < until) {
        const reply = await exchange(port, '/img', oversized);
        count(reply.status === 413 ? 'oversized: 413' : `oversized: ${reply.status}`);
      }
    };
    await Promise.all([...Array(6)].map(normal).concat([leaving(), leaving(), uploading(), uploading(), slow(), tooLarge()]));
    const top = peak();
    await sleep(SETTLE_MS);
    const end = pss(child.pid);
    console.log(`a mixed load for ${OPTIONS.loadSeconds} s (6 normal clients over ${asks.length} requests: ${sizes.length} seals x 8 outputs; 2 leaving mid-conversion, 2 mid-upload, 1 slow reader, 1 oversized):`);
    for (const [what, n] of Object.entries(tally).sort()) console.log(`  ${what}: ${n}`);
    const wrong = Object.keys(tally).filter((what) => !/^(ok|busy|left mid-conversion|left mid-upload|slow reader: ok|slow reader: busy|oversized: 413)$/.test(what));
    console.log(`  every answer as it should be: ${verdict(wrong.length === 0)}`);
    console.log(`  peak Pss ${mb(top)} (service alone ${mb(peak.own)}; at its start ${mb(start)}); goal at most 1.5 GiB: ${verdict(top <= 1.5 * 1024 * MIB)}`);
    console.log(`  Pss ${SETTLE_MS / 1000} s after: ${mb(end)}, grown by ${mb(end - start)}; goal at most +250 MB: ${verdict(end - start <= 250 * MB)}`);
  });
}

async function unreadReplies(small) {
  const n = 8000;
  const png = await sealPng(n);
  const body = imageBody(png, 'BMP', n);
  await withService({}, async ({ child, port }) => {
    await post(port, '/img', small);
    const start = pss(child.pid);
    const peak = peakPss(child.pid);
    const heads = [];
    const clients = [];
    for (let i = 0; i < 8; ++i) {
      const req = http.request({ host: '127.0.0.1', port, agent: false, path: '/img', method: 'POST', headers: { 'Content-Type': 'application/json', 'Content-Length': body.length } });
      req.on('error', () => {});
      heads.push(new Promise((resolve) => {
        req.on('response', (res) => resolve(res.pause().statusCode));
        req.on('close', () => resolve(0));
      }));
      req.end(body);
      clients.push(req);
    }
    await sleep(30000);
    const top = peak();
    const statuses = await Promise.race([Promise.all(heads), sleep(0).then(() => null)]);
    for (const req of clients) req.destroy();
    await sleep(SETTLE_MS);
    const end = pss(child.pid);
    const answered = statuses ? statuses.join(', ') : 'not all answered';
    console.log(`8 clients that never read an 8000 x 8000 BMP (a ${(png.length / 1000).toFixed(0)} KB PNG sent, replies of ${mb(54 + n * n * 3)}): answers ${answered}`);
    console.log(`  peak Pss while they hold ${mb(top)} (service alone ${mb(peak.own)}; at its start ${mb(start)}); goal at most 1 GiB: ${verdict(top <= 1024 * MIB)}`);
    console.log(`  Pss ${SETTLE_MS / 1000} s after they have gone: ${mb(end)}, grown by ${mb(end - start)}; goal at most +250 MB: ${verdict(end - start <= 250 * MB)}`);
  });
}

async function pictureUploads(small) {
  const n = 4000;
  const bmp = (await sealBmp(n)).toString('base64');
  await withService({}, async ({ child, port }) => {
    await post(port, '/img', small);
    const start = pss(child.pid);
    for (const style of ['JPEG', 'TIFF', 'BMP']) {
      const body = Buffer.from(JSON.stringify({ img: bmp, imgStyle: style, imgh: String(n), imgw: String(n) }));
      const peak = peakPss(child.pid);
      const statuses = await Promise.all([...Array(16)].map(() => upload(port, body, () => {})));
      const top = peak();
      const count = (status) => statuses.filter((s) => s === status).length;
      console.log(`16 clients sending a real 4000 x 4000 seal (${(body.length / MIB).toFixed(0)} MiB) for ${style} at once: ${count(200)} answered 200, ${count(503)} 503, ${16 - count(200) - count(503)} other`);
      console.log(`  peak Pss ${mb(top)} (service alone ${mb(peak.own)}; at the start ${mb(start)}); goal at most 1 GiB: ${verdict(top <= 1024 * MIB)}`);
    }
  });
}

(async () => {
  console.log(`service in ${DIR}`);
  const small = imageBody(await sealPng(64), 'PNG', 64);

  if (runs('leave')) {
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
  }

  if (runs('time')) {
    const huge = imageBody(await gradientPng(8000), 'GIF', 8000);
    await withService({ SEAL_CONVERT_TIME_LIMIT: '1' }, (service) =>
      kept('10 conversions stopped by a time limit of 1 s (8000 x 8000 to GIF)', service, small, async (port) => {
        let stopped = 0;
        for (let i = 0; i < 10; ++i) if ((await post(port, '/img', huge)).status === 503) ++stopped;
        return `${stopped} of 10 stopped with 503`;
      }),
    );
  }

  if (runs('uploads')) {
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
  }

  if (runs('mixed')) await mixedLoad(small);
  if (runs('unread')) await unreadReplies(small);
  if (runs('pictures')) await pictureUploads(small);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
