// The shop grid's parameter screen on the app's harness: the range buttons from every boundary state, the
// trial counter's typed values, the hand-over bytes, the restore with its button states and the results
// popup once, the texts and the way back.
#include "orientamento_fixture.h"

#include "engine/ui/text.h"
#include "shell/widgets/ui.h"

namespace nubio::testing {
namespace {

using SchermataOrientamento = OrientamentoTest;

// Returns the JSON text carried by the hand-over object, or an empty string when the engine holds
// no such object.
std::string Consegna(ShellHarness& h) {
    Object* o = JsonParametri::Trova(h.engine());
    return o ? o->get<Text>()->text : std::string();
}

// The two ends of the range, then whether each of its four buttons can be pressed. The tables
// below fill this by position, so swapping two of the flags would still compile and quietly change
// what every row expects.
struct Stato {
    int da, a;
    bool piùDa, menoDa, piùA, menoA;
};

// Reads the state from the labels and buttons themselves, so the tests judge what the screen
// shows. std::stoi throws on a label that does not start with a number, which fails the test.
Stato Leggi(GestoreOrientamentoParametri* s) {
    return {std::stoi(ui::LeggiTesto(s->valoreDa)), std::stoi(ui::LeggiTesto(s->valoreA)),
            ui::ÈInteragibile(s->valoreDaPiù),      ui::ÈInteragibile(s->valoreDaMeno),
            ui::ÈInteragibile(s->valoreAPiù),       ui::ÈInteragibile(s->valoreAMeno)};
}

// Compares field by field so that a failure names the button; the caller's SCOPED_TRACE adds which
// case it was.
void Confronta(const Stato& v, const Stato& atteso) {
    EXPECT_EQ(v.da, atteso.da);
    EXPECT_EQ(v.a, atteso.a);
    EXPECT_EQ(v.piùDa, atteso.piùDa) << "PiùDa";
    EXPECT_EQ(v.menoDa, atteso.menoDa) << "MenoDa";
    EXPECT_EQ(v.piùA, atteso.piùA) << "PiùA";
    EXPECT_EQ(v.menoA, atteso.menoA) << "MenoA";
}

// Every button is enabled exactly when its press keeps 1 <= from <= to <= 25, from every boundary state.
TEST_F(SchermataOrientamento, TheRangeButtonsFromEveryBoundaryState) {
    struct Caso {
        int da, a;
        const char* pulsante;
        Stato dopo;
    };
    // Each row is a starting range, one press and the state after it. From 7..8, "PiùDa" makes
    // 8..8: the lower end can no longer rise nor the upper end fall, so "PiùDa" and "MenoA" go off
    // together. From 24..25 the same press gives 25..25, where "PiùA" is off as well because 25 is
    // the limit.
    const std::vector<Caso> casi{
        {4, 8, "PiùDa", {5, 8, true, true, true, true}},
        {7, 8, "PiùDa", {8, 8, false, true, true, false}},
        {8, 8, "PiùDa", {8, 8, false, true, true, false}}, // disabled: nothing changes
        {2, 8, "MenoDa", {1, 8, true, false, true, true}},
        {1, 8, "MenoDa", {1, 8, true, false, true, true}},
        {5, 5, "MenoDa", {4, 5, true, true, true, true}},
        {5, 24, "PiùA", {5, 25, true, true, false, true}},
        {5, 25, "PiùA", {5, 25, true, true, false, true}},
        {5, 5, "PiùA", {5, 6, true, true, true, true}},
        {5, 6, "MenoA", {5, 5, false, true, true, false}},
        {1, 2, "MenoA", {1, 1, false, false, true, false}},
        {24, 25, "PiùDa", {25, 25, false, true, false, false}},
        {1, 1, "PiùA", {1, 2, true, false, true, true}},
        {25, 25, "MenoDa", {24, 25, true, true, false, true}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.da) + ".." + std::to_string(c.a) + " " + c.pulsante);
        // The starting range comes in through the hand-over, so each case begins from a freshly
        // restored screen and owes nothing to the presses of the case before. The prompt and the
        // trial count play no part here.
        Avvia("OrientamentoParametri", Chiavi("0", "10", std::to_string(c.da) + "|" + std::to_string(c.a)));
        GestoreOrientamentoParametri* s = Schermata();
        ASSERT_NE(s, nullptr);
        // The last character tells the groups apart: "PiùDa" and "MenoDa" end in a small 'a',
        // "PiùA" and "MenoA" in a capital one. A button renamed without keeping this would be
        // looked for in the wrong group.
        const std::string gruppo =
            std::string(c.pulsante).back() == 'a' ? "numeroEdificiDa/" : "numeroEdificiA/";
        h().tap(gruppo + c.pulsante);
        Confronta(Leggi(s), c.dopo);
    }
}

// Pressing "PiùDa" up to the upper value disables it and "MenoA" together; "MenoDa" or "PiùA" enables both.
TEST_F(SchermataOrientamento, MeetingTheUpperValueDisablesBothInnerButtons) {
    for (const char* riapre : {"numeroEdificiDa/MenoDa", "numeroEdificiA/PiùA"}) {
        SCOPED_TRACE(riapre);
        Avvia("OrientamentoParametri", {});
        GestoreOrientamentoParametri* s = Schermata();
        Confronta(Leggi(s), {GestoreOrientamentoParametri::kDaIniziale,
                             GestoreOrientamentoParametri::kAIniziale, true, true, true, true});
        // Ten presses are more than needed: the lower end starts at 1 or above, so seven at most
        // bring it to 8. The surplus ones land on a disabled button and must leave 8..8 as it is.
        for (int i = 0; i < 10; ++i)
            h().tap("numeroEdificiDa/PiùDa");
        Confronta(Leggi(s), {8, 8, false, true, true, false});
        // A single press either way opens a gap of one, 7..8 or 8..9, which is enough for both
        // inner buttons to work again.
        h().tap(riapre);
        EXPECT_TRUE(ui::ÈInteragibile(s->valoreDaPiù));
        EXPECT_TRUE(ui::ÈInteragibile(s->valoreAMeno));
    }
}

TEST_F(SchermataOrientamento, TheRestoreSetsEveryButtonFromTheValues) {
    struct Caso {
        const char* quantità;
        const char* edifici;
        bool più, meno;
        Stato stato;
    };
    // The flags after the texts belong to the trial counter, whose minus is off at 1 and plus at
    // 99. In the range, "1|1" leaves just "PiùA" enabled, while "1|25" turns off the two outer
    // buttons and keeps the inner ones.
    const std::vector<Caso> casi{
        {"12", "3|7", true, true, {3, 7, true, true, true, true}},
        {"1", "1|1", true, false, {1, 1, false, false, true, false}},
        {"99", "25|25", false, true, {25, 25, false, true, false, false}},
        {"50", "1|25", true, true, {1, 25, true, false, false, true}},
        {"5", "20|22", true, true, {20, 22, true, true, true, true}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.edifici);
        Avvia("OrientamentoParametri", Chiavi("1", c.quantità, c.edifici));
        GestoreOrientamentoParametri* s = Schermata();
        // The prompt "1" of the hand-over comes back as the choice "Sì".
        EXPECT_EQ(ui::TestoScelta(s->dropDownSuggerimento), "Sì");
        EXPECT_EQ(ui::TestoCampo(s->valoreNumeroDiEsercizi), c.quantità);
        EXPECT_EQ(ui::ÈInteragibile(s->numeroDiEserciziPiù), c.più);
        EXPECT_EQ(ui::ÈInteragibile(s->numeroDiEserciziMeno), c.meno);
        Confronta(Leggi(s), c.stato);
        EXPECT_EQ(JsonParametri::Trova(h().engine()), nullptr) << "the hand-over is destroyed";
    }
}

TEST_F(SchermataOrientamento, TheTrialCounterClampsTypedValues) {
    struct Caso {
        std::string partenza, azione, atteso;
        bool più, meno;
    };
    // A case with an action types the number and presses that button, so 98 becomes 99. A case
    // without one only has its text checked: 150 falls to 99, while 0, -3 and an empty field
    // become 1. Since 42 stays 42, that check clamps without stepping.
    const std::vector<Caso> casi{
        {"98", "Più", "99", false, true}, {"2", "Meno", "1", true, false}, {"150", "", "99", false, true},
        {"100", "", "99", false, true},   {"0", "", "1", true, false},     {"-3", "", "1", true, false},
        {"", "", "1", true, false},       {"42", "", "42", true, true},    {"99", "", "99", false, true},
    };
    Avvia("OrientamentoParametri", {});
    GestoreOrientamentoParametri* s = Schermata();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.partenza + " " + c.azione);
        h().set_field("valoreNumeroDiEsercizi", c.partenza);
        if (c.azione == "Più")
            h().tap("numeroDiEsercizi/Più");
        else if (c.azione == "Meno")
            h().tap("numeroDiEsercizi/Meno");
        else
            s->CambiaNumeroDiEsercizi(true);
        EXPECT_EQ(ui::TestoCampo(s->valoreNumeroDiEsercizi), c.atteso);
        EXPECT_EQ(ui::ÈInteragibile(s->numeroDiEserciziPiù), c.più);
        EXPECT_EQ(ui::ÈInteragibile(s->numeroDiEserciziMeno), c.meno);
        // All cases share one opened screen, so both buttons are enabled again by hand. Otherwise
        // a button left off by one case, such as plus at 99, could swallow the press of a later
        // one.
        ui::Interagibile(s->numeroDiEserciziPiù, true);
        ui::Interagibile(s->numeroDiEserciziMeno, true);
    }
}

