#pragma once

#include "engine/math.h"

#include <string>
#include <string_view>

namespace nubio {

class Object;
struct DefinizioneTastiera;

// The writing exercise's own panels, built into the set-up scene (CostruisciScenaParole made them empty):
// the settings panel's four choices with the tutorial video, and the run panel with its train, keyboard and
// top bar. Sizes are 1920 x 1080 reference units inside the panel area (y upwards).
namespace scrittura_layout {

// Option texts of the settings dropdowns; the record sends the task's and the lettering's as they stand.
inline constexpr std::string_view kCopia = "Copia";
inline constexpr std::string_view kDettato = "Dettato";
inline constexpr std::string_view kMinuscolo = "Stampato minuscolo";
inline constexpr std::string_view kMaiuscolo = "Stampato maiuscolo";

// Pixels per train unit: a slot is one unit wide, so the train's local x moves half a slot per missing
// letter.
inline constexpr float kScalaTreno = 120;

// Folder of the exercise's pictures.
inline constexpr std::string_view kImmagini = "Immagini/Abilità strumentali/Scrittura/Dorurir/";

// The writing exercise's panels under the set-up scene's panel area: the settings panel and the run panel.
void CostruisciPannelli(Object& area);

// Fills ScenaImpostazioni (found under `area`): rows "rigaCompito" (DropdownCompito), "rigaGrafia"
// (campoGrafia), "rigaOrdine" (DropdownShuffle), "rigaDimensione" (campoDimensione, last, so hiding it
// for dictation leaves no gap), the tutorial video "video" over the still "immagineGioco" and the task's
// description "descrizioneCompito".
void CostruisciImpostazioni(Object& area);

// Fills ScenaGioco (found under `area`): the landscape and rails, the train "Treno" (in the scaled
// "Binario"; its first child "Vagoni" holds the slots "0".."9", each a wagon with its letter text and its
// focus marker "Focus" as first child, then the engine "Locomotiva"), the top bar "Topbar" (child 0 the model
// word "ParolaModello", child 1 the dictation control "Dettato") and the keyboard "Tastiera"; the panel's
// sound source plays the right and wrong sounds. The clips "AvvioTreno", "FineTreno" (on Treno),
// "ApparizioneTop" (on Topbar), "ApparizioneTastiera" (on Tastiera) and "AnimazioneFine" (on the done key)
// come from assets/clips/Dorurir; their keys match the places set here.
void CostruisciGioco(Object& area);

// The keyboard: the letters in three rows, the third ending with "<", ">" and the done key "Fine" (the
// tenth child of the third row).
DefinizioneTastiera Tastiera();

} // namespace scrittura_layout
} // namespace nubio
