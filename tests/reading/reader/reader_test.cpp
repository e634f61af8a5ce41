// "Reader" on fake services: panels and their labels, the previews, the speed, transparency and colours, the
// run on the fake clock (play, pause mid-unit, stop then play, back, the end), the error counter, the
// teacher's own passages across a restart, and the back key that does nothing.
#include "reader_fixture.h"

#include "engine/ui/input_field.h"

#include "shell/sessione/toast.h"
#include "shell/widgets/scurisci.h"
#include <fstream>
#include <iostream>

namespace nubio::testing {
namespace {

namespace rr = regole_reader;

// The run's display with unit `evidenziata` of the test passage highlighted in the default red.
std::string ConEvidenza(const std::string& prima, const std::string& unità, const std::string& dopo) {
    return prima + "<color=#EF5350>" + unità + "</color>" + dopo;
}

const std::string kBrano = "Il gatto dorme. La mamma canta!";

// Steps frames until the run shows `testo`.
void Aspetta(ShellHarness& h, const std::string& testo) {
    h.wait_for([&] { return h.find("anteprimaMostraBrano")->get<Text>()->text == testo; }, testo);
}

TEST_F(ReaderTest, PanelsGoForwardAndBackWithTheirLabels) {
    Apri();
    EXPECT_FALSE(h().visible("ButtonAvanti")) << "the list leads on with its own button";
    ScegliVoce(0);
    EXPECT_EQ(h().text("titoloBranoSelezionato"), "Il gatto");
    EXPECT_FALSE(h().visible("buttonEliminaBrano"));
    Avanti();
    EXPECT_TRUE(h().visible("ScenaFiltri"));
    EXPECT_EQ(h().text("ButtonAvanti"), "Avanti");
    EXPECT_EQ(G()->elenco.elementoBranoSelezionato, nullptr) << "the list's selection is cleared";
    EXPECT_EQ(G()->brano, kBrano) << "the passage stays chosen";
    Avanti();
    EXPECT_TRUE(h().visible("ScenaStile"));
    EXPECT_EQ(h().text("ButtonAvanti"), "Inizia");
    Avanti();
    EXPECT_TRUE(h().visible("ScenaMostraBrano"));
    EXPECT_EQ(h().text("ButtonAvanti"), "Termina");
    EXPECT_FALSE(h().visible("Indietro"));
    EXPECT_EQ(h().text("TitoloMostraBrano"), "Il gatto");
    // "Termina" leads back to the style, whose preview starts again from the first unit.
    Avanti();
    EXPECT_TRUE(h().visible("ScenaStile"));
    EXPECT_TRUE(h().visible("Indietro"));
    EXPECT_EQ(Mostrato("anteprimaStile").rfind("<color=#EF5350>C'e</color>ra", 0), 0u);
    Indietro();
    EXPECT_TRUE(h().visible("ScenaFiltri"));
    Indietro();
    EXPECT_TRUE(h().visible("ScenaBraniPaziente"));
    EXPECT_FALSE(h().visible("ButtonAvanti"));
    EXPECT_TRUE(h().visible("messaggioNessunBrano"));
    EXPECT_FALSE(h().engine().sequences().is_running(G()->anteprima)) << "back stops the preview";
    h().tap("Indietro");
    h().advance(0.1);
    EXPECT_EQ(h().scene(), "AbilitàStrumentali");
}

TEST_F(ReaderTest, TheSettingsPreviewHighlightsTheSampleAtThePaceAndRestartsOnAChange) {
    Apri();
    ScegliVoce(0);
    Avanti();
    // "C'era": the elided "C'" is read with the next vowel, so the first syllable is "C'e", half a second at
    // 2 syllables per second, then "ra".
    EXPECT_EQ(Mostrato("anteprimaFiltri").rfind("<color=red>C'e</color>ra", 0), 0u);
    h().advance(0.3);
    EXPECT_EQ(Mostrato("anteprimaFiltri").rfind("<color=red>C'e</color>ra", 0), 0u);
    h().advance(0.2);
    EXPECT_EQ(Mostrato("anteprimaFiltri").rfind("C'e<color=red>ra</color> una", 0), 0u);
    Imposta("campoUnità", 2);
    EXPECT_EQ(Mostrato("anteprimaFiltri").rfind("<color=red>C'era una volta, in un piccolo paese", 0), 0u)
        << "a new unit starts from the first sentence";
    EXPECT_NE(Mostrato("anteprimaFiltri").find("le nuvole</color>."), std::string::npos);
}

TEST_F(ReaderTest, SpeedStepsByHalvesBetweenItsBounds) {
    Apri();
    ScegliVoce(0);
    Avanti();
    EXPECT_EQ(h().text("campoSillabeAlSec"), "2");
    Velocità("Più", 14);
    EXPECT_EQ(h().text("campoSillabeAlSec"), "9");
    EXPECT_TRUE(h().interactable("Più"));
    Velocità("Più", 1);
    EXPECT_EQ(h().text("campoSillabeAlSec"), "9,5");
    EXPECT_FALSE(h().interactable("Più"));
    Velocità("Meno", 1);
    EXPECT_EQ(h().text("campoSillabeAlSec"), "9");
    EXPECT_TRUE(h().interactable("Più"));
    Velocità("Meno", 17);
    EXPECT_EQ(h().text("campoSillabeAlSec"), "0,5");
    EXPECT_FALSE(h().interactable("Meno"));
    Velocità("Più", 1);
    EXPECT_EQ(h().text("campoSillabeAlSec"), "1");
    EXPECT_TRUE(h().interactable("Meno"));
}

TEST_F(ReaderTest, TransparencyAndColoursReachBothPreviewsAndTheRun) {
    Apri();
    ScegliVoce(0);
    Avanti();
    Imposta("campoTrasparenza", 5); // 50%
    const float alfa = 127.f / 255.f;
    EXPECT_EQ(h().find("anteprimaFiltri")->get<Text>()->color, (Color{0, 0, 0, alfa}));
    EXPECT_FLOAT_EQ(h().find("anteprimaStile")->get<Text>()->color.a, alfa);
    EXPECT_FLOAT_EQ(h().find("anteprimaMostraBrano")->get<Text>()->color.a, alfa);
    Avanti();
    Imposta("campoColoreTesto", 3);
    EXPECT_EQ(h().find("anteprimaStile")->get<Text>()->color, Color::rgb255(127, 127, 127).with_alpha(alfa))
        << "a colour chosen afterwards keeps the opacity";
    EXPECT_EQ(h().find("anteprimaMostraBrano")->get<Text>()->color,
              Color::rgb255(127, 127, 127).with_alpha(alfa));
    Imposta("campoColoreSfondo", 2);
    for (const char* vista : {"anteprimaStileScroll", "runScroll"})
        EXPECT_EQ(h().engine().find_any(vista)->find("sfondo")->get<Image>()->color,
                  (Color{0.5f, 0.5f, 0.5f, 1}));
    Imposta("campoDimensione", 2);
    EXPECT_EQ(h().find("anteprimaStile")->get<Text>()->font_size, 35);
    EXPECT_EQ(h().find("anteprimaMostraBrano")->get<Text>()->font_size, 35);
    // Case and highlight colour restart the style preview.
    Imposta("campoColoreUnità", 1);
    EXPECT_EQ(Mostrato("anteprimaStile").rfind("<color=Black>C'e</color>ra", 0), 0u);
    Imposta("campoGrafia", 1);
    EXPECT_EQ(Mostrato("anteprimaStile").rfind("<color=Black>C'E</color>RA UNA", 0), 0u);
}

TEST_F(ReaderTest, RunPlaysWordsAtTheMendedPaceAndPauseHoldsTheUnit) {
    Apri();
    AlRun(0, 1);
    EXPECT_EQ(G()->stato, "stop");
    EXPECT_EQ(Mostrato("anteprimaMostraBrano"), kBrano);
    EXPECT_TRUE(h().interactable("buttonPlay"));
    EXPECT_TRUE(h().interactable("buttonPausa"));
    EXPECT_FALSE(h().interactable("buttonStop"));
    EXPECT_FALSE(h().interactable("buttonPrecedente"));
    h().advance(2.5);
    EXPECT_EQ(Mostrato("anteprimaMostraBrano"), kBrano) << "nothing moves while stopped";
    h().tap("buttonPlay");
    EXPECT_FALSE(h().interactable("buttonPlay"));
    EXPECT_TRUE(h().interactable("buttonStop"));
    Aspetta(h(), ConEvidenza("", "Il", " gatto dorme. La mamma canta!"));
    // "Il" one syllable at 2 per second: half a second; the space at once; "gatto" a second.
    h().advance(0.45);
    EXPECT_EQ(Mostrato("anteprimaMostraBrano"), ConEvidenza("", "Il", " gatto dorme. La mamma canta!"));
    h().advance(0.1);
    EXPECT_EQ(Mostrato("anteprimaMostraBrano"), ConEvidenza("Il ", "gatto", " dorme. La mamma canta!"));
    h().advance(0.3);
    h().tap("buttonPausa");
    h().advance(0.8);
    EXPECT_EQ(G()->indiceIlluminaBrano, 2) << "a pause keeps the unit";
    h().advance(2.0);
    EXPECT_EQ(Mostrato("anteprimaMostraBrano"), ConEvidenza("Il ", "gatto", " dorme. La mamma canta!"))
        << "the unit stays highlighted while paused";
    // Play: the paused unit gets its full time again, then the run goes on.
    h().tap("buttonPlay");
    h().advance(0.9);
    EXPECT_EQ(Mostrato("anteprimaMostraBrano"), ConEvidenza("Il ", "gatto", " dorme. La mamma canta!"));
    h().advance(0.15);
    EXPECT_EQ(Mostrato("anteprimaMostraBrano"), ConEvidenza("Il gatto ", "dorme", ". La mamma canta!"));
}

TEST_F(ReaderTest, PlayHighlightsInTheFrameItIsPressedWhateverStoppedTheRun) {
    // From the opened run, after a Stop and after a Pause whose unit has run out, pressed at several points
    // of a second: Play is handled with the frame's input and the loop goes on in that same frame.
    enum class Da { Apertura, Stop, Pausa };
    struct Caso {
        Da da;
        double attesa;
        std::string evidenza;
    };
    const Caso casi[] = {
        {Da::Apertura, 0.0, ConEvidenza("", "Il", " gatto dorme. La mamma canta!")},
        {Da::Apertura, 0.35, ConEvidenza("", "Il", " gatto dorme. La mamma canta!")},
        {Da::Apertura, 2.7, ConEvidenza("", "Il", " gatto dorme. La mamma canta!")},
        {Da::Stop, 0.2, ConEvidenza("", "Il", " gatto dorme. La mamma canta!")},
        {Da::Stop, 1.6, ConEvidenza("", "Il", " gatto dorme. La mamma canta!")},
        {Da::Pausa, 0.45, ConEvidenza("Il ", "gatto", " dorme. La mamma canta!")},
        {Da::Pausa, 1.9, ConEvidenza("Il ", "gatto", " dorme. La mamma canta!")},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.da) << " then " << c.attesa << " s");
        Apri();
        AlRun(0, 1);
        if (c.da != Da::Apertura) {
            G()->Play();
            h().advance(0.6); // "Il" has had its half second: "gatto" is highlighted
            ASSERT_EQ(Mostrato("anteprimaMostraBrano"),
                      ConEvidenza("Il ", "gatto", " dorme. La mamma canta!"));
            if (c.da == Da::Stop) {
                G()->Stop();
            } else {
                G()->Pausa();
                h().advance(1.0); // "gatto"'s second runs out: the run holds it
            }
        }
        h().advance(c.attesa);
        const std::uint64_t prima = h().engine().clock().frame();
        G()->Play(); // as the button's click does, in the input step of the next frame
        h().frames(1);
        EXPECT_EQ(h().engine().clock().frame(), prima + 1);
        EXPECT_EQ(Mostrato("anteprimaMostraBrano"), c.evidenza)
            << "highlighted in the frame Play was pressed";
        // The unit's time runs from the press: "Il" half a second, a paused "gatto" its full second again.
        const double tempo = c.da == Da::Pausa ? 1.0 : 0.5;
        h().advance(tempo - 0.1);
        EXPECT_EQ(Mostrato("anteprimaMostraBrano"), c.evidenza);
        h().advance(0.15);
        EXPECT_NE(Mostrato("anteprimaMostraBrano"), c.evidenza);
    }
}

