#!/usr/bin/env bash
# Sets up and builds the app and the local back end (only those two: the tests are built by scripts/build.sh
# or scripts/test.sh), starts the back end (its database in the user's data folder, a demo teacher made on
# the first run) on a port it picks itself, and opens the app against it. Extra arguments go to the app.
#
# NUBIO_BACKEND_PORT asks for a fixed port instead (the start fails with a clear message when it is taken).
# NUBIO_BUILD_DIR names another build folder; NUBIO_RUN_BUILD=0 skips the set-up and the build (a test runs
# the script on what ctest built).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${NUBIO_BUILD_DIR:-$root/build}"
if [ "${NUBIO_RUN_BUILD:-1}" != 0 ]; then
  bash "$root/scripts/setup.sh"
  cd "$root"
  cmake --preset default >/dev/null
  cmake --build --preset default -j "$(nproc)" --target nubio nubio-backend
fi
data="${XDG_DATA_HOME:-$HOME/.local/share}/nubio"
mkdir -p "$data"
chmod 700 "$data"
db="$data/backend.sqlite"
log="$data/backend.log"
cred="$data/demo-teacher.txt"
if [ ! -f "$cred" ]; then
  pw="$(head -c 18 /dev/urandom | base64 | tr -d '/+=' | cut -c1-16)"
  # --replace: when the credentials file was lost, the demo teacher gets the new password printed below.
  # The PIN the questionnaire's teaching material asks for (the AI page of the local back end).
  pin="$(od -An -N4 -tu4 /dev/urandom | tr -d ' \n' | tail -c 6)"
  printf '%s\n' "$pw" | "$build/nubio-backend" add-teacher --db "$db" --email demo@nubio.local \
    --first-name Maria --last-name Rossi --replace --ai-pin "$pin" >/dev/null
  umask 077
  printf 'email: demo@nubio.local\npassword: %s\nAI PIN: %s\n' "$pw" "$pin" > "$cred"
  echo "Demo teacher created. E-mail: demo@nubio.local  Password: $pw"
  echo "PIN for the AI teaching material: $pin"
  echo "(kept in $cred)"
fi

# The back end says which port it listens on once it accepts connections: the app is pointed there, never
# at a port that another program (another back end, with other teachers) may hold.
touch "$log"
from=$(($(wc -c <"$log") + 1))
"$build/nubio-backend" serve --db "$db" --port "${NUBIO_BACKEND_PORT:-0}" --bind 127.0.0.1 >>"$log" 2>&1 &
backend=$!
trap 'kill "$backend" 2>/dev/null || true; wait "$backend" 2>/dev/null || true' EXIT
port=""
for _ in $(seq 1 200); do
  port="$(tail -c +"$from" "$log" | sed -n 's/^listening on \([0-9][0-9]*\)$/\1/p' | head -n 1)"
  if [ -n "$port" ] || ! kill -0 "$backend" 2>/dev/null; then
    break
  fi
  sleep 0.05
done
if [ -z "$port" ]; then
  echo "run.sh: the local back end did not start${NUBIO_BACKEND_PORT:+ (is port $NUBIO_BACKEND_PORT taken?)}." >&2
  echo "Its log ($log) ends with:" >&2
  tail -c +"$from" "$log" | tail -n 10 >&2
  exit 1
fi
echo "Local back end on port $port (log: $log)"
export NUBIO_BACKEND_URL="http://127.0.0.1:$port"
cd "$root"
"$build/nubio" "$@"
