#!/usr/bin/env python3
"""Draws the pictures of the artworks exercise (art): 52 works, four for each of the thirteen epochs, and the
museum's pieces (pediment, floor sign, slot frame, shutter, platform, plaque) with the parameter screen's
preview still.

    scripts/assets/make_opere_darte_art.py                     # every picture
    scripts/assets/make_opere_darte_art.py --sheet /tmp/opere.png   # also one contact sheet of the 52 works

Each work is a flat rendition, drawn as shapes, of a public-domain work a school book shows for its epoch
(the cave bison, the ziggurat of Ur, the Chimera of Arezzo, the Parthenon, the Colosseum, a Gothic cathedral,
the dome of Florence's cathedral, the Mona Lisa, Mondrian's grid...); the twentieth-century works are by
authors dead over 70 years, and the four contemporary works are original drawings of the project in the
manner of their kind (a street mural, a pop portrait, a steel sculpture, a museum of curved forms). Paintings
stand in a gold frame, buildings on their own patch of sky, statues on a small plinth, on a transparent
ground: a square of 320 x 320 RGBA, the exercise's piece and slot size. The titles are the file names (the
exercise's lists in src/subjects/opere_darte/regole_opere_darte.cpp name the same titles).

Needs Debian's python3-pil (and fonts-dejavu-core for the pediment's word); moves over to /usr/bin/python3
when the python3 in PATH lacks Pillow.
"""

import argparse
import math
import os
import random
import sys
from pathlib import Path

try:
    from PIL import Image, ImageDraw, ImageFont
except ImportError:  # pragma: no cover - the table below is read without Pillow (the picture manifest)
    Image = ImageDraw = ImageFont = None

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "images" / "DisciplineScolastiche" / "Arte" / "RiconosciLeOpereDarte"
LATO = 320
K = 4  # supersampling
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

ORO = (201, 162, 60)
ORO_SCURO = (140, 104, 30)
NERO = (30, 28, 30)
BIANCO = (255, 255, 255)
CIELO = (170, 212, 240)
MARMO = (236, 232, 222)
MARMO_OMBRA = (196, 190, 178)
BRONZO = (120, 84, 46)
BRONZO_LUCE = (168, 122, 70)
TERRACOTTA = (196, 110, 62)
PELLE = (232, 190, 150)


