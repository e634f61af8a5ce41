/*
 * Turns what the parameter screen shows into the key and text pairs a game starts with, and turns
 * such pairs back into usable values. Consegna packs a Controlli snapshot for the chosen game;
 * IndiceDifferenza and Tempo go the other way, from a hand-over to a dropdown index and a checked
 * number. TestiDi looks up the fixed texts, while StimoliTarget and ScegliDistinti serve the
 * trials of a running game. No state is kept between calls: the text table is constant and the
 * random generator belongs to the caller.
 */
#include "games/preverbale/regole_preverbale.h"

#include "shell/esercizio/estrazioni.h"
#include "shell/platform/random.h"

#include <algorithm>
#include <numeric>

#include <cstdlib>

namespace nubio::preverbale {

namespace {

// The texts as the teachers read them: typographic apostrophes, a no-break space and the spellings kept.
constexpr Testi kTesti[] = {
    {kCards,
     "La difficoltà indica il numero di carte a disposizione del bambino. Il numero di carte rende "
     "necessaria l’esclusione di eventuali distrattori che possono condividere la forma del modello o "
     "differire di un numero minimo di elementi (es. 1) rendendo la selezione del target più complessa.",
     "Richiedendo il suggerimento, per ogni prova le carte del bambino avranno la stessa forma del modello e "
     "saranno posizionate in ordine crescente.",
     "Il numero di stimoli indica il numero di target e distrattori presenti all'interno dello scenario. "
     "Questo, modula la difficoltà del compito ovvero il carico sui processi attentitivi\u00A0selettivi.",
     "In questo compito viene mostrata al centro dello schermo una carta (modello) che ha un diverso numero "
     "di figure al suo interno. Il bambino dovrà scegliere, fra le carte a sua disposizione, quella che ha "
     "lo stesso numero di elementi del modello (target), anche se le forme non coincidono."},
    {kBattery,
     "La differenza indica il numero degli elementi in più presenti nel contenitore target. Questa modula la "
     "difficoltà in quanto un numero minore di elementi (es. differenza=1) rende meno evidente "
     "l’individuazione del contenitore da selezionare.",
     "Richiedendo il suggerimento, per ogni prova saranno ridotti il numero degli elementi di ogni "
     "contenitore, mantenendo però la differenza tra i due.",
     "La dimensione degli oggetti permette di scegliere se gli elementi presenti nei due insiemi hanno la "
     "stessa dimensione o dimensioni diverse. Anche questo parametro modula la difficoltà in quanto elementi "
     "di diversa grandezza possono introdurre caratteristiche visuo-spaziali capaci di falsare i processi di "
     "acuità visiva richiedendo ad essi un maggior carico di lavoro.",
     "In questo compito vengono mostrate due contenitori con un diverso numero di elementi all’interno. Il "
     "bambino dovrà indicare quello che ne contiene un numero maggiore."},
};

} // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and the caller
// must not free it.
const Testi* TestiDi(std::string_view gioco) {
    for (const Testi& t : kTesti)
        if (t.gioco == gioco)
            return &t;
    return nullptr;
}

// Choices leave either as option text or as option index, and the reader must know which:
// "differenza" carries the text, so "3" means three, while "prompt", "dimensioneStimoli" and
// "difficoltà" carry indexes.
std::vector<ChiaveParametro> Consegna(const Controlli& c) {
    const std::string prompt = std::to_string(c.suggerimenti);
    const std::string indice = std::to_string(c.indiceGioco);
    if (c.gioco == kBattery)
        return {{"differenza", c.differenza},
                {"minNumeroStimoli", c.minimo},
                {"maxNumeroStimoli", c.massimo},
                {"prompt", prompt},
                {"dimensioneStimoli", std::to_string(c.dimensione)},
                {"quantità", c.quantità},
                {"tempo", c.tempo},
                {"valueDropDownGiocoScelto", indice}};
    // The level goes out as its index: with the options 2, 3, 4 and 5, choosing four cards writes
    // "2".
    if (c.gioco == kCards)
        return {{"difficoltà", std::to_string(c.livello)},
                {"prompt", prompt},
                {"quantità", c.quantità},
                {"tempo", c.tempo},
                {"valueDropDownGiocoScelto", indice}};
    return {};
}

int IndiceDifferenza(int d) {
    // The remainder keeps the index inside the four entries of kDifferenze even for values that
    // are no option: 3 gives 1, while 6 gives 2 and 0 gives 0.
    return std::abs(d - 4) % 4;
}

Result<int> Tempo(const ParametriLetti& parametri) {
    return parametri.Intero("tempo", kLimitiTempo.minimo, kLimitiTempo.massimo);
}

std::vector<ChiaveParametro> StimoliTarget(const std::vector<int>& perProva, int i) {
    // The sign is tested before the cast, since a negative i would become a huge unsigned number.
    const int n =
        i >= 0 && static_cast<std::size_t>(i) < perProva.size() ? perProva[static_cast<std::size_t>(i)] : 0;
    return {{"numStimoliTarget", std::to_string(n)}};
}

std::vector<int> ScegliDistinti(int quanti, int n, RandomGenerator& rng) {
    // A negative n is raised to 0 first; cast directly to an unsigned size it would ask for an
    // enormous vector.
    std::vector<int> tutti(static_cast<std::size_t>(std::max(n, 0)));
    std::iota(tutti.begin(), tutti.end(), 0);
    return estrazioni::Pesca(std::move(tutti), quanti, rng);
}

} // namespace nubio::preverbale
