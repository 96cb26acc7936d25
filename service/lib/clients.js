'use strict';
// What one client can hold, bounded in number and in time. Connections beyond the connection
// setting are closed as they come (the server's 'drop'), so clients alone never take the
// descriptors the conversion processes need. A connection is always in one of these phases:
//
// - its request head, or its body, is coming in: when no byte comes for the idle setting, it
//   is answered 408 and closed, giving back its place and its share of the receive limit;
// - it waits for the service (its share, a conversion, the replies before it on the same
//   connection): no time runs, the service's own limits bound the wait;
// - its reply goes out: when the client takes no byte of it for the unread setting, the
//   connection is dropped with what it held;
// - between two requests: Node's keep-alive time closes it.
//
// A request Node's parser refuses is answered 400 (431 for a head too large) with a reason of
// one line. Events, for the tests: 'stalled' ('head' or 'body') when a request is answered 408,
// 'unread' when a reply is dropped.

const { STATUS_CODES, maxHeaderSize } = require('http');

const IDLE = Symbol('what the connection does when it makes no progress');

// The reason Node's parser gives is one short line of its own ("Invalid header value char").
function refusal(e, maxHeaderSize) {
  if (e.code === 'HPE_HEADER_OVERFLOW') return [431, `the request head is larger than ${maxHeaderSize} bytes`];
  if (e.code === 'HPE_CHUNK_EXTENSIONS_OVERFLOW') return [413, 'the chunk extensions are too large'];
  if (e.code === 'ERR_HTTP_REQUEST_TIMEOUT') return [408, 'the request took too long to come in'];
  const reason = String(e.reason || e.code || 'unreadable').split(/[\r\n]/)[0].slice(0, 200);
  return [400, `the request is not valid HTTP: ${reason}`];
}

// Ends a connection that has no response object (or one that has not begun) with a short
// text answer.
function endWith(socket, status, reason) {
  const text = Buffer.from(reason + '\n', 'utf8');
  socket.end(
    `HTTP/1.1 ${status} ${STATUS_CODES[status]}\r\nContent-Type: text/plain; charset=utf-8\r\n` +
      `Content-Length: ${text.length}\r\nConnection: close\r\n\r\n${text}`,
  );
  socket.destroySoon();
}

class Clients {
  // settings: { connections, idleMs, unreadMs }
  constructor(server, settings) {
    this.server = server;
    this.idleMs = settings.idleMs;
    this.unreadMs = settings.unreadMs;
    this.stalledReason = `the request made no progress for ${settings.idleMs / 1000} s`;
    server.maxConnections = settings.connections;
    server.on('connection', (socket) =>
      this.phase(socket, this.idleMs, () => {
        server.emit('stalled', 'head');
        endWith(socket, 408, this.stalledReason);
      }),
    );
    server.on('timeout', (socket) => (socket[IDLE] ? socket[IDLE]() : socket.destroy()));
    server.on('clientError', (e, socket) => {
      const res = socket._httpMessage;
      if (e.code === 'ECONNRESET' || !socket.writable || (res && res.headersSent)) return socket.destroy();
      const [status, reason] = refusal(e, server.maxHeaderSize || maxHeaderSize);
      endWith(socket, status, reason);
    });
  }

  phase(socket, ms, onIdle) {
    if (!socket || socket.destroyed) return;
    socket[IDLE] = onIdle;
    socket.setTimeout(ms);
  }

  // Resolves to true once the response may be sent (a request sent behind others on the same
  // connection waits for their replies, so that one connection holds one request at a time),
  // or to false when the connection closes first.
  async turn(req, res) {
    if (!res.socket) await new Promise((resolve) => {
      res.once('socket', resolve);
      req.once('close', resolve);
    });
    const socket = res.socket;
    if (!socket || socket.destroyed) return false;
    // Node's keep-alive time runs from here.
    res.on('finish', () => (socket[IDLE] = null));
    this.waiting(res);
    return true;
  }

  waiting(res) {
    this.phase(res.socket, 0, null);
  }

  // The body comes in; onStalled(reason) when it makes no progress, to give back what it
  // holds and answer 408.
  receiving(res, onStalled) {
    this.phase(res.socket, this.idleMs, () => {
      this.server.emit('stalled', 'body');
      onStalled(this.stalledReason);
    });
  }

  sending(res) {
    const socket = res.socket;
    this.phase(socket, this.unreadMs, () => {
      this.server.emit('unread');
      socket.destroy();
    });
  }
}

module.exports = { Clients };
