'use strict';
// What a client can hold, and for how long: connections beyond the setting are closed, a
// request that stops coming is answered 408 and gives back its place and its share, a reply
// nobody reads is dropped with its bytes, and the replies held at once are bounded. Requests
// that are not HTTP, or whose target is no path, get a 4xx with a reason of one line. Each
// test waits for the service's events or answers; the idle times are set to 1 s.

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const http = require('http');
const net = require('net');
const { once } = require('events');
const sharp = require('sharp');
const { startServer, post, postJson, sealPicture } = require('./helpers');

const MIB = 1024 * 1024;
const QUICK = { idleMs: 1000, unreadMs: 1000, testJobs: true };

let small;
before(async () => {
  small = { img: (await sealPicture(8, 6)).toString('base64'), imgStyle: 'PNG', imgh: '6', imgw: '8' };
});

// A raw connection that sends `text` and collects what comes back until the service closes
// it: { status, head, body }. The connection is kept open from this side.
function raw(port, text) {
  return new Promise((resolve) => {
    const socket = net.connect(port, '127.0.0.1');
    const chunks = [];
    socket.on('data', (d) => chunks.push(d));
    socket.on('error', () => {});
    socket.on('close', () => {
      const all = Buffer.concat(chunks).toString('latin1');
      const [head, body = ''] = all.split('\r\n\r\n');
      resolve({ status: Number((/^HTTP\/1\.1 (\d{3})/.exec(head) || [0, 0])[1]), head, body: Buffer.from(body, 'latin1').toString('utf8') });
    });
    socket.write(text);
  });
}

// A reason of one line, and no stack.
function oneLine(body) {
  assert.match(body, /^[^\n]+\n$/, JSON.stringify(body));
}

// A request whose client reads nothing: `response` resolves to the response head once it has
// come, `closed` once the connection has closed.
function unread(port, path, object) {
  const body = Buffer.from(JSON.stringify(object));
  const req = http.request({ host: '127.0.0.1', port, path, method: 'POST', agent: false, headers: { 'Content-Length': body.length } });
  req.on('error', () => {});
  req.end(body);
  const response = new Promise((resolve) => req.on('response', (res) => resolve(res.pause())));
  return { req, response, closed: once(req, 'close') };
}

// An opaque 3000 x 3000 picture, asked for as BMP: a reply of 27 MB, more than a loopback
// connection takes before its client reads.
async function bmpRequest() {
  const n = 3000;
  const png = await sharp({ create: { width: n, height: n, channels: 4, background: '#c00000' } }).png().toBuffer();
  return { img: png.toString('base64'), imgStyle: 'BMP', imgh: String(n), imgw: String(n) };
}

test('a head that stops coming is answered 408 and gives back its connection', { timeout: 120000 }, async () => {
  const one = await startServer({ ...QUICK, connections: 1 });
  try {
    const stalled = once(one.server, 'stalled');
    const answer = await raw(one.port, 'POST /img HTT');
    assert.deepEqual(await stalled, ['head']);
    assert.equal(answer.status, 408, answer.head);
    assert.match(answer.body, /made no progress for 1 s/);
    oneLine(answer.body);
    assert.equal((await postJson(one.port, '/img', small)).status, 200);
  } finally {
    await one.close();
  }
});

// what, the head's extra lines, what is sent of the body
const STALLED_BODIES = [
  ['a head declaring a body that never comes', 'Content-Length: 100\r\n', ''],
  ['a body of 64 MiB that stops after its start', `Content-Length: ${64 * MIB}\r\n`, '{"img":"' + 'A'.repeat(100000)],
  ['a body in chunks that stops after one', 'Transfer-Encoding: chunked\r\n', '8\r\n{"img":"\r\n'],
];

test('a body that stops coming is answered 408 and gives back its place and its share', { timeout: 120000 }, async (t) => {
  // One process and no queue: a place not given back would leave every other request a 503.
  const one = await startServer({ ...QUICK, workers: 1, queue: 0, receiveMb: 64 });
  try {
    for (const [what, lines, sent] of STALLED_BODIES) {
      await t.test(what, async () => {
        const stalled = once(one.server, 'stalled');
        const answer = await raw(one.port, `POST /img HTTP/1.1\r\nHost: x\r\n${lines}\r\n${sent}`);
        assert.deepEqual(await stalled, ['body']);
        assert.equal(answer.status, 408, answer.head);
        assert.match(answer.body, /made no progress for 1 s/);
        oneLine(answer.body);
        assert.equal(one.server.budget.free, one.server.budget.total, 'its share is back');
        assert.equal(one.server.pool.reserved, 0, 'its place is back');
        const next = await postJson(one.port, '/img', small);
        assert.equal(next.status, 200, next.body.toString());
      });
    }
  } finally {
    await one.close();
  }
});

