/*
 * Supplies the exercise's epoch tables, labels, random draws and text checks. An epoch's position
 * in kEpoche is also the index of its works list, while a floor is its position among the three
 * chosen, and the functions keep these two numberings apart. LeggiEpoche turns the handed-over
 * text into list indices, and Estrazione takes three lists in floor order and tags each work with
 * its floor. Randomness comes from the caller's generator, so nothing here keeps changing state.
 */
#include "subjects/opere_darte/regole_opere_darte.h"

#include "shell/esercizio/scelta_multipla.h"
#include "shell/esercizio/tastiera.h"
#include "shell/platform/random.h"

#include <algorithm>
#include <cstdint>

namespace nubio::opere_darte {

// The comparison is exact, including capitals and the leading apostrophe: "'400" gives 0, "400"
// gives nothing.
std::optional<int> IndiceEpoca(std::string_view epoca) {
    for (std::size_t i = 0; i < kEpoche.size(); ++i)
        if (kEpoche[i] == epoca)
            return static_cast<int>(i);
    return std::nullopt;
}

// Row order must follow kEpoche, not the historical order: Etrusca is index 7, so the eighth row
// holds its works. Titles double as picture names, so altering one also changes the picture looked
// for.
const std::array<std::vector<std::string>, 13>& ListeOpere() {
    // Four works per epoch, each drawn by scripts/content/opere_darte.py under its title.
    static const std::array<std::vector<std::string>, 13> liste = {{
        {"Cupola di Brunelleschi", "Nascita di Venere", "Uomo vitruviano", "David di Donatello"},
        {"Gioconda", "Creazione di Adamo", "David di Michelangelo", "Scuola di Atene"},
        {"Ragazza con l'orecchino di perla", "Colonnato di San Pietro", "Ronda di notte",
         "Reggia di Versailles"},
        {"Fontana di Trevi", "Reggia di Caserta", "Veduta di Venezia", "Amore e Psiche"},
        {"Notte stellata", "Girasoli", "Impressione, levar del sole", "Torre Eiffel"},
        {"Composizione con rosso, blu e giallo", "Il bacio di Klimt", "Forme uniche della continuità",
         "Alcuni cerchi"},
        {"Murale di arte urbana", "Ritratto pop", "Scultura in acciaio", "Museo dalle forme curve"},
        {"Chimera di Arezzo", "Sarcofago degli Sposi", "Lupa Capitolina", "Apollo di Veio"},
        {"Partenone", "Discobolo", "Anfora a figure nere", "Venere di Milo"},
        {"Cattedrale gotica", "Torre di Pisa", "Rosone gotico", "Mosaico di Giustiniano"},
        {"Ziggurat di Ur", "Porta di Ishtar", "Codice di Hammurabi", "Toro alato"},
        {"Bisonte di Altamira", "Venere di Willendorf", "Stonehenge", "Cavallo di Lascaux"},
        {"Colosseo", "Pantheon", "Colonna Traiana", "Acquedotto romano"},
    }};
    return liste;
}

std::string EtichettaPiano(std::string_view epoca) {
    // The empty test comes first because front() on an empty text is undefined.
    const bool secolo = !epoca.empty() && epoca.front() == '\'';
    return std::string(secolo ? "ARTE DEL\n" : "ARTE\n") + tastiera::Maiuscola(epoca);
}

// Divides the sign's width by the estimated width of the longest line. On a 1.95 sign
// "CONTEMPORANEA" has 13 letters, 1.95 / (0.72 * 13) = about 0.21, while "ARTE DEL" with 8 would
// allow 0.34 and is held to a maximum of 0.32.
float DimensioneEtichetta(std::string_view etichetta, float larghezza, float massima) {
    // Bold capitals run about 0.72 em each.
    std::size_t riga = 0;
    std::size_t lunga = 0;
    // Runs one step past the end so that the last line, which has no newline after it, is measured
    // too; the end test comes first and guards the index.
    for (std::size_t i = 0; i <= etichetta.size(); ++i) {
        if (i == etichetta.size() || etichetta[i] == '\n') {
            lunga = std::max(lunga, riga);
            riga = 0;
        } else if ((static_cast<unsigned char>(etichetta[i]) & 0xC0) != 0x80) {
            ++riga; // one per character, not per byte
        }
    }
    // With no characters to measure, the division below would be by zero.
    if (lunga == 0)
        return massima;
    return std::min(massima, larghezza / (0.72f * static_cast<float>(lunga)));
}

// The lists arrive by value, so removing drawn works leaves the caller's table whole. For 6 works
// from lists of four, the first loop takes 3, the pool holds the other 9, and 3 more come from it.
// The highest count that can be met is 9, three per epoch.
std::vector<Estratta> Estrazione(std::array<std::vector<std::string>, 3> liste, int opere,
                                 RandomGenerator& rng) {
    std::vector<Estratta> scelte;
    // The upper bound is inclusive, hence n - 1; n must not be 0, which both callers check first.
    auto pesca = [&rng](std::size_t n) {
        return static_cast<std::size_t>(rng.uniform_int(0, static_cast<std::int64_t>(n) - 1));
    };
    // One work of each epoch.
    for (int piano = 0; piano < 3; ++piano) {
        auto& lista = liste[static_cast<std::size_t>(piano)];
        if (lista.empty())
            continue;
        const std::size_t k = pesca(lista.size());
        scelte.push_back({lista[k], piano});
        // Removed so the pool can't offer the same entry again.
        lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(k));
    }
    opere -= 3;
    // The rest from the pool, at most three per epoch; the draw ends when the pool is empty.
    std::vector<Estratta> pool;
    for (int piano = 0; piano < 3; ++piano)
        for (const std::string& o : liste[static_cast<std::size_t>(piano)])
            pool.push_back({o, piano});
    // Ends in every case, because each pass takes one entry out of the pool even when the work is
    // then rejected.
    while (opere > 0 && !pool.empty()) {
        const std::size_t k = pesca(pool.size());
        const Estratta e = pool[k];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
        const auto stessa = std::count_if(scelte.begin(), scelte.end(),
                                          [&e](const Estratta& s) { return s.piano == e.piano; });
        // A rejected entry leaves the remaining count untouched, so another draw makes up for it.
        if (stessa >= 3)
            continue;
        scelte.push_back(e);
        --opere;
    }
    return scelte;
}

