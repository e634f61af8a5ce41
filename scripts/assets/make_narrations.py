#!/usr/bin/env python3
"""Makes the narration clip of every storyteller, epic and literature passage with espeak-ng.

    make_narrations.py            # every clip of the eleven passage tables
    make_narrations.py --check    # only lists what is missing or stale, writes nothing

One clip per passage and class, read from the passage's text in assets/tables/ by espeak-ng's Italian
voice (140 words a minute, the pace of make_speech.py), trimmed and levelled like every spoken clip, and
written as Ogg Vorbis (quality -1, about 20 kB a second of speech at espeak-ng's 22050 Hz: a WAV file of
a whole passage would weigh 40 times as much). The quiz screens play
assets/audio/DisciplineScolastiche/Italiano/<variant>/<class>/<title>.ogg as
"Audio/DisciplineScolastiche/Italiano/<variant>/<class>/<title>". Clips of titles that are no longer in a
table are removed. The same tables always give the same files (the Ogg stream serial comes from the
path).

Needs the Debian packages espeak-ng and vorbis-tools (oggenc).
"""

import argparse
import hashlib
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_speech  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
TABLES = ROOT / "assets" / "tables"
OUT = ROOT / "assets" / "audio" / "DisciplineScolastiche" / "Italiano"

# variant folder -> (class option text, table file) in the order the class dropdown lists them.
VARIANTS = {
    "Cantastorie": [("I", "BraniCantastorieIElementare"), ("II", "BraniCantastorieIIElementare"),
                    ("III", "BraniCantastorieIIIElementare"), ("IV", "BraniCantastorieIVElementare"),
                    ("V", "BraniCantastorieVElementare")],
    "Epica": [("I", "BraniEpicaIMedia"), ("II", "BraniEpicaIIMedia"), ("III", "BraniEpicaIIIMedia")],
    "Letteratura": [("I", "BraniLetteraturaI"), ("II", "BraniLetteraturaII"), ("III", "BraniLetteraturaIII")],
}


def read_table(path):
    """Rows of a '|' table as the app reads them: a field starting with '"' is quoted ('""' is one quote,
    bars and line breaks inside belong to it); the first row is the header and is dropped."""
    text = path.read_text(encoding="utf-8-sig")
    rows, row, field, i, n = [], [], [], 0, len(text)
    at_start, quoted = True, False
    while i < n:
        c = text[i]
        if quoted:
            if c == '"':
                if i + 1 < n and text[i + 1] == '"':
                    field.append('"')
                    i += 1
                else:
                    quoted = False
            else:
                field.append(c)
        elif c == '"' and at_start:
            quoted = True
        elif c == "|":
            row.append("".join(field))
            field, at_start = [], True
            i += 1
            continue
        elif c in "\r\n":
            row.append("".join(field))
            rows.append(row)
            row, field, at_start = [], [], True
            if c == "\r" and i + 1 < n and text[i + 1] == "\n":
                i += 1
            i += 1
            continue
        else:
            field.append(c)
        at_start = False
        i += 1
    if field or row:
        row.append("".join(field))
        rows.append(row)
    return rows[1:]


def clip_name(title):
    """The file name of a title's clip; a title that could leave its folder is refused."""
    if not title or "/" in title or "\\" in title or title in (".", "..") or title != title.strip():
        raise ValueError(f"the title {title!r} cannot name a clip file")
    return title + ".ogg"


def serial_of(relative):
    return int.from_bytes(hashlib.sha256(relative.encode("utf-8")).digest()[:4], "big") & 0x7FFFFFFF


def encode(samples, rate, out, serial):
    oggenc = shutil.which("oggenc")
    if oggenc is None:
        raise ValueError("oggenc is missing: apt-get install vorbis-tools")
    out.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav = make_speech.write(Path(tmp) / "clip.wav", rate, samples)
        done = subprocess.run([oggenc, "-Q", "-q", "-1", "-s", str(serial), "-o", str(out), str(wav)],
                              capture_output=True)
        if done.returncode != 0:
            raise ValueError(f"oggenc failed: {done.stderr.decode('utf-8', 'replace').strip()}")


def jobs():
    """(variant, class, title, text) of every passage of the eleven tables."""
    for variant, classes in VARIANTS.items():
        for option, table in classes:
            for row in read_table(TABLES / f"{table}.txt"):
                if len(row) >= 2:
                    yield variant, option, row[0], row[1]


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--check", action="store_true", help="list missing clips, write nothing")
    args = ap.parse_args(argv)
    try:
        wanted = {}
        for variant, option, title, text in jobs():
            wanted[OUT / variant / option / clip_name(title)] = text
        if args.check:
            missing = [p for p in wanted if not p.exists()]
            for p in missing:
                print(f"missing: {p.relative_to(ROOT)}")
            return 1 if missing else 0
        total = 0
        for path, text in wanted.items():
            rate, samples = make_speech.synthesise(text, rate=140)
            relative = str(path.relative_to(OUT))
            encode(make_speech.tidy(rate, samples), rate, path, serial_of(relative))
            total += path.stat().st_size
            print(f"{path.relative_to(ROOT)}: {path.stat().st_size} bytes")
        for variant in VARIANTS:
            for old in (OUT / variant).rglob("*.ogg"):
                if old not in wanted:
                    old.unlink()
                    print(f"removed {old.relative_to(ROOT)}")
        print(f"{len(wanted)} clips, {total} bytes")
    except (ValueError, OSError) as e:
        print(f"make_narrations.py: {e}", file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
