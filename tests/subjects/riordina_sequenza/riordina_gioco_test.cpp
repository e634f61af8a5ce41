// The train game of "Riordina la sequenza" on the fake clock: keys in the order to tap, the gate before the
// clocks start, a wrong key's pause, couplings and the train's targets, the hint once per sequence, the
// results, and the hidden exit during a coupling and at the last sequence's end.
#include "riordina_fixture.h"

#include "engine/animation.h"
#include "engine/world/world_text.h"

namespace nubio::testing {
namespace {

namespace r = riordina;

// The tests set up a run through the panel's own controls, then read the manager's public fields
// next to what the screen shows. Time moves only when a helper asks for it, so the delays can be
// checked closely.
class Gioco : public RiordinaTest {
  protected:
    // Level, sequences, items, hints: set on the panel as a teacher would.
    void Prepara(int livello, int sequenze, int item, bool suggerimenti = false, bool discendente = false) {
        // The scene has to be opened before any control can be found. Each call builds a new
        // harness, so object pointers taken earlier must not be kept across it.
        Avvia();
        ui::ScegliIndice(h().find("dropDownClasse"), livello);
        // Index 0 is ascending order and index 1 descending, as the heading tests for "CRESCENTE"
        // and "DECRESCENTE" confirm.
        ui::ScegliIndice(h().find("dropdownOrdinamento"), discendente ? 1 : 0);
        ui::ScegliIndice(h().find("dropDownSuggerimento"), suggerimenti ? 1 : 0);
        h().type("valoreNumeroDiItem", std::to_string(item));
        h().type("valoreNumeroDiEsercizi", std::to_string(sequenze));
    }
    bool Animato(const std::string& tasto) {
        Animation* a = h().find(tasto)->get<Animation>();
        return a->is_playing("AnimazioneSceltaCorretta");
    }
    bool SuggerimentoVisibile() {
        Object* s = h().find("Suggerimento");
        // The hint is judged by its scale and not by whether it is active. It counts as visible
        // above half size, so the tests let 0.5 s pass before they ask.
        return s->transform().scale.x > 0.5f;
    }
    std::string Risultati() { return h().text("PopUp/Messaggio"); }
};

TEST_F(Gioco, TwoSequencesOneRightOneWrongGiveTheResults) {
    Prepara(2, 2, 6);
    std::vector<std::string> prima;
    // The sequences are copied before the game starts, so that the end of the test can show that
    // playing changed neither the list nor the cards on the panel.
    for (int k = 0; k < 2; ++k)
        prima.push_back(G()->lista.listaSequenze[static_cast<std::size_t>(k)]);
    h().tap("iniziaButton");
    EXPECT_FALSE(h().visible("scenaParametri"));
    ASSERT_TRUE(AspettaSequenza());
    EXPECT_EQ(h().text("topOrdinamento/Testo"), "CRESCENTE");
    EXPECT_EQ(G()->listaSequenzaOrdinata, r::SequenzaOrdinata(prima[0], false));
    // The six numbers lie on the keys three and three, in the sequence's own order.
    std::vector<std::string> tasti;
    // The list of keys may contain inactive ones, which are passed over. Child 0 of a key is its
    // label.
    for (Object* t : G()->TastiMostrati())
        if (t->active_self())
            tasti.push_back(ui::LeggiTesto(t->child(0)));
    std::vector<std::string> attese = CarteAttese(prima[0]);
    EXPECT_EQ(tasti, attese);
    TuttoGiusto();
    // The sequence is counted as right with its last tap, before the train leaves, so no time has
    // to pass first.
    EXPECT_EQ(G()->corretti, 1);
    auto& audio = h().app().audio();
    for (const char* suono : {"Audio/DisciplineScolastiche/Matematica/TrenoPartenza",
                              "Audio/DisciplineScolastiche/Matematica/Aggancio", "Audio/Corretto",
                              "Audio/DisciplineScolastiche/Matematica/TrenoArrivo"})
        EXPECT_TRUE(audio.has_played(suono)) << suono;
    // The sixth wagon (child 4) carries the last number; the train went to its fifth coupling.
    std::string ultimo;
    // The expected order holds value texts such as "-0,25", but a wagon shows the card's text. The
    // loop goes back from the last value to its item, which is unambiguous because the values in a
    // sequence are distinct.
    for (const std::string& item : r::Elementi(prima[0]))
        if (r::TestoValore(r::Valore(item)) == G()->listaSequenzaOrdinata.back())
            ultimo = r::TestoCarta(item);
    EXPECT_EQ(G()->treno->child(4)->child(5)->get<WorldText>()->text, ultimo);
    // newPosition is the train's target and not its present place, so it can be checked while the
    // train is still moving. Six numbers need only five couplings, since the first goes on a wagon
    // already in place.
    EXPECT_NEAR(G()->newPosition.x, r::PosizioneTreno(5), 1e-4f);

    // The end of a sequence runs in steps of 2 s. The extra 0.1 s puts the test just past the
    // first one, when the target changes to the far right.
    h().advance(2.1);
    EXPECT_EQ(G()->newPosition.x, GestoreRiordinaLaSequenza::kFuoriDestra) << "a right train leaves right";
    h().advance(2.0);
    EXPECT_FALSE(h().visible("treno"));
    // The texts are cleared while the train is hidden, so the next sequence does not start with
    // old numbers on its wagons.
    EXPECT_TRUE(G()->treno->child(4)->child(5)->get<WorldText>()->text.empty());
    h().advance(2.4); // the third 2 s, then the next train drives in
    ASSERT_TRUE(AspettaSequenza());
    EXPECT_EQ(G()->numeroSequenzaAttuale, 1);
    // Both paths are taken before the tap, while the index still points at the first number. The
    // wrong key is the second number in the order.
    const std::string giusto = Giusto();
    const std::string sbagliato = Sbagliato();
    h().tap(sbagliato);
    EXPECT_FALSE(h().interactable(sbagliato));
    // The two waits lie on either side of the 0.5 s mark: at 0.45 s the right key is still at
    // rest, at 0.55 s its animation plays.
    h().advance(0.45);
    EXPECT_FALSE(Animato(giusto));
    h().advance(0.1);
    EXPECT_TRUE(Animato(giusto)) << "the right key shows itself 0.5 s after a wrong one";
    // The error is counted only when the feedback ends: still 0 at 0.55 s after the tap, and 1 at
    // 2.55 s.
    EXPECT_EQ(G()->errati, 0);
    h().advance(2.0);
    EXPECT_EQ(G()->errati, 1);
    EXPECT_TRUE(h().app().audio().has_played("Audio/Errato"));
    h().advance(2.1);
    EXPECT_EQ(G()->newPosition.x, GestoreRiordinaLaSequenza::kFuoriSinistra)
        << "a wrong train goes back left";
    ASSERT_TRUE(h().wait_for([this] { return h().visible("PopUp"); }, "the results"));
    EXPECT_TRUE(h().visible("scenaParametri"));
    EXPECT_FALSE(h().visible("scenaGioco"));
    EXPECT_EQ(h().text("PopUp/Intestazione/Titolo"), "Risultati");
    // The sizes are asserted before the elements are read. A sequence that ended with a wrong key
    // still records its onset and its reaction time.
    ASSERT_EQ(G()->listaOnset.size(), 2u);
    ASSERT_EQ(G()->listaTreazione.size(), 2u);
    // The expected message is built from the recorded times, so the test checks the averages and
    // the wording without depending on exact milliseconds.
    const std::string atteso = "Esercizi corretti: 1/2\nOnset medio: " +
                               std::to_string((G()->listaOnset[0] + G()->listaOnset[1]) / 2) +
                               "ms\nTempo di reazione medio: " +
                               std::to_string((G()->listaTreazione[0] + G()->listaTreazione[1]) / 2) + "ms";
    EXPECT_EQ(Risultati(), atteso);
    // The wrong sequence's reaction time holds its 2.5 s of feedback.
    EXPECT_GE(G()->listaTreazione[1], 2500);
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(G()->lista.listaSequenze[static_cast<std::size_t>(k)], prima[static_cast<std::size_t>(k)]);
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(Carte(k), CarteAttese(prima[static_cast<std::size_t>(k)]));
}

TEST_F(Gioco, KeysBeforeTheClocksStartDoNotCount) {
    Prepara(0, 1, 3);
    h().tap("iniziaButton");
    ASSERT_TRUE(h().wait_for([this] { return h().visible("tastiera"); }, "the keyboard"));
    h().advance(0.5); // the keyboard has grown into view; its clocks start 0.8 s after it appeared
    ASSERT_FALSE(G()->SequenzaAperta());
    // The order to tap is known before the clocks start, so the key can already be found by its
    // value and tapped too early.
    const std::string giusto = Tasto(G()->listaSequenzaOrdinata[0]);
    h().tap(giusto);
    // The early tap leaves no trace: the index stays at 0, no onset is stored and the key can
    // still be used.
    EXPECT_EQ(G()->indiceNumeroSequenzaAttuale, 0);
    EXPECT_TRUE(G()->listaOnset.empty());
    EXPECT_TRUE(h().interactable(giusto));
    ASSERT_TRUE(AspettaSequenza());
    h().advance(0.3);
    h().tap(giusto);
    ASSERT_EQ(G()->listaOnset.size(), 1u);
    // The onset runs from the opening of the sequence. Counted from the keyboard's appearance it
    // would be about 800 + 300 = 1100 ms. The 100 ms of room allows for whole frames.
    EXPECT_GE(G()->listaOnset[0], 300);
    EXPECT_LT(G()->listaOnset[0], 400);
}

TEST_F(Gioco, TenRightTapsCoupleTenWagonsAndMoveTheTrainStepByStep) {
    Prepara(1, 1, 10);
    h().tap("iniziaButton");
    ASSERT_TRUE(AspettaSequenza());
    const std::size_t n = G()->listaSequenzaOrdinata.size();
    ASSERT_EQ(n, 10u);
    for (std::size_t i = 0; i < n; ++i) {
        ASSERT_TRUE(h().wait_for([this] { return !h().engine().events().input_blocked(); }, "input back"));
        // After i taps there have been i couplings, so the train's target is stop i and the next
        // wagon stands at position i. Before the first tap there is nothing to check.
        if (i > 0) {
            EXPECT_NEAR(G()->newPosition.x, r::PosizioneTreno(static_cast<int>(i)), 1e-4f);
            EXPECT_NEAR(G()->treno->child(9 - i)->transform().position.x,
                        r::PosizioneVagone(static_cast<int>(i)), 1e-4f);
        }
        // The value and its label are read before the tap, because the tap moves the index on to
        // the next number.
        const std::string atteso = G()->listaSequenzaOrdinata[i];
        const std::string testo = ui::LeggiTesto(G()->TastoDi(atteso)->child(0));
        h().tap(Giusto());
        // The wagons are used from the last child backwards: number 0 goes on child 9 and number 9
        // on child 0. The wagon's text is its child 5.
        WorldText* w = G()->treno->child(9 - i)->child(5)->get<WorldText>();
        EXPECT_EQ(w->text, testo);
        // The bar in the label marks a fraction, whose three lines need the tighter spacing on the
        // wagon.
        EXPECT_EQ(w->line_spacing, testo.find("―") != std::string::npos ? 0.6f : 1.0f);
    }
    EXPECT_EQ(G()->corretti, 1);
    for (int k = 0; k < 10; ++k)
        EXPECT_TRUE(G()->treno->child(static_cast<std::size_t>(k))->active_self()) << k;
}

TEST_F(Gioco, OneHintPerSequencePlacesTheNextNumber) {
    Prepara(0, 2, 3, true);
    h().tap("iniziaButton");
    ASSERT_TRUE(AspettaSequenza());
    h().advance(0.5);
    ASSERT_TRUE(SuggerimentoVisibile());
    h().tap("Suggerimento");
    EXPECT_EQ(G()->indiceNumeroSequenzaAttuale, 1) << "the hint places the first number";
    EXPECT_TRUE(G()->listaOnset.empty()) << "a hint records no onset";
    // A number placed by the hint starts a coupling just as a tap does, so input is blocked until
    // the wagon is attached.
    ASSERT_TRUE(h().wait_for([this] { return !h().engine().events().input_blocked(); }, "coupled"));
    h().advance(0.5);
    EXPECT_FALSE(SuggerimentoVisibile()) << "used once, the hint stays away in this sequence";
    h().tap(Giusto());
    ASSERT_TRUE(h().wait_for([this] { return !h().engine().events().input_blocked(); }, "coupled"));
    h().tap(Giusto());
    // Using the hint does not spoil the sequence: it still counts as right once the other two
    // numbers are tapped.
    EXPECT_EQ(G()->corretti, 1);
    // This covers the three steps of 2 s after a finished sequence. What is left of the next
    // train's arrival is waited for below.
    h().advance(6.5);
    ASSERT_TRUE(AspettaSequenza());
    h().advance(0.5);
    EXPECT_TRUE(SuggerimentoVisibile()) << "the next sequence has its own hint";
    h().tap(Giusto());
    ASSERT_TRUE(h().wait_for([this] { return !h().engine().events().input_blocked(); }, "coupled"));
    h().advance(0.5);
    EXPECT_TRUE(SuggerimentoVisibile()) << "an unused hint comes back after each coupling";
}

TEST_F(Gioco, TheExitDuringACouplingLeavesAUsablePanel) {
    Prepara(1, 3, 5);
    const std::vector<std::string> prima{G()->lista.listaSequenze[0], G()->lista.listaSequenze[1],
                                         G()->lista.listaSequenze[2]};
    h().tap("iniziaButton");
    ASSERT_TRUE(AspettaSequenza());
    // The tap is not followed by a wait, so the exit comes while the coupling is still under way.
    h().tap(Giusto());
    ASSERT_TRUE(h().engine().events().input_blocked()) << "a coupling blocks input";
    // The swipe must be recognised although the coupling blocks ordinary input, otherwise an adult
    // could not leave at this moment.
    Swipe();
    ASSERT_TRUE(G()->uscita->gesto.attiva);
    h().tap("GestoreRiordinaLaSequenza");
    h().frames(2);
    EXPECT_TRUE(h().visible("scenaParametri"));
    EXPECT_FALSE(h().visible("scenaGioco"));
    // The interrupted coupling can no longer lift its own block, so leaving has to do it, or the
    // panel would not respond. Both clocks must have stopped too.
    EXPECT_FALSE(h().engine().events().input_blocked());
    EXPECT_FALSE(G()->onsetattivo || G()->treazioneattivo);
    // Eight seconds is longer than the 6 s that follow a finished sequence, so a step left over
    // from the abandoned run would have opened the results by now.
    h().advance(8);
    EXPECT_FALSE(h().visible("PopUp")) << "a run left by the exit shows no results";
    EXPECT_TRUE(h().visible("scenaParametri"));
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Carte(k), CarteAttese(prima[static_cast<std::size_t>(k)]));
    // The panel works and the game starts afresh.
    h().tap(Percorso(2, "Cambia"));
    EXPECT_NE(G()->lista.listaSequenze[2], prima[2]);
    h().tap("iniziaButton");
    ASSERT_TRUE(AspettaSequenza());
    // A new run starts from the first sequence and the first number, with none of the times left
    // from the one that was broken off.
    EXPECT_EQ(G()->numeroSequenzaAttuale, 0);
    EXPECT_EQ(G()->indiceNumeroSequenzaAttuale, 0);
    EXPECT_TRUE(G()->listaOnset.empty());
}

TEST_F(Gioco, AnExitRevealedAsTheLastSequenceEndsStillShowsTheResults) {
    Prepara(0, 1, 3);
    h().tap("iniziaButton");
    ASSERT_TRUE(AspettaSequenza());
    TuttoGiusto();
    // At 4.5 s after the last tap the train is already hidden and the final 2 s step is running,
    // so the exit is revealed just before the results are due.
    h().advance(4.5);
    Swipe();
    ASSERT_TRUE(G()->uscita->gesto.attiva);
    ASSERT_TRUE(h().wait_for([this] { return h().visible("PopUp"); }, "the results"));
    // The exit was revealed but not tapped. Showing the results must withdraw it, or it would stay
    // active over the panel.
    EXPECT_FALSE(G()->uscita->gesto.attiva);
    EXPECT_TRUE(h().visible("scenaParametri"));
    // The first 24 characters reach just past the line break. The times that follow differ with
    // the timing and are left out.
    EXPECT_EQ(Risultati().substr(0, 24), "Esercizi corretti: 1/1\nO");
}

// Each frame the train closes 1.3 x dt of its way and every wheel turns by -1.5 degrees times its speed.
TEST_F(Gioco, TheTrainEasesToItsTargetAndItsWheelsTurnWithItsSpeed) {
    Prepara(0, 1, 3);
    h().tap("iniziaButton");
    h().frames(2);
    ASSERT_GE(G()->ruote.size(), 23u);
    Object* ruota = G()->ruote.front();
    // The delta is read before the extra frame, on the understanding that the fake clock gives the
    // next frame the same length.
    const double dt = h().engine().clock().delta();
    const float x0 = G()->treno->transform().position.x;
    const float r0 = ruota->transform().rotation.z;
    h().frames(1);
    const float x1 = G()->treno->transform().position.x;
    // With 10 units to go and a frame of 0.02 s the train moves 10 x 0.02 x 1.3 = 0.26. The step
    // shrinks with the distance, so the train slows down as it arrives.
    EXPECT_NEAR(x1 - x0, (r::PosizioneTreno(0) - x0) * static_cast<float>(dt) * 1.3f, 1e-4f);
    // The turn depends on speed and is not scaled by the frame time again: 0.26 in 0.02 s is a
    // speed of 13, which gives -19.5 degrees in that frame.
    EXPECT_NEAR(ruota->transform().rotation.z - r0, -1.5f * (x1 - x0) / static_cast<float>(dt), 1e-2f);
    EXPECT_LT(ruota->transform().rotation.z - r0, 0) << "a train going right turns its wheels clockwise";
}

TEST_F(Gioco, DescendingOrderPutsTheLargerNegativeFirst) {
    Prepara(2, 1, 3, false, true);
    // The drawn sequence is replaced before the game starts, so the test has fixed numbers, among
    // them a negative fraction.
    G()->lista.listaSequenze[0] = "-3 -1/4 7";
    h().tap("iniziaButton");
    ASSERT_TRUE(AspettaSequenza());
    EXPECT_EQ(h().text("topOrdinamento/Testo"), "DECRESCENTE");
    EXPECT_EQ(G()->listaSequenzaOrdinata, (std::vector<std::string>{"7", "-0,25", "-3"}));
    h().tap(Tasto("7"));
    ASSERT_TRUE(h().wait_for([this] { return !h().engine().events().input_blocked(); }, "coupled"));
    h().tap(Tasto("-0,25"));
    // The key is looked up by its value "-0,25", but the wagon shows the number as its card does,
    // as a fraction with the sign beside the bar. Child 8 carries the second number.
    EXPECT_EQ(G()->treno->child(8)->child(5)->get<WorldText>()->text, "   1\n- ―\n   4");
    ASSERT_TRUE(h().wait_for([this] { return !h().engine().events().input_blocked(); }, "coupled"));
    h().tap(Tasto("-3"));
    EXPECT_EQ(G()->corretti, 1);
}

} // namespace
} // namespace nubio::testing
