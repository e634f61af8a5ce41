"""Helpers of the generated challenge questions (mathematics and geometry): numbers written the Italian way
and the draw of three plausible wrong options.

A generator is a function of a seeded `random.Random` returning (question, right option, wrong candidates):
the candidates in the order of how plausible they are (a slip of one, the wrong operation, a misplaced
digit...); `raccolta` keeps the first three that differ from the right option and from each other, so a
generator lists more than three when some may coincide.
"""

from decimal import Decimal
from fractions import Fraction

from sfide import d


def n(valore):
    """A number as an Italian text: decimal comma, thousands dots from 10.000 on, no trailing zeros."""
    if isinstance(valore, Fraction):
        if valore.denominator == 1:
            valore = valore.numerator
        else:
            q = Decimal(valore.numerator) / Decimal(valore.denominator)
            testo = format(q.normalize(), "f")
            if len(testo.split(".")[-1]) > 6:
                raise ValueError(f"{valore} non ha una scrittura decimale finita")
            intera, _, decimali = testo.partition(".")
            segno = "-" if intera.startswith("-") else ""
            return segno + n(abs(int(intera))) + "," + decimali
    if isinstance(valore, float):
        raise TypeError("usa Fraction o int, non float")
    segno = "-" if valore < 0 else ""
    cifre = str(abs(valore))
    if abs(valore) >= 10000:
        gruppi = []
        while cifre:
            gruppi.insert(0, cifre[-3:])
            cifre = cifre[:-3]
        cifre = ".".join(gruppi)
    return segno + cifre


def euro(valore):
    """A sum of money: two decimals when it has cents ("4,50")."""
    valore = Fraction(valore)
    if valore.denominator == 1:
        return n(valore.numerator)
    centesimi = valore * 100
    if centesimi.denominator != 1:
        raise ValueError(f"{valore} euro non è un numero di centesimi")
    c = int(centesimi)
    return f"{n(c // 100)},{c % 100:02d}"


def dec(testo):
    """A decimal written with a comma ("2,75") as an exact Fraction."""
    return Fraction(Decimal(testo.replace(",", ".")))


def art(x, preposizione="il"):
    """The article before a number: "il 18", "l'8", "l'11"; preposizione "del" gives "del 18", "dell'81"."""
    s = str(x)
    elide = s[0] == "8" or s in ("1", "11")
    if preposizione == "del":
        return f"dell'{s}" if elide else f"del {s}"
    return f"l'{s}" if elide else f"il {s}"


def fr(a, b):
    return f"{a}/{b}"


def vicini(v, passi=(1, -1, 2, -2, 10, -10), minimo=0):
    """Numbers near v (int or Fraction), not below minimo."""
    return [v + p for p in passi if v + p >= minimo]


def raccolta(rng, domanda, giusta, candidati, unita=""):
    """The question with the right option first and three different wrong ones from the candidates.

    Numbers among the candidates are written with `n`; `unita` is appended to every option ("cm", "euro")."""
    def testo(x):
        s = x if isinstance(x, str) else n(x)
        if unita == "euro" and isinstance(x, Fraction) and x.denominator != 1:
            s = euro(x)
        return f"{s} {unita}" if unita else s

    if not isinstance(giusta, str):
        # Numbers near the right one, for when the plausible slips coincide.
        candidati = list(candidati) + vicini(giusta, minimo=0 if giusta >= 0 else giusta - 10)
    if not isinstance(giusta, str) and giusta >= 0:
        # A positive result never gets a negative distractor (a child would rule it out at once).
        candidati = [c for c in candidati if isinstance(c, str) or c >= 0]
    giusta = testo(giusta)
    scelte = []
    for c in candidati:
        t = testo(c)
        if t != giusta and t not in scelte:
            scelte.append(t)
        if len(scelte) == 3:
            break
    if len(scelte) < 3:
        raise ValueError(f"{domanda}: meno di tre risposte sbagliate diverse")
    return d(domanda, giusta, *scelte)


def domande(seme, generatori, quante):
    """`quante` questions with different texts from the generators, taken in turn, drawn from a generator
    seeded with `seme` (the same seed always gives the same questions)."""
    import random
    rng = random.Random(seme)
    fatte, testi = [], set()
    tentativi = 0
    while len(fatte) < quante:
        g = generatori[len(fatte) % len(generatori)] if tentativi < 40 else rng.choice(generatori)
        q = g(rng)
        if q.domanda in testi:
            tentativi += 1
            if tentativi > 4000:
                raise ValueError(f"{seme}: non riesco a fare {quante} domande diverse")
            continue
        tentativi = 0
        testi.add(q.domanda)
        fatte.append(q)
    return fatte
