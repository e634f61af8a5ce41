#!/usr/bin/env python3
"""Draws the three student profile pictures into assets/images/ImmaginiProfiloPaziente/ (0.png sex not
given: a plain figure, 1.png boy, 2.png girl), with the shapes and the PNG writer of make_ui_art.py.

Each is a child's head and shoulders on a rounded square, flat and friendly, readable at tile size."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_ui_art as art  # noqa: E402

OUT = art.ROOT / "assets" / "images" / "ImmaginiProfiloPaziente"
SIZE = 160
SKIN = (247, 207, 170)
HAIR = (92, 58, 33)
CHEEK = (240, 160, 140)


def child(background, shirt, hair):
    c = art.Canvas(SIZE, SIZE)
    c.shape(art.rounded_rect(0, 0, SIZE, SIZE, 34), background)
    # Shoulders, clipped by the square's lower edge.
    c.shape(art.rounded_rect(30, 112, 130, 200, 44), shirt, box=(30, 112, 130, SIZE))
    c.shape(art.rounded_rect(68, 100, 92, 122, 8), SKIN)
    hair(c)
    c.shape(art.circle(80, 72, 34), SKIN)
    # Fringe over the forehead.
    if hair is not no_hair:
        c.shape(art.subtract(art.circle(80, 66, 36), art.circle(80, 84, 34)), HAIR)
    for x in (67, 93):
        c.shape(art.circle(x, 74, 4.2), art.BLUE)
        c.shape(art.circle(x - 3, 86, 5), CHEEK, alpha=0.6)
    c.shape(art.ring(art.circle(80, 82, 11), 3.2), art.BLUE, box=(66, 84, 94, 96))
    return c


def no_hair(c):
    pass


def silhouette():
    # Sex not given: the plain figure of a picture not chosen, without a face.
    c = art.Canvas(SIZE, SIZE)
    c.shape(art.rounded_rect(0, 0, SIZE, SIZE, 34), (232, 236, 242))
    c.shape(art.rounded_rect(30, 112, 130, 200, 44), art.FRAME_GREY, box=(30, 112, 130, SIZE))
    c.shape(art.circle(80, 72, 34), art.FRAME_GREY)
    return c


def short_hair(c):
    c.shape(art.circle(80, 66, 37), HAIR)


def long_hair(c):
    c.shape(art.rounded_rect(40, 44, 120, 118, 30), HAIR)
    c.shape(art.circle(40, 92, 13), HAIR)
    c.shape(art.circle(120, 92, 13), HAIR)


PICTURES = {
    "0": silhouette,
    "1": lambda: child(art.SOFT_BLUE, art.BLUE, short_hair),
    "2": lambda: child(art.SOFT_ORANGE, art.ORANGE, long_hair),
}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    art.OUT = OUT
    for name, make in PICTURES.items():
        path = make().save(name)
        print(f"{path.relative_to(art.ROOT)}: {path.stat().st_size} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
