/*
 * Decides the answer of a trial, draws its numbers, steps the flight and keeps the two range
 * counters consistent. The counter functions take the state by value and return a changed copy, so
 * the caller has to show the result. A button press changes only what a step of one can affect,
 * while an edited field runs its own rule. RegolaMinimo and RegolaMassimo each leave the other
 * field's text alone, so full agreement needs both, the maximum's first.
 */
#include "subjects/numeri/regole_numeri.h"

#include "shell/platform/random.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace nubio::numeri {

bool Giusto(std::string_view simbolo, std::int64_t l, std::int64_t r) {
    return (simbolo == kMinore && l < r) || (simbolo == kMaggiore && l > r) || (simbolo == kUguale && l == r);
}

int FiglioGiusto(std::int64_t l, std::int64_t r) {
    if (l < r)
        return 1;
    if (l > r)
        return 0;
    return 2;
}

std::int64_t Estrai(std::int64_t minimo, std::int64_t massimo, RandomGenerator& rng) {
    // Equal or reversed bounds return before the generator is used, so uniform_int gets an ordered
    // range.
    if (massimo <= minimo)
        return minimo;
    return rng.uniform_int(minimo, massimo);
}

Vec2 PassoVolo(Vec2 posizione, Vec2 centro, double dt) {
    const Vec2 resto = centro - posizione;
    const float d = resto.length();
    const float passo = kVelocitàVolo * static_cast<float>(dt);
    // Tested before the division, so a zero distance never reaches it. With dt 0.01 the step is
    // 0.1: from 2 units away the offset is scaled by 0.05 and 1.9 units remain.
    if (d <= passo || d == 0)
        return centro;
    return posizione + resto * (passo / d);
}

std::string_view ClipRitorno(float rotazioneZ) {
    if (rotazioneZ > 0)
        return kClipSx;
    if (rotazioneZ < 0)
        return kClipDx;
    return {};
}

std::string_view ClipSuggerimento(std::int64_t l, std::int64_t r) {
    if (l < r)
        return kClipDx;
    if (l > r)
        return kClipSx;
    return {};
}

bool LeggiNumero(const std::string& testo, std::int64_t& valore) {
    const char* inizio = testo.data();
    const char* fine = testo.data() + testo.size();
    // from_chars accepts a minus sign but no plus, so a leading plus is skipped by hand.
    if (inizio != fine && *inizio == '+')
        ++inizio;
    std::int64_t v = 0;
    auto [p, ec] = std::from_chars(inizio, fine, v);
    // The whole text has to be a number: "12a" stops early and is refused, and valore stays as it
    // was.
    if (p == inizio || p != fine)
        return false;
    // from_chars leaves v at 0 in this case. Half the type's limit leaves Passo room to add or
    // take one.
    if (ec == std::errc::result_out_of_range) {
        // A run of digits too long for the type is a very large (or very small) number, not none.
        valore = testo[0] == '-' ? std::numeric_limits<std::int64_t>::min() / 2
                                 : std::numeric_limits<std::int64_t>::max() / 2;
        return true;
    }
    valore = v;
    return true;
}

int LimiteClasse(int indice) {
    switch (indice) {
    case 0:
        return 20;
    case 1:
        return 100;
    case 2:
        return 1000;
    case 3:
        return 100000;
    default:
        return indice < 0 ? 20 : 1000000;
    }
}

namespace {

// A field's value, or `vuoto` when it holds no number.
std::int64_t Valore(const std::string& testo, std::int64_t vuoto) {
    std::int64_t v = 0;
    return LeggiNumero(testo, v) ? v : vuoto;
}

// An empty (or unreadable) field first takes its lower bound.
void Riempi(StatoIntervallo& s, bool minimo) {
    std::int64_t v = 0;
    if (minimo && !LeggiNumero(s.minimo, v))
        s.minimo = "0";
    if (!minimo && !LeggiNumero(s.massimo, v))
        s.massimo = s.minimo;
}

} // namespace

