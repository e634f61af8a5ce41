#!/usr/bin/env python3
"""Makes the app's sounds: the interface sounds of assets/audio/ and short effects for games.

    make_sounds.py                          # writes the interface sounds (Corretto, Errato, ...) again
    make_sounds.py list                     # the effects and what each is for
    make_sounds.py make pop -o assets/audio/Palloncini/Scoppio.wav [--pitch 1.2] [--length 0.3] [--seed 2]
    make_sounds.py make engine_loop -o assets/audio/Macchine/Motore.wav --length 1
    make_sounds.py audition /tmp/suoni      # every effect once, to listen to

Every sound is mono 16-bit WAV (22050 Hz unless --rate), peak-normalised to 90 %, made only of sines and
seeded noise, so the output is the same on every run. Effects whose name ends in "_loop" repeat without a
click when played with loop on: their length is rounded to whole periods and their noise is periodic.
The engine's audio device reads WAV (also OGG, MP3, FLAC) and converts any rate; a game plays a file
assets/audio/X/Y.wav as "Audio/X/Y" and may change its pitch while it plays (an engine speeding up).
Standard library only.
"""

import argparse
import math
import random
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


def write(name, samples, path=None):
    """Writes samples (floats) as a peak-normalised 16-bit mono WAV, to OUT/name.wav or to path."""
    if not samples:
        raise ValueError("no samples to write")
    path = Path(path) if path else OUT / f"{name}.wav"
    path.parent.mkdir(parents=True, exist_ok=True)
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = min(1.0, 0.9 / peak)
    frames = b"".join(struct.pack("<h", int(max(-1, min(1, s * scale)) * 32767)) for s in samples)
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

# ---- effects for games -------------------------------------------------------------------------------------
# Each effect takes (length, pitch, rng) and returns samples; length None means the effect's own length.


