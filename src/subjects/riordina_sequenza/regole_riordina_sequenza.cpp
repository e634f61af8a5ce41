/*
 * Draws the numbers of a sequence, turns them into values and display texts, and keeps the list of
 * sequences behind the set-up panel. A sequence travels as one string of items joined by spaces:
 * CreaListaElementi writes it, Elementi splits it, and Valore and TestoValore give each item the
 * value text by which keys and expected answers are compared. Items of different kinds but equal
 * value are refused while drawing, so that text names one item within a sequence. ListaSequenze
 * holds such strings in fixed slots and keeps its count and button states in step; it gets new
 * ones from a generator passed in by the caller.
 */
#include "subjects/riordina_sequenza/regole_riordina_sequenza.h"

#include "shell/esercizio/contatore.h"
#include "shell/platform/random.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

namespace nubio::riordina {

namespace {

// An empty text fails too, so "3/" and "/4" are not taken for fractions, nor is a second minus
// after the bar.
bool Cifre(std::string_view t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Expects digits only. A number too large for an int leaves v at 0, which Valore then refuses as a
// denominator.
int IntDi(std::string_view t) {
    int v = 0;
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
}

// Writes a scaled whole number as a decimal: 12050 with 3 decimals has the rest 50, padded to
// "050" and trimmed to "05", giving "12,05". Without the padding it would read "12,5". The value
// must not be negative or a multiple of the base, or the text would end in a bare comma.
std::string Decimale(std::int64_t scalato, int decimali) {
    std::int64_t base = 1;
    for (int i = 0; i < decimali; ++i)
        base *= 10;
    std::string frazione = std::to_string(scalato % base);
    frazione.insert(0, static_cast<std::size_t>(decimali) - frazione.size(), '0');
    while (!frazione.empty() && frazione.back() == '0')
        frazione.pop_back();
    return std::to_string(scalato / base) + "," + frazione;
}

// One candidate of the level's kinds: level 0 integer or decimal, 1 also fraction, 2 also negative.
std::string Candidato(int livello, RandomGenerator& rng) {
    // Both bounds are included: level 0 draws 0 or 1, level 2 draws 0 to 3, and 3 falls to the
    // default case.
    switch (rng.uniform_int(0, livello + 1)) {
    case 0:
        return GeneraNumeroInteroPositivo(rng);
    case 1:
        return GeneraNumeroDecimale(rng);
    case 2:
        return GeneraNumeroFratto(rng);
    default:
        return GeneraNumeroNegativo(rng);
    }
}

} // namespace

Tipo TipoDi(std::string_view item) {
    if (!item.empty() && item.front() == '-')
        return Tipo::Negativo;
    if (item.find('/') != std::string_view::npos)
        return Tipo::Frazione;
    if (item.find(',') != std::string_view::npos)
        return Tipo::Decimale;
    return Tipo::Intero;
}

std::string GeneraNumeroInteroPositivo(RandomGenerator& rng) {
    return std::to_string(rng.uniform_int(0, 1000));
}

std::string GeneraNumeroDecimale(RandomGenerator& rng) {
    for (;;) {
        const double x = rng.uniform_real() * 1001.0;
        const int d = static_cast<int>(rng.uniform_int(1, 3));
        const double base = std::pow(10.0, d);
        // nearbyint rounds halves to even in the default rounding mode.
        const auto scalato = static_cast<std::int64_t>(std::nearbyint(x * base));
        // A multiple of the base is a whole number and is drawn again. 12.3456 with 2 decimals
        // becomes 1235 and "12,35", while 7.001 with 1 decimal becomes 70 and is refused.
        if (scalato % static_cast<std::int64_t>(base) != 0)
            return Decimale(scalato, d);
    }
}

std::string GeneraNumeroFratto(RandomGenerator& rng) {
    for (;;) {
        const auto n = rng.uniform_int(0, 100);
        const auto d = rng.uniform_int(1, 100);
        const float q = static_cast<float>(n) / static_cast<float>(d);
        // Refuses 6/3 as well as every fraction with numerator 0 or denominator 1, so the result
        // is never 0.
        if (q != std::floor(q))
            return std::to_string(n) + "/" + std::to_string(d);
    }
}

std::string GeneraNumeroNegativo(RandomGenerator& rng) {
    switch (rng.uniform_int(0, 2)) {
    case 0:
        return "-" + std::to_string(rng.uniform_int(1, 1000));
    case 1:
        return "-" + GeneraNumeroDecimale(rng);
    default:
        return "-" + GeneraNumeroFratto(rng);
    }
}

// Takes the sign off first and reads the rest as a fraction or a decimal: "-3/4" gives -0.75 and
// "12,5" gives 12.5.
float Valore(std::string_view item) {
    float segno = 1;
    if (!item.empty() && item.front() == '-') {
        segno = -1;
        item.remove_prefix(1);
    }
    if (const std::size_t barra = item.find('/'); barra != std::string_view::npos) {
        const std::string_view n = item.substr(0, barra), d = item.substr(barra + 1);
        if (!Cifre(n) || !Cifre(d) || IntDi(d) == 0)
            return 0;
        return segno * (static_cast<float>(IntDi(n)) / static_cast<float>(IntDi(d)));
    }
    std::string testo(item);
    std::replace(testo.begin(), testo.end(), ',', '.');
    float v = 0;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), v);
    // The whole text must be read. "1,2,3" stops at its second separator and gives 0.
    if (errore != std::errc() || fine != testo.data() + testo.size())
        return 0;
    return segno * v;
}

