#!/usr/bin/env bash
# Installs the built tree into a fresh prefix and starts the installed launcher the way the
# desktop entry does. The program is swapped for a stand-in that exports one picture through
# the service the launcher started, so the test sees what a user's first export needs: the
# launcher, the service's code and its libraries, all from the installed files alone.
#
#   install_test.sh BUILD_DIR
set -euo pipefail
BUILD="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
PREFIX="$WORK/prefix"

fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 || { cat "$WORK/install.log"; fail "cmake --install"; }

for f in bin/Vorlane13 bin/vorlane13 share/vorlane13/service/server.js share/vorlane13/service/lib/app.js \
         share/vorlane13/service/node_modules/sharp/package.json share/applications/vorlane13.desktop \
         share/pixmaps/vorlane13.png; do
    [ -e "$PREFIX/$f" ] || fail "not installed: $f"
done
for d in "My Seals" SealLibs SealIcons; do
    [ -d "$PREFIX/bin/$d" ] || fail "no folder beside the program: $d"
done
[ -x "$PREFIX/bin/vorlane13" ] || fail "the launcher is not executable"
[ ! -e "$PREFIX/share/vorlane13/service/test" ] || fail "the service's tests were installed"
grep -qx "Exec=\"$PREFIX/bin/vorlane13\"" "$PREFIX/share/applications/vorlane13.desktop" \
    || fail "the desktop entry does not start the launcher: $(grep '^Exec' "$PREFIX/share/applications/vorlane13.desktop")"

# The stand-in posts a 2 x 2 PNG for a PNG file, as an image export does, and checks the answer.
mv "$PREFIX/bin/Vorlane13" "$WORK/Vorlane13.real"
cat >"$PREFIX/bin/Vorlane13" <<'STANDIN'
#!/usr/bin/env node
'use strict';
const zlib = require('zlib');
function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(zlib.crc32 ? zlib.crc32(Buffer.concat([head.subarray(4), data])) : crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}
function crc32(bytes) {
  let c = ~0;
  for (const b of bytes) {
    c ^= b;
    for (let k = 0; k < 8; ++k) c = (c >>> 1) ^ (0xedb88320 & -(c & 1));
  }
  return ~c >>> 0;
}
const ihdr = Buffer.from([0, 0, 0, 2, 0, 0, 0, 2, 8, 6, 0, 0, 0]);
const rows = Buffer.from([0, 255, 0, 0, 255, 255, 0, 0, 255, 0, 255, 0, 0, 255, 255, 0, 0, 255]);
const png = Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', ihdr),
  chunk('IDAT', zlib.deflateSync(rows)), chunk('IEND', Buffer.alloc(0))]);
const body = JSON.stringify({ img: png.toString('base64'), imgStyle: 'PNG', imgw: '2', imgh: '2' });
(async () => {
  // The launcher waits for the service before it starts the program; a slow machine may need
  // longer, so connection refusals are retried a bounded number of times.
  for (let attempt = 0; attempt < 600; ++attempt) {
    try {
      const reply = await fetch(`${process.env.SEAL_CONVERT_URL}/img`, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body });
      const bytes = Buffer.from(await reply.arrayBuffer());
      if (reply.status !== 200 || !bytes.subarray(0, 8).equals(png.subarray(0, 8))) {
        console.error(`export answered ${reply.status}: ${bytes.subarray(0, 200).toString()}`);
        process.exit(1);
      }
      console.log('exported');
      process.exit(0);
    } catch (e) {
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  console.error('the service never answered');
  process.exit(1);
})();
STANDIN
chmod +x "$PREFIX/bin/Vorlane13"

port=$(node -e "const s=require('net').createServer().listen(0,'127.0.0.1',()=>{console.log(s.address().port);s.close();})")
status=0
HOME="$WORK/home" XDG_STATE_HOME= SEAL_CONVERT_URL="http://127.0.0.1:$port" \
    "$PREFIX/bin/vorlane13" >"$WORK/run.log" 2>&1 || status=$?
cat "$WORK/run.log"
[ "$status" -eq 0 ] || fail "the installed launcher's export failed (exit $status)"
grep -qx exported "$WORK/run.log" || fail "the stand-in did not export"
grep -q "listening on http://127.0.0.1:$port" "$WORK/home/.local/state/vorlane13/convert-service.log" \
    || fail "the service's log is not in the user's state folder"
# The launcher stops the service it started when the program ends.
if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then fail "the service still answers after the program ended"; fi
echo "PASS: installed program, launcher and service export a picture"
