'use strict';
// A few conversion processes (lib/worker.js), started ahead, and a bounded queue in front of
// them. A process converts one request at a time. One whose conversion ends early (its client
// left, its time or memory ran out, it failed) is killed, so that the system takes back
// everything it held, libvips' buffers included, and a new one takes its place. The service's
// own process only receives bodies and sends replies, so a conversion never holds it up.
//
// Memory: each process's JavaScript heap is limited to the memory setting (V8 ends a process
// over it); what it holds outside the heap (bodies, decoded pixels, libvips' buffers) is
// watched through its resident size, read from /proc ten times a second while it converts:
// over residentLimitMb() it is killed. Where /proc cannot be read only the heap is limited.
//
// Events, for the tests: 'started' ({ pid, path }) when a process begins a body, 'exit' (pid)
// when a process has ended.

const { fork } = require('child_process');
const EventEmitter = require('events');
const fs = require('fs');
const path = require('path');
const { FrameReader, writeFrame } = require('./frames');

const WORKER_SCRIPT = path.join(__dirname, 'worker.js');
const WATCH_MS = 100;
// What V8 prints before it ends a process that ran out of heap.
const OUT_OF_HEAP = /JavaScript heap out of memory|Reached heap limit/;
const STDERR_KEPT = 16 * 1024;
const BUSY = 'the service is busy; try again shortly';

// The resident size a conversion process may reach, in MiB: its heap, as much again for what
// lives outside it, and 256 MiB for the process itself and the pixels of the largest picture.
const residentLimitMb = (memoryMb) => 2 * memoryMb + 256;

function residentMb(pid) {
  try {
    const m = /VmRSS:\s+(\d+) kB/.exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'));
    return m ? Number(m[1]) / 1024 : 0;
  } catch (e) {
    return 0;
  }
}

class ConversionPool extends EventEmitter {
  // settings: { workers, queue, timeLimitMs, memoryMb, log, testJobs }
  constructor(settings) {
    super();
    this.settings = settings;
    this.residentLimitMb = residentLimitMb(settings.memoryMb);
    this.idle = [];
    this.running = new Map(); // process -> job
    this.queue = [];
    this.reserved = 0; // places held for requests whose bodies are still coming in
    this.children = new Set(); // every process not yet ended
    this.closed = false;
    this.fill();
  }

  // Processes are started ahead, and again when one ends, so a request never waits for one to load.
  fill() {
    while (!this.closed && this.idle.length + this.running.size < this.settings.workers) this.idle.push(this.spawn());
  }

  // Whether one more request could be converted or wait in the queue now. A request holds its
  // place with reserve() before its body is read, and gives it back with unreserve() if it
  // never comes to run().
  reserve() {
    const { workers, queue } = this.settings;
    if (this.closed || this.running.size + this.queue.length + this.reserved >= workers + queue) return false;
    ++this.reserved;
    return true;
  }

  unreserve() {
    --this.reserved;
  }

  // Runs one conversion of a request body, given as the buffers it arrived in. Resolves to
  // { status, type, body } or { status, reason }; never rejects. cancel() ends the conversion
  // (its client left). onSent() is called once the body is no longer needed here: it has gone
  // to a process, or the job has ended first.
  run(urlPath, parts, { reserved = false, onSent = () => {} } = {}) {
    const job = { urlPath, parts, onSent, done: false };
    job.promise = new Promise((resolve) => (job.resolve = resolve));
    job.cancel = () => this.finish(job, { status: 499, reason: 'the client left' });
    if (!reserved && !this.reserve()) {
      this.finish(job, { status: 503, reason: BUSY });
      return job;
    }
    this.unreserve();
    this.queue.push(job);
    this.dispatch();
    return job;
  }

  hasRoom() {
    return this.idle.length > 0 || this.running.size < this.settings.workers;
  }

  dispatch() {
    while (!this.closed && this.queue.length > 0 && this.hasRoom()) {
      const job = this.queue.shift();
      const child = this.idle.pop() || this.spawn();
      this.running.set(child, job);
      job.child = child;
      writeFrame(child.data, { path: job.urlPath }, job.parts, () => this.dropBody(job));
      if (child.ready) this.startClock(job);
      this.watch();
    }
  }

  dropBody(job) {
    job.parts = null;
    const onSent = job.onSent;
    job.onSent = null;
    if (onSent) onSent();
  }

  // The time limit counts from when the process has loaded its libraries.
  startClock(job) {
    job.timer = setTimeout(() => {
      const seconds = this.settings.timeLimitMs / 1000;
      this.finish(job, { status: 503, reason: `the conversion took longer than ${seconds} s` });
    }, this.settings.timeLimitMs);
  }

  // Reads the resident size of every converting process while there is one.
  watch() {
    if (this.watcher) return;
    this.watcher = setInterval(() => {
      for (const [child, job] of this.running) {
        if (residentMb(child.pid) > this.residentLimitMb)
          this.finish(job, { status: 503, reason: `the conversion needed more than ${this.residentLimitMb} MiB` });
      }
      if (this.running.size === 0) {
        clearInterval(this.watcher);
        this.watcher = null;
      }
    }, WATCH_MS);
  }