// Hints allowed, 12 trials, 3 to 7 shops: three JSON strings in the screen's order.
TEST_F(SchermataOrientamento, TheHandOverBytes) {
    Avvia("OrientamentoParametri", {});
    ui::ScegliIndice(Schermata()->dropDownSuggerimento, 1);
    h().set_field("valoreNumeroDiEsercizi", "12");
    // One press on each minus turns the initial 4..8 into the 3..7 expected below.
    h().tap("numeroEdificiDa/MenoDa");
    h().tap("numeroEdificiA/MenoA");
    h().tap("iniziaButton");
    // The comparison is byte for byte: a different key order, an added space or a number without
    // quotes fails even though the JSON would still parse. No time passes before the scene check
    // that follows, so the hand-over is still there once the exercise scene is current.
    EXPECT_EQ(Consegna(h()), "{\"prompt\":\"1\",\"quantità\":\"12\",\"numeroEdifici\":\"3|7\"}");
    EXPECT_EQ(h().scene(), "Orientamento");
}

TEST_F(SchermataOrientamento, TheResultsShowOnceAndABrokenRangeIsNotRestored) {
    // The results live in a static, so they are set before the screen opens and outlast the change
    // of scene.
    GestoreOrientamentoParametri::risultati =
        "Esercizi corretti: 4/5\nOnset medio: 1200ms\nTempo di reazione medio: 3400ms";
    // "9|4" is reversed and is refused as a whole, leaving both initial ends in place. The trial
    // count in the same hand-over is valid and is still restored, so one bad value does not
    // discard the others.
    Avvia("OrientamentoParametri", Chiavi("0", "5", "9|4"));
    h().advance(0.2);
    EXPECT_TRUE(h().visible("PopUp"));
    EXPECT_EQ(h().text("PopUp/Intestazione/Titolo"), "Risultati");
    EXPECT_EQ(h().text("PopUp/Messaggio"),
              "Esercizi corretti: 4/5\nOnset medio: 1200ms\nTempo di reazione medio: 3400ms");
    // Showing the results empties the static, which is why the second opening below has nothing to
    // show.
    EXPECT_FALSE(GestoreOrientamentoParametri::risultati);
    GestoreOrientamentoParametri* s = Schermata();
    EXPECT_EQ(ui::TestoCampo(s->valoreNumeroDiEsercizi), "5");
    Confronta(Leggi(s), {GestoreOrientamentoParametri::kDaIniziale, GestoreOrientamentoParametri::kAIniziale,
                         true, true, true, true});
    // From the menu again: no popup.
    Avvia("OrientamentoParametri", {});
    h().advance(0.2);
    EXPECT_FALSE(h().visible("PopUp"));
}

