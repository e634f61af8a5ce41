#!/usr/bin/env python3
"""Makes the three maps of the territories exercise (geography): the Italian regions, the European nations
and the continents, each as outlines for the pin's tip and as pictures.

    scripts/assets/make_territori_art.py               # installs the two npm packages in a temporary folder
    scripts/assets/make_territori_art.py --npm DIR     # or reads them from DIR/node_modules

Sources (npm packages, fetched by `npm install` into a temporary folder; nothing else is downloaded):
- @svg-maps/italy 2.0.0 (CC BY 4.0): the 20 regions as SVG paths, read with python3-svgelements;
- world-atlas 2.0.2 (ISC; Natural Earth data, public domain): countries-50m for Europe, countries-110m for
  the continents, TopoJSON decoded here.
The shapes are cut, merged and simplified with python3-shapely: Corsica is cut out of France and stands on
its own, far lands are clipped to the map's frame, the countries the list lacks (Slovakia, Turkey, the small
states, the neighbours around) are plain land without an outline, the continents are the 110m countries
grouped by the table below and merged (Russia split at the Urals, 60 degrees east).

Outputs, in world units of the exercise's scene (the camera shows 17.78 x 10 units, 108 pixels a unit at
1920 x 1080):
- assets/territori/<Mappa>.txt: a header line "sfondo|cx cy w h" (the map picture's box), then one line per
  territory in the list's order: "Nome|cx cy w h|px py|x,y x,y ...|x,y ..." (the box of its pictures, an
  inner point, then its rings: pieces, and holes inside them, by the even-odd rule);
- assets/images/DisciplineScolastiche/Geografia/Territori/<Mappa>/Sfondo.png: the sea, the plain land and
  every territory in its own colour with its border;
- .../<Mappa>/<Nome>/Evidenziato.png (the territory lit in yellow with a thick border, shown while the tip
  touches it and after a verdict) and Disabilitato.png (grey with white stripes: the hint has put it out of
  play);
- the pin's parts, the prompt cloud and the success star under .../Territori/.

Needs (Debian): python3-shapely, python3-svgelements, python3-pil, npm.
"""

import argparse
import json
import math
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

try:
    import shapely  # noqa: F401
    import svgelements  # noqa: F401
    from PIL import Image  # noqa: F401
except ImportError:
    if sys.executable != "/usr/bin/python3" and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3", *sys.argv])
    raise

import svgelements
from PIL import Image, ImageDraw, ImageFilter
from shapely.geometry import MultiPolygon, Point, Polygon, box
from shapely.ops import polylabel, unary_union

ROOT = Path(__file__).resolve().parents[2]
IMMAGINI = ROOT / "assets" / "images" / "DisciplineScolastiche" / "Geografia" / "Territori"
DATI = ROOT / "assets" / "territori"

PX = 108  # pixels per world unit at 1920 x 1080
SCHERMO = (17.7778, 10.0)  # the world the camera shows
# Where a map's territories go: below the prompt cloud (the pin's tip reaches y = 3.4 at most) and left of
# the pin's home on the right.
RIQUADRO = (-8.4, -4.65, 5.3, 3.2)  # x0, y0, x1, y1
SEMPLIFICA = 0.012  # simplification tolerance in world units (about a pixel)
AREA_MINIMA = 0.0015  # pieces smaller than this (square units) are dropped, unless a territory's only one

MARE = (168, 212, 240, 255)
MARE_SCURO = (141, 190, 226, 255)
TERRA = (233, 226, 204, 255)
BORDO = (70, 70, 78, 255)
EVIDENZIA = (255, 214, 64, 235)
EVIDENZIA_BORDO = (230, 110, 0, 255)
GRIGIO = (150, 154, 160, 255)

# Pastel fills; neighbours get different ones.
COLORI = [(246, 168, 150), (152, 206, 153), (160, 190, 238), (250, 210, 120), (200, 164, 222),
          (128, 208, 206), (240, 176, 206), (196, 220, 126)]

