/*
 * Computes the numbers behind a trial: which sweet each cell shows, where the cells lie, how the
 * detector sounds and how drops are judged. The free functions keep no state; randomness comes
 * from the generator passed in. ProvaDolci holds the state of one trial and is fed twice per
 * sweet, by Lascia when it is let go and by Atterra when it lands.
 */
#include "games/funzione_esecutiva/sweets/regole_sweets.h"

#include "shell/esercizio/estrazioni.h"

#include <algorithm>

namespace nubio::sweets {
namespace {

std::size_t Livello(int livello) {
    return static_cast<std::size_t>(std::clamp(livello, 0, 3));
}

} // namespace

int Celle(int livello) {
    return kCelle[Livello(livello)];
}

int Copie(int livello) {
    return kCopie[Livello(livello)];
}

std::vector<int> AssegnaCelle(int celle, int copie, int dolci, RandomGenerator& rng) {
    // -1 marks a cell without a sweet yet; the second loop replaces each one.
    std::vector<int> v(static_cast<std::size_t>(std::max(0, celle)), -1);
    // Capping the copies at the number of cells lets the redraw below end: a free cell is left for
    // every copy.
    const int n = std::clamp(copie, 0, std::max(0, celle));
    for (int i = 0; i < n; ++i) {
        std::size_t c = 0;
        do
            c = static_cast<std::size_t>(rng.uniform_int(0, celle - 1));
        while (v[c] == 0);
        v[c] = 0;
    }
    const int alto = std::min(kDistrattoriPescabili, dolci - 1);
    for (int& s : v)
        if (s != 0)
            s = alto >= 1 ? static_cast<int>(rng.uniform_int(1, alto)) : 0;
    return v;
}

std::vector<int> Nascondi(const std::vector<int>& distrattori, int celle, RandomGenerator& rng) {
    return estrazioni::Pesca(distrattori, celle / 2, rng);
}

std::vector<Vec2> Posizioni(int livello, Vec2 centro) {
    const Griglia& g = kGriglie[Livello(livello)];
    std::vector<Vec2> p;
    for (int r = 0; r < g.righe; ++r)
        for (int c = 0; c < g.colonne; ++c)
            p.push_back(
                {centro.x + (static_cast<float>(c) - static_cast<float>(g.colonne - 1) / 2) * g.passo.x,
                 centro.y + (static_cast<float>(g.righe - 1) / 2 - static_cast<float>(r)) * g.passo.y});
    return p;
}

float PitchRivelatore(float distanza) {
    // The floor takes over from 12.5 units on, where 1.5 - 1.25 = 0.25.
    return std::max(kPitchMinimo, 1.5f - distanza / 10);
}

float DistanzaCopia(Vec2 rivelatore, const std::vector<Vec2>& copie) {
    const Vec2 sensore = rivelatore + kSensore;
    // The first copy sets the distance even when it lies exactly under the detector, so a later, farther
    // copy cannot take its place.
    float migliore = 0;
    bool trovata = false;
    for (const Vec2& c : copie) {
        const float d = (c - sensore).length();
        if (!trovata || d < migliore)
            migliore = d;
        trovata = true;
    }
    return migliore;
}

bool ProvaDolci::Lascia(bool copia) {
    if (decisa_)
        return false;
    if (copia)
        --mancanti_;
    // With two copies, the first drop leaves one missing and returns false, the second returns
    // true while both may still be flying.
    decisa_ = !copia || mancanti_ <= 0;
    return decisa_;
}

ProvaDolci::Esito ProvaDolci::Atterra(bool copia) {
    // The first deciding landing closes the trial, so a copy landing after a wrong sweet is not
    // counted.
    if (chiusa_)
        return Esito::Ignorata;
    if (!copia) {
        chiusa_ = true;
        return Esito::Sbagliata;
    }
    ++trovati_;
    if (trovati_ < copie_)
        return Esito::Continua;
    chiusa_ = true;
    return Esito::Giusta;
}

} // namespace nubio::sweets
