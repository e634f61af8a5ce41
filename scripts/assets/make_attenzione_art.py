#!/usr/bin/env python3
"""Draws the pictures of the two attention games, Snowman and Sweets.

    scripts/assets/make_attenzione_art.py            # every picture again
    scripts/assets/make_attenzione_art.py --sheet /tmp/foglio.png   # also a contact sheet to look at

Snowman: the complete snowman "Toys0" and the ten broken looks "Toys1" to "Toys10" (each lacks one piece:
the hat, the nose, an arm, the scarf, ...), drawn as shapes so that every piece can be left out; the toy box
in three layers (back with the opening, front, the open flaps), the shelf plank, the bookcase behind the
shelves and the arrow shown over a held piece. Sweets: the child figure (the Noto "child" face on a drawn
body), and the paper bag, drawn as shapes (the tablecloth is laid out by the scene from flat pieces); the sweets, the thought bubble,
the heart and the cross come from Noto Color Emoji glyphs through the recipe
scripts/assets/recipes/attenzione_sweets.json. The detector: the Noto "satellite" turned so that its dish
looks up and to the left, in three frames with zero, one and two signal arcs.

Needs what make_emoji_art.py needs (fonts-noto-color-emoji, python3-pil, libraqm0, unicode-data).
"""

import argparse
import math
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import make_emoji_art as emoji  # noqa: E402  (first: it moves the run over to the python3 that has Pillow)
from PIL import Image, ImageDraw  # noqa: E402

ROOT = HERE.parent.parent
IMMAGINI = ROOT / "assets" / "images"
ATTENZIONE = IMMAGINI / "Abilità strumentali" / "FunzioniEsecutive" / "Attenzione"
SNOWMAN = ATTENZIONE / "Snowman"
SWEETS = ATTENZIONE / "Sweets"
SATELLITE = IMMAGINI / "Training" / "Alieni e dolcetti"
K = 4  # every shape is drawn four times larger and scaled down, so edges are smooth

INK = (38, 44, 58, 255)
SNOW = (250, 252, 255, 255)
SNOW_SHADE = (214, 226, 240, 255)
SNOW_EDGE = (120, 142, 168, 255)
COAL = (40, 40, 48, 255)
CARROT = (244, 132, 36, 255)
CARROT_DARK = (196, 92, 20, 255)
WOOD = (124, 82, 48, 255)
WOOD_DARK = (86, 54, 30, 255)
SCARF = (222, 54, 60, 255)
SCARF_DARK = (168, 30, 40, 255)
HAT = (34, 36, 44, 255)
HAT_BAND = (212, 40, 52, 255)


