#pragma once

// What a word screen's saved list keeps besides its items: the filter values of its content type.
#include "shell/esercizio/liste/regole_liste.h"
#include "wordexercises/regole_filtri.h"

#include <string>

namespace nubio {

// The filter controls as they stand when a list is saved, as their texts show.
struct ValoriFiltriLista {
    std::string frequenza;
    std::string classeGrammaticale;
    std::string sillabaAccentata;
    // The from and to values of the syllable range.
    std::string minSillabe;
    std::string maxSillabe;
    // The pair kind: false the doubled consonant ("Doppie"), true the phoneme swap ("Fonemi").
    bool perFonemi = false;
    std::string primoFonema;
    std::string secondoFonema;
    // The doubled-letter choice ("Tutte" or a letter).
    std::string letteraDoppie;
    // The written-accent choice and the initial field (the writing exercise's record; lists keep neither).
    std::string accento;
    std::string iniziale;
};

// The members a saved list of this content type keeps between "elenco" and "paziente_id", in order: words
// their class and syllable range (and, with `frequenzaEAccentoTonico`, frequency and stressed syllable),
// minimal pairs their kind and structure, syllables none, non-words their syllable range.
liste::ChiaviLista ChiaviContenutoParole(TipoContenuto tipo, const ValoriFiltriLista& v,
                                         bool frequenzaEAccentoTonico);

} // namespace nubio
