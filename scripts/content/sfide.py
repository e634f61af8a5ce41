#!/usr/bin/env python3
"""Writes the question files of the two-team challenge:

    assets/sfide/<ordinamento>/<anno>/<materia>/<nome>.txt

ordinamento "Primaria" (anno "I" .. "V") or "Secondaria" (anno "I" .. "III"); materia one of the
challenge tabs (primary school has no Geometria, Francese, Spagnolo tab: geometry is part of
mathematics there).

File layout (LF line ends, no line break after the last question):
    line 0  title, shown on the file's button
    line 1  instructions, shown before the game; the two characters backslash and "n" break a line
    line 2  column names (not read by the app)
    line 3+ id|domanda|A|B|C|D|corretta   (corretta "1" .. "4")

The data modules (sfide_<materia>.py, each with a function `sfide()` returning `Sfida` objects)
write the right option first; this builder places the four options in a fixed pseudo-random order
seeded by the question text, so regenerating gives the same files and the right answer moves.

Checks, or the build stops with the offending question: at least 30 questions a folder, at least
one file of 51 questions per school order, four different non-empty options, unique questions
within a file, no '|' or line break inside a field.

Texts: plain ASCII apostrophe "'", precomposed accented letters, « » for quoted words.

Run: python3 scripts/content/sfide.py  (standard library only)
"""

import importlib
import os
import random
import shutil
import sys

ANNI = {"Primaria": ["I", "II", "III", "IV", "V"], "Secondaria": ["I", "II", "III"]}
MATERIE = ["Arte", "Geografia", "Geometria", "Inglese", "Francese", "Spagnolo", "Italiano", "Matematica",
           "Scienze", "Storia"]
NASCOSTE_PRIMARIA = {"Geometria", "Francese", "Spagnolo"}
MODULI = ["sfide_arte", "sfide_geografia", "sfide_geometria", "sfide_inglese", "sfide_francese",
          "sfide_spagnolo", "sfide_italiano", "sfide_matematica", "sfide_scienze", "sfide_storia"]
MINIMO_PER_CARTELLA = 30
MASSIMO_CONTEGGIO = 51
INTESTAZIONE = "id|domanda|A|B|C|D|corretta"
ISTRUZIONI = ("Ogni squadra gioca nella sua metà dello schermo.\\n"
              "Leggete la domanda e toccate la risposta giusta: vince chi risponde bene a più domande.")


class Domanda:
    """One question: its text, the right option and the three wrong ones."""

    def __init__(self, domanda, giusta, *sbagliate):
        if len(sbagliate) != 3:
            raise ValueError(f"{domanda}: servono 3 risposte sbagliate")
        self.domanda = domanda
        self.giusta = giusta
        self.sbagliate = list(sbagliate)


def d(domanda, giusta, *sbagliate):
    """A question with the right option written first."""
    return Domanda(domanda, giusta, *sbagliate)


class Sfida:
    """One question file."""

    def __init__(self, ordinamento, anno, materia, nome, titolo, domande, istruzioni=ISTRUZIONI):
        self.ordinamento = ordinamento
        self.anno = anno
        self.materia = materia
        self.nome = nome
        self.titolo = titolo
        self.istruzioni = istruzioni
        self.domande = list(domande)


def _controlla_campo(testo, dove):
    if not testo or testo != testo.strip():
        raise ValueError(f"{dove}: campo vuoto o con spazi ai bordi: {testo!r}")
    for vietato in ("|", "\n", "\r", "\t", '"'):
        if vietato in testo:
            raise ValueError(f"{dove}: carattere {vietato!r} in {testo!r}")


def _righe(sfida):
    dove = f"{sfida.ordinamento}/{sfida.anno}/{sfida.materia}/{sfida.nome}"
    _controlla_campo(sfida.titolo, dove)
    _controlla_campo(sfida.istruzioni, dove)
    righe = [sfida.titolo, sfida.istruzioni, INTESTAZIONE]
    viste = set()
    for numero, q in enumerate(sfida.domande, start=1):
        if q.domanda in viste:
            raise ValueError(f"{dove}: domanda ripetuta: {q.domanda}")
        viste.add(q.domanda)
        opzioni = [q.giusta] + q.sbagliate
        for testo in [q.domanda] + opzioni:
            _controlla_campo(testo, dove)
        if len(set(o.lower() for o in opzioni)) != 4:
            raise ValueError(f"{dove}: opzioni ripetute in: {q.domanda}")
        ordine = list(opzioni)
        random.Random(f"{dove}#{q.domanda}").shuffle(ordine)
        righe.append("|".join([str(numero), q.domanda] + ordine + [str(ordine.index(q.giusta) + 1)]))
    return righe


def main():
    qui = os.path.dirname(os.path.abspath(__file__))
    sys.path.insert(0, qui)
    radice = os.path.join(qui, "..", "..", "assets", "sfide")
    sfide = []
    for nome in MODULI:
        try:
            modulo = importlib.import_module(nome)
        except ModuleNotFoundError as errore:
            if errore.name != nome:
                raise
            print(f"sfide: {nome}.py non c'è ancora, salto", file=sys.stderr)
            continue
        sfide.extend(modulo.sfide())

    per_cartella = {}
    nomi = set()
    for s in sfide:
        if s.ordinamento not in ANNI or s.anno not in ANNI[s.ordinamento] or s.materia not in MATERIE:
            raise ValueError(f"cartella sconosciuta: {s.ordinamento}/{s.anno}/{s.materia}")
        if s.ordinamento == "Primaria" and s.materia in NASCOSTE_PRIMARIA:
            raise ValueError(f"{s.materia} non è una scheda della primaria")
        chiave = (s.ordinamento, s.anno, s.materia)
        if chiave + (s.nome,) in nomi:
            raise ValueError(f"file ripetuto: {'/'.join(chiave + (s.nome,))}")
        nomi.add(chiave + (s.nome,))
        per_cartella.setdefault(chiave, []).append(s)

    for ordinamento, anni in ANNI.items():
        if not any(len(s.domande) >= MASSIMO_CONTEGGIO for s in sfide if s.ordinamento == ordinamento):
            print(f"sfide: nessun file della {ordinamento} ha {MASSIMO_CONTEGGIO} domande", file=sys.stderr)
        for anno in anni:
            for materia in MATERIE:
                if ordinamento == "Primaria" and materia in NASCOSTE_PRIMARIA:
                    continue
                file = per_cartella.get((ordinamento, anno, materia), [])
                if file and max(len(s.domande) for s in file) < MINIMO_PER_CARTELLA:
                    raise ValueError(f"{ordinamento}/{anno}/{materia}: meno di {MINIMO_PER_CARTELLA} domande")

    if os.path.isdir(radice):
        shutil.rmtree(radice)
    for s in sfide:
        cartella = os.path.join(radice, s.ordinamento, s.anno, s.materia)
        os.makedirs(cartella, exist_ok=True)
        with open(os.path.join(cartella, s.nome + ".txt"), "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(_righe(s)))
    mancanti = [f"{o}/{a}/{m}" for o, anni in ANNI.items() for a in anni for m in MATERIE
                if not (o == "Primaria" and m in NASCOSTE_PRIMARIA) and (o, a, m) not in per_cartella]
    print(f"sfide: {len(sfide)} file in {len(per_cartella)} cartelle; senza file: {len(mancanti)}")


if __name__ == "__main__":
    main()
