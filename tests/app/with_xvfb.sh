#!/usr/bin/env bash
# Runs a command on a virtual X display of its own: Xvfb picks a free display number itself (-displayfd), so
# tests run in parallel never meet on one display. Usage: with_xvfb.sh WIDTHxHEIGHT COMMAND...
set -euo pipefail
screen="$1"
shift
dir="$(mktemp -d)"
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$dir"' EXIT
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$dir/display" 2>/dev/null &
xvfb=$!
read -r number <"$dir/display"
DISPLAY=":$number" "$@"
