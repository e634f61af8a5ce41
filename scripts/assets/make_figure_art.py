#!/usr/bin/env python3
"""Draws the pictures of the figures exercise (geometry): the ten figures, the three boards (9, 16 and 25
slots), the striker, the felt table behind them and the preview card's still.

    scripts/assets/make_figure_art.py

The figures are white with greys and a dark grey outline, so the hint's tint (the scene multiplies a
colour onto them) colours each one while its shading stays: the five plane figures flat, the five solids in
perspective with lighter and darker faces. Pictures are named after the figures in lower case, as the
exercise names them. Sizes are about those on screen at 1920 x 1080 (108 pixels a world unit).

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
OUT = ROOT / "assets" / "images" / "DisciplineScolastiche" / "Geometria" / "Figure"
LATO = 192
BORDO = (58, 62, 72, 255)
BIANCO = (255, 255, 255, 255)
CHIARO = (222, 224, 228, 255)
GRIGIO = (176, 180, 188, 255)
SCURO = (132, 136, 146, 255)
W = 7


def poligono(n, r, cx, cy, rot=-math.pi / 2):
    return [(cx + r * math.cos(rot + 2 * math.pi * i / n), cy + r * math.sin(rot + 2 * math.pi * i / n))
            for i in range(n)]


def piana(nome):
    c = Canvas(LATO, LATO)
    m = LATO / 2
    if nome == "cerchio":
        c.circle(m, m, 80, BIANCO, BORDO, W)
    elif nome == "esagono":
        c.poly(poligono(6, 84, m, m, 0), BIANCO, BORDO, W)
    elif nome == "pentagono":
        c.poly(poligono(5, 86, m, m + 6), BIANCO, BORDO, W)
    elif nome == "quadrato":
        c.rect((26, 26, LATO - 26, LATO - 26), BIANCO, outline=BORDO, width=W)
    elif nome == "rettangolo":
        c.rect((10, 52, LATO - 10, LATO - 52), BIANCO, outline=BORDO, width=W)
    return c.done()


def solida(nome):
    c = Canvas(LATO, LATO)
    m = LATO / 2
    if nome == "cilindro":
        c.rect((40, 40, LATO - 40, 152), CHIARO)
        c.ellipse((40, 128, LATO - 40, 176), CHIARO, BORDO, W)
        c.rect((40, 40, LATO - 40, 152), CHIARO)
        c.rect((44, 40, 76, 152), BIANCO)
        c.rect((120, 40, LATO - 44, 152), GRIGIO)
        c.line([(40, 40), (40, 152)], BORDO, W)
        c.line([(LATO - 40, 40), (LATO - 40, 152)], BORDO, W)
        c.arc((40, 128, LATO - 40, 176), 0, 180, BORDO, W)
        c.ellipse((40, 16, LATO - 40, 64), BIANCO, BORDO, W)
    elif nome == "cono":
        c.poly([(m, 14), (36, 152), (LATO - 36, 152)], CHIARO)
        c.poly([(m, 14), (36, 152), (m - 10, 170)], BIANCO)
        c.poly([(m, 14), (m + 30, 168), (LATO - 36, 152)], GRIGIO)
        c.ellipse((36, 130, LATO - 36, 176), CHIARO)
        c.arc((36, 130, LATO - 36, 176), 0, 180, BORDO, W)
        c.arc((36, 130, LATO - 36, 176), 180, 360, SCURO, 3)
        c.line([(m, 14), (36, 153)], BORDO, W)
        c.line([(m, 14), (LATO - 36, 153)], BORDO, W)
    elif nome == "cubo":
        a, b, d = 30, 128, 40
        front = [(a, a + d), (a + b - d + 10, a + d), (a + b - d + 10, LATO - 22), (a, LATO - 22)]
        top = [(a, a + d), (a + d, a), (LATO - 22, a), (a + b - d + 10, a + d)]
        side = [(a + b - d + 10, a + d), (LATO - 22, a), (LATO - 22, LATO - 22 - d), (a + b - d + 10, LATO - 22)]
        c.poly(front, BIANCO, BORDO, W)
        c.poly(top, CHIARO, BORDO, W)
        c.poly(side, GRIGIO, BORDO, W)
    elif nome == "piramide":
        apice = (m, 14)
        sx, fr, dx, re = (22, 150), (86, 176), (LATO - 22, 150), (120, 128)
        c.poly([apice, sx, fr], BIANCO, BORDO, W)
        c.poly([apice, fr, dx], GRIGIO, BORDO, W)
        c.line([apice, re], SCURO, 3)
        c.line([sx, re, dx], SCURO, 3)
        c.poly([apice, sx, fr], BIANCO, BORDO, W)
        c.poly([apice, fr, dx], GRIGIO, BORDO, W)
    elif nome == "prisma":
        fr = [(20, 160), (98, 160), (59, 40)]
        dietro = [(x + 70, y - 26) for x, y in fr]
        c.poly([fr[1], dietro[1], dietro[2], fr[2]], GRIGIO, BORDO, W)
        c.poly([fr[2], dietro[2], dietro[0], fr[0]], CHIARO, BORDO, W)
        c.poly(fr, BIANCO, BORDO, W)
    return c.done()


def tabellone(lato_caselle):
    """A light wooden board with round recesses, one per slot."""
    px = {3: 680, 4: 728, 5: 724}[lato_caselle]
    c = Canvas(px, px)
    c.rect((0, 0, px, px), (150, 100, 60, 255), radius=36)
    c.rect((12, 12, px - 12, px - 12), (214, 172, 118, 255), radius=28)
    for i in range(0, px, 46):
        c.line([(20, 20 + i), (px - 20, 26 + i)], (204, 160, 106, 255), 3)
    passo = (px - 32) / lato_caselle
    for r in range(lato_caselle):
        for k in range(lato_caselle):
            cx, cy = 16 + passo * (k + 0.5), 16 + passo * (r + 0.5)
            c.circle(cx, cy, passo * 0.46, (188, 142, 92, 255))
            c.circle(cx, cy, passo * 0.42, (238, 226, 206, 255))
    return c.done()


def cassino():
    """The striker: a red rubber stamp with a wooden knob and a white plate for the figure's name."""
    w, h = 367, 147
    c = Canvas(w, h)
    c.rect((150, 0, w - 150, 34), (132, 84, 46, 255), radius=14)
    c.rect((20, 26, w - 20, h - 6), (176, 36, 44, 255), radius=26)
    c.rect((28, 30, w - 28, h - 14), (216, 56, 60, 255), radius=22)
    c.rect((42, 44, w - 42, h - 26), (255, 255, 255, 255), radius=14)
    return c.done()


