#include "wordexercises/generatore_non_parole.h"

#include "wordexercises/regole_filtri.h"

#include <algorithm>

namespace nubio {

namespace {

// How many further syllables one position may take while the text keeps matching words, and how many whole
// non-words are tried for the writing exercise's limit, before giving up: a table where every draw makes a
// word (or a text the child cannot type) must not loop for ever.
constexpr int kSillabeExtra = 64;
constexpr int kTentativi = 64;

std::string Etichetta(const RichiestaNonParole& r, int posizione) {
    const auto i = static_cast<std::size_t>(posizione - 1);
    return i < r.strutture.size() ? r.strutture[i] : std::string(kTutte);
}

} // namespace

GeneratoreNonParole::GeneratoreNonParole(const std::vector<Sillabe::Riga>& sillabe,
                                         std::unordered_set<std::string> parole, RichiestaNonParole richiesta)
    : parole_(std::move(parole)), richiesta_(std::move(richiesta)) {
    richiesta_.minimo = std::max(1, richiesta_.minimo);
    richiesta_.massimo = std::max(richiesta_.minimo, richiesta_.massimo);
    sillabe_.reserve(sillabe.size());
    perPosizione_.resize(static_cast<std::size_t>(richiesta_.massimo) + 1);
    const std::string prima = Etichetta(richiesta_, 1);
    for (std::size_t i = 0; i < sillabe.size(); ++i) {
        const Sillabe::Riga& s = sillabe[i];
        sillabe_.push_back(s.sillaba);
        tutte_.push_back(i);
        if (s.sillaba.starts_with(richiesta_.iniziale) &&
            (prima == kTutte || s.struttura_ortografica == prima))
            prime_.push_back(i);
        for (int p = 2; p <= richiesta_.massimo; ++p) {
            const std::string e = Etichetta(richiesta_, p);
            if (e != kTutte && s.struttura_ortografica == e)
                perPosizione_[static_cast<std::size_t>(p)].push_back(i);
        }
    }
    fattibile_ = !prime_.empty();
    for (int p = 2; p <= richiesta_.massimo && fattibile_; ++p)
        fattibile_ = !Candidate(p).empty();
}

const std::vector<std::size_t>& GeneratoreNonParole::Candidate(int posizione) const {
    if (posizione == 1)
        return prime_;
    if (Etichetta(richiesta_, posizione) == kTutte)
        return tutte_;
    return perPosizione_[static_cast<std::size_t>(posizione)];
}

std::optional<std::vector<GeneratoreNonParole::Pezzo>>
GeneratoreNonParole::Costruisci(const PickIndex& pick) const {
    if (!fattibile_)
        return std::nullopt;
    auto estrai = [&](int posizione) -> Pezzo {
        const std::vector<std::size_t>& c = Candidate(posizione);
        const int k = std::clamp(pick(static_cast<int>(c.size())), 0, static_cast<int>(c.size()) - 1);
        return {posizione, sillabe_[c[static_cast<std::size_t>(k)]]};
    };
    const int lunghezza =
        richiesta_.minimo + pick(richiesta_.massimo - richiesta_.minimo + 1); // both ends included
    std::vector<Pezzo> pezzi{estrai(1)};
    std::string testo = pezzi.back().sillaba;
    for (int p = 2; p <= lunghezza; ++p) {
        pezzi.push_back(estrai(p));
        testo += pezzi.back().sillaba;
        int extra = 0;
        while (parole_.contains(testo)) {
            if (++extra > kSillabeExtra)
                return std::nullopt;
            pezzi.push_back(estrai(p));
            testo += pezzi.back().sillaba;
        }
    }
    return pezzi;
}

std::optional<std::string> GeneratoreNonParole::Una(const PickIndex& pick) const {
    if (!fattibile_)
        return std::nullopt;
    for (int t = 0; t < kTentativi; ++t) {
        std::optional<std::vector<Pezzo>> pezzi = Costruisci(pick);
        if (!pezzi)
            continue;
        std::string testo;
        for (const Pezzo& p : *pezzi)
            testo += p.sillaba;
        if (richiesta_.lettereMassime > 0 && !ScrivibileSullaTastiera(testo, richiesta_.lettereMassime))
            continue;
        return testo;
    }
    return std::nullopt;
}

std::vector<std::string> GeneratoreNonParole::Molte(int n, const PickIndex& pick) const {
    std::vector<std::string> v;
    for (int i = 0; i < n; ++i)
        if (std::optional<std::string> t = Una(pick))
            v.push_back(std::move(*t));
    return v;
}

} // namespace nubio
