"""Shared rules for the sentence tables: file writing and the sentence corrector's eligibility test.

The eligibility functions mirror the sentence corrector's candidate rules word for word, so the
counts printed by the table scripts are the counts the exercise will see.
"""

import re
import sys
import unicodedata
from pathlib import Path

APOSTROFO = "\u2019"
TABLES_DIR = Path(__file__).resolve().parents[2] / "assets" / "tables"

DIGRAMMI = ["gli", "gn", "sce", "sci", "ch", "gh", "cia", "cio", "ciu", "gia", "gio", "giu"]
TRIGRAMMI = ["glia", "glie", "glio", "scia", "scie", "scio", "sciu",
             "ghia", "ghie", "ghio", "ghiu", "chia", "chie", "chio", "chiu"]
OMOFONI = ["cu", "qu", "cqu"]
ACCENTI = ["à", "è", "é", "ì", "ò", "ù"]
USO_H_CONTAINS = ["ci", "ce", "gi", "ge"]
USO_H_EQUALS = ["a", "anno", "ai", "o"]
LETTERE_DOPPIE = "BCDFGLMNPRSTVZ"

# (content, type) -> option text of the error type.
TIPI = {
    (0, 0): "Omissione",
    (0, 1): "Sostituzione",
    (0, 2): "Trasposizione",
    (0, 3): "Aggiunta",
    (0, 4): "Inversione",
    (0, 5): "Digrammi",
    (0, 6): "Trigrammi",
    (1, 0): "Scambio grafema omofono",
    (1, 1): "Apostrofo",
    (1, 2): "H in eccesso",
    (1, 3): "H mancanti",
    (2, 0): "Accento",
    (2, 1): "Doppie",
}


def dividi_parole(frase):
    """The corrector's word split: drop , ! ? : and cut at every single space."""
    for c in ",!?:":
        frase = frase.replace(c, "")
    return frase.split(" ")


def parole_analisi(testo):
    """The analysis' words: the parts between single spaces, an elided word ("l’") cut from the next."""
    parole = []
    for p in testo.split(" "):
        while APOSTROFO in p[:-1]:
            i = p.index(APOSTROFO) + 1
            parole.append(p[:i])
            p = p[i:]
        parole.append(p)
    return parole


def unisci_pezzi(testi):
    """Chunks joined as the sentence writes them: a blank between two, none after an elided word."""
    s = ""
    for t in testi:
        if s and not s.endswith(APOSTROFO):
            s += " "
        s += t
    return s


def unisci_apostrofi(frase):
    return frase.replace(APOSTROFO + " ", APOSTROFO)


def ha_coppia_uguale(parola):
    return any(parola[i] == parola[i + 1] for i in range(len(parola) - 1))


def candidata(parola, tipo, lettera=None):
    """True when the word is a candidate of the generator for the (content, type) pair."""
    lunga = len(parola) >= 4
    senza_apostrofo = APOSTROFO not in parola
    basso = parola.lower()
    if tipo in [(0, 0), (0, 1), (0, 2), (0, 3), (0, 4)]:
        return lunga and senza_apostrofo
    if tipo == (0, 5):
        return lunga and any(d in parola for d in DIGRAMMI)
    if tipo == (0, 6):
        return lunga and any(t in parola for t in TRIGRAMMI)
    if tipo == (1, 0):
        return lunga and any(g in parola for g in OMOFONI)
    if tipo == (1, 1):
        return APOSTROFO in parola
    if tipo == (1, 2):
        return "h" not in basso and (any(g in basso for g in USO_H_CONTAINS) or basso in USO_H_EQUALS)
    if tipo == (1, 3):
        return "h" in basso
    if tipo == (2, 0):
        return lunga and any(a in parola for a in ACCENTI)
    if tipo == (2, 1):
        if lettera is None:
            return lunga and senza_apostrofo and ha_coppia_uguale(parola)
        # The eligibility test's own form of the letter rule (it differs from the generator's).
        return (len(parola.replace(APOSTROFO, "")) >= 4 and lettera * 2 in parola.upper()[1:]
                and senza_apostrofo)
    return False


def parole_candidate(frase, tipo, lettera=None):
    testo = unisci_apostrofi(frase) if tipo == (1, 1) else frase
    return [p for p in dividi_parole(testo) if candidata(p, tipo, lettera)]


def idonea(frase, tipo, errori=1, lettera=None):
    """The corrector's eligibility test with `errori` errors per sentence."""
    return len(parole_candidate(frase, tipo, lettera)) >= errori


def carattere_di_parola(c):
    return c.isalnum() or c == "_"


def sostituibile(frase, parola, tipo):
    """True when the whole-word replacement finds the candidate in the working sentence."""
    testo = unisci_apostrofi(frase) if tipo == (1, 1) else frase
    pattern = r"\b" + re.escape(parola) + r"\b"
    return re.search(pattern, testo) is not None


def idonea_davvero(frase, tipo, lettera=None):
    """Eligible and at least one candidate can really be changed (a final word with its full stop cannot)."""
    return any(sostituibile(frase, p, tipo) for p in parole_candidate(frase, tipo, lettera))


def scrivi_tabella(nome, righe):
    """Writes rows (lists of fields) as a '|' table: UTF-8, LF, no trailing line break, nothing quoted."""
    for riga in righe:
        for campo in riga:
            if any(c in campo for c in '|"\r\n'):
                raise ValueError(f"{nome}: campo non ammesso: {campo!r}")
    testo = "\n".join("|".join(riga) for riga in righe)
    percorso = TABLES_DIR / nome
    percorso.parent.mkdir(parents=True, exist_ok=True)
    percorso.write_bytes(testo.encode("utf-8"))
    return percorso


ALFABETO = set("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZàèéìòùÀÈÉÌÒÙ")


def controlla_testo_frase(frase):
    """Problems of form shared by every sentence of the three tables (empty list when fine)."""
    problemi = []
    if frase != unicodedata.normalize("NFC", frase):
        problemi.append("non in forma NFC")
    if frase != frase.strip() or "  " in frase:
        problemi.append("spazi in eccesso")
    if "'" in frase or '"' in frase or "|" in frase or "\t" in frase:
        problemi.append("carattere vietato")
    if not frase or frase[0] not in ALFABETO or not frase[0].isupper():
        problemi.append("non inizia con una maiuscola")
    if frase[-1:] not in (".", "!", "?"):
        problemi.append("non finisce con un segno di fine frase")
    ammessi = ALFABETO | set(" .,;:!?" + APOSTROFO)
    estranei = sorted(set(c for c in frase if c not in ammessi))
    if estranei:
        problemi.append(f"caratteri estranei {estranei}")
    for i, c in enumerate(frase):
        if c == APOSTROFO:
            if i == 0 or frase[i - 1] not in ALFABETO:
                problemi.append("apostrofo non preceduto da una lettera")
            # An elided word is written joined to the next ("l’albero").
            if frase[i + 1:i + 2] == " ":
                problemi.append("apostrofo seguito da uno spazio")
            elif i + 1 >= len(frase) or frase[i + 1] not in ALFABETO:
                problemi.append("apostrofo non seguito da una parola")
    for segno in ".,;:!?":
        if " " + segno in frase:
            problemi.append(f"spazio prima di {segno!r}")
    return problemi


def esci_se(errori):
    if errori:
        for e in errori:
            print("ERRORE:", e, file=sys.stderr)
        sys.exit(1)
