#!/usr/bin/env python3
"""Draws the pictures of the timeline exercise (history): one scene per event of the timeline table, the
cards, the card back and deck, the slots with their markers, the date label, the line and the backdrop.

    scripts/assets/make_linea_del_tempo_art.py                        # every picture
    scripts/assets/make_linea_del_tempo_art.py --sheet /tmp/eventi.png   # also one sheet of the events

An event's scene is a few Noto Color Emoji glyphs (SCENE below, one composition per event id: no date is
ever written on it, since the child matches the card to its year) over the backdrop of its epoch: earth and
a cave mouth for prehistory, sand and a warm sky for antiquity, green hills for the Middle Ages, sea and a
blue sky for the modern age, a town's roofs for the contemporary age. The pyramids are drawn as shapes. Each
event is `Immagini/<id>.png`, 320 x 192 RGBA; the script fails when an id of the table has no composition.

Needs what make_emoji_art.py needs (fonts-noto-color-emoji, python3-pil, libraqm0, unicode-data).
"""

import argparse
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import make_emoji_art as emoji  # noqa: E402  (first: it moves the run over to the python3 that has Pillow)
from make_attenzione_art import Canvas  # noqa: E402
from PIL import Image, ImageDraw  # noqa: E402

ROOT = HERE.parent.parent
OUT = ROOT / "assets" / "images" / "DisciplineScolastiche" / "Storia" / "LaLineaDelTempo"
TABLE = ROOT / "assets" / "tables" / "LineaDelTempo.txt"
W, H = 320, 192
BLU = (18, 53, 91, 255)
BIANCO = (255, 255, 255, 255)

# The backdrop of each epoch: sky top, sky bottom, ground, ground's edge.
EPOCHE = {
    "Preistoria": ((236, 200, 150), (247, 226, 190), (150, 104, 64), (120, 80, 46)),
    "Età antica": ((250, 205, 140), (255, 236, 196), (226, 190, 120), (198, 158, 92)),
    "Età medievale": ((170, 210, 240), (220, 238, 250), (120, 176, 92), (92, 146, 70)),
    "Età moderna": ((140, 196, 240), (210, 232, 250), (70, 140, 200), (50, 112, 176)),
    "Età contemporanea": ((160, 190, 230), (226, 234, 248), (150, 160, 176), (120, 128, 146)),
}

