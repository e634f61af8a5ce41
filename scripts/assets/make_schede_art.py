#!/usr/bin/env python3
"""Draws the didactic sheets' pictures into assets/images/DisciplineScolastiche/Schede/.

    /usr/bin/python3 scripts/assets/make_schede_art.py            # every picture again
    /usr/bin/python3 scripts/assets/make_schede_art.py --sheet /tmp/schede.png   # and a contact sheet

The question and answer pictures the two question tables name (their list and descriptions are
scripts/content/immagini_schede.py), a calm background per topic ("Sfondi/<topic>"), the feedback
pictures "Feedback/Corretto" and "Feedback/Errato", and the dashed texture of the matching solutions
"Immagini/tratteggio". Glyphs of Debian's Noto Color Emoji (SIL OFL) where one fits, the rest drawn here
with python3-pil: shapes, lines, angles, solids, cells, country outlines (coarse outlines written here in
degrees of longitude and latitude) and the artworks as original drawings of their composition.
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

ROOT = HERE.parent.parent
sys.path.insert(0, str(ROOT / "scripts" / "content"))
import immagini_schede  # noqa: E402

OUT = ROOT / "assets" / "images" / "DisciplineScolastiche" / "Schede"
TABLES = [ROOT / "assets" / "tables" / "QuesitiSchedeDidattichePrimaria.txt",
          ROOT / "assets" / "tables" / "QuesitiSchedeDidatticheSecondaria.txt"]
S = 512  # pictures are drawn at twice this and scaled down
INK = (40, 52, 72, 255)
WHITE = (255, 255, 255, 255)
SKY = (214, 236, 250, 255)


def canvas(fill=(0, 0, 0, 0), size=S):
    img = Image.new("RGBA", (size * 2, size * 2), fill)
    return img, ImageDraw.Draw(img)


def done(img, size=S):
    return img.resize((size, size), Image.LANCZOS)


def P(x, y):
    """A point given in shares of the picture (drawn at twice its size)."""
    return (x * 2 * S, y * 2 * S)


def glyphs(layers, size=S, card=None):
    return emoji.picture(layers, (size, size), padding=0.06, card_fill=card)


def over(base, layers):
    top = emoji.picture(layers, base.size, padding=0.0)
    return Image.alpha_composite(base, top)


# ---- shapes, lines, angles ------------------------------------------------------------------------------

def forma(kind):
    img, d = canvas()
    col = {"cerchio": (66, 133, 244, 255), "quadrato": (255, 146, 3, 255), "triangolo": (76, 175, 80, 255),
           "rettangolo": (156, 39, 176, 255), "triangolo_isoscele": (3, 155, 229, 255)}[kind]
    w = 16
    if kind == "cerchio":
        d.ellipse([P(0.15, 0.15), P(0.85, 0.85)], fill=col, outline=INK, width=w)
    elif kind == "quadrato":
        d.rectangle([P(0.17, 0.17), P(0.83, 0.83)], fill=col, outline=INK, width=w)
    elif kind == "rettangolo":
        d.rectangle([P(0.06, 0.28), P(0.94, 0.72)], fill=col, outline=INK, width=w)
    elif kind == "triangolo":
        d.polygon([P(0.5, 0.12), P(0.9, 0.84), P(0.1, 0.84)], fill=col, outline=INK, width=w)
    else:
        a, b, c = P(0.5, 0.08), P(0.76, 0.9), P(0.24, 0.9)
        d.polygon([a, b, c], fill=col, outline=INK, width=w)
        # the two equal sides marked by a dash each
        for p, q in ((a, b), (a, c)):
            mx, my = (p[0] + q[0]) / 2, (p[1] + q[1]) / 2
            dx, dy = q[0] - p[0], q[1] - p[1]
            n = math.hypot(dx, dy)
            nx, ny = -dy / n * 40, dx / n * 40
            d.line([(mx - nx, my - ny), (mx + nx, my + ny)], fill=INK, width=14)
    return done(img)


def linea(kind):
    img, d = canvas()
    col = (18, 53, 91, 255)
    w = 26
    if kind == "linea_retta":
        d.line([P(0.08, 0.5), P(0.92, 0.5)], fill=col, width=w)
    elif kind == "linea_spezzata":
        d.line([P(0.08, 0.7), P(0.3, 0.3), P(0.5, 0.68), P(0.7, 0.32), P(0.92, 0.62)], fill=col, width=w,
               joint="curve")
    elif kind == "linea_ondulata":
        pts = [P(0.06 + 0.88 * t / 200, 0.5 + 0.16 * math.sin(t / 200 * 4 * math.pi)) for t in range(201)]
        d.line(pts, fill=col, width=w, joint="curve")
    elif kind == "linea_chiusa":
        pts = [P(0.5 + (0.34 + 0.06 * math.sin(3 * a)) * math.cos(a), 0.5 + (0.3 + 0.05 * math.cos(2 * a)) * math.sin(a))
               for a in [i / 120 * 2 * math.pi for i in range(121)]]
        d.polygon(pts, fill=(255, 224, 178, 255))
        d.line(pts, fill=col, width=w, joint="curve")
    else:  # aperta: a curve whose two ends are far apart
        pts = [P(0.12 + 0.76 * t / 200, 0.55 - 0.3 * math.sin(t / 200 * 1.5 * math.pi) + 0.1 * t / 200)
               for t in range(201)]
        d.line(pts, fill=col, width=w, joint="curve")
        for p in (pts[0], pts[-1]):
            d.ellipse([p[0] - 26, p[1] - 26, p[0] + 26, p[1] + 26], fill=(255, 146, 3, 255))
    return done(img)


def angolo_acuto():
    img, d = canvas()
    o = P(0.14, 0.78)
    a = P(0.9, 0.78)
    ang = math.radians(40)
    b = (o[0] + 0.78 * 2 * S * math.cos(ang), o[1] - 0.78 * 2 * S * math.sin(ang))
    d.pieslice([o[0] - 230, o[1] - 230, o[0] + 230, o[1] + 230], -40, 0, fill=(255, 224, 178, 255))
    d.arc([o[0] - 230, o[1] - 230, o[0] + 230, o[1] + 230], -40, 0, fill=(255, 146, 3, 255), width=14)
    d.line([o, a], fill=INK, width=22)
    d.line([o, b], fill=INK, width=22)
    d.ellipse([o[0] - 18, o[1] - 18, o[0] + 18, o[1] + 18], fill=INK)
    return done(img)


# ---- solids ---------------------------------------------------------------------------------------------

def solido(kind):
    img, d = canvas()
    fill = (129, 199, 245, 255)
    dark = (66, 133, 200, 255)
    w = 12
    if kind == "cubo":
        f = [P(0.18, 0.36), P(0.66, 0.36), P(0.66, 0.84), P(0.18, 0.84)]
        off = (0.16 * 2 * S, -0.16 * 2 * S)
        b = [(x + off[0], y + off[1]) for x, y in f]
        d.polygon([f[0], b[0], b[1], f[1]], fill=(179, 222, 250, 255))
        d.polygon([f[1], b[1], b[2], f[2]], fill=dark)
        d.polygon(f, fill=fill)
        for p, q in ((f[0], f[1]), (f[1], f[2]), (f[2], f[3]), (f[3], f[0]), (f[0], b[0]), (f[1], b[1]),
                     (f[2], b[2]), (b[0], b[1]), (b[1], b[2])):
            d.line([p, q], fill=INK, width=w)
        # the hidden edges, dashed
        for p, q in ((f[3], b[3]), (b[3], b[0]), (b[3], b[2])):
            for t in range(0, 10, 2):
                a0, a1 = t / 10, (t + 1) / 10
                d.line([(p[0] + (q[0] - p[0]) * a0, p[1] + (q[1] - p[1]) * a0),
                        (p[0] + (q[0] - p[0]) * a1, p[1] + (q[1] - p[1]) * a1)], fill=INK, width=8)
    elif kind == "sfera":
        for i in range(60, 0, -1):
            r = 0.36 * i / 60
            c = 0.5 - 0.12 * (1 - i / 60)
            t = i / 60
            col = (int(60 + 150 * (1 - t)), int(120 + 120 * (1 - t)), int(200 + 55 * (1 - t)), 255)
            d.ellipse([P(c - r, c - r), P(c + r, c + r)], fill=col)
        d.ellipse([P(0.14, 0.14), P(0.86, 0.86)], outline=INK, width=w)
    elif kind == "cilindro":
        d.rectangle([P(0.25, 0.24), P(0.75, 0.78)], fill=fill)
        d.ellipse([P(0.25, 0.70), P(0.75, 0.86)], fill=fill, outline=INK, width=w)
        d.rectangle([P(0.25, 0.24), P(0.75, 0.78)], fill=fill)
        d.line([P(0.25, 0.32), P(0.25, 0.78)], fill=INK, width=w)
        d.line([P(0.75, 0.32), P(0.75, 0.78)], fill=INK, width=w)
        d.arc([P(0.25, 0.70), P(0.75, 0.86)], 0, 180, fill=INK, width=w)
        d.ellipse([P(0.25, 0.16), P(0.75, 0.32)], fill=(179, 222, 250, 255), outline=INK, width=w)
    elif kind == "cono":
        d.polygon([P(0.5, 0.1), P(0.78, 0.78), P(0.22, 0.78)], fill=fill)
        d.ellipse([P(0.22, 0.7), P(0.78, 0.86)], fill=dark)
        d.polygon([P(0.5, 0.1), P(0.78, 0.78), P(0.22, 0.78)], fill=fill)
        d.arc([P(0.22, 0.7), P(0.78, 0.86)], 0, 180, fill=INK, width=w)
        d.line([P(0.5, 0.1), P(0.78, 0.78)], fill=INK, width=w)
        d.line([P(0.5, 0.1), P(0.22, 0.78)], fill=INK, width=w)
    else:  # piramide a base quadrata
        apex, a, b, c = P(0.5, 0.1), P(0.16, 0.78), P(0.58, 0.88), P(0.86, 0.7)
        back = P(0.44, 0.62)
        d.polygon([apex, a, b], fill=fill)
        d.polygon([apex, b, c], fill=dark)
        for p, q in ((apex, a), (apex, b), (apex, c), (a, b), (b, c)):
            d.line([p, q], fill=INK, width=w)
        for p, q in ((a, back), (back, c), (apex, back)):
            for t in range(0, 10, 2):
                a0, a1 = t / 10, (t + 1) / 10
                d.line([(p[0] + (q[0] - p[0]) * a0, p[1] + (q[1] - p[1]) * a0),
                        (p[0] + (q[0] - p[0]) * a1, p[1] + (q[1] - p[1]) * a1)], fill=INK, width=8)
    return done(img)


# ---- science drawings ------------------------------------------------------------------------------------

def stomaco():
    img, d = canvas()
    fill, edge = (240, 140, 150, 255), (170, 60, 80, 255)
    # the oesophagus coming down, the J-shaped bag, the exit to the intestine on the right
    d.rounded_rectangle([P(0.34, 0.04), P(0.44, 0.3)], radius=20, fill=fill, outline=edge, width=10)
    d.rounded_rectangle([P(0.7, 0.5), P(0.94, 0.6)], radius=20, fill=fill, outline=edge, width=10)
    for box in ([P(0.18, 0.2), P(0.7, 0.66)], [P(0.36, 0.44), P(0.86, 0.84)]):
        d.ellipse(box, fill=fill)
    mask = Image.new("L", img.size, 0)
    md = ImageDraw.Draw(mask)
    for box in ([P(0.18, 0.2), P(0.7, 0.66)], [P(0.36, 0.44), P(0.86, 0.84)]):
        md.ellipse(box, fill=255)
    edges = mask.filter(ImageFilter.FIND_EDGES).filter(ImageFilter.MaxFilter(11))
    img.paste(Image.new("RGBA", img.size, edge), (0, 0), edges)
    return done(img)


def cellula(vegetale):
    img, d = canvas()
    if vegetale:
        d.rounded_rectangle([P(0.08, 0.16), P(0.92, 0.84)], radius=60, fill=(190, 230, 150, 255),
                            outline=(60, 120, 40, 255), width=28)
        d.rounded_rectangle([P(0.13, 0.21), P(0.87, 0.79)], radius=40, outline=(110, 170, 70, 255), width=8)
        d.rounded_rectangle([P(0.3, 0.3), P(0.72, 0.7)], radius=50, fill=(214, 240, 250, 255),
                            outline=(120, 170, 200, 255), width=8)
        d.ellipse([P(0.74, 0.3), P(0.84, 0.42)], fill=(150, 100, 170, 255))
        rnd = random.Random(4)
        for _ in range(9):
            x, y = rnd.uniform(0.17, 0.8), rnd.choice([rnd.uniform(0.22, 0.28), rnd.uniform(0.72, 0.76)])
            d.ellipse([P(x, y), P(x + 0.08, y + 0.04)], fill=(40, 150, 60, 255), outline=(20, 90, 30, 255), width=4)
    else:
        pts = [P(0.5 + 0.38 * math.cos(a) + 0.03 * math.sin(5 * a), 0.5 + 0.34 * math.sin(a) + 0.03 * math.cos(4 * a))
               for a in [i / 120 * 2 * math.pi for i in range(121)]]
        d.polygon(pts, fill=(255, 214, 200, 255))
        d.line(pts, fill=(200, 110, 90, 255), width=10)
        d.ellipse([P(0.4, 0.38), P(0.6, 0.58)], fill=(150, 100, 170, 255), outline=(100, 60, 120, 255), width=8)
        for x, y, r in ((0.22, 0.42, 0), (0.66, 0.66, 30), (0.7, 0.34, -20), (0.3, 0.66, 40)):
            m = Image.new("RGBA", (240, 120), (0, 0, 0, 0))
            md = ImageDraw.Draw(m)
            md.ellipse([4, 4, 236, 116], fill=(240, 130, 60, 255), outline=(170, 70, 30, 255), width=8)
            md.line([(30, 60), (70, 30), (110, 90), (150, 30), (200, 80)], fill=(170, 70, 30, 255), width=8)
            m = m.rotate(r, expand=True)
            img.alpha_composite(m, (int(P(x, y)[0] - m.width / 2), int(P(x, y)[1] - m.height / 2)))
    return done(img)


def batterio():
    img, d = canvas()
    d.line([P(0.72, 0.5), P(0.8, 0.42), P(0.86, 0.56), P(0.94, 0.46)], fill=(120, 90, 60, 255), width=12,
           joint="curve")
    d.rounded_rectangle([P(0.12, 0.36), P(0.74, 0.64)], radius=140, fill=(170, 210, 110, 255),
                        outline=(90, 130, 50, 255), width=16)
    d.line([P(0.25, 0.5), P(0.4, 0.46), P(0.55, 0.54), P(0.62, 0.5)], fill=(90, 130, 50, 255), width=10)
    return done(img)


def neurone():
    img, d = canvas()
    col = (150, 90, 200, 255)
    c = P(0.3, 0.42)
    rnd = random.Random(7)
    for k in range(7):
        a = math.radians(100 + k * 32)
        p = (c[0] + 260 * math.cos(a), c[1] - 260 * math.sin(a))
        d.line([c, p], fill=col, width=22)
        for s in (-0.4, 0.4):
            q = (p[0] + 110 * math.cos(a + s), p[1] - 110 * math.sin(a + s))
            d.line([p, q], fill=col, width=12)
    end = P(0.86, 0.8)
    d.line([c, P(0.6, 0.62), end], fill=col, width=24, joint="curve")
    for t in (0.45, 0.6, 0.75):
        x = c[0] + (end[0] - c[0]) * t
        y = c[1] + (end[1] - c[1]) * t
        d.rounded_rectangle([x - 50, y - 30, x + 50, y + 30], radius=30, fill=(255, 200, 120, 255))
    for s in (-0.6, 0, 0.6):
        d.line([end, (end[0] + 90 * math.cos(s), end[1] + 90 * math.sin(s))], fill=col, width=12)
    d.ellipse([c[0] - 110, c[1] - 100, c[0] + 110, c[1] + 100], fill=col)
    d.ellipse([c[0] - 40, c[1] - 40, c[0] + 40, c[1] + 40], fill=(90, 40, 130, 255))
    _ = rnd
    return done(img)


def strati_terra():
    img, d = canvas()
    c = P(0.5, 0.52)
    for r, col in ((0.42, (110, 170, 90, 255)), (0.38, (200, 80, 40, 255)), (0.2, (250, 170, 40, 255)),
                   (0.1, (255, 230, 120, 255))):
        d.ellipse([c[0] - r * 2 * S, c[1] - r * 2 * S, c[0] + r * 2 * S, c[1] + r * 2 * S], fill=col)
    # the cut: a quarter taken out shows the layers
    d.pieslice([c[0] - 0.42 * 2 * S, c[1] - 0.42 * 2 * S, c[0] + 0.42 * 2 * S, c[1] + 0.42 * 2 * S], 180, 270,
               fill=(90, 150, 220, 255))
    d.ellipse([c[0] - 0.42 * 2 * S, c[1] - 0.42 * 2 * S, c[0] + 0.42 * 2 * S, c[1] + 0.42 * 2 * S], outline=INK,
              width=10)
    # the arrow to the mantle
    tip = (c[0] + 0.29 * 2 * S * math.cos(math.radians(-30)), c[1] + 0.29 * 2 * S * math.sin(math.radians(-30)))
    start = P(0.95, 0.08)
    d.line([start, tip], fill=(20, 20, 20, 255), width=20)
    ang = math.atan2(tip[1] - start[1], tip[0] - start[0])
    for s in (2.6, -2.6):
        d.line([tip, (tip[0] + 70 * math.cos(ang + s), tip[1] + 70 * math.sin(ang + s))], fill=(20, 20, 20, 255),
               width=20)
    return done(img)


def ghiacciolo():
    img, d = canvas()
    d.ellipse([P(0.2, 0.8), P(0.8, 0.94)], fill=(255, 170, 190, 200))
    d.rectangle([P(0.46, 0.62), P(0.54, 0.88)], fill=(222, 184, 135, 255), outline=(160, 120, 80, 255), width=6)
    d.rounded_rectangle([P(0.32, 0.2), P(0.68, 0.66)], radius=110, fill=(240, 90, 130, 255),
                        outline=(190, 50, 90, 255), width=10)
    for x, y in ((0.36, 0.7), (0.62, 0.74), (0.5, 0.77)):
        d.ellipse([P(x - 0.02, y - 0.03), P(x + 0.02, y + 0.03)], fill=(240, 90, 130, 255))
    return over(done(img), [{"glyph": "sun", "x": 0.84, "y": 0.16, "scale": 0.28}])


# ---- places and objects --------------------------------------------------------------------------------

def gatto_sotto_tavolo():
    img, d = canvas()
    wood = (170, 110, 60, 255)
    d.rectangle([P(0.08, 0.3), P(0.92, 0.38)], fill=wood, outline=(110, 70, 40, 255), width=8)
    for x in (0.14, 0.82):
        d.rectangle([P(x, 0.38), P(x + 0.05, 0.9)], fill=wood, outline=(110, 70, 40, 255), width=8)
    d.line([P(0.04, 0.9), P(0.96, 0.9)], fill=(150, 150, 160, 255), width=8)
    return over(done(img), [{"glyph": "cat", "x": 0.5, "y": 0.72, "scale": 0.36}])


def palla_dentro_scatola():
    base = emoji.picture([{"glyph": "soccer ball", "x": 0.5, "y": 0.55, "scale": 0.3}], (S, S), padding=0)
    img, d = canvas()
    card = (205, 150, 90, 255)
    d.polygon([P(0.18, 0.5), P(0.32, 0.3), P(0.3, 0.5)], fill=(225, 175, 115, 255), outline=(130, 85, 45, 255))
    d.polygon([P(0.82, 0.5), P(0.68, 0.3), P(0.7, 0.5)], fill=(225, 175, 115, 255), outline=(130, 85, 45, 255))
    front, dd = canvas()
    dd.rectangle([P(0.18, 0.58), P(0.82, 0.9)], fill=card, outline=(130, 85, 45, 255), width=10)
    out = Image.alpha_composite(done(img), base)
    return Image.alpha_composite(out, done(front))


def pianura():
    img, d = canvas()
    d.rectangle([P(0, 0), P(1, 0.45)], fill=SKY)
    cols = [(180, 210, 90, 255), (230, 200, 90, 255), (140, 190, 80, 255), (210, 220, 120, 255)]
    y = 0.45
    k = 0
    while y < 1:
        h = 0.04 + (y - 0.45) * 0.22
        d.rectangle([P(0, y), P(1, y + h)], fill=cols[k % 4])
        y += h
        k += 1
    d.line([P(0, 0.45), P(1, 0.45)], fill=(120, 150, 80, 255), width=6)
    return over(done(img), [{"glyph": "sun", "x": 0.8, "y": 0.18, "scale": 0.22},
                            {"glyph": "deciduous tree", "x": 0.16, "y": 0.42, "scale": 0.1},
                            {"glyph": "deciduous tree", "x": 0.62, "y": 0.42, "scale": 0.08}])


def rosa_venti():
    img, d = canvas()
    c = P(0.5, 0.5)
    d.ellipse([c[0] - 400, c[1] - 400, c[0] + 400, c[1] + 400], outline=(150, 160, 180, 255), width=10)
    for k in range(8):
        a = math.radians(k * 45)
        r = 380 if k % 2 == 0 else 240
        p = (c[0] + r * math.sin(a), c[1] - r * math.cos(a))
        l1 = (c[0] + 70 * math.sin(a + 1.57), c[1] - 70 * math.cos(a + 1.57))
        l2 = (c[0] + 70 * math.sin(a - 1.57), c[1] - 70 * math.cos(a - 1.57))
        d.polygon([p, l1, c], fill=(18, 53, 91, 255))
        d.polygon([p, l2, c], fill=(120, 150, 190, 255))
    # the red arrow pointing east
    d.line([c, P(0.93, 0.5)], fill=(220, 40, 40, 255), width=30)
    d.polygon([P(0.97, 0.5), P(0.86, 0.43), P(0.86, 0.57)], fill=(220, 40, 40, 255))
    d.ellipse([c[0] - 30, c[1] - 30, c[0] + 30, c[1] + 30], fill=WHITE, outline=INK, width=6)
    return done(img)


# Coarse outlines (longitude, latitude), written for these silhouettes.
SAGOME = {
    "italia": [
        [(6.6, 45.1), (7.0, 45.9), (8.4, 46.3), (9.3, 46.5), (10.5, 46.9), (12.2, 47.1), (13.7, 46.5), (13.6, 45.8),
         (12.4, 45.4), (12.3, 44.8), (12.6, 44.1), (13.6, 43.5), (14.0, 42.6), (15.1, 41.9), (16.1, 41.9),
         (15.9, 41.5), (17.0, 40.9), (18.5, 40.1), (18.3, 39.8), (17.1, 40.5), (16.5, 39.6), (17.1, 39.0),
         (16.6, 38.4), (16.0, 37.9), (15.6, 38.3), (15.8, 38.8), (16.1, 39.4), (15.6, 40.1), (14.9, 40.2),
         (14.3, 40.8), (13.6, 41.2), (12.6, 41.4), (11.2, 42.4), (10.5, 42.9), (10.2, 43.9), (8.8, 44.4),
         (8.0, 43.9), (7.5, 43.8), (7.0, 44.2)],
        [(12.4, 37.8), (13.3, 38.2), (15.6, 38.3), (15.1, 37.4), (15.1, 36.7), (14.3, 37.0), (12.6, 37.6)],
        [(8.2, 41.0), (9.2, 41.2), (9.8, 40.9), (9.6, 39.2), (9.0, 39.0), (8.4, 39.0), (8.4, 40.6)]],
    "spagna": [
        [(-9.3, 43.0), (-8.2, 43.7), (-5.7, 43.6), (-3.8, 43.4), (-1.8, 43.4), (-1.4, 43.0), (0.7, 42.8),
         (3.2, 42.4), (3.2, 41.9), (2.2, 41.3), (0.9, 41.0), (0.0, 39.9), (-0.3, 39.4), (0.2, 38.8), (-0.7, 37.6),
         (-1.4, 37.4), (-2.1, 36.7), (-4.4, 36.7), (-5.6, 36.0), (-6.3, 36.8), (-7.4, 37.2), (-7.0, 38.0),
         (-7.3, 38.4), (-7.0, 39.0), (-7.5, 39.7), (-6.9, 40.3), (-6.9, 41.0), (-6.2, 41.6), (-7.2, 41.9),
         (-8.2, 42.0), (-8.9, 41.9)],
        [(2.4, 39.6), (3.2, 39.9), (3.5, 39.6), (2.9, 39.3)]],
    "francia": [
        [(-1.8, 43.4), (-1.2, 44.6), (-1.2, 46.2), (-2.2, 46.9), (-2.5, 47.3), (-4.7, 47.9), (-4.6, 48.6),
         (-3.0, 48.8), (-1.6, 48.6), (-1.4, 49.7), (0.2, 49.7), (1.5, 50.2), (1.6, 50.9), (2.5, 51.1), (4.2, 49.9),
         (4.9, 49.8), (5.8, 49.5), (8.2, 49.0), (7.6, 47.6), (7.0, 47.5), (6.0, 46.3), (7.0, 45.9), (6.6, 45.1),
         (7.0, 44.2), (7.5, 43.8), (6.6, 43.1), (5.0, 43.4), (4.0, 43.5), (3.1, 43.1), (3.2, 42.4), (0.7, 42.8),
         (-1.4, 43.0)],
        [(8.6, 42.4), (9.4, 43.0), (9.6, 42.2), (9.2, 41.4), (8.6, 41.9)]],
    "grecia": [
        [(20.0, 39.7), (20.7, 40.1), (21.0, 40.8), (22.0, 41.1), (23.0, 41.3), (24.0, 41.5), (25.3, 41.3),
         (26.3, 41.7), (26.0, 40.8), (24.5, 40.9), (23.7, 40.3), (23.3, 40.0), (22.6, 40.0), (22.9, 39.4),
         (23.3, 39.0), (24.0, 38.2), (23.9, 37.7), (23.2, 37.9), (23.2, 37.6), (22.8, 36.8), (22.5, 36.4),
         (22.1, 36.9), (21.7, 36.8), (21.1, 37.8), (21.6, 38.2), (22.8, 38.1), (21.9, 38.4), (21.1, 38.4),
         (20.7, 38.8), (20.2, 39.4)],
        [(23.5, 35.3), (24.3, 35.4), (25.8, 35.3), (26.3, 35.1), (24.7, 34.9), (23.6, 35.2)],
        [(23.3, 38.7), (24.2, 38.9), (24.6, 38.2), (24.0, 38.4)]],
    "africa": [
        [(-17.1, 21.0), (-16.3, 24.0), (-13.0, 27.5), (-9.8, 29.5), (-9.6, 32.5), (-6.0, 35.8), (-1.0, 35.3),
         (3.0, 36.8), (10.2, 37.2), (11.1, 35.2), (10.1, 34.0), (15.2, 32.3), (20.0, 30.9), (20.1, 32.3),
         (25.0, 31.6), (29.0, 30.9), (32.3, 31.3), (34.2, 27.7), (35.6, 23.9), (37.3, 21.1), (38.6, 18.0),
         (41.2, 14.5), (43.3, 12.6), (44.0, 10.4), (51.1, 11.8), (51.0, 10.4), (48.0, 4.5), (44.0, -1.0),
         (40.0, -4.0), (39.0, -8.0), (40.5, -11.0), (40.5, -15.5), (35.0, -21.5), (35.5, -24.0), (32.8, -26.0),
         (32.5, -29.0), (28.0, -33.0), (22.0, -34.1), (18.4, -34.2), (17.8, -31.0), (15.2, -27.0), (14.5, -22.9),
         (11.8, -17.0), (13.5, -12.0), (13.0, -8.0), (12.2, -5.9), (9.5, -1.5), (9.7, 3.0), (8.5, 4.5),
         (5.0, 5.8), (2.0, 6.3), (-2.0, 4.9), (-7.5, 4.4), (-11.4, 6.9), (-13.3, 9.0), (-15.0, 11.0),
         (-17.2, 14.7), (-16.5, 16.5), (-16.0, 19.0)],
        [(44.2, -16.0), (47.0, -15.0), (50.4, -15.5), (49.5, -17.5), (47.2, -24.9), (45.2, -25.5), (43.6, -21.5),
         (44.4, -18.0)]],
    "sudamerica": [
        [(-77.3, 8.7), (-75.5, 10.5), (-71.5, 12.4), (-70.0, 11.5), (-67.0, 10.6), (-62.0, 10.7), (-60.0, 8.5),
         (-57.0, 6.0), (-53.0, 5.5), (-51.0, 4.0), (-50.0, 1.5), (-48.0, -1.0), (-44.5, -2.5), (-40.0, -3.0),
         (-35.0, -5.5), (-35.0, -9.0), (-38.0, -13.0), (-39.0, -18.0), (-41.0, -22.0), (-44.5, -23.2),
         (-48.5, -26.0), (-48.5, -28.5), (-53.0, -33.5), (-55.0, -35.0), (-57.5, -35.0), (-56.7, -36.5),
         (-62.0, -39.0), (-62.5, -41.0), (-64.8, -42.0), (-65.5, -45.0), (-67.5, -46.5), (-69.0, -51.0),
         (-68.5, -52.5), (-71.0, -54.0), (-74.5, -52.0), (-75.5, -48.0), (-74.0, -44.0), (-73.5, -38.0),
         (-71.5, -32.0), (-71.3, -27.0), (-70.2, -20.0), (-71.5, -17.5), (-76.0, -14.0), (-79.5, -7.5),
         (-81.2, -5.0), (-80.0, -2.0), (-80.3, 0.5), (-79.0, 1.7), (-77.5, 4.0)]],
    "australia": [
        [(113.6, -22.0), (114.2, -26.0), (115.0, -30.0), (115.0, -33.6), (117.9, -35.1), (123.0, -33.8),
         (126.0, -32.3), (131.0, -31.5), (134.0, -32.8), (137.5, -35.6), (138.5, -34.8), (139.7, -37.2),
         (141.0, -38.2), (144.0, -38.5), (146.3, -39.1), (150.0, -37.5), (150.8, -34.5), (153.0, -31.0),
         (153.5, -28.0), (152.5, -24.5), (149.5, -22.2), (146.0, -18.5), (145.3, -15.0), (143.5, -14.0),
         (142.5, -10.7), (141.5, -13.5), (141.6, -16.8), (140.0, -17.7), (136.0, -15.5), (135.5, -14.6),
         (136.8, -12.2), (132.5, -11.5), (130.2, -12.9), (129.0, -15.0), (126.0, -14.0), (122.0, -17.0),
         (121.0, -19.5), (117.0, -20.7)],
        [(144.6, -40.7), (148.3, -40.9), (148.0, -43.2), (146.0, -43.6), (144.6, -41.5)]],
    "europa": [
        [(-9.3, 43.0), (-8.9, 38.7), (-8.9, 37.0), (-5.6, 36.0), (-2.1, 36.7), (0.2, 38.8), (-0.3, 39.4),
         (0.9, 41.0), (3.2, 41.9), (3.2, 42.4), (4.0, 43.5), (6.6, 43.1), (7.5, 43.8), (8.8, 44.4), (10.2, 43.9),
         (11.2, 42.4), (12.6, 41.4), (14.3, 40.8), (15.6, 40.1), (16.1, 39.4), (15.6, 38.3), (16.0, 37.9),
         (17.1, 39.0), (16.5, 39.6), (17.1, 40.5), (18.5, 40.1), (17.0, 40.9), (16.1, 41.9), (14.0, 42.6),
         (13.6, 43.5), (12.3, 44.8), (12.4, 45.4), (13.6, 45.8), (14.5, 45.2), (15.2, 44.3), (17.5, 43.0),
         (19.4, 41.9), (19.4, 40.5), (20.2, 39.4), (21.1, 38.4), (21.7, 36.8), (22.5, 36.4), (23.1, 38.0),
         (24.0, 38.2), (22.9, 39.4), (23.7, 40.3), (26.0, 40.8), (28.0, 41.0), (29.0, 41.2), (28.0, 42.0),
         (27.9, 43.0), (28.6, 44.3), (29.7, 45.2), (30.7, 46.5), (33.5, 46.0), (32.5, 45.3), (33.6, 44.4),
         (36.5, 45.2), (35.0, 46.3), (38.2, 47.1), (39.8, 47.0), (45.0, 42.5), (47.5, 41.2), (49.5, 40.2),
         (48.0, 45.0), (53.0, 46.5), (52.0, 50.0), (58.0, 51.0), (60.0, 56.0), (59.5, 62.0), (60.0, 68.0),
         (55.0, 68.5), (44.0, 68.5), (41.0, 67.0), (33.0, 69.5), (28.5, 71.0), (24.0, 71.0), (19.0, 70.0),
         (15.0, 68.5), (12.5, 66.0), (10.5, 64.5), (5.3, 62.0), (5.0, 60.0), (5.7, 58.8), (7.0, 58.0),
         (8.2, 58.1), (10.5, 59.3), (11.2, 58.4), (12.8, 55.6), (14.2, 55.4), (16.5, 56.2), (16.7, 57.9),
         (18.5, 59.5), (17.3, 60.6), (17.7, 62.5), (21.5, 64.5), (25.5, 65.0), (21.5, 61.5), (22.9, 59.9),
         (26.0, 60.4), (29.0, 60.1), (28.0, 59.4), (23.5, 59.2), (24.0, 57.0), (21.0, 56.8), (21.0, 55.5),
         (19.6, 54.4), (14.3, 53.9), (10.9, 54.4), (10.0, 55.0), (10.6, 57.7), (8.6, 57.1), (8.7, 54.9),
         (8.0, 53.5), (5.0, 53.3), (4.2, 52.0), (3.0, 51.3), (1.6, 50.9), (1.5, 50.2), (0.2, 49.7), (-1.4, 49.7),
         (-1.6, 48.6), (-4.6, 48.6), (-4.7, 47.9), (-2.2, 46.9), (-1.2, 46.2), (-1.2, 44.6), (-1.8, 43.4),
         (-3.8, 43.4), (-8.2, 43.7)],
        [(-5.7, 50.0), (-3.0, 50.6), (1.4, 51.1), (1.7, 52.7), (0.3, 53.4), (-0.1, 54.5), (-1.6, 55.6),
         (-2.0, 57.6), (-3.0, 58.6), (-5.0, 58.6), (-6.2, 56.8), (-5.6, 55.3), (-4.8, 54.8), (-3.2, 54.9),
         (-3.0, 53.3), (-4.6, 53.2), (-4.1, 51.6), (-5.2, 51.7)],
        [(-6.0, 53.2), (-6.2, 55.2), (-7.3, 55.4), (-10.0, 54.2), (-10.3, 51.9), (-8.0, 51.6), (-6.2, 52.2)],
        [(12.4, 37.8), (13.3, 38.2), (15.6, 38.3), (15.1, 37.4), (15.1, 36.7), (14.3, 37.0), (12.6, 37.6)],
        [(8.2, 41.0), (9.2, 41.2), (9.8, 40.9), (9.6, 39.2), (9.0, 39.0), (8.4, 39.0), (8.4, 40.6)],
        [(8.6, 42.4), (9.4, 43.0), (9.6, 42.2), (9.2, 41.4), (8.6, 41.9)],
        [(-22.0, 64.0), (-18.0, 66.2), (-14.5, 66.0), (-13.5, 65.0), (-18.0, 63.4), (-22.5, 63.8)]],
}


def sagoma(nome):
    parti = SAGOME[nome]
    tutti = [p for parte in parti for p in parte]
    lat0 = sum(p[1] for p in tutti) / len(tutti)
    k = math.cos(math.radians(lat0))
    xs = [p[0] * k for p in tutti]
    ys = [p[1] for p in tutti]
    w, h = max(xs) - min(xs), max(ys) - min(ys)
    scala = 0.84 * 2 * S / max(w, h)
    ox = (2 * S - w * scala) / 2
    oy = (2 * S - h * scala) / 2
    img, d = canvas()
    for parte in parti:
        pts = [(ox + (x * k - min(xs)) * scala, oy + (max(ys) - y) * scala) for x, y in parte]
        d.polygon(pts, fill=(120, 185, 95, 255))
        d.line(pts + [pts[0]], fill=(50, 100, 40, 255), width=10, joint="curve")
    return done(img)


def colore(nome):
    col = {"rosso": (229, 40, 40), "giallo": (255, 214, 0), "blu": (30, 90, 220), "verde": (40, 170, 60),
           "arancione": (255, 140, 0), "viola": (140, 60, 190)}[nome]
    img, d = canvas()
    rnd = random.Random(hash(nome) & 0xffff)
    pts = []
    for i in range(90):
        a = i / 90 * 2 * math.pi
        r = 0.36 + 0.05 * math.sin(3 * a + rnd.random()) + 0.03 * math.cos(5 * a)
        pts.append(P(0.5 + r * math.cos(a), 0.5 + r * math.sin(a)))
    d.polygon(pts, fill=col + (255,))
    return done(img.filter(ImageFilter.GaussianBlur(2)))


def bandiera(nome):
    img, d = canvas()
    x0, y0, x1, y1 = 0.06, 0.2, 0.94, 0.8
    if nome in ("italia", "francia"):
        cols = [(0, 146, 70), (255, 255, 255), (206, 43, 55)] if nome == "italia" else \
               [(0, 85, 164), (255, 255, 255), (239, 65, 53)]
        for i, c in enumerate(cols):
            d.rectangle([P(x0 + (x1 - x0) * i / 3, y0), P(x0 + (x1 - x0) * (i + 1) / 3, y1)], fill=c + (255,))
    elif nome == "germania":
        for i, c in enumerate([(0, 0, 0), (221, 0, 0), (255, 206, 0)]):
            d.rectangle([P(x0, y0 + (y1 - y0) * i / 3), P(x1, y0 + (y1 - y0) * (i + 1) / 3)], fill=c + (255,))
    else:
        d.rectangle([P(x0, y0), P(x1, y1)], fill=(198, 11, 30, 255))
        d.rectangle([P(x0, y0 + (y1 - y0) / 4), P(x1, y1 - (y1 - y0) / 4)], fill=(255, 196, 0, 255))
        # the coat of arms, simplified
        d.rounded_rectangle([P(0.24, 0.4), P(0.34, 0.6)], radius=12, fill=(198, 11, 30, 255),
                            outline=(150, 110, 20, 255), width=6)
        d.rectangle([P(0.25, 0.36), P(0.33, 0.4)], fill=(200, 160, 40, 255))
    d.rectangle([P(x0, y0), P(x1, y1)], outline=(120, 130, 150, 255), width=6)
    return done(img)


# ---- buildings and artworks ------------------------------------------------------------------------------

STONE = (232, 220, 196, 255)
STONE_DARK = (190, 172, 140, 255)


def colonne(d, x0, x1, y0, y1, n, col=STONE, w=0.035):
    for i in range(n):
        x = x0 + (x1 - x0) * i / (n - 1)
        d.rectangle([P(x - w / 2, y0), P(x + w / 2, y1)], fill=col, outline=STONE_DARK, width=6)


def tempio_greco():
    img, d = canvas(SKY)
    d.rectangle([P(0, 0.84), P(1, 1)], fill=(210, 190, 140, 255))
    d.rectangle([P(0.1, 0.76), P(0.9, 0.84)], fill=STONE, outline=STONE_DARK, width=6)
    colonne(d, 0.16, 0.84, 0.42, 0.76, 6)
    d.rectangle([P(0.1, 0.36), P(0.9, 0.42)], fill=STONE, outline=STONE_DARK, width=6)
    d.polygon([P(0.08, 0.36), P(0.5, 0.18), P(0.92, 0.36)], fill=STONE, outline=STONE_DARK)
    return done(img)


def pantheon():
    img, d = canvas(SKY)
    d.rectangle([P(0, 0.86), P(1, 1)], fill=(200, 200, 200, 255))
    d.chord([P(0.22, 0.12), P(0.98, 0.72)], 180, 360, fill=(200, 190, 170, 255), outline=STONE_DARK, width=6)
    d.rectangle([P(0.2, 0.42), P(0.98, 0.86)], fill=(215, 200, 175, 255), outline=STONE_DARK, width=6)
    d.rectangle([P(0.04, 0.8), P(0.66, 0.86)], fill=STONE, outline=STONE_DARK, width=6)
    colonne(d, 0.09, 0.61, 0.5, 0.8, 8)
    d.rectangle([P(0.04, 0.44), P(0.66, 0.5)], fill=STONE, outline=STONE_DARK, width=6)
    d.polygon([P(0.02, 0.44), P(0.35, 0.3), P(0.68, 0.44)], fill=STONE, outline=STONE_DARK)
    return done(img)


def chiesa_romanica():
    img, d = canvas(SKY)
    d.rectangle([P(0, 0.86), P(1, 1)], fill=(150, 190, 110, 255))
    wall = (205, 170, 130, 255)
    d.rectangle([P(0.22, 0.4), P(0.78, 0.86)], fill=wall, outline=(140, 110, 80, 255), width=8)
    d.polygon([P(0.18, 0.42), P(0.5, 0.2), P(0.82, 0.42)], fill=(170, 80, 60, 255), outline=(120, 60, 40, 255))
    # round-arched portal and small round-headed windows
    d.rectangle([P(0.42, 0.66), P(0.58, 0.86)], fill=(90, 60, 40, 255))
    d.pieslice([P(0.42, 0.58), P(0.58, 0.74)], 180, 360, fill=(90, 60, 40, 255))
    for x in (0.3, 0.66):
        d.rectangle([P(x, 0.52), P(x + 0.04, 0.6)], fill=(60, 50, 50, 255))
        d.pieslice([P(x, 0.5), P(x + 0.04, 0.54)], 180, 360, fill=(60, 50, 50, 255))
    d.ellipse([P(0.47, 0.44), P(0.53, 0.5)], fill=(60, 50, 50, 255))
    return done(img)


def cattedrale_gotica():
    img, d = canvas(SKY)
    d.rectangle([P(0, 0.9), P(1, 1)], fill=(180, 180, 180, 255))
    wall = (200, 195, 185, 255)
    edge = (120, 115, 110, 255)
    for x0 in (0.12, 0.68):
        d.rectangle([P(x0, 0.3), P(x0 + 0.2, 0.9)], fill=wall, outline=edge, width=6)
        d.polygon([P(x0, 0.3), P(x0 + 0.1, 0.04), P(x0 + 0.2, 0.3)], fill=(150, 145, 140, 255), outline=edge)
        d.polygon([P(x0 + 0.07, 0.5), P(x0 + 0.1, 0.42), P(x0 + 0.13, 0.5), P(x0 + 0.13, 0.62), P(x0 + 0.07, 0.62)],
                  fill=(70, 80, 120, 255))
    d.rectangle([P(0.32, 0.38), P(0.68, 0.9)], fill=wall, outline=edge, width=6)
    d.polygon([P(0.32, 0.38), P(0.5, 0.22), P(0.68, 0.38)], fill=wall, outline=edge)
    # the rose window
    c = P(0.5, 0.5)
    d.ellipse([c[0] - 90, c[1] - 90, c[0] + 90, c[1] + 90], fill=(90, 110, 180, 255), outline=edge, width=8)
    for k in range(8):
        a = k * math.pi / 4
        d.line([c, (c[0] + 90 * math.cos(a), c[1] + 90 * math.sin(a))], fill=(230, 200, 80, 255), width=6)
    # pointed portal
    d.polygon([P(0.42, 0.9), P(0.42, 0.74), P(0.5, 0.64), P(0.58, 0.74), P(0.58, 0.9)], fill=(80, 60, 50, 255))
    return done(img)


def piramide_egizia():
    img, d = canvas((250, 225, 170, 255))
    d.rectangle([P(0, 0), P(1, 0.62)], fill=(180, 215, 245, 255))
    d.rectangle([P(0, 0.62), P(1, 1)], fill=(236, 200, 130, 255))
    d.polygon([P(0.16, 0.74), P(0.52, 0.22), P(0.6, 0.74)], fill=(230, 190, 110, 255))
    d.polygon([P(0.52, 0.22), P(0.6, 0.74), P(0.88, 0.68)], fill=(190, 150, 80, 255))
    return over(done(img), [{"glyph": "sun", "x": 0.85, "y": 0.15, "scale": 0.18}])


def sfinge():
    img, d = canvas((250, 225, 170, 255))
    d.rectangle([P(0, 0), P(1, 0.6)], fill=(180, 215, 245, 255))
    d.rectangle([P(0, 0.6), P(1, 1)], fill=(236, 200, 130, 255))
    d.polygon([P(0.5, 0.62), P(0.74, 0.2), P(0.98, 0.62)], fill=(215, 180, 110, 255))
    body = (205, 165, 100, 255)
    edge = (150, 110, 60, 255)
    d.rounded_rectangle([P(0.08, 0.6), P(0.62, 0.8)], radius=40, fill=body, outline=edge, width=8)
    d.rectangle([P(0.5, 0.74), P(0.74, 0.82)], fill=body, outline=edge, width=8)
    # the head with its striped headdress
    d.polygon([P(0.44, 0.62), P(0.46, 0.4), P(0.58, 0.34), P(0.68, 0.4), P(0.7, 0.62)], fill=(225, 190, 110, 255),
              outline=edge)
    for y in (0.46, 0.52, 0.58):
        d.line([P(0.46, y), P(0.5, y)], fill=edge, width=6)
        d.line([P(0.64, y), P(0.69, y)], fill=edge, width=6)
    d.rounded_rectangle([P(0.51, 0.42), P(0.63, 0.58)], radius=20, fill=(215, 170, 105, 255), outline=edge,
                        width=6)
    for x in (0.54, 0.6):
        d.ellipse([P(x - 0.01, 0.47), P(x + 0.01, 0.49)], fill=(70, 50, 30, 255))
    return done(img)


def napoleone():
    img, d = canvas((230, 222, 205, 255))
    d.ellipse([P(0.1, 0.6), P(0.9, 1.3)], fill=(30, 50, 110, 255))
    d.polygon([P(0.42, 0.62), P(0.5, 0.8), P(0.58, 0.62)], fill=WHITE)
    for x in (0.22, 0.74):
        d.rounded_rectangle([P(x, 0.64), P(x + 0.08, 0.7)], radius=10, fill=(230, 190, 50, 255))
    d.ellipse([P(0.36, 0.3), P(0.64, 0.64)], fill=(245, 210, 180, 255), outline=(180, 140, 110, 255), width=6)
    d.ellipse([P(0.43, 0.44), P(0.46, 0.47)], fill=(60, 50, 40, 255))
    d.ellipse([P(0.54, 0.44), P(0.57, 0.47)], fill=(60, 50, 40, 255))
    d.line([P(0.46, 0.56), P(0.54, 0.56)], fill=(160, 90, 80, 255), width=8)
    # the bicorne hat, worn sideways
    d.chord([P(0.16, 0.14), P(0.84, 0.46)], 180, 360, fill=(25, 25, 30, 255))
    d.rectangle([P(0.16, 0.29), P(0.84, 0.33)], fill=(25, 25, 30, 255))
    d.ellipse([P(0.47, 0.2), P(0.53, 0.26)], fill=(30, 90, 200, 255), outline=WHITE, width=4)
    return done(img)


def gioconda():
    img, d = canvas()
    for y in range(0, 2 * S, 8):
        t = y / (2 * S)
        col = (int(120 + 60 * t), int(140 + 30 * t), int(110 - 30 * t), 255)
        d.rectangle([0, y, 2 * S, y + 8], fill=col)
    d.line([P(0, 0.45), P(0.2, 0.4), P(0.4, 0.5)], fill=(90, 110, 100, 255), width=14)
    d.line([P(0.6, 0.5), P(0.8, 0.38), P(1, 0.42)], fill=(90, 110, 100, 255), width=14)
    d.rounded_rectangle([P(0.0, 0.0), P(1, 1)], radius=10, outline=(110, 80, 40, 255), width=30)
    # the dark dress and folded hands
    d.polygon([P(0.2, 1.0), P(0.26, 0.66), P(0.4, 0.56), P(0.6, 0.56), P(0.74, 0.66), P(0.8, 1.0)],
              fill=(45, 40, 30, 255))
    d.ellipse([P(0.36, 0.78), P(0.64, 0.9)], fill=(230, 190, 140, 255))
    # dark hair falling on the shoulders, the face, the smile
    d.ellipse([P(0.33, 0.18), P(0.67, 0.66)], fill=(50, 35, 25, 255))
    d.ellipse([P(0.39, 0.22), P(0.61, 0.54)], fill=(235, 195, 140, 255))
    d.ellipse([P(0.44, 0.34), P(0.47, 0.36)], fill=(60, 40, 30, 255))
    d.ellipse([P(0.53, 0.34), P(0.56, 0.36)], fill=(60, 40, 30, 255))
    d.arc([P(0.46, 0.42), P(0.54, 0.47)], 20, 160, fill=(150, 80, 60, 255), width=5)
    d.rectangle([P(0.46, 0.53), P(0.54, 0.58)], fill=(235, 195, 140, 255))
    return done(img)


def citta_che_sale():
    img, d = canvas((250, 235, 200, 255))
    rnd = random.Random(1910)
    for _ in range(70):
        x, y = rnd.uniform(0, 1), rnd.uniform(0, 1)
        a = rnd.uniform(-0.8, 0.2)
        l = rnd.uniform(0.08, 0.3)
        col = rnd.choice([(230, 90, 40), (250, 190, 60), (70, 120, 200), (240, 150, 70), (120, 90, 160)])
        d.line([P(x, y), P(x + l * math.cos(a), y + l * math.sin(a))], fill=col + (255,), width=rnd.randint(10, 26))
    # scaffolding and buildings at the top
    for x in (0.05, 0.2, 0.75, 0.88):
        d.rectangle([P(x, 0.02), P(x + 0.1, 0.22)], fill=(200, 170, 140, 255), outline=(120, 90, 70, 255), width=6)
    base = done(img)
    return over(base, [{"glyph": "horse", "x": 0.48, "y": 0.55, "scale": 0.62, "tint": "#e0301e",
                        "tint_mode": "hue"},
                       {"glyph": "person running", "x": 0.2, "y": 0.78, "scale": 0.22},
                       {"glyph": "person running", "x": 0.8, "y": 0.8, "scale": 0.2, "flip": True}])


def natura_morta():
    img, d = canvas((120, 90, 70, 255))
    d.rectangle([P(0, 0), P(1, 0.58)], fill=(90, 70, 60, 255))
    d.rectangle([P(0, 0.58), P(1, 1)], fill=(160, 110, 70, 255))
    d.chord([P(0.14, 0.5), P(0.66, 0.82)], 0, 180, fill=(220, 210, 190, 255))
    base = done(img)
    return over(base, [{"glyph": "amphora", "x": 0.78, "y": 0.42, "scale": 0.46},
                       {"glyph": "red apple", "x": 0.26, "y": 0.6, "scale": 0.18},
                       {"glyph": "pear", "x": 0.4, "y": 0.56, "scale": 0.2},
                       {"glyph": "grapes", "x": 0.54, "y": 0.6, "scale": 0.18},
                       {"glyph": "lemon", "x": 0.62, "y": 0.8, "scale": 0.14}])


def forno():
    img, d = canvas()
    d.rounded_rectangle([P(0.08, 0.12), P(0.92, 0.9)], radius=30, fill=(200, 205, 215, 255), outline=INK, width=10)
    d.rectangle([P(0.08, 0.12), P(0.92, 0.26)], fill=(150, 155, 170, 255), outline=INK, width=10)
    for x in (0.2, 0.35, 0.5):
        d.ellipse([P(x - 0.04, 0.15), P(x + 0.04, 0.23)], fill=(70, 70, 80, 255))
    d.rectangle([P(0.16, 0.32), P(0.84, 0.84)], fill=(255, 170, 60, 255), outline=INK, width=10)
    d.rectangle([P(0.22, 0.66), P(0.78, 0.74)], fill=(110, 110, 120, 255))
    d.rectangle([P(0.28, 0.56), P(0.72, 0.66)], fill=(245, 215, 140, 255), outline=(150, 110, 60, 255), width=6)
    return done(img)


# ---- the table of every question picture -----------------------------------------------------------------

def mele(n):
    layers = []
    cols = 2 if n == 4 else (3 if n > 4 else n)
    rows = (n + cols - 1) // cols
    for i in range(n):
        r, c = divmod(i, cols)
        nc = min(cols, n - r * cols)
        layers.append({"glyph": "red apple", "x": 0.5 + (c - (nc - 1) / 2) * 0.3,
                       "y": 0.5 + (r - (rows - 1) / 2) * 0.32, "scale": 0.26})
    return emoji.picture(layers, (S, S), padding=0.02)


def pizza():
    img, d = canvas()
    c = P(0.5, 0.5)
    r = 0.42 * 2 * S
    box = [c[0] - r, c[1] - r, c[0] + r, c[1] + r]
    d.ellipse(box, fill=(250, 245, 235, 255), outline=(200, 140, 60, 255), width=24)
    for k in range(8):
        if k < 3:
            d.pieslice(box, k * 45 - 90, (k + 1) * 45 - 90, fill=(235, 90, 60, 255))
    d.ellipse(box, outline=(200, 140, 60, 255), width=24)
    for k in range(8):
        a = math.radians(k * 45 - 90)
        d.line([c, (c[0] + r * math.cos(a), c[1] + r * math.sin(a))], fill=(120, 80, 40, 255), width=10)
    return done(img)


def G(*layers):
    return lambda: emoji.picture([l if isinstance(l, dict) else {"glyph": l} for l in layers], (S, S), padding=0.06)


PICTURES = {
    "animali/cane": G("dog"),
    "animali/gatto": G("cat"),
    "animali/pesce": G({"glyph": "fish", "tint": "#f06a1a", "tint_mode": "hue"}),
    "animali/mucca": G("cow"),
    "animali/uccello": G({"glyph": "bird", "y": 0.45, "scale": 0.8}),
    "frutta/mela": G("red apple"),
    "oggetti/sasso": G("rock"),
    "piante/fiore": G("tulip"),
    "numeri/mele_3": lambda: mele(3),
    "numeri/mele_4": lambda: mele(4),
    "numeri/mele_5": lambda: mele(5),
    "numeri/mele_6": lambda: mele(6),
    "frazioni/pizza_3_su_8": pizza,
    "angoli/angolo_acuto": angolo_acuto,
    "corpo/naso": G("nose"),
    "corpo/occhio": G("eye"),
    "corpo/orecchio": G("ear"),
    "corpo/mano": G("hand with fingers splayed"),
    "corpo/polmoni": G("lungs"),
    "corpo/cuore": G("anatomical heart"),
    "corpo/stomaco": stomaco,
    "corpo/cervello": G("brain"),
    "scienze/ghiacciolo_che_si_scioglie": ghiacciolo,
    "scienze/cellula_vegetale": lambda: cellula(True),
    "scienze/cellula_animale": lambda: cellula(False),
    "scienze/batterio": batterio,
    "scienze/neurone": neurone,
    "scienze/strati_terra_mantello": strati_terra,
    "sequenze/ingredienti_torta": G({"glyph": "sheaf of rice", "x": 0.25, "y": 0.35, "scale": 0.42},
                                    {"glyph": "glass of milk", "x": 0.72, "y": 0.33, "scale": 0.42},
                                    {"glyph": "egg", "x": 0.3, "y": 0.75, "scale": 0.36},
                                    {"glyph": "butter", "x": 0.72, "y": 0.75, "scale": 0.38}),
    "sequenze/impasto_torta": G("bowl with spoon"),
    "sequenze/torta_nel_forno": forno,
    "sequenze/torta_cotta": G("shortcake"),
    "storia/sfinge": sfinge,
    "storia/ritratto_napoleone": napoleone,
    "spazio/gatto_sotto_tavolo": gatto_sotto_tavolo,
    "spazio/palla_dentro_scatola": palla_dentro_scatola,
    "paesaggi/mare": G("beach with umbrella"),
    "paesaggi/montagna": G("snow-capped mountain"),
    "paesaggi/pianura": pianura,
    "paesaggi/citta": G("cityscape"),
    "geografia/rosa_venti_freccia_est": rosa_venti,
    "arte/fuoco": G("fire"),
    "arte/ghiaccio": G("ice"),
    "arte/natura_morta": natura_morta,
    "arte/gioconda": gioconda,
    "arte/la_citta_che_sale": citta_che_sale,
    "arte/pantheon": pantheon,
    "arte/chiesa_romanica": chiesa_romanica,
    "arte/cattedrale_gotica": cattedrale_gotica,
    "arte/tempio_greco": tempio_greco,
    "arte/piramide_egizia": piramide_egizia,
}
for _k in ("cerchio", "quadrato", "triangolo", "rettangolo", "triangolo_isoscele"):
    PICTURES["forme/" + _k] = (lambda k: lambda: forma(k))(_k)
for _k in ("linea_aperta", "linea_chiusa", "linea_retta", "linea_spezzata", "linea_ondulata"):
    PICTURES["linee/" + _k] = (lambda k: lambda: linea(k))(_k)
for _k in ("cubo", "sfera", "cilindro", "cono", "piramide"):
    PICTURES["solidi/" + _k] = (lambda k: lambda: solido(k))(_k)
for _k in SAGOME:
    PICTURES["geografia/sagoma_" + _k] = (lambda k: lambda: sagoma(k))(_k)
for _k in ("italia", "francia", "germania", "spagna"):
    PICTURES["bandiere/" + _k] = (lambda k: lambda: bandiera(k))(_k)
for _k in ("rosso", "giallo", "blu", "verde", "arancione", "viola"):
    PICTURES["colori/" + _k] = (lambda k: lambda: colore(k))(_k)


# ---- topic backgrounds -----------------------------------------------------------------------------------

# A light colour and three glyphs per subject; a topic may choose its own glyphs.
SUBJECTS = {
    "arte": ((255, 236, 214), ["artist palette", "paintbrush", "framed picture"]),
    "geografia": ((214, 238, 226), ["globe showing Europe-Africa", "world map", "compass"]),
    "geometria": ((226, 232, 252), ["triangular ruler", "straight ruler", "large blue diamond"]),
    "italiano": ((252, 232, 232), ["open book", "pencil", "memo"]),
    "inglese": ((222, 232, 250), ["flag: United Kingdom", "open book", "speech balloon"]),
    "francese": ((230, 236, 252), ["flag: France", "croissant", "speech balloon"]),
    "spagnolo": ((252, 240, 214), ["flag: Spain", "guitar", "speech balloon"]),
    "matematica": ((236, 228, 252), ["abacus", "input numbers", "heavy plus sign"]),
    "scienze": ((222, 246, 232), ["microscope", "seedling", "test tube"]),
    "storia": ((244, 234, 218), ["classical building", "hourglass done", "scroll"]),
}
TOPICS = {
    "Animals": ["dog", "cat", "rabbit"], "Les animaux": ["dog", "cat", "bird"], "Los animales": ["dog", "cow", "horse"],
    "Colours": ["artist palette", "rainbow", "crayon"], "Les couleurs": ["artist palette", "rainbow", "crayon"],
    "Los colores": ["artist palette", "rainbow", "crayon"], "I colori": ["artist palette", "rainbow", "crayon"],
    "Colori caldi e freddi": ["fire", "snowflake", "artist palette"],
    "Days and months": ["calendar", "spiral calendar", "sun"], "Les jours et les mois": ["calendar", "spiral calendar", "sun"],
    "Los días y los meses": ["calendar", "spiral calendar", "sun"],
    "The family": ["family: man, woman, girl, boy", "house", "red heart"],
    "La famille": ["family: man, woman, girl, boy", "house", "red heart"],
    "La familia": ["family: man, woman, girl, boy", "house", "red heart"],
    "Les nombres": ["input numbers", "abacus", "keycap: 7"], "Los números": ["input numbers", "abacus", "keycap: 7"],
    "I numeri fino a 20": ["input numbers", "abacus", "keycap: 10"],
    "Le tabelline": ["abacus", "heavy multiplication x", "input numbers"],
    "La divisione": ["heavy division sign", "pizza", "abacus"], "Le frazioni": ["pizza", "chocolate bar", "pie"],
    "Numeri decimali e percentuali": ["chart increasing", "input numbers", "money bag"],
    "Le equazioni": ["balance scale", "input numbers", "heavy plus sign"],
    "Rapporti e proporzioni": ["balance scale", "straight ruler", "chart increasing"],
    "Potenze e divisibilità": ["input numbers", "abacus", "heavy division sign"],
    "I cinque sensi": ["eye", "ear", "nose"], "Il corpo umano": ["anatomical heart", "brain", "lungs"],
    "L'acqua": ["droplet", "water wave", "cloud with rain"], "Le piante": ["seedling", "sunflower", "deciduous tree"],
    "Viventi e non viventi": ["seedling", "rock", "cat"], "La cellula": ["microscope", "microbe", "dna"],
    "La nutrizione": ["red apple", "carrot", "bread"], "Vulcani e terremoti": ["volcano", "rock", "fire"],
    "La preistoria": ["bone", "fire", "mammoth"], "Le civiltà dei fiumi": ["water wave", "sheaf of rice", "classical building"],
    "Roma antica": ["classical building", "shield", "scroll"], "Il Medioevo": ["castle", "crossed swords", "crown"],
    "L'età moderna": ["sailboat", "globe showing Americas", "scroll"], "Il Novecento": ["airplane", "radio", "newspaper"],
    "Le fonti storiche": ["scroll", "amphora", "camera"], "Prima, adesso, dopo": ["hourglass done", "alarm clock", "calendar"],
    "Orientarsi": ["compass", "world map", "round pushpin"], "Gli indicatori spaziali": ["package", "soccer ball", "cat"],
    "Gli ambienti": ["snow-capped mountain", "beach with umbrella", "deciduous tree"],
    "Il territorio italiano": ["flag: Italy", "snow-capped mountain", "water wave"],
    "Le regioni d'Italia": ["flag: Italy", "world map", "round pushpin"],
    "I continenti": ["globe showing Americas", "globe showing Europe-Africa", "globe showing Asia-Australia"],
    "L'Europa fisica": ["globe showing Europe-Africa", "snow-capped mountain", "water wave"],
    "Gli Stati europei": ["flag: European Union", "flag: Italy", "flag: France"],
    "Le forme": ["red circle", "blue square", "red triangle pointed up"], "Le linee": ["straight ruler", "pencil", "curly loop"],
    "Gli angoli": ["triangular ruler", "straight ruler", "pencil"], "Il perimetro": ["straight ruler", "triangular ruler", "pencil"],
    "L'area": ["blue square", "straight ruler", "pencil"], "I solidi": ["package", "soccer ball", "ice"],
    "Gli angoli e i triangoli": ["triangular ruler", "red triangle pointed up", "straight ruler"],
    "Il teorema di Pitagora": ["triangular ruler", "red triangle pointed up", "input numbers"],
    "Dal Romanico al Rinascimento": ["church", "framed picture", "classical building"],
    "L'arte antica": ["classical building", "amphora", "moai"], "Arte dell'Ottocento e del Novecento": ["framed picture", "artist palette", "paintbrush"],
    "Grandi artisti italiani": ["framed picture", "flag: Italy", "artist palette"],
    "I generi della pittura": ["framed picture", "sunflower", "woman"], "Il punto e la linea": ["pencil", "black circle", "straight ruler"],
    "Dante e la Divina Commedia": ["open book", "fire", "star"], "L'epica classica": ["shield", "horse", "sailboat"],
    "Autori dell'Ottocento e del Novecento": ["books", "fountain pen", "memo"],
}


def argomenti():
    out = {}
    for t in TABLES:
        for riga in t.read_text(encoding="utf-8").splitlines()[1:]:
            campi = riga.split("|")
            if len(campi) >= 3:
                out.setdefault(campi[2], campi[1])
    return out


def glyph_ok(name):
    try:
        emoji.glyph(name)
        return True
    except Exception:  # a name the font or the list does not know
        return False


def sfondo(argomento, materia, size=(1280, 720)):
    base, generici = SUBJECTS.get(materia, ((240, 240, 244), ["open book", "pencil", "memo"]))
    scelti = [g for g in TOPICS.get(argomento, []) if glyph_ok(g)] or generici
    w, h = size
    img = Image.new("RGBA", size, base + (255,))
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = y / h
        c = tuple(int(v + (255 - v) * 0.55 * t) for v in base)
        d.line([(0, y), (w, y)], fill=c + (255,))
    rnd = random.Random(argomento)
    posti = [(0.08, 0.16), (0.92, 0.2), (0.07, 0.84), (0.93, 0.86), (0.5, 0.06), (0.5, 0.95)]
    for i, (x, y) in enumerate(posti):
        g = scelti[i % len(scelti)]
        s = 0.26 if i < 4 else 0.14
        layer = {"glyph": g, "x": x, "y": y, "scale": s, "rotate": rnd.uniform(-14, 14)}
        pic = emoji.picture([layer], size, padding=0)
        alpha = pic.getchannel("A").point(lambda a: a * 0.45)
        pic.putalpha(alpha)
        img = Image.alpha_composite(img, pic)
    return img.convert("RGB").quantize(64).convert("RGBA")


# ---- feedback and texture ------------------------------------------------------------------------------

def feedback(giusto, size=560):
    img = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    c = size
    fill = (76, 175, 80, 255) if giusto else (229, 57, 53, 255)
    d.ellipse([40, 60, 2 * size - 40, 2 * size - 20], fill=(0, 0, 0, 50))
    d.ellipse([40, 40, 2 * size - 40, 2 * size - 40], fill=fill, outline=WHITE, width=36)
    if giusto:
        d.line([(c - 300, c + 10), (c - 90, c + 220), (c + 310, c - 230)], fill=WHITE, width=110, joint="curve")
    else:
        for s in (1, -1):
            d.line([(c - 240, c - 240 * s), (c + 240, c + 240 * s)], fill=WHITE, width=110)
    img = img.resize((size, size), Image.LANCZOS)
    glifo = "star-struck" if giusto else "thinking face"
    return over(img, [{"glyph": glifo, "x": 0.84, "y": 0.16, "scale": 0.3}])


def tratteggio():
    img = Image.new("RGBA", (64, 16), (0, 0, 0, 0))
    ImageDraw.Draw(img).rounded_rectangle([2, 2, 38, 13], radius=5, fill=WHITE)
    return img


# ---- the subjects' intro videos --------------------------------------------------------------------------

NOMI_MATERIE = {"arte": "Arte", "geografia": "Geografia", "geometria": "Geometria", "italiano": "Italiano",
                "inglese": "Inglese", "francese": "Francese", "spagnolo": "Spagnolo", "matematica": "Matematica",
                "scienze": "Scienze", "storia": "Storia"}
FONT_TITOLO = Path("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")


def titolo_materia(materia, t, size=(960, 540)):
    """One frame at t seconds of a subject's title card: its glyph grows in, then its name."""
    from PIL import ImageFont
    base, glifi = SUBJECTS[materia]
    w, h = size
    img = Image.new("RGBA", size, (18, 53, 91, 255))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([40, 40, w - 40, h - 40], radius=40, fill=base + (255,))
    k = min(1.0, t / 0.8)
    scala = 0.5 * (1 - (1 - k) ** 3)
    if scala > 0.01:
        img = Image.alpha_composite(img, emoji.picture([{"glyph": glifi[0], "x": 0.5, "y": 0.4, "scale": scala}],
                                                       size, padding=0))
    a = max(0.0, min(1.0, (t - 0.7) / 0.6))
    if a > 0:
        f = ImageFont.truetype(str(FONT_TITOLO), 84)
        testo = NOMI_MATERIE[materia]
        strato = Image.new("RGBA", size, (0, 0, 0, 0))
        sd = ImageDraw.Draw(strato)
        box = sd.textbbox((0, 0), testo, font=f)
        sd.text(((w - (box[2] - box[0])) / 2, h * 0.7 - (box[3] - box[1]) / 2), testo, font=f,
                fill=(18, 53, 91, int(255 * a)))
        img = Image.alpha_composite(img, strato)
    return img.convert("RGB")


