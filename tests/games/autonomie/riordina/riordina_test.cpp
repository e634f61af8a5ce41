// Riordina on the app's harness: a trial through the three rooms (the objects of each room as drawn, the
// onset at the first door and one reaction time per trial, the trial right after the third room), the
// errors that end a trial (a door taken too early or twice, an object that belongs on a sign, a misplaced
// object on the wrong sign) and what is no error (an object released away from the signs, or over a sign
// while another leaves), the hint's glows in every room entered after it, and the record, detail bytes and
// summary back on the autonomy hub.
#include "autonomie/riordina/riordina_fixture.h"

#include "engine/animation.h"
#include "engine/world/collider.h"
#include "engine/world/line.h"
#include "shell/platform/json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace nubio::testing {
namespace {

using riordina::Stanza;

std::vector<int> Ids(const std::vector<Object*>& oggetti) {
    std::vector<int> ids;
    for (Object* o : oggetti)
        ids.push_back(riordina::IdDaImmagine(o->get<Sprite>()->sprite));
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::vector<int> Primi(const std::vector<int>& lista, int n) {
    std::vector<int> v(lista.begin(), lista.begin() + n);
    std::sort(v.begin(), v.end());
    return v;
}

TEST_F(RiordinaTest, ATrialThroughTheThreeRoomsIsRightWithOneOnsetAndOneReactionTime) {
    Avvia(0, 2);
    GestoreRiordina* g = Gioco();
    ASSERT_TRUE(AspettaProva());
    EXPECT_TRUE(Cartello(Stanza::Bagno)->active_self());
    EXPECT_TRUE(Cartello(Stanza::Cucina)->active_self());
    EXPECT_FALSE(Cartello(Stanza::Letto)->active_self())
        << "in the hall the central door leads to the bedroom";
    EXPECT_TRUE(g->stanze[3]->active_self());
    h().advance(0.5);

    // The first door of the trial: any one; the onset stops, the reaction time starts.
    Entra(Stanza::Cucina);
    ASSERT_EQ(g->StanzaAttuale(), Stanza::Cucina);
    EXPECT_EQ(g->listaOnset.size(), 1u);
    EXPECT_GE(g->listaOnset[0], 500);
    EXPECT_TRUE(g->treazioneattivo);
    EXPECT_EQ(g->sfondo->get<Sprite>()->sprite, GestoreRiordina::Sfondo(riordina::Luogo::Cucina));
    EXPECT_EQ(Ids(Oggetti(true)), Primi(g->arrayTargetCucina, 5));
    EXPECT_EQ(Ids(Oggetti(false)), Primi(g->arrayDistrattoreCucina, 3));
    EXPECT_FALSE(Cartello(Stanza::Cucina)->active_self()) << "a room's own sign is parked away";
    for (Object* o : Oggetti(true))
        EXPECT_NE(riordina::StanzaDi(Id(o)), Stanza::Cucina);
    // The objects take the room's eight slots, in a drawn order, and each is at home there.
    std::set<std::pair<float, float>> posti, occupati;
    for (int k = 0; k < 8; ++k)
        posti.insert({riordina::Posto(Stanza::Cucina, k, 8).x, riordina::Posto(Stanza::Cucina, k, 8).y});
    for (Object* o : Oggetti(true)) {
        occupati.insert({o->world_position().x, o->world_position().y});
        EXPECT_EQ(o->get<Oggetto>()->posizioneiniziale, o->world_position().xy());
    }
    for (Object* o : Oggetti(false))
        occupati.insert({o->world_position().x, o->world_position().y});
    EXPECT_EQ(occupati, posti);

    Riordina();
    EXPECT_EQ(g->targetCucina, 0);
    EXPECT_EQ(g->Indice(), 0) << "two rooms still to tidy";
    Entra(Stanza::Letto);
    ASSERT_EQ(g->StanzaAttuale(), Stanza::Letto);
    EXPECT_EQ(g->listaOnset.size(), 1u) << "one onset per trial, whatever the doors";
    Riordina();
    Entra(Stanza::Bagno);
    Riordina();
    ASSERT_TRUE(h().wait_for([&] { return g->Indice() == 1; }, "the trial ends"));
    EXPECT_EQ(g->corretti, 1);
    EXPECT_TRUE(g->correttoUsatoBody[0]);
    EXPECT_EQ(g->listaOnset.size(), 1u);
    EXPECT_EQ(g->listaTreazione.size(), 1u);
    EXPECT_TRUE(g->blur->active_self());
    EXPECT_TRUE(h().app().audio().has_played("Audio/Corretto"));

    // The hall comes back for the next trial, with fresh lists.
    ASSERT_TRUE(AspettaProva());
    EXPECT_FALSE(g->blur->active_self());
    EXPECT_FALSE(g->StanzaAttuale());
    EXPECT_EQ(g->sfondo->get<Sprite>()->sprite, GestoreRiordina::kSfondoIngresso);
    EXPECT_EQ(g->targetBagno + g->targetCucina + g->targetLetto, 15);
}

TEST_F(RiordinaTest, TheObjectsDragMachine) {
    Avvia(1, 1);
    GestoreRiordina* g = Gioco();
    ASSERT_TRUE(AspettaProva());
    Entra(Stanza::Letto);
    Object* o = Oggetti(false)[0];
    Oggetto* pezzo = o->get<Oggetto>();
    const Vec2 casa = pezzo->posizioneiniziale;
    const int prese = static_cast<int>(h().app().audio().played().size());

    // Pressed: its own sound and its trail; dragged: it follows the pointer above the others, growing toward
    // the sides, its height held within 4.3.
    Giù(casa);
    EXPECT_EQ(h().app().audio().played().size(), static_cast<std::size_t>(prese + 1));
    EXPECT_EQ(h().app().audio().played().back().clip, "Audio/Abilità strumentali/Autonomie/Riordina/Prendi");
    struct Punto {
        Vec2 dito;
        Vec2 posizione;
        float scala;
    };
    const Punto punti[] = {{{0, 1}, {0, 1}, 0.75f},
                           {{-4.5f, 2}, {-4.5f, 2}, 0.9f},
                           {{4.25f, 4.9f}, {4.25f, 4.3f}, 0.85f},
                           {{5.5f, -4.8f}, {5.5f, -4.3f}, 1}};
    for (const Punto& p : punti) {
        Muovi(p.dito);
        EXPECT_NEAR(o->world_position().x, p.posizione.x, 1e-3) << p.dito.x;
        EXPECT_NEAR(o->world_position().y, p.posizione.y, 1e-3) << p.dito.y;
        EXPECT_NEAR(o->transform().scale.x, p.scala, 1e-3) << p.dito.x;
        EXPECT_EQ(o->get<Sprite>()->sorting_order, Oggetto::kOrdineTrascinato);
    }
    EXPECT_TRUE(o->get_in_children<Trail>()->enabled);

    // Released between the signs: no error; it flies home, its scale with it, and lands on its place.
    Su({0.5f, -1});
    EXPECT_FALSE(o->get_in_children<Trail>()->enabled);
    h().advance(1);
    EXPECT_EQ(o->world_position().xy(), casa);
    EXPECT_FLOAT_EQ(o->transform().scale.x, 0.8f);
    EXPECT_EQ(o->get<Sprite>()->sorting_order, Oggetto::kOrdineCasa);
    EXPECT_TRUE(g->ProvaAperta());
    EXPECT_EQ(g->errati, 0);
}

// The ways of ending a trial wrong once the first room (the bathroom) is entered.
enum class Errore { AltroCartelloPrimaDelTempo, StanzaGiàVisitata, OggettoCheAppartiene, CucinaSulLetto };

class ErroriRiordina : public RiordinaTest, public ::testing::WithParamInterface<Errore> {
  protected:
    Object* DiStanza(Stanza s) {
        for (Object* o : Oggetti(true))
            if (riordina::StanzaDi(Id(o)) == s)
                return o;
        return nullptr;
    }
    void Sbaglia(Errore e) {
        switch (e) {
        case Errore::AltroCartelloPrimaDelTempo:
            Tocca(Cartello(Stanza::Cucina));
            break;
        case Errore::StanzaGiàVisitata:
            Riordina();
            Entra(Stanza::Cucina);
            Riordina();
            Tocca(Cartello(Stanza::Bagno));
            break;
        case Errore::OggettoCheAppartiene:
            Porta(Oggetti(false)[0], Cartello(Stanza::Cucina));
            break;
        case Errore::CucinaSulLetto:
            Porta(DiStanza(Stanza::Cucina), Cartello(Stanza::Letto));
            break;
        }
    }
};

TEST_P(ErroriRiordina, EndTheTrialWrongAtOnceAndBringTheHallBack) {
    Avvia(0, 2);
    GestoreRiordina* g = Gioco();
    ASSERT_TRUE(AspettaProva());
    Entra(Stanza::Bagno);
    Sbaglia(GetParam());
    h().frames(2);
    EXPECT_EQ(g->errati, 1);
    EXPECT_EQ(g->corretti, 0);
    EXPECT_FALSE(g->correttoUsatoBody[0]);
    EXPECT_EQ(g->listaOnset.size(), 1u);
    EXPECT_EQ(g->listaTreazione.size(), 1u);
    EXPECT_FALSE(g->treazioneattivo) << "the reaction time stops at the error";
    EXPECT_TRUE(g->blur->active_self());
    EXPECT_TRUE(h().app().audio().has_played("Audio/Errato"));
    for (Object* o : g->target)
        EXPECT_FALSE(o->get<Collider>()->enabled) << "nothing can be taken after the error";
    h().advance(1.5);
    for (Object* o : Oggetti(false))
        EXPECT_EQ(o->world_position().xy(), o->get<Oggetto>()->posizioneiniziale) << "every object is home";
    ASSERT_TRUE(AspettaProva());
    EXPECT_FALSE(g->StanzaAttuale());
    EXPECT_FALSE(g->blur->active_self());
    for (Object* o : g->target)
        EXPECT_TRUE(o->get<Collider>()->enabled);
}

std::string NomeErrore(const ::testing::TestParamInfo<Errore>& info) {
    static const char* const kNomi[] = {"AnotherSignBeforeTheRoomIsClear", "BackIntoAVisitedRoom",
                                        "AnObjectThatBelongsOnASign", "AKitchenObjectOnTheBedroomSign"};
    return kNomi[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Casi, ErroriRiordina,
                         ::testing::Values(Errore::AltroCartelloPrimaDelTempo, Errore::StanzaGiàVisitata,
                                           Errore::OggettoCheAppartiene, Errore::CucinaSulLetto),
                         NomeErrore);

TEST_F(RiordinaTest, WhileARightObjectLeavesTheSignsTakeNothing) {
    Avvia(0, 1);
    GestoreRiordina* g = Gioco();
    ASSERT_TRUE(AspettaProva());
    Entra(Stanza::Cucina);
    std::vector<Object*> fuori = Oggetti(true);
    Object* primo = fuori[0];
    Porta(primo, Cartello(*riordina::StanzaDi(Id(primo))));
    EXPECT_TRUE(primo->get<Oggetto>()->posizionato);
    for (Object* s : g->stanze)
        EXPECT_FALSE(s->get<Collider>()->enabled);
    // Another object released over a sign meanwhile is released over no sign: it flies home.
    Object* secondo = fuori[1];
    const Vec2 casa = secondo->get<Oggetto>()->posizioneiniziale;
    const Vec2 cartello = Cartello(*riordina::StanzaDi(Id(secondo)))->world_position().xy();
    Giù(casa);
    Muovi(cartello);
    Su(cartello);
    EXPECT_FALSE(secondo->get<Oggetto>()->posizionato);
    // A tap on a sign does nothing.
    Tocca(Cartello(Stanza::Letto));
    EXPECT_EQ(g->countC2, 0);
    h().advance(1.2);
    EXPECT_FALSE(primo->active_self()) << "the first is gone";
    EXPECT_EQ(secondo->world_position().xy(), casa);
    EXPECT_EQ(g->targetCucina, 4);
    EXPECT_TRUE(g->ProvaAperta());
    EXPECT_EQ(g->errati, 0);
    EXPECT_TRUE(Cartello(Stanza::Bagno)->get<Collider>()->enabled) << "the signs take objects again";
    EXPECT_TRUE(Cartello(Stanza::Letto)->get<Collider>()->enabled);
}

TEST_F(RiordinaTest, TheHintLightsTheMisplacedObjectsInEveryRoomEnteredAfterIt) {
    Avvia(2, 2, true);
    GestoreRiordina* g = Gioco();
    ASSERT_TRUE(AspettaProva());
    h().advance(0.5);
    ASSERT_TRUE(g->SuggerimentoMostrato());
    h().tap("Suggerimento");
    EXPECT_TRUE(g->suggerimentoUsatoBody[0]);
    EXPECT_TRUE(g->attivaSuggerimento);
    for (Stanza s : {Stanza::Letto, Stanza::Bagno, Stanza::Cucina}) {
        Entra(s);
        SCOPED_TRACE(static_cast<int>(s));
        ASSERT_EQ(Oggetti(true).size(), 6u);
        for (Object* o : Oggetti(true)) {
            Object* bagliore = o->child(1);
            EXPECT_TRUE(bagliore->active_self());
            EXPECT_EQ(bagliore->transform().position.xy(), riordina::PosizioneBagliore(Id(o))) << Id(o);
        }
        for (Object* o : Oggetti(false))
            EXPECT_EQ(o->child_count(), 1u) << "an object that belongs has no glow";
        // A placed object's glow goes off with it.
        Object* primo = Oggetti(true)[0];
        Porta(primo, Cartello(*riordina::StanzaDi(Id(primo))));
        EXPECT_FALSE(primo->child(1)->active_self());
        h().advance(1.2);
        Riordina();
    }
    ASSERT_TRUE(h().wait_for([&] { return g->Indice() == 1; }, "the trial ends"));
    EXPECT_EQ(g->corretti, 1);
    ASSERT_TRUE(AspettaProva());
    EXPECT_FALSE(g->attivaSuggerimento);
    Entra(Stanza::Bagno);
    for (Object* o : Oggetti(true))
        EXPECT_FALSE(o->child(1)->active_self()) << "the next trial starts without glows";
    EXPECT_FALSE(g->suggerimentoUsatoBody[1]);
}

TEST_F(RiordinaTest, TheHintButtonNeverShowsAtTheCallThatEndsTheRun) {
    // The back end does not answer: the run stays on its retry popup, the game with it.
    Avvia(0, 1, true);
    GestoreRiordina* g = Gioco();
    ASSERT_TRUE(AspettaProva());
    h().advance(0.5);
    ASSERT_TRUE(g->SuggerimentoMostrato());
    Entra(Stanza::Bagno);
    Tocca(Cartello(Stanza::Cucina));
    ASSERT_TRUE(h().wait_for([&] { return h().visible("popUpRiprova"); }, "the retry popup"));
    EXPECT_TRUE(g->RunFinito());
    EXPECT_FALSE(g->SuggerimentoMostrato());
    Animation* a = h().find("Suggerimento")->get<Animation>();
    EXPECT_FLOAT_EQ(a->speed(GestoreProve::kClipSuggerimento), -1)
        << "hidden when the trial ended, not shown again";
    EXPECT_FALSE(a->is_playing());
    EXPECT_FALSE(h().driver().touch_point("Suggerimento")) << "no size: nothing there to press";
    EXPECT_EQ(g->suggerimentoUsatoBody, std::vector<bool>{false});
}

TEST_F(RiordinaTest, PostsItsRecordAndDetailsAndLeavesTheSummaryOnTheAutonomyHub) {
    Risposte();
    Avvia(3, 2, true);
    GestoreRiordina* g = Gioco();
    // Trial 1, hinted, right through the three rooms.
    ASSERT_TRUE(AspettaProva());
    h().advance(0.5);
    h().tap("Suggerimento");
    for (Stanza s : {Stanza::Bagno, Stanza::Letto, Stanza::Cucina}) {
        Entra(s);
        ASSERT_EQ(Oggetti(true).size() + Oggetti(false).size(), 18u);
        Riordina();
    }
    ASSERT_TRUE(h().wait_for([&] { return g->Indice() == 1; }, "trial 1 ends"));
    // Trial 2: a door too early.
    ASSERT_TRUE(AspettaProva());
    Entra(Stanza::Cucina);
    Tocca(Cartello(Stanza::Bagno));
    g = nullptr;
    ASSERT_TRUE(h().wait_for_scene("Autonomie"));

    const Inviato inv =
        Invio(R"({"userId":"7","quantita":"2","stimoli":"18","suggerimentiConcessi":"True"})");
    const std::vector<int>&o = inv.onset, &t = inv.tr;
    ASSERT_EQ(o.size(), 2u);
    EXPECT_EQ(inv.dettagli,
              std::string("[") +
                  R"({"numEsercizio":"1","suggerimentoUsato":"True","corretto":"True","onset":")" +
                  std::to_string(o[0]) + R"(","tr":")" + std::to_string(t[0]) + R"("},)" +
                  R"({"numEsercizio":"2","suggerimentoUsato":"False","corretto":"False","onset":")" +
                  std::to_string(o[1]) + R"(","tr":")" + std::to_string(t[1]) + R"("}])");
    // The reaction time of the tidy trial covers its three rooms; the wrong one ended at its second tap.
    EXPECT_GT(t[0], 10000);
    EXPECT_GT(t[1], 1000);
    EXPECT_LT(t[1], 1300);
    EXPECT_EQ(GestoreAutonomie::risultati, risultati::Testo({1, 2, &o, &t, risultati::kEsercizi, {}}));
}

} // namespace
} // namespace nubio::testing
