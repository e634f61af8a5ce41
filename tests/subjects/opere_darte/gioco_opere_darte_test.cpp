// The artworks exercise on the app's harness: the scene as it starts (labels, every floor and slot within
// the piece's height bound, the piece off), a work on the platform, the right and the wrong drop (the glide
// on to the right floor, its next slot), a drop outside every floor or on the closed floor counting nothing,
// the hint (a wrong floor, once per run, reopened for the next work), the height and scale bounds while
// dragged, the summary, the give-up and the broken hand-overs.
#include "opere_darte_fixture.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/world/collider.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"
#include "shell/esercizio/tastiera.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"
#include "subjects/opere_darte/regole_opere_darte.h"

#include <set>

namespace nubio::testing {
namespace {

using GiocoOpereDarte = OpereDarteTest;
using G = GestoreRiconosciLeOpereDarte;

Sprite* Slot(G* g, int piano, int i) {
    return g->Piano(piano)->child(static_cast<std::size_t>(i))->get<Sprite>();
}

TEST_F(GiocoOpereDarte, TheSceneStartsWithItsLabelsAndEveryFloorWithinTheHeightBound) {
    Avvia("RiconosciLeOpereDarte", Chiavi("0", "Etrusca, Greca, Mesopotamica", "3"));
    G* g = Gioco();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->epoca[0]->text, "ARTE\nETRUSCA");
    EXPECT_EQ(g->epoca[1]->text, "ARTE\nGRECA");
    EXPECT_EQ(g->epoca[2]->text, "ARTE\nMESOPOTAMICA");
    EXPECT_FALSE(Pezzo()->Acceso()) << "the piece is off until its work stands on the platform";
    for (int k = 0; k < 3; ++k) {
        Object* piano = g->Piano(k);
        ASSERT_NE(piano, nullptr);
        EXPECT_EQ(piano->name(), std::to_string(k));
        ASSERT_NE(piano->get<Collider>(), nullptr);
        EXPECT_EQ(piano->get<Collider>()->shape, Collider::Shape::Box);
        // A glide ends within 0.1 of its floor: beyond 4.0 the height bound of 4.1 would hold it off.
        EXPECT_LE(std::abs(piano->world_position().y), 4.0f) << k;
        for (int s = 1; s <= 3; ++s) {
            EXPECT_LE(std::abs(piano->child(static_cast<std::size_t>(s))->world_position().y), 4.0f);
            EXPECT_EQ(Slot(g, k, s)->color.a, 0) << "slots start transparent";
        }
    }
    ASSERT_TRUE(AspettaOpera());
    // The work on the platform: its picture, its title in capitals on the plaque, its home at h - 0.4.
    const std::string titolo = g->immagineOpera->sprite.substr(G::kCartellaOpere.size());
    EXPECT_EQ(g->insegnaOpera->text, tastiera::Maiuscola(titolo));
    EXPECT_NEAR(Pezzo()->object()->transform().position.y, g->immagineOpera->size.y / 2 - 0.4f, 1e-4);
    const std::vector<std::string>& lista = opere_darte::ListeOpere()[static_cast<std::size_t>(
        g->listeScelte[static_cast<std::size_t>(g->pianoGiusto)])];
    EXPECT_NE(std::find(lista.begin(), lista.end(), titolo), lista.end()) << titolo;
    EXPECT_EQ(g->Opere.size(), 2u);
}

TEST_F(GiocoOpereDarte, AWrongDropCountsGlidesOnAndFillsTheRightFloorsNextSlot) {
    Avvia("RiconosciLeOpereDarte", Chiavi("0", "'400, Greca, Romana", "5"));
    ASSERT_TRUE(AspettaOpera());
    G* g = Gioco();
    const int giusto = g->pianoGiusto;
    const int sbagliato = Sbagliato();
    const std::string immagine = g->immagineOpera->sprite;
    Lascia(sbagliato);
    EXPECT_FALSE(Pezzo()->Acceso()) << "not pressable during the placing";
    // The verdict once the piece reached the floor it was dropped on.
    ASSERT_TRUE(h().wait_for([&] { return g->errati == 1; }, "the verdict"));
    EXPECT_LE((Pezzo()->Posizione() - Centro(sbagliato)).length(), 0.1f);
    EXPECT_EQ(g->corretti, 0);
    EXPECT_EQ(g->audio->clip, "Audio/Errato");
    // The glide goes on to the right floor.
    ASSERT_TRUE(h().wait_for([&] { return (Pezzo()->Posizione() - Centro(giusto)).length() <= 0.1f; },
                             "the glide to the right floor"));
    ASSERT_TRUE(AspettaPosa());
    h().advance(0.5);
    EXPECT_EQ(Slot(g, giusto, 1)->sprite, immagine);
    EXPECT_GT(Slot(g, giusto, 1)->color.a, 0.9f);
    EXPECT_EQ(Slot(g, sbagliato, 1)->color.a, 0) << "the floor dropped on shows nothing";
    // The next work of the same floor takes the second slot.
    for (int n = 0; n < 4; ++n) {
        ASSERT_TRUE(AspettaOpera());
        const int p = g->pianoGiusto;
        int pieni = 0;
        for (int s = 1; s <= 3; ++s)
            pieni += Slot(g, p, s)->color.a > 0;
        const std::string im = g->immagineOpera->sprite;
        Lascia(p);
        ASSERT_TRUE(AspettaPosa());
        EXPECT_EQ(g->audio->clip, "Audio/Corretto");
        h().advance(0.5);
        ASSERT_LT(pieni, 3);
        EXPECT_EQ(Slot(g, p, pieni + 1)->sprite, im) << "the first free slot in order";
    }
    EXPECT_EQ(g->corretti, 4);
    ASSERT_TRUE(h().wait_for_scene("RiconosciLeOpereDarteParametri"));
}

TEST_F(GiocoOpereDarte, DropsOutsideTheFloorsCountNothingAndThePieceGoesHome) {
    Avvia("RiconosciLeOpereDarte", Chiavi("0", "Etrusca, Greca, Mesopotamica", "3"));
    ASSERT_TRUE(AspettaOpera());
    G* g = Gioco();
    const Vec2 casa = Pezzo()->posizioneiniziale;
    // Dragged above the screen's top and released over the sky: held within 4.1 and at most 1.2 large.
    Evento(InputEvent::Type::PointerDown, Pezzo()->Posizione());
    Evento(InputEvent::Type::PointerMove, {-4, 3});
    Evento(InputEvent::Type::PointerMove, {-4, 4.9f});
    h().frames(2);
    EXPECT_LE(Pezzo()->Posizione().y, Opera::kLimiteY + 1e-4f);
    EXPECT_LE(Pezzo()->object()->transform().scale.x, Opera::kScalaMassima + 1e-4f);
    EXPECT_GT(Pezzo()->object()->transform().scale.x, 1.0f) << "it grew when pressed";
    Evento(InputEvent::Type::PointerUp, {-4, 4.9f});
    ASSERT_TRUE(h().wait_for([&] { return !Pezzo()->riposiziona; }, "the glide home"));
    EXPECT_NEAR(Pezzo()->Posizione().x, casa.x, 1e-4);
    EXPECT_NEAR(Pezzo()->Posizione().y, casa.y, 1e-4);
    EXPECT_EQ(Pezzo()->object()->transform().scale.x, 1.0f);
    EXPECT_TRUE(Pezzo()->Acceso());
    // A press and release without a drag leaves it where it is.
    Trascina({});
    EXPECT_NEAR(Pezzo()->Posizione().y, casa.y, 1e-4);
    EXPECT_EQ(g->corretti + g->errati, 0);
    EXPECT_TRUE(g->ProvaAperta()) << "the same work stays";
}

TEST_F(GiocoOpereDarte, TheHintClosesAWrongFloorOnceThatFloorRefusesDropsAndReopensForTheNextWork) {
    for (std::uint64_t seme : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seme);
        Avvia("RiconosciLeOpereDarte", Chiavi("1", "Etrusca, Greca, Mesopotamica", "3"));
        services().random = nullptr; // the draws from the fake's seeded source
        ASSERT_TRUE(AspettaOpera());
        G* g = Gioco();
        ASSERT_TRUE(g->SuggerimentoMostrato());
        h().advance(0.6);
        h().tap("Suggerimento");
        const int chiuso = g->pianoChiuso;
        ASSERT_GE(chiuso, 0);
        EXPECT_NE(chiuso, g->pianoGiusto) << "never the right floor";
        EXPECT_TRUE(g->suggerimentoRichiesto);
        EXPECT_EQ(g->audio->clip, std::string(G::kSuonoSerranda));
        h().advance(0.6);
        EXPECT_GT(g->serrande[static_cast<std::size_t>(chiuso)]->object()->transform().scale.y, 0.99f);
        // The closed floor: home, nothing counted.
        Lascia(chiuso);
        EXPECT_FALSE(Pezzo()->InPosa());
        ASSERT_TRUE(h().wait_for([&] { return !Pezzo()->riposiziona; }, "the glide home"));
        EXPECT_EQ(g->corretti + g->errati, 0);
        Lascia(g->pianoGiusto);
        ASSERT_TRUE(AspettaPosa());
        EXPECT_EQ(g->corretti, 1);
        ASSERT_TRUE(AspettaOpera());
        EXPECT_EQ(g->pianoChiuso, -1);
        EXPECT_LT(g->serrande[static_cast<std::size_t>(chiuso)]->object()->transform().scale.y, 0.01f)
            << "the shutter reopened";
        h().advance(1);
        EXPECT_FALSE(g->SuggerimentoMostrato()) << "once per run";
        EXPECT_EQ(g->animazioneSuggerimento->object()->transform().scale.x, 0) << "hidden";
    }
}

