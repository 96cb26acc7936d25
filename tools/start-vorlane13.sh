#!/usr/bin/env bash
# Starts the program, and the conversion service beside it when the address the program uses
# (SEAL_CONVERT_URL, default http://127.0.0.1:5000) is on this machine and nothing answers there
# yet, so that exporting works at once. A service started here is started again whenever it
# stops while the program runs, and stops with the program; one that was already running is
# left alone.
#
# From the source tree:
#   bash tools/start-vorlane13.sh [BUILD_DIR] [program arguments...]     (BUILD_DIR: build)
# Installed (`cmake --install` writes this script as bin/vorlane13, with the layout below set to
# "installed"): every argument goes to the program.
#   vorlane13 [program arguments...]
set -uo pipefail
LAYOUT=source
HERE="$(cd "$(dirname "$(readlink -f "$0")")" && pwd)"
if [ "$LAYOUT" = installed ]; then
    # The program sits beside this script; the service in the data folder (its path from here
    # is filled in when installing). The install folder may not be writable: the log goes to
    # the user's state folder.
    PROGRAM="$HERE/Vorlane13"
    SERVICE="$HERE/@SEAL_SERVICE_FROM_BIN@"
    LOG_DIR="${XDG_STATE_HOME:-$HOME/.local/state}/vorlane13"
else
    ROOT="$(cd "$HERE/.." && pwd)"
    BUILD="${1:-build}"
    [ $# -gt 0 ] && shift
    PROGRAM="$BUILD/Vorlane13"
    SERVICE="$ROOT/service"
    LOG_DIR="$BUILD"
fi
if [ ! -x "$PROGRAM" ]; then
    echo "start-vorlane13: no program at $PROGRAM; build it first" >&2
    exit 1
fi

# The address as the program reads it: http or https, a host, an optional port (5000); anything
# else means the default.
scheme=http host=127.0.0.1 port=5000
pattern='^(https?)://([A-Za-z0-9.-]+|\[[0-9A-Fa-f:.]+\])(:([0-9]{1,5}))?/?$'
if [[ "${SEAL_CONVERT_URL:-}" =~ $pattern ]] && [ "${BASH_REMATCH[4]:-5000}" -le 65535 ]; then
    scheme=${BASH_REMATCH[1]} host=${BASH_REMATCH[2]} port=${BASH_REMATCH[4]:-5000}
fi
host=${host#[}
host=${host%]}

answers() { (exec 3<>"/dev/tcp/$1/$2") 2>/dev/null; }

# Runs the service and, whenever it ends, runs it again, saying so on stderr and in its log,
# until this script ends it. One that keeps stopping within seconds of its start (the port is
# taken, the install is broken) is given up after a few tries.
supervise() {
    local child="" started status quick=0
    trap '[ -n "$child" ] && kill "$child" 2>/dev/null && wait "$child" 2>/dev/null; exit 0' TERM
    while true; do
        started=$SECONDS
        node "$SERVICE/server.js" --host "$1" --port "$2" >>"$3" 2>&1 &
        child=$!
        wait "$child"
        status=$?
        child=""
        if [ $((SECONDS - started)) -lt 5 ]; then quick=$((quick + 1)); else quick=0; fi
        if [ "$quick" -ge 5 ]; then
            echo "start-vorlane13: the conversion service keeps stopping (exit $status); not starting it again (see $3)" | tee -a "$3" >&2
            exit 1
        fi
        echo "start-vorlane13: the conversion service stopped (exit $status); starting it again" | tee -a "$3" >&2
        sleep 1
    done
}

supervisor_pid=""
stop_service() {
    if [ -n "$supervisor_pid" ]; then
        kill "$supervisor_pid" 2>/dev/null
        wait "$supervisor_pid" 2>/dev/null
    fi
}
trap stop_service EXIT

case "$host" in
    127.*|localhost|::1) local_host=yes ;;
    *) local_host=no ;;
esac
if [ "$scheme" = http ] && [ "$local_host" = yes ] && ! answers "$host" "$port"; then
    if ! command -v node >/dev/null 2>&1 || [ ! -d "$SERVICE/node_modules" ]; then
        if [ "$LAYOUT" = installed ]; then
            echo "start-vorlane13: the conversion service needs Node.js 18 or later and its libraries in $SERVICE; exports will fail" >&2
        else
            echo "start-vorlane13: the conversion service is not installed (run tools/setup-debian.sh); exports will fail" >&2
        fi
    else
        bind=$host
        [ "$bind" = localhost ] && bind=127.0.0.1
        mkdir -p "$LOG_DIR"
        log="$LOG_DIR/convert-service.log"
        : >"$log"
        supervise "$bind" "$port" "$log" &
        supervisor_pid=$!
        for _ in $(seq 50); do
            answers "$host" "$port" && break
            if ! kill -0 "$supervisor_pid" 2>/dev/null; then
                echo "start-vorlane13: the conversion service did not start (see $log)" >&2
                supervisor_pid=""
                break
            fi
            sleep 0.2
        done
    fi
fi

"$PROGRAM" "$@"
