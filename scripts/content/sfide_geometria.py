"""Challenge questions of geometry, lower secondary I to III (primary school has no geometry tab: its
geometry is part of mathematics).

  Secondaria I   angles, triangles and polygons, perimeters, units of length
  Secondaria II  areas of the polygons, Pythagoras' theorem, units of area, equivalent figures
  Secondaria III the circle, solids, volumes and surfaces, capacity, Euler's formula, the Cartesian plane

Measures come from seeded tables (the same run always writes the same files); the wrong options are the
usual slips (area for perimeter, the radius for the diameter, a missing half). Facts that are not
computed are written out below, one question each.
"""

import random
from fractions import Fraction as F

from sfide import Sfida, d
from sfide_numeri import domande, n, raccolta

MATERIA = "Geometria"
ISTRUZIONI = ("Ogni squadra gioca nella sua metà dello schermo.\\n"
              "Se serve, disegnate la figura su un foglio, poi toccate la risposta giusta.\\n"
              "Vince la squadra che risponde bene a più domande.")
PI = F(314, 100)
# Pythagorean triples (leg, leg, hypotenuse).
TERNE = [(3, 4, 5), (6, 8, 10), (5, 12, 13), (8, 15, 17), (9, 12, 15), (7, 24, 25), (12, 16, 20), (20, 21, 29),
         (15, 20, 25), (10, 24, 26), (12, 35, 37), (9, 40, 41)]
POLIGONI = [(3, "un triangolo"), (4, "un quadrilatero"), (5, "un pentagono"), (6, "un esagono"), (7, "un ettagono"),
            (8, "un ottagono"), (9, "un ennagono"), (10, "un decagono"), (12, "un dodecagono")]


def gradi(x):
    return f"{x}°"


# --- Secondaria I ---

def complementare(r):
    a = r.randint(12, 78)
    return raccolta(r, f"Qual è il complementare di un angolo di {a}°?", gradi(90 - a),
                    [gradi(180 - a), gradi(90 + a), gradi(100 - a), gradi(80 - a)])


def supplementare(r):
    a = r.randint(25, 155)
    return raccolta(r, f"Qual è il supplementare di un angolo di {a}°?", gradi(180 - a),
                    [gradi(90 - a) if a < 90 else gradi(360 - a), gradi(190 - a), gradi(170 - a), gradi(360 - a)])


def terzo_angolo(r):
    a, b = r.randint(25, 85), r.randint(25, 85)
    c = 180 - a - b
    return raccolta(r, f"In un triangolo due angoli misurano {a}° e {b}°. Quanto misura il terzo?", gradi(c),
                    [gradi(360 - a - b), gradi(90 - min(a, b)), gradi(c + 10), gradi(a + b)])


def somma_angoli(r):
    lati, nome = r.choice(POLIGONI[1:])
    s = (lati - 2) * 180
    return raccolta(r, f"Quanto fa la somma degli angoli interni di {nome}?", gradi(s),
                    [gradi(lati * 180), gradi(s - 180), gradi(s + 180), gradi(360)])


