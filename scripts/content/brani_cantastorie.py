#!/usr/bin/env python3
"""Writes and checks the passage tables of the storyteller, epic and literature quizzes.

Each table has its own data module (brani_cantastorie_i.py ... brani_letteratura_iii.py) that lists its
passages; this module turns them into the '|'-separated table files under assets/tables/ and reads every
written file back to check it, so a typo in the data fails here and not on a child's screen.

Usage:
    python3 scripts/content/brani_cantastorie.py            # writes and checks the eleven tables
    python3 scripts/content/brani_cantastorie.py --verifica # only checks the files already written
    python3 scripts/content/brani_cantastorie.py brani_epica_i ...  # only the named tables

Writing conventions of the data (the checks below enforce them):
- plain ASCII apostrophe (') everywhere, never the typographic one, so that the answers typed in the data
  and the texts compared by the quiz can never differ by an invisible character;
- precomposed accented letters (à è é ì ò ù, È), never "e'" for "è";
- dialogue between « and », never the ASCII double quote (which would start a quoted field);
- a passage is one line: its paragraphs are joined by single spaces.
"""

import importlib
import random
import re
import sys
import unicodedata
from dataclasses import dataclass, field
from pathlib import Path

RADICE = Path(__file__).resolve().parents[2]
CARTELLA_TABELLE = RADICE / "assets" / "tables"

# The table modules, in the order of the school years.
MODULI = [
    "brani_cantastorie_i",
    "brani_cantastorie_ii",
    "brani_cantastorie_iii",
    "brani_cantastorie_iv",
    "brani_cantastorie_v",
    "brani_epica_i",
    "brani_epica_ii",
    "brani_epica_iii",
    "brani_letteratura_i",
    "brani_letteratura_ii",
    "brani_letteratura_iii",
]

COLONNE_DOMANDA = ["testo", "a", "b", "c", "corretta"]
MIN_BRANI = 4
MIN_DOMANDE = 5
MAX_DOMANDE = 8
# The title is also the file name of the passage's narration clip.
CARATTERI_VIETATI_TITOLO = set('/\\:*?"<>|')
# Words that legitimately end with an apostrophe in Italian (truncations and imperatives).
TRONCAMENTI_AMMESSI = {"po'", "fa'", "da'", "sta'", "va'", "di'"}


@dataclass
class Domanda:
    """A question: its text, the right answer and the two wrong ones."""

    testo: str
    giusta: str
    sbagliate: tuple


@dataclass
class Brano:
    """A passage: its title, its text and its questions."""

    titolo: str
    testo: str
    domande: list = field(default_factory=list)


def D(testo, giusta, sbagliata1, sbagliata2):
    """Builds a question; the right answer comes first in the data and is placed among the options later."""
    return Domanda(testo, giusta, (sbagliata1, sbagliata2))


def compatta(testo):
    """Joins the lines of a text written over several source lines into one line with single spaces."""
    return " ".join(testo.split())


def righe_tabella(brani):
    """Returns the table's lines (header first) as lists of fields.

    The right answer goes to a, b or c by a generator seeded with the passage's title, so the placement is
    spread over the three letters and stays the same every time the table is written.
    """
    massimo = max(len(b.domande) for b in brani)
    righe = [["titolo", "testo"] + COLONNE_DOMANDA * massimo]
    for brano in brani:
        caso = random.Random("posizione|" + brano.titolo)
        riga = [compatta(brano.titolo), compatta(brano.testo)]
        for domanda in brano.domande:
            opzioni = [compatta(s) for s in domanda.sbagliate]
            giusta = compatta(domanda.giusta)
            opzioni.insert(caso.randrange(3), giusta)
            riga += [compatta(domanda.testo)] + opzioni + [giusta]
        righe.append(riga)
    return righe


def scrivi(nome_file, brani):
    """Writes one table file (LF line ends, no final line break) and returns its path."""
    righe = righe_tabella(brani)
    testo = "\n".join("|".join(r) for r in righe)
    percorso = CARTELLA_TABELLE / nome_file
    percorso.parent.mkdir(parents=True, exist_ok=True)
    percorso.write_bytes(testo.encode("utf-8"))
    return percorso


def conta_parole(testo):
    """Counts the words of a passage as a reader would: runs of letters, digits and apostrophes."""
    return len(re.findall(r"[\w']+", testo))


def problemi_testo(dove, testo):
    """Checks one field for the characters and spacing that the table rules forbid."""
    problemi = []
    if testo == "":
        problemi.append(f"{dove}: campo vuoto")
    for vietato, nome in (("|", "barra"), ('"', "virgolette ASCII"), ("\n", "a capo"), ("\r", "a capo"),
                          ("\t", "tabulazione"), ("\u2019", "apostrofo tipografico"), ("\ufeff", "BOM")):
        if vietato in testo:
            problemi.append(f"{dove}: contiene {nome}")
    if testo != testo.strip():
        problemi.append(f"{dove}: spazi all'inizio o alla fine")
    if "  " in testo:
        problemi.append(f"{dove}: due spazi di seguito")
    if unicodedata.normalize("NFC", testo) != testo:
        problemi.append(f"{dove}: lettere accentate non precomposte")
    for parola in re.findall(r"\b\w+'(?!\w)", testo):
        if parola.lower() not in TRONCAMENTI_AMMESSI:
            problemi.append(f"{dove}: accento scritto con l'apostrofo in «{parola}»")
    if testo.count("«") != testo.count("»"):
        problemi.append(f"{dove}: virgolette « » non appaiate")
    return problemi


