#pragma once

namespace nubio {

class Engine;
class Object;

// The layout of the learning-style screen "ValutazioneStileApprendimento" at 1920 x 1080 reference units,
// with the names the controller finds: the top bar "barraSuperiore" with "indietroTopBarButton"; the results
// view "scenaValutazione" ("titoloValutazione", "testoNessunQuestionario", "contentPercentualiValutazioni"
// with "testoPercentualiValutazione", "svolgiQuestionario", "generaMaterialeDidattico"); the questionnaire
// view "scenaQuestionario" ("ScenaMostraDomande" whose first child is the counter, "testoDomanda" in a scroll
// view, the options "Alternativa0".."Alternativa3" each with its text "Testo", "indietroButton",
// "avantiDomandaButton"); the material view "scenaGeneraMaterialeDidattico" ("dropdownMateria",
// "dropdownDifficolta", "inputfieldArgomento", "generaButton", "testoCompilaICampi",
// "contentMaterialeDidattico" with "testoMaterialeDidattico"); the overlay "ScurisciSfondo", the popups
// "PopUpAnnullaConferma", "PopUpRiprova", "PopUpPin" (with "campoPin"), the toast "Toast" and "caricamento".
// Gives the controller's object, with the click.
namespace questionario_layout {

Object* CostruisciScena(Engine& engine, Object& root);

} // namespace questionario_layout
} // namespace nubio