# Each event's scene: layers (glyph, x, y, scale[, options]) in shares of the picture; "PIRAMIDE" and
# "PIRAMIDE_A_GRADONI" are drawn.
SCENE = {
    "lucy": [("footprints", 0.72, 0.72, 0.34, {"rotate": -20}), ("orangutan", 0.36, 0.55, 0.7)],
    "homo_habilis": [("rock", 0.7, 0.72, 0.36), ("axe", 0.72, 0.42, 0.38), ("person standing", 0.32, 0.55, 0.72)],
    "homo_erectus": [("globe showing Europe-Africa", 0.72, 0.42, 0.5), ("person walking", 0.3, 0.56, 0.74)],
    "uso_del_fuoco": [("wood", 0.5, 0.8, 0.34), ("fire", 0.5, 0.55, 0.55), ("person standing", 0.2, 0.56, 0.66),
                      ("person standing", 0.8, 0.56, 0.66, {"flip": True})],
    "homo_sapiens": [("sun", 0.84, 0.2, 0.3), ("palm tree", 0.18, 0.5, 0.66), ("man", 0.5, 0.5, 0.5),
                     ("woman", 0.74, 0.56, 0.46)],
    "sapiens_in_europa": [("snow-capped mountain", 0.76, 0.42, 0.62), ("mammoth", 0.52, 0.66, 0.46),
                          ("person walking", 0.2, 0.58, 0.66)],
    "grotta_di_lascaux": [("horse", 0.3, 0.45, 0.42, {"tint": "#a0522d", "tint_mode": "flat"}),
                          ("bison", 0.68, 0.5, 0.46, {"tint": "#3b2416", "tint_mode": "flat"}),
                          ("deer", 0.5, 0.78, 0.32, {"tint": "#8b3a1a", "tint_mode": "flat"})],
    "nascita_agricoltura": [("sheaf of rice", 0.22, 0.55, 0.56), ("seedling", 0.46, 0.72, 0.3),
                            ("ewe", 0.72, 0.6, 0.5)],
    "villaggio_di_gerico": [("brick", 0.5, 0.82, 0.3), ("hut", 0.24, 0.58, 0.5), ("hut", 0.52, 0.52, 0.56),
                            ("hut", 0.8, 0.6, 0.46)],
    "lavorazione_rame": [("fire", 0.3, 0.6, 0.5), ("hammer", 0.62, 0.5, 0.46), ("coin", 0.82, 0.72, 0.3,
                                                                                 {"tint": "#c46a2b"})],
    "invenzione_ruota": [("wheel", 0.34, 0.58, 0.6), ("ox", 0.74, 0.6, 0.5)],
    "otzi": [("snow-capped mountain", 0.3, 0.44, 0.66), ("ice", 0.74, 0.66, 0.36), ("man", 0.72, 0.36, 0.38)],
    "scrittura_cuneiforme": [("page facing up", 0.36, 0.52, 0.62, {"tint": "#b07a4a", "tint_mode": "multiply"}),
                             ("writing hand", 0.68, 0.56, 0.52)],
    "unificazione_egitto": [("crown", 0.5, 0.32, 0.42), ("palm tree", 0.18, 0.56, 0.62), ("camel", 0.78, 0.6, 0.5),
                            ("water wave", 0.5, 0.8, 0.32)],
    "piramide_di_cheope": [("PIRAMIDE", 0.42, 0.6, 0.7), ("sun", 0.85, 0.2, 0.3), ("camel", 0.82, 0.72, 0.36)],
    "codice_di_hammurabi": [("scroll", 0.34, 0.55, 0.6), ("balance scale", 0.7, 0.5, 0.48),
                            ("crown", 0.7, 0.16, 0.24)],
    "fondazione_cartagine": [("water wave", 0.22, 0.78, 0.34), ("sailboat", 0.28, 0.5, 0.5),
                             ("classical building", 0.72, 0.52, 0.54)],
    "prime_olimpiadi": [("classical building", 0.78, 0.46, 0.44), ("fire", 0.5, 0.28, 0.3),
                        ("person running", 0.3, 0.58, 0.62)],
    "fondazione_di_roma": [("wolf", 0.34, 0.55, 0.62), ("baby", 0.68, 0.66, 0.32), ("baby", 0.84, 0.64, 0.3)],
    "repubblica_romana": [("classical building", 0.36, 0.5, 0.62), ("busts in silhouette", 0.76, 0.62, 0.4)],
    "battaglia_di_maratona": [("shield", 0.24, 0.55, 0.44), ("crossed swords", 0.5, 0.42, 0.38),
                              ("person running", 0.78, 0.58, 0.56)],
    "alessandro_magno": [("horse", 0.4, 0.58, 0.62), ("crown", 0.74, 0.28, 0.3), ("shield", 0.78, 0.66, 0.32)],
    "annibale_alpi": [("snow-capped mountain", 0.66, 0.42, 0.7), ("elephant", 0.3, 0.62, 0.54)],
    "morte_di_cesare": [("classical building", 0.3, 0.5, 0.56), ("dagger", 0.7, 0.58, 0.42, {"rotate": 30}),
                        ("crown", 0.7, 0.22, 0.26, {"tint": "#4f9a2f"})],
    "augusto_imperatore": [("crown", 0.42, 0.3, 0.34), ("classical building", 0.42, 0.68, 0.46),
                           ("coin", 0.78, 0.6, 0.36)],
    "eruzione_vesuvio": [("volcano", 0.5, 0.52, 0.78), ("house", 0.86, 0.8, 0.22)],
    "colosseo": [("stadium", 0.4, 0.52, 0.66), ("lion", 0.8, 0.66, 0.34), ("shield", 0.8, 0.28, 0.26)],
    "editto_di_milano": [("scroll", 0.3, 0.55, 0.56), ("latin cross", 0.62, 0.5, 0.42), ("dove", 0.84, 0.3, 0.3)],
    "divisione_impero": [("classical building", 0.2, 0.52, 0.46), ("scissors", 0.5, 0.52, 0.34),
                         ("classical building", 0.8, 0.52, 0.46)],
    "caduta_impero_occidente": [("classical building", 0.4, 0.6, 0.6, {"rotate": -14}),
                                ("fire", 0.74, 0.56, 0.42), ("crown", 0.2, 0.82, 0.22, {"rotate": 60})],
    "montecassino": [("mountain", 0.5, 0.56, 0.8), ("church", 0.5, 0.26, 0.3), ("open book", 0.84, 0.76, 0.24)],
    "longobardi_in_italia": [("horse", 0.34, 0.58, 0.56), ("axe", 0.66, 0.5, 0.32), ("shield", 0.84, 0.62, 0.32)],
    "egira": [("desert", 0.5, 0.62, 0.56), ("camel", 0.3, 0.6, 0.46), ("crescent moon", 0.82, 0.24, 0.3)],
    "battaglia_di_poitiers": [("horse", 0.3, 0.58, 0.54), ("crossed swords", 0.62, 0.4, 0.36),
                              ("shield", 0.82, 0.64, 0.34)],
    "carlo_magno": [("castle", 0.74, 0.52, 0.56), ("crown", 0.3, 0.24, 0.3), ("man", 0.3, 0.6, 0.42)],
    "ottone_imperatore": [("castle", 0.36, 0.54, 0.6), ("crown", 0.74, 0.34, 0.34), ("latin cross", 0.76, 0.72, 0.26)],
    "scisma_oriente": [("church", 0.22, 0.54, 0.46), ("high voltage", 0.5, 0.5, 0.32), ("church", 0.78, 0.54, 0.46)],
    "battaglia_di_hastings": [("castle", 0.76, 0.5, 0.46), ("bow and arrow", 0.24, 0.46, 0.4),
                              ("horse", 0.5, 0.64, 0.42)],
    "universita_bologna": [("classical building", 0.32, 0.52, 0.56), ("graduation cap", 0.74, 0.32, 0.34),
                           ("books", 0.74, 0.72, 0.32)],
    "prima_crociata": [("horse", 0.36, 0.6, 0.54), ("shield", 0.72, 0.52, 0.4), ("latin cross", 0.72, 0.16, 0.22)],
    "battaglia_di_legnano": [("castle", 0.22, 0.52, 0.44), ("crossed swords", 0.52, 0.46, 0.34),
                             ("horse", 0.8, 0.6, 0.42, {"flip": True})],
    "magna_carta": [("scroll", 0.36, 0.55, 0.62), ("fountain pen", 0.66, 0.6, 0.34), ("crown", 0.78, 0.22, 0.3)],
    "nascita_di_dante": [("baby", 0.3, 0.56, 0.42), ("open book", 0.68, 0.6, 0.42), ("feather", 0.84, 0.3, 0.3)],
    "viaggio_marco_polo": [("world map", 0.64, 0.46, 0.5), ("camel", 0.26, 0.62, 0.48), ("compass", 0.86, 0.78, 0.24)],
    "peste_nera": [("house", 0.72, 0.5, 0.5), ("rat", 0.32, 0.72, 0.36), ("microbe", 0.28, 0.32, 0.3)],
    "caduta_costantinopoli": [("castle", 0.42, 0.54, 0.62), ("fire", 0.72, 0.62, 0.36),
                              ("crescent moon", 0.84, 0.22, 0.26)],
    "bibbia_gutenberg": [("open book", 0.42, 0.56, 0.62), ("black nib", 0.78, 0.42, 0.3), ("latin cross", 0.78, 0.76, 0.2)],
    "scoperta_america": [("water wave", 0.2, 0.8, 0.3), ("sailboat", 0.24, 0.52, 0.4), ("sailboat", 0.46, 0.46, 0.34),
                         ("palm tree", 0.8, 0.5, 0.5)],
    "vasco_da_gama": [("sailboat", 0.3, 0.52, 0.5), ("compass", 0.6, 0.66, 0.28), ("elephant", 0.8, 0.56, 0.38)],
    "gioconda": [("framed picture", 0.4, 0.52, 0.7), ("woman", 0.4, 0.5, 0.3), ("artist palette", 0.82, 0.66, 0.32)],
    "cappella_sistina": [("church", 0.66, 0.52, 0.56), ("ladder", 0.26, 0.56, 0.5), ("paintbrush", 0.32, 0.22, 0.24)],
    "tesi_di_lutero": [("church", 0.3, 0.5, 0.56), ("page facing up", 0.66, 0.52, 0.4), ("hammer", 0.84, 0.7, 0.26)],
    "conquista_tenochtitlan": [("PIRAMIDE_A_GRADONI", 0.66, 0.58, 0.62), ("water wave", 0.66, 0.86, 0.26),
                               ("horse", 0.22, 0.6, 0.42), ("crossed swords", 0.42, 0.3, 0.24)],
    "giro_del_mondo": [("globe showing Americas", 0.5, 0.5, 0.72), ("sailboat", 0.8, 0.7, 0.3)],
    "concilio_di_trento": [("mountain", 0.24, 0.5, 0.5), ("church", 0.56, 0.52, 0.5), ("busts in silhouette", 0.84, 0.66, 0.3)],
    "battaglia_di_lepanto": [("water wave", 0.5, 0.84, 0.3), ("sailboat", 0.26, 0.52, 0.44),
                             ("collision", 0.5, 0.42, 0.3), ("sailboat", 0.74, 0.52, 0.44, {"flip": True})],
    "galileo_telescopio": [("telescope", 0.32, 0.58, 0.56), ("full moon", 0.74, 0.3, 0.3), ("star", 0.6, 0.16, 0.14),
                           ("star", 0.9, 0.58, 0.12)],
    "pace_di_vestfalia": [("handshake", 0.36, 0.55, 0.5), ("dove", 0.74, 0.32, 0.36), ("scroll", 0.76, 0.74, 0.28)],
    "principia_newton": [("man", 0.34, 0.6, 0.5), ("red apple", 0.42, 0.2, 0.22), ("open book", 0.76, 0.66, 0.34)],
    "macchina_a_vapore": [("locomotive", 0.38, 0.6, 0.58), ("cloud", 0.24, 0.24, 0.3), ("gear", 0.8, 0.4, 0.34)],
    "indipendenza_americana": [("scroll", 0.36, 0.56, 0.58), ("fountain pen", 0.62, 0.64, 0.3),
                               ("flag: United States", 0.8, 0.3, 0.32)],
    "presa_della_bastiglia": [("castle", 0.38, 0.56, 0.62), ("fire", 0.66, 0.4, 0.3), ("flag: France", 0.8, 0.72, 0.3)],
    "napoleone_imperatore": [("horse", 0.36, 0.6, 0.56), ("crown", 0.72, 0.3, 0.32), ("flag: France", 0.8, 0.72, 0.28)],
    "congresso_di_vienna": [("busts in silhouette", 0.28, 0.58, 0.44), ("handshake", 0.58, 0.5, 0.38),
                            ("scroll", 0.84, 0.64, 0.28)],
    "spedizione_dei_mille": [("water wave", 0.5, 0.84, 0.3), ("ship", 0.36, 0.54, 0.52),
                             ("t-shirt", 0.78, 0.44, 0.36, {"tint": "#d62828"})],
    "unita_di_italia": [("flag: Italy", 0.34, 0.48, 0.56), ("handshake", 0.76, 0.6, 0.4)],
    "abolizione_schiavitu": [("chains", 0.3, 0.56, 0.46), ("dove", 0.6, 0.42, 0.4), ("flag: United States", 0.84, 0.7, 0.26)],
    "roma_capitale": [("classical building", 0.32, 0.52, 0.56), ("collision", 0.62, 0.6, 0.3),
                      ("flag: Italy", 0.8, 0.3, 0.32)],
    "lampadina_edison": [("light bulb", 0.5, 0.5, 0.7), ("star", 0.8, 0.26, 0.14), ("star", 0.2, 0.3, 0.12)],
    "radio_marconi": [("radio", 0.4, 0.58, 0.54), ("high voltage", 0.72, 0.3, 0.3), ("high voltage", 0.84, 0.6, 0.24)],
    "fratelli_wright": [("airplane", 0.46, 0.44, 0.6, {"rotate": 10}), ("cloud", 0.8, 0.26, 0.3), ("cloud", 0.2, 0.74, 0.26)],
    "prima_guerra_mondiale": [("military helmet", 0.34, 0.56, 0.5), ("world map", 0.74, 0.5, 0.44)],
    "marcia_su_roma": [("person walking", 0.2, 0.6, 0.44), ("person walking", 0.38, 0.62, 0.44),
                       ("person walking", 0.56, 0.6, 0.44), ("classical building", 0.84, 0.52, 0.38)],
    "seconda_guerra_mondiale": [("globe showing Europe-Africa", 0.66, 0.54, 0.56), ("military helmet", 0.28, 0.62, 0.4),
                                ("airplane", 0.3, 0.22, 0.26)],
    "liberazione": [("flag: Italy", 0.32, 0.5, 0.5), ("dove", 0.7, 0.36, 0.38), ("party popper", 0.76, 0.74, 0.3)],
    "referendum_repubblica": [("ballot box with ballot", 0.36, 0.56, 0.56), ("flag: Italy", 0.76, 0.42, 0.4)],
    "costituzione": [("open book", 0.36, 0.56, 0.56), ("balance scale", 0.74, 0.6, 0.34), ("flag: Italy", 0.76, 0.2, 0.24)],
    "gagarin": [("rocket", 0.36, 0.46, 0.54, {"rotate": -20}), ("globe showing Europe-Africa", 0.76, 0.66, 0.4),
                ("star", 0.86, 0.18, 0.12)],
    "sbarco_sulla_luna": [("full moon", 0.5, 0.86, 0.6), ("astronaut", 0.34, 0.42, 0.5),
                          ("flag: United States", 0.7, 0.38, 0.3)],
    "muro_di_berlino": [("brick", 0.22, 0.66, 0.36), ("collision", 0.46, 0.56, 0.34), ("people hugging", 0.76, 0.56, 0.46)],
    "euro": [("euro banknote", 0.38, 0.52, 0.58), ("coin", 0.74, 0.62, 0.34), ("coin", 0.84, 0.4, 0.26)],
}


