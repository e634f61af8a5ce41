/*
 * Derives the picker's lists of topics and sheets from the question rows and reads back saved
 * dropdown indices. The functions keep no state and return copies, so the lists stay usable
 * whatever happens to the rows. Subjects are compared exactly, so callers pass them already
 * lower-cased, and year indices count from 0 while the rows count from 1.
 */
#include "sheets/schede_didattiche/regole_schede_didattiche.h"

#include "shell/platform/text.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace nubio::regole_schede_didattiche {

std::string Materia(const std::optional<std::string>& ultimoPannelloScelto) {
    return ultimoPannelloScelto && !ultimoPannelloScelto->empty() ? *ultimoPannelloScelto
                                                                  : std::string("Arte");
}

std::vector<std::string> OpzioniAnno(int ordinamento) {
    if (ordinamento != 0)
        return {"I", "II", "III"};
    return {"I", "II", "III", "IV", "V"};
}

std::vector<std::string> Argomenti(const std::vector<Quesiti::Riga>& righe, std::string_view materia,
                                   int anno) {
    // Index 0 is compared with the row text "1", index 4 with "5".
    const std::string annoTesto = std::to_string(anno + 1);
    std::vector<const std::string*> scelti;
    for (const Quesiti::Riga& r : righe)
        if (r.materia == materia && r.anno == annoTesto)
            scelti.push_back(&r.argomento);
    // Sorting pointers avoids copying the topic of every matching row; equal topics are dropped
    // afterwards.
    std::stable_sort(scelti.begin(), scelti.end(),
                     [](const std::string* a, const std::string* b) { return italian_less(*a, *b); });
    std::vector<std::string> argomenti;
    std::set<std::string_view> visti;
    for (const std::string* a : scelti)
        if (visti.insert(*a).second)
            argomenti.push_back(*a);
    return argomenti;
}

std::vector<VoceScheda> Schede(const std::vector<Quesiti::Riga>& righe, std::string_view materia,
                               std::string_view argomento, int anno) {
    const std::string annoTesto = std::to_string(anno + 1);
    std::vector<VoceScheda> schede;
    for (const Quesiti::Riga& r : righe) {
        if (r.materia != materia || r.argomento != argomento || r.anno != annoTesto)
            continue;
        VoceScheda v{r.scheda, r.descrizione};
        // Sheet and description are compared together: one sheet with two descriptions gives two
        // entries, in table order.
        if (std::find(schede.begin(), schede.end(), v) == schede.end())
            schede.push_back(std::move(v));
    }
    return schede;
}

std::string TestoSuggerimento(std::string_view argomento) {
    return "Seleziona una scheda didattica di \n\"" + std::string(argomento) + "\"";
}

std::optional<int> Indice(std::string_view valore) {
    int n = 0;
    const char* fine = valore.data() + valore.size();
    auto [p, ec] = std::from_chars(valore.data(), fine, n);
    // "2" gives 2, while "", "2x" and "-1" give none, which the picker turns into index 0.
    if (valore.empty() || ec != std::errc{} || p != fine || n < 0)
        return std::nullopt;
    return n;
}

} // namespace nubio::regole_schede_didattiche
