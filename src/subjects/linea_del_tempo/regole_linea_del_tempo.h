#pragma once

#include "engine/math.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {
class RandomGenerator;
}

// The timeline's rules as pure functions: the epochs a class offers, the four-event selection of the
// parameter screen, the order of the years, which slot a released card lands on, the judging of a drop, the
// hint's slot and the dealing schedule.
namespace nubio::linea_del_tempo {

// A run always has four cards.
inline constexpr int kEventi = 4;
// The epochs, oldest first, exactly as the events table writes them.
inline constexpr std::array<std::string_view, 5> kEpoche = {"Preistoria", "Età antica", "Età medievale",
                                                            "Età moderna", "Età contemporanea"};

// The epochs a class option offers: the first three for class 0, four for class 1, all five from class 2.
std::vector<std::string> EpocheDiClasse(int classe);
// The counter title "Seleziona 4 eventi (n/4)".
std::string TitoloSelezionati(std::size_t n);
// A press on the item of `id`, marked or not: marks it when fewer than four are selected (appending the id),
// unmarks it when marked (removing the id's first occurrence), and refuses an unmarked item while four are
// selected. Gives whether the item is marked afterwards.
bool PremiEvento(std::vector<std::string>& selezionati, const std::string& id, bool marcato);
// "eventi" of the hand-over: the ids joined by ",", and split back.
std::string UnisciEventi(const std::vector<std::string>& ids);
std::vector<std::string> DividiEventi(std::string_view testo);

// The sort key of a year text: the text up to its first space without its dots, read as a whole number,
// negated when the text holds "a.C." ("753 a.C." is -753, "1.492" is 1492). None when the part is no number.
std::optional<long long> ParseData(std::string_view anno);
// The year texts ordered by their keys, oldest first; equal keys keep their order (a stable sort). Every text
// must have a key.
std::vector<std::string> OrdinaAnni(std::vector<std::string> anni);

// A slot's state: free, excluded by the hint, taken (the states written as tags).
enum class Stato { Libera, Esclusa, Presa };
// The state's tag text: "Untagged", "Respawn", "Finish".
std::string_view Tag(Stato stato);

// One slot as the rules see it: its year text (its name), where it stands, whether it is shown, its state.
struct Casella {
    std::string anno;
    Vec2 posizione;
    bool mostrata = true;
    Stato stato = Stato::Libera;
};

// The slot a card released at `punto` lands on: the nearest slot (the earlier one on a tie), when it is
// shown, nearer than 1 and free; else none (the card glides back).
std::optional<int> CasellaDiRilascio(const std::vector<Casella>& caselle, Vec2 punto);

// What a drop on slot `scelta` of the card of year `anno` does.
struct EsitoVerifica {
    // The slot excluded by the hint that becomes free again (its marker hidden), if any.
    std::optional<int> liberata;
    bool giusto = false;
    // The slot that is taken: the one dropped on when right; else the first slot of the card's year that is
    // not taken (the card moves there), none when every slot of its year is taken.
    std::optional<int> presa;
};
// Judges the drop and updates the slots' states.
EsitoVerifica Giudica(std::vector<Casella>& caselle, int scelta, const std::string& anno);

// The hint's slot for the card of year `anno`: the slots tried in random order, the first that is free and of
// another year; none when no slot qualifies.
std::optional<int> CasellaSuggerimento(const std::vector<Casella>& caselle, const std::string& anno,
                                       RandomGenerator& rng);
// Whether the hint button comes with the card dealt while `quantita` cards are still to deal: with hints
// allowed, not used yet, and never with the last card (quantita 1).
bool SuggerimentoOfferto(bool prompt, int quantita, bool usato);

// A text cut into lines of at most `larghezza` characters (code points) at spaces (a longer word has a line
// of its own).
std::vector<std::string> ACapo(std::string_view testo, std::size_t larghezza);

} // namespace nubio::linea_del_tempo
