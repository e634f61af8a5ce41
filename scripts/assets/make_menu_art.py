#!/usr/bin/env python3
"""Draws the exercise pictures of the two menus into assets/images/Menu/ as PNG files.

One flat picture per exercise tile, 390 x 210 pixels (the tile shows it at 260 x 140), drawn with
the signed-distance shapes of make_ui_art.py in the app's orange and dark blue on a soft card. Real
art can replace any file under the same name.
"""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_ui_art as ui  # noqa: E402
from make_ui_art import (BLUE, ORANGE, SOFT_BLUE, SOFT_ORANGE, WHITE, Canvas, circle, ellipse,  # noqa: E402
                         polygon, polyline, ring, rounded_rect, segment, subtract)

ui.OUT = ui.ROOT / "assets" / "images" / "Menu"

W, H = 390, 210
MID_BLUE = (46, 98, 150)
PALE = (255, 246, 232)
RED = (200, 40, 46)
YELLOW = (250, 196, 0)
GREEN = (72, 160, 90)


def base(tint):
    c = Canvas(W, H)
    c.shape(rounded_rect(0, 0, W, H, 28), tint)
    return c


def rect(c, x0, y0, x1, y1, r, col, alpha=1.0):
    c.shape(rounded_rect(x0, y0, x1, y1, r), col, alpha, (x0, y0, x1, y1))


def disc(c, cx, cy, r, col, alpha=1.0):
    c.shape(circle(cx, cy, r), col, alpha, (cx - r, cy - r, cx + r, cy + r))


def line(c, ax, ay, bx, by, w, col, alpha=1.0):
    c.shape(segment(ax, ay, bx, by, w), col, alpha, (min(ax, bx) - w, min(ay, by) - w, max(ax, bx) + w,
                                                      max(ay, by) + w))


def poly(c, pts, col, alpha=1.0):
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    c.shape(polygon(pts), col, alpha, (min(xs), min(ys), max(xs), max(ys)))


def text_lines(c, x, y, widths, gap=20, w=4, col=WHITE, alpha=0.9):
    for i, n in enumerate(widths):
        line(c, x, y + i * gap, x + n, y + i * gap, w, col, alpha)


def book(c, cx, cy, half=110, h=120, cover=BLUE):
    rect(c, cx - half - 8, cy - h / 2 - 6, cx + half + 8, cy + h / 2 + 10, 12, cover)
    rect(c, cx - half, cy - h / 2, cx - 4, cy + h / 2, 8, WHITE)
    rect(c, cx + 4, cy - h / 2, cx + half, cy + h / 2, 8, WHITE)


def bubble(c, x0, y0, x1, y1, col):
    rect(c, x0, y0, x1, y1, 22, col)
    poly(c, [(x0 + 40, y1 - 2), (x0 + 80, y1 - 2), (x0 + 36, y1 + 30)], col)


# ---- instrumental skills ----
def tachistoscopio():
    c = base(SOFT_BLUE)
    rect(c, 60, 40, 270, 170, 16, BLUE)
    rect(c, 80, 92, 250, 122, 10, WHITE)
    disc(c, 300, 120, 48, ORANGE)
    disc(c, 300, 120, 38, WHITE)
    line(c, 300, 120, 300, 92, 4, BLUE)
    line(c, 300, 120, 320, 130, 4, BLUE)
    rect(c, 290, 62, 310, 74, 3, ORANGE)
    return c


def lettura_guidata():
    c = base(SOFT_ORANGE)
    book(c, 195, 105)
    for i in range(4):
        y = 70 + i * 22
        line(c, 105, y, 175, y, 4, MID_BLUE, 0.8)
        line(c, 215, y, 285, y, 4, MID_BLUE, 0.8)
    rect(c, 98, 102, 182, 116, 6, ORANGE, 0.55)
    return c


def comprensione():
    c = base(SOFT_BLUE)
    book(c, 150, 110, 90, 110)
    text_lines(c, 72, 78, (58, 48, 58, 40), 20, 4, MID_BLUE, 0.8)
    text_lines(c, 162, 78, (58, 48, 58, 40), 20, 4, MID_BLUE, 0.8)
    disc(c, 305, 85, 48, ORANGE)
    c.shape(subtract(ring(circle(305, 74, 18), 8), rounded_rect(280, 78, 305, 100, 2)), WHITE, 1,
            (280, 50, 330, 100))
    line(c, 305, 92, 305, 100, 4, WHITE)
    disc(c, 305, 114, 5, WHITE)
    return c


