/*
 * Draws a run's questions and the order of their answers from a picker passed in, so equal picks
 * give an equal run, and finds the right answer after the shuffle by comparing texts. The
 * functions keep no state of their own.
 */
#include "reading/domande_brano.h"

#include "shell/platform/random.h"
#include "shell/platform/services.h"

#include <algorithm>

namespace nubio::domande_brano {

std::vector<int> Estrai(int disponibili, const PickIndex& pick, int quante) {
    std::vector<int> scelte;
    // With 3 questions and `quante` 5 the target is 3; a zero or negative count gives 0, and then
    // pick is not called on an empty range.
    const int obiettivo = std::max(0, std::min(quante, disponibili));
    while (static_cast<int>(scelte.size()) < obiettivo) {
        const int k = pick(disponibili);
        if (k < 0 || k >= disponibili) {
            continue; // a pick outside the range names no question
        }
        if (std::find(scelte.begin(), scelte.end(), k) == scelte.end()) {
            scelte.push_back(k);
        }
    }
    return scelte;
}

std::vector<std::string> OrdinaRisposte(std::vector<std::string> risposte, const PickIndex& pick) {
    ShuffleTable(risposte, 3, pick);
    return risposte;
}

int IndiceCorretta(const std::vector<std::string>& risposte, std::string_view corretta) {
    for (std::size_t i = 0; i < risposte.size(); ++i) {
        if (risposte[i] == corretta) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string RigaRegistro(std::string_view schermo, int n, std::string_view pulsante) {
    return std::string(schermo) + ": question " + std::to_string(n) + ": right answer " +
           std::string(pulsante.empty() ? "nessuna" : pulsante);
}

std::string Contatore(int n, int totale) {
    return "Domanda " + std::to_string(n) + "/" + std::to_string(totale);
}

PickIndex PickDa(RandomGenerator& generatore) {
    // Both ends of uniform_int count as possible results, hence n - 1 for a pick in 0..n-1.
    return [&generatore](int n) { return static_cast<int>(generatore.uniform_int(0, n - 1)); };
}

std::unique_ptr<RandomGenerator> NuovoGeneratore() {
    return new_random_generator();
}

} // namespace nubio::domande_brano
