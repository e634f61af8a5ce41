#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {
class RandomGenerator;
}

// The rules of "Riordina la sequenza" as pure functions: the number draws, one sequence, the value of an
// item and its one text, the card text, the split of a row or of the keyboard, the order the child must tap,
// the train's positions, and the set-up panel's ten slots with their two counters.
namespace nubio::riordina {

// Ten rows on the panel, ten wagons on the train, ten keys on the keyboard.
inline constexpr int kSlot = 10;
// The numbers of one sequence: 3 to 10.
inline constexpr int kMinimoItem = 3;
inline constexpr int kMassimoItem = 10;
// A line of cards (and a row of keys) holds five items.
inline constexpr int kPerRiga = 5;
// The stacked fraction's bar.
inline constexpr std::string_view kBarra = "―";

// The kinds of item a sequence holds.
enum class Tipo { Intero, Decimale, Frazione, Negativo };

// The kind of an item's text: a leading minus is Negativo whatever follows.
Tipo TipoDi(std::string_view item);

// ---- draws (uniform, ranges inclusive) ----
// A whole number 0..1000.
std::string GeneraNumeroInteroPositivo(RandomGenerator& rng);
// A real 0..1001 rounded to 1..3 decimals, halves to even, drawn again while whole; comma, no trailing zeros.
std::string GeneraNumeroDecimale(RandomGenerator& rng);
// Numerator 0..100 over denominator 1..100, unreduced, drawn again while the quotient is whole.
std::string GeneraNumeroFratto(RandomGenerator& rng);
// A minus before an integer, a decimal or a fraction (one third each). The integer is drawn 1..1000: "-0"
// would equal a 0 of the same sequence.
std::string GeneraNumeroNegativo(RandomGenerator& rng);

// ---- values ----
// An item's signed single-precision value: a fraction is numerator / denominator in single precision, a
// decimal is read with its comma. Text that is no item gives 0.
float Valore(std::string_view item);
// The one text of a value, for key names, expected texts and wagon checks alike: the float's shortest
// round-trip form in plain notation with a comma ("0,25", "-3", "523,47").
std::string TestoValore(float valore);
// A fraction's quotient written by TestoValore; any other item unchanged.
std::string EvaluateFraction(std::string_view item);
// Whether an item already listed has the candidate's text or its single-precision value, whatever the kinds
// ("1/4" and "0,25", "1/2" and "2/4", "-1/4" and "-0,25"; "1/3" and "0,333" differ).
bool GiaPresente(std::string_view candidato, const std::vector<std::string>& lista);

// ---- one sequence ----
// The items of one sequence for the class level (0: integers and decimals; 1: with fractions; 2: with
// negative numbers) and the item count (clamped to 3..10): the level's first items, then draws of the
// level's kinds refused while GiaPresente, in a uniform random order, joined by single spaces.
std::string CreaListaElementi(int livello, int numeroItem, RandomGenerator& rng);
// A sequence's items (split at single spaces; no empty items).
std::vector<std::string> Elementi(std::string_view sequenza);

// ---- cards, keys, wagons ----
// The text a card, a key or a wagon shows: a fraction stacked over the bar ("37\n―\n48"), a negative fraction
// with its minus left of the bar ("   3\n- ―\n   4"); anything else as written.
std::string TestoCarta(std::string_view item);
// The line spacing of a card or a key: 0.55 for a fraction, else 1.
float InterlineaCarta(std::string_view item);
// The line spacing of a wagon's text: 0.6 when it holds the bar (closer, and the world text's numerals still
// clear the bar), else 1.
float InterlineaVagone(std::string_view testo);
// How far a key's text has its right edge moved left: 25 for a negative fraction, 10 for another negative
// number, else 0.
float RientroTasto(std::string_view item);
// How many of m items go on the first line (of cards or keys): all up to five, else (m + 1) / 2.
int PrimaRiga(int m);

// ---- play ----
// The texts the child must tap in order: the items' values sorted ascending (or descending), stably, each
// written by TestoValore.
std::vector<std::string> SequenzaOrdinata(std::string_view sequenza, bool discendente);
// The coupled wagon's local x and the train's x after the k-th coupling (k = 1..9); k = 0 gives the train's
// start -4.55 (X only).
float PosizioneVagone(int k);
float PosizioneTreno(int k);

// ---- the set-up panel's slots ----
// The ten slots behind the panel's rows, the sequence count and the states of the count's buttons and of row
// 0's delete button. Slot k is shown by row k; an empty text is an empty slot. The generator gives one new
// sequence for the current level and item count.
class ListaSequenze {
  public:
    using Generatore = std::function<std::string()>;

    std::array<std::string, kSlot> listaSequenze{};
    // Rows shown (1..10).
    int conteggio = 1;
    bool più = true;
    bool meno = false;
    bool eliminaPrimaRiga = false;

    // A new sequence into each of the first `n` slots (n clamped to 1..10), then the count shown.
    void GeneraLista(int n, const Generatore& nuova);
    // A typed count (empty or no number: 1; clamped to 1..10 with the buttons set as at a bound): every shown
    // slot still empty gets a sequence; hidden slots keep theirs.
    void AggiornaDaCampo(std::string_view testo, const Generatore& nuova);
    // "Più": a new sequence into slot n and one more row (refused at 10).
    void Più(const Generatore& nuova);
    // "Meno": one row less, its slot emptied (down to 1).
    void Meno();
    // A new sequence into a shown slot.
    void Cambia(int posizione, const Generatore& nuova);
    // Deletes a shown row: the later sequences move up one slot and the last shown slot is emptied; refused
    // when only one row shows. Gives whether anything was deleted.
    bool Elimina(int posizione);
};

} // namespace nubio::riordina
