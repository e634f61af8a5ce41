#pragma once

#include "engine/transform.h"
#include "wordexercises/varianti.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace nubio {

class Engine;
class Object;

// The set-up scene of the tachistoscope and of the writing exercise, built in code at 1920 x 1080 reference
// units (y upwards): top bar with the back button, the panels, the forward button, the dimming overlay, the
// popups, the hidden exit button (the controller's own object), the toast and the loading indicator. Gives
// the controller's object; the registration adds the controller to it. `pannelli` builds the screen's own
// settings, style and run panels under the panel area; without it the frame puts empty ones there.
using CostruttorePannelli = std::function<void(Object& area)>;
Object* CostruisciScenaParole(Engine& engine, Object& root, const VariantiParole& v,
                              const CostruttorePannelli& pannelli = {});

// A panel of the area covering all of it, shown or hidden (the panels a screen builds itself).
Object* Pannello(Object& area, const std::string& nome, bool attivo);
// A hidden panel of the area holding one white card "Scheda" with its heading; gives the card.
Object* PannelloVuoto(Object& area, const std::string& nome, const std::string& titolo);

// The filter panel under `area` (built by CostruisciScenaParole).
Object* CostruisciScenaFiltri(Object& area, const VariantiParole& v);

// The structure codes on the buttons of the structure popups, in groups by their leading consonants; each
// equals, letter for letter, a structure of the word and syllable tables.
inline constexpr std::array<std::array<std::string_view, 6>, 4> kGruppiStrutture = {{
    {"V", "VV", "VC", "VVC", "VCC", ""},
    {"CV", "CVV", "CVC", "CVVV", "CVCC", "CVVC"},
    {"CCV", "CCVV", "CCVC", "CCVVC", "", ""},
    {"CCCV", "CCCVV", "CCCVC", "CCCVVC", "", ""},
}};

// The letters of the double-consonant popup, after "Tutte".
inline constexpr std::array<std::string_view, 14> kLettereDoppie = {"B", "C", "D", "F", "G", "L", "M",
                                                                    "N", "P", "R", "S", "T", "V", "Z"};

// Height of a filter row, and of one structure chooser below a structure control's heading: the control grows
// by one chooser's height for each position shown.
inline constexpr float kAltezzaRigaFiltro = 80;
inline constexpr float kAltezzaSceltore = 72;

// Name of the structure chooser row of position n (its first character is the digit the popup title reads).
std::string NomeSceltore(int n);

// Name of the inactive item-row template under the filter panel.
inline constexpr std::string_view kModelloRiga = "modelloRiga";

} // namespace nubio