def angolo_regolare(r):
    lati, nome = r.choice([(3, "un triangolo equilatero"), (4, "un quadrato"), (5, "un pentagono regolare"),
                           (6, "un esagono regolare"), (8, "un ottagono regolare"), (10, "un decagono regolare")])
    a = (lati - 2) * 180 // lati
    return raccolta(r, f"Quanto misura ciascun angolo interno di {nome}?", gradi(a),
                    [gradi(360 // lati), gradi((lati - 2) * 180), gradi(a + 10), gradi(180 - a), gradi(a - 10)])


def perimetro_rettangolo(r):
    a, b = r.randint(3, 15), r.randint(2, 12)
    if a == b:
        a += 1
    return raccolta(r, f"Qual è il perimetro di un rettangolo con i lati di {a} cm e {b} cm?", 2 * (a + b),
                    [a * b, a + b, 2 * a + b, 4 * a], "cm")


def perimetro_quadrato(r):
    l = r.randint(3, 25)  # noqa: E741
    if r.random() < 0.5:
        return raccolta(r, f"Qual è il perimetro di un quadrato con il lato di {l} cm?", 4 * l,
                        [l * l, 2 * l, 4 * l + 4, 3 * l], "cm")
    return raccolta(r, f"Un quadrato ha il perimetro di {4 * l} cm. Quanto misura il lato?", l,
                    [2 * l, 4 * l - 4, l + 4, l * 4], "cm")


def perimetro_triangolo(r):
    if r.random() < 0.5:
        l = r.randint(4, 20)  # noqa: E741
        return raccolta(r, f"Quanto misura il perimetro di un triangolo equilatero di lato {l} cm?", 3 * l,
                        [2 * l, 4 * l, l * l, 3 * l + 3], "cm")
    base, lato = r.randint(4, 12), r.randint(7, 15)
    return raccolta(r, f"Un triangolo isoscele ha la base di {base} cm e i lati obliqui di {lato} cm. "
                       "Quanto misura il perimetro?", base + 2 * lato,
                    [2 * base + lato, base + lato, base * lato, 3 * lato], "cm")


def lunghezze(r):
    k = r.randint(0, 3)
    if k == 0:
        m = F(r.randint(11, 95), 10)
        return raccolta(r, f"Quanti centimetri sono {n(m)} m?", m * 100, [m * 10, m * 1000, m / 100], "cm")
    if k == 1:
        km = F(r.randint(12, 95), 10)
        return raccolta(r, f"Quanti metri sono {n(km)} km?", km * 1000, [km * 100, km * 10, km * 10000], "m")
    if k == 2:
        cm = F(r.randint(11, 99), 10)
        return raccolta(r, f"Quanti millimetri sono {n(cm)} cm?", cm * 10, [cm * 100, cm / 10, cm * 1000], "mm")
    cm = r.randint(120, 980)
    return raccolta(r, f"Quanti metri sono {cm} cm?", F(cm, 100), [F(cm, 10), F(cm, 1000), cm * 100], "m")


FATTI_I = [
    d("Come si chiama un triangolo con tre lati uguali?", "equilatero", "isoscele", "scaleno", "rettangolo"),
    d("Come si chiama un triangolo con due lati uguali?", "isoscele", "equilatero", "scaleno", "ottusangolo"),
    d("Come si chiama un triangolo con tre lati diversi?", "scaleno", "isoscele", "equilatero", "acutangolo"),
    d("Come si chiama un triangolo con un angolo di 90°?", "rettangolo", "ottusangolo", "acutangolo", "equilatero"),
    d("Come si chiama un triangolo con un angolo ottuso?", "ottusangolo", "acutangolo", "rettangolo", "equilatero"),
    d("Un angolo di 120° è...", "ottuso", "acuto", "retto", "piatto"),
    d("Un angolo di 35° è...", "acuto", "ottuso", "retto", "piatto"),
    d("Un angolo di 180° si chiama...", "angolo piatto", "angolo retto", "angolo giro", "angolo ottuso"),
    d("Un angolo di 360° si chiama...", "angolo giro", "angolo piatto", "angolo retto", "angolo acuto"),
    d("Due rette che non si incontrano mai si dicono...", "parallele", "perpendicolari", "incidenti", "oblique"),
    d("Due rette che si incontrano formando quattro angoli retti si dicono...", "perpendicolari", "parallele",
      "coincidenti", "oblique"),
    d("Quanti lati ha un esagono?", "6", "5", "7", "8"),
    d("Quanti lati ha un ottagono?", "8", "6", "10", "12"),
    d("Quanti lati ha un pentagono?", "5", "4", "6", "7"),
    d("Quante diagonali ha un quadrato?", "2", "4", "1", "0"),
    d("Quante diagonali ha un pentagono?", "5", "2", "10", "3"),
    d("Quante diagonali ha un triangolo?", "0", "1", "3", "2"),
    d("Dove si incontrano le tre altezze di un triangolo?", "nell'ortocentro", "nel baricentro", "nell'incentro",
      "nel circocentro"),
    d("Dove si incontrano le tre mediane di un triangolo?", "nel baricentro", "nell'ortocentro", "nell'incentro",
      "nel circocentro"),
    d("Dove si incontrano le tre bisettrici di un triangolo?", "nell'incentro", "nel baricentro", "nell'ortocentro",
      "nel vertice"),
    d("Con quali lati si può costruire un triangolo?", "3 cm, 4 cm e 5 cm", "2 cm, 3 cm e 6 cm", "1 cm, 1 cm e 3 cm",
      "4 cm, 5 cm e 10 cm"),
    d("Quale quadrilatero ha quattro lati uguali e quattro angoli retti?", "il quadrato", "il rombo", "il rettangolo",
      "il trapezio"),
    d("Quale quadrilatero ha quattro lati uguali ma angoli non retti?", "il rombo", "il quadrato", "il rettangolo",
      "il trapezio"),
    d("Quante coppie di lati paralleli ha un trapezio?", "una", "due", "nessuna", "tre"),
    d("La bisettrice di un angolo lo divide in...", "due angoli uguali", "tre angoli uguali", "due angoli retti",
      "due angoli diversi"),
    d("Un segmento è una parte di retta limitata da...", "due punti", "un punto", "tre punti", "due rette"),
]


# --- Secondaria II ---

def area_rettangolo(r):
    a, b = r.randint(3, 15), r.randint(2, 12)
    if a == b:
        b += 1
    return raccolta(r, f"Qual è l'area di un rettangolo con i lati di {a} cm e {b} cm?", a * b,
                    [2 * (a + b), a + b, a * b // 2 if a * b % 2 == 0 else a * b + 1, a * b * 2], "cm²")


def area_quadrato(r):
    l = r.randint(3, 15)  # noqa: E741
    if r.random() < 0.5:
        return raccolta(r, f"Qual è l'area di un quadrato con il lato di {l} cm?", l * l, [4 * l, 2 * l, l * l + l],
                        "cm²")
    return raccolta(r, f"Un quadrato ha l'area di {l * l} cm². Quanto misura il lato?", l,
                    [l * l // 2, l * l // 4 if l * l % 4 == 0 else l + 2, l + 1, 2 * l], "cm")


def area_triangolo(r):
    b, h = r.randint(4, 20), r.randint(3, 14)
    if b * h % 2:
        b += 1
    if r.random() < 0.6:
        return raccolta(r, f"Qual è l'area di un triangolo con base {b} cm e altezza {h} cm?", b * h // 2,
                        [b * h, b + h, b * h // 2 + b], "cm²")
    a = b * h // 2
    return raccolta(r, f"Un triangolo ha l'area di {a} cm² e la base di {b} cm. Quanto misura l'altezza?", h,
                    [a // b if a // b != h else h + 2, 2 * a, a - b, h + 1], "cm")


def area_parallelogramma(r):
    b, h = r.randint(5, 18), r.randint(3, 12)
    return raccolta(r, f"Qual è l'area di un parallelogramma con base {b} cm e altezza {h} cm?", b * h,
                    [b * h // 2 if b * h % 2 == 0 else b * h + h, 2 * (b + h), b + h], "cm²")


def area_rombo(r):
    d1, d2 = r.randint(4, 16), r.randint(3, 12)
    if d1 * d2 % 2:
        d1 += 1
    if d1 == d2:
        d1 += 2
    return raccolta(r, f"Qual è l'area di un rombo con le diagonali di {d1} cm e {d2} cm?", d1 * d2 // 2,
                    [d1 * d2, d1 + d2, 2 * (d1 + d2)], "cm²")


def area_trapezio(r):
    B, b, h = r.randint(8, 20), r.randint(3, 7), r.randint(2, 10)
    if (B + b) * h % 2:
        h += 1
    return raccolta(r, f"Un trapezio ha le basi di {B} cm e {b} cm e l'altezza di {h} cm. Qual è la sua area?",
                    (B + b) * h // 2, [(B + b) * h, B * b * h // 2 if B * b * h % 2 == 0 else B * b * h,
                                       (B - b) * h // 2 if (B - b) * h % 2 == 0 else B * h, B + b + h], "cm²")


def ipotenusa(r):
    a, b, c = r.choice(TERNE)
    return raccolta(r, f"In un triangolo rettangolo i cateti misurano {a} cm e {b} cm. Quanto misura l'ipotenusa?",
                    c, [a + b, b + 1, c + 1, a * b // 2, c - 1], "cm")


def cateto(r):
    a, b, c = r.choice(TERNE)
    if r.random() < 0.5:
        a, b = b, a
    return raccolta(r, f"In un triangolo rettangolo l'ipotenusa misura {c} cm e un cateto {a} cm. Quanto misura "
                       "l'altro cateto?", b, [c - a, c + a, b + 1, b - 1], "cm")


def diagonale_rettangolo(r):
    a, b, c = r.choice(TERNE[:9])
    return raccolta(r, f"Un rettangolo ha i lati di {a} cm e {b} cm. Quanto misura la sua diagonale?", c,
                    [a + b, 2 * (a + b), c + 2, a * b], "cm")


def unita_aree(r):
    k = r.randint(0, 2)
    if k == 0:
        x = r.randint(2, 9)
        return raccolta(r, f"Quanti cm² sono {x} dm²?", x * 100, [x * 10, x * 1000, x * 10000], "cm²")
    if k == 1:
        x = r.randint(2, 9)
        return raccolta(r, f"Quanti dm² sono {x} m²?", x * 100, [x * 10, x * 1000, x], "dm²")
    x = r.randint(2, 9) * 100
    return raccolta(r, f"Quanti m² sono {n(x * 100)} cm²?", F(x, 100), [x, x * 10, F(x, 10)], "m²")


FATTI_II = [
    d("In un triangolo rettangolo, come si chiama il lato opposto all'angolo retto?", "ipotenusa", "cateto", "base",
      "altezza"),
    d("Il teorema di Pitagora vale nei triangoli...", "rettangoli", "equilateri", "ottusangoli", "isosceli"),
    d("Quale di queste terne è pitagorica?", "5, 12, 13", "4, 5, 6", "2, 3, 4", "6, 8, 12"),
    d("Due figure con la stessa area si dicono...", "equivalenti", "congruenti", "simili", "parallele"),
    d("Due figure che si sovrappongono perfettamente si dicono...", "congruenti", "equivalenti", "opposte",
      "perpendicolari"),
    d("Se raddoppi il lato di un quadrato, la sua area diventa...", "4 volte più grande", "2 volte più grande",
      "8 volte più grande", "uguale"),
    d("Come si calcola l'area di un rombo?", "diagonale × diagonale : 2", "lato × lato", "base × altezza : 2",
      "lato × 4"),
    d("Come si calcola l'area di un triangolo?", "base × altezza : 2", "base × altezza", "lato × 3",
      "base + altezza"),
    d("Come si calcola l'area di un trapezio?", "(B + b) × h : 2", "B × b × h", "(B + b) × h", "B × h : 2"),
    d("Quanto misura la diagonale di un quadrato di lato 1 m?", "circa 1,41 m", "2 m", "1 m", "circa 1,73 m"),
    d("Due triangoli simili hanno i lati in rapporto 2. In che rapporto sono le aree?", "4", "2", "8", "1"),
    d("Quanti m² sono un ettaro?", "10.000 m²", "1000 m²", "100 m²", "100.000 m²"),
    d("Due figure simili hanno...", "gli angoli uguali", "l'area uguale", "il perimetro uguale",
      "i lati uguali"),
]


# --- Secondaria III ---

def circonferenza(r):
    raggio = r.randint(2, 12)
    if r.random() < 0.5:
        return raccolta(r, f"Quanto è lunga la circonferenza di raggio {raggio} cm? (π = 3,14)", 2 * PI * raggio,
                        [PI * raggio * raggio, PI * raggio, 2 * raggio, PI * raggio * 4], "cm")
    return raccolta(r, f"Quanto è lunga la circonferenza di diametro {2 * raggio} cm? (in π)",
                    f"{2 * raggio}π cm", [f"{4 * raggio}π cm", f"{raggio}π cm", f"{raggio * raggio}π cm",
                                          f"{2 * raggio} cm"])


def area_cerchio(r):
    raggio = r.randint(2, 10)
    if r.random() < 0.5:
        return raccolta(r, f"Qual è l'area del cerchio di raggio {raggio} cm? (π = 3,14)", PI * raggio * raggio,
                        [2 * PI * raggio, PI * raggio, PI * 4 * raggio * raggio], "cm²")
    return raccolta(r, f"Qual è l'area del cerchio di raggio {raggio} cm? (in π)", f"{raggio * raggio}π cm²",
                    [f"{2 * raggio}π cm²", f"{raggio}π cm²", f"{4 * raggio * raggio}π cm²",
                     f"{raggio * raggio} cm²"])


def cubo(r):
    l = r.randint(2, 10)  # noqa: E741
    if r.random() < 0.5:
        return raccolta(r, f"Qual è il volume di un cubo di spigolo {l} cm?", l ** 3,
                        [l * l, 6 * l * l, 3 * l, 12 * l], "cm³")
    return raccolta(r, f"Qual è l'area totale di un cubo di spigolo {l} cm?", 6 * l * l,
                    [4 * l * l, l ** 3, l * l, 12 * l], "cm²")


def parallelepipedo(r):
    a, b, c = r.randint(2, 10), r.randint(2, 8), r.randint(2, 9)
    return raccolta(r, f"Qual è il volume di un parallelepipedo di {a} cm × {b} cm × {c} cm?", a * b * c,
                    [a + b + c, 2 * (a * b + b * c + a * c), a * b, a * b * c // 2 if a * b * c % 2 == 0
                     else a * b * c + a], "cm³")


def cilindro(r):
    raggio, h = r.randint(2, 6), r.randint(3, 10)
    return raccolta(r, f"Qual è il volume di un cilindro con raggio {raggio} cm e altezza {h} cm? (in π)",
                    f"{raggio * raggio * h}π cm³", [f"{2 * raggio * h}π cm³", f"{raggio * h}π cm³",
                                                    f"{4 * raggio * raggio * h}π cm³", f"{raggio * raggio * h} cm³"])


def cono(r):
    raggio, h = r.randint(2, 6), 3 * r.randint(1, 4)
    v = raggio * raggio * h // 3
    return raccolta(r, f"Qual è il volume di un cono con raggio {raggio} cm e altezza {h} cm? (in π)",
                    f"{v}π cm³", [f"{raggio * raggio * h}π cm³", f"{raggio * h}π cm³", f"{v * 2}π cm³",
                                  f"{v} cm³"])


def sfera(r):
    raggio = r.choice([3, 6, 9])
    v = 4 * raggio ** 3 // 3
    if r.random() < 0.5:
        return raccolta(r, f"Qual è il volume di una sfera di raggio {raggio} cm? (in π)", f"{v}π cm³",
                        [f"{4 * raggio * raggio}π cm³", f"{raggio ** 3}π cm³", f"{v * 3}π cm³", f"{v} cm³"])
    raggio = r.randint(2, 10)
    return raccolta(r, f"Qual è l'area della superficie di una sfera di raggio {raggio} cm? (in π)",
                    f"{4 * raggio * raggio}π cm²", [f"{raggio * raggio}π cm²", f"{2 * raggio * raggio}π cm²",
                                                     f"{4 * raggio}π cm²", f"{4 * raggio ** 3 // 3}π cm²"])


def capacita(r):
    k = r.randint(0, 2)
    if k == 0:
        l = r.randint(2, 6)  # noqa: E741
        return raccolta(r, f"Quanti litri d'acqua contiene un cubo di spigolo {l} dm?", l ** 3,
                        [l * l, 6 * l * l, l ** 3 * 10], "litri")
    if k == 1:
        x = r.randint(2, 9)
        return raccolta(r, f"Quanti cm³ sono {x} litri?", x * 1000, [x * 100, x * 10, x * 10000], "cm³")
    x = r.randint(2, 9)
    return raccolta(r, f"Quanti litri sono {x} m³?", x * 1000, [x * 100, x * 10, x], "litri")


def distanza(r):
    a, b, c = r.choice(TERNE[:6])
    x0, y0 = r.randint(-3, 4), r.randint(-3, 4)
    return raccolta(r, f"Qual è la distanza tra i punti A({x0}; {y0}) e B({x0 + a}; {y0 + b})?", c,
                    [a + b, c + 1, abs(a - b) + 1 if abs(a - b) + 1 != c else c + 2, a * b])


FATTI_III = [
    d("Quante facce ha un cubo?", "6", "8", "4", "12"),
    d("Quanti spigoli ha un cubo?", "12", "8", "6", "24"),
    d("Quanti vertici ha un cubo?", "8", "6", "12", "4"),
    d("Quanti vertici ha una piramide a base quadrata?", "5", "4", "8", "6"),
    d("Quante facce ha un prisma a base triangolare?", "5", "6", "3", "9"),
    d("Quante facce ha un tetraedro?", "4", "3", "6", "8"),
    d("Nella formula di Eulero, facce + vertici - spigoli fa...", "2", "0", "1", "4"),
    d("Quale solido nasce facendo ruotare un rettangolo attorno a un lato?", "il cilindro", "il cono", "la sfera",
      "il cubo"),
    d("Quale solido nasce facendo ruotare un triangolo rettangolo attorno a un cateto?", "il cono", "il cilindro",
      "la piramide", "la sfera"),
    d("Quale solido nasce facendo ruotare un semicerchio attorno al diametro?", "la sfera", "il cono",
      "il cilindro", "il cubo"),
    d("Il diametro di una circonferenza è...", "il doppio del raggio", "la metà del raggio", "uguale al raggio",
      "il triplo del raggio"),
    d("Un angolo alla circonferenza è ... dell'angolo al centro corrispondente", "la metà", "il doppio", "uguale",
      "un terzo"),
    d("Quale poligono regolare ha il lato uguale al raggio della circonferenza circoscritta?", "l'esagono",
      "il quadrato", "il pentagono", "il triangolo"),
    d("Quanti litri sono 1 dm³?", "1 litro", "10 litri", "100 litri", "1000 litri"),
    d("Come si chiama la retta che tocca una circonferenza in un solo punto?", "tangente", "secante", "esterna",
      "diametro"),
    d("Il valore di π è circa...", "3,14", "2,14", "3,41", "1,57"),
    d("Quale solido non è un poliedro?", "il cilindro", "il cubo", "la piramide", "il prisma"),
]


ISTRUZIONI_PROBLEMI = ("Ogni squadra gioca nella sua metà dello schermo.\\n"
                       "Sono problemi in due passaggi: disegnate la figura, scrivete i dati e poi toccate la "
                       "risposta giusta.\\nVince la squadra che risponde bene a più domande.")


def _problemi(anno, titolo, generatori, quante):
    seme = f"{MATERIA}/Secondaria/{anno}/Sfida 2"
    return Sfida("Secondaria", anno, MATERIA, "Sfida 2", titolo, domande(seme, generatori, quante),
                 ISTRUZIONI_PROBLEMI)


def _sfida(anno, titolo, generatori, quante, fatti, seme_fatti):
    seme = f"{MATERIA}/Secondaria/{anno}/Sfida 1"
    scelti = list(fatti)
    random.Random(seme_fatti).shuffle(scelti)
    qs = domande(seme, generatori, quante - len(scelti))
    # Computed and written questions alternate, so a short game still mixes both.
    tutte = []
    while qs or scelti:
        if qs:
            tutte.append(qs.pop(0))
        if scelti:
            tutte.append(scelti.pop(0))
    return Sfida("Secondaria", anno, MATERIA, "Sfida 1", titolo, tutte, ISTRUZIONI)


def sfide():
    import sfide_geometria_problemi as pb  # it takes the triples and the degree text from here
    return [
        _sfida("I", "Angoli, triangoli e poligoni",
               [complementare, supplementare, terzo_angolo, somma_angoli, angolo_regolare, perimetro_rettangolo,
                perimetro_quadrato, perimetro_triangolo, lunghezze], 52, FATTI_I, "I"),
        _sfida("II", "Aree e teorema di Pitagora",
               [area_rettangolo, area_quadrato, area_triangolo, area_parallelogramma, area_rombo, area_trapezio,
                ipotenusa, cateto, diagonale_rettangolo, unita_aree], 45, FATTI_II, "II"),
        _sfida("III", "Cerchio, solidi e volumi",
               [circonferenza, area_cerchio, cubo, parallelepipedo, cilindro, cono, sfera, capacita, distanza],
               45, FATTI_III, "III"),
        _problemi("I", "Problemi con perimetri e angoli",
                  [pb.lato_mancante, pb.perimetro_regolare, pb.isoscele, pb.opposti, pb.esterno, pb.cornice,
                   pb.recinto, lunghezze], 32),
        _problemi("II", "Problemi con aree e Pitagora",
                  [pb.area_da_perimetro, pb.area_triangolo_rettangolo, pb.perimetro_da_cateto, pb.rombo_lato,
                   pb.pavimento, pb.piastrelle, pb.scala, ipotenusa], 32),
        _problemi("III", "Problemi con i solidi",
                  [pb.spigolo_da_volume, pb.area_parallelepipedo, pb.cilindro_laterale, pb.apotema_cono, pb.acqua,
                   pb.peso_acqua, pb.volume_prisma, pb.cubo_raddoppiato], 32),
    ]
