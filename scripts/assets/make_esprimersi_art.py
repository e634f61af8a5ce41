#!/usr/bin/env python3
"""Draws the pictures of the line and colour exercise (art): the eight kinds of line, the two colour splashes,
the picture card, the empty square, the padlock with its shackle and bar, and the parameter screen's preview.

    scripts/assets/make_esprimersi_art.py                     # every picture
    scripts/assets/make_esprimersi_art.py --sheet /tmp/l.png  # also one sheet of the ten kinds

The ten kinds are white with a grey rim on a transparent ground, so the exercise's tint gives their colour
(the lines dark blue, the primary colour light orange, the secondary violet): "Linea/<kind>.png", named by the
kind's text ("Linea Orizzontale.png", "Colore Primario.png"), 400 x 300. The card, the square, the padlock and
the bar are light greys and white for the same reason.

Needs what make_emoji_art.py needs (python3-pil).
"""

import argparse
import math
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import make_emoji_art as emoji  # noqa: E402,F401  (first: it moves the run over to the python3 that has Pillow)
from make_attenzione_art import Canvas  # noqa: E402
from PIL import Image, ImageDraw, ImageFont  # noqa: E402

ROOT = HERE.parent.parent
OUT = ROOT / "assets" / "images" / "DisciplineScolastiche" / "Arte" / "EsprimersiEComunicare"
L, A = 400, 300
BIANCO = (255, 255, 255, 255)
BORDO = (150, 156, 170, 255)
SPESSORE = 26


def tratto(c, punti, spessore=SPESSORE):
    """A white stroke with a grey rim along the points."""
    c.line(punti, BORDO, spessore + 8)
    c.line(punti, BIANCO, spessore)


def onda(x0, x1, y, ampiezza, periodi, passi=48):
    return [(x0 + (x1 - x0) * i / passi, y - ampiezza * math.sin(2 * math.pi * periodi * i / passi))
            for i in range(passi + 1)]


def anello(cx, cy, rx, ry, da=0.0, a=2 * math.pi, passi=64):
    """An irregular loop (a closed line when it goes all round), from angle da to a."""
    pts = []
    for i in range(passi + 1):
        t = da + (a - da) * i / passi
        r = 1 + 0.12 * math.sin(3 * t) + 0.06 * math.cos(5 * t)
        pts.append((cx + rx * r * math.cos(t), cy + ry * r * math.sin(t)))
    return pts


def orizzontale(c):
    tratto(c, [(40, 150), (360, 150)])


def verticale(c):
    tratto(c, [(200, 30), (200, 270)])


def curva(c):
    tratto(c, onda(40, 360, 150, 70, 1.25))


def spezzata(c):
    tratto(c, [(36, 210), (100, 90), (164, 210), (228, 90), (292, 210), (356, 90)])


def continua(c):
    tratto(c, onda(40, 360, 150, 30, 0.5))


def interrotta(c):
    pts = onda(40, 360, 150, 30, 0.5, passi=160)
    # Straight dashes cut square, about 40 pixels long with gaps of 18, five of them centred: the same line as the continuous
    # one, broken.
    def barretta(a, b, mezzo):
        dx, dy = b[0] - a[0], b[1] - a[1]
        n = math.hypot(dx, dy)
        ux, uy = dx / n, dy / n
        nx, ny = -uy, ux
        e = mezzo - SPESSORE / 2
        a = (a[0] - ux * e, a[1] - uy * e)
        b = (b[0] + ux * e, b[1] + uy * e)
        return [(a[0] + nx * mezzo, a[1] + ny * mezzo), (b[0] + nx * mezzo, b[1] + ny * mezzo),
                (b[0] - nx * mezzo, b[1] - ny * mezzo), (a[0] - nx * mezzo, a[1] - ny * mezzo)]

    for i in range(12, len(pts) - 20, 29):
        c.poly(barretta(pts[i], pts[i + 20], SPESSORE / 2 + 4), BORDO)
        c.poly(barretta(pts[i], pts[i + 20], SPESSORE / 2), BIANCO)


def chiusa(c):
    tratto(c, anello(200, 150, 140, 100))


def aperta(c):
    # The same loop with a wide opening on the right.
    tratto(c, anello(200, 150, 140, 100, da=0.55, a=2 * math.pi - 0.55))


def macchia(c, specchio):
    """A paint splash: a round blob with drops around it, white with a grey rim."""
    cx, cy = 200, 150
    pts = []
    for i in range(72):
        t = 2 * math.pi * i / 72
        r = 95 + 16 * math.sin(5 * t + (1.3 if specchio else 0)) + 9 * math.cos(9 * t)
        pts.append((cx + r * math.cos(t) * 1.25, cy + r * math.sin(t)))
    gocce = [(335, 60, 18), (60, 240, 15), (355, 230, 11), (48, 70, 10), (300, 272, 9)]
    if specchio:
        gocce = [(L - x, y, r) for x, y, r in gocce]
    for x, y, r in gocce:
        c.circle(x, y, r + 4, BORDO)
    c.poly(pts, BORDO, BORDO, 8)
    for x, y, r in gocce:
        c.circle(x, y, r, BIANCO)
    interno = [(cx + (x - cx) * 0.95, cy + (y - cy) * 0.95) for x, y in pts]
    c.poly(interno, BIANCO)
    # A soft grey shine so the splash reads as wet paint under any tint.
    c.ellipse((130, 95, 205, 135), (228, 230, 236, 255))


TIPI = {
    "Linea Orizzontale": orizzontale,
    "Linea Verticale": verticale,
    "Linea Curva": curva,
    "Linea Spezzata": spezzata,
    "Linea Continua": continua,
    "Linea Interrotta": interrotta,
    "Linea Chiusa": chiusa,
    "Linea Aperta": aperta,
    "Colore Primario": lambda c: macchia(c, False),
    "Colore Secondario": lambda c: macchia(c, True),
}


