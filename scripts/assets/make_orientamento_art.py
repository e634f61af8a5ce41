#!/usr/bin/env python3
"""Draws the pictures of the shop grid exercise (geography): 25 shop fronts, the two cell highlights, the
billboard and the location button.

    scripts/assets/make_orientamento_art.py                  # every picture
    scripts/assets/make_orientamento_art.py --sheet /tmp/negozi.png   # also one sheet of the 25 shops

Every shop front is drawn as shapes (wall, cornice, striped awning, shop window, door) in its own pair of
colours, under a white sign that carries one Noto Color Emoji glyph telling the shop's trade (bread for the
bakery, a pill for the pharmacy, ...); the shop window shows two small copies of the same glyph. The sign is
most of the picture's top half, so each shop tells apart from the others at the grid's cell size (about
140 pixels). Shop n is `Negozi/<n>.png`, 256 x 256 RGBA. The highlights are white (the exercise colours
them), the correct one with a ring and a tick.

Needs what make_emoji_art.py needs (fonts-noto-color-emoji, python3-pil, libraqm0, unicode-data).
"""

import argparse
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import make_emoji_art as emoji  # noqa: E402  (first: it moves the run over to the python3 that has Pillow)
from make_attenzione_art import Canvas  # noqa: E402

ROOT = HERE.parent.parent
OUT = ROOT / "assets" / "images" / "DisciplineScolastiche" / "Geografia" / "Orientamento"
LATO = 256
INCHIOSTRO = (38, 44, 58, 255)
BIANCO = (255, 255, 255, 255)
VETRO = (196, 228, 246, 255)

# The 25 shops, numbered as the exercise numbers them: (Italian name, sign glyph, wall, awning).
NEGOZI = [
    ("Panetteria", "bread", "#f3d9a4", "#c8742a"),
    ("Macelleria", "cut of meat", "#f6d0cc", "#b8262b"),
    ("Pescheria", "fish", "#cfe6f5", "#1f6fb3"),
    ("Fruttivendolo", "red apple", "#d7efc4", "#3f9a3a"),
    ("Farmacia", "pill", "#e8f6ee", "#14a05a"),
    ("Fiorista", "tulip", "#fbe0ef", "#d24c93"),
    ("Libreria", "books", "#e9dcc9", "#7a4a26"),
    ("Negozio di giocattoli", "teddy bear", "#fff1b8", "#e9452f"),
    ("Negozio di scarpe", "running shoe", "#dde3ea", "#3a4f6b"),
    ("Negozio di vestiti", "t-shirt", "#e4dcf5", "#6b45b8"),
    ("Gelateria", "soft ice cream", "#fde3d3", "#f08aa8"),
    ("Pizzeria", "pizza", "#fbe4c4", "#2e8b3e"),
    ("Bar", "hot beverage", "#ead7c6", "#5a3b26"),
    ("Ufficio postale", "envelope", "#fff4a8", "#1d3f8f"),
    ("Banca", "money bag", "#e5e5e0", "#5d6b4a"),
    ("Parrucchiere", "scissors", "#f2e3f7", "#a23bb0"),
    ("Ottico", "glasses", "#d9eef0", "#1d8a94"),
    ("Gioielleria", "gem stone", "#efe4f9", "#c19a16"),
    ("Negozio di musica", "guitar", "#f7dccb", "#222831"),
    ("Negozio di sport", "soccer ball", "#d3f0dd", "#e07b00"),
    ("Negozio di animali", "dog face", "#f4e7cf", "#2a9d8f"),
    ("Negozio di telefoni", "mobile phone", "#dfe9fb", "#e63946"),
    ("Ferramenta", "hammer and wrench", "#e8e2d6", "#8a5a1c"),
    ("Pasticceria", "birthday cake", "#fde0e6", "#7b3fa0"),
    ("Supermercato", "shopping cart", "#e0f1fb", "#f2a900"),
]


def rgba(testo):
    return emoji.colour(testo)


def scuro(c, k=0.72):
    return (int(c[0] * k), int(c[1] * k), int(c[2] * k), 255)


def simbolo(nome, lato):
    return emoji.fit(emoji.glyph(nome), lato, lato)


