#!/usr/bin/env python3
"""Draws the challenge game's talking robot: "Robottino0" with the mouth closed in a smile and "Robottino1"
with the mouth open, the two pictures the game swaps while the instructions are read aloud.

    scripts/assets/make_sfida_art.py                      # both pictures
    scripts/assets/make_sfida_art.py --sheet /tmp/r.png   # also both side by side on a light ground

A friendly robot seen from the front, head and shoulders: a light-blue head with a red antenna ball, round
eyes with a highlight, pink cheeks and orange ear bolts, a blue chest with a screen and three buttons.
Everything but the mouth is the same in both pictures, so swapping them moves only the mouth.
Written to assets/images/DisciplineScolastiche/Sfida/ (the game names "Immagini/DisciplineScolastiche/Sfida/
Robottino0" and "...Robottino1"), 440 x 520, transparent ground.

Needs what make_emoji_art.py needs (python3-pil).
"""

import argparse
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import make_emoji_art as emoji  # noqa: E402,F401  (first: it moves the run over to the python3 that has Pillow)
from make_attenzione_art import Canvas  # noqa: E402
from PIL import Image  # noqa: E402

ROOT = HERE.parent.parent
OUT = ROOT / "assets" / "images" / "DisciplineScolastiche" / "Sfida"
W, H = 440, 520
INK = (18, 53, 91, 255)
TESTA = (164, 208, 240, 255)
TESTA_OMBRA = (128, 180, 222, 255)
CORPO = (47, 111, 223, 255)
CORPO_LUCE = (90, 150, 240, 255)
ARANCIO = (255, 146, 3, 255)
ROSSO = (217, 58, 43, 255)
ROSA = (240, 106, 168, 150)
BIANCO = (255, 255, 255, 255)
SCHERMO = (220, 244, 255, 255)
VERDE = (63, 163, 77, 255)
GIALLO = (247, 198, 0, 255)
BOCCA = (70, 20, 40, 255)
LINGUA = (235, 90, 110, 255)


def robot(bocca_aperta):
    c = Canvas(W, H)
    cx = W / 2
    # Antenna.
    c.line([(cx, 110), (cx, 48)], INK, 10)
    c.circle(cx, 40, 24, ROSSO, INK, 8)
    c.circle(cx - 8, 32, 7, (255, 255, 255, 200))
    # Shoulders and chest, behind the head.
    c.rect((58, 352, W - 58, H - 6), CORPO, radius=60, outline=INK, width=10)
    c.rect((150, 392, W - 150, 462), SCHERMO, radius=16, outline=INK, width=7)
    c.line([(168, 428), (196, 428), (208, 408), (224, 448), (238, 418), (250, 428), (272, 428)], VERDE, 6)
    for x, colore in ((104, ROSSO), (W - 104, GIALLO)):
        c.circle(x, 430, 16, colore, INK, 6)
    # Neck.
    c.rect((cx - 46, 318, cx + 46, 366), TESTA_OMBRA, radius=10, outline=INK, width=8)
    # Ear bolts.
    for x in (34, W - 34 - 38):
        c.rect((x, 190, x + 38, 270), ARANCIO, radius=14, outline=INK, width=8)
    # Head.
    c.rect((58, 100, W - 58, 340), TESTA, radius=70, outline=INK, width=11)
    c.rect((84, 122, W - 200, 150), (255, 255, 255, 110), radius=14)
    # Eyes.
    for x in (cx - 72, cx + 72):
        c.circle(x, 196, 40, BIANCO, INK, 8)
        c.circle(x + 4, 202, 20, INK)
        c.circle(x + 12, 192, 8, BIANCO)
    # Cheeks.
    for x in (cx - 118, cx + 118):
        c.circle(x, 262, 22, ROSA)
    # Mouth.
    if bocca_aperta:
        c.ellipse((cx - 58, 244, cx + 58, 320), BOCCA, INK, 8)
        c.ellipse((cx - 34, 284, cx + 34, 318), LINGUA)
        c.rect((cx - 40, 250, cx + 40, 264), BIANCO, radius=6)
    else:
        c.arc((cx - 62, 214, cx + 62, 298), 25, 155, INK, 11)
    return c.done()


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--sheet", help="also write both pictures side by side to this PNG")
    args = ap.parse_args(argv)
    OUT.mkdir(parents=True, exist_ok=True)
    pictures = []
    for n, aperta in ((0, False), (1, True)):
        img = robot(aperta)
        path = OUT / f"Robottino{n}.png"
        emoji.save(img, path)
        pictures.append(img)
        print(f"{path.relative_to(ROOT)}: {path.stat().st_size} bytes")
    if args.sheet:
        sheet = Image.new("RGBA", (2 * W + 60, H + 40), (230, 236, 245, 255))
        for i, img in enumerate(pictures):
            sheet.alpha_composite(img, (20 + i * (W + 20), 20))
        sheet.save(args.sheet)
    return 0


if __name__ == "__main__":
    sys.exit(main())
