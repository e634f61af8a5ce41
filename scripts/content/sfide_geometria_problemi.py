"""Generators of the geometry challenge's problem files ("Sfida 2" of each lower-secondary year): two steps
where the first files ask one (a side from the perimeter, then the area; a leg from Pythagoras, then the
perimeter). Each takes a seeded `random.Random` and returns one question with its right option first.
"""

from sfide_numeri import raccolta
from sfide_geometria import TERNE, gradi

# --- Secondaria I: perimeters and angles ---


def lato_mancante(r):
    a, b = r.randint(4, 18), r.randint(2, 12)
    if a == b:
        a += 1
    p = 2 * (a + b)
    return raccolta(r, f"Un rettangolo ha il perimetro di {p} cm e un lato di {a} cm. Quanto misura l'altro lato?",
                    b, [p - a, p // 2, p - 2 * a, b + 2], "cm")


def perimetro_regolare(r):
    lati, nome = r.choice([(5, "un pentagono regolare"), (6, "un esagono regolare"), (8, "un ottagono regolare"),
                           (10, "un decagono regolare"), (3, "un triangolo equilatero"), (4, "un quadrato")])
    l = r.randint(3, 15)  # noqa: E741
    if r.random() < 0.5:
        return raccolta(r, f"Qual è il perimetro di {nome} con il lato di {l} cm?", lati * l,
                        [(lati - 1) * l, (lati + 1) * l, l * l, lati + l], "cm")
    return raccolta(r, f"{nome[0].upper() + nome[1:]} ha il perimetro di {lati * l} cm. Quanto misura il lato?",
                    l, [lati * l // 2 if lati * l % 2 == 0 else l + 2, l + 1, lati * l - lati, lati], "cm")


def isoscele(r):
    if r.random() < 0.5:
        vertice = 2 * r.randint(10, 70)
        base = (180 - vertice) // 2
        return raccolta(r, f"In un triangolo isoscele l'angolo al vertice misura {vertice}°. Quanto misura "
                           "ciascun angolo alla base?", gradi(base),
                        [gradi(180 - vertice), gradi(vertice // 2), gradi(90 - vertice // 2 + 10), gradi(base + 10)])
    base = r.randint(30, 80)
    vertice = 180 - 2 * base
    return raccolta(r, f"In un triangolo isoscele ogni angolo alla base misura {base}°. Quanto misura l'angolo al "
                       "vertice?", gradi(vertice),
                    [gradi(180 - base), gradi(90 - base), gradi(base), gradi(vertice + 10)])


def opposti(r):
    a = r.randint(20, 160)
    if a == 90:
        a = 70
    if r.random() < 0.5:
        return raccolta(r, f"Due rette si incontrano e uno degli angoli misura {a}°. Quanto misura l'angolo opposto "
                           "al vertice?", gradi(a),
                        [gradi(180 - a), gradi(360 - a), gradi(90 - a if a < 90 else a - 90)])
    return raccolta(r, f"Due rette si incontrano e uno degli angoli misura {a}°. Quanto misura ciascuno degli "
                       "angoli accanto?", gradi(180 - a), [gradi(a), gradi(360 - a), gradi(180 - a + 10)])


def esterno(r):
    a, b = r.randint(30, 80), r.randint(25, 75)
    return raccolta(r, f"In un triangolo due angoli misurano {a}° e {b}°. Quanto misura l'angolo esterno al terzo "
                       "vertice?", gradi(a + b), [gradi(180 - a - b), gradi(360 - a - b), gradi(a + b - 10)])


def cornice(r):
    a, b = r.randint(20, 60), r.randint(15, 45)
    if a == b:
        a += 5
    m = 2 * (a + b)
    return raccolta(r, f"Quanti cm di nastro servono per girare intorno a un quadro di {a} cm per {b} cm?", m,
                    [a * b, a + b, m + a, 4 * a], "cm")


def recinto(r):
    # The side a multiple of the spacing, so there is a post at every corner.
    paletti = r.choice([2, 3, 4, 5])
    lato = paletti * r.randint(3, 8)
    passi = lato * 4 // paletti
    return raccolta(r, f"Un orto quadrato ha il lato di {lato} m. Quanti paletti servono per recintarlo, uno ogni "
                       f"{paletti} m?", passi, [passi + 1, lato // paletti, lato * 4, passi - 1])


# --- Secondaria II: areas in two steps, Pythagoras in problems ---


def area_da_perimetro(r):
    if r.random() < 0.5:
        l = r.randint(3, 15)  # noqa: E741
        return raccolta(r, f"Un quadrato ha il perimetro di {4 * l} cm. Qual è la sua area?", l * l,
                        [4 * l, (4 * l) ** 2 // 16 + l, 16 * l, 2 * l * l], "cm²")
    a, b = r.randint(4, 15), r.randint(2, 10)
    if a == b:
        a += 1
    return raccolta(r, f"Un rettangolo ha il perimetro di {2 * (a + b)} cm e un lato di {a} cm. Qual è la sua area?",
                    a * b, [a * 2 * (a + b), a * (2 * (a + b) - a), a + b, a * b + a], "cm²")


def area_triangolo_rettangolo(r):
    a, b, c = r.choice(TERNE)
    if r.random() < 0.5:
        return raccolta(r, f"Un triangolo rettangolo ha i cateti di {a} cm e {b} cm. Qual è la sua area?", a * b // 2,
                        [a * b, a * c // 2 if a * c % 2 == 0 else a * c, a + b + c, (a + b) * 2], "cm²")
    return raccolta(r, f"Un triangolo rettangolo ha i cateti di {a} cm e {b} cm. Qual è il suo perimetro?", a + b + c,
                    [a + b, 2 * (a + b), a * b // 2, a + b + c + 2], "cm")


def perimetro_da_cateto(r):
    a, b, c = r.choice(TERNE)
    return raccolta(r, f"Un triangolo rettangolo ha l'ipotenusa di {c} cm e un cateto di {a} cm. Qual è il suo "
                       "perimetro?", a + b + c, [a + c, 2 * a + c, a + b + c + 1, a * b // 2], "cm")


def rombo_lato(r):
    a, b, c = r.choice(TERNE[:6])
    d1, d2 = 2 * a, 2 * b
    return raccolta(r, f"Un rombo ha le diagonali di {d1} cm e {d2} cm. Quanto misura il suo lato?", c,
                    [d1 + d2, (d1 + d2) // 2, 2 * c, c + 1], "cm")


def pavimento(r):
    a, b = r.randint(3, 8), r.randint(2, 6)
    prezzo = r.choice([10, 15, 20, 25, 30])
    return raccolta(r, f"Una stanza di {a} m per {b} m si pavimenta a {prezzo} euro al m². Quanto si spende?",
                    a * b * prezzo, [2 * (a + b) * prezzo, a * b + prezzo, a * b * prezzo // 2 if prezzo % 2 == 0
                                     else a * b * prezzo + prezzo, (a + b) * prezzo], "euro")


def piastrelle(r):
    lato_p = r.choice([20, 25, 50])
    a, b = r.randint(2, 5), r.randint(2, 4)
    n = (a * 100 // lato_p) * (b * 100 // lato_p)
    return raccolta(r, f"Quante piastrelle quadrate di {lato_p} cm servono per coprire un pavimento di {a} m per "
                       f"{b} m?", n, [n // 2, n * 2, (a + b) * 100 // lato_p, a * b], "")


def scala(r):
    a, b, c = r.choice([(6, 8, 10), (5, 12, 13), (9, 12, 15), (8, 15, 17), (12, 16, 20)])
    return raccolta(r, f"Una scala lunga {c} dm è appoggiata a un muro e il suo piede è a {a} dm dal muro. A che "
                       "altezza arriva?", b, [c - a, c + a, c, b + 1], "dm")


# --- Secondaria III: solids in two steps ---


def spigolo_da_volume(r):
    l = r.randint(2, 10)  # noqa: E741
    return raccolta(r, f"Un cubo ha il volume di {l ** 3} cm³. Quanto misura il suo spigolo?", l,
                    [l ** 3 // 3 if l ** 3 % 3 == 0 else l + 2, l * l, l + 1, 3 * l], "cm")


def area_parallelepipedo(r):
    a, b, c = r.randint(2, 9), r.randint(2, 7), r.randint(2, 8)
    t = 2 * (a * b + b * c + a * c)
    return raccolta(r, f"Qual è l'area totale di un parallelepipedo di {a} cm × {b} cm × {c} cm?", t,
                    [a * b * c, a * b + b * c + a * c, 2 * (a + b + c), t + 2 * a * b], "cm²")


def cilindro_laterale(r):
    raggio, h = r.randint(2, 8), r.randint(3, 12)
    return raccolta(r, f"Qual è l'area laterale di un cilindro con raggio {raggio} cm e altezza {h} cm? (in π)",
                    f"{2 * raggio * h}π cm²",
                    [f"{raggio * h}π cm²", f"{raggio * raggio * h}π cm²",
                     f"{2 * raggio * h + 2 * raggio * raggio}π cm²", f"{2 * raggio * h} cm²"])


def apotema_cono(r):
    a, b, c = r.choice(TERNE[:6])
    return raccolta(r, f"Un cono ha il raggio di base di {a} cm e l'altezza di {b} cm. Quanto misura l'apotema?", c,
                    [a + b, b - a if b > a else a - b + 2, c + 1, a * b // 2], "cm")


def acqua(r):
    a, b, c = r.randint(2, 8), r.randint(2, 6), r.randint(2, 5)
    v = a * b * c
    return raccolta(r, f"Una vasca è lunga {a} dm, larga {b} dm e alta {c} dm. Quanti litri d'acqua contiene piena?",
                    v, [v * 10, 2 * (a * b + b * c + a * c), a + b + c, v // 10 if v >= 20 else v + 10], "litri")


def peso_acqua(r):
    l = r.randint(2, 6)  # noqa: E741
    return raccolta(r, f"Un litro d'acqua pesa 1 kg. Quanto pesa l'acqua che riempie un cubo di spigolo {l} dm?",
                    l ** 3, [l * l, 6 * l * l, l ** 3 * 10, 3 * l], "kg")


def volume_prisma(r):
    a, b, c = r.choice(TERNE[:6])
    h = r.randint(3, 12)
    base = a * b // 2
    return raccolta(r, f"Un prisma alto {h} cm ha per base un triangolo rettangolo di cateti {a} cm e {b} cm. Qual "
                       "è il suo volume?", base * h,
                    [a * b * h, (a + b + c) * h, base + h, base * h // 2 if base * h % 2 == 0 else base * h + h],
                    "cm³")


def cubo_raddoppiato(r):
    l = r.randint(2, 6)  # noqa: E741
    return raccolta(r, f"Un cubo ha lo spigolo di {l} cm. Di quanti cm³ cresce il volume se lo spigolo raddoppia?",
                    (2 * l) ** 3 - l ** 3, [l ** 3, (2 * l) ** 3, 2 * l ** 3, 3 * l ** 3 + 1], "cm³")