StatoIntervallo RegolaMinimo(StatoIntervallo s) {
    Riempi(s, true);
    const std::int64_t min = Valore(s.minimo, 0);
    const std::int64_t max = Valore(s.massimo, 0);
    // A negative minimum is raised here too: -5 under a maximum of 20 becomes 0, with its minus
    // off.
    if (min < max && min <= 0) {
        s.minimo = "0";
        s.minimoMeno = false;
        // With the maximum at 0 the two are equal: neither may move towards the other.
        const bool apri = s.massimo != "0";
        s.minimoPiù = apri;
        s.massimoMeno = apri;
    } else if (min < max) {
        s.minimoMeno = true;
        s.minimoPiù = true;
        s.massimoMeno = true;
    } else {
        // The minimum gives way: 30 against a maximum of 20 becomes 20, and the buttons that would
        // make the two cross are off.
        s.minimo = s.massimo;
        s.minimoPiù = false;
        s.minimoMeno = Valore(s.minimo, 0) >= 1;
        s.massimoMeno = false;
    }
    return s;
}

StatoIntervallo RegolaMassimo(StatoIntervallo s) {
    Riempi(s, false);
    const std::int64_t min = Valore(s.minimo, 0);
    const std::int64_t max = Valore(s.massimo, min);
    const std::string limite = std::to_string(s.numeroMassimo);
    if (max < s.numeroMassimo && max > min) {
        s.massimoMeno = true;
        s.massimoPiù = true;
        s.minimoPiù = true;
    } else if (max < s.numeroMassimo) {
        // Here the maximum gives way: 5 against a minimum of 8 becomes 8, and its plus stays on
        // unless that is already the bound.
        s.massimo = s.minimo;
        s.massimoMeno = false;
        s.massimoPiù = s.minimo != limite;
        s.minimoPiù = false;
    } else {
        s.massimo = limite;
        s.massimoPiù = false;
        const bool apri = s.minimo != limite;
        s.massimoMeno = apri;
        s.minimoPiù = apri;
    }
    return s;
}

StatoIntervallo Passo(StatoIntervallo s, Azione azione) {
    switch (azione) {
    case Azione::MinimoPiù: {
        Riempi(s, true);
        const std::int64_t min = Valore(s.minimo, 0);
        const std::int64_t max = Valore(s.massimo, 0);
        // From 18 under a maximum of 20 the step gives 19; from 19 it meets the maximum, takes its
        // text and closes the buttons between the two.
        if (min + 1 < max) {
            s.minimo = std::to_string(min + 1);
        } else {
            s.minimo = s.massimo;
            s.minimoPiù = false;
            s.massimoMeno = false;
        }
        s.minimoMeno = true;
        return s;
    }
    case Azione::MinimoMeno: {
        Riempi(s, true);
        const std::int64_t min = Valore(s.minimo, 0);
        if (min - 1 > 0) {
            s.minimo = std::to_string(min - 1);
        } else {
            s.minimo = "0";
            s.minimoMeno = false;
        }
        // A lower minimum leaves a gap, so both counters may move into it again.
        s.minimoPiù = true;
        s.massimoMeno = true;
        return s;
    }
    case Azione::MinimoCampo:
        return RegolaMinimo(s);
    case Azione::MassimoPiù: {
        Riempi(s, false);
        const std::int64_t max = Valore(s.massimo, 0);
        if (max + 1 < s.numeroMassimo) {
            s.massimo = std::to_string(max + 1);
        } else {
            s.massimo = std::to_string(s.numeroMassimo);
            s.massimoPiù = false;
        }
        s.massimoMeno = true;
        s.minimoPiù = true;
        return s;
    }
    case Azione::MassimoMeno: {
        Riempi(s, false);
        const std::int64_t min = Valore(s.minimo, 0);
        const std::int64_t max = Valore(s.massimo, min);
        if (max - 1 > min) {
            s.massimo = std::to_string(max - 1);
        } else {
            s.massimo = s.minimo;
            s.massimoMeno = false;
            s.minimoPiù = false;
        }
        s.massimoPiù = true;
        return s;
    }
    case Azione::MassimoCampo:
        return RegolaMassimo(s);
    }
    return s;
}

StatoIntervallo CambioClasse(StatoIntervallo s, int indice) {
    s.numeroMassimo = LimiteClasse(indice);
    // The order matters: for 50 to 500 under a new bound of 20, the maximum becomes 20 and the
    // minimum then follows it down. The other way round, the minimum would pass against 500 and
    // stay at 50.
    return RegolaMinimo(RegolaMassimo(s));
}

} // namespace nubio::numeri
