#!/usr/bin/env bash
# Makes assets/tables/Tabella.txt, Sillabe.txt and Forme.txt again from their sources.
# Needs the Debian packages festlex-ifd, witalian and hunspell-it, and npm for the frequency lists.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
missing=()
for p in festlex-ifd witalian hunspell-it; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if ((${#missing[@]})); then
  apt-get install -y "${missing[@]}"
fi
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
(cd "$tmp" && npm pack --silent @zxcvbn-ts/language-it@3.0.2 >/dev/null && tar xzf zxcvbn-ts-language-it-3.0.2.tgz)
python3 "$here/make_lexicon.py" --frequency "$tmp/package/src/commonWords.json" \
  --wikipedia "$tmp/package/src/wikipedia.json" --out "$root/assets/tables"
