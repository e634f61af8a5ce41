/*
 * Computes the next state of a number field with plus and minus buttons, holding nothing between
 * calls. Passo reads the text through Valore, moves it or checks it against the limits, and gives
 * the new text with the buttons' states. SorgenteDi tells which control acted, an unknown name
 * counting as the field. PassoSuGriglia steps fractional values on a grid that starts at minimo.
 */
#include "shell/esercizio/contatore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace nubio::contatore {

long long Valore(std::string_view testo, const Limiti& limiti) {
    if (testo.empty())
        return limiti.minimo;
    long long v = 0;
    const char* fine = testo.data() + testo.size();
    auto [ptr, ec] = std::from_chars(testo.data(), fine, v);
    // A number too large keeps its direction, so Passo brings it to the near bound; text such as
    // "12a" becomes minimo below.
    if (ec == std::errc::result_out_of_range)
        return testo.front() == '-' ? std::numeric_limits<long long>::min()
                                    : std::numeric_limits<long long>::max();
    if (ec != std::errc() || ptr != fine)
        return limiti.minimo;
    return v;
}

Sorgente SorgenteDi(std::string_view selezionato) {
    if (selezionato == "Più")
        return Sorgente::Più;
    if (selezionato == "Meno")
        return Sorgente::Meno;
    return Sorgente::Campo;
}

Esito Passo(const Limiti& limiti, Sorgente sorgente, std::string_view testo, int passo) {
    const long long lo = limiti.minimo, hi = limiti.massimo;
    long long v = Valore(testo, limiti);
    Esito e;
    // A button steps from within the bounds: a value out of range can only be a typed one not clamped yet.
    if (sorgente != Sorgente::Campo)
        v = std::clamp(v, lo, hi);
    switch (sorgente) {
    case Sorgente::Più:
        // A step that would reach or pass the bound lands on it: with limits 1..10 and passo 5, 5
        // gives "10" and limite, while 4 gives "9".
        if (v >= hi - passo) {
            e.testo = std::to_string(hi);
            e.più = false;
            e.limite = true;
        } else {
            e.testo = std::to_string(v + passo);
        }
        e.meno = true;
        return e;
    case Sorgente::Meno:
        if (v <= lo + passo) {
            e.testo = std::to_string(lo);
            e.meno = false;
            e.limite = true;
        } else {
            e.testo = std::to_string(v - passo);
        }
        e.più = true;
        return e;
    case Sorgente::Campo:
        break;
    }
    if (v >= hi) {
        e.testo = std::to_string(hi);
        e.più = false;
        e.meno = true;
    } else if (v <= lo) {
        e.testo = std::to_string(lo);
        e.meno = false;
        e.più = true;
    } else {
        e.testo = std::string(testo);
        e.più = true;
        e.meno = true;
    }
    return e;
}

Esito Ripristino(const Limiti& limiti, std::string_view testo) {
    return Passo(limiti, Sorgente::Campo, testo, 0);
}

Griglia PassoSuGriglia(double valore, double minimo, double massimo, double passo, Sorgente sorgente) {
    massimo = std::max(minimo, massimo);
    if (passo <= 0)
        passo = 1;
    const double tolleranza = passo * 1e-6;
    double v = valore;
    // A value off the grid goes to the next grid point: with range 0..1 and passo 0.25, 0.3 goes
    // up to 0.5 or down to 0.25. The 1e-6 absorbs rounding: 0.3 / 0.1 comes out just below 3, and
    // floor alone would leave Più at 0.3.
    if (sorgente == Sorgente::Più)
        v = minimo + (std::floor((v - minimo) / passo + 1e-6) + 1) * passo;
    else if (sorgente == Sorgente::Meno)
        v = minimo + (std::ceil((v - minimo) / passo - 1e-6) - 1) * passo;
    v = std::clamp(v, minimo, massimo);
    return {v, v<massimo - tolleranza, v> minimo + tolleranza};
}

} // namespace nubio::contatore