class Tela:
    """A drawing in units of 0..100 on a square picture, supersampled."""

    def __init__(self):
        self.n = LATO * K
        self.img = Image.new("RGBA", (self.n, self.n), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def s(self, v):
        return v * self.n / 100

    def pts(self, pts):
        return [(self.s(x), self.s(y)) for x, y in pts]

    def rect(self, x0, y0, x1, y1, fill, r=0, outline=None, w=0):
        self.d.rounded_rectangle((self.s(x0), self.s(y0), self.s(x1), self.s(y1)), radius=self.s(r), fill=fill,
                                 outline=outline, width=int(self.s(w)))

    def ell(self, cx, cy, rx, ry, fill, outline=None, w=0):
        self.d.ellipse((self.s(cx - rx), self.s(cy - ry), self.s(cx + rx), self.s(cy + ry)), fill=fill,
                       outline=outline, width=int(self.s(w)))

    def poly(self, pts, fill, outline=None, w=0):
        self.d.polygon(self.pts(pts), fill=fill)
        if outline:
            self.line(pts + [pts[0]], outline, w)

    def line(self, pts, fill, w):
        self.d.line(self.pts(pts), fill=fill, width=max(1, int(self.s(w))), joint="curve")

    def arc(self, cx, cy, rx, ry, a0, a1, fill, w):
        self.d.arc((self.s(cx - rx), self.s(cy - ry), self.s(cx + rx), self.s(cy + ry)), a0, a1, fill=fill,
                   width=max(1, int(self.s(w))))

    def pieslice(self, cx, cy, rx, ry, a0, a1, fill):
        self.d.pieslice((self.s(cx - rx), self.s(cy - ry), self.s(cx + rx), self.s(cy + ry)), a0, a1, fill=fill)

    def fine(self):
        return self.img.resize((LATO, LATO), Image.LANCZOS)


# ---- settings every work stands in ----

def quadro(t, sfondo, x0=10, y0=6, x1=90, y1=94):
    """A painting: the gold frame and the canvas's ground; gives the canvas's box."""
    t.rect(x0, y0, x1, y1, ORO_SCURO, r=1.5)
    t.rect(x0 + 1.2, y0 + 1.2, x1 - 1.2, y1 - 1.2, ORO, r=1)
    t.rect(x0 + 5, y0 + 5, x1 - 5, y1 - 5, ORO_SCURO)
    t.rect(x0 + 6, y0 + 6, x1 - 6, y1 - 6, sfondo)
    return x0 + 6, y0 + 6, x1 - 6, y1 - 6


def paesaggio(t, cielo=CIELO, terra=(128, 186, 96), orizzonte=78):
    """A building's patch of sky and ground, rounded."""
    t.rect(2, 2, 98, 98, cielo, r=10)
    t.d.rounded_rectangle((t.s(2), t.s(orizzonte), t.s(98), t.s(98)), radius=t.s(10), fill=terra)
    t.rect(2, orizzonte, 98, orizzonte + 8, terra)


def piedistallo(t, x0=26, x1=74, y=86, colore=(150, 150, 156)):
    """A statue's small plinth."""
    t.rect(x0, y, x1, 97, colore, r=1.5)
    t.rect(x0 - 2, y, x1 + 2, y + 3, tuple(min(255, c + 30) for c in colore), r=1)


def grotta(t):
    """A cave wall: warm rock with blotches."""
    t.rect(4, 8, 96, 92, (214, 178, 128), r=14)
    rng = random.Random(7)
    for _ in range(40):
        x, y = rng.uniform(10, 90), rng.uniform(14, 86)
        t.ell(x, y, rng.uniform(3, 9), rng.uniform(2, 6), (200 + rng.randint(-14, 14), 160 + rng.randint(-14, 14),
                                                           110 + rng.randint(-10, 10)))


# ---- Preistorica ----

def bisonte(t):
    grotta(t)
    rosso, scuro = (164, 62, 34), (50, 30, 24)
    t.ell(52, 50, 28, 17, rosso)  # body
    t.ell(38, 42, 17, 15, rosso)  # hump
    t.ell(22, 54, 9, 10, scuro)  # head
    t.poly([(18, 58), (26, 58), (22, 70)], scuro)  # beard
    t.line([(18, 46), (13, 40), (16, 36)], scuro, 2.2)  # horn
    for x in (34, 42, 64, 72):
        t.poly([(x - 3, 60), (x + 3, 60), (x + 2, 78), (x - 2, 78)], scuro)
    t.line([(80, 46), (88, 58)], scuro, 2)  # tail
    t.arc(52, 50, 28, 17, 200, 340, scuro, 1.6)
    t.arc(38, 42, 17, 15, 180, 300, scuro, 1.6)


def venere_willendorf(t):
    piedistallo(t, 34, 66)
    pietra, ombra = (206, 174, 120), (170, 136, 86)
    t.ell(50, 74, 10, 12, pietra)  # legs
    t.ell(50, 58, 19, 16, pietra)  # belly and hips
    t.ell(43, 44, 8, 9, pietra)  # breasts
    t.ell(57, 44, 8, 9, pietra)
    t.ell(50, 33, 12, 6, pietra)  # shoulders
    t.ell(50, 20, 9, 10, pietra)  # head
    for y in (14, 18, 22, 26):  # the braids round the head
        t.arc(50, y + 2, 9, 3, 190, 350, ombra, 1.4)
    t.ell(50, 60, 2, 2, ombra)  # navel
    t.line([(39, 46), (34, 52)], ombra, 2)
    t.line([(61, 46), (66, 52)], ombra, 2)


def stonehenge(t):
    paesaggio(t, orizzonte=70)
    grigio, scuro = (150, 150, 146), (112, 112, 108)
    for x0, x1, top in ((8, 20, 38), (24, 36, 36), (42, 56, 34), (62, 74, 36), (80, 92, 38)):
        t.rect(x0, top, x1, 76, grigio, r=1.5)
        t.line([(x0 + 2, top + 4), (x0 + 2, 74)], scuro, 1)
    t.rect(22, 30, 58, 37, grigio, r=1)  # lintels
    t.rect(60, 31, 94, 38, grigio, r=1)
    t.rect(6, 32, 21, 38, scuro, r=1)


def cavallo_lascaux(t):
    grotta(t)
    giallo, nero = (206, 140, 58), (40, 30, 24)
    t.ell(52, 52, 26, 14, giallo)
    t.ell(24, 40, 9, 7, nero)  # head
    t.poly([(28, 40), (38, 46), (36, 54), (26, 46)], nero)  # neck
    t.poly([(30, 36), (46, 40), (44, 44), (32, 42)], nero)  # mane
    for x in (34, 42, 64, 72):
        t.line([(x, 60), (x, 78)], nero, 2.6)
    t.arc(52, 52, 26, 14, 180, 360, nero, 1.4)
    t.line([(78, 50), (88, 64)], nero, 2.4)
    for x in (58, 66):  # arrows
        t.line([(x, 20), (x + 6, 32)], nero, 1)
        t.line([(x + 6, 32), (x + 2, 28)], nero, 1)


# ---- Mesopotamica ----

def ziggurat(t):
    paesaggio(t, cielo=(240, 210, 150), terra=(214, 180, 120), orizzonte=80)
    c1, c2, c3 = (170, 120, 70), (190, 140, 84), (206, 160, 100)
    t.rect(10, 60, 90, 82, c1)
    t.rect(22, 42, 78, 60, c2)
    t.rect(34, 28, 66, 42, c3)
    t.rect(42, 20, 58, 28, c2)
    t.poly([(46, 82), (54, 82), (52, 42), (48, 42)], (150, 100, 56))  # the stair
    for y in range(44, 82, 4):
        t.line([(47, y), (53, y)], c3, 0.7)
    for x in range(14, 90, 6):
        t.line([(x, 62), (x, 80)], (150, 104, 60), 0.8)


def porta_ishtar(t):
    paesaggio(t, cielo=(244, 222, 170), terra=(220, 190, 130), orizzonte=84)
    blu, luce = (28, 74, 160), (60, 110, 196)
    t.rect(12, 20, 88, 86, blu)
    for x in range(12, 88, 8):  # battlements
        t.rect(x, 14, x + 5, 21, blu)
    t.rect(34, 46, 66, 86, (46, 34, 28))
    t.pieslice(50, 46, 16, 14, 180, 360, (46, 34, 28))
    for y in range(24, 86, 5):
        t.line([(12, y), (34, y)], luce, 0.4)
        t.line([(66, y), (88, y)], luce, 0.4)
    giallo = (232, 196, 90)
    for x0 in (15, 69):  # the animals in rows
        for y0 in (28, 52, 72):
            t.ell(x0 + 8, y0, 7, 3.5, giallo)
            t.line([(x0 + 3, y0 + 2), (x0 + 3, y0 + 7)], giallo, 1)
            t.line([(x0 + 12, y0 + 2), (x0 + 12, y0 + 7)], giallo, 1)
            t.ell(x0 + 1, y0 - 2, 2.4, 2, giallo)
    t.arc(50, 46, 16, 14, 180, 360, giallo, 1.4)


def hammurabi(t):
    nero, luce = (44, 46, 54), (92, 96, 108)
    t.rect(26, 6, 74, 96, nero, r=4)
    t.pieslice(50, 18, 24, 14, 180, 360, nero)
    t.rect(26, 16, 74, 24, nero)
    # the relief: the seated god and the standing king
    t.rect(52, 22, 64, 38, luce, r=2)
    t.ell(58, 18, 3.5, 3.5, luce)
    t.rect(52, 36, 68, 40, luce)
    t.ell(40, 20, 3.5, 3.5, luce)
    t.rect(37, 24, 43, 40, luce, r=1.5)
    t.line([(43, 28), (50, 24)], luce, 1.4)
    # the lines of the laws in wedges
    rng = random.Random(3)
    for y in range(46, 92, 4):
        x = 30
        while x < 70:
            w = rng.uniform(1.2, 2.4)
            t.poly([(x, y), (x + w, y), (x + w / 2, y + 2)], luce)
            x += w + rng.uniform(0.8, 1.8)


def toro_alato(t):
    piedistallo(t, 14, 86, 88, (176, 170, 156))
    pietra, ombra = (204, 196, 176), (150, 142, 124)
    t.rect(22, 46, 78, 66, pietra, r=4)  # body
    for x in (24, 34, 60, 70, 78):
        t.rect(x - 3, 64, x + 3, 88, pietra)
        t.rect(x - 3.6, 84, x + 3.6, 88, ombra)
    t.poly([(30, 46), (86, 20), (88, 28), (70, 48)], pietra)  # the wing, up and back
    for i in range(6):
        t.line([(34 + i * 8, 44 - i * 2), (84, 24 + i * 3)], ombra, 0.8)
    t.rect(12, 24, 28, 50, pietra, r=3)  # the human head
    t.rect(12, 14, 28, 26, ombra, r=1)  # the tall crown
    for y in range(36, 52, 3):  # the curled beard
        t.line([(13, y), (27, y)], ombra, 1)
    t.ell(18, 30, 1.4, 1.2, NERO)


# ---- Etrusca ----

def chimera(t):
    piedistallo(t, 18, 84, 88, (110, 110, 114))
    b, l = BRONZO, BRONZO_LUCE
    t.ell(52, 58, 26, 12, b)  # the lion's body
    for x in (34, 42, 62, 72):
        t.rect(x - 3, 62, x + 3, 88, b)
    t.ell(24, 46, 13, 14, b)  # the mane
    for a in range(0, 360, 30):
        x, y = 24 + 14 * math.cos(math.radians(a)), 46 + 15 * math.sin(math.radians(a))
        t.ell(x, y, 3, 3, b)
    t.ell(20, 48, 7, 6, l)
    t.poly([(12, 52), (20, 50), (14, 58)], (60, 30, 20))  # the open jaws
    t.ell(20, 44, 1.4, 1.4, NERO)
    t.rect(52, 34, 58, 48, b)  # the goat rising from the back
    t.ell(55, 32, 5, 4, l)
    t.line([(55, 29), (62, 20), (66, 22)], b, 2)
    t.line([(54, 29), (58, 18), (62, 18)], b, 2)
    t.line([(78, 56), (88, 44), (84, 34), (76, 30)], b, 2.6)  # the snake tail
    t.ell(75, 30, 3, 2.4, l)


def sarcofago_sposi(t):
    tc, sc = TERRACOTTA, (150, 76, 40)
    t.rect(10, 68, 90, 94, sc, r=2)  # the couch
    t.rect(8, 64, 92, 70, tc, r=2)
    for x in (16, 84):
        t.rect(x - 4, 70, x + 4, 94, tc)
    t.ell(50, 62, 36, 6, (222, 200, 170))  # the cushion and blanket
    t.ell(38, 46, 10, 14, (224, 150, 100))  # the woman
    t.ell(38, 28, 6, 7, tc)
    t.ell(38, 24, 6.5, 4, NERO)
    t.ell(62, 46, 12, 15, (180, 96, 56))  # the man, his arm round her
    t.ell(62, 27, 6, 7, tc)
    t.ell(62, 23, 6, 4, NERO)
    t.poly([(58, 31), (66, 31), (62, 37)], NERO)  # his beard
    t.line([(54, 40), (42, 38)], tc, 3)
    t.line([(70, 46), (74, 56)], tc, 3)
    t.line([(32, 46), (30, 56)], tc, 3)


def lupa(t):
    piedistallo(t, 16, 84, 88, (110, 110, 114))
    b, l = BRONZO, BRONZO_LUCE
    t.ell(50, 44, 28, 11, b)
    for x in (28, 36, 64, 72):
        t.rect(x - 2.6, 48, x + 2.6, 88, b)
    t.poly([(20, 40), (10, 34), (6, 40), (14, 46), (24, 48)], b)  # head and snout
    t.poly([(16, 34), (18, 26), (22, 34)], b)  # ear
    t.ell(14, 38, 1.2, 1.2, NERO)
    for x in range(30, 70, 6):
        t.line([(x, 36), (x + 3, 42)], l, 0.8)  # the mane's curls
    t.line([(78, 42), (88, 56)], b, 2.6)
    for cx in (42, 56):  # the twins
        t.ell(cx, 74, 5, 4, l)
        t.ell(cx + (-3 if cx == 42 else 3), 66, 3, 3, l)
        t.rect(cx - 4, 76, cx + 4, 88, l, r=2)


def apollo_veio(t):
    piedistallo(t, 30, 70, 88, (140, 96, 64))
    tc, sc = TERRACOTTA, (150, 76, 40)
    t.poly([(38, 34), (62, 34), (70, 86), (30, 86)], tc)  # the robe
    for x in range(36, 66, 6):
        t.line([(x, 40), (x + 2, 84)], sc, 1)
    t.poly([(52, 60), (66, 86), (58, 86)], sc)  # the striding leg
    t.ell(50, 22, 7, 8, tc)
    for dx in (-6, -2, 2, 6):  # the braids on the shoulders
        t.line([(50 + dx, 26), (50 + dx * 1.3, 40)], NERO, 1.6)
    t.ell(50, 18, 7, 4, NERO)
    t.arc(50, 24, 3, 2, 20, 160, NERO, 0.8)  # the smile
    t.line([(38, 36), (30, 50)], tc, 4)
    t.line([(62, 36), (70, 50)], tc, 4)


# ---- Greca ----

def partenone(t):
    paesaggio(t, orizzonte=82)
    t.rect(8, 74, 92, 84, MARMO_OMBRA)
    t.rect(10, 70, 90, 75, MARMO)
    t.rect(12, 34, 88, 42, MARMO)
    t.poly([(10, 34), (50, 16), (90, 34)], MARMO, MARMO_OMBRA, 1)
    t.poly([(20, 32), (50, 20), (80, 32)], MARMO_OMBRA)
    for i in range(8):
        x = 15 + i * 10
        t.rect(x, 42, x + 6, 70, MARMO)
        t.line([(x + 2, 44), (x + 2, 68)], MARMO_OMBRA, 0.6)
        t.line([(x + 4, 44), (x + 4, 68)], MARMO_OMBRA, 0.6)


def discobolo(t):
    piedistallo(t, 30, 72)
    m, o = MARMO, MARMO_OMBRA
    t.ell(48, 50, 9, 12, m)  # torso, bent forward
    t.ell(40, 36, 5.5, 6, m)  # head, turned back
    t.line([(52, 44), (66, 30), (72, 18)], m, 5)  # the arm swung back and up
    t.ell(74, 14, 6, 6, o)  # the disc
    t.line([(42, 50), (34, 62), (40, 66)], m, 4.5)  # the other arm
    t.line([(48, 60), (42, 74), (38, 86)], m, 6)  # legs
    t.line([(52, 60), (62, 72), (58, 86)], m, 6)
    t.ell(40, 33, 5.5, 3, o)


def anfora(t):
    arancio, nero = (214, 120, 58), NERO
    t.poly([(40, 12), (60, 12), (58, 22), (74, 34), (76, 56), (64, 80), (58, 84), (42, 84), (36, 80), (24, 56),
            (26, 34), (42, 22)], arancio)
    t.rect(38, 8, 62, 13, nero, r=1)
    t.rect(42, 84, 58, 90, nero)
    t.rect(34, 89, 66, 94, nero, r=1)
    t.arc(30, 28, 8, 10, 90, 270, nero, 2.4)  # handles
    t.arc(70, 28, 8, 10, 270, 90, nero, 2.4)
    t.rect(26, 34, 74, 37, nero)
    t.rect(28, 64, 72, 67, nero)
    # two warriors in black figures
    for cx, dirz in ((40, 1), (60, -1)):
        t.ell(cx, 41, 2.4, 2.6, nero)
        t.poly([(cx - 3, 44), (cx + 3, 44), (cx + 4, 54), (cx - 4, 54)], nero)
        t.line([(cx - 2, 54), (cx - 4, 63)], nero, 1.4)
        t.line([(cx + 2, 54), (cx + 4, 63)], nero, 1.4)
        t.ell(cx + 5 * dirz, 50, 4, 5, nero)  # shield
        t.line([(cx - 4 * dirz, 40), (cx + 6 * dirz, 58)], nero, 0.9)  # spear
    for x in range(30, 72, 4):
        t.line([(x, 70), (x + 2, 76)], nero, 0.8)


def venere_milo(t):
    piedistallo(t, 34, 66)
    m, o = MARMO, MARMO_OMBRA
    t.ell(50, 16, 6, 7, m)
    t.ell(50, 12, 6, 3.4, o)
    t.rect(47, 22, 53, 28, m)
    t.ell(50, 38, 11, 12, m)  # torso, no arms
    t.ell(44.5, 36, 3, 3, o)
    t.ell(55.5, 36, 3, 3, o)
    t.poly([(38, 50), (62, 48), (66, 86), (34, 86)], m)  # the drapery
    for i in range(6):
        t.line([(38 + i * 5, 52 + i), (36 + i * 6, 84)], o, 1)
    t.poly([(38, 48), (62, 46), (62, 52), (38, 54)], o)


# ---- Romana ----

def colosseo(t):
    paesaggio(t, orizzonte=84)
    pietra, buio, ombra = (222, 196, 150), (120, 92, 62), (190, 164, 118)
    t.poly([(6, 84), (6, 30), (60, 22), (94, 30), (94, 84)], pietra)
    t.poly([(70, 84), (70, 34), (94, 40), (94, 84)], ombra)  # the broken side, lower
    for riga, (y0, y1) in enumerate(((70, 84), (54, 68), (38, 52))):
        for i in range(9):
            x = 8 + i * 9.6
            if riga == 2 and x > 66:
                continue
            t.rect(x + 1.5, y0 + 2, x + 7, y1, buio)
            t.pieslice(x + 4.25, y0 + 2.5, 2.75, 2.5, 180, 360, buio)
        t.rect(6, y1, 94, y1 + 1.4, ombra)
    t.rect(6, 28, 66, 36, pietra)
    for i in range(8):
        t.rect(9 + i * 7, 30, 12 + i * 7, 34, ombra)


def pantheon(t):
    paesaggio(t, orizzonte=84)
    pietra, ombra = (222, 210, 184), (170, 156, 130)
    t.pieslice(60, 36, 30, 22, 180, 360, ombra)  # the dome behind
    t.rect(30, 34, 90, 80, (204, 190, 164))
    t.rect(8, 40, 62, 46, pietra)
    t.poly([(6, 40), (35, 22), (64, 40)], pietra, ombra, 1)
    t.poly([(14, 38), (35, 26), (56, 38)], ombra)
    for i in range(8):
        x = 9 + i * 6.6
        t.rect(x, 46, x + 4, 80, pietra)
    t.rect(6, 80, 92, 86, ombra)


def colonna_traiana(t):
    paesaggio(t, orizzonte=88)
    pietra, ombra = (226, 216, 196), (176, 164, 140)
    t.rect(32, 72, 68, 90, pietra)
    t.rect(30, 70, 70, 74, ombra)
    t.rect(40, 16, 60, 70, pietra)
    for i in range(12):  # the spiral band of reliefs
        y = 18 + i * 4.4
        t.line([(40, y + 4), (60, y)], ombra, 1)
        t.ell(44 + (i % 3) * 6, y + 2, 1, 1, ombra)
    t.rect(37, 12, 63, 16, ombra)
    t.rect(46, 4, 54, 12, BRONZO)  # the statue on top
    t.ell(50, 3.5, 2.2, 2.2, BRONZO)


def acquedotto(t):
    paesaggio(t, terra=(120, 170, 96), orizzonte=80)
    pietra, buio = (214, 188, 140), (90, 140, 190)
    t.rect(2, 80, 98, 92, (80, 140, 200))  # the river
    t.rect(4, 30, 96, 80, pietra)
    for i in range(5):  # the lower arches, tall
        x = 6 + i * 18
        t.rect(x + 2, 60, x + 16, 80, buio)
        t.pieslice(x + 9, 60, 7, 8, 180, 360, buio)
    for i in range(8):  # the upper row, small
        x = 5 + i * 11.3
        t.rect(x + 1.5, 40, x + 9.5, 52, CIELO)
        t.pieslice(x + 5.5, 40, 4, 4.5, 180, 360, CIELO)
    t.rect(4, 28, 96, 32, (190, 164, 118))
    t.rect(4, 52, 96, 55, (190, 164, 118))


# ---- Medievale ----

def cattedrale(t):
    paesaggio(t, orizzonte=88)
    pietra, ombra, buio = (214, 204, 186), (170, 160, 140), (76, 64, 60)
    t.rect(12, 30, 34, 88, pietra)
    t.rect(66, 30, 88, 88, pietra)
    t.poly([(12, 30), (23, 8), (34, 30)], ombra)  # the spires
    t.poly([(66, 30), (77, 8), (88, 30)], ombra)
    t.rect(34, 40, 66, 88, pietra)
    t.poly([(34, 40), (50, 24), (66, 40)], pietra)
    t.ell(50, 46, 9, 9, (70, 110, 190))  # the rose window
    for a in range(0, 360, 30):
        t.line([(50, 46), (50 + 9 * math.cos(math.radians(a)), 46 + 9 * math.sin(math.radians(a)))], ombra, 0.8)
    for cx, w in ((23, 6), (50, 9), (77, 6)):  # pointed portals
        t.rect(cx - w, 70, cx + w, 88, buio)
        t.poly([(cx - w, 70), (cx, 58), (cx + w, 70)], buio)
    for cx in (18, 28, 72, 82):
        t.rect(cx - 1.6, 40, cx + 1.6, 52, buio)
        t.poly([(cx - 1.6, 40), (cx, 36), (cx + 1.6, 40)], buio)


def torre_pisa(t):
    paesaggio(t, orizzonte=86)
    marmo, ombra = (240, 236, 226), (190, 184, 170)
    c, s = math.cos(math.radians(-6)), math.sin(math.radians(-6))

    def ruota(x, y):  # leaning right round the tower's foot (50, 88)
        dx, dy = x - 50, y - 88
        return 50 + dx * c - dy * s, 88 + dx * s + dy * c

    t.poly([ruota(38, 88), ruota(62, 88), ruota(62, 20), ruota(38, 20)], marmo)
    t.poly([ruota(40, 20), ruota(60, 20), ruota(60, 10), ruota(40, 10)], marmo)
    for y in range(24, 88, 8):
        t.line([ruota(38, y), ruota(62, y)], ombra, 0.9)
        for x in range(40, 62, 4):
            a, b = ruota(x + 0.8, y + 1.5), ruota(x + 2.8, y + 6.5)
            t.poly([ruota(x + 0.8, y + 1.5), ruota(x + 2.8, y + 1.5), ruota(x + 2.8, y + 6.5),
                    ruota(x + 0.8, y + 6.5)], ombra)
    t.line([ruota(40, 10), ruota(60, 10)], ombra, 1)


def rosone(t):
    t.rect(6, 6, 94, 94, (196, 186, 166), r=8)
    t.ell(50, 50, 42, 42, (150, 140, 122))
    colori = [(40, 80, 170), (190, 40, 50), (230, 180, 40), (40, 130, 80)]
    for i in range(16):
        a0, a1 = i * 22.5, (i + 1) * 22.5
        t.pieslice(50, 50, 38, 38, a0, a1, colori[i % 4])
    for i in range(16):
        a = math.radians(i * 22.5)
        t.line([(50, 50), (50 + 38 * math.cos(a), 50 + 38 * math.sin(a))], (60, 54, 50), 1.2)
    t.arc(50, 50, 26, 26, 0, 360, (60, 54, 50), 1.2)
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        t.ell(50 + 32 * math.cos(a), 50 + 32 * math.sin(a), 4, 4, colori[(i + 2) % 4], (60, 54, 50), 0.8)
    t.ell(50, 50, 10, 10, (230, 180, 40), (60, 54, 50), 1.2)
    t.ell(50, 50, 4, 4, (190, 40, 50))


def mosaico_giustiniano(t):
    oro = (214, 176, 70)
    t.rect(4, 6, 96, 94, oro, r=4)
    rng = random.Random(5)
    for y in range(8, 92, 3):  # the tesserae
        for x in range(6, 94, 3):
            v = rng.randint(-18, 18)
            t.rect(x, y, x + 2.4, y + 2.4, (214 + v // 2, 176 + v // 2, 70 + v // 3))
    t.rect(4, 80, 96, 94, (60, 130, 80))
    for cx, col in ((24, (236, 232, 220)), (76, (236, 232, 220))):  # the courtiers
        t.rect(cx - 8, 40, cx + 8, 84, col, r=2)
        t.ell(cx, 32, 5, 6, PELLE)
        t.ell(cx, 28, 5, 3, (80, 50, 30))
    t.ell(50, 28, 11, 11, (240, 220, 140), (200, 150, 40), 0.8)  # the halo
    t.rect(40, 38, 60, 86, (110, 40, 110), r=2)  # the purple robe
    t.rect(46, 44, 54, 52, (230, 190, 60))
    t.ell(50, 30, 6, 7, PELLE)
    t.rect(44, 20, 56, 25, (230, 190, 60))  # the crown
    for x in (45, 50, 55):
        t.ell(x, 21, 1.2, 1.2, (190, 30, 40))


# ---- '400 ----

def cupola(t):
    paesaggio(t, orizzonte=90)
    mattone, bianco, tetti = (190, 84, 52), (244, 240, 230), (176, 96, 60)
    t.rect(4, 74, 96, 92, tetti)
    for x in range(4, 96, 12):
        t.poly([(x, 74), (x + 6, 68), (x + 12, 74)], (160, 80, 52))
    t.rect(20, 56, 80, 76, (232, 224, 206))  # the drum
    for x in (28, 44, 56, 72):
        t.ell(x, 66, 3, 3, (90, 80, 70))
    t.pieslice(50, 58, 30, 40, 180, 360, mattone)
    for dx in (-16, 0, 16):  # the white ribs
        t.line([(50 + dx * 1.8, 58), (50 + dx * 0.3, 21)], bianco, 1.8)
    t.rect(45, 12, 55, 21, bianco)  # the lantern
    t.poly([(45, 12), (50, 4), (55, 12)], bianco)
    t.rect(20, 56, 80, 58, bianco)


def nascita_venere(t):
    x0, y0, x1, y1 = quadro(t, (150, 200, 200))
    t.rect(x0, 62, x1, y1, (80, 150, 160))  # the sea
    for y in range(66, int(y1), 5):
        for x in range(int(x0) + 2, int(x1), 8):
            t.arc(x, y, 2, 1, 200, 340, (220, 236, 236), 0.6)
    t.pieslice(50, 82, 18, 12, 180, 360, (236, 206, 170))  # the shell
    for a in range(190, 350, 20):
        t.line([(50, 82), (50 + 18 * math.cos(math.radians(a)), 82 + 12 * math.sin(math.radians(a)))],
               (200, 164, 120), 0.6)
    t.ell(50, 50, 7, 18, (244, 210, 186))  # Venus
    t.ell(50, 28, 4.5, 5, (244, 210, 186))
    t.poly([(46, 24), (54, 24), (58, 44), (62, 62), (56, 58), (52, 36)], (204, 130, 60))  # the long red hair
    t.line([(46, 66), (44, 74)], (244, 210, 186), 3)
    t.line([(54, 66), (55, 74)], (244, 210, 186), 3)
    t.ell(26, 36, 8, 6, (140, 160, 200))  # the winds at the left
    t.ell(24, 30, 3, 3, (244, 210, 186))
    t.poly([(72, 42), (82, 40), (84, 70), (74, 72)], (214, 120, 150))  # the nymph's cloak at the right


def uomo_vitruviano(t):
    t.rect(8, 6, 92, 94, (236, 222, 184), r=2)
    inch = (110, 74, 40)
    t.rect(22, 24, 78, 80, None, outline=inch, w=0.8)
    t.ell(50, 54, 30, 30, None, inch, 0.8)
    t.ell(50, 30, 4.5, 5, None, inch, 0.8)
    t.line([(50, 35), (50, 56)], inch, 1)
    t.line([(22, 40), (78, 40)], inch, 1)  # arms straight out
    t.line([(50, 40), (24, 30)], inch, 1)  # arms raised
    t.line([(50, 40), (76, 30)], inch, 1)
    t.line([(50, 56), (44, 80)], inch, 1)  # legs together
    t.line([(50, 56), (56, 80)], inch, 1)
    t.line([(50, 56), (30, 80)], inch, 1)  # legs apart
    t.line([(50, 56), (70, 80)], inch, 1)
    for y in range(10, 20, 3):  # the writing above and below
        t.line([(16, y), (84, y)], (170, 140, 100), 0.4)
    for y in range(86, 92, 3):
        t.line([(16, y), (84, y)], (170, 140, 100), 0.4)


def david_donatello(t):
    piedistallo(t, 32, 68, 88, (110, 110, 114))
    b, l = (84, 70, 52), (128, 108, 80)
    t.ell(56, 84, 9, 4, l)  # Goliath's head at his feet
    t.ell(50, 18, 5, 6, b)
    t.ell(50, 13, 9, 3, b)  # the hat
    t.ell(50, 11, 4, 3, b)
    t.ell(50, 36, 7, 12, b)
    t.line([(46, 46), (42, 64), (44, 84)], b, 4.5)
    t.line([(54, 46), (58, 64), (54, 82)], b, 4.5)
    t.line([(44, 30), (36, 44), (32, 60)], b, 3)
    t.line([(32, 56), (24, 86)], (170, 170, 176), 1.6)  # the sword
    t.line([(56, 30), (62, 42), (56, 48)], b, 3)


# ---- '500 ----

def gioconda(t):
    x0, y0, x1, y1 = quadro(t, (126, 140, 98))
    t.rect(x0, y0, x1, 40, (150, 170, 150))  # the hazy landscape
    t.line([(x0, 46), (30, 38), (40, 44)], (110, 126, 90), 2)
    t.line([(62, 42), (74, 36), (x1, 44)], (110, 126, 90), 2)
    t.poly([(28, y1), (32, 56), (40, 46), (60, 46), (68, 56), (72, y1)], (48, 40, 30))  # the dark dress
    t.poly([(40, 26), (60, 26), (64, 54), (36, 54)], (40, 30, 22))  # the hair
    t.ell(50, 34, 8.5, 11, (214, 170, 110))  # the face
    t.rect(44, 44, 56, 50, (214, 170, 110))  # the neck and chest
    t.pieslice(50, 50, 10, 5, 0, 180, (214, 170, 110))
    t.arc(50, 38, 3, 1.6, 20, 160, (140, 90, 60), 0.7)  # the smile
    t.ell(46.5, 32, 1.2, 0.8, (70, 50, 30))
    t.ell(53.5, 32, 1.2, 0.8, (70, 50, 30))
    t.ell(48, 76, 8, 4, (214, 170, 110))  # the folded hands
    t.ell(56, 74, 7, 3.6, (204, 160, 104))


def creazione_adamo(t):
    x0, y0, x1, y1 = quadro(t, (200, 190, 160))
    pelle, ombra = (226, 180, 140), (190, 140, 100)
    t.poly([(x0, 60), (x0, 68), (30, 62), (44, 56), (44, 52), (30, 54)], pelle)  # Adam's arm from the left
    t.line([(44, 54), (47, 57)], pelle, 1.6)  # his limp finger
    t.ell(42, 54, 3, 2.6, pelle)
    t.poly([(x1, 30), (x1, 44), (66, 46), (56, 46), (56, 42), (64, 38)], pelle)  # God's arm from the right
    t.line([(56, 44), (51, 45)], pelle, 1.6)  # the pointing finger
    t.ell(58, 44, 3, 2.6, pelle)
    t.poly([(x1, 26), (72, 30), (64, 36), (x1, 38)], (210, 120, 140))  # the pink cloak
    t.line([(30, 58), (44, 54)], ombra, 0.5)
    t.line([(66, 40), (58, 44)], ombra, 0.5)


def david_michelangelo(t):
    piedistallo(t, 32, 68)
    m, o = MARMO, MARMO_OMBRA
    t.ell(50, 14, 5, 6, m)
    t.ell(50, 10, 5.4, 3.2, o)  # the curls
    t.rect(47.5, 19, 52.5, 23, m)
    t.poly([(41, 24), (59, 24), (57, 50), (43, 50)], m)  # the torso
    t.line([(43, 50), (44, 66), (42, 84)], m, 5)  # the straight leg
    t.line([(57, 50), (60, 66), (62, 84)], m, 5)  # the bent one
    t.line([(41, 26), (34, 40), (36, 48)], m, 3.4)  # the arm lifting the sling
    t.line([(36, 48), (40, 26)], o, 0.8)  # the sling over the shoulder
    t.line([(59, 26), (63, 40), (62, 52)], m, 3.4)
    t.rect(43, 48, 57, 52, o)


def scuola_atene(t):
    x0, y0, x1, y1 = quadro(t, (220, 206, 176))
    pietra, ombra = (206, 190, 160), (160, 140, 110)
    for r in (30, 22, 14):  # the arches going back
        t.arc(50, 44, r, r, 180, 360, ombra, 2)
    t.rect(x0, 44, 22, 70, pietra)
    t.rect(78, 44, x1, 70, pietra)
    t.rect(x0, 70, x1, y1, (190, 170, 140))
    t.rect(x0, 70, x1, 72, ombra)
    for x, c in ((24, (60, 90, 150)), (32, (150, 60, 50)), (66, (80, 120, 80)), (74, (200, 160, 60))):
        t.rect(x - 3, 58, x + 3, 70, c)
        t.ell(x, 56, 2, 2, PELLE)
    t.rect(43, 52, 49, 70, (190, 60, 50))  # Plato in red, pointing up
    t.ell(46, 50, 2.4, 2.6, PELLE)
    t.line([(45, 54), (44, 44)], PELLE, 1)
    t.rect(51, 52, 57, 70, (50, 90, 170))  # Aristotle in blue, his hand flat
    t.ell(54, 50, 2.4, 2.6, PELLE)
    t.line([(56, 58), (62, 58)], PELLE, 1)
    for x in range(24, 78, 6):
        t.ell(x, 80, 2, 2, PELLE)
        t.rect(x - 2.4, 82, x + 2.4, 88, ((x * 37) % 200 + 40, 100, 120))


# ---- '600 ----

def ragazza_perla(t):
    x0, y0, x1, y1 = quadro(t, (26, 30, 28))
    t.poly([(30, y1), (36, 66), (52, 60), (70, 70), (72, y1)], (196, 160, 70))  # the yellow jacket
    t.rect(40, 58, 56, 66, (236, 226, 200))  # the white collar
    t.ell(50, 44, 10, 13, (236, 200, 160))  # the face, turning
    t.poly([(38, 28), (62, 26), (64, 40), (36, 42)], (50, 90, 170))  # the blue turban
    t.poly([(58, 26), (66, 28), (68, 62), (60, 58)], (232, 196, 80))  # its yellow cloth
    t.ell(46, 42, 1.6, 1.2, (50, 40, 30))
    t.ell(55, 42, 1.6, 1.2, (50, 40, 30))
    t.ell(51, 52, 2.4, 1.2, (190, 90, 80))
    t.ell(40, 54, 2.2, 2.6, (240, 240, 236))  # the pearl
    t.ell(39.6, 53.4, 0.8, 0.8, BIANCO)


def colonnato_san_pietro(t):
    paesaggio(t, orizzonte=84, terra=(200, 190, 170))
    pietra, ombra = (232, 224, 206), (180, 170, 150)
    t.rect(36, 30, 64, 56, pietra)  # the basilica's front
    t.pieslice(50, 32, 12, 16, 180, 360, (190, 200, 206))  # the dome
    t.rect(48, 10, 52, 16, pietra)
    for x in range(38, 64, 4):
        t.rect(x, 40, x + 2, 56, ombra)
    # the two colonnades embracing the square
    for lato in (-1, 1):
        pts = []
        for i in range(13):
            a = math.radians(i * 15)
            pts.append((50 + lato * (14 + 34 * math.sin(a)), 56 + 24 * (1 - math.cos(a)) * 0.7))
        t.line(pts, pietra, 5)
        for x, y in pts[::2]:
            t.line([(x, y - 2), (x, y + 2)], ombra, 0.8)
    t.rect(49, 58, 51, 76, ombra)  # the obelisk
    t.poly([(49, 58), (50, 55), (51, 58)], ombra)


def ronda_notte(t):
    x0, y0, x1, y1 = quadro(t, (52, 40, 26))
    t.rect(x0, 70, x1, y1, (70, 54, 34))
    for x in range(24, 80, 9):  # the company in the dark, with their pikes
        t.rect(x - 3, 46, x + 3, 72, (40, 30, 20))
        t.ell(x, 42, 2.6, 3, (180, 140, 100))
        t.ell(x, 39, 4, 1.6, NERO)
        t.line([(x + 2, 70), (x + 8, 20)], (90, 70, 50), 0.7)
    t.rect(38, 44, 48, 84, NERO)  # the captain in black
    t.line([(38, 52), (48, 60)], (200, 40, 40), 2)  # his red sash
    t.ell(43, 40, 3, 3.4, (210, 170, 120))
    t.ell(43, 36.5, 6, 1.8, NERO)
    t.rect(52, 46, 61, 84, (222, 196, 110))  # the lieutenant in gold
    t.ell(56.5, 42, 3, 3.4, (210, 170, 120))
    t.ell(56.5, 38.6, 5.4, 1.8, (230, 220, 200))
    t.ell(30, 60, 3, 6, (240, 210, 120))  # the girl in the light


def versailles(t):
    paesaggio(t, orizzonte=66, terra=(110, 170, 90))
    crema, tetto = (236, 222, 190), (110, 120, 140)
    t.rect(6, 34, 94, 62, crema)
    t.rect(36, 28, 64, 62, crema)
    t.rect(6, 30, 94, 34, tetto)
    t.poly([(36, 28), (50, 20), (64, 28)], tetto)
    for x in range(9, 92, 5):
        t.rect(x, 38, x + 2.6, 44, (120, 130, 150))
        t.rect(x, 50, x + 2.6, 57, (120, 130, 150))
    t.rect(6, 62, 94, 66, (210, 196, 166))
    t.rect(20, 72, 80, 90, (196, 186, 150), r=2)  # the garden's paths
    t.ell(50, 81, 10, 5, (110, 170, 220))  # the fountain
    t.line([(50, 80), (50, 72)], (200, 230, 250), 1.2)


# ---- '700 ----

def fontana_trevi(t):
    paesaggio(t, orizzonte=74, terra=(200, 192, 176))
    pietra, ombra = (232, 222, 200), (190, 178, 156)
    t.rect(6, 14, 94, 64, pietra)
    t.rect(6, 12, 94, 16, ombra)
    for x in (12, 24, 76, 88):
        t.rect(x - 2, 18, x + 2, 64, ombra)
    for x in (18, 82):
        for y in (24, 44):
            t.rect(x - 3, y, x + 3, y + 8, (150, 160, 180))
    t.rect(36, 22, 64, 64, ombra)  # the central niche
    t.pieslice(50, 30, 14, 10, 180, 360, ombra)
    t.rect(46, 34, 54, 54, BIANCO)  # Ocean
    t.ell(50, 31, 3, 3, BIANCO)
    t.poly([(20, 64), (34, 56), (50, 62), (66, 56), (80, 64), (84, 72), (16, 72)], (208, 200, 184))  # rocks
    t.rect(6, 72, 94, 90, (70, 190, 200), r=2)  # the pool
    for x in range(12, 90, 10):
        t.arc(x, 80, 3, 1, 200, 340, BIANCO, 0.6)


def reggia_caserta(t):
    paesaggio(t, orizzonte=50, terra=(110, 170, 90))
    crema, ombra = (232, 214, 176), (196, 176, 136)
    t.rect(4, 24, 96, 50, crema)
    t.rect(4, 22, 96, 25, ombra)
    t.rect(44, 16, 56, 50, crema)
    t.poly([(44, 16), (50, 12), (56, 16)], ombra)
    for y in (28, 36, 43):
        for x in range(7, 94, 4):
            t.rect(x, y, x + 2, y + 4, (120, 110, 100))
    t.poly([(44, 52), (56, 52), (70, 98), (30, 98)], (110, 180, 220))  # the long water
    for i in range(4):
        y = 60 + i * 9
        t.line([(44 - i * 3.4, y), (56 + i * 3.4, y)], BIANCO, 0.8)
    t.poly([(40, 52), (44, 52), (30, 98), (22, 98)], (200, 190, 160))
    t.poly([(56, 52), (60, 52), (78, 98), (70, 98)], (200, 190, 160))


def veduta_venezia(t):
    x0, y0, x1, y1 = quadro(t, (150, 196, 230))
    t.rect(x0, 62, x1, y1, (60, 130, 150))  # the lagoon
    t.rect(20, 36, 66, 62, (232, 190, 176))  # the Doge's palace, pink
    for x in range(22, 66, 4):
        t.rect(x, 52, x + 2, 62, (180, 130, 116))
        t.pieslice(x + 1, 52, 1, 1.4, 180, 360, (180, 130, 116))
    for x in range(24, 64, 6):
        t.rect(x, 40, x + 2.4, 46, (160, 110, 100))
    t.rect(70, 16, 78, 62, (190, 100, 80))  # the bell tower
    t.poly([(70, 16), (74, 8), (78, 16)], (110, 150, 120))
    t.rect(x0, 44, 20, 62, (220, 210, 190))
    t.pieslice(14, 44, 6, 6, 180, 360, (190, 196, 200))
    t.poly([(30, 74), (60, 74), (66, 70), (62, 76), (28, 76)], NERO)  # the gondola
    t.line([(56, 74), (62, 62)], NERO, 0.8)
    t.ell(56, 70, 1.4, 2, NERO)
    for y in range(66, int(y1), 4):
        t.line([(x0 + 4, y), (x1 - 4, y)], (100, 170, 190), 0.4)


def amore_psiche(t):
    piedistallo(t, 16, 84, 86, (170, 168, 162))
    m, o = MARMO, MARMO_OMBRA
    t.rect(16, 72, 84, 86, o, r=1)  # the rock she lies on
    t.line([(20, 70), (44, 58), (70, 70)], m, 7)  # Psyche reclining
    t.ell(40, 50, 6, 6, m)  # her head, raised
    t.line([(42, 52), (56, 38)], m, 2.4)  # her arms up round his head
    t.line([(38, 50), (52, 36)], m, 2.4)
    t.ell(56, 36, 5.5, 5.5, m)  # Cupid's head bent over her
    t.line([(58, 40), (66, 58), (70, 72)], m, 6)  # his body
    t.poly([(60, 36), (76, 6), (82, 12), (70, 40)], m, o, 0.6)  # the wings, up
    t.poly([(62, 40), (90, 22), (92, 30), (70, 46)], m, o, 0.6)
    for i in range(4):
        t.line([(66 + i * 3, 34 - i * 5), (74 + i * 4, 30 - i * 4)], o, 0.5)


# ---- '800 ----

def notte_stellata(t):
    x0, y0, x1, y1 = quadro(t, (30, 60, 140))
    for y in range(int(y0) + 4, 58, 6):  # the swirling sky
        t.arc(50, y, 34, 3, 180, 360, (90, 130, 200), 1.2)
    t.arc(46, 36, 10, 6, 0, 300, (200, 210, 230), 1.6)
    t.arc(46, 36, 5, 3, 0, 300, (200, 210, 230), 1.2)
    for cx, cy, r in ((24, 22, 3), (70, 20, 3.4), (60, 44, 2.6), (30, 42, 2.4), (80, 36, 2.6)):
        t.ell(cx, cy, r + 2, r + 2, (240, 220, 120))
        t.ell(cx, cy, r, r, (250, 240, 170))
    t.ell(80, 18, 5, 5, (250, 220, 90))  # the moon
    t.pieslice(78, 16, 4, 4, 0, 360, (30, 60, 140))
    t.rect(x0, 62, x1, y1, (40, 70, 110))  # the village
    for x in range(30, 84, 8):
        t.rect(x, 70, x + 6, 78, (70, 90, 120))
        t.poly([(x, 70), (x + 3, 66), (x + 6, 70)], (50, 60, 80))
        t.rect(x + 2, 73, x + 4, 75, (240, 220, 120))
    t.rect(56, 58, 59, 70, (70, 90, 120))  # the church's spire
    t.poly([(56, 58), (57.5, 48), (59, 58)], (70, 90, 120))
    t.poly([(22, y1), (20, 60), (24, 30), (28, 56), (30, y1)], (30, 40, 26))  # the cypress


def girasoli(t):
    x0, y0, x1, y1 = quadro(t, (236, 200, 90))
    t.rect(x0, 72, x1, y1, (210, 170, 60))
    t.poly([(38, 60), (62, 60), (66, 84), (34, 84)], (226, 170, 60))  # the vase
    t.rect(34, 68, 66, 70, (60, 110, 170))
    for cx, cy, r in ((38, 36, 9), (58, 30, 10), (50, 48, 8), (70, 48, 7), (28, 54, 7), (46, 22, 7)):
        for a in range(0, 360, 30):
            t.ell(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)), r * 0.45, r * 0.45,
                  (244, 190, 30))
        t.ell(cx, cy, r * 0.6, r * 0.6, (120, 80, 30))
        t.line([(cx, cy + r * 0.6), (50, 60)], (100, 130, 50), 1)


def impressione(t):
    x0, y0, x1, y1 = quadro(t, (140, 160, 170))
    t.rect(x0, 54, x1, y1, (110, 140, 160))
    for y in range(int(y0) + 6, 50, 8):  # the mist and the cranes of the port
        t.line([(x0 + 4, y), (x1 - 4, y + 2)], (170, 180, 180), 1.6)
    for x in (28, 36, 66, 74):
        t.line([(x, 54), (x + 2, 26)], (110, 120, 130), 1)
    t.ell(58, 40, 5, 5, (240, 110, 40))  # the orange sun
    for i in range(5):  # its reflection in strokes
        y = 58 + i * 5
        t.line([(54 - i, y), (62 + i, y)], (240, 120, 50), 1.4)
    for cx, cy, s in ((40, 72, 1.0), (26, 62, 0.6), (70, 64, 0.6)):  # the small boats
        t.poly([(cx - 6 * s, cy), (cx + 6 * s, cy), (cx + 4 * s, cy + 2 * s), (cx - 4 * s, cy + 2 * s)],
               (40, 50, 60))
        t.line([(cx - 2 * s, cy), (cx - 2 * s, cy - 5 * s)], (40, 50, 60), 0.8)


def torre_eiffel(t):
    paesaggio(t, orizzonte=88)
    f = (104, 76, 56)
    t.poly([(14, 88), (30, 88), (44, 40), (56, 40), (70, 88), (86, 88), (58, 20), (42, 20)], f)
    t.pieslice(50, 88, 16, 14, 180, 360, CIELO)  # the great arch
    t.rect(36, 62, 64, 66, f)  # the platforms
    t.rect(41, 40, 59, 43, f)
    t.poly([(44, 20), (56, 20), (51, 4), (49, 4)], f)
    for i in range(8):  # the lattice
        y = 24 + i * 8
        t.line([(42 - i * 2.6, y), (58 + i * 2.6, y + 8)], (150, 120, 96), 0.5)
        t.line([(58 + i * 2.6, y), (42 - i * 2.6, y + 8)], (150, 120, 96), 0.5)
    t.line([(50, 4), (50, 1)], f, 0.8)


# ---- '900 ----

def mondrian(t):
    x0, y0, x1, y1 = quadro(t, (248, 246, 238))
    rosso, blu, giallo = (214, 40, 40), (30, 60, 150), (244, 210, 40)
    t.rect(34, y0, x1, 62, rosso)
    t.rect(x0, 62, 34, y1, blu)
    t.rect(78, 82, x1, y1, giallo)
    for x in (34, 78):
        t.rect(x - 1.5, y0, x + 1.5, y1, NERO)
    for y in (36, 62):
        t.rect(x0, y - 1.5, x1 if y == 62 else 34, y + 1.5, NERO)
    t.rect(78, 81, x1, 84, NERO)
    t.rect(78, 62, x1, 64, NERO)


def bacio_klimt(t):
    x0, y0, x1, y1 = quadro(t, (176, 150, 80))
    rng = random.Random(9)
    for _ in range(200):  # the gold dust ground
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        t.ell(x, y, 0.5, 0.5, (206, 178, 96))
    t.rect(x0, 78, x1, y1, (70, 120, 60))  # the meadow of flowers
    for _ in range(30):
        t.ell(rng.uniform(x0, x1), rng.uniform(80, y1 - 2), 1, 1, rng.choice([(220, 60, 80), (240, 230, 240),
                                                                             (250, 200, 60)]))
    t.poly([(36, 84), (34, 40), (44, 18), (62, 20), (68, 44), (64, 84)], (224, 180, 40))  # the gold cloak
    for _ in range(18):  # his black and white rectangles
        x, y = rng.uniform(38, 50), rng.uniform(26, 78)
        t.rect(x, y, x + 2.4, y + 4, rng.choice([NERO, BIANCO, (120, 120, 120)]))
    for _ in range(14):  # her round flowers
        x, y = rng.uniform(52, 64), rng.uniform(44, 80)
        t.ell(x, y, 1.6, 1.6, rng.choice([(220, 80, 90), (110, 160, 200), (240, 240, 230)]))
    t.ell(52, 24, 5, 6, (30, 30, 30))  # his dark hair
    t.ell(58, 38, 5, 5.5, (240, 206, 176))  # her face, turned
    t.ell(61, 34, 5, 4, (200, 110, 50))  # her red hair
    t.line([(54, 44), (58, 50)], (240, 206, 176), 1.6)  # her hand on his neck


def forme_uniche(t):
    piedistallo(t, 20, 80, 86, (120, 120, 126))
    b, l = (150, 110, 60), (196, 150, 90)
    t.rect(22, 80, 40, 86, b)  # the two small bases
    t.rect(58, 80, 76, 86, b)
    t.poly([(30, 80), (38, 60), (46, 50), (48, 40), (54, 40), (60, 54), (70, 80), (62, 80), (54, 62), (44, 62),
            (38, 80)], b)  # striding legs, the front one forward
    t.poly([(44, 40), (40, 28), (48, 16), (58, 18), (62, 28), (56, 42)], b)  # the chest and head
    t.poly([(40, 28), (28, 34), (30, 44), (42, 36)], l)  # the flowing forms behind
    t.poly([(56, 54), (72, 50), (74, 62), (62, 62)], l)
    t.poly([(38, 60), (26, 64), (28, 72), (36, 68)], l)
    t.poly([(48, 16), (54, 10), (60, 14), (58, 18)], l)


def kandinsky(t):
    x0, y0, x1, y1 = quadro(t, (28, 30, 40))
    t.ell(40, 40, 22, 22, (40, 60, 140))  # the big dark circle with its blue halo
    t.ell(40, 40, 17, 17, (16, 16, 24))
    for cx, cy, r, c in ((62, 30, 8, (230, 120, 40)), (66, 62, 11, (120, 60, 150)), (30, 70, 7, (230, 200, 60)),
                         (52, 50, 5, (220, 60, 80)), (74, 78, 5, (80, 170, 140)), (24, 24, 4, (160, 200, 230)),
                         (56, 74, 3, (240, 240, 240)), (46, 32, 6, (100, 180, 220))):
        t.ell(cx, cy, r, r, c)
        t.ell(cx - r * 0.3, cy - r * 0.3, r * 0.45, r * 0.45, tuple(min(255, v + 40) for v in c))


# ---- Contemporanea (original drawings of the project) ----

def murale(t):
    t.rect(4, 10, 96, 90, (176, 84, 64), r=2)  # a brick wall
    for y in range(10, 90, 5):
        t.line([(4, y), (96, y)], (150, 70, 56), 0.5)
        off = 0 if (y // 5) % 2 else 4
        for x in range(4 + off, 96, 8):
            t.line([(x, y), (x, y + 5)], (150, 70, 56), 0.5)
    t.ell(50, 50, 38, 26, (40, 190, 200))  # the mural: a big face in spray colours
    t.ell(50, 50, 30, 20, (250, 220, 60))
    t.ell(40, 44, 5, 6, BIANCO)
    t.ell(60, 44, 5, 6, BIANCO)
    t.ell(41, 45, 2.4, 3, NERO)
    t.ell(61, 45, 2.4, 3, NERO)
    t.arc(50, 54, 12, 8, 20, 160, (220, 40, 110), 2.4)
    for (a, b), c in ((((10, 80), (30, 70)), (220, 40, 110)), (((70, 76), (92, 86)), (120, 60, 200)),
                      (((8, 20), (22, 30)), (250, 220, 60))):
        t.line([a, b], c, 3)
    for x, y in ((14, 62), (86, 30), (84, 64), (18, 36)):  # the drips
        t.line([(x, y), (x, y + 8)], (40, 190, 200), 1)


def ritratto_pop(t):
    t.rect(6, 6, 94, 94, NERO, r=2)
    colori = [((250, 60, 140), (250, 230, 40)), ((40, 200, 230), (250, 120, 40)), ((250, 230, 40), (140, 60, 210)),
              ((120, 220, 90), (240, 50, 60))]
    for i, (fondo, viso) in enumerate(colori):
        x = 8 + (i % 2) * 43
        y = 8 + (i // 2) * 43
        t.rect(x, y, x + 41, y + 41, fondo)
        t.ell(x + 20.5, y + 22, 12, 14, viso)  # an original cartoon face, four times
        t.poly([(x + 8, y + 16), (x + 20, y + 6), (x + 33, y + 16), (x + 30, y + 12), (x + 11, y + 12)], NERO)
        t.ell(x + 16, y + 21, 1.8, 2, NERO)
        t.ell(x + 25, y + 21, 1.8, 2, NERO)
        t.arc(x + 20.5, y + 27, 5, 3, 20, 160, NERO, 1.2)


def scultura_acciaio(t):
    paesaggio(t, cielo=(200, 220, 236), terra=(180, 180, 184), orizzonte=80)
    t.rect(36, 76, 64, 84, (140, 140, 146))
    acciaio = [(190, 200, 210), (150, 160, 176), (220, 228, 236), (120, 130, 146)]
    for i in range(4):  # an original twisted ribbon of polished steel
        t.arc(50, 46 - i * 2, 22 - i * 3, 26 - i * 2, 200 + i * 20, 520 + i * 20, acciaio[i], 6)
    t.ell(44, 34, 4, 2, BIANCO)
    t.line([(50, 72), (50, 78)], (140, 140, 146), 3)


def museo_curvo(t):
    paesaggio(t, cielo=(190, 214, 236), terra=(130, 170, 200), orizzonte=76)
    titanio, ombra = (206, 212, 220), (160, 168, 180)
    t.pieslice(34, 76, 26, 40, 180, 360, titanio)  # an original building of curved metal shells
    t.pieslice(58, 76, 20, 30, 180, 360, ombra)
    t.pieslice(76, 76, 16, 46, 180, 360, titanio)
    for r in (10, 18):
        t.arc(34, 76, r, r * 1.5, 200, 340, ombra, 0.8)
    t.rect(10, 70, 92, 78, (90, 110, 140))  # the glass front
    for x in range(12, 92, 6):
        t.line([(x, 70), (x, 78)], (180, 200, 220), 0.6)


OPERE = {
    "'400": [("Cupola di Brunelleschi", cupola, "La cupola di Santa Maria del Fiore a Firenze, in mattoni rossi con le costole bianche e la lanterna, sui tetti della città."),
             ("Nascita di Venere", nascita_venere, "Venere dai lunghi capelli rossi in piedi sulla conchiglia sul mare, con i venti a sinistra (Botticelli)."),
             ("Uomo vitruviano", uomo_vitruviano, "L'uomo di Leonardo con le braccia e le gambe in due posizioni dentro il cerchio e il quadrato, a inchiostro su carta antica."),
             ("David di Donatello", david_donatello, "Il giovane Davide di bronzo con il cappello, la spada e la testa di Golia ai piedi.")],
    "'500": [("Gioconda", gioconda, "La Gioconda di Leonardo: la donna dai capelli scuri e le mani incrociate davanti al paesaggio nebbioso."),
             ("Creazione di Adamo", creazione_adamo, "Le due mani che quasi si toccano, il dito di Dio e quello di Adamo (Michelangelo)."),
             ("David di Michelangelo", david_michelangelo, "La statua di marmo bianco del Davide in piedi con la fionda sulla spalla."),
             ("Scuola di Atene", scuola_atene, "Gli archi della Scuola di Atene di Raffaello con i filosofi e, al centro, Platone in rosso e Aristotele in blu.")],
    "'600": [("Ragazza con l'orecchino di perla", ragazza_perla, "La ragazza con il turbante blu e giallo e l'orecchino di perla su fondo scuro (Vermeer)."),
             ("Colonnato di San Pietro", colonnato_san_pietro, "La basilica di San Pietro con la cupola e le due braccia del colonnato del Bernini intorno alla piazza con l'obelisco."),
             ("Ronda di notte", ronda_notte, "La compagnia di Rembrandt nel buio con le picche, il capitano in nero con la fascia rossa e il tenente in giallo."),
             ("Reggia di Versailles", versailles, "La lunga facciata chiara della reggia con i tetti grigi, i giardini e la fontana.")],
    "'700": [("Fontana di Trevi", fontana_trevi, "La fontana di Trevi: il palazzo con la nicchia e la statua di Oceano, gli scogli e la vasca azzurra."),
             ("Reggia di Caserta", reggia_caserta, "La reggia di Caserta con la sua lunga facciata e la lunga via d'acqua del parco."),
             ("Veduta di Venezia", veduta_venezia, "Il Palazzo Ducale rosa, il campanile e una gondola nera sulla laguna, come nelle vedute del Canaletto."),
             ("Amore e Psiche", amore_psiche, "Il gruppo di marmo bianco del Canova: Amore con le ali alzate si china su Psiche sdraiata.")],
    "'800": [("Notte stellata", notte_stellata, "La notte stellata di Van Gogh: il cielo a vortici blu con le stelle gialle e la luna, il cipresso scuro e il paese."),
             ("Girasoli", girasoli, "Un vaso di girasoli gialli su fondo giallo (Van Gogh)."),
             ("Impressione, levar del sole", impressione, "Il porto nella nebbia azzurra con il sole arancione riflesso nell'acqua e le barchette scure (Monet)."),
             ("Torre Eiffel", torre_eiffel, "La Torre Eiffel di ferro marrone con il grande arco e le piattaforme, nel cielo azzurro.")],
    "'900": [("Composizione con rosso, blu e giallo", mondrian, "La griglia di linee nere di Mondrian con un grande quadrato rosso, uno blu e uno giallo piccolo."),
             ("Il bacio di Klimt", bacio_klimt, "I due innamorati abbracciati nel mantello d'oro con i rettangoli e i fiori, sul prato fiorito (Klimt)."),
             ("Forme uniche della continuità", forme_uniche, "La figura di bronzo di Boccioni che cammina con le forme che si allungano nell'aria, sulle due basi."),
             ("Alcuni cerchi", kandinsky, "I cerchi colorati di Kandinsky su fondo scuro, con il grande cerchio nero dall'alone blu.")],
    "Contemporanea": [("Murale di arte urbana", murale, "Disegno originale: un muro di mattoni dipinto a spray con una grande faccia colorata e gocce di colore."),
                      ("Ritratto pop", ritratto_pop, "Disegno originale: la stessa faccia ripetuta quattro volte in colori vivaci, come nella pop art."),
                      ("Scultura in acciaio", scultura_acciaio, "Disegno originale: un grande nastro di acciaio lucido che si attorciglia, su una base in piazza."),
                      ("Museo dalle forme curve", museo_curvo, "Disegno originale: un museo moderno fatto di grandi gusci di metallo curvi e una vetrata.")],
    "Etrusca": [("Chimera di Arezzo", chimera, "La Chimera di bronzo: il leone con la bocca aperta, la testa di capra sulla schiena e la coda a serpente."),
                ("Sarcofago degli Sposi", sarcofago_sposi, "I due sposi di terracotta sdraiati sul letto, lui con il braccio intorno a lei."),
                ("Lupa Capitolina", lupa, "La lupa di bronzo in piedi con i due gemelli sotto di lei."),
                ("Apollo di Veio", apollo_veio, "La statua di terracotta di Apollo che cammina sorridendo, con le trecce e la veste a pieghe.")],
    "Greca": [("Partenone", partenone, "Il Partenone di Atene: il tempio di marmo con il frontone triangolare e le colonne, sul cielo azzurro."),
              ("Discobolo", discobolo, "La statua dell'atleta che si piega per lanciare il disco, con il braccio alzato all'indietro."),
              ("Anfora a figure nere", anfora, "Un'anfora arancione con i manici e due guerrieri neri con lo scudo e la lancia."),
              ("Venere di Milo", venere_milo, "La statua di marmo della Venere di Milo senza braccia, con il panno sui fianchi.")],
    "Medievale": [("Cattedrale gotica", cattedrale, "La facciata di una cattedrale gotica con le due torri a guglia, il rosone e i portali a sesto acuto."),
                  ("Torre di Pisa", torre_pisa, "La torre pendente di Pisa, bianca con gli archetti, inclinata sul prato."),
                  ("Rosone gotico", rosone, "Un rosone gotico rotondo di vetri colorati blu, rossi, gialli e verdi nella pietra."),
                  ("Mosaico di Giustiniano", mosaico_giustiniano, "Il mosaico di Ravenna: l'imperatore con l'aureola, la corona e il manto viola tra due dignitari, su fondo d'oro.")],
    "Mesopotamica": [("Ziggurat di Ur", ziggurat, "La ziggurat di Ur: la torre a gradoni di mattoni con la lunga scalinata, nel deserto."),
                     ("Porta di Ishtar", porta_ishtar, "La porta di Ishtar di Babilonia, blu con le merlature e le file di animali gialli."),
                     ("Codice di Hammurabi", hammurabi, "La stele nera del codice di Hammurabi con il re davanti al dio in alto e le righe di scrittura cuneiforme."),
                     ("Toro alato", toro_alato, "Il toro alato assiro di pietra con la testa d'uomo barbuto, la corona alta e le grandi ali.")],
    "Preistorica": [("Bisonte di Altamira", bisonte, "Il bisonte rosso e nero dipinto sulla parete della grotta di Altamira."),
                    ("Venere di Willendorf", venere_willendorf, "La piccola statuetta di pietra della Venere di Willendorf, tonda, con le trecce intorno alla testa."),
                    ("Stonehenge", stonehenge, "Le grandi pietre in piedi di Stonehenge con gli architravi, sul prato."),
                    ("Cavallo di Lascaux", cavallo_lascaux, "Il cavallo giallo con la criniera nera dipinto sulla parete della grotta di Lascaux.")],
    "Romana": [("Colosseo", colosseo, "Il Colosseo di Roma con i tre ordini di archi e il lato più basso e rovinato."),
               ("Pantheon", pantheon, "Il Pantheon di Roma con il portico a colonne, il frontone e la cupola dietro."),
               ("Colonna Traiana", colonna_traiana, "La Colonna Traiana con la fascia di rilievi a spirale e la statua in cima."),
               ("Acquedotto romano", acquedotto, "Un acquedotto romano a due file di archi sopra il fiume.")],
}


# ---- the museum's pieces ----

def frontone(w=1000, h=90):
    img = Image.new("RGBA", (w * 2, h * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.polygon([(0, h * 2), (w, 0), (w * 2, h * 2)], fill=(214, 200, 170))
    d.polygon([(80, h * 2 - 14), (w, 18), (w * 2 - 80, h * 2 - 14)], fill=(236, 226, 204))
    font = ImageFont.truetype(FONT, 54)
    box = d.textbbox((0, 0), "MUSEO", font=font)
    d.text((w - (box[2] - box[0]) / 2, h * 2 - 74), "MUSEO", font=font, fill=(120, 96, 60))
    return img.resize((w, h), Image.LANCZOS)


def insegna():
    t = Tela()
    t.rect(3, 3, 97, 97, (18, 53, 91), r=12)
    t.rect(7, 7, 93, 93, None, r=9, outline=ORO, w=1.4)
    return t.fine()


def cornice():
    t = Tela()
    t.rect(1, 1, 99, 99, ORO_SCURO, r=2)
    t.rect(3, 3, 97, 97, ORO, r=1.5)
    t.rect(8, 8, 92, 92, (236, 228, 212))
    t.rect(8, 8, 92, 10, (210, 200, 182))
    return t.fine()


def serranda():
    w, h = 720, 200
    img = Image.new("RGBA", (w, h), (150, 156, 164, 255))
    d = ImageDraw.Draw(img)
    for y in range(0, h, 14):
        d.rectangle((0, y, w, y + 5), fill=(122, 128, 138, 255))
        d.line((0, y + 6, w, y + 6), fill=(184, 190, 198, 255), width=2)
    d.rectangle((0, h - 14, w, h), fill=(96, 100, 110, 255))
    d.rectangle((w / 2 - 40, h - 26, w / 2 + 40, h - 16), fill=(70, 74, 82, 255))
    return img


def piattaforma():
    t = Tela()
    t.rect(4, 4, 96, 12, (232, 226, 214), r=2)
    t.rect(8, 12, 92, 92, (214, 206, 190), r=1)
    t.rect(8, 12, 14, 92, (236, 230, 218))
    t.rect(86, 12, 92, 92, (190, 182, 166))
    t.rect(2, 90, 98, 98, (190, 182, 166), r=2)
    return t.fine().resize((390, 210), Image.LANCZOS)


def targa():
    t = Tela()
    t.rect(2, 2, 98, 98, ORO_SCURO, r=14)
    t.rect(5, 8, 95, 92, (232, 200, 110), r=12)
    return t.fine().resize((360, 80), Image.LANCZOS)


def anteprima(opere):
    """The parameter screen's still: the museum's three floors with a few works in their frames."""
    w, h = 640, 400
    img = Image.new("RGBA", (w, h), (204, 226, 240, 255))
    d = ImageDraw.Draw(img)
    d.rectangle((0, h - 30, w, h), fill=(176, 150, 120, 255))
    d.rectangle((190, 60, 620, h - 30), fill=(226, 214, 190, 255))
    d.polygon([(180, 62), (405, 10), (630, 62)], fill=(214, 200, 170, 255))
    for k in range(3):
        y = 70 + k * 100
        d.rectangle((200, y, 610, y + 90), fill=(250, 246, 236, 255))
        d.rounded_rectangle((208, y + 8, 290, y + 82), 10, fill=(18, 53, 91, 255))
        for s in range(3):
            x = 310 + s * 100
            d.rectangle((x, y + 6, x + 84, y + 84), fill=ORO + (255,))
            if (k + s) % 2 == 0:
                pic = opere[(k * 3 + s) % len(opere)].resize((76, 76), Image.LANCZOS)
                img.alpha_composite(pic, (x + 4, y + 8))
    d.rectangle((40, 250, 160, h - 30), fill=(214, 206, 190, 255))
    img.alpha_composite(opere[0].resize((120, 120), Image.LANCZOS), (40, 126))
    return img


def main(argv=None):
    if Image is None:
        # The python3 in PATH may not be Debian's: the drawing moves over to the one with python3-pil.
        if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath(
                "/usr/bin/python3"):
            os.execv("/usr/bin/python3", ["/usr/bin/python3", *sys.argv])
        sys.exit("make_opere_darte_art.py: needs python3-pil (apt-get install python3-pil)")
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--sheet", help="also write one contact sheet of the 52 works here")
    args = ap.parse_args(argv)
    (OUT / "Opere").mkdir(parents=True, exist_ok=True)
    fatte = []
    for epoca, opere in OPERE.items():
        assert len(opere) >= 3, epoca
        for titolo, disegna, _ in opere:
            t = Tela()
            disegna(t)
            img = t.fine()
            img.save(OUT / "Opere" / f"{titolo}.png")
            fatte.append((epoca, titolo, img))
    frontone().save(OUT / "Frontone.png")
    insegna().save(OUT / "Insegna.png")
    cornice().save(OUT / "Cornice.png")
    serranda().save(OUT / "Serranda.png")
    piattaforma().save(OUT / "Piattaforma.png")
    targa().save(OUT / "Targa.png")
    scelte = [img for epoca, titolo, img in fatte if titolo in ("Gioconda", "Partenone", "Notte stellata",
                                                              "Colosseo", "Bisonte di Altamira",
                                                              "Composizione con rosso, blu e giallo")]
    anteprima(scelte).save(OUT / "Anteprima.png")
    print(f"{len(fatte)} works and 7 pieces in {OUT.relative_to(ROOT)}")
    if args.sheet:
        col = 8
        righe = (len(fatte) + col - 1) // col
        foglio = Image.new("RGBA", (col * 200, righe * 230), (255, 255, 255, 255))
        d = ImageDraw.Draw(foglio)
        font = ImageFont.truetype(FONT, 12)
        for i, (epoca, titolo, img) in enumerate(fatte):
            x, y = (i % col) * 200, (i // col) * 230
            foglio.alpha_composite(img.resize((190, 190), Image.LANCZOS), (x + 5, y + 5))
            d.text((x + 5, y + 200), f"{epoca}: {titolo}"[:32], font=font, fill=(0, 0, 0))
        foglio.save(args.sheet)
    return 0


if __name__ == "__main__":
    sys.exit(main())
