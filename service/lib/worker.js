'use strict';
// One conversion worker: it takes { path, bytes } (the raw request body), and answers
// { status, type, body } with the finished file or { status, reason } with why not. Parsing,
// checking and converting all happen here, so a body that costs much costs this worker only.

const { parentPort } = require('worker_threads');
const { RequestError, parseBody, imageRequest, officeRequest } = require('./requests');
const { convert } = require('./convert');

parentPort.postMessage({ ready: true });

parentPort.on('message', async ({ path, bytes }) => {
  try {
    const body = parseBody(Buffer.from(bytes));
    const request = path === '/img' ? imageRequest(body) : officeRequest(path, body);
    const file = await convert(path, request);
    parentPort.postMessage({ status: 200, type: file.type, body: file.body });
  } catch (e) {
    if (e instanceof RequestError) parentPort.postMessage({ status: e.status, reason: e.message });
    else parentPort.postMessage({ status: 500, reason: 'the conversion failed', log: e && e.stack ? e.stack : String(e) });
  }
});
