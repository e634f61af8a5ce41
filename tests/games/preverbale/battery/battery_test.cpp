// Battery on the app's harness: what each trial puts in the containers (counts, marks, smaller elements),
// the tap areas on in every trial and only while its window is open, the verdicts with their pictures and
// sounds, the timeout that records exactly the window, the hint, a broken hand-over, and the record and
// detail bytes with the summary back on the preverbal screen.
#include "preverbale/battery/battery_fixture.h"

#include <algorithm>

namespace nubio::testing {
namespace {

// Each test launches the game through Avvia with a hand-over built by Consegna, waits in
// AspettaProva for the tap window, then moves the harness clock and presses containers by
// position. The larger group may stand on either side, so a test asks Target() for its index and
// reaches the other as 1 - Target(). Results are read from the controller's public counters and
// per-trial lists, and in the last test also from the posted bodies. The controller belongs to its
// scene, so it is looked up again after each Avvia, and its lists are copied before the run
// returns to the preverbal screen.
const std::string kCartella = "Immagini/Abilità strumentali/Calcolo/Preverbale/Battery/";

TEST_F(BatteryTest, TheContainersOfATrial) {
    struct Caso {
        int differenza, minimo, massimo, dimensione;
        int target, altro, piccoliTarget, piccoliAltro;
    };
    // Equal minimum and maximum pin the target's count, and the other container holds that count
    // less the difference: 6 - 4 = 2, 10 - 1 = 9, 7 - 2 = 5. With size option 1, half of each
    // container, rounded down, is drawn smaller: 10 gives 5, 9 gives 4, 7 gives 3 and 5 gives 2.
    // With option 0 none is.
    const Caso casi[] = {{4, 6, 6, 0, 6, 2, 0, 0}, {1, 10, 10, 1, 10, 9, 5, 4}, {2, 7, 7, 1, 7, 5, 3, 2}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.target) + " against " + std::to_string(c.altro));
        Avvia(Consegna(c.differenza, c.minimo, c.massimo, "0", c.dimensione, 1, 12000));
        ASSERT_TRUE(AspettaProva());
        GestoreBattery* g = Gioco();
        const int t = Target();
        const std::vector<float> st = Scale(t), sa = Scale(1 - t);
        EXPECT_EQ(static_cast<int>(st.size()), c.target);
        EXPECT_EQ(static_cast<int>(sa.size()), c.altro);
        // std::count compares floats exactly, so a scale that was computed and landed near 0.8
        // would not be counted.
        EXPECT_EQ(std::count(st.begin(), st.end(), 0.8f), c.piccoliTarget);
        EXPECT_EQ(std::count(sa.begin(), sa.end(), 0.8f), c.piccoliAltro);
        // Together with the count at 0.8 this rules out a third size: of 7 elements, 3 are small
        // and 4 must be exactly 1.
        EXPECT_EQ(std::count(st.begin(), st.end(), 1.0f), c.target - c.piccoliTarget)
            << "the others at scale 1";
        EXPECT_EQ(Contenitore(t)->child(0)->name(), "Maggiore");
        EXPECT_EQ(Contenitore(1 - t)->child(0)->name(), "Minore");
        // The target's count is already recorded for the trial while its window is open, before
        // any answer.
        EXPECT_EQ(g->numeroStimoliTargetBody[0], c.target);
        EXPECT_EQ(Mascotte(), kCartella + "Battery2");
    }
}

