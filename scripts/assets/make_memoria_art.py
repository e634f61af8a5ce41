#!/usr/bin/env python3
"""Draws the pictures of the two working-memory games, Ninja and Plane.

    scripts/assets/make_memoria_art.py                         # every picture again
    scripts/assets/make_memoria_art.py --sheet /tmp/foglio.png # also a contact sheet to look at

Ninja: the ninja from the Noto "ninja" glyph in four pictures ("3" standing, "1" in the air with a dash of
wind, "2" dizzy after a wrong rock, "w" with sparkles after a right path); the stepping stones "Risorsa 1"
(grey) and "Risorsa 2" (mossy) from the Noto "rock" glyph, flattened, on a ring of water; the start rock, the
goal rock "RisorsaDx" (with a tuft of grass), the tree stump where the ninja waits, the bowl of ramen, a
ripple, and the far shore along the top of the pond (grass, Noto trees, hills and sky drawn as shapes).
Plane: the plane from the Noto "small airplane" glyph turned to fly level to the right; the banner, the
house's coloured part and the hot-air balloon drawn as shapes in white and light greys, so that the game's
colour shows on them unchanged; the house's details (outline, door, windows, chimney) as a picture laid over
its coloured part; the meadow's edge and the clouds (Noto "cloud").

Needs what make_emoji_art.py needs (fonts-noto-color-emoji, python3-pil, libraqm0, unicode-data).
"""

import argparse
import math
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import make_emoji_art as emoji  # noqa: E402  (first: it moves the run over to the python3 that has Pillow)
from PIL import Image  # noqa: E402
from make_attenzione_art import Canvas  # noqa: E402

ROOT = HERE.parent.parent
MEMORIA = ROOT / "assets" / "images" / "Abilità strumentali" / "FunzioniEsecutive" / "MemoriaDiLavoro"
NINJA = MEMORIA / "Ninja"
PLANE = MEMORIA / "Plane"

INK = (52, 44, 40, 255)
WATER = (120, 200, 226, 255)
WATER_LIGHT = (214, 242, 250, 255)


# ---- Ninja ------------------------------------------------------------------------------------------------

def layer(spec, scale=1.0, x=0.5, y=0.5, rotate=0, outline=0, flip=False, tint=None, tint_mode="hue"):
    """One glyph layer of emoji.picture."""
    out = {"glyph": spec, "scale": scale, "x": x, "y": y, "rotate": rotate, "outline": outline, "flip": flip}
    if tint:
        out.update(tint=tint, tint_mode=tint_mode)
    return out


def ninja(posa):
    """The ninja, 160 x 160: standing, in the air (leaning into the jump, wind behind), dizzy, happy."""
    if posa == "3":
        layers = [layer("ninja", 0.92, y=0.52, outline=3)]
    elif posa == "1":
        layers = [layer("dashing away", 0.42, x=0.2, y=0.66, flip=True),
                  layer("ninja", 0.84, x=0.56, y=0.46, rotate=-14, outline=3)]
    elif posa == "2":
        layers = [layer("ninja", 0.84, y=0.58, rotate=8, outline=3),
                  layer("dizzy", 0.4, x=0.7, y=0.16, outline=2),
                  layer("sweat droplets", 0.3, x=0.2, y=0.24)]
    else:  # "w"
        layers = [layer("ninja", 0.84, y=0.55, outline=3),
                  layer("sparkles", 0.34, x=0.17, y=0.2),
                  layer("sparkles", 0.28, x=0.85, y=0.28, flip=True)]
    return emoji.picture(layers, (160, 160), padding=0.02)


