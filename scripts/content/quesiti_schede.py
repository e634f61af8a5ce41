#!/usr/bin/env python3
"""Writes the two didactic-sheet question tables:

    assets/tables/QuesitiSchedeDidattichePrimaria.txt    (anno "1" .. "5")
    assets/tables/QuesitiSchedeDidatticheSecondaria.txt  (anno "1" .. "3")

18 columns: anno|materia|argomento|scheda|descrizione|tipo|id_quesito|domanda|img_domanda|
ris1|..|ris8|corretta

The sheet picker compares `anno` with its year index + 1 written in decimal, so the years are
digits, not Roman numerals. All rows of one sheet share `anno`, `materia`, `argomento`, `scheda`
and `descrizione`; the school-subjects menu counts sheets as distinct descriptions per subject, so
every sheet of a subject has a description of its own.

Answer keys (`corretta`) by type:
    SMTT, SMIT, SMTI  the number of the right option, 1 to 4 (2 or 4 options shown)
    VF                "V" or "F"; consecutive VF rows share one page, up to six per page
    RMTT              the numbers of the right options, ascending, joined by ";" (4 or 8 options)
    CTT44             "1,r;2,r;3,r;4,r" with r in 5..8, each right item used once
    CTT42, CTI42      "1,r;2,r;3,r;4,r" with r in 5..6, both right items used

The data modules write the right option first; the builder places the options in a fixed
pseudo-random order seeded by the question text, so regenerating gives the same files and the
right answer does not always sit in the same place.

Texts: plain ASCII apostrophe "'", precomposed accented letters, « » for quoted words; no '|',
double quote, tab or line break inside a field.

Run: python3 scripts/content/quesiti_schede.py  (standard library only)
"""

import os
import random
import re
import sys

INTESTAZIONE = ["anno", "materia", "argomento", "scheda", "descrizione", "tipo", "id_quesito", "domanda",
                "img_domanda", "ris1", "ris2", "ris3", "ris4", "ris5", "ris6", "ris7", "ris8", "corretta"]
MATERIE = ["arte", "geografia", "italiano", "inglese", "francese", "spagnolo", "matematica", "scienze",
           "storia", "geometria"]
TIPI = ["SMTT", "VF", "SMTI", "SMIT", "RMTT", "CTT44", "CTT42", "CTI42"]
ANNI = {"primaria": 5, "secondaria": 3}
DOMANDE_PER_SCHEDA = (5, 10)


class Quesito:
    """One question row before it is given its sheet columns."""

    def __init__(self, tipo, domanda, img="", risposte=(), corretta=""):
        self.tipo = tipo
        self.domanda = domanda
        self.img = img
        self.risposte = list(risposte) + [""] * (8 - len(risposte))
        self.corretta = corretta


def _mescola(chiave, elementi):
    """A fixed pseudo-random order of `elementi`, seeded by the question text."""
    ordine = list(elementi)
    random.Random(chiave).shuffle(ordine)
    return ordine


def _scelta(tipo, domanda, giusta, sbagliate, img=""):
    if len(sbagliate) not in (1, 3):
        raise ValueError(f"{domanda}: servono 1 o 3 risposte sbagliate")
    opzioni = _mescola(domanda, [giusta] + list(sbagliate))
    return Quesito(tipo, domanda, img, opzioni, str(opzioni.index(giusta) + 1))


def vf(affermazione, vera):
    """A true-or-false statement."""
    return Quesito("VF", affermazione, corretta="V" if vera else "F")


def sm(domanda, giusta, *sbagliate):
    """Single choice among 2 or 4 texts; the right one is written first."""
    return _scelta("SMTT", domanda, giusta, sbagliate)


def smf(domanda, opzioni, giusta):
    """Single choice among texts kept in the written order (giusta counts from 1)."""
    return Quesito("SMTT", domanda, "", opzioni, str(giusta))


def smit(domanda, img, giusta, *sbagliate):
    """Single choice among texts about the picture `img`."""
    return _scelta("SMIT", domanda, giusta, sbagliate, img)


