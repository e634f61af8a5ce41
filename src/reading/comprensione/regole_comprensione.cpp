/*
 * Holds the decisions of the comprehension exercise as functions that keep no state: dropdown
 * values become settings, a reading becomes a speed and a results text, and the question form is
 * checked, stored and shown. A form goes to VerificaDomanda first and to ScriviDomanda only on
 * Valida, since the writer checks nothing itself. CampiDi is the way back, from a stored question
 * to a form.
 */
#include "reading/comprensione/regole_comprensione.h"

#include "engine/ui/rich_text.h"
#include "reading/comune/stile_brano.h"

#include <array>

namespace nubio::regole_comprensione {

namespace {

const Color kGrigio{0.5f, 0.5f, 0.5f, 1};
// The order matters: ColoreTesto takes the entry at its value minus 3, so 3 gives kRosso and 5
// gives kBlu.
const std::array<Color, 3> kColoriComuni = {stile_brano::kRosso, stile_brano::kVerde, stile_brano::kBlu};

} // namespace

Presentazione PresentazioneDi(int valore) {
    if (valore == 0)
        return Presentazione::Testo;
    if (valore == 1)
        return Presentazione::SoloAscolto;
    return Presentazione::TestoEAscolto;
}

std::optional<float> DimensioneFont(int valore) {
    return stile_brano::Dimensione(valore);
}

std::optional<Color> ColoreTesto(int valore) {
    switch (valore) {
    case 0:
        return Color{0, 0, 0, 1};
    case 1:
        return Color{1, 1, 1, 1};
    case 2:
        return kGrigio;
    case 3:
    case 4:
    case 5:
        return kColoriComuni[static_cast<std::size_t>(valore - 3)];
    default:
        return std::nullopt;
    }
}

std::optional<Color> ColoreSfondo(int valore) {
    return stile_brano::Sfondo(valore);
}

std::optional<int> Velocità(int sillabe, double secondi) {
    // Written as a negation so that a NaN time gives no speed either, like zero and negative
    // times. With 100 syllables in 30 seconds the division gives 3.33 and the result is 3.
    if (!(secondi > 0))
        return std::nullopt;
    return static_cast<int>(static_cast<double>(sillabe) / secondi);
}

std::optional<int> VelocitàDellaProva(Presentazione presentazione, int sillabe, double secondi) {
    if (presentazione == Presentazione::SoloAscolto)
        return std::nullopt;
    return Velocità(sillabe, secondi);
}

std::string TestoRisultati(int corrette, int errate, std::optional<int> velocità) {
    return "Domande corrette: " + std::to_string(corrette) + "\nDomande errate: " + std::to_string(errate) +
           "\nSillabe al secondo: " + (velocità ? std::to_string(*velocità) : std::string("non misurata"));
}

EsitoDomanda VerificaDomanda(const CampiDomanda& campi, const BraniComprensione::Brano::Domanda* modificata) {
    // Blank fields are looked for before changes, so an edit that clears a field gives CampoVuoto,
    // not Valida.
    for (const std::string* campo :
         {&campi.testo, &campi.corretta, &campi.alternativa1, &campi.alternativa2, &campi.alternativa3}) {
        if (Vuoto(*campo))
            return EsitoDomanda::CampoVuoto;
    }
    if (modificata && campi.testo == modificata->testo && campi.corretta == modificata->a &&
        campi.alternativa1 == modificata->b && campi.alternativa2 == modificata->c &&
        campi.alternativa3 == modificata->d)
        return EsitoDomanda::NessunCambio;
    return EsitoDomanda::Valida;
}

void ScriviDomanda(const CampiDomanda& campi, BraniComprensione::Brano::Domanda& domanda) {
    domanda.testo = campi.testo;
    // `a` and `corretta` must hold the same text: CampiDi fills the form from `corretta` while
    // VerificaDomanda compares it with `a`, so a difference would make an untouched form count as
    // changed.
    domanda.a = campi.corretta;
    domanda.corretta = campi.corretta;
    domanda.b = campi.alternativa1;
    domanda.c = campi.alternativa2;
    domanda.d = campi.alternativa3;
}

CampiDomanda CampiDi(const BraniComprensione::Brano::Domanda& domanda) {
    return {domanda.testo, domanda.corretta, domanda.b, domanda.c, domanda.d};
}

std::string EtichettaDomanda(const BraniComprensione::Brano::Domanda& d) {
    return "<b>" + escape_rich_text(d.testo) + "</b>\n<color=#FF9203> •</color> " + escape_rich_text(d.a) +
           "\n • " + escape_rich_text(d.b) + "\n • " + escape_rich_text(d.c) + "\n • " +
           escape_rich_text(d.d);
}

} // namespace nubio::regole_comprensione
