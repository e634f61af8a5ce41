#!/usr/bin/env python3
"""Speaks every word of the English, French and Spanish picture-word games into its clip.

    scripts/assets/make_lingue_clips.py             # every clip of the three languages
    scripts/assets/make_lingue_clips.py --solo Inglese

One clip per different word of a language (a word in two lists has one clip), named exactly like the word,
in the language's clip folder: assets/audio/DisciplineScolastiche/<language>/<folder>/Parole/<word>.ogg.
espeak-ng speaks it with the language's voice (en-gb, fr-fr, es) at a child's pace; sox trims the silence
at both ends (a clip starts at once), evens the loudness (norm to -3 dBFS) and fades the ends; ffmpeg
encodes it as Ogg Vorbis, mono 22050 Hz.

Needs the Debian packages espeak-ng, sox and ffmpeg. The words come from scripts/content/parole_lingue.py.
"""

import argparse
import importlib.util
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
AUDIO = ROOT / "assets" / "audio" / "DisciplineScolastiche"

_spec = importlib.util.spec_from_file_location("parole_lingue", ROOT / "scripts" / "content" / "parole_lingue.py")
parole = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(parole)


def clip(testo, voce, uscita):
    with tempfile.TemporaryDirectory() as tmp:
        grezzo = Path(tmp) / "grezzo.wav"
        pulito = Path(tmp) / "pulito.wav"
        # The text goes on standard input, so a word is never taken for an option.
        subprocess.run(["espeak-ng", "-v", voce, "-s", "135", "-w", str(grezzo)], input=testo.encode("utf-8"),
                       check=True, capture_output=True)
        subprocess.run(["sox", str(grezzo), str(pulito), "silence", "1", "0.02", "0.5%", "reverse", "silence", "1",
                        "0.02", "0.5%", "fade", "t", "0.02", "reverse", "fade", "t", "0.01", "pad", "0.03", "0.05",
                        "norm", "-3"], check=True, capture_output=True)
        uscita.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["ffmpeg", "-y", "-loglevel", "error", "-i", str(pulito), "-ac", "1", "-ar", "22050",
                        "-c:a", "libvorbis", "-q:a", "3", "-map_metadata", "-1", "-fflags", "+bitexact",
                        str(uscita)], check=True)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--solo", help="only this language (Inglese, Francese, Spagnolo)")
    a = ap.parse_args(argv)
    for lingua in parole.LINGUE:
        if a.solo and lingua["lingua"] != a.solo:
            continue
        cartella = AUDIO / lingua["lingua"] / lingua["clip"] / "Parole"
        fatte = set()
        for _, w, _ in parole.righe(lingua):
            if w in fatte:
                continue
            fatte.add(w)
            clip(w, lingua["voce"], cartella / f"{w}.ogg")
        print(f"{lingua['lingua']}: {len(fatte)} clips in {cartella.relative_to(ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
