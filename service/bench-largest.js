#!/usr/bin/env node
'use strict';
// The largest picture the service takes, run by hand: node bench-largest.js [SERVICE_DIR]
//
// 64 megapixels of noise over a gradient (many colours, which GIF has to quantise, and little
// that PNG can compress: about 40 MiB, near the body limit), as 20000 x 3200 and 8000 x 8000,
// sent as PNG to every image format and every Office document, one at a time, to a service
// with its default settings started as a process of its own. For each: the answer, its time,
// and the peak resident size of the conversion processes (VmRSS from /proc, sampled every
// 20 ms; Linux only) against their limit. Then the service's resident size with its processes
// 15 s after that load, against its start (goal: at most +250 MB).
//
// The pictures take a while to make; they are kept in the system's temporary folder.

const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const sharp = require('sharp');
const { startService } = require('./bench');

const DIR = path.resolve(process.argv[2] || __dirname);
const SIZES = [
  [20000, 3200],
  [8000, 8000],
];
const TARGETS = [
  ['/img', 'BMP'],
  ['/img', 'JPEG'],
  ['/img', 'TIFF'],
  ['/img', 'GIF'],
  ['/img', 'PNG'],
  ['/docx'],
  ['/xls'],
  ['/power'],
];
const SETTLE_MS = 15000;
const MB = 1000 * 1000;

// Noise in the top bit of each colour over a gradient in the others: 8 x 128 x 128 colours.
async function noisePng(w, h) {
  const file = path.join(os.tmpdir(), `vorlane13-noise-${w}x${h}.png`);
  if (fs.existsSync(file)) return fs.readFileSync(file);
  const data = Buffer.allocUnsafe(w * h * 4);
  let s = 12345;
  for (let y = 0, i = 0; y < h; ++y)
    for (let x = 0; x < w; ++x, i += 4) {
      s = (Math.imul(s, 1103515245) + 12345) >>> 0;
      data[i] = ((s >>> 29) & 1) * 128 + (((x * 127) / w) | 0);
      data[i + 1] = ((s >>> 30) & 1) * 128 + (((y * 127) / h) | 0);
      data[i + 2] = (s >>> 31) * 255;
      data[i + 3] = 255;
    }
  const png = await sharp(data, { raw: { width: w, height: h, channels: 4 } })
    .withMetadata({ density: 2000 })
    .png({ compressionLevel: 6, adaptiveFiltering: true })
    .toBuffer();
  fs.writeFileSync(file, png);
  return png;
}

const statusOf = (pid) => {
  try {
    return fs.readFileSync(`/proc/${pid}/status`, 'utf8');
  } catch (e) {
    return '';
  }
};
const residentOf = (pid) => Number((/VmRSS:\s+(\d+) kB/.exec(statusOf(pid)) || [0, 0])[1]) * 1024;
const childrenOf = (pid) =>
  fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name) && new RegExp(`PPid:\\s+${pid}\\n`).test(statusOf(name))).map(Number);

function post(port, route, body) {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port, agent: false, path: route, method: 'POST', headers: { 'Content-Type': 'application/json', 'Content-Length': body.length } }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, body: Buffer.concat(chunks) }));
    });
    req.on('error', reject);
    req.end(body);
  });
}

function body(png, route, style, w, h) {
  // Office sizes: the picture at 2000 dpi, in each target's unit.
  const inches = [w / 2000, h / 2000];
  const units = { '/docx': 2.54, '/xls': 96, '/power': 1 };
  const [imgw, imgh] = route === '/img' ? [w, h] : inches.map((v) => v * units[route]);
  const request = { img: png.toString('base64'), ...(style ? { imgStyle: style } : {}), imgh: String(imgh), imgw: String(imgw) };
  return Buffer.from(JSON.stringify(request));
}

async function main() {
  console.log(`service in ${DIR}`);
  const pictures = [];
  for (const [w, h] of SIZES) pictures.push({ w, h, png: await noisePng(w, h) });
  const { child, port } = await startService({}, DIR);
  try {
    const small = body(await sharp({ create: { width: 64, height: 64, channels: 4, background: '#f00' } }).png().toBuffer(), '/img', 'PNG', 64, 64);
    if ((await post(port, '/img', small)).status !== 200) throw new Error('the small request failed');
    const startAll = () => residentOf(child.pid) + childrenOf(child.pid).reduce((sum, pid) => sum + residentOf(pid), 0);
    const start = startAll();
    const startOwn = residentOf(child.pid);
    console.log('picture        target   answer  time     peak of its process');
    for (const { w, h, png } of pictures) {
      for (const [route, style] of TARGETS) {
        const sent = body(png, route, style, w, h);
        let peak = 0;
        const sampler = setInterval(() => {
          for (const pid of childrenOf(child.pid)) peak = Math.max(peak, residentOf(pid));
        }, 20);
        const began = process.hrtime.bigint();
        const reply = await post(port, route, sent);
        const ms = Number(process.hrtime.bigint() - began) / 1e6;
        clearInterval(sampler);
        const said = reply.status === 200 ? `${(reply.body.length / MB).toFixed(0)} MB` : reply.body.toString().trim();
        console.log(`${`${w} x ${h}`.padEnd(14)} ${(style || route).padEnd(8)} ${String(reply.status).padEnd(7)} ${(ms / 1000).toFixed(1).padStart(5)} s  ${(peak / 1048576).toFixed(0).padStart(5)} MiB  (${said})`);
      }
    }
    await new Promise((resolve) => setTimeout(resolve, SETTLE_MS));
    const end = startAll();
    const own = residentOf(child.pid);
    console.log(`resident of the service and its processes ${SETTLE_MS / 1000} s after: ${(end / MB).toFixed(0)} MB (the service alone ${(own / MB).toFixed(0)} MB), at its start ${(start / MB).toFixed(0)} MB (${(startOwn / MB).toFixed(0)} MB): grown by ${((end - start) / MB).toFixed(0)} MB; goal at most +250 MB: ${end - start <= 250 * MB ? 'met' : 'NOT MET'}`);
  } finally {
    child.stopping = true;
    child.kill();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