def eventi():
    """(id, epoch) of every data line of the timeline table, in file order."""
    righe = TABLE.read_text(encoding="utf-8").splitlines()[1:]
    return [(r.split("|")[0], r.split("|")[2]) for r in righe if r.strip()]


def sfondo(epoca, w=W, h=H):
    alto, basso, terra, bordo = EPOCHE[epoca]
    img = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = y / max(1, h - 1)
        d.line([(0, y), (w, y)], fill=tuple(round(a + (b - a) * t) for a, b in zip(alto, basso)) + (255,))
    c = Canvas(w, h)
    orizzonte = h * 0.7
    if epoca == "Preistoria":
        c.poly([(0, orizzonte), (w * 0.3, h * 0.62), (w * 0.7, h * 0.66), (w, h * 0.6), (w, h), (0, h)], terra + (255,))
        c.ellipse((w * 0.02, h * 0.1, w * 0.3, h * 0.9), bordo + (90,))
    elif epoca == "Età antica":
        c.poly([(0, orizzonte), (w * 0.5, h * 0.66), (w, orizzonte), (w, h), (0, h)], terra + (255,))
    elif epoca == "Età medievale":
        c.ellipse((-w * 0.2, h * 0.58, w * 0.6, h * 1.3), bordo + (255,))
        c.ellipse((w * 0.35, h * 0.62, w * 1.2, h * 1.3), terra + (255,))
    elif epoca == "Età moderna":
        c.rect((0, orizzonte, w, h), terra + (255,))
        for k in range(5):
            y = orizzonte + 8 + k * 12
            c.line([(w * 0.05 + k * 30, y), (w * 0.2 + k * 30, y)], (255, 255, 255, 110), 2)
    else:
        for k, (x, alt) in enumerate([(0.02, 0.42), (0.16, 0.3), (0.3, 0.5), (0.5, 0.36), (0.66, 0.46), (0.82, 0.32)]):
            c.rect((w * x, h * alt + h * 0.2, w * (x + 0.13), h), bordo + (120,), radius=3)
        c.rect((0, orizzonte + 10, w, h), terra + (255,))
    img.alpha_composite(c.done())
    return img


