#!/usr/bin/env python3
"""Draws the pictures of Riordina, the autonomy game (the tidy-up house).

    scripts/assets/make_riordina_art.py                          # every picture again
    scripts/assets/make_riordina_art.py --sheet /tmp/foglio.png  # also a contact sheet to look at

The 64 household objects ("Oggetti/<id>": the bathroom's 0 to 23, the kitchen's 50 to 70, the bedroom's 100
to 118): most from Noto Color Emoji glyphs through the recipe scripts/assets/recipes/riordina_oggetti.json
(with the right and wrong feedback), six drawn here as shapes because no glyph shows them (the toothpaste,
the towel, the hair dryer, the hairbrush, the pillow, the bedside lamp). Drawn here too: the three doors with
their room's plate (a glyph and the room's name), the hall and the three rooms as backgrounds, and the hint's
glow.

Needs what make_emoji_art.py needs (fonts-noto-color-emoji, python3-pil, libraqm0, unicode-data) and
fonts-dejavu-core for the rooms' names.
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
from PIL import Image, ImageDraw, ImageFont  # noqa: E402

ROOT = HERE.parent.parent
RIORDINA = ROOT / "assets" / "images" / "Abilità strumentali" / "Autonomie" / "Riordina"
OGGETTI = RIORDINA / "Oggetti"
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

# Backgrounds: 21.34 x 12 world units at 108 pixels a unit; what a 16:9 window shows is the middle 1920 x 1080,
# a 4:3 window the middle 1728 x 1296.
SFONDO = (2304, 1296)
PX = 108


def wy(y):
    """A world height as a background row."""
    return SFONDO[1] / 2 - y * PX


def wx(x):
    return SFONDO[0] / 2 + x * PX


# ---- the six drawn objects, 200 x 200 like the glyph pictures --------------------------------------------

def dentifricio():
    """A toothpaste tube lying across, with a blue cap and a curl of paste."""
    c = Canvas(200, 200)
    body = [(22, 84), (40, 78), (138, 88), (138, 120), (40, 128), (22, 122)]
    c.poly(body, (250, 250, 252, 255), INK, 3)
    c.poly([(44, 92), (134, 96), (134, 112), (44, 116)], (222, 52, 60, 255))
    c.poly([(44, 98), (134, 100), (134, 106), (44, 110)], (48, 120, 220, 255))
    c.rect((14, 78, 26, 128), (200, 206, 214, 255), radius=3, outline=INK, width=3)
    c.rect((136, 92, 156, 116), (48, 120, 220, 255), radius=4, outline=INK, width=3)
    c.rect((154, 96, 176, 112), (36, 96, 190, 255), radius=4, outline=INK, width=3)
    c.line([(178, 104), (188, 96), (184, 86), (174, 88)], (255, 255, 255, 255), 9)
    c.line([(178, 104), (188, 96), (184, 86), (174, 88)], (150, 210, 255, 255), 4)
    return c.done(outline=5)


def asciugamano():
    """A striped towel hanging over a rail, with a fringe."""
    c = Canvas(200, 200)
    blue, dark = (110, 184, 240, 255), (64, 132, 200, 255)
    c.rect((36, 40, 164, 58), dark, radius=6, outline=INK, width=3)
    c.rect((50, 50, 150, 176), blue, radius=8, outline=INK, width=3)
    c.rect((62, 50, 138, 150), (140, 200, 246, 255), radius=4)
    for y in (140, 152):
        c.line([(52, y), (148, y)], (255, 255, 255, 255), 6)
    for x in range(56, 150, 9):
        c.line([(x, 176), (x, 190)], dark, 3)
    c.line([(22, 49), (178, 49)], (150, 150, 164, 255), 7)
    return c.done(outline=5)


def phon():
    """A hair dryer: the body with its nozzle to the right, the handle down, a warm puff."""
    c = Canvas(200, 200)
    pink, dark = (236, 96, 160, 255), (180, 60, 120, 255)
    c.rect((70, 104, 104, 176), dark, radius=14, outline=INK, width=3)
    c.rect((128, 64, 168, 104), (150, 150, 160, 255), radius=6, outline=INK, width=3)
    c.circle(78, 84, 46, pink, INK, 3)
    c.circle(78, 84, 24, (255, 200, 226, 255), INK, 3)
    c.circle(78, 84, 10, dark)
    c.rect((86, 140, 98, 150), (255, 255, 255, 255), radius=3)
    for y in (70, 84, 98):
        c.line([(176, y), (194, y - 4)], (255, 170, 60, 255), 4)
    return c.done(outline=5)


def spazzola():
    """A paddle hairbrush seen from the front: a pink cushion full of bristles on a long handle."""
    c = Canvas(200, 200)
    handle, dark = (120, 70, 160, 255), (80, 44, 110, 255)
    c.rect((86, 112, 114, 196), handle, radius=12, outline=INK, width=3)
    c.rect((92, 170, 108, 180), dark, radius=3)
    c.ellipse((52, 4, 148, 128), handle, INK, 3)
    c.ellipse((62, 14, 138, 118), (250, 170, 200, 255))
    for row in range(7):
        for col in range(5):
            x, y = 72 + col * 14 + (7 if row % 2 else 0), 26 + row * 13
            if ((x - 100) / 34) ** 2 + ((y - 66) / 48) ** 2 < 1:
                c.circle(x, y, 3.6, (60, 40, 60, 255))
                c.circle(x - 1, y - 1, 1.3, (255, 255, 255, 255))
    return c.done(outline=5)


def cuscino():
    """A puffy pillow with pinched corners and a seam."""
    c = Canvas(200, 200)
    fill, shade = (250, 250, 255, 255), (206, 214, 240, 255)
    pts = []
    for i in range(64):
        a = 2 * math.pi * i / 64
        # A squircle pulled in at the sides: the corners stick out like a pillow's.
        r = 1 - 0.12 * math.cos(4 * a) ** 2 * (1 if abs(math.cos(2 * a)) < 0.5 else -0.6)
        x = math.copysign(abs(math.cos(a)) ** 0.6, math.cos(a)) * 82 * r
        y = math.copysign(abs(math.sin(a)) ** 0.6, math.sin(a)) * 58 * r
        pts.append((100 + x, 102 + y))
    c.poly(pts, shade, INK, 3)
    inner = [(100 + (x - 100) * 0.86, 96 + (y - 102) * 0.8) for x, y in pts]
    c.poly(inner, fill)
    c.line([(46, 102), (154, 102)], (180, 190, 226, 255), 2.5)
    for x, y in ((40, 66), (160, 66), (40, 138), (160, 138)):
        c.line([(x, y), (100 + (x - 100) * 0.8, 102 + (y - 102) * 0.8)], (190, 198, 230, 255), 2.5)
    return c.done(outline=5)


def lampada():
    """A bedside lamp: a warm shade on a stem and a round foot, lit."""
    c = Canvas(200, 200)
    for r, a in ((86, 40), (70, 60)):
        c.circle(100, 66, r, (255, 236, 140, a))
    c.rect((92, 96, 108, 160), (120, 90, 70, 255), radius=4, outline=INK, width=3)
    c.ellipse((54, 152, 146, 182), (150, 110, 84, 255), INK, 3)
    c.poly([(64, 24), (136, 24), (162, 100), (38, 100)], (255, 196, 60, 255), INK, 3)
    c.poly([(70, 30), (90, 30), (72, 94), (48, 94)], (255, 222, 120, 255))
    return c.done(outline=5)


DISEGNATI = {1: dentifricio, 11: asciugamano, 12: phon, 23: spazzola, 101: cuscino, 118: lampada}


# ---- doors, backgrounds, glow ----------------------------------------------------------------------------

STANZE = {
    "Bagno": {"nome": "BAGNO", "glifo": "bathtub", "porta": (126, 196, 236, 255), "bordo": (40, 110, 170, 255)},
    "Cucina": {"nome": "CUCINA", "glifo": "cooking", "porta": (250, 178, 72, 255), "bordo": (196, 100, 24, 255)},
    "Letto": {"nome": "CAMERA", "glifo": "bed", "porta": (214, 150, 222, 255), "bordo": (130, 70, 150, 255)},
}


def targa(stanza, w, h):
    """A room's plate: its glyph and its name on a white card with the room's colour as border."""
    s = STANZE[stanza]
    img = emoji.card((w, h), "#ffffff", radius=0.22, border=max(4, h // 14), border_colour=s["bordo"])
    g = emoji.fit(emoji.glyph(s["glifo"]), int(h * 0.62), int(h * 0.62))
    img.alpha_composite(g, (int(w * 0.5 - g.width / 2), int(h * 0.08)))
    d = ImageDraw.Draw(img)
    size = int(h * 0.24)
    font = ImageFont.truetype(FONT, size)
    tw = d.textlength(s["nome"], font=font)
    d.text(((w - tw) / 2, h * 0.68), s["nome"], font=font, fill=s["bordo"])
    return img


def porta(stanza):
    """A door with its room's plate above it, 460 x 1320 (2.3 x 6.6 world units)."""
    s = STANZE[stanza]
    c = Canvas(460, 1320)
    wood, wood_dark = (150, 100, 62, 255), (96, 60, 34, 255)
    c.rect((30, 320, 430, 1316), wood_dark, radius=16)
    c.rect((54, 344, 406, 1316), s["porta"], radius=10, outline=INK, width=4)
    darker = tuple(int(v * 0.86) for v in s["porta"][:3]) + (255,)
    c.rect((92, 390, 368, 760), darker, radius=14)
    c.rect((92, 820, 368, 1250), darker, radius=14)
    c.circle(352, 800, 22, (250, 214, 90, 255), INK, 3)
    c.rect((20, 1296, 440, 1320), wood, radius=4)
    img = c.done()
    plate = targa(stanza, 440, 290)
    img.alpha_composite(plate, (10, 8))
    return img