def tipo(nome):
    c = Canvas(L, A)
    TIPI[nome](c)
    return c.done()


def carta():
    """The picture card: white, rounded, a light grey rim and a soft shadow under it."""
    c = Canvas(460, 360)
    c.rect((10, 18, 452, 354), (0, 0, 0, 40), radius=44)
    c.rect((4, 4, 450, 344), (206, 212, 224, 255), radius=44)
    c.rect((12, 12, 442, 336), BIANCO, radius=38)
    return c.done()


def quadrato():
    """An empty square: a very light ground with a dashed grey rim."""
    c = Canvas(200, 200)
    c.rect((6, 6, 194, 194), (246, 248, 252, 255), radius=28)
    lato, passo = 188, 26
    for i in range(0, lato - 10, passo):
        for (x0, y0, x1, y1) in ((6 + i, 8, 6 + i + 14, 8), (6 + i, 192, 6 + i + 14, 192),
                                 (8, 6 + i, 8, 6 + i + 14), (192, 6 + i, 192, 6 + i + 14)):
            c.line([(x0, y0), (x1, y1)], BORDO, 6)
    return c.done()


def catenaccio():
    """The padlock's body: light metal (the scene tints it gold, green or red) with its keyhole."""
    c = Canvas(240, 200)
    c.rect((8, 8, 232, 192), (170, 174, 186, 255), radius=34)
    c.rect((18, 18, 222, 182), (238, 240, 245, 255), radius=28)
    c.rect((26, 24, 214, 70), BIANCO, radius=20)
    c.circle(120, 96, 24, (70, 74, 88, 255))
    c.poly([(108, 100), (132, 100), (140, 156), (100, 156)], (70, 74, 88, 255))
    return c.done()


def arco():
    """The padlock's shackle: a thick grey U."""
    c = Canvas(200, 200)
    c.arc((30, 20, 170, 160), 180, 360, (150, 154, 166, 255), 34)
    c.line([(47, 90), (47, 196)], (150, 154, 166, 255), 34)
    c.line([(153, 90), (153, 196)], (150, 154, 166, 255), 34)
    c.arc((38, 28, 162, 152), 180, 360, (214, 217, 225, 255), 16)
    return c.done()


def barra():
    """The padlock's bar: a white rounded band (the scene tints it), 10 times higher than it shows."""
    c = Canvas(320, 300)
    c.rect((4, 4, 316, 296), BIANCO, radius=40)
    return c.done()


def tinto(img, rgb):
    r, g, b = (v / 255 for v in rgb)
    px = img.copy()
    data = [(int(p[0] * r), int(p[1] * g), int(p[2] * b), p[3]) for p in px.getdata()]
    px.putdata(data)
    return px


def anteprima():
    """The parameter screen's still: two cards with a horizontal and a vertical line, and the five squares,
    the first holding its pick."""
    W, H = 960, 540
    img = Image.new("RGBA", (W, H), (255, 244, 226, 255))
    d = ImageDraw.Draw(img)
    font = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 44)
    d.rounded_rectangle((180, 24, 780, 96), 30, fill=(18, 53, 91, 255))
    d.text((480, 60), "Linea Orizzontale", font=font, fill=(255, 255, 255, 255), anchor="mm")
    blu = (16, 16, 68)
    for x, nome in ((110, "Linea Orizzontale"), (530, "Linea Verticale")):
        card = carta().resize((320, 250), Image.LANCZOS)
        img.alpha_composite(card, (x, 130))
        pic = tinto(tipo(nome), blu).resize((256, 192), Image.LANCZOS)
        img.alpha_composite(pic, (x + 32, 152))
    q = quadrato().resize((110, 110), Image.LANCZOS)
    for i in range(5):
        img.alpha_composite(q, (185 + i * 122, 410))
    primo = tinto(tipo("Linea Orizzontale"), blu).resize((96, 72), Image.LANCZOS)
    img.alpha_composite(primo, (192, 429))
    return img


def foglio(percorso):
    cols, pad = 5, 16
    img = Image.new("RGBA", (cols * (L + pad) + pad, 2 * (A + 60 + pad) + pad), (255, 255, 255, 255))
    d = ImageDraw.Draw(img)
    font = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 28)
    for i, nome in enumerate(TIPI):
        x, y = pad + (i % cols) * (L + pad), pad + (i // cols) * (A + 60 + pad)
        d.rectangle((x, y, x + L, y + A), fill=(236, 239, 244, 255))
        colore = (255, 219, 162) if nome == "Colore Primario" else (138, 43, 226) if nome.startswith(
            "Colore") else (16, 16, 68)
        img.alpha_composite(tinto(tipo(nome), colore), (x, y))
        d.text((x + L / 2, y + A + 30), nome, font=font, fill=(18, 53, 91, 255), anchor="mm")
    img.save(percorso)


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--sheet", help="also write a sheet of the ten kinds, tinted as the exercise tints them")
    args = p.parse_args(argv)
    (OUT / "Linea").mkdir(parents=True, exist_ok=True)
    for nome in TIPI:
        tipo(nome).save(OUT / "Linea" / f"{nome}.png")
    for nome, fn in (("Bottone", carta), ("Quadrato", quadrato), ("Catenaccio", catenaccio), ("Arco", arco),
                     ("Barra", barra), ("Anteprima", anteprima)):
        fn().save(OUT / f"{nome}.png")
    if args.sheet:
        foglio(args.sheet)
    print(f"{OUT.relative_to(ROOT)}: {len(TIPI)} kinds, card, square, padlock, shackle, bar, preview")
    return 0


if __name__ == "__main__":
    sys.exit(main())