TEST_F(ReaderTest, StopThenPlayStartsAtTheFirstUnitAndBackReplaysTheFirst) {
    Apri();
    AlRun(0, 1);
    h().tap("buttonPlay");
    Aspetta(h(), ConEvidenza("Il ", "gatto", " dorme. La mamma canta!"));
    h().advance(0.3);
    h().tap("buttonStop");
    EXPECT_EQ(Mostrato("anteprimaMostraBrano"), kBrano) << "the display clears at once";
    EXPECT_EQ(G()->indiceIlluminaBrano, 0);
    h().tap("buttonPlay"); // before "gatto"'s time has run out
    Aspetta(h(), ConEvidenza("", "Il", " gatto dorme. La mamma canta!"));
    EXPECT_EQ(G()->indiceIlluminaBrano, 0) << "the run starts again at the first unit";
    h().tap("buttonPrecedente");
    h().frames(2);
    EXPECT_EQ(Mostrato("anteprimaMostraBrano"), ConEvidenza("", "Il", " gatto dorme. La mamma canta!"));
    h().advance(0.35);
    EXPECT_EQ(G()->indiceIlluminaBrano, 0) << "back on the first unit replays it, for its full time";
    h().advance(0.2);
    EXPECT_EQ(Mostrato("anteprimaMostraBrano"), ConEvidenza("Il ", "gatto", " dorme. La mamma canta!"));
    h().advance(1.05);
    EXPECT_EQ(Mostrato("anteprimaMostraBrano"), ConEvidenza("Il gatto ", "dorme", ". La mamma canta!"));
    h().tap("buttonPrecedente");
    h().frames(2);
    EXPECT_EQ(Mostrato("anteprimaMostraBrano"), ConEvidenza("Il ", "gatto", " dorme. La mamma canta!"))
        << "back returns to the word before";
}

