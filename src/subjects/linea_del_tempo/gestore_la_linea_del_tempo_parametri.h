#pragma once

#include "shell/esercizio/gestore_schermata_parametri.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class Engine;
class Object;

// The timeline's parameter screen: hints, the class, one epoch of that class and exactly four events of the
// events table (chosen across epochs in a list of the current epoch's events, "Seleziona 4 eventi (n/4)").
// The start button hands over "prompt", "classe", "epoca" and "eventi" (the four ids joined by ",") and opens
// "LaLineaDelTempo"; fewer or more than four events open "Attenzione" and start nothing. The return restores
// the choices without running their handlers and shows "Risultati" once. No trial count and no preview.
class GestoreLaLineaDelTempoParametri : public GestoreSchermataParametri {
  public:
    // The summary the exercise leaves before it opens this screen again.
    static inline std::optional<std::string> risultati;

    static constexpr std::string_view kTestoSuggerimenti =
        "Richiedendo il suggerimento, si illuminerà una card e la data\u00a0corrispondente.";
    static constexpr std::string_view kTestoIstruzioni =
        "In questo compito si presenteranno eventi appartenenti ad epoche storiche. Lo studente dovrà "
        "spostare "
        "correttamente la data presente sulla linea temporale sull'evento\u00a0corrispondente.";
    static constexpr std::string_view kTestoQuattroEventi =
        "Per proseguire è necessario selezionare 4 eventi.";
    // The item that the list copies for each event.
    static constexpr std::string_view kModello = "eventoModello";

    // The ids of the selected events, in the order of selection (never more than four).
    std::vector<std::string> eventiSelezionati;
    // The list's container and the counter title.
    Object* contentListaEventi = nullptr;
    Object* titoloEventiSelezionati = nullptr;
    Object* dropDownClasse = nullptr;
    Object* dropDownEpoca = nullptr;

    // Rebuilds the event list for the current epoch and marks the selected events.
    void CaricaEventi();
    // The class change: the selection emptied, the epochs of the class, epoch 0, the list rebuilt.
    void CambiaClasse();
    // The item of an event id in the list (null when the current epoch has none).
    Object* Voce(std::string_view id) const;
    // Whether an item's selection mark is on.
    static bool Marcata(Object* voce);

    // The screen's rows, hand-over and restore.
    static const DescrizioneSchermata& Schermata();
    // Builds the scene: the layout and the controller.
    static void Costruisci(Engine& engine, Object& root);

  protected:
    std::optional<std::string>& Risultati() override { return risultati; }
    const DescrizioneSchermata& Descrizione() const override { return Schermata(); }
    void DopoCollegamento() override;
    void DopoCambio(std::string_view nome) override;
    void DopoRipristino(const ParametriLetti& parametri) override;
    std::vector<ChiaveParametro> Consegna() override;
    void CambiaFiltriEdAnteprimaGioco() override;

  private:
    void PremiVoce(Object* voce);
    void AggiornaTitolo();
    bool restaurato_ = false;
};

} // namespace nubio
