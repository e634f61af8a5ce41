// The timeline on the app's harness: the slots' order, dealing, drops right, wrong and refused, the
// correction, the hint's schedule and its excluded slot, the summary, the adult's give-up and broken
// hand-overs.
#include "linea_del_tempo_fixture.h"

#include "engine/animation.h"
#include "engine/world/collider.h"
#include "engine/world/world_text.h"
#include "shell/widgets/comando_nascosto.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"

#include <set>

namespace nubio::testing {
namespace {

using GiocoLineaDelTempo = LineaDelTempoTest;
using V = std::vector<std::string>;

V NomiCaselle(GestoreLaLineaDelTempo* g) {
    V v;
    for (Object* c : g->caselle)
        v.push_back(c->name());
    return v;
}

// The slots are the years oldest first, whatever the order of the choice; the date labels show them.
TEST_F(GiocoLineaDelTempo, TheSlotsCarryTheYearsOldestFirst) {
    for (const char* eventi :
         {kQuattro, "morte_di_cesare,caduta_impero_occidente,fondazione_di_roma,scoperta_america"}) {
        SCOPED_TRACE(eventi);
        Avvia("LaLineaDelTempo", Chiavi("0", eventi));
        GestoreLaLineaDelTempo* g = Gioco();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(NomiCaselle(g), (V{"753 a.C.", "44 a.C.", "476", "1.492"}));
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(g->date[i]->get<WorldText>()->text, g->caselle[i]->name());
        // Every card holds one of the four events, each once.
        std::set<std::string> anni;
        for (Object* c : g->cards)
            anni.insert(c->name());
        EXPECT_EQ(anni.size(), 4u);
    }
}

// Four right drops: each card is dealt after "Dorso", judged right, and the summary is 4/4.
TEST_F(GiocoLineaDelTempo, FourRightDropsGiveFourOfFour) {
    Avvia("LaLineaDelTempo", Chiavi("0", kQuattro));
    GestoreLaLineaDelTempo* g = Gioco();
    EXPECT_FALSE(g->ProvaAperta()) << "no card before the dealing clip ends";
    for (int k = 0; k < 4; ++k) {
        Object* c = AspettaCarta();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c, g->cards[static_cast<std::size_t>(3 - k)]) << "dealt from the fourth to the first";
        Posa(c, CasellaDi(c->name()));
        EXPECT_TRUE(c->get<Card>()->posizionato);
        EXPECT_FALSE(c->get<Collider>()->enabled) << "a placed card cannot be taken again";
        EXPECT_NEAR(c->transform().scale.x, GestoreLaLineaDelTempo::kScalaPosata, 1e-4);
        EXPECT_EQ(g->stati[static_cast<std::size_t>(CasellaDi(c->name()))], linea_del_tempo::Stato::Presa);
    }
    ASSERT_TRUE(h().wait_for_scene("LaLineaDelTempoParametri"));
    h().advance(0.3);
    EXPECT_FALSE(GestoreLaLineaDelTempoParametri::risultati) << "shown and cleared on return";
    EXPECT_EQ(h().text("PopUp/Messaggio"), "Esercizi corretti: 4/4");
}

// A wrong drop: the wrong-drop marker shows for 1 s on the slot dropped on, which stays free; the card
// moves onto the slot of its year; the run ends 3/4.
TEST_F(GiocoLineaDelTempo, AWrongDropMovesTheCardToItsSlotAndCountsWrong) {
    Avvia("LaLineaDelTempo", Chiavi("0", kQuattro));
    GestoreLaLineaDelTempo* g = Gioco();
    Object* c = AspettaCarta();
    const std::string anno = c->name();
    const int sbagliata = AltraCasella(anno);
    const int giusta = CasellaDi(anno);
    Posa(c, sbagliata);
    EXPECT_EQ(g->errati, 1);
    EXPECT_TRUE(ui::Mostrato(ui::Figlio(g->caselle[static_cast<std::size_t>(sbagliata)], 0)));
    EXPECT_EQ(g->stati[static_cast<std::size_t>(sbagliata)], linea_del_tempo::Stato::Libera);
    EXPECT_EQ(g->stati[static_cast<std::size_t>(giusta)], linea_del_tempo::Stato::Presa);
    ASSERT_TRUE(h().wait_for([&] { return !g->Spostando(); }, "the correction"));
    EXPECT_FALSE(ui::Mostrato(ui::Figlio(g->caselle[static_cast<std::size_t>(sbagliata)], 0)));
    EXPECT_LT((c->world_position().xy() - g->caselle[static_cast<std::size_t>(giusta)]->world_position().xy())
                  .length(),
              1e-4f);
    EXPECT_NEAR(c->transform().scale.x, GestoreLaLineaDelTempo::kScalaPosata, 1e-4);
    for (int k = 0; k < 3; ++k) {
        Object* d = AspettaCarta();
        ASSERT_NE(d, nullptr);
        Posa(d, CasellaDi(d->name()));
    }
    ASSERT_TRUE(h().wait_for_scene("LaLineaDelTempoParametri"));
    h().advance(0.3);
    EXPECT_EQ(h().text("PopUp/Messaggio"), "Esercizi corretti: 3/4");
}

// A drop away from every slot, on a taken slot or on the excluded one is refused: the card glides back and
// nothing is counted.
TEST_F(GiocoLineaDelTempo, RefusedDropsGlideBackAndCountNothing) {
    Avvia("LaLineaDelTempo", Chiavi("1", kQuattro));
    GestoreLaLineaDelTempo* g = Gioco();
    Object* c = AspettaCarta();
    const Vec2 casa = c->world_position().xy();
    Trascina(c, {0, 1.25f}); // between two slots
    EXPECT_FALSE(c->get<Card>()->posizionato);
    h().advance(1);
    EXPECT_LT((c->world_position().xy() - casa).length(), 1e-4f) << "back home";
    EXPECT_EQ(g->corretti + g->errati, 0);
    // The excluded slot refuses the card.
    h().tap("Suggerimento");
    h().advance(0.5);
    int esclusa = -1;
    for (int i = 0; i < 4; ++i)
        if (g->stati[static_cast<std::size_t>(i)] == linea_del_tempo::Stato::Esclusa)
            esclusa = i;
    ASSERT_GE(esclusa, 0);
    EXPECT_NE(g->caselle[static_cast<std::size_t>(esclusa)]->name(), c->name());
    EXPECT_TRUE(ui::Mostrato(ui::Figlio(g->caselle[static_cast<std::size_t>(esclusa)], 1)));
    Posa(c, esclusa);
    EXPECT_FALSE(c->get<Card>()->posizionato);
    EXPECT_EQ(g->corretti + g->errati, 0);
    h().advance(1);
    // The next judged drop frees it.
    Posa(c, CasellaDi(c->name()));
    EXPECT_EQ(g->corretti, 1);
    EXPECT_EQ(g->stati[static_cast<std::size_t>(esclusa)], linea_del_tempo::Stato::Libera);
    EXPECT_FALSE(ui::Mostrato(ui::Figlio(g->caselle[static_cast<std::size_t>(esclusa)], 1)));
    // A taken slot refuses the next card.
    Object* d = AspettaCarta();
    Posa(d, CasellaDi(c->name()));
    EXPECT_FALSE(d->get<Card>()->posizionato);
    EXPECT_EQ(g->corretti + g->errati, 1);
}

// The hint: offered with the first three cards until used, never with the fourth; used once, never again.
TEST_F(GiocoLineaDelTempo, TheHintComesWithTheFirstThreeCardsUntilUsed) {
    for (int usaAlla : {0, -1}) {
        SCOPED_TRACE(usaAlla);
        Avvia("LaLineaDelTempo", Chiavi("1", kQuattro));
        GestoreLaLineaDelTempo* g = Gioco();
        std::vector<bool> offerto;
        for (int k = 0; k < 4; ++k) {
            Object* c = AspettaCarta();
            h().advance(0.6);
            offerto.push_back(g->SuggerimentoMostrato());
            if (k == usaAlla) {
                h().tap("Suggerimento");
                EXPECT_TRUE(g->suggerimentoGiàRichiesto);
            }
            Posa(c, CasellaDi(c->name()));
        }
        if (usaAlla == 0)
            EXPECT_EQ(offerto, (std::vector<bool>{true, false, false, false}));
        else
            EXPECT_EQ(offerto, (std::vector<bool>{true, true, true, false}));
    }
    // Without hints the button never shows.
    Avvia("LaLineaDelTempo", Chiavi("0", kQuattro));
    for (int k = 0; k < 2; ++k) {
        Object* c = AspettaCarta();
        h().advance(0.6);
        EXPECT_FALSE(Gioco()->SuggerimentoMostrato());
        Posa(c, CasellaDi(c->name()));
    }
}

// Two events of one year: either card is right on either slot of that year.
TEST_F(GiocoLineaDelTempo, EqualYearsMakeTwoSlotsEitherCardFits) {
    // Two events share no year in the table: a table of this test gives two of them "1.000".
    auto& righe = StatoApp::eventiLineaDelTempo.GetRowList();
    for (auto& r : righe)
        if (r.id == "carlo_magno" || r.id == "ottone_imperatore")
            r.anno = "1.000";
    Avvia("LaLineaDelTempo",
          Chiavi("0", "carlo_magno,fondazione_di_roma,ottone_imperatore,scoperta_america"));
    GestoreLaLineaDelTempo* g = Gioco();
    EXPECT_EQ(NomiCaselle(g), (V{"753 a.C.", "1.000", "1.000", "1.492"}));
    for (int k = 0; k < 4; ++k) {
        Object* c = AspettaCarta();
        int casella = -1;
        for (int i = 3; i >= 0; --i) // the later slot of the shared year first
            if (g->caselle[static_cast<std::size_t>(i)]->name() == c->name() &&
                g->stati[static_cast<std::size_t>(i)] == linea_del_tempo::Stato::Libera) {
                casella = i;
                break;
            }
        Posa(c, casella);
    }
    EXPECT_EQ(g->corretti, 4);
}

// The adult's hidden top-edge button opens the give-up popup: "Continua" goes on, "Termina" leaves with
// the cards played so far, and the screen restores and shows them.
TEST_F(GiocoLineaDelTempo, TheHiddenButtonOpensTheGiveUpWithTheCardsSoFar) {
    Avvia("LaLineaDelTempo", Chiavi("0", kQuattro));
    GestoreLaLineaDelTempo* g = Gioco();
    Object* c = AspettaCarta();
    Posa(c, AltraCasella(c->name()));
    ASSERT_TRUE(h().wait_for([&] { return !g->Spostando(); }, "the correction"));
    auto arma = [&] {
        const Vec2 s = h().engine().screen_size();
        std::vector<Vec2> punti;
        for (int i = 0; i <= 12; ++i)
            punti.push_back({s.x * (0.03f + 0.94f * static_cast<float>(i) / 12), s.y * 0.98f});
        ASSERT_TRUE(h().driver().drag(punti));
        h().advance(0.6);
        ASSERT_TRUE(g->comandoNascosto->gesto.attiva);
        h().tap("ScurisciSfondo/LaLineaDelTempoParametri");
        h().advance(0.2);
    };
    arma();
    ASSERT_TRUE(h().visible("popUpRiprova"));
    EXPECT_EQ(h().text("popUpRiprova/Titolo"), "Vuoi terminare l'esercizio?");
    h().tap("popUpRiprova/Riprova");
    h().advance(0.2);
    EXPECT_FALSE(h().visible("popUpRiprova"));
    EXPECT_EQ(h().scene(), "LaLineaDelTempo");
    Object* d = AspettaCarta();
    Posa(d, CasellaDi(d->name()));
    arma();
    ASSERT_TRUE(h().visible("popUpRiprova"));
    h().tap("popUpRiprova/Contenuto/Esci senza salvare");
    ASSERT_TRUE(h().wait_for_scene("LaLineaDelTempoParametri"));
    h().advance(0.3);
    EXPECT_EQ(h().text("PopUp/Messaggio"), "Esercizi corretti: 1/2");
    EXPECT_EQ(h().text("titoloEventiSelezionati"), "Seleziona 4 eventi (4/4)");
}

// A hand-over naming an unknown event, or not four, goes back with the kit's toast.
TEST_F(GiocoLineaDelTempo, ABrokenHandOverGoesBackWithAToast) {
    for (const char* eventi :
         {"lucy,otzi,euro,nessuno", "lucy,otzi,euro", "lucy,otzi,euro,gagarin,colosseo"}) {
        SCOPED_TRACE(eventi);
        Avvia("LaLineaDelTempo", Chiavi("0", eventi));
        ASSERT_TRUE(h().wait_for_scene("LaLineaDelTempoParametri"));
        EXPECT_EQ(h().wait_for_toast(), GestoreParametri::kTestoParametriNonValidi);
    }
}

} // namespace
} // namespace nubio::testing
