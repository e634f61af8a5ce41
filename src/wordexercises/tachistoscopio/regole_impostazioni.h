#pragma once

// The tachistoscope's settings and style without a screen: the bounds of the three time steppers, the
// metronome's beats and label, which settings rows each presentation mode shows, the preview's texts and
// the style palette, and the letter case applied to an item.
#include "engine/math.h"
#include "shell/esercizio/contatore.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace nubio::tachistoscopio {

// ---- times ----

// The three time steppers of the settings panel.
enum class Tempo { Esposizione, Intervallo, Manuale };

// A time stepper's bounds (milliseconds), what an empty field becomes, and its tap and hold steps.
struct RegoleTempo {
    contatore::Limiti limiti;
    std::string_view vuoto;
    int passoTocco = 100;
    int passoTenuta = 500;
};

// Exposure and manual display time 100..12000 ms, the interval 0..12000 ms; taps step 100, holds 500.
RegoleTempo Regole(Tempo t);

// ---- metronome ----

// Beats per minute of a presentation: 60000 over the period of one item (exposure + interval, + 500 with the
// pre-stimulus mark), divided in single precision and rounded to the nearest whole number, halves to the even
// neighbour (62.5 is 62). A period of 0 or less gives 0.
int RitmoMetronomo(double tempo, double intertempo, bool prestimolo);

// The metronome row's label: "Metronomo: -" while off, else the beats in orange.
std::string EtichettaMetronomo(bool attivo, int ritmo);

// ---- presentation mode ----

// The settings list's eight rows, in order: mode, exposure, interval, metronome, verification (the
// traditional mode's), pre-stimulus, shuffle (both modes'), manual display time (the manual mode's).
inline constexpr int kRigheImpostazioni = 8;

// Which of the eight rows a presentation mode shows.
std::array<bool, kRigheImpostazioni> RigheMostrate(bool manuale);

// The option texts of the presentation mode, as the record sends them.
inline constexpr std::string_view kTradizionale = "Tradizionale";
inline constexpr std::string_view kManuale = "Manuale";

// The information popup on the two modes.
inline constexpr std::string_view kTitoloInformazioni = "Informazioni";
inline constexpr std::string_view kTestoInformazioni =
    "<color=#FF9203>Tradizionale:</color> lo stimolo cambia "
    "automaticamente.\n<color=#FF9203>Manuale:</color> "
    "tocca lo schermo per passare al prossimo stimolo\n(o al precedente).";

// ---- previews ----

// The two sample words of the settings preview, and the mark shown before each with the pre-stimulus on:
// an asterisk in place of the first letter, the rest of the word laid out but transparent.
inline constexpr std::string_view kEsempio = "Esempio";
inline constexpr std::string_view kProva = "Prova";
inline constexpr std::string_view kPrestimoloEsempio = "*<color=#00000000>sempio</color>";
inline constexpr std::string_view kPrestimoloProva = "*<color=#00000000>rova</color>";

// Seconds the pre-stimulus mark stays, in the previews and in the run.
inline constexpr double kDurataPrestimolo = 0.5;
// The manual preview: the pause after each word and the time each hand picture stays.
inline constexpr double kPausaManuale = 1.0;
inline constexpr double kFotogrammaMano = 0.05;
// The hand pictures, "Immagini/Mano/1" to "Immagini/Mano/6".
inline constexpr int kFotogrammiMano = 6;
std::string FotogrammaMano(int n);

// ---- style ----

// The sample word of a letter-case option, the font size of a size option, the colours of a colour option;
// none outside the palette (the preview then keeps what it shows).
std::optional<std::string_view> EsempioGrafia(int opzione);
std::optional<float> DimensioneTesto(int opzione);
std::optional<Color> ColoreTesto(int opzione);
std::optional<Color> ColoreSfondo(int opzione);

// Whether a text colour option and a background colour option give the same colour: the words would not show.
bool ColoriUguali(int testo, int sfondo);
// The background option that keeps a text colour readable (black, or white under white text), and the text
// option that keeps a background readable (white on black, else black).
int SfondoLeggibile(int testo);
int TestoLeggibile(int sfondo);
// What the style panel says when it changes the other colour of an equal pair; `cambiato` names the new
// option.
std::string AvvisoColoriUguali(bool sfondoCambiato, std::string_view cambiato);

// An item in a letter-case option: 0 its first letter in capitals and the rest as written, 1 all capitals, 2
// all small letters (accented letters too); any other option leaves it as written.
std::string ApplicaGrafia(std::string_view elemento, int opzione);

} // namespace nubio::tachistoscopio
