#!/usr/bin/env python3
"""Draws the pictures of the number balance (mathematics): the classroom wall behind it, the stand with its
foot, the cup (the little circle the child drops a symbol into), the brass beam and its pivot, the weight
that hangs from each end (its number is written by the scene), the three symbols ">", "<", "=" and the
preview card's still.

    scripts/assets/make_numeri_art.py

Everything is drawn as shapes; the symbols are white discs with a dark ring and a dark sign, so the scene's
tint (cream at rest, green after a right answer, red after a wrong one) colours the disc and keeps the sign
readable. Sizes are about those on screen at 1920 x 1080 (108 pixels a world unit).

Needs python3-pil (Debian).
"""

import math
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import make_emoji_art as emoji  # noqa: E402,F401  (first: it moves the run over to the python3 that has Pillow)
from make_attenzione_art import Canvas  # noqa: E402
from PIL import Image  # noqa: E402

ROOT = HERE.parent.parent
OUT = ROOT / "assets" / "images" / "DisciplineScolastiche" / "Matematica" / "Numeri"
INK = (30, 52, 92, 255)
BRASS = (214, 160, 62, 255)
BRASS_LIGHT = (246, 206, 112, 255)
BRASS_DARK = (150, 102, 32, 255)
IRON = (70, 78, 92, 255)
IRON_LIGHT = (112, 122, 140, 255)
IRON_DARK = (44, 50, 62, 255)
WOOD = (150, 98, 56, 255)
WOOD_DARK = (104, 64, 34, 255)
WHITE = (255, 255, 255, 255)


def sfondo():
    """A pale classroom wall with a wainscot and a floor, quiet enough for the balance to stand out."""
    w, h = 1920, 1080
    c = Canvas(w, h)
    c.rect((0, 0, w, h), (244, 236, 214, 255))
    for x in range(0, w, 96):
        c.rect((x, 0, x + 48, 700), (238, 229, 204, 255))
    c.rect((0, 700, w, 760), (196, 150, 104, 255))
    c.rect((0, 760, w, 900), (222, 186, 140, 255))
    c.rect((0, 900, w, h), (170, 120, 80, 255))
    for x in range(-200, w + 200, 180):
        c.line([(x, 900), (x + 120, h)], (150, 104, 66, 255), 4)
    # A few number cards pinned high on the wall, as in a primary classroom.
    colori = [(255, 196, 120, 255), (150, 210, 240, 255), (190, 230, 160, 255), (250, 170, 190, 255)]
    for i, cifra in enumerate("1234"):
        x = 120 + i * 150
        c.rect((x, 60, x + 110, 170), colori[i], radius=14)
        c.circle(x + 55, 70, 8, (200, 60, 60, 255))
    return c.done()


def supporto():
    """The stand: a wooden foot and a brass column up to the beam's pivot, the cup's ring on it."""
    w, h = 389, 778
    c = Canvas(w, h)
    cx = w / 2
    c.rect((cx - 24, 40, cx + 24, h - 70), BRASS_DARK, radius=18)
    c.rect((cx - 18, 40, cx + 14, h - 70), BRASS, radius=14)
    c.rect((cx - 12, 50, cx - 4, h - 80), BRASS_LIGHT, radius=4)
    c.poly([(cx - 60, h - 110), (cx + 60, h - 110), (cx + 90, h - 60), (cx - 90, h - 60)], BRASS_DARK)
    c.rect((20, h - 70, w - 20, h - 10), WOOD_DARK, radius=20)
    c.rect((28, h - 66, w - 28, h - 26), WOOD, radius=16)
    return c.done()


def cerchio():
    """The cup: a brass ring around a pale dish with a dashed inner line, where the symbol goes."""
    lato = 206
    c = Canvas(lato, lato)
    r = lato / 2
    c.circle(r, r, r - 4, BRASS_DARK)
    c.circle(r, r, r - 16, BRASS)
    c.circle(r, r, r - 28, (255, 248, 226, 255))
    for i in range(16):
        a0 = i * 2 * math.pi / 16
        a1 = a0 + math.pi / 20
        pts = [(r + (r - 40) * math.cos(a), r + (r - 40) * math.sin(a)) for a in (a0, (a0 + a1) / 2, a1)]
        c.line(pts, (214, 180, 120, 255), 4)
    return c.done()


