#!/usr/bin/env python3
"""Draws the pictures of the writing exercise's run ("Dorurir").

    scripts/assets/make_scrittura_art.py                         # every picture again
    scripts/assets/make_scrittura_art.py --sheet /tmp/foglio.png  # also a contact sheet to look at

The four wagons of the train (red, blue, yellow, green), drawn as shapes: a body with a roof, a large white
window where the letter stands (its middle at the picture's middle, so the letter centred on the slot sits in
it), two wheels and the couplings; 240 x 300 pixels, one slot of 1 x 1.25 train units at twice the size it is
drawn. The engine, the clouds, the trees, the sun and the loudspeaker of the dictation button come from
Noto Color Emoji glyphs; the engine is mirrored so that it leads the train to the right. The still of the
settings panel ("Anteprima", shown until the tutorial video plays) is a frame of the copy preview
assets/video/Dorurir0.mp4, taken with ffmpeg when the video is there.

Needs what make_emoji_art.py needs (fonts-noto-color-emoji, python3-pil, libraqm0, unicode-data).
"""

import argparse
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import make_attenzione_art as disegno  # noqa: E402  (its Canvas; it moves itself over to a Python with Pillow)
import make_emoji_art as emoji  # noqa: E402
from PIL import Image  # noqa: E402

ROOT = HERE.parent.parent
DORURIR = ROOT / "assets" / "images" / "Abilità strumentali" / "Scrittura" / "Dorurir"

# Body and roof colour of each wagon: red, blue, yellow, green.
VAGONI = [
    ((229, 57, 53, 255), (183, 28, 28, 255)),
    ((30, 136, 229, 255), (13, 71, 161, 255)),
    ((253, 216, 53, 255), (245, 160, 0, 255)),
    ((67, 160, 71, 255), (27, 94, 32, 255)),
]
FERRO = (66, 72, 84, 255)
MOZZO = (176, 184, 196, 255)
BIANCO = (255, 255, 255, 255)
BORDO_FINESTRA = (38, 50, 72, 70)


def vagone(corpo, tetto):
    """A wagon, 240 x 300: the window spans y 66..226 (its middle at 146 of 300, the letter's place)."""
    c = disegno.Canvas(240, 300)
    # Couplings first, so the body covers their inner ends.
    for x0, x1 in ((0, 20), (220, 240)):
        c.rect((x0, 214, x1, 232), FERRO, radius=4)
    c.rect((10, 34, 230, 262), corpo, radius=24)
    c.rect((2, 22, 238, 56), tetto, radius=14)
    c.rect((30, 64, 210, 228), BORDO_FINESTRA, radius=22)
    c.rect((34, 68, 206, 224), BIANCO, radius=18)
    for cx in (66, 174):
        c.circle(cx, 268, 31, FERRO)
        c.circle(cx, 268, 13, MOZZO)
    return c.done()


def locomotiva():
    """The Noto engine, mirrored so that its chimney and front face right, 312 x 288."""
    engine = emoji.glyph("locomotive").transpose(Image.FLIP_LEFT_RIGHT)
    return emoji.fit(engine, 312, 288)


def anteprima():
    """The copy preview's frame at 4 s (a word written on the train), 800 x 450; None without the video."""
    video = ROOT / "assets" / "video" / "Dorurir0.mp4"
    if not video.exists():
        return None
    with tempfile.TemporaryDirectory() as tmp:
        frame = Path(tmp) / "frame.png"
        subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-ss", "4", "-i", str(video), "-frames:v", "1",
                        str(frame)], check=True)
        return Image.open(frame).convert("RGBA").resize((800, 450), Image.LANCZOS)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--sheet", help="also write a contact sheet of every picture to this PNG")
    args = ap.parse_args(argv)
    written = []
    for i, (corpo, tetto) in enumerate(VAGONI):
        written.append(emoji.save(vagone(corpo, tetto), DORURIR / f"Vagone{i}.png"))
    written.append(emoji.save(locomotiva(), DORURIR / "Locomotiva.png"))
    written += emoji.run_recipe(HERE / "recipes" / "scrittura.json")
    still = anteprima()
    if still is not None:
        written.append(emoji.save(still, DORURIR / "Anteprima.png"))
    for p in written:
        print(Path(p).relative_to(ROOT))
    if args.sheet:
        cell = 220
        sheet = Image.new("RGBA", (len(written) * cell, cell), (205, 233, 255, 255))
        for i, p in enumerate(written):
            img = emoji.fit(Image.open(p).convert("RGBA"), cell - 10, cell - 10)
            sheet.alpha_composite(img, (i * cell + (cell - img.width) // 2, (cell - img.height) // 2))
        sheet.save(args.sheet)


if __name__ == "__main__":
    main()