ITALIA = ["Abruzzo", "Basilicata", "Calabria", "Campania", "Emilia-Romagna", "Friuli-Venezia Giulia", "Lazio",
          "Liguria", "Lombardia", "Marche", "Molise", "Piemonte", "Puglia", "Sardegna", "Sicilia", "Toscana",
          "Trentino-Alto Adige", "Umbria", "Valle D'Aosta", "Veneto"]
NAZIONI = ["Albania", "Armenia", "Austria", "Azerbaijan", "Belgio", "Bielorussia", "Bosnia", "Bulgaria", "Corsica",
           "Croazia", "Danimarca", "Estonia", "Finlandia", "Francia", "Georgia", "Germania", "Grecia", "Irlanda",
           "Islanda", "Italia", "Kosovo", "Lettonia", "Lituania", "Lussemburgo", "Macedonia", "Moldavia",
           "Montenegro", "Norvegia", "Paesi Bassi", "Polonia", "Portogallo", "Regno Unito", "Repubblica Ceca",
           "Romania", "Russia", "Serbia", "Slovenia", "Spagna", "Svezia", "Svizzera", "Ucraina", "Ungheria"]
CONTINENTI = ["Africa", "America del nord", "America del sud", "Antartide", "Asia", "Europa", "Oceania"]

# The package's region ids, by the list's names.
ID_REGIONI = {"Abruzzo": "abruzzo", "Basilicata": "basilicata", "Calabria": "calabria", "Campania": "campania",
              "Emilia-Romagna": "emilia-romagna", "Friuli-Venezia Giulia": "friuli-venezia-giulia",
              "Lazio": "lazio", "Liguria": "liguria", "Lombardia": "lombardy", "Marche": "marche",
              "Molise": "molise", "Piemonte": "piedmont", "Puglia": "apulia", "Sardegna": "sardinia",
              "Sicilia": "sicily", "Toscana": "tuscany", "Trentino-Alto Adige": "trentino-south-tyrol",
              "Umbria": "umbria", "Valle D'Aosta": "aosta-valley", "Veneto": "veneto"}
# Natural Earth's names, by the list's names ("Corsica" is cut out of "France").
NOMI_NAZIONI = {"Albania": "Albania", "Armenia": "Armenia", "Austria": "Austria", "Azerbaijan": "Azerbaijan",
                "Belgio": "Belgium", "Bielorussia": "Belarus", "Bosnia": "Bosnia and Herz.", "Bulgaria": "Bulgaria",
                "Croazia": "Croatia", "Danimarca": "Denmark", "Estonia": "Estonia", "Finlandia": "Finland",
                "Francia": "France", "Georgia": "Georgia", "Germania": "Germany", "Grecia": "Greece",
                "Irlanda": "Ireland", "Islanda": "Iceland", "Italia": "Italy", "Kosovo": "Kosovo",
                "Lettonia": "Latvia", "Lituania": "Lithuania", "Lussemburgo": "Luxembourg",
                "Macedonia": "Macedonia", "Moldavia": "Moldova", "Montenegro": "Montenegro", "Norvegia": "Norway",
                "Paesi Bassi": "Netherlands", "Polonia": "Poland", "Portogallo": "Portugal",
                "Regno Unito": "United Kingdom", "Repubblica Ceca": "Czechia", "Romania": "Romania",
                "Russia": "Russia", "Serbia": "Serbia", "Slovenia": "Slovenia", "Spagna": "Spain",
                "Svezia": "Sweden", "Svizzera": "Switzerland", "Ucraina": "Ukraine", "Ungheria": "Hungary"}
CORSICA = box(8.4, 41.3, 9.7, 43.1)  # longitude and latitude around the island
CRIMEA = box(32.4, 44.3, 36.65, 46.25)  # the peninsula, west of the Kerch strait

