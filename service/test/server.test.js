'use strict';
// The service's command line and its settings from the environment.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('child_process');
const path = require('path');
const { settingsFrom } = require('../lib/app');

const run = (args, env = {}) =>
  spawnSync(process.execPath, [path.join(__dirname, '..', 'server.js'), ...args], { env: { ...process.env, ...env }, encoding: 'utf8', timeout: 20000 });

test('a wrong argument or setting is named, and the service does not start', () => {
  for (const [args, env, said] of [
    [['--bogus'], {}, /unknown argument: --bogus\n/],
    [['--bogus', '5'], {}, /unknown argument: --bogus\n/],
    [['--port'], {}, /--port needs a value/],
    [['--port', '70000'], {}, /not a port: 70000/],
    [['--port', '0'], { SEAL_CONVERT_WORKERS: '0' }, /SEAL_CONVERT_WORKERS must be a whole number of at least 1/],
    [['--port', '0'], { SEAL_CONVERT_TIME_LIMIT: '2s' }, /SEAL_CONVERT_TIME_LIMIT must be/],
    [['--port', '0'], { SEAL_CONVERT_RECEIVE_MB: '63' }, /SEAL_CONVERT_RECEIVE_MB must be a whole number of at least 64/],
    [['--port', '0'], { SEAL_CONVERT_REPLY_MB: '255' }, /SEAL_CONVERT_REPLY_MB must be a whole number of at least 256/],
    [['--port', '0'], { SEAL_CONVERT_IDLE_SECONDS: '0' }, /SEAL_CONVERT_IDLE_SECONDS must be a whole number of at least 1/],
  ]) {
    const result = run(args, env);
    assert.equal(result.status, 2, `${args} ${JSON.stringify(env)}: ${result.stderr}`);
    assert.match(result.stderr, said);
  }
});

test('the pool settings default sensibly and follow the environment', () => {
  const clients = { replyMb: 512, connections: 256, idleMs: 10000, unreadMs: 10000 };
  assert.deepEqual(settingsFrom({}), { workers: 2, queue: 8, timeLimitMs: 30000, memoryMb: 512, receiveMb: 256, ...clients });
  assert.deepEqual(
    settingsFrom({ SEAL_CONVERT_WORKERS: '4', SEAL_CONVERT_QUEUE: '0', SEAL_CONVERT_TIME_LIMIT: '5', SEAL_CONVERT_MEMORY_MB: '256', SEAL_CONVERT_RECEIVE_MB: '64' }),
    { workers: 4, queue: 0, timeLimitMs: 5000, memoryMb: 256, receiveMb: 64, ...clients },
  );
  assert.deepEqual(
    settingsFrom({ SEAL_CONVERT_REPLY_MB: '256', SEAL_CONVERT_CONNECTIONS: '1', SEAL_CONVERT_IDLE_SECONDS: '1', SEAL_CONVERT_UNREAD_SECONDS: '3' }),
    { ...settingsFrom({}), replyMb: 256, connections: 1, idleMs: 1000, unreadMs: 3000 },
  );
});
