// "Comprensione" on fake services: the settings, the passage shown and spoken, the questions and their
// marking, the results with the reading speed, going back and Escape.
#include "comprensione_fixture.h"

#include "reading/domande_brano.h"
#include "shell/sessione/toast.h"
#include "shell/widgets/scurisci.h"

#include <set>

namespace nubio::testing {
namespace {

namespace rc = regole_comprensione;

// Adds nothing to ComprensioneTest. The separate type only gives these tests a suite name of their
// own, so everything they use to drive the screen comes from the fixture.
class ComprensioneProva : public ComprensioneTest {};

TEST_F(ComprensioneProva, TableEntriesThenTheTeachersOwnAndTheSelectionMovesItsMarker) {
    // Saved before Apri, so that the list being built already holds the teacher's passage. It
    // comes after the two table entries, hence index 2.
    ArchivioBrani::SalvaComprensione({B("Mio <b>brano</b>", "Testo.", 5)});
    Apri();
    auto voci = Voci();
    ASSERT_EQ(voci.size(), 3u);
    EXPECT_EQ(voci[0]->name(), "Default");
    EXPECT_EQ(voci[2]->name(), "Personale");
    EXPECT_EQ(TitoloVoce(voci[2]), "Mio <b>brano</b>") << "a typed title shows as written";
    EXPECT_TRUE(h().visible("messaggioNessunBrano"));
    EXPECT_FALSE(h().visible("buttonUsaQuestoBrano"));

    // A selected entry has its own button switched off and its third child, the marker, switched
    // on. Choosing entry 2 afterwards must undo both on entry 0, which is why the same two
    // properties are read again below.
    ScegliVoce(0);
    EXPECT_EQ(h().text("titoloBranoSelezionato"), "Il gatto");
    EXPECT_FALSE(h().visible("buttonEliminaBrano")) << "the table's passages cannot be deleted";
    EXPECT_FALSE(voci[0]->get<Button>()->interactable);
    EXPECT_TRUE(voci[0]->child(2)->active_self());
    ScegliVoce(2);
    EXPECT_TRUE(h().visible("buttonEliminaBrano"));
    EXPECT_TRUE(voci[0]->get<Button>()->interactable) << "the first entry gets its button back";
    EXPECT_FALSE(voci[0]->child(2)->active_self());
    EXPECT_FALSE(h().visible("messaggioNessunBrano"));
}

// Calls the handlers directly instead of going through the dropdowns, so values that no dropdown
// offers can be passed too.
TEST_F(ComprensioneProva, SettingsHandlersSetThePreview) {
    Apri();
    auto* g = G();
    Text* anteprima = h().find("testoAnteprimaImpostazioni")->get<Text>();
    Image* sfondo = h().find("sfondoAnteprimaImpostazioni")->get<Image>();
    struct Case {
        // A pointer to member lets one table drive the size, text colour and background colour
        // handlers, which all take the chosen index.
        void (GestoreComprensione::*gestione)(int);
        int valore;
        float dimensione;
        Color testo;
        Color fondo;
    };
    const Color nero{0, 0, 0, 1}, bianco{1, 1, 1, 1};
    // The rows are cumulative: they act on one preview, and each row expects whatever the earlier
    // rows left. Size 2 gives 35, size 1 gives 15, and 9 keeps that 15 until 0 sets 25. Text
    // colour 6 likewise keeps the red set by 3. Moving or removing a row changes what the
    // following rows must expect.
    const Case cases[] = {
        {&GestoreComprensione::GestioneDropdownDimensione, 2, 35, nero, bianco},
        {&GestoreComprensione::GestioneDropdownDimensione, 1, 15, nero, bianco},
        {&GestoreComprensione::GestioneDropdownDimensione, 9, 15, nero, bianco}, // out of range: unchanged
        {&GestoreComprensione::GestioneDropdownDimensione, 0, 25, nero, bianco},
        {&GestoreComprensione::GestioneDropdownColoreTesto, 3, 25, Color::rgb255(239, 83, 80), bianco},
        {&GestoreComprensione::GestioneDropdownColoreTesto, 6, 25, Color::rgb255(239, 83, 80), bianco},
        {&GestoreComprensione::GestioneDropdownColoreSfondo, 1, 25, Color::rgb255(239, 83, 80), nero},
        {&GestoreComprensione::GestioneDropdownColoreSfondo, 5, 25, Color::rgb255(239, 83, 80),
         Color::rgb255(83, 134, 228)},
        {&GestoreComprensione::GestioneDropdownColoreTesto, 2, 25, Color{0.5f, 0.5f, 0.5f, 1},
         Color::rgb255(83, 134, 228)},
    };
    for (const auto& c : cases) {
        (g->*c.gestione)(c.valore);
        // All three properties are checked after every call, so a handler that also disturbs
        // another setting fails here.
        EXPECT_EQ(anteprima->font_size, c.dimensione) << c.valore;
        EXPECT_EQ(anteprima->color, c.testo) << c.valore;
        EXPECT_EQ(sfondo->color, c.fondo) << c.valore;
    }
    // Value 1 turns the sample to capitals, 4 leaves it in capitals and 0 brings back the original
    // lettering. Going to 0 last shows that the mixed-case text survives the capitals. The 12
    // characters compared are plain ASCII, so bytes and letters agree.
    g->GestioneDropdownGrafia(1);
    EXPECT_EQ(anteprima->text.substr(0, 12), "C'ERA UNA VO");
    g->GestioneDropdownGrafia(4);
    EXPECT_EQ(anteprima->text.substr(0, 12), "C'ERA UNA VO") << "other values leave the text";
    g->GestioneDropdownGrafia(0);
    EXPECT_EQ(anteprima->text.substr(0, 12), "C'era una vo");
}

TEST_F(ComprensioneProva, ListeningOnlyHidesTheStyleRowsAndReopeningStartsFromZero) {
    Apri();
    AlleImpostazioni(0);
    EXPECT_TRUE(h().visible("rigaPresentazione")) << "a table passage offers the presentation choice";
    // A size other than the default is chosen before the mode changes. With 0 here, the later
    // check that the value is kept would pass even if the switch reset it.
    Imposta("DropdownDimensione", 2);
    Imposta("DropdownModalitàDiPresentazione", 1);
    for (const char* riga : {"rigaGrafia", "rigaDimensione", "rigaColoreTesto", "rigaColoreSfondo"})
        EXPECT_FALSE(h().visible(riga)) << riga;
    EXPECT_FALSE(h().visible("testoAnteprimaImpostazioni"));
    EXPECT_TRUE(h().visible(
        "ScenaImpostazioni/cartaAnteprimaImpostazioni/sfondoAnteprimaImpostazioni/imageSoloUditivo"));
    Imposta("DropdownModalitàDiPresentazione", 0);
    EXPECT_TRUE(h().visible("rigaDimensione"));
    EXPECT_EQ(Valore("DropdownDimensione"), 2) << "switching back keeps the values chosen";

    h().tap("indietroButton");
    // Going back to the list and opening another passage starts the settings afresh, unlike a mere
    // change of presentation.
    h().frames(1);
    AlleImpostazioni(1);
    for (const char* d : {"DropdownModalitàDiPresentazione", "DropdownGrafia", "DropdownDimensione",
                          "DropdownColoreTesto", "DropdownColoreSfondo"})
        EXPECT_EQ(Valore(d), 0) << d;
    // The preview is checked as well as the dropdowns: index 0 stands for size 25, so the reset
    // has to reach the effect and not only the value displayed.
    EXPECT_EQ(h().find("testoAnteprimaImpostazioni")->get<Text>()->font_size, 25);
}

TEST_F(ComprensioneProva, EachPresentationModeShowsAndSpeaksAsChosen) {
    struct Case {
        int presentazione;
        bool testoMostrato;
        bool parlato;
    };
    // The columns are the dropdown value, whether the text is shown and whether it is spoken: 0 is
    // text only, 1 is speech only and 2 is both.
    const Case cases[] = {{0, true, false}, {1, false, true}, {2, true, true}};
    for (const auto& c : cases) {
        Apri();
        // The fake voice outlives each pass of the loop. Without clearing it, the two utterances
        // of case 1 would still be counted in case 2.
        voce_.clear();
        AlleImpostazioni(0);
        // Capitals and the small size are chosen so that the text shown differs from the passage
        // as written. That is what lets the spoken string be told apart from the displayed one.
        Imposta("DropdownGrafia", 1);
        Imposta("DropdownDimensione", 1);
        Imposta("DropdownModalitàDiPresentazione", c.presentazione);
        h().tap("iniziaButton");
        // Half a second after the start nothing may have been spoken. The further 0.7 s brings the
        // total to 1.2 s, past the one-second wait.
        h().advance(0.5);
        EXPECT_TRUE(voce_.spoken().empty()) << "the speech waits a second: " << c.presentazione;
        h().advance(0.7);
        const std::string mostrato = h().find("testoBranoDaMostrare")->get<Text>()->plain_text();
        // In listening only, the text object is still there but its string is empty, so the
        // comparison is with "" and not with visibility.
        EXPECT_EQ(mostrato, c.testoMostrato ? "IL GATTO DORME SUL DIVANO." : "") << c.presentazione;
        if (c.testoMostrato)
            EXPECT_EQ(h().find("testoBranoDaMostrare")->get<Text>()->font_size, 15);
        EXPECT_EQ(h().visible("rigaVoce"), c.parlato);
        ASSERT_EQ(voce_.spoken().size(), c.parlato ? 1u : 0u) << c.presentazione;
        if (c.parlato) {
            EXPECT_EQ(voce_.spoken()[0], "Il gatto dorme sul divano.")
                << "spoken as written, whatever the lettering";
            // Play and stop exclude each other: while the speech runs only stop can be pressed,
            // and after a stop play is available again. Pressing play then speaks the passage a
            // second time, which gives two utterances in the record.
            EXPECT_FALSE(h().interactable("playButton"));
            EXPECT_TRUE(h().interactable("stopButton"));
            h().tap("stopButton");
            EXPECT_TRUE(h().interactable("playButton"));
            h().tap("playButton");
            EXPECT_EQ(voce_.spoken().size(), 2u);
        }
    }
}

TEST_F(ComprensioneProva, QuestionsAndAnswersComeFromTheSeededDrawAsSpecified) {
    Apri();
    AlleImpostazioni(0);
    AlBrano();
    AlleDomande();
    // The screen's first generator draws the questions and orders the first question's answers; each later
    // question takes a new generator. The same seeds give the same draws here.
    SeededRandomSource stesso(2024);
    auto g1 = stesso.new_generator();
    const auto& domande = GestoreInterfaccia::braniComprensione.GetBranoList()[0].listaDomande;
    // Estrai returns positions in listaDomande, not questions. It must run before any answers are
    // ordered, because the first question's answers continue from the state in which this draw
    // leaves g1.
    auto scelte = domande_brano::Estrai(static_cast<int>(domande.size()), domande_brano::PickDa(*g1));
    ASSERT_EQ(G()->DomandeDellaProva(), 5);
    for (int n = 0; n < 5; ++n) {
        const auto& d = domande[static_cast<std::size_t>(scelte[static_cast<std::size_t>(n)])];
        // g1 is moved away at n == 0 and not touched afterwards. Each later pass asks for exactly
        // one new generator, in question order; one extra or missing request would shift the
        // expected order of all the answers that follow.
        auto g = n == 0 ? std::move(g1) : stesso.new_generator();
        auto attese = domande_brano::OrdinaRisposte({d.a, d.b, d.c, d.d}, domande_brano::PickDa(*g));
        EXPECT_EQ(h().text("testoDomanda"), d.testo);
        EXPECT_EQ(h().text(std::string("ScenaMostraDomande/contatoreDomande")),
                  "Domanda " + std::to_string(n + 1) + "/5");
        EXPECT_EQ(G()->RisposteMostrate(), attese) << n;
        // RisposteMostrate is what the screen says it shows. The labels are read too, so that the
        // order held and the order drawn cannot drift apart.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(h().find("ScenaMostraDomande/Risposte/Risposta" + std::to_string(i + 1))
                          ->child(0)
                          ->get<Text>()
                          ->plain_text(),
                      attese[static_cast<std::size_t>(i)]);
        RispondiGiusto();
        EXPECT_EQ(h().text("avantiDomandaButton"), n == 4 ? "Termina" : "Avanti") << n;
        // The last question is answered but not left, so the test ends with "Termina" on the
        // button and no results open.
        if (n < 4)
            Avanti();
    }
}

TEST_F(ComprensioneProva, MarkingWithDuplicateAnswerTextsAndAnUnmatchedRightAnswer) {
    Brano b = B("Doppie", "Testo.", 5);
    for (auto& d : b.listaDomande) {
        d.a = "Roma";
        d.b = "Roma";
        d.c = "Milano";
        d.d = "Napoli";
        d.corretta = "Roma";
    }
    b.listaDomande[4].corretta = "Torino"; // matches no answer
    // The shared list is replaced before Apri, leaving this passage as entry 0. It has just five
    // questions, so all of them are asked, the unmatched one included.
    GestoreInterfaccia::braniComprensione.GetBranoList() = {b};
    Apri();
    AlleImpostazioni(0);
    AlBrano();
    AlleDomande();
    int corrette = 0, errate = 0;
    for (int n = 0; n < 5; ++n) {
        auto* g = G();
        // The questions come in a drawn order, so the one with "Torino" can turn up at any n. The
        // current question has to be looked up through listaDomandeScelte instead of being assumed
        // from the counter.
        const auto& d = *g->listaDomandeScelte[static_cast<std::size_t>(g->nDomandaAttuale)];
        const auto r = g->RisposteMostrate();
        const int primaRoma = domande_brano::IndiceCorretta(r, "Roma");
        // Without a matching text no choice can be right: the answer counts as an error, all four
        // colours stay plain and only the chosen answer gets its marker.
        if (d.corretta == "Torino") {
            Rispondi(primaRoma);
            ++errate;
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(ColoreRisposta(i), rc::kColoreRisposta) << "nothing is marked as the right one";
            EXPECT_TRUE(MarcatoreRisposta(primaRoma));
        } else if (n % 2 == 0) {
            // The second "Roma" is as right as the first.
            int secondaRoma = -1;
            // "Roma" appears exactly twice among the four answers, so a second one is always found
            // after the first. With Milano, Roma, Napoli, Roma, primaRoma is 1 and secondaRoma
            // becomes 3.
            for (int i = primaRoma + 1; i < 4; ++i)
                if (r[static_cast<std::size_t>(i)] == "Roma")
                    secondaRoma = i;
            Rispondi(secondaRoma);
            ++corrette;
            EXPECT_EQ(ColoreRisposta(secondaRoma), rc::kColoreRispostaGiusta);
            EXPECT_EQ(ColoreRisposta(primaRoma), rc::kColoreRisposta);
        } else {
            // Picks the lowest position that does not hold "Roma". Milano first gives 0; Roma,
            // Milano gives 1; Roma, Roma gives 2, which cannot be a third "Roma".
            int sbagliata = r[0] == "Roma" ? (r[1] == "Roma" ? 2 : 1) : 0;
            Rispondi(sbagliata);
            ++errate;
            EXPECT_TRUE(MarcatoreRisposta(sbagliata));
            EXPECT_EQ(ColoreRisposta(primaRoma), rc::kColoreRispostaGiusta)
                << "the first equal text is the marked one";
            for (int i = 0; i < 4; ++i)
                if (i != primaRoma)
                    EXPECT_EQ(ColoreRisposta(i), rc::kColoreRisposta);
        }
        // Once a question is answered all four answers are locked, whether the choice was right or
        // wrong, so it cannot be answered again.
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(h().interactable("ScenaMostraDomande/Risposte/Risposta" + std::to_string(i + 1)));
        Avanti();
        // After the fifth question there is no next one on screen, so the reset is checked only
        // for the first four.
        if (n < 4) {
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(ColoreRisposta(i), rc::kColoreRisposta) << "reset for the next question";
                EXPECT_FALSE(MarcatoreRisposta(i));
            }
        }
    }
    h().advance(0.1);
    // The totals are counted and not fixed, because they depend on where "Torino" is drawn. At an
    // even n it takes the place of a right answer, giving 2 right and 3 wrong; at an odd n the
    // result is 3 and 2.
    const std::string atteso = "Domande corrette: " + std::to_string(corrette) +
                               "\nDomande errate: " + std::to_string(errate) + "\n";
    // rfind with position 0 is a prefix test: the speed line that follows is left out, since this
    // test does not control the reading time.
    EXPECT_EQ(Messaggio().rfind(atteso, 0), 0u) << Messaggio();
}