def bagliore():
    """The hint's glow: a warm yellow light fading out from the middle, 256 x 256."""
    size = 256
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    px = img.load()
    for y in range(size):
        for x in range(size):
            r = math.hypot(x - size / 2 + 0.5, y - size / 2 + 0.5) / (size / 2)
            if r < 1:
                a = 1 if r < 0.5 else (1 - (r - 0.5) / 0.5) ** 1.2
                px[x, y] = (255, 214, 40, int(255 * a))
    return img


def sfondo_base(parete, pavimento, linea_pavimento):
    img = Image.new("RGBA", SFONDO, parete)
    d = ImageDraw.Draw(img)
    d.rectangle((0, linea_pavimento, SFONDO[0], SFONDO[1]), fill=pavimento)
    return img, d


def ingresso():
    """The hall: striped wallpaper over a wainscot, a wooden floor with a rug, a plant, an umbrella stand
    and a picture; the three doors stand on the floor line (world y -3.8)."""
    pavimento = int(wy(-3.8))
    img, d = sfondo_base((246, 232, 204, 255), (178, 122, 78, 255), pavimento)
    for x in range(0, SFONDO[0], 72):
        d.rectangle((x, 0, x + 30, pavimento), fill=(240, 222, 188, 255))
    zoccolo = int(wy(-2.2))
    d.rectangle((0, zoccolo, SFONDO[0], pavimento), fill=(214, 180, 140, 255))
    d.rectangle((0, zoccolo - 14, SFONDO[0], zoccolo), fill=(186, 146, 104, 255))
    for y in range(pavimento + 40, SFONDO[1], 46):
        d.line((0, y, SFONDO[0], y), fill=(156, 104, 64, 255), width=4)
    d.rounded_rectangle((wx(-5.2), wy(-4.1), wx(5.6), wy(-5.4)), 60, fill=(176, 44, 56, 255))
    d.rounded_rectangle((wx(-4.9), wy(-4.25), wx(5.3), wy(-5.25)), 50, outline=(240, 200, 90, 255), width=8)
    for glifo, x, y, lato in (("potted plant", -6.4, -2.6, 270), ("closed umbrella", 6.3, -2.9, 220),
                              ("framed picture", -1.75, 3.3, 170)):
        g = emoji.fit(emoji.glyph(glifo), lato, lato)
        img.alpha_composite(g, (int(wx(x) - g.width / 2), int(wy(y) - g.height / 2)))
    return img


