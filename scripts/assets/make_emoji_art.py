#!/usr/bin/env python3
"""Renders Noto Color Emoji glyphs into PNG pictures for the app's screens and games.

A glyph is named by its emoji name ("red apple", "toothbrush", "snowman without snow", "woman teacher"),
by the emoji itself ("🎈") or by its code points ("1F388", "U+1F468 200D U+1F3EB"). The picture is an
RGBA PNG (straight alpha, transparent around the glyph) of the size asked for; the glyph is trimmed to
its drawn pixels and fitted, centred, inside the padding. Options recolour it (--tint), draw an outline
round it (--outline), put it on a rounded card (--card) or place several glyphs on one picture (--layer,
or a JSON recipe for a whole set of pictures).

    make_emoji_art.py find balloon                       # emoji whose name holds "balloon"
    make_emoji_art.py render "balloon" -o Palloncino.png --size 256 --tint "#2f6fdf"
    make_emoji_art.py render --layer "bed@0.5,0.62,0.8" --layer "teddy bear@0.62,0.42,0.4" -o Letto.png
    make_emoji_art.py recipe scripts/assets/recipes/esempio.json

Needs the Debian packages fonts-noto-color-emoji (the font, SIL OFL 1.1), python3-pil and libraqm0 (the
shaping that joins sequences such as flags and families) and unicode-data (the emoji names). Debian's
python3-pil serves /usr/bin/python3; the script moves over to it when the python3 in PATH lacks PIL.
The font's pictures are bitmaps of 136 x 128 pixels: a glyph drawn much larger than about 256 pixels
looks soft. The same functions serve other scripts: import this file and call picture().
"""

import argparse
import json
import os
import re
import sys
import unicodedata
from pathlib import Path

try:
    from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont, ImageStat
except ImportError:  # pragma: no cover - the python3 in PATH may not be Debian's
    # The run moves over to Debian's python3 when it is this script or another art script of this folder that
    # imports it (they import this file before Pillow, so they need no such lines of their own).
    _program = Path(sys.argv[0]).resolve() if sys.argv and sys.argv[0] else None
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath(
            "/usr/bin/python3") and _program is not None and _program.parent == Path(__file__).resolve().parent:
        os.execv("/usr/bin/python3", ["/usr/bin/python3", *sys.argv])
    sys.exit(f"{Path(sys.argv[0]).name if sys.argv and sys.argv[0] else 'make_emoji_art.py'} needs Pillow: "
             "apt-get install python3-pil libraqm0")

FONT = Path("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf")
EMOJI_TEST = Path("/usr/share/unicode/emoji/emoji-test.txt")
ROOT = Path(__file__).resolve().parents[2]
STRIKE = 109  # the one size at which the font's bitmaps are drawn unscaled
VS16 = "\ufe0f"

COLOURS = {
    "red": "#d93a2b", "orange": "#ff9203", "yellow": "#f7c600", "green": "#3fa34d", "blue": "#2f6fdf",
    "light blue": "#5ab4ef", "dark blue": "#12355b", "purple": "#8a4fcf", "pink": "#f06aa8",
    "brown": "#8b5a2b", "black": "#202020", "grey": "#8c8c8c", "gray": "#8c8c8c", "white": "#ffffff",
}


def colour(value):
    """An (r, g, b, a) tuple from "#rrggbb", "#rrggbbaa", a name of COLOURS or a tuple."""
    if isinstance(value, (tuple, list)):
        return tuple(value) + (255,) * (4 - len(value))
    v = COLOURS.get(str(value).strip().lower(), str(value).strip())
    if not v.startswith("#") or len(v) not in (7, 9):
        raise ValueError(f"not a colour: {value!r} (use #rrggbb, #rrggbbaa or one of {', '.join(COLOURS)})")
    parts = [int(v[i:i + 2], 16) for i in range(1, len(v), 2)]
    return tuple(parts) + (255,) * (4 - len(parts))


_names = None