def asta():
    """The beam: a brass bar, thicker in the middle, with a hook ring at each end."""
    w, h = 1069, 97
    c = Canvas(w, h)
    m = h / 2
    c.poly([(30, m - 10), (w / 2, m - 22), (w - 30, m - 10), (w - 30, m + 10), (w / 2, m + 22), (30, m + 10)],
           BRASS_DARK)
    c.poly([(34, m - 6), (w / 2, m - 17), (w - 34, m - 6), (w - 34, m + 2), (w / 2, m + 8), (34, m + 2)],
           BRASS)
    c.line([(60, m - 6), (w / 2, m - 14), (w - 60, m - 6)], BRASS_LIGHT, 4)
    for x in (34, w - 34):
        c.circle(x, m, 22, BRASS_DARK)
        c.circle(x, m, 12, (0, 0, 0, 0))
    # Clear the rings' middles.
    img = c.done()
    return img


def perno():
    lato = 76
    c = Canvas(lato, lato)
    c.circle(lato / 2, lato / 2, lato / 2 - 3, BRASS_DARK)
    c.circle(lato / 2, lato / 2, lato / 2 - 12, BRASS_LIGHT)
    c.circle(lato / 2, lato / 2, 8, BRASS_DARK)
    return c.done()


def peso():
    """A weight hanging from the end: a hook, two cords to a small bar, and an iron weight with a handle;
    its face is left plain for the number the scene writes on it."""
    w, h = 313, 335
    c = Canvas(w, h)
    cx = w / 2
    c.arc((cx - 16, -4, cx + 16, 28), 0, 360, BRASS_DARK, 6)
    c.line([(cx, 26), (cx - 70, 120)], INK, 4)
    c.line([(cx, 26), (cx + 70, 120)], INK, 4)
    c.arc((cx - 34, 104, cx + 34, 172), 180, 360, IRON_DARK, 14)
    top, bottom = 150, 318
    c.poly([(cx - 112, top), (cx + 112, top), (cx + 146, bottom), (cx - 146, bottom)], IRON_DARK)
    c.poly([(cx - 104, top + 8), (cx + 104, top + 8), (cx + 134, bottom - 8), (cx - 134, bottom - 8)], IRON)
    c.line([(cx - 96, top + 16), (cx + 96, top + 16)], IRON_LIGHT, 6)
    return c.done()


def simbolo(segno):
    """A white disc with a dark ring and the sign drawn as thick strokes."""
    lato = 256
    c = Canvas(lato, lato)
    r = lato / 2
    c.circle(r, r, r - 6, INK)
    c.circle(r, r, r - 20, WHITE)
    t = 26
    if segno == ">":
        c.line([(r - 44, r - 60), (r + 50, r), (r - 44, r + 60)], INK, t)
    elif segno == "<":
        c.line([(r + 44, r - 60), (r - 50, r), (r + 44, r + 60)], INK, t)
    else:
        c.line([(r - 56, r - 30), (r + 56, r - 30)], INK, t)
        c.line([(r - 56, r + 30), (r + 56, r + 30)], INK, t)
    return c.done()


def anteprima(parti):
    """The preview card's still: the balance with 7 and 12, and the three symbols beside it."""
    w, h = 960, 540
    img = parti["Sfondo"].resize((w, h), Image.LANCZOS)
    k = 0.5

    def metti(pic, cx, cy, angle=0):
        p = pic.resize((max(1, int(pic.width * k)), max(1, int(pic.height * k))), Image.LANCZOS)
        if angle:
            p = p.rotate(angle, resample=Image.BICUBIC, expand=True)
        img.alpha_composite(p, (int(cx - p.width / 2), int(cy - p.height / 2)))

    u = 108 * k
    ox, oy = w / 2, h / 2
    px, py = ox - 2.03 * u, oy - 2.55 * u
    metti(parti["Supporto"], px, oy + 0.85 * u)
    metti(parti["Cerchio"], px, oy - 0.74 * u)
    metti(parti["Peso"], px - 4.3 * u, py + 1.55 * u)
    metti(parti["Peso"], px + 4.3 * u, py + 1.55 * u)
    metti(parti["Asta"], px, py)
    metti(parti["Perno"], px, py)
    for segno, y in (("SimboloMaggiore", 2.4), ("SimboloMinore", 0.2), ("SimboloUguale", -2.0)):
        metti(parti[segno].convert("RGBA"), ox + 6.5 * u, oy - y * u)
    return img


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    parti = {
        "Sfondo": sfondo(),
        "Supporto": supporto(),
        "Cerchio": cerchio(),
        "Asta": asta(),
        "Perno": perno(),
        "Peso": peso(),
        "SimboloMaggiore": simbolo(">"),
        "SimboloMinore": simbolo("<"),
        "SimboloUguale": simbolo("="),
    }
    for nome, pic in parti.items():
        pic.save(OUT / f"{nome}.png")
    anteprima(parti).save(OUT / "Anteprima.png")
    print(f"{len(parti) + 1} pictures in {OUT.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
