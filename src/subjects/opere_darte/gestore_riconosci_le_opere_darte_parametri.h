#pragma once

#include "shell/esercizio/gestore_schermata_parametri.h"

#include <optional>
#include <string>
#include <string_view>

namespace nubio {

class Engine;
class Object;

// The parameter screen of the artworks exercise: hints, the class (which decides the epochs offered), exactly
// three epochs picked in the multi-select popup ("Epoca (n/3)" counts the marks at each tap; the field shows
// the names when the popup closes), and the number of works, 3..9. The start is refused without exactly
// three epochs; otherwise it hands over "prompt", "epoca", "opere" and "classe" and opens
// "RiconosciLeOpereDarte". A screen described by rows on the kit's parameter-screen base.
class GestoreRiconosciLeOpereDarteParametri : public GestoreSchermataParametri {
  public:
    // The summary the exercise leaves before it opens this screen again.
    static inline std::optional<std::string> risultati;

    static constexpr std::string_view kTestoSuggerimenti =
        "Richiedendo il suggerimento, verrà resa non selezionabile una delle tre epoche artistiche";
    static constexpr std::string_view kTestoIstruzioni =
        "In questo compito verrà richiesto di collocare le opere d'arte nell'epoca artistica corretta.";
    static constexpr std::string_view kTitoloAttenzione = "Attenzione";
    static constexpr std::string_view kTestoTreEpoche = "Seleziona 3 epoche prima di iniziare.";
    static constexpr std::string_view kEpocheIniziali = "Etrusca, Greca, Mesopotamica";
    // The works counter.
    static constexpr contatore::Limiti kLimitiOpere{3, 9};
    static constexpr std::string_view kOpereIniziali = "6";

    // ---- under the exercise's own names (found when the screen starts) ----
    Object* buttonEpoca = nullptr;
    Object* popupEpoca = nullptr;
    Object* dropDownClasse = nullptr;
    Object* valoreNumeroDiOpere = nullptr;

    // The screen's rows, hand-over and restore.
    static const DescrizioneSchermata& Schermata();
    // Builds the scene: the layout and the controller.
    static void Costruisci(Engine& engine, Object& root);

    // The class change: the first group marked, the label "Etrusca, Greca, Mesopotamica", "Epoca (3/3)".
    void CambiaClasse();

  protected:
    std::optional<std::string>& Risultati() override { return risultati; }
    const DescrizioneSchermata& Descrizione() const override { return Schermata(); }
    void DopoCollegamento() override;
    void DopoCambio(std::string_view nome) override;
    void DopoRipristino(const ParametriLetti& parametri) override;
    std::vector<ChiaveParametro> Consegna() override;
    void CambiaFiltriEdAnteprimaGioco() override;
};

} // namespace nubio
