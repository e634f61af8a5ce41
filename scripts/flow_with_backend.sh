#!/usr/bin/env bash
# Runs one flow script against a real local back end: a temporary database with a flow teacher,
# a free loopback port, temporary config and state folders, the app headless on the flow.
#
#   scripts/flow_with_backend.sh BUILD_DIR FLOW [--then FLOW2] [--seed SEED.json] [--app-arg ARG]... [--check COMMAND...]
#
# Each --app-arg is handed to the app (e.g. --app-arg --seed --app-arg 7 seeds its random service).
# With --then, the app runs again on FLOW2 after FLOW passed, with the same back end and the same config,
# state and data folders: what a restart of the app would see.
# The flow sees NUBIO_FLOW_EMAIL and NUBIO_FLOW_PASSWORD (use them as ${NUBIO_FLOW_EMAIL} ...), and
# NUBIO_FLOW_SCREENSHOTS, the folder for its screenshots (a temporary one unless set beforehand).
# A check command runs after a passing flow with NUBIO_FLOW_DB (the database file) and
# NUBIO_FLOW_BACKEND_URL set; its exit code becomes the script's.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1"
flow="$2"
shift 2
seed=""
then=""
check=()
app_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seed) seed="$2"; shift 2 ;;
    --then) then="$2"; shift 2 ;;
    --app-arg) app_args+=("$2"); shift 2 ;;
    --check) shift; check=("$@"); break ;;
    *) echo "flow_with_backend: unknown option $1" >&2; exit 2 ;;
  esac
done

work="$(mktemp -d)"
backend_pid=""
cleanup() {
  if [ -n "$backend_pid" ]; then kill "$backend_pid" 2>/dev/null || true; wait "$backend_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

export NUBIO_FLOW_EMAIL="maestra.flow@nubio.local"
NUBIO_FLOW_PASSWORD="$(head -c 12 /dev/urandom | od -An -tx1 | tr -d ' \n')"
export NUBIO_FLOW_PASSWORD
# The flow teacher's PIN for the AI page.
NUBIO_FLOW_AI_PIN="$(od -An -N4 -tu4 /dev/urandom | tr -d ' \n' | tail -c 6)"
export NUBIO_FLOW_AI_PIN
export NUBIO_FLOW_DB="$work/backend.sqlite"
export NUBIO_FLOW_SCREENSHOTS="${NUBIO_FLOW_SCREENSHOTS:-$work}"
printf '%s\n' "$NUBIO_FLOW_PASSWORD" |
  "$build/nubio-backend" add-teacher --db "$NUBIO_FLOW_DB" --email "$NUBIO_FLOW_EMAIL" \
    --first-name Giulia --last-name Bianchi --ai-pin "$NUBIO_FLOW_AI_PIN" >/dev/null

# The back end picks a free port itself and says which once it accepts connections: a port chosen here and
# handed over could be taken meanwhile by another back end of a parallel run (whose teacher would then refuse
# this flow's password).
"$build/nubio-backend" serve --db "$NUBIO_FLOW_DB" --port 0 --bind 127.0.0.1 >"$work/backend.log" 2>&1 &
backend_pid=$!
port=""
for _ in $(seq 1 1200); do
  port="$(sed -n 's/^listening on \([0-9][0-9]*\)$/\1/p' "$work/backend.log")"
  if [ -n "$port" ] || ! kill -0 "$backend_pid" 2>/dev/null; then
    break
  fi
  sleep 0.05
done
if [ -z "$port" ]; then
  echo "flow_with_backend: the local back end did not start" >&2
  cat "$work/backend.log" >&2 || true
  exit 1
fi
export NUBIO_FLOW_BACKEND_URL="http://127.0.0.1:$port"

if [ -n "$seed" ]; then
  python3 "$root/scripts/flows/backend_seed.py" "$NUBIO_FLOW_BACKEND_URL" "$NUBIO_FLOW_EMAIL" \
    "$NUBIO_FLOW_PASSWORD" "$seed"
fi

export NUBIO_CONFIG_DIR="$work/config" NUBIO_STATE_DIR="$work/state" NUBIO_DATA_DIR="$work/data"
mkdir -p "$NUBIO_CONFIG_DIR" "$NUBIO_STATE_DIR" "$NUBIO_DATA_DIR"
export NUBIO_BACKEND_URL="$NUBIO_FLOW_BACKEND_URL"
cd "$root"
set +e
"$build/nubio" --headless --script "$flow" ${app_args[@]+"${app_args[@]}"}
code=$?
if [ $code -eq 0 ] && [ -n "$then" ]; then
  "$build/nubio" --headless --script "$then" ${app_args[@]+"${app_args[@]}"}
  code=$?
fi
set -e
if [ $code -ne 0 ]; then
  echo "--- app log" >&2
  tail -n 40 "$NUBIO_STATE_DIR/nubio.log" >&2 2>/dev/null || true
  echo "--- back end log" >&2
  tail -n 20 "$work/backend.log" >&2 || true
  exit $code
fi
if [ ${#check[@]} -gt 0 ]; then
  "${check[@]}"
fi
