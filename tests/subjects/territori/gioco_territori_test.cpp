// The territories exercise on the app's harness: every territory of the three maps answered by a drop of the
// pin's tip, the two-name hand-over, a wrong drop, a drop in the sea, the press before the first reset, the
// hint and its undoing, the pin's height and its still press, the crossing of a border, the broken
// hand-overs.
#include "territori_fixture.h"

#include "engine/world/collider.h"
#include "engine/world/line.h"
#include "engine/world/particles.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"
#include "shell/widgets/ui.h"
#include "subjects/territori/regole_territori.h"

#include <set>

namespace nubio::testing {
namespace {

using GiocoTerritori = TerritoriTest;
namespace t = territori;

// A drop on each territory's inner point, on each map, gets the right verdict: none lies beyond the tip's
// reach, and "Tutte" asks each territory once (seven continents give seven trials).
TEST_F(GiocoTerritori, EveryTerritoryOfEachMapIsAskedOnceAndAnsweredByADropOnIt) {
    struct Caso {
        const char* classe;
        const char* indice;
    };
    for (const Caso& c : {Caso{"III", "2"}, Caso{"I", "0"}, Caso{"II", "1"}}) {
        SCOPED_TRACE(c.classe);
        Avvia("RiconosciITerritori", Chiavi("0", "Tutte", c.indice));
        const auto& lista = t::ListaDellaClasse(c.classe);
        std::set<std::string> chiesti;
        for (std::size_t i = 0; i < lista.size(); ++i) {
            ASSERT_TRUE(AspettaPin());
            GestoreRiconosciITerritori* g = Gioco();
            const std::string nome = g->territorio;
            EXPECT_TRUE(chiesti.insert(nome).second) << nome << " asked twice";
            EXPECT_EQ(g->nuvoletta->text, "Collocami su " + nome);
            PortaSu(c.classe, nome);
            EXPECT_EQ(g->corretti, static_cast<int>(i) + 1) << nome << " not answered right";
            EXPECT_TRUE(g->Evidenziato(nome));
        }
        EXPECT_EQ(chiesti.size(), lista.size());
        ASSERT_TRUE(h().wait_for_scene("RiconosciITerritoriParametri"));
        EXPECT_EQ(GestoreRiconosciITerritoriParametri::risultati.value_or(""),
                  "Esercizi corretti: " + std::to_string(lista.size()) + "/" + std::to_string(lista.size()));
    }
}

TEST_F(GiocoTerritori, TwoNamesGiveTwoTrialsWithoutTheLeadingBlankAndAWrongDropCounts) {
    Avvia("RiconosciITerritori", Chiavi("0", "Lazio, Toscana", "0"));
    GestoreRiconosciITerritori* g = Gioco();
    ASSERT_TRUE(g);
    EXPECT_TRUE(ui::Mostrato(g->italia));
    EXPECT_FALSE(ui::Mostrato(g->nazioniEuropee));
    const std::string primo = g->territorio;
    ASSERT_TRUE(primo == "Lazio" || primo == "Toscana") << "[" << primo << "]";
    ASSERT_TRUE(AspettaPin());
    // Wrong: dropped on Umbria; the asked territory lights up all the same.
    PortaSu("I", "Umbria");
    EXPECT_EQ(g->errati, 1);
    EXPECT_EQ(g->corretti, 0);
    EXPECT_TRUE(g->Evidenziato(primo));
    EXPECT_FALSE(g->Evidenziato("Umbria"));
    EXPECT_TRUE(ui::Mostrato(P()->sbagliato));
    EXPECT_FALSE(P()->immagine->enabled);
    EXPECT_EQ(Suonato("Audio/Errato"), 1);
    const std::string secondo = g->territorio;
    EXPECT_NE(secondo, primo);
    EXPECT_TRUE(secondo == "Lazio" || secondo == "Toscana") << "[" << secondo << "]";
    EXPECT_FALSE(P()->collisore->enabled) << "not pressable between the verdict and the reset";
    ASSERT_TRUE(AspettaPin());
    EXPECT_FALSE(ui::Mostrato(P()->sbagliato));
    EXPECT_TRUE(P()->immagine->enabled);
    PortaSu("I", secondo);
    EXPECT_EQ(g->corretti, 1);
    EXPECT_EQ(Suonato("Audio/Corretto"), 1);
    EXPECT_TRUE(ui::Mostrato(P()->successo));
    EXPECT_TRUE(P()->successo->get<ParticleEmitter>()->emitting);
    ASSERT_TRUE(h().wait_for_scene("RiconosciITerritoriParametri"));
    EXPECT_EQ(GestoreRiconosciITerritoriParametri::risultati.value_or(""), "Esercizi corretti: 1/2");
}

TEST_F(GiocoTerritori, ADropInTheSeaCountsNothingAndThePinFliesHomeHalfTransparent) {
    Avvia("RiconosciITerritori", Chiavi("0", "Sardegna, Sicilia", "0"));
    GestoreRiconosciITerritori* g = Gioco();
    ASSERT_TRUE(AspettaPin());
    const std::string chiesto = g->territorio;
    const int speed = Suonato(Pin::kAudioSpeed);
    ASSERT_TRUE(PortaLaPunta({-6, -3}));
    EXPECT_EQ(g->corretti + g->errati, 0);
    EXPECT_EQ(g->territorio, chiesto) << "the same territory stays asked";
    EXPECT_FLOAT_EQ(P()->immagine->color.a, 0.5f);
    EXPECT_TRUE(P()->scia->enabled) << "the return trail";
    EXPECT_EQ(Suonato(Pin::kAudioSpeed), speed + 1);
    EXPECT_FALSE(ui::Mostrato(P()->nuvoletta));
    ASSERT_TRUE(AspettaPin());
    EXPECT_EQ(P()->Posizione(), P()->posizioneiniziale);
    EXPECT_FLOAT_EQ(P()->immagine->color.a, 1);
    EXPECT_FALSE(P()->scia->enabled);
    EXPECT_TRUE(ui::Mostrato(P()->nuvoletta));
    EXPECT_FLOAT_EQ(P()->object()->transform().scale.x, 1);
    // A press and release without a move: home at once, pressable again.
    const Vec2 testa = Schermo(P()->Posizione() + Vec2{0, 0.18f});
    Evento(InputEvent::Type::PointerDown, testa);
    Evento(InputEvent::Type::PointerUp, testa);
    h().frames(1);
    EXPECT_TRUE(P()->collisore->enabled);
    EXPECT_EQ(g->corretti + g->errati, 0);
}

TEST_F(GiocoTerritori, APressBeforeTheFirstResetDoesNothing) {
    Avvia("RiconosciITerritori", Chiavi("0", "Lazio", "0"));
    GestoreRiconosciITerritori* g = Gioco();
    ASSERT_TRUE(g);
    EXPECT_FALSE(P()->collisore->enabled);
    PortaLaPunta(Interno("I", "Lazio"));
    EXPECT_EQ(g->corretti + g->errati, 0);
    EXPECT_FALSE(P()->trascina);
    EXPECT_EQ(P()->Posizione(), P()->posizioneiniziale) << "the pin never moved";
    ASSERT_TRUE(AspettaPin());
    PortaSu("I", "Lazio");
    EXPECT_EQ(g->corretti, 1);
}

TEST_F(GiocoTerritori, TheHintPutsTenOtherNationsOutOfPlayUntilTheNextReset) {
    Avvia("RiconosciITerritori", Chiavi("1", "Tutte", "1"));
    GestoreRiconosciITerritori* g = Gioco();
    ASSERT_TRUE(g);
    EXPECT_FALSE(g->SuggerimentoMostrato()) << "shown only at the reset step";
    ASSERT_TRUE(AspettaPin());
    ASSERT_TRUE(h().wait_for([&] { return g->SuggerimentoMostrato(); }, "the hint button"));
    h().advance(0.6);
    h().tap("Suggerimento");
    const std::string chiesto = g->territorio;
    std::vector<std::string> via;
    for (const std::string& n : g->NazioniEuropee)
        if (!g->Rilevabile(n)) {
            via.push_back(n);
            EXPECT_TRUE(g->Disabilitato(n)) << n << " shows its own picture";
        }
    EXPECT_EQ(via.size(), 10u);
    EXPECT_TRUE(g->Rilevabile(chiesto));
    // A drop on one of them is a drop elsewhere.
    PortaSu("II", via.front());
    EXPECT_EQ(g->corretti + g->errati, 0);
    EXPECT_EQ(g->territorio, chiesto);
    ASSERT_TRUE(AspettaPin());
    PortaSu("II", chiesto);
    EXPECT_EQ(g->corretti, 1);
    ASSERT_TRUE(AspettaPin());
    for (const std::string& n : g->NazioniEuropee) {
        EXPECT_TRUE(g->Rilevabile(n)) << n;
        EXPECT_FALSE(g->Disabilitato(n)) << n;
        EXPECT_FALSE(g->Evidenziato(n)) << n;
    }
}

TEST_F(GiocoTerritori, WithoutHintsTheButtonNeverShows) {
    Avvia("RiconosciITerritori", Chiavi("0", "Europa, Asia", "2"));
    ASSERT_TRUE(AspettaPin());
    h().advance(1);
    EXPECT_FALSE(Gioco()->SuggerimentoMostrato());
}

TEST_F(GiocoTerritori, ThePinNeverRestsAboveFourAndItsTipFollowsTheLatestTouchAcrossABorder) {
    Avvia("RiconosciITerritori", Chiavi("0", "Toscana", "0"));
    ASSERT_TRUE(AspettaPin());
    GestoreRiconosciITerritori* g = Gioco();
    // Up to the top edge of the screen: the pin stays at 4.
    const Vec2 testa = Schermo(P()->Posizione() + Vec2{0, 0.18f});
    Evento(InputEvent::Type::PointerDown, testa);
    Evento(InputEvent::Type::PointerMove, Schermo({0, 4.9f}));
    EXPECT_LE(P()->Posizione().y, 4.f);
    Evento(InputEvent::Type::PointerMove, Schermo({0, 4.95f}));
    EXPECT_LE(P()->Posizione().y, 4.f);
    Evento(InputEvent::Type::PointerUp, Schermo({0, 4.95f}));
    ASSERT_TRUE(AspettaPin());
    // From Lazio into Toscana (their inner points on a line): the record follows into Toscana while Lazio may
    // still be touched, and the drop there is right.
    const Vec2 a = Interno("I", "Lazio"), b = Interno("I", "Toscana");
    ASSERT_TRUE(PortaLaPunta(a, 8, false));
    EXPECT_EQ(P()->punta->territorio, "Lazio");
    EXPECT_TRUE(g->Evidenziato("Lazio"));
    for (int i = 1; i <= 40; ++i)
        Evento(InputEvent::Type::PointerMove, DitoPer(a + (b - a) * (static_cast<float>(i) / 40)));
    EXPECT_EQ(P()->punta->territorio, "Toscana");
    EXPECT_FALSE(g->Evidenziato("Lazio"));
    EXPECT_TRUE(g->Evidenziato("Toscana"));
    Evento(InputEvent::Type::PointerUp, DitoPer(b));
    EXPECT_EQ(g->corretti, 1);
}

TEST_F(GiocoTerritori, ABrokenHandOverGoesBackToTheScreen) {
    for (const auto& chiavi : {Chiavi("0", "Lazio", "3"), Chiavi("0", "Lazio, Atlantide", "0"),
                               Chiavi("0", "Lazio", "1"), std::vector<ChiaveParametro>{{"prompt", "0"}}}) {
        Avvia("RiconosciITerritori", chiavi);
        ASSERT_TRUE(h().wait_for_scene("RiconosciITerritoriParametri"));
        EXPECT_NE(h().wait_for_toast(), "");
    }
}

} // namespace
} // namespace nubio::testing
