#!/usr/bin/env python3
"""The tachistoscope's tapping hand: six frames "assets/images/Mano/1.png" .. "6.png" of the backhand index
pointing up (Noto Color Emoji) that rises, presses the screen with an orange ripple round its fingertip, and
drops back. The settings preview shows them in turn, 0.05 s each, where a tap brings the next or the previous
word.

    scripts/assets/make_mano_art.py            # writes the six frames
"""
import os
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
try:
    from PIL import Image, ImageDraw
except ImportError:  # the python3 in PATH may lack Pillow; Debian's has it
    if sys.executable != "/usr/bin/python3" and Path("/usr/bin/python3").exists():
        os.execv("/usr/bin/python3", ["/usr/bin/python3", *sys.argv])
    raise

import make_emoji_art as art  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "images" / "Mano"
SIZE = 192
ORANGE = (255, 146, 3)

# Per frame: the hand's centre height (share of the picture), its scale, and the ripple's radius (share of
# the picture, 0 for none) with its opacity.
FRAMES = [
    (0.66, 0.62, 0.00, 0),
    (0.60, 0.62, 0.00, 0),
    (0.55, 0.58, 0.07, 230),
    (0.55, 0.58, 0.13, 170),
    (0.60, 0.62, 0.19, 90),
    (0.66, 0.62, 0.00, 0),
]


def frame(y, scale, ring, alpha):
    img = art.picture([{"glyph": "backhand index pointing up", "x": 0.5, "y": y, "scale": scale}],
                      size=(SIZE, SIZE), padding=0.04)
    if ring > 0:
        # The ripple stands where the fingertip (left of the centre in the glyph) meets the screen.
        tip_x, tip_y = 0.44 * SIZE, (y - scale * 0.42) * SIZE
        r = ring * SIZE
        layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
        d = ImageDraw.Draw(layer)
        d.ellipse((tip_x - r, tip_y - r, tip_x + r, tip_y + r), outline=ORANGE + (alpha,), width=6)
        img = Image.alpha_composite(layer, img)
    return img


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for i, f in enumerate(FRAMES, start=1):
        art.save(frame(*f), OUT / f"{i}.png")
    print(f"wrote {len(FRAMES)} frames to {OUT.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
