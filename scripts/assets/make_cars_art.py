#!/usr/bin/env python3
"""Draws the pictures of Cars, the planning game (a car on a map of forking roads).

    scripts/assets/make_cars_art.py                          # every picture again
    scripts/assets/make_cars_art.py --sheet /tmp/foglio.png  # also a contact sheet to look at

Drawn as shapes: the car seen from above (its nose up: the game turns it to each fork's heading), the fuel
can, the road piece (light, so the hint's amber tint shows on it), the fork's turning platform, the arrow box,
the arrow (white, pointing right: the game tints it green or red and mirrors it for a left turn), the two
keys and the meadow. The trees beside the roads are Noto Color Emoji glyphs.

Needs what make_emoji_art.py needs (fonts-noto-color-emoji, python3-pil, libraqm0, unicode-data).
"""

import argparse
import math
import random
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import make_emoji_art as emoji  # noqa: E402
from make_attenzione_art import Canvas, INK  # noqa: E402
from PIL import Image, ImageDraw  # noqa: E402

ROOT = HERE.parent.parent
CARS = ROOT / "assets" / "images" / "Abilità strumentali" / "Pianificazione" / "Cars"


def macchina():
    """A red car seen from above, nose up, 240 x 420."""
    c = Canvas(240, 420)
    red, dark, glass = (226, 46, 52, 255), (160, 24, 32, 255), (170, 216, 246, 255)
    for x, y in ((26, 92), (190, 92), (26, 290), (190, 290)):
        c.rect((x, y, x + 24, y + 74), (40, 40, 46, 255), radius=8)
    c.rect((34, 20, 206, 402), red, radius=62, outline=INK, width=4)
    c.rect((54, 40, 186, 120), (240, 90, 92, 255), radius=36)
    c.poly([(60, 132), (180, 132), (166, 176), (74, 176)], glass, INK, 3)
    c.rect((72, 176, 168, 296), dark, radius=20)
    c.poly([(74, 296), (166, 296), (178, 340), (62, 340)], glass, INK, 3)
    for x in (54, 164):
        c.ellipse((x, 28, x + 22, 50), (255, 236, 120, 255), INK, 2)
        c.rect((x, 382, x + 22, 394), (255, 90, 60, 255), radius=4)
    c.line([(120, 184), (120, 290)], (200, 40, 48, 255), 3)
    return c.done(outline=4)


def carburante():
    """A red fuel can with its handle and spout, 150 x 170."""
    c = Canvas(150, 170)
    red, dark = (220, 40, 40, 255), (150, 20, 24, 255)
    c.rect((18, 38, 132, 164), red, radius=16, outline=INK, width=4)
    c.rect((32, 14, 96, 44), red, radius=10, outline=INK, width=4)
    c.rect((46, 22, 82, 36), (255, 255, 255, 0), radius=6)
    c.rect((46, 22, 82, 36), (250, 236, 220, 255), radius=6)
    c.rect((104, 10, 128, 44), (240, 200, 60, 255), radius=6, outline=INK, width=3)
    c.line([(40, 66), (110, 140)], dark, 9)
    c.line([(110, 66), (40, 140)], dark, 9)
    return c.done(outline=5)


def strada():
    """A road piece, 124 x 400: light asphalt between white edges, a dashed middle line."""
    c = Canvas(124, 400)
    c.rect((0, 0, 124, 400), (206, 206, 212, 255))
    c.rect((0, 0, 12, 400), (255, 255, 255, 255))
    c.rect((112, 0, 124, 400), (255, 255, 255, 255))
    for y in range(20, 400, 80):
        c.rect((57, y, 67, y + 40), (255, 255, 255, 255), radius=3)
    return c.done()


def piattaforma():
    """A fork's turning platform seen from above, 230 x 230: a round plate with a stripe across, so that its
    turn shows."""
    c = Canvas(230, 230)
    c.circle(115, 115, 110, (150, 150, 160, 255), INK, 4)
    c.circle(115, 115, 86, (214, 214, 222, 255))
    c.rect((103, 30, 127, 200), (250, 250, 252, 255), radius=8)
    c.circle(115, 115, 18, (120, 120, 132, 255))
    return c.done()


def box():
    """An arrow box, 210 x 210: a white card with a blue border."""
    return emoji.card((210, 210), "#ffffff", radius=0.2, border=12, border_colour="#2f6fb5")


def freccia():
    """The arrow of a box, 160 x 160: white with a dark edge, pointing right (the game tints it)."""
    c = Canvas(160, 160)
    c.poly([(16, 58), (86, 58), (86, 22), (146, 80), (86, 138), (86, 102), (16, 102)], (255, 255, 255, 255),
           INK, 6)
    return c.done()


def tasto(verso):
    """A key, 360 x 360: a blue round button with a big white arrow (verso -1 left, 1 right)."""
    c = Canvas(360, 360)
    c.circle(180, 186, 168, (24, 70, 140, 255))
    c.circle(180, 176, 168, (52, 128, 220, 255), INK, 5)
    c.circle(180, 176, 140, (82, 156, 240, 255))
    pts = [(-96, -32), (8, -32), (8, -86), (104, 0), (8, 86), (8, 32), (-96, 32)]
    c.poly([(180 + verso * x, 176 + y) for x, y in pts], (255, 255, 255, 255), INK, 6)
    return c.done(outline=5)


def prato():
    """The meadow under the map, 2304 x 1296: green with lighter patches and small flowers."""
    w, h = 2304, 1296
    img = Image.new("RGB", (w, h), (136, 198, 104))
    d = ImageDraw.Draw(img)
    rnd = random.Random(11)
    for _ in range(70):
        x, y, r = rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(60, 190)
        d.ellipse((x - r, y - r * 0.6, x + r, y + r * 0.6), fill=(148, 208, 114))
    for _ in range(260):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        colore = rnd.choice([(255, 255, 255), (255, 230, 90), (250, 170, 200)])
        for k in range(5):
            a = k * 2 * math.pi / 5
            d.ellipse((x + 5 * math.cos(a) - 3, y + 5 * math.sin(a) - 3, x + 5 * math.cos(a) + 3,
                       y + 5 * math.sin(a) + 3), fill=colore)
        d.ellipse((x - 2, y - 2, x + 2, y + 2), fill=(240, 170, 40))
    return img


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--sheet", help="also write a contact sheet of every picture to this PNG")
    args = ap.parse_args(argv)
    written = [emoji.save(macchina(), CARS / "Macchina.png"), emoji.save(carburante(), CARS / "Carburante.png"),
               emoji.save(strada(), CARS / "Strada.png"), emoji.save(piattaforma(), CARS / "Piattaforma.png"),
               emoji.save(box(), CARS / "Box.png"), emoji.save(freccia(), CARS / "Freccia.png"),
               emoji.save(tasto(-1), CARS / "TastoSx.png"), emoji.save(tasto(1), CARS / "TastoDx.png"),
               emoji.save(prato(), CARS / "Prato.png")]
    for nome, glifo in (("Albero", "deciduous tree"), ("Abete", "evergreen tree")):
        written.append(emoji.save(emoji.picture([{"glyph": glifo, "outline": 4}], (160, 160)), CARS / f"{nome}.png"))
    emoji.report(written, args.sheet)


if __name__ == "__main__":
    main()
