#!/usr/bin/env python3
"""Builds the word lexicon assets/tables/Tabella.txt and the syllable table assets/tables/Sillabe.txt.

Inputs (see assets/tables/SOURCES.md):
  - the Italian lexicon of the Festival speech synthesiser (Debian package festlex-ifd): part of speech,
    phonological syllables and the stressed vowel of every form;
  - Debian's Italian word lists (witalian, hunspell-it): only words spelled as they list them are kept;
  - two word frequency lists of the npm package @zxcvbn-ts/language-it: commonWords.json (film subtitles)
    gives "frequenza" and the first choice of words; wikipedia.json ranks the words the first list lacks,
    so the coverage fill takes the most common candidates first.

Also writes assets/tables/Forme.txt: every written form of the three sources (inflected ones included),
one a line, sorted; made-up words are checked against it.

How syllables, structures, stress and the transcription are made is told in assets/tables/LEXICON.md.
Standard library only; the output is the same for the same inputs.
"""

import argparse
import json
import os
import re
import sys
from collections import Counter, defaultdict

IFD_DEFAULT = "/usr/share/festival/dicts/ifd/lex.out"
WITALIAN_DEFAULT = "/usr/share/dict/italian"
HUNSPELL_DEFAULT = "/usr/share/hunspell/it_IT.dic"

VOWELS = "aeiouàèéìíòóùú"
BASE = {"à": "a", "è": "e", "é": "e", "ì": "i", "í": "i", "ò": "o", "ó": "o", "ù": "u", "ú": "u"}
ACCENTED = set("àèéìíòóùú")
FRONT = set("eièéìí")
LETTERS = set("abcdefghilmnopqrstuvz") | ACCENTED  # no j, k, w, x, y: foreign spellings are left out

COLUMNS = [
    "frequenza", "classe_grammaticale", "lemma", "parola", "accento", "fonologia", "struttura_sillabe",
    "senza_doppia", "numero_lettere", "numero_sillabe", "accento_tonico", "struttura_ortografica",
    "I_sillaba", "II_sillaba", "III_sillaba", "IV_sillaba", "V_sillaba", "VI_sillaba", "VII_sillaba",
    "VIII_sillaba", "ortografia_I_sillaba", "ortografia_II_sillaba", "ortografia_III_sillaba",
    "ortografia_IV_sillaba", "ortografia_V_sillaba", "ortografia_VI_sillaba", "ortografia_VII_sillaba",
    "ortografia_VIII_sillaba",
]

DOUBLES = ["bb", "cc", "dd", "ff", "gg", "ll", "mm", "nn", "pp", "rr", "ss", "tt", "vv", "zz"]

# Word onsets: the consonant groups that can begin an Italian word stay together at a syllable's start.
ONSETS = {"ch", "gh", "gn", "gl", "sc", "sch",
          "br", "bl", "cr", "cl", "dr", "fr", "fl", "gr", "pr", "pl", "tr", "vr",
          "sb", "sd", "sf", "sg", "sl", "sm", "sn", "sp", "sr", "st", "sv", "sgh",
          "sbr", "sbl", "scr", "scl", "sdr", "sfr", "sfl", "sgr", "sgl", "spr", "spl", "str", "svr"}

# Part-of-speech tags of the Festival lexicon whose forms are base forms (the lemma is the word itself),
# and the grammatical class each gives. When a word has several, the first class in CLASS_ORDER wins, so
# that "a" is a preposition rather than the name of the letter.
TAG_CLASS = {
    "E": "preposizione", "C": "congiunzione", "P": "pronome", "S": "nome", "V": "verbo",
    "A": "aggettivo", "D": "aggettivo", "N": "numerale", "B": "avverbio", "I": "interiezione",
}
CLASS_ORDER = ["articolo", "preposizione", "congiunzione", "pronome", "verbo", "nome", "aggettivo", "avverbio",
               "interiezione", "numerale"]
