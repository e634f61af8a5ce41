#pragma once

#include "engine/engine.h"
#include "engine/object.h"
#include "shell/esercizio/gestore_schermata_parametri.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace nubio {

class Engine;
class Object;

// What a hub with a single game shows and hands over.
struct DescrizioneGiocoSingolo {
    // The scene's title.
    std::string_view titolo;
    // The game: its scene, the value of "valueDropDownGiocoScelto" and the name of its preview video.
    std::string_view gioco;
    // The level list's four entries (index 0 to 3 is "difficoltà") and their caption.
    std::array<std::string_view, 4> livelli;
    std::string_view didascalia;
    // The texts of the hints and level buttons ("Informazioni") and of the game button ("Istruzioni").
    std::string_view suggerimenti;
    std::string_view livello;
    std::string_view istruzioni;
};

// The single-game hub as a parameter screen described by rows: the fixed game, the level list, the hints
// choice and the trial count; the hand-over "difficoltà", "prompt", "quantità", "valueDropDownGiocoScelto"
// (the game's name); the restore "prompt", "quantità", "difficoltà"; the game's preview video.
DescrizioneSchermata SchermataGiocoSingolo(const DescrizioneGiocoSingolo& d);

// The autonomy and planning hubs: the executive-function hub without its game list. The information
// handlers are attached once, the preview is the game's, the hand-over names the game, and the return
// restores the hints, the count and the level, in that order.
class ParametriGiocoSingolo : public GestoreSchermataParametri {
  public:
    Object* dropdownLunghezzaDellaSequenza = nullptr;
    Object* infoLunghezzaDellaSequenzaButton = nullptr;

    // Builds the layout of a single-game hub (not the controller).
    static void CostruisciLayout(Engine& engine, Object& root, const DescrizioneGiocoSingolo& d);

  protected:
    // The screen's game and texts.
    virtual const DescrizioneGiocoSingolo& DescrizioneGioco() const = 0;

    const DescrizioneSchermata& Descrizione() const override;
    void DopoCollegamento() override;

  private:
    mutable std::optional<DescrizioneSchermata> schermata_;
};

// A single-game hub's controller class `G`: its own process-wide `risultati`, its description
// `G::kDescrizione` and its scene's builder, which names the controller's object `G::kNome`.
template <class G> class GestoreGiocoSingolo : public ParametriGiocoSingolo {
  public:
    // The summary the game leaves before it opens this scene again.
    static inline std::optional<std::string> risultati;

    // Builds the scene: the layout and the controller.
    static void Costruisci(Engine& engine, Object& root) {
        CostruisciLayout(engine, root, G::kDescrizione);
        engine.create_object(std::string(G::kNome), &root)->template add<G>();
    }

  protected:
    std::optional<std::string>& Risultati() override { return risultati; }
    const DescrizioneGiocoSingolo& DescrizioneGioco() const override { return G::kDescrizione; }
};

} // namespace nubio
