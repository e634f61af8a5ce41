/*
 * Decides which grid cell the next token takes and what a button press means for the trial.
 */
#include "games/counting/token/regole_token.h"

#include "games/counting/regole_counting.h"

namespace nubio::token {

GrigliaPile::GrigliaPile() : aperte_(counting::Sequenza(0, kColonne - 1)) {}

std::optional<int> GrigliaPile::Riempi(RandomGenerator& rng) {
    const std::optional<int> c = counting::PrendiACaso(aperte_, rng);
    // Taking a cell opens the one a full row further on, so each column fills in order: 3, then 8,
    // up to 23, after which it is full.
    if (c && *c + kColonne < kCelle)
        aperte_.push_back(*c + kColonne);
    return c;
}

Esito Premi(Pulsante pulsante, int pedine, int modello) {
    if (pulsante == Pulsante::Conferma)
        return {pedine, pedine == modello};
    const int dopo = pedine + 1;
    // With a model of 5, a sixth token fails the trial at once; reaching 5 leaves it open until
    // the confirm button is pressed.
    if (dopo > modello)
        return {dopo, false};
    return {dopo, std::nullopt};
}

} // namespace nubio::token