def sasso(w, h, tinta=None, ciuffo=False, anello=True):
    """A rock from the Noto glyph, flattened to w x h, resting on a light ring of water (a stepping stone)."""
    c = Canvas(w, h)
    if anello:
        c.ellipse((w * 0.03, h * 0.56, w * 0.97, h * 0.98), (168, 224, 240, 255))
        c.ellipse((w * 0.09, h * 0.62, w * 0.91, h * 0.93), WATER_LIGHT)
    rock = emoji.glyph("rock")
    if tinta:
        rock = emoji.tint(rock, tinta, "multiply")
    rock = rock.resize((round(w * 0.84), round(h * 0.74)), Image.LANCZOS)
    c.paste(rock, w / 2, h * 0.45)
    if ciuffo:
        herb = emoji.fit(emoji.glyph("herb"), h * 0.5, h * 0.5)
        c.paste(herb, w * 0.8, h * 0.2)
        c.paste(herb.transpose(Image.FLIP_LEFT_RIGHT), w * 0.2, h * 0.26)
    return c.done(outline=2)


def ceppo():
    """The tree stump where the ninja waits, on a small grassy island, 164 x 136."""
    c = Canvas(164, 136)
    c.ellipse((4, 76, 160, 132), (168, 224, 240, 255))
    c.ellipse((14, 70, 150, 122), (118, 176, 74, 255))
    c.ellipse((22, 66, 142, 110), (146, 198, 92, 255))
    stump = emoji.fit(emoji.glyph("wood"), 104, 96)
    c.paste(stump, 82, 54)
    herb = emoji.fit(emoji.glyph("herb"), 44, 44)
    c.paste(herb, 30, 84)
    c.paste(herb.transpose(Image.FLIP_LEFT_RIGHT), 134, 88)
    return c.done(outline=2)


def onda():
    """A ripple on the water: two light arcs, 140 x 36."""
    c = Canvas(140, 36)
    c.arc((6, 6, 134, 60), 200, 340, WATER_LIGHT, 5)
    c.arc((36, 16, 104, 52), 205, 335, (190, 234, 246, 255), 4)
    return c.done()


def riva():
    """The far shore along the top of the pond, 1960 x 360: sky, hills, a grassy bank with trees and reeds,
    and the bank's edge in the water (the pond is the camera's colour below it)."""
    w, h = 1960, 360
    c = Canvas(w, h)
    # Sky fading to the horizon.
    for i in range(12):
        t = i / 11
        col = tuple(round(a + (b - a) * t) for a, b in zip((170, 214, 244), (226, 242, 250))) + (255,)
        c.rect((0, i * 14, w, i * 14 + 16), col)
    # Far hills.
    hills = [(0, 190)]
    for i in range(0, 21):
        x = i * w / 20
        hills.append((x, 150 + 26 * math.sin(i * 1.3) + 14 * math.sin(i * 0.55 + 1)))
    hills.append((w, 190))
    c.poly(hills + [(w, 230), (0, 230)], (148, 196, 120, 255))
    # The bank.
    bank = [(0, 196)]
    for i in range(0, 41):
        x = i * w / 40
        bank.append((x, 200 + 8 * math.sin(i * 0.9)))
    c.poly(bank + [(w, 300), (0, 300)], (104, 170, 70, 255))
    # Its edge in the water, with a light shore line.
    edge = [(0, 290)]
    for i in range(0, 81):
        x = i * w / 80
        edge.append((x, 296 + 7 * math.sin(i * 0.7) + 4 * math.sin(i * 2.1)))
    edge.append((w, 290))
    c.poly(edge + [(w, 240), (0, 240)], (88, 150, 60, 255))
    c.line(edge[1:-1], (196, 236, 246, 255), 6)
    c.poly([(0, 330), (w, 330), (w, h), (0, h)], WATER)
    # Trees and reeds along the bank.
    trees = [("deciduous tree", 120, 150, 150), ("evergreen tree", 300, 140, 170), ("deciduous tree", 470, 160, 130),
             ("evergreen tree", 980, 136, 180), ("deciduous tree", 1150, 150, 150), ("deciduous tree", 1530, 158, 140),
             ("evergreen tree", 1700, 140, 170), ("deciduous tree", 1880, 152, 150), ("evergreen tree", 760, 150, 150)]
    for name, x, y, s in trees:
        c.paste(emoji.fit(emoji.glyph(name), s, s), x, y)
    for x in (60, 410, 640, 870, 1290, 1420, 1790):
        c.paste(emoji.fit(emoji.glyph("herb"), 60, 60), x, 262)
    return c.done()


