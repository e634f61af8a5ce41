/*
 * Keeps an ordered chain of integers within bounds: the constructor pulls the start values into
 * place, and each later step first asks whether its neighbour or the outer bound leaves room.
 */
#include "shell/esercizio/catena_valori.h"

#include <algorithm>

namespace nubio {

CatenaValori::CatenaValori(int minimo, int massimo, std::vector<int> valori, std::vector<int> scarti)
    : minimo_(minimo), massimo_(massimo), valori_(std::move(valori)), scarti_(std::move(scarti)) {
    int basso = minimo_;
    for (std::size_t i = 0; i < valori_.size(); ++i) {
        // clamp needs its low bound not above its high one, hence the max. With bounds 1..10 and
        // no gap, the values 7, 3 become 7, 7.
        valori_[i] = std::clamp(valori_[i], basso, std::max(basso, massimo_));
        basso = valori_[i] + Scarto(i);
    }
}

bool CatenaValori::PuòSalire(std::size_t i) const {
    if (i >= valori_.size())
        return false;
    // With values 3, 5 and a gap of 1, the first may rise to 5 - 1 = 4.
    const int tetto = i + 1 < valori_.size() ? valori_[i + 1] - Scarto(i) : massimo_;
    return valori_[i] + 1 <= tetto;
}

bool CatenaValori::PuòScendere(std::size_t i) const {
    if (i >= valori_.size())
        return false;
    const int pavimento = i > 0 ? valori_[i - 1] + Scarto(i - 1) : minimo_;
    return valori_[i] - 1 >= pavimento;
}

bool CatenaValori::Sali(std::size_t i) {
    if (!PuòSalire(i))
        return false;
    ++valori_[i];
    return true;
}

bool CatenaValori::Scendi(std::size_t i) {
    if (!PuòScendere(i))
        return false;
    --valori_[i];
    return true;
}

bool CatenaValori::Passo(std::string_view pulsante, std::size_t da) {
    if (pulsante == "PiùDa")
        return Sali(da);
    if (pulsante == "MenoDa")
        return Scendi(da);
    if (pulsante == "PiùA")
        return Sali(da + 1);
    if (pulsante == "MenoA")
        return Scendi(da + 1);
    return false;
}

} // namespace nubio