def smti(domanda, giusta, *sbagliate):
    """Single choice among 2 or 4 pictures; the right picture is written first."""
    return _scelta("SMTI", domanda, giusta, sbagliate)


def rm(domanda, giuste, sbagliate):
    """Several right answers among 4 or 8 texts."""
    opzioni = _mescola(domanda, list(giuste) + list(sbagliate))
    numeri = sorted(opzioni.index(g) + 1 for g in giuste)
    return Quesito("RMTT", domanda, "", opzioni, ";".join(str(n) for n in numeri))


def c44(domanda, coppie):
    """Link four left texts to four right texts; `coppie` lists (left, its right) pairs."""
    sinistra = [s for s, _ in coppie]
    destra = [d for _, d in coppie]
    ordine = destra
    prova = 0
    # The right column never lines up with the left one, or the links would be straight across.
    while any(a == b for a, b in zip(ordine, destra)):
        ordine = _mescola(f"{domanda}#{prova}", destra)
        prova += 1
    chiave = ";".join(f"{i + 1},{ordine.index(d) + 5}" for i, d in enumerate(destra))
    return Quesito("CTT44", domanda, "", sinistra + ordine, chiave)


def _due_gruppi(tipo, domanda, gruppi, elementi):
    if len(gruppi) != 2 or len(elementi) != 4:
        raise ValueError(f"{domanda}: servono 2 gruppi e 4 elementi")
    sinistra = _mescola(domanda, elementi)
    chiave = ";".join(f"{i + 1},{gruppi.index(g) + 5}" for i, (_, g) in enumerate(sinistra))
    return Quesito(tipo, domanda, "", [s for s, _ in sinistra] + list(gruppi), chiave)


def c42(domanda, gruppi, elementi):
    """Sort four left texts into two right texts; `elementi` lists (text, its group) pairs."""
    return _due_gruppi("CTT42", domanda, gruppi, elementi)


def ci42(domanda, gruppi, elementi):
    """Sort four left texts into two right pictures; `elementi` lists (text, its picture) pairs."""
    return _due_gruppi("CTI42", domanda, gruppi, elementi)


class Scheda:
    """One didactic sheet: its selecting columns and its questions in order."""

    def __init__(self, anno, materia, argomento, scheda, descrizione, quesiti):
        self.anno = str(anno)
        self.materia = materia
        self.argomento = argomento
        self.scheda = scheda
        self.descrizione = descrizione
        self.quesiti = list(quesiti)


def righe(schede, prefisso):
    """The table rows, header first; `prefisso` starts every id_quesito."""
    tabella = [INTESTAZIONE]
    n = 0
    for s in schede:
        for q in s.quesiti:
            n += 1
            tabella.append([s.anno, s.materia, s.argomento, s.scheda, s.descrizione, q.tipo,
                            f"{prefisso}{n:04d}", q.domanda, q.img] + q.risposte + [q.corretta])
    return tabella


def _verifica_campo(campo, dove, errori):
    if any(c in campo for c in '|"\r\n\t\ufeff'):
        errori.append(f"{dove}: carattere vietato in {campo!r}")
    if campo != campo.strip() or "  " in campo:
        errori.append(f"{dove}: spazi superflui in {campo!r}")
    if "’" in campo:
        errori.append(f"{dove}: apostrofo tipografico in {campo!r} (si usa ')")


def _verifica_chiave_collegamenti(tipo, chiave, dove, errori):
    voci = chiave.split(";")
    destre_ammesse = range(5, 9) if tipo == "CTT44" else range(5, 7)
    destre = []
    for i, voce in enumerate(voci):
        m = re.fullmatch(r"(\d),(\d)", voce)
        if not m or int(m.group(1)) != i + 1 or int(m.group(2)) not in destre_ammesse:
            errori.append(f"{dove}: voce {voce!r} della chiave non valida")
            return
        destre.append(int(m.group(2)))
    if len(voci) != 4:
        errori.append(f"{dove}: la chiave deve collegare 4 elementi")
    elif tipo == "CTT44" and sorted(destre) != [5, 6, 7, 8]:
        errori.append(f"{dove}: ogni elemento di destra va usato una volta")
    elif tipo != "CTT44" and set(destre) != {5, 6}:
        errori.append(f"{dove}: entrambi i gruppi vanno usati")