# ---- Plane ------------------------------------------------------------------------------------------------

def aereo():
    """The small airplane turned to fly level to the right, 280 x 220."""
    return emoji.picture([layer("small airplane", 0.8, rotate=26, outline=3)], (280, 220), padding=0.0)


def striscione():
    """The banner in white and light greys (the game gives it its colour), 280 x 104: a waving cloth with a
    darker rim, and the pole it hangs from on the right."""
    w, h = 280, 104
    c = Canvas(w, h)
    top = [(10 + i * 12.5, 12 + 6 * math.sin(i * 0.7)) for i in range(21)]
    bottom = [(x, y + 74) for x, y in reversed(top)]
    c.poly(top + bottom, (178, 178, 178, 255))
    inner_top = [(x, y + 6) for x, y in top[1:-1]]
    inner_bottom = [(x, y - 6) for x, y in bottom[1:-1]]
    c.poly(inner_top + inner_bottom, (255, 255, 255, 255))
    for i in range(2, 19, 4):
        x, y = top[i]
        c.line([(x, y + 10), (x, y + 66)], (232, 232, 232, 255), 10)
    c.line([(266, 4), (266, 100)], (150, 150, 150, 255), 6)
    return c.done(outline=3)


def casa():
    """A house in two pictures, 220 x 220 each, drawn to lie exactly over one another: the coloured part
    (walls in white, roof in light grey, which the game's colour tints) and the details over it (outline,
    door, windows, chimney, the roof's edge)."""
    w = h = 220
    walls = [(42, 104), (178, 104), (178, 204), (42, 204)]
    roof = [(20, 110), (110, 26), (200, 110)]
    colore = Canvas(w, h)
    colore.poly(walls, (255, 255, 255, 255))
    colore.poly(roof, (214, 214, 214, 255))
    dettagli = Canvas(w, h)
    dettagli.line(walls + [walls[0]], INK, 5)
    dettagli.line(roof + [roof[0]], INK, 5)
    # The chimney stands on the roof, over its outline: its foot follows the roof's slope.
    def on_roof(x):
        return 26 + (x - 110) * 84 / 90 - 2
    chimney = [(140, 36), (164, 36), (164, on_roof(164)), (140, on_roof(140))]
    dettagli.poly(chimney, (150, 150, 156, 255), INK, 3)
    dettagli.rect((136, 28, 168, 38), (120, 120, 128, 255), outline=INK, width=3)
    dettagli.line([(20, 110), (200, 110)], INK, 4)
    # Door and windows.
    dettagli.rect((94, 144, 126, 204), (146, 96, 58, 255), radius=6, outline=INK, width=3)
    dettagli.circle(119, 176, 3, (236, 200, 90, 255))
    for x in (56, 138):
        dettagli.rect((x, 126, x + 28, 156), (206, 236, 250, 255), outline=INK, width=3)
        dettagli.line([(x + 14, 126), (x + 14, 156)], INK, 2.5)
        dettagli.line([(x, 141), (x + 28, 141)], INK, 2.5)
    dettagli.rect((34, 202, 186, 212), (120, 160, 90, 255), radius=5)
    return colore.done(), dettagli.done()