std::string TestoValore(float valore) {
    // Negative zero compares equal to 0, so it is written "0" and not "-0".
    if (valore == 0)
        return "0";
    char buf[64];
    const auto [fine, errore] = std::to_chars(buf, buf + sizeof buf, valore, std::chars_format::fixed);
    std::string testo(buf, errore == std::errc() ? fine : buf);
    std::replace(testo.begin(), testo.end(), '.', ',');
    return testo;
}

std::string EvaluateFraction(std::string_view item) {
    if (item.find('/') == std::string_view::npos)
        return std::string(item);
    return TestoValore(Valore(item));
}

// The comparison is exact on floats, matching how TestoValore names the keys. Two items of equal
// value would give two keys with the same name, and TastoDi could only ever find the first.
bool GiaPresente(std::string_view candidato, const std::vector<std::string>& lista) {
    const float v = Valore(candidato);
    return std::any_of(lista.begin(), lista.end(),
                       [&](const std::string& item) { return item == candidato || Valore(item) == v; });
}

std::string CreaListaElementi(int livello, int numeroItem, RandomGenerator& rng) {
    livello = std::clamp(livello, 0, 2);
    const auto n = static_cast<std::size_t>(std::clamp(numeroItem, kMinimoItem, kMassimoItem));
    std::vector<std::string> items;
    // The first items make sure the level's own kinds appear at least once. At level 0 the pair
    // cannot be equal, because a drawn decimal is never whole.
    if (livello == 0) {
        items.push_back(GeneraNumeroInteroPositivo(rng));
        items.push_back(GeneraNumeroDecimale(rng));
    } else if (livello == 1) {
        items.push_back(GeneraNumeroFratto(rng));
    } else {
        items.push_back(GeneraNumeroNegativo(rng));
    }
    while (items.size() < n) {
        std::string c = Candidato(livello, rng);
        if (!GiaPresente(c, items))
            items.push_back(std::move(c));
    }
    // Shuffles by giving each item a random key and sorting on it, so the guaranteed items do not
    // always come first.
    std::vector<std::pair<double, std::string>> chiavi;
    for (std::string& item : items)
        chiavi.emplace_back(rng.uniform_real(), std::move(item));
    std::stable_sort(chiavi.begin(), chiavi.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string sequenza;
    for (const auto& [chiave, item] : chiavi)
        sequenza += (sequenza.empty() ? "" : " ") + item;
    return sequenza;
}

std::vector<std::string> Elementi(std::string_view sequenza) {
    std::vector<std::string> items;
    std::size_t inizio = 0;
    while (inizio <= sequenza.size()) {
        // Without a further space, find gives npos and the minimum turns it into the end of the
        // text. For "3 1/4" the ends are 1 and 5, and the start then moves to 6, which ends the
        // loop.
        const std::size_t spazio = std::min(sequenza.find(' ', inizio), sequenza.size());
        if (spazio > inizio)
            items.emplace_back(sequenza.substr(inizio, spazio - inizio));
        inizio = spazio + 1;
    }
    return items;
}

std::string TestoCarta(std::string_view item) {
    const std::size_t barra = item.find('/');
    if (barra == std::string_view::npos)
        return std::string(item);
    // The found bar means the item is not empty, so front() is valid. For "-3/4" the bar is at 2,
    // and one character from position 1 is the numerator.
    if (item.front() == '-')
        return "   " + std::string(item.substr(1, barra - 1)) + "\n- " + std::string(kBarra) + "\n   " +
               std::string(item.substr(barra + 1));
    return std::string(item.substr(0, barra)) + "\n" + std::string(kBarra) + "\n" +
           std::string(item.substr(barra + 1));
}

float InterlineaCarta(std::string_view item) {
    return item.find('/') != std::string_view::npos ? 0.55f : 1.0f;
}

// Looks for the stacked bar and not for a slash, because it is given the text as shown.
float InterlineaVagone(std::string_view testo) {
    return testo.find(kBarra) != std::string_view::npos ? 0.6f : 1.0f;
}

float RientroTasto(std::string_view item) {
    if (TipoDi(item) != Tipo::Negativo)
        return 0;
    return item.find('/') != std::string_view::npos ? 25.0f : 10.0f;
}

// 5 items stay on one line, 6 split into 3 and 3, and 7 into 4 and 3.
int PrimaRiga(int m) {
    return m > kPerRiga ? (m + 1) / 2 : m;
}

// Sorts numbers and not texts, since as text "10" would come before "9". "3 1/2 0,25" ascending
// gives "0,25", "0,5", "3".
std::vector<std::string> SequenzaOrdinata(std::string_view sequenza, bool discendente) {
    std::vector<float> valori;
    for (const std::string& item : Elementi(sequenza))
        valori.push_back(Valore(item));
    if (discendente)
        std::stable_sort(valori.begin(), valori.end(), [](float a, float b) { return a > b; });
    else
        std::stable_sort(valori.begin(), valori.end());
    std::vector<std::string> testi;
    for (float v : valori)
        testi.push_back(TestoValore(v));
    return testi;
}

// Wagons stand 1.096 apart, counted backwards from the front: k = 0 gives 4.004 and k = 9 gives
// -5.86. The layout also asks for k = -1, the place ahead of the first wagon.
float PosizioneVagone(int k) {
    return 2.908f - 1.096f * static_cast<float>(k - 1);
}

// Each coupling moves the train on by 0.548, half the distance between wagons. The tail grows by a
// full distance to the left, so the middle of the train stays where it was.
float PosizioneTreno(int k) {
    return -4.002f + 0.548f * static_cast<float>(k - 1);
}

// ---- slots ----

void ListaSequenze::GeneraLista(int n, const Generatore& nuova) {
    n = std::clamp(n, 1, kSlot);
    for (int k = 0; k < n; ++k)
        listaSequenze[static_cast<std::size_t>(k)] = nuova();
    // The slots are filled before this call, so it mainly sets the count and the button states.
    AggiornaDaCampo(std::to_string(n), nuova);
}

void ListaSequenze::AggiornaDaCampo(std::string_view testo, const Generatore& nuova) {
    const contatore::Esito e = contatore::Passo({1, kSlot}, contatore::Sorgente::Campo, testo);
    conteggio = static_cast<int>(std::clamp<long long>(contatore::Valore(e.testo, {1, kSlot}), 1, kSlot));
    // A button state the counter does not give counts as enabled.
    più = e.più.value_or(true);
    meno = e.meno.value_or(true);
    // Slots beyond the count are not cleared, so typing 2 and then 5 again brings the former rows
    // back.
    for (int k = 0; k < conteggio; ++k)
        if (listaSequenze[static_cast<std::size_t>(k)].empty())
            listaSequenze[static_cast<std::size_t>(k)] = nuova();
    eliminaPrimaRiga = conteggio >= 2;
}

void ListaSequenze::Più(const Generatore& nuova) {
    if (conteggio >= kSlot)
        return;
    // Overwrites the first hidden slot even if a lower typed count had left a sequence there.
    listaSequenze[static_cast<std::size_t>(conteggio)] = nuova();
    ++conteggio;
    più = conteggio < kSlot;
    meno = true;
    eliminaPrimaRiga = true;
}

// From 3 rows it goes to 2 and clears slot 2. From 2 it goes to 1, clears slot 1 and switches off
// the buttons that make no sense for a single row; called with one row, it stays at one.
void ListaSequenze::Meno() {
    if (conteggio >= 3) {
        --conteggio;
        listaSequenze[static_cast<std::size_t>(conteggio)].clear();
    } else {
        conteggio = 1;
        meno = false;
        listaSequenze[1].clear();
        eliminaPrimaRiga = false;
    }
    più = true;
}

void ListaSequenze::Cambia(int posizione, const Generatore& nuova) {
    if (posizione < 0 || posizione >= conteggio)
        return;
    listaSequenze[static_cast<std::size_t>(posizione)] = nuova();
}

bool ListaSequenze::Elimina(int posizione) {
    const int r = conteggio;
    if (r <= 1 || posizione < 0 || posizione >= r)
        return false;
    // With 4 rows, deleting row 1 moves slots 2 and 3 to 1 and 2.
    for (int k = posizione; k < r - 1; ++k)
        listaSequenze[static_cast<std::size_t>(k)] =
            std::move(listaSequenze[static_cast<std::size_t>(k + 1)]);
    // A string that was moved from has no guaranteed content, and an empty text is what marks a
    // free slot, so the last one is cleared explicitly.
    listaSequenze[static_cast<std::size_t>(r - 1)].clear();
    if (r - 1 > 1) {
        conteggio = r - 1;
    } else {
        conteggio = 1;
        meno = false;
        eliminaPrimaRiga = false;
    }
    più = true;
    return true;
}

} // namespace nubio::riordina
