#!/usr/bin/env python3
"""Draws the pictures of the English, French and Spanish picture-word games, one per word and folder.

    scripts/assets/make_lingue_art.py                    # every picture of the three languages
    scripts/assets/make_lingue_art.py --sheets /tmp/fogli # also one contact sheet per folder to look at

The words and the concept each one shows come from scripts/content/parole_lingue.py; this script holds the
concept table: what each concept is drawn as. A concept is drawn once and saved under every word that shows it
("Cat", "Chat", "Gato"). The kinds of drawing:
- numbers: a white card with the numeral in DejaVu Sans Bold (fonts-dejavu-core);
- colours: a paint swatch of the colour;
- flags, most things, animals, food, weather: one Noto Color Emoji glyph (fonts-noto-color-emoji, SIL OFL);
- family members: the family tree with the named member marked (so "Aunt" and "Mother" differ);
- activities, ailments, places and jobs: two or three glyphs composed;
- what no glyph shows (glue, sharpener, desk, fridge, rug, freckles, cliff, rash, ...): drawn as shapes.
No picture carries its word. Pictures are 256 x 256 RGBA PNG on a transparent ground with a white outline.

Needs what make_emoji_art.py needs, and fonts-dejavu-core.
"""

import argparse
import importlib.util
import math
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import make_emoji_art as emoji  # noqa: E402  (first: it moves the run over to the python3 that has Pillow)
from make_attenzione_art import Canvas  # noqa: E402
from PIL import Image, ImageDraw, ImageFont  # noqa: E402

