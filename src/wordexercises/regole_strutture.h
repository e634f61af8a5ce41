#pragma once

#include "shell/content/sillabe.h"
#include "shell/content/tabella.h"
#include "wordexercises/regole_filtri.h"
#include "wordexercises/varianti.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

// One structure chooser of a structure control (one per syllable position): its label, whether its row is
// shown and whether its button can be pressed.
struct Sceltore {
    std::string etichetta{kTutte};
    bool visibile = false;
    bool premibile = false;
    bool operator==(const Sceltore&) const = default;
};

// A structure control: its choosers (position 1 first) and its information button.
struct Strutture {
    std::vector<Sceltore> sceltori;
    bool infoVisibile = true;
    // Height of the control in layout units (its width stays 283).
    float altezza = 30;
    explicit Strutture(int posizioni = 0) : sceltori(static_cast<std::size_t>(posizioni)) {}
    bool operator==(const Strutture&) const = default;
};

// Lays the choosers out for a syllable range: with da equal to a (n) the first n are shown, chooser 1 can be
// pressed and the labels stay; otherwise choosers 1..a go back to "Tutte", hidden and not pressable.
void LayoutSceltori(Strutture& s, int da, int a);

// The labels of the shown choosers, position 1 first: what the word test compares.
std::vector<std::string> EtichetteMostrate(const Strutture& s);

// Applies a popup choice for position n (1-based; the title's first digit) with the range's top a: the label
// of chooser n becomes the text ("Tutte" for "TUTTE"); every later chooser up to a goes back to "Tutte" and
// cannot be pressed; after a structure, chooser n + 1 becomes pressable when it is within the range. False
// (nothing changed) when n is not a position of the control.
bool ApplicaStruttura(Strutture& s, int n, std::string_view testo, int a);

// The position a popup title names: its first character as a digit 1..posizioni, else 0.
int PosizioneDaTitolo(std::string_view titolo, int posizioni);

// The structures the per-syllable popup offers for position n: over the word rows that pass every filter but
// the structures, those of exactly a syllables (as text) whose positions 1..n-1 carry the labels of
// choosers 1..n-1; the distinct structures at position n. Empty when n is outside 1..8.
std::set<std::string> StrutturePossibili(const std::vector<Tabella::Riga>& righe, const FiltriParole& f,
                                         const VariantiParole& v, int n,
                                         const std::vector<std::string>& prima);

// Every distinct structure of the syllable table (the syllable popup offers them all).
std::set<std::string> StruttureSillabe(const std::vector<Sillabe::Riga>& righe);

// Whether a popup button can be pressed: "TUTTE" always, a structure when it is offered.
bool BottonePremibile(std::string_view testo, const std::set<std::string>& offerte);

} // namespace nubio
