#!/usr/bin/env bash
# Sets up, builds and runs every test. Options: --asan also runs the suite under the sanitizers,
# --fuzz also runs each fuzzer for a few seconds.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
asan=0; fuzz=0
for a in "$@"; do
  case "$a" in
    --asan) asan=1 ;;
    --fuzz) fuzz=1 ;;
    *) echo "test.sh: unknown option $a" >&2; exit 2 ;;
  esac
done
cd "$root"
bash scripts/build.sh default
ctest --preset default
if [ "$asan" = 1 ]; then
  bash scripts/build.sh asan
  ctest --preset asan
fi
if [ "$fuzz" = 1 ]; then
  # Only the fuzzers are built with clang: the rest of the tree is covered by the two builds above.
  cmake --preset fuzz >/dev/null
  mapfile -t fuzzers < <(cmake --build build-fuzz --target help | sed -n 's/^\(fuzz_[A-Za-z0-9_]*\):.*/\1/p')
  if [ ${#fuzzers[@]} -gt 0 ]; then
    cmake --build build-fuzz -j "$(nproc)" --target "${fuzzers[@]}"
  fi
  for f in build-fuzz/tests/fuzz/fuzz_*; do
    [ -x "$f" ] || continue
    echo "fuzz: $f"
    corpus="$(mktemp -d)"
    # Seeds (valid inputs to start from) live in tests/fuzz/seeds/<fuzzer>/ when a fuzzer has any.
    seeds=()
    if [ -d "tests/fuzz/seeds/$(basename "$f")" ]; then seeds=("tests/fuzz/seeds/$(basename "$f")"); fi
    "$f" -max_total_time=10 -timeout=5 "$corpus" "${seeds[@]}" 2>&1 | tail -n 3
    rm -rf "$corpus"
  done
fi
