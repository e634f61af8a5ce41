/*
 * Holds the rules shared by the counting screen and its games: the text table, the conversion of
 * ranges to and from "da|a", and the random picks. Reading a hand-over goes from key to text to
 * two checked numbers, and only then are the two ranges compared with each other. The first
 * failure ends the reading and is passed up as an error, so a caller gets either both ranges or
 * none. No state is kept between calls; the generator and the list of free entries belong to the
 * caller.
 */
#include "games/counting/regole_counting.h"

#include "shell/platform/random.h"

#include <charconv>

namespace nubio::counting {

namespace {

// The texts are the screen's own, exactly as the teachers read them (the instructions keep their two
// blanks after "sinistra.").
const Gioco kTesti[] = {
    {"Balloons",
     "Richiedendo il suggerimento, per ogni prova una voce dirà il numero di palloncini totali presenti nel "
     "modello.",
     "In questo compito vengono mostrate due serie di palloncini: una a destra (modello) e una a sinistra.  "
     "Il bambino dovrà gonfiare lo stesso numero di palloncini presenti nel modello, premendo il tasto verde "
     "per terminare la prova."},
    {"Token",
     "Richiedendo il suggerimento, per ogni prova una voce dirà il numero totale di gettoni presenti nel "
     "modello.",
     "In questo compito vengono mostrate due serie di gettoni: una a destra (modello) e una a sinistra.  Il "
     "bambino dovrà inserire lo stesso numero di gettoni presenti nel modello, premendo il tasto verde per "
     "terminare la prova."},
};

// Parses one side of a range; testo is the full text and serves only the error messages.
Result<int> Numero(std::string_view parte, std::string_view testo) {
    int v = 0;
    const char* fine = parte.data() + parte.size();
    auto [p, ec] = std::from_chars(parte.data(), fine, v);
    // The end check rejects trailing characters, so "3 " fails although it begins with a number. A
    // text like "-1" passes here and is stopped by the bounds check below.
    if (parte.empty() || ec != std::errc() || p != fine)
        return Result<int>::fail("'" + std::string(testo) + "' is not two whole numbers joined by '|'");
    if (v < kMinimo || v > kMassimo)
        return Result<int>::fail("'" + std::string(testo) + "' has a count outside 0..20");
    return Result<int>::ok(v);
}

// Adds the key's name to a format error, because LeggiIntervallo sees only the text and cannot
// tell which range it belongs to.
Result<Intervallo> Chiave(const ParametriLetti& parametri, std::string_view chiave) {
    Result<std::string> testo = parametri.Testo(chiave);
    if (!testo)
        return Result<Intervallo>::fail(testo.error());
    Result<Intervallo> r = LeggiIntervallo(testo.value());
    if (!r)
        return Result<Intervallo>::fail("hand-over key '" + std::string(chiave) + "': " + r.error());
    return r;
}

} // namespace

// The match is exact, including case. The returned pointer refers to the static table, so it stays
// valid and the caller must not free it.
const Gioco* GiocoDi(std::string_view nome) {
    for (const Gioco& g : kTesti)
        if (g.nome == nome)
            return &g;
    return nullptr;
}

// The last list gives the gaps between neighbours: 0 lets a range start and end on the same count,
// and the 1 in the middle keeps the start range strictly below the model.
CatenaValori Catena(int partenzaDa, int partenzaA, int modelloDa, int modelloA) {
    return CatenaValori(kMinimo, kMassimo, {partenzaDa, partenzaA, modelloDa, modelloA}, {0, 1, 0});
}

std::string TestoIntervallo(int da, int a) {
    return std::to_string(da) + "|" + std::to_string(a);
}

// Splits at the first bar only. In "1|2|3" the second part is "2|3", whose parsing stops at the
// bar, so the text is rejected.
Result<Intervallo> LeggiIntervallo(std::string_view testo) {
    const std::size_t barra = testo.find('|');
    if (barra == std::string_view::npos)
        return Result<Intervallo>::fail("'" + std::string(testo) +
                                        "' is not two whole numbers joined by '|'");
    Result<int> da = Numero(testo.substr(0, barra), testo);
    if (!da)
        return Result<Intervallo>::fail(da.error());
    Result<int> a = Numero(testo.substr(barra + 1), testo);
    if (!a)
        return Result<Intervallo>::fail(a.error());
    if (da.value() > a.value())
        return Result<Intervallo>::fail("'" + std::string(testo) + "' starts above its end");
    return Result<Intervallo>::ok({da.value(), a.value()});
}

Result<Intervalli> LeggiIntervalli(const ParametriLetti& parametri) {
    Result<Intervallo> partenza = Chiave(parametri, "numeroStimoliPartenza");
    if (!partenza)
        return Result<Intervalli>::fail(partenza.error());
    Result<Intervallo> modello = Chiave(parametri, "numeroStimoli");
    if (!modello)
        return Result<Intervalli>::fail(modello.error());
    // Comparing the start's upper end with the model's lower end covers every possible draw: "0|2"
    // with "3|10" passes, while "0|3" with "3|10" fails because both could be 3.
    if (partenza->a >= modello->da)
        return Result<Intervalli>::fail("the start range " + TestoIntervallo(partenza->da, partenza->a) +
                                        " does not lie below the model range " +
                                        TestoIntervallo(modello->da, modello->a));
    return Result<Intervalli>::ok({partenza.value(), modello.value()});
}

int Estrai(const Intervallo& intervallo, RandomGenerator& rng) {
    return static_cast<int>(rng.uniform_int(intervallo.da, intervallo.a));
}

std::optional<int> PrendiACaso(std::vector<int>& liberi, RandomGenerator& rng) {
    // Must come before the draw, since an empty list would give it the upper bound -1.
    if (liberi.empty())
        return std::nullopt;
    // Draws a position, not a value, so the entries may be any numbers. Erasing it keeps the
    // others in order and prevents a second pick of that entry.
    const auto i = static_cast<std::size_t>(rng.uniform_int(0, static_cast<std::int64_t>(liberi.size()) - 1));
    const int v = liberi[i];
    liberi.erase(liberi.begin() + static_cast<std::ptrdiff_t>(i));
    return v;
}

// Both ends are included, so 0 and 4 give five entries; a da above a gives an empty list.
std::vector<int> Sequenza(int da, int a) {
    std::vector<int> v;
    for (int i = da; i <= a; ++i)
        v.push_back(i);
    return v;
}

} // namespace nubio::counting
