// The executive-function hub: the family from the menu's last tab, each game's levels, caption, texts and
// preview, the level kept across a game change, the trial stepper, the hand-over and the scene of the start,
// the restore on return with the "Risultati" popup, the popups' timing and the back button.
#include "hub/hub_fixture.h"

#include "engine/ui/button.h"
#include "shell/widgets/scurisci.h"

#include "games/funzione_esecutiva/regole_funzione_esecutiva.h"

namespace nubio::testing {
namespace {

using funzione_esecutiva::GiocoDi;

// Tests of the hub that serves two families of games. The family is not an argument of the scene:
// the hub reads it from the process-wide `ultimoPannelloScelto`, which `HubTest` empties before
// and after every test.
class FunzioneEsecutiva : public HubTest {
  protected:
    ShellHarness& ApriCon(const char* tab, std::vector<std::string> giochi = {},
                          const std::vector<ChiaveParametro>* consegna = nullptr) {
        // Set before `Apri`, which builds the app and opens the scene in one call. `Apri` does not
        // clear the process-wide values, so the family is still there when the hub reads it.
        GestoreAbilitàStrumentali::ultimoPannelloScelto = std::string(tab);
        return Apri("FunzioneEsecutiva", std::move(giochi), consegna);
    }
};

// Goes through both families and both games of each, comparing the screen with the rule table that
// `GiocoDi` looks up by name, so a text changed in the table needs no change here.
TEST_F(FunzioneEsecutiva, EachFamilyShowsItsGamesLevelsCaptionTextsAndPreview) {
    struct Caso {
        const char* tab;
        std::vector<std::string> giochi;
    };
    const Caso casi[] = {{"Memoria di lavoro", {"Ninja", "Plane"}}, {"Attenzione", {"Snowman", "Sweets"}}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tab);
        // Each round builds a new harness and destroys the last one, so the reference is taken
        // again inside the loop.
        ShellHarness& h = ApriCon(c.tab);
        EXPECT_EQ(h.text("titoloFunzioneEsecutiva"), c.tab);
        // Stops the test on a mismatch, since the inner loop chooses by position and expects entry
        // i of the dropdown to be `giochi[i]`.
        ASSERT_EQ(Opzioni("dropDownListaGiochi"), c.giochi);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(c.giochi[i]);
            h.app().choose("dropDownListaGiochi", i);
            h.frames(1);
            const funzione_esecutiva::Gioco* g = GiocoDi(c.giochi[i]);
            // `GiocoDi` gives null for a name it does not know, so this must hold before `g` is
            // read below.
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(Opzioni("dropdownLunghezzaDellaSequenza"),
                      std::vector<std::string>(g->livelli.begin(), g->livelli.end()));
            EXPECT_EQ(h.text("didascaliaLunghezzaDellaSequenza"), g->didascalia);
            // `Popup` also closes what it opened and checks that it is gone, so the three
            // information buttons can be tried one after the other.
            EXPECT_EQ(Popup("infoSuggerimentiButton"),
                      std::make_pair(std::string("Informazioni"), std::string(g->suggerimenti)));
            EXPECT_EQ(Popup("infoLunghezzaDellaSequenzaButton"),
                      std::make_pair(std::string("Informazioni"), std::string(g->livello)));
            EXPECT_EQ(Popup("istruzioniButton"),
                      std::make_pair(std::string("Istruzioni"), std::string(g->istruzioni)));
            // The preview's file name is built from the game's name: "Ninja" plays "Ninja.mp4".
            EXPECT_EQ(Video(), c.giochi[i] + ".mp4");
            EXPECT_EQ(h.text("nomeGioco"), c.giochi[i]);
        }
    }
}