class Canvas:
    """A supersampled drawing in picture pixels: every coordinate is scaled by K when drawn."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.img = Image.new("RGBA", (w * K, h * K), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def _s(self, pts):
        return [(x * K, y * K) for x, y in pts]

    def circle(self, cx, cy, r, fill, outline=None, width=0):
        self.d.ellipse((K * (cx - r), K * (cy - r), K * (cx + r), K * (cy + r)), fill=fill, outline=outline,
                       width=int(width * K))

    def ellipse(self, box, fill, outline=None, width=0):
        self.d.ellipse(tuple(v * K for v in box), fill=fill, outline=outline, width=int(width * K))

    def rect(self, box, fill, radius=0, outline=None, width=0):
        self.d.rounded_rectangle(tuple(v * K for v in box), int(radius * K), fill=fill, outline=outline,
                                 width=int(width * K))

    def poly(self, pts, fill, outline=None, width=0):
        self.d.polygon(self._s(pts), fill=fill)
        if outline and width:
            self.line(pts + [pts[0]], outline, width)

    def line(self, pts, fill, width):
        self.d.line(self._s(pts), fill=fill, width=int(width * K), joint="curve")
        r = width / 2
        for x, y in (pts[0], pts[-1]):
            self.circle(x, y, r, fill)

    def arc(self, box, start, end, fill, width):
        self.d.arc(tuple(v * K for v in box), start, end, fill=fill, width=int(width * K))

    def paste(self, picture, cx, cy):
        """A picture (at picture scale) centred at cx, cy."""
        big = picture.resize((picture.width * K, picture.height * K), Image.LANCZOS)
        layer = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
        layer.paste(big, (round(cx * K - big.width / 2), round(cy * K - big.height / 2)))
        self.img = Image.alpha_composite(self.img, layer)
        self.d = ImageDraw.Draw(self.img)

    def done(self, outline=0, outline_colour="white"):
        out = self.img.resize((self.w, self.h), Image.LANCZOS)
        return emoji.outline(out, outline, outline_colour) if outline else out


# ---- Snowman ----------------------------------------------------------------------------------------------

PEZZI = ["cappello", "naso", "braccio_sinistro", "braccio_destro", "sciarpa", "bottoni", "bocca", "occhi",
         "testa"]
# Toys1..Toys10: which pieces each broken look lacks (one piece each; "the arms" counts as one).
ROTTI = [
    {"cappello"},
    {"naso"},
    {"braccio_sinistro"},
    {"braccio_destro"},
    {"sciarpa"},
    {"bottoni"},
    {"bocca"},
    {"braccio_sinistro", "braccio_destro"},
    {"occhi"},
    {"testa"},
]


def palla(c, cx, cy, r):
    """A snow ball with a soft shade on its lower right and a blue-grey edge."""
    c.circle(cx, cy, r + 2.2, SNOW_EDGE)
    c.circle(cx, cy, r, SNOW_SHADE)
    c.circle(cx - r * 0.16, cy - r * 0.16, r * 0.84, SNOW)


def braccio(c, x0, y0, dx):
    """A twig arm from the body's side, with two small twigs at its end (dx: -1 left, 1 right)."""
    x1, y1 = x0 + dx * 52, y0 - 40
    c.line([(x0, y0), (x1, y1)], WOOD, 6)
    c.line([(x0 + dx * 38, y0 - 29), (x0 + dx * 44, y0 - 50)], WOOD, 4.5)
    c.line([(x1, y1), (x1 + dx * 14, y1 - 4)], WOOD, 4.5)
    c.line([(x1, y1), (x1 + dx * 4, y1 - 15)], WOOD, 4.5)


def pupazzo(manca=frozenset()):
    """The snowman, 240 x 320, without the pieces named in manca."""
    c = Canvas(240, 320)
    # Arms behind the body.
    if "braccio_sinistro" not in manca:
        braccio(c, 84, 160, -1)
    if "braccio_destro" not in manca:
        braccio(c, 156, 160, 1)
    palla(c, 120, 246, 62)
    palla(c, 120, 158, 47)
    if "bottoni" not in manca:
        for y in (140, 162, 184):
            c.circle(120, y, 6.5, COAL)
            c.circle(118, y - 2, 2, (110, 110, 124, 255))
    if "testa" not in manca:
        palla(c, 120, 84, 37)
        if "occhi" not in manca:
            for x in (106, 134):
                c.circle(x, 76, 5.5, COAL)
                c.circle(x - 1.5, 74.5, 1.6, (255, 255, 255, 255))
        if "naso" not in manca:
            c.poly([(119, 83), (156, 91), (119, 95)], CARROT)
            c.line([(128, 86), (131, 92)], CARROT_DARK, 1.6)
            c.line([(139, 88), (141, 92)], CARROT_DARK, 1.6)
        if "bocca" not in manca:
            for a in (20, 55, 90, 125, 160):
                r = math.radians(a)
                c.circle(120 + 15 * math.cos(r), 96 + 8 * math.sin(r), 2.6, COAL)
        if "cappello" not in manca:
            c.rect((78, 48, 162, 58), HAT, radius=4)
            c.rect((92, 8, 148, 52), HAT, radius=5)
            c.rect((92, 36, 148, 46), HAT_BAND)
            c.rect((96, 12, 104, 34), (74, 78, 92, 255), radius=3)
    if "sciarpa" not in manca:
        c.rect((80, 112, 160, 128), SCARF, radius=8)
        c.rect((80, 121, 160, 128), SCARF_DARK, radius=4)
        c.poly([(134, 120), (152, 120), (158, 170), (140, 172)], SCARF)
        c.poly([(140, 172), (158, 170), (157, 164), (141, 166)], SCARF_DARK)
        for i in range(4):
            x = 142 + i * 4.5
            c.line([(x, 172 - i * 0.5), (x + 0.5, 180 - i * 0.5)], SCARF, 2.2)
    return c.done(outline=4)


