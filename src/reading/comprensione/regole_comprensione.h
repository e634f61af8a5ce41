#pragma once

#include "engine/math.h"
#include "reading/testo_brano.h"
#include "shell/content/brani_comprensione.h"

#include <optional>
#include <string>
#include <string_view>

namespace nubio::regole_comprensione {

// ---- presentation settings ----

// How the passage reaches the child, from the presentation dropdown's value.
enum class Presentazione {
    Testo,         // 0: shown
    SoloAscolto,   // 1: only spoken
    TestoEAscolto, // any other value: shown and spoken
};
Presentazione PresentazioneDi(int valore);

// The settings preview's font size for a size value (0: 25, 1: 15, 2: 35); none for other values (the
// size stays as it is).
std::optional<float> DimensioneFont(int valore);
// The text colour for a colour value (0 black, 1 white, 2 grey, 3 #EF5350, 4 #72A98F, 5 #5386E4); none for
// other values.
std::optional<Color> ColoreTesto(int valore);
// The background colour (0 white, 1 black, 2 grey, then 3 to 5 as the text colours); none for other values.
std::optional<Color> ColoreSfondo(int valore);

// The colours of the answer buttons: at rest and on the right answer.
inline const Color kColoreRisposta = Color::rgb255(18, 53, 91);
inline const Color kColoreRispostaGiusta = Color::rgb255(255, 146, 3);

// ---- scoring ----

// Syllables per second of a reading: the syllables divided by the time, truncated toward zero; none when
// the time is not above 0 (the questions were opened before the reading time began).
std::optional<int> Velocità(int sillabe, double secondi);
// The speed of a run: none when the passage was only listened to (the time is the speech's, not the child's
// reading), else Velocità.
std::optional<int> VelocitàDellaProva(Presentazione presentazione, int sillabe, double secondi);
// The results popup's text: "Domande corrette: c\nDomande errate: e\nSillabe al secondo: v" (the last
// value "non misurata" without a speed).
std::string TestoRisultati(int corrette, int errate, std::optional<int> velocità);

// ---- new passages ----

// Texts the new-passage panels show.
inline constexpr std::string_view kCompilaTitolo = "Compila il campo titolo";
inline constexpr std::string_view kInserisciTesto = "Inserisci il testo del brano";
inline constexpr std::string_view kCompilaTutto = "Per confermare è necessario compilare tutti i campi";
inline constexpr std::string_view kNessunCambio = "Nessun campo è stato cambiato";
inline constexpr std::string_view kAlmenoCinque = "Per salvare il brano bisogna creare almeno 5 domande.";
inline constexpr std::string_view kEliminaDomanda = "Sei sicuro di voler\neliminare questa domanda?";
inline constexpr std::string_view kPerdiProgressi = "Sei sicuro di voler perdere\ntutti i tuoi progressi?";
inline constexpr std::string_view kEliminaBrano = "Sei sicuro di voler\neliminare questo brano?";
inline constexpr std::string_view kBranoSalvato = "Brano salvato";
inline constexpr std::string_view kSalvataggioFallito = "Impossibile salvare il brano, riprova";

// Question slots of the authoring panel; the new-question button goes when the last is taken.
inline constexpr int kPostiDomanda = 15;
// Questions a new passage needs before it can be saved.
inline constexpr int kDomandeMinime = 5;

// Trimming as the checks see it.
using testo_brano::Rifila;
using testo_brano::Vuoto;

// The five fields of the question form, in the form's order.
struct CampiDomanda {
    std::string testo;
    std::string corretta;
    std::string alternativa1;
    std::string alternativa2;
    std::string alternativa3;
};
// What a confirmation of the question form comes to.
enum class EsitoDomanda {
    Valida,       // the question is written
    CampoVuoto,   // a field is empty once trimmed: kCompilaTutto
    NessunCambio, // an edit that changes nothing, the fields compared as typed: kNessunCambio
};
// Checks the form; `modificata` is the question being edited (none for a new one).
EsitoDomanda VerificaDomanda(const CampiDomanda& campi, const BraniComprensione::Brano::Domanda* modificata);
// Writes the form into a question: `testo`; `a` and `corretta` from the right answer; `b`, `c`, `d`.
void ScriviDomanda(const CampiDomanda& campi, BraniComprensione::Brano::Domanda& domanda);
// The form filled from a question (the right answer from `corretta`).
CampiDomanda CampiDi(const BraniComprensione::Brano::Domanda& domanda);
// A slot's label: the question in bold, the right answer after an orange bullet, then the other three; the
// typed texts escaped, so they show as written.
std::string EtichettaDomanda(const BraniComprensione::Brano::Domanda& domanda);

} // namespace nubio::regole_comprensione
