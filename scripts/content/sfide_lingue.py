"""Shared builder of the foreign-language challenge files (French and Spanish, lower secondary I to III):
vocabulary questions from word tables and grammar questions written out by hand.

A word table maps a category to its (Italian, foreign) pairs, each pair optionally with its own wrong options
(false friends: «il burro» is not «el burro»). A vocabulary question asks how an Italian word is said
("Come si dice «la casa» in francese?") or what a foreign word means ("Che cosa vuol dire «le chien»?");
the wrong options are other words of the same category, so they are of the same kind and never a synonym
of the right one. Pairs marked one-way are never asked backwards (a foreign word with two Italian meanings).
"""

import random

from sfide import Sfida, d


def _voci(categorie):
    """(category, Italian, foreign, own wrong options, reversible) of every pair."""
    voci = []
    for categoria, coppie in categorie.items():
        if len(coppie) < 4:
            raise ValueError(f"{categoria}: servono almeno quattro parole")
        for coppia in coppie:
            it, st = coppia[0], coppia[1]
            proprie = coppia[2] if len(coppia) > 2 else []
            invertibile = coppia[3] if len(coppia) > 3 else True
            voci.append((categoria, it, st, proprie, invertibile))
    return voci


def _altre(rng, voci, categoria, escludi, indice, proprie):
    """Three wrong options: the pair's own first, then other words of the category."""
    altre = [v[indice] for v in voci if v[0] == categoria and v[indice] != escludi]
    rng.shuffle(altre)
    scelte = []
    for x in list(proprie) + altre:
        if x.lower() != escludi.lower() and x.lower() not in (s.lower() for s in scelte):
            scelte.append(x)
    return scelte[:3]


def vocabolario(seme, lingua, categorie, avanti, indietro):
    """`avanti` questions "how do you say", `indietro` questions "what does it mean", over every category in
    turn, each pair asked at most once."""
    rng = random.Random(seme)
    voci = _voci(categorie)
    per_categoria = {}
    for v in voci:
        per_categoria.setdefault(v[0], []).append(v)
    for lista in per_categoria.values():
        rng.shuffle(lista)
    ordine = list(per_categoria)
    usate, domande = set(), []

    def prossima(filtro):
        for _ in range(len(voci)):
            categoria = ordine[len(domande) % len(ordine)]
            for v in per_categoria[categoria]:
                if v[1] not in usate and filtro(v):
                    usate.add(v[1])
                    return v
            ordine.append(ordine.pop(0))
        raise ValueError(f"{seme}: non ci sono abbastanza parole")

    for _ in range(avanti):
        categoria, it, st, proprie, _ = prossima(lambda v: True)
        domande.append(d(f"Come si dice «{it}» in {lingua}?", st, *_altre(rng, voci, categoria, st, 2, proprie)))
    for _ in range(indietro):
        categoria, it, st, _, _ = prossima(lambda v: v[4])
        domande.append(d(f"Che cosa vuol dire «{st}»?", it, *_altre(rng, voci, categoria, it, 1, [])))
    return domande


def sfida(materia, lingua, anno, titolo, istruzioni, categorie, grammatica, avanti, indietro, nome="Sfida 1"):
    """The year's file `nome`: vocabulary and grammar questions mixed in a fixed order."""
    seme = f"{materia}/Secondaria/{anno}/{nome}"
    parole = vocabolario(seme, lingua, categorie, avanti, indietro)
    regole = list(grammatica)
    rng = random.Random(seme + "#ordine")
    rng.shuffle(parole)
    rng.shuffle(regole)
    tutte = []
    while parole or regole:
        # Two words, then a grammar question, while both last.
        for _ in range(2):
            if parole:
                tutte.append(parole.pop(0))
        if regole:
            tutte.append(regole.pop(0))
    return Sfida("Secondaria", anno, materia, nome, titolo, tutte, istruzioni)