TEST_F(FunzioneEsecutiva, TheTextsKeepTheirExactCharacters) {
    // No-break spaces and the original spellings are part of the texts.
    EXPECT_NE(std::string(GiocoDi("Snowman")->livello).find("attentivi\u00A0selettivi."), std::string::npos);
    // This text spells the word differently from Snowman's above. Making the two alike in the
    // table, or putting an ordinary space for the no-break one, fails the test.
    EXPECT_NE(std::string(GiocoDi("Sweets")->livello).find("attentitivi\u00A0selettivi."), std::string::npos);
    EXPECT_NE(std::string(GiocoDi("Snowman")->istruzioni).find("all'interno\u00A0della\u00A0scatola."),
              std::string::npos);
    EXPECT_NE(std::string(GiocoDi("Sweets")->istruzioni).find("all'interno\u00A0della\u00A0busta."),
              std::string::npos);
    // `rfind` with position 0 can match only at the start, so the text has to begin with these
    // words, not just contain them.
    EXPECT_EQ(std::string(GiocoDi("Ninja")->istruzioni).rfind("In questo compito venogno mostrati", 0), 0u);
    EXPECT_EQ(GiocoDi("Solitario"), nullptr);
}

// The level is kept as a position, not as a value: index 2 reads "4" in the first game's list and
// "6" in the second's.
TEST_F(FunzioneEsecutiva, ChangingTheGameKeepsTheLevelIndex) {
    ShellHarness& h = ApriCon("Memoria di lavoro");
    // No game has been chosen yet, so this list belongs to Ninja, the family's first game.
    h.app().choose("dropdownLunghezzaDellaSequenza", 2);
    EXPECT_EQ(h.text("dropdownLunghezzaDellaSequenza/Label"), "4");
    h.app().choose("dropDownListaGiochi", 1);
    EXPECT_EQ(Indice("dropdownLunghezzaDellaSequenza"), 2);
    EXPECT_EQ(h.text("dropdownLunghezzaDellaSequenza/Label"), "6");
}

TEST_F(FunzioneEsecutiva, TheTrialStepperStepsClampsAndSwitchesItsButtons) {
    // The returned harness is not needed, because the stepper check works on the fixture's own
    // `h_`. The title passed next is a neutral place to tap, which ends the edit of a typed count.
    ApriCon("Memoria di lavoro");
    ControllaStepperProve("titoloFunzioneEsecutiva");
}

TEST_F(FunzioneEsecutiva, TheStartHandsOverExactParametersAndOpensTheGame) {
    ShellHarness& h = ApriCon("Memoria di lavoro", {"Plane"});
    h.app().choose("dropDownListaGiochi", 1);
    h.app().choose("dropdownLunghezzaDellaSequenza", 1);
    h.app().choose("dropDownSuggerimento", 1);
    h.set_field("valoreNumeroDiEsercizi", "12");
    h.tap("iniziaButton");
    ASSERT_TRUE(h.wait_for_scene("Plane"));
    // Every value is handed over as a string, and the dropdowns as indexes: "1" for the level is
    // the second entry, not its label, and "1" for the game is Plane. Only the count, 12, is the
    // number shown on screen.
    EXPECT_EQ(Consegna(),
              R"({"difficoltà":"1","prompt":"1","quantità":"12","valueDropDownGiocoScelto":"1"})");
}

TEST_F(FunzioneEsecutiva, AGameThatIsNotThereYetLogsOneLineAndTheScreenStays) {
    ShellHarness& h = ApriCon("Attenzione");
    // Done after the hub is open because the engine is made by `ApriCon`, and before the start
    // tap, which then finds no scene for Sweets.
    h.engine().scenes().remove("Sweets");
    h.app().choose("dropDownListaGiochi", 1);
    h.tap("iniziaButton");
    // A few frames let any scene change take place before the test states that there was none.
    h.frames(3);
    EXPECT_EQ(h.scene(), "FunzioneEsecutiva");
    EXPECT_EQ(JsonParametri::Trova(h.engine()), nullptr) << "no hand-over is left behind";
    const std::string log = h.log_text();
    EXPECT_NE(log.find("FunzioneEsecutiva: the game 'Sweets' is not there yet"), std::string::npos) << log;
    EXPECT_EQ(log.find("no scene named"), std::string::npos) << "one line, not two";
}

