// The photo ordering on the app's harness: a right row and a wrong one with their labels, the summary with
// both means, the hint, a release away from the frames, the screens drawn at two window sizes.
#include "app_test_support.h"

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/world/camera.h"
#include "engine/world/world_text.h"
#include "shell/esercizio/gestore_parametri.h"
#include "shell/esercizio/json_parametri.h"
#include "shell/platform/media/fake_video.h"
#include "shell/platform/services.h"
#include "shell/widgets/ui.h"
#include "subjects/foto/foto.h"
#include "subjects/foto/gestore_riordina_le_foto.h"
#include "subjects/foto/gestore_riordina_le_foto_parametri.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace nubio::testing {
namespace {

// Drives the photo ordering and its parameter screen by simulated touch, then checks counters,
// labels, timings and drawn screens. Avvia builds a fresh harness, leaves the hand-over and opens
// the scene; for the game, AspettaProva must succeed before a test touches photos or frames. Drags
// name a photo by its rank, since the dealt order varies. Pointers taken from the game are good
// only until its scene closes or Avvia runs again.
class FotoTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // The engine goes before the statics are cleared, so nothing a closing scene writes there
        // can reach the next test. It must also go before `video_`, which is declared after `h_`
        // and so would be destroyed first.
        h_.reset();
        GestoreRiordinaLeFotoParametri::risultati.reset();
        GestoreParametri::avviso.reset();
    }
    void Avvia(const std::string& scena, const std::vector<ChiaveParametro>& chiavi,
               Vec2 schermo = {1920, 1080}, bool disegna = false) {
        ShellOptions o;
        o.prima_scena = "";
        o.schermo = schermo;
        o.software_render = disegna;
        o.scene_sostitutive = {"DisciplineScolastiche"};
        o.setup = [this](Engine&) { services().video = &video_; };
        video_.set_missing("RiordinaLeFoto.mp4");
        // Assigning alone would build the second harness while the first still lives; a test that
        // calls Avvia twice needs the old one gone.
        h_.reset();
        h_ = std::make_unique<ShellHarness>(std::move(o));
        // The hand-over must exist before the scene opens. No keys means the screen is entered as
        // from the menu.
        if (!chiavi.empty())
            JsonParametri::Crea(h_->engine(), chiavi);
        h_->open(scena);
    }
    // `quantità` is the plain number of trials, but `numero` is the dropdown's index: "1" plays
    // three photos and "2" four.
    static std::vector<ChiaveParametro> Chiavi(const char* prompt, const char* quantità, const char* numero) {
        return {{"prompt", prompt}, {"quantità", quantità}, {"numeroDiFoto", numero}};
    }
    // Null while the game's object is absent, so a wait can poll across a scene change. The other
    // helpers use the result unchecked and need the game open.
    GestoreRiordinaLeFoto* G() {
        Object* o = h_->try_find("GestoreRiordinaLeFoto");
        return o ? o->get<GestoreRiordinaLeFoto>() : nullptr;
    }
    // Both conditions matter: a wait begun right after the last drop must not return on the row
    // still being judged.
    bool AspettaProva() {
        return h_->wait_for([this] { return G() && G()->ProvaAperta() && !G()->InGiudizio(); }, "a trial");
    }
    Vec2 Schermo(Vec2 m) {
        return Camera::main(h_->engine())->world_to_screen({m.x, m.y, 0}, h_->engine().screen_size());
    }
    // Drags from a point where the photo can be touched to a world point. A failed ASSERT leaves
    // only this helper, and the calling test goes on.
    void Trascina(Object* f, Vec2 verso) {
        Result<Vec2> da = h_->driver().touch_point(*f, "foto");
        ASSERT_TRUE(da) << da.error();
        const Vec2 a = Schermo(verso);
        std::vector<Vec2> punti;
        // Eleven points, both ends included: from x 100 to x 300 the steps are 20 pixels, with the
        // middle point at 200.
        for (int i = 0; i <= 10; ++i)
            punti.push_back(da.value() + (a - da.value()) * (static_cast<float>(i) / 10));
        ASSERT_TRUE(h_->driver().drag(punti));
    }
    // The photo of a rank.
    Object* DiRango(int r) {
        // A photo's name is its rank, while its index in FotoOggetti is not. Only the photos in
        // play are searched; another rank gives null.
        for (int i = 0; i < G()->numeroDiFoto; ++i)
            if (G()->FotoOggetti[static_cast<std::size_t>(i)]->name() == std::to_string(r))
                return G()->FotoOggetti[static_cast<std::size_t>(i)];
        return nullptr;
    }
    // Places the photos: rank r into frame `cornici[r]`.
    void Riempi(const std::vector<int>& cornici) {
        for (std::size_t r = 0; r < cornici.size(); ++r)
            Trascina(DiRango(static_cast<int>(r)),
                     G()->Cornice[static_cast<std::size_t>(cornici[r])]->world_position().xy());
    }
    ShellHarness& h() { return *h_; }
    std::unique_ptr<ShellHarness> h_;
    FakeVideoService video_;
};