test('heads of bodies sent in chunks hold no share of the receive limit', { timeout: 120000 }, async () => {
  const one = await startServer({ receiveMb: 64, idleMs: 60000, testJobs: true });
  try {
    const { budget } = one.server;
    let arrived = 0;
    const allArrived = new Promise((resolve) => one.server.on('request', () => ++arrived === 4 && resolve()));
    const heads = [];
    for (let i = 0; i < 4; ++i) {
      const req = http.request({ host: '127.0.0.1', port: one.port, path: '/img', method: 'POST', agent: false, headers: { 'Transfer-Encoding': 'chunked' } });
      req.on('error', () => {});
      req.flushHeaders();
      heads.push(req);
    }
    await allArrived;
    assert.equal(budget.free, budget.total);
    let waited = false;
    budget.on('wait', () => (waited = true));
    const reply = await postJson(one.port, '/img', small);
    assert.equal(reply.status, 200, reply.body.toString());
    assert.equal(waited, false, 'it did not wait for its share');
    for (const req of heads) req.destroy();
  } finally {
    await one.close();
  }
});

// A body sent in chunks of 1 MiB: send(n) sends n more, end() the rest; reply resolves to
// { status, text }.
function chunkedBody(port, head) {
  let req;
  const reply = new Promise((resolve) => {
    req = http.request({ host: '127.0.0.1', port, path: '/img', method: 'POST', agent: false, headers: { 'Transfer-Encoding': 'chunked' } }, (res) => {
      let text = '';
      res.on('data', (d) => (text += d));
      res.on('end', () => resolve({ status: res.statusCode, text }));
    });
  });
  req.on('error', () => {});
  req.write(head);
  return { reply, send: (n) => [...Array(n)].forEach(() => req.write(Buffer.alloc(MIB, 0x78))), end: () => req.end('"}') };
}

test('a body sent in chunks holds what it has sent, and bodies that wait for more give up rather than wait for each other', { timeout: 120000 }, async () => {
  const one = await startServer({ receiveMb: 64, idleMs: 60000, testJobs: true });
  try {
    const { budget } = one.server;
    const held = (bytes) => new Promise((resolve) => {
      const check = () => budget.total - budget.free >= bytes && (budget.off('taken', check), resolve());
      budget.on('taken', check);
      check();
    });
    const head = JSON.stringify(small).slice(0, -1) + ',"pad":"';
    const bodies = [chunkedBody(one.port, head), chunkedBody(one.port, head)];
    // 30 MiB each fit, and are held as they come.
    for (const body of bodies) body.send(30);
    await held(60 * MIB);
    // 10 MiB more each do not: the first to need more waits for a share, the second would
    // wait for the first, which waits for it; it gives up, and the first is converted.
    for (const body of bodies) {
      body.send(10);
      body.end();
    }
    const replies = await Promise.all(bodies.map((body) => body.reply));
    assert.deepEqual(replies.map((r) => r.status).sort(), [200, 503], JSON.stringify(replies.map((r) => r.text.slice(0, 80))));
    assert.match(replies.find((r) => r.status === 503).text, /busy/);
    assert.equal(budget.free, budget.total);
  } finally {
    await one.close();
  }
});

test('a reply its client does not read is dropped, and its bytes are freed', { timeout: 120000 }, async () => {
  const one = await startServer({ ...QUICK });
  try {
    const { replies } = one.server;
    const dropped = once(one.server, 'unread').then(() => replies.total - replies.free);
    const { response } = unread(one.port, '/img', await bmpRequest());
    const res = await response;
    assert.equal(res.statusCode, 200);
    assert.equal(await dropped, 54 + 3000 * 3000 * 3, 'the reply was held until it was dropped');
    if (replies.free < replies.total) await once(replies, 'given');
    assert.equal(replies.free, replies.total, 'its bytes are back');
    // What the client gets once it reads is cut short.
    let got = 0;
    res.on('data', (d) => (got += d.length));
    res.on('error', () => {});
    res.resume();
    await new Promise((resolve) => res.on('close', resolve));
    assert.ok(got < 54 + 3000 * 3000 * 3, `${got} bytes came`);
    assert.equal((await postJson(one.port, '/img', small)).status, 200);
  } finally {
    await one.close();
  }
});

