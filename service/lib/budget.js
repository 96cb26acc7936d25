'use strict';
// A number of bytes that the requests share: the request bodies held at once, and the replies
// held at once. For the tests, it emits 'wait' when a request has to wait for its share,
// 'taken' (bytes) when one is held and 'given' (bytes) when one comes back.

const EventEmitter = require('events');
const v8 = require('v8');
const vm = require('vm');

// A full collection of this process's heap. Bodies and replies are large buffers outside the
// heap, which V8 would free only at a collection it needs for room of its own, so an idle
// service would keep the last ones it held.
const collect = (() => {
  v8.setFlagsFromString('--expose-gc');
  return vm.runInNewContext('gc');
})();
const COLLECT_AFTER = 64 * 1024 * 1024;

class Budget extends EventEmitter {
  constructor(bytes) {
    super();
    this.total = bytes;
    this.free = bytes;
    // Bodies that have begun and need more come first: they already hold a share, which they
    // give back only once they are whole.
    this.growing = [];
    this.waiting = [];
    this.givenBack = 0; // since the last collection
  }

  // Resolves to true once `bytes` are held for the caller, or to false when the response
  // closes first (the client left).
  take(bytes, res) {
    return this.wait(this.waiting, { bytes }, res);
  }

  // Holds `bytes` now if they are free and no body that has begun waits for them; for what
  // cannot wait.
  tryTake(bytes) {
    if (this.growing.length > 0 || bytes > this.free) return false;
    this.free -= bytes;
    this.emit('taken', bytes);
    return true;
  }

  // For a body that holds `held` bytes and needs `bytes` more. Resolves to false when the
  // response closes first, and when every byte held belongs to bodies that wait for more:
  // none of them could ever go on, so the last one to ask gives up.
  grow(bytes, held, res) {
    if (this.tryTake(bytes)) return Promise.resolve(true);
    const waitingHeld = this.growing.reduce((sum, waiter) => sum + waiter.held, held);
    if (waitingHeld >= this.total - this.free) return Promise.resolve(false);
    return this.wait(this.growing, { bytes, held }, res);
  }

  wait(queue, waiter, res) {
    return new Promise((resolve) => {
      waiter.resolve = resolve;
      queue.push(waiter);
      this.grant();
      if (!queue.includes(waiter)) return;
      this.emit('wait');
      res.on('close', () => {
        const i = queue.indexOf(waiter);
        if (i < 0) return;
        queue.splice(i, 1);
        resolve(false);
        this.grant();
      });
    });
  }

  // Once nothing is held any more, and much has come and gone, the buffers go back to the
  // system.
  give(bytes) {
    this.free += bytes;
    this.givenBack += bytes;
    this.grant();
    this.emit('given', bytes);
    if (this.free === this.total && this.givenBack >= COLLECT_AFTER) {
      this.givenBack = 0;
      setImmediate(collect);
    }
  }

  grant() {
    for (const queue of [this.growing, this.waiting]) {
      while (queue.length > 0 && queue[0].bytes <= this.free) {
        const waiter = queue.shift();
        this.free -= waiter.bytes;
        this.emit('taken', waiter.bytes);
        waiter.resolve(true);
      }
      if (queue.length > 0) return;
    }
  }
}

module.exports = { Budget };
