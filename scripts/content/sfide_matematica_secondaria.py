"""Generators of the lower-secondary mathematics challenge questions (years I to III): each takes a seeded
`random.Random` and returns one question with its right option first (see sfide_matematica.py)."""

from fractions import Fraction as F
from math import gcd

from sfide import d
from sfide_numeri import euro, fr, n, raccolta

# --- Secondaria I ---

def s1_potenza(r):
    b = r.randint(2, 5)
    e = r.randint(3, 6) if b <= 3 else r.randint(2, 4)
    v = b ** e
    return raccolta(r, f"Quanto fa {b}{apice(e)}?", v, [b * e, b ** (e - 1), b ** (e + 1), e ** b, v + b])


APICI = str.maketrans("0123456789-", "⁰¹²³⁴⁵⁶⁷⁸⁹⁻")


def apice(e):
    return str(e).translate(APICI)


def s1_regole_potenze(r):
    b = r.randint(2, 9)
    e1, e2 = r.randint(2, 7), r.randint(2, 6)
    k = r.randint(0, 2)
    if k == 0:
        return raccolta(r, f"Quanto fa {b}{apice(e1)} × {b}{apice(e2)}?", f"{b}{apice(e1 + e2)}",
                        [f"{b}{apice(e1 * e2)}", f"{b * b}{apice(e1 + e2)}", f"{b * b}{apice(e1 * e2)}",
                         f"{b}{apice(abs(e1 - e2) or 1)}"])
    if k == 1:
        e1 = e2 + r.randint(1, 5)
        return raccolta(r, f"Quanto fa {b}{apice(e1)} : {b}{apice(e2)}?", f"{b}{apice(e1 - e2)}",
                        [f"{b}{apice(e1 + e2)}", f"1{apice(e1 - e2)}", f"{b}{apice(e1 * e2)}",
                         f"{b}{apice(e1 - e2 + 1)}"])
    return raccolta(r, f"Quanto fa ({b}{apice(e1)}){apice(e2)}?", f"{b}{apice(e1 * e2)}",
                    [f"{b}{apice(e1 + e2)}", f"{b * e2}{apice(e1)}", f"{b}{apice(e1 ** e2)}" if e1 ** e2 < 100
                     else f"{b}{apice(e1 * e2 + 1)}", f"{b}{apice(e1 * e2 - 1)}"])


def s1_zero(r):
    b = r.randint(2, 99)
    if r.random() < 0.5:
        return raccolta(r, f"Quanto fa {b}⁰?", 1, [0, b, b * 10])
    return raccolta(r, f"Quanto fa {b}¹?", b, [1, 0, b * 10, b + 1])