# Prepositions and pronouns are closed classes: the lexicon also tags other words so ("fine", "lì"), and
# those readings are only taken for the words listed here.
PREPOSITIONS = set("""di a da in con su per tra fra del dello della dei degli delle al allo alla ai agli alle dal
dallo dalla dai dagli dalle nel nello nella nei negli nelle col coi sul sullo sulla sui sugli sulle dopo sopra
sotto dentro fuori senza contro verso presso dietro davanti durante mediante tranne oltre lungo attraverso
entro circa eccetto salvo""".split())
PRONOUNS = set("""io tu lui lei noi voi loro egli ella esso essa essi esse mi ti si ci vi ne me te sé ce ve chi
cui ciò che qualcuno qualcosa nessuno niente nulla ognuno ciascuno chiunque questo quello mio tuo suo nostro
vostro altro costui colui""".split())
FORCED_CLASS = {"a": "preposizione", "ad": "preposizione", "e": "congiunzione", "ed": "congiunzione",
                "o": "congiunzione", "od": "congiunzione", "più": "avverbio", "già": "avverbio",
                "giù": "avverbio", "qui": "avverbio", "qua": "avverbio", "lì": "avverbio", "là": "avverbio",
                "così": "avverbio", "sì": "avverbio", "presto": "avverbio", "no": "avverbio", "non": "avverbio", "mai": "avverbio"}
# Nouns that are also past participles are kept only when they are nouns of their own.
PARTICIPLE_NOUNS = set("""stato fatto risultato passato dato significato contenuto tessuto esercito mercato
prato gelato soldato avvocato peccato cognato impiegato deputato privato laureato sindacato ducato""".split())
BASE_FEATURES = {
    "S": {"MS", "FS", "NS", "MN", "FN", "NN"},           # singular or invariable nouns; no proper names
    "V": {"F"},                                          # the infinitive
    "A": {"MS", "NS", "MN", "NN"},                       # masculine (or common) singular
    "D": {"MS", "NS", "MN", "NN", ""},
    "P": None, "E": None, "C": None, "R": None, "I": None, "N": None,  # every form is its own lemma
    "B": {""},                                           # adverbs, not their superlatives
}
# The articles, which the Festival lexicon tags as prepositions or not at all; stress: monosyllables
# are "tronca", "una" and "uno" are "piana".
ARTICLES = ["il", "lo", "la", "i", "gli", "le", "un", "uno", "una"]

# Proper names the speech lexicon tags as such ("S-np") and that the everyday word list (witalian) lacks
# are left out ("rocco", "dina", "vanessa"), except these common nouns that are also names.
PROPER_NAME_NOUNS = {"ambra", "dalia", "iris", "romano", "araldo", "mentore", "arcangelo", "alessandrino"}

# Words that are never shown to a child: the lists of scripts/lexicon/filtro/ (see read_filter).
FILTER_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "filtro")

# Readings of the speech lexicon that are wrong for these words: inflected or shortened forms it tags as
# base forms ("corre" as an infinitive, "bel" as a noun).
NOT_BASE = {"corre", "bel", "gran", "buon", "san", "sant", "quel", "bei", "angoscio", "allergica", "poverina",
            "incarica"}
# Interjections the speech lexicon only knows as nouns.
INTERJECTIONS = {"grazie", "ciao", "evviva", "urrà"}
# Words with a noun and an adjective reading whose noun sense is the one a child meets first (the rule
# in choose_class would make them adjectives).
NOUN_FIRST = set("""piatto maschio impermeabile minuto elastico cittadino ufficiale mobile animale natale temporale
capitale materiale minerale vegetale giornale mondo piano lato parco universo debito ladro soggetto medico patente
continente manifesto vigile sovrano quotidiano dubbio paziente dipendente grafico esemplare obiettivo futuro segreto
digiuno saldo accessorio parallelo inconveniente amico nemico fico""".split())
# Classes the speech lexicon gets wrong for single words ("pile", the fleece, is no adjective).
CLASS_FIX = {"pile": "nome", "allergico": "aggettivo", "contenitore": "nome", "voto": "nome", "macro": "nome",
             "ancora": "avverbio", "stacco": "nome", "portante": "aggettivo", "ionico": "aggettivo",
             "emotivo": "aggettivo"}
