#!/usr/bin/env python3
"""Draws the pictures of the animal classification (science): the animals, the six hint icons, the
magician, the two boxes with their sign, the thought cloud with its bubbles, the meadow and the preview still.

    scripts/assets/make_animali_art.py                          # every picture
    scripts/assets/make_animali_art.py --sheet /tmp/animali.png # also one sheet of the animals and icons

An animal's picture is named by its three category letters and its Italian name (ANIMALI below: V
vertebrate or I invertebrate, P lungs or B gills, M mammal or O oviparous): the game judges by those letters,
so the names must match the game's list. Animals are Noto Color Emoji glyphs with a white outline (no
insects or amphibians: neither lungs nor gills is a clean answer for them). The icons are V bone, I worm,
P lungs, B gills (a fish with its gill slits drawn red), M baby bottle, O egg, each on a white disc. The
boxes, the sign, the cloud and the meadow are drawn as shapes.

Needs what make_emoji_art.py needs (fonts-noto-color-emoji, python3-pil, libraqm0, unicode-data).
"""

import argparse
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import make_emoji_art as emoji  # noqa: E402  (first: it moves the run over to the python3 that has Pillow)
from make_attenzione_art import Canvas  # noqa: E402
from PIL import Image, ImageDraw  # noqa: E402

ROOT = HERE.parent.parent
OUT = ROOT / "assets" / "images" / "DisciplineScolastiche" / "Scienze" / "ClassificaGliAnimali"

ANIMALI = {
    "VPM_delfino": "dolphin", "VPM_balena": "spouting whale", "VPM_pipistrello": "bat", "VPM_cane": "dog",
    "VPM_gatto": "cat", "VPM_leone": "lion", "VPM_elefante": "elephant", "VPM_mucca": "cow",
    "VPM_coniglio": "rabbit", "VPO_aquila": "eagle", "VPO_pinguino": "penguin", "VPO_gallina": "chicken",
    "VPO_pappagallo": "parrot", "VPO_gufo": "owl", "VPO_tartaruga": "turtle", "VPO_coccodrillo": "crocodile",
    "VPO_serpente": "snake", "VPO_lucertola": "lizard", "VBO_pesce": "fish", "VBO_pesce_tropicale": "tropical fish",
    "VBO_pesce_palla": "blowfish", "IBO_granchio": "crab", "IBO_aragosta": "lobster", "IBO_polpo": "octopus",
    "IBO_calamaro": "squid", "IBO_gambero": "shrimp", "IPO_lumaca": "snail",
}
ICONE = {"V": "bone", "I": "worm", "P": "lungs", "M": "baby bottle", "O": "egg"}


