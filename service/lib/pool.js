'use strict';
// A few conversion workers (lib/worker.js) and a bounded queue in front of them. Each worker
// has a memory limit for its JavaScript heap and each conversion a time limit; a worker that
// runs out of either, fails or whose client left is ended and a new one takes its place, so
// the thread that accepts connections is never held up by a conversion.

const path = require('path');
const { Worker } = require('worker_threads');

const WORKER_SCRIPT = path.join(__dirname, 'worker.js');

class ConversionPool {
  // settings: { workers, queue, timeLimitMs, memoryMb, log }
  constructor(settings) {
    this.settings = settings;
    this.idle = [];
    this.running = new Map(); // worker -> job
    this.queue = [];
    this.closed = false;
    this.fill();
  }

  // Workers are started ahead, and again when one ends, so a request never waits for one to load.
  fill() {
    while (!this.closed && this.idle.length + this.running.size < this.settings.workers) this.idle.push(this.spawn());
  }

  // Runs one conversion of a request body. Resolves to { status, type, body } or
  // { status, reason }; never rejects. cancel() ends the conversion (its client left).
  run(urlPath, bytes) {
    const job = { urlPath, bytes, done: false };
    job.promise = new Promise((resolve) => (job.resolve = resolve));
    job.cancel = () => this.finish(job, { status: 499, reason: 'the client left' });
    if (this.queue.length >= this.settings.queue && !this.hasRoom()) {
      this.finish(job, { status: 503, reason: 'the service is busy; try again shortly' });
    } else {
      this.queue.push(job);
      this.dispatch();
    }
    return job;
  }

  hasRoom() {
    return this.idle.length > 0 || this.running.size < this.settings.workers;
  }

  dispatch() {
    while (!this.closed && this.queue.length > 0 && this.hasRoom()) {
      const job = this.queue.shift();
      const worker = this.idle.pop() || this.spawn();
      this.running.set(worker, job);
      job.worker = worker;
      worker.postMessage({ path: job.urlPath, bytes: job.bytes }, [job.bytes]);
      job.bytes = null;
      if (worker.ready) this.startClock(job);
    }
  }

  // The time limit counts from when the worker has loaded its libraries.
  startClock(job) {
    job.timer = setTimeout(() => {
      const seconds = this.settings.timeLimitMs / 1000;
      this.finish(job, { status: 503, reason: `the conversion took longer than ${seconds} s` });
    }, this.settings.timeLimitMs);
  }

  spawn() {
    const { memoryMb } = this.settings;
    const worker = new Worker(WORKER_SCRIPT, { resourceLimits: { maxOldGenerationSizeMb: memoryMb } });
    worker.ready = false;
    worker.on('message', (reply) => {
      const job = this.running.get(worker);
      if (reply.ready) {
        worker.ready = true;
        if (job) this.startClock(job);
        return;
      }
      if (!job) return;
      if (reply.log) this.settings.log(`${job.urlPath}: ${reply.log}`);
      this.running.delete(worker);
      this.idle.push(worker);
      this.finish(job, reply, false);
    });
    worker.on('error', (e) => {
      const job = this.running.get(worker);
      if (!job) return this.settings.log(`a conversion worker failed: ${e && e.stack ? e.stack : e}`);
      const outOfMemory = e && e.code === 'ERR_WORKER_OUT_OF_MEMORY';
      if (!outOfMemory) this.settings.log(`${job.urlPath}: ${e && e.stack ? e.stack : e}`);
      const reason = outOfMemory ? `the conversion needed more than ${memoryMb} MiB` : 'the conversion failed';
      this.finish(job, { status: outOfMemory ? 503 : 500, reason });
    });
    worker.on('exit', () => {
      const job = this.running.get(worker);
      this.forget(worker);
      if (job) this.finish(job, { status: 500, reason: 'the conversion stopped' });
      this.refill(worker);
      this.dispatch();
    });
    return worker;
  }

  // Replaces a worker that has ended. One that ended before it had loaded its libraries (a
  // broken install) is replaced only a second later, so that a failing start is not repeated
  // without pause.
  refill(worker) {
    if (worker.ready) return this.fill();
    if (this.refillTimer || this.closed) return;
    this.refillTimer = setTimeout(() => {
      this.refillTimer = null;
      this.fill();
      this.dispatch();
    }, 1000);
  }

  forget(worker) {
    this.running.delete(worker);
    const i = this.idle.indexOf(worker);
    if (i >= 0) this.idle.splice(i, 1);
  }

  // Answers a job once. A job whose worker is still busy with it (time out, client gone, a
  // failure) takes that worker down with it, and a new worker takes its place.
  finish(job, reply, endWorker = true) {
    if (job.done) return;
    job.done = true;
    clearTimeout(job.timer);
    const queued = this.queue.indexOf(job);
    if (queued >= 0) this.queue.splice(queued, 1);
    if (endWorker && job.worker && this.running.get(job.worker) === job) {
      this.forget(job.worker);
      job.worker.terminate();
      this.refill(job.worker);
    }
    job.resolve(reply);
    this.dispatch();
  }

  // The number of workers converting and of requests waiting, for tests.
  load() {
    return { running: this.running.size, queued: this.queue.length };
  }

  async close() {
    this.closed = true;
    clearTimeout(this.refillTimer);
    for (const job of [...this.queue]) this.finish(job, { status: 503, reason: 'the service is stopping' });
    const workers = [...this.idle, ...this.running.keys()];
    this.idle = [];
    await Promise.all(workers.map((w) => w.terminate()));
  }
}

module.exports = { ConversionPool };
