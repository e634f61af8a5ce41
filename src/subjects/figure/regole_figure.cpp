/*
 * Holds the exercise's rules without any scene state: figure lists, board sizes, the random
 * make-up of a board, hint colours, striker places and hit testing. For a board,
 * PossibiliDistrattori gives the kinds that Pool may mix in, and Distribuisci deals the pool onto
 * the slots. Randomness comes only from the generator passed in, so the same inputs and generator
 * state give the same board.
 */
#include "subjects/figure/regole_figure.h"

#include "shell/platform/random.h"

#include <algorithm>

namespace nubio::figure {

const std::vector<std::string> kFigurePiane{"Cerchio", "Esagono", "Pentagono", "Quadrato", "Rettangolo"};
const std::vector<std::string> kFigureSolide{"Cilindro", "Cono", "Cubo", "Piramide", "Prisma"};
const std::vector<std::string> kFigure{"Cerchio",  "Esagono", "Pentagono", "Quadrato", "Rettangolo",
                                       "Cilindro", "Cono",    "Cubo",      "Piramide", "Prisma"};

const std::vector<std::string>& ListaClasse(int classe) {
    if (classe == 0)
        return kFigurePiane;
    if (classe == 1)
        return kFigureSolide;
    return kFigure;
}

int Distrattori(int livello) {
    return livello == 0 ? 3 : livello == 1 ? 4 : 7;
}

int Richieste(int livello) {
    // Level 1 gives 6 * (1 + 1) = 12. The results 6, 12 and 18 all divide by one, two and three,
    // so Pool can give each asked-for name an equal share.
    return 6 * (std::clamp(livello, 0, 2) + 1);
}

int Caselle(int livello) {
    return Distrattori(livello) + Richieste(livello);
}

bool SceltaValida(const std::vector<std::string>& scelte, int classe) {
    if (scelte.empty() || scelte.size() > 3)
        return false;
    const auto& lista = ListaClasse(classe);
    // The comparison is exact, capitals included: "Cerchio" is found, "cerchio" is not.
    return std::all_of(scelte.begin(), scelte.end(), [&](const std::string& s) {
        return std::find(lista.begin(), lista.end(), s) != lista.end();
    });
}

// Class 0 with Cerchio, Esagono and Pentagono chosen leaves Quadrato and Rettangolo.
std::vector<std::string> PossibiliDistrattori(int classe, const std::vector<std::string>& scelte) {
    std::vector<std::string> v;
    for (const std::string& f : ListaClasse(classe))
        if (std::find(scelte.begin(), scelte.end(), f) == scelte.end() &&
            std::find(v.begin(), v.end(), f) == v.end())
            v.push_back(f);
    return v;
}

std::vector<std::string> Pool(const std::vector<std::string>& scelte,
                              const std::vector<std::string>& possibili, int livello, RandomGenerator& rng) {
    std::vector<std::string> pool;
    // Both guards matter: an empty list would ask for a draw from 0 to -1 here, and for a
    // remainder by zero in the second half. A skipped half just makes the pool shorter.
    if (!possibili.empty())
        for (int i = 0; i < Distrattori(livello); ++i)
            pool.push_back(possibili[static_cast<std::size_t>(
                rng.uniform_int(0, static_cast<std::int64_t>(possibili.size()) - 1))]);
    if (!scelte.empty())
        for (int i = 0; i < Richieste(livello); ++i)
            pool.push_back(scelte[static_cast<std::size_t>(i) % scelte.size()]);
    return pool;
}

// The pool is taken by value, since each drawn entry is erased so that it cannot be dealt twice.
// Once it is empty, the remaining slots get "" without using the generator.
std::vector<std::string> Distribuisci(std::vector<std::string> pool, int caselle, RandomGenerator& rng) {
    std::vector<std::string> v;
    for (int i = 0; i < caselle; ++i) {
        if (pool.empty()) {
            v.emplace_back();
            continue;
        }
        const auto k =
            static_cast<std::size_t>(rng.uniform_int(0, static_cast<std::int64_t>(pool.size()) - 1));
        v.push_back(pool[k]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return v;
}

std::string Minuscolo(std::string_view nome) {
    std::string s(nome);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string Maiuscolo(std::string_view nome) {
    std::string s(nome);
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

Color Tinta(std::string_view immagine) {
    struct Voce {
        std::string_view nome;
        int r, g, b;
    };
    static constexpr Voce kTinte[] = {
        {"cerchio", 100, 100, 255},  {"esagono", 255, 100, 100},    {"pentagono", 100, 255, 100},
        {"quadrato", 255, 255, 150}, {"rettangolo", 255, 200, 100}, {"cilindro", 255, 220, 230},
        {"cono", 255, 255, 255},     {"cubo", 180, 100, 180},       {"piramide", 100, 255, 255}};
    for (const Voce& v : kTinte)
        if (v.nome == immagine)
            return Color::rgb255(v.r, v.g, v.b);
    // Names without a row end here, "prisma" and the empty name among them.
    return Color::rgb255(255, 215, 100);
}

std::vector<PostoCassino> PostiCassini(int nomi, const std::vector<Vec2>& case_, float altezzaEtichetta) {
    std::vector<PostoCassino> v;
    for (std::size_t i = 0; i < case_.size(); ++i)
        v.push_back({true, case_[i]});
    // The cases below index three places, so a shorter list goes back unchanged.
    if (v.size() < 3)
        return v;
    // Two strikers take the outer homes: with homes at x -4, 0 and 4 they stand at -4 and 4. A
    // single one moves to x 0 at the label's height.
    if (nomi == 2) {
        v[1].posizione = case_[2];
        v[2].visibile = false;
    } else if (nomi <= 1) {
        v[0].posizione = {0, altezzaEtichetta};
        v[1].visibile = false;
        v[2].visibile = false;
    }
    return v;
}

std::optional<int> Colpita(const std::vector<Casella>& caselle, Vec2 punto) {
    int migliore = -1;
    float distanza = 0;
    for (std::size_t i = 0; i < caselle.size(); ++i) {
        const float d = (caselle[i].posizione - punto).length();
        if (migliore < 0 || d < distanza) {
            migliore = static_cast<int>(i);
            distanza = d;
        }
    }
    // Visibility is tested only on the nearest slot. With a hidden slot at 0.2 and a shown one at
    // 0.5 the strike misses; it does not pass on to the second. The test for -1 comes first, as an
    // empty list leaves no index to read.
    if (migliore < 0 || !caselle[static_cast<std::size_t>(migliore)].mostrata || distanza >= kDistanzaColpo)
        return std::nullopt;
    return migliore;
}

} // namespace nubio::figure
