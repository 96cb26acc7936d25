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
// A process that cannot be started (no file descriptor or no memory left) is tried again
// later, at growing intervals (START_RETRY_MS up to START_RETRY_MAX_MS); meanwhile a request
// that no running process can take gets a 503 with the reason, and the service goes on
// answering. A job whose process ends before it has begun the job (killed from outside while
// idle) goes to a fresh process instead. A process that has grown well past its fresh size
// after a conversion (GROWN_MB) is replaced, so that an idle service gives its memory back.
//
// Events, for the tests: 'ready' (pid) when a process has loaded and can convert, 'started'
// ({ pid, path }) when a process begins a body, 'exit' (pid) when a process has ended,
// 'unstartable' (reason) when a process could not be started, 'settled' (pid, replaced) when
// an idle process's memory has been looked at after a job (and it was replaced or not).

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
// Retries of a process start that failed: the first after 100 ms, then twice as long each time
// up to 5 s, so that a service short of descriptors tries often enough to recover within
// seconds of their coming back, without spending itself on starts that fail.
const START_RETRY_MS = 100;
const START_RETRY_MAX_MS = 5000;
// The processes a job may go to, when each ends before beginning it; processes that cannot
// even take a job (a broken install) should not pass it round for ever.
const HANDOVERS = 3;
// A process whose resident size after a conversion is this much over its size when fresh is
// replaced: glibc and libvips keep what a large picture made them take (a 4000 x 4000
// conversion leaves some 300 MiB), while a seal at 600 dpi leaves a few MiB. 64 MiB lets a
// run of ordinary seals go on in one process and replaces it after a large picture, and keeps
// what the processes may hold idle, two of them, well inside 250 MB over their start.
const GROWN_MB = 64;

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
    // Processes that have sent a reply and are letting go of what their conversion held; they
    // take no job until they have (and have been looked at), or the next job's memory would
    // come on top of the last one's.
    this.settling = new Set();
    this.running = new Map(); // process -> job
    this.queue = [];
    this.reserved = 0; // places held for requests whose bodies are still coming in
    this.children = new Set(); // every process not yet ended
    this.closed = false;
    this.grownMb = settings.grownMb ?? GROWN_MB;
    this.startRetryMs = START_RETRY_MS;
    this.startRetry = null; // the timer of the next try after a start that failed
    this.fill();
  }

  // Processes are started ahead, and again when one ends, so a request never waits for one to load.
  fill() {
    while (!this.closed && !this.startRetry && this.idle.length + this.running.size + this.settling.size < this.settings.workers) {
      const child = this.spawn();
      if (!child) break;
      this.idle.push(child);
    }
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
    const job = { urlPath, parts, onSent, done: false, begun: false, handovers: 0 };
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
    return this.idle.length > 0 || this.running.size + this.settling.size < this.settings.workers;
  }

  // Gives waiting jobs to free processes. When no process can be started, a job that no
  // running process will take over gets a 503 with the reason.
  dispatch() {
    while (!this.closed && this.queue.length > 0 && this.hasRoom()) {
      const child = this.takeIdle() || (!this.startRetry && this.spawn());
      if (!child) {
        if (this.running.size > 0) return;
        const job = this.queue[0];
        this.finish(job, { status: 503, reason: `no conversion process can be started now (${this.unstartable}); try again shortly` });
        continue;
      }
      const job = this.queue.shift();
      this.running.set(child, job);
      job.child = child;
      // The body is kept until the process says it has begun the job, so that a process that
      // ends before then hands the job on whole.
      writeFrame(child.data, { path: job.urlPath }, job.parts);
      if (child.ready) this.startClock(job);
      this.watch();
    }
  }

  // An idle process, one that has loaded first: one that is still loading (it just took the
  // place of a grown one) would hold the job up for its load.
  takeIdle() {
    for (let i = this.idle.length - 1; i >= 0; --i) if (this.idle[i].ready) return this.idle.splice(i, 1)[0];
    return this.idle.pop();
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

  // A new process, or null when none can be started now (another try is then on its way).
  // Its standard input is a pipe from this process that nothing is written to: the process
  // ends itself once that pipe closes, which happens when this process ends in any way.
  spawn() {
    const { memoryMb } = this.settings;
    let child;
    try {
      child = fork(WORKER_SCRIPT, this.settings.testJobs ? ['--test-jobs'] : [], {
        execArgv: [`--max-old-space-size=${memoryMb}`, '--expose-gc'],
        stdio: ['pipe', 'ignore', 'pipe', 'ipc', 'pipe'],
      });
    } catch (e) {
      return this.cannotStart(e);
    }
    // Out of descriptors, fork() returns a process without pipes and reports the error later.
    if (child.pid === undefined || !child.stdio || !child.stdio[4]) {
      child.on('error', () => {});
      return this.cannotStart(child.stdio ? new Error('the process did not start') : Object.assign(new Error('too many open files'), { code: 'EMFILE' }));
    }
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
    child.stdin.on('error', () => {});
    child.stderr.on('data', (text) => (child.errors = (child.errors + text).slice(-STDERR_KEPT)));
    child.on('message', (message) => {
      if (message.ready) {
        child.ready = true;
        child.freshMb = residentMb(child.pid);
        this.startRetryMs = START_RETRY_MS;
        const job = this.running.get(child);
        if (job) this.startClock(job);
        this.emit('ready', child.pid);
      } else if (message.started) {
        const job = this.running.get(child);
        if (job) {
          job.begun = true;
          this.dropBody(job);
        }
        this.emit('started', { pid: child.pid, path: message.started });
      } else if (message.settled) {
        // Its reply may still be on its way on the data pipe.
        if (this.settling.has(child)) this.replaceIfGrown(child);
        else child.settledFirst = true;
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

  // Nothing could be started: one line in the log, and another try later.
  cannotStart(e) {
    const reason = e && e.code ? `${e.code}${e.code === 'EMFILE' || e.code === 'ENFILE' ? ': too many open files' : e.code === 'ENOMEM' ? ': out of memory' : ''}` : String(e && e.message ? e.message : e);
    if (!this.startRetry) {
      this.settings.log(`a conversion process cannot be started (${reason}); trying again in ${this.startRetryMs} ms`);
      this.startRetry = setTimeout(() => {
        this.startRetry = null;
        this.fill();
        this.dispatch();
      }, this.startRetryMs);
      this.startRetryMs = Math.min(2 * this.startRetryMs, START_RETRY_MAX_MS);
    }
    this.unstartable = reason;
    this.emit('unstartable', reason);
    return null;
  }

  // A process that has settled after its reply (its conversion's memory collected) and still
  // holds much more than it did when fresh is ended, and a fresh one takes its place.
  replaceIfGrown(child) {
    if (!this.settling.delete(child)) return;
    const grown = child.freshMb > 0 && residentMb(child.pid) > child.freshMb + this.grownMb;
    if (grown) {
      child.kill('SIGKILL');
      this.fill();
    } else {
      this.idle.push(child);
    }
    this.emit('settled', child.pid, grown);
    this.dispatch();
  }

  replied(child, header, body) {
    const job = this.running.get(child);
    if (!job) return;
    if (header.log) this.settings.log(`${job.urlPath}: ${header.log}`);
    this.running.delete(child);
    this.settling.add(child);
    const settled = child.settledFirst;
    child.settledFirst = false;
    const reply = header.status === 200 ? { status: 200, type: header.type, body, release: job.release } : { status: header.status, reason: header.reason };
    job.release = null;
    this.finish(job, reply, false);
    if (settled) this.replaceIfGrown(child);
  }

  // A process has ended, killed here or on its own (out of heap, a crash).
  ended(child, code, signal) {
    this.children.delete(child);
    const job = this.running.get(child);
    this.forget(child);
    if (!child.killed && !this.closed) {
      const heap = OUT_OF_HEAP.test(child.errors);
      if (!heap || !job) this.settings.log(`a conversion process ended (${signal || code})${child.errors ? ':\n' + child.errors : ''}`);
      if (job && !job.begun && !job.done && ++job.handovers < HANDOVERS) {
        // It never began: a fresh process takes it, first in the queue.
        clearTimeout(job.timer);
        job.child = null;
        this.queue.unshift(job);
      } else if (job) {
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
    this.settling.delete(child);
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
    clearTimeout(this.startRetry);
    clearInterval(this.watcher);
    for (const job of [...this.queue, ...this.running.values()]) this.finish(job, { status: 503, reason: 'the service is stopping' }, false);
    this.idle = [];
    this.settling.clear();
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
