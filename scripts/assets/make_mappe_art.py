#!/usr/bin/env python3
"""Draws the concept-map editor's pictures into assets/images/Tools/Mappe concettuali/.

    /usr/bin/python3 scripts/assets/make_mappe_art.py          # every picture again

The sheets (2480 x 3508, an A4 page at 300 dpi), the node styles with their highlights, the small
previews of the style panel, the element menu's and the node's tool icons and the sheet-limit frame.
Drawn with Debian's python3-pil (shapes only, drawn at twice the size and scaled down for smooth
edges). Node bodies and icons meant to be coloured by the screen are white or light grey: the screen
multiplies them by the node's or the button's colour.
"""

from pathlib import Path

from PIL import Image, ImageDraw

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "images" / "Tools" / "Mappe concettuali"
PREVIEW = OUT / "Anteprima"

BLUE = (18, 53, 91, 255)
ORANGE = (255, 146, 3, 255)
GRID_BLUE = (170, 200, 232, 255)
LINE_BLUE = (150, 185, 225, 255)
MARGIN_RED = (232, 120, 120, 255)
OUTLINE = (86, 104, 128, 255)
WHITE = (255, 255, 255, 255)

SHEET = (2480, 3508)
SHEETS = ("Foglio bianco", "Quadretti", "Righe")
NODES = ("Arrotondato", "Squadrato", "Ovale")