TEST_F(BatteryTest, TheTapAreasAreOnInEveryTrialOnlyWhileItsWindowIsOpen) {
    Avvia(Consegna(2, 6, 10, "0", 0, 3, 12000));
    GestoreBattery* g = Gioco();
    for (int prova = 0; prova < 3; ++prova) {
        SCOPED_TRACE("trial " + std::to_string(prova + 1));
        // While the drones fly in, a press on a container counts for nothing.
        ASSERT_TRUE(h().wait_for([&] { return Scale(0).size() + Scale(1).size() > 0; }, "the containers"));
        EXPECT_FALSE(g->Toccabile(0));
        EXPECT_FALSE(g->Toccabile(1));
        h().advance(0.3);
        Premi(Contenitore(Target()));
        // Indice counts finished trials, so an early press that was taken as an answer would move
        // it on.
        EXPECT_EQ(g->Indice(), prova);
        ASSERT_TRUE(AspettaProva());
        EXPECT_TRUE(g->Toccabile(0));
        EXPECT_TRUE(g->Toccabile(1));
        h().advance(0.2);
        // Only the middle trial is answered wrongly, which gives the 2 right and 1 wrong checked
        // after the loop.
        Premi(Contenitore(prova == 1 ? 1 - Target() : Target()));
        EXPECT_EQ(g->Indice(), prova + 1);
        EXPECT_FALSE(g->Toccabile(0)) << "off from the outcome on";
        EXPECT_FALSE(g->Toccabile(1));
        // A second press in the same trial changes nothing.
        Premi(Contenitore(Target()));
        EXPECT_EQ(g->Indice(), prova + 1);
    }
    EXPECT_EQ(g->corretti, 2);
    EXPECT_EQ(g->errati, 1);
    // Nine presses were made, three in each trial, and only one of each three may leave a reaction
    // time.
    EXPECT_EQ(g->listaTreazione.size(), 3u);
}

TEST_F(BatteryTest, VerdictsAndTheTimeout) {
    struct Caso {
        const char* come; // "giusto", "sbagliato" or "tempo"
        const char* verdetto;
        const char* mascotte;
        const char* suono;
    };
    const Caso casi[] = {{"giusto", "Corretto", "Battery3", "Audio/Corretto"},
                         {"sbagliato", "Errato", "Battery4", "Audio/Errato"},
                         {"tempo", "Errato", "Battery4", "Audio/Errato"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.come);
        Avvia(Consegna(3, 8, 9, "0", 0, 1, 1100));
        GestoreBattery* g = Gioco();
        ASSERT_TRUE(AspettaProva());
        const std::string come = c.come;
        Object* toccato = nullptr;
        if (come == "tempo") {
            // Nothing is pressed here, so only the end of the 1100 ms window can close the trial.
            ASSERT_TRUE(h().wait_for([&] { return !g->ProvaAperta(); }, "the timeout"));
            EXPECT_EQ(g->listaTreazione, std::vector<int>{1100}) << "exactly the window";
        } else {
            h().advance(0.5);
            toccato = Contenitore(come == "giusto" ? Target() : 1 - Target());
            Premi(toccato);
            // At 60 frames a second a frame lasts about 17 ms, so 20 ms leaves room for the frame
            // in which the press is handled.
            EXPECT_NEAR(g->listaTreazione.at(0), 500, 20);
            EXPECT_TRUE(toccato->get<Animation>()->is_playing(GestoreBattery::kTocco))
                << "the container's own clip";
        }
        EXPECT_EQ(g->corretti, come == "giusto" ? 1 : 0);
        EXPECT_EQ(Verdetto(), kCartella + c.verdetto);
        EXPECT_EQ(Mascotte(), kCartella + c.mascotte);
        // The wrong sound is expected once in both the second and the third case, so the count has
        // to start afresh with each launch.
        EXPECT_EQ(Suonato(c.suono), 1);
        EXPECT_FALSE(g->Toccabile(0));
        EXPECT_FALSE(g->Toccabile(1));
        // Once the containers have flown out, the mascot rests again and every slot is empty.
        h().advance(GestoreBattery::kAttesa + 0.35);
        EXPECT_EQ(Mascotte(), kCartella + "Battery1");
        EXPECT_TRUE(Scale(0).empty() && Scale(1).empty());
    }
}

TEST_F(BatteryTest, TheHintTakesAsManyFromBothContainers) {
    struct Caso {
        int differenza, minimo, massimo;
        std::size_t target, altro;
    };
    // The hint removes the same number from both sides, so the difference survives: 6 and 2 become
    // 5 and 1, 10 and 9 become 6 and 5, 7 and 4 become 5 and 2. The number removed is half the
    // smaller count, rounded down: 1, 4 and 2.
    const Caso casi[] = {{4, 6, 6, 5, 1}, {1, 10, 10, 6, 5}, {3, 7, 7, 5, 2}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.target) + " against " + std::to_string(c.altro));
        Avvia(Consegna(c.differenza, c.minimo, c.massimo, "1", 1, 1, 12000));
        GestoreBattery* g = Gioco();
        ASSERT_TRUE(AspettaProva());
        h().advance(0.5);
        h().tap("Suggerimento");
        EXPECT_TRUE(g->suggerimentoUsatoBody[0]);
        EXPECT_EQ(Scale(Target()).size(), c.target);
        EXPECT_EQ(Scale(1 - Target()).size(), c.altro);
        EXPECT_TRUE(h().app().audio().has_played("Audio/AbilitaStrumentali/Calcolo/Suggerimento"));
        // The target is still the answer.
        Premi(Contenitore(Target()));
        EXPECT_EQ(g->corretti, 1);
    }
}