TEST_F(ReaderTest, ElidedWordsAreReadWithTheNextAndThePassageTakesItsHandCountedTime) {
    // Counted by hand: Quan-do u-n'a-pe tro-va un pra-to fio-ri-to, tor-na al-l'al-ve-a-re e com-pie u-na
    // spe-cie di dan-za (30) and Ro-to-lò nel-l'er-ba co-me u-na pal-la e si ri-tro-vò a pan-cia al-l'a-ria
    // (23): 53 syllables, 26.5 s at 2 syllables per second. Read with the elided consonants as syllables
    // ("l" of "nell'", "all'") the run took 28 s.
    const std::string brano =
        "Quando un'ape trova un prato fiorito, torna all'alveare e compie una specie di "
        "danza. Rotolò nell'erba come una palla e si ritrovò a pancia all'aria.";
    GestoreInterfaccia::braniReader.GetRowList() = {{"L'ape", brano, "Natura"}};
    EXPECT_EQ(rr::SillabeDi(brano, rr::Unità::Frase), 53);
    for (int u = 0; u < 3; ++u) {
        SCOPED_TRACE(::testing::Message() << "unit option " << u);
        Apri();
        AlRun(0, u);
        EXPECT_EQ(h().text("campoSillabeAlSec"), "2") << "the default pace";
        h().tap("buttonPlay");
        if (u == 0) {
            EXPECT_EQ(Mostrato("anteprimaMostraBrano").rfind("Quando <color=#EF5350>u</color>", 0),
                      std::string::npos);
            h().advance(1.0); // "Quan", "do": the next syllable is "u", then "n'a", never "n" alone
            EXPECT_EQ(Mostrato("anteprimaMostraBrano").rfind("Quando <color=#EF5350>u</color>n'ape", 0), 0u);
            h().advance(0.5);
            EXPECT_EQ(Mostrato("anteprimaMostraBrano").rfind("Quando u<color=#EF5350>n'a</color>pe", 0), 0u);
            h().advance(26.5 - 1.5 - 0.2);
        } else {
            h().advance(26.5 - 0.2);
        }
        EXPECT_TRUE(G()->RunInCorso()) << "still reading 0.2 s before the counted time";
        h().advance(0.4);
        EXPECT_FALSE(G()->RunInCorso()) << "read within 0.2 s after it";
        EXPECT_EQ(Mostrato("anteprimaMostraBrano"), brano);
    }
}