TEST_F(GiocoOpereDarte, WithoutHintsTheButtonNeverShowsAndThreeWorksOneWrongGiveTwoOfThree) {
    Avvia("RiconosciLeOpereDarte", Chiavi("0", "Preistorica, Romana, Etrusca", "3"));
    G* g = Gioco();
    std::set<std::string> visti;
    for (int n = 0; n < 3; ++n) {
        ASSERT_TRUE(AspettaOpera());
        EXPECT_FALSE(g->SuggerimentoMostrato());
        visti.insert(g->immagineOpera->sprite);
        Lascia(n == 1 ? Sbagliato() : g->pianoGiusto);
        ASSERT_TRUE(AspettaPosa());
    }
    EXPECT_EQ(visti.size(), 3u);
    std::set<int> piani;
    ASSERT_TRUE(h().wait_for_scene("RiconosciLeOpereDarteParametri"));
    h().advance(0.1);
    EXPECT_EQ(h().text("PopUp/Messaggio"), "Esercizi corretti: 2/3");
}

TEST_F(GiocoOpereDarte, TheGiveUpWritesTheVerdictsSoFar) {
    Avvia("RiconosciLeOpereDarte", Chiavi("0", "'500, '600, '700", "4"));
    ASSERT_TRUE(AspettaOpera());
    Lascia(Sbagliato());
    ASSERT_TRUE(AspettaPosa());
    ui::Mostra(h().engine().scene_root().find_descendant("popUpRiprova"), true);
    h().frames(1);
    h().tap("popUpRiprova/Contenuto/Esci senza salvare");
    ASSERT_TRUE(h().wait_for_scene("RiconosciLeOpereDarteParametri"));
    h().advance(0.1);
    EXPECT_EQ(h().text("PopUp/Messaggio"), "Esercizi corretti: 0/1");
}

TEST_F(GiocoOpereDarte, BrokenHandOversGoBackToTheScreen) {
    for (const auto& chiavi :
         {Chiavi("0", "Greca, Romana, Barocca", "3"), Chiavi("0", "Greca, Romana", "3"),
          Chiavi("0", "Greca, Romana, '400", "12"), Chiavi("0", "Greca, Romana, '400", "2"),
          Chiavi("0", "Greca, Greca, '400", "3")}) {
        SCOPED_TRACE(chiavi[1].second + " / " + chiavi[2].second);
        Avvia("RiconosciLeOpereDarte", chiavi);
        ASSERT_TRUE(h().wait_for_scene("RiconosciLeOpereDarteParametri"));
    }
}

} // namespace
} // namespace nubio::testing