def verifica(percorso, min_parole=150, max_parole=400):
    """Reads a written table back and returns every broken rule as a line of text."""
    problemi = []
    dati = percorso.read_bytes()
    if dati.startswith(b"\xef\xbb\xbf"):
        problemi.append(f"{percorso.name}: inizia con un BOM")
    try:
        testo = dati.decode("utf-8")
    except UnicodeDecodeError as errore:
        return [f"{percorso.name}: non è UTF-8 ({errore})"]
    if "\r" in testo:
        problemi.append(f"{percorso.name}: contiene CR")
    if testo.endswith("\n"):
        problemi.append(f"{percorso.name}: termina con un a capo")
    linee = testo.split("\n")
    if any(linea == "" for linea in linee):
        problemi.append(f"{percorso.name}: contiene righe vuote")
    intestazione = linee[0].split("|")
    if intestazione[:2] != ["titolo", "testo"] or (len(intestazione) - 2) % 5 != 0 or \
            intestazione[2:] != COLONNE_DOMANDA * ((len(intestazione) - 2) // 5):
        problemi.append(f"{percorso.name}: intestazione errata")
    dati_righe = linee[1:]
    if len(dati_righe) < MIN_BRANI:
        problemi.append(f"{percorso.name}: solo {len(dati_righe)} brani")
    titoli = set()
    for numero, linea in enumerate(dati_righe, start=2):
        campi = linea.split("|")
        dove = f"{percorso.name}:{numero}"
        if len(campi) < 2 or (len(campi) - 2) % 5 != 0:
            problemi.append(f"{dove}: {len(campi)} campi, non 2 + 5 per domanda")
            continue
        if len(campi) > len(intestazione):
            problemi.append(f"{dove}: più domande dell'intestazione")
        for indice, campo in enumerate(campi):
            problemi += problemi_testo(f"{dove} campo {indice}", campo)
        titolo, corpo = campi[0], campi[1]
        if CARATTERI_VIETATI_TITOLO & set(titolo) or titolo.endswith(".") or len(titolo) > 80:
            problemi.append(f"{dove}: il titolo «{titolo}» non vale come nome di file")
        if titolo in titoli:
            problemi.append(f"{dove}: titolo ripetuto «{titolo}»")
        titoli.add(titolo)
        parole = conta_parole(corpo)
        if not min_parole <= parole <= max_parole:
            problemi.append(f"{dove}: «{titolo}» ha {parole} parole (ammesse {min_parole}-{max_parole})")
        if corpo[-1] not in ".!»":
            problemi.append(f"{dove}: «{titolo}» non termina con un punto")
        gruppi = [campi[i:i + 5] for i in range(2, len(campi), 5)]
        if not MIN_DOMANDE <= len(gruppi) <= MAX_DOMANDE:
            problemi.append(f"{dove}: «{titolo}» ha {len(gruppi)} domande")
        domande_viste = set()
        for domanda, a, b, c, corretta in gruppi:
            if not domanda.endswith("?"):
                problemi.append(f"{dove}: la domanda «{domanda}» non termina con '?'")
            if domanda in domande_viste:
                problemi.append(f"{dove}: domanda ripetuta «{domanda}»")
            domande_viste.add(domanda)
            if len({a, b, c}) != 3:
                problemi.append(f"{dove}: risposte uguali in «{domanda}»")
            volte = [a, b, c].count(corretta)
            if volte != 1:
                problemi.append(f"{dove}: la risposta giusta di «{domanda}» compare {volte} volte tra le tre")
    return problemi


def main(argomenti):
    """Writes (unless only checking) and checks every table; exits with 1 if any rule is broken."""
    sys.path.insert(0, str(Path(__file__).resolve().parent))
    solo_verifica = "--verifica" in argomenti
    scelti = [a for a in argomenti if not a.startswith("--")] or MODULI
    tutti = []
    for nome in scelti:
        modulo = importlib.import_module(nome)
        percorso = CARTELLA_TABELLE / modulo.FILE
        if not solo_verifica:
            scrivi(modulo.FILE, modulo.BRANI)
        problemi = verifica(percorso, *modulo.PAROLE)
        domande = sum(len(b.domande) for b in modulo.BRANI)
        print(f"{modulo.FILE}: {len(modulo.BRANI)} brani, {domande} domande, "
              f"parole {min(conta_parole(compatta(b.testo)) for b in modulo.BRANI)}-"
              f"{max(conta_parole(compatta(b.testo)) for b in modulo.BRANI)}")
        tutti += problemi
    for problema in tutti:
        print(problema, file=sys.stderr)
    return 1 if tutti else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
