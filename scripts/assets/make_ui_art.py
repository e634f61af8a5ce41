#!/usr/bin/env python3
"""Draws the interface pictures into assets/images/Interfaccia/ as PNG files.

The shapes are signed-distance fields with one pixel of smooth edge, so every picture is
anti-aliased without a drawing library. Frames meant for nine-slice drawing keep their rounded
corners inside the outer third of the picture (the renderer keeps that third unstretched). Flat
white pictures are tinted by the screens (orange #FF9203, dark blue #12355B).
"""

import math
import struct
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "images" / "Interfaccia"

ORANGE = (255, 146, 3)
BLUE = (18, 53, 91)
WHITE = (255, 255, 255)
FRAME_GREY = (150, 164, 181)
TRACK_GREY = (196, 204, 214)
SOFT_BLUE = (222, 231, 242)
SOFT_ORANGE = (255, 229, 196)


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(w * h)]  # premultiplied RGBA in 0..1

    def shape(self, sdf, colour, alpha=1.0, box=None):
        """Composites colour over the canvas where sdf(x, y) < 0 (pixel centres, 1 px soft edge)."""
        r, g, b = (c / 255 for c in colour)
        x0, y0, x1, y1 = box if box else (0, 0, self.w, self.h)
        x0, y0 = max(0, int(x0) - 1), max(0, int(y0) - 1)
        x1, y1 = min(self.w, int(math.ceil(x1)) + 1), min(self.h, int(math.ceil(y1)) + 1)
        for y in range(y0, y1):
            for x in range(x0, x1):
                d = sdf(x + 0.5, y + 0.5)
                cov = min(1.0, max(0.0, 0.5 - d)) * alpha
                if cov <= 0:
                    continue
                p = self.px[y * self.w + x]
                k = 1 - cov
                p[0] = r * cov + p[0] * k
                p[1] = g * cov + p[1] * k
                p[2] = b * cov + p[2] * k
                p[3] = cov + p[3] * k

    def save(self, name):
        OUT.mkdir(parents=True, exist_ok=True)
        rows = bytearray()
        for y in range(self.h):
            rows.append(0)
            for x in range(self.w):
                r, g, b, a = self.px[y * self.w + x]
                if a > 0:
                    r, g, b = r / a, g / a, b / a
                rows.extend(int(round(max(0, min(1, v)) * 255)) for v in (r, g, b, a))

        def chunk(tag, data):
            c = struct.pack(">I", len(data)) + tag + data
            return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

        png = b"\x89PNG\r\n\x1a\n"
        png += chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
        png += chunk(b"IEND", b"")
        path = OUT / f"{name}.png"
        path.write_bytes(png)
        return path


# Signed distance functions (negative inside).
def rounded_rect(x0, y0, x1, y1, r):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

    def f(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(qx, 0), max(qy, 0))
        return outside + min(max(qx, qy), 0) - r

    return f


def ring(sdf, width):
    return lambda x, y: abs(sdf(x, y) + width / 2) - width / 2


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def segment(ax, ay, bx, by, r):
    def f(x, y):
        px, py, dx, dy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * dx + py * dy) / (dx * dx + dy * dy)))
        return math.hypot(px - dx * t, py - dy * t) - r

    return f


def polyline(points, r):
    segs = [segment(*points[i], *points[i + 1], r) for i in range(len(points) - 1)]
    return lambda x, y: min(s(x, y) for s in segs)


