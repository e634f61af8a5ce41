"""Generators of the primary-school mathematics challenge questions (years I to V): each takes a seeded
`random.Random` and returns one question with its right option first (see sfide_matematica.py)."""

from fractions import Fraction as F
from math import gcd, isqrt

from sfide_numeri import art, dec, euro, fr, n, raccolta

OGGETTI = [("caramelle", "mangia", True), ("figurine", "regala", True), ("biglie", "perde", True),
           ("matite", "presta", True), ("palloncini", "fa scoppiare", False), ("biscotti", "mangia", False)]
NOMI = ["Luca", "Sara", "Marco", "Giulia", "Anna", "Paolo", "Elena", "Davide", "Chiara", "Matteo"]


# --- Primaria I: numbers to 20 ---

def p1_addizione(r):
    a = r.randint(1, 10)
    b = r.randint(1, 20 - a)
    s = a + b
    return raccolta(r, f"Quanto fa {a} + {b}?", s, [s + 1, s - 1, abs(a - b) if a != b else s + 2, s + 2])


def p1_sottrazione(r):
    a = r.randint(5, 20)
    b = r.randint(1, a - 1)
    s = a - b
    return raccolta(r, f"Quanto fa {a} - {b}?", s, [s + 1, s - 1, a + b, s + 2])


def p1_dopo(r):
    x = r.randint(1, 19)
    if r.random() < 0.5:
        return raccolta(r, f"Quale numero viene subito dopo {art(x)}?", x + 1, [x - 1, x + 2, x, x + 10])
    x += 1
    return raccolta(r, f"Quale numero viene subito prima {art(x, 'del')}?", x - 1, [x + 1, x - 2, x, x + 10])


def p1_maggiore(r):
    soglia = r.randint(6, 16)
    giusta = r.randint(soglia + 1, 20)
    minori = r.sample(range(1, soglia + 1), 3)
    return raccolta(r, f"Quale di questi numeri è maggiore di {soglia}?", giusta, minori)


def p1_decine(r):
    x = r.randint(11, 19)
    u = x - 10
    return raccolta(r, f"Com'è fatto il numero {x}?", f"1 decina e {u} unità",
                    [f"{u} decine e 1 unità", f"1 decina e {u + 1} unità", f"{x} decine",
                     f"1 decina e {u - 1} unità"])


def p1_doppio(r):
    x = r.randint(2, 10)
    return raccolta(r, f"Qual è il doppio di {x}?", 2 * x, [x + 1, 2 * x + 1, 2 * x - 1, x + 2])


def p1_problema(r):
    nome = r.choice(NOMI)
    cosa, verbo, femminile = r.choice(OGGETTI)
    quante, altre = ("Quante", "altre") if femminile else ("Quanti", "altri")
    a = r.randint(6, 20)
    b = r.randint(1, a - 2)
    if r.random() < 0.5:
        return raccolta(r, f"{nome} ha {a} {cosa} e ne {verbo} {b}. {quante} gliene restano?", a - b,
                        [a + b, a - b + 1, a - b - 1, b])
    a = r.randint(2, 10)
    b = r.randint(2, 20 - a)
    return raccolta(r, f"{nome} ha {a} {cosa} e ne riceve {altre} {b}. {quante} ne ha adesso?", a + b,
                    [a + b - 1, a + b + 1, abs(a - b) if a != b else a + b + 2, a + b + 2])


def p1_completa(r):
    a = r.randint(1, 15)
    s = r.randint(a + 2, 20)
    b = s - a
    return raccolta(r, f"Quanto manca a {a} per arrivare a {s}?", b, [s + a, b + 1, b - 1, s])


# --- Primaria II: numbers to 100 ---

