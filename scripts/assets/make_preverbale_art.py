#!/usr/bin/env python3
"""Draws the pictures of the two preverbal games, Cards and Battery.

    scripts/assets/make_preverbale_art.py            # every picture again
    scripts/assets/make_preverbale_art.py --sheet /tmp/foglio.png   # also a contact sheet to look at

Cards: the card back (blue, with a white frame and a pattern of small diamonds), the white card face, the deck
pile and the green table, drawn as shapes; the three suits (a heart, a star, a four-leaf clover) and the two
feedback faces come from Noto Color Emoji glyphs through the recipe scripts/assets/recipes/preverbale.json.
Battery: the sky with its clouds, the drone that carries a container, the container (a big battery shell,
open to see through) and the battery mascot in its four moods (at rest, waiting, charged and happy, drained
and sad), drawn as shapes; the energy bolt and the verdict marks come from the recipe. The two games' pictures
on the preverbal screen's preview card (Esercizio/Giochi/Cards and Battery) are put together from these.

Needs what make_emoji_art.py needs (fonts-noto-color-emoji, python3-pil, libraqm0, unicode-data).
"""

import argparse
import math
import random
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import make_emoji_art as emoji  # noqa: E402  (first: it moves the run over to the python3 that has Pillow)
from PIL import Image, ImageDraw, ImageFilter  # noqa: E402
from make_attenzione_art import Canvas  # noqa: E402

ROOT = HERE.parent.parent
PREVERBALE = ROOT / "assets" / "images" / "Abilità strumentali" / "Calcolo" / "Preverbale"
CARDS = PREVERBALE / "Cards"
BATTERY = PREVERBALE / "Battery"

INK = (18, 53, 91, 255)
WHITE = (255, 255, 255, 255)
CARD_BLUE = (38, 92, 178, 255)
CARD_BLUE_DARK = (24, 60, 128, 255)
CARD_EDGE = (182, 192, 208, 255)
FELT = (30, 118, 74)
FELT_DARK = (16, 78, 48)
GREEN = (112, 196, 64, 255)
GREEN_DARK = (70, 150, 40, 255)
YELLOW = (250, 204, 52, 255)
RED = (226, 64, 56, 255)
RED_DARK = (170, 34, 34, 255)
GREY = (156, 170, 186, 255)
GREY_DARK = (92, 104, 120, 255)


# ---- Cards ------------------------------------------------------------------------------------------------