# The continents of the 110m countries; a country not named here goes by the rule in continente().
EUROPA = {"Albania", "Austria", "Belarus", "Belgium", "Bosnia and Herz.", "Bulgaria", "Croatia", "Czechia",
          "Denmark", "Estonia", "Finland", "France", "Germany", "Greece", "Hungary", "Iceland", "Ireland", "Italy",
          "Kosovo", "Latvia", "Lithuania", "Luxembourg", "Macedonia", "Moldova", "Montenegro", "Netherlands",
          "Norway", "Poland", "Portugal", "Romania", "Serbia", "Slovakia", "Slovenia", "Spain", "Sweden",
          "Switzerland", "Ukraine", "United Kingdom"}
AFRICA = {"Algeria", "Angola", "Benin", "Botswana", "Burkina Faso", "Burundi", "Cameroon", "Central African Rep.",
          "Chad", "Congo", "Côte d'Ivoire", "Dem. Rep. Congo", "Djibouti", "Egypt", "Eq. Guinea", "Eritrea",
          "Ethiopia", "Gabon", "Gambia", "Ghana", "Guinea", "Guinea-Bissau", "Kenya", "Lesotho", "Liberia", "Libya",
          "Madagascar", "Malawi", "Mali", "Mauritania", "Morocco", "Mozambique", "Namibia", "Niger", "Nigeria",
          "Rwanda", "S. Sudan", "Senegal", "Sierra Leone", "Somalia", "Somaliland", "South Africa", "Sudan",
          "Tanzania", "Togo", "Tunisia", "Uganda", "W. Sahara", "Zambia", "Zimbabwe", "eSwatini"}
AMERICA_SUD = {"Argentina", "Bolivia", "Brazil", "Chile", "Colombia", "Ecuador", "Falkland Is.", "Guyana",
               "Paraguay", "Peru", "Suriname", "Uruguay", "Venezuela", "Trinidad and Tobago"}
AMERICA_NORD = {"Bahamas", "Belize", "Canada", "Costa Rica", "Cuba", "Dominican Rep.", "El Salvador", "Greenland",
                "Guatemala", "Haiti", "Honduras", "Jamaica", "Mexico", "Nicaragua", "Panama", "Puerto Rico",
                "United States of America"}
OCEANIA = {"Australia", "Fiji", "New Caledonia", "New Zealand", "Papua New Guinea", "Solomon Is.", "Vanuatu"}
ANTARTIDE = {"Antarctica", "Fr. S. Antarctic Lands"}


def continente(nome):
    for insieme, c in ((EUROPA, "Europa"), (AFRICA, "Africa"), (AMERICA_SUD, "America del sud"),
                       (AMERICA_NORD, "America del nord"), (OCEANIA, "Oceania"), (ANTARTIDE, "Antartide")):
        if nome in insieme:
            return c
    return "Asia"  # the rest of the 110m countries lie in Asia (Russia is split first)


# ---------------------------------------------------------------- sources

def pacchetti_npm(cartella):
    if cartella:
        return Path(cartella) / "node_modules"
    tmp = Path(tempfile.mkdtemp(prefix="territori_npm_"))
    subprocess.run(["npm", "install", "--no-save", "--no-audit", "--no-fund", "--prefix", str(tmp),
                    "@svg-maps/italy@2.0.0", "world-atlas@2.0.2"], check=True, stdout=subprocess.DEVNULL)
    return tmp / "node_modules"


def regioni_svg(moduli):
    testo = (moduli / "@svg-maps" / "italy" / "index.js").read_text(encoding="utf-8")
    dati = json.loads(testo[testo.index("{"):testo.rindex("}") + 1])
    regioni = {}
    for luogo in dati["locations"]:
        anelli = []
        for sotto in svgelements.Path(luogo["path"]).as_subpaths():
            punti = [(p.x, -p.y) for p in svgelements.Path(sotto).as_points()]  # y upwards
            if len(punti) >= 3:
                anelli.append(Polygon(punti).buffer(0))
        regioni[luogo["id"]] = unary_union(anelli)
    return regioni


