#!/usr/bin/env python3
"""Draws the pictures of the two counting games, Balloons and Token.

    scripts/assets/make_counting_art.py            # every picture again
    scripts/assets/make_counting_art.py --sheet /tmp/foglio.png   # also a contact sheet to look at

Balloons: the balloons in six colours (the Noto "balloon" glyph, recoloured), the sky with its clouds and
meadow, the two light panels behind the child's balloons and the model, the air pump in two layers (body
with its hose, and the handle that goes up and down), the arrow over the pump and the green confirm button.
Token: the tokens (the Noto "coin" glyph), the wooden board with its 25 holes, the console with the two
round buttons (insert, with a coin and a plus; confirm, green with a tick), the roller shutter that covers
them, and the playroom wall behind. The previews of the counting screen come from the recipe
scripts/assets/recipes/esercizio.json.

Needs what make_emoji_art.py needs (fonts-noto-color-emoji, python3-pil, libraqm0, unicode-data).
"""

import argparse
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import make_emoji_art as emoji  # noqa: E402  (first: it moves the run over to the python3 that has Pillow)
from PIL import Image  # noqa: E402
from make_attenzione_art import INK, Canvas  # noqa: E402

ROOT = HERE.parent.parent
COUNTING = ROOT / "assets" / "images" / "Abilità strumentali" / "Counting"
BALLOONS = COUNTING / "Balloons"
TOKEN = COUNTING / "Token"

# The balloons' colours, by the names the game gives them (balloons_regole.h).
COLORI = {"Rosso": "#e53935", "Blu": "#1e6fe0", "Giallo": "#ffd000", "Verde": "#2fa84f", "Viola": "#8e44d8",
          "Arancione": "#ff8a00"}
GREEN, GREEN_DARK, GREEN_LIGHT = (58, 178, 86, 255), (30, 120, 56, 255), (120, 220, 140, 255)
WHITE = (255, 255, 255, 255)


def gradiente(w, h, alto, basso):
    """A vertical gradient from alto (top) to basso (bottom)."""
    img = Image.new("RGBA", (w, h))
    for y in range(h):
        t = y / max(1, h - 1)
        img.paste(tuple(round(a + (b - a) * t) for a, b in zip(alto, basso)) + (255,), (0, y, w, y + 1))
    return img


# ---- Balloons ---------------------------------------------------------------------------------------------


def palloncino(colore):
    """A balloon, 160 x 160: the Noto balloon with its string, recoloured, with a white edge."""
    return emoji.outline(emoji.tint(emoji.fit(emoji.glyph("balloon"), 150, 150), colore), 3)


