/*
 * Works out which word list and how many of its words a trial uses, which words go on the targets,
 * and which classes and category group a screen offers.
 */
#include "languages/regole_lingue.h"

#include "shell/platform/random.h"

#include <algorithm>
#include <set>

namespace nubio::lingue {

const ListaParole& ListaDi(const Categoria& categoria, int livello) {
    // Needs at least one list, as front() on an empty vector is undefined.
    if (categoria.liste.size() < 2 || livello <= 0)
        return categoria.liste.front();
    return categoria.liste[1];
}

int DimensionePool(const Categoria& categoria, const ListaParole& lista, int classe) {
    const int tutte = static_cast<int>(lista.parole.size());
    // A class outside the table gets the whole list; otherwise a pool of 12 over 9 words gives 9.
    if (classe < 0 || classe >= static_cast<int>(categoria.poolPerClasse.size()))
        return tutte;
    return std::min(categoria.poolPerClasse[static_cast<size_t>(classe)], tutte);
}

std::vector<int> Piazza(int n, int bersagli, RandomGenerator& rng) {
    std::vector<int> pool;
    for (int k = 0; k < n; ++k)
        pool.push_back(k);
    std::vector<int> piazzate;
    for (int i = 0; i < bersagli && !pool.empty(); ++i) {
        // With 0, 1, 2, 3 in the pool, drawing position 1 twice places 1 and then 2, since erase
        // closes the gap.
        const auto k = static_cast<size_t>(rng.uniform_int(0, static_cast<std::int64_t>(pool.size()) - 1));
        piazzate.push_back(pool[k]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return piazzate;
}

std::string GruppoCategorie(int classe, int livello) {
    return std::to_string(classe + 5 * livello);
}

std::vector<std::string> ClassiDelLivello(int livello) {
    if (livello == 0)
        return {"I", "II", "III", "IV", "V"};
    return {"I", "II", "III"};
}

std::vector<std::string> ParoleDistinte(const TabellaCategorie& tabella) {
    std::vector<std::string> parole;
    // The set only detects repeats; the vector keeps the first-seen order that a sorted set would
    // lose.
    std::set<std::string> viste;
    for (const Categoria& c : tabella.categorie)
        for (const ListaParole& l : c.liste)
            for (const std::string& p : l.parole)
                if (viste.insert(p).second)
                    parole.push_back(p);
    return parole;
}

} // namespace nubio::lingue