def s1_mcd(r):
    g = r.randint(2, 9)
    a, b = r.sample([x for x in range(2, 8)], 2)
    while gcd(a, b) != 1:
        a, b = r.sample([x for x in range(2, 8)], 2)
    x, y = g * a, g * b
    mcm = x * y // g
    if r.random() < 0.5:
        return raccolta(r, f"Qual è il M.C.D. di {x} e {y}?", g, [mcm, x * y, abs(x - y), 1, g * 2])
    return raccolta(r, f"Qual è il m.c.m. di {x} e {y}?", mcm, [g, x * y, x + y, mcm * 2, mcm // 2])


def s1_divisibile(r):
    k = r.choice([2, 3, 4, 5, 6, 9, 10, 11, 25])
    giusta = k * r.randint(12, 60)
    sbagliati = []
    while len(sbagliati) < 3:
        x = giusta + r.randint(-20, 20)
        if x % k and x not in sbagliati and x > 10:
            sbagliati.append(x)
    return raccolta(r, f"Quale di questi numeri è divisibile per {k}?", giusta, sbagliati)


def s1_frazioni_somma(r):
    b1, b2 = r.sample([2, 3, 4, 5, 6, 8], 2)
    a1, a2 = r.randint(1, b1 - 1), r.randint(1, b2 - 1)
    v = F(a1, b1) + F(a2, b2)
    if v.denominator == 1:
        return s1_frazioni_somma(r)
    segno = "+"
    if r.random() < 0.4 and F(a1, b1) > F(a2, b2):
        v = F(a1, b1) - F(a2, b2)
        segno = "-"
    giusta = fr(v.numerator, v.denominator)
    sb = [fr(a1 + a2, b1 + b2) if segno == "+" else fr(abs(a1 - a2) or 1, abs(b1 - b2) or 1),
          fr(v.numerator + 1, v.denominator), fr(a1 * a2, b1 * b2), fr(v.denominator, v.numerator),
          fr(v.numerator, v.denominator + 1)]
    sb = [s for s in sb if F(*map(int, s.split("/"))) != v]
    return raccolta(r, f"Quanto fa {fr(a1, b1)} {segno} {fr(a2, b2)}?", giusta, sb)


def s1_frazioni_prodotto(r):
    a1, b1, a2, b2 = r.randint(1, 5), r.randint(2, 7), r.randint(1, 5), r.randint(2, 7)
    if r.random() < 0.5:
        v, op = F(a1, b1) * F(a2, b2), "×"
        sb = [F(a1 + a2, b1 + b2), F(a1, b1) * F(b2, a2), F(a1 * b2, b1 * a2) + 1, v + F(1, b1 * b2)]
    else:
        v, op = F(a1, b1) / F(a2, b2), ":"
        sb = [F(a1, b1) * F(a2, b2), F(b1, a1) * F(a2, b2), v + 1, v + F(1, b1 * a2)]
    if F(a1, b1).denominator != b1 or F(a2, b2).denominator != b2:
        return s1_frazioni_prodotto(r)
    giusta = fr(v.numerator, v.denominator) if v.denominator != 1 else str(v.numerator)
    testi = [fr(s.numerator, s.denominator) if s.denominator != 1 else str(s.numerator) for s in sb if s != v]
    return raccolta(r, f"Quanto fa {fr(a1, b1)} {op} {fr(a2, b2)}? (ridotta ai minimi termini)", giusta, testi)


def s1_semplifica(r):
    a, b = r.choice([(2, 3), (3, 4), (2, 5), (3, 5), (4, 5), (5, 6), (3, 7), (4, 7), (5, 8), (7, 9)])
    k = r.randint(2, 9)
    giusta = fr(a, b)
    sb = [fr(b, a), fr(a + 1, b), fr(a, b + 1), fr(a * k - 1, b * k - 1), fr(a - 1 or 1, b)]
    sb = [s for s in sb if F(*map(int, s.split("/"))) != F(a, b)]
    return raccolta(r, f"Qual è {fr(a * k, b * k)} ridotta ai minimi termini?", giusta, sb)


def s1_espressione(r):
    a, b, c, dd = r.randint(6, 15), r.randint(2, 5), r.randint(2, 4), r.randint(1, 9)
    giusta = (a - b) * c + dd
    return raccolta(r, f"Quanto fa ({a} - {b}) × {c} + {dd}?", giusta,
                    [a - b * c + dd, (a - b) * (c + dd), giusta + c, giusta - 1, a - b + c + dd])


def s1_problema(r):
    k = r.randint(0, 1)
    if k == 0:
        tot = r.choice([24, 30, 36, 40, 48, 60])
        a = r.choice([x for x in (2, 3, 4, 5, 6) if tot % x == 0 and x > 2])
        return raccolta(r, f"In una classe di {tot} alunni, 1/{a} va in gita. Quanti alunni vanno in gita?",
                        tot // a, [tot - tot // a, tot // a + a, tot * a, tot // (a + 1) if tot % (a + 1) == 0
                                   else tot // a - 1])
    a, b = r.choice([(6, 8), (4, 6), (6, 9), (8, 12), (10, 15), (12, 18), (9, 12)])
    g = gcd(a, b)
    return raccolta(r, f"Un autobus passa ogni {a} minuti, un altro ogni {b}. Dopo quanti minuti passano insieme?",
                    a * b // g, [a * b, a + b, g, a * b // g + a])


# --- Secondaria II ---

def s2_radice(r):
    x = r.randint(4, 20)
    return raccolta(r, f"Quanto fa √{x * x}?", x, [x * x // 2, x + 1, x - 1, 2 * x])


def s2_radice_stima(r):
    x = r.randint(3, 11)
    v = r.randint(x * x + 1, (x + 1) ** 2 - 1)
    return raccolta(r, f"Tra quali numeri interi è compreso √{v}?", f"{x} e {x + 1}",
                    [f"{x - 1} e {x}", f"{x + 1} e {x + 2}", f"{v // 2} e {v // 2 + 1}", f"{x + 2} e {x + 3}"])


def s2_proporzione(r):
    a, b = r.randint(2, 9), r.randint(2, 9)
    k = r.randint(2, 6)
    c, x = a * k, b * k
    if r.random() < 0.5:
        return raccolta(r, f"Nella proporzione {a} : {b} = {c} : x, quanto vale x?", x,
                        [c + b - a, a * c // b if a * c % b == 0 else x + 1, c - a, x + b])
    return raccolta(r, f"Nella proporzione x : {b} = {c} : {x}, quanto vale x?", a,
                    [b * x // c + 1 if b * x // c + 1 != a else a + 2, c, a + 1, c - b if c - b > 0 else a + 3])


def s2_percentuale(r):
    p = r.choice([15, 30, 35, 40, 60, 12, 8])
    base = r.choice([50, 80, 120, 150, 200, 250, 300])
    v = F(base * p, 100)
    return raccolta(r, f"Quanto è il {p}% di {base}?", v, [base - p, v * 10, v + p, v / 2, base * p])


def s2_percentuale_inversa(r):
    p = r.choice([10, 20, 25, 50, 5])
    tot = r.choice([40, 60, 80, 120, 200, 160])
    parte = tot * p // 100
    return raccolta(r, f"Il {p}% di un numero è {parte}. Qual è il numero?", tot,
                    [parte * p, tot + p, parte + p, tot // 2 if tot // 2 != parte else tot * 2])


def s2_diretta(r):
    q1, q2 = r.randint(2, 5), r.randint(6, 12)
    prezzo = F(r.choice([120, 150, 180, 250, 90, 75]), 100)
    cosa = r.choice(["quaderni", "penne", "gelati", "biglietti del bus"])
    tot1 = prezzo * q1
    return raccolta(r, f"{q1} {cosa} costano {euro(tot1)} euro. Quanto costano {q2} {cosa}?", prezzo * q2,
                    [tot1 + q2 - q1, prezzo * q2 + prezzo, tot1 * q2, prezzo * (q2 - 1)], "euro")


def s2_inversa(r):
    a, g = r.choice([(2, 12), (3, 8), (4, 6), (6, 4), (2, 9), (3, 10), (4, 9), (5, 6)])
    b = r.choice([x for x in (2, 3, 4, 6, 8, 12) if x != a and a * g % x == 0])
    v = a * g // b
    return raccolta(r, f"{a} operai fanno un lavoro in {g} giorni. In quanti giorni lo fanno {b} operai?", v,
                    [g * b // a if g * b % a == 0 and g * b // a != v else v + 2, g + a - b if g + a - b > 0
                     else v + 1, g, v + 1, a * g])


def s2_generatrice(r):
    num, den = r.choice([(1, 4), (3, 4), (1, 5), (2, 5), (1, 8), (3, 8), (1, 20), (7, 20), (1, 25), (3, 5)])
    v = F(num, den)
    dec_testo = n(v)
    cifre = dec_testo.split(",")[1]
    grezza = fr(int(cifre), 10 ** len(cifre))
    return raccolta(r, f"Qual è la frazione generatrice di {dec_testo}, ridotta ai minimi termini?", fr(num, den),
                    [fr(den, num), fr(num, den * 10), fr(num + 1, den), fr(int(cifre), 10), fr(num, den + 1)]
                    if grezza != fr(num, den) else [fr(den, num), fr(num + 1, den), fr(num, den + 1)])


def s2_periodico(r):
    num, den, testo = r.choice([(1, 3, "0,3 periodico"), (2, 3, "0,6 periodico"), (1, 9, "0,1 periodico"),
                                (5, 9, "0,5 periodico"), (4, 9, "0,4 periodico"), (7, 9, "0,7 periodico")])
    base = testo.split()[0]
    return raccolta(r, f"Come si scrive {fr(num, den)} come numero decimale?", testo,
                    [base, f"{base}3" if base.endswith("3") else f"{base}{base[-1]}", f"{num},{den}",
                     f"{den},{num}"])


def s2_scala(r):
    scala = r.choice([10000, 25000, 50000, 100000, 200000])
    cm = r.randint(2, 9)
    km = F(cm * scala, 100000)
    return raccolta(r, f"Su una carta in scala 1 : {n(scala)}, {cm} cm quanti km sono nella realtà?", km,
                    [km * 10, km / 10, cm, km * 100], "km")


def s2_quadrato_decimale(r):
    x = F(r.randint(2, 9), 10)
    return raccolta(r, f"Quanto fa ({n(x)})²?", x * x, [x * 2, x * x * 10, x * x / 10, x + x * x])


# --- Secondaria III ---

def s3_relativi_somma(r):
    a, b = r.randint(2, 15), r.randint(2, 15)
    if a == b:
        b += 1
    k = r.randint(0, 2)
    if k == 0:
        v = -a + b
        return raccolta(r, f"Quanto fa -{a} + {b}?", v, [-v, -a - b, a + b, v + 1])
    if k == 1:
        v = -a - b
        return raccolta(r, f"Quanto fa -{a} - {b}?", v, [-v, b - a, a - b, v + 1])
    v = a - b
    return raccolta(r, f"Quanto fa {a} - (+{b})?", v, [a + b, -v, -(a + b), v + 1])


def s3_relativi_prodotto(r):
    a, b = r.randint(2, 9), r.randint(2, 9)
    segni = r.choice([(-1, -1), (-1, 1), (1, -1)])
    x, y = a * segni[0], b * segni[1]
    scrivi = lambda v: f"({v})" if v < 0 else str(v)  # noqa: E731
    if r.random() < 0.6:
        v = x * y
        return raccolta(r, f"Quanto fa {scrivi(x)} × {scrivi(y)}?", v, [-v, x + y, -(x + y) if x + y else v + 1,
                                                                         v + 1])
    p = x * y
    v = p // y
    return raccolta(r, f"Quanto fa {scrivi(p)} : {scrivi(y)}?", v, [-v, p * y, p - y, v + 1])


def s3_potenza_negativa(r):
    b = r.randint(2, 5)
    e = r.randint(1, 3)
    if r.random() < 0.5:
        return raccolta(r, f"Quanto fa {b}⁻{apice(e)}?", fr(1, b ** e),
                        [f"-{b ** e}", f"-{b * e}", fr(1, b * e), str(b ** e), fr(-1, b ** e), "0"])
    v = (-b) ** (e + 1)
    return raccolta(r, f"Quanto fa (-{b}){apice(e + 1)}?", v, [-v, -b * (e + 1), b * (e + 1), v + 1])


def s3_monomi(r):
    a, b = r.randint(2, 9), r.randint(2, 9)
    lettera = r.choice(["a", "x", "y", "b"])
    k = r.randint(0, 2)
    if k == 0:
        return raccolta(r, f"Quanto fa {a}{lettera} + {b}{lettera}?", f"{a + b}{lettera}",
                        [f"{a * b}{lettera}", f"{a + b}{lettera}²", f"{a + b}", f"{a * b}{lettera}²"])
    if k == 1:
        return raccolta(r, f"Quanto fa {a}{lettera} × {b}{lettera}?", f"{a * b}{lettera}²",
                        [f"{a + b}{lettera}", f"{a * b}{lettera}", f"{a + b}{lettera}²", f"{a * b + 1}{lettera}²"])
    if a == b:
        a += 1
    alto, basso = max(a, b), min(a, b)
    if alto - basso == 1:
        alto += 1
    diff = alto - basso
    return raccolta(r, f"Quanto fa {alto}{lettera}² - {basso}{lettera}²?", f"{diff}{lettera}²",
                    [f"{diff}", f"{diff}{lettera}", f"{alto + basso}{lettera}²", f"{diff}{lettera}⁴"])


def s3_equazione(r):
    a = r.randint(2, 9)
    x = r.randint(-6, 12)
    if x == 0:
        x = 7
    b = r.randint(1, 20)
    c = a * x + b
    sb = [f"x = {v}" for v in (c - b, x + 1, -x, c + b, x - 1)]
    if (c + b) % a == 0:
        sb.insert(0, f"x = {(c + b) // a}")
    return raccolta(r, f"Risolvi l'equazione {a}x + {b} = {c}", f"x = {x}", sb)


def s3_equazione2(r):
    a, b = r.randint(3, 9), r.randint(1, 2)
    if b >= a:
        b = 1
    x = r.randint(1, 10)
    c = r.randint(1, 15)
    dd = (a - b) * x + c
    return raccolta(r, f"Risolvi l'equazione {a}x + {c} = {b}x + {dd}" if b > 1 else
                    f"Risolvi l'equazione {a}x + {c} = x + {dd}", f"x = {x}",
                    [f"x = {x + 1}", f"x = {-x}", f"x = {dd - c}", f"x = {x - 1}" if x > 1 else f"x = {x + 2}"])


def s3_valore(r):
    a, b = r.randint(2, 5), r.randint(1, 9)
    x = r.randint(-4, 5)
    v = a * x * x - b
    return raccolta(r, f"Quanto vale {a}x² - {b} per x = {x}?", v,
                    [(a * x) ** 2 - b, a * 2 * x - b, a * x * x + b, v + 1, -v])


def s3_probabilita_dado(r):
    evento, casi = r.choice([("un 3", 1), ("un numero pari", 3), ("un numero maggiore di 4", 2),
                             ("un numero minore di 3", 2), ("un 6", 1), ("un numero dispari", 3),
                             ("un multiplo di 3", 2), ("un numero minore di 5", 4)])
    v = F(casi, 6)
    giusta = fr(v.numerator, v.denominator)
    sb = [fr(casi, 5), fr(6 - casi, 6), fr(1, casi + 1) if casi > 1 else fr(1, 3), fr(casi, 12), "1/6"]
    sb = [s for s in sb if F(*map(int, s.split("/"))) != v]
    return raccolta(r, f"Lanciando un dado, qual è la probabilità di ottenere {evento}?", giusta, sb)


def s3_probabilita_urna(r):
    rosse, blu = r.randint(2, 7), r.randint(2, 9)
    if rosse == blu:
        blu += 1
    tot = rosse + blu
    v = F(rosse, tot)
    giusta = fr(rosse, tot)
    sb = [fr(rosse, blu), fr(blu, tot), fr(1, tot), fr(rosse, tot + 1), fr(blu, rosse)]
    sb = [s for s in sb if F(*map(int, s.split("/"))) != v]
    return raccolta(r, f"Un sacchetto ha {rosse} palline rosse e {blu} blu. Qual è la probabilità di pescarne "
                       "una rossa?",
                    giusta, sb)


def s3_media(r):
    k = r.randint(0, 2)
    valori = sorted(r.sample(range(2, 20), 4 if k == 0 else 5))
    if k == 0:
        while sum(valori) % 4:
            valori = sorted(r.sample(range(2, 20), 4))
        m = sum(valori) // 4
        return raccolta(r, f"Qual è la media di {', '.join(map(str, valori[:-1]))} e {valori[-1]}?", m,
                        [sum(valori), (valori[0] + valori[-1]) // 2 + 1, m + 1, valori[1], m - 1])
    mescolati = list(valori)
    r.shuffle(mescolati)
    if k == 1:
        return raccolta(r, f"Qual è la mediana di {', '.join(map(str, mescolati[:-1]))} e {mescolati[-1]}?",
                        valori[2], [mescolati[2], valori[1], valori[3], sum(valori) // 5 + 1, valori[0]])
    moda = r.choice(valori)
    lista = mescolati + [moda, moda]
    r.shuffle(lista)
    return raccolta(r, f"Qual è la moda di {', '.join(map(str, lista[:-1]))} e {lista[-1]}?", moda,
                    [x for x in valori if x != moda] + [len(lista)])


def s3_notazione(r):
    m = r.randint(11, 99)
    e = r.randint(3, 7)
    x = m * 10 ** (e - 1)
    mant = n(F(m, 10))
    return raccolta(r, f"Come si scrive {n(x)} in notazione scientifica?", f"{mant} × 10{apice(e)}",
                    [f"{mant} × 10{apice(e - 1)}", f"{m} × 10{apice(e)}", f"{mant} × 10{apice(e + 1)}",
                     f"{m} × 10{apice(e - 2)}"])


def s3_retta(r):
    m, q = r.randint(-3, 4), r.randint(-5, 6)
    if m == 0:
        m = 2
    x = r.randint(-3, 4)
    y = m * x + q
    qt = f"+ {q}" if q >= 0 else f"- {-q}"
    return raccolta(r, f"Sulla retta y = {m}x {qt}, quanto vale y quando x = {x}?", y,
                    [m + x + q, m * x - q, -y if y else y + 2, y + m, (m + q) * x if (m + q) * x != y else y + 1])


PRODOTTI_NOTEVOLI = [
    d("A che cosa è uguale (a + b)²?", "a² + 2ab + b²", "a² + b²", "a² + ab + b²", "2a + 2b"),
    d("A che cosa è uguale (a - b)²?", "a² - 2ab + b²", "a² - b²", "a² + 2ab - b²", "a² - 2ab - b²"),
    d("A che cosa è uguale (a + b)(a - b)?", "a² - b²", "a² + b²", "a² - 2ab + b²", "2a - 2b"),
    d("Quanti gradi ha un monomio come 3x²y?", "3", "2", "1", "6"),
    d("Qual è il coefficiente del monomio -5ab²?", "-5", "5", "2", "ab²"),
    d("Un numero moltiplicato per il suo opposto dà sempre...", "un numero negativo o zero", "un numero positivo",
      "uno", "zero"),
    d("Qual è l'opposto di -8?", "8", "-8", "1/8", "-1/8"),
    d("Qual è il reciproco di 2/3?", "3/2", "-2/3", "2/3", "1/3"),
    d("Qual è il valore assoluto di -12?", "12", "-12", "1/12", "0"),
    d("Un'equazione impossibile ha...", "nessuna soluzione", "infinite soluzioni", "una soluzione",
      "due soluzioni"),
    d("Un'identità come x + 1 = 1 + x ha...", "infinite soluzioni", "nessuna soluzione", "una soluzione",
      "la soluzione x = 1"),
    d("Quale retta passa per l'origine degli assi?", "y = 3x", "y = 3x + 1", "y = x - 2", "y = 4"),
]