def save(img, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    img.save(path, optimize=True)


def smooth(w, h, draw_fn, scale=2):
    """Draws at `scale` times the size and scales down, for anti-aliased edges."""
    big = Image.new("RGBA", (w * scale, h * scale), (0, 0, 0, 0))
    draw_fn(ImageDraw.Draw(big), scale)
    return big.resize((w, h), Image.LANCZOS)


# ---- sheets ----

def sheet(style):
    w, h = SHEET
    img = Image.new("RGBA", (w, h), WHITE)
    d = ImageDraw.Draw(img)
    if style == "Quadretti":
        step = 59  # 5 mm at 300 dpi
        for x in range(step, w, step):
            d.line([(x, 0), (x, h)], fill=GRID_BLUE, width=2)
        for y in range(step, h, step):
            d.line([(0, y), (w, y)], fill=GRID_BLUE, width=2)
    elif style == "Righe":
        step = 118  # 1 cm at 300 dpi
        for y in range(300, h - 100, step):
            d.line([(0, y), (w, y)], fill=LINE_BLUE, width=3)
        d.line([(300, 0), (300, h)], fill=MARGIN_RED, width=4)
    else:
        # A white page with a faint frame, so the sheet's edge shows on the grey background.
        d.rectangle([0, 0, w - 1, h - 1], outline=(215, 222, 232, 255), width=6)
    return img


# ---- nodes ----

def node_shape(d, s, style, box, fill, outline, width):
    x0, y0, x1, y1 = (v * s for v in box)
    if style == "Squadrato":
        d.rectangle([x0, y0, x1, y1], fill=fill, outline=outline, width=width * s)
    elif style == "Ovale":
        r = (y1 - y0) / 2
        d.rounded_rectangle([x0, y0, x1, y1], radius=r, fill=fill, outline=outline, width=width * s)
    else:
        d.rounded_rectangle([x0, y0, x1, y1], radius=60 * s, fill=fill, outline=outline, width=width * s)


def node_body(style, w=600, h=450):
    # The fill is white so the node's colour shows as it is; the outline stays a darker blue-grey.
    return smooth(w, h, lambda d, s: node_shape(d, s, style, (6, 6, w - 6, h - 6), WHITE, OUTLINE, 7))


def node_highlight(style, w=660, h=510):
    def draw(d, s):
        for i, a in enumerate((60, 110, 200)):
            inset = 4 + i * 7
            node_shape(d, s, style, (inset, inset, w - inset, h - inset), None, (255, 146, 3, a), 8)
    return smooth(w, h, draw)


# ---- previews ----

def sheet_preview(style):
    return sheet(style).resize((372, 526), Image.LANCZOS)


# ---- icons (white shapes on transparent, tinted by the screen, unless drawn in colour) ----

def icon(draw_fn, size=160):
    return smooth(size, size, draw_fn, scale=3)


def plus(d, s):
    c = 80 * s
    d.rounded_rectangle([c - 12 * s, 30 * s, c + 12 * s, 130 * s], radius=10 * s, fill=WHITE)
    d.rounded_rectangle([30 * s, c - 12 * s, 130 * s, c + 12 * s], radius=10 * s, fill=WHITE)


def bin_(d, s):
    d.rounded_rectangle([44 * s, 56 * s, 116 * s, 136 * s], radius=10 * s, fill=WHITE)
    d.rounded_rectangle([34 * s, 38 * s, 126 * s, 52 * s], radius=6 * s, fill=WHITE)
    d.rounded_rectangle([66 * s, 26 * s, 94 * s, 40 * s], radius=5 * s, fill=WHITE)
    for x in (62, 80, 98):
        d.rounded_rectangle([(x - 4) * s, 68 * s, (x + 4) * s, 124 * s], radius=3 * s, fill=(0, 0, 0, 0))


def tag(d, s):
    d.polygon([(30 * s, 56 * s), (100 * s, 56 * s), (134 * s, 80 * s), (100 * s, 104 * s), (30 * s, 104 * s)],
              fill=WHITE)
    d.ellipse([98 * s, 72 * s, 114 * s, 88 * s], fill=(0, 0, 0, 0))
    for y in (70, 90):
        d.line([(44 * s, y * s), (84 * s, y * s)], fill=(0, 0, 0, 0), width=6 * s)


def nodes_icon(d, s):
    # Two coloured boxes with text lines: the node tools.
    d.rounded_rectangle([18 * s, 30 * s, 112 * s, 96 * s], radius=16 * s, fill=(255, 227, 194, 255),
                        outline=BLUE, width=6 * s)
    d.rounded_rectangle([52 * s, 70 * s, 146 * s, 136 * s], radius=16 * s, fill=(214, 233, 255, 255),
                        outline=BLUE, width=6 * s)
    for y in (92, 110):
        d.line([(72 * s, y * s), (126 * s, y * s)], fill=BLUE, width=6 * s)


def links_icon(d, s):
    # Two boxes joined by a line: the link tools.
    d.line([(50 * s, 50 * s), (112 * s, 112 * s)], fill=(36, 110, 185, 255), width=10 * s)
    d.rounded_rectangle([12 * s, 22 * s, 84 * s, 74 * s], radius=12 * s, fill=(221, 242, 227, 255),
                        outline=BLUE, width=6 * s)
    d.rounded_rectangle([76 * s, 88 * s, 148 * s, 140 * s], radius=12 * s, fill=(255, 244, 184, 255),
                        outline=BLUE, width=6 * s)


def pencil(d, s):
    d.polygon([(40 * s, 120 * s), (50 * s, 90 * s), (110 * s, 30 * s), (130 * s, 50 * s), (70 * s, 110 * s)],
              fill=WHITE)
    d.polygon([(36 * s, 126 * s), (44 * s, 100 * s), (62 * s, 118 * s)], fill=WHITE)


def palette(d, s):
    d.ellipse([24 * s, 30 * s, 136 * s, 130 * s], fill=WHITE)
    d.ellipse([92 * s, 88 * s, 118 * s, 114 * s], fill=(0, 0, 0, 0))
    for (x, y), c in zip(((56, 58), (84, 48), (110, 64), (52, 92)),
                         ((239, 35, 60, 255), (255, 146, 3, 255), (36, 110, 185, 255), (114, 169, 143, 255))):
        d.ellipse([(x - 10) * s, (y - 10) * s, (x + 10) * s, (y + 10) * s], fill=c)


def resize(d, s):
    d.line([(46 * s, 114 * s), (114 * s, 46 * s)], fill=WHITE, width=12 * s)
    d.polygon([(114 * s, 30 * s), (130 * s, 30 * s), (130 * s, 46 * s), (130 * s, 80 * s), (80 * s, 30 * s)],
              fill=WHITE)
    d.polygon([(30 * s, 80 * s), (30 * s, 130 * s), (80 * s, 130 * s)], fill=WHITE)


def check(d, s):
    d.line([(36 * s, 84 * s), (68 * s, 116 * s), (126 * s, 46 * s)], fill=WHITE, width=18 * s, joint="curve")


def cross(d, s):
    d.line([(44 * s, 44 * s), (116 * s, 116 * s)], fill=WHITE, width=18 * s)
    d.line([(116 * s, 44 * s), (44 * s, 116 * s)], fill=WHITE, width=18 * s)


def disc(d, s):
    d.ellipse([4 * s, 4 * s, 156 * s, 156 * s], fill=WHITE)


def ringed_disc(d, s):
    # A palette swatch: white (tinted by the screen) inside a dark rim that stays dark under any tint.
    d.ellipse([4 * s, 4 * s, 156 * s, 156 * s], fill=OUTLINE)
    d.ellipse([14 * s, 14 * s, 146 * s, 146 * s], fill=WHITE)


def sheet_limits():
    # A dashed orange frame over the whole sheet (stretched over it by the screen).
    w, h = 620, 877
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    dash, gap, t = 28, 16, 5
    for x in range(0, w, dash + gap):
        d.rectangle([x, 0, min(w, x + dash), t], fill=ORANGE)
        d.rectangle([x, h - 1 - t, min(w, x + dash), h - 1], fill=ORANGE)
    for y in range(0, h, dash + gap):
        d.rectangle([0, y, t, min(h, y + dash)], fill=ORANGE)
        d.rectangle([w - 1 - t, y, w - 1, min(h, y + dash)], fill=ORANGE)
    return img


def main():
    for style in SHEETS:
        save(sheet(style), OUT / f"{style}.png")
        save(sheet_preview(style), PREVIEW / f"{style}.png")
    for style in NODES:
        save(node_body(style), OUT / f"{style}.png")
        save(node_highlight(style), OUT / f"IlluminazioneNodo{style}.png")
        save(node_body(style, 240, 180), PREVIEW / f"{style}.png")
    icons = {
        "MenuElementi": plus, "ToolElimina": bin_, "ButtonEtichetta": tag, "ButtonNodi": nodes_icon,
        "ButtonCollegamenti": links_icon, "ToolModificaTesto": pencil, "ToolColore": palette,
        "ToolRidimensiona": resize, "ToolConferma": check, "ToolAnnulla": cross, "Cerchio": disc,
        "CerchioBordato": ringed_disc,
    }
    for name, fn in icons.items():
        save(icon(fn), OUT / f"{name}.png")
    save(sheet_limits(), OUT / "LimitiFoglio.png")


if __name__ == "__main__":
    main()