TEST_F(ComprensioneProva, ForwardNeedsAnAnswerAndTheEndReturnsToTheListWithNothingSelected) {
    Apri();
    AlleImpostazioni(1);
    AlBrano();
    AlleDomande();
    EXPECT_FALSE(h().visible("indietroButton")) << "no way back from the questions but the results";
    // Pressing forward on an unanswered question shows the toast and leaves the index where it
    // was.
    Avanti();
    EXPECT_EQ(h().last_toast(), "Per proseguire è necessario rispondere alla domanda");
    EXPECT_EQ(G()->nDomandaAttuale, 0);
    RispondiGiusto();
    Avanti();
    EXPECT_EQ(G()->nDomandaAttuale, 1);
    // The toast history is emptied so that the next check can only be met by a toast from this
    // second press, not by the one already seen above.
    AzzeraStoricoToast();
    Avanti();
    EXPECT_EQ(G()->nDomandaAttuale, 1) << "a second press without an answer stays";
    EXPECT_EQ(h().last_toast(), "Per proseguire è necessario rispondere alla domanda");
    // Starts from 1 because question 0 is already done. The last of these four presses ends the
    // run and opens the results.
    for (int n = 1; n < 5; ++n) {
        RispondiSbagliato();
        Avanti();
    }
    h().advance(0.1);
    EXPECT_TRUE(h().visible("PopUp"));
    EXPECT_EQ(h().text("PopUp/Intestazione/Titolo"), "Risultati");
    // The list is already back underneath while the results are open, with its header, back button
    // and "no passage" message restored. The selection is cleared too, so nothing carries over to
    // the next run.
    EXPECT_TRUE(h().visible("ScenaListaBrani"));
    EXPECT_TRUE(h().visible("indietroButton"));
    EXPECT_TRUE(h().visible("titoloComprensione"));
    EXPECT_TRUE(h().visible("messaggioNessunBrano"));
    EXPECT_EQ(G()->branoSelezionato, nullptr);
    h().press_escape();
    h().advance(0.1);
    EXPECT_FALSE(h().visible("PopUp")) << "Escape closes the results";
}

