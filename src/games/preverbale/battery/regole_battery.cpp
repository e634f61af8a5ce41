/*
 * Draws a trial's content from the caller's generator, halves the smaller count for the hint and
 * picks between two fixed verdicts; it keeps no state between calls.
 */
#include "games/preverbale/battery/regole_battery.h"

#include "games/preverbale/regole_preverbale.h"
#include "shell/esercizio/estrazioni.h"
#include "shell/platform/random.h"

namespace nubio::battery {

namespace {

constexpr Verdetto kGiusto{"Immagini/Abilità strumentali/Calcolo/Preverbale/Battery/Corretto",
                           "Immagini/Abilità strumentali/Calcolo/Preverbale/Battery/Battery3",
                           "Audio/Corretto"};
constexpr Verdetto kSbagliato{"Immagini/Abilità strumentali/Calcolo/Preverbale/Battery/Errato",
                              "Immagini/Abilità strumentali/Calcolo/Preverbale/Battery/Battery4",
                              "Audio/Errato"};

} // namespace

// The draws follow a fixed order on one generator, so adding or moving one changes the trials a
// given seed produces.
Prova PreparaProva(int minimo, int massimo, int differenza, bool dimensioniDiverse, RandomGenerator& rng) {
    Prova p;
    p.target = static_cast<int>(rng.uniform_int(minimo, massimo));
    p.contenitoreTarget = static_cast<int>(rng.uniform_int(0, 1));
    Contenuto& t = p.contenitori[p.contenitoreTarget];
    Contenuto& a = p.contenitori[1 - p.contenitoreTarget];
    const int altri = p.target - differenza;
    // The target's slots, then the other's, then the smaller elements of each.
    t.mostrati = preverbale::ScegliDistinti(p.target, kSlot, rng);
    a.mostrati = preverbale::ScegliDistinti(altri, kSlot, rng);
    // With 7 against 5, halving rounds down to 3 and 2 smaller elements, picked from the slots
    // already chosen to show.
    if (dimensioniDiverse) {
        if (p.target >= 2)
            t.piccoli = estrazioni::Pesca(t.mostrati, p.target / 2, rng);
        if (altri >= 2)
            a.piccoli = estrazioni::Pesca(a.mostrati, altri / 2, rng);
    }
    return p;
}

int DaNascondere(int mostratiMinore) {
    // For 5 shown it gives 2 and for 1 it gives 0, so a container that shows something is never
    // emptied.
    return mostratiMinore >= 2 ? mostratiMinore / 2 : 0;
}

const Verdetto& VerdettoDi(bool giusto) {
    return giusto ? kGiusto : kSbagliato;
}

} // namespace nubio::battery