def verifica_riga(riga, dove, immagini, errori):
    """Checks one question row against its type's rules."""
    tipo, domanda, img, ris, chiave = riga[5], riga[7], riga[8], riga[9:17], riga[17]
    if tipo not in TIPI:
        errori.append(f"{dove}: tipo sconosciuto {tipo!r}")
        return
    if domanda == "" or domanda[-1] not in ".?:!»":
        errori.append(f"{dove}: domanda vuota o senza punteggiatura finale")
    if (img != "") != (tipo == "SMIT"):
        errori.append(f"{dove}: img_domanda solo e sempre nei quesiti SMIT")
    mostrate = [r for r in ris if r != ""]
    if ris[:len(mostrate)] != mostrate:
        errori.append(f"{dove}: risposte con buchi")
    if len(set(mostrate)) != len(mostrate):
        errori.append(f"{dove}: risposte ripetute")
    figure = []
    if tipo == "VF":
        if mostrate or chiave not in ("V", "F"):
            errori.append(f"{dove}: VF vuole nessuna risposta e chiave V o F")
    elif tipo in ("SMTT", "SMIT", "SMTI"):
        if len(mostrate) not in (2, 4) or not re.fullmatch(r"[1-4]", chiave) or int(chiave) > len(mostrate):
            errori.append(f"{dove}: scelta singola con {len(mostrate)} risposte e chiave {chiave!r}")
        if tipo == "SMTI":
            figure = mostrate
        if tipo == "SMIT":
            figure = [img]
    elif tipo == "RMTT":
        numeri = chiave.split(";")
        if len(mostrate) not in (4, 8) or not all(re.fullmatch(r"[1-8]", n) for n in numeri):
            errori.append(f"{dove}: scelta multipla con {len(mostrate)} risposte e chiave {chiave!r}")
        else:
            valori = [int(n) for n in numeri]
            if valori != sorted(set(valori)) or valori[-1] > len(mostrate) or len(valori) == len(mostrate):
                errori.append(f"{dove}: chiave {chiave!r} non crescente, fuori campo o tutta giusta")
    else:
        attese = 8 if tipo == "CTT44" else 6
        if len(mostrate) != attese:
            errori.append(f"{dove}: {tipo} vuole {attese} elementi, ne ha {len(mostrate)}")
        _verifica_chiave_collegamenti(tipo, chiave, dove, errori)
        if tipo == "CTI42":
            figure = mostrate[4:6]
    for f in figure:
        if f not in immagini:
            errori.append(f"{dove}: immagine {f!r} senza descrizione nel catalogo")


