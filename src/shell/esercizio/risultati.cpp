/*
 * Builds the text that sums up a finished run, taking the averages of its optional timing lists
 * from MediaIntera.
 */
#include "shell/esercizio/risultati.h"

namespace nubio::risultati {

long long MediaIntera(const std::vector<int>& valori) {
    if (valori.empty())
        return 0;
    long long somma = 0;
    for (int v : valori)
        somma += v;
    // Integer division truncates toward zero, as the summary asks.
    return somma / static_cast<long long>(valori.size());
}

std::string Testo(const Riepilogo& r) {
    std::string t;
    if (!r.nota.empty()) {
        t += r.nota;
        t += '\n';
    }
    t += r.etichetta;
    t += ": " + std::to_string(r.corretti) + "/" + std::to_string(r.totale);
    // The test is on the pointer, not on the list: a list that is present but empty still gets its
    // line, with 0ms.
    if (r.onset)
        t += "\nOnset medio: " + std::to_string(MediaIntera(*r.onset)) + "ms";
    if (r.treazione)
        t += "\nTempo di reazione medio: " + std::to_string(MediaIntera(*r.treazione)) + "ms";
    return t;
}

} // namespace nubio::risultati