def piramide(gradoni, lato):
    c = Canvas(lato, lato)
    if gradoni:
        for k in range(5):
            top = lato * (0.2 + k * 0.16)
            half = lato * (0.12 + k * 0.09)
            c.rect((lato / 2 - half, top, lato / 2 + half, top + lato * 0.17), (196, 150, 96, 255),
                   outline=(120, 86, 50, 255), width=2)
        c.rect((lato * 0.44, lato * 0.1, lato * 0.56, lato * 0.22), (170, 60, 50, 255))
    else:
        c.poly([(lato * 0.5, lato * 0.08), (lato * 0.98, lato * 0.9), (lato * 0.02, lato * 0.9)], (232, 196, 120, 255))
        c.poly([(lato * 0.5, lato * 0.08), (lato * 0.98, lato * 0.9), (lato * 0.58, lato * 0.9)], (196, 154, 86, 255))
        for k in range(1, 6):
            y = lato * (0.08 + 0.82 * k / 6)
            x = lato * 0.48 * k / 6
            c.line([(lato * 0.5 - x, y), (lato * 0.5 + x, y)], (170, 130, 70, 160), 1.5)
    return c.done()


def scena(id_, epoca):
    img = sfondo(epoca)
    for strato in SCENE[id_]:
        g, x, y, s = strato[:4]
        opzioni = strato[4] if len(strato) > 4 else {}
        lato = round(min(W, H) * s)
        if g.startswith("PIRAMIDE"):
            pezzo = piramide(g == "PIRAMIDE_A_GRADONI", lato)
        else:
            pezzo = emoji.layer_picture(dict({"glyph": g, "outline": 2, "outline_colour": "#ffffffd0"}, **opzioni), lato)
        img.alpha_composite(pezzo, (round(x * W - pezzo.width / 2), round(y * H - pezzo.height / 2)))
    # A thin frame, so the picture reads as a photo on the card.
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, W - 1, H - 1), outline=(255, 255, 255, 255), width=3)
    return img