def topojson(percorso):
    """Countries of a TopoJSON file as shapely geometries in longitude and latitude, by name."""
    t = json.loads(percorso.read_text(encoding="utf-8"))
    sx, sy = t["transform"]["scale"]
    tx, ty = t["transform"]["translate"]
    archi = []
    for arco in t["arcs"]:
        x = y = 0
        punti = []
        for dx, dy in arco:
            x += dx
            y += dy
            punti.append((x * sx + tx, y * sy + ty))
        archi.append(punti)

    def anello(indici):
        punti = []
        for i in indici:
            a = archi[i] if i >= 0 else archi[~i][::-1]
            punti.extend(a if not punti else a[1:])
        return punti

    def poligono(anelli):
        esterno, buchi = anello(anelli[0]), [anello(b) for b in anelli[1:]]
        salta = any(abs(b[0] - a[0]) > 180 for r in [esterno, *buchi] for a, b in zip(r, r[1:]))
        polare = min(y for _, y in esterno) < -80  # Antarctica: its ring already runs along the edge
        if not salta or polare:
            return Polygon(esterno, buchi).buffer(0)
        # A shape across the 180th meridian (Chukotka, Fiji): unwrapped east of it, then cut back in two.
        def est(r):
            return [(x + 360 if x < 0 else x, y) for x, y in r]
        intero = Polygon(est(esterno), [est(b) for b in buchi]).buffer(0)
        ovest = intero.intersection(box(-180, -90, 180, 90))
        oltre = trasforma(intero.intersection(box(180, -90, 540, 90)), lambda x, y: (x - 360, y))
        return unary_union([ovest, oltre])

    paesi = {}
    for g in t["objects"]["countries"]["geometries"]:
        if g["type"] == "Polygon":
            forma = poligono(g["arcs"])
        elif g["type"] == "MultiPolygon":
            forma = unary_union([poligono(p) for p in g["arcs"]])
        else:
            continue
        nome = g["properties"]["name"]
        paesi[nome] = unary_union([paesi[nome], forma]) if nome in paesi else forma
    return paesi


# ---------------------------------------------------------------- projections

def trasforma(forma, f):
    def anello(coords):
        return [f(x, y) for x, y in coords]

    def pol(p):
        return Polygon(anello(p.exterior.coords), [anello(i.coords) for i in p.interiors])

    if forma.is_empty:
        return forma
    parti = [forma] if forma.geom_type == "Polygon" else list(forma.geoms)
    return unary_union([pol(p).buffer(0) for p in parti if p.geom_type == "Polygon"])


def lambert_europa(lon, lat):
    """Lambert azimuthal equal-area centred on 10 E, 52 N (Europe's usual map), in radians of the sphere."""
    l0, f0 = math.radians(10), math.radians(52)
    l, f = math.radians(lon), math.radians(lat)
    k = math.sqrt(2 / (1 + math.sin(f0) * math.sin(f) + math.cos(f0) * math.cos(f) * math.cos(l - l0)))
    return (k * math.cos(f) * math.sin(l - l0),
            k * (math.cos(f0) * math.sin(f) - math.sin(f0) * math.cos(f) * math.cos(l - l0)))


def natural_earth(lon, lat):
    """The Natural Earth projection's polynomials (Šavrič, Jenny, Patterson, Petrovič, Hurni 2011)."""
    l, f = math.radians(lon), math.radians(lat)
    f2 = f * f
    f4 = f2 * f2
    x = l * (0.8707 - 0.131979 * f2 + f4 * (-0.013791 + f4 * (0.003971 * f2 - 0.001529 * f4)))
    y = f * (1.007226 + f2 * (0.015085 + f4 * (-0.044475 + 0.028874 * f2 - 0.005916 * f4)))
    return x, y


def adatta(forme, cornice=None, riquadro=RIQUADRO):
    """Scales and moves the shapes (or the frame) into the map's box, keeping proportions."""
    x0, y0, x1, y1 = (cornice or unary_union(list(forme.values()))).bounds
    bx0, by0, bx1, by1 = riquadro
    s = min((bx1 - bx0) / (x1 - x0), (by1 - by0) / (y1 - y0))
    cx, cy = (bx0 + bx1) / 2, (by0 + by1) / 2
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    return lambda x, y: (cx + (x - mx) * s, cy + (y - my) * s)


