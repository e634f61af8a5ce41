#include "wordexercises/generatore_non_parole.h"

#include "wordexercises/regole_filtri.h"
#include "wordexercises/regole_non_parole.h"

#include <algorithm>
#include <limits>

namespace nubio {

namespace {

// How many whole non-words are drawn before giving up on one (a table whose draws keep making words, or
// texts the train cannot hold, must not loop for ever), and how many random draws a syllable gets before
// its candidates are scanned for one that fits.
constexpr int kTentativi = 64;
constexpr int kEstrazioniRapide = 8;

std::string Etichetta(const RichiestaNonParole& r, int posizione) {
    const auto i = static_cast<std::size_t>(posizione - 1);
    return i < r.strutture.size() ? r.strutture[i] : std::string(kTutte);
}

int Minime(const std::vector<std::size_t>& c, const std::vector<int>& lettere) {
    int m = std::numeric_limits<int>::max();
    for (std::size_t i : c)
        m = std::min(m, lettere[i]);
    return m;
}

} // namespace

GeneratoreNonParole::GeneratoreNonParole(const std::vector<Sillabe::Riga>& sillabe,
                                         std::unordered_set<std::string> parole, RichiestaNonParole richiesta,
                                         std::shared_ptr<const Forme> forme)
    : parole_(std::move(parole)), forme_(std::move(forme)), richiesta_(std::move(richiesta)) {
    richiesta_.minimo = std::max(1, richiesta_.minimo);
    richiesta_.massimo = std::max(richiesta_.minimo, richiesta_.massimo);
    const auto posizioni = static_cast<std::size_t>(richiesta_.massimo) + 1;
    interne_.resize(posizioni);
    finali_.resize(posizioni);
    sillabe_.reserve(sillabe.size());
    lettere_.reserve(sillabe.size());
    std::vector<std::string> etichette;
    for (int p = 1; p <= richiesta_.massimo; ++p)
        etichette.push_back(Etichetta(richiesta_, p));
    for (std::size_t i = 0; i < sillabe.size(); ++i) {
        const Sillabe::Riga& s = sillabe[i];
        sillabe_.push_back(s.sillaba);
        lettere_.push_back(nonparole::Lettere(s.sillaba));
        // A syllable the keyboard cannot type, or one that opens with a silent h, is never drawn.
        if (s.sillaba.empty() || nonparole::Attacco(s.sillaba).starts_with('h'))
            continue;
        if (richiesta_.lettereMassime > 0 &&
            !ScrivibileSullaTastiera(s.sillaba, std::numeric_limits<int>::max()))
            continue;
        const bool interna = !nonparole::HaAccento(s.sillaba);
        const bool finale = nonparole::PuòChiudere(s.sillaba);
        for (int p = 1; p <= richiesta_.massimo; ++p) {
            const std::string& e = etichette[static_cast<std::size_t>(p - 1)];
            if (e != kTutte && s.struttura_ortografica != e)
                continue;
            if (p == 1 && !s.sillaba.starts_with(richiesta_.iniziale))
                continue;
            if (interna)
                interne_[static_cast<std::size_t>(p)].push_back(i);
            if (finale)
                finali_[static_cast<std::size_t>(p)].push_back(i);
        }
    }
    minimeInterne_.resize(posizioni);
    minimeFinali_.resize(posizioni);
    for (std::size_t p = 1; p < posizioni; ++p) {
        minimeInterne_[p] = Minime(interne_[p], lettere_);
        minimeFinali_[p] = Minime(finali_[p], lettere_);
    }
    for (int l = richiesta_.minimo; l <= richiesta_.massimo; ++l) {
        bool ok = !Candidate(l, true).empty();
        // Wide enough for a position without syllables, whose least length is the largest int.
        long long lettere = minimeFinali_[static_cast<std::size_t>(l)];
        for (int p = 1; p < l && ok; ++p) {
            ok = !Candidate(p, false).empty();
            lettere += minimeInterne_[static_cast<std::size_t>(p)];
        }
        if (ok && (richiesta_.lettereMassime <= 0 || lettere <= richiesta_.lettereMassime))
            lunghezze_.push_back(l);
    }
}

const std::vector<std::size_t>& GeneratoreNonParole::Candidate(int posizione, bool ultima) const {
    return (ultima ? finali_ : interne_)[static_cast<std::size_t>(posizione)];
}

bool GeneratoreNonParole::ÈParola(const std::string& testo) const {
    auto parola = [this](const std::string& t) {
        return parole_.contains(t) || (forme_ && forme_->Contiene(t));
    };
    if (parola(testo))
        return true;
    // "stà" is no word, but reads as a misspelling of "sta".
    const std::string senza = nonparole::SenzaAccenti(testo);
    return senza != testo && parola(senza);
}

std::optional<std::vector<GeneratoreNonParole::Pezzo>>
GeneratoreNonParole::Costruisci(const PickIndex& pick, const std::unordered_set<std::string>* evitare) const {
    if (!Fattibile())
        return std::nullopt;
    auto estrai = [&pick](int n) { return std::clamp(pick(n), 0, n - 1); };
    const int limite =
        richiesta_.lettereMassime > 0 ? richiesta_.lettereMassime : std::numeric_limits<int>::max();
    std::vector<std::size_t> adatte;
    for (int t = 0; t < kTentativi; ++t) {
        // Each try draws its length again: a length whose non-words are all taken does not hold up the rest.
        const int lunghezza =
            lunghezze_[static_cast<std::size_t>(estrai(static_cast<int>(lunghezze_.size())))];
        // The letters the positions after p still need: in the first half of the tries two each at least (a
        // consonant and a vowel: a lone vowel rarely follows another), then the fewest any syllable has.
        const int almeno = t < kTentativi / 2 ? 2 : 1;
        std::vector<int> resto(static_cast<std::size_t>(lunghezza) + 1, 0);
        for (int p = lunghezza - 1; p >= 1; --p)
            resto[static_cast<std::size_t>(p)] =
                resto[static_cast<std::size_t>(p) + 1] +
                std::max(almeno, p + 1 == lunghezza ? minimeFinali_[static_cast<std::size_t>(p) + 1]
                                                    : minimeInterne_[static_cast<std::size_t>(p) + 1]);
        std::vector<Pezzo> pezzi;
        std::string testo;
        int lettere = 0;
        for (int p = 1; p <= lunghezza; ++p) {
            const std::vector<std::size_t>& c = Candidate(p, p == lunghezza);
            const int margine = limite == std::numeric_limits<int>::max()
                                    ? limite
                                    : limite - lettere - resto[static_cast<std::size_t>(p)];
            auto va = [&](std::size_t i) {
                return lettere_[i] <= margine &&
                       (testo.empty() || nonparole::UnioneAmmessa(testo, sillabe_[i]));
            };
            // A few draws over all the candidates, then one among those that fit: uniform over those either
            // way.
            std::optional<std::size_t> scelta;
            for (int k = 0; k < kEstrazioniRapide && !scelta; ++k)
                if (const std::size_t i = c[static_cast<std::size_t>(estrai(static_cast<int>(c.size())))];
                    va(i))
                    scelta = i;
            if (!scelta) {
                adatte.clear();
                for (std::size_t i : c)
                    if (va(i))
                        adatte.push_back(i);
                if (adatte.empty())
                    break;
                scelta = adatte[static_cast<std::size_t>(estrai(static_cast<int>(adatte.size())))];
            }
            const std::string& sillaba = sillabe_[*scelta];
            lettere += lettere_[*scelta];
            testo += sillaba;
            pezzi.push_back({p, sillaba});
        }
        if (static_cast<int>(pezzi.size()) != lunghezza || ÈParola(testo) ||
            (evitare && evitare->contains(testo)))
            continue;
        return pezzi;
    }
    return std::nullopt;
}

std::optional<std::string> GeneratoreNonParole::Una(const PickIndex& pick,
                                                    const std::unordered_set<std::string>* evitare) const {
    std::optional<std::vector<Pezzo>> pezzi = Costruisci(pick, evitare);
    if (!pezzi)
        return std::nullopt;
    std::string testo;
    for (const Pezzo& p : *pezzi)
        testo += p.sillaba;
    return testo;
}

std::vector<std::string> GeneratoreNonParole::Molte(int n, const PickIndex& pick,
                                                    const std::unordered_set<std::string>* evitare) const {
    std::vector<std::string> v;
    std::unordered_set<std::string> fatte;
    if (evitare)
        fatte = *evitare;
    for (int i = 0; i < n; ++i)
        if (std::optional<std::string> t = Una(pick, &fatte)) {
            fatte.insert(*t);
            v.push_back(std::move(*t));
        }
    return v;
}

} // namespace nubio
