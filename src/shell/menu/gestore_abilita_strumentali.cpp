/*
 * Fills the menu's controller fields from two tables of member pointers: each object is found by
 * name, stored in its field, then handed to the base class as a tab or an exercise button. The
 * remembered tab is static, so it outlives the controller. Two buttons overwrite it with values
 * that name no tab, and NormalizzaUltimoPannello turns those back into a real tab name.
 */
#include "shell/menu/gestore_abilita_strumentali.h"

#include "engine/object.h"

namespace nubio {

std::optional<std::string> GestoreAbilitàStrumentali::ultimoPannelloScelto;

using G = GestoreAbilitàStrumentali;

const G::VoceTab G::kTab[8] = {
    {&G::pannelloLetturaButton, &G::scenaLettura, "Lettura"},
    {&G::pannelloScritturaButton, &G::scenaScrittura, "Scrittura"},
    {&G::pannelloCalcoloButton, &G::scenaCalcolo, "Calcolo"},
    {&G::pannelloProblemSolvingButton, &G::scenaProblemSolving, "ProblemSolving"},
    {&G::pannelloMetacognizioneButton, &G::scenaMetacognizione, "Metacognizione"},
    {&G::pannelloAutonomieButton, &G::scenaAutonomie, "Autonomie"},
    {&G::pannelloFunzioniEsecutiveButton, &G::scenaFunzioniEsecutive, "FunzioniEsecutive"},
    {&G::pannelloRiassuntoButton, &G::scenaRiassunto, "Riassunto"},
};

// The working-memory and attention rows open the same scene, so the scene name alone cannot tell
// them apart.
const G::VoceEsercizio G::kEsercizi[12] = {
    {&G::tachistoscopioButton, "tachistoscopioButton", "Tachistoscopio"},
    {&G::impiccatoButton, "impiccatoButton", "Impiccato"},
    {&G::comprensioneButton, "comprensioneButton", "Comprensione"},
    {&G::readerButton, "readerButton", "Reader"},
    {&G::memoriaDiLavoroButton, "memoriaDiLavoroButton", "FunzioneEsecutiva"},
    {&G::attenzioneButton, "attenzioneButton", "FunzioneEsecutiva"},
    {&G::preverbaleButton, "preverbaleButton", "Preverbale"},
    {&G::countingButton, "countingButton", "Counting"},
    {&G::dorurirButton, "dorurirButton", "Dorurir"},
    {&G::riordinaButton, "riordinaButton", "Autonomie"},
    {&G::carsButton, "carsButton", "Pianificazione"},
    {&G::sentenceCorrector, "sentenceCorrector", "SentenceCorrector"},
};

void G::TrovaECollega() {
    for (const VoceTab& t : kTab) {
        this->*t.bottone = Trova(t.nome);
        // The panel's name derives from the button's: "Lettura" gives "ScenaLettura", so renaming
        // a tab in the table changes both lookups.
        this->*t.pannello = Trova("Scena" + std::string(t.nome));
        AggiungiLinguetta(this->*t.bottone, this->*t.pannello);
    }
    for (const VoceEsercizio& e : kEsercizi) {
        this->*e.bottone = Trova(e.nome);
        // Stays empty for the buttons that leave the remembered tab alone.
        std::function<void()> prima;
        // The executive-function hub reads which of its two families was asked for from the remembered tab.
        if (e.bottone == &G::memoriaDiLavoroButton)
            prima = [] { ultimoPannelloScelto = std::string(kMemoriaDiLavoro); };
        else if (e.bottone == &G::attenzioneButton)
            prima = [] { ultimoPannelloScelto = std::string(kAttenzione); };
        CollegaEsercizio(this->*e.bottone, std::string(e.scena), std::move(prima));
    }
}

// Neither stored value matches a name in kTab, so both become "FunzioniEsecutive"; an empty value
// or a real tab name passes unchanged.
void G::NormalizzaUltimoPannello() {
    if (ultimoPannelloScelto &&
        (*ultimoPannelloScelto == kMemoriaDiLavoro || *ultimoPannelloScelto == kAttenzione))
        ultimoPannelloScelto = std::string(kFunzioniEsecutive);
}

} // namespace nubio