def pulisci(forma, tieni_una=True):
    """Simplified, small pieces dropped (the largest one always kept)."""
    forma = forma.simplify(SEMPLIFICA, preserve_topology=True).buffer(0)
    parti = [forma] if forma.geom_type == "Polygon" else [p for p in getattr(forma, "geoms", [])
                                                           if p.geom_type == "Polygon"]
    parti = sorted(parti, key=lambda p: -p.area)
    tenute = [p for p in parti if p.area >= AREA_MINIMA]
    if not tenute and parti and tieni_una:
        tenute = parti[:1]
    return MultiPolygon(tenute) if len(tenute) > 1 else (tenute[0] if tenute else Polygon())


# ---------------------------------------------------------------- pictures

def pixel(x, y, origine):
    ox, oy = origine
    return ((x - ox) * PX, (oy - y) * PX)


def poligoni(forma):
    if forma.is_empty:
        return []
    return [forma] if forma.geom_type == "Polygon" else [p for p in forma.geoms if p.geom_type == "Polygon"]


def riempi(draw, forma, origine, colore, bordo=None, spessore=0):
    """Fills the shape (holes left as they were) and draws its border; `draw` is an ImageDraw whose image
    is reached as draw.im's owner (passed as the pair (image, draw))."""
    img, d = draw
    if colore is not None:
        maschera = Image.new("L", img.size, 0)
        dm = ImageDraw.Draw(maschera)
        for p in poligoni(forma):
            dm.polygon([pixel(x, y, origine) for x, y in p.exterior.coords], fill=255)
            for buco in p.interiors:
                dm.polygon([pixel(x, y, origine) for x, y in buco.coords], fill=0)
        if isinstance(colore, int):
            img.paste(colore, (0, 0), maschera)
        else:
            strato = Image.new(img.mode, img.size, tuple(colore))
            img.paste(strato, (0, 0), maschera)
    if bordo:
        for p in poligoni(forma):
            for a in [p.exterior, *p.interiors]:
                d.line([pixel(x, y, origine) for x, y in a.coords], fill=bordo, width=spessore, joint="curve")


def scatola_di(forma, margine=0.06):
    x0, y0, x1, y1 = forma.bounds
    return x0 - margine, y0 - margine, x1 + margine, y1 + margine