def polygon(points):
    def f(x, y):
        d = float("inf")
        inside = False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
            d = min(d, math.hypot(x - ax - dx * t, y - ay - dy * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * dx / dy:
                inside = not inside
        return -d if inside else d

    return f


def union(*fs):
    return lambda x, y: min(f(x, y) for f in fs)


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def ellipse(cx, cy, rx, ry):
    # Approximate distance, good enough for one pixel of soft edge.
    k = min(rx, ry)
    return lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * k


def shadow(c, sdf, spread=6, alpha=0.16, dy=3):
    for i in range(spread, 0, -1):
        c.shape(lambda x, y, i=i: sdf(x, y - dy) - i, BLUE, alpha / spread)


# Pictures.
def button():
    # White, with a faint lower band: the tint gives the colour, the band some depth.
    c = Canvas(96, 96)
    c.shape(rounded_rect(0, 0, 96, 96, 28), WHITE)
    c.shape(subtract(rounded_rect(0, 0, 96, 96, 28), rounded_rect(-2, -4, 98, 90, 28)), (205, 205, 205))
    return c


def button_outline():
    c = Canvas(96, 96)
    c.shape(ring(rounded_rect(0, 0, 96, 96, 28), 5), WHITE)
    return c


def panel(size=120, radius=30):
    c = Canvas(size, size)
    m = 8
    shadow(c, rounded_rect(m, m, size - m, size - m, radius))
    c.shape(rounded_rect(m, m, size - m, size - m, radius), WHITE)
    return c


def field(border, width=3):
    c = Canvas(96, 96)
    outer = rounded_rect(1, 1, 95, 95, 20)
    c.shape(outer, WHITE)
    c.shape(ring(outer, width), border)
    return c


def checkbox(on):
    c = Canvas(64, 64)
    box = rounded_rect(2, 2, 62, 62, 14)
    c.shape(box, ORANGE if on else WHITE)
    if on:
        c.shape(polyline([(16, 33), (27, 44), (48, 21)], 4.5), WHITE)
    else:
        c.shape(ring(box, 4), BLUE)
    return c


def switch(on):
    c = Canvas(128, 64)
    c.shape(rounded_rect(2, 6, 126, 58, 26), ORANGE if on else TRACK_GREY)
    kx = 94 if on else 34
    shadow(c, circle(kx, 32, 22), spread=3, alpha=0.25, dy=2)
    c.shape(circle(kx, 32, 22), WHITE)
    return c


def dropdown_arrow():
    c = Canvas(48, 48)
    c.shape(polyline([(12, 18), (24, 31), (36, 18)], 4.5), ORANGE)
    return c


def eye(crossed):
    c = Canvas(64, 64)
    lid = subtract(ellipse(32, 32, 27, 16), ellipse(32, 32, 22, 11.5))
    c.shape(lid, BLUE)
    c.shape(circle(32, 32, 8), BLUE)
    c.shape(circle(35, 29, 2.6), WHITE)
    if crossed:
        c.shape(segment(12, 52, 52, 12, 5.5), WHITE)
        c.shape(segment(12, 52, 52, 12, 3), BLUE)
    return c


def icon_close():
    c = Canvas(64, 64)
    c.shape(circle(32, 32, 30), BLUE)
    c.shape(union(segment(21, 21, 43, 43, 4), segment(43, 21, 21, 43, 4)), WHITE)
    return c


def icon_back():
    c = Canvas(64, 64)
    c.shape(circle(32, 32, 30), ORANGE)
    c.shape(union(polyline([(34, 18), (20, 32), (34, 46)], 4.5), segment(21, 32, 45, 32, 4.5)), WHITE)
    return c


def icon_plus(minus=False):
    c = Canvas(64, 64)
    c.shape(circle(32, 32, 30), ORANGE)
    bars = [segment(18, 32, 46, 32, 4.5)]
    if not minus:
        bars.append(segment(32, 18, 32, 46, 4.5))
    c.shape(union(*bars), WHITE)
    return c


def icon_info():
    c = Canvas(64, 64)
    c.shape(circle(32, 32, 30), BLUE)
    c.shape(circle(32, 19, 4.5), WHITE)
    c.shape(segment(32, 29, 32, 47, 4.5), WHITE)
    return c


def person(c, cx, base, scale, colour):
    c.shape(circle(cx, base - 62 * scale, 15 * scale), colour)
    c.shape(rounded_rect(cx - 22 * scale, base - 44 * scale, cx + 22 * scale, base, 18 * scale), colour)


def card_background(w, h, tint):
    c = Canvas(w, h)
    c.shape(rounded_rect(0, 0, w, h, 36), tint)
    return c


def card_classes():
    # Three pupils and a teacher: the class register.
    w, h = 480, 300
    c = card_background(w, h, SOFT_BLUE)
    c.shape(rounded_rect(60, 40, 420, 160, 16), BLUE)
    c.shape(rounded_rect(72, 52, 408, 148, 10), (36, 86, 131))
    for i, word in enumerate((110, 170, 240)):
        c.shape(segment(96, 78 + i * 24, 96 + word, 78 + i * 24, 3), WHITE, 0.8)
    person(c, 380, 270, 1.35, ORANGE)
    for k, x in enumerate((110, 190, 270)):
        person(c, x, 280, 1.0, BLUE if k != 1 else (46, 98, 150))
    return c


def card_training():
    # Puzzle pieces and a light bulb: cognitive training.
    w, h = 480, 300
    c = card_background(w, h, SOFT_ORANGE)
    for (x, y, col) in ((90, 80, BLUE), (190, 80, ORANGE), (90, 180, ORANGE), (190, 180, BLUE)):
        c.shape(rounded_rect(x, y, x + 90, y + 90, 14), col)
        c.shape(circle(x + 90, y + 45, 15), col)
        c.shape(circle(x + 45, y + 90, 15), col)
    bulb = union(circle(370, 130, 52), rounded_rect(348, 165, 392, 215, 8))
    c.shape(bulb, ORANGE)
    c.shape(circle(352, 112, 12), WHITE, 0.7)
    for i in range(3):
        c.shape(segment(350, 190 + i * 12, 390, 190 + i * 12, 2.5), BLUE)
    for a in range(-2, 3):
        ang = math.radians(-90 + a * 35)
        c.shape(segment(370 + 66 * math.cos(ang), 130 + 66 * math.sin(ang), 370 + 84 * math.cos(ang),
                        130 + 84 * math.sin(ang), 4), BLUE)
    return c


def card_subjects():
    # A stack of books and a pencil: school subjects.
    w, h = 480, 300
    c = card_background(w, h, SOFT_BLUE)
    books = ((80, 200, 330, 250, ORANGE), (100, 150, 320, 200, BLUE), (70, 100, 300, 150, (46, 98, 150)))
    for x0, y0, x1, y1, col in books:
        c.shape(rounded_rect(x0, y0, x1, y1, 8), col)
        c.shape(rounded_rect(x1 - 26, y0 + 8, x1 - 8, y1 - 8, 4), WHITE, 0.9)
    pencil = polygon([(360, 250), (420, 70), (446, 79), (386, 259)])
    c.shape(pencil, ORANGE)
    c.shape(polygon([(360, 250), (386, 259), (368, 282)]), (240, 214, 170))
    c.shape(polygon([(420, 70), (446, 79), (451, 64), (425, 55)]), BLUE)
    return c


PICTURES = {
    "Button": button,
    "ButtonOutline": button_outline,
    "Pannello": panel,
    "Popup": lambda: panel(160, 40),
    "CampoTesto": lambda: field(FRAME_GREY),
    "CampoTestoAttivo": lambda: field(ORANGE, 4),
    "Menu": lambda: field(FRAME_GREY),
    "FrecciaMenu": dropdown_arrow,
    "Casella": lambda: checkbox(False),
    "CasellaSpuntata": lambda: checkbox(True),
    "InterruttoreSpento": lambda: switch(False),
    "InterruttoreAcceso": lambda: switch(True),
    "Visualizza1": lambda: eye(False),
    "Visualizza2": lambda: eye(True),
    "Chiudi": icon_close,
    "Indietro": icon_back,
    "Piu": lambda: icon_plus(False),
    "Meno": lambda: icon_plus(True),
    "Info": icon_info,
    "Scheda1": card_classes,
    "Scheda2": card_training,
    "Scheda3": card_subjects,
}


def main(names):
    for name, make in PICTURES.items():
        if names and name not in names:
            continue
        path = make().save(name)
        print(f"{path.relative_to(ROOT)}: {path.stat().st_size} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