def scatola():
    """The toy box in three layers: the back with its dark opening (Scatola), the front (ScatolaFronte) and
    the open flaps (ScatolaAperta), all 400 x 360 and drawn to lie exactly over one another."""
    w, h = 400, 360
    cardboard, dark, light = (206, 150, 92, 255), (150, 100, 56, 255), (226, 176, 118, 255)
    back = Canvas(w, h)
    back.poly([(60, 150), (340, 150), (372, 118), (92, 118)], (92, 58, 30, 255))
    back.poly([(60, 150), (340, 150), (340, 170), (60, 170)], (70, 44, 22, 255))
    front = Canvas(w, h)
    front.poly([(40, 150), (340, 150), (340, 340), (40, 340)], cardboard, INK, 3)
    front.poly([(340, 150), (380, 112), (380, 300), (340, 340)], dark, INK, 3)
    front.rect((40, 150, 340, 168), light)
    front.line([(40, 150), (340, 150)], INK, 3)
    # A snowflake on the front says what the box is for.
    fiocco = emoji.fit(emoji.glyph("snowflake"), 120, 120)
    front.paste(fiocco, 190, 252)
    flaps = Canvas(w, h)
    flaps.poly([(40, 150), (190, 150), (150, 40), (10, 60)], light, INK, 3)
    flaps.poly([(190, 150), (340, 150), (388, 54), (236, 36)], cardboard, INK, 3)
    flaps.poly([(340, 150), (380, 112), (398, 24), (372, 50)], dark, INK, 3)
    return back.done(), front.done(), flaps.done()


def mensola():
    """A wooden shelf plank, 800 x 48."""
    c = Canvas(800, 48)
    c.rect((2, 6, 798, 46), WOOD_DARK, radius=6)
    c.rect((2, 2, 798, 34), (176, 122, 72, 255), radius=6)
    for x in (120, 310, 530, 690):
        c.line([(x, 12), (x + 70, 14)], (150, 100, 58, 255), 2)
    return c.done()


def scaffale():
    """The bookcase behind the shelves, 1400 x 960: a wooden frame round a lighter back panel."""
    c = Canvas(1400, 960)
    c.rect((0, 0, 1400, 960), (128, 84, 50, 255), radius=28)
    c.rect((34, 34, 1366, 926), (238, 224, 200, 255), radius=14)
    for y in range(60, 926, 48):
        c.line([(40, y), (1360, y)], (228, 212, 186, 255), 2)
    return c.done()


def freccia():
    """The arrow over a held piece: a bold orange arrow pointing down, 120 x 140."""
    c = Canvas(120, 140)
    c.poly([(38, 6), (82, 6), (82, 70), (112, 70), (60, 134), (8, 70), (38, 70)], (255, 146, 28, 255), INK, 4)
    return c.done(outline=4)


# ---- Sweets ----------------------------------------------------------------------------------------------


