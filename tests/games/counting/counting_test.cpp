// The counting screen: its laid-out state, each game's texts and preview, the trial stepper, the two range
// steppers (the enable table of every button, and random presses that never break the ranges), the
// hand-over and the scene of the start, the restore on return with the "Risultati" popup.
#include "counting/chiavi_counting.h"
#include "hub/hub_fixture.h"

#include "games/counting/gestore_counting.h"
#include "games/counting/regole_counting.h"

#include <random>

namespace nubio::testing {
namespace {

// The eight range buttons in a fixed order: start from +/-, start to +/-, model from +/-, model to +/-.
const char* const kBottoni[] = {"PartenzaDa/PiùDa", "PartenzaDa/MenoDa", "PartenzaA/PiùA", "PartenzaA/MenoA",
                                "ModelloDa/PiùDa",  "ModelloDa/MenoDa",  "ModelloA/PiùA",  "ModelloA/MenoA"};
const char* const kValori[] = {"valorePartenzaDa", "valorePartenzaA", "valoreDa", "valoreA"};

class Counting : public HubTest {
  protected:
    void SetUp() override {
        HubTest::SetUp();
        GestoreCounting::risultati.reset();
    }
    void TearDown() override {
        HubTest::TearDown();
        GestoreCounting::risultati.reset();
    }
    ShellHarness& ApriCounting(const std::vector<ChiaveParametro>* consegna = nullptr,
                               std::vector<std::string> giochi = {}) {
        return Apri("Counting", std::move(giochi), consegna);
    }
    // The four values shown, as "a b c d".
    std::string Valori() {
        std::string s;
        for (const char* v : kValori)
            s += (s.empty() ? "" : " ") + h_->text(v);
        return s;
    }
    // The eight buttons' states in kBottoni's order, '1' enabled and '0' disabled.
    std::string Stati() {
        std::string s;
        for (const char* b : kBottoni)
            s += h_->interactable(b) ? '1' : '0';
        return s;
    }
};

TEST_F(Counting, OpensWithItsLaidOutValuesAndTheFirstGamesTextsAndPreview) {
    ShellHarness& h = ApriCounting();
    EXPECT_EQ(Opzioni("dropDownListaGiochi"), (std::vector<std::string>{"Balloons", "Token"}));
    EXPECT_EQ(Valori(), "0 2 3 10");
    // Start from's "Meno", start to's "Più" and model from's "Meno" are off at their bounds.
    EXPECT_EQ(Stati(), "10011011");
    EXPECT_EQ(h.text("valoreNumeroDiEsercizi/Text"), "10");
    EXPECT_EQ(Indice("dropDownSuggerimento"), 0);
    for (int i : {0, 1}) {
        const std::string gioco(counting::kGiochi[static_cast<std::size_t>(i)]);
        SCOPED_TRACE(gioco);
        h.app().choose("dropDownListaGiochi", i);
        const counting::Gioco* g = counting::GiocoDi(gioco);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(Popup("infoSuggerimentiButton"),
                  std::make_pair(std::string("Informazioni"), std::string(g->suggerimenti)));
        EXPECT_EQ(Popup("istruzioniButton"),
                  std::make_pair(std::string("Istruzioni"), std::string(g->istruzioni)));
        EXPECT_EQ(Video(), gioco + ".mp4");
        EXPECT_EQ(h.text("nomeGioco"), gioco);
    }
}

TEST_F(Counting, TheTextsAreTheTeachersOwn) {
    const counting::Gioco* b = counting::GiocoDi("Balloons");
    const counting::Gioco* t = counting::GiocoDi("Token");
    ASSERT_TRUE(b && t);
    EXPECT_EQ(std::string(b->suggerimenti),
              "Richiedendo il suggerimento, per ogni prova una voce dirà il numero di "
              "palloncini totali presenti nel modello.");
    EXPECT_EQ(std::string(t->suggerimenti),
              "Richiedendo il suggerimento, per ogni prova una voce dirà il numero "
              "totale di gettoni presenti nel modello.");
    // Two blanks after "sinistra." in both instructions.
    EXPECT_EQ(
        std::string(b->istruzioni),
        "In questo compito vengono mostrate due serie di palloncini: una a destra (modello) e una a "
        "sinistra.  "
        "Il bambino dovrà gonfiare lo stesso numero di palloncini presenti nel modello, premendo il tasto "
        "verde per terminare la prova.");
    EXPECT_EQ(
        std::string(t->istruzioni),
        "In questo compito vengono mostrate due serie di gettoni: una a destra (modello) e una a sinistra.  "
        "Il bambino dovrà inserire lo stesso numero di gettoni presenti nel modello, premendo il tasto verde "
        "per terminare la prova.");
    EXPECT_EQ(counting::GiocoDi("Cards"), nullptr);
}

TEST_F(Counting, TheTrialStepperStepsAndClamps) {
    ApriCounting();
    ControllaStepperProve("Titolo");
}

// Every row of the range steppers' table: from the values before, a press, then the values and all eight
// buttons (in kBottoni's order) as the table leaves them.
TEST_F(Counting, EachRangeButtonStepsAndSetsItsNeighboursAsTheTableSays) {
    struct Caso {
        const char* partenza;
        const char* modello;
        const char* bottone;
        const char* valori;
        const char* stati;
    };
    const Caso casi[] = {
        // Start from +: its minus comes on; reaching start to switches its plus and start to's minus off.
        {"0|2", "3|10", "PartenzaDa/PiùDa", "1 2 3 10", "11011011"},
        {"1|2", "3|10", "PartenzaDa/PiùDa", "2 2 3 10", "01001011"},
        // Start from -: at 0 its minus goes off; its plus and start to's minus come on.
        {"1|2", "3|10", "PartenzaDa/MenoDa", "0 2 3 10", "10011011"},
        {"2|2", "3|10", "PartenzaDa/MenoDa", "1 2 3 10", "11011011"},
        // Start to +: one below model from it switches itself and model from's minus off.
        {"0|1", "3|10", "PartenzaA/PiùA", "0 2 3 10", "10011011"},
        {"0|0", "3|10", "PartenzaA/PiùA", "0 1 3 10", "10111111"},
        // Start to -: its plus and model from's minus come on; meeting start from switches its minus and
        // start
        // from's plus off.
        {"0|2", "3|10", "PartenzaA/MenoA", "0 1 3 10", "10111111"},
        {"0|1", "3|10", "PartenzaA/MenoA", "0 0 3 10", "00101111"},
        // Model from +: its minus and start to's plus come on; meeting model to switches its plus and model
        // to's minus off.
        {"0|2", "3|10", "ModelloDa/PiùDa", "0 2 4 10", "10111111"},
        {"0|2", "9|10", "ModelloDa/PiùDa", "0 2 10 10", "10110110"},
        // Model from -: one above start to it switches itself and start to's plus off.
        {"0|2", "4|10", "ModelloDa/MenoDa", "0 2 3 10", "10011011"},
        {"0|2", "10|10", "ModelloDa/MenoDa", "0 2 9 10", "10111111"},
        // Model to +: at 20 it switches itself off; its minus and model from's plus come on.
        {"0|2", "3|19", "ModelloA/PiùA", "0 2 3 20", "10011001"},
        {"0|2", "3|3", "ModelloA/PiùA", "0 2 3 4", "10011011"},
        // Model to -: its plus comes on; meeting model from switches its minus and model from's plus off.
        {"0|2", "3|20", "ModelloA/MenoA", "0 2 3 19", "10011011"},
        {"0|2", "3|4", "ModelloA/MenoA", "0 2 3 3", "10010010"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.partenza) + " " + c.modello + " " + c.bottone);
        const std::vector<ChiaveParametro> consegna = ChiaviCounting(c.partenza, c.modello);
        ShellHarness& h = ApriCounting(&consegna);
        h.tap(c.bottone);
        EXPECT_EQ(Valori(), c.valori);
        EXPECT_EQ(Stati(), c.stati);
    }
}

TEST_F(Counting, RandomPressesNeverBreakTheRangesAndTheButtonsAlwaysMatchThem) {
    ShellHarness& h = ApriCounting();
    h.app().audio().clear();
    std::mt19937 gen(13);
    std::uniform_int_distribution<int> quale(0, 7);
    for (int passo = 0; passo < 300; ++passo) {
        const char* b = kBottoni[quale(gen)];
        if (h.interactable(b))
            h.tap(b);
        int v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = std::stoi(h.text(kValori[i]));
        ASSERT_TRUE(0 <= v[0] && v[0] <= v[1] && v[1] < v[2] && v[2] <= v[3] && v[3] <= 20)
            << v[0] << " " << v[1] << " " << v[2] << " " << v[3];
        // Each button is on exactly when its step keeps the ranges in order.
        const std::string atteso = {v[0] < v[1] ? '1' : '0',     v[0] > 0 ? '1' : '0',
                                    v[1] + 1 < v[2] ? '1' : '0', v[1] > v[0] ? '1' : '0',
                                    v[2] < v[3] ? '1' : '0',     v[2] > v[1] + 1 ? '1' : '0',
                                    v[3] < 20 ? '1' : '0',       v[3] > v[2] ? '1' : '0'};
        ASSERT_EQ(Stati(), atteso) << "after " << b;
    }
    EXPECT_FALSE(h.app().audio().has_played("Audio/Bottone")) << "the range steppers make no click";
}

TEST_F(Counting, TheStartHandsOverTheKeysInOrderAndOpensTheChosenGame) {
    // Start range 0 to 2, model range 3 to 20, hints on, 10 trials, the first game.
    ShellHarness& h = ApriCounting(nullptr, {"Balloons", "Token"});
    for (int i = 0; i < 10; ++i)
        h.tap("ModelloA/PiùA");
    h.app().choose("dropDownSuggerimento", 1);
    h.tap("iniziaButton");
    ASSERT_TRUE(h.wait_for_scene("Balloons"));
    EXPECT_EQ(Consegna(), R"({"numeroStimoliPartenza":"0|2","numeroStimoli":"3|20","prompt":"1",)"
                          R"("quantità":"10","valueDropDownGiocoScelto":"0"})");

    ShellHarness& h2 = ApriCounting(nullptr, {"Balloons", "Token"});
    h2.app().choose("dropDownListaGiochi", 1);
    h2.tap("PartenzaA/MenoA");
    h2.set_field("valoreNumeroDiEsercizi", "3");
    h2.tap("iniziaButton");
    ASSERT_TRUE(h2.wait_for_scene("Token"));
    EXPECT_EQ(Consegna(), R"({"numeroStimoliPartenza":"0|1","numeroStimoli":"3|10","prompt":"0",)"
                          R"("quantità":"3","valueDropDownGiocoScelto":"1"})");
}

TEST_F(Counting, TheReturnRestoresTheControlsAndShowsTheSummaryOnce) {
    const std::vector<ChiaveParametro> consegna = ChiaviCounting("1|4", "6|15", "1", "7", "1");
    GestoreCounting::risultati =
        "Esercizi corretti: 5/7\nOnset medio: 800ms\nTempo di reazione medio: 2100ms";
    ShellHarness& h = ApriCounting(&consegna);
    EXPECT_EQ(h.text("dropDownListaGiochi/Label"), "Token");
    EXPECT_EQ(Popup("istruzioniButton").second, counting::GiocoDi("Token")->istruzioni)
        << "the restored game's texts";
    EXPECT_EQ(Video(), "Token.mp4");
    EXPECT_EQ(Valori(), "1 4 6 15");
    EXPECT_EQ(Stati(), "11111111");
    EXPECT_EQ(h.text("valoreNumeroDiEsercizi/Text"), "7");
    EXPECT_TRUE(h.interactable("numeroDiEsercizi/Meno"));
    EXPECT_EQ(Indice("dropDownSuggerimento"), 1);
    EXPECT_EQ(JsonParametri::Trova(h.engine()), nullptr) << "the copy is destroyed";
    EXPECT_FALSE(GestoreCounting::risultati) << "cleared in the same step";

    // The popup with the summary opened 0.05 s after the screen (Popup() above closed it again).
    const std::vector<ChiaveParametro> stessa = consegna;
    GestoreCounting::risultati = "Esercizi corretti: 1/1\nOnset medio: 10ms\nTempo di reazione medio: 20ms";
    ShellHarness& h2 = ApriCounting(&stessa);
    EXPECT_FALSE(h2.visible("PopUp"));
    h2.advance(0.1);
    ASSERT_TRUE(h2.visible("PopUp"));
    EXPECT_EQ(h2.text("PopUp/Intestazione/Titolo"), "Risultati");
    EXPECT_EQ(h2.text("PopUp/Messaggio"),
              "Esercizi corretti: 1/1\nOnset medio: 10ms\nTempo di reazione medio: 20ms");

    // Back without a summary, or from the menu: nothing pops up; from the menu the laid-out values stay.
    ShellHarness& h3 = ApriCounting(&stessa);
    h3.advance(0.3);
    EXPECT_FALSE(h3.visible("PopUp"));
    ShellHarness& h4 = ApriCounting();
    h4.advance(0.3);
    EXPECT_FALSE(h4.visible("PopUp"));
    EXPECT_EQ(Valori(), "0 2 3 10");
}

TEST_F(Counting, ARestoredCountAtABoundSwitchesThatButtonOff) {
    struct Caso {
        const char* quantità;
        bool più, meno;
    };
    for (const Caso& c : {Caso{"99", false, true}, Caso{"1", true, false}, Caso{"50", true, true}}) {
        SCOPED_TRACE(c.quantità);
        const std::vector<ChiaveParametro> consegna = ChiaviCounting("0|2", "3|10", "0", c.quantità);
        ShellHarness& h = ApriCounting(&consegna);
        EXPECT_EQ(h.interactable("numeroDiEsercizi/Più"), c.più);
        EXPECT_EQ(h.interactable("numeroDiEsercizi/Meno"), c.meno);
    }
}

TEST_F(Counting, ABrokenRangeIsLoggedAndTheRestIsRestoredInOrder) {
    // A model range that is no range keeps the laid-out one; a start range reaching into the model range is
    // pulled back into order, so the buttons still match the values.
    const std::vector<ChiaveParametro> consegna = ChiaviCounting("2|5", "x|9", "1", "4", "1");
    ShellHarness& h = ApriCounting(&consegna);
    EXPECT_EQ(Valori(), "2 5 6 10");
    EXPECT_EQ(Stati(), "11011011");
    EXPECT_EQ(h.text("dropDownListaGiochi/Label"), "Token");
    EXPECT_EQ(h.text("valoreNumeroDiEsercizi/Text"), "4");
    EXPECT_NE(h.log_text().find("numeroStimoli: 'x|9' is not two whole numbers"), std::string::npos)
        << h.log_text();
    EXPECT_EQ(JsonParametri::Trova(h.engine()), nullptr);
}

} // namespace
} // namespace nubio::testing
