#!/usr/bin/env python3
"""Draws the pictures of the sequence ordering's train game (mathematics) in the menu art's flat style.

    scripts/assets/make_riordina_sequenza_art.py                      # every picture
    scripts/assets/make_riordina_sequenza_art.py --sheet /tmp/treno.png   # also a sheet to look at

The locomotive (orange boiler, blue cab with a window, chimney, lamp and buffers) and the wagon (a blue
box car with a roof, a light band and its coupler) are drawn without wheels: the wheels are pictures of
their own ("Ruota", a dark wheel with light spokes, so its turning shows) that the scene turns with the
train's speed. The number plate ("Targa") is a white plate with an orange frame and two rivets, where the
wagon's number is written by the game. The traffic light ("Semaforo rosso", "Semaforo verde") is a pole
with a blue head of two lamps, the lit one bright with a halo and the other dim. The landscape behind the
train ("Colline": soft hills with round trees) and the rails ("Binari": the steel rail over the sleepers)
are wide strips. All shapes in the app's orange #FF9203, dark blue #12355B and soft tints.

Needs python3-pil (Debian); the run moves over to Debian's python3 when the one in PATH lacks it.
"""

import argparse
import math
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import make_emoji_art as emoji  # noqa: E402,F401  (first: it moves the run over to the python3 that has Pillow)
from make_attenzione_art import Canvas  # noqa: E402
from PIL import Image  # noqa: E402

ROOT = HERE.parent.parent
OUT = ROOT / "assets" / "images" / "DisciplineScolastiche" / "Matematica" / "Riordina la sequenza"

ORANGE = (255, 146, 3, 255)
ORANGE_DARK = (214, 110, 0, 255)
BLUE = (18, 53, 91, 255)
MID_BLUE = (46, 98, 150, 255)
LIGHT_BLUE = (120, 170, 220, 255)
SOFT_BLUE = (222, 231, 242, 255)
WHITE = (255, 255, 255, 255)
PALE = (255, 246, 232, 255)
STEEL = (110, 122, 138, 255)
STEEL_LIGHT = (176, 186, 198, 255)
RED = (226, 52, 52, 255)
RED_DIM = (96, 40, 46, 255)
GREEN = (46, 196, 86, 255)
GREEN_DIM = (34, 74, 52, 255)
HILL = (150, 204, 118, 255)
HILL_FAR = (176, 220, 150, 255)
TREE = (92, 160, 84, 255)
TRUNK = (126, 88, 58, 255)
WOOD = (120, 92, 70, 255)


def locomotiva():
    c = Canvas(320, 256)
    # chassis and buffers
    c.rect((14, 196, 306, 222), BLUE, 8)
    c.rect((300, 200, 316, 218), STEEL, 4)
    c.poly([(286, 222), (318, 222), (318, 236), (300, 246)], STEEL)  # the cow-catcher, low in front
    # cab (at the back, left) with its roof and window
    c.rect((18, 40, 140, 204), BLUE, 14)
    c.rect((8, 26, 150, 50), MID_BLUE, 10)
    c.rect((40, 66, 118, 126), SOFT_BLUE, 12)
    c.rect((40, 66, 118, 78), LIGHT_BLUE, 6)
    # boiler
    c.rect((130, 100, 300, 204), ORANGE, 30)
    c.rect((130, 100, 300, 122), (255, 176, 70, 255), 12)
    for x in (176, 226, 272):
        c.rect((x - 5, 100, x + 5, 204), ORANGE_DARK, 3)
    # chimney and dome
    c.rect((236, 38, 274, 104), BLUE, 8)
    c.rect((228, 28, 282, 46), MID_BLUE, 8)
    c.circle(190, 100, 20, ORANGE_DARK)
    # front lamp
    c.circle(298, 140, 13, (255, 226, 120, 255), outline=BLUE, width=4)
    return c.done()


