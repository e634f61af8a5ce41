#!/usr/bin/env python3
"""Draws the pictures of the photo ordering exercise (history): 29 series of four photos each, a change over
time in four stages (base 10, 20, ..., 290; stage 0 the oldest), the girl in three moods, the frame and the
backdrop, the label disc.

    scripts/assets/make_riordina_le_foto_art.py                        # every picture
    scripts/assets/make_riordina_le_foto_art.py --sheet /tmp/foto.png  # also one sheet of the series

A photo is `Alternative/<base + stage>.png`, 240 x 240: a few Noto Color Emoji glyphs (SERIE below, one line
of four stages per series) on a pale card, with drawn shapes where a stage needs them (a candle burning
down, a glass filling, a puddle drying, snow piling up). Nothing is written on a photo. The girl is drawn in
the profile pictures' flat style: neutral, cheering, sad.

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
OUT = ROOT / "assets" / "images" / "DisciplineScolastiche" / "Storia" / "RiordinaLeFoto"
L = 240


def g(glyph, x=0.5, y=0.55, s=0.7, **o):
    return dict({"glyph": glyph, "x": x, "y": y, "scale": s}, **o)


def candela(h):
    return ("DISEGNO", "candela", h)


def bicchiere(livello):
    return ("DISEGNO", "bicchiere", livello)


def pozza(r):
    return ("DISEGNO", "pozza", r)


def neve(h):
    return ("DISEGNO", "neve", h)


# One line per series, base 10 first: four stages, each a list of layers.
SERIE = [
    ("#fff6e0", [[g("seedling", s=0.3, y=0.7)], [g("seedling", s=0.55, y=0.62)], [g("tulip", s=0.45, y=0.62, tint="green", tint_from="red")], [g("tulip", s=0.7)]]),
    ("#fff1d6", [[g("egg", s=0.55)], [g("hatching chick", s=0.6)], [g("baby chick", s=0.55)], [g("chicken", s=0.75)]]),
    ("#1f2a4a", [[g("1F311")], [g("1F312")], [g("1F313")], [g("1F315")]]),
    ("#f3ecff", [[candela(0.62)], [candela(0.44)], [candela(0.26)], [candela(0.08)]]),
    ("#e8f6ff", [[g("ice", s=0.6)], [g("ice", s=0.46, y=0.6), pozza(0.18)], [g("ice", s=0.28, y=0.66), pozza(0.3)], [pozza(0.4)]]),
    ("#ffffff", [[g("sunrise", s=0.9, y=0.5)], [g("sun", s=0.7, y=0.45)], [g("sunset", s=0.9, y=0.5)], [g("night with stars", s=0.9, y=0.5)]]),
    ("#f2ffe8", [[g("red apple", s=0.7)], [g("red apple", s=0.62), g("1F444", x=0.68, y=0.5, s=0.22)], [g("green apple", s=0.5, tint="#f4e3b5", tint_mode="multiply")], [g("fallen leaf", s=0.35, y=0.35), g("wood", s=0.3, y=0.65, rotate=90)]]),
    ("#fff0f4", [[g("baby")], [g("child")], [g("woman")], [g("old woman")]]),
    ("#eefbe8", [[g("egg", s=0.35, y=0.65), g("herb", s=0.4, y=0.4)], [g("bug", s=0.55)], [g("fallen leaf", s=0.35, y=0.3), g("peanuts", s=0.45, y=0.62, tint="#7fae4a")], [g("butterfly", s=0.75)]]),
    ("#e5f4ff", [[g("water wave", s=0.4, y=0.75), g("black circle", s=0.15, y=0.45, x=0.45)], [g("lizard", s=0.5, tint="#6a8f3a", tint_mode="multiply")], [g("frog", s=0.55, y=0.6), g("lizard", s=0.2, x=0.75, y=0.75, tint="#6a8f3a", tint_mode="flat")], [g("frog", s=0.75)]]),
    ("#ffffff", [[g("deciduous tree"), g("cherry blossom", x=0.35, y=0.35, s=0.2), g("cherry blossom", x=0.65, y=0.4, s=0.2)], [g("deciduous tree"), g("sun", x=0.85, y=0.15, s=0.2)], [g("deciduous tree", tint="orange", tint_from="green"), g("fallen leaf", x=0.2, y=0.9, s=0.16)], [g("deciduous tree", tint="#8a7a60", tint_mode="multiply"), g("snowflake", x=0.15, y=0.2, s=0.16)]]),
    ("#eef3f8", [[g("brick", s=0.4, y=0.8)], [g("brick", s=0.4, y=0.8, x=0.3), g("brick", s=0.4, y=0.8, x=0.7), g("construction", s=0.3, y=0.4)], [g("construction", s=0.4, y=0.3), g("house", s=0.45, y=0.68, tint_mode="grey")], [g("house", s=0.75)]]),
    ("#fffbe8", [[g("banana", s=0.7, tint="#8fcf3a", tint_from="#ffd000")], [g("banana", s=0.7)], [g("banana", s=0.7, tint="#c8a040", tint_mode="multiply")], [g("banana", s=0.7, tint="#5a3a20", tint_mode="multiply")]]),
    ("#e8f6ff", [[g("snowman", s=0.75)], [g("snowman", s=0.6, y=0.62), pozza(0.16)], [g("snowman without snow", s=0.38, y=0.7), pozza(0.3)], [pozza(0.4), g("carrot", s=0.2, y=0.7)]]),
    ("#fff4e0", [[g("sheaf of rice", s=0.7)], [g("sheaf of rice", s=0.35, x=0.3), g("white circle", s=0.35, x=0.68, y=0.62)], [g("bowl with spoon", s=0.6)], [g("bread", s=0.7)]]),
    ("#f0f8ff", [[bicchiere(0.0)], [bicchiere(0.33)], [bicchiere(0.66)], [bicchiere(0.95)]]),
    ("#fff0e0", [[g("pizza", s=0.75, rotate=0), g("pizza", s=0.4, x=0.3, y=0.35)], [g("pizza", s=0.7)], [g("pizza", s=0.45)], [g("fork and knife with plate", s=0.7)]]),
    ("#fff6d8", [[g("bucket", s=0.45, x=0.35), g("sand", s=0.01) if False else g("beach with umbrella", s=0.3, x=0.72, y=0.3)], [g("bucket", s=0.3, x=0.25), g("brick", s=0.3, y=0.72, tint="#e6c27a", tint_mode="flat")], [g("castle", s=0.45, tint="#e6c27a", tint_mode="multiply")], [g("castle", s=0.7, tint="#e6c27a", tint_mode="multiply"), g("triangular flag", s=0.18, x=0.55, y=0.14)]]),
    ("#ffffff", [[g("page facing up", s=0.7)], [g("page facing up", s=0.7), g("pencil", s=0.3, x=0.7, y=0.7)], [g("framed picture", s=0.7, tint_mode="grey")], [g("framed picture", s=0.7), g("artist palette", s=0.28, x=0.8, y=0.8)]]),
    ("#eaf6e0", [[g("cloud with rain", s=0.4, y=0.25), pozza(0.42)], [pozza(0.32)], [pozza(0.18)], [g("sun", s=0.3, y=0.25), g("herb", s=0.25, y=0.75)]]),
    ("#fff0f6", [[g("balloon", s=0.22, y=0.7)], [g("balloon", s=0.4, y=0.62)], [g("balloon", s=0.6)], [g("balloon", s=0.85, y=0.5)]]),
    ("#fff6f0", [[g("egg", s=0.3, x=0.3), g("glass of milk", s=0.35, x=0.68), g("sheaf of rice", s=0.3, x=0.5, y=0.3)], [g("bowl with spoon", s=0.6)], [g("cupcake", s=0.55, tint="#f4e3b5", tint_mode="grey")], [g("birthday cake", s=0.75)]]),
    ("#f6f0ff", [[g("page facing up", s=0.55), g("writing hand", s=0.35, x=0.72, y=0.7)], [g("envelope", s=0.7)], [g("envelope with arrow", s=0.7)], [g("postbox", s=0.75)]]),
    ("#ffffff", [[g("sunrise", s=0.95, y=0.5), g("1F556", s=0.4, x=0.5, y=0.55)], [g("sun", s=0.35, x=0.8, y=0.2), g("1F55B", s=0.55)], [g("sunset", s=0.95, y=0.5), g("1F553", s=0.4, x=0.5, y=0.55)], [g("night with stars", s=0.95, y=0.5), g("1F558", s=0.4, x=0.5, y=0.55)]]),
    ("#eefbe8", [[g("beans", s=0.5, y=0.7)], [g("seedling", s=0.5)], [g("herb", s=0.7)], [g("herb", s=0.6, y=0.5), g("beans", s=0.3, x=0.7, y=0.75)]]),
    ("#e8f2ff", [[neve(0.0), g("cloud with snow", s=0.4, y=0.25)], [neve(0.12), g("cloud with snow", s=0.4, y=0.25)], [neve(0.24), g("snowflake", s=0.2, y=0.3)], [neve(0.38)]]),
    ("#fff2f2", [[g("grinning face", s=0.7)], [g("tooth", s=0.5, x=0.6), g("grinning face", s=0.45, x=0.32, y=0.62)], [g("face with open mouth", s=0.55), g("tooth", s=0.25, x=0.8, y=0.8)], [g("grinning face with big eyes", s=0.7), g("sparkles", s=0.2, x=0.8, y=0.25)]]),
    ("#e8f6ff", [[g("ice cream", s=0.7)], [g("ice cream", s=0.6, y=0.5), pozza(0.14)], [g("shaved ice", s=0.45, y=0.55), pozza(0.26)], [g("wood", s=0.25, rotate=90, y=0.45), pozza(0.38)]]),
    ("#f4fbe8", [[g("wood", s=0.5)], [g("nest with eggs", s=0.7)], [g("nest with eggs", s=0.55, y=0.65), g("hatching chick", s=0.3, y=0.35)], [g("nest with eggs", s=0.5, y=0.7, tint="#a0784a", tint_mode="multiply"), g("bird", s=0.35, x=0.3, y=0.3), g("bird", s=0.3, x=0.7, y=0.3, flip=True)]]),
]


def disegno(c, tipo, v):
    if tipo == "candela":
        h = v * L
        c.rect((L * 0.38, L * 0.88 - h, L * 0.62, L * 0.88), (240, 240, 250, 255), radius=6, outline=(190, 190, 210, 255), width=2)
        c.rect((L * 0.28, L * 0.86, L * 0.72, L * 0.92), (200, 160, 90, 255), radius=6)
        c.line([(L * 0.5, L * 0.88 - h), (L * 0.5, L * 0.88 - h - 12)], (40, 40, 40, 255), 3)
        c.ellipse((L * 0.44, L * 0.88 - h - 44, L * 0.56, L * 0.88 - h - 10), (255, 170, 30, 255))
        c.ellipse((L * 0.475, L * 0.88 - h - 32, L * 0.525, L * 0.88 - h - 14), (255, 240, 150, 255))
    elif tipo == "bicchiere":
        top, bot = L * 0.2, L * 0.86
        if v > 0:
            y = bot - (bot - top) * v
            c.poly([(L * 0.33 + (bot - y) * 0.06, y), (L * 0.67 - (bot - y) * 0.06, y), (L * 0.63, bot), (L * 0.37, bot)], (90, 170, 240, 200))
        c.line([(L * 0.3, top), (L * 0.37, bot), (L * 0.63, bot), (L * 0.7, top)], (120, 140, 170, 255), 5)
    elif tipo == "pozza":
        r = v * L
        c.ellipse((L * 0.5 - r, L * 0.84 - r * 0.3, L * 0.5 + r, L * 0.84 + r * 0.3), (120, 180, 240, 200))
    elif tipo == "neve":
        c.rect((0, L * 0.86, L, L), (120, 150, 90, 255))
        h = v * L
        if h:
            c.rect((0, L * 0.86 - h, L, L), (250, 252, 255, 255), radius=20)
        c.rect((L * 0.6, L * 0.5, L * 0.9, L * 0.86), (200, 80, 60, 255))
        c.poly([(L * 0.55, L * 0.52), (L * 0.75, L * 0.36), (L * 0.95, L * 0.52)], (130, 60, 40, 255))
        if h:
            c.rect((L * 0.58, L * 0.86 - h, L * 0.92, L * 0.86), (250, 252, 255, 255))


def foto(fondo, strati):
    img = emoji.card((L, L), fondo, radius=0.06, border=4, border_colour="#ffffff")
    c = Canvas(L, L)
    for s in strati:
        if isinstance(s, tuple):
            disegno(c, s[1], s[2])
    img.alpha_composite(c.done())
    glifi = [s for s in strati if not isinstance(s, tuple)]
    if glifi:
        img.alpha_composite(emoji.picture(glifi, (L, L), padding=0.04))
    return img


def bambina(umore, w=300, h=360):
    c = Canvas(w, h)
    pelle, capelli, maglia = (246, 206, 170, 255), (120, 70, 40, 255), (255, 146, 3, 255)
    c.ellipse((w * 0.18, h * 0.06, w * 0.82, h * 0.6), capelli)
    c.rect((w * 0.22, h * 0.3, w * 0.78, h * 0.62), capelli, radius=30)
    c.rect((w * 0.2, h * 0.62, w * 0.8, h), maglia, radius=50)
    if umore == "corretta":
        c.line([(w * 0.22, h * 0.7), (w * 0.06, h * 0.42)], maglia, 26)
        c.line([(w * 0.78, h * 0.7), (w * 0.94, h * 0.42)], maglia, 26)
        c.circle(w * 0.06, h * 0.4, 16, pelle)
        c.circle(w * 0.94, h * 0.4, 16, pelle)
    c.ellipse((w * 0.26, h * 0.14, w * 0.74, h * 0.58), pelle)
    c.ellipse((w * 0.22, h * 0.08, w * 0.78, h * 0.3), capelli)
    occhio = (40, 40, 60, 255)
    for x in (0.4, 0.6):
        c.circle(w * x, h * 0.36, 9, occhio)
    bocca = (190, 60, 60, 255)
    if umore == "corretta":
        c.d.chord(tuple(v * 4 for v in (w * 0.38, h * 0.4, w * 0.62, h * 0.52)), 0, 180, fill=bocca)
    elif umore == "errata":
        c.arc((w * 0.4, h * 0.46, w * 0.6, h * 0.56), 200, 340, bocca, 5)
        c.ellipse((w * 0.62, h * 0.38, w * 0.66, h * 0.44), (120, 190, 250, 255))
    else:
        c.arc((w * 0.4, h * 0.4, w * 0.6, h * 0.5), 20, 160, bocca, 5)
    for x in (0.32, 0.68):
        c.circle(w * x, h * 0.45, 10, (250, 170, 160, 160))
    return c.done()


def cornice(w=280, h=280):
    c = Canvas(w, h)
    c.rect((4, 4, w - 4, h - 4), (140, 96, 56, 255), radius=14)
    c.rect((22, 22, w - 22, h - 22), (255, 250, 240, 255), radius=6)
    return c.done()


def sfondo(w=1920, h=1080):
    img = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = y / (h - 1)
        d.line([(0, y), (w, y)], fill=(round(244 - 20 * t), round(236 - 28 * t), round(224 - 40 * t), 255))
    c = Canvas(w, h)
    c.rect((0, h * 0.6, w, h), (206, 176, 136, 255))
    c.line([(0, h * 0.6), (w, h * 0.6)], (170, 140, 100, 255), 8)
    img.alpha_composite(c.done())
    return img


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--sheet", help="also write one sheet of the series here")
    args = ap.parse_args(argv)
    if len(SERIE) != 29:
        sys.exit(f"{len(SERIE)} series, 29 expected")
    scritti = []
    for k, (fondo, stadi) in enumerate(SERIE):
        base = 10 * (k + 1)
        for i, strati in enumerate(stadi):
            scritti.append(emoji.save(foto(fondo, strati), OUT / "Alternative" / f"{base + i}.png"))
    for nome, umore in (("Bambina0", "neutra"), ("BambinaCorretta", "corretta"), ("BambinaErrata", "errata")):
        emoji.save(bambina(umore), OUT / f"{nome}.png")
    emoji.save(cornice(), OUT / "Cornice.png")
    emoji.save(emoji.card((90, 90), "#ff9203", radius=0.5, border=4, border_colour="#ffffff"), OUT / "Etichetta.png")
    emoji.save(sfondo(), OUT / "Sfondo.png")
    emoji.report(scritti, args.sheet, cols=4)


if __name__ == "__main__":
    main()