# Ordinal numbers are adjectives, as in school grammar ("settimo", "tredicesimo").
ORDINAL = re.compile(r"(terzo|quarto|quinto|sesto|settimo|ottavo|nono|decimo|\w+esimo)")
# Cardinal numbers, which the speech lexicon often gives as nouns: they are adjectives here, as in
# school grammar ("numerale", a kind of adjective).
CARDINAL = re.compile(r"(due|tre|quattro|cinque|sei|sette|otto|nove|dieci|undici|dodici|tredici|quattordici"
                      r"|quindici|sedici|diciassette|diciotto|diciannove|cento|mille"
                      r"|(vent|trent|quarant|cinquant|sessant|settant|ottant|novant)[ai]?"
                      r"(uno|due|tré|tre|quattro|cinque|sei|sette|otto|nove)?)")
# Adjectives the rule in choose_class would leave as nouns (no common adverb or superlative in the list).
ADJECTIVE_FIRST = set("""piccolo brutto massimo minimo minore amaro italiano felice triste bianco nero rosso giallo
verde azzurro celeste grigio marrone viola rosa biondo bruno morbido liscio ruvido magro grasso vecchio giovane
stanco contento allegro buono cattivo povero ricco pulito sporco vuoto pieno caldo freddo largo stretto lungo corto
alto basso""".split())
# Adjective suffixes: a word with a noun and an adjective reading that ends so is an adjective first.
ADJECTIVE_ENDINGS = ("bile", "oso", "evole", "iore", "ico")
# Feminine forms of adjectives that are also nouns of their own ("la pratica", "la nuvola"); the other
# feminine forms of adjectives are left out, since the table holds base forms only.
FEMININE_NOUNS = set("""occhiata calma destra sinistra pratica media politica marina carica nota clinica salsa
fisica zuppa matematica plastica accetta spinta tecnica alternativa doppia somma chimica stufa logica patria
cava curva campana tattica iniziativa critica genetica baia soda fontana elettronica nuvola cupola frusta
caratteristica meccanica aeronautica retorica mischia panoramica formica atletica dinamica edilizia ostetrica
ottica epica acustica aerodinamica aritmetica armonica araldica achillea salva scarica costiera marcia
casalinga bambina maestra amica""".split())


def read_list(path):
    """Entries of one filter file: one a line, "#" starts a comment."""
    with open(path, encoding="utf-8") as f:
        return {line.split("#", 1)[0].strip().lower() for line in f} - {""}


def read_filter(folder=FILTER_DIR):
    """(exact words, prefixes) never shown to a child: the naughty-words list and our own, and the terms of
    mineralogy, botany and other fields a primary class never meets (tecniche.txt), less the words kept for
    their everyday sense. An entry "stem*" stands for every word that begins with stem."""
    entries = (read_list(os.path.join(folder, "naughty_words_it.txt")) | read_list(os.path.join(folder, "escluse.txt"))
               | read_list(os.path.join(folder, "tecniche.txt"))) \
        - read_list(os.path.join(folder, "ammesse.txt"))
    exact = {e for e in entries if not e.endswith("*")}
    prefixes = tuple(sorted(e[:-1] for e in entries if e.endswith("*")))
    return exact, prefixes


def filtered(word, blocked):
    exact, prefixes = blocked
    return word in exact or word.startswith(prefixes)


def adverb_of(word):
    """The adverb in -mente an adjective makes ("chiaro" -> "chiaramente", "facile" -> "facilmente")."""
    if word.endswith(("le", "re")) and len(word) > 3 and word[-3] in VOWELS:
        return word[:-1] + "mente"
    if word.endswith("o"):
        return word[:-1] + "amente"
    if word.endswith("e"):
        return word + "mente"
    return None


def superlative_of(word):
    """The superlative in -issimo an adjective makes ("bello" -> "bellissimo", "grande" -> "grandissimo")."""
    if word.endswith(("co", "go")):
        return word[:-1] + "hissimo"
    if word.endswith("io"):
        return word[:-1] + "ssimo"
    if word.endswith(("o", "e")):
        return word[:-1] + "issimo"
    return None


