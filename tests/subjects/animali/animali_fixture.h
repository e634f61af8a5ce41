/*
 * Lets a test play the animal game as a user would: open a scene with a hand-over, wait until an
 * animal can be taken, then drag it from its touch point to a box. The right box is worked out
 * from the running game's classification and current animal, so a test holds whichever animal is
 * drawn. Two static values outlive the harness and are cleared before and after each test.
 */
#pragma once

// The animal classification and its screen opened on the app's harness with fake services.
#include "app_test_support.h"
#include "comune/disciplina_fixture.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/world/camera.h"
#include "shell/esercizio/gestore_parametri.h"
#include "shell/esercizio/json_parametri.h"
#include "shell/platform/media/fake_video.h"
#include "shell/platform/services.h"
#include "subjects/animali/animale.h"
#include "subjects/animali/gestore_classifica_gli_animali.h"
#include "subjects/animali/gestore_classifica_gli_animali_parametri.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace nubio::testing {

class AnimaliTest : public DisciplinaTest {
  protected:
    void SetUp() override { Azzera(); }
    void TearDown() override {
        h_.reset();
        Azzera();
    }
    static void Azzera() {
        GestoreClassificaGliAnimaliParametri::risultati.reset();
        GestoreParametri::avviso.reset();
    }
    static std::vector<ChiaveParametro> Chiavi(const std::string& prompt, const std::string& quantità,
                                               const std::string& classificazione) {
        return {{"prompt", prompt}, {"quantità", quantità}, {"classificazione", classificazione}};
    }
    void Avvia(const std::string& scena, const std::vector<ChiaveParametro>& chiavi,
               Vec2 schermo = {1920, 1080}, bool disegna = false) {
        ApriScena(scena, chiavi, "ClassificaGliAnimali.mp4", schermo, disegna);
    }
    GestoreClassificaGliAnimali* Gioco() {
        Object* o = h_->try_find("GestoreClassificaGliAnimali");
        return o ? o->get<GestoreClassificaGliAnimali>() : nullptr;
    }
    // Waits until the animal can be taken.
    bool AspettaAnimale() {
        // The game is looked up again at each check, as it can be null; an animal still dropping
        // does not count.
        return h_->wait_for([this] { return Gioco() && Gioco()->ProvaAperta() && !Gioco()->InCaduta(); },
                            "an animal shown");
    }
    Vec2 Schermo(Vec2 mondo) {
        Camera* c = Camera::main(h_->engine());
        return c->world_to_screen({mondo.x, mondo.y, 0}, h_->engine().screen_size());
    }
    // Drags the animal to a world point (pressed where a finger would touch it).
    void Trascina(Vec2 verso, bool rilascia = true) {
        Result<Vec2> da = h_->driver().touch_point("animale");
        ASSERT_TRUE(da) << da.error();
        const Vec2 a = Schermo(verso);
        std::vector<Vec2> punti;
        // Eleven points from the touch point to the target: step 0 is the press, step 5 halfway,
        // step 10 the target.
        for (int i = 0; i <= 10; ++i)
            punti.push_back(da.value() + (a - da.value()) * (static_cast<float>(i) / 10));
        (void)rilascia;
        ASSERT_TRUE(h_->driver().drag(punti));
    }
    // The box that is right for the animal shown.
    Vec2 Giusta() {
        // Only the left box is asked about, and a no means the right one: in classification 1
        // VPM_delfino gives left, VBO_pesce right.
        const auto& c = animali::DiIndice(Gioco()->classificazione);
        return animali::Giusto(c, Gioco()->animaleCorrente, true) ? animali::kScatolaSx : animali::kScatolaDx;
    }
    // The sign of x tells the boxes apart, so the left one must lie at a negative x.
    Vec2 Sbagliata() { return Giusta().x < 0 ? animali::kScatolaDx : animali::kScatolaSx; }
};

} // namespace nubio::testing