TEST_F(ReaderTest, SentencesTimeTheirSyllablesAndBackGoesOneSentenceBack) {
    Apri();
    AlRun(0, 2);
    h().tap("buttonPlay");
    Aspetta(h(), ConEvidenza("", "Il gatto dorme", ". La mamma canta!"));
    // Five syllables at 2 per second: 2.5 s; the full stop after a zero wait.
    h().advance(2.4);
    EXPECT_EQ(G()->indiceIlluminaBrano, 0);
    h().advance(0.15);
    EXPECT_EQ(Mostrato("anteprimaMostraBrano"), ConEvidenza("Il gatto dorme.", " La mamma canta", "!"))
        << "the leading space inside the tag";
    h().tap("buttonPrecedente");
    h().frames(2);
    EXPECT_EQ(Mostrato("anteprimaMostraBrano"), ConEvidenza("", "Il gatto dorme", ". La mamma canta!"));
    // To the end: the passage is shown without highlight and the loop ends; Play reads it again.
    h().advance(2.6 + 2.6 + 0.2);
    EXPECT_EQ(Mostrato("anteprimaMostraBrano"), kBrano);
    EXPECT_FALSE(G()->RunInCorso());
    h().tap("buttonPausa");
    h().tap("buttonPlay");
    h().frames(2);
    EXPECT_EQ(Mostrato("anteprimaMostraBrano"), ConEvidenza("", "Il gatto dorme", ". La mamma canta!"));
}

