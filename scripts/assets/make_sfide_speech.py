#!/usr/bin/env python3
"""Speaks the instructions of every challenge question file, the clip the game plays before the questions.

    make_sfide_speech.py            # a clip for every file under assets/sfide/, stale clips removed
    make_sfide_speech.py --check    # only lists missing and orphaned clips, writes nothing

For assets/sfide/<ordinamento>/<anno>/<materia>/<nome>.txt the clip is
assets/audio/Sfide/<ordinamento>/<anno>/<materia>/<nome>.ogg, which the game plays as the sound
"Sfide/<ordinamento>/<anno>/<materia>/<nome>". The text is the file's line 1 (the instructions); each
backslash-n pair there, a line break on screen, becomes a pause of PAUSA seconds. espeak-ng's Italian voice
speaks each line at 140 words a minute (the pace of make_speech.py); sox joins them, trims the silence at both
ends, sets the peak to -1 dBFS and fades the ends; oggenc writes Ogg Vorbis at quality -1, mono 22050 Hz
(about 5 kB a second). Files with the same instructions get the same clip: it is made once and copied, and the
Ogg stream serial comes from the text, so the same files always give the same bytes.

Needs the Debian packages espeak-ng, sox and vorbis-tools (oggenc).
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
SFIDE = ROOT / "assets" / "sfide"
OUT = ROOT / "assets" / "audio" / "Sfide"
PAUSA = 0.45
RATE = 140


def istruzioni(percorso):
    """Line 1 of a question file, split at its backslash-n pairs; the lines end at LF or CR LF."""
    righe = percorso.read_text(encoding="utf-8").split("\n")
    if len(righe) < 2:
        raise ValueError(f"{percorso}: manca la riga delle istruzioni")
    riga = righe[1][:-1] if righe[1].endswith("\r") else righe[1]
    parti = [p.strip() for p in riga.split("\\n") if p.strip()]
    if not parti:
        raise ValueError(f"{percorso}: istruzioni vuote")
    return parti


def clip_di(file_sfida):
    relativo = file_sfida.relative_to(SFIDE).with_suffix(".ogg")
    return OUT / relativo


def serial_of(testo):
    return int.from_bytes(hashlib.sha256(testo.encode("utf-8")).digest()[:4], "big") & 0x7FFFFFFF


def strumento(nome, pacchetto):
    percorso = shutil.which(nome)
    if percorso is None:
        raise ValueError(f"{nome} is missing: apt-get install {pacchetto}")
    return percorso


def parla(parti, uscita):
    """One clip of the lines with a pause between them, written to `uscita` (Ogg Vorbis)."""
    sox = strumento("sox", "sox")
    oggenc = strumento("oggenc", "vorbis-tools")
    with tempfile.TemporaryDirectory() as tmp:
        tmp = Path(tmp)
        pezzi = []
        for i, parte in enumerate(parti):
            rate, campioni = make_speech.synthesise(parte, rate=RATE)
            pezzi.append(make_speech.write(tmp / f"{i}.wav", rate, campioni))
        silenzio = tmp / "pausa.wav"
        make_speech.write(silenzio, rate, [0] * int(rate * PAUSA))
        elenco = []
        for i, pezzo in enumerate(pezzi):
            if i:
                elenco.append(str(silenzio))
            elenco.append(str(pezzo))
        unito, pulito = tmp / "unito.wav", tmp / "pulito.wav"
        # -R: repeatable (the dither's noise is seeded), so the same text always gives the same bytes.
        subprocess.run([sox, "-R", *elenco, str(unito), "silence", "1", "0.02", "0.5%", "reverse", "silence", "1",
                        "0.02", "0.5%", "reverse"], check=True, capture_output=True)
        # A second pass: the fade needs the trimmed length.
        subprocess.run([sox, "-R", str(unito), str(pulito), "fade", "t", "0.01", "-0", "0.02", "pad", "0.03", "0.05",
                        "norm", "-1"], check=True, capture_output=True)
        uscita.parent.mkdir(parents=True, exist_ok=True)
        testo = "\n".join(parti)
        done = subprocess.run([oggenc, "-Q", "-q", "-1", "--resample", "22050", "-s", str(serial_of(testo)),
                               "-o", str(uscita), str(pulito)], capture_output=True)
        if done.returncode != 0:
            raise ValueError(f"oggenc failed: {done.stderr.decode('utf-8', 'replace').strip()}")


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--check", action="store_true", help="list missing and orphaned clips, write nothing")
    args = ap.parse_args(argv)
    try:
        file_sfide = sorted(SFIDE.rglob("*.txt"))
        voluti = {clip_di(f): f for f in file_sfide}
        orfani = sorted(p for p in OUT.rglob("*.ogg") if p not in voluti) if OUT.is_dir() else []
        if args.check:
            mancanti = [p for p in voluti if not p.exists()]
            for p in mancanti:
                print(f"missing: {p.relative_to(ROOT)}")
            for p in orfani:
                print(f"orphaned: {p.relative_to(ROOT)}")
            return 1 if mancanti or orfani else 0
        fatti = {}
        totale = 0
        for clip, sorgente in voluti.items():
            parti = tuple(istruzioni(sorgente))
            if parti in fatti:
                clip.parent.mkdir(parents=True, exist_ok=True)
                shutil.copyfile(fatti[parti], clip)
            else:
                parla(parti, clip)
                fatti[parti] = clip
            totale += clip.stat().st_size
        for p in orfani:
            p.unlink()
            print(f"removed {p.relative_to(ROOT)}")
        for cartella in sorted((d for d in OUT.rglob("*") if d.is_dir()), reverse=True):
            if not any(cartella.iterdir()):
                cartella.rmdir()
        print(f"{len(voluti)} clips from {len(fatti)} different instructions, {totale} bytes")
    except (ValueError, OSError, subprocess.CalledProcessError) as e:
        print(f"make_sfide_speech.py: {e}", file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