TEST_F(ComprensioneProva, APassageWithThreeQuestionsAsksAllThree) {
    GestoreInterfaccia::braniComprensione.GetBranoList() = {B("Breve", "Tre domande soltanto.", 3)};
    Apri();
    AlleImpostazioni(0);
    AlBrano();
    AlleDomande();
    EXPECT_EQ(G()->DomandeDellaProva(), 3);
    EXPECT_EQ(h().text("ScenaMostraDomande/contatoreDomande"), "Domanda 1/3");
    // The set drops repeated texts, so a size of 3 at the end proves that no question was asked
    // twice.
    std::set<std::string> viste;
    for (int n = 0; n < 3; ++n) {
        viste.insert(h().text("testoDomanda"));
        RispondiGiusto();
        EXPECT_EQ(h().text("avantiDomandaButton"), n == 2 ? "Termina" : "Avanti");
        Avanti();
    }
    EXPECT_EQ(viste.size(), 3u);
    h().advance(0.1);
    // 37 characters cover the two count lines: 19, the line break and 17. The speed line is left
    // out because the reading time is not set here.
    EXPECT_EQ(Messaggio().substr(0, 37), "Domande corrette: 3\nDomande errate: 0");
}

// A passage of exactly n syllables ("pa" n times).
std::string Sillabe(int n) {
    std::string t;
    for (int i = 0; i < n; ++i)
        t += i ? " pa" : "Pa";
    // Sillabe(3) gives "Pa pa pa.", with one space between syllables and the full stop stuck to
    // the last one.
    return t + ".";
}

