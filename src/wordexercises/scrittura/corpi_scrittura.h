#pragma once

// The writing exercise's two posts: the exercise record and the detail records, every value a JSON string.
#include "shell/content/tabella.h"
#include "wordexercises/regole_filtri.h"
#include "wordexercises/regole_liste.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio::scrittura {

// What the record says of a run.
struct DatiRecord {
    std::string idStudente;
    int quantita = 0;
    // A built list's content type; none for a saved list, whose record carries no list fields.
    std::optional<TipoContenuto> contenuto;
    ValoriFiltriLista filtri;
    // The option texts of the lettering and task dropdowns.
    std::string grafia;
    std::string compito;
};

// "userId", "quantita", for a built list "contenuto" and its content's fields (words "classeGrammaticale",
// "sillabaAccentata" (the accent choice), "inizialeParola", "minSillabe", "maxSillabe"; pairs
// "tipoStruttura" and "stringaStruttura"; syllables none; non-words "minSillabe", "maxSillabe"), then
// "grafia" and "compito".
std::string Record(const DatiRecord& d);

// One written item.
struct Dettaglio {
    std::string parola;
    std::optional<std::string> numSillabe;
    int onset = 0;
    int tr = 0;
    std::string parolaProdotta;
    bool accuratezza = false;
};

// One object per item: "parola", "numSillabe" (only when known), "onset", "tr", "parolaProdotta",
// "accuratezza".
std::string Dettagli(const std::vector<Dettaglio>& dettagli);

// "numSillabe" of an item: a saved list by the saved lists' rule (liste::NumSillabe); a built list "1" for
// syllables, none for non-words, otherwise the `numero_sillabe` of the first word row whose `parola` is the
// item (both words of a pair).
std::optional<std::string> NumSillabe(bool listaSalvata, TipoContenuto tipo,
                                      std::string_view contenutoSalvato, std::string_view elemento,
                                      const std::vector<Tabella::Riga>& righe);

} // namespace nubio::scrittura
