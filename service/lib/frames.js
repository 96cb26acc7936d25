'use strict';
// What passes between the service and a conversion process on their data pipe: frames of a
// short JSON header and a body of bytes whose length the header gives. A body is written from
// the buffers it arrived in and collected into one buffer of its length on the other side, so
// a picture is held once on each side and never copied twice.

const MAX_HEADER = 64 * 1024;
const EMPTY = Buffer.alloc(0);

// Writes { ...header, length } and the body's parts; done() once the last byte has gone to the
// pipe (the sender may then let go of the parts).
function writeFrame(socket, header, parts, done = () => {}) {
  const length = parts.reduce((sum, part) => sum + part.length, 0);
  const json = Buffer.from(JSON.stringify({ ...header, length }), 'utf8');
  const head = Buffer.alloc(4 + json.length);
  head.writeUInt32BE(json.length, 0);
  json.copy(head, 4);
  // A BMP comes as a part a row (lib/bmp.js): they go to the pipe together.
  socket.cork();
  socket.write(head, parts.length === 0 ? done : undefined);
  parts.forEach((part, i) => socket.write(part, i === parts.length - 1 ? done : undefined));
  socket.uncork();
}

// Takes the pipe's chunks as they come and calls onFrame(header, body) for each whole frame.
// admit(header), when given, is asked before a frame's body is collected: when it says no,
// the body's bytes are passed over and nothing is held for them.
class FrameReader {
  constructor(onFrame, admit = () => true) {
    this.onFrame = onFrame;
    this.admit = admit;
    this.skip = 0;
    this.head = EMPTY;
    this.header = null;
    this.body = null;
    this.at = 0;
  }

  push(chunk) {
    for (;;) {
      if (this.skip > 0) {
        const passed = Math.min(this.skip, chunk.length);
        this.skip -= passed;
        chunk = chunk.subarray(passed);
      }
      if (this.body === null) {
        if (chunk.length === 0) return;
        this.head = this.head.length > 0 ? Buffer.concat([this.head, chunk]) : chunk;
        chunk = EMPTY;
        if (this.head.length < 4) return;
        const size = this.head.readUInt32BE(0);
        if (size > MAX_HEADER) throw new Error(`a frame header of ${size} bytes`);
        if (this.head.length < 4 + size) return;
        this.header = JSON.parse(this.head.toString('utf8', 4, 4 + size));
        chunk = this.head.subarray(4 + size);
        this.head = EMPTY;
        if (!this.admit(this.header)) {
          this.skip = this.header.length;
          this.header = null;
          continue;
        }
        this.body = Buffer.allocUnsafe(this.header.length);
        this.at = 0;
      }
      const take = Math.min(chunk.length, this.body.length - this.at);
      chunk.copy(this.body, this.at, 0, take);
      this.at += take;
      chunk = chunk.subarray(take);
      if (this.at < this.body.length) return;
      const { header, body } = this;
      this.header = null;
      this.body = null;
      this.onFrame(header, body);
    }
  }
}

module.exports = { writeFrame, FrameReader };