TEST_F(ComprensioneProva, SpeedIsSyllablesOverTheReadingTimeTruncated) {
    GestoreInterfaccia::braniComprensione.GetBranoList() = {B("Trecento", Sillabe(300), 5)};
    Apri();
    AlleImpostazioni(0);
    h().tap("iniziaButton");
    h().advance(0.05);
    // The clock is read shortly after the start, so the next advance can allow for what has
    // already run. If it shows 0.05, the advance is 120.4 s and leaves the total at about 120.45,
    // within the tolerance around 120.5.
    const double inizio = G()->tempoLettura;
    h().advance(120.5 - inizio - 0.05);
    h().tap("vaiAlleDomandeButton");
    h().advance(0.1);
    EXPECT_NEAR(G()->tempoLettura, 120.5, 0.1) << "the time ends at the press";
    for (int n = 0; n < 5; ++n) {
        // One wrong answer, at the third question, makes the two counts differ, so swapped totals
        // would show.
        n == 2 ? RispondiSbagliato() : RispondiGiusto();
        Avanti();
    }
    h().advance(0.1);
    // 300 / 120.5 is 2.49, cut to 2. The 0.1 s of tolerance cannot change that: both 120.4 and
    // 120.6 still give 2.
    EXPECT_EQ(Messaggio(), "Domande corrette: 4\nDomande errate: 1\nSillabe al secondo: 2");
}

