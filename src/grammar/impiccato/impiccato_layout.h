#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class Engine;
class Object;

// The scene "Impiccato" (1920 x 1080 reference), named as its controller finds it: the settings panel
// "scenaFiltri" (top bar, settings card, the word list card with its 99 rows, start button), the run panel
// "scenaImpiccato" (sky, stars, planet, lives badge, hint button, energy bar, word panel with 18 slots,
// keyboard), the hidden exit's layer, the overlay, the message and retry popups, the loading indicator and
// the sounds.
namespace impiccato_layout {

// The options of the three dropdowns (index 0 filters nothing / pre-fills nothing); their texts are
// posted as they stand.
inline const std::vector<std::string> kClassi = {"Tutte", "Nome", "Verbo", "Aggettivo", "Avverbio"};
inline const std::vector<std::string> kFrequenze = {"Tutte", "Alta", "Media", "Bassa"};
inline const std::vector<std::string> kPrecompila = {"Nessuna", "Lettere iniziali", "Lettere finali"};

// The values the controls start with.
inline constexpr std::string_view kParoleIniziali = "5";
inline constexpr std::string_view kErroriIniziali = "5";
inline constexpr std::string_view kSuggerimentiIniziali = "3";
inline constexpr std::string_view kCutoffIniziale = "3";
inline constexpr int kDaIniziale = 4;
inline constexpr int kAIniziale = 8;

// The keyboard's letters, row by row: every letter of the words the list can hold.
inline const std::vector<std::string> kRigheTastiera = {"a b c d e f g", "h i l m n o p", "q r s t u v z"};

// Builds the scene under root; gives the object the controller goes on.
Object* CostruisciScena(Engine& engine, Object& root);

// The run panel, under the canvas (built by CostruisciScena).
void CostruisciCorsa(Object& canvas);

} // namespace impiccato_layout
} // namespace nubio