  spawn() {
    const { memoryMb } = this.settings;
    const child = fork(WORKER_SCRIPT, this.settings.testJobs ? ['--test-jobs'] : [], {
      execArgv: [`--max-old-space-size=${memoryMb}`, '--expose-gc'],
      stdio: ['ignore', 'ignore', 'pipe', 'ipc', 'pipe'],
    });
    this.children.add(child);
    child.ready = false;
    child.errors = '';
    child.data = child.stdio[4];
    const reader = new FrameReader(
      (header, body) => this.replied(child, header, body),
      (header) => this.admit(child, header),
    );
    child.data.on('data', (chunk) => reader.push(chunk));
    child.data.on('error', () => {}); // a killed process's pipe; its end is handled on 'close'
    child.stderr.on('data', (text) => (child.errors = (child.errors + text).slice(-STDERR_KEPT)));
    child.on('message', (message) => {
      if (message.ready) {
        child.ready = true;
        const job = this.running.get(child);
        if (job) this.startClock(job);
      } else if (message.started) {
        this.emit('started', { pid: child.pid, path: message.started });
      }
    });
    child.on('error', (e) => this.settings.log(`a conversion process failed: ${e && e.stack ? e.stack : e}`));
    child.on('close', (code, signal) => this.ended(child, code, signal));
    return child;
  }

  // A finished file is taken only when settings.admitReply(bytes) gives it room (and a function
  // that gives the room back); when it does not, the conversion ends with a 503.
  admit(child, header) {
    const job = this.running.get(child);
    if (!job) return false;
    if (header.status !== 200 || !this.settings.admitReply) return true;
    job.release = this.settings.admitReply(header.length);
    if (!job.release) this.finish(job, { status: 503, reason: this.settings.repliesFull });
    return Boolean(job.release);
  }

  replied(child, header, body) {
    const job = this.running.get(child);
    if (!job) return;
    if (header.log) this.settings.log(`${job.urlPath}: ${header.log}`);
    this.running.delete(child);
    this.idle.push(child);
    const reply = header.status === 200 ? { status: 200, type: header.type, body, release: job.release } : { status: header.status, reason: header.reason };
    job.release = null;
    this.finish(job, reply, false);
  }

  // A process has ended, killed here or on its own (out of heap, a crash).
  ended(child, code, signal) {
    this.children.delete(child);
    const job = this.running.get(child);
    this.forget(child);
    if (!child.killed && !this.closed) {
      const heap = OUT_OF_HEAP.test(child.errors);
      if (!heap || !job) this.settings.log(`a conversion process ended (${signal || code})${child.errors ? ':\n' + child.errors : ''}`);
      if (job) {
        const { memoryMb } = this.settings;
        this.finish(job, heap ? { status: 503, reason: `the conversion needed more than ${memoryMb} MiB` } : { status: 500, reason: 'the conversion stopped' });
      }
      this.refill(child);
    }
    this.emit('exit', child.pid);
    this.dispatch();
  }

  // Replaces a process that has ended on its own. One that ended before it had loaded its
  // libraries (a broken install) is replaced only a second later, so that a failing start is
  // not repeated without pause.
  refill(child) {
    if (child.ready) return this.fill();
    if (this.refillTimer || this.closed) return;
    this.refillTimer = setTimeout(() => {
      this.refillTimer = null;
      this.fill();
      this.dispatch();
    }, 1000);
  }

  forget(child) {
    this.running.delete(child);
    const i = this.idle.indexOf(child);
    if (i >= 0) this.idle.splice(i, 1);
  }

  // Answers a job once. A job whose process is still busy with it (time out, client gone,
  // memory) takes that process down with it, and a new process takes its place at once.
  finish(job, reply, endProcess = true) {
    if (job.done) return;
    job.done = true;
    clearTimeout(job.timer);
    const queued = this.queue.indexOf(job);
    if (queued >= 0) this.queue.splice(queued, 1);
    this.dropBody(job);
    // Room taken for a reply that will not be sent.
    if (job.release) job.release();
    job.release = null;
    if (endProcess && job.child && this.running.get(job.child) === job) {
      this.forget(job.child);
      job.child.kill('SIGKILL');
      this.fill();
    }
    job.resolve(reply);
    this.dispatch();
  }

  // The number of processes converting and of requests waiting, for tests.
  load() {
    return { running: this.running.size, queued: this.queue.length };
  }

  // Sends { release: true } to every converting process: a held test job answers.
  releaseTestJobs() {
    for (const child of this.running.keys()) child.send({ release: true });
  }

  // Ends every process at once; for a service that is stopping.
  stop() {
    this.closed = true;
    clearTimeout(this.refillTimer);
    clearInterval(this.watcher);
    for (const job of [...this.queue, ...this.running.values()]) this.finish(job, { status: 503, reason: 'the service is stopping' }, false);
    this.idle = [];
    this.running.clear();
    for (const child of this.children) child.kill('SIGKILL');
  }

  async close() {
    const ended = [...this.children].map((child) => new Promise((resolve) => child.once('close', resolve)));
    this.stop();
    await Promise.all(ended);
  }
}

module.exports = { ConversionPool, residentLimitMb, BUSY };
