/*
 * Works out where a row's cards lie, draws a hand that holds exactly one match for the model, and
 * computes where the hint moves each card. Chance enters solely through the generator passed in,
 * so the number and order of draws decide which hand a seeded run gets. CreaMano builds the hand
 * with the match first and relies on mischiaCarte to hide that position.
 */
#include "games/preverbale/cards/regole_cards.h"

#include "shell/platform/random.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace nubio::cards {

int NumeroCarte(int livello) {
    return 2 + std::clamp(livello, 0, 3);
}

std::vector<float> PosizioniX(int n) {
    std::vector<float> x;
    // The centres lie 2 apart and are symmetric about 0: n = 4 gives -3, -1, 1, 3, and n = 0 gives
    // an empty row.
    for (int k = 0; k < n; ++k)
        x.push_back(static_cast<float>(2 * k - (n - 1)));
    return x;
}

std::vector<carta> mischiaCarte(std::vector<carta> carte, RandomGenerator& rng) {
    const auto n = static_cast<std::int64_t>(carte.size());
    for (std::int64_t i = 0; i < n; ++i)
        std::swap(carte[static_cast<std::size_t>(i)],
                  carte[static_cast<std::size_t>(rng.uniform_int(i, n - 1))]);
    return carte;
}

Mano CreaMano(int c, int s, int n, RandomGenerator& rng) {
    Mano m;
    std::vector<int> altri;
    for (int seme = 0; seme < kSemi; ++seme)
        if (seme != s)
            altri.push_back(seme);
    m.semeTarget =
        altri[static_cast<std::size_t>(rng.uniform_int(0, static_cast<std::int64_t>(altri.size()) - 1))];
    m.carte.push_back({c, m.semeTarget});
    std::vector<int> liberi;
    for (int k = kMinimoFigure; k <= kMassimoFigure; ++k)
        if (k != c)
            liberi.push_back(k);
    // With c in 1 to 5 there are four free counts, enough for a hand of five; a larger n would end
    // early with fewer cards.
    for (int i = 1; i < n && !liberi.empty(); ++i) {
        const auto k =
            static_cast<std::size_t>(rng.uniform_int(0, static_cast<std::int64_t>(liberi.size()) - 1));
        const int seme = static_cast<int>(rng.uniform_int(0, kSemi - 1));
        m.carte.push_back({liberi[k], seme});
        liberi.erase(liberi.begin() + static_cast<std::ptrdiff_t>(k));
    }
    m.carte = mischiaCarte(std::move(m.carte), rng);
    return m;
}

std::vector<int> OrdineCrescente(const std::vector<int>& conteggi) {
    std::vector<int> ordine(conteggi.size());
    std::iota(ordine.begin(), ordine.end(), 0);
    std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) {
        return conteggi[static_cast<std::size_t>(a)] < conteggi[static_cast<std::size_t>(b)];
    });
    // Inverts the sorted order, from "which card comes k-th" to "where card k goes": counts {4, 1,
    // 3} sort to indices {1, 2, 0}, which give positions {2, 0, 1}.
    std::vector<int> posizione(conteggi.size());
    for (std::size_t k = 0; k < ordine.size(); ++k)
        posizione[static_cast<std::size_t>(ordine[k])] = static_cast<int>(k);
    return posizione;
}

} // namespace nubio::cards
