/*
 * Keeps a row of structure choosers in step with a syllable range and works out which structures a
 * popup may offer for each position. LayoutSceltori shows or resets the row, ApplicaStruttura
 * writes a choice and opens the next chooser, and StrutturePossibili narrows the offer by the
 * choices made at earlier positions. The functions work only on their arguments and keep no state
 * between calls.
 */
#include "wordexercises/regole_strutture.h"

#include <algorithm>

namespace nubio {

void LayoutSceltori(Strutture& s, int da, int a) {
    const int posizioni = static_cast<int>(s.sceltori.size());
    if (da == a) {
        const int n = std::min(a, posizioni);
        s.infoVisibile = false;
        s.altezza = 40.0f * static_cast<float>(a);
        for (int i = 0; i < posizioni; ++i)
            s.sceltori[static_cast<std::size_t>(i)].visibile = i < n;
        if (n >= 1)
            s.sceltori[0].premibile = true;
        return;
    }
    s.infoVisibile = true;
    s.altezza = 30;
    // Choosers past a are left untouched here, so nothing else may open one beyond the range's
    // top.
    for (int i = 0; i < std::min(a, posizioni); ++i)
        s.sceltori[static_cast<std::size_t>(i)] = Sceltore{};
}

std::vector<std::string> EtichetteMostrate(const Strutture& s) {
    std::vector<std::string> etichette;
    for (const Sceltore& c : s.sceltori)
        if (c.visibile)
            etichette.push_back(c.etichetta);
    return etichette;
}

bool ApplicaStruttura(Strutture& s, int n, std::string_view testo, int a) {
    const int posizioni = static_cast<int>(s.sceltori.size());
    if (n < 1 || n > posizioni)
        return false;
    const bool tutte = testo == kTUTTE;
    s.sceltori[static_cast<std::size_t>(n - 1)].etichetta = tutte ? std::string(kTutte) : std::string(testo);
    // Later choices were made under the old structure, so they are dropped: with n = 1 and a = 3,
    // choosers 2 and 3 (indexes 1 and 2) are reset.
    for (int p = n + 1; p <= std::min(a, posizioni); ++p) {
        Sceltore& c = s.sceltori[static_cast<std::size_t>(p - 1)];
        c.etichetta = std::string(kTutte);
        c.premibile = false;
    }
    // Only a shown chooser opens: one past the range's top would stay pressable, hidden, after a reset.
    if (!tutte && n < std::min(a, posizioni))
        s.sceltori[static_cast<std::size_t>(n)].premibile = true;
    return true;
}

int PosizioneDaTitolo(std::string_view titolo, int posizioni) {
    if (titolo.empty() || titolo[0] < '1' || titolo[0] > '9')
        return 0;
    // Only the first character counts, so a title starting "12" names position 1.
    const int n = titolo[0] - '0';
    return n <= posizioni ? n : 0;
}

std::set<std::string> StrutturePossibili(const std::vector<Tabella::Riga>& righe, const FiltriParole& f,
                                         const VariantiParole& v, int n,
                                         const std::vector<std::string>& prima) {
    std::set<std::string> offerte;
    if (n < 1 || n > 8)
        return offerte;
    // The table holds syllable counts as text, hence the conversion before comparing.
    const std::string a = std::to_string(f.a);
    for (const Tabella::Riga& r : righe) {
        if (r.numero_sillabe != a || !PassaTestParola(r, f, v, false))
            continue;
        bool uguali = true;
        // For n = 3, positions 1 and 2 must equal prima[0] and prima[1]; a prima that is too short
        // rejects the row. For n = 1 the loop is skipped and every filtered row counts.
        for (int k = 1; k < n && uguali; ++k) {
            const std::string* s = StrutturaSillaba(r, k);
            const std::size_t i = static_cast<std::size_t>(k - 1);
            uguali = i < prima.size() && s && *s == prima[i];
        }
        if (uguali && !StrutturaSillaba(r, n)->empty())
            offerte.insert(*StrutturaSillaba(r, n));
    }
    return offerte;
}

std::set<std::string> StruttureSillabe(const std::vector<Sillabe::Riga>& righe) {
    std::set<std::string> offerte;
    for (const Sillabe::Riga& r : righe)
        offerte.insert(r.struttura_ortografica);
    return offerte;
}

bool BottonePremibile(std::string_view testo, const std::set<std::string>& offerte) {
    return testo == kTUTTE || offerte.contains(std::string(testo));
}

} // namespace nubio