def mongolfiera():
    """The hot-air balloon, 200 x 250: striped envelope, a white round badge for the number, ropes and a wicker
    basket."""
    w, h = 200, 250
    c = Canvas(w, h)
    cx, cy, r = 100, 92, 84
    body = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in range(-200, 21, 5)]
    body += [(cx + 36, 200), (cx - 36, 200)]
    c.poly(body, INK)
    inner = [(cx + (r - 5) * math.cos(math.radians(a)), cy + (r - 5) * math.sin(math.radians(a)))
             for a in range(-200, 21, 5)] + [(cx + 32, 195), (cx - 32, 195)]
    c.poly(inner, (250, 246, 236, 255))
    # Gores: coloured stripes that keep clear of the game's eight colours (soft teal and cream).
    for k, col in ((-0.55, (150, 214, 206, 255)), (0.0, (252, 214, 170, 255)), (0.55, (150, 214, 206, 255))):
        pts = []
        for t in range(0, 21):
            y = cy - r + 6 + t * (200 - (cy - r + 6)) / 20
            half = math.sqrt(max(0.0, r * r - (y - cy) ** 2)) if y < cy else r - (y - cy) * (r - 36) / (200 - cy)
            pts.append((cx + k * half - 9 * (1 - abs(k)) - 8, y))
        pts += [(x + 18 + 6 * (1 - abs(k)), y) for x, y in reversed(pts)]
        c.poly(pts, col)
    c.circle(cx, cy - 4, 50, INK)
    c.circle(cx, cy - 4, 46, (255, 255, 255, 255))
    for x0, x1 in ((cx - 34, cx - 22), (cx + 34, cx + 22)):
        c.line([(x0, 200), (x1, 224)], INK, 3)
    c.rect((cx - 26, 222, cx + 26, 246), (186, 132, 74, 255), radius=5, outline=INK, width=3)
    c.line([(cx - 24, 232), (cx + 24, 232)], (150, 100, 52, 255), 2.5)
    return c.done(outline=3)


def prato():
    """The meadow's edge where the houses stand, 1960 x 140: rolling grass over the meadow's own colour (the
    scene fills the rest below with it)."""
    w, h = 1960, 140
    c = Canvas(w, h)
    edge = [(0, h)]
    for i in range(0, 41):
        x = i * w / 40
        edge.append((x, 46 + 22 * math.sin(i * 0.45) + 8 * math.sin(i * 1.7)))
    edge.append((w, h))
    c.poly(edge, (150, 196, 128, 255))
    low = [(x, y + 26) for x, y in edge[1:-1]]
    c.poly([(0, h)] + low + [(w, h)], (186, 216, 160, 255))
    return c.done()


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--sheet", help="also write a contact sheet of every picture to this PNG")
    args = ap.parse_args(argv)
    written = [emoji.save(ninja(p), NINJA / f"{p}.png") for p in ("1", "2", "3", "w")]
    written += [emoji.save(sasso(228, 156), NINJA / "Risorsa 1.png"),
                emoji.save(sasso(228, 156, "#c9d89a"), NINJA / "Risorsa 2.png"),
                emoji.save(sasso(240, 158, "#e2d6c4"), NINJA / "Partenza.png"),
                emoji.save(sasso(250, 164, "#d8e0b0", ciuffo=True), NINJA / "RisorsaDx.png"),
                emoji.save(emoji.picture(["steaming bowl"], (128, 128), padding=0.02), NINJA / "Ramen.png"),
                emoji.save(ceppo(), NINJA / "Supporto.png"),
                emoji.save(onda(), NINJA / "Onda.png"),
                emoji.save(riva(), NINJA / "Riva.png")]
    colore, dettagli = casa()
    written += [emoji.save(aereo(), PLANE / "Aereo.png"), emoji.save(striscione(), PLANE / "Striscione.png"),
                emoji.save(colore, PLANE / "CasaColore.png"), emoji.save(dettagli, PLANE / "Casa.png"),
                emoji.save(mongolfiera(), PLANE / "Mongolfiera.png"), emoji.save(prato(), PLANE / "Prato.png"),
                emoji.save(emoji.picture(["cloud"], (220, 150), padding=0.02), PLANE / "Nuvola.png"),
                emoji.save(emoji.picture(["sun"], (150, 150), padding=0.02), PLANE / "Sole.png")]
    # The plane's pictures are white and light grey: on the pond's blue they show.
    emoji.report(written, args.sheet, cell=240, cols=6, ground=WATER)


if __name__ == "__main__":
    main()