// For right floor 1 the candidates are 0 and 2, and the draw picks position 0 or 1 among them. The
// right floor itself is never a candidate, so the work can still be placed.
int PianoDaChiudere(int pianoGiusto, RandomGenerator& rng) {
    std::vector<int> altri;
    for (int p = 0; p < 3; ++p)
        if (p != pianoGiusto)
            altri.push_back(p);
    return altri[static_cast<std::size_t>(rng.uniform_int(0, static_cast<std::int64_t>(altri.size()) - 1))];
}

// Keeps the order of the text: "Etrusca, Greca, Mesopotamica" gives 7, 8, 10, and the position of
// each index can serve as its floor.
Result<std::array<int, 3>> LeggiEpoche(std::string_view epoca) {
    const std::vector<std::string> pezzi = scelta_multipla::Pezzi(epoca);
    if (pezzi.size() != 3)
        return Result<std::array<int, 3>>::fail("hand-over key 'epoca' does not name three epochs: '" +
                                                std::string(epoca) + "'");
    std::array<int, 3> indici{};
    for (std::size_t i = 0; i < 3; ++i) {
        std::optional<int> k = IndiceEpoca(pezzi[i]);
        if (!k)
            return Result<std::array<int, 3>>::fail("hand-over key 'epoca' names an unknown epoch: '" +
                                                    pezzi[i] + "'");
        // Searches only the entries already filled. The rest are still 0, which is the index of
        // "'400", so a search of the whole array would report that epoch as a duplicate.
        if (std::find(indici.begin(), indici.begin() + static_cast<std::ptrdiff_t>(i), *k) !=
            indici.begin() + static_cast<std::ptrdiff_t>(i))
            return Result<std::array<int, 3>>::fail("hand-over key 'epoca' names an epoch twice: '" +
                                                    pezzi[i] + "'");
        indici[i] = *k;
    }
    return Result<std::array<int, 3>>::ok(indici);
}

// The outer level is the class, the next the groups of its panel, the innermost the epoch names.
// Class changes rely on the same first group in every panel.
std::vector<std::vector<std::vector<std::string>>> Pannelli() {
    const std::vector<std::string> primo = {"Etrusca", "Greca", "Mesopotamica"};
    // Walks the historical table instead of the argument, so the result's order doesn't depend on
    // how the additions are listed.
    auto resto = [&primo](std::initializer_list<std::string_view> aggiunte) {
        std::vector<std::string> r;
        for (std::string_view e : kEpocheStoriche)
            if (std::find(primo.begin(), primo.end(), e) == primo.end() &&
                std::find(aggiunte.begin(), aggiunte.end(), e) != aggiunte.end())
                r.emplace_back(e);
        return r;
    };
    std::vector<std::string> tutte;
    for (std::string_view e : kEpocheStoriche)
        if (std::find(primo.begin(), primo.end(), e) == primo.end())
            tutte.emplace_back(e);
    // The last panel's ten further epochs in two columns of five.
    std::vector<std::string> prime(tutte.begin(), tutte.begin() + 5);
    // Thirteen epochs less the first three leave ten, so the split at 5 is within range; it
    // depends on both tables keeping those sizes.
    std::vector<std::string> ultime(tutte.begin() + 5, tutte.end());
    return {
        {primo, resto({"Preistorica", "Romana"})},
        {primo, resto({"Preistorica", "Romana", "Medievale", "'400", "'500", "'600"})},
        {primo, prime, ultime},
    };
}

std::string TestoConteggio(int selezionate) {
    return "Epoca (" + std::to_string(selezionate) + "/3)";
}

// Counts pieces without looking at the names; unknown or repeated epochs are caught by
// LeggiEpoche.
bool TreEpoche(std::string_view etichetta) {
    return scelta_multipla::Pezzi(etichetta).size() == 3;
}

} // namespace nubio::opere_darte
