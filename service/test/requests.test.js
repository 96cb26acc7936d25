'use strict';
// What the service refuses, and why: every refusal is an HTTP 4xx with a short reason and no file.

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { startServer, post, postJson, sealPicture } = require('./helpers');
const { MAX_BODY } = require('../lib/app');

let service;
let png;
before(async () => {
  service = await startServer();
  png = (await sealPicture(8, 6)).toString('base64');
});
after(() => service.close());

async function refused(path, body, status, reason) {
  const reply = typeof body === 'string' ? await post(service.port, path, body) : await postJson(service.port, path, body);
  assert.equal(reply.status, status, `${path} ${JSON.stringify(body).slice(0, 80)}: ${reply.body}`);
  assert.match(reply.type, /^text\/plain/);
  assert.match(reply.body.toString(), reason);
}

test('a body that is not a JSON object is refused', async () => {
  await refused('/img', '{"img":', 400, /not JSON/);
  await refused('/docx', '', 400, /not JSON/);
  await refused('/xls', '[1,2]', 400, /not a JSON object/);
  await refused('/power', 'null', 400, /not a JSON object/);
});

test('each missing key is named', async () => {
  const whole = { img: png, imgStyle: 'PNG', imgh: '6', imgw: '8' };
  for (const key of ['img', 'imgStyle', 'imgh', 'imgw']) {
    const body = { ...whole };
    delete body[key];
    await refused('/img', body, 400, new RegExp(`"${key}" is missing`));
  }
  for (const key of ['img', 'imgh', 'imgw']) {
    const body = { img: png, imgh: '1', imgw: '1' };
    delete body[key];
    await refused('/docx', body, 400, new RegExp(`"${key}" is missing`));
  }
});

test('sizes must be finite positive decimal text', async () => {
  const bad = ['0', '-1', '', 'abc', 'Infinity', 'NaN', '1e999', '0x10', ' 5'];
  for (const value of bad) {
    await refused('/img', { img: png, imgStyle: 'PNG', imgh: '6', imgw: value }, 400, /"imgw" is not a finite positive number/);
    await refused('/xls', { img: png, imgh: value, imgw: '96' }, 400, /"imgh" is not a finite positive number/);
  }
  await refused('/power', { img: png, imgh: 1, imgw: '1' }, 400, /"imgh" is not a string/);
  await refused('/img', { img: png, imgStyle: 'PNG', imgh: '6', imgw: '8.5' }, 400, /whole numbers/);
});

test('huge sizes are refused before anything is made', async () => {
  await refused('/img', { img: png, imgStyle: 'PNG', imgh: '100000', imgw: '8' }, 413, /too large/);
  await refused('/img', { img: png, imgStyle: 'PNG', imgh: '9000', imgw: '9000' }, 413, /too large/);
  await refused('/docx', { img: png, imgh: '1', imgw: '1e7' }, 400, /too large/);
  await refused('/power', { img: png, imgh: '1e300', imgw: '1' }, 400, /too large/);
  // A picture file that claims a huge size inside a few bytes.
  const claim = Buffer.from(png, 'base64');
  claim.writeUInt32BE(50000, 16);
  await refused('/xls', { img: claim.toString('base64'), imgh: '6', imgw: '8' }, 413, /"img" is too large/);
});

test('the picture must be Base64 of a PNG or BMP file that decodes', async () => {
  await refused('/img', { img: '', imgStyle: 'PNG', imgh: '6', imgw: '8' }, 400, /"img" is empty/);
  await refused('/img', { img: 'ab$=', imgStyle: 'PNG', imgh: '6', imgw: '8' }, 400, /not Base64/);
  await refused('/docx', { img: Buffer.from('GIF89a-not-ours').toString('base64'), imgh: '1', imgw: '1' }, 400, /not a PNG or BMP/);
  const cut = Buffer.from(png, 'base64').subarray(0, 40).toString('base64');
  await refused('/power', { img: cut, imgh: '1', imgw: '1' }, 400, /cannot be decoded/);
});

