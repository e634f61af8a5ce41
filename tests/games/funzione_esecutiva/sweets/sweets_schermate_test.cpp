// Sweets drawn with the real renderer at 1920 x 1080 and in a small window, in the states a child meets: the
// thought bubble, the matrix of each level, a sweet held on its way to the child, the detector at work, the
// heart, the cross, the hint used, the retry popup. Every picture the scene names exists, so nothing is drawn
// as a placeholder. With NUBIO_SCREENSHOT_DIR set each state is written there as a PNG to be looked at.
#include "funzione_esecutiva/sweets/sweets_fixture.h"

namespace nubio::testing {
namespace {

struct Finestra {
    const char* nome;
    Vec2 schermo;
};

class SweetsSchermate : public SweetsTest, public ::testing::WithParamInterface<Finestra> {};

TEST_P(SweetsSchermate, Stati) {
    const std::string f = GetParam().nome;
    for (int livello : {0, 1, 2, 3}) {
        const std::string l = std::to_string(livello);
        Avvia({{"difficoltà", l}, {"prompt", "1"}, {"quantità", "1"}, {"valueDropDownGiocoScelto", "1"}},
              GetParam().schermo, true);
        GestoreSweets* g = Gioco();
        if (livello == 0) {
            h().advance(1.0);
            Foto(f + "_nuvola");
        }
        ASSERT_TRUE(AspettaProva());
        h().advance(0.6);
        Foto(f + "_livello" + l);
        EXPECT_EQ(ImmaginiMancanti(), std::vector<std::string>{});
        if (livello != 0)
            continue;
        // A copy held on its way to the child, with its arrow and trail.
        Object* c = Copia(0);
        const Vec2 da = c->world_position().xy();
        Giù(da);
        Muovi(da + Vec2{1.2f, 0.4f});
        Muovi(da + Vec2{2.4f, 0.6f});
        Foto(f + "_trascinato");
        Su(da + Vec2{2.4f, 0.6f});
        h().advance(1.0);
        // The detector over the matrix.
        Object* sat = h().find("SatelliteDetector");
        Giù(sat->world_position().xy());
        Muovi({0, -1});
        Muovi({-1, 0.5f});
        Foto(f + "_rivelatore");
        Su({-1, 0.5f});
        h().advance(0.5);
        // A copy in the bag: the heart; the hint used; a wrong sweet: the cross.
        AlBambino(Copia(0));
        ASSERT_TRUE(h().wait_for([&] { return g->trovati == 1; }, "the copy lands"));
        h().advance(0.3);
        Foto(f + "_cuore");
        h().tap("Suggerimento");
        h().advance(0.6);
        Foto(f + "_suggerimento");
        AlBambino(Distrattore(0));
        ASSERT_TRUE(h().wait_for([&] { return g->errati == 1; }, "the wrong sweet lands"));
        h().advance(0.3);
        Foto(f + "_croce");
        ASSERT_TRUE(h().wait_for([&] { return h().visible("popUpRiprova"); }, "the retry popup"));
        h().advance(0.5);
        Foto(f + "_riprova");
    }
}

INSTANTIATE_TEST_SUITE_P(Finestre, SweetsSchermate,
                         ::testing::Values(Finestra{"1920", {1920, 1080}}, Finestra{"800", {800, 600}}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace nubio::testing
