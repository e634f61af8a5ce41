#pragma once

#include "engine/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio::regole_reader {

// The reading unit, from the unit dropdown's option text.
enum class Unità { Sillaba, Parola, Frase };
// "Sillaba" and "Parola" by their text; anything else reads in sentences.
Unità UnitàDi(std::string_view opzione);

// ---- splitting a passage (the units, joined in order, give the passage back) ----

// Sentence units: a sentence (everything up to the next "!", "?" or ".", possibly empty), then the run of
// end marks after it (empty at the end of the text), and so on; a text that ends with a sentence gives an
// empty last item; an empty text gives no items.
std::vector<std::string> DividiBranoInFrasi(std::string_view testo);
// Word units: a word (a run of letters, possibly empty at the start; an elided word joined by its apostrophe
// to the next, "l'erba", is one word), then the separator after it (to the next letter or the end of the
// text), and so on.
std::vector<std::string> DividiBranoInParole(std::string_view testo);
// The units of a passage in one mode: the reader's syllable split, or the two above.
std::vector<std::string> Dividi(std::string_view testo, Unità unità);

// Whether a unit is highlighted: in syllables and words it begins with a letter; in sentences it is not empty
// and does not begin with an end mark.
bool Evidenziabile(std::string_view unità, Unità modo);

// ---- the unit step ----

// The syllables of a unit as the pace counts them: a syllable 1; a word its syllables; a sentence the sum of
// its words' syllables; a unit that is not highlighted (a separator, end marks) 0.
int SillabeDi(std::string_view unità, Unità modo);
// How long a unit stays highlighted at `sillabeAlSecondo` syllables per second: its syllables divided by the
// speed (a higher speed reads faster, as the speed's label says); 0 for what is not highlighted.
double Attesa(std::string_view unità, Unità modo, double sillabeAlSecondo);
// The passage shown with unit i highlighted: every unit escaped (the passage shows as written), unit i, when
// highlightable, wrapped in "<color=" + colore + ">" ... "</color>" (a leading space stays inside the tag).
std::string Componi(const std::vector<std::string>& unità, int i, std::string_view colore, Unità modo);
// The passage without highlight, escaped.
std::string Semplice(const std::vector<std::string>& unità);
// Where the run goes back to from unit i: the highlightable unit before it (the syllable, word or sentence
// before); 0 stays 0.
int Precedente(const std::vector<std::string>& unità, int i, Unità modo);

// ---- the speed stepper ----

// The speed field's bounds and step, and its text with a decimal comma ("0,5", "1", "9,5").
inline constexpr double kVelocitàMinima = 0.5;
inline constexpr double kVelocitàMassima = 9.5;
inline constexpr double kPassoVelocità = 0.5;
std::string TestoVelocità(double v);
// The number of a speed text ("1,5" → 1.5); none when it is not one.
std::optional<double> LeggiVelocità(std::string_view testo);
// A press of "Più" (or "Meno") on the field's text: the new text and whether each button can still be
// pressed.
struct PassoEsito {
    std::string testo;
    bool più;
    bool meno;
};
PassoEsito Passo(std::string_view testo, bool più);

// ---- style values ----

// The text's opacity for a transparency of T percent: trunc(255 - T * 255 / 100) / 255 in single precision
// (0 → 1, 50 → 127/255, 100 → 0).
float Opacità(float percento);
// The percent of a transparency option's text ("50%" → 50); none when it is not one.
std::optional<float> PercentoDi(std::string_view opzione);
// Text colours (0 black, 1 blue, 2 white, 3 grey, 4 red, 5 green), background colours (0 white, 1 black,
// 2 grey, 3 red, 4 green, 5 blue): none for other options.
std::optional<Color> ColoreTesto(int opzione);
std::optional<Color> ColoreSfondo(int opzione);
// The highlight's colour value in the tag (0 "#EF5350", 1 "Black", 2 "White", 3 "Grey", 4 "#72A98F",
// 5 "#5386E4", others "#EF5350").
std::string ColoreUnità(int opzione);
// The settings preview's highlight.
inline constexpr std::string_view kColoreAnteprima = "red";
// Font size of a size option (0: 25, 1: 15, 2: 35); none for other options.
std::optional<float> Dimensione(int opzione);

} // namespace nubio::regole_reader