def cielo():
    """The sky behind the game, 1472 x 992: light blue fading to white, a few clouds, a meadow below."""
    w, h = 1472, 992
    img = gradiente(w, h, (120, 190, 245), (214, 238, 255))
    nuvola = emoji.glyph("cloud")
    for x, y, s in ((180, 120, 190), (620, 70, 140), (1060, 130, 210), (1340, 60, 120), (760, 300, 110)):
        n = emoji.fit(nuvola, s, s)
        img.alpha_composite(n, (x - n.width // 2, y - n.height // 2))
    c = Canvas(w, h)
    c.ellipse((-300, h - 170, w * 0.62, h + 260), (128, 200, 96, 255))
    c.ellipse((w * 0.38, h - 150, w + 300, h + 260), (108, 186, 82, 255))
    img.alpha_composite(c.done())
    return img


def pannello():
    """The light panel behind a set of balloons, 600 x 660."""
    c = Canvas(600, 660)
    c.rect((0, 0, 600, 660), (255, 255, 255, 150), radius=56)
    c.rect((10, 10, 590, 650), (255, 255, 255, 90), radius=48, outline=(255, 255, 255, 220), width=6)
    return c.done()


def pompa():
    """The air pump without its handle, 260 x 360: the red barrel on its foot plate, the hose curling out to
    the left where the balloon is filled. The handle (Maniglia) is drawn apart, 200 x 200, so it can go up
    and down: its shaft's lower end lies at the barrel's top when the two pictures share their centres'
    offset of 0, +0.95 world units (see balloons_layout.cpp)."""
    c = Canvas(260, 360)
    red, red_dark, red_light = (222, 52, 52, 255), (160, 28, 36, 255), (250, 120, 110, 255)
    hose = (60, 64, 78, 255)
    # Hose from the foot to the nozzle on the left.
    c.line([(96, 330), (40, 320), (18, 270), (26, 200), (14, 150)], hose, 12)
    c.rect((2, 128, 28, 160), (120, 126, 140, 255), radius=5, outline=INK, width=3)
    # Foot plate.
    c.rect((44, 318, 236, 350), (70, 76, 92, 255), radius=12, outline=INK, width=3)
    # Barrel with its shine.
    c.rect((92, 60, 188, 326), red, radius=18, outline=INK, width=4)
    c.rect((104, 74, 124, 312), red_light, radius=8)
    c.rect((164, 74, 178, 312), red_dark, radius=6)
    # Collar at the top, where the shaft goes in.
    c.rect((82, 46, 198, 78), (90, 96, 112, 255), radius=10, outline=INK, width=4)
    return c.done(outline=4)


def maniglia():
    """The pump's handle, 200 x 200: the T grip and the shaft below it."""
    c = Canvas(200, 200)
    c.rect((90, 56, 110, 196), (190, 196, 208, 255), radius=6, outline=INK, width=3)
    c.rect((14, 24, 186, 66), (40, 44, 56, 255), radius=20, outline=INK, width=4)
    c.rect((28, 32, 172, 44), (96, 102, 120, 255), radius=6)
    return c.done(outline=4)


def freccia():
    """The arrow shown while the pump can be pressed: a bold orange arrow pointing down, 120 x 150."""
    c = Canvas(120, 150)
    c.poly([(38, 6), (82, 6), (82, 78), (112, 78), (60, 144), (8, 78), (38, 78)], (255, 146, 28, 255), INK, 4)
    return c.done(outline=4)


def bottone_conferma(w=220):
    """The green confirm button, w x w: a round green button with a white tick."""
    c = Canvas(w, w)
    r = w / 2 - 10
    m = w / 2
    c.circle(m, m + 6, r, GREEN_DARK)
    c.circle(m, m, r, GREEN, INK, 4)
    c.ellipse((m - r * 0.7, m - r * 0.78, m - r * 0.2, m - r * 0.5), (255, 255, 255, 90))
    c.line([(m - r * 0.45, m + r * 0.02), (m - r * 0.12, m + r * 0.34), (m + r * 0.48, m - r * 0.34)], WHITE,
           r * 0.2)
    return c.done(outline=4)


# ---- Token ------------------------------------------------------------------------------------------------


def gettone():
    """A token, 120 x 120: the Noto coin."""
    return emoji.outline(emoji.fit(emoji.glyph("coin"), 112, 112), 2)


def tavola():
    """The wooden board of a grid, 560 x 560, with 5 x 5 round holes on a pitch of 104 pixels (the layout
    puts one cell on each hole)."""
    c = Canvas(560, 560)
    c.rect((0, 8, 560, 560), (120, 76, 40, 255), radius=40)
    c.rect((0, 0, 560, 548), (196, 140, 84, 255), radius=40, outline=INK, width=4)
    c.rect((22, 22, 538, 526), (214, 162, 104, 255), radius=28)
    for i in range(5):
        for j in range(5):
            cx, cy = 72 + j * 104, 68 + i * 104
            c.circle(cx, cy + 3, 42, (236, 196, 146, 255))
            c.circle(cx, cy, 42, (150, 98, 52, 255))
            c.circle(cx, cy + 4, 36, (128, 82, 42, 255))
    return c.done()


def parete():
    """The playroom wall behind the game, 1472 x 992: a warm wall with soft stripes over a wooden floor."""
    w, h = 1472, 992
    img = gradiente(w, h, (255, 236, 204), (255, 246, 228))
    c = Canvas(w, h)
    for x in range(0, w, 92):
        c.rect((x, 0, x + 40, h * 0.8), (255, 228, 190, 255))
    c.rect((0, h * 0.8, w, h), (190, 128, 76, 255))
    for x in range(0, w, 184):
        c.line([(x, h * 0.8), (x, h)], (160, 104, 60, 255), 4)
    c.rect((0, h * 0.8 - 8, w, h * 0.8 + 8), (150, 96, 54, 255))
    img.alpha_composite(c.done())
    return img


def console():
    """The console that holds the two buttons, 520 x 240: a dark rounded frame round a recessed window."""
    c = Canvas(520, 240)
    c.rect((0, 10, 520, 240), (40, 46, 60, 255), radius=40)
    c.rect((0, 0, 520, 228), (84, 96, 120, 255), radius=40, outline=INK, width=4)
    c.rect((26, 24, 494, 204), (34, 40, 54, 255), radius=26)
    return c.done()


def bottone_inserisci(w=200):
    """The insert button, w x w: a round blue button with a coin and a plus on it."""
    c = Canvas(w, w)
    r = w / 2 - 10
    m = w / 2
    c.circle(m, m + 6, r, (24, 80, 170, 255))
    c.circle(m, m, r, (48, 128, 230, 255), INK, 4)
    c.ellipse((m - r * 0.7, m - r * 0.78, m - r * 0.2, m - r * 0.5), (255, 255, 255, 90))
    moneta = emoji.fit(emoji.glyph("coin"), int(r * 0.95), int(r * 0.95))
    c.paste(moneta, m - r * 0.18, m + r * 0.05)
    c.circle(m + r * 0.45, m - r * 0.42, r * 0.3, WHITE, INK, 3)
    c.line([(m + r * 0.3, m - r * 0.42), (m + r * 0.6, m - r * 0.42)], (24, 80, 170, 255), r * 0.09)
    c.line([(m + r * 0.45, m - r * 0.57), (m + r * 0.45, m - r * 0.27)], (24, 80, 170, 255), r * 0.09)
    return c.done(outline=4)


def sportello():
    """The roller shutter over the console's window, 480 x 190: metal slats with a handle at the bottom."""
    c = Canvas(480, 190)
    c.rect((0, 0, 480, 190), (168, 178, 196, 255), radius=18, outline=INK, width=4)
    for y in range(20, 170, 24):
        c.rect((8, y, 472, y + 14), (196, 204, 220, 255), radius=6)
        c.line([(10, y + 16), (470, y + 16)], (130, 140, 160, 255), 2)
    c.rect((200, 160, 280, 178), (80, 88, 104, 255), radius=8)
    return c.done()


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--sheet", help="also write a contact sheet of every picture to this PNG")
    args = ap.parse_args(argv)
    written = []
    for nome, colore in COLORI.items():
        written.append(emoji.save(palloncino(colore), BALLOONS / f"Palloncino{nome}.png"))
    written += [emoji.save(cielo(), BALLOONS / "Cielo.png"), emoji.save(pannello(), BALLOONS / "Pannello.png"),
                emoji.save(pompa(), BALLOONS / "Pompa.png"), emoji.save(maniglia(), BALLOONS / "Maniglia.png"),
                emoji.save(freccia(), BALLOONS / "Freccia.png"),
                emoji.save(bottone_conferma(), BALLOONS / "Conferma.png")]
    written += [emoji.save(gettone(), TOKEN / "Gettone.png"), emoji.save(tavola(), TOKEN / "Tavola.png"),
                emoji.save(parete(), TOKEN / "Parete.png"), emoji.save(console(), TOKEN / "Console.png"),
                emoji.save(bottone_inserisci(), TOKEN / "Inserisci.png"),
                emoji.save(bottone_conferma(200), TOKEN / "Conferma.png"),
                emoji.save(sportello(), TOKEN / "Sportello.png")]
    emoji.report(written, args.sheet, cols=6)


if __name__ == "__main__":
    main()
