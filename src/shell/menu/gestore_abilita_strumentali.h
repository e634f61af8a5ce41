#pragma once

#include "shell/menu/menu_esercizi.h"

#include <optional>
#include <string>
#include <string_view>

namespace nubio {

class Object;

// Controller of the instrumental-skills menu "AbilitàStrumentali": eight tabs of exercise buttons
// (reading, writing, arithmetic, problem solving, metacognition, autonomy, executive functions, summary).
class GestoreAbilitàStrumentali : public MenuEsercizi {
  public:
    // Object name of the last chosen tab; "Memoria di lavoro" or "Attenzione" from the press of the
    // working-memory or attention button until the menu opens again; none after the back button.
    static std::optional<std::string> ultimoPannelloScelto;

    // The remembered values that the executive-function buttons store.
    static constexpr std::string_view kMemoriaDiLavoro = "Memoria di lavoro";
    static constexpr std::string_view kAttenzione = "Attenzione";
    // Object name of the executive-functions tab, which both values reopen.
    static constexpr std::string_view kFunzioniEsecutive = "FunzioniEsecutive";
    // Object name of the tab the layout selects.
    static constexpr std::string_view kLettura = "Lettura";

    // One tab of the menu: the controller fields of its button and panel, and the button's object name.
    struct VoceTab {
        Object* GestoreAbilitàStrumentali::*bottone;
        Object* GestoreAbilitàStrumentali::*pannello;
        std::string_view nome;
    };
    // One exercise button: its controller field, its object name and the scene it opens.
    struct VoceEsercizio {
        Object* GestoreAbilitàStrumentali::*bottone;
        std::string_view nome;
        std::string_view scena;
    };
    // The tabs, the default first.
    static const VoceTab kTab[8];
    // The exercise buttons and their scenes.
    static const VoceEsercizio kEsercizi[12];

    // Tab buttons and their panels.
    Object* pannelloLetturaButton = nullptr;
    Object* pannelloScritturaButton = nullptr;
    Object* pannelloCalcoloButton = nullptr;
    Object* pannelloProblemSolvingButton = nullptr;
    Object* pannelloMetacognizioneButton = nullptr;
    Object* pannelloAutonomieButton = nullptr;
    Object* pannelloFunzioniEsecutiveButton = nullptr;
    Object* pannelloRiassuntoButton = nullptr;
    Object* scenaLettura = nullptr;
    Object* scenaScrittura = nullptr;
    Object* scenaCalcolo = nullptr;
    Object* scenaProblemSolving = nullptr;
    Object* scenaMetacognizione = nullptr;
    Object* scenaAutonomie = nullptr;
    Object* scenaFunzioniEsecutive = nullptr;
    Object* scenaRiassunto = nullptr;

    // Exercise buttons.
    Object* tachistoscopioButton = nullptr;
    Object* impiccatoButton = nullptr;
    Object* comprensioneButton = nullptr;
    Object* readerButton = nullptr;
    Object* memoriaDiLavoroButton = nullptr;
    Object* attenzioneButton = nullptr;
    Object* preverbaleButton = nullptr;
    Object* countingButton = nullptr;
    Object* dorurirButton = nullptr;
    Object* riordinaButton = nullptr;
    Object* carsButton = nullptr;
    Object* sentenceCorrector = nullptr;

  protected:
    std::optional<std::string>& UltimoPannello() override { return ultimoPannelloScelto; }
    std::string_view PannelloPredefinito() const override { return kLettura; }
    void TrovaECollega() override;
    void NormalizzaUltimoPannello() override;
};

} // namespace nubio