def stanza_con_targa(img, stanza):
    plate = targa(stanza, 240, 160)
    img.alpha_composite(plate, (int(wx(0) - 120), int(wy(4.2) - 80)))
    return img


def bagno():
    """The bathroom: light blue tiles on the walls, a white tiled floor, a bath mat."""
    pavimento = int(wy(-2.9))
    img, d = sfondo_base((206, 232, 246, 255), (236, 240, 244, 255), pavimento)
    lato = 96
    for y in range(0, pavimento, lato):
        for x in range(0, SFONDO[0], lato):
            d.rectangle((x + 3, y + 3, x + lato - 3, y + lato - 3), fill=(190, 222, 242, 255))
    for i, y in enumerate(range(pavimento, SFONDO[1], 80)):
        for j, x in enumerate(range(0, SFONDO[0], 80)):
            if (i + j) % 2:
                d.rectangle((x, y, x + 80, y + 80), fill=(214, 222, 232, 255))
    d.rectangle((0, pavimento - 10, SFONDO[0], pavimento), fill=(120, 170, 210, 255))
    d.rounded_rectangle((wx(-2.2), wy(-4.0), wx(2.2), wy(-5.0)), 40, fill=(120, 200, 170, 255))
    return stanza_con_targa(img, "Bagno")


def cucina():
    """The kitchen: a warm yellow wall, a checked backsplash, a red and white checked floor."""
    pavimento = int(wy(-2.9))
    img, d = sfondo_base((252, 236, 178, 255), (250, 246, 240, 255), pavimento)
    alto, basso = int(wy(1.0)), int(wy(-1.2))
    for i, y in enumerate(range(alto, basso, 60)):
        for j, x in enumerate(range(0, SFONDO[0], 60)):
            d.rectangle((x + 2, y + 2, x + 58, y + 58), fill=(255, 255, 255, 255) if (i + j) % 2 else
                        (160, 210, 190, 255))
    d.rectangle((0, basso, SFONDO[0], pavimento), fill=(200, 150, 100, 255))
    for x in range(60, SFONDO[0], 280):
        d.rounded_rectangle((x, basso + 24, x + 250, pavimento - 24), 14, fill=(214, 168, 118, 255))
        d.rectangle((x + 110, basso + 50, x + 140, basso + 62), fill=(150, 100, 60, 255))
    for i, y in enumerate(range(pavimento, SFONDO[1], 90)):
        for j, x in enumerate(range(0, SFONDO[0], 90)):
            if (i + j) % 2:
                d.rectangle((x, y, x + 90, y + 90), fill=(226, 96, 92, 255))
    return stanza_con_targa(img, "Cucina")