def verifica(tabella, ordine, immagini):
    """Returns the rule violations of one table; `ordine` is "primaria" or "secondaria"."""
    errori = []
    if tabella[0] != INTESTAZIONE:
        errori.append("intestazione errata")
    schede = {}
    descrizioni = {}
    id_visti = set()
    for n, riga in enumerate(tabella[1:], start=2):
        dove = f"{ordine} riga {n}"
        if len(riga) != 18:
            errori.append(f"{dove}: {len(riga)} colonne")
            continue
        for campo in riga:
            _verifica_campo(campo, dove, errori)
        anno, materia, argomento, scheda, descrizione = riga[:5]
        if anno not in [str(a) for a in range(1, ANNI[ordine] + 1)]:
            errori.append(f"{dove}: anno {anno!r}")
        if materia not in MATERIE:
            errori.append(f"{dove}: materia {materia!r}")
        if "" in (argomento, scheda, descrizione):
            errori.append(f"{dove}: argomento, scheda o descrizione vuoti")
        if riga[6] in id_visti:
            errori.append(f"{dove}: id_quesito ripetuto")
        id_visti.add(riga[6])
        chiave_scheda = (anno, materia, argomento, scheda)
        if chiave_scheda in schede and schede[chiave_scheda]["fine"] != n - 1:
            errori.append(f"{dove}: le righe della scheda {chiave_scheda} non sono consecutive")
        voce = schede.setdefault(chiave_scheda, {"righe": 0, "descrizioni": set(), "fine": n})
        voce["righe"] += 1
        voce["fine"] = n
        voce["descrizioni"].add(descrizione)
        altra = descrizioni.setdefault((materia, descrizione), chiave_scheda)
        if altra != chiave_scheda:
            errori.append(f"{dove}: la descrizione è già di un'altra scheda {altra}")
        verifica_riga(riga, dove, immagini, errori)
    for chiave_scheda, voce in schede.items():
        if len(voce["descrizioni"]) != 1:
            errori.append(f"{ordine} {chiave_scheda}: più descrizioni")
        if not DOMANDE_PER_SCHEDA[0] <= voce["righe"] <= DOMANDE_PER_SCHEDA[1]:
            errori.append(f"{ordine} {chiave_scheda}: {voce['righe']} domande")
    for materia in MATERIE:
        for anno in range(1, ANNI[ordine] + 1):
            if not any(k[0] == str(anno) and k[1] == materia for k in schede):
                errori.append(f"{ordine}: nessuna scheda di {materia} per l'anno {anno}")
    return errori


def testo(tabella):
    return "\n".join("|".join(riga) for riga in tabella)


def immagini_usate(tabelle):
    """Picture names read by the rows, in first-use order."""
    viste = []
    for tabella in tabelle:
        for riga in tabella[1:]:
            tipo = riga[5]
            nomi = []
            if tipo == "SMIT":
                nomi = [riga[8]]
            elif tipo == "SMTI":
                nomi = [r for r in riga[9:13] if r]
            elif tipo == "CTI42":
                nomi = riga[13:15]
            for nome in nomi:
                if nome not in viste:
                    viste.append(nome)
    return viste


def argomenti_usati(tabelle):
    viste = []
    for tabella in tabelle:
        for riga in tabella[1:]:
            if riga[2] not in viste:
                viste.append(riga[2])
    return viste


def tabelle():
    """(file name, order, rows) of the two tables, built from the data modules."""
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import quesiti_primaria
    import quesiti_secondaria
    return [
        ("QuesitiSchedeDidattichePrimaria.txt", "primaria", righe(quesiti_primaria.schede(), "P")),
        ("QuesitiSchedeDidatticheSecondaria.txt", "secondaria", righe(quesiti_secondaria.schede(), "S")),
    ]


def main():
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from immagini_schede import IMMAGINI
    radice = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    costruite = tabelle()
    errori = []
    tipi_visti = set()
    for nome, ordine, tabella in costruite:
        errori += verifica(tabella, ordine, IMMAGINI)
        contenuto = testo(tabella)
        if [r.split("|") for r in contenuto.split("\n")] != tabella:
            errori.append(f"{nome}: il testo scritto non si rilegge uguale")
        tipi_visti |= {r[5] for r in tabella[1:]}
    if tipi_visti != set(TIPI):
        errori.append(f"tipi mancanti: {set(TIPI) - tipi_visti}")
    inutili = set(IMMAGINI) - set(immagini_usate([t for _, _, t in costruite]))
    if inutili:
        errori.append(f"immagini descritte ma mai usate: {sorted(inutili)}")
    if errori:
        for e in errori:
            print(e, file=sys.stderr)
        return 1
    for nome, ordine, tabella in costruite:
        with open(os.path.join(radice, "assets", "tables", nome), "w", encoding="utf-8", newline="") as f:
            f.write(testo(tabella))
        schede = {tuple(r[:4]) for r in tabella[1:]}
        tipi = {t: sum(1 for r in tabella[1:] if r[5] == t) for t in TIPI}
        print(f"{nome}: {len(tabella) - 1} quesiti in {len(schede)} schede; "
              + ", ".join(f"{t} {n}" for t, n in tipi.items()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