test('an unknown format name or path, or another method, is refused', async () => {
  await refused('/img', { img: png, imgStyle: 'png', imgh: '6', imgw: '8' }, 400, /"imgStyle" must be one of/);
  await refused('/pdf', { img: png, imgh: '6', imgw: '8' }, 404, /no such path/);
  const get = await post(service.port, '/img', undefined, { method: 'GET' });
  assert.equal(get.status, 405);
});

test('a body over 64 MiB is refused from its declared length, before it is read', async () => {
  const reply = await new Promise((resolve, reject) => {
    const req = require('http').request(
      { host: '127.0.0.1', port: service.port, path: '/img', method: 'POST', headers: { 'Content-Length': MAX_BODY + 1 } },
      (res) => {
        let text = '';
        res.on('data', (c) => (text += c));
        res.on('end', () => resolve({ status: res.statusCode, text }));
      },
    );
    req.on('error', reject);
    req.write('{"img":"');  // the rest never comes
  });
  assert.equal(MAX_BODY, 64 * 1024 * 1024);
  assert.equal(reply.status, 413);
  assert.match(reply.text, /body larger than/);
});

test('a streamed body that grows past the limit is refused when it does', async () => {
  const small = await startServer({ maxBody: 1024 });
  try {
    const reply = await new Promise((resolve, reject) => {
      const req = require('http').request(
        { host: '127.0.0.1', port: small.port, path: '/docx', method: 'POST', headers: { 'Transfer-Encoding': 'chunked' } },
        (res) => resolve(res.statusCode),
      );
      req.on('error', (e) => (e.code === 'EPIPE' || e.code === 'ECONNRESET' ? null : reject(e)));
      for (let i = 0; i < 8; ++i) req.write(Buffer.alloc(512, 0x20));
    });
    assert.equal(reply, 413);
  } finally {
    await small.close();
  }
});

test('a client still sending when its body is refused gets the refusal, not a broken connection', async () => {
  const small = await startServer({ maxBody: 1024 });
  try {
    // A raw connection, as a client that reads the answer only after it has sent everything.
    const body = Buffer.alloc(16 * 1024 * 1024, 0x20);
    const answer = await new Promise((resolve) => {
      const socket = require('net').connect(small.port, '127.0.0.1');
      let text = '';
      let failure = null;
      socket.on('data', (d) => (text += d));
      socket.on('error', (e) => (failure = e.code));
      socket.on('close', () => resolve({ text, failure }));
      socket.write(`POST /img HTTP/1.1\r\nHost: x\r\nContent-Length: ${body.length}\r\nConnection: close\r\n\r\n`);
      socket.end(body);
    });
    assert.equal(answer.failure, null);
    assert.match(answer.text, /^HTTP\/1.1 413 /);
    assert.match(answer.text, /body larger than 1024 bytes/);
    assert.equal((await postJson(small.port, '/img', { img: png, imgStyle: 'PNG', imgh: '6', imgw: '8' })).status, 200);
  } finally {
    await small.close();
  }
});

test('a body sent in chunks, without a declared length, is converted like any other', async () => {
  const body = Buffer.from(JSON.stringify({ img: png, imgStyle: 'PNG', imgh: '6', imgw: '8' }));
  const reply = await new Promise((resolve, reject) => {
    const req = require('http').request(
      { host: '127.0.0.1', port: service.port, path: '/img', method: 'POST', headers: { 'Transfer-Encoding': 'chunked' } },
      (res) => {
        const chunks = [];
        res.on('data', (c) => chunks.push(c));
        res.on('end', () => resolve({ status: res.statusCode, body: Buffer.concat(chunks) }));
      },
    );
    req.on('error', reject);
    for (let at = 0; at < body.length; at += 7) req.write(body.subarray(at, at + 7));
    req.end();
  });
  assert.equal(reply.status, 200, reply.body.toString());
  assert.deepEqual(reply.body.subarray(1, 4), Buffer.from('PNG'));
});

