#!/usr/bin/env bash
# Sets up and builds the app, starts the local back end (its database in the user's data folder,
# a demo teacher made on the first run) and opens the app against it. Extra arguments go to the app.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/build.sh" default
data="${XDG_DATA_HOME:-$HOME/.local/share}/nubio"
mkdir -p "$data"
chmod 700 "$data"
db="$data/backend.sqlite"
port="${NUBIO_BACKEND_PORT:-8765}"
cred="$data/demo-teacher.txt"
if [ ! -f "$cred" ]; then
  pw="$(head -c 18 /dev/urandom | base64 | tr -d '/+=' | cut -c1-16)"
  # --replace: when the credentials file was lost, the demo teacher gets the new password printed below.
  printf '%s\n' "$pw" | "$root/build/nubio-backend" add-teacher --db "$db" --email demo@nubio.local \
    --first-name Maria --last-name Rossi --replace
  umask 077
  printf 'email: demo@nubio.local\npassword: %s\n' "$pw" > "$cred"
  echo "Demo teacher created. E-mail: demo@nubio.local  Password: $pw"
  echo "(kept in $cred)"
fi
"$root/build/nubio-backend" serve --db "$db" --port "$port" >>"$data/backend.log" 2>&1 &
backend=$!
trap 'kill "$backend" 2>/dev/null || true' EXIT
sleep 0.5
export NUBIO_BACKEND_URL="${NUBIO_BACKEND_URL:-http://127.0.0.1:$port}"
cd "$root"
"$root/build/nubio" "$@"
