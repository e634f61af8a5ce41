// The preverbal screen: each game's rows and texts, the time window's stepper as press traces (taps, holds,
// a bound that ends a hold, typed values), the trial count, the range steppers, the hand-over of each game
// byte for byte and the scene it opens, an option that is no game, and the return that restores the controls
// with the time's buttons off at their bounds and shows "Risultati" once.
#include "hub/hub_fixture.h"

#include "engine/input.h"
#include "engine/ui/button.h"
#include "games/preverbale/gestore_preverbale.h"
#include "games/preverbale/regole_preverbale.h"
#include "shell/esercizio/stepper_tenuto.h"

namespace nubio::testing {
namespace {

// Tests open the preverbal screen with ApriPreverbale, work its controls through dropdown choices,
// taps and raw pointer events, and then read back what the screen shows. Data crosses between this
// screen and a game in two ways: the hand-over, which some tests pass in and others read out with
// Consegna, and the summary in the static GestorePreverbale::risultati. That static outlives a
// scene, so it is reset before and after each test; otherwise a leftover summary would open the
// popup in a later one. The helpers run a frame after acting so that the screen has reacted before
// it is read.
class Preverbale : public HubTest {
  protected:
    void SetUp() override {
        HubTest::SetUp();
        GestorePreverbale::risultati.reset();
    }
    void TearDown() override {
        HubTest::TearDown();
        GestorePreverbale::risultati.reset();
    }
    // Without a hand-over this is a plain first visit; with one it is the return from a game. The
    // extra frame is far shorter than the popup's 0.05 s delay, so the return test can still look
    // at the screen before the popup opens.
    ShellHarness& ApriPreverbale(const std::vector<ChiaveParametro>* consegna = nullptr) {
        ShellHarness& h = Apri("Preverbale", {}, consegna);
        h.frames(1);
        return h;
    }
    void Scegli(const char* gioco) {
        // The dropdown is set by index, and any name other than "Battery" selects entry 0, Cards.
        h_->app().choose("dropDownListaGiochi", std::string(gioco) == "Battery" ? 1 : 0);
        h_->frames(1);
    }
    // Presses a button, keeps it pressed for `frames` frames, releases it.
    void Premi(const std::string& bottone, int frames) {
        // The result is dereferenced directly, so the button has to be on the screen. It may be
        // disabled, as one press below relies on.
        const Vec2 p = *h_->driver().touch_point(bottone);
        // Move and down are queued before the first frame and the release is queued after the
        // last, so the button is held for exactly `frames` frames. The press traces depend on
        // this, since a single frame separates a tap from a hold.
        h_->engine().input().push(InputEvent::pointer_event(InputEvent::Type::PointerMove, p));
        h_->engine().input().push(InputEvent::pointer_event(InputEvent::Type::PointerDown, p));
        h_->frames(frames);
        h_->engine().input().push(InputEvent::pointer_event(InputEvent::Type::PointerUp, p));
        h_->frames(1);
    }
    std::string Tempo() { return h_->text("valoreTempo/Text"); }
    // Both ends go into one string such as "6..10", so one comparison covers the whole range.
    std::string Intervallo() { return h_->text("testoDa") + ".." + h_->text("testoA"); }
};

TEST_F(Preverbale, EachGameShowsItsRowsAndItsTexts) {
    ShellHarness& h = ApriPreverbale();
    using preverbale::TestiDi;
    const std::string info = "Informazioni";
    // Battery comes twice so that the rows Cards hides are also seen to come back.
    for (const char* gioco : {"Battery", "Cards", "Battery"}) {
        SCOPED_TRACE(gioco);
        Scegli(gioco);
        const bool battery = std::string(gioco) == "Battery";
        const preverbale::Testi* t = TestiDi(gioco);
        EXPECT_EQ(h.visible("rigaDifficoltà"), !battery);
        for (const char* riga : {"rigaDifferenza", "rigaIntervallo", "rigaDimensione"})
            EXPECT_EQ(h.visible(riga), battery) << riga;
        // The shown rows stand one under the other inside the card.
        float sotto = 1e9f;
        int righe = 0;
        for (const char* riga : {"rigaGioco", "rigaDifficoltà", "rigaDifferenza", "rigaIntervallo",
                                 "rigaDimensione", "rigaSuggerimenti", "rigaEsercizi", "rigaTempo"}) {
            if (!h.visible(riga))
                continue;
            ++righe;
            const Rect r = h.find(riga)->world_rect();
            // World y grows upwards, so each shown row must have a lower centre than the one
            // before it. Hidden rows are skipped and leave no entry in the comparison.
            EXPECT_LT(r.center().y, sotto) << riga;
            sotto = r.center().y;
            EXPECT_TRUE(h.find("Impostazioni")->world_rect().contains(r.center())) << riga;
        }
        // Of the eight rows Battery hides only the difficulty, which leaves 7, and Cards hides its
        // three Battery-only rows, which leaves 5.
        EXPECT_EQ(righe, battery ? 7 : 5);
        // Both games keep this text in the same field, livello, though it explains the difference
        // in one and the difficulty in the other.
        EXPECT_EQ(Popup(battery ? "infoDifferenza" : "infoDifficoltà"),
                  std::make_pair(info, std::string(t->livello)));
        EXPECT_EQ(Popup("infoSuggerimentiButton"), std::make_pair(info, std::string(t->suggerimenti)));
        if (battery)
            EXPECT_EQ(Popup("infoDimensione"), std::make_pair(info, std::string(t->dimensione)));
        EXPECT_EQ(Popup("istruzioniButton"),
                  std::make_pair(std::string("Istruzioni"), std::string(t->istruzioni)));
        EXPECT_EQ(Popup("infoTempo"), std::make_pair(info, std::string(preverbale::kInfoTempo)));
        EXPECT_EQ(Video(), std::string(gioco) + ".mp4");
        EXPECT_EQ(h.text("nomeGioco"), gioco);
    }
}

TEST_F(Preverbale, TheTimeWindowAsPressTraces) {
    ShellHarness& h = ApriPreverbale();
    struct Caso {
        const char* nome;
        const char* prima;
        const char* bottone; // "Più", "Meno", or empty to type `scritto`
        int frames;          // frames the button stays pressed
        const char* scritto;
        const char* dopo;
        bool più, meno;
    };
    // At 60 frames a second, a release within 0.5 s counts as a tap worth 100, and a longer press
    // moves by 500 at a time and adds no tap. So 31 frames give 3500, and 62 frames of minus give
    // 3000 - 500 - 500 = 2000. From 700 the first step gives 200 and the second is cut to 100.
    // Typed values are held to 100..12000 without rounding, an empty field counts as 100, and a
    // number too large for an int ends at 12000.
    const Caso casi[] = {
        {"a quick tap adds 100", "3000", "Più", 12, "", "3100", true, true},
        {"a quick tap takes 100", "3000", "Meno", 12, "", "2900", true, true},
        {"30 frames are 0.5 s, not past it: a tap", "3000", "Più", 30, "", "3100", true, true},
        {"just past 0.5 s: one hold step, no tap", "3000", "Più", 31, "", "3500", true, true},
        {"two hold steps", "3000", "Meno", 62, "", "2000", true, true},
        {"a hold from 11000 stops at the bound", "11000", "Più", 120, "", "12000", false, true},
        {"a tap onto the bound", "11900", "Più", 5, "", "12000", false, true},
        {"a hold down to the bound", "700", "Meno", 120, "", "100", true, false},
        {"typed too small", "3000", "", 0, "50", "100", true, false},
        {"typed too large", "3000", "", 0, "15000", "12000", false, true},
        {"typed in range, not rounded", "3000", "", 0, "150", "150", true, true},
        {"typed empty", "3000", "", 0, "", "100", true, false},
        {"typed beyond a whole number", "3000", "", 0, "99999999999", "12000", false, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        h.set_field("valoreTempo", c.prima);
        // The case before may have ended on a bound with a button off. The hold up to 12000, for
        // example, turns off the plus that the next case presses from 11900, so both are switched
        // on again by hand.
        h.find("campoTempo/Più")->get<Button>()->interactable = true;
        h.find("campoTempo/Meno")->get<Button>()->interactable = true;
        const std::string bottone = c.bottone;
        if (!bottone.empty()) {
            Premi("campoTempo/" + bottone, c.frames);
        } else {
            // The field is emptied first so that the typed digits do not join the 3000 already
            // there.
            h.set_field("valoreTempo", "");
            // With nothing to type, a tap on the field still starts an edit, so that there is one
            // to end with the field empty.
            if (*c.scritto)
                h.type("valoreTempo", c.scritto);
            else
                h.tap("valoreTempo");
            h.tap("Titolo"); // the edit ends when the teacher taps elsewhere
        }
        EXPECT_EQ(Tempo(), c.dopo);
        EXPECT_EQ(h.interactable("campoTempo/Più"), c.più);
        EXPECT_EQ(h.interactable("campoTempo/Meno"), c.meno);
        EXPECT_FALSE(Gestore<GestorePreverbale>("GestorePreverbale")->tenutaTempo->Tenuta().Premuto())
            << "no hold is left running";
    }
    // "150" and one minus tap give "100" with the minus off; a disabled button then starts nothing.
    h.set_field("valoreTempo", "");
    h.type("valoreTempo", "150");
    // 150 - 100 would be 50, so the result is held at the lower bound of 100.
    Premi("campoTempo/Meno", 5);
    EXPECT_EQ(Tempo(), "100");
    EXPECT_FALSE(h.interactable("campoTempo/Meno"));
    // 90 frames are 1.5 s, long enough for two hold steps if the button still reacted.
    Premi("campoTempo/Meno", 90);
    EXPECT_EQ(Tempo(), "100");
    // Placed last, this covers the presses of all the cases above as well.
    EXPECT_FALSE(h.app().audio().has_played("Audio/Bottone")) << "the time buttons play no click";
}

TEST_F(Preverbale, TheTrialCountSteps) {
    ApriPreverbale();
    // The check itself is inherited. "Titolo" is the same element that the time test taps to end
    // an edit.
    ControllaStepperProve("Titolo");
}

TEST_F(Preverbale, TheRangeStepsKeepSixToTenInOrder) {
    ShellHarness& h = ApriPreverbale();
    // The range row is shown only for Battery, so the game has to be chosen before its buttons can
    // be tapped.
    Scegli("Battery");
    struct Passo {
        const char* bottone;
        int volte;
        const char* dopo;
        bool piùDa, menoDa, piùA, menoA;
    };
    // From 6..10 as laid out: the outer buttons start off.
    EXPECT_EQ(Intervallo(), "6..10");
    // At 6 the lower end can go no further down, and at 10 the upper end can go no further up.
    EXPECT_FALSE(h.interactable("valoreDa/MenoDa"));
    EXPECT_FALSE(h.interactable("valoreA/PiùA"));
    // Each step starts from the range the one before it left. Raising the lower end twice gives
    // 8..10, and lowering the upper end twice gives 8..8, where both inner buttons go off because
    // the ends may meet but not cross. Moving either end away frees them: 6..8 has both on again.
    // The four flags are plus and minus of the lower end, then plus and minus of the upper end.
    const Passo passi[] = {
        {"valoreDa/PiùDa", 2, "8..10", true, true, false, true},
        {"valoreA/MenoA", 2, "8..8", false, true, true, false},
        {"valoreA/MenoA", 1, "8..8", false, true, true, false}, // disabled: nothing happens
        {"valoreDa/MenoDa", 2, "6..8", true, false, true, true},
        {"valoreA/PiùA", 2, "6..10", true, false, false, true},
    };
    for (const Passo& p : passi) {
        SCOPED_TRACE(std::string(p.bottone) + " x" + std::to_string(p.volte));
        // A button that is off is passed over, so the third step must leave the range and all four
        // buttons as they were.
        for (int i = 0; i < p.volte; ++i)
            if (h.interactable(p.bottone))
                h.tap(p.bottone);
        EXPECT_EQ(Intervallo(), p.dopo);
        EXPECT_EQ(h.interactable("valoreDa/PiùDa"), p.piùDa);
        EXPECT_EQ(h.interactable("valoreDa/MenoDa"), p.menoDa);
        EXPECT_EQ(h.interactable("valoreA/PiùA"), p.piùA);
        EXPECT_EQ(h.interactable("valoreA/MenoA"), p.menoA);
    }
    EXPECT_FALSE(h.app().audio().has_played("Audio/Bottone")) << "the range plays no sound";
}

TEST_F(Preverbale, TheStartHandsOverTheChosenGamesKeysAndOpensIt) {
    {
        ShellHarness& h = ApriPreverbale();
        Scegli("Battery");
        // The index is not the value. Option 2 hands over a difference of 2, while in the return
        // test a difference of 4 selects option 0; both fit 4 minus the index.
        h.app().choose("dropDownDifferenza", 2);
        // One step inwards at each end turns 6..10 into the 7 and 9 expected in the hand-over.
        h.tap("valoreDa/PiùDa");
        h.tap("valoreA/MenoA");
        h.app().choose("dropDownSuggerimento", 1);
        h.app().choose("dropDownDimensioneStimoli", 1);
        h.set_field("valoreNumeroDiEsercizi", "10");
        h.set_field("valoreTempo", "");
        h.type("valoreTempo", "3000");
        h.tap("iniziaButton");
        ASSERT_TRUE(h.wait_for_scene("Battery"));
        // The text is compared whole, so the order of the keys counts too. The last key stores the
        // index of the chosen game, which the return uses to select it again.
        EXPECT_EQ(
            Consegna(),
            R"({"differenza":"2","minNumeroStimoli":"7","maxNumeroStimoli":"9","prompt":"1",)"
            R"("dimensioneStimoli":"1","quantità":"10","tempo":"3000","valueDropDownGiocoScelto":"1"})");
    }
    {
        // No game is chosen here, since a first visit already stands on Cards.
        ShellHarness& h = ApriPreverbale();
        // Unlike the difference, the difficulty is handed over as the index itself.
        h.app().choose("dropDownDifficoltà", 3);
        h.set_field("valoreNumeroDiEsercizi", "12");
        // A typed time is clamped before the start reads it.
        h.set_field("valoreTempo", "");
        h.type("valoreTempo", "40");
        // The edit of the time is still open when the start is tapped, so this tap must first end
        // it and raise 40 to 100, and only then write the hand-over.
        h.tap("iniziaButton");
        ASSERT_TRUE(h.wait_for_scene("Cards"));
        // None of Battery's own keys may appear, and the hint, left alone, is handed over as "0".
        EXPECT_EQ(
            Consegna(),
            R"({"difficoltà":"3","prompt":"0","quantità":"12","tempo":"100","valueDropDownGiocoScelto":"0"})");
    }
}

TEST_F(Preverbale, AnOptionThatIsNoGameStartsNothing) {
    ShellHarness& h = ApriPreverbale();
    // An empty scene is registered under that name, so the start has a real scene it could open
    // and must refuse because the option is no game.
    h.engine().scenes().add("Memory", [](Engine&, Object&) {});
    Dropdown* giochi = h.app().get<Dropdown>("dropDownListaGiochi");
    giochi->set_options({"Cards", "Battery", "Memory"});
    h.app().choose("dropDownListaGiochi", 2);
    h.tap("iniziaButton");
    // A few frames give a scene change time to show, if one had been asked for.
    h.frames(3);
    EXPECT_EQ(h.scene(), "Preverbale");
    EXPECT_EQ(JsonParametri::Trova(h.engine()), nullptr) << "no empty hand-over is written";
}

TEST_F(Preverbale, TheReturnRestoresTheControlsAndTheTimeButtonsAtTheirBounds) {
    struct Caso {
        const char* nome;
        std::vector<ChiaveParametro> consegna;
        // Each case brings its own checks, because the two games restore different controls.
        std::function<void(ShellHarness&)> verifica;
    };
    // The hint and the size option are fixed at "1", so every Battery case expects them restored
    // to option 1. Note the order of the arguments: the time comes before the trial count.
    auto battery = [](const char* d, const char* min, const char* max, const char* tempo,
                      const char* quantità) {
        return std::vector<ChiaveParametro>{{"differenza", d},          {"minNumeroStimoli", min},
                                            {"maxNumeroStimoli", max},  {"prompt", "1"},
                                            {"dimensioneStimoli", "1"}, {"quantità", quantità},
                                            {"tempo", tempo},           {"valueDropDownGiocoScelto", "1"}};
    };
    auto cards = [](const char* tempo) {
        return std::vector<ChiaveParametro>{{"difficoltà", "2"},
                                            {"prompt", "0"},
                                            {"quantità", "5"},
                                            {"tempo", tempo},
                                            {"valueDropDownGiocoScelto", "0"}};
    };
    const Caso casi[] = {
        {"Battery, difference 2, range 8..8, time 12000", battery("2", "8", "8", "12000", "1"),
         [this](ShellHarness& h) {
             EXPECT_EQ(Indice("dropDownDifferenza"), 2);
             EXPECT_EQ(Intervallo(), "8..8");
             // At 8..8 the ends have met, so the two inner buttons must be off as soon as the
             // range is restored, with no tap needed to update them.
             EXPECT_FALSE(h.interactable("valoreDa/PiùDa"));
             EXPECT_FALSE(h.interactable("valoreA/MenoA"));
             EXPECT_TRUE(h.interactable("valoreDa/MenoDa"));
             EXPECT_TRUE(h.interactable("valoreA/PiùA"));
             EXPECT_EQ(Indice("dropDownDimensioneStimoli"), 1);
             EXPECT_EQ(Indice("dropDownSuggerimento"), 1);
             EXPECT_EQ(Tempo(), "12000");
             EXPECT_FALSE(h.interactable("campoTempo/Più"));
             EXPECT_TRUE(h.interactable("campoTempo/Meno"));
             // A count of one trial is its lower bound, so its minus is off; the next case has 7
             // and expects it on.
             EXPECT_FALSE(h.interactable("numeroDiEsercizi/Meno"));
             EXPECT_TRUE(h.visible("rigaIntervallo"));
         }},
        {"Battery, difference 4, time 100", battery("4", "6", "10", "100", "7"),
         [this](ShellHarness& h) {
             // Difference 4 is the first option, so the restored value has to be converted back
             // into an index.
             EXPECT_EQ(Indice("dropDownDifferenza"), 0);
             EXPECT_EQ(Intervallo(), "6..10");
             EXPECT_FALSE(h.interactable("campoTempo/Meno"));
             EXPECT_TRUE(h.interactable("numeroDiEsercizi/Meno"));
             EXPECT_EQ(h.text("valoreNumeroDiEsercizi/Text"), "7");
         }},
        {"Cards at 12000: its \"+\" off, as the trial count's at its bound", cards("12000"),
         [this](ShellHarness& h) {
             EXPECT_EQ(h.text("dropDownListaGiochi/Label"), "Cards");
             EXPECT_EQ(Indice("dropDownDifficoltà"), 2);
             EXPECT_EQ(Tempo(), "12000");
             EXPECT_FALSE(h.interactable("campoTempo/Più"));
             EXPECT_TRUE(h.interactable("campoTempo/Meno"));
             EXPECT_FALSE(h.visible("rigaDifferenza"));
         }},
        {"Cards at 100: its \"-\" off", cards("100"),
         [this](ShellHarness& h) {
             EXPECT_EQ(Tempo(), "100");
             EXPECT_FALSE(h.interactable("campoTempo/Meno"));
             EXPECT_TRUE(h.interactable("campoTempo/Più"));
         }},
        {"Cards at 3000: both on", cards("3000"),
         [this](ShellHarness& h) {
             EXPECT_EQ(Tempo(), "3000");
             EXPECT_TRUE(h.interactable("campoTempo/Meno"));
             EXPECT_TRUE(h.interactable("campoTempo/Più"));
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // This stands in for the summary a finished game leaves behind. It is set again in each
        // pass because opening the screen clears it.
        GestorePreverbale::risultati = "Esercizi corretti: 1/2\nTempo di reazione medio: 1500ms";
        ShellHarness& h = ApriPreverbale(&c.consegna);
        // The checks only read the screen and run no frames, so the popup is still waiting when
        // they are done.
        c.verifica(h);
        EXPECT_EQ(JsonParametri::Trova(h.engine()), nullptr) << "the copy is destroyed";
        EXPECT_FALSE(GestorePreverbale::risultati) << "cleared in the same step";
        EXPECT_FALSE(h.visible("PopUp")) << "the popup waits its 0.05 s";
        // 0.06 s is just past the popup's delay of 0.05 s.
        h.advance(0.06);
        ASSERT_TRUE(h.visible("PopUp"));
        EXPECT_EQ(h.text("PopUp/Intestazione/Titolo"), "Risultati");
        EXPECT_EQ(h.text("PopUp/Messaggio"), "Esercizi corretti: 1/2\nTempo di reazione medio: 1500ms");
    }
    // A visit without a game shows nothing.
    ShellHarness& h = ApriPreverbale();
    // The last case has already used up the summary, and 0.3 s is well past the delay, so a popup
    // that was going to open would be up by now.
    h.advance(0.3);
    EXPECT_FALSE(h.visible("PopUp"));
}

} // namespace
} // namespace nubio::testing