TEST_F(SchermataOrientamento, TheInformationTextsThePreviewAndTheWayBack) {
    Avvia("OrientamentoParametri", {});
    struct Caso {
        const char* bottone;
        const char* titolo;
        const char* testo;
    };
    for (const Caso& c :
         {Caso{"infoSuggerimentiButton", "Informazioni",
               "Richiedendo il suggerimento, durante ogni prova si eliminano gli elementi distrattori."},
          Caso{"istruzioniButton", "Istruzioni",
               "In questo compito si presenterà un immagine in alto a destra. Il bambino dovrà cercarla "
               "all\u2019interno della griglia ed indicare le giuste coordinate geografiche."}}) {
        SCOPED_TRACE(c.bottone);
        h().tap(c.bottone);
        h().advance(0.1);
        EXPECT_TRUE(h().visible("PopUp"));
        EXPECT_EQ(h().text("PopUp/Intestazione/Titolo"), c.titolo);
        EXPECT_EQ(h().text("PopUp/Messaggio"), c.testo);
        h().tap("PopUp/Intestazione/Chiudi");
        // The popup has to be gone before the next case taps a button of the screen behind it.
        h().advance(0.25);
        EXPECT_FALSE(h().visible("PopUp"));
    }
    // The prepare event may stand anywhere in the fake player's log, so the whole log is searched
    // and one match is enough.
    bool video = false;
    for (const std::string& e : video_.events())
        video = video || e.find("Orientamento.mp4: prepare") != std::string::npos;
    EXPECT_TRUE(video) << "the preview plays Orientamento.mp4";
    h().tap("indietroButton");
    h().advance(0.1);
    EXPECT_EQ(h().scene(), "DisciplineScolastiche");
}

} // namespace
} // namespace nubio::testing
