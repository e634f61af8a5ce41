#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class BraniCantastorie;

// What tells the storyteller, epic and literature screens apart; everything else they share.
namespace regole_quiz {

enum class Variante { Cantastorie, Epica, Letteratura };

// One row of the variant table.
struct DatiVariante {
    // The scene and the controller's object name.
    std::string_view scena;
    std::string_view gestore;
    // The screen's title.
    std::string_view titolo;
    // The class options of the dropdown, in order.
    std::vector<std::string_view> classi;
    // The sprite names of the mascot's two frames (the first is the one the animation tests for).
    std::string_view primoFotogramma;
    std::string_view secondoFotogramma;
    // The backdrop's sprite.
    std::string_view sfondo;
    // True when the mascot stops by itself as soon as the narration has ended (the storyteller); the others
    // go on until stopped.
    bool mascotteFinisceConLaNarrazione;
};

// The row of a variant.
const DatiVariante& Dati(Variante variante);

// The process-wide passage table of a class option ("I" to "V" on the storyteller screen, "I" to "III" on
// the others); null for an option the variant does not list.
BraniCantastorie* TabellaDi(Variante variante, std::string_view opzione);

// The narration clip of a passage: "Audio/DisciplineScolastiche/Italiano/<variant>/<option>/<titolo>"; ""
// (no clip) when the option is not the variant's or the title could leave its folder.
std::string PercorsoNarrazione(Variante variante, std::string_view opzione, std::string_view titolo);

// The sprite resource of a mascot frame or backdrop:
// "Immagini/DisciplineScolastiche/Italiano/<variant>/<name>".
std::string PercorsoImmagine(Variante variante, std::string_view nome);

// The results popup's text: "Domande corrette: c\nDomande errate: e".
std::string TestoRisultati(int corrette, int errate);

// Seconds between two frames of the mascot.
inline constexpr double kPassoMascotte = 0.15;

} // namespace regole_quiz
} // namespace nubio