ROOT = HERE.parent.parent
IMMAGINI = ROOT / "assets" / "images"
LATO = 256
CONTORNO = 5
DEJAVU = Path("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
BLU = (18, 53, 91, 255)
ARANCIO = (255, 146, 3, 255)

_spec = importlib.util.spec_from_file_location("parole_lingue", ROOT / "scripts" / "content" / "parole_lingue.py")
parole = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(parole)

COLORI = {"red": "#d93a2b", "black": "#202020", "blue": "#2f6fdf", "brown": "#8b5a2b", "green": "#3fa34d",
          "orange": "#ff8c1a", "pink": "#f48fc0", "purple": "#8a4fcf", "white": "#ffffff", "yellow": "#f7d21e"}


def L(glyph, x=0.5, y=0.5, scale=1.0, **kw):
    d = {"glyph": glyph, "x": x, "y": y, "scale": scale}
    d.update(kw)
    return d


def due(a, b, sa=0.62, sb=0.5):
    """Two glyphs: a large one lower left, a smaller one upper right."""
    return [L(a, 0.38, 0.6, sa), L(b, 0.7, 0.32, sb)]


# ---------------------------------------------------------------------------------------- concept table
# A concept is a glyph name, a list of layers, or a drawing function below (by its name, "draw:...").
CONCETTI = {
    # school things
    "book": "closed book", "exercise book": "notebook", "glue": "draw:colla", "pen": "pen", "pencil": "pencil",
    "pencil case": "draw:astuccio", "rubber": "draw:gomma", "rucksack": "backpack", "ruler": "straight ruler",
    "sharpener": "draw:temperino", "desk": "draw:banco", "bin": "wastebasket", "chair": "chair", "door": "door",
    "window": "window", "clock": "alarm clock", "board": "draw:lavagna",
    # animals
    "bird": "bird", "cat": "cat", "cow": "cow", "dog": "dog", "fish": "tropical fish", "frog": "frog",
    "hamster": "hamster", "pig": "pig", "rabbit": "rabbit", "sheep": "ewe", "mouse": "mouse", "hen": "chicken",
    "horse": "horse", "chick": "baby chick", "duck": "duck", "turkey": "turkey", "donkey": "donkey",
    "whale": "spouting whale", "tiger": "tiger", "snake": "snake", "giraffe": "giraffe", "bear": "bear",
    "elephant": "elephant", "crocodile": "crocodile", "hippo": "hippopotamus", "parrot": "parrot",
    "dolphin": "dolphin", "goose": "goose", "mole": "draw:talpa",
    # toys
    "ball": "draw:pallone", "bike": "bicycle", "building blocks": "draw:mattoncini",
    "cards": [L("joker", 0.4, 0.52, 0.72, rotate=12), L("joker", 0.6, 0.48, 0.72, rotate=-12)],
    "doll": "nesting dolls", "robot": "robot", "rollerblades": "roller skate", "skate": "skateboard",
    "teddy": "teddy bear", "videogame": "video game",
    # body
    "hair": "person: blond hair", "ear": "ear", "head": "person", "mouth": "mouth", "nose": "nose",
    "eye": "eye", "arm": "flexed biceps", "legs": [L("leg", 0.38, 0.5, 0.85), L("leg", 0.62, 0.5, 0.85, flip=True)],
    "foot": "foot", "hand": "raised hand",
    # food
    "water": "draw:acqua", "milk": "glass of milk", "meat": "cut of meat", "cake": "birthday cake",
    "salad": "green salad", "cheese": "cheese wedge", "sandwiches": [L("sandwich", 0.4, 0.58, 0.7),
                                                                    L("sandwich", 0.62, 0.4, 0.6)],
    "chips": "french fries", "apple": "red apple", "ice cream": "soft ice cream", "chocolate": "chocolate bar",
    "biscuit": "cookie", "carrot": "carrot", "tomato": "tomato", "jam": [L("jar", 0.45, 0.55, 0.85,
                                                                           tint="#d0263a", tint_mode="multiply"),
                                                                         L("strawberry", 0.72, 0.3, 0.42)],
    "strawberry": "strawberry", "fruit juice": "beverage box", "egg": "egg",
    "apricot": [L("peach", 0.36, 0.58, 0.6, tint="#f5a000"), L("peach", 0.66, 0.42, 0.52, tint="#f5a000")],
    "artichoke": "draw:carciofo", "bread": "bread", "broccoli": "broccoli", "chicken": "poultry leg",
    "courgette": "cucumber", "grapes": "grapes", "lemon": "lemon", "melon": "melon",
    "orange juice": "draw:spremuta", "orange fruit": "tangerine", "peach": "peach", "pear": "pear",
    "pineapple": "pineapple", "potato": "potato", "salmon": "draw:salmone", "sweetcorn": "ear of corn",
    "tuna": [L("canned food", 0.42, 0.58, 0.75), L("fish", 0.68, 0.3, 0.5, tint="#6f8fb0")],
    "watermelon": "watermelon",
    # furniture
    "fridge": "draw:frigo", "shower": "shower", "cooker": "draw:cucina", "mirror": "mirror",
    "table": "draw:tavolo", "rug": "draw:tappeto", "bed": "bed", "sofa": "couch and lamp",
    "wardrobe": "draw:armadio", "bookshelf": "draw:libreria",
    # clothes
    "dress": "dress", "shoes": "running shoe", "shirt": "necktie", "jacket": "coat", "coat": "coat",
    "jumper": "draw:maglione", "skirt": "draw:gonna", "socks": "socks", "t-shirt": "t-shirt", "trousers": "jeans",
    "cap": "billed cap", "hat": "1F452", "suit": "person in tuxedo", "overalls": "draw:salopette",
    "sweatshirt": "draw:felpa",
    # countries
    "united kingdom": "flag: United Kingdom", "france": "flag: France", "china": "flag: China",
    "germany": "flag: Germany", "russia": "flag: Russia", "india": "flag: India", "morocco": "flag: Morocco",
    "italy": "flag: Italy", "spain": "flag: Spain", "romania": "flag: Romania",
    # vehicles
    "motor bike": "motorcycle", "truck": "delivery truck", "bus": "bus", "plane": "airplane",
    "underground": "metro", "car": "automobile", "boat": "sailboat", "train": "high-speed train",
    "helicopter": "helicopter",
    # feelings
    "sad": "frowning face", "worried": "worried face", "happy": "grinning face with big eyes",
    "cold feeling": "cold face", "scared": "fearful face", "hot feeling": "hot face", "bored": "unamused face",
    "angry": "enraged face", "shy": "flushed face", "tired": "sleepy face",
    # activities
    "do homework": [L("notebook", 0.36, 0.62, 0.6), L("writing hand", 0.64, 0.42, 0.55)],
    "get dressed": [L("person standing", 0.34, 0.55, 0.8), L("t-shirt", 0.7, 0.5, 0.5)],
    "get up": [L("bed", 0.4, 0.66, 0.62), L("alarm clock", 0.7, 0.3, 0.45), L("sunrise", 0.28, 0.24, 0.36)],
    "go to bed": [L("person in bed", 0.44, 0.62, 0.78), L("crescent moon", 0.76, 0.26, 0.38)],
    "go to school": [L("school", 0.6, 0.42, 0.66), L("child", 0.28, 0.68, 0.45)],
    "have a shower": [L("shower", 0.62, 0.36, 0.56), L("person standing", 0.42, 0.64, 0.62)],
    "watch tv": [L("television", 0.62, 0.4, 0.62), L("couch and lamp", 0.34, 0.72, 0.5)],
    "play videogame": [L("video game", 0.4, 0.62, 0.6), L("child", 0.68, 0.36, 0.5)],
    "listen to music": [L("headphone", 0.42, 0.58, 0.66), L("musical notes", 0.74, 0.3, 0.42)],
    "have lunch": [L("fork and knife with plate", 0.4, 0.62, 0.62), L("spaghetti", 0.7, 0.34, 0.48)],
    # sports
    "athletics": [L("person running", 0.44, 0.56, 0.78), L("sports medal", 0.78, 0.26, 0.36)],
    "basketball": [L("person bouncing ball", 0.42, 0.54, 0.8), L("basketball", 0.78, 0.76, 0.3)],
    "cricket": "cricket game", "cycling": "person biking",
    "football": [L("goal net", 0.56, 0.42, 0.72), L("soccer ball", 0.3, 0.72, 0.38)],
    "gymnastics": "person cartwheeling", "ice skating": "ice skate", "karate": "martial arts uniform",
    "rugby": "rugby football", "skiing": "skier", "swimming": "person swimming", "volleyball": "volleyball",
    # weather
    "cloudy": "cloud", "foggy": "fog", "raining": "cloud with rain", "snowing": "cloud with snow", "sunny": "sun",
    "windy": "wind face", "rainbow": "rainbow",
    "cold weather": [L("snowflake", 0.4, 0.5, 0.72), L("thermometer", 0.76, 0.5, 0.62, tint="#2f6fdf",
                                                        tint_from="red")],
    "hot weather": [L("sun with face", 0.4, 0.5, 0.72), L("thermometer", 0.78, 0.5, 0.62)],
    "storm": "cloud with lightning and rain",
    # looks
    "bald": "man: bald", "beard": "person: beard", "curly": "person: curly hair", "freckles": "draw:lentiggini",
    "fringe": "draw:frangia", "moustache": "draw:baffi", "old": "old man", "overweight": "draw:robusto",
    "pony tail": "draw:coda", "scar": "draw:cicatrice", "slim": "draw:magro", "straight": "woman",
    "wavy": "woman: red hair", "young": "child",
    # town
    "bank": "bank", "bus stop": "bus stop", "café": [L("hot beverage", 0.42, 0.58, 0.68),
                                                     L("croissant", 0.74, 0.32, 0.42)],
    "car park": [L("P button", 0.34, 0.32, 0.44), L("automobile", 0.58, 0.64, 0.7)], "church": "church",
    "hospital": "hospital", "library": [L("classical building", 0.42, 0.44, 0.74), L("books", 0.74, 0.72, 0.44)],
    "market": [L("basket", 0.46, 0.64, 0.74), L("red apple", 0.34, 0.34, 0.32), L("carrot", 0.62, 0.3, 0.36)],
    "park": [L("deciduous tree", 0.36, 0.44, 0.64), L("evergreen tree", 0.68, 0.42, 0.56),
             L("tulip", 0.5, 0.82, 0.28)],
    "police station": [L("office building", 0.42, 0.46, 0.74), L("police car light", 0.76, 0.72, 0.38)],
    "post office": [L("post office", 0.42, 0.46, 0.74), L("envelope", 0.76, 0.74, 0.38)],
    "sports center": "stadium", "train station": "station",
    "bus station": [L("office building", 0.34, 0.4, 0.6), L("oncoming bus", 0.64, 0.66, 0.56)],
    "bookshop": [L("department store", 0.42, 0.44, 0.72), L("books", 0.74, 0.72, 0.44)],
    "gym": "person lifting weights", "supermarket": "shopping cart",
    # jobs
    "accountant": [L("office worker", 0.4, 0.55, 0.72), L("abacus", 0.76, 0.7, 0.42)],
    "builder": "construction worker", "chef": "cook", "factory worker": "factory worker", "farmer": "farmer",
    "hairdresser": [L("person getting haircut", 0.42, 0.56, 0.76), L("scissors", 0.78, 0.28, 0.36)],
    "journalist": [L("person", 0.38, 0.54, 0.66), L("studio microphone", 0.74, 0.58, 0.44),
                   L("newspaper", 0.74, 0.22, 0.32)],
    "lawyer": "judge", "mechanic": "mechanic", "nurse": "health worker", "office worker": "office worker",
    "police officer": "police officer", "web developer": "technologist",
    # landscapes
    "cliff": "draw:scogliera", "desert": "desert",
    "forest": [L("evergreen tree", 0.3, 0.56, 0.56), L("evergreen tree", 0.7, 0.56, 0.56),
               L("evergreen tree", 0.5, 0.44, 0.66)],
    "hill": "draw:collina", "island": "desert island", "lake": "draw:lago", "mountain": "snow-capped mountain",
    "river": "draw:fiume", "rocks": [L("rock", 0.38, 0.6, 0.6), L("rock", 0.68, 0.5, 0.46, flip=True)],
    "sea": "water wave", "valley": "draw:valle", "volcano": "volcano", "waterfall": "draw:cascata",
    # health
    "backache": [L("person walking", 0.44, 0.55, 0.82), L("anger symbol", 0.7, 0.38, 0.3)],
    "cold illness": "sneezing face", "cough": [L("face with open mouth", 0.42, 0.5, 0.72),
                                              L("dashing away", 0.82, 0.62, 0.32, flip=True)],
    "dizzy": "face with spiral eyes", "flu": [L("face with thermometer", 0.42, 0.46, 0.72),
                                             L("bed", 0.7, 0.8, 0.4)],
    "headache": "face with head-bandage", "high temperature": [L("hot face", 0.38, 0.5, 0.66),
                                                               L("thermometer", 0.78, 0.5, 0.62)],
    "rash": "draw:sfogo", "sore throat": "draw:gola", "stomach ache": "draw:pancia",
    "toothache": [L("tooth", 0.44, 0.56, 0.72), L("collision", 0.74, 0.3, 0.4)],
    # school subjects
    "subject english": [L("flag: United Kingdom", 0.38, 0.36, 0.56), L("closed book", 0.62, 0.66, 0.56)],
    "subject french": [L("flag: France", 0.38, 0.36, 0.56), L("closed book", 0.62, 0.66, 0.56)],
    "subject art": "artist palette", "subject music": "musical note", "subject pe": "man running",
    "subject geography": "globe showing Europe-Africa", "subject history": "draw:colonna",
    "subject maths": [L("triangular ruler", 0.4, 0.52, 0.68), L("straight ruler", 0.66, 0.5, 0.66)],
    "subject science": "microscope", "subject technology": "laptop",
}

# ------------------------------------------------------------------------------------------------ drawing
INK = (38, 44, 58, 255)
PELLE = (246, 200, 160, 255)
PELLE_SCURA = (222, 168, 124, 255)
CAPELLI = (120, 74, 40, 255)


def tela():
    return Canvas(LATO, LATO)


def viso(c, cx=128, cy=130, r=78, capelli=CAPELLI, frangia=False):
    """A plain round face with eyes and a smile (the drawn looks build on it)."""
    c.circle(cx - r, cy, r * 0.2, PELLE_SCURA)
    c.circle(cx + r, cy, r * 0.2, PELLE_SCURA)
    c.circle(cx, cy, r, PELLE, INK, 3)
    if capelli:
        c.d.pieslice(tuple(v * 4 for v in (cx - r - 4, cy - r - 6, cx + r + 4, cy + r)), 180, 360,
                     fill=capelli)
        if frangia:
            c.rect((cx - r * 0.86, cy - r * 0.7, cx + r * 0.86, cy - r * 0.3), capelli)
    c.circle(cx - r * 0.35, cy + r * 0.05, r * 0.09, INK)
    c.circle(cx + r * 0.35, cy + r * 0.05, r * 0.09, INK)
    c.arc((cx - r * 0.35, cy + r * 0.1, cx + r * 0.35, cy + r * 0.6), 20, 160, INK, 4)


def d_colla():
    c = tela()
    c.rect((92, 60, 164, 220), (250, 250, 250, 255), 12, INK, 3)
    c.rect((92, 110, 164, 180), (60, 130, 220, 255), 0)
    c.rect((100, 30, 156, 66), (240, 200, 40, 255), 8, INK, 3)
    c.rect((104, 12, 152, 34), (255, 255, 240, 255), 6, INK, 2)
    return c.done(CONTORNO)


def d_astuccio():
    c = tela()
    c.paste(emoji.fit(emoji.glyph("pencil"), 130, 130).rotate(-20, expand=True), 150, 80)
    c.rect((36, 100, 220, 200), (40, 120, 200, 255), 40, INK, 3)
    c.line([(60, 118), (196, 118)], (200, 200, 210, 255), 5)
    c.circle(200, 118, 8, (220, 220, 230, 255), INK, 2)
    return c.done(CONTORNO)


def d_gomma():
    c = tela()
    c.poly([(50, 150), (150, 90), (210, 120), (110, 180)], (240, 120, 150, 255), INK, 3)
    c.poly([(50, 150), (110, 180), (110, 210), (50, 180)], (210, 90, 120, 255), INK, 3)
    c.poly([(110, 180), (210, 120), (210, 150), (110, 210)], (60, 110, 200, 255), INK, 3)
    return c.done(CONTORNO)


def d_temperino():
    """A small metal sharpener with a pencil going into its cone and a curl of shavings under it."""
    c = tela()
    pencil = emoji.fit(emoji.glyph("pencil"), 150, 150).rotate(45, expand=True)
    c.paste(pencil, 84, 128)
    c.rect((130, 92, 214, 164), (196, 200, 210, 255), 10, INK, 3)
    c.poly([(130, 104), (150, 128), (130, 152)], (120, 124, 136, 255))
    c.rect((176, 100, 206, 124), (150, 154, 166, 255), 3, INK, 2)
    c.circle(190, 112, 4, INK)
    for i, x in enumerate((150, 172, 194)):
        c.arc((x - 14, 176 + 6 * (i % 2), x + 14, 206 + 6 * (i % 2)), 0, 300, (214, 160, 100, 255), 5)
    return c.done(CONTORNO)


def d_banco():
    c = tela()
    c.rect((30, 90, 226, 120), (196, 140, 80, 255), 6, INK, 3)
    for x in (44, 196):
        c.rect((x, 120, x + 16, 220), (120, 120, 130, 255), 3, INK, 2)
    c.rect((60, 120, 196, 150), (160, 110, 60, 255), 4, INK, 2)
    c.paste(emoji.fit(emoji.glyph("closed book"), 70, 70), 90, 72)
    c.paste(emoji.fit(emoji.glyph("pencil"), 60, 60), 168, 76)
    return c.done(CONTORNO)


def d_lavagna():
    c = tela()
    c.rect((20, 40, 236, 196), (150, 100, 60, 255), 10, INK, 3)
    c.rect((32, 52, 224, 184), (40, 90, 60, 255), 6)
    c.line([(52, 90), (110, 90)], (240, 240, 240, 255), 5)
    c.line([(52, 120), (150, 120)], (240, 240, 240, 255), 5)
    c.circle(180, 100, 22, None, (240, 240, 240, 255), 5)
    c.rect((120, 188, 180, 200), (250, 250, 250, 255), 3)
    for x in (60, 196):
        c.line([(x, 196), (x - 14, 236)], (150, 100, 60, 255), 8)
    return c.done(CONTORNO)


def d_talpa():
    c = tela()
    c.d.pieslice(tuple(v * 4 for v in (10, 150, 246, 330)), 180, 360, fill=(130, 84, 46, 255))
    c.ellipse((62, 70, 194, 200), (70, 60, 64, 255), INK, 3)
    c.circle(128, 156, 16, (240, 130, 160, 255), INK, 2)
    c.circle(104, 118, 6, INK)
    c.circle(152, 118, 6, INK)
    for x in (80, 176):
        c.ellipse((x - 26, 178, x + 26, 212), (244, 160, 180, 255), INK, 2)
    return c.done(CONTORNO)


def d_pallone():
    c = tela()
    colori = [(230, 50, 50, 255), (250, 250, 250, 255), (40, 110, 220, 255), (250, 210, 30, 255),
              (250, 250, 250, 255), (60, 170, 80, 255)]
    for i, col in enumerate(colori):
        c.d.pieslice(tuple(v * 4 for v in (28, 28, 228, 228)), i * 60 - 90, i * 60 - 30, fill=col)
    c.circle(128, 128, 100, None, INK, 3)
    c.circle(128, 128, 16, (250, 250, 250, 255), INK, 2)
    return c.done(CONTORNO)


def d_mattoncini():
    c = tela()
    for (x, y, col) in [(40, 150, (220, 50, 50, 255)), (128, 150, (40, 110, 220, 255)),
                        (84, 84, (250, 200, 30, 255))]:
        c.rect((x, y, x + 88, y + 60), col, 6, INK, 3)
        for k in (0, 1):
            c.rect((x + 12 + k * 40, y - 14, x + 36 + k * 40, y + 2), col, 4, INK, 2)
    return c.done(CONTORNO)


def bicchiere(c, liquido):
    c.poly([(70, 50), (186, 50), (170, 226), (86, 226)], (230, 240, 250, 160), INK, 3)
    c.poly([(76, 100), (180, 100), (170, 222), (86, 222)], liquido)
    c.line([(70, 50), (186, 50)], INK, 3)


def d_acqua():
    c = tela()
    bicchiere(c, (90, 170, 240, 230))
    c.paste(emoji.fit(emoji.glyph("droplet"), 60, 60), 200, 70)
    return c.done(CONTORNO)


def d_spremuta():
    c = tela()
    bicchiere(c, (255, 150, 20, 240))
    c.paste(emoji.fit(emoji.glyph("tangerine"), 90, 90), 196, 190)
    return c.done(CONTORNO)


def d_carciofo():
    """An artichoke: a round green head of overlapping pointed scales, tipped with purple, on a short stem."""
    c = tela()
    c.rect((118, 196, 138, 246), (100, 140, 70, 255), 6, INK, 2)
    c.ellipse((56, 50, 200, 214), (110, 160, 80, 255), INK, 3)
    for fila, y in enumerate(range(196, 70, -24)):
        meta = 72 * math.sqrt(max(0.0, 1 - ((y - 132) / 86) ** 2))
        n = max(1, int(meta * 2 // 30))
        for k in range(n):
            x = 128 - meta + (2 * meta) * (k + 0.5) / n + (8 if fila % 2 else 0)
            c.poly([(x - 16, y), (x, y - 34), (x + 16, y)], (80 + 10 * fila, 136 + 8 * fila, 64, 255), INK, 2)
            c.poly([(x - 4, y - 26), (x, y - 34), (x + 4, y - 26)], (150, 90, 170, 255))
    return c.done(CONTORNO)


def d_salmone():
    c = tela()
    c.poly([(30, 150), (80, 80), (220, 70), (230, 120), (180, 190), (60, 200)], (250, 128, 90, 255), INK, 3)
    for x in range(80, 220, 28):
        c.line([(x, 90), (x - 30, 190)], (255, 220, 200, 255), 5)
    c.poly([(30, 150), (60, 200), (70, 214), (24, 168)], (200, 200, 210, 255), INK, 2)
    return c.done(CONTORNO)


def d_frigo():
    c = tela()
    c.rect((66, 16, 190, 240), (236, 242, 248, 255), 14, INK, 3)
    c.line([(66, 96), (190, 96)], INK, 3)
    for y0, y1 in ((40, 76), (118, 170)):
        c.rect((168, y0, 178, y1), (150, 160, 170, 255), 4)
    c.paste(emoji.fit(emoji.glyph("snowflake"), 40, 40), 104, 56)
    return c.done(CONTORNO)


def d_cucina():
    c = tela()
    c.rect((40, 60, 216, 236), (235, 235, 240, 255), 10, INK, 3)
    for x in (80, 128, 176):
        c.circle(x, 76, 8, (60, 60, 70, 255))
    c.rect((62, 110, 194, 214), (60, 60, 70, 255), 8)
    c.rect((74, 122, 182, 196), (255, 150, 60, 200), 6)
    c.line([(86, 104), (170, 104)], (150, 150, 160, 255), 5)
    c.rect((40, 40, 216, 60), (80, 80, 90, 255), 4)
    c.paste(emoji.fit(emoji.glyph("fire"), 34, 34), 128, 28)
    return c.done(CONTORNO)


def d_tavolo():
    c = tela()
    c.poly([(30, 100), (226, 100), (200, 130), (56, 130)], (190, 130, 70, 255), INK, 3)
    for x in (56, 90, 166, 200):
        c.rect((x - 7, 130, x + 7, 230 if x in (56, 200) else 200), (150, 100, 50, 255), 3, INK, 2)
    return c.done(CONTORNO)


def d_tappeto():
    c = tela()
    c.poly([(20, 170), (80, 80), (236, 80), (176, 170)], (190, 50, 60, 255), INK, 3)
    c.poly([(48, 158), (90, 94), (206, 94), (164, 158)], (240, 190, 70, 255))
    c.poly([(82, 146), (104, 108), (170, 108), (148, 146)], (40, 90, 170, 255))
    for i in range(8):
        x = 24 + i * 20
        c.line([(x, 172), (x - 6, 190)], (240, 200, 90, 255), 3)
    return c.done(CONTORNO)


def d_armadio():
    c = tela()
    c.rect((50, 20, 206, 226), (170, 110, 60, 255), 8, INK, 3)
    c.line([(128, 24), (128, 222)], INK, 3)
    c.circle(116, 124, 6, (240, 210, 90, 255))
    c.circle(140, 124, 6, (240, 210, 90, 255))
    c.rect((60, 30, 118, 214), None, 4, (130, 80, 40, 255), 3)
    c.rect((138, 30, 196, 214), None, 4, (130, 80, 40, 255), 3)
    c.rect((56, 226, 76, 240), INK, 2)
    c.rect((180, 226, 200, 240), INK, 2)
    return c.done(CONTORNO)


def d_libreria():
    c = tela()
    c.rect((40, 16, 216, 240), (160, 100, 50, 255), 6, INK, 3)
    colori = [(220, 60, 60, 255), (50, 120, 210, 255), (60, 170, 90, 255), (240, 190, 40, 255),
              (140, 80, 190, 255)]
    for r, y in enumerate((24, 96, 168)):
        c.rect((50, y, 206, y + 64), (110, 66, 30, 255))
        x = 56
        for k in range(6):
            w = 18 + (k * 7 + r * 5) % 10
            c.rect((x, y + 10 + (k % 2) * 6, x + w, y + 64), colori[(k + r) % 5], 2, INK, 1)
            x += w + 4
    return c.done(CONTORNO)


def maglia(c, colore, cappuccio=False, collo=True):
    c.poly([(80, 50), (176, 50), (230, 196), (200, 208), (184, 118), (184, 230), (72, 230), (72, 118), (56, 208),
            (26, 196)], colore, INK, 3)
    c.line([(28, 198), (56, 208)], INK, 8)
    c.line([(200, 208), (228, 198)], INK, 8)
    if cappuccio:
        c.ellipse((92, 22, 164, 78), colore, INK, 3)
        c.ellipse((108, 36, 148, 72), (60, 60, 70, 255))
        c.line([(118, 76), (116, 120)], (250, 250, 250, 255), 3)
        c.line([(138, 76), (140, 120)], (250, 250, 250, 255), 3)
        c.rect((96, 160, 160, 200), None, 8, INK, 2)
    elif collo:
        c.arc((100, 34, 156, 74), 0, 180, INK, 4)
    c.rect((72, 214, 184, 230), None, 0, INK, 2)


def d_maglione():
    c = tela()
    maglia(c, (40, 150, 120, 255))
    for y in (110, 150, 190):
        c.line([(84, y), (172, y)], (250, 250, 250, 160), 4)
    return c.done(CONTORNO)


def d_felpa():
    c = tela()
    maglia(c, (140, 150, 170, 255), cappuccio=True)
    return c.done(CONTORNO)


def d_gonna():
    c = tela()
    c.rect((82, 50, 174, 74), (40, 60, 140, 255), 4, INK, 3)
    c.poly([(82, 74), (174, 74), (220, 220), (36, 220)], (60, 90, 190, 255), INK, 3)
    for x in (90, 128, 166):
        c.line([(x + (x - 128) * 0.05, 80), (x + (x - 128) * 0.7, 214)], (40, 60, 140, 255), 3)
    return c.done(CONTORNO)


def d_salopette():
    c = tela()
    blu = (50, 100, 180, 255)
    c.rect((80, 50, 176, 130), blu, 6, INK, 3)
    c.line([(86, 56), (70, 14)], blu, 12)
    c.line([(170, 56), (186, 14)], blu, 12)
    c.poly([(70, 124), (186, 124), (196, 240), (136, 240), (128, 170), (120, 240), (60, 240)], blu, INK, 3)
    c.rect((108, 70, 148, 104), (70, 130, 210, 255), 4, INK, 2)
    for x in (88, 168):
        c.circle(x, 60, 6, (240, 200, 60, 255), INK, 2)
    return c.done(CONTORNO)


def d_lentiggini():
    c = tela()
    viso(c, capelli=(200, 90, 40, 255))
    for dx, dy in [(-40, 40), (-30, 30), (-48, 30), (-26, 46), (40, 40), (30, 30), (48, 30), (26, 46), (-6, 36),
                   (6, 30)]:
        c.circle(128 + dx, 128 + dy, 4, (190, 110, 60, 255))
    return c.done(CONTORNO)


def d_frangia():
    c = tela()
    viso(c, capelli=(60, 40, 30, 255), frangia=True)
    for x in range(64, 196, 14):
        c.line([(x, 80), (x, 92)], (40, 26, 20, 255), 2)
    return c.done(CONTORNO)


def d_baffi():
    c = tela()
    viso(c, capelli=(80, 60, 50, 255))
    for s in (-1, 1):
        c.poly([(128, 150), (128 + s * 20, 140), (128 + s * 54, 150), (128 + s * 60, 136), (128 + s * 62, 160),
                (128 + s * 24, 164)], (70, 50, 40, 255))
    return c.done(CONTORNO)


def d_cicatrice():
    c = tela()
    viso(c, capelli=(60, 40, 30, 255))
    c.line([(150, 96), (186, 160)], (190, 60, 70, 255), 5)
    for t in (0.25, 0.5, 0.75):
        x, y = 150 + 36 * t, 96 + 64 * t
        c.line([(x - 9, y + 5), (x + 9, y - 5)], (190, 60, 70, 255), 3)
    return c.done(CONTORNO)


def d_coda():
    c = tela()
    capelli = (230, 180, 60, 255)
    c.ellipse((168, 90, 236, 220), capelli, INK, 3)
    c.circle(178, 100, 12, (220, 60, 110, 255), INK, 2)
    viso(c, cx=118, capelli=capelli)
    return c.done(CONTORNO)


def figura(c, larghezza):
    c.circle(128, 44, 30, PELLE, INK, 3)
    c.ellipse((128 - larghezza, 76, 128 + larghezza, 196), (70, 130, 210, 255), INK, 3)
    for x in (112, 144):
        c.rect((x - 10, 186, x + 10, 244), (40, 50, 80, 255), 6, INK, 2)


def d_magro():
    c = tela()
    figura(c, 30)
    return c.done(CONTORNO)


def d_robusto():
    c = tela()
    figura(c, 82)
    return c.done(CONTORNO)


def d_sfogo():
    c = tela()
    viso(c, capelli=(60, 40, 30, 255))
    for dx, dy in [(-44, 20), (-30, 44), (-52, 48), (40, 24), (30, 48), (54, 44), (0, -30), (-20, -40), (22, -46),
                   (-10, 60), (14, 62)]:
        c.circle(128 + dx, 130 + dy, 7, (226, 50, 60, 255))
    return c.done(CONTORNO)


def d_gola():
    """A pained face over a neck with a red, sore throat."""
    c = tela()
    c.rect((96, 150, 160, 244), (246, 200, 120, 255), 10, INK, 3)
    c.ellipse((108, 180, 148, 224), (226, 50, 50, 235))
    c.paste(emoji.fit(emoji.glyph("confounded face"), 150, 150), 128, 96)
    c.paste(emoji.fit(emoji.glyph("collision"), 50, 50), 192, 200)
    return c.done(CONTORNO)


def d_pancia():
    c = tela()
    figura(c, 56)
    c.circle(128, 144, 22, (226, 60, 60, 200))
    c.paste(emoji.fit(emoji.glyph("collision"), 50, 50), 196, 120)
    c.paste(emoji.fit(emoji.glyph("confounded face"), 60, 60), 128, 44)
    return c.done(CONTORNO)


CIELO = (170, 214, 246, 255)
ERBA = (90, 170, 80, 255)
ACQUA = (50, 130, 220, 255)


def d_scogliera():
    c = tela()
    c.rect((16, 30, 240, 230), CIELO, 20)
    c.rect((16, 170, 240, 230), ACQUA, 20)
    c.poly([(16, 90), (140, 80), (150, 120), (136, 160), (156, 200), (150, 230), (16, 230)], (150, 130, 110, 255),
           INK, 3)
    c.poly([(16, 80), (142, 74), (140, 92), (16, 98)], ERBA)
    for y in (190, 210):
        c.arc((160, y - 10, 200, y + 10), 200, 340, (250, 250, 250, 255), 3)
    return c.done(CONTORNO)


def d_collina():
    c = tela()
    c.rect((16, 30, 240, 230), CIELO, 20)
    c.ellipse((-40, 110, 296, 380), ERBA, INK, 3)
    c.paste(emoji.fit(emoji.glyph("deciduous tree"), 56, 56), 128, 96)
    c.paste(emoji.fit(emoji.glyph("sun"), 50, 50), 200, 64)
    return c.done(CONTORNO)


def d_lago():
    c = tela()
    c.rect((16, 30, 240, 230), ERBA, 20)
    c.rect((16, 30, 240, 100), CIELO, 20)
    c.ellipse((36, 110, 220, 210), ACQUA, INK, 3)
    c.paste(emoji.fit(emoji.glyph("evergreen tree"), 50, 50), 40, 100)
    c.paste(emoji.fit(emoji.glyph("evergreen tree"), 60, 60), 216, 96)
    c.paste(emoji.fit(emoji.glyph("duck"), 40, 40), 128, 156)
    return c.done(CONTORNO)


def d_fiume():
    c = tela()
    c.rect((16, 30, 240, 230), ERBA, 20)
    pts_l = [(110, 30), (90, 80), (140, 130), (100, 180), (70, 230)]
    pts_r = [(140, 30), (130, 80), (190, 130), (160, 180), (150, 230)]
    c.poly(pts_l + list(reversed(pts_r)), ACQUA)
    c.paste(emoji.fit(emoji.glyph("deciduous tree"), 54, 54), 200, 64)
    c.paste(emoji.fit(emoji.glyph("deciduous tree"), 54, 54), 46, 150)
    return c.done(CONTORNO)


def d_valle():
    c = tela()
    c.rect((16, 30, 240, 230), CIELO, 20)
    c.poly([(16, 60), (128, 200), (240, 60), (240, 230), (16, 230)], (70, 150, 70, 255))
    c.poly([(16, 60), (70, 130), (16, 150)], (120, 120, 130, 255))
    c.poly([(240, 60), (186, 130), (240, 150)], (120, 120, 130, 255))
    c.poly([(16, 60), (40, 90), (16, 96)], (250, 250, 250, 255))
    c.poly([(240, 60), (216, 90), (240, 96)], (250, 250, 250, 255))
    c.poly([(118, 200), (138, 200), (150, 230), (106, 230)], ACQUA)
    return c.done(CONTORNO)


def d_cascata():
    c = tela()
    c.rect((16, 30, 240, 230), CIELO, 20)
    c.poly([(16, 60), (100, 60), (100, 230), (16, 230)], (130, 120, 110, 255), INK, 3)
    c.poly([(156, 60), (240, 60), (240, 230), (156, 230)], (130, 120, 110, 255), INK, 3)
    c.rect((100, 60, 156, 210), ACQUA)
    for x in (110, 128, 146):
        c.line([(x, 66), (x, 200)], (200, 230, 255, 255), 3)
    c.ellipse((70, 190, 186, 236), (120, 180, 240, 255))
    c.rect((16, 54, 100, 66), ERBA)
    c.rect((156, 54, 240, 66), ERBA)
    return c.done(CONTORNO)


def d_colonna():
    c = tela()
    bianco = (236, 232, 220, 255)
    c.rect((70, 20, 186, 44), bianco, 4, INK, 3)
    c.rect((86, 44, 170, 210), bianco, 0, INK, 3)
    for x in (104, 128, 152):
        c.line([(x, 50), (x, 204)], (190, 186, 176, 255), 4)
    c.rect((60, 210, 196, 236), bianco, 4, INK, 3)
    return c.done(CONTORNO)


DISEGNI = {n[2:]: f for n, f in globals().items() if n.startswith("d_")}

# -------------------------------------------------------------------------------- numbers, colours, family


def numero(v):
    img = emoji.card((LATO, LATO), "#ffffff", 0.14, 8, "#12355b")
    d = ImageDraw.Draw(img)
    dim = {1: 170, 2: 150, 3: 112}[len(str(v))]
    f = ImageFont.truetype(str(DEJAVU), dim)
    d.text((LATO / 2, LATO / 2 + 4), str(v), font=f, fill=BLU, anchor="mm")
    return img


def colore(nome):
    c = tela()
    col = emoji.colour(COLORI[nome])
    bordo = (120, 120, 130, 255) if nome == "white" else INK
    c.circle(128, 128, 104, col, bordo, 4)
    c.circle(92, 92, 18, (255, 255, 255, 90 if nome != "white" else 0))
    return c.done(CONTORNO)


# The family tree: grandparents above, dad and mother beside uncle and aunt, the children below; the named
# member (or members) is shown in full on an orange ring, the others faded.
ALBERO = {
    "grandfather": ("old man", 84, 40), "grandmother": ("old woman", 172, 40),
    "dad": ("man", 44, 128), "mother": ("woman", 108, 128), "uncle": ("man: beard", 168, 128),
    "aunt": ("woman: blond hair", 222, 128),
    "brother": ("boy", 48, 214), "me": ("child", 104, 214), "sister": ("girl", 160, 214),
}
FAMIGLIA = {"grandparents": {"grandfather", "grandmother"}, "parents": {"dad", "mother"}}


def famiglia(concetto):
    segnati = FAMIGLIA.get(concetto, {concetto})
    c = tela()
    linea = (150, 156, 170, 255)
    c.line([(84, 40), (172, 40)], linea, 4)
    c.line([(128, 40), (128, 90), (76, 90), (76, 128)], linea, 4)
    c.line([(128, 90), (195, 90), (195, 128)], linea, 4)
    c.line([(44, 128), (108, 128)], linea, 4)
    c.line([(168, 128), (222, 128)], linea, 4)
    c.line([(76, 128), (76, 176), (48, 176), (48, 214)], linea, 4)
    c.line([(76, 176), (160, 176), (160, 214)], linea, 4)
    c.line([(104, 176), (104, 214)], linea, 4)
    for membro, (g, x, y) in ALBERO.items():
        img = emoji.fit(emoji.glyph(g), 50, 50)
        if membro in segnati:
            c.circle(x, y, 31, (255, 255, 255, 255), ARANCIO, 5)
        else:
            img.putalpha(img.getchannel("A").point(lambda a: a * 45 // 100))
        c.paste(img, x, y)
    return c.done(CONTORNO)


def disegna(concetto):
    if concetto.startswith("n") and concetto[1:].isdigit():
        return numero(int(concetto[1:]))
    if concetto in COLORI:
        return colore(concetto)
    if concetto in ALBERO or concetto in FAMIGLIA:
        return famiglia(concetto)
    spec = CONCETTI[concetto]
    if isinstance(spec, str) and spec.startswith("draw:"):
        return DISEGNI[spec[5:]]()
    layers = spec if isinstance(spec, list) else [L(spec)]
    layers = [dict(lay, outline=0) for lay in layers]
    img = emoji.picture(layers, (LATO, LATO), 0.07)
    return emoji.outline(img, CONTORNO).resize((LATO, LATO), Image.LANCZOS)


def bersaglio():
    """The round target each picture stands on: a white board with a blue and an orange ring."""
    c = Canvas(300, 300)
    c.circle(150, 150, 140, (255, 255, 255, 255), BLU, 8)
    c.circle(150, 150, 124, None, ARANCIO, 10)
    c.circle(150, 150, 108, None, (90, 170, 230, 255), 5)
    return c.done(0)


def indicatore():
    """The marker that points out the right target after a wrong tap: an orange arrow pointing down."""
    c = Canvas(120, 120)
    c.poly([(36, 8), (84, 8), (84, 58), (108, 58), (60, 112), (12, 58), (36, 58)], ARANCIO,
           (255, 255, 255, 255), 6)
    return c.done(0)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--sheets", help="write one contact sheet per folder into this folder")
    ap.add_argument("--solo", help="only this language (Inglese, Francese, Spagnolo)")
    a = ap.parse_args(argv)
    scena = IMMAGINI / "DisciplineScolastiche" / "Lingue"
    emoji.save(bersaglio(), scena / "Bersaglio.png")
    emoji.save(indicatore(), scena / "Indicatore.png")
    fatti = {}
    scritti = 0
    for lingua in parole.LINGUE:
        if a.solo and lingua["lingua"] != a.solo:
            continue
        radice = IMMAGINI / "DisciplineScolastiche" / lingua["lingua"] / lingua["radice"]
        cartelle = {}
        for _, liste, nomi_cartelle, _ in lingua["categorie"]:
            for nome, cartella in zip(liste, nomi_cartelle):
                for w, concetto in lingua["liste"][nome]:
                    if concetto not in fatti:
                        fatti[concetto] = disegna(concetto)
                    out = radice / cartella / f"{w}.png"
                    emoji.save(fatti[concetto], out)
                    cartelle.setdefault(cartella, []).append(out)
                    scritti += 1
        if a.sheets:
            Path(a.sheets).mkdir(parents=True, exist_ok=True)
            for cartella, files in cartelle.items():
                emoji.contact_sheet(files, Path(a.sheets) / f"{lingua['lingua']}-{cartella}.png", cell=160,
                                    cols=10)
    print(f"{scritti} pictures from {len(fatti)} drawings")
    return 0


if __name__ == "__main__":
    sys.exit(main())