def animale(glyph, lato=280):
    img = emoji.fit(emoji.glyph(glyph), lato - 24, lato - 24)
    img = emoji.outline(img, 8, "white")
    out = Image.new("RGBA", (lato, lato), (0, 0, 0, 0))
    out.alpha_composite(img, ((lato - img.width) // 2, (lato - img.height) // 2))
    return out


def disco(pezzo, lato=150):
    c = Canvas(lato, lato)
    c.circle(lato / 2, lato / 2, lato / 2 - 3, (255, 255, 255, 255), outline=(18, 53, 91, 255), width=5)
    out = c.done()
    p = emoji.fit(pezzo, lato * 0.66, lato * 0.66)
    out.alpha_composite(p, ((lato - p.width) // 2, (lato - p.height) // 2))
    return out


def branchie():
    pesce = emoji.fit(emoji.glyph("fish"), 240, 240)
    c = Canvas(pesce.width, pesce.height)
    c.paste(pesce, pesce.width / 2, pesce.height / 2)
    # Three red gill slits behind the fish's eye.
    w, h = pesce.width, pesce.height
    for k in range(3):
        x = w * (0.3 + 0.07 * k)
        c.arc((x - w * 0.06, h * 0.3, x + w * 0.06, h * 0.75), 280, 80, (214, 40, 40, 255), 7)
    return c.done()


def scatola(colore, lato=(420, 360)):
    w, h = lato
    c = Canvas(w, h)
    # The open flaps behind, the box front with a coloured band.
    c.poly([(20, 90), (w * 0.5, 60), (w * 0.5, 120), (40, 140)], (196, 150, 96, 255))
    c.poly([(w - 20, 90), (w * 0.5, 60), (w * 0.5, 120), (w - 40, 140)], (176, 132, 82, 255))
    c.rect((30, 110, w - 30, h - 10), (214, 170, 112, 255), radius=14, outline=(140, 98, 56, 255), width=5)
    c.rect((30, 170, w - 30, 220), colore, radius=0)
    c.line([(30, 110), (w - 30, 110)], (140, 98, 56, 255), 6)
    return c.done()


def cartello(w=440, h=95):
    return emoji.card((w, h), "#ffffff", radius=0.45, border=5, border_colour="#ff9203")


def nuvoletta(w=280, h=210):
    c = Canvas(w, h)
    bianco = (255, 255, 255, 255)
    bordo = (120, 150, 190, 255)
    cerchi = [(0.3, 0.45, 0.24), (0.5, 0.32, 0.26), (0.72, 0.45, 0.24), (0.5, 0.62, 0.26), (0.28, 0.62, 0.2),
              (0.74, 0.62, 0.2)]
    for x, y, r in cerchi:
        c.circle(w * x, h * y, h * r + 5, bordo)
    for x, y, r in cerchi:
        c.circle(w * x, h * y, h * r, bianco)
    return c.done()


def bolle(w=90, h=60):
    c = Canvas(w, h)
    for x, y, r in [(0.75, 0.3, 0.24), (0.3, 0.72, 0.16)]:
        c.circle(w * x, h * y, h * r + 3, (120, 150, 190, 255))
        c.circle(w * x, h * y, h * r, (255, 255, 255, 255))
    return c.done()


def sfondo(w=1920, h=1080):
    img = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = y / (h - 1)
        d.line([(0, y), (w, y)], fill=(round(170 + 60 * t), round(214 + 26 * t), round(246 + 4 * t), 255))
    c = Canvas(w, h)
    c.ellipse((-300, h * 0.55, w * 0.7, h * 1.6), (128, 196, 96, 255))
    c.ellipse((w * 0.3, h * 0.6, w + 300, h * 1.6), (110, 180, 84, 255))
    for x, y in [(0.12, 0.14), (0.8, 0.1)]:
        c.ellipse((w * x, h * y, w * x + 220, h * y + 80), (255, 255, 255, 220))
        c.ellipse((w * x + 60, h * y - 40, w * x + 200, h * y + 60), (255, 255, 255, 220))
    img.alpha_composite(c.done())
    return img


def mago():
    m = emoji.outline(emoji.fit(emoji.glyph("mage"), 250, 250), 8, "white")
    s = emoji.fit(emoji.glyph("sparkles"), 90, 90)
    out = Image.new("RGBA", (300, 300), (0, 0, 0, 0))
    out.alpha_composite(m, (10, 300 - m.height - 4))
    out.alpha_composite(s, (300 - s.width - 4, 8))
    return out


def anteprima():
    img = Image.new("RGBA", (640, 360), (0, 0, 0, 0))
    img.alpha_composite(sfondo(640, 360))
    for x, colore in [(20, (255, 146, 3, 255)), (640 - 20 - 170, (40, 120, 200, 255))]:
        img.alpha_composite(scatola(colore).resize((170, 146), Image.LANCZOS), (x, 190))
    img.alpha_composite(animale("dolphin", 170), (235, 40))
    img.alpha_composite(mago().resize((120, 120), Image.LANCZOS), (120, 30))
    return img


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--sheet", help="also write one sheet of the animals and icons here")
    args = ap.parse_args(argv)
    scritti = [emoji.save(animale(g), OUT / f"{n}.png") for n, g in ANIMALI.items()]
    for lettera, g in ICONE.items():
        scritti.append(emoji.save(disco(emoji.glyph(g)), OUT / "Icone" / f"{lettera}.png"))
    scritti.append(emoji.save(disco(branchie()), OUT / "Icone" / "B.png"))
    altri = {"ScatolaSx": scatola((255, 146, 3, 255)), "ScatolaDx": scatola((40, 120, 200, 255)),
             "Cartello": cartello(), "Nuvoletta": nuvoletta(), "Bolle": bolle(), "Sfondo": sfondo(),
             "Mago": mago(), "Anteprima": anteprima()}
    for nome, img in altri.items():
        scritti.append(emoji.save(img, OUT / f"{nome}.png"))
    emoji.report(scritti, args.sheet)


if __name__ == "__main__":
    main()
