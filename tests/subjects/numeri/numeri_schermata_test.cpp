// The balance's parameter screen on the app's harness: the range counters wired to their own rules, the
// class change, the hand-over bytes, the return that keeps the class of the run with its range and shows
// "Risultati" once, and the texts.
#include "numeri_fixture.h"

#include "engine/ui/text.h"
#include "shell/widgets/ui.h"

namespace nubio::testing {
namespace {

using SchermataNumeri = NumeriTest;

std::string Consegna(ShellHarness& h) {
    Object* o = JsonParametri::Trova(h.engine());
    return o ? o->get<Text>()->text : std::string();
}

TEST_F(SchermataNumeri, TheRangeCountersHoldEachOtherInCheck) {
    Avvia("NumeriParametri", {});
    GestoreNumeriParametri* s = Schermata();
    ASSERT_NE(s, nullptr);
    // As it opens: 0..20 under the first class, the buttons agreeing.
    EXPECT_EQ(s->Intervallo(), (numeri::StatoIntervallo{"0", "20", true, false, false, true, 20}));
    h().type("valoreNumeroMinimo", "19");
    EXPECT_EQ(s->Intervallo(), (numeri::StatoIntervallo{"19", "20", true, true, false, true, 20}));
    h().tap("numeroMinimo/Più");
    EXPECT_EQ(s->Intervallo(), (numeri::StatoIntervallo{"20", "20", false, true, false, false, 20}))
        << "one below the maximum: the two are equal and neither moves towards the other";
    h().type("valoreNumeroMassimo", "150");
    EXPECT_EQ(ui::TestoCampo(s->valoreNumeroMassimo), "20") << "the class bounds the maximum";
    // A higher class lets it grow.
    h().app().choose("dropDownClasse", 1);
    EXPECT_EQ(s->numeroMassimo, 100);
    EXPECT_TRUE(h().interactable("numeroMassimo/Più"));
    h().type("valoreNumeroMassimo", "100");
    h().type("valoreNumeroMinimo", "60");
    // Back to the first class: 60..100 becomes 20..20.
    h().app().choose("dropDownClasse", 0);
    EXPECT_EQ(s->Intervallo(), (numeri::StatoIntervallo{"20", "20", false, true, false, false, 20}));
}

TEST_F(SchermataNumeri, TheHandOverAndTheReturnKeepTheClassAndItsRange) {
    Avvia("NumeriParametri", {});
    h().app().choose("dropDownSuggerimento", 1);
    h().app().choose("dropDownClasse", 1);
    h().set_field("valoreNumeroDiEsercizi", "3");
    h().type("valoreNumeroMassimo", "100");
    h().type("valoreNumeroMinimo", "60");
    h().tap("iniziaButton");
    EXPECT_EQ(Consegna(h()),
              "{\"prompt\":\"1\",\"quantità\":\"3\",\"minimoRange\":\"60\",\"massimoRange\":\"100\"}");
    EXPECT_EQ(h().scene(), "Numeri");

    // Back from the run (the hand-over still there, a summary left).
    GestoreNumeriParametri::risultati =
        "Esercizi corretti: 2/3\nOnset medio: 900ms\nTempo di reazione medio: 2100ms";
    h().open("NumeriParametri");
    h().advance(0.2);
    GestoreNumeriParametri* s = Schermata();
    EXPECT_EQ(ui::IndiceScelta(s->Controllo("dropDownClasse")), 1);
    EXPECT_EQ(s->Intervallo(), (numeri::StatoIntervallo{"60", "100", true, true, false, true, 100}));
    EXPECT_EQ(ui::IndiceScelta(s->Controllo("dropDownSuggerimento")), 1);
    EXPECT_EQ(ui::TestoCampo(s->valoreNumeroDiEsercizi), "3");
    EXPECT_TRUE(h().interactable("numeroDiEsercizi/Meno"));
    EXPECT_TRUE(h().visible("PopUp"));
    EXPECT_EQ(h().text("PopUp/Intestazione/Titolo"), "Risultati");
    EXPECT_EQ(h().text("PopUp/Messaggio"),
              "Esercizi corretti: 2/3\nOnset medio: 900ms\nTempo di reazione medio: 2100ms");
    EXPECT_FALSE(GestoreNumeriParametri::risultati);
    EXPECT_EQ(JsonParametri::Trova(h().engine()), nullptr);
    // From the menu again: the first class, no popup.
    Avvia("NumeriParametri", {});
    h().advance(0.2);
    EXPECT_FALSE(h().visible("PopUp"));
    EXPECT_EQ(Schermata()->numeroMassimo, 20);
}

TEST_F(SchermataNumeri, TheTexts) {
    Avvia("NumeriParametri", {});
    h().tap("istruzioniButton");
    h().advance(0.1);
    EXPECT_EQ(h().text("PopUp/Intestazione/Titolo"), "Istruzioni");
    EXPECT_EQ(
        h().text("PopUp/Messaggio"),
        "In questo compito il bambino dovrà trascinare il simbolo matematico corretto nell\u2019apposito "
        "cerchietto presente sulla bilancia.");
    h().tap("PopUp/Intestazione/Chiudi");
    h().advance(0.3);
    h().tap("infoSuggerimentiButton");
    h().advance(0.1);
    EXPECT_EQ(h().text("PopUp/Intestazione/Titolo"), "Informazioni");
    EXPECT_EQ(
        h().text("PopUp/Messaggio"),
        "Richiedendo il suggerimento, durante ogni prova la bilancia penderà verso il numero più grande.");
    bool video = false;
    for (const std::string& e : video_.events())
        video = video || e.find("Numeri.mp4: prepare") != std::string::npos;
    EXPECT_TRUE(video) << "the preview plays Numeri.mp4";
}

} // namespace
} // namespace nubio::testing