def vagone():
    c = Canvas(216, 172)
    c.rect((10, 22, 206, 150), BLUE, 16)             # the box
    c.rect((2, 8, 214, 32), MID_BLUE, 10)            # the roof
    c.rect((20, 118, 196, 132), LIGHT_BLUE, 6)       # a light band under the plate
    c.rect((10, 146, 206, 164), (12, 36, 64, 255), 6)  # chassis
    for x in (30, 186):
        c.rect((x - 4, 40, x + 4, 112), MID_BLUE, 3)  # door rails
    return c.done()


def targa():
    c = Canvas(180, 112)
    c.rect((3, 3, 177, 109), ORANGE, 16)
    c.rect((10, 10, 170, 102), WHITE, 11)
    for x in (20, 160):
        c.circle(x, 56, 4, STEEL_LIGHT)
    return c.done()


def ruota():
    c = Canvas(96, 96)
    c.circle(48, 48, 46, BLUE)
    c.circle(48, 48, 36, MID_BLUE)
    for k in range(6):
        a = k * math.pi / 3
        c.line([(48, 48), (48 + 32 * math.cos(a), 48 + 32 * math.sin(a))], STEEL_LIGHT, 7)
    c.circle(48, 48, 12, ORANGE)
    c.circle(48, 48, 5, BLUE)
    return c.done()


def semaforo(verde):
    c = Canvas(160, 580)
    c.rect((68, 250, 92, 560), STEEL, 8)             # pole
    c.rect((40, 548, 120, 576), STEEL, 10)           # foot
    c.rect((18, 18, 142, 286), BLUE, 34)             # head
    c.rect((8, 8, 152, 34), MID_BLUE, 12)            # visor
    lampade = [(90, RED if not verde else RED_DIM), (214, GREEN if verde else GREEN_DIM)]
    for y, col in lampade:
        acceso = col in (RED, GREEN)
        if acceso:
            c.circle(80, y, 56, col[:3] + (90,))
        c.circle(80, y, 44, col)
        if acceso:
            c.circle(64, y - 16, 12, (255, 255, 255, 150))
    return c.done()


def colline():
    c = Canvas(1800, 320)
    # far hills, then near hills, as overlapping soft domes
    for cx, r in ((120, 230), (520, 260), (980, 240), (1420, 270), (1780, 230)):
        c.circle(cx, 330 + r * 0.25, r, HILL_FAR)
    for cx, r in ((300, 200), (760, 190), (1200, 210), (1620, 190)):
        c.circle(cx, 350 + r * 0.35, r, HILL)
    for x, h in ((200, 70), (640, 86), (900, 64), (1330, 80), (1700, 70)):
        y = 250
        c.rect((x - 7, y - h * 0.4, x + 7, y + 20), TRUNK, 4)
        c.circle(x, y - h * 0.6, h * 0.45, TREE)
    return c.done()


def binari():
    c = Canvas(2000, 20)
    for x in range(0, 2000, 40):
        c.rect((x + 6, 8, x + 30, 20), WOOD, 3)
    c.rect((0, 0, 2000, 9), STEEL, 3)
    c.rect((0, 0, 2000, 3), STEEL_LIGHT, 1)
    return c.done()


PICTURES = {
    "Locomotiva": locomotiva,
    "Vagone": vagone,
    "Targa": targa,
    "Ruota": ruota,
    "Semaforo rosso": lambda: semaforo(False),
    "Semaforo verde": lambda: semaforo(True),
    "Colline": colline,
    "Binari": binari,
}


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--sheet", help="also write one sheet of every picture here")
    a = p.parse_args()
    OUT.mkdir(parents=True, exist_ok=True)
    fatte = []
    for name, make in PICTURES.items():
        img = make()
        path = OUT / f"{name}.png"
        img.save(path)
        fatte.append(img)
        print(f"{path.relative_to(ROOT)}: {img.width} x {img.height}")
    if a.sheet:
        w = max(i.width for i in fatte)
        h = sum(i.height + 10 for i in fatte)
        foglio = Image.new("RGBA", (w, h), (190, 226, 247, 255))
        y = 0
        for i in fatte:
            foglio.alpha_composite(i, (0, y))
            y += i.height + 10
        foglio.save(a.sheet)
    return 0


if __name__ == "__main__":
    sys.exit(main())
