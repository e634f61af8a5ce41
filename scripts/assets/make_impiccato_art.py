#!/usr/bin/env python3
"""Draws the pictures of hangman ("Impiccato"), a word game set in space.

    scripts/assets/make_impiccato_art.py            # every picture again
    scripts/assets/make_impiccato_art.py --sheet /tmp/foglio.png   # also a contact sheet to look at

The night sky behind the run (a gradient from deep blue to violet with faint specks), the stars over it, the
ringed planet with the astronaut standing on it, the rain cloud of a lost run and the sparkles of a won one,
the lives badge (a red heart; a broken heart when a word is lost, then the same broken heart in grey) and the
lightning of the energy bar. The glyphs are Noto Color Emoji's.

Needs what make_emoji_art.py needs (fonts-noto-color-emoji, python3-pil, libraqm0, unicode-data).
"""

import argparse
import os
import random
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

try:
    from PIL import Image, ImageDraw, ImageFilter
except ImportError:  # pragma: no cover
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3", *sys.argv])
    sys.exit("make_impiccato_art.py needs Pillow: apt-get install python3-pil libraqm0")

import make_emoji_art as emoji  # noqa: E402
from make_counting_art import gradiente  # noqa: E402

ROOT = HERE.parent.parent
OUT = ROOT / "assets" / "images" / "Abilità strumentali" / "Lettura" / "Impiccato"


def cielo():
    """The sky, 1920 x 1080: deep blue at the top to violet at the bottom, a soft glow and faint specks."""
    w, h = 1920, 1080
    img = gradiente(w, h, (10, 22, 58), (58, 34, 96))
    glow = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(glow)
    d.ellipse((1250, 60, 2150, 760), fill=(120, 90, 200, 70))
    d.ellipse((-300, 500, 700, 1300), fill=(40, 110, 190, 60))
    img.alpha_composite(glow.filter(ImageFilter.GaussianBlur(120)))
    rng = random.Random(27)
    specks = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(specks)
    for _ in range(260):
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        r = rng.choice((1, 1, 1.5, 2, 2.5))
        a = rng.randint(90, 220)
        d.ellipse((x - r, y - r, x + r, y + r), fill=(255, 255, 255, a))
    img.alpha_composite(specks)
    return img


def glifo(nome, lato, bordo=0, **tinta):
    img = emoji.fit(emoji.glyph(nome), lato, lato)
    if tinta:
        img = emoji.tint(img, tinta.get("colore"), tinta.get("modo", "hue"))
    return emoji.outline(img, bordo) if bordo else img


PICTURES = {
    "Cielo": lambda: cielo(),
    "Stella": lambda: glifo("star", 96),
    "Stellina": lambda: glifo("glowing star", 72),
    "Pianeta": lambda: glifo("ringed planet", 340),
    "Astronauta": lambda: glifo("astronaut", 200, 5),
    "Nuvola": lambda: glifo("cloud with rain", 160),
    "Scintille": lambda: glifo("sparkles", 256),
    "Vite": lambda: glifo("red heart", 180, 6),
    "ViteErrata1": lambda: glifo("broken heart", 180, 6),
    "ViteErrata2": lambda: glifo("broken heart", 180, 6, modo="grey"),
    "Energia": lambda: glifo("high voltage", 96, 4),
}


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--sheet", help="also write a contact sheet of every picture to this PNG")
    args = ap.parse_args(argv)
    written = [emoji.save(fare(), OUT / f"{nome}.png") for nome, fare in PICTURES.items()]
    for p in written:
        print(Path(p).relative_to(ROOT))
    if args.sheet:
        emoji.contact_sheet(written, args.sheet, cell=220, cols=6)

if __name__ == "__main__":
    main()
