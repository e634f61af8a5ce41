#pragma once

#include "engine/result.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class RandomGenerator;

// The rules of the artworks exercise and of its parameter screen, as pure functions.
namespace opere_darte {

// The thirteen epochs by their exact texts, in the order of their works lists (`primo` .. `tredicesimo`).
inline constexpr std::array<std::string_view, 13> kEpoche = {
    "'400",    "'500",  "'600",      "'700",         "'800",        "'900",  "Contemporanea",
    "Etrusca", "Greca", "Medievale", "Mesopotamica", "Preistorica", "Romana"};

// The same epochs in the order of history (the popup's last panel).
inline constexpr std::array<std::string_view, 13> kEpocheStoriche = {
    "Preistorica", "Mesopotamica", "Etrusca", "Greca", "Romana", "Medievale",    "'400",
    "'500",        "'600",         "'700",    "'800",  "'900",   "Contemporanea"};

// The works list of an epoch (its index in kEpoche), none for a text outside the table.
std::optional<int> IndiceEpoca(std::string_view epoca);

// The works of each list, named by their titles (the pictures' names), by list index.
const std::array<std::vector<std::string>, 13>& ListeOpere();

// A floor's label: "ARTE DEL\n" and the epoch in capitals when the text begins with an apostrophe, "ARTE\n"
// and the epoch in capitals otherwise.
std::string EtichettaPiano(std::string_view epoca);

// The label's font size in world units on a sign `larghezza` wide: at most `massima`, smaller for a long
// epoch
// ("MESOPOTAMICA", "CONTEMPORANEA") so its longest line stays on the sign.
float DimensioneEtichetta(std::string_view etichetta, float larghezza, float massima);

// One work of the run: its picture's name (its title) and its floor, the index of its epoch among the three.
struct Estratta {
    std::string immagine;
    int piano = 0;
    bool operator==(const Estratta&) const = default;
};

// The draw of a run of `opere` works over three works lists (the chosen epochs' lists, by floor): one work
// of each list in turn, then works drawn uniformly from a pool of what is left (first list first), an
// entry whose epoch has three works already dropped without counting, until the count is reached or the
// pool is empty. Not shuffled. Each list needs at least one work.
std::vector<Estratta> Estrazione(std::array<std::vector<std::string>, 3> liste, int opere,
                                 RandomGenerator& rng);

// The floor the hint closes: one of the two floors other than `pianoGiusto`, drawn uniformly.
int PianoDaChiudere(int pianoGiusto, RandomGenerator& rng);

// The three epochs of a hand-over's "epoca" text, split at ", ": an error unless there are exactly three,
// each in the table, none twice.
Result<std::array<int, 3>> LeggiEpoche(std::string_view epoca);

// ---- the parameter screen ----

// The popup's panels by class: a first group "Etrusca", "Greca", "Mesopotamica", then the epochs the class
// adds, in the order of history.
std::vector<std::vector<std::vector<std::string>>> Pannelli();
// The count label: "Epoca (n/3)".
std::string TestoConteggio(int selezionate);
// Whether a start may go: the epoch label splits into exactly three pieces at ", ".
bool TreEpoche(std::string_view etichetta);

} // namespace opere_darte
} // namespace nubio