TEST_F(ComprensioneProva, SpokenReadingTimeStartsWithTheSpeechAndNoSpeechGivesNoSpeed) {
    GestoreInterfaccia::braniComprensione.GetBranoList() = {B("Dieci", Sillabe(10), 5)};
    Apri();
    AlleImpostazioni(0);
    Imposta("DropdownModalitàDiPresentazione", 2);
    h().tap("iniziaButton");
    // With speech chosen, the reading clock waits for the voice: at 0.9 s it is off and at 1.2 s
    // it is running.
    h().advance(0.9);
    EXPECT_FALSE(G()->tempoLetturaAttivo) << "the second before the speech is not reading time";
    h().advance(0.3);
    EXPECT_TRUE(G()->tempoLetturaAttivo);
    // Back before the questions, then again: the questions opened before the speech begins.
    h().tap("indietroButton");
    h().frames(1);
    EXPECT_FALSE(G()->tempoLetturaAttivo);
    voce_.clear();
    // The settings are kept when going back, so this second run still has text and speech without
    // choosing them again.
    h().tap("iniziaButton");
    h().advance(0.3);
    h().tap("vaiAlleDomandeButton");
    // Two seconds are well past the one-second wait, so a speech still pending after leaving the
    // passage would have been heard by now.
    h().advance(2);
    EXPECT_TRUE(voce_.spoken().empty()) << "a speech that had not begun never begins";
    EXPECT_EQ(G()->tempoLettura, 0) << "the new passage's time, not the previous run's";
    for (int n = 0; n < 5; ++n) {
        RispondiGiusto();
        Avanti();
    }
    h().advance(0.1);
    // A time of 0 yields no speed at all, which the results word as "non misurata" instead of
    // showing a number.
    EXPECT_EQ(Messaggio(), "Domande corrette: 5\nDomande errate: 0\nSillabe al secondo: non misurata");
}

