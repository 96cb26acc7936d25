'use strict';
// The HTTP side: POST /img, /docx, /xls and /power with a JSON body; the reply body is the
// finished file. Refusals come back as text/plain with a short reason.

const http = require('http');
const { RequestError, parseBody, imageRequest, officeRequest } = require('./requests');
const { convert } = require('./convert');

const MAX_BODY = 64 * 1024 * 1024;
const PATHS = ['/img', '/docx', '/xls', '/power'];

function sendText(res, status, text, close = false) {
  const body = Buffer.from(text + '\n', 'utf8');
  const headers = { 'Content-Type': 'text/plain; charset=utf-8', 'Content-Length': body.length };
  if (close) headers.Connection = 'close';
  res.writeHead(status, headers);
  res.end(body);
}

// The request body, or null when there is nothing to answer with a file: a 413 has been sent
// for a body over maxBody bytes, or the client left before its body was complete.
function readBody(req, res, maxBody) {
  return new Promise((resolve, reject) => {
    const refuse = () => {
      sendText(res, 413, `body larger than ${maxBody} bytes`, true);
      // Stop reading the rest; the connection closes once the refusal is out.
      req.pause();
      res.on('finish', () => req.destroy());
      resolve(null);
    };
    const declared = Number(req.headers['content-length']);
    if (Number.isFinite(declared) && declared > maxBody) return refuse();
    const chunks = [];
    let size = 0;
    let refused = false;
    req.on('data', (chunk) => {
      if (refused) return;
      size += chunk.length;
      if (size > maxBody) {
        refused = true;
        chunks.length = 0;
        refuse();
        return;
      }
      chunks.push(chunk);
    });
    req.on('end', () => {
      if (!refused) resolve(Buffer.concat(chunks));
    });
    // A client that goes away mid-body gets no answer.
    req.on('close', () => {
      if (!req.complete && !refused) resolve(null);
    });
    req.on('error', reject);
  });
}

async function handle(req, res, options) {
  const path = new URL(req.url, 'http://localhost').pathname;
  if (!PATHS.includes(path)) return sendText(res, 404, `no such path: ${path}`);
  if (req.method !== 'POST') {
    res.setHeader('Allow', 'POST');
    return sendText(res, 405, 'only POST is answered');
  }
  const bytes = await readBody(req, res, options.maxBody);
  if (bytes === null) return;
  try {
    const body = parseBody(bytes);
    const request = path === '/img' ? imageRequest(body) : officeRequest(path, body);
    const file = await convert(path, request);
    res.writeHead(200, { 'Content-Type': file.type, 'Content-Length': file.body.length });
    res.end(file.body);
  } catch (e) {
    if (e instanceof RequestError) return sendText(res, e.status, e.message);
    options.log(`${path}: ${e && e.stack ? e.stack : e}`);
    sendText(res, 500, 'the conversion failed');
  }
}

function createServer(options = {}) {
  const settings = { maxBody: MAX_BODY, log: (line) => console.error(line), ...options };
  return http.createServer((req, res) => {
    handle(req, res, settings).catch((e) => {
      settings.log(`${req.url}: ${e && e.stack ? e.stack : e}`);
      if (!res.headersSent) sendText(res, 500, 'the conversion failed');
      else res.destroy();
    });
  });
}

module.exports = { createServer, MAX_BODY, PATHS };