def video_materia(materia, out, fps=25, secondi=3.5):
    import subprocess
    out.parent.mkdir(parents=True, exist_ok=True)
    cmd = ["ffmpeg", "-y", "-loglevel", "error", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", "960x540", "-r",
           str(fps), "-i", "-", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-crf", "28", "-movflags", "+faststart",
           str(out)]
    p = subprocess.Popen(cmd, stdin=subprocess.PIPE)
    for i in range(int(fps * secondi)):
        p.stdin.write(titolo_materia(materia, i / fps).tobytes())
    p.stdin.close()
    if p.wait() != 0:
        sys.exit(f"ffmpeg failed on {out}")


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--sheet", help="also write a contact sheet of the question pictures here")
    ap.add_argument("--solo", help="only the pictures whose name holds this text")
    ap.add_argument("--video", action="store_true", help="also the ten subjects' intro videos (needs ffmpeg)")
    args = ap.parse_args(argv)
    mancanti = sorted(set(immagini_schede.IMMAGINI) - set(PICTURES))
    if mancanti:
        sys.exit("no drawing for: " + ", ".join(mancanti))
    scritti = []
    for nome, fa in PICTURES.items():
        if args.solo and args.solo not in nome:
            continue
        scritti.append(emoji.save(fa(), OUT / (nome + ".png")))
    if not args.solo:
        for argomento, materia in argomenti().items():
            emoji.save(sfondo(argomento, materia), OUT / "Sfondi" / (argomento + ".png"))
        emoji.save(feedback(True), OUT / "Feedback" / "Corretto.png")
        emoji.save(feedback(False), OUT / "Feedback" / "Errato.png")
        emoji.save(tratteggio(), ROOT / "assets" / "images" / "tratteggio.png")
    if args.video:
        for materia in NOMI_MATERIE:
            video_materia(materia, ROOT / "assets" / "video" / (materia + ".mp4"))
        titolo_materia("storia", 3.0).save("/tmp/titolo_storia.png")
    if args.sheet:
        emoji.contact_sheet(scritti, args.sheet)
    print(f"{len(scritti)} pictures")


if __name__ == "__main__":
    main()
