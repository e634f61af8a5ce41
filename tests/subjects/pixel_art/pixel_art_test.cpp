// The pixel-art chooser and exercise on the app's harness: the preview follows the dropdown, the start waits
// for the chosen model, a read that ends late is dropped, painting by taps and drags, both verdicts and the
// way back, and a model that cannot be read.
#include "pixel_art_fixture.h"

#include "engine/ui/image.h"
#include "shell/widgets/ui.h"

namespace nubio::testing {
namespace {

// Returns the popup's message, its second child, or an empty string while the popup is hidden. An
// empty result therefore stands for "no popup" in the tests below.
std::string TestoPopup(ShellHarness& h) {
    Object* popup = h.find("PopUp");
    return popup->active_in_hierarchy() ? ui::LeggiTesto(ui::Figlio(popup, 1)) : std::string();
}

TEST_F(PixelArtTest, ThePreviewShowsModelZeroThenFollowsTheDropdown) {
    Avvia("PixelArtParametri");
    AspettaLetture();
    EXPECT_EQ(Anteprima(), Modello("0"));
    EXPECT_EQ(GestorePixelArt::immagine, "0");
    EXPECT_TRUE(Scelta()->AnteprimaPronta());
    ASSERT_TRUE(h().driver().choose("Disegni", 5).ok());
    EXPECT_EQ(GestorePixelArt::immagine, "5") << "the name is taken before the read";
    AspettaLetture();
    EXPECT_EQ(Anteprima(), Modello("5"));
    // Guards the check above: if the two models were alike, a preview that never changed would
    // pass it.
    EXPECT_NE(Modello("5"), Modello("0"));
}

TEST_F(PixelArtTest, StartOpensTheExerciseOnTheChosenModelWithAWhiteGridAndBrush) {
    Avvia("PixelArtParametri");
    AspettaLetture();
    ASSERT_TRUE(h().driver().choose("Disegni", 3).ok());
    AspettaLetture();
    h().tap("iniziaButton");
    ASSERT_TRUE(h().wait_for_scene("PixelArt"));
    // The exercise scene starts a read of its own, separate from the chooser's, so it needs a wait
    // of its own.
    AspettaLetture();
    ASSERT_TRUE(Esercizio()->ModelloPronto());
    EXPECT_EQ(GestorePixelArt::ColoriDi(h().find("Esempio")), Modello("3"));
    // The grid is 16 by 16, hence 256 cells, all in the palette's first colour, which is the
    // white.
    EXPECT_EQ(GestorePixelArt::ColoriDi(h().find("Quadro")),
              pixel_art::Celle(256, pixel_art::Palette().front()));
    EXPECT_EQ(Esercizio()->coloreScelto, (Color{1, 1, 1, 1}));
    Object* velo = h().find("ScurisciSfondo");
    ASSERT_GT(velo->child_count(), 0u);
    EXPECT_EQ(velo->child(0)->name(), "PixelArtParametri")
        << "the adult's hidden button leads to the chooser";
}

TEST_F(PixelArtTest, StartIsWithheldWhileTheChosenModelHasNotArrived) {
    Avvia("PixelArtParametri");
    AspettaLetture();
    // The missing model is requested directly, past the dropdown, so that its read fails.
    Scelta()->CaricaAnteprima("assente");
    AspettaLetture();
    EXPECT_FALSE(Scelta()->AnteprimaPronta());
    EXPECT_EQ(Anteprima(), Modello("0")) << "a failed read leaves the preview as it was";
    h().tap("iniziaButton");
    h().advance(0.2);
    EXPECT_EQ(h().scene(), "PixelArtParametri");
    EXPECT_NE(h().log_text().find("PixelArt/assente.png"), std::string::npos);
}

TEST_F(PixelArtTest, AReadEndingAfterAnotherModelWasChosenIsDropped) {
    Avvia("PixelArtParametri");
    AspettaLetture();
    // No wait stands between the two requests, so the second replaces the first while its read may
    // still be running. The second must be one that fails: a good model would overwrite the
    // preview and hide whether model 5 had been shown. The wait below covers both reads.
    Scelta()->CaricaAnteprima("5");
    Scelta()->CaricaAnteprima("assente");
    AspettaLetture();
    EXPECT_EQ(Anteprima(), Modello("0")) << "model 5 arrived after the later request and was not shown";
    EXPECT_FALSE(Scelta()->AnteprimaPronta()) << "nor taken as the model to start";
}

TEST_F(PixelArtTest, ADragAlongARowPaintsItsSixteenCellsInTheBrushColour) {
    // The name is set before the scene opens, because the exercise takes its model from this
    // static.
    GestorePixelArt::immagine = "0";
    Avvia("PixelArt");
    AspettaLetture();
    const Color rosso = pixel_art::Palette()[2];
    h().tap("Tavolozza/Colore2");
    EXPECT_EQ(Esercizio()->coloreScelto, rosso);
    EXPECT_EQ(h().find("puntaPennello")->get<Image>()->color, rosso);
    // The drag passes through one point in each cell of row 7; rows 6 and 8 are checked afterwards
    // for paint that spilled over.
    std::vector<Vec2> punti;
    for (int c = 0; c < 16; ++c)
        punti.push_back(Punto(7, c));
    ASSERT_TRUE(h().driver().drag(punti).ok());
    for (int c = 0; c < 16; ++c) {
        EXPECT_EQ(ColoreCella("Quadro", 7, c), rosso) << "cell " << c;
        EXPECT_EQ(ColoreCella("Quadro", 6, c), pixel_art::Palette().front());
        EXPECT_EQ(ColoreCella("Quadro", 8, c), pixel_art::Palette().front());
    }
    // A tap paints one cell in the colour picked last.
    h().tap("Tavolozza/Colore7");
    h().tap("Quadro/Riga0/0");
    EXPECT_EQ(ColoreCella("Quadro", 0, 0), pixel_art::Palette()[7]);
    EXPECT_EQ(ColoreCella("Quadro", 0, 1), pixel_art::Palette().front());
}

TEST_F(PixelArtTest, ACopyPaintedRightIsCorrectAndAnUnpaintedOneWrongAndTheChooserShowsZeroAgain) {
    Avvia("PixelArtParametri");
    AspettaLetture();
    ASSERT_TRUE(h().driver().choose("Disegni", 1).ok());
    AspettaLetture();
    h().tap("iniziaButton");
    ASSERT_TRUE(h().wait_for_scene("PixelArt"));
    AspettaLetture();
    Dipingi(Modello("1"));
    // The grid is compared before finishing, so a fault in the painting is not mistaken for one in
    // the verdict.
    EXPECT_EQ(GestorePixelArt::ColoriDi(h().find("Quadro")), Modello("1"));
    h().tap("fineButton");
    ASSERT_TRUE(h().wait_for_scene("PixelArtParametri"));
    h().advance(0.3);
    EXPECT_EQ(TestoPopup(h()), "Esercizio svolto in modo corretto");
    EXPECT_FALSE(GestorePixelArtParametri::risultati.has_value()) << "shown once, then cleared";
    AspettaLetture();
    EXPECT_EQ(Anteprima(), Modello("0"));
    // Model 1 was just copied, yet the chooser is back on "0", so the next start without a choice
    // opens model 0.
    EXPECT_EQ(GestorePixelArt::immagine, "0");

    // Started again without touching the dropdown: model 0, finished unpainted.
    h().tap("PopUp/Intestazione/Chiudi");
    // The popup is given time to close before the start button behind it is tapped.
    h().advance(0.5);
    h().tap("iniziaButton");
    ASSERT_TRUE(h().wait_for_scene("PixelArt"));
    AspettaLetture();
    EXPECT_EQ(GestorePixelArt::ColoriDi(h().find("Esempio")), Modello("0"));
    // The grid is still all white here, which counts as wrong because model 0 has painted cells.
    h().tap("fineButton");
    ASSERT_TRUE(h().wait_for_scene("PixelArtParametri"));
    h().advance(0.3);
    EXPECT_EQ(TestoPopup(h()), "Esercizio svolto in modo errato");
}

TEST_F(PixelArtTest, AModelThatCannotBeReadGoesBackToTheChooserWithNoVerdict) {
    GestorePixelArt::immagine = "assente";
    Avvia("PixelArt");
    AspettaLetture();
    // Nothing is tapped: the exercise leaves by itself once the read has failed.
    ASSERT_TRUE(h().wait_for_scene("PixelArtParametri"));
    h().advance(0.3);
    EXPECT_EQ(TestoPopup(h()), "");
    EXPECT_FALSE(GestorePixelArtParametri::risultati.has_value());
}

TEST_F(PixelArtTest, FinishingBeforeTheModelArrivesDoesNothing) {
    GestorePixelArt::immagine = "0";
    Avvia("PixelArt");
    ASSERT_NE(Esercizio(), nullptr);
    // There is deliberately no wait for the reads here. The worker may still win the race during
    // opening, and then the state under test no longer exists, so the test is skipped rather than
    // failed.
    if (Esercizio()->ModelloPronto())
        GTEST_SKIP() << "the model arrived within the scene's first frame";
    // Called directly, with no frame in between that could apply the read and make the model
    // ready.
    Esercizio()->verificaCorrettezza();
    // One frame gives a wrongly requested change of scene the chance to show.
    h().frames(1);
    EXPECT_EQ(h().scene(), "PixelArt");
    EXPECT_FALSE(GestorePixelArtParametri::risultati.has_value());
}

TEST_F(PixelArtTest, TheBackButtonLeadsToTheSchoolSubjectsMenu) {
    Avvia("PixelArtParametri");
    AspettaLetture();
    h().tap("istruzioniButton");
    h().advance(0.2);
    EXPECT_EQ(TestoPopup(h()), GestorePixelArtParametri::kTestoIstruzioni);
    h().tap("PopUp/Intestazione/Chiudi");
    h().advance(0.5);
    h().tap("indietroButton");
    EXPECT_TRUE(h().wait_for_scene("DisciplineScolastiche"));
}

} // namespace
} // namespace nubio::testing
