/*
 * Holds the tables that link each entry of the element dropdown to a short code and to the ending
 * of the child's instruction, and answers lookups in them. Codifica picks the table for an
 * analysis type, and the element lookups go through it, so an unknown type yields an empty result
 * instead of an error. A row's position is also its dropdown index, with "Tutti" and its empty
 * code at 0, so reordering rows changes what a stored index means.
 */
#include "grammar/analisi/codici_analisi.h"

namespace nubio::analisi {

// The third text starts with the letter that completes "tutt" in Consegna, so it has to agree in
// gender: "i" before "gli aggettivi", "e" before "le congiunzioni".
const std::array<Elemento, 9> codificaSupportoGrammaticale = {{
    {"Tutti", "", ""},
    {"Aggettivi", "ag", "i gli aggettivi"},
    {"Articoli", "ar", "i gli articoli"},
    {"Avverbi", "av", "i gli avverbi"},
    {"Congiunzioni", "cg", "e le congiunzioni"},
    {"Nomi", "no", "i i nomi"},
    {"Preposizioni", "pp", "e le preposizioni"},
    {"Pronomi", "pr", "i i pronomi"},
    {"Verbi", "ve", "i i verbi"},
}};

// "cq" is the complement of time; "ct" belongs to the complement of term.
const std::array<Elemento, 13> codificaSupportoLogica = {{
    {"Tutti", "", ""},
    {"Compl. di causa", "cc", "i i complementi di causa"},
    {"Compl. di compagnia/unione", "cu", "i i complementi di compagnia/unione"},
    {"Compl. di fine", "cf", "i i complementi di fine"},
    {"Compl. di luogo", "cl", "i i complementi di luogo"},
    {"Compl. di mezzo", "cz", "i i complementi di mezzo"},
    {"Compl. di modo", "cm", "i i complementi di modo"},
    {"Compl. di specificazione", "cs", "i i complementi di specificazione"},
    {"Compl. di tempo", "cq", "i i complementi di tempo"},
    {"Compl. di termine", "ct", "i i complementi di termine"},
    {"Compl. oggetto", "co", "i i complementi oggetto"},
    {"Predicato", "pe", "i i predicati"},
    {"Soggetto", "so", "i i soggetti"},
}};

// Codes are unique only within one table: "pp" is the main clause here but the prepositions in the
// grammatical table, and "so" is also the subject in the logical one. A code must travel with its
// analysis type.
const std::array<Elemento, 9> codificaSupportoPeriodo = {{
    {"Tutti", "", ""},
    {"Proposizione principale", "pp", "e le proposizioni principali"},
    {"Subordinata causale", "sc", "e le subordinate causali"},
    {"Subordinata concessiva", "sn", "e le subordinate concessive"},
    {"Subordinata condizionale", "sz", "e le subordinate condizionali"},
    {"Subordinata oggettiva", "so", "e le subordinate oggettive"},
    {"Subordinata relativa", "sr", "e le subordinate relative"},
    {"Subordinata soggettiva", "ss", "e le subordinate soggettive"},
    {"Subordinata temporale", "st", "e le subordinate temporali"},
}};

std::span<const Elemento> Codifica(int tipo) {
    switch (tipo) {
    case kGrammaticale:
        return codificaSupportoGrammaticale;
    case kLogica:
        return codificaSupportoLogica;
    case kPeriodo:
        return codificaSupportoPeriodo;
    default:
        // An empty span has size 0, so loops over it do nothing and the index checks of the
        // callers reject every position.
        return {};
    }
}

std::vector<std::string> VociTipoAnalisi(int classe) {
    std::vector<std::string> voci;
    if (classe < 0 || classe >= static_cast<int>(kVociTipoAnalisi.size()))
        return voci;
    // The choice grows with the class: index 0 gets the first analysis, index 1 the first two, and
    // so on, so the analyses must be listed in the order they become available.
    for (int t = 0; t <= classe; ++t)
        voci.emplace_back(kVociTipoAnalisi[static_cast<std::size_t>(t)]);
    return voci;
}

std::vector<std::string> VociElementi(int tipo) {
    std::vector<std::string> voci;
    for (const Elemento& e : Codifica(tipo))
        voci.emplace_back(e.voce);
    return voci;
}

// An empty result has two meanings: the "Tutti" row, which has no code, or an index outside the
// table.
std::string_view Codice(int tipo, int elemento) {
    const auto tabella = Codifica(tipo);
    if (elemento < 0 || elemento >= static_cast<int>(tabella.size()))
        return {};
    return tabella[static_cast<std::size_t>(elemento)].codice;
}

std::optional<int> PosizioneCodice(int tipo, std::string_view codice) {
    const auto tabella = Codifica(tipo);
    // Starting at 1 skips "Tutti", so an empty code finds nothing instead of matching row 0. In
    // the grammatical table "no" gives 5.
    for (std::size_t i = 1; i < tabella.size(); ++i)
        if (tabella[i].codice == codice)
            return static_cast<int>(i);
    return std::nullopt;
}

// Joins the stem and the row's ending: grammatical element 5 gives "Seleziona tutti i nomi". Row 0
// and indexes outside the table add nothing, so a full sentence needs a concrete element.
std::string Consegna(int tipo, int elemento) {
    std::string testo = "Seleziona tutt";
    const auto tabella = Codifica(tipo);
    if (elemento >= 0 && elemento < static_cast<int>(tabella.size()))
        testo += tabella[static_cast<std::size_t>(elemento)].finale;
    return testo;
}

} // namespace nubio::analisi
