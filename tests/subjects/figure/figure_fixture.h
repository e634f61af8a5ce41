/*
 * Opens a scene of the figures exercise for a test and plays it through pointer input. Avvia
 * starts the scene, AspettaTabellone holds the test until strikes are accepted, Con picks slots by
 * their picture, and Colpisci turns a slot into a drag that Schermo maps to window coordinates.
 * The results and the notice are statics shared by all tests in the process, so they are cleared
 * on both sides of each test.
 */
#pragma once

// The figures exercise or its screen opened on the app's harness with fake services: the hand-over as the
// screen writes it, strikes by dragging a striker onto a slot.
#include "app_test_support.h"
#include "comune/disciplina_fixture.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/world_text.h"
#include "shell/esercizio/gestore_parametri.h"
#include "shell/esercizio/json_parametri.h"
#include "shell/platform/media/fake_video.h"
#include "shell/platform/services.h"
#include "subjects/figure/cassino.h"
#include "subjects/figure/gestore_riconosci_le_figure.h"
#include "subjects/figure/gestore_riconosci_le_figure_parametri.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace nubio::testing {

class FigureTest : public DisciplinaTest {
  protected:
    void SetUp() override { Azzera(); }
    void TearDown() override {
        // The harness goes first, so that whatever the app may still write while closing is
        // cleared too.
        h_.reset();
        Azzera();
    }
    static void Azzera() {
        GestoreRiconosciLeFigureParametri::risultati.reset();
        GestoreParametri::avviso.reset();
    }

    // All values travel as text: classe and item are dropdown indices, while figure is the popup's
    // label, with names separated by a comma and a space.
    static std::vector<ChiaveParametro> Chiavi(const std::string& prompt, const std::string& figure,
                                               const std::string& classe, const std::string& item,
                                               const std::string& quantità) {
        return {{"prompt", prompt},
                {"figure", figure},
                {"classe", classe},
                {"item", item},
                {"quantità", quantità}};
    }

    void Avvia(const std::string& scena, const std::vector<ChiaveParametro>& chiavi,
               Vec2 schermo = {1920, 1080}, bool disegna = false) {
        ApriScena(scena, chiavi, "RiconosciLeFigure.mp4", schermo, disegna);
    }

    // Null while another scene is open, for instance after the exercise has returned to its
    // settings. Con and Porta use the result unchecked, so call them only once AspettaTabellone
    // has succeeded.
    GestoreRiconosciLeFigure* Gioco() {
        Object* o = h_->try_find("GestoreRiconosciLeFigure");
        return o ? o->get<GestoreRiconosciLeFigure>() : nullptr;
    }
    GestoreRiconosciLeFigureParametri* Schermata() {
        Object* o = h_->try_find("GestoreRiconosciLeFigureParametri");
        return o ? o->get<GestoreRiconosciLeFigureParametri>() : nullptr;
    }
    // Waits until a board is built and the strikers take presses.
    bool AspettaTabellone() {
        return h_->wait_for(
            [this] {
                // Looked up again at each poll, since the scene may still be loading.
                GestoreRiconosciLeFigure* g = Gioco();
                if (!g || g->CassiniBloccati())
                    return false;
                // Strikers left over when fewer than three figures are chosen are hidden, and must
                // not hold up the wait.
                for (Cassino* c : g->cassini)
                    if (c->object()->active_self() && !c->collisore->enabled)
                        return false;
                return true;
            },
            "a board waiting for its strikes");
    }
    // The slots showing a figure named `nome` (lower case).
    std::vector<Object*> Con(const std::string& nome) {
        // A snapshot: a slot struck later stays in a list already taken, but a new call leaves it
        // out because it is inactive.
        std::vector<Object*> v;
        for (Object* c : Gioco()->CaselleTabellone())
            if (c->active_self() && GestoreRiconosciLeFigure::NomeImmagine(c) == nome)
                v.push_back(c);
        return v;
    }
    Vec2 Schermo(Vec2 mondo) {
        Engine& e = h_->engine();
        return e.viewport().to_window(
            Camera::main(e)->world_to_screen({mondo.x, mondo.y, 0}, e.screen_size()));
    }
    // Drags striker i onto a world point and lets it go there.
    void Porta(int i, Vec2 punto) {
        Cassino* c = Gioco()->cassini[static_cast<std::size_t>(i)];
        const Vec2 da = c->Posizione();
        // The middle point gives the striker a move between press and release. From (0, -3.8) to
        // (7, -3.5) it passes through (3.5, -3.65). A failed drag ends only this helper, and the
        // calling test runs on.
        ASSERT_TRUE(h_->driver().drag({Schermo(da), Schermo((da + punto) * 0.5f), Schermo(punto)}).ok());
    }
    void Colpisci(int i, Object* casella) { Porta(i, casella->world_position().xy()); }
};

} // namespace nubio::testing