TEST_F(ReaderTest, CapitalsShowAndTimeTheUpperCasedPassage) {
    Apri();
    ScegliVoce(0);
    Avanti();
    Imposta("campoUnità", 1);
    Avanti();
    Imposta("campoGrafia", 1);
    Avanti();
    EXPECT_EQ(Mostrato("anteprimaMostraBrano"), "IL GATTO DORME. LA MAMMA CANTA!");
    h().tap("buttonPlay");
    Aspetta(h(), ConEvidenza("", "IL", " GATTO DORME. LA MAMMA CANTA!"));
    h().advance(0.55);
    EXPECT_EQ(Mostrato("anteprimaMostraBrano"), ConEvidenza("IL ", "GATTO", " DORME. LA MAMMA CANTA!"))
        << "the same syllables, the same time";
}

TEST_F(ReaderTest, TheErrorCounterOnlyInVerificationModeStartsAtZeroEachRun) {
    Apri();
    ScegliVoce(0);
    Avanti();
    Avanti();
    Avanti();
    EXPECT_FALSE(h().visible("bottoneContatoreErrori"));
    Avanti();
    Indietro();
    Imposta("campoModalitàDiVerifica", 1);
    Avanti();
    Avanti();
    EXPECT_TRUE(h().visible("bottoneContatoreErrori"));
    EXPECT_EQ(h().text("nErrori"), "0");
    h().tap("bottoneContatoreErrori");
    h().tap("bottoneContatoreErrori");
    h().tap("bottoneContatoreErrori");
    EXPECT_EQ(h().text("nErrori"), "3");
    Avanti();
    Avanti();
    EXPECT_EQ(h().text("nErrori"), "0") << "a new run counts again from zero";
}

