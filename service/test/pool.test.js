'use strict';
// What happens to the conversion processes themselves: one that cannot be started, one that
// is killed from outside, one whose service is gone, one that has grown. Each waits for the
// pool's events or for the processes' ends, never for a duration.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const http = require('http');
const path = require('path');
const { fork } = require('child_process');
const { once } = require('events');
const { startServer, postJson, sealPicture, event } = require('./helpers');

// The pid of a process that has loaded and waits for a job.
async function readyProcess(pool) {
  const ready = pool.idle.find((child) => child.ready);
  return ready ? ready.pid : (await event(pool, 'ready'))[0];
}

const smallRequest = async () => ({ img: (await sealPicture(8, 6)).toString('base64'), imgStyle: 'PNG', imgh: '6', imgw: '8' });

// Opens /dev/null until this process has no descriptor left; returns them, to be closed.
function takeEveryDescriptor() {
  const taken = [];
  for (;;) {
    try {
      taken.push(fs.openSync('/dev/null', 'r'));
    } catch (e) {
      if (e.code !== 'EMFILE' && e.code !== 'ENFILE') throw e;
      return taken;
    }
  }
}

test('a process that cannot be started gets its request a 503 with the reason, and the service recovers', { timeout: 60000 }, async () => {
  const one = await startServer({ workers: 1, testJobs: true });
  const { pool } = one.server;
  let taken = [];
  try {
    const started = event(pool, 'started');
    const held = http.request({ host: '127.0.0.1', port: one.port, path: '/test/hold', method: 'POST', agent: false, headers: { 'Content-Length': 2 } });
    held.on('error', () => {});
    held.end('{}');
    const [{ pid }] = await started;
    // The client that leaves gives back its connection's two descriptors; starting the
    // process to take the place of the one that ends needs more.
    taken = takeEveryDescriptor();
    const unstartable = event(pool, 'unstartable');
    const gone = event(pool, 'exit', (exited) => exited === pid);
    held.destroy();
    const [reason] = await unstartable;
    assert.match(reason, /EMFILE/);
    await gone;
    const refused = await postJson(one.port, '/img', await smallRequest());
    assert.equal(refused.status, 503, refused.body.toString());
    assert.match(refused.body.toString(), /no conversion process can be started now \(EMFILE: too many open files\); try again shortly/);
    const ready = event(pool, 'ready');
    taken.forEach((fd) => fs.closeSync(fd));
    taken = [];
    await ready;
    const answered = await postJson(one.port, '/img', await smallRequest());
    assert.equal(answered.status, 200, answered.body.toString());
  } finally {
    taken.forEach((fd) => fs.closeSync(fd));
    await one.close();
  }
});

// what, whether the job has begun when its process is killed, the answer
const KILLED = [
  ['idle, just before a job comes', false, 200, /^.PNG/],
  ['in the middle of a job', true, 500, /the conversion stopped/],
];

test('a process killed from outside: a job it had not begun goes to a fresh process, one it had begun is answered', { timeout: 60000 }, async (t) => {
  for (const [what, begun, status, said] of KILLED) {
    await t.test(what, async () => {
      const one = await startServer({ workers: 1, testJobs: true });
      const { pool } = one.server;
      try {
        // A first answer shows the process loaded; once it has let go of that job's memory it
        // waits for the next job.
        const settled = event(pool, 'settled');
        assert.equal((await postJson(one.port, '/img', await smallRequest())).status, 200);
        await settled;
        const [{ pid }] = pool.idle;
        let job;
        if (begun) {
          const started = event(pool, 'started');
          job = pool.run('/test/hold', [Buffer.from('{}')]);
          await started;
          process.kill(pid, 'SIGKILL');
        } else {
          // The job goes to the process before its end has been seen here, as for a request
          // that arrives just after the process was killed.
          process.kill(pid, 'SIGKILL');
          job = pool.run('/img', [Buffer.from(JSON.stringify(await smallRequest()))]);
        }
        const reply = await job.promise;
        assert.equal(reply.status, status, reply.reason);
        assert.match(reply.status === 200 ? reply.body.toString('latin1') : reply.reason, said);
      } finally {
        await one.close();
      }
    });
  }
});