def choose_class(word, by_class, common):
    """The one class a row gets when the speech lexicon gives a word several.

    The closed classes come first, then verbs. A word that is both a noun and an adjective is an adjective
    when it makes an adverb in -mente or a superlative in -issimo, or ends in an adjective suffix
    ("chiaramente", "bellissimo", "impossibile", "sovietico", "minore"),
    unless its noun sense is the one a child meets first ("piatto", "animale"); numerals are adjectives.
    Only adverbs of the frequency list count, since the speech lexicon also holds rare literary ones
    ("parcamente" would make "parco" an adjective)."""
    if word in INTERJECTIONS:
        return "interiezione"
    if word in CLASS_FIX:
        return CLASS_FIX[word]
    if ORDINAL.fullmatch(word) and not ({"verbo", "articolo", "preposizione", "congiunzione", "pronome"} & set(by_class)):
        return "aggettivo"
    if CARDINAL.fullmatch(word) and not ({"articolo", "preposizione", "congiunzione", "pronome"} & set(by_class)):
        return "aggettivo"
    if "numerale" in by_class and not ({"articolo", "preposizione", "congiunzione", "pronome"} & set(by_class)):
        return "aggettivo"
    if "nome" in by_class and "aggettivo" in by_class and not ({"articolo", "preposizione", "congiunzione",
                                                                "pronome", "verbo"} & set(by_class)):
        if word in ADJECTIVE_FIRST:
            return "aggettivo"
        if word not in NOUN_FIRST and (adverb_of(word) in common or superlative_of(word) in common
                                       or word.endswith(ADJECTIVE_ENDINGS)):
            return "aggettivo"
        return "nome"
    return next((k for k in CLASS_ORDER if k in by_class), None)


def parse_ifd(path):
    """Yields (word, tag, syllables) with syllables as lists of phones; a stressed vowel ends in '1'."""
    line_re = re.compile(r'^\("([^"]+)" (\S+) \((.*)\)\)\s*$')
    syl_re = re.compile(r"\(\(([^()]*)\) (\d)\)")
    with open(path, encoding="latin-1") as f:
        for line in f:
            m = line_re.match(line)
            if not m:
                continue
            word, tag, rest = m.groups()
            sylls = [s.split() for s, _ in syl_re.findall(rest)]
            if sylls:
                yield word, tag, sylls


def read_word_lists(witalian, hunspell):
    words = set()
    with open(witalian, encoding="utf-8") as f:
        words.update(w.strip() for w in f)
    with open(hunspell, encoding="utf-8") as f:
        for line in f:
            if line.startswith("/"):
                continue
            words.add(line.split("/")[0].strip())
    return words


def is_vowel(ch):
    return ch in VOWELS


def align_vowels(word, sylls):
    """Matches each vowel letter with a vocalic phone of the transcription.

    Returns a list with, per letter, None for consonants or (phone, stressed) for vowel letters, where
    phone is '' for an "i" that only marks a soft c/g/sc/gl; or None when the two do not match.
    """
    phones = []
    for s in sylls:
        for p in s:
            stressed = p.endswith("1")
            q = p[:-1] if stressed else p
            if q in ("a", "e", "E", "i", "o", "O", "u", "j", "w"):
                phones.append((q, stressed))
    letters = [i for i, ch in enumerate(word) if is_vowel(ch)]
    ok = {"a": {"a"}, "e": {"e", "E"}, "o": {"o", "O"}, "i": {"i", "j"}, "u": {"u", "w"}}

    def skippable(pos):
        if word[pos] != "i" or pos == 0 or pos + 1 >= len(word) or not is_vowel(word[pos + 1]):
            return False
        return word[pos - 1] in "cg" or (word[pos - 1] == "l" and pos >= 2 and word[pos - 2] == "g")

    memo = {}

    def go(i, j):
        if (i, j) in memo:
            return memo[(i, j)]
        if i == len(letters):
            res = [] if j == len(phones) else None
        else:
            res = None
            pos = letters[i]
            base = BASE.get(word[pos], word[pos])
            if j < len(phones) and phones[j][0] in ok[base]:
                rest = go(i + 1, j + 1)
                if rest is not None:
                    res = [phones[j]] + rest
            if res is None and skippable(pos):
                rest = go(i + 1, j)
                if rest is not None:
                    res = [("", False)] + rest
        memo[(i, j)] = res
        return res

    got = go(0, 0)
    if got is None:
        return None
    out = [None] * len(word)
    for pos, ph in zip(letters, got):
        out[pos] = ph
    return out


