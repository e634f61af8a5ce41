/*
 * Turns option indexes and millisecond values into the bounds, labels, colours and text of the
 * settings and style panels. The functions keep no state between calls, so they can run in any
 * order. The palette lookups give none for an index they do not know, while the letter-case
 * function hands the item back as written. Both colour palettes feed one equality check, and the
 * two functions that pick a readable colour rest on it.
 */
#include "wordexercises/tachistoscopio/regole_impostazioni.h"

#include "engine/utf8.h"
#include "shell/platform/text.h"

#include <cfenv>
#include <cmath>

namespace nubio::tachistoscopio {

RegoleTempo Regole(Tempo t) {
    switch (t) {
    case Tempo::Esposizione:
    case Tempo::Manuale:
        return {{100, 12000}, "100"};
    case Tempo::Intervallo:
        return {{0, 12000}, "0"};
    }
    return {{100, 12000}, "100"};
}

int RitmoMetronomo(double tempo, double intertempo, bool prestimolo) {
    const float periodo = static_cast<float>(tempo + intertempo + (prestimolo ? 500.0 : 0.0));
    // The negated comparison also catches a NaN period, which `periodo <= 0` would let through to
    // the division.
    if (!(periodo > 0))
        return 0;
    // Exposure 1000 and interval 500 make a period of 1500 ms, so 40 beats; the pre-stimulus mark
    // makes it 2000 ms, so 30.
    const float battiti = 60000.0f / periodo;
    // The default rounding mode sends halves to the even neighbour; make sure nothing changed it.
    const int modo = std::fegetround();
    // nearbyint follows the current rounding mode, so the mode is set just around it and the
    // caller's own is put back.
    std::fesetround(FE_TONEAREST);
    const float arrotondato = std::nearbyint(battiti);
    std::fesetround(modo);
    return static_cast<int>(arrotondato);
}

std::string EtichettaMetronomo(bool attivo, int ritmo) {
    if (!attivo)
        return "Metronomo: -";
    return "Metronomo:  <color=#FF9203>" + std::to_string(ritmo) + "BPM</color>";
}

std::array<bool, kRigheImpostazioni> RigheMostrate(bool manuale) {
    if (manuale)
        return {true, false, false, false, false, true, true, true};
    return {true, true, true, true, true, true, true, false};
}

std::string FotogrammaMano(int n) {
    return "Immagini/Mano/" + std::to_string(n);
}

std::optional<std::string_view> EsempioGrafia(int opzione) {
    switch (opzione) {
    case 0:
        return "Esempio";
    case 1:
        return "ESEMPIO";
    case 2:
        return "esempio";
    default:
        return std::nullopt;
    }
}

std::optional<float> DimensioneTesto(int opzione) {
    switch (opzione) {
    case 0:
        return 54.0f;
    case 1:
        return 44.0f;
    case 2:
        return 64.0f;
    default:
        return std::nullopt;
    }
}

namespace {

// The three colours both palettes end with.
std::optional<Color> ColoreComune(int opzione) {
    // Options 0 and 1 are answered by the callers, because black and white swap places between the
    // two palettes.
    switch (opzione) {
    case 2:
        return Color{0.5f, 0.5f, 0.5f, 1};
    case 3:
        return Color::from_hex("#EF5350");
    case 4:
        return Color::from_hex("#72A98F");
    case 5:
        return Color::from_hex("#5386E4");
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<Color> ColoreTesto(int opzione) {
    if (opzione == 0)
        return Color{0, 0, 0, 1};
    if (opzione == 1)
        return Color{1, 1, 1, 1};
    return ColoreComune(opzione);
}

std::optional<Color> ColoreSfondo(int opzione) {
    if (opzione == 0)
        return Color{1, 1, 1, 1};
    if (opzione == 1)
        return Color{0, 0, 0, 1};
    return ColoreComune(opzione);
}

bool ColoriUguali(int testo, int sfondo) {
    const std::optional<Color> t = ColoreTesto(testo);
    const std::optional<Color> s = ColoreSfondo(sfondo);
    // Colours are compared, not indexes: text 1 and background 0 are both white and match, while
    // text 0 on background 0 does not. An unknown option matches nothing.
    return t && s && *t == *s;
}

int SfondoLeggibile(int testo) {
    // The background options: 0 white, 1 black.
    return ColoriUguali(testo, 0) ? 1 : 0;
}

int TestoLeggibile(int sfondo) {
    // The text options: 0 black, 1 white.
    return ColoriUguali(0, sfondo) ? 1 : 0;
}

std::string AvvisoColoriUguali(bool sfondoCambiato, std::string_view cambiato) {
    return std::string("Il testo e lo sfondo non possono avere lo stesso colore: ") +
           (sfondoCambiato ? "lo sfondo è ora «" : "il testo è ora «") + std::string(cambiato) + "».";
}

std::string ApplicaGrafia(std::string_view elemento, int opzione) {
    switch (opzione) {
    case 0: {
        if (elemento.empty())
            return {};
        std::size_t fine = 0;
        // Moves `fine` past the whole first character, so an accented initial of two bytes, as in
        // "èra", is capitalised without being cut in half.
        utf8_next(elemento, fine);
        return italian_upper(elemento.substr(0, fine)) + std::string(elemento.substr(fine));
    }
    case 1:
        return italian_upper(elemento);
    case 2:
        return italian_lower(elemento);
    default:
        return std::string(elemento);
    }
}

} // namespace nubio::tachistoscopio