def dorso(w=200, h=282):
    """The card back: a white edge, a blue field with a frame and a lattice of small diamonds."""
    c = Canvas(w, h)
    c.rect((2, 2, w - 2, h - 2), WHITE, radius=18, outline=CARD_EDGE, width=3)
    c.rect((14, 14, w - 14, h - 14), CARD_BLUE, radius=12)
    c.rect((24, 24, w - 24, h - 24), None, radius=8, outline=(255, 255, 255, 150), width=3)
    step = 22
    for j, y in enumerate(range(40, h - 30, step)):
        for x in range(40 + (step // 2 if j % 2 else 0), w - 30, step):
            c.poly([(x, y - 7), (x + 7, y), (x, y + 7), (x - 7, y)], (255, 255, 255, 90))
    c.circle(w / 2, h / 2, 30, CARD_BLUE_DARK, outline=(255, 255, 255, 200), width=3)
    c.poly(star(w / 2, h / 2, 20, 9), (255, 214, 80, 255))
    return c.done()


def star(cx, cy, r, ri, points=5):
    pts = []
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        rr = r if i % 2 == 0 else ri
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def fronte(w=200, h=282):
    """The card face: white, a thin grey edge and a soft inner line."""
    c = Canvas(w, h)
    c.rect((2, 2, w - 2, h - 2), WHITE, radius=18, outline=CARD_EDGE, width=3)
    c.rect((12, 12, w - 12, h - 12), None, radius=12, outline=(226, 232, 242, 255), width=2)
    return c.done()


def mazzo():
    """The deck: three backs stacked a little apart."""
    back = dorso()
    w, h = back.width + 24, back.height + 28
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    shade = Image.new("RGBA", back.size, (0, 0, 0, 0))
    shade.putalpha(back.getchannel("A").point(lambda a: a * 0.3))
    for i, (dx, dy) in enumerate([(18, 22), (9, 11), (0, 0)]):
        out.alpha_composite(shade, (dx + 4, dy + 4))
        out.alpha_composite(back, (dx, dy))
    return out


def tavolo(w=960, h=600):
    """The green table: felt with a soft light in the middle and darker edges, and a fine grain."""
    img = Image.new("RGB", (w, h), FELT_DARK)
    d = ImageDraw.Draw(img)
    steps = 60
    for i in range(steps):
        t = i / (steps - 1)
        col = tuple(int(FELT_DARK[k] + (FELT[k] + 18 - FELT_DARK[k]) * t) for k in range(3))
        mx, my = w * 0.58 * (1 - t) + w * 0.05, h * 0.62 * (1 - t) + h * 0.05
        d.ellipse((w / 2 - mx - w * 0.12, h / 2 - my, w / 2 + mx + w * 0.12, h / 2 + my), fill=col)
    img = img.filter(ImageFilter.GaussianBlur(w / 64))
    rng = random.Random(14)
    grain = Image.new("L", (w // 4, h // 4))
    grain.putdata([rng.randint(0, 255) for _ in range((w // 4) * (h // 4))])
    grain = grain.resize((w, h), Image.BILINEAR).filter(ImageFilter.GaussianBlur(1))
    img = Image.composite(Image.new("RGB", (w, h), (0, 0, 0)), img, grain.point(lambda v: v // 14))
    return img.convert("RGBA")


# ---- Battery ----------------------------------------------------------------------------------------------

def cielo(w=1920, h=1200):
    """The sky: light blue fading to pale at the horizon, with a few soft clouds."""
    img = Image.new("RGBA", (w, h))
    top, bottom = (118, 186, 240), (214, 238, 252)
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = y / (h - 1)
        d.line([(0, y), (w, y)], fill=tuple(int(top[k] + (bottom[k] - top[k]) * t) for k in range(3)) + (255,))
    clouds = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    cd = ImageDraw.Draw(clouds)
    for cx, cy, s in [(250, 210, 1.0), (1620, 160, 0.8), (980, 90, 0.6), (1760, 820, 0.9), (170, 900, 0.7)]:
        for dx, dy, r in [(-90, 20, 70), (-20, -20, 95), (70, 10, 80), (140, 30, 55), (20, 40, 75)]:
            cd.ellipse((cx + s * (dx - r), cy + s * (dy - r), cx + s * (dx + r), cy + s * (dy + r)),
                       fill=(255, 255, 255, 200))
    clouds = clouds.filter(ImageFilter.GaussianBlur(6))
    return Image.alpha_composite(img, clouds)


def drone(w=330, h=165):
    """A quadcopter seen from the front: a round body with a camera eye, two arms with spinning rotors, skids
    and the hook that holds the container."""
    c = Canvas(w, h)
    cx = w / 2
    # arms and rotor masts
    for s in (-1, 1):
        c.line([(cx + s * 40, 70), (cx + s * 118, 52)], GREY_DARK, 12)
        c.rect((cx + s * 118 - 7, 30, cx + s * 118 + 7, 58), GREY_DARK, radius=4)
        c.ellipse((cx + s * 118 - 70, 16, cx + s * 118 + 70, 36), (200, 220, 240, 170), outline=(120, 140, 160, 200),
                  width=2)
        c.rect((cx + s * 118 - 14, 22, cx + s * 118 + 14, 30), INK, radius=4)
    # hook
    c.line([(cx, 100), (cx, 150)], GREY_DARK, 6)
    c.arc((cx - 14, 136, cx + 14, 164), 200, 520, GREY_DARK, 5)
    # body
    c.ellipse((cx - 62, 44, cx + 62, 112), (242, 116, 40, 255), outline=INK, width=4)
    c.ellipse((cx - 46, 50, cx + 10, 76), (255, 170, 110, 255))
    c.circle(cx, 86, 15, INK)
    c.circle(cx, 86, 8, (110, 200, 255, 255))
    c.circle(cx + 3, 83, 3, WHITE)
    # skids
    for s in (-1, 1):
        c.line([(cx + s * 30, 108), (cx + s * 44, 124)], GREY_DARK, 5)
    c.line([(cx - 64, 126), (cx - 24, 126)], GREY_DARK, 5)
    c.line([(cx + 24, 126), (cx + 64, 126)], GREY_DARK, 5)
    return c.done()


def contenitore(w=480, h=360):
    """The container: a big battery shell lying down, see-through, with a terminal on the right and a dark
    outline, so the bolts inside read well."""
    c = Canvas(w, h)
    c.rect((w - 44, h / 2 - 54, w - 8, h / 2 + 54), GREY, radius=12, outline=INK, width=6)
    c.rect((8, 12, w - 40, h - 12), (236, 246, 255, 230), radius=44, outline=INK, width=9)
    c.rect((26, 30, w - 58, h - 30), None, radius=30, outline=(150, 186, 222, 255), width=4)
    # a glint along the top
    c.rect((60, 44, w - 120, 58), (255, 255, 255, 200), radius=7)
    return c.done()


def mascotte(umore):
    """The battery mascot standing up: its charge shows how it feels. umore: "riposo", "attesa", "felice" or
    "triste"."""
    w, h = 240, 300
    c = Canvas(w, h)
    carica = {"riposo": (0.55, YELLOW), "attesa": (0.55, YELLOW), "felice": (1.0, GREEN), "triste": (0.18, RED)}
    livello, colore = carica[umore]
    x0, y0, x1, y1 = 44, 46, 196, 282
    # cap and body
    c.rect((92, 18, 148, 52), GREY, radius=10, outline=INK, width=6)
    c.rect((x0, y0, x1, y1), (232, 238, 246, 255), radius=34, outline=INK, width=8)
    inner = (x0 + 14, y0 + 14, x1 - 14, y1 - 14)
    top = inner[3] - (inner[3] - inner[1]) * livello
    c.rect((inner[0], top, inner[2], inner[3]), colore, radius=22)
    if umore == "felice":
        for sx, sy, r in [(22, 70, 14), (214, 110, 11), (26, 200, 9), (220, 236, 13)]:
            c.poly(star(sx, sy, r, r * 0.45, 4), (255, 214, 60, 255))
    # face
    ey = 128
    if umore == "triste":
        for ex in (92, 148):
            c.circle(ex, ey, 11, INK)
        c.arc((90, 170, 150, 214), 200, 340, INK, 7)
        c.line([(78, 116), (102, 106)], INK, 5)
        c.line([(162, 116), (138, 106)], INK, 5)
        c.poly([(150, 144), (158, 160), (142, 160)], (120, 190, 255, 255))
    elif umore == "attesa":
        for ex in (92, 148):
            c.circle(ex, ey, 15, WHITE, outline=INK, width=4)
            c.circle(ex + 4, ey - 3, 8, INK)
        c.circle(120, 186, 12, INK)
    else:
        for ex in (92, 148):
            c.circle(ex, ey, 12, INK)
            c.circle(ex + 4, ey - 4, 4, WHITE)
        mouth = (84, 150, 156, 210) if umore == "felice" else (94, 160, 146, 200)
        c.d.chord(tuple(v * 4 for v in mouth), 10, 170, fill=INK)
        for ex in (74, 166):
            c.circle(ex, 166, 10, (255, 150, 150, 160))
    return c.done()


def alone(size=250):
    """A soft round glow behind the mascot."""
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for i in range(40):
        t = i / 39
        r = size / 2 * (1 - t * 0.9)
        d.ellipse((size / 2 - r, size / 2 - r, size / 2 + r, size / 2 + r), fill=(255, 236, 150, int(14 + 8 * t)))
    return img.filter(ImageFilter.GaussianBlur(8))


def carta_con_figure(figura, posti, w=200, h=282):
    """A face-up card with the figure at the given slots (shares of the card's width and height)."""
    out = fronte(w, h)
    f = emoji.fit(figura, int(w * 0.34), int(w * 0.34))
    for x, y in posti:
        out.alpha_composite(f, (int(x * w - f.width / 2), int(y * h - f.height / 2)))
    return out


def ruotata(img, gradi):
    return img.rotate(gradi, resample=Image.BICUBIC, expand=True)


def anteprima_cards(semi):
    """The game's picture for the preview card: the model with three hearts, the matching card with three
    stars and a card of two clovers fanned below it, and a back."""
    out = Image.new("RGBA", (640, 360), (0, 0, 0, 0))
    tre = [(0.3, 0.24), (0.5, 0.5), (0.7, 0.76)]
    w, h = 140, 198
    pezzi = [(ruotata(dorso(w, h), 12), 24, 90), (carta_con_figure(semi["Cuore"], tre, w, h), 178, 36),
             (ruotata(carta_con_figure(semi["Stella"], tre, w, h), -5), 336, 66),
             (ruotata(carta_con_figure(semi["Quadrifoglio"], [(0.3, 0.24), (0.7, 0.76)], w, h), -12), 462, 96)]
    for img, x, y in pezzi:
        out.alpha_composite(img, (x, y))
    return out


def anteprima_battery(fulmine, felice):
    """The game's picture for the preview card: two containers, seven bolts against four, and the mascot."""
    out = Image.new("RGBA", (640, 360), (0, 0, 0, 0))
    shell = emoji.fit(contenitore(), 250, 190)
    f = emoji.fit(fulmine, 44, 44)
    posti = [(0.2, 0.28), (0.42, 0.3), (0.64, 0.26), (0.28, 0.55), (0.52, 0.56), (0.22, 0.78), (0.6, 0.76)]
    for x0, n in ((18, 7), (372, 4)):
        out.alpha_composite(shell, (x0, 40))
        for x, y in posti[:n] if n == 7 else [posti[0], posti[4], posti[5], posti[2]]:
            out.alpha_composite(f, (int(x0 + x * shell.width - f.width / 2), int(40 + y * shell.height - f.height / 2)))
    m = emoji.fit(felice, 120, 150)
    out.alpha_composite(m, (320 - m.width // 2, 360 - m.height))
    return out


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--sheet", help="also write a contact sheet of every picture to this PNG")
    args = ap.parse_args(argv)
    written = [emoji.save(dorso(), CARDS / "Dorso.png"), emoji.save(fronte(), CARDS / "Fronte.png"),
               emoji.save(mazzo(), CARDS / "Mazzo.png"), emoji.save(tavolo(), CARDS / "Tavolo.png"),
               emoji.save(cielo(), BATTERY / "Cielo.png"), emoji.save(drone(), BATTERY / "Drone.png"),
               emoji.save(contenitore(), BATTERY / "Contenitore.png"), emoji.save(alone(), BATTERY / "Alone.png")]
    for i, umore in enumerate(["riposo", "attesa", "felice", "triste"], start=1):
        written.append(emoji.save(mascotte(umore), BATTERY / f"Battery{i}.png"))
    written += emoji.run_recipe(HERE / "recipes" / "preverbale.json")
    semi = {n: Image.open(CARDS / f"{n}.png").convert("RGBA") for n in ("Cuore", "Stella", "Quadrifoglio")}
    giochi = ROOT / "assets" / "images" / "Esercizio" / "Giochi"
    written.append(emoji.save(anteprima_cards(semi), giochi / "Cards.png"))
    written.append(emoji.save(anteprima_battery(Image.open(BATTERY / "Fulmine.png").convert("RGBA"),
                                                Image.open(BATTERY / "Battery3.png").convert("RGBA")),
                              giochi / "Battery.png"))
    emoji.report(written, args.sheet)


if __name__ == "__main__":
    main()