def noise(n, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def periodic_noise(n, rng, centre, q=0.7):
    """Band-passed noise that repeats exactly every n samples: the filter runs over the noise twice and the
    second pass is kept, so its start carries on from its own end."""
    base = noise(n, rng)
    return bandpass(base + base, centre, q)[n:]


def bandpass(samples, centre, q=1.0):
    """A resonant band-pass (RBJ biquad); centre is a frequency or a function of the time in seconds."""
    out = []
    x1 = x2 = y1 = y2 = 0.0
    for i, x in enumerate(samples):
        fc = centre(i / RATE) if callable(centre) else centre
        w0 = 2 * math.pi * min(fc, RATE * 0.45) / RATE
        alpha = math.sin(w0) / (2 * q)
        a0 = 1 + alpha
        b0, b2 = alpha / a0, -alpha / a0
        a1, a2 = -2 * math.cos(w0) / a0, (1 - alpha) / a0
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def shaped(samples, attack, release, curve=1.0):
    """Applies a rise over attack seconds and a fall over the last release seconds."""
    n = len(samples)
    out = []
    for i, s in enumerate(samples):
        t, left = i / RATE, (n - i) / RATE
        g = min(1.0, t / attack if attack else 1.0, left / release if release else 1.0)
        out.append(s * g ** curve)
    return out


def decaying(samples, rate):
    return [s * math.exp(-rate * i / RATE) for i, s in enumerate(samples)]


def sweep(f0, f1, length, volume=1.0, harmonics=(1.0,), decay=0.0):
    """A tone gliding exponentially from f0 to f1."""
    n = int(RATE * length)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = f0 * (f1 / f0) ** (t / length)
        phase += 2 * math.pi * f / RATE
        out.append(volume * sum(a * math.sin(phase * (k + 1)) for k, a in enumerate(harmonics)) * math.exp(-decay * t))
    return out


def fx_click(length, pitch, rng):
    # A dry tick: a very short noise burst through a high band-pass, with a touch of tone.
    n = int(RATE * (length or 0.03))
    s = decaying(bandpass(noise(n, rng), 3500 * pitch, 2.0), 250)
    return mix_at(s, tone(2400 * pitch, 0.02, 0.4, harmonics=(1.0,), decay=200), 0)


def fx_pop(length, pitch, rng):
    # A bubble or cork pop: a quick downward glide with a soft noise edge.
    n = length or 0.09
    s = sweep(900 * pitch, 250 * pitch, n, 0.8, (1.0, 0.3), decay=35)
    return mix_at(s, decaying(bandpass(noise(int(RATE * 0.02), rng), 2000 * pitch, 1.0), 200), 0)


def fx_burst(length, pitch, rng):
    # A balloon bursting: a loud crack of noise that dies away fast, with a low thump under it.
    n = int(RATE * (length or 0.35))
    crack = decaying(bandpass(noise(n, rng), 1800 * pitch, 0.6), 22)
    return mix_at([c * 1.4 for c in crack], sweep(160 * pitch, 60 * pitch, 0.12, 0.9, decay=25), 0)


def fx_pump(length, pitch, rng):
    # One stroke of a hand pump: air hissing through a band that rises and falls.
    d = length or 0.45
    n = int(RATE * d)
    centre = lambda t: (700 + 1600 * math.sin(math.pi * min(1.0, t / d))) * pitch  # noqa: E731
    s = shaped(bandpass(noise(n, rng), centre, 2.5), 0.06, 0.15, 1.5)
    return mix_at(s, tone(110 * pitch, 0.08, 0.3, harmonics=(1.0, 0.5), decay=30), 0)


def fx_whoosh(length, pitch, rng):
    # Something passing fast: noise swelling and fading while its band sweeps up and back down.
    d = length or 0.6
    n = int(RATE * d)
    centre = lambda t: (400 + 2600 * math.sin(math.pi * t / d) ** 2) * pitch  # noqa: E731
    return shaped(bandpass(noise(n, rng), centre, 1.2), d * 0.45, d * 0.55, 2.0)


def fx_lid(length, pitch, rng):
    # A lid shutting: a low knock and a short metallic ring (inharmonic partials).
    d = length or 0.4
    s = sweep(140 * pitch, 80 * pitch, 0.15, 1.0, (1.0, 0.4), decay=28)
    for ratio, amp in ((1.0, 0.35), (2.76, 0.2), (5.4, 0.12), (8.93, 0.06)):
        mix_at(s, tone(520 * pitch * ratio, d, amp, harmonics=(1.0,), decay=14 + 4 * ratio), 0.004)
    return mix_at(s, decaying(bandpass(noise(int(RATE * 0.03), rng), 2500, 1.0), 150), 0)


def whole_periods(length, period):
    return max(1, round(length / period)) * period


def fx_engine_loop(length, pitch, rng):
    # A small petrol engine idling, seamless when looped: firing pulses on whole periods of the loop and a
    # periodic rumble. Raise the voice's pitch while it plays to speed the engine up.
    d = length or 1.0
    n = int(RATE * d)
    cycles = max(1, round(d * 28 * pitch))  # firing rate ~28 Hz, a whole number of times per loop
    f = cycles / (n / RATE)
    out = []
    for i in range(n):
        ph = (i * f / RATE) % 1.0
        pulse = (1 - math.exp(-ph * 80)) * math.exp(-ph * 9) - 0.1  # one pressure pulse per firing
        out.append(0.7 * pulse + 0.25 * math.sin(2 * math.pi * ph * 2))
    rumble = periodic_noise(n, rng, 180 * pitch)
    peak = max(1e-9, max(abs(r) for r in rumble))
    return [o + 0.35 * r / peak for o, r in zip(out, rumble)]


def fx_beep_loop(length, pitch, rng):
    # A waiting or warning beep that repeats: one beep at the start of each period, silence after it.
    period = length or 0.5
    n = int(RATE * period)
    beep = tone(880 * pitch, min(0.15, period * 0.5), 0.6, harmonics=(1.0, 0.2), decay=4)
    return (beep + [0.0] * n)[:n]


def fx_hum_loop(length, pitch, rng):
    # A soft electric hum, seamless when looped (a battery charging, a machine running).
    d = length or 1.0
    n = int(RATE * d)
    f = max(1, round(d * 110 * pitch)) / (n / RATE)
    return [0.5 * math.sin(2 * math.pi * f * i / RATE) + 0.2 * math.sin(4 * math.pi * f * i / RATE)
            + 0.1 * math.sin(6 * math.pi * f * i / RATE) for i in range(n)]


def fx_jingle_right(length, pitch, rng):
    # A cheerful "well done": a rising arpeggio that lands on a bright chord.
    s = []
    notes = (523.3, 659.3, 784.0, 1046.5)
    for k, f in enumerate(notes):
        mix_at(s, tone(f * pitch, 0.18, 0.4, decay=5), 0.11 * k)
    for f in (523.3, 659.3, 784.0, 1046.5):
        mix_at(s, tone(f * pitch, length or 0.6, 0.25, decay=3.5), 0.11 * len(notes))
    return s


def fx_jingle_wrong(length, pitch, rng):
    # A gentle "try again": three soft notes stepping down, never harsh.
    s = []
    for k, f in enumerate((440.0, 392.0, 329.6)):
        last = k == 2
        mix_at(s, tone(f * pitch, (length or 0.45) if last else 0.2, 0.45, harmonics=(1.0, 0.35, 0.1),
                       glide_to=f * pitch * 0.94 if last else None, decay=3 if last else 5), 0.16 * k)
    return s


def fx_hop(length, pitch, rng):
    # A light springy jump: a quick rising "boing" over a short puff of air.
    d = length or 0.3
    boing = sweep(260 * pitch, 820 * pitch, d * 0.7, 0.8, (1.0, 0.3), decay=6.0)
    puff = shaped(bandpass(noise(int(RATE * d), rng), 1800 * pitch, 1.0), d * 0.1, d * 0.8, 2.0)
    return mix_at([0.35 * x for x in puff], boing, 0.0)


def fx_flyby(length, pitch, rng):
    # A small propeller plane flying past: its engine's buzz swells and fades, and its note drops as it goes
    # by (the Doppler shift), over the rush of its wind.
    d = length or 4.4
    n = int(RATE * d)
    out, ph = [], 0.0
    for i in range(n):
        x = 2 * (i / n) - 1  # -1 arriving, 0 overhead, 1 gone
        ph += 58 * pitch * (1 - 0.1 * math.tanh(3 * x)) / RATE
        p = ph % 1.0
        buzz = math.sin(2 * math.pi * p) + 0.5 * math.sin(4 * math.pi * p) + 0.3 * math.sin(6 * math.pi * p + 0.5)
        out.append(buzz * math.exp(-3.0 * x * x))
    wind = bandpass(noise(n, rng), 650 * pitch, 0.7)
    peak = max(1e-9, max(abs(w) for w in wind))
    return [o + 0.45 * w / peak * math.exp(-3.0 * (2 * (i / n) - 1) ** 2) for i, (o, w) in enumerate(zip(out, wind))]


def fx_twinkle(length, pitch, rng):
    # A little magic: quick high bell notes going up, a hint or a sparkle appearing.
    s = []
    for k, f in enumerate((1318.5, 1568.0, 2093.0, 2637.0)):
        mix_at(s, tone(f * pitch, (length or 0.35) if k == 3 else 0.16, 0.3, harmonics=(1.0, 0.2), decay=7), 0.06 * k)
    return s


def fx_rise(length, pitch, rng):
    # Something filling up: a bright sweep upwards, a bar or a meter gaining a step.
    up = sweep(330 * pitch, 990 * pitch, length or 0.4, 0.35, harmonics=(1.0, 0.3, 0.1))
    return shaped(up, 0.02, 0.12)


def fx_sparkle(length, pitch, rng):
    # A star lighting up: a bright bell ping (inharmonic partials) with a quick shimmer of high notes over
    # it. Played higher for each star earned, so it must sound right at any pitch.
    d = length or 0.7
    s = []
    for f, a, k in ((1318.5, 0.5, 4.5), (1318.5 * 2.76, 0.18, 9.0), (1318.5 * 5.4, 0.08, 14.0)):
        mix_at(s, tone(f * pitch, d, a, harmonics=(1.0,), decay=k), 0.0)
    for j, f in enumerate((2093.0, 2637.0, 3136.0)):
        mix_at(s, tone(f * pitch, 0.12, 0.12, harmonics=(1.0,), decay=18), 0.03 + 0.045 * j)
    return s


def fx_page_turn(length, pitch, rng):
    # A notebook page turning: a soft paper swish whose band rises, with a light flap at its end.
    d = length or 0.45
    n = int(RATE * d)
    swish = shaped(bandpass(noise(n, rng), 2400 * pitch, 1.2), 0.12, 0.2, 1.5)
    flap = decaying(bandpass(noise(int(RATE * 0.06), rng), 900 * pitch, 1.0), 60)
    s = [0.35 * x for x in swish]
    mix_at(s, [0.5 * x for x in flap], d * 0.7)
    return s


def fx_train_whistle(length, pitch, rng):
    # A toy train setting off: two short toots of a steam whistle (a chord of three pipes with breath), then a
    # few chuffs of steam speeding up.
    d = length or 1.6
    s = silence(d)
    for start, toot in ((0.0, 0.28), (0.36, 0.5)):
        for f, amp in ((587, 0.3), (740, 0.26), (880, 0.2)):
            mix_at(s, shaped(tone(f * pitch, toot, amp, harmonics=(1.0, 0.35, 0.1), decay=0.5), 0.03, 0.08), start)
        mix_at(s, shaped(bandpass(noise(int(RATE * toot), rng), 2200 * pitch, 1.5), 0.03, 0.08), start)
    t, gap = 0.95, 0.2
    while t < d - 0.12:
        chuff = decaying(bandpass(noise(int(RATE * 0.12), rng), 900 * pitch, 0.8), 30)
        mix_at(s, [c * 0.7 for c in chuff], t)
        t += gap
        gap = max(0.1, gap * 0.85)
    return s


def fx_train_brake(length, pitch, rng):
    # A toy train leaving: a long toot of the whistle gliding a little down, fading away.
    d = length or 1.4
    s = silence(d)
    for f, amp in ((523, 0.3), (659, 0.26), (784, 0.2)):
        mix_at(s, shaped(sweep(f * pitch, f * 0.92 * pitch, d * 0.8, amp, (1.0, 0.35, 0.1)), 0.04, d * 0.5), 0)
    return mix_at(s, shaped(bandpass(noise(int(RATE * d * 0.8), rng), 2000 * pitch, 1.5), 0.04, d * 0.5), 0)


def fx_couple(length, pitch, rng):
    # Two wagons coupling: a metal clank (inharmonic ring) over a short low knock, twice, close together.
    d = length or 0.45
    s = silence(d)
    for start, loud in ((0.0, 1.0), (0.09, 0.6)):
        mix_at(s, sweep(180 * pitch, 90 * pitch, 0.1, 0.9 * loud, (1.0, 0.4), decay=30), start)
        for ratio, amp in ((1.0, 0.3), (2.4, 0.22), (4.1, 0.14), (6.7, 0.08)):
            mix_at(s, tone(900 * pitch * ratio, 0.25, amp * loud, harmonics=(1.0,), decay=20 + 5 * ratio), start)
        mix_at(s, decaying(bandpass(noise(int(RATE * 0.03), rng), 3000 * pitch, 1.0), 150), start)
    return s


EFFECTS = {
    "click": (fx_click, "dry tick: a button, a piece snapping into place"),
    "pop": (fx_pop, "bubble or cork pop: a sweet picked, a soap bubble"),
    "burst": (fx_burst, "balloon bursting"),
    "pump": (fx_pump, "one stroke of a hand pump (inflating a balloon)"),
    "whoosh": (fx_whoosh, "something passing fast: a throw, a card flying, a swipe"),
    "lid": (fx_lid, "a lid shutting: a box, a pot"),
    "hop": (fx_hop, "a light springy jump: a figure hopping from place to place"),
    "flyby": (fx_flyby, "a small propeller plane passing by, loud overhead (--length is the pass)"),
    "engine_loop": (fx_engine_loop, "small engine idling, loops; play with a higher pitch to speed it up"),
    "beep_loop": (fx_beep_loop, "one beep per period (--length is the period), loops: waiting, warning"),
    "hum_loop": (fx_hum_loop, "soft electric hum, loops: charging, a machine running"),
    "jingle_right": (fx_jingle_right, "short cheerful jingle for a right answer or a finished game"),
    "jingle_wrong": (fx_jingle_wrong, "short gentle jingle for a wrong answer"),
    "twinkle": (fx_twinkle, "quick high bell notes going up: a hint, a sparkle appearing"),
    "rise": (fx_rise, "bright sweep upwards: a bar or a meter gaining a step"),
    "sparkle": (fx_sparkle, "a star lighting up: a bright bell ping with a shimmer (a prize, a star earned)"),
    "page_turn": (fx_page_turn, "a notebook page turning: the next sentence, the next page"),
    "train_whistle": (fx_train_whistle, "a toy train setting off: two whistle toots, then chuffs speeding up"),
    "train_brake": (fx_train_brake, "a toy train leaving: one long whistle toot gliding down and fading"),
    "couple": (fx_couple, "two wagons coupling: a double metal clank"),
}


def effect(name, length=None, pitch=1.0, seed=1):
    """The samples of one effect; the same arguments always give the same samples."""
    if name not in EFFECTS:
        raise ValueError(f"unknown effect {name!r}; effects: {', '.join(EFFECTS)}")
    if pitch <= 0 or (length is not None and not 0 < length <= 30):
        raise ValueError("pitch must be above 0 and length between 0 and 30 seconds")
    samples = EFFECTS[name][0](length, pitch, random.Random(seed))
    if not name.endswith("_loop"):
        samples = shaped(samples, 0.0, 0.01) + silence(0.01)  # ends on silence, never on a click
    return samples


def main(argv=None):
    global RATE
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--rate", type=int, default=RATE, help="samples per second of the written files")
    sub = ap.add_subparsers(dest="command")
    sub.add_parser("interface", help="write the interface sounds into assets/audio/ (the default)")
    sub.add_parser("list", help="list the effects")
    m = sub.add_parser("make", help="write one effect")
    m.add_argument("effect", choices=sorted(EFFECTS))
    m.add_argument("-o", "--out", required=True, help="WAV file to write")
    m.add_argument("--length", type=float, help="seconds (for beep_loop the period)")
    m.add_argument("--pitch", type=float, default=1.0, help="frequency factor (1.0 = as designed)")
    m.add_argument("--seed", type=int, default=1, help="another seed gives another take of the noise")
    a = sub.add_parser("audition", help="write every effect into a folder")
    a.add_argument("folder")
    args = ap.parse_args(argv)
    RATE = args.rate
    try:
        if args.command == "list":
            for name, (_, what) in EFFECTS.items():
                print(f"{name:14} {what}")
        elif args.command == "make":
            path = write(args.effect, effect(args.effect, args.length, args.pitch, args.seed), args.out)
            print(f"{path}: {path.stat().st_size} bytes")
        elif args.command == "audition":
            for name in EFFECTS:
                path = write(name, effect(name), Path(args.folder) / f"{name}.wav")
                print(f"{path}: {path.stat().st_size} bytes")
        else:
            for name, make in RECIPES.items():
                path = write(name, make())
                print(f"{path.relative_to(ROOT)}: {path.stat().st_size} bytes")
    except ValueError as e:
        print(f"make_sounds.py: {e}", file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
