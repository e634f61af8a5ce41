#pragma once

// The timeline and its parameter screen opened on the app's harness with fake services and the shipped
// events table: the hand-over as the screen writes it, the cards dealt, drags of the dealt card.
#include "app_test_support.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/world/camera.h"
#include "shell/content/table_assets.h"
#include "shell/esercizio/gestore_parametri.h"
#include "shell/esercizio/json_parametri.h"
#include "shell/platform/services.h"
#include "shell/sessione/stato_app.h"
#include "subjects/linea_del_tempo/card.h"
#include "subjects/linea_del_tempo/gestore_la_linea_del_tempo.h"
#include "subjects/linea_del_tempo/gestore_la_linea_del_tempo_parametri.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace nubio::testing {

class LineaDelTempoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Azzera();
        auto t = TableAssets::Read("LineaDelTempo");
        ASSERT_TRUE(t.ok()) << t.error;
        StatoApp::eventiLineaDelTempo.Load(t.text);
    }
    void TearDown() override {
        h_.reset();
        Azzera();
        StatoApp::eventiLineaDelTempo.GetRowList().clear();
    }
    static void Azzera() {
        GestoreLaLineaDelTempoParametri::risultati.reset();
        GestoreParametri::avviso.reset();
    }

    ShellHarness& h() { return *h_; }

    static std::vector<ChiaveParametro> Chiavi(const std::string& prompt, const std::string& eventi,
                                               const std::string& classe = "2",
                                               const std::string& epoca = "1") {
        return {{"prompt", prompt}, {"classe", classe}, {"epoca", epoca}, {"eventi", eventi}};
    }

    // Opens a scene, with a hand-over first when there are keys.
    void Avvia(const std::string& scena, const std::vector<ChiaveParametro>& chiavi,
               Vec2 schermo = {1920, 1080}, bool disegna = false) {
        ShellOptions o;
        o.prima_scena = "";
        o.schermo = schermo;
        o.software_render = disegna;
        o.scene_sostitutive = {"DisciplineScolastiche"};
        h_.reset();
        h_ = std::make_unique<ShellHarness>(std::move(o));
        if (!chiavi.empty())
            JsonParametri::Crea(h_->engine(), chiavi);
        h_->open(scena);
    }

    GestoreLaLineaDelTempo* Gioco() {
        Object* o = h_->try_find("GestoreLaLineaDelTempo");
        return o ? o->get<GestoreLaLineaDelTempo>() : nullptr;
    }
    GestoreLaLineaDelTempoParametri* Schermata() {
        Object* o = h_->try_find("GestoreLaLineaDelTempoParametri");
        return o ? o->get<GestoreLaLineaDelTempoParametri>() : nullptr;
    }
    // Waits until a card is dealt in an open trial and gives it.
    Object* AspettaCarta() {
        Object* c = nullptr;
        h_->wait_for(
            [&] {
                GestoreLaLineaDelTempo* g = Gioco();
                c = g && g->ProvaAperta() ? g->CartaInGioco() : nullptr;
                return c && c->active_self() && !c->get<Card>()->posizionato;
            },
            "a card dealt");
        return c;
    }
    // The slot with a year (the first one), or of another year.
    int CasellaDi(const std::string& anno) {
        for (int i = 0; i < 4; ++i)
            if (Gioco()->caselle[static_cast<std::size_t>(i)]->name() == anno)
                return i;
        return -1;
    }
    int AltraCasella(const std::string& anno) {
        for (int i = 0; i < 4; ++i)
            if (Gioco()->caselle[static_cast<std::size_t>(i)]->name() != anno &&
                Gioco()->stati[static_cast<std::size_t>(i)] == linea_del_tempo::Stato::Libera)
                return i;
        return -1;
    }
    // A world point on the screen (pixels).
    Vec2 Schermo(Vec2 mondo) {
        Camera* c = Camera::main(h_->engine());
        return c->world_to_screen({mondo.x, mondo.y, 0}, h_->engine().screen_size());
    }
    // Drags the dealt card to a world point, or onto a slot.
    void Trascina(Object* carta, Vec2 verso) {
        ASSERT_NE(carta, nullptr);
        Result<Vec2> da = h_->driver().touch_point(*carta, "carta");
        ASSERT_TRUE(da) << da.error();
        const Vec2 a = Schermo(verso);
        std::vector<Vec2> punti;
        for (int i = 0; i <= 10; ++i)
            punti.push_back(da.value() + (a - da.value()) * (static_cast<float>(i) / 10));
        ASSERT_TRUE(h_->driver().drag(punti));
    }
    void Posa(Object* carta, int casella) {
        Trascina(carta, Gioco()->caselle[static_cast<std::size_t>(casella)]->world_position().xy());
    }

    // Four events of four epochs, chosen out of order: the slots read 753 a.C., 44 a.C., 476, 1.492.
    static constexpr const char* kQuattro =
        "scoperta_america,fondazione_di_roma,caduta_impero_occidente,morte_di_cesare";

    std::unique_ptr<ShellHarness> h_;
};

} // namespace nubio::testing
