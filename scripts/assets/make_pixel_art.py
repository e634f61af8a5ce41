#!/usr/bin/env python3
"""Saves the pixel-art models of scripts/content/pixel_art.py as 16 x 16 RGBA PNG files in the media folder
(assets/video/PixelArt/0.png .. 9.png), one pixel per letter, top row first.

Run: python3 scripts/assets/make_pixel_art.py   (standard library only: zlib and struct write the PNG)
"""

import os
import sys

QUI = os.path.dirname(os.path.abspath(__file__))
RADICE = os.path.dirname(os.path.dirname(QUI))
sys.path.insert(0, os.path.join(RADICE, "scripts", "content"))

import struct  # noqa: E402
import zlib  # noqa: E402

import pixel_art  # noqa: E402


def png(larghezza, altezza, pixel):
    """An 8-bit RGBA PNG of rows top to bottom, each pixel four bytes."""
    def blocco(tipo, dati):
        corpo = tipo + dati
        return struct.pack(">I", len(dati)) + corpo + struct.pack(">I", zlib.crc32(corpo) & 0xFFFFFFFF)

    grezzi = b"".join(b"\x00" + bytes(v for p in pixel[y * larghezza:(y + 1) * larghezza] for v in p)
                      for y in range(altezza))
    return (b"\x89PNG\r\n\x1a\n" + blocco(b"IHDR", struct.pack(">IIBBBBB", larghezza, altezza, 8, 6, 0, 0, 0)) +
            blocco(b"IDAT", zlib.compress(grezzi, 9)) + blocco(b"IEND", b""))


def main():
    pixel_art.verifica()
    colori = pixel_art.colori()
    cartella = os.path.join(RADICE, "assets", "video", "PixelArt")
    os.makedirs(cartella, exist_ok=True)
    for nome, _, righe in pixel_art.MODELLI:
        with open(os.path.join(cartella, nome + ".png"), "wb") as f:
            f.write(png(16, 16, [colori[ch] for riga in righe for ch in riga]))
    print(f"assets/video/PixelArt: {len(pixel_art.MODELLI)} modelli")
    return 0


if __name__ == "__main__":
    sys.exit(main())
