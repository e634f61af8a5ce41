#!/usr/bin/env python3
"""Writes the app's short interface sounds into assets/audio/ as small mono WAV files.

Every sound is a few sine tones with soft attack and decay, so it is pleasant at any volume and
tiny on disk. Run again after changing a recipe; the output is deterministic.
"""

import math
import struct
import sys
import wave
from pathlib import Path

RATE = 22050
ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "audio"


def envelope(t, length, attack=0.008, release=0.08):
    if t < attack:
        return t / attack
    if t > length - release:
        return max(0.0, (length - t) / release)
    return 1.0


def tone(freq, length, volume=0.5, harmonics=(1.0, 0.25, 0.08), glide_to=None, decay=3.0):
    n = int(RATE * length)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq if glide_to is None else freq + (glide_to - freq) * (t / length)
        phase += 2 * math.pi * f / RATE
        s = sum(a * math.sin(phase * (k + 1)) for k, a in enumerate(harmonics))
        out.append(s * volume * envelope(t, length) * math.exp(-decay * t))
    return out


def silence(length):
    return [0.0] * int(RATE * length)


def mix_at(base, sound, start):
    offset = int(RATE * start)
    need = offset + len(sound)
    if len(base) < need:
        base.extend([0.0] * (need - len(base)))
    for i, s in enumerate(sound):
        base[offset + i] += s
    return base


def write(name, samples):
    OUT.mkdir(parents=True, exist_ok=True)
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = min(1.0, 0.9 / peak)
    frames = b"".join(struct.pack("<h", int(max(-1, min(1, s * scale)) * 32767)) for s in samples)
    path = OUT / f"{name}.wav"
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    return path


def corretto():
    # A bright rising major arpeggio: C6, E6, G6.
    s = []
    for k, f in enumerate((1046.5, 1318.5, 1568.0)):
        mix_at(s, tone(f, 0.22, 0.45, decay=6), 0.07 * k)
    return s


def errato():
    # A soft falling "uh-oh": two low notes with a slight glide down.
    s = tone(392.0, 0.18, 0.5, harmonics=(1.0, 0.4, 0.15), decay=2)
    mix_at(s, tone(311.1, 0.30, 0.5, harmonics=(1.0, 0.4, 0.15), glide_to=290.0, decay=3), 0.17)
    return s


def errato_corto():
    return tone(330.0, 0.16, 0.5, harmonics=(1.0, 0.35), glide_to=300.0, decay=6)


def bottone():
    # A short wooden tick.
    return tone(1800.0, 0.045, 0.5, harmonics=(1.0, 0.3), decay=60) + silence(0.01)


RECIPES = {
    "Corretto": corretto,
    "Errato": errato,
    "ErratoCorto": errato_corto,
    "Bottone": bottone,
}


def main():
    for name, make in RECIPES.items():
        path = write(name, make())
        print(f"{path.relative_to(ROOT)}: {path.stat().st_size} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