def carta(w, h, fondo, bordo):
    return emoji.card((w, h), fondo, radius=0.08, border=5, border_colour=bordo)


def dorso(w=330, h=395):
    img = carta(w, h, "#1d5c9e", "#12355b")
    c = Canvas(w, h)
    for k in range(-8, 10):
        c.line([(k * 40, 20), (k * 40 + 300, h - 20)], (255, 255, 255, 36), 8)
    img.alpha_composite(c.done())
    clessidra = emoji.fit(emoji.glyph("hourglass done"), 140, 140)
    img.alpha_composite(emoji.outline(clessidra, 5, "white"), ((w - clessidra.width) // 2 - 5, (h - clessidra.height) // 2 - 5))
    return img


def mazzo():
    img = Image.new("RGBA", (350, 415), (0, 0, 0, 0))
    for k, (dx, dy) in enumerate([(16, 0), (8, 8), (0, 16)]):
        img.alpha_composite(dorso(), (dx, 20 - dy))
    return img


def casella(w=284, h=340):
    c = Canvas(w, h)
    c.rect((4, 4, w - 4, h - 4), (255, 255, 255, 150), radius=24)
    # A dashed edge: the place a card goes.
    passo = 26
    for x in range(24, w - 24, passo):
        c.line([(x, 6), (x + 12, 6)], BLU, 5)
        c.line([(x, h - 6), (x + 12, h - 6)], BLU, 5)
    for y in range(24, h - 24, passo):
        c.line([(6, y), (6, y + 12)], BLU, 5)
        c.line([(w - 6, y), (w - 6, y + 12)], BLU, 5)
    return c.done()


def segno_errore():
    x = emoji.fit(emoji.glyph("cross mark"), 200, 200)
    return emoji.outline(x, 8, "white")


def segno_suggerimento(w=284, h=340):
    img = emoji.card((w, h), "#5b6478b0", radius=0.09)
    no = emoji.outline(emoji.fit(emoji.glyph("prohibited"), 150, 150), 6, "white")
    img.alpha_composite(no, ((w - no.width) // 2, (h - no.height) // 2))
    return img


def data():
    return emoji.card((230, 78), "#ffffff", radius=0.5, border=5, border_colour="#ff9203")


def linea(w=1640, h=50):
    c = Canvas(w, h)
    c.rect((0, h * 0.3, w - 40, h * 0.7), (18, 53, 91, 255), radius=8)
    c.poly([(w - 50, 0), (w, h / 2), (w - 50, h)], (18, 53, 91, 255))
    return c.done()


def sfondo_scena(w=1920, h=1080):
    img = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = y / (h - 1)
        d.line([(0, y), (w, y)], fill=(round(250 - 14 * t), round(240 - 18 * t), round(220 - 26 * t), 255))
    c = Canvas(w, h)
    c.rect((0, h * 0.62, w, h), (226, 204, 166, 255))
    c.line([(0, h * 0.62), (w, h * 0.62)], (200, 174, 132, 255), 6)
    img.alpha_composite(c.done())
    return img


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--sheet", help="also write one sheet of every event picture here")
    args = ap.parse_args(argv)
    mancanti = [i for i, _ in eventi() if i not in SCENE]
    if mancanti:
        sys.exit("no scene for the events: " + ", ".join(mancanti))
    scritti = []
    for id_, epoca in eventi():
        scritti.append(emoji.save(scena(id_, epoca), OUT / "Immagini" / f"{id_}.png"))
    altri = {
        "Carta": carta(330, 395, "#ffffff", "#ff9203"),
        "Dorso": dorso(),
        "Mazzo": mazzo(),
        "Casella": casella(),
        "SegnoErrore": segno_errore(),
        "SegnoSuggerimento": segno_suggerimento(),
        "Data": data(),
        "Linea": linea(),
        "Sfondo": sfondo_scena(),
    }
    for nome, img in altri.items():
        emoji.save(img, OUT / f"{nome}.png")
    emoji.report(scritti, args.sheet)


if __name__ == "__main__":
    main()
