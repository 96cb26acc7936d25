'use strict';
// One conversion process, started by lib/pool.js. It takes one request body at a time on its
// data pipe (lib/frames.js) and answers { status, type } with the finished file, or
// { status, reason } with why not. Parsing, checking and converting all happen here, so a body
// that costs much costs this process only, and ending the process gives all of it back.
//
// With --test-jobs it also takes the jobs of the service's tests, whose length the tests
// control: "/test/hold" answers once the service sends { release: true }, "/test/grow" fills
// its memory ({ "upToMb": n } at most) until it is ended. The service passes the flag only
// when its tests ask for it.

const net = require('net');
const { RequestError, parseBody, imageRequest, officeRequest } = require('./requests');
const { convert } = require('./convert');
const { FrameReader, writeFrame } = require('./frames');

const DATA_FD = 4;
const channel = new net.Socket({ fd: DATA_FD, readable: true, writable: true });
const testJobs = process.argv.includes('--test-jobs');

// The service is gone: nothing is left to answer.
process.on('disconnect', () => process.exit(0));

async function answer(path, bytes) {
  try {
    if (testJobs && path.startsWith('/test/')) return await testJob(path, bytes);
    const body = parseBody(bytes);
    const request = path === '/img' ? imageRequest(body) : officeRequest(path, body);
    const file = await convert(path, request);
    return { header: { status: 200, type: file.type }, body: file.body };
  } catch (e) {
    if (e instanceof RequestError) return { header: { status: e.status, reason: e.message } };
    return { header: { status: 500, reason: 'the conversion failed', log: e && e.stack ? e.stack : String(e) } };
  }
}

const reader = new FrameReader(async (header, bytes) => {
  process.send({ started: header.path });
  const reply = await answer(header.path, bytes);
  bytes = null;
  writeFrame(channel, reply.header, reply.body ? [reply.body] : [], () => {
    // What the conversion held goes back to the system now, not at some later collection
    // while this process waits for its next request.
    reply.body = null;
    global.gc();
  });
});
channel.on('data', (chunk) => reader.push(chunk));

let release = null;
process.on('message', (message) => {
  if (message && message.release && release) release();
});

function testJob(path, bytes) {
  const text = (reply) => ({ header: { status: 200, type: 'text/plain; charset=utf-8' }, body: Buffer.from(reply + '\n') });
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
  throw new RequestError(`no test job ${path}`);
}

process.send({ ready: true });
