/*
 * Works out a trial of the photo ordering as plain numbers, without touching the scene: a series
 * base plus a cyclic offset names a picture, and the finished row is judged on those numbers.
 */
#include "subjects/foto/regole_foto.h"

#include "shell/platform/random.h"

#include <algorithm>

namespace nubio::foto {

std::vector<float> XCornici(int numeroDiFoto) {
    if (numeroDiFoto <= 2)
        return {-4, 0};
    if (numeroDiFoto == 3)
        return {-5.5f, -2, 1.5f};
    return {-6.25f, -3.5f, -0.75f, 2};
}

int PescaBase(int vecchiaSequenza, RandomGenerator& rng) {
    int base = 0;
    // The redraw can end because there is more than one series; with kSerie at 1 it would repeat
    // for ever.
    do
        base = 10 * static_cast<int>(rng.uniform_int(1, kSerie));
    while (base == vecchiaSequenza);
    return base;
}

std::vector<int> Offset(int s, int numeroDiFoto) {
    std::vector<int> v;
    for (int i = 0; i < numeroDiFoto; ++i)
        v.push_back((s + i) % 4);
    return v;
}

int Rango(const std::vector<int>& offset, int o) {
    // Counts the smaller offsets: for 3 and 0, the offset 3 has one below it and gets rank 1.
    return static_cast<int>(std::count_if(offset.begin(), offset.end(), [o](int x) { return x < o; }));
}

std::optional<int> CorniceVicina(Vec2 p, const std::vector<Vec2>& cornici, const std::vector<bool>& libere) {
    for (std::size_t i = 0; i < cornici.size() && i < libere.size(); ++i)
        if (libere[i] && (cornici[i] - p).length() < 1)
            return static_cast<int>(i);
    return std::nullopt;
}

bool IsSorted(const std::vector<int>& ordine) {
    for (std::size_t i = 0; i < ordine.size(); ++i) {
        if (ordine[i] == 0)
            return false;
        if (i + 1 < ordine.size() && ordine[i] > ordine[i + 1])
            return false;
    }
    return true;
}

} // namespace nubio::foto
