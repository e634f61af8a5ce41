// Balloons left the adult's way during a trial, drawn at 1920 x 1080, in a 1280 x 720 window and in a 4:3
// window of 1024 x 768 (the scene letterboxed between bars, the swipe along the scene's top edge): the swipe
// along the top edge reveals the hidden button "Esci" over the dimmed game, inside the swipe's arming zone
// and over the hint button; its tap opens the counting screen with nothing posted and no summary. With
// NUBIO_SCREENSHOT_DIR set the revealed button is written there as a PNG to be looked at.
#include "counting/balloons/balloons_fixture.h"

#include "engine/ui/graphic.h"
#include "shell/widgets/comando_nascosto.h"
#include "shell/widgets/scurisci.h"

namespace nubio::testing {
namespace {

struct Finestra {
    const char* nome;
    Vec2 schermo;
};

class BalloonsUscita : public BalloonsTest, public ::testing::WithParamInterface<Finestra> {};

TEST_P(BalloonsUscita, TheSwipeRevealsTheHiddenButtonAndItsTapLeavesUnposted) {
    Avvia(Consegna("2|6", "8|14", "1", "3"), GetParam().schermo, true);
    ASSERT_TRUE(AspettaProva());
    h().advance(0.4);
    ComandoNascosto* comando = Gioco()->comandoNascosto;
    ASSERT_NE(comando, nullptr);
    EXPECT_EQ(comando->object()->name(), "Counting") << "named after the parameter scene it opens";

    // The swipe, in screen pixels: from the top-left corner to the top-right one.
    // In screen pixels: the viewport, letterboxed inside a 4:3 window.
    const Vec2 s = h().engine().screen_size();
    std::vector<Vec2> punti;
    for (int i = 0; i <= 12; ++i)
        punti.push_back({s.x * (0.03f + 0.94f * static_cast<float>(i) / 12), s.y * 0.98f});
    ASSERT_TRUE(h().driver().drag(punti));
    h().advance(0.6);
    ASSERT_TRUE(comando->gesto.attiva);
    EXPECT_TRUE(Gioco()->scurisci->attiva) << "the game dims behind the revealed button";
    EXPECT_GE(comando->object()->get<Graphic>()->color.a, 1.f);
    // The button lies inside the arming zone (right seventh, top fifth), so its tap keeps it armed.
    const Rect r = comando->object()->world_rect();
    const Vec2 sinistraBasso = h().engine().canvas_to_screen(r.min());
    EXPECT_GT(sinistraBasso.x, s.x - static_cast<float>(static_cast<int>(s.x) / 7));
    EXPECT_GT(sinistraBasso.y, s.y / 1.25f);
    ControllaSchermata(h(), "Balloons_uscita_" + std::string(GetParam().nome));

    h().tap("ScurisciSfondo/Counting");
    ASSERT_TRUE(h().wait_for_scene("Counting"));
    EXPECT_TRUE(h().http().requests().empty());
    EXPECT_FALSE(GestoreCounting::risultati);
    h().advance(0.3);
    EXPECT_FALSE(h().visible("PopUp")) << "the counting screen opens as from the menu, with no summary";
}

INSTANTIATE_TEST_SUITE_P(Finestre, BalloonsUscita,
                         ::testing::Values(Finestra{"1920", {1920, 1080}}, Finestra{"1280", {1280, 720}},
                                           Finestra{"1024", {1024, 768}}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace nubio::testing