def emoji_names():
    """Emoji name -> sequence, from Unicode's emoji-test.txt (fully qualified forms only)."""
    global _names
    if _names is None:
        _names = {}
        if EMOJI_TEST.exists():
            for line in EMOJI_TEST.read_text(encoding="utf-8").splitlines():
                if "; fully-qualified" not in line or "#" not in line:
                    continue
                codes = line.split(";")[0].split()
                name = line.split("#", 1)[1].strip().split(" ", 2)[2]
                _names.setdefault(name.lower(), "".join(chr(int(c, 16)) for c in codes))
    return _names


def sequence(spec):
    """The text of one glyph from its name, the emoji itself or its code points."""
    s = spec.strip()
    if not s:
        raise ValueError("empty glyph")
    if any(ord(ch) > 0x2000 for ch in s):
        return s
    words = [w.upper().removeprefix("U+") for w in s.replace(",", " ").replace("-", " ").split()]
    # Code points are 4 to 6 hex digits with at least one decimal digit, so "face" or "bead" stay names.
    if all(re.fullmatch(r"[0-9A-F]{4,6}", w) and re.search(r"[0-9]", w) for w in words):
        return "".join(chr(int(w, 16)) for w in words)
    names = emoji_names()
    if s.lower() in names:
        return names[s.lower()]
    try:
        ch = unicodedata.lookup(s)
    except KeyError:
        close = [n for n in names if s.lower() in n][:8]
        hint = f"; names holding it: {', '.join(close)}" if close else ""
        raise ValueError(f"no emoji named {spec!r}{hint}") from None
    return ch + VS16 if (ch + VS16).lower() in {v.lower() for v in names.values()} else ch


_font = None


def font():
    global _font
    if _font is None:
        if not FONT.exists():
            sys.exit(f"{FONT} is missing: apt-get install fonts-noto-color-emoji")
        _font = ImageFont.truetype(str(FONT), STRIKE)
    return _font


def glyph(spec):
    """The glyph's own bitmap (about 136 x 128), trimmed to its drawn pixels."""
    text = sequence(spec)
    f = font()
    box = ImageDraw.Draw(Image.new("RGBA", (1, 1))).textbbox((0, 0), text, font=f, embedded_color=True)
    img = Image.new("RGBA", (box[2] + 8, box[3] + 8), (0, 0, 0, 0))
    ImageDraw.Draw(img).text((4, 4), text, font=f, embedded_color=True)
    trimmed = img.getbbox()
    if trimmed is None:
        raise ValueError(f"the font draws nothing for {spec!r}")
    if img.width > 200:  # the shaper did not join the sequence: the font has no single picture for it
        raise ValueError(f"the font has no single glyph for {spec!r}")
    return img.crop(trimmed)


def fit(img, width, height):
    """Scales a picture to fit inside width x height, keeping its proportions."""
    k = min(width / img.width, height / img.height)
    size = (max(1, round(img.width * k)), max(1, round(img.height * k)))
    out = img.resize(size, Image.LANCZOS)
    if k > 1.5:  # upscaled bitmaps lose their edges; a light unsharp mask gives them back
        rgb = out.convert("RGB").filter(ImageFilter.UnsharpMask(radius=1.2, percent=60, threshold=2))
        rgb.putalpha(out.getchannel("A"))
        out = rgb
    return out


