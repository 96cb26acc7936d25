#!/usr/bin/env node
'use strict';
// Conversion times of the service, run by hand: node bench.js [ROUNDS]
//
// Starts the service (server.js) as a process of its own on a free loopback port and posts
// a round seal as the program sends it: PNG bytes for GIF and PNG, BMP bytes for BMP, JPEG and
// TIFF. Each format's time is the median of ROUNDS requests (5), given as a ratio to PNG's,
// measured in the same run, at 1015 x 1015 pixels (a 42 mm seal at 600 dpi, the default
// export) and at 3385 x 3385 (2000 dpi). Ends with the service's peak memory (VmHWM).

const { spawn } = require('child_process');
const fs = require('fs');
const http = require('http');
const path = require('path');
const sharp = require('sharp');
const { Jimp } = require('jimp');

const ROUNDS = Number(process.argv[2] || 5);
const STYLES = ['PNG', 'GIF', 'JPEG', 'TIFF', 'BMP'];
const SIZES = [1015, 3385];

// A round company seal as the program sends it: ring, star and the company's name round the
// top, drawn antialiased in red on white, then the near-white made see-through.
async function sealPng(n) {
  const c = n / 2;
  const star = [...Array(10)].map((_, i) => {
    const r = i % 2 ? n * 0.07 : n * 0.17;
    const a = -Math.PI / 2 + (i * Math.PI) / 5;
    return `${c + r * Math.cos(a)},${c + r * Math.sin(a)}`;
  });
  const name = [...'江北青禾软件有限公司'].map((ch, i, all) => {
    const a = Math.PI * (1.1 + (0.8 * i) / (all.length - 1));
    const x = c + Math.cos(a) * n * 0.36;
    const y = c + Math.sin(a) * n * 0.36;
    return `<text x="${x}" y="${y}" font-size="${n * 0.1}" text-anchor="middle" dominant-baseline="central" transform="rotate(${(a * 180) / Math.PI + 90} ${x} ${y})">${ch}</text>`;
  });
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${n}" height="${n}"><rect width="100%" height="100%" fill="#fff"/><g fill="#f00" font-family="Noto Serif CJK SC, serif">
    <circle cx="${c}" cy="${c}" r="${n * 0.47}" fill="none" stroke="#f00" stroke-width="${n * 0.03}"/>
    <polygon points="${star.join(' ')}"/>${name.join('')}</g></svg>`;
  const { data, info } = await sharp(Buffer.from(svg)).ensureAlpha().raw().toBuffer({ resolveWithObject: true });
  for (let i = 0; i < data.length; i += 4) if (data[i] > 0xf0 && data[i + 1] > 0xf0 && data[i + 2] > 0xf0) data[i + 3] = 0;
  return sharp(data, { raw: { width: info.width, height: info.height, channels: 4 } }).png().toBuffer();
}

// The opaque BMP the program sends for BMP, JPEG and TIFF: the seal on white.
async function sealBmp(png) {
  const { data, info } = await sharp(png).flatten({ background: '#ffffff' }).ensureAlpha().raw().toBuffer({ resolveWithObject: true });
  const image = new Jimp({ width: info.width, height: info.height });
  data.copy(image.bitmap.data);
  return image.getBuffer('image/bmp');
}

// The service as a process of its own on a free loopback port: { child, port }. env is added
// to this process's environment; dir is the service's folder (this one by default).
function startService(env = {}, dir = __dirname) {
  const child = spawn(process.execPath, [path.join(dir, 'server.js'), '--host', '127.0.0.1', '--port', '0'], {
    stdio: ['ignore', 'pipe', 'inherit'],
    env: { ...process.env, ...env },
  });
  return new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = /listening on http:\/\/127\.0\.0\.1:(\d+)/.exec(out);
      if (m) resolve({ child, port: Number(m[1]) });
    });
    child.on('exit', (code, signal) => {
      if (!child.stopping) console.error(`the service ended (${code || signal})`);
      reject(new Error('the service ended'));
    });
  });
}

function postImg(port, body) {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port, agent: false, path: '/img', method: 'POST', headers: { 'Content-Type': 'application/json', 'Content-Length': body.length } }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => (res.statusCode === 200 ? resolve(Buffer.concat(chunks)) : reject(new Error(`${res.statusCode} ${Buffer.concat(chunks)}`))));
    });
    req.on('error', reject);
    req.end(body);
  });
}

const peakMemory = (pid) => /VmHWM:\s+(\d+) kB/.exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'))[1] / 1024;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function main() {
  const { child, port } = await startService();
  try {
    for (const n of SIZES) {
      const png = await sealPng(n);
      const sent = { PNG: png, GIF: png };
      const bmp = await sealBmp(png);
      for (const style of ['JPEG', 'TIFF', 'BMP']) sent[style] = bmp;
      const times = {};
      const sizes = {};
      for (const style of STYLES) {
        const body = Buffer.from(JSON.stringify({ img: sent[style].toString('base64'), imgStyle: style, imgh: String(n), imgw: String(n) }));
        await postImg(port, body); // the worker's first use of a library is not counted
        const rounds = [];
        for (let i = 0; i < ROUNDS; ++i) {
          const start = process.hrtime.bigint();
          sizes[style] = (await postImg(port, body)).length;
          rounds.push(Number(process.hrtime.bigint() - start) / 1e6);
        }
        times[style] = median(rounds);
      }
      console.log(`${n} x ${n} (median of ${ROUNDS}):`);
      for (const style of STYLES)
        console.log(`  ${style.padEnd(5)} ${(times[style] / times.PNG).toFixed(2)} x PNG  (${times[style].toFixed(0)} ms, ${(sizes[style] / 1024).toFixed(0)} KiB)`);
      console.log(`  service peak memory so far: ${peakMemory(child.pid).toFixed(0)} MiB`);
    }
  } finally {
    child.stopping = true;
    child.kill();
  }
}

if (require.main === module)
  main().catch((e) => {
    console.error(e);
    process.exit(1);
  });

module.exports = { sealPng, startService, peakMemory };
