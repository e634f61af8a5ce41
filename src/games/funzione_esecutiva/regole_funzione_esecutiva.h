#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

// The games of the executive-function hub and what the screen shows for each: pure tables.
namespace funzione_esecutiva {

// One game of the hub.
struct Gioco {
    // The entry's text, the scene it opens and the name of its preview video (+ ".mp4").
    std::string_view nome;
    // The four level entries (index 0 to 3 is "difficoltà") and their caption.
    std::array<std::string_view, 4> livelli;
    std::string_view didascalia;
    // The texts of the three information buttons: hints, level ("Informazioni"), game ("Istruzioni").
    std::string_view suggerimenti;
    std::string_view livello;
    std::string_view istruzioni;
};

// The instrumental-skills menu's remembered values that choose the family.
inline constexpr std::string_view kMemoriaDiLavoro = "Memoria di lavoro";
inline constexpr std::string_view kAttenzione = "Attenzione";

// The game list of the family chosen by the menu's last tab, in order ("Memoria di lavoro": Ninja, Plane;
// "Attenzione": Snowman, Sweets); empty for any other value.
std::vector<std::string_view> GiochiDellaFamiglia(const std::optional<std::string>& ultimoPannello);

// The game with this entry text, or null.
const Gioco* GiocoDi(std::string_view nome);

} // namespace funzione_esecutiva
} // namespace nubio
