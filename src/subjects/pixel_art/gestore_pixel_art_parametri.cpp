/*
 * Drives the chooser: each change of drawing records the model's name for the exercise and
 * requests its preview, and the start button works only after that read has succeeded. The name
 * and the request are set together in CaricaAnteprima, which keeps the preview and the exercise on
 * the same model. The verdict travels the other way through a static value, read once when the
 * page is wired up.
 */
#include "subjects/pixel_art/gestore_pixel_art_parametri.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "shell/esercizio/attesa_lavoro.h"
#include "shell/widgets/ui.h"
#include "subjects/pixel_art/gestore_pixel_art.h"

namespace nubio {

// Static because it must outlive the scene change: the exercise fills it, and the next chooser
// shows and empties it.
std::optional<std::string> GestorePixelArtParametri::risultati;

DescrizioneSchermata GestorePixelArtParametri::DescrizioneDiPixelArt() {
    DescrizioneSchermata d;
    d.titolo = "Pixel art";
    d.sottotitolo = "Scegli il disegno e premi Inizia";
    d.scenaGioco = "PixelArt";
    d.scenaMenu = "DisciplineScolastiche";
    std::vector<std::string> nomi;
    // The names are the numbers "0" to "9", and the chosen text is used unchanged as the model's
    // name.
    for (int i = 0; i < kModelli; ++i)
        nomi.push_back(std::to_string(i));
    d.righe.push_back(righe_schermata::Scelta("Disegno", "Disegni", nomi, "istruzioniButton",
                                              std::string(kTestoIstruzioni)));
    return d;
}

void GestorePixelArtParametri::DopoCollegamento() {
    Disegni = Controllo("Disegni");
    Quadro = Trova("Quadro");
    // An existing worker component is reused, and one is added only if the object has none.
    attesa = object()->get<AttesaLavoro>();
    if (!attesa)
        attesa = object()->add<AttesaLavoro>();
    // Touches wait behind the loading indicator while a model is read.
    attesa->caricamento = Trova("caricamento");
    // The start opens the exercise by the model's name, with no hand-over.
    ui::TogliTocchi(iniziaButton);
    ui::SuTocco(iniziaButton, "iniziaButton", [this] { Inizia(); });
    // The verdict of the last run, once; cleared either way. (No hand-over comes back to restore.)
    if (risultati)
        start_sequence(ApriPopup(std::string(kTitoloRisultati), *risultati), "ApriPopup");
    risultati.reset();
}

void GestorePixelArtParametri::DopoCambio(std::string_view nome) {
    if (nome == "Disegni")
        CaricaAnteprima(ui::TestoScelta(Disegni));
}

void GestorePixelArtParametri::CambiaFiltriEdAnteprimaGioco() {
    GestoreSchermataParametri::CambiaFiltriEdAnteprimaGioco();
    // With no choice in the dropdown the first model, "0", is previewed, so a name is always set.
    CaricaAnteprima(ui::TestoScelta(Disegni).empty() ? "0" : ui::TestoScelta(Disegni));
}

void GestorePixelArtParametri::CaricaAnteprima(const std::string& nome) {
    // Set before the worker check and before the read ends, so a failed read leaves the new name
    // here beside the old preview; Inizia then refuses to start.
    GestorePixelArt::immagine = nome;
    if (!attesa)
        return;
    start_sequence(anteprima_.Carica(*attesa, nome, [this, nome](Result<pixel_art::Celle> celle) {
        if (!celle) {
            log_warning("PixelArtParametri: " + celle.error());
            return; // the preview keeps its colours
        }
        // Colours are stored row by row: row 1, cell 0 takes entry 16.
        for (int r = 0; r < pixel_art::kLato; ++r)
            for (int c = 0; c < pixel_art::kLato; ++c)
                if (Image* img = ui::Figlio(ui::Figlio(Quadro, r), c)
                                     ? ui::Figlio(ui::Figlio(Quadro, r), c)->get<Image>()
                                     : nullptr)
                    img->color = celle.value()[static_cast<size_t>(r * pixel_art::kLato + c)];
    }));
}

void GestorePixelArtParametri::Inizia() {
    // Every new request clears Pronto(), so a press just after changing the drawing is refused
    // until the new model has been read.
    if (!anteprima_.Pronto()) {
        log_warning("PixelArtParametri: the model '" + GestorePixelArt::immagine +
                    "' has not arrived; not starting");
        return;
    }
    // The scene is looked up first, so if it is not registered the chooser stays open with a
    // warning.
    if (!engine().scenes().contains("PixelArt")) {
        log_warning("PixelArtParametri: the exercise 'PixelArt' is not there yet");
        return;
    }
    engine().load_scene("PixelArt");
}

} // namespace nubio