TEST_F(FunzioneEsecutiva, TheReturnRestoresTheControlsAndShowsTheSummaryOnce) {
    // Traced on the Attenzione family: game 1 is Sweets, level 3 is the fourth of its list 25, 32,
    // 50, 70, hints are at index 1 and the count is 7.
    const std::vector<ChiaveParametro> consegna = {
        {"difficoltà", "3"}, {"prompt", "1"}, {"quantità", "7"}, {"valueDropDownGiocoScelto", "1"}};
    // The summary travels apart from the hand-over, in a process-wide value, and has to be there
    // before the hub opens.
    GestoreFunzioneEsecutiva::risultati =
        "Esercizi corretti: 5/7\nOnset medio: 800ms\nTempo di reazione medio: 2100ms";
    ShellHarness& h = ApriCon("Attenzione", {}, &consegna);
    EXPECT_EQ(h.text("dropDownListaGiochi/Label"), "Sweets");
    EXPECT_EQ(Opzioni("dropdownLunghezzaDellaSequenza"), (std::vector<std::string>{"25", "32", "50", "70"}));
    EXPECT_EQ(h.text("dropdownLunghezzaDellaSequenza/Label"), "70");
    EXPECT_EQ(h.text("didascaliaLunghezzaDellaSequenza"), "Numero di stimoli");
    EXPECT_EQ(Indice("dropDownSuggerimento"), 1);
    EXPECT_EQ(h.text("valoreNumeroDiEsercizi/Text"), "7");
    // 7 is above the lower bound of 1, so the minus button must be on after the restore.
    EXPECT_TRUE(h.interactable("numeroDiEsercizi/Meno"));
    EXPECT_EQ(JsonParametri::Trova(h.engine()), nullptr) << "the copy is destroyed";
    EXPECT_FALSE(GestoreFunzioneEsecutiva::risultati) << "cleared in the same step";
    EXPECT_FALSE(h.visible("PopUp")) << "the popup waits its 0.05 s";
    h.advance(0.1);
    ASSERT_TRUE(h.visible("PopUp"));
    EXPECT_EQ(h.text("PopUp/Intestazione/Titolo"), "Risultati");
    EXPECT_EQ(h.text("PopUp/Messaggio"),
              "Esercizi corretti: 5/7\nOnset medio: 800ms\nTempo di reazione medio: 2100ms");

    // The next return without a summary restores and shows nothing.
    ShellHarness& h2 = ApriCon("Attenzione", {}, &consegna);
    // The second `ApriCon` destroyed the harness behind `h`, so only `h2` may be used from here.
    // 0.3 s is well past the 0.05 s a summary would wait.
    h2.advance(0.3);
    EXPECT_FALSE(h2.visible("PopUp"));
    EXPECT_EQ(h2.text("dropDownListaGiochi/Label"), "Sweets");
}

TEST_F(FunzioneEsecutiva, ARestoredCountAtABoundSwitchesThatButtonOff) {
    struct Caso {
        const char* quantità;
        bool più, meno;
    };
    // The count runs from 1 to 99: at 1 only "Più" works, at 99 only "Meno", and 2, just inside,
    // leaves both on.
    const Caso casi[] = {{"1", true, false}, {"99", false, true}, {"2", true, true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.quantità);
        const std::vector<ChiaveParametro> consegna = {{"difficoltà", "0"},
                                                       {"prompt", "0"},
                                                       {"quantità", c.quantità},
                                                       {"valueDropDownGiocoScelto", "0"}};
        ShellHarness& h = ApriCon("Memoria di lavoro", {}, &consegna);
        EXPECT_EQ(h.interactable("numeroDiEsercizi/Più"), c.più);
        EXPECT_EQ(h.interactable("numeroDiEsercizi/Meno"), c.meno);
    }
}