def scrivi_le_parole():
    c = base(SOFT_ORANGE)
    rect(c, 70, 35, 270, 180, 14, WHITE)
    for i in range(4):
        line(c, 90, 70 + i * 30, 250, 70 + i * 30, 2, (180, 196, 214))
    c.shape(polyline([(95, 95), (110, 70), (120, 95), (135, 70), (150, 95), (165, 75)], 4), BLUE, 1,
            (90, 65, 170, 100))
    poly(c, [(250, 170), (330, 40), (352, 54), (272, 184)], ORANGE)
    poly(c, [(250, 170), (272, 184), (246, 196)], (240, 214, 170))
    poly(c, [(330, 40), (352, 54), (360, 42), (338, 28)], BLUE)
    return c


def impiccato():
    c = base(SOFT_BLUE)
    line(c, 80, 180, 170, 180, 6, BLUE)
    line(c, 110, 180, 110, 35, 6, BLUE)
    line(c, 110, 35, 190, 35, 6, BLUE)
    line(c, 190, 35, 190, 60, 4, BLUE)
    disc(c, 190, 80, 20, ORANGE)
    line(c, 190, 100, 190, 140, 5, ORANGE)
    for i in range(4):
        line(c, 235 + i * 32, 170, 257 + i * 32, 170, 4, BLUE)
    return c


def correggi_la_frase():
    c = base(SOFT_ORANGE)
    rect(c, 50, 55, 340, 155, 18, WHITE)
    for x0, x1 in ((75, 135), (150, 230), (245, 315)):
        line(c, x0, 90, x1, 90, 6, MID_BLUE, 0.8)
    line(c, 145, 78, 235, 102, 5, RED)
    line(c, 75, 125, 185, 125, 6, MID_BLUE, 0.8)
    line(c, 200, 125, 260, 125, 6, ORANGE)
    disc(c, 320, 150, 30, GREEN)
    c.shape(polyline([(305, 150), (316, 162), (336, 140)], 5), WHITE, 1, (298, 134, 344, 168))
    return c


def conta():
    c = base(SOFT_BLUE)
    for x, y, col in ((120, 80, ORANGE), (195, 65, BLUE), (270, 85, ORANGE)):
        c.shape(ellipse(x, y, 34, 42), col, 1, (x - 36, y - 44, x + 36, y + 44))
        poly(c, [(x - 6, y + 44), (x + 6, y + 44), (x, y + 52)], col)
        c.shape(polyline([(x, y + 52), (x - 8, y + 80), (x + 4, y + 110), (x, y + 130)], 2), MID_BLUE, 1,
                (x - 12, y + 50, x + 8, y + 132))
        disc(c, x - 12, y - 16, 7, WHITE, 0.6)
    return c


def preverbale():
    c = base(SOFT_ORANGE)
    rect(c, 40, 40, 180, 170, 18, WHITE)
    rect(c, 210, 40, 350, 170, 18, WHITE)
    for x, y in ((90, 90), (130, 125)):
        disc(c, x, y, 16, BLUE)
    for x, y in ((245, 75), (315, 75), (280, 105), (245, 135), (315, 135)):
        disc(c, x, y, 16, ORANGE)
    return c


def pianificazione():
    c = base(SOFT_BLUE)
    c.shape(polyline([(40, 170), (160, 170), (160, 60), (350, 60)], 18), (120, 134, 150), 1, (20, 40, 370, 190))
    c.shape(polyline([(160, 120), (300, 120), (300, 175)], 18), (120, 134, 150), 1, (140, 100, 320, 195))
    c.shape(polyline([(40, 170), (160, 170), (160, 60), (350, 60)], 2), WHITE, 0.8, (20, 40, 370, 190))
    rect(c, 50, 150, 110, 178, 10, ORANGE)
    disc(c, 64, 182, 8, BLUE)
    disc(c, 96, 182, 8, BLUE)
    poly(c, [(340, 30), (340, 60), (360, 45)], ORANGE)
    line(c, 340, 30, 340, 80, 3, BLUE)
    return c


def riordina():
    c = base(SOFT_ORANGE)
    for i, col in enumerate((BLUE, ORANGE, BLUE)):
        x = 40 + i * 115
        rect(c, x, 55, x + 90, 155, 14, WHITE)
        disc(c, x + 45, 90, 20, col)
        line(c, x + 20, 130, x + 70, 130, 4, MID_BLUE, 0.7)
        if i < 2:
            poly(c, [(x + 96, 95), (x + 96, 115), (x + 110, 105)], BLUE)
    return c


