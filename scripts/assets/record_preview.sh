#!/usr/bin/env bash
# Records a preview video from a scene's own headless run: the app plays a flow script on its fake clock and
# writes each frame through the software renderer, then ffmpeg encodes the pictures into
# assets/video/NAME.mp4 (H.264, small: 960 x 540 by default, no sound), the app's media folder.
#
#   scripts/assets/record_preview.sh NAME FLOW [--scene SCENE] [--seed N] [--fps N] [--size WxH] [--from S] [--settings FILE] [--build DIR]
#
# NAME is the video's name as the screens ask for it ("Ninja" gives assets/video/Ninja.mp4); SCENE the scene
# the flow starts on (default NAME); --seed fixes the run's random draws so the clip comes out the same every
# time; --from S leaves out the first S seconds (the menu and hub a game is started from); --settings FILE
# gives the run its stored settings (a JSON object, the app's settings.json: {"Loading": 1} makes the main
# screen load the content tables as after a login, "listaStudenti" gives it students to pick). A flow for a preview taps and drags as a child would, with waits long enough to be watched; keep the
# clip a few seconds long. Needs the build (bash scripts/build.sh) and Debian's ffmpeg (a developer tool:
# apt-get install ffmpeg).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

usage() {
  sed -n '6p' "$0" | sed 's/^# *//' >&2
  exit 2
}
[ $# -ge 2 ] || usage
name="$1"
flow="$2"
shift 2
scene="$name"
seed=""
fps=30
size="960x540"
build="$root/build"
from=0
settings=""
while [ $# -gt 0 ]; do
  case "$1" in
    --scene) scene="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    --fps) fps="$2"; shift 2 ;;
    --size) size="$2"; shift 2 ;;
    --from) from="$2"; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    --settings) settings="$2"; shift 2 ;;
    *) usage ;;
  esac
done
if ! [[ "$name" =~ ^[A-Za-z0-9][A-Za-z0-9_-]*$ ]]; then
  echo "record_preview: NAME must be letters, digits, '-' or '_' (it becomes a file name), not '$name'" >&2
  exit 2
fi
[ -f "$flow" ] || { echo "record_preview: no flow script '$flow'" >&2; exit 2; }
[ -x "$build/nubio" ] || { echo "record_preview: no app at $build/nubio (run scripts/build.sh)" >&2; exit 2; }
command -v ffmpeg >/dev/null || { echo "record_preview: ffmpeg is missing (apt-get install ffmpeg)" >&2; exit 2; }

[ -z "$settings" ] || [ -f "$settings" ] || { echo "record_preview: no settings file '$settings'" >&2; exit 2; }

frames="$(mktemp -d)"
trap 'rm -rf "$frames"' EXIT
if [ -n "$settings" ]; then
  mkdir -p "$frames/config"
  install -m 600 "$settings" "$frames/config/settings.json"
fi
args=(--headless --scene "$scene" --script "$flow" --size "$size" --record "$frames" --record-fps "$fps")
[ -n "$seed" ] && args+=(--seed "$seed")
# The run's own state (settings, log) stays out of the developer's folders.
NUBIO_CONFIG_DIR="$frames/config" NUBIO_STATE_DIR="$frames/state" "$build/nubio" "${args[@]}"

# The first frame kept: frames are numbered from 1, one every 1/fps seconds of the run.
first="$(python3 -c "import sys; print(int(float(sys.argv[1]) * int(sys.argv[2]) + 1e-9) + 1)" "$from" "$fps")" ||
  { echo "record_preview: --from needs a number of seconds, not '$from'" >&2; exit 2; }
out="$root/assets/video/$name.mp4"
mkdir -p "$(dirname "$out")"
# yuv420p and faststart: what every player, the app's included, reads; CRF 30 keeps a preview small.
ffmpeg -y -loglevel error -framerate "$fps" -start_number "$first" -i "$frames/frame_%05d.png" \
  -c:v libx264 -preset slow -crf 30 -pix_fmt yuv420p -movflags +faststart -an "$out"
count="$(( $(find "$frames" -maxdepth 1 -name 'frame_*.png' | wc -l) - first + 1 ))"
echo "record_preview: $out ($count frames at $fps fps, $(du -h "$out" | cut -f1))"