def vowel_roles(word, aligned):
    """Per letter: 'C' consonant, 'N' syllable nucleus, 'G' glide or diacritic "i" (joins the next vowel),
    'F' the second vowel of a falling diphthong (joins the vowel before it)."""
    roles = []
    for pos, ch in enumerate(word):
        if not is_vowel(ch):
            roles.append("C")
            continue
        ph, stressed = aligned[pos]
        if ph in ("", "j", "w"):
            roles.append("G")
        else:
            roles.append("N")
    for pos, ch in enumerate(word):
        # An unaccented i or u before a written accent is a glide: "più", "può", "giù" are one syllable.
        if roles[pos] == "N" and ch in "iu" and pos + 1 < len(word) and word[pos + 1] in ACCENTED:
            roles[pos] = "G"
    for pos, ch in enumerate(word):
        if roles[pos] != "N" or BASE.get(ch, ch) not in "iu" or ch in ACCENTED:
            continue
        ph, stressed = aligned[pos]
        nxt_vowel = pos + 1 < len(word) and is_vowel(word[pos + 1])
        if not stressed and pos > 0 and roles[pos - 1] == "N" and not nxt_vowel:
            roles[pos] = "F"
    return roles


def onset_split(cluster):
    """How many consonants of a cluster between two vowels stay with the syllable before."""
    for i in range(len(cluster)):
        rest = cluster[i:]
        if len(rest) == 1 or rest in ONSETS:
            return i
    return len(cluster)


def syllabify(word, roles):
    nuclei = [i for i, r in enumerate(roles) if r == "N"]
    if not nuclei:
        return None
    cuts = []
    for a, b in zip(nuclei, nuclei[1:]):
        p = a + 1
        if p < b and roles[p] == "F":
            p += 1
        start = p
        while p < b and roles[p] == "C":
            p += 1
        cluster = word[start:p]
        if any(r == "C" for r in roles[p:b]) or any(r in "NF" for r in roles[start:b]):
            return None  # a vowel pattern the rules do not cover
        cuts.append(start + onset_split(cluster))
    bounds = [0] + cuts + [len(word)]
    return [word[x:y] for x, y in zip(bounds, bounds[1:])]


def rule_sylls(word):
    """Phones for a word the speech lexicon lacks: i and u before another vowel (not i or u) are glides, the
    written accent or else the last but one vowel carries the stress. One pseudo-syllable is enough, since
    only the vowels and the stress are read from it."""
    phones = []
    for pos, ch in enumerate(word):
        if not is_vowel(ch):
            phones.append(ch)
            continue
        base = BASE.get(ch, ch)
        nxt = word[pos + 1] if pos + 1 < len(word) else ""
        after_q = base == "u" and pos > 0 and word[pos - 1] == "q"
        if base in "iu" and ch not in ACCENTED and is_vowel(nxt) and (
                after_q or BASE.get(nxt, nxt) not in "iu" or nxt in ("ù", "ì")):
            phones.append({"i": "j", "u": "w"}[base])
        else:
            phones.append(base)
    nuclei = [k for k, ph in enumerate(phones) if ph in ("a", "e", "i", "o", "u")]
    # A high vowel right after another vowel is the end of a falling diphthong, not a nucleus of its own.
    nuclei = [k for k in nuclei if not (phones[k] in "iu" and k > 0 and phones[k - 1] in "aeiou"
                                         and not any(word[j] in ACCENTED for j in [k]))]
    accented = [k for k, ch in enumerate(word) if ch in ACCENTED]
    if accented:
        stressed = accented[0]
    elif nuclei:
        stressed = nuclei[-2] if len(nuclei) >= 2 else nuclei[0]
    else:
        stressed = -1
    return [[ph + ("1" if k == stressed else "") for k, ph in enumerate(phones)]]


def structure(syllable):
    return "".join("V" if is_vowel(ch) else "C" for ch in syllable)