def memoria_di_lavoro():
    c = base(SOFT_BLUE)
    for r in range(2):
        for k in range(4):
            x, y = 62 + k * 70, 41 + r * 70
            up = (r, k) in ((0, 1), (1, 3))
            rect(c, x, y, x + 58, y + 58, 10, WHITE if up else BLUE)
            if up:
                disc(c, x + 29, y + 29, 16, ORANGE)
    return c


def attenzione():
    c = base(SOFT_ORANGE)
    for r, col in ((80, BLUE), (60, WHITE), (42, BLUE), (24, ORANGE)):
        disc(c, 195, 105, r, col)
    line(c, 300, 40, 220, 95, 5, MID_BLUE)
    poly(c, [(300, 30), (318, 40), (306, 54)], ORANGE)
    return c


# ---- school subjects ----
def esprimersi_e_comunicare():
    c = base(SOFT_ORANGE)
    pts = [(40 + i * 6, 70 + 22 * math.sin(i / 4)) for i in range(31)]
    c.shape(polyline(pts, 5), BLUE, 1, (30, 40, 230, 100))
    c.shape(polyline([(40, 150), (70, 120), (100, 150), (130, 120), (160, 150), (190, 120), (220, 150)], 5),
            ORANGE, 1, (30, 110, 230, 160))
    c.shape(ellipse(300, 110, 62, 52), WHITE, 1, (236, 56, 364, 164))
    for (x, y, col) in ((275, 85, RED), (310, 75, YELLOW), (335, 105, BLUE), (280, 125, GREEN)):
        disc(c, x, y, 12, col)
    disc(c, 318, 138, 11, SOFT_ORANGE)
    return c


def opere_d_arte():
    c = base(SOFT_BLUE)
    rect(c, 95, 25, 295, 185, 10, ORANGE)
    rect(c, 112, 42, 278, 168, 4, PALE)
    poly(c, [(112, 168), (170, 90), (215, 140), (240, 112), (278, 150), (278, 168)], MID_BLUE)
    disc(c, 240, 72, 16, YELLOW)
    return c


def pixel_art():
    c = base(SOFT_ORANGE)
    heart = ["01100110", "11111111", "11111111", "01111110", "00111100", "00011000"]
    s = 22
    x0, y0 = 195 - 4 * s, 105 - 3 * s
    for r, row in enumerate(heart):
        for k, v in enumerate(row):
            x, y = x0 + k * s, y0 + r * s
            rect(c, x + 1, y + 1, x + s - 1, y + s - 1, 3, ORANGE if v == "1" else WHITE, 1 if v == "1" else 0.7)
    return c


def territori():
    c = base(SOFT_BLUE)
    poly(c, [(90, 60), (150, 40), (230, 55), (300, 45), (320, 100), (280, 160), (200, 175), (120, 150), (70, 110)],
         GREEN)
    c.shape(polyline([(150, 40), (170, 110), (200, 175)], 2.5), WHITE, 0.8, (140, 30, 210, 185))
    c.shape(polyline([(170, 110), (320, 100)], 2.5), WHITE, 0.8, (160, 90, 330, 120))
    disc(c, 240, 80, 20, ORANGE)
    poly(c, [(224, 90), (256, 90), (240, 118)], ORANGE)
    disc(c, 240, 80, 8, WHITE)
    return c


def orientamento():
    c = base(SOFT_ORANGE)
    for k in range(5):
        line(c, 60 + k * 45, 25, 60 + k * 45, 185, 2, MID_BLUE, 0.5)
        line(c, 60, 25 + k * 40, 240, 25 + k * 40, 2, MID_BLUE, 0.5)
    rect(c, 150, 65, 195, 105, 6, ORANGE)
    disc(c, 310, 105, 50, WHITE)
    poly(c, [(310, 60), (322, 105), (298, 105)], RED)
    poly(c, [(310, 150), (322, 105), (298, 105)], BLUE)
    return c


