'use strict';
// One conversion process, started by lib/pool.js. It takes one request body at a time on its
// data pipe (lib/frames.js) and answers { status, type } with the finished file, or
// { status, reason } with why not. Parsing, checking and converting all happen here, so a body
// that costs much costs this process only, and ending the process gives all of it back.
//
// With --test-jobs it also takes the jobs of the service's tests, whose length the tests
// control: "/test/hold" answers once the service sends { release: true }, "/test/grow" fills
// its memory ({ "upToMb": n } at most) until it is ended, "/test/keep" fills n MiB
// ({ "mb": n }), keeps them and answers, "/test/spin" keeps its thread busy until it is ended.
// The service passes the flag only when its tests ask for it.

const net = require('net');
const { Worker } = require('worker_threads');
const { RequestError, parseBody, imageRequest, officeRequest } = require('./requests');
const { convert, warmUp, letGo } = require('./convert');
const { FrameReader, writeFrame } = require('./frames');

const DATA_FD = 4;
const channel = new net.Socket({ fd: DATA_FD, readable: true, writable: true });
const testJobs = process.argv.includes('--test-jobs');

// The service is gone: nothing is left to answer.
process.on('disconnect', () => process.exit(0));

// The same, while this thread is busy in a conversion (libvips, an encoder, a long parse): a
// thread of its own waits on standard input, a pipe from the service that nothing is written
// to, and ends the process once it closes, which happens however the service ended, SIGKILL
// included. Where that read cannot block, it looks at the parent process ten times a second.
new Worker(
  `const fs = require('fs');
  const end = () => process.kill(process.pid, 'SIGKILL');
  const buffer = Buffer.alloc(64);
  try {
    while (fs.readSync(0, buffer) > 0);
    end();
  } catch (e) {
    const parent = process.ppid;
    setInterval(() => process.ppid !== parent && end(), 100);
  }`,
  { eval: true, stdin: false, stdout: false, stderr: false },
).unref();

// frame: { bytes } of the request body, let go of once its picture is decoded: of the largest
// picture's request it is some 90 MB that the conversion does not need.
async function answer(path, frame) {
  try {
    if (testJobs && path.startsWith('/test/')) return await testJob(path, frame.bytes);
    let body = parseBody(frame.bytes);
    const size = frame.bytes.length;
    frame.bytes = null;
    const request = path === '/img' ? imageRequest(body) : officeRequest(path, body);
    body = null;
    // Base64 takes 4 bytes for 3, a pixel of a seal's PNG or BMP hardly less than 1.
    letGo(size);
    const file = await convert(path, request);
    return { header: { status: 200, type: file.type }, parts: file.parts || [file.body] };
  } catch (e) {
    if (e instanceof RequestError) return { header: { status: e.status, reason: e.message } };
    return { header: { status: 500, reason: 'the conversion failed', log: e && e.stack ? e.stack : String(e) } };
  }
}

const reader = new FrameReader(async (header, bytes) => {
  process.send({ started: header.path });
  const frame = { bytes };
  bytes = null;
  const reply = await answer(header.path, frame);
  writeFrame(channel, reply.header, reply.parts || [], () => {
    // What the conversion held goes back to the system now, not at some later collection
    // while this process waits for its next request; then the service may see how much this
    // process kept.
    // The pipe's write request holds the parts until this callback has returned.
    reply.parts = null;
    setImmediate(() => {
      global.gc();
      process.send({ settled: true });
    });
  });
});
channel.on('data', (chunk) => reader.push(chunk));

let release = null;
process.on('message', (message) => {
  if (message && message.release && release) release();
});

const kept = [];
function testJob(path, bytes) {
  const text = (reply) => ({ header: { status: 200, type: 'text/plain; charset=utf-8' }, parts: [Buffer.from(reply + '\n')] });
  if (path === '/test/hold') return new Promise((resolve) => (release = () => resolve(text('released'))));
  if (path === '/test/grow') {
    const upTo = JSON.parse(bytes.toString('utf8')).upToMb * 1024 * 1024;
    const held = [];
    let size = 0;
    const grow = () => {
      if (size >= upTo) return;
      // Filled, so that every page is resident.
      held.push(Buffer.allocUnsafe(16 * 1024 * 1024).fill(1));
      size += 16 * 1024 * 1024;
      setTimeout(grow, 1);
    };
    grow();
    return new Promise(() => {});
  }
  if (path === '/test/keep') {
    const mb = JSON.parse(bytes.toString('utf8')).mb;
    for (let i = 0; i < mb; ++i) kept.push(Buffer.allocUnsafe(1024 * 1024).fill(1));
    return text(`kept ${mb} MiB`);
  }
  if (path === '/test/spin') for (;;);
  throw new RequestError(`no test job ${path}`);
}

warmUp()
  .catch((e) => process.stderr.write(`the warm-up failed: ${e && e.stack ? e.stack : e}\n`))
  .then(() => {
    global.gc();
    process.send({ ready: true });
  });