test('the replies held at once are bounded: one that does not fit is a 503 with its reason', { timeout: 120000 }, async () => {
  // Room for one 27 MB reply, not for two.
  const one = await startServer({ replyMb: 50, unreadMs: 60000 });
  try {
    const request = await bmpRequest();
    const first = unread(one.port, '/img', request);
    assert.equal((await first.response).statusCode, 200);
    const second = await postJson(one.port, '/img', request);
    assert.equal(second.status, 503);
    assert.match(second.body.toString(), /holds as many replies as it may/);
    oneLine(second.body.toString());
    const given = once(one.server.replies, 'given');
    first.req.destroy();
    await given;
    const third = await postJson(one.port, '/img', request);
    assert.equal(third.status, 200, third.body.toString());
    assert.equal(third.body.length, 54 + 3000 * 3000 * 3);
  } finally {
    await one.close();
  }
});

const BAD_TARGETS = ['//%', '//[', '//a:99999', '//a:b@[::1', '//x%20y'];

test('a request target that is no path is answered 400 with its reason, and nothing is logged', { timeout: 120000 }, async (t) => {
  const logged = [];
  const one = await startServer({ log: (line) => logged.push(line) });
  try {
    for (const target of BAD_TARGETS) {
      await t.test(target, async () => {
        const answer = await raw(one.port, `POST ${target} HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}`);
        assert.equal(answer.status, 400, answer.head);
        assert.match(answer.body, /the request target is not a path/);
        oneLine(answer.body);
      });
    }
    assert.deepEqual(logged, []);
  } finally {
    await one.close();
  }
});

// what, the raw request, the status, the reason
const NOT_HTTP = [
  ['both a length and chunks', 'POST /img HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n{}', 400, /not valid HTTP/],
  ['a length that is no number', 'POST /img HTTP/1.1\r\nHost: x\r\nContent-Length: 1x\r\n\r\n{}', 400, /not valid HTTP/],
  ['two lengths that differ', 'POST /img HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\n{}', 400, /not valid HTTP/],
  ['bare line feeds', 'POST /img HTTP/1.1\nHost: x\nContent-Length: 2\n\n{}', 400, /not valid HTTP/],
  ['a head of 20 000 bytes', `POST /img HTTP/1.1\r\nHost: x\r\nX-Long: ${'a'.repeat(20000)}\r\n\r\n`, 431, /the request head is larger than \d+ bytes/],
];

test("a request Node's parser refuses is answered with its reason", { timeout: 120000 }, async (t) => {
  const one = await startServer();
  try {
    for (const [what, text, status, reason] of NOT_HTTP) {
      await t.test(what, async () => {
        const answer = await raw(one.port, text);
        assert.equal(answer.status, status, answer.head);
        assert.match(answer.body, reason);
        oneLine(answer.body);
      });
    }
    assert.equal((await postJson(one.port, '/img', small)).status, 200);
  } finally {
    await one.close();
  }
});

test('an upload its client abandons is logged in one line at most', { timeout: 120000 }, async () => {
  const logged = [];
  const one = await startServer({ log: (line) => logged.push(line) });
  try {
    const req = http.request({ host: '127.0.0.1', port: one.port, path: '/img', method: 'POST', agent: false, headers: { 'Content-Length': 1000 } });
    req.on('error', () => {});
    req.write('{"img":"');
    // Its share is taken once the head is in, and given back once its client has gone.
    const given = once(one.server.budget, 'given');
    await once(one.server.budget, 'taken');
    req.destroy();
    await given;
    assert.equal((await postJson(one.port, '/img', small)).status, 200);
    assert.ok(logged.join('\n').split('\n').length <= 1 || logged.length === 0, logged.join('\n'));
    assert.doesNotMatch(logged.join('\n'), /\n\s+at /);
  } finally {
    await one.close();
  }
});

test('connections beyond the setting are closed at once, and the next after one ends is answered', { timeout: 120000 }, async () => {
  const one = await startServer({ connections: 2 });
  try {
    const held = [];
    const accepted = [];
    one.server.on('connection', (socket) => accepted.push(socket));
    for (let i = 0; i < 2; ++i) {
      const socket = net.connect(one.port, '127.0.0.1');
      socket.on('error', () => {});
      held.push(socket);
      await once(one.server, 'connection');
    }
    const dropped = once(one.server, 'drop');
    await assert.rejects(postJson(one.port, '/img', small), /socket hang up|ECONNRESET/);
    await dropped;
    const ended = once(accepted[0], 'close');
    held[0].destroy();
    await ended;
    assert.equal((await postJson(one.port, '/img', small)).status, 200);
    held[1].destroy();
  } finally {
    await one.close();
  }
});