// Two trials of three: right, then wrong (the labels show each photo's right place); the summary with the
// mean onset and reaction time; the screen restores the settings.
TEST_F(FotoTest, ARightAndAWrongRowGiveOneOfTwoWithBothMeans) {
    Avvia("RiordinaLeFoto", Chiavi("0", "2", "1"));
    ASSERT_TRUE(AspettaProva());
    GestoreRiordinaLeFoto* g = G();
    const int base1 = g->vecchiaSequenza;
    // Half a second passes before the first touch, which is why the onset below, in milliseconds,
    // is at least 500.
    h().advance(0.5);
    Riempi({0, 1, 2});
    EXPECT_EQ(g->corretti, 1);
    EXPECT_EQ(g->listaOnset.size(), 1u);
    EXPECT_GE(g->listaOnset[0], 500);
    ASSERT_TRUE(AspettaProva());
    EXPECT_NE(g->vecchiaSequenza, base1) << "two trials never share a series";
    // Rank 0 goes to the second frame and rank 1 to the first, so the full row is out of order.
    Riempi({1, 0, 2});
    EXPECT_EQ(g->errati, 1);
    h().advance(1);
    // Labels count from one: the photo of rank 0 reads "1°", wherever it was dropped.
    for (int r = 0; r < 3; ++r) {
        Object* et = ui::Figlio(DiRango(r), 0);
        EXPECT_TRUE(ui::Mostrato(et));
        EXPECT_EQ(et->get<WorldText>()->text, std::to_string(r + 1) + "°");
    }
    ASSERT_TRUE(h().wait_for_scene("RiordinaLeFotoParametri"));
    h().advance(0.3);
    const std::string testo = h().text("PopUp/Messaggio");
    // rfind at position 0 tests for a prefix. The means depend on the run's timing, so only the
    // fixed text around them is compared.
    EXPECT_EQ(testo.rfind("Esercizi corretti: 1/2\nOnset medio: ", 0), 0u) << testo;
    EXPECT_NE(testo.find("ms\nTempo di reazione medio: "), std::string::npos) << testo;
    EXPECT_EQ(ui::IndiceScelta(h().find("dropDownNumeroDiFoto")), 1);
    EXPECT_EQ(h().text("valoreNumeroDiEsercizi/Text"), "2");
}

// A photo let go away from the frames glides back; the hint wobbles the photo of the leftmost free frame;
// without hints the button never shows.
TEST_F(FotoTest, AReleaseElsewhereReturnsAndTheHintShowsTheNextPhoto) {
    Avvia("RiordinaLeFoto", Chiavi("1", "1", "0"));
    ASSERT_TRUE(AspettaProva());
    Object* f = DiRango(1);
    const Vec2 casa = f->world_position().xy();
    // The frames of a two-photo row stand at x -4 and 0, so x 5 is out of reach of both.
    Trascina(f, {5, 0});
    h().advance(1.5);
    EXPECT_LT((f->world_position().xy() - casa).length(), 0.01f);
    EXPECT_EQ(G()->posizionate, 0);
    h().advance(0.5);
    h().tap("Suggerimento");
    // Only a few frames, so the clip is looked at while it still runs.
    h().frames(3);
    // Nothing is placed, so the leftmost free frame is the first and its photo is rank 0.
    EXPECT_TRUE(DiRango(0)->get<Animation>()->is_playing(GestoreRiordinaLeFoto::kClipSuggerimento));
    EXPECT_FALSE(DiRango(1)->get<Animation>()->is_playing(GestoreRiordinaLeFoto::kClipSuggerimento));
    Avvia("RiordinaLeFoto", Chiavi("0", "1", "0"));
    ASSERT_TRUE(AspettaProva());
    h().advance(0.6);
    EXPECT_FALSE(G()->SuggerimentoMostrato());
}

// One window size; `nome` also names the test case and prefixes its pictures.
struct Finestra {
    const char* nome;
    Vec2 schermo;
};
// GoogleTest finds this by argument lookup and prints the name instead of the struct's raw bytes.
void PrintTo(const Finestra& f, std::ostream* os) {
    *os << f.nome;
}
class SchermateFoto : public FotoTest, public ::testing::WithParamInterface<Finestra> {
  protected:
    // The prefix keeps the sizes apart, as in "1280_RiordinaLeFoto_prova".
    void Foto(const std::string& n) { ControllaSchermata(h(), std::string(GetParam().nome) + "_" + n); }
};

TEST_P(SchermateFoto, Schermate) {
    Avvia("RiordinaLeFotoParametri", {}, GetParam().schermo, true);
    h().advance(0.2);
    Foto("RiordinaLeFotoParametri_menu");
    EXPECT_EQ(ImmaginiMancanti(h().engine().scene_root()), std::vector<std::string>{});
    Avvia("RiordinaLeFoto", Chiavi("1", "2", "2"), GetParam().schermo, true);
    ASSERT_TRUE(AspettaProva());
    h().advance(0.6);
    Trascina(DiRango(0), G()->Cornice[0]->world_position().xy());
    Foto("RiordinaLeFoto_prova");
    EXPECT_EQ(ImmaginiMancanti(h().engine().scene_root()), std::vector<std::string>{});
    // Ranks 2 and 1 are swapped, so the finished row reads 0, 2, 1, 3 and is judged wrong.
    Trascina(DiRango(2), G()->Cornice[1]->world_position().xy());
    Trascina(DiRango(1), G()->Cornice[2]->world_position().xy());
    Trascina(DiRango(3), G()->Cornice[3]->world_position().xy());
    h().advance(1.2);
    Foto("RiordinaLeFoto_errore");
}

// GoogleTest wants unique parameter names of letters, digits or underscores, so a new window's
// `nome` must keep to that.
INSTANTIATE_TEST_SUITE_P(Finestre, SchermateFoto,
                         ::testing::Values(Finestra{"1920", {1920, 1080}}, Finestra{"1280", {1280, 720}}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace nubio::testing