def tint(img, value, mode="hue", source=None, tolerance=35):
    """Recolours a glyph.

    mode "hue": coloured pixels take the colour's hue and saturation, keeping their lightness (a red balloon
    turns blue with its highlight and shading); with source, only the pixels whose hue lies within tolerance
    degrees of the source colour's hue change (the body of a car, not its windows). "multiply": multiplied by
    the colour. "flat": one colour over the whole shape (shadows, silhouettes). "grey": no colour at all.
    """
    alpha = img.getchannel("A")
    if mode == "grey":
        out = img.convert("L").convert("RGBA")
    elif mode == "flat":
        out = Image.new("RGBA", img.size, colour(value))
    elif mode == "multiply":
        out = ImageChops.multiply(img.convert("RGB"), Image.new("RGB", img.size, colour(value)[:3])).convert("RGBA")
    elif mode == "hue":
        th, ts, tv = Image.new("RGB", (1, 1), colour(value)[:3]).convert("HSV").getpixel((0, 0))
        h, s, v = img.convert("RGB").convert("HSV").split()
        # Only coloured pixels change: greys and whites (low saturation) keep their look.
        coloured = s.point(lambda x: 255 if x > 40 else int(x * 255 / 40))
        if source is not None:
            sh = Image.new("RGB", (1, 1), colour(source)[:3]).convert("HSV").getpixel((0, 0))[0]
            band = tolerance * 255 / 360
            near = h.point(lambda x: 255 if min(abs(x - sh), 256 - abs(x - sh)) <= band else 0)
            coloured = ImageChops.multiply(coloured, near)
        mask = ImageChops.multiply(coloured, alpha)
        if mask.getbbox() is None:
            return img
        # The recoloured part keeps its shading but takes, on average, the colour asked for.
        ms = max(1.0, ImageStat.Stat(s, mask).mean[0])
        mv = max(1.0, ImageStat.Stat(v, mask).mean[0])
        s2 = s.point(lambda x: min(255, round(x * ts / ms)))
        v2 = v.point(lambda x: min(255, round(x * tv / mv)))
        new = Image.merge("HSV", (Image.new("L", img.size, th), s2, v2)).convert("RGB")
        out = Image.composite(new, img.convert("RGB"), coloured).convert("RGBA")
    else:
        raise ValueError(f"unknown tint mode {mode!r} (hue, multiply, flat, grey)")
    if mode == "flat":  # the colour's own alpha makes a see-through shadow
        alpha = alpha.point(lambda x: x * colour(value)[3] // 255)
    out.putalpha(alpha)
    return out


def outline(img, width, value="white"):
    """Draws a round outline of the given width (pixels) around the glyph's shape."""
    if width <= 0:
        return img
    pad = int(width) + 2
    alpha = Image.new("L", (img.width + 2 * pad, img.height + 2 * pad), 0)
    alpha.paste(img.getchannel("A"), (pad, pad))
    grown = alpha.copy()
    r = int(width)
    for dy in range(-r, r + 1):
        for dx in range(-r, r + 1):
            if (dx or dy) and dx * dx + dy * dy <= width * width:
                grown = ImageChops.lighter(grown, ImageChops.offset(alpha, dx, dy))
    grown = grown.filter(ImageFilter.GaussianBlur(0.6))
    out = Image.new("RGBA", grown.size, colour(value)[:3] + (0,))
    out.putalpha(grown.point(lambda x: x * colour(value)[3] // 255))
    out.alpha_composite(img, (pad, pad))
    return out


def card(size, fill, radius=0.12, border=0, border_colour="#12355b"):
    """A rounded card filling the picture; radius as a share of the shorter side, border in pixels."""
    w, h = size
    k = 4  # drawn four times larger and scaled down, so the corners are smooth
    big = Image.new("RGBA", (w * k, h * k), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    r = int(radius * min(w, h) * k)
    if border:
        d.rounded_rectangle((0, 0, w * k - 1, h * k - 1), r, fill=colour(border_colour))
        b = int(border * k)
        d.rounded_rectangle((b, b, w * k - 1 - b, h * k - 1 - b), max(0, r - b), fill=colour(fill))
    else:
        d.rounded_rectangle((0, 0, w * k - 1, h * k - 1), r, fill=colour(fill))
    return big.resize((w, h), Image.LANCZOS)


def layer_picture(layer, box):
    """One layer's glyph, recoloured, fitted inside a square of box pixels, flipped, rotated, outlined."""
    img = glyph(layer["glyph"])
    if layer.get("tint") or layer.get("tint_mode") == "grey":
        img = tint(img, layer.get("tint", "#000000"), layer.get("tint_mode", "hue"), layer.get("tint_from"),
                   layer.get("tint_tolerance", 35))
    ow = layer.get("outline", 0)
    img = fit(img, max(1, box - 2 * ow), max(1, box - 2 * ow))
    if layer.get("flip"):
        img = img.transpose(Image.FLIP_LEFT_RIGHT)
    if layer.get("rotate"):
        img = img.rotate(layer["rotate"], resample=Image.BICUBIC, expand=True)
    if ow:
        img = outline(img, ow, layer.get("outline_colour", "white"))
    return img


def picture(layers, size=(256, 256), padding=0.06, background=None, card_fill=None, card_radius=0.12,
            card_border=0, card_border_colour="#12355b"):
    """Draws layers onto a picture of size (w, h).

    A layer is a dict: "glyph" (required); "x", "y" (centre, 0..1 of the picture, default 0.5); "scale"
    (side of the glyph's square as a share of the picture's shorter side inside the padding, default 1);
    "tint", "tint_mode", "tint_from", "tint_tolerance", "outline", "outline_colour", "flip", "rotate"
    (degrees, counter-clockwise). Later layers lie over earlier ones.
    """
    w, h = size
    if card_fill:
        out = card(size, card_fill, card_radius, card_border, card_border_colour)
    else:
        out = Image.new("RGBA", size, colour(background) if background else (0, 0, 0, 0))
    inner = min(w, h) * (1 - 2 * padding)
    for layer in layers:
        if isinstance(layer, str):
            layer = {"glyph": layer}
        img = layer_picture(layer, max(1, round(inner * layer.get("scale", 1.0))))
        cx, cy = layer.get("x", 0.5) * w, layer.get("y", 0.5) * h
        piece = Image.new("RGBA", size, (0, 0, 0, 0))
        piece.paste(img, (round(cx - img.width / 2), round(cy - img.height / 2)))
        out = Image.alpha_composite(out, piece)
    return out


def parse_layer(text):
    """ "glyph@x,y,scale[,rotate]" -> a layer dict (a glyph alone is centred at full size)."""
    g, _, place = text.rpartition("@") if "@" in text else (text, "", "")
    layer = {"glyph": g}
    nums = [float(v) for v in place.split(",") if v.strip()] if place else []
    for key, v in zip(("x", "y", "scale", "rotate"), nums):
        layer[key] = v
    return layer


def parse_size(text):
    w, _, h = str(text).lower().partition("x")
    return int(w), int(h or w)


def save(img, path):
    path = Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    img.save(path, optimize=True)
    return path


def contact_sheet(paths, out, cell=200, cols=8, ground=(200, 210, 222, 255)):
    """One picture of every given picture, each fitted into a square cell on a grey ground (or another, where
    the pictures are white), to look at."""
    rows = (len(paths) + cols - 1) // cols
    sheet = Image.new("RGBA", (cols * cell, max(1, rows) * cell), ground)
    for i, p in enumerate(paths):
        img = fit(Image.open(p).convert("RGBA"), cell - 10, cell - 10)
        sheet.alpha_composite(img, ((i % cols) * cell + (cell - img.width) // 2,
                                    (i // cols) * cell + (cell - img.height) // 2))
    sheet.save(out)
    return Path(out)


def run_recipe(path, out_dir=None):
    """A JSON recipe: {"out_dir": "assets/images/X", "size": 256, "pictures": [{"name": "Palla", "glyph": ...}
    or {"name": ..., "layers": [...]}, ...]}; every picture key (size, padding, card, ...) may also stand at the
    top as the default."""
    recipe = json.loads(Path(path).read_text(encoding="utf-8"))
    base = Path(out_dir or recipe.get("out_dir", "."))
    if not base.is_absolute():
        base = ROOT / base
    written = []
    for pic in recipe["pictures"]:
        opts = {k: v for k, v in recipe.items() if k not in ("pictures", "out_dir")}
        opts.update(pic)
        layers = opts.get("layers") or [{k: opts[k] for k in opts if k in (
            "glyph", "tint", "tint_mode", "tint_from", "tint_tolerance", "outline", "outline_colour", "flip",
            "rotate")}]
        img = picture(layers, parse_size(opts.get("size", 256)), opts.get("padding", 0.06), opts.get("background"),
                      opts.get("card"), opts.get("card_radius", 0.12), opts.get("card_border", 0),
                      opts.get("card_border_colour", "#12355b"))
        written.append(save(img, base / f"{opts['name']}.png"))
    return written


def report(written, sheet=None, **sheet_options):
    """Prints each written picture (relative to the repository) and, when asked, writes their contact sheet
    (sheet_options: contact_sheet's cell, cols and ground)."""
    for p in written:
        print(Path(p).resolve().relative_to(ROOT))
    if sheet:
        contact_sheet(written, sheet, **sheet_options)


def find(words):
    names = emoji_names()
    hits = [(n, s) for n, s in names.items() if all(w.lower() in n for w in words)]
    for n, s in sorted(hits, key=lambda p: (len(p[0]), p[0])):
        print(f"{s}\t{' '.join(f'{ord(c):04X}' for c in s)}\t{n}")
    return 0 if hits else 1


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = ap.add_subparsers(dest="command", required=True)
    f = sub.add_parser("find", help="list the emoji whose name holds all the words")
    f.add_argument("words", nargs="+")
    r = sub.add_parser("render", help="draw one picture")
    r.add_argument("glyph", nargs="?", help="name, emoji or code points (or use --layer)")
    r.add_argument("-o", "--out", required=True, help="PNG file to write")
    r.add_argument("--size", default="256", help="N or WxH in pixels (default 256)")
    r.add_argument("--padding", type=float, default=0.06, help="margin as a share of the shorter side")
    r.add_argument("--tint", help="colour: #rrggbb or " + ", ".join(COLOURS))
    r.add_argument("--tint-mode", default="hue", choices=["hue", "multiply", "flat", "grey"])
    r.add_argument("--tint-from", help="recolour only the pixels near this colour's hue")
    r.add_argument("--outline", type=float, default=0, help="outline width in pixels")
    r.add_argument("--outline-colour", default="white")
    r.add_argument("--flip", action="store_true", help="mirror left to right")
    r.add_argument("--rotate", type=float, default=0, help="degrees counter-clockwise")
    r.add_argument("--background", help="fill colour behind the glyphs (default transparent)")
    r.add_argument("--card", help="draw a rounded card of this colour behind the glyphs")
    r.add_argument("--card-radius", type=float, default=0.12)
    r.add_argument("--card-border", type=float, default=0, help="card border width in pixels")
    r.add_argument("--card-border-colour", default="#12355b")
    r.add_argument("--layer", action="append", default=[], help="GLYPH@X,Y,SCALE[,ROTATE] (repeatable)")
    c = sub.add_parser("recipe", help="draw every picture of a JSON recipe")
    c.add_argument("file")
    c.add_argument("--out-dir", help="overrides the recipe's out_dir")
    args = ap.parse_args(argv)
    try:
        if args.command == "find":
            return find(args.words)
        if args.command == "recipe":
            for p in run_recipe(args.file, args.out_dir):
                print(p)
            return 0
        layers = [parse_layer(t) for t in args.layer]
        if args.glyph:
            layers.insert(0, {"glyph": args.glyph})
        if not layers:
            ap.error("render needs a glyph or --layer")
        for layer in layers:
            for key in ("tint", "tint_mode", "tint_from", "outline", "outline_colour", "flip", "rotate"):
                value = getattr(args, key)
                if value and (key != "tint_mode" or args.tint or value == "grey"):
                    layer.setdefault(key, value)
        img = picture(layers, parse_size(args.size), args.padding, args.background, args.card, args.card_radius,
                      args.card_border, args.card_border_colour)
        print(save(img, args.out))
        return 0
    except ValueError as e:
        print(f"make_emoji_art.py: {e}", file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main())