TEST_F(FunzioneEsecutiva, ABrokenHandOverStillGoesAndRestoresWhatItCan) {
    // The key of the chosen game is missing and level 9 is past the end of the list; hints and
    // count are good and must be restored all the same.
    const std::vector<ChiaveParametro> consegna = {{"prompt", "1"}, {"quantità", "4"}, {"difficoltà", "9"}};
    ShellHarness& h = ApriCon("Memoria di lavoro", {}, &consegna);
    EXPECT_EQ(Indice("dropDownSuggerimento"), 1);
    EXPECT_EQ(h.text("valoreNumeroDiEsercizi/Text"), "4");
    // An index out of range is dropped, not clamped: clamping would select the last level instead
    // of leaving the first.
    EXPECT_EQ(Indice("dropdownLunghezzaDellaSequenza"), 0);
    EXPECT_EQ(JsonParametri::Trova(h.engine()), nullptr);
    EXPECT_NE(h.log_text().find("'difficoltà' is out of range"), std::string::npos);
}

TEST_F(FunzioneEsecutiva, PopupsOpenAfter005AndCloseAfter02InOrder) {
    ShellHarness& h = ApriCon("Memoria di lavoro");
    h.tap("buttonInfoGesture");
    EXPECT_FALSE(h.visible("popUpGesture"));
    // 0.06 s is just past the 0.05 s opening delay; the check above runs before it has passed.
    h.advance(0.06);
    EXPECT_TRUE(h.visible("popUpGesture"));
    // The dimmed background goes on and off together with the popup, so both are checked at each
    // end.
    EXPECT_TRUE(h.find("ScurisciSfondo")->get<Scurisci>()->attiva);
    h.tap("popUpGesture/Contenuto/Chiudi");
    h.advance(0.15);
    EXPECT_TRUE(h.visible("popUpGesture")) << "closing waits 0.2 s";
    // Brings the time since the closing tap to at least 0.25 s, past the 0.2 s wait that 0.15 s
    // had not reached.
    h.advance(0.1);
    EXPECT_FALSE(h.visible("popUpGesture"));
    EXPECT_FALSE(h.find("ScurisciSfondo")->get<Scurisci>()->attiva);
}

TEST_F(FunzioneEsecutiva, TheBackButtonOpensTheMenuAfterAShortWait) {
    ShellHarness& h = ApriCon("Memoria di lavoro");
    h.tap("indietroButton");
    // Right after the tap the hub is still the open scene; the menu comes only after the wait.
    EXPECT_EQ(h.scene(), "FunzioneEsecutiva");
    ASSERT_TRUE(h.wait_for_scene("AbilitàStrumentali"));
    EXPECT_EQ(JsonParametri::Trova(h.engine()), nullptr) << "the back button writes nothing";
}

TEST_F(FunzioneEsecutiva, OpenedWithoutAFamilyThereIsNothingToStart) {
    // Calls `Apri` directly, so the family stays empty as `SetUp` left it. With no family there
    // are no games, and the start button must be off.
    ShellHarness& h = Apri("FunzioneEsecutiva");
    EXPECT_TRUE(Opzioni("dropDownListaGiochi").empty());
    EXPECT_FALSE(h.interactable("iniziaButton"));
}

TEST_F(FunzioneEsecutiva, AGameThatCouldNotStartComesBackWithAToast) {
    // The notice is process-wide too: set before the hub opens, shown as a toast, then cleared so
    // that a later opening does not repeat it.
    GestoreParametri::avviso = std::string(GestoreParametri::kTestoParametriNonValidi);
    ShellHarness& h = ApriCon("Memoria di lavoro");
    EXPECT_EQ(h.last_toast(), GestoreParametri::kTestoParametriNonValidi);
    EXPECT_FALSE(GestoreParametri::avviso);
}

} // namespace
} // namespace nubio::testing
