#!/usr/bin/env bash
# scripts/run.sh started headless on what ctest built, while port 8765 is held by another back end whose
# demo teacher has another password: the first run makes the demo teacher and opens the access screen, the
# second logs in with the password it printed; asked for the taken port explicitly, run.sh stops with a clear
# message.
#
#   tests/flows/run_sh_porta_occupata.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
here="$root/tests/flows"
build="$1"
work="$(mktemp -d)"
occupier=""
cleanup() {
  if [ -n "$occupier" ]; then kill "$occupier" 2>/dev/null || true; wait "$occupier" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "run.sh test: $*" >&2
  exit 1
}

export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"
export NUBIO_RUN_BUILD=0 NUBIO_BUILD_DIR="$build"
unset NUBIO_BACKEND_PORT NUBIO_BACKEND_URL NUBIO_CONFIG_DIR NUBIO_STATE_DIR NUBIO_DATA_DIR

port_taken() {
  python3 -c 'import socket,sys
s=socket.socket()
try:
    s.bind(("127.0.0.1", 8765))
except OSError:
    sys.exit(0)
sys.exit(1)'
}

# Another back end on 8765, with a demo teacher of its own (unless something holds the port already).
if ! port_taken; then
  printf 'una-password-diversa\n' | "$build/nubio-backend" add-teacher --db "$work/other.sqlite" \
    --email demo@nubio.local --first-name Altra --last-name Maestra >/dev/null
  "$build/nubio-backend" serve --db "$work/other.sqlite" --port 8765 --bind 127.0.0.1 >"$work/other.log" 2>&1 &
  occupier=$!
  for _ in $(seq 1 200); do
    grep -q '^listening on' "$work/other.log" 2>/dev/null && break
    kill -0 "$occupier" 2>/dev/null || break
    sleep 0.05
  done
fi
port_taken || fail "port 8765 could not be taken for the test"

# First run: the demo teacher is made and its password printed; the app opens the access screen.
bash "$root/scripts/run.sh" --headless --script "$here/run_sh_apre.flow" >"$work/run1.out" 2>&1 ||
  { cat "$work/run1.out" >&2; fail "the first run failed"; }
grep -q '^Demo teacher created' "$work/run1.out" || fail "no demo teacher was made"
port="$(sed -n 's/^Local back end on port \([0-9]*\).*/\1/p' "$work/run1.out")"
[ -n "$port" ] && [ "$port" != 8765 ] || fail "the back end was not on a port of its own: '$port'"

# Second run: the printed password logs the demo teacher in.
export NUBIO_FLOW_EMAIL=demo@nubio.local
NUBIO_FLOW_PASSWORD="$(sed -n 's/^Demo teacher created.*Password: //p' "$work/run1.out")"
export NUBIO_FLOW_PASSWORD
[ -n "$NUBIO_FLOW_PASSWORD" ] || fail "no password printed"
bash "$root/scripts/run.sh" --headless --script "$here/accesso.flow" >"$work/run2.out" 2>&1 ||
  { cat "$work/run2.out" >&2; fail "the demo teacher could not log in"; }

# The taken port asked for: a clear message, and no app.
if NUBIO_BACKEND_PORT=8765 bash "$root/scripts/run.sh" --headless --script "$here/accesso.flow" \
  >"$work/run3.out" 2>&1; then
  fail "run.sh started although its port was taken"
fi
grep -q 'the local back end did not start (is port 8765 taken?)' "$work/run3.out" ||
  { cat "$work/run3.out" >&2; fail "no clear message for the taken port"; }
echo "run.sh test: passed"