TEST_F(BatteryTest, ABrokenHandOverGoesBackWithAToast) {
    // Each entry breaks the hand-over in its own way: a difference of 5, a minimum of 5, a minimum
    // above the maximum, a size option of 2, a window one millisecond over 12000, and a list that
    // lacks the size and time keys.
    const std::vector<std::vector<ChiaveParametro>> casi = {Consegna(5, 6, 10, "0", 0, 2, 3000),
                                                            Consegna(2, 5, 10, "0", 0, 2, 3000),
                                                            Consegna(2, 9, 8, "0", 0, 2, 3000),
                                                            Consegna(2, 6, 10, "0", 2, 2, 3000),
                                                            Consegna(2, 6, 10, "0", 0, 2, 12001),
                                                            {{"differenza", "2"},
                                                             {"minNumeroStimoli", "6"},
                                                             {"maxNumeroStimoli", "10"},
                                                             {"prompt", "0"},
                                                             {"quantità", "2"}}};
    for (const auto& c : casi)
        Rifiutata(c);
}

TEST_F(BatteryTest, TheRecordTheDetailsAndTheSummary) {
    struct Caso {
        int dimensione;
        const char* uguale;
    };
    // The record's flag says whether the sizes are equal, so it is the reverse of the option: 0
    // gives "True" and 1 gives "False".
    for (const Caso& c : {Caso{0, "True"}, Caso{1, "False"}}) {
        SCOPED_TRACE(c.uguale);
        Risposte();
        Avvia(Consegna(2, 7, 9, "1", c.dimensione, 2, 3000));
        GestoreBattery* g = Gioco();
        // Trial 1 right in 1200 ms with the hint, trial 2 wrong in 1800 ms.
        ASSERT_TRUE(AspettaProva());
        // The reaction time adds up to 400 ms, then three frames or 50 ms for the hint's tap, then
        // 750 ms: 1200 in all.
        h().advance(0.4);
        h().tap("Suggerimento"); // three frames
        h().advance(0.75);
        Premi(Contenitore(Target()));
        ASSERT_TRUE(AspettaProva());
        h().advance(1.8);
        Premi(Contenitore(1 - Target()));
        // Both lists are copied now because the controller goes away with its scene once the
        // preverbal screen loads.
        const std::vector<int> conteggi = g->numeroStimoliTargetBody;
        const std::vector<int> tr = g->listaTreazione;
        ASSERT_TRUE(h().wait_for_scene("Preverbale"));
        EXPECT_EQ(tr, (std::vector<int>{1200, 1800}));
        const std::vector<std::string> corpi = Inviati();
        ASSERT_EQ(corpi.size(), 2u);
        // The comparison is on the raw text, so key order counts and numbers must be sent as
        // quoted strings.
        EXPECT_EQ(corpi[0], std::string(R"({"userId":"7","quantita":"2","differenza":"2","tempo":"3000",)") +
                                R"("dimensioneStimoliUguale":")" + c.uguale +
                                R"(","suggerimentiConcessi":"True"})");
        // The range 7 to 9 leaves the target's count open, so the expected text takes it from the
        // controller's list.
        EXPECT_EQ(corpi[1],
                  R"([{"numEsercizio":"1","suggerimentoUsato":"True","numStimoliTarget":")" +
                      std::to_string(conteggi[0]) +
                      R"(","corretto":"True","tr":"1200"},{"numEsercizio":"2","suggerimentoUsato":"False",)" +
                      R"("numStimoliTarget":")" + std::to_string(conteggi[1]) +
                      R"(","corretto":"False","tr":"1800"}])");
        // The wrong answer's time is part of the mean: (1200 + 1800) / 2 = 1500.
        EXPECT_EQ(Riepilogo(), "Esercizi corretti: 1/2\nTempo di reazione medio: 1500ms");
    }
}

} // namespace
} // namespace nubio::testing