// Whether process pid has ended (gone, or a zombie not yet reaped by whoever adopted it).
function ended(pid) {
  try {
    return fs.readFileSync(`/proc/${pid}/stat`, 'utf8').replace(/^.*\) /s, '')[0] === 'Z';
  } catch (e) {
    return true;
  }
}

test('a conversion process busy in a job ends when its service is killed', { timeout: 60000 }, async () => {
  const service = fork(path.join(__dirname, 'fixtures', 'service.js'), { stdio: ['ignore', 'ignore', 'inherit', 'ipc'] });
  let pid = null;
  try {
    const [{ port }] = await once(service, 'message');
    const started = once(service, 'message');
    const spin = http.request({ host: '127.0.0.1', port, path: '/test/spin', method: 'POST', agent: false, headers: { 'Content-Length': 2 } });
    spin.on('error', () => {});
    spin.end('{}');
    [{ started: pid }] = await started;
    const serviceGone = once(service, 'exit');
    service.kill('SIGKILL');
    await serviceGone;
    // The process is no child of this one, so its end sends nothing here: it is looked for
    // again and again, up to a bound far beyond what its end takes.
    for (let tries = 0; tries < 1000 && !ended(pid); ++tries) await new Promise((resolve) => setTimeout(resolve, 20));
    assert.ok(ended(pid), `conversion process ${pid} still runs after its service ended`);
  } finally {
    service.kill('SIGKILL');
    if (pid !== null && !ended(pid)) process.kill(pid, 'SIGKILL');
  }
});

// what, the MiB the job keeps, whether its process is replaced after it
const GROWN = [
  ['a process that kept 1 MiB stays', 1, false],
  ['a process that kept 256 MiB is replaced', 256, true],
];

// Runs check({ one, pool, pid, mb, replaced }) for each row of GROWN on a service of one
// process, whose pid is given once it has loaded.
async function eachGrown(t, check) {
  for (const [what, mb, replaced] of GROWN) {
    await t.test(what, async () => {
      const one = await startServer({ workers: 1, testJobs: true });
      const { pool } = one.server;
      try {
        await check({ one, pool, pid: await readyProcess(pool), mb, replaced });
      } finally {
        await one.close();
      }
    });
  }
}

test('a process grown well past its fresh size after a job is replaced by a fresh one', { timeout: 60000 }, (t) =>
  eachGrown(t, async ({ one, pool, pid, mb, replaced }) => {
    const settled = event(pool, 'settled', (settledPid) => settledPid === pid);
    const reply = await postJson(one.port, '/test/keep', { mb });
    assert.equal(reply.status, 200, reply.body.toString());
    const [, wasReplaced] = await settled;
    assert.equal(wasReplaced, replaced);
    if (replaced) {
      const fresh = await event(pool, 'ready');
      assert.notEqual(fresh[0], pid);
      assert.ok(ended(pid), 'the grown process has ended');
    }
    const next = event(pool, 'started');
    assert.equal((await postJson(one.port, '/img', await smallRequest())).status, 200);
    assert.equal((await next)[0].pid !== pid, replaced, 'the next job goes to the fresh process, or to the same one');
  }));

// A job that waits while a process answers the last one is not given to it before it has let
// go of that job's memory and been looked at: a grown process would hold both at once.
test('a job waiting for a process that has grown goes to the fresh one that replaces it', { timeout: 60000 }, (t) =>
  eachGrown(t, async ({ pool, pid, mb, replaced }) => {
    const kept = pool.run('/test/keep', [Buffer.from(JSON.stringify({ mb }))]);
    const next = event(pool, 'started', (started) => started.path === '/img');
    const waiting = pool.run('/img', [Buffer.from(JSON.stringify(await smallRequest()))]);
    assert.equal(pool.load().queued, 1, 'the second job waits');
    assert.equal((await kept.promise).status, 200);
    const reply = await waiting.promise;
    assert.equal(reply.status, 200, reply.reason);
    assert.equal((await next)[0].pid !== pid, replaced, 'the waiting job goes to the fresh process, or to the same one');
  }));
