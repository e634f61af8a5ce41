/*
 * Runs the copying exercise from the model's arrival to the verdict. The scene's start requests
 * the model, whose colours are written into the sprites of the example grid; those sprites are
 * later read back for the comparison, so the tints are the only record of both model and drawing.
 * The brush colour links the palette to the painting. Both ways out, verdict or failed read,
 * settle the chooser's result before loading its scene.
 */
#include "subjects/pixel_art/gestore_pixel_art.h"

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/world/sprite.h"
#include "shell/esercizio/attesa_lavoro.h"
#include "shell/widgets/ui.h"
#include "subjects/pixel_art/gestore_pixel_art_parametri.h"

#include <algorithm>

namespace nubio {

std::string GestorePixelArt::immagine = "0";

Object* GestorePixelArt::Cella(Object* griglia, int r, int c) {
    if (r < 0 || c < 0)
        return nullptr;
    return ui::Figlio(ui::Figlio(griglia, r), c);
}

pixel_art::Celle GestorePixelArt::ColoriDi(Object* griglia) {
    pixel_art::Celle celle;
    for (int r = 0; r < pixel_art::kLato; ++r)
        for (int c = 0; c < pixel_art::kLato; ++c) {
            Object* cella = Cella(griglia, r, c);
            Sprite* s = cella ? cella->get<Sprite>() : nullptr;
            // One missing cell or sprite empties the whole list, since skipping it would shift
            // every later colour away from index r * 16 + c.
            if (!s)
                return {};
            celle.push_back(s->color);
        }
    return celle;
}

void GestorePixelArt::start() {
    coloreScelto = Color{1, 1, 1, 1};
    if (Image* punta = puntaPennello ? puntaPennello->get<Image>() : nullptr)
        punta->color = coloreScelto;
    // With no worker the model is never requested, so Pronto() stays false and the finish button
    // keeps refusing.
    if (!attesa)
        return;
    start_sequence(modello_.Carica(*attesa, immagine, [this](Result<pixel_art::Celle> celle) {
        if (!celle) {
            // Nothing to copy: back to the chooser, with no verdict.
            log_warning("PixelArt: the model cannot be read: " + celle.error());
            GestorePixelArtParametri::risultati.reset();
            engine().load_scene(kScenaParametri);
            return;
        }
        for (int r = 0; r < pixel_art::kLato; ++r)
            for (int c = 0; c < pixel_art::kLato; ++c)
                if (Object* cella = Cella(Esempio, r, c))
                    if (Sprite* s = cella->get<Sprite>())
                        s->color = celle.value()[static_cast<size_t>(r * pixel_art::kLato + c)];
    }));
}

void GestorePixelArt::ScegliColore() {
    Object* bottone = eventi ? eventi->selected() : nullptr;
    // The selection can be some other control, or nothing; only a palette button may change the
    // brush.
    if (!bottone || std::find(tavolozza.begin(), tavolozza.end(), bottone) == tavolozza.end())
        return;
    if (Animation* a = bottone->get<Animation>())
        a->play_forwards(kClipBottone);
    if (Image* img = bottone->get<Image>())
        coloreScelto = img->color;
    if (Image* punta = puntaPennello ? puntaPennello->get<Image>() : nullptr)
        punta->color = coloreScelto;
    if (Pennello) {
        // Rewound first so that a second pick during the swing starts it again from the beginning.
        Pennello->rewind(kClipPennello);
        Pennello->play(kClipPennello);
    }
}

void GestorePixelArt::Dipingi(Object* cella) {
    // Cells hand their pointer events straight to this method, so the input block has to be
    // checked here, before the tint changes.
    if (!cella || engine().events().input_blocked())
        return;
    if (Sprite* s = cella->get<Sprite>())
        s->color = coloreScelto;
}

void GestorePixelArt::verificaCorrettezza() {
    // Until the read succeeds the example still has its starting grey, and comparing against that
    // would give a meaningless verdict.
    if (!modello_.Pronto()) {
        log_warning("PixelArt: finish pressed before the model arrived");
        return;
    }
    const bool corretto = pixel_art::TutteUguali(ColoriDi(Esempio), ColoriDi(Quadro));
    GestorePixelArtParametri::risultati = pixel_art::Esito(corretto);
    engine().load_scene(kScenaParametri);
}

} // namespace nubio
