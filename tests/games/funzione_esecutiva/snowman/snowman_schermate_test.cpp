// Snowman drawn with the real renderer at 1920 x 1080 and in a small window, in the states a child meets:
// the shelf of each level, a snowman held over the open box, the hint used, a snowman in the box, the retry
// popup. Every picture the scene names exists, so nothing is drawn as a placeholder. With
// NUBIO_SCREENSHOT_DIR set each state is written there as a PNG to be looked at.
#include "funzione_esecutiva/snowman/snowman_fixture.h"

#include "games/funzione_esecutiva/snowman/regole_snowman.h"

namespace nubio::testing {
namespace {

struct Finestra {
    const char* nome;
    Vec2 schermo;
};

class SnowmanSchermate : public SnowmanTest, public ::testing::WithParamInterface<Finestra> {};

TEST_P(SnowmanSchermate, Stati) {
    const std::string f = GetParam().nome;
    for (int livello : {0, 3}) {
        const std::string l = std::to_string(livello);
        Avvia({{"difficoltà", l}, {"prompt", "1"}, {"quantità", "1"}, {"valueDropDownGiocoScelto", "0"}},
              GetParam().schermo, true);
        GestoreSnowman* g = Gioco();
        ASSERT_TRUE(AspettaProva());
        h().advance(0.6);
        Foto(f + "_livello" + l);
        EXPECT_EQ(ImmaginiMancanti(), std::vector<std::string>{});
        // Held over the way to the box, before it is dropped.
        Object* t = Figura(g->posizioneCasuale);
        Giù(t->world_position().xy());
        Muovi({4.6f, -0.6f});
        Muovi({5.2f, -0.8f});
        Foto(f + "_trascinato" + l);
        Su({5.2f, -0.8f});
        h().advance(0.3);
        h().tap("Suggerimento");
        h().advance(0.6);
        Foto(f + "_suggerimento" + l);
    }
    // The snowman in the box, then the end of the run with the back end down: the retry popup.
    GestoreSnowman* g = Gioco();
    Trascina(Figura(g->posizioneCasuale), snowman::kPuntoPlanata);
    h().advance(0.25);
    Foto(f + "_nella_scatola");
    ASSERT_TRUE(h().wait_for([&] { return h().visible("popUpRiprova"); }, "the retry popup"));
    h().advance(0.5);
    Foto(f + "_riprova");
}

INSTANTIATE_TEST_SUITE_P(Finestre, SnowmanSchermate,
                         ::testing::Values(Finestra{"1920", {1920, 1080}}, Finestra{"800", {800, 600}}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace nubio::testing