// The fields are read straight from the body's bytes when it is one object of plain strings,
// and by JSON.parse otherwise: either way a body means what JSON.parse makes of it.
test('a body read from its bytes means what JSON.parse makes of it', async () => {
  const { parseBody, imageRequest, Base64Span, RequestError } = require('../lib/requests');
  const outcome = (read, text) => {
    try {
      const { bytes, ...rest } = imageRequest(read(Buffer.from(text, 'utf8')));
      return { ...rest, bytes: bytes.toString('hex') };
    } catch (e) {
      assert.ok(e instanceof RequestError, e.stack);
      return { status: e.status, reason: e.message };
    }
  };
  const asJsonParse = (buffer) => {
    let value;
    try {
      value = JSON.parse(buffer.toString('utf8'));
    } catch (e) {
      throw new RequestError('body is not JSON');
    }
    if (value === null || typeof value !== 'object' || Array.isArray(value)) throw new RequestError('body is not a JSON object');
    return value;
  };
  const picture = await sealPicture(8, 6);
  // A picture whose Base64 is read in several pieces.
  const noise = Buffer.alloc(300 * 200 * 4);
  for (let i = 0; i < noise.length; ++i) noise[i] = Math.imul(i, 0x9e3779b1) >>> 24;
  const large = require('../lib/bmp').encodeBmp({ data: noise, width: 300, height: 200 });
  const img = picture.toString('base64');
  const fields = (rest = '') => `"imgw":"8","imgh":"6","imgStyle":"PNG"${rest}`;
  const bodies = [
    `{"img":"${img}",${fields()}}`,
    ` \r\n\t{ "img" :\t"${img}" ,\n "imgw":"8" , "imgh": "6","imgStyle"  :"PNG" }\n `,
    `{"img":"AAAA",${fields()},"img":"${img}"}`,
    `{"img":"${img}",${fields()},"img":"AAAA"}`,
    `{"imgw":"9",${fields()},"img":"${img}"}`,
    `{"img":"${img.replace(/\//g, '\\/')}",${fields()}}`,
    `{"\\u0069mg":"${img}",${fields()}}`,
    `{"img":"${img}","imgw":"\\u0038","imgh":"6","imgStyle":"PNG"}`,
    `{"img":"${img}",${fields()},"note":"印章 ✓ \u00e9"}`,
    `{"img":"${img}","imgw":"8","imgh":"6","imgStyle":"PNG印"}`,
    `{"img":"${img.slice(0, 8)}é${img.slice(9)}",${fields()}}`,
    `{"img":"${img.slice(0, 8)}=${img.slice(9)}",${fields()}}`,
    `{"img":"${img}\\n",${fields()}}`,
    `{"img":"${img.slice(0, -4)}",${fields()}}`,
    `{"img":"",${fields()}}`,
    `{"img":"${img}","imgw":8,"imgh":"6","imgStyle":"PNG"}`,
    `{"img":"${img}",${fields(',"more":{"a":"b"}')}}`,
    `{"img":"${img}",${fields(',"more":null')}}`,
    `{"img":"${img}",${fields()},"__proto__":"x"}`,
    `{"img":"${img}",${fields()}`,
    `{"img":"${img}",${fields()}}x`,
    `{"img":"${img}",${fields()},}`,
    `{"img":"${img}\t",${fields()}}`,
    `{"img":"${img}" "imgw":"8"}`,
    '{}',
    '[]',
    '"img"',
    `{"img":"${large.toString('base64')}","imgw":"300","imgh":"200","imgStyle":"BMP"}`,
  ];
  for (const text of bodies) assert.deepEqual(outcome(parseBody, text), outcome(asJsonParse, text), text.slice(0, 120));
  // Read from the bytes, a plain picture's text is never made a string.
  assert.ok(parseBody(Buffer.from(bodies[0])).img instanceof Base64Span);
});