TEST_F(ReaderTest, ANewPassageIsCheckedKeptAcrossARestartAndRunsLikeTheOthers) {
    Apri();
    ScegliVoce(1);
    h().tap("nuovoBranoButton");
    h().advance(0.1);
    EXPECT_TRUE(h().visible("PopUpNuovoBrano"));
    h().press_escape();
    h().advance(0.2);
    EXPECT_TRUE(h().visible("PopUpNuovoBrano")) << "the back key has no effect on this screen";
    h().set_field("campoTitoloNuovoBrano", "  ");
    h().tap("confermaNuovoBrano");
    h().advance(0.1);
    EXPECT_EQ(h().last_toast(), "Compila il campo titolo");
    h().set_field("campoTitoloNuovoBrano", " La <i>gita</i> ");
    h().app().choose("campoCategoriaNuovoBrano", 2);
    h().tap("confermaNuovoBrano");
    h().advance(0.2);
    EXPECT_TRUE(h().visible("ScenaNuovoBrano"));
    EXPECT_FALSE(h().visible("titoloReader"));
    EXPECT_EQ(h().find("titoloNuovoBrano")->get<Text>()->plain_text(), " La <i>gita</i> ");
    EXPECT_EQ(G()->elenco.elementoBranoSelezionato, nullptr);
    // Back with a blank text leaves at once; with text it asks, once per visit, with one handler.
    h().set_field("testoNuovoBrano", " \n ");
    h().tap("Indietro");
    h().advance(0.2);
    EXPECT_TRUE(h().visible("ScenaBraniPaziente"));
    for (int visita = 0; visita < 2; ++visita) {
        h().tap("nuovoBranoButton");
        h().advance(0.1);
        EXPECT_EQ(h().text("campoTitoloNuovoBrano"), "") << "the popup opens empty";
        h().set_field("campoTitoloNuovoBrano", "Prova");
        h().tap("confermaNuovoBrano");
        h().advance(0.2);
        h().set_field("testoNuovoBrano", "Qualcosa.");
        h().tap("Indietro");
        h().advance(0.1);
        EXPECT_TRUE(h().visible("PopUpAnnullaConferma"));
        EXPECT_EQ(h().find("PopUpAnnullaConferma/Sì")->get<Button>()->on_click.size(), 1u);
        h().tap("PopUpAnnullaConferma/Sì");
        h().advance(0.1);
        EXPECT_TRUE(h().visible("ScenaBraniPaziente"));
        EXPECT_FALSE(h().visible("PopUpAnnullaConferma"));
    }
    // A file replaces the text; then the passage is saved.
    h().tap("nuovoBranoButton");
    h().advance(0.1);
    h().set_field("campoTitoloNuovoBrano", "Dal file");
    h().app().choose("campoCategoriaNuovoBrano", 2);
    h().tap("confermaNuovoBrano");
    h().advance(0.2);
    h().set_field("testoNuovoBrano", "scritto a mano");
    const auto file = cartella_.path() / "brano.txt";
    std::ofstream(file) << "Il cane corre. Il gatto salta!\n";
    file_.queue_file(file);
    h().tap("sfogliaButton");
    h().frames(3);
    EXPECT_EQ(h().text("testoNuovoBrano"), "Il cane corre. Il gatto salta!\n");
    h().tap("salvaNuovoBranoButton");
    h().advance(0.2);
    EXPECT_EQ(h().last_toast(), "Brano salvato");
    EXPECT_TRUE(h().visible("ScenaBraniPaziente"));
    ASSERT_EQ(Voci().size(), 3u);
    EXPECT_EQ(Voci()[2]->name(), "Personale");

    Apri();
    ASSERT_EQ(Voci().size(), 3u);
    EXPECT_EQ(TitoloVoce(Voci()[2]), "Dal file");
    ASSERT_EQ(G()->braniPersonali.size(), 1u);
    EXPECT_EQ(G()->braniPersonali[0].testo, "Il cane corre. Il gatto salta!");
    EXPECT_EQ(G()->braniPersonali[0].categoria, "Natura");
    AlRun(2, 1);
    h().tap("buttonPlay");
    Aspetta(h(), ConEvidenza("", "Il", " cane corre. Il gatto salta!"));
    Avanti();
    Indietro();
    Indietro();
    h().advance(0.1);
    ScegliVoce(2);
    EXPECT_TRUE(h().visible("buttonEliminaBrano"));
    h().tap("buttonEliminaBrano");
    h().advance(0.1);
    EXPECT_EQ(h().text("PopUpAnnullaConferma/Testo"), "Sei sicuro di voler\neliminare questo brano?");
    h().tap("PopUpAnnullaConferma/Sì");
    h().advance(0.1);
    EXPECT_EQ(Voci().size(), 2u);
    Apri();
    EXPECT_EQ(Voci().size(), 2u) << "deleted for good";
}

} // namespace
} // namespace nubio::testing
