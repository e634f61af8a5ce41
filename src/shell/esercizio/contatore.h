#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nubio {

// The rules of a counter with a typed field and a "Più" and a "Meno" button (the trial count 1..99, the
// time window 100..12000 ms, the word counts): pure functions, so every screen steps and clamps alike.
namespace contatore {

// The counter's bounds.
struct Limiti {
    int minimo = 1;
    int massimo = 99;
};

// What called the step: the plus button, the minus button, or the field (an edit ended; any other selection).
enum class Sorgente { Più, Meno, Campo };

// The source told by the name of the object the event system holds as selected: "Più", "Meno", and the field
// for any other name (an empty one included).
Sorgente SorgenteDi(std::string_view selezionato);

// What a step leaves.
struct Esito {
    // The field's new text.
    std::string testo;
    // The new interactable state of each button, when the step sets it (none: left as it is).
    std::optional<bool> più;
    std::optional<bool> meno;
    // A button step reached a bound: the pressed button is disabled and a hold on it ends.
    bool limite = false;
};

// The field's value: an empty field counts as the lower bound, a text that is no whole number as well;
// values too long for an int saturate (and so clamp to the upper bound).
long long Valore(std::string_view testo, const Limiti& limiti);

// One step of `passo` from the button, or the clamp of a typed value from the field:
// - "Più": value + passo at or above the upper bound gives the bound with plus disabled, else value + passo;
//   minus enabled in both cases;
// - "Meno": value - passo at or below the lower bound gives the bound with minus disabled, else value -
//   passo; plus enabled in both cases;
// - field: at or above the upper bound the bound (plus off, minus on), at or below the lower bound the bound
//   (minus off, plus on), in between the text as typed with both enabled.
Esito Passo(const Limiti& limiti, Sorgente sorgente, std::string_view testo, int passo = 1);

// The buttons' states that match a value restored on return (the clamp of the field, without changing the
// text when it lies in range).
Esito Ripristino(const Limiti& limiti, std::string_view testo);

// A decimal counter's step ("0,5" to "9,5" by 0,5): a press moves along the grid of `passo` counted from the
// lower bound, so repeated presses never drift, and a typed value is only clamped; each button can still be
// pressed while the value lies off its bound.
struct Griglia {
    double valore = 0;
    bool più = true;
    bool meno = true;
};
Griglia PassoSuGriglia(double valore, double minimo, double massimo, double passo, Sorgente sorgente);

} // namespace contatore
} // namespace nubio