def negozio(glifo, muro, tenda):
    muro, tenda = rgba(muro), rgba(tenda)
    c = Canvas(LATO, LATO)
    # The building: wall and cornice.
    c.rect((14, 104, 242, 252), muro, radius=6, outline=INCHIOSTRO, width=4)
    c.rect((6, 96, 250, 114), scuro(tenda, 0.85), radius=5, outline=INCHIOSTRO, width=4)
    # The striped awning with its scalloped edge.
    strisce = 8
    passo = (242 - 14) / strisce
    for i in range(strisce):
        x0 = 14 + i * passo
        colore = tenda if i % 2 == 0 else BIANCO
        c.rect((x0, 116, x0 + passo, 138), colore)
        c.circle(x0 + passo / 2, 138, passo / 2, colore)
    c.line([(14, 116), (242, 116)], INCHIOSTRO, 4)
    # The shop window (two small glyphs on show) and the door.
    c.rect((26, 164, 142, 240), VETRO, radius=6, outline=INCHIOSTRO, width=4)
    c.rect((156, 160, 228, 252), scuro(tenda, 0.9), radius=6, outline=INCHIOSTRO, width=4)
    c.rect((166, 170, 218, 206), VETRO, radius=4)
    c.circle(216, 222, 5, (250, 214, 90, 255), outline=INCHIOSTRO, width=2)
    piccolo = simbolo(glifo, 40)
    c.paste(piccolo, 57, 204)
    c.paste(piccolo, 111, 204)
    # The sign over the cornice: a white board with the trade's glyph, large.
    c.rect((30, 2, 226, 96), BIANCO, radius=16, outline=scuro(tenda, 0.8), width=7)
    immagine = c.done()
    segno = simbolo(glifo, 80)
    immagine.alpha_composite(segno, (128 - segno.width // 2, 49 - segno.height // 2))
    return emoji.outline(immagine, 4, "white")


def illuminazione_cella():
    """A light over a whole cell: see-through inside, so a shop under it stays in view, with a solid edge."""
    c = Canvas(LATO, LATO)
    c.rect((4, 4, 252, 252), (255, 255, 255, 170), radius=28)
    c.rect((4, 4, 252, 252), None, radius=28, outline=BIANCO, width=10)
    return c.done()


def illuminazione_corretto():
    c = Canvas(LATO, LATO)
    c.rect((4, 4, 252, 252), (255, 255, 255, 150), radius=28)
    c.rect((4, 4, 252, 252), None, radius=28, outline=BIANCO, width=18)
    c.line([(70, 132), (112, 176), (190, 88)], BIANCO, 26)
    return c.done()


def cartellone():
    """The billboard: a white panel with a wooden frame on two posts (the target shop is drawn on it)."""
    w, h = 420, 460
    c = Canvas(w, h)
    legno = (150, 98, 52, 255)
    c.rect((70, 330, 100, 456), scuro(legno), radius=4, outline=INCHIOSTRO, width=4)
    c.rect((320, 330, 350, 456), scuro(legno), radius=4, outline=INCHIOSTRO, width=4)
    c.rect((8, 8, 412, 350), legno, radius=22, outline=INCHIOSTRO, width=5)
    c.rect((30, 30, 390, 328), BIANCO, radius=14, outline=scuro(legno), width=4)
    for x in (60, 360):
        c.circle(x, 18, 5, (230, 200, 120, 255))
    return c.done()


def bottone_posizione():
    """The location button: a round orange button with a map pin."""
    c = Canvas(LATO, LATO)
    c.circle(128, 128, 122, (255, 146, 3, 255), outline=BIANCO, width=8)
    c.circle(128, 128, 96, (255, 178, 70, 255))
    img = c.done()
    spillo = simbolo("round pushpin", 150)
    img.alpha_composite(spillo, (128 - spillo.width // 2, 128 - spillo.height // 2))
    return img


def anteprima(negozi):
    """The parameter screen's preview still: a small grid with a few shops and the billboard beside it."""
    w, h = 680, 384
    c = Canvas(w, h)
    c.rect((0, 0, w, h), (206, 230, 198, 255), radius=18)
    lato, passo, x0, y0 = 56, 62, 92, 60
    c.rect((x0 - 8, y0 - 8, x0 + 5 * passo, y0 + 5 * passo), (128, 138, 150, 255), radius=14)
    for r in range(5):
        c.circle(x0 - 32, y0 + r * passo + lato / 2, 17, (255, 146, 3, 255))
        c.circle(x0 + r * passo + lato / 2, y0 - 32, 17, (255, 146, 3, 255))
        for k in range(5):
            c.rect((x0 + k * passo, y0 + r * passo, x0 + k * passo + lato, y0 + r * passo + lato),
                   (236, 239, 226, 255), radius=8)
    posti = {(0, 1): 0, (1, 3): 4, (2, 0): 11, (3, 2): 7, (4, 4): 13, (2, 4): 19}
    for (r, k), n in posti.items():
        c.paste(emoji.fit(negozi[n], lato - 6, lato - 6), x0 + k * passo + lato / 2, y0 + r * passo + lato / 2)
    c.rect((450, 70, 640, 250), (150, 98, 52, 255), radius=14, outline=INCHIOSTRO, width=4)
    c.rect((462, 82, 628, 238), BIANCO, radius=8)
    c.rect((490, 248, 502, 330), (108, 70, 36, 255))
    c.rect((588, 248, 600, 330), (108, 70, 36, 255))
    c.paste(emoji.fit(negozi[7], 140, 140), 545, 160)
    img = c.done()
    # The row numbers over their circles.
    from PIL import ImageDraw, ImageFont
    d = ImageDraw.Draw(img)
    f = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 22)
    for r in range(5):
        d.text((x0 - 32, y0 + r * passo + lato / 2), str(r + 1), font=f, fill=BIANCO, anchor="mm")
        d.text((x0 + r * passo + lato / 2, y0 - 32), "ABCDE"[r], font=f, fill=BIANCO, anchor="mm")
    return img


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--sheet", help="one PNG of the 25 shops, to look at")
    a = ap.parse_args(argv)
    scritti = []
    for n, (_, glifo, muro, tenda) in enumerate(NEGOZI):
        scritti.append(emoji.save(negozio(glifo, muro, tenda), OUT / "Negozi" / f"{n}.png"))
    emoji.save(illuminazione_cella(), OUT / "IlluminazioneCella.png")
    emoji.save(illuminazione_corretto(), OUT / "IlluminazioneCorretto.png")
    emoji.save(cartellone(), OUT / "Cartellone.png")
    emoji.save(bottone_posizione(), OUT / "ButtonLocation.png")
    from PIL import Image
    emoji.save(anteprima([Image.open(p).convert("RGBA") for p in scritti]), OUT / "Anteprima.png")
    if a.sheet:
        emoji.contact_sheet(scritti, a.sheet, cell=150, cols=5)
    print(f"{len(scritti)} shops and 5 pictures in {OUT.relative_to(ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
