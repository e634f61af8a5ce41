#include "games/counting/balloons/regole_balloons.h"

#include <iterator>

namespace nubio::balloons {

Esito Premi(Pressione pressione, int conteggio, int modello, int liberi) {
    if (pressione == Pressione::Conferma)
        return conteggio == modello ? Esito::Giusta : Esito::Sbagliata;
    // At a full count (or with no slot left to fill) the pump ends the trial instead of adding a balloon.
    return conteggio >= modello || liberi <= 0 ? Esito::Sbagliata : Esito::Gonfia;
}

std::string_view ColoreDi(int slot) {
    constexpr int n = static_cast<int>(std::size(kColori));
    const int i = slot < 0 ? 0 : slot;
    // Each row of five shifts the colours by two, so a slot differs from its neighbours on all four sides.
    return kColori[static_cast<std::size_t>((i % 5 + 2 * (i / 5)) % n)];
}

} // namespace nubio::balloons
