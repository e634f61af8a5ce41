#pragma once

#include "shell/esercizio/gestore_schermata_parametri.h"
#include "shell/esercizio/schermata_parametri.h"
#include "subjects/pixel_art/caricamento_modello.h"

#include <optional>
#include <string>
#include <string_view>

namespace nubio {

class AttesaLavoro;
class Engine;
class Object;

// The pixel-art chooser "PixelArtParametri": the dropdown `Disegni` of the model names, the 16 x 16 preview
// `Quadro` of the chosen model, the instructions, and the start button, which opens "PixelArt" once the
// preview of the chosen model has arrived. No hand-over: the model's name goes through
// `GestorePixelArt::immagine`. The exercise's verdict comes back in `risultati`, shown once.
class GestorePixelArtParametri : public GestoreSchermataParametri {
  public:
    static constexpr std::string_view kTestoIstruzioni =
        "In questo compito il bambino colora le immagini copiando i modelli proposti, sfidando la propria "
        "creatività e precisione.";
    static constexpr int kModelli = 10;

    static std::optional<std::string> risultati;

    Object* Disegni = nullptr;
    Object* Quadro = nullptr;
    AttesaLavoro* attesa = nullptr;

    // Reads the model of that name into the preview (its name becomes `GestorePixelArt::immagine` first).
    void CaricaAnteprima(const std::string& nome);
    // The start button: the exercise, once the chosen model's preview has arrived.
    void Inizia();
    bool AnteprimaPronta() const { return anteprima_.Pronto(); }

    static DescrizioneSchermata DescrizioneDiPixelArt();
    // Builds the scene under root, controller included.
    static void Costruisci(Engine& engine, Object& root);

  protected:
    std::optional<std::string>& Risultati() override { return risultati; }
    const DescrizioneSchermata& Descrizione() const override { return descrizione_; }
    std::vector<ChiaveParametro> Consegna() override { return {}; }
    void DopoCollegamento() override;
    void DopoCambio(std::string_view nome) override;
    void CambiaFiltriEdAnteprimaGioco() override;

  private:
    DescrizioneSchermata descrizione_ = DescrizioneDiPixelArt();
    CaricamentoModello anteprima_;
};

} // namespace nubio
