// The animal classification on the app's harness: the appearance, drops right and wrong, a drop without a
// release, a release elsewhere, the hint's icon, the summary, the screen's restore and a broken hand-over.
#include "animali_fixture.h"

#include "engine/world/collider.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"
#include "shell/widgets/ui.h"

namespace nubio::testing {
namespace {

using GiocoAnimali = AnimaliTest;

// Three animals: right, wrong after the hint, right; "Esercizi corretti: 2/3" with no times, shown on return.
TEST_F(GiocoAnimali, RightWrongAndAHintGiveTheSummaryWithoutTimes) {
    Avvia("ClassificaGliAnimali", Chiavi("1", "3", "1"));
    GestoreClassificaGliAnimali* g = Gioco();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->testo1->get<WorldText>()->text, "POLMONI");
    EXPECT_EQ(g->testo2->get<WorldText>()->text, "BRANCHIE");
    ASSERT_TRUE(AspettaAnimale());
    EXPECT_EQ(g->quantità, 2);
    Trascina(Giusta());
    EXPECT_EQ(g->corretti, 1);
    ASSERT_TRUE(AspettaAnimale());
    h().advance(0.5);
    h().tap("Suggerimento");
    h().advance(0.5);
    EXPECT_TRUE(ui::Mostrato(g->nuvoletta));
    const int icona = g->animaleCorrente[1] == 'P' ? 2 : 3;
    EXPECT_EQ(ui::Figlio(g->nuvoletta, 0)->get<Sprite>()->sprite,
              g->listaNuvolette[static_cast<std::size_t>(icona)]);
    Trascina(Sbagliata());
    EXPECT_EQ(g->errati, 1);
    EXPECT_FALSE(ui::Mostrato(g->nuvoletta)) << "the cloud goes when the drop begins";
    ASSERT_TRUE(AspettaAnimale());
    Trascina(Giusta());
    ASSERT_TRUE(h().wait_for_scene("ClassificaGliAnimaliParametri"));
    h().advance(0.3);
    EXPECT_EQ(h().text("PopUp/Messaggio"), "Esercizi corretti: 2/3");
    EXPECT_EQ(ui::IndiceScelta(h().find("dropDownSuggerimento")), 1);
    EXPECT_EQ(ui::IndiceScelta(h().find("dropDownClassificazione")), 1);
    EXPECT_EQ(h().text("valoreNumeroDiEsercizi/Text"), "3");
}

// Dragged to within 3 of a box the animal drops at once, while still held; released elsewhere it goes home
// and nothing is counted.
TEST_F(GiocoAnimali, TheDropNeedsNoReleaseAndAReleaseElsewhereReturnsHome) {
    Avvia("ClassificaGliAnimali", Chiavi("0", "2", "0"));
    GestoreClassificaGliAnimali* g = Gioco();
    ASSERT_TRUE(AspettaAnimale());
    Trascina({0, -3.5f});
    EXPECT_EQ(g->corretti + g->errati, 0);
    h().advance(2);
    EXPECT_LT((g->animale->world_position().xy() - animali::kCasa).length(), 0.11f) << "home, bobbing";
    // Held over the box without releasing.
    Result<Vec2> da = h().driver().touch_point("animale");
    ASSERT_TRUE(da);
    const Vec2 a = Schermo(Giusta() + Vec2{2.9f * (Giusta().x < 0 ? 1.f : -1.f), 0});
    h().engine().input().push([&] {
        InputEvent e(InputEvent::Type::PointerDown);
        e.position = da.value();
        return e;
    }());
    h().frames(1);
    for (int i = 1; i <= 10; ++i) {
        InputEvent m(InputEvent::Type::PointerMove);
        m.position = da.value() + (a - da.value()) * (static_cast<float>(i) / 10);
        h().engine().input().push(m);
        h().frames(1);
    }
    EXPECT_TRUE(g->InCaduta()) << "dropped without a release";
    EXPECT_EQ(g->corretti, 1);
    InputEvent su(InputEvent::Type::PointerUp);
    su.position = a;
    h().engine().input().push(su);
    h().frames(1);
}

TEST_F(GiocoAnimali, ABrokenClassificationGoesBackWithAToast) {
    Avvia("ClassificaGliAnimali", Chiavi("0", "3", "5"));
    ASSERT_TRUE(h().wait_for_scene("ClassificaGliAnimaliParametri"));
    EXPECT_EQ(h().wait_for_toast(), GestoreParametri::kTestoParametriNonValidi);
}

} // namespace
} // namespace nubio::testing
