#!/usr/bin/env python3
"""Makes spoken clips with espeak-ng's Italian voice, as WAV files the app's audio service plays.

    make_speech.py say "Bravo, hai vinto!" -o assets/audio/Palloncini/Bravo.wav
    make_speech.py say "Quanti palloncini vedi?" -o Domanda.wav --rate 140 --voice it+f3
    make_speech.py batch frasi.tsv --out-dir assets/audio/Palloncini

A batch file holds one clip per line, "Name<TAB>text" or "Name|text" (blank lines and lines starting
with "#" are skipped); each becomes Name.wav in the folder. The voice speaks slowly enough for a child
(140 words a minute unless --rate); leading and trailing silence is trimmed to 30 ms, the peak set to
90 % and the ends faded over 10 ms, so clips start at once when a game plays them. Output: mono 16-bit
WAV at espeak-ng's own 22050 Hz; a game plays assets/audio/X/Y.wav as "Audio/X/Y". --ssml reads the
text as SSML (pauses: <break time="300ms"/>, emphasis, prosody).

Needs the Debian package espeak-ng (the command; GPL-3+, its Italian voice is part of espeak-ng-data).
The app's own text-to-speech speaks with the same voice at 175 words a minute and pitch 50.
Standard library only.
"""

import argparse
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

ESPEAK = "espeak-ng"
NAME = re.compile(r"[A-Za-z0-9][A-Za-z0-9_\-àèéìòù]*")


def synthesise(text, voice="it", rate=140, pitch=50, gap=0, ssml=False):
    """(sample rate, samples) of espeak-ng speaking the text."""
    if not text.strip():
        raise ValueError("no text to speak")
    exe = shutil.which(ESPEAK)
    if exe is None:
        raise ValueError("espeak-ng is missing: apt-get install espeak-ng")
    with tempfile.TemporaryDirectory() as tmp:
        out = Path(tmp) / "clip.wav"
        cmd = [exe, "-v", voice, "-s", str(rate), "-p", str(pitch), "-g", str(gap), "-b", "1", "-w", str(out)]
        if ssml:
            cmd.append("-m")
        # The text goes on standard input, so a text starting with "-" is never taken for an option.
        done = subprocess.run(cmd, input=text.encode("utf-8"), capture_output=True)
        if done.returncode != 0 or not out.exists():
            raise ValueError(f"espeak-ng failed: {done.stderr.decode('utf-8', 'replace').strip()}")
        with wave.open(str(out), "rb") as w:
            if w.getsampwidth() != 2 or w.getnchannels() != 1:
                raise ValueError("espeak-ng wrote an unexpected WAV format")
            frames = w.readframes(w.getnframes())
            return w.getframerate(), list(struct.unpack(f"<{len(frames) // 2}h", frames))


def tidy(rate, samples, margin=0.03, fade=0.01, threshold=300):
    """Trims silence (keeping margin seconds), normalises the peak to 90 % and fades both ends."""
    loud = [i for i, s in enumerate(samples) if abs(s) > threshold]
    if not loud:
        raise ValueError("espeak-ng produced silence")
    keep = int(rate * margin)
    samples = samples[max(0, loud[0] - keep):loud[-1] + keep + 1]
    peak = max(abs(s) for s in samples)
    k = 0.9 * 32767 / peak
    n, f = len(samples), max(1, int(rate * fade))
    out = []
    for i, s in enumerate(samples):
        g = min(1.0, i / f, (n - 1 - i) / f)
        out.append(int(max(-32767, min(32767, round(s * k * g)))))
    return out


def write(path, rate, samples):
    path = Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(struct.pack(f"<{len(samples)}h", *samples))
    return path


def clip(text, path, **voice):
    rate, samples = synthesise(text, **voice)
    return write(path, rate, tidy(rate, samples))


def read_batch(path):
    """(name, text) pairs of a batch file; a name is a plain file name without extension."""
    pairs = []
    for number, line in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        sep = "\t" if "\t" in line else "|"
        name, _, text = line.partition(sep)
        name = name.strip()
        if not NAME.fullmatch(name) or not text.strip():
            raise ValueError(f"{path}:{number}: expected 'Name<TAB>text' with a plain file name, got {line!r}")
        pairs.append((name, text.strip()))
    return pairs


def main(argv=None):
    common = argparse.ArgumentParser(add_help=False)
    common.add_argument("--voice", default="it", help="espeak-ng voice (it, or a variant such as it+f3)")
    common.add_argument("--rate", type=int, default=140, help="words a minute (the app speaks at 175)")
    common.add_argument("--pitch", type=int, default=50, help="0 to 99")
    common.add_argument("--gap", type=int, default=0, help="extra pause between words, in 10 ms units")
    common.add_argument("--ssml", action="store_true", help="the text is SSML")
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = ap.add_subparsers(dest="command", required=True)
    s = sub.add_parser("say", help="one clip (a text starting with '-' goes after '--')", parents=[common])
    s.add_argument("text")
    s.add_argument("-o", "--out", required=True, help="WAV file to write")
    b = sub.add_parser("batch", help="one clip per line of a file", parents=[common])
    b.add_argument("file")
    b.add_argument("--out-dir", required=True)
    args = ap.parse_args(argv)
    voice = dict(voice=args.voice, rate=args.rate, pitch=args.pitch, gap=args.gap, ssml=args.ssml)
    try:
        if not 0 <= args.pitch <= 99 or not 80 <= args.rate <= 450:
            raise ValueError("pitch must be 0 to 99 and rate 80 to 450 words a minute")
        jobs = [(args.text, Path(args.out))] if args.command == "say" else [
            (text, Path(args.out_dir) / f"{name}.wav") for name, text in read_batch(args.file)]
        for text, path in jobs:
            clip(text, path, **voice)
            print(f"{path}: {path.stat().st_size} bytes")
    except (ValueError, OSError) as e:
        print(f"make_speech.py: {e}", file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
