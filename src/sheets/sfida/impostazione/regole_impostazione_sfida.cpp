/*
 * Splits a team's questions into the list it will be asked and a pool of spares, and moves lines
 * between the two so that a question taken from one side lands on the other. Estrai or Ripristina
 * builds the split, and Adatta and Scambia then change it in place. Randomness comes only from the
 * generator passed in.
 */
#include "sheets/sfida/impostazione/regole_impostazione_sfida.h"

#include "engine/ui/rich_text.h"
#include "shell/esercizio/estrazioni.h"

#include <algorithm>
#include <set>

namespace nubio::regole_impostazione_sfida {

namespace {

// Moves one line drawn uniformly from the pool to the end of the list; false when the pool is empty.
bool PescaUna(Squadra& s, RandomGenerator& rng) {
    if (s.pool.empty())
        return false;
    s.lista.push_back(estrazioni::PrendiUna(s.pool, rng));
    return true;
}

} // namespace

std::string Id(std::string_view riga) {
    // A line without '|' is its own id, since a failed find makes substr take the whole line.
    return std::string(riga.substr(0, riga.find('|')));
}

contatore::Limiti Limiti(int squadraMaggiore, int domande) {
    // The maximum is worked out first because it also caps the minimum: a team of 7 with 5
    // questions gives 5 to 5, and an empty file gives 0 to 0.
    const int massimo = std::max(0, std::min(kMassimoDomande, domande));
    const int minimo = std::min(std::max(1, squadraMaggiore), massimo);
    return {minimo, massimo};
}

Squadra Estrai(const std::vector<std::string>& domande, int quante, RandomGenerator& rng) {
    Squadra s;
    s.pool = domande;
    // Ends early when the pool runs dry, leaving a shorter list.
    for (int i = 0; i < quante && PescaUna(s, rng); ++i) {
    }
    return s;
}

Squadra Ripristina(const std::vector<std::string>& domande, std::vector<std::string> lista) {
    Squadra s;
    std::set<std::string> usati;
    for (const std::string& r : lista)
        usati.insert(Id(r));
    s.lista = std::move(lista);
    for (const std::string& r : domande)
        if (!usati.contains(Id(r)))
            s.pool.push_back(r);
    return s;
}

void Adatta(Squadra& s, int conteggio, RandomGenerator& rng) {
    conteggio = std::max(0, conteggio);
    while (static_cast<int>(s.lista.size()) > conteggio) {
        s.pool.push_back(std::move(s.lista.back()));
        s.lista.pop_back();
    }
    while (static_cast<int>(s.lista.size()) < conteggio && PescaUna(s, rng)) {
    }
}

bool Scambia(Squadra& s, std::string_view id, RandomGenerator& rng) {
    const auto dove =
        std::find_if(s.lista.begin(), s.lista.end(), [&](const std::string& r) { return Id(r) == id; });
    if (s.pool.empty() || dove == s.lista.end())
        return false;
    // The new line is drawn before the old one joins the pool, so a swap cannot hand back the same
    // entry.
    std::string nuova = estrazioni::PrendiUna(s.pool, rng);
    s.pool.push_back(std::move(*dove));
    *dove = std::move(nuova);
    return true;
}

std::string TestoCarta(const file_sfida::Domanda& d) {
    return "<b>" + escape_rich_text(d.testo) + "</b>\n<b>A)</b> " + escape_rich_text(d.a) + "\n<b>B)</b> " +
           escape_rich_text(d.b) + "\n<b>C)</b> " + escape_rich_text(d.c) + "\n<b>D)</b> " +
           escape_rich_text(d.d);
}

std::string TestoCarta(std::string_view riga) {
    const std::optional<file_sfida::Domanda> d = file_sfida::LeggiDomanda(riga);
    // A line that does not parse is escaped too, so its characters are not read as tags.
    return d ? TestoCarta(*d) : escape_rich_text(riga);
}

} // namespace nubio::regole_impostazione_sfida