def immagine_territorio(forma, tipo):
    x0, y0, x1, y1 = scatola_di(forma)
    w, h = max(1, round((x1 - x0) * PX)), max(1, round((y1 - y0) * PX))
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = (img, ImageDraw.Draw(img))
    if tipo == "Evidenziato":
        riempi(d, forma, (x0, y1), EVIDENZIA, EVIDENZIA_BORDO, 5)
    else:
        riempi(d, forma, (x0, y1), GRIGIO)
        # White stripes across the grey, then the border.
        maschera = Image.new("L", (w, h), 0)
        riempi((maschera, ImageDraw.Draw(maschera)), forma, (x0, y1), 255)
        strisce = Image.new("L", (w, h), 0)
        ds = ImageDraw.Draw(strisce)
        for k in range(-h, w, 16):
            ds.line([(k, h), (k + h, 0)], fill=255, width=5)
        img.paste((236, 238, 240, 255), (0, 0), Image.composite(strisce, Image.new("L", (w, h), 0), maschera))
        riempi(d, forma, (x0, y1), None, (90, 92, 98, 255), 3)
    return img, ((x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0)


def colori_vicini(forme):
    """A colour per territory, neighbours (nearer than a few pixels) apart; each its own when few."""
    nomi = list(forme)
    if len(nomi) <= len(COLORI):
        return {n: COLORI[i] for i, n in enumerate(nomi)}
    scelti = {}
    for n in sorted(nomi, key=lambda n: -forme[n].area):
        vicini = {scelti[m] for m in scelti if forme[n].distance(forme[m]) < 0.05}
        libero = [c for c in COLORI if c not in vicini]
        scelti[n] = (libero or COLORI)[len(scelti) % len(libero or COLORI)] if not libero else libero[0]
    return scelti


def sfondo(territori, terra_semplice, griglia):
    w, h = round(SCHERMO[0] * PX), round(SCHERMO[1] * PX)
    origine = (-SCHERMO[0] / 2, SCHERMO[1] / 2)
    img = Image.new("RGBA", (w, h), MARE)
    for linea in griglia:  # meridians and parallels, faint, under the land
        ImageDraw.Draw(img).line([pixel(x, y, origine) for x, y in linea], fill=MARE_SCURO, width=2)
    # A soft shore: the land's shadow a little larger, then the land.
    tutta = unary_union([*territori.values(), terra_semplice])
    ombra = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    riempi((ombra, ImageDraw.Draw(ombra)), tutta.buffer(0.05), origine, (120, 170, 210, 200))
    img.alpha_composite(ombra.filter(ImageFilter.GaussianBlur(6)))
    d = (img, ImageDraw.Draw(img))
    riempi(d, terra_semplice, origine, TERRA)
    colori = colori_vicini(territori)
    for nome, forma in territori.items():
        riempi(d, forma, origine, colori[nome] + (255,))
    for forma in territori.values():
        riempi(d, forma, origine, None, BORDO, 2)
    return img


def anelli(forma):
    righe = []
    for p in poligoni(forma):
        for a in [p.exterior, *p.interiors]:
            righe.append(" ".join(f"{x:.3f},{y:.3f}" for x, y in list(a.coords)[:-1]))
    return righe


def senza_sovrapposizioni(territori):
    """Neighbours simplified one by one overlap a little along their border: the smaller keeps the strip,
    so a point lies in one territory at most."""
    fatti = []
    out = {}
    for nome in sorted(territori, key=lambda n: territori[n].area):
        forma = territori[nome]
        if fatti:
            forma = pulisci(forma.difference(unary_union(fatti)).buffer(0))
        out[nome] = forma
        fatti.append(forma)
    return out


def scrivi_mappa(cartella, ordine, territori, terra_semplice, griglia, titolo):
    territori = senza_sovrapposizioni(territori)
    (IMMAGINI / cartella).mkdir(parents=True, exist_ok=True)
    DATI.mkdir(parents=True, exist_ok=True)
    sfondo(territori, terra_semplice, griglia).save(IMMAGINI / cartella / "Sfondo.png", optimize=True)
    righe = [f"# {titolo}: made by scripts/assets/make_territori_art.py (world units; rings by the even-odd rule)",
             f"sfondo|0 0 {SCHERMO[0]:.4f} {SCHERMO[1]:.4f}"]
    for nome in ordine:
        forma = territori[nome]
        (IMMAGINI / cartella / nome).mkdir(parents=True, exist_ok=True)
        for tipo in ("Evidenziato", "Disabilitato"):
            img, scatola = immagine_territorio(forma, tipo)
            img.save(IMMAGINI / cartella / nome / f"{tipo}.png", optimize=True)
        # The point of the largest piece farthest from its edges, for the tests and the flows (within the
        # pin tip's reach: below y = 3.3).
        grande = max(poligoni(forma), key=lambda p: p.area)
        raggiungibile = grande.intersection(box(-9, -4.5, 9, 3.3))
        if raggiungibile.geom_type != "Polygon":
            raggiungibile = max(poligoni(raggiungibile), key=lambda p: p.area)
        interno = polylabel(raggiungibile, tolerance=0.002)
        cx, cy, w, h = scatola
        righe.append("|".join([nome, f"{cx:.3f} {cy:.3f} {w:.3f} {h:.3f}", f"{interno.x:.3f} {interno.y:.3f}",
                               *anelli(forma)]))
    (DATI / f"{cartella}.txt").write_text("\n".join(righe) + "\n", encoding="utf-8")
    punti = sum(len(r.split(" ")) for r in righe[2:])
    print(f"{cartella}: {len(ordine)} territori, {punti} vertici")


def griglia_di(proiezione, f, lon, lat):
    linee = []
    for lo in lon:
        linee.append([f(*proiezione(lo, la)) for la in frange(lat[0], lat[-1], 1)])
    for la in lat:
        linee.append([f(*proiezione(lo, la)) for lo in frange(lon[0], lon[-1], 1)])
    return linee


def frange(a, b, passo):
    n = int(round((b - a) / passo))
    return [a + i * passo for i in range(n + 1)]


# ---------------------------------------------------------------- the three maps

def italia(moduli):
    svg = regioni_svg(moduli)
    f = adatta(svg)
    territori = {n: pulisci(trasforma(svg[ID_REGIONI[n]], f)) for n in ITALIA}
    scrivi_mappa("Italia", ITALIA, territori, Polygon(), [], "Regioni italiane")


def europa(moduli):
    paesi = topojson(moduli / "world-atlas" / "countries-50m.json")
    francia = paesi["France"]
    paesi["Corsica"] = francia.intersection(CORSICA)
    paesi["France"] = francia.difference(CORSICA)
    # Crimea is drawn with Ukraine, as Italian school maps draw it.
    crimea = paesi["Russia"].intersection(CRIMEA)
    paesi["Ukraine"] = unary_union([paesi["Ukraine"], crimea])
    paesi["Russia"] = paesi["Russia"].difference(CRIMEA)
    nomi = dict(NOMI_NAZIONI, Corsica="Corsica")
    # Everything near enough to show, projected; then cut to the screen.
    vicino = box(-45, 20, 110, 85)
    angoli = [lambert_europa(-24.5, 64), lambert_europa(25.5, 71.2), lambert_europa(-9.5, 36.2),
              lambert_europa(26, 34.8), lambert_europa(50.5, 40)]
    xs, ys = [a[0] for a in angoli], [a[1] for a in angoli]
    f = adatta(None, box(min(xs), min(ys), max(xs), max(ys)))
    schermo = box(-SCHERMO[0] / 2, -SCHERMO[1] / 2, SCHERMO[0] / 2, SCHERMO[1] / 2)

    def proietta(forma):
        return trasforma(trasforma(forma.intersection(vicino), lambert_europa), f).intersection(schermo)

    territori = {n: pulisci(proietta(paesi[nomi[n]])) for n in NAZIONI}
    vicini = [proietta(forma) for nome, forma in paesi.items() if nome not in nomi.values() and
              forma.intersects(vicino)]
    terra = pulisci(unary_union(vicini), tieni_una=False)
    griglia = [[p for p in linea if -9 < p[0] < 9 and -5.2 < p[1] < 5.2]
               for linea in griglia_di(lambert_europa, f, frange(-40, 100, 10), frange(20, 80, 10))]
    scrivi_mappa("NazioniEuropee", NAZIONI, territori, terra, [g for g in griglia if len(g) > 1],
                 "Nazioni europee")


def continenti(moduli):
    paesi = topojson(moduli / "world-atlas" / "countries-110m.json")
    russia = paesi.pop("Russia")
    ovest = box(-180, -90, 60, 90)
    gruppi = {c: [] for c in CONTINENTI}
    gruppi["Europa"].append(russia.intersection(ovest))
    gruppi["Asia"].append(russia.difference(ovest))
    for nome, forma in paesi.items():
        gruppi[continente(nome)].append(forma)
    # Antarctica's pole would run along the bottom edge: cut at 85 S, as world maps do.
    tondo = box(-180, -85, 180, 84)
    proiettati = {c: trasforma(unary_union(g).intersection(tondo), natural_earth) for c, g in gruppi.items()}
    f = adatta(proiettati)
    territori = {c: pulisci(trasforma(p, f)) for c, p in proiettati.items()}
    griglia = griglia_di(natural_earth, f, frange(-180, 180, 30), frange(-60, 60, 30))
    scrivi_mappa("Continenti", CONTINENTI, territori, Polygon(), griglia, "Continenti")


# ---------------------------------------------------------------- the pin and the cloud

def pin():
    """The pin: a red head with a light spot on a grey needle whose point is at the picture's bottom."""
    w, h = 96, 160
    img = Image.new("RGBA", (w * 4, h * 4), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    s = 4
    d.polygon([(44 * s, 78 * s), (52 * s, 78 * s), (48 * s, 158 * s)], fill=(110, 112, 120, 255))
    d.ellipse([8 * s, 4 * s, 88 * s, 84 * s], fill=(220, 38, 48, 255), outline=(140, 16, 26, 255), width=4 * s)
    d.ellipse([26 * s, 18 * s, 46 * s, 38 * s], fill=(255, 170, 170, 255))
    img = img.resize((w, h), Image.LANCZOS)
    img.save(IMMAGINI / "Pin.png", optimize=True)
    # The held mark: a soft ring around the head.
    a = Image.new("RGBA", (512, 512), (0, 0, 0, 0))
    d = ImageDraw.Draw(a)
    d.ellipse([40, 40, 472, 472], outline=(255, 255, 255, 230), width=36)
    a.resize((128, 128), Image.LANCZOS).save(IMMAGINI / "Presa.png", optimize=True)
    # The tip marker: a small white dot with a dark rim, where the tip touches land.
    a = Image.new("RGBA", (256, 256), (0, 0, 0, 0))
    d = ImageDraw.Draw(a)
    d.ellipse([24, 24, 232, 232], fill=(255, 255, 255, 255), outline=(40, 40, 48, 255), width=28)
    a.resize((32, 32), Image.LANCZOS).save(IMMAGINI / "Punta.png", optimize=True)
    # The wrong mark: a red cross on a white disc.
    a = Image.new("RGBA", (512, 512), (0, 0, 0, 0))
    d = ImageDraw.Draw(a)
    d.ellipse([16, 16, 496, 496], fill=(255, 255, 255, 255), outline=(200, 30, 40, 255), width=28)
    d.line([(150, 150), (362, 362)], fill=(220, 38, 48, 255), width=64)
    d.line([(362, 150), (150, 362)], fill=(220, 38, 48, 255), width=64)
    a.resize((112, 112), Image.LANCZOS).save(IMMAGINI / "Sbagliato.png", optimize=True)
    # The success effect's star.
    a = Image.new("RGBA", (256, 256), (0, 0, 0, 0))
    d = ImageDraw.Draw(a)
    punte = []
    for i in range(10):
        r = 120 if i % 2 == 0 else 50
        t = math.pi / 2 + i * math.pi / 5
        punte.append((128 + r * math.cos(t), 128 - r * math.sin(t)))
    d.polygon(punte, fill=(255, 255, 255, 255))
    a.resize((64, 64), Image.LANCZOS).save(IMMAGINI / "Stella.png", optimize=True)


def nuvoletta():
    """The prompt cloud: a white cloud of round puffs with a soft grey rim, wide enough for a long name."""
    w, h = 1100, 200
    s = 2
    img = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    sagoma = Image.new("L", (w * s, h * s), 0)
    ds = ImageDraw.Draw(sagoma)
    ds.rounded_rectangle([40 * s, 50 * s, (w - 40) * s, (h - 24) * s], radius=60 * s, fill=255)
    for i in range(9):
        cx = 110 + i * (w - 220) / 8
        r = 62 if i % 2 else 76
        ds.ellipse([(cx - r) * s, (78 - r) * s, (cx + r) * s, (78 + r) * s], fill=255)
    bordo = sagoma.filter(ImageFilter.MaxFilter(9))
    img.paste((150, 160, 176, 255), (0, 0), bordo)
    img.paste((255, 255, 255, 255), (0, 0), sagoma)
    img.resize((w, h), Image.LANCZOS).save(IMMAGINI / "Nuvoletta.png", optimize=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--npm", help="a folder whose node_modules holds the two packages")
    args = parser.parse_args()
    moduli = pacchetti_npm(args.npm)
    IMMAGINI.mkdir(parents=True, exist_ok=True)
    italia(moduli)
    europa(moduli)
    continenti(moduli)
    pin()
    nuvoletta()
    return 0


if __name__ == "__main__":
    sys.exit(main())