TEST_F(ComprensioneProva, AListeningOnlyRunMeasuresNoSpeed) {
    GestoreInterfaccia::braniComprensione.GetBranoList() = {B("Dieci", Sillabe(10), 5)};
    Apri();
    AlleImpostazioni(0);
    Imposta("DropdownModalitàDiPresentazione", 1);
    h().tap("iniziaButton");
    // One second of waiting leaves about 4 s of speech, which the clock does count.
    h().advance(5);
    ASSERT_TRUE(G()->tempoLetturaAttivo) << "the speech is under way";
    h().tap("vaiAlleDomandeButton");
    h().advance(0.1);
    // A time clearly above zero matters here: it shows that the missing speed comes from the
    // presentation mode and not from a clock that never started. By time alone, 10 syllables in 4
    // s would have given 2.
    EXPECT_GT(G()->tempoLettura, 3.5);
    for (int n = 0; n < 5; ++n) {
        RispondiGiusto();
        Avanti();
    }
    h().advance(0.1);
    EXPECT_EQ(Messaggio(), "Domande corrette: 5\nDomande errate: 0\nSillabe al secondo: non misurata")
        << "10 syllables in the speech's 4 s are not the child's speed";
}

TEST_F(ComprensioneProva, GoingBackFromEachPanel) {
    Apri();
    // Passage -> settings, with the values chosen before and the speech stopped.
    AlleImpostazioni(0);
    Imposta("DropdownColoreSfondo", 4);
    Imposta("DropdownModalitàDiPresentazione", 2);
    // The fake voice is held in the middle of the speech, so it is still speaking when the back
    // button is pressed and the silence afterwards is the button's doing.
    voce_.hold_speech(true);
    AlBrano();
    ASSERT_TRUE(voce_.is_speaking());
    // The stops are compared with the count taken just before, since earlier steps may already
    // have stopped the voice.
    const int fermate = voce_.stops();
    h().tap("indietroButton");
    h().frames(1);
    EXPECT_TRUE(h().visible("ScenaImpostazioni"));
    EXPECT_TRUE(h().visible("titoloComprensione"));
    EXPECT_GT(voce_.stops(), fermate);
    EXPECT_FALSE(voce_.is_speaking()) << "leaving the passage silences it";
    EXPECT_EQ(Valore("DropdownColoreSfondo"), 4) << "the settings are kept, not reset";
    // Settings -> list.
    h().tap("indietroButton");
    h().frames(1);
    EXPECT_TRUE(h().visible("ScenaListaBrani"));
    EXPECT_FALSE(h().visible("ScenaImpostazioni"));
    // List -> out of the screen after 0.05 s with input off meanwhile.
    h().tap("indietroButton");
    h().frames(1);
    // Input is already off one frame after the press, while the change of scene is still pending,
    // so a second tap cannot act in between.
    EXPECT_TRUE(h().engine().events().input_blocked());
    h().advance(0.1);
    EXPECT_EQ(h().scene(), "AbilitàStrumentali");
}

TEST_F(ComprensioneProva, EscapeOnlyClosesPopups) {
    Apri();
    AlleImpostazioni(0);
    h().press_escape();
    h().advance(0.2);
    // The settings are a panel, not a popup, so Escape leaves them in place; the same key is then
    // tried on the new-passage popup.
    EXPECT_TRUE(h().visible("ScenaImpostazioni")) << "no panel back with Escape";
    h().tap("indietroButton");
    h().frames(1);
    h().tap("nuovoBranoButton");
    h().advance(0.1);
    EXPECT_TRUE(h().visible("PopUpNuovoBrano"));
    h().press_escape();
    h().advance(0.1);
    EXPECT_FALSE(h().visible("PopUpNuovoBrano"));
    // Closing the popup must also release the darkened background, not just hide the popup itself.
    EXPECT_FALSE(h().find("ScurisciSfondo")->get<Scurisci>()->attiva);
    EXPECT_TRUE(h().visible("ScenaListaBrani"));
}

} // namespace
} // namespace nubio::testing
