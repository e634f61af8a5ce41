#pragma once

// "Riordina la sequenza" opened on the app's harness with fake services and a seeded random service: the
// panel's rows and counts, the train game's keys in the order to tap, the hidden exit's swipe.
#include "app_test_support.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui/text.h"
#include "shell/platform/random.h"
#include "shell/platform/services.h"
#include "shell/widgets/comando_nascosto.h"
#include "shell/widgets/ui.h"
#include "subjects/riordina_sequenza/gestore_riordina_la_sequenza.h"
#include "subjects/riordina_sequenza/regole_riordina_sequenza.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace nubio::testing {

class RiordinaTest : public ::testing::Test {
  protected:
    void TearDown() override { h_.reset(); }

    ShellHarness& h() { return *h_; }

    void Avvia(Vec2 schermo = {1920, 1080}, bool disegna = false) {
        ShellOptions o;
        o.prima_scena = "";
        o.schermo = schermo;
        o.software_render = disegna;
        o.scene_sostitutive = {"DisciplineScolastiche"};
        o.setup = [this](Engine&) { services().random = &caso_; };
        h_.reset();
        h_ = std::make_unique<ShellHarness>(std::move(o));
        h_->open(GestoreRiordinaLaSequenza::kScena);
        h_->frames(2);
    }

    GestoreRiordinaLaSequenza* G() {
        Object* o = h_->try_find("GestoreRiordinaLaSequenza");
        return o ? o->get<GestoreRiordinaLaSequenza>() : nullptr;
    }

    static constexpr const char* kRighe = "Canvas/scenaParametri/area/Sequenze/contenitoreSequenze";

    // The texts of a row's shown cards, line 1 then line 2 (as the cards show them).
    std::vector<std::string> Carte(int posizione) {
        std::vector<std::string> v;
        Object* riga = G()->Riga(posizione);
        for (int l = 0; l < 2; ++l) {
            Object* linea = riga->child(static_cast<std::size_t>(l));
            if (!linea->active_self())
                continue;
            for (std::size_t i = 0; i < linea->child_count(); ++i)
                if (linea->child(i)->active_self())
                    v.push_back(ui::LeggiTesto(linea->child(i)->child(0)));
        }
        return v;
    }
    std::vector<std::string> CarteAttese(const std::string& sequenza) {
        std::vector<std::string> v;
        for (const std::string& item : riordina::Elementi(sequenza))
            v.push_back(riordina::TestoCarta(item));
        return v;
    }
    int RigheMostrate() {
        int n = 0;
        for (int k = 0; k < riordina::kSlot; ++k)
            n += G()->Riga(k)->active_self() ? 1 : 0;
        return n;
    }
    std::string Percorso(int posizione, const char* figlio) {
        return std::string(kRighe) + "/" + G()->Riga(posizione)->name() + "/Pulsanti/" + figlio;
    }

    // Waits until the sequence takes keys.
    bool AspettaSequenza() {
        return h_->wait_for([this] { return G() && G()->SequenzaAperta(); }, "a sequence open");
    }
    // The path of the key bearing this value.
    std::string Tasto(const std::string& valore) {
        Object* t = G()->TastoDi(valore);
        EXPECT_NE(t, nullptr) << valore;
        return t ? t->path() : "";
    }
    // The key to tap next, and a wrong one.
    std::string Giusto() { return Tasto(G()->listaSequenzaOrdinata[G()->indiceNumeroSequenzaAttuale]); }
    std::string Sbagliato() {
        const auto& l = G()->listaSequenzaOrdinata;
        return Tasto(l[static_cast<std::size_t>(G()->indiceNumeroSequenzaAttuale) + 1 < l.size()
                           ? static_cast<std::size_t>(G()->indiceNumeroSequenzaAttuale) + 1
                           : 0]);
    }
    // Taps every key of the open sequence in order, each after the wagon before it was coupled.
    void TuttoGiusto() {
        const std::size_t n = G()->listaSequenzaOrdinata.size();
        for (std::size_t i = 0; i < n; ++i) {
            ASSERT_TRUE(
                h_->wait_for([this] { return !h_->engine().events().input_blocked(); }, "input back"));
            h_->tap(Giusto());
        }
    }

    // The adult's swipe along the top edge, from the left sixth to the right sixth, moving right only.
    void Swipe() {
        const Vec2 s = h_->engine().input().screen_size();
        const float y = s.y - 8;
        ASSERT_TRUE(h_->driver().drag({{20, y}, {s.x * 0.3f, y}, {s.x * 0.6f, y}, {s.x - 20, y}}));
        h_->frames(1);
    }

    std::unique_ptr<ShellHarness> h_;
    SeededRandomSource caso_{2026};
};

} // namespace nubio::testing
