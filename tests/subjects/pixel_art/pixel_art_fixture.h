#pragma once

// The pixel-art chooser and exercise opened on the app's harness with fake services: waits on the model
// reads, the cells of the grids, painting by taps and drags.
#include "app_test_support.h"

#include "engine/driver.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/resources/resource_manager.h"
#include "engine/ui/image.h"
#include "engine/world/sprite.h"
#include "shell/esercizio/attesa_lavoro.h"
#include "shell/esercizio/gestore_parametri.h"
#include "shell/platform/services.h"
#include "subjects/pixel_art/gestore_pixel_art.h"
#include "subjects/pixel_art/gestore_pixel_art_parametri.h"
#include "subjects/pixel_art/regole_pixel_art.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace nubio::testing {

class PixelArtTest : public ::testing::Test {
  protected:
    void SetUp() override { Azzera(); }
    void TearDown() override {
        // A read still on its worker is waited for, so none outlives its test.
        if (h_)
            AspettaLetture();
        h_.reset();
        Azzera();
    }
    static void Azzera() {
        GestorePixelArtParametri::risultati.reset();
        GestorePixelArt::immagine = "0";
        GestoreParametri::avviso.reset();
    }

    ShellHarness& h() { return *h_; }

    void Avvia(const std::string& scena, Vec2 schermo = {1920, 1080}, bool disegna = false) {
        ShellOptions o;
        o.prima_scena = "";
        o.schermo = schermo;
        o.software_render = disegna;
        o.scene_sostitutive = {"DisciplineScolastiche"};
        h_.reset();
        h_ = std::make_unique<ShellHarness>(std::move(o));
        h_->open(scena);
    }

    GestorePixelArtParametri* Scelta() {
        Object* o = h_->try_find("GestorePixelArtParametri");
        return o ? o->get<GestorePixelArtParametri>() : nullptr;
    }
    GestorePixelArt* Esercizio() {
        Object* o = h_->try_find("GestorePixelArt");
        return o ? o->get<GestorePixelArt>() : nullptr;
    }
    // Waits on the reads started so far (on the workers, not the clock), then lets a frame apply them.
    void AspettaLetture() {
        for (const char* nome : {"GestorePixelArtParametri", "GestorePixelArt"})
            if (Object* o = h_->try_find(nome))
                if (AttesaLavoro* a = o->get<AttesaLavoro>())
                    a->Lavori()->AttendiFine();
        h_->frames(2);
    }

    // A model's cells as the file holds them.
    static pixel_art::Celle Modello(const std::string& nome) {
        Result<pixel_art::Celle> c = pixel_art::LeggiModello(ResourceManager::shared(), nome);
        EXPECT_TRUE(c) << c.error();
        return c ? c.value() : pixel_art::Celle{};
    }
    // The preview's cells (UI images).
    pixel_art::Celle Anteprima() {
        pixel_art::Celle celle;
        Object* quadro = h_->find("Quadro");
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 16; ++c)
                celle.push_back(quadro->child(static_cast<size_t>(r))
                                    ->child(static_cast<size_t>(c))
                                    ->get<Image>()
                                    ->color);
        return celle;
    }
    Color ColoreCella(const std::string& griglia, int r, int c) {
        return h_->find(griglia + "/Riga" + std::to_string(r) + "/" + std::to_string(c))
            ->get<Sprite>()
            ->color;
    }
    Vec2 Punto(int r, int c) {
        Result<Vec2> p =
            h_->driver().touch_point("Quadro/Riga" + std::to_string(r) + "/" + std::to_string(c));
        EXPECT_TRUE(p) << p.error();
        return p ? p.value() : Vec2{};
    }
    // Picks the palette colour equal to `colore` (false when none is).
    bool ScegliColore(const Color& colore) {
        const std::vector<Color>& p = pixel_art::Palette();
        for (size_t i = 0; i < p.size(); ++i)
            if (pixel_art::ColoriUguali(p[i], colore)) {
                h_->tap("Tavolozza/Colore" + std::to_string(i));
                return true;
            }
        return false;
    }
    // Paints a model as a child would: row by row, each run of one colour that differs from the grid's white
    // by one tap (a single cell) or one drag along the run.
    void Dipingi(const pixel_art::Celle& modello) {
        const Color bianco = pixel_art::Palette().front();
        for (int r = 0; r < 16; ++r) {
            int c = 0;
            while (c < 16) {
                const Color colore = modello[static_cast<size_t>(r * 16 + c)];
                int fine = c;
                while (fine + 1 < 16 && modello[static_cast<size_t>(r * 16 + fine + 1)] == colore)
                    ++fine;
                if (!pixel_art::ColoriUguali(colore, bianco)) {
                    EXPECT_TRUE(ScegliColore(colore));
                    if (fine == c) {
                        h_->tap("Quadro/Riga" + std::to_string(r) + "/" + std::to_string(c));
                    } else {
                        std::vector<Vec2> punti;
                        for (int k = c; k <= fine; ++k)
                            punti.push_back(Punto(r, k));
                        EXPECT_TRUE(h_->driver().drag(punti).ok());
                    }
                }
                c = fine + 1;
            }
        }
    }

    std::unique_ptr<ShellHarness> h_;
};

} // namespace nubio::testing