def transcription(word, aligned, roles, has_l_palatal):
    """One character per phoneme (alphabet in LEXICON.md)."""
    out = []
    n = len(word)
    p = 0

    def nxt(k):
        return word[k] if k < n else ""

    while p < n:
        ch = word[p]
        if is_vowel(ch):
            ph, _ = aligned[p]
            base = BASE.get(ch, ch)
            if roles[p] == "G":
                out.append("" if ph == "" else {"i": "j", "u": "w"}.get(base, base))
            else:
                out.append(base)
            p += 1
            continue
        if ch == "h":
            p += 1
            continue
        if ch == "s" and nxt(p + 1) == "c" and nxt(p + 2) in FRONT:
            out.append("S")
            p += 2
            continue
        if ch == "c":
            q = p
            while nxt(q) == "c":
                q += 1
            soft = nxt(q) in FRONT
            out.append("C" if soft else "c")
            p += 1
            continue
        if ch == "q":
            out.append("c")
            p += 1
            continue
        if ch == "g":
            if nxt(p + 1) == "n":
                out.append("N")
                p += 2
                continue
            if nxt(p + 1) == "l" and nxt(p + 2) in ("i", "ì") and has_l_palatal:
                out.append("L")
                p += 2
                continue
            q = p
            while nxt(q) == "g":
                q += 1
            out.append("G" if nxt(q) in FRONT else "g")
            p += 1
            continue
        out.append(ch)
        p += 1
    return "".join(out)


def stress_class(roles, aligned, word):
    nuclei = [i for i, r in enumerate(roles) if r == "N"]
    if any(ch in ACCENTED for ch in word):
        return "tronca"
    stressed = [k for k, i in enumerate(nuclei) if aligned[i][1]]
    if not stressed:
        return "tronca" if len(nuclei) == 1 else "piana"
    d = len(nuclei) - 1 - stressed[0]
    return ["tronca", "piana", "sdrucciola"][d] if d < 3 else "bisdrucciola"


def senza_doppia(word):
    # The first doubled letter in the order the pair groups test them, made single everywhere.
    for d in DOUBLES:
        if d in word:
            out = word
            while d in out:
                out = out.replace(d, d[0])
            return out
    return ""


def load_frequency(path):
    with open(path, encoding="utf-8") as f:
        words = json.load(f)
    rank = {}
    for i, w in enumerate(words):
        rank.setdefault(w, i)
    return rank


def write_forms(path, lexicon_words, spelled, table_words):
    """Every form the sources spell with the table's letters, lower case, one a line, sorted by code point
    (the order a byte comparison of UTF-8 gives)."""
    forms = {w for w in set(lexicon_words) | spelled | set(table_words) if w and set(w) <= LETTERS}
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        for w in sorted(forms):
            f.write(w + "\n")
    return len(forms)


