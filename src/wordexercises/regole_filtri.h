#pragma once

#include "shell/content/forme.h"
#include "shell/content/sillabe.h"
#include "shell/content/tabella.h"
#include "wordexercises/varianti.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

// The builder's content types, in the order of the content-type dropdown.
enum class TipoContenuto { Parole = 0, CoppieMinime = 1, Sillabe = 2, NonParole = 3 };

// The dropdown's option texts; a saved list stores them as "contenuto", so they never change.
inline constexpr std::array<std::string_view, 4> kTestiContenuto = {"Parole", "Coppie minime", "Sillabe",
                                                                    "Non parole"};

// A chooser label and a popup button that mean "no structure".
inline constexpr std::string_view kTutte = "Tutte";
inline constexpr std::string_view kTUTTE = "TUTTE";

// The content type of a dropdown value; none outside 0..3.
std::optional<TipoContenuto> TipoDaValore(int valore);
// The option text of a content type.
std::string_view TestoContenuto(TipoContenuto tipo);

// The rows of the filter panel, in their order on the panel.
enum class RigaFiltro {
    Contenuto,
    NumeroParole,
    NumeroCoppie,
    NumeroSillabe,
    NumeroNonParole,
    Intervallo,
    Classe,
    Frequenza,
    AccentoTonico,
    Accento,
    StrutturaSillaba,
    StruttureNonParole,
    StruttureParole,
    Iniziale,
    TipoCoppia,
};
inline constexpr std::array<RigaFiltro, 15> kRigheFiltro = {
    RigaFiltro::Contenuto,       RigaFiltro::NumeroParole,     RigaFiltro::NumeroCoppie,
    RigaFiltro::NumeroSillabe,   RigaFiltro::NumeroNonParole,  RigaFiltro::Intervallo,
    RigaFiltro::Classe,          RigaFiltro::Frequenza,        RigaFiltro::AccentoTonico,
    RigaFiltro::Accento,         RigaFiltro::StrutturaSillaba, RigaFiltro::StruttureNonParole,
    RigaFiltro::StruttureParole, RigaFiltro::Iniziale,         RigaFiltro::TipoCoppia};

// Whether a screen has the row at all (the tachistoscope has no accent row, the writing exercise neither
// frequency nor stressed-syllable row).
bool RigaPresente(RigaFiltro riga, const VariantiParole& v);
// Whether the row is shown for a content type (a row the screen lacks never is).
bool RigaVisibile(RigaFiltro riga, TipoContenuto tipo, const VariantiParole& v);
// The label of the initial row for a content type: words and non-words have their own.
std::string_view EtichettaIniziale(TipoContenuto tipo);

// The filters of a word generation, as the controls stand. Texts that select by equality are already
// lower-cased; empty means "no filter".
struct FiltriParole {
    // Syllable range, both ends included.
    int da = 1;
    int a = 1;
    std::string classe;
    std::string frequenza;
    std::string accentoTonico;
    // Written accent: 0 any, 1 "sì", 2 "no".
    int accento = 0;
    // The wanted beginning of the words, lower-cased and not trimmed.
    std::string iniziale;
    // Labels of the structure choosers that are shown, position 1 first; a label "Tutte" filters nothing.
    std::vector<std::string> strutture;
};

// A decimal integer column; none when the text is not one (such a row never passes a numeric test).
std::optional<int> LeggiIntero(std::string_view testo);

// The orthographic structure of syllable n (1..8) of a word row; null outside 1..8.
const std::string* StrutturaSillaba(const Tabella::Riga& riga, int n);

// Whether a word row passes every active test: syllable range, the screen's fixed exclusions, class,
// frequency, stressed syllable or written accent, initial and, with conStrutture, the shown structure
// choosers. Comparisons are exact and case-sensitive.
bool PassaTestParola(const Tabella::Riga& riga, const FiltriParole& f, const VariantiParole& v,
                     bool conStrutture = true);

// The letters of the writing exercise's keyboard (small letters; the child writes in small letters).
inline constexpr std::array<std::string_view, 27> kTastiTastiera = {
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "l", "m", "n", "o", "p",
    "q", "r", "s", "t", "u", "v", "z", "à", "è", "é", "ì", "ò", "ù"};
// Whether the child can write the item on the train: at most `lettere` characters (0: any), each a key of
// the keyboard.
bool ScrivibileSullaTastiera(std::string_view parola, int lettere);

// The writing exercise dictates each word of a pair and the child writes what was said: a double-consonant
// pair whose single spelling is no Italian word ("fruto/frutto") would dictate a misspelling, so there only
// pairs whose first word is a word of the table or one of the forms ("pala/palla", "caro/carro") are kept.
// The tachistoscope, which shows both spellings, keeps them all.
void SoloCoppieDettabili(std::vector<Tabella::Coppia>& coppie, const VariantiParole& v,
                         const std::vector<Tabella::Riga>& righe, const Forme& forme);

// The list title: the option text, then "(shown/wanted)", shown being min(made, wanted) for every content
// type (non-words too: a list that came out short says so).
std::string TitoloLista(TipoContenuto tipo, std::size_t candidati, int voluti);
// The title a content-type switch writes before its generation: as TitoloLista, but non-words, whose list
// is about to be made, show the wanted count on both sides until it is.
std::string TitoloCambioContenuto(TipoContenuto tipo, std::size_t candidati, int voluti);

} // namespace nubio