def bambino():
    """The child figure, 420 x 620: the Noto child's face on a drawn body with open arms."""
    c = Canvas(420, 620)
    skin, shirt, shirt_dark, trousers, shoe = (255, 204, 77, 255), (64, 156, 230, 255), (40, 110, 180, 255), \
        (60, 70, 110, 255), (60, 40, 30, 255)
    # Legs and shoes.
    c.rect((140, 440, 196, 580), trousers, radius=18)
    c.rect((224, 440, 280, 580), trousers, radius=18)
    c.ellipse((118, 560, 200, 604), shoe)
    c.ellipse((220, 560, 302, 604), shoe)
    # Arms, reaching forwards and down where the bag is held.
    c.line([(128, 290), (70, 400), (96, 470)], shirt, 44)
    c.line([(292, 290), (350, 400), (324, 470)], shirt, 44)
    c.circle(96, 482, 24, skin)
    c.circle(324, 482, 24, skin)
    # Body: a T-shirt.
    c.rect((118, 250, 302, 470), shirt, radius=50)
    c.rect((118, 420, 302, 470), shirt_dark, radius=20)
    c.ellipse((176, 246, 244, 280), skin)
    # The face.
    faccia = emoji.fit(emoji.glyph("child"), 240, 240)
    c.paste(faccia, 210, 138)
    return c.done(outline=5)


def busta():
    """The paper bag, 300 x 320: kraft paper with an open top and a striped band."""
    c = Canvas(300, 320)
    kraft, kraft_dark, inside = (214, 168, 110, 255), (170, 124, 72, 255), (120, 82, 44, 255)
    c.poly([(40, 90), (260, 90), (280, 310), (20, 310)], kraft, INK, 4)
    c.poly([(40, 90), (260, 90), (246, 64), (54, 64)], inside, INK, 4)
    c.poly([(30, 200), (270, 200), (274, 244), (26, 244)], (236, 82, 110, 255))
    c.poly([(28, 222), (272, 222), (273, 232), (27, 232)], (255, 255, 255, 255))
    c.line([(100, 92), (150, 30), (200, 92)], kraft_dark, 10)
    c.line([(22, 310), (278, 310)], INK, 4)
    return c.done(outline=4)


def satellite(onde):
    """A detector frame, 300 x 300: the satellite with its dish up and to the left, and onde signal arcs."""
    c = Canvas(300, 300)
    sat = emoji.glyph("satellite").rotate(-90, resample=Image.BICUBIC, expand=True)
    sat = emoji.fit(sat, 220, 220)
    c.paste(sat, 170, 170)
    for i in range(onde):
        r = 42 + i * 30
        c.arc((92 - r, 92 - r, 92 + r, 92 + r), 190, 260, (40, 200, 120, 255), 9)
    return c.done(outline=4)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--sheet", help="also write a contact sheet of every picture to this PNG")
    args = ap.parse_args(argv)
    written = []
    toys = SNOWMAN / "Toys"
    written.append(emoji.save(pupazzo(), toys / "Toys0.png"))
    for i, manca in enumerate(ROTTI, start=1):
        written.append(emoji.save(pupazzo(frozenset(manca)), toys / f"Toys{i}.png"))
    back, front, flaps = scatola()
    written += [emoji.save(back, SNOWMAN / "Scatola.png"), emoji.save(front, SNOWMAN / "ScatolaFronte.png"),
                emoji.save(flaps, SNOWMAN / "ScatolaAperta.png"), emoji.save(mensola(), SNOWMAN / "Mensola.png"),
                emoji.save(scaffale(), SNOWMAN / "Scaffale.png"), emoji.save(freccia(), ATTENZIONE / "Freccia.png")]
    written += [emoji.save(bambino(), SWEETS / "Bambino.png"), emoji.save(busta(), SWEETS / "Busta.png")]
    for i in range(3):
        written.append(emoji.save(satellite(i), SATELLITE / f"Satellite{i}.png"))
    written += emoji.run_recipe(HERE / "recipes" / "attenzione_sweets.json")
    emoji.report(written, args.sheet)


if __name__ == "__main__":
    main()