def cantastorie():
    c = base(SOFT_BLUE)
    book(c, 195, 115, 110, 110, ORANGE)
    text_lines(c, 105, 90, (60, 70, 50), 24, 4, MID_BLUE, 0.7)
    star = [(290 + (30 if i % 2 == 0 else 13) * math.sin(i * math.pi / 5),
             40 - (30 if i % 2 == 0 else 13) * math.cos(i * math.pi / 5)) for i in range(10)]
    poly(c, [(x - 45, y + 45) for x, y in star], YELLOW)
    return c


def analisi_linguistica():
    c = base(SOFT_ORANGE)
    for x0, x1, col in ((40, 120, BLUE), (130, 230, ORANGE), (240, 350, MID_BLUE)):
        rect(c, x0, 75, x1, 135, 14, col)
        line(c, x0 + 18, 105, x1 - 18, 105, 5, WHITE, 0.9)
    c.shape(polyline([(80, 150), (80, 170), (295, 170), (295, 150)], 3), BLUE, 1, (70, 140, 305, 180))
    return c


def epica():
    c = base(SOFT_BLUE)
    shield = [(150, 40), (240, 40), (240, 110), (195, 175), (150, 110)]
    poly(c, shield, BLUE)
    poly(c, [(160, 50), (230, 50), (230, 106), (195, 160), (160, 106)], ORANGE)
    line(c, 195, 58, 195, 150, 6, WHITE)
    line(c, 165, 90, 225, 90, 6, WHITE)
    line(c, 290, 40, 290, 160, 5, (150, 164, 181))
    line(c, 272, 140, 308, 140, 6, BLUE)
    return c


def letteratura():
    c = base(SOFT_ORANGE)
    rect(c, 70, 45, 250, 170, 10, PALE)
    disc(c, 70, 107, 16, ORANGE)
    disc(c, 250, 107, 16, ORANGE)
    text_lines(c, 100, 75, (120, 100, 120, 80), 22, 4, MID_BLUE, 0.7)
    poly(c, [(300, 40), (340, 30), (300, 150), (290, 150)], BLUE)
    line(c, 295, 150, 285, 178, 3, BLUE)
    return c


def flag_bubble(flag):
    c = base(SOFT_BLUE)
    bubble(c, 50, 40, 230, 150, WHITE)
    text_lines(c, 80, 75, (120, 90, 110), 24, 5, MID_BLUE, 0.7)
    x0, y0, x1, y1 = 250, 70, 350, 136
    flag(c, x0, y0, x1, y1)
    return c


def flag_uk(c, x0, y0, x1, y1):
    rect(c, x0, y0, x1, y1, 4, (1, 33, 105))
    line(c, x0 + 4, y0 + 4, x1 - 4, y1 - 4, 5, WHITE)
    line(c, x0 + 4, y1 - 4, x1 - 4, y0 + 4, 5, WHITE)
    rect(c, x0, (y0 + y1) / 2 - 9, x1, (y0 + y1) / 2 + 9, 0, WHITE)
    rect(c, (x0 + x1) / 2 - 9, y0, (x0 + x1) / 2 + 9, y1, 0, WHITE)
    rect(c, x0, (y0 + y1) / 2 - 5, x1, (y0 + y1) / 2 + 5, 0, RED)
    rect(c, (x0 + x1) / 2 - 5, y0, (x0 + x1) / 2 + 5, y1, 0, RED)


def flag_fr(c, x0, y0, x1, y1):
    w = (x1 - x0) / 3
    rect(c, x0, y0, x0 + w, y1, 0, (0, 85, 164))
    rect(c, x0 + w, y0, x0 + 2 * w, y1, 0, WHITE)
    rect(c, x0 + 2 * w, y0, x1, y1, 0, RED)


def flag_es(c, x0, y0, x1, y1):
    h = (y1 - y0) / 4
    rect(c, x0, y0, x1, y1, 0, RED)
    rect(c, x0, y0 + h, x1, y1 - h, 0, YELLOW)


def numeri():
    c = base(SOFT_ORANGE)
    poly(c, [(195, 40), (210, 170), (180, 170)], BLUE)
    rect(c, 150, 165, 240, 180, 6, BLUE)
    line(c, 85, 70, 305, 50, 5, BLUE)
    for x, y, col in ((85, 70, ORANGE), (305, 50, MID_BLUE)):
        line(c, x, y, x - 30, y + 55, 2, BLUE)
        line(c, x, y, x + 30, y + 55, 2, BLUE)
        c.shape(subtract(circle(x, y + 55, 36), rounded_rect(x - 40, y + 10, x + 40, y + 55, 0)), col, 1,
                (x - 38, y + 50, x + 38, y + 95))
    return c