def p2_addizione(r):
    a = r.randint(12, 68)
    b = r.randint(11, 99 - a)
    s = a + b
    senza_riporto = (a // 10 + b // 10) * 10 + (a % 10 + b % 10) % 10
    return raccolta(r, f"Quanto fa {a} + {b}?", s, [senza_riporto, s + 1, s - 1, s + 10, s - 10])


def p2_sottrazione(r):
    a = r.randint(30, 99)
    b = r.randint(11, a - 5)
    s = a - b
    rovescia = (a // 10 - b // 10) * 10 + abs(a % 10 - b % 10)
    return raccolta(r, f"Quanto fa {a} - {b}?", s, [rovescia, s + 1, s - 1, s + 10, s - 10])


def p2_tabellina(r):
    a = r.choice([2, 3, 4, 5, 10])
    b = r.randint(2, 10)
    if r.random() < 0.5:
        a, b = b, a
    p = a * b
    return raccolta(r, f"Quanto fa {a} × {b}?", p, [p + a, p - a, p + b, a + b, p + 1])


def p2_cifre(r):
    dd, u = r.randint(2, 9), r.randint(1, 9)
    if dd == u:
        u = (u % 9) + 1
    x = 10 * dd + u
    if r.random() < 0.5:
        return raccolta(r, f"Quale numero ha {dd} decine e {u} unità?", x, [10 * u + dd, dd + u, 100 * dd + u])
    return raccolta(r, f"Quante decine ci sono nel numero {x}?", dd, [u, x, dd + 1, 10])


def p2_meta(r):
    x = 2 * r.randint(3, 25)
    return raccolta(r, f"Qual è la metà di {x}?", x // 2, [2 * x, x // 2 + 1, x // 2 - 1, x - 2])


def p2_pari(r):
    x = 2 * r.randint(5, 48) + 1
    return raccolta(r, f"Quale numero pari viene subito dopo {art(x)}?", x + 1, [x + 2, x - 1, x + 3, x])


def p2_cento(r):
    a = r.randint(11, 89)
    b = 100 - a
    return raccolta(r, f"Quanto bisogna aggiungere a {a} per arrivare a 100?", b,
                    [b + 10, b - 10, b + 1, b - 1, 100 + a])


def p2_problema(r):
    nome = r.choice(NOMI)
    k = r.randint(0, 2)
    if k == 0:
        a, b = r.randint(25, 80), r.randint(8, 19)
        return raccolta(r, f"{nome} ha {a} figurine e ne regala {b}. Quante ne ha ora?", a - b,
                        [a + b, a - b + 10, a - b - 1, a - b + 1])
    if k == 1:
        g, c = r.choice([2, 3, 4, 5]), r.randint(3, 9)
        return raccolta(r, f"In un'aiuola ci sono {c} file di {g} fiori. Quanti fiori ci sono?", g * c,
                        [g + c, g * c + g, g * c - c, g * c + 1])
    a, b = r.randint(15, 50), r.randint(12, 45)
    return raccolta(r, f"In classe ci sono {a} quaderni e ne arrivano {b}. Quanti sono in tutto?", a + b,
                    [a + b - 10, a + b + 1, abs(a - b), a + b - 1])


# --- Primaria III: numbers to 1000 ---

def p3_tabellina(r):
    a, b = r.randint(6, 9), r.randint(3, 10)
    if r.random() < 0.5:
        a, b = b, a
    p = a * b
    return raccolta(r, f"Quanto fa {a} × {b}?", p, [p + a, p - a, p + b, p - b, a + b, p + 1])


def p3_divisione(r):
    b, q = r.randint(2, 9), r.randint(3, 10)
    a = b * q
    return raccolta(r, f"Quanto fa {a} : {b}?", q, [q + 1, q - 1, a - b, b, q + 2])


def p3_addizione(r):
    a, b = r.randint(120, 580), r.randint(105, 400)
    s = a + b
    return raccolta(r, f"Quanto fa {a} + {b}?", s, [s - 10, s + 100, s - 100, s + 1, s + 10])


def p3_sottrazione(r):
    a = r.randint(300, 990)
    b = r.randint(101, a - 50)
    s = a - b
    return raccolta(r, f"Quanto fa {a} - {b}?", s, [s + 10, s - 10, s + 100, s + 1, s - 100])


def p3_valore(r):
    c, dd, u = r.randint(1, 9), r.randint(2, 9), r.randint(1, 9)
    while len({c, dd, u}) < 3:
        dd, u = r.randint(2, 9), r.randint(1, 9)
    x = 100 * c + 10 * dd + u
    return raccolta(r, f"Nel numero {x}, quanto vale la cifra {dd}?", f"{dd} decine",
                    [f"{dd} unità", f"{dd} centinaia", f"{dd}0 centinaia", f"{dd}0 unità"])


def p3_per10(r):
    x = r.randint(12, 99)
    k = r.choice([10, 100])
    p = x * k
    return raccolta(r, f"Quanto fa {x} × {k}?", p, [x * (1000 if k == 100 else 100), x + k,
                                                    int(str(x)[0] + "0" + str(x)[1:]), p + 1])


def p3_frazione(r):
    den = r.choice([2, 3, 4, 5, 10])
    nome = {2: "la metà", 3: "un terzo", 4: "un quarto", 5: "un quinto", 10: "un decimo"}[den]
    x = den * r.randint(3, 10)
    q = x // den
    return raccolta(r, f"Quanto è {nome} di {x}?", q, [x - den, x * den, q + 1, q - 1, x // 2 + 1])


def p3_problema(r):
    k = r.randint(0, 2)
    if k == 0:
        s, c = r.choice([(6, "uova", "Quante"), (8, "pastelli", "Quanti"), (10, "caramelle", "Quante"),
                         (4, "succhi", "Quanti")]), r.randint(3, 9)
        return raccolta(r, f"Una confezione ha {s[0]} {s[1]}. {s[2]} {s[1]} ci sono in {c} confezioni?", s[0] * c,
                        [s[0] + c, s[0] * c + s[0], s[0] * c - c, s[0] * (c + 1) + 1])
    if k == 1:
        b, q = r.randint(3, 8), r.randint(4, 9)
        return raccolta(r, f"{b * q} bambini si dividono in {b} squadre uguali. Quanti sono in ogni squadra?", q,
                        [b * q - b, q + 1, q - 1, b])
    p, c = r.randint(3, 15), r.randint(3, 6)
    return raccolta(r, f"Un biglietto costa {p} euro. Quanto costano {c} biglietti?", p * c,
                    [p + c, p * c + p, p * c - p, p * c + 10], "euro")


# --- Primaria IV ---

def p4_moltiplicazione(r):
    a, b = r.randint(12, 49), r.randint(3, 9)
    p = a * b
    senza_riporto = (a // 10) * b * 10 + (a % 10 * b) % 10
    return raccolta(r, f"Quanto fa {a} × {b}?", p, [senza_riporto, p + b, p - b, p + 10, p + a])


def p4_resto(r):
    b = r.randint(3, 9)
    q = r.randint(4, 11)
    resto = r.randint(1, b - 1)
    a = b * q + resto
    altri = [f"{q} con resto {resto + 1}" if resto + 1 < b else f"{q} con resto {resto - 1}",
             f"{q + 1} con resto {resto}", f"{q - 1} con resto {resto}", f"{q} con resto 0"]
    return raccolta(r, f"Quanto fa {a} : {b}?", f"{q} con resto {resto}", altri)


def p4_decimali(r):
    u, dd = r.randint(1, 9), r.randint(1, 9)
    nomi = ["", "uno", "due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove"]
    unita = "una unità" if u == 1 else f"{nomi[u]} unità"
    decimi = "un decimo" if dd == 1 else f"{nomi[dd]} decimi"
    return raccolta(r, f"Come si scrive in cifre «{unita} e {decimi}»?", f"{u},{dd}",
                    [f"{u},0{dd}", f"{u}{dd}", f"0,{u}{dd}", f"{dd},{u}"])


def p4_equivalenti(r):
    a, b = r.choice([(1, 2), (1, 3), (2, 3), (1, 4), (3, 4), (2, 5), (3, 5), (1, 5), (4, 5), (3, 8)])
    k = r.randint(2, 4)
    giusta = fr(a * k, b * k)
    sbagliate = [fr(a * k, b * k + 1), fr(a + k, b + k), fr(b * k, a * k), fr(a * k + 1, b * k)]
    sbagliate = [s for s in sbagliate if F(*map(int, s.split("/"))) != F(a, b)]
    return raccolta(r, f"Quale frazione è equivalente a {fr(a, b)}?", giusta, sbagliate)


def p4_multiplo(r):
    b = r.randint(3, 9)
    giusta = b * r.randint(4, 12)
    sbagliati = []
    while len(sbagliati) < 3:
        x = r.randint(giusta - 15, giusta + 15)
        if x > 1 and x % b and x not in sbagliati:
            sbagliati.append(x)
    return raccolta(r, f"Quale di questi numeri è un multiplo di {b}?", giusta, sbagliati)


ROMANI = [(1000, "M"), (900, "CM"), (500, "D"), (400, "CD"), (100, "C"), (90, "XC"), (50, "L"), (40, "XL"),
          (10, "X"), (9, "IX"), (5, "V"), (4, "IV"), (1, "I")]


def romano(x):
    s = ""
    for v, simbolo in ROMANI:
        while x >= v:
            s += simbolo
            x -= v
    return s


def p4_romani(r):
    x = r.choice([4, 9, 14, 19, 24, 29, 40, 44, 49, 90, 99, 14, 16, 26, 35, 60, 76, 400, 900])
    giusta = romano(x)
    sbagliate = [romano(x + 1), romano(x - 1), giusta[::-1], romano(x + 10), romano(x + 2)]
    if "IV" in giusta:
        sbagliate.insert(0, giusta.replace("IV", "IIII"))
    return raccolta(r, f"Come si scrive {x} con i numeri romani?", giusta, sbagliate)


def p4_per10_decimali(r):
    x = F(r.randint(11, 99), 10)
    k = r.choice([10, 100, 1000])
    if r.random() < 0.5:
        return raccolta(r, f"Quanto fa {n(x)} × {k}?", x * k, [x * k * 10, x * k / 10, x + k, x / k])
    y = r.randint(20, 900)
    return raccolta(r, f"Quanto fa {y} : {k}?", F(y, k), [F(y, k) * 10, F(y, k) / 10, y * k, y - k])


def p4_compreso(r):
    u = r.randint(1, 8)
    dd = r.randint(1, 8)
    basso = F(10 * u + dd, 10)
    giusta = basso + F(r.randint(1, 9), 100)
    return raccolta(r, f"Quale numero è compreso tra {n(basso)} e {n(basso + F(1, 10))}?", giusta,
                    [basso + F(2, 10) + F(r.randint(1, 9), 100), basso - F(1, 10) + F(r.randint(1, 9), 100),
                     F(10 * u + dd, 100), basso + 1])


def p4_problema(r):
    k = r.randint(0, 4)
    if k == 0:
        c, p = r.randint(12, 28), r.randint(3, 9)
        return raccolta(r, f"Un pulmino porta {c} bambini. Quanti bambini portano {p} pulmini?", c * p,
                        [c + p, c * p - c, c * p + p, c * p + 10])
    if k == 1:
        b = r.randint(4, 8)
        q = r.randint(5, 12)
        rr = r.randint(1, b - 1)
        return raccolta(r, f"{b * q + rr} libri vanno su scaffali da {b}. Quanti scaffali si riempiono?", q,
                        [q + 1, q - 1, rr, b])
    if k == 2:
        prezzo = r.randint(12, 85)
        dati = 50 if prezzo < 50 else 100
        return raccolta(r, f"Compri un gioco da {prezzo} euro e paghi con {dati} euro. Quanto è il resto?",
                        dati - prezzo, [dati - prezzo + 10, dati - prezzo - 1, dati + prezzo, dati - prezzo + 1],
                        "euro")
    if k == 3:
        ore = r.randint(2, 9)
        return raccolta(r, f"Un'ora ha 60 minuti. Quanti minuti ci sono in {ore} ore?", 60 * ore,
                        [60 + ore, 60 * ore - 60, 100 * ore, 60 * ore + 10])
    fette = r.choice([6, 8, 10, 12])
    mangiate = r.randint(1, fette - 2)
    while gcd(fette - mangiate, fette) != 1:
        mangiate = r.randint(1, fette - 2)
    return raccolta(r, f"Una torta è tagliata in {fette} fette uguali e ne mangiate {mangiate}. "
                       "Che frazione di torta resta?", fr(fette - mangiate, fette),
                    [fr(mangiate, fette), fr(fette - mangiate, mangiate), fr(1, fette), fr(fette, fette - mangiate)])


# --- Primaria V ---

def p5_addizione_decimali(r):
    a = F(r.choice([x for x in range(11, 100) if x % 10]), 10)
    b = F(r.choice([x for x in range(101, 1000) if x % 10]), 100)
    s = a + b
    # A classic slip: the digits lined up from the right instead of at the comma.
    sbagliato = F(int(n(a).replace(",", "")) + int(n(b).replace(",", "")), 100)
    return raccolta(r, f"Quanto fa {n(a)} + {n(b)}?", s, [sbagliato, s + F(1, 10), s - 1, s + F(1, 100)])


def p5_sottrazione_decimali(r):
    a = F(r.randint(50, 99), 10)
    b = F(r.randint(105, 480), 100)
    s = a - b
    return raccolta(r, f"Quanto fa {n(a)} - {n(b)}?", s, [s + F(1, 10), s - F(1, 10), s + 1, a + b])


def p5_moltiplica_decimali(r):
    a = F(r.randint(12, 49), 10)
    b = r.randint(3, 9)
    p = a * b
    return raccolta(r, f"Quanto fa {n(a)} × {b}?", p, [p * 10, p / 10, p + b, p + F(1, 10)])


def p5_percentuale(r):
    p = r.choice([10, 20, 25, 50, 75, 5, 30])
    base = r.choice([20, 40, 60, 80, 100, 120, 200, 300, 400]) if p != 5 else r.choice([20, 40, 60, 100, 200])
    v = F(base * p, 100)
    return raccolta(r, f"Quanto è il {p}% di {base}?", v, [base - p, p, v * 2, v + 10, base - v])


def p5_sconto(r):
    prezzo = r.choice([20, 30, 40, 50, 60, 80, 120, 150])
    p = r.choice([10, 20, 50, 25])
    sconto = F(prezzo * p, 100)
    cosa, scontato = r.choice([("Una maglia", "scontata"), ("Un pallone", "scontato"), ("Uno zaino", "scontato"),
                               ("Un libro", "scontato"), ("Un paio di scarpe", "scontato"), ("Una bici", "scontata")])
    return raccolta(r, f"{cosa} costa {prezzo} euro ed è {scontato} del {p}%. Quanto costa ora?", prezzo - sconto,
                    [sconto, prezzo - p, prezzo + sconto, prezzo - sconto + 5], "euro")


def p5_frazione_di(r):
    b = r.choice([3, 4, 5, 6, 8, 10])
    a = r.randint(2, b - 1)
    while gcd(a, b) != 1:
        a = r.randint(2, b - 1)
    x = b * r.randint(2, 9)
    v = x // b * a
    return raccolta(r, f"Quanto sono i {fr(a, b)} di {x}?", v, [x // b, x * a // 1 // b * 2, v + a, x - v, v + 1])


def p5_somma_frazioni(r):
    b = r.randint(5, 12)
    a1 = r.randint(1, b - 2)
    a2 = r.randint(1, b - 1 - a1)
    giusta = fr(a1 + a2, b)
    return raccolta(r, f"Quanto fa {fr(a1, b)} + {fr(a2, b)}?", giusta,
                    [fr(a1 + a2, 2 * b), fr(a1 + a2 + 1, b), fr(a1 * a2, b), fr(abs(a1 - a2) or 1, b)])


def p5_frazione_decimale(r):
    den = r.choice([10, 100])
    num = r.randint(1, den - 1) if den == 10 else r.randint(11, 99)
    if num % 10 == 0:
        num += 1
    v = F(num, den)
    return raccolta(r, f"Come si scrive {fr(num, den)} come numero decimale?", v,
                    [v / 10, v * 10, f"{num},{den}", v + 1])


def p5_quadrato(r):
    x = r.randint(2, 12)
    if r.random() < 0.25:
        x = r.randint(2, 5)
        return raccolta(r, f"Quanto fa {x}³?", x ** 3, [3 * x, x ** 2, x ** 3 + x, x * 3 + 3, x ** 3 - 1])
    x = max(x, 3)
    return raccolta(r, f"Quanto fa {x}²?", x * x, [2 * x, x + 2, x * x + x, x * x - 1])


def p5_espressione(r):
    a, b, c = r.randint(2, 9), r.randint(2, 9), r.randint(2, 9)
    if r.random() < 0.5:
        giusta = a + b * c
        return raccolta(r, f"Quanto fa {a} + {b} × {c}?", giusta,
                        [(a + b) * c, a * b + c, giusta + 1, a + b + c, giusta - 1])
    giusta = (a + b) * c
    return raccolta(r, f"Quanto fa ({a} + {b}) × {c}?", giusta,
                    [a + b * c, a * b + c, giusta - c, a + b + c, giusta + 1])


PRIMI_INTERVALLI = [(20, 26, 23), (24, 30, 29), (14, 18, 17), (32, 40, 37), (44, 50, 47), (54, 60, 59),
                    (62, 70, 67), (90, 100, 97), (74, 80, 79), (84, 88, 0)]


def p5_primo(r):
    lo, hi, p = r.choice([t for t in PRIMI_INTERVALLI if t[2]])
    composti = [x for x in range(lo, hi + 1) if any(x % k == 0 for k in range(2, isqrt(x) + 1))]
    return raccolta(r, f"Qual è il numero primo compreso tra {lo} e {hi}?", p, r.sample(composti, 3))


def p5_divisione(r):
    b = r.randint(3, 9)
    q = r.randint(102, 320)
    a = b * q
    return raccolta(r, f"Quanto fa {a} : {b}?", q, [q + 10, q - 10, q + 1, q * 10, q - 1])


def p5_grandi_numeri(r):
    m = r.randint(1, 9)
    c = r.randint(1, 9) * 100
    x = m * 1000000 + c * 1000
    nomi = ["", "un milione", "due milioni", "tre milioni", "quattro milioni", "cinque milioni", "sei milioni",
            "sette milioni", "otto milioni", "nove milioni"]
    centinaia = ["", "cento", "duecento", "trecento", "quattrocento", "cinquecento", "seicento", "settecento",
                 "ottocento", "novecento"]
    return raccolta(r, f"Come si scrive in cifre «{nomi[m]} e {centinaia[c // 100]}mila»?", x,
                    [m * 1000000 + c * 100, m * 100000 + c * 1000, m * 1000000 + c, m * 10000000 + c * 1000])


def p5_problema(r):
    k = r.randint(0, 2)
    if k == 0:
        kg, prezzo = r.randint(2, 5), F(r.choice([150, 180, 220, 250, 120]), 100)
        frutto = r.choice(["mele", "pere", "arance", "banane"])
        return raccolta(r, f"Le {frutto} costano {euro(prezzo)} euro al kg. Quanto costano {kg} kg?", prezzo * kg,
                        [prezzo + kg, prezzo * kg + 1, prezzo * (kg - 1), prezzo * kg * 10], "euro")
    if k == 1:
        totale, p = r.choice([(20, 10), (20, 25), (20, 50), (24, 25), (24, 50), (25, 20), (28, 25), (30, 10),
                              (30, 20), (30, 50), (25, 40), (20, 30)])
        return raccolta(r, f"In una classe di {totale} alunni, il {p}% porta gli occhiali. Quanti sono?",
                        F(totale * p, 100), [p, totale - F(totale * p, 100), F(totale * p, 100) + 2, totale - p])
    km = r.randint(3, 9)
    giri = r.randint(2, 5)
    return raccolta(r, f"Un percorso è lungo {km},5 km. Quanti km fa chi lo percorre {giri} volte?",
                    dec(f"{km},5") * giri, [km * giri, dec(f"{km},5") + giri, dec(f"{km},5") * giri + 1,
                                           km * giri + F(1, 2)], "km")