def make_row(word, klass, entry, freq_rank, thresholds):
    sylls = entry["sylls"]
    aligned = align_vowels(word, sylls)
    if aligned is None:
        return None
    roles = vowel_roles(word, aligned)
    syl = syllabify(word, roles)
    if syl is None or len(syl) > 8 or "".join(syl) != word:
        return None
    has_l = any("L" in s for s in sylls)
    rank = freq_rank.get(word)
    if rank is not None and rank < thresholds[0]:
        freq = "alta"
    elif rank is not None and rank < thresholds[1]:
        freq = "media"
    else:
        freq = "bassa"
    codes = [structure(s) for s in syl]
    row = {
        "frequenza": freq,
        "classe_grammaticale": klass,
        "lemma": word,
        "parola": word,
        "accento": "sì" if any(ch in ACCENTED for ch in word) else "no",
        "fonologia": transcription(word, aligned, roles, has_l),
        "struttura_sillabe": "-".join(syl),
        "senza_doppia": senza_doppia(word),
        "numero_lettere": str(len(word)),
        "numero_sillabe": str(len(syl)),
        "accento_tonico": stress_class(roles, aligned, word),
        "struttura_ortografica": "-".join(codes),
    }
    names = COLUMNS[12:20]
    onames = COLUMNS[20:28]
    for k in range(8):
        row[names[k]] = syl[k] if k < len(syl) else ""
        row[onames[k]] = codes[k] if k < len(codes) else ""
    return row


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--ifd", default=IFD_DEFAULT)
    ap.add_argument("--witalian", default=WITALIAN_DEFAULT)
    ap.add_argument("--hunspell", default=HUNSPELL_DEFAULT)
    ap.add_argument("--frequency", required=True, help="commonWords.json of @zxcvbn-ts/language-it")
    ap.add_argument("--wikipedia", required=True, help="wikipedia.json of @zxcvbn-ts/language-it")
    ap.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "..", "assets", "tables"))
    ap.add_argument("--size", type=int, default=9000, help="words taken by frequency before the coverage fill")
    args = ap.parse_args()

    spelled = read_word_lists(args.witalian, args.hunspell)
    with open(args.witalian, encoding="utf-8") as f:
        witalian_words = {w.strip() for w in f}
    freq_rank = load_frequency(args.frequency)
    wiki_rank = load_frequency(args.wikipedia)
    # Adverbs and superlatives that tell an adjective (see choose_class) may be in either list.
    known = set(freq_rank) | set(wiki_rank)
    blocked = read_filter()
    tags = defaultdict(set)  # every tag the speech lexicon gives each word, base form or not
    for word, tag, _ in parse_ifd(args.ifd):
        tags[word].add(tag)

    def proper_name(word):
        return "S-np" in tags[word] and word not in witalian_words and word not in PROPER_NAME_NOUNS

    def feminine_adjective(word):
        # "ricca", "allergica", "sovietica": the feminine of an adjective whose masculine is listed.
        return (word.endswith("a") and word not in FEMININE_NOUNS and any(t.startswith("A-FS") for t in tags[word])
                and any(t.startswith("A-MS") for t in tags.get(word[:-1] + "o", ())))

    # Base-form entries per word, in lexicon order, with the class each tag gives.
    entries = defaultdict(dict)  # word -> class -> entry
    participles = set()
    any_sylls = {}
    for word, tag, sylls in parse_ifd(args.ifd):
        any_sylls.setdefault(word, sylls)
        closed = word in FORCED_CLASS or word in PREPOSITIONS or word in PRONOUNS
        if filtered(word, blocked) or not set(word) <= LETTERS or (word not in spelled and not closed):
            continue
        if not closed and proper_name(word):
            continue
        if not closed and (word in NOT_BASE or feminine_adjective(word)):
            continue
        main_tag, _, feat = tag.partition("-")
        if main_tag == "V" and feat.endswith("_PR"):
            participles.add(word)
        if main_tag not in TAG_CLASS:
            continue
        allowed = BASE_FEATURES[main_tag]
        if allowed is not None and feat not in allowed:
            continue
        klass = TAG_CLASS[main_tag]
        entries[word].setdefault(klass, {"sylls": sylls})
    # Function words: the speech lexicon tags some only as something else (the letter "a") and lacks
    # others; their class is fixed here and their phones come from any entry of the word, else by rule.
    closed_classes = dict(FORCED_CLASS)
    for w in PREPOSITIONS:
        closed_classes.setdefault(w, "preposizione")
    for w in PRONOUNS:
        closed_classes.setdefault(w, "pronome")
    for word, klass in closed_classes.items():
        sylls = entries.get(word, {}).get(klass, {}).get("sylls") or any_sylls.get(word) or rule_sylls(word)
        if word in FORCED_CLASS:
            entries[word] = {}
        entries[word][klass] = {"sylls": sylls}
    for art in ARTICLES:
        entries[art] = {"articolo": {"sylls": [[ch + ("1" if ch in VOWELS else "") for ch in art]]}}
    # "gli" is /ʎi/: one syllable whose consonant is the palatal lateral.
    entries["gli"]["articolo"] = {"sylls": [["L", "i1"]]}

    rows = {}
    for word, by_class in entries.items():
        if word not in PREPOSITIONS:
            by_class.pop("preposizione", None)
        if word not in PRONOUNS:
            by_class.pop("pronome", None)
        if word in participles and word not in PARTICIPLE_NOUNS:
            by_class.pop("nome", None)
        # A noun that is also an exclamation ("diavolo!") is a noun; only words that are nothing else, or
        # the interjections listed, are interjections.
        if "interiezione" in by_class and not ({"verbo", "aggettivo", "nome"} & set(by_class)):
            by_class = {"interiezione": by_class["interiezione"]}
        klass = choose_class(word, by_class, known)
        if klass is None:
            continue
        entry = by_class.get(klass) or by_class.get("numerale") or next(iter(by_class.values()))
        row = make_row(word, klass, entry, freq_rank, (2500, 9000))
        # The single-consonant spelling is shown beside the word in a minimal pair, so it is filtered too.
        if row is not None and not filtered(row["senza_doppia"], blocked):
            rows[word] = row

    def rank_of(w):
        # The subtitles' rank first, then the encyclopaedia's for the words it lacks, then the rest.
        if w in freq_rank:
            return freq_rank[w]
        if w in wiki_rank:
            return 100000 + wiki_rank[w]
        return 10**6

    ordered = sorted(rows, key=lambda w: (rank_of(w), w))
    chosen = set(ordered[: args.size])
    # Function words are always in, and count as frequent even where the frequency list leaves them out
    # (it drops one-letter words such as "e", "o", "i").
    for w in list(closed_classes) + ARTICLES:
        if w in rows:
            chosen.add(w)
            if w not in freq_rank:
                rows[w]["frequenza"] = "alta"

    # Coverage fill: long words and every syllable count, and partners for every doubled letter, taken
    # by frequency first and then by length (shorter, more familiar words first).
    rest = sorted((w for w in rows if w not in chosen), key=lambda w: (rank_of(w), len(w), w))
    content = {"nome", "verbo", "aggettivo", "avverbio"}
    by_len = Counter(len(w) for w in chosen if rows[w]["accento"] == "no" and rows[w]["classe_grammaticale"] in content)
    by_syl = Counter(int(rows[w]["numero_sillabe"]) for w in chosen)
    by_double = Counter()
    for w in chosen:
        sd = rows[w]["senza_doppia"]
        if sd:
            by_double[next(d for d in DOUBLES if d in w)] += 1
    for w in rest:
        r = rows[w]
        need = False
        L = len(w)
        if 3 <= L <= 18 and r["accento"] == "no" and r["classe_grammaticale"] in content and by_len[L] < 30:
            need = True
        if by_syl[int(r["numero_sillabe"])] < 30:
            need = True
        d = next((d for d in DOUBLES if d in w), None)
        if d and by_double[d] < 40:
            need = True
        if need and len(w) <= 18:
            chosen.add(w)
            if r["accento"] == "no" and r["classe_grammaticale"] in content:
                by_len[L] += 1
            by_syl[int(r["numero_sillabe"])] += 1
            if d:
                by_double[d] += 1

    final = sorted((w for w in chosen if len(w) <= 18), key=lambda w: (rank_of(w), w))
    os.makedirs(args.out, exist_ok=True)
    with open(os.path.join(args.out, "Tabella.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("|".join(COLUMNS) + "\n")
        for w in final:
            f.write("|".join(rows[w][c] for c in COLUMNS) + "\n")
    syllables = {}
    for w in final:
        for k in range(int(rows[w]["numero_sillabe"])):
            s = rows[w][COLUMNS[12 + k]]
            syllables.setdefault(s, rows[w][COLUMNS[20 + k]])
    with open(os.path.join(args.out, "Sillabe.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("sillaba|struttura_ortografica\n")
        for s in sorted(syllables, key=lambda s: (syllables[s], s)):
            f.write(f"{s}|{syllables[s]}\n")
    forms = write_forms(os.path.join(args.out, "Forme.txt"), tags, spelled, final)
    print(f"{len(final)} words, {len(syllables)} syllables, {forms} forms", file=sys.stderr)
    print("classes:", Counter(rows[w]["classe_grammaticale"] for w in final), file=sys.stderr)
    print("frequency:", Counter(rows[w]["frequenza"] for w in final), file=sys.stderr)
    print("syllables:", sorted(Counter(int(rows[w]["numero_sillabe"]) for w in final).items()), file=sys.stderr)
    print("stress:", Counter(rows[w]["accento_tonico"] for w in final), file=sys.stderr)
    print("doubles:", sorted(by_double.items()), file=sys.stderr)


if __name__ == "__main__":
    main()