def riordina_la_sequenza():
    c = base(SOFT_BLUE)
    line(c, 30, 160, 360, 160, 3, MID_BLUE)
    rect(c, 40, 80, 130, 150, 10, ORANGE)
    rect(c, 95, 50, 125, 82, 4, ORANGE)
    rect(c, 52, 92, 88, 118, 4, WHITE)
    for i in range(2):
        x = 150 + i * 105
        rect(c, x, 90, x + 90, 150, 10, BLUE)
        rect(c, x + 22, 102, x + 68, 138, 6, WHITE)
        line(c, x - 18, 130, x, 130, 3, BLUE)
    for x in (60, 110, 170, 220, 275, 325):
        disc(c, x, 156, 11, MID_BLUE)
    return c


def classifica_gli_animali():
    c = base(SOFT_ORANGE)
    c.shape(ellipse(195, 130, 52, 42), BLUE, 1, (140, 85, 250, 175))
    for x, y in ((135, 75), (172, 48), (218, 48), (255, 75)):
        c.shape(ellipse(x, y, 17, 22), ORANGE, 1, (x - 19, y - 24, x + 19, y + 24))
    return c


def linea_del_tempo():
    c = base(SOFT_BLUE)
    line(c, 40, 110, 340, 110, 6, BLUE)
    poly(c, [(340, 95), (340, 125), (362, 110)], BLUE)
    for i, x in enumerate((80, 160, 240, 310)):
        disc(c, x, 110, 14, ORANGE if i % 2 == 0 else WHITE)
        y = 55 if i % 2 == 0 else 150
        line(c, x, 110, x, y, 3, MID_BLUE)
        rect(c, x - 26, y - 14, x + 26, y + 14, 6, WHITE if i % 2 == 0 else ORANGE)
    return c


def riordina_le_foto():
    c = base(SOFT_ORANGE)
    for i, (dx, col) in enumerate(((-70, MID_BLUE), (0, BLUE), (70, ORANGE))):
        x0, y0 = 130 + dx, 40 + i * 8
        rect(c, x0, y0, x0 + 130, y0 + 130, 8, WHITE)
        rect(c, x0 + 12, y0 + 12, x0 + 118, y0 + 98, 4, col)
    disc(c, 285, 90, 14, YELLOW)
    poly(c, [(212, 146), (250, 100), (280, 146)], WHITE, 0.8)
    return c


def figure():
    c = base(SOFT_BLUE)
    poly(c, [(50, 150), (110, 50), (170, 150)], ORANGE)
    disc(c, 225, 100, 45, BLUE)
    rect(c, 285, 60, 365, 140, 6, MID_BLUE)
    return c


PICTURES = {
    "Tachistoscopio": tachistoscopio,
    "LetturaGuidata": lettura_guidata,
    "Comprensione": comprensione,
    "ScriviLeParole": scrivi_le_parole,
    "Impiccato": impiccato,
    "CorreggiLaFrase": correggi_la_frase,
    "Conta": conta,
    "Preverbale": preverbale,
    "Pianificazione": pianificazione,
    "Riordina": riordina,
    "MemoriaDiLavoro": memoria_di_lavoro,
    "Attenzione": attenzione,
    "EsprimersiEComunicare": esprimersi_e_comunicare,
    "RiconosciLeOpereDarte": opere_d_arte,
    "PixelArt": pixel_art,
    "RiconosciITerritori": territori,
    "Orientamento": orientamento,
    "Cantastorie": cantastorie,
    "AnalisiLinguistica": analisi_linguistica,
    "Epica": epica,
    "Letteratura": letteratura,
    "ReadingSpeaking": lambda: flag_bubble(flag_uk),
    "LectureParler": lambda: flag_bubble(flag_fr),
    "LecturaHablar": lambda: flag_bubble(flag_es),
    "Numeri": numeri,
    "RiordinaLaSequenza": riordina_la_sequenza,
    "ClassificaGliAnimali": classifica_gli_animali,
    "LaLineaDelTempo": linea_del_tempo,
    "RiordinaLeFoto": riordina_le_foto,
    "RiconosciLeFigure": figure,
}


def main(names):
    for name, make in PICTURES.items():
        if names and name not in names:
            continue
        path = make().save(name)
        print(f"{path.relative_to(ui.ROOT)}: {path.stat().st_size} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