def sfondo():
    w, h = 1920, 1080
    c = Canvas(w, h)
    c.rect((0, 0, w, h), (58, 120, 84, 255))
    for y in range(0, h, 12):
        c.line([(0, y), (w, y + 6)], (62, 126, 88, 255), 2)
    c.rect((0, h - 150, w, h), (48, 104, 72, 255))
    return c.done()


def anteprima(parti):
    img = parti["Sfondo"].resize((960, 540), Image.LANCZOS)
    t = parti["Tabellone9"].resize((300, 300), Image.LANCZOS)
    img.alpha_composite(t, (330, 40))
    nomi = ["cerchio", "quadrato", "cerchio", "esagono", "cerchio", "pentagono", "cerchio", "cerchio", "rettangolo"]
    for i, n in enumerate(nomi):
        f = parti[n].resize((80, 80), Image.LANCZOS)
        img.alpha_composite(f, (330 + 16 + (i % 3) * 95, 40 + 16 + (i // 3) * 95))
    s = parti["Cassino"].resize((184, 74), Image.LANCZOS)
    img.alpha_composite(s, (388, 440))
    return img


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    parti = {}
    for nome in ["cerchio", "esagono", "pentagono", "quadrato", "rettangolo"]:
        parti[nome] = piana(nome)
    for nome in ["cilindro", "cono", "cubo", "piramide", "prisma"]:
        parti[nome] = solida(nome)
    for n in (3, 4, 5):
        parti[f"Tabellone{n * n}"] = tabellone(n)
    parti["Cassino"] = cassino()
    parti["Sfondo"] = sfondo()
    for nome, pic in parti.items():
        pic.save(OUT / f"{nome}.png")
    anteprima(parti).save(OUT / "Anteprima.png")
    print(f"{len(parti) + 1} pictures in {OUT.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