def letto():
    """The bedroom: lilac wallpaper with little stars, a wooden floor and a round rug."""
    pavimento = int(wy(-2.9))
    img, d = sfondo_base((230, 214, 242, 255), (200, 150, 106, 255), pavimento)
    rnd = random.Random(7)
    for y in range(60, pavimento - 30, 130):
        for x in range(40 + (y // 130 % 2) * 65, SFONDO[0], 130):
            r = 9 + rnd.random() * 4
            pts = [(x + r * math.cos(math.pi / 2 + k * math.pi / 5) * (1 if k % 2 == 0 else 0.45),
                    y - r * math.sin(math.pi / 2 + k * math.pi / 5) * (1 if k % 2 == 0 else 0.45)) for k in range(10)]
            d.polygon(pts, fill=(248, 240, 252, 255))
    d.rectangle((0, pavimento - 12, SFONDO[0], pavimento), fill=(160, 110, 70, 255))
    for y in range(pavimento + 36, SFONDO[1], 44):
        d.line((0, y, SFONDO[0], y), fill=(180, 130, 88, 255), width=4)
    d.ellipse((wx(-3.4), wy(-3.6), wx(3.4), wy(-5.6)), fill=(120, 190, 220, 255))
    d.ellipse((wx(-3.0), wy(-3.8), wx(3.0), wy(-5.4)), outline=(255, 255, 255, 255), width=8)
    return stanza_con_targa(img, "Letto")


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--sheet", help="also write a contact sheet of every picture to this PNG")
    args = ap.parse_args(argv)
    written = emoji.run_recipe(HERE / "recipes" / "riordina_oggetti.json")
    for id_, draw in DISEGNATI.items():
        written.append(emoji.save(draw(), OGGETTI / f"{id_}.png"))
    for stanza in STANZE:
        written.append(emoji.save(porta(stanza), RIORDINA / f"Porta{stanza}.png"))
    written.append(emoji.save(bagliore(), RIORDINA / "Bagliore.png"))
    for nome, draw in (("Sfondo", ingresso), ("Bagno0", bagno), ("Cucina0", cucina), ("Letto0", letto)):
        written.append(emoji.save(draw().convert("RGB"), RIORDINA / f"{nome}.png"))
    emoji.report(written, args.sheet)


if __name__ == "__main__":
    main()
