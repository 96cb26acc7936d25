#!/usr/bin/env node
'use strict';
// Vorlane13's conversion service.
//
//   node server.js [--host HOST] [--port PORT]
//
// HOST and PORT may also come from SEAL_CONVERT_HOST and SEAL_CONVERT_PORT; the command line
// wins. By default it answers on 127.0.0.1:5000 only, where the program looks for it. Port 0
// takes a free port. Once it listens it prints one line, "listening on http://HOST:PORT".
// The conversion processes' number, queue and limits come from the environment (README, "Export").

const { createServer, settingsFrom } = require('./lib/app');

function usage(message) {
  console.error(`${message}\nusage: node server.js [--host HOST] [--port PORT]`);
  process.exit(2);
}

function parseArguments(argv, env) {
  const settings = { host: env.SEAL_CONVERT_HOST || '127.0.0.1', port: env.SEAL_CONVERT_PORT || '5000' };
  for (let i = 0; i < argv.length; ++i) {
    const argument = argv[i];
    const [name, inline] = argument.split(/=(.*)/s);
    const value = inline !== undefined ? inline : argv[++i];
    if (name === '--host') settings.host = value;
    else if (name === '--port') settings.port = value;
    else usage(`unknown argument: ${argument}`);
    if (value === undefined || value === '') usage(`${name} needs a value`);
  }
  if (!/^\d+$/.test(String(settings.port)) || Number(settings.port) > 65535)
    usage(`not a port: ${settings.port}`);
  return { host: settings.host, port: Number(settings.port) };
}

const { host, port } = parseArguments(process.argv.slice(2), process.env);
let settings;
try {
  settings = settingsFrom(process.env);
} catch (e) {
  usage(e.message);
}
const server = createServer(settings);
server.on('error', (e) => {
  console.error(`cannot listen on ${host}:${port}: ${e.message}`);
  process.exit(1);
});
server.listen(port, host, () => {
  const address = server.address();
  const shown = address.family === 'IPv6' || address.family === 6 ? `[${address.address}]` : address.address;
  console.log(`listening on http://${shown}:${address.port}`);
});
// Nothing is kept between requests, so stopping only ends the conversion processes (which
// also end by themselves once this process is gone).
process.on('exit', () => server.pool.stop());
for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => process.exit(0));
