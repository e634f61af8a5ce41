// The storyteller, epic and literature screens on fake services: classes and passages, the narration and the
// mascot, the questions with their speech, marking and results, back and forth keeping the quiz, Escape;
// and every shipped passage's narration clip and picture in place.
#include "quiz_fixture.h"

#include "engine/resources/resource_manager.h"
#include "reading/domande_brano.h"
#include "shell/sessione/toast.h"

#include <set>

namespace nubio::testing {
namespace {

// Runs each test once per variant. Where the screens differ, the expected value comes from the
// variant's row, so a test body holds no variant names.
class Quiz : public QuizTest, public ::testing::WithParamInterface<Variante> {};

TEST_P(Quiz, ClassesListTheirOwnPassagesAndAnEmptyClassSaysSo) {
    Apri(GetParam());
    const auto& dati = regole_quiz::Dati(GetParam());
    Dropdown* classe = h().find("campoClasse")->get<Dropdown>();
    ASSERT_EQ(classe->options().size(), dati.classi.size());
    EXPECT_EQ(classe->options()[0], "I");
    auto voci = Voci();
    ASSERT_EQ(voci.size(), 2u);
    EXPECT_EQ(TitoloVoce(voci[0]), "Primo");
    EXPECT_EQ(TitoloVoce(voci[1]), "Cinque");
    ScegliVoce(1);
    EXPECT_EQ(h().text("titoloBranoSelezionato"), "Cinque");
    EXPECT_FALSE(h().visible("buttonEliminaBrano"));
    EXPECT_TRUE(h().visible("buttonUsaQuestoBrano"));

    ScegliClasse(1);
    voci = Voci();
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(TitoloVoce(voci[0]), "Secondo anno");
    // Class II does have a passage, yet the message checked next is visible: it also stands for
    // "nothing selected", not just for an empty class.
    EXPECT_EQ(G()->branoSelezionato, nullptr) << "another class clears the selection";
    EXPECT_TRUE(h().visible("messaggioNessunBrano"));
    ScegliClasse(2);
    EXPECT_TRUE(Voci().empty()) << "a class without passages";
    EXPECT_TRUE(h().visible("messaggioNessunBrano"));
}

TEST_P(Quiz, OpeningAPassageDrawsTheQuizAndShowsTheMascot) {
    Apri(GetParam());
    ScegliVoce(0);
    h().tap("buttonUsaQuestoBrano");
    // One frame is well inside the second of wait, so this checks that the mascot and the
    // background come up at once, before the passage does.
    h().frames(1);
    EXPECT_TRUE(h().visible("Gufo"));
    EXPECT_TRUE(h().visible("Sfondo"));
    EXPECT_TRUE(h().visible("gestureUscita"));
    h().advance(1.2);
    EXPECT_TRUE(h().visible("ScenaMostraBrano"));
    EXPECT_FALSE(h().visible("ScenaListaBrani"));
    EXPECT_EQ(h().text("titoloBranoDaMostrare"), "Primo");
    EXPECT_EQ(h().find("testoBrano")->get<Text>()->plain_text(), "Il primo brano.");
    EXPECT_TRUE(h().visible("playButton"));
    EXPECT_FALSE(h().visible("stopButton"));
    EXPECT_FALSE(h().visible(std::string("titolo") + std::string(regole_quiz::Dati(GetParam()).scena)));
    EXPECT_FALSE(h().visible("selettoreClasse"));
    EXPECT_TRUE(h().visible("indietroButton"));
    // The first passage has six questions, of which the quiz takes min(5, 6) = 5.
    EXPECT_EQ(G()->DomandeDellaProva(), 5);
    EXPECT_EQ(G()->domandeCorrette + G()->domandeErrate + G()->nDomandaAttuale, 0);
    EXPECT_EQ(G()->FotogrammaMascotte(), G()->gufo[0]);
}

TEST_P(Quiz, TheNarrationClipOfTheClassAndTitlePlaysWithTheMascot) {
    Apri(GetParam());
    ScegliClasse(1);
    AlBrano(0);
    // Class index 1 is "II" and its only passage is "Secondo anno"; the clip is found by folder
    // and title alone, so these must match the path exactly.
    const std::string clip = "Audio/DisciplineScolastiche/Italiano/" +
                             std::string(regole_quiz::Dati(GetParam()).scena) + "/II/Secondo anno";
    // Set before the clip starts. At 0.4 s it covers the first three looks at the mascot, at 0,
    // 0.15 and 0.3 s, and is over by the fourth, at 0.45 s.
    h().app().audio().set_clip_length(clip, 0.4);
    h().tap("playButton");
    EXPECT_TRUE(h().app().audio().has_played(clip));
    EXPECT_FALSE(h().visible("playButton"));
    EXPECT_TRUE(h().visible("stopButton"));
    // The frames take turns every 0.15 s.
    std::vector<std::string> visti;
    for (int i = 0; i < 4; ++i) {
        visti.push_back(G()->FotogrammaMascotte());
        h().advance(0.15);
    }
    // Play shows the second frame at once instead of waiting for the first turn. The fourth look
    // is left unchecked because the clip has ended by then and the variants part ways.
    EXPECT_EQ(visti[0], G()->gufo[1]);
    EXPECT_EQ(visti[1], G()->gufo[0]);
    EXPECT_EQ(visti[2], G()->gufo[1]);
    // The clip has ended by now.
    h().advance(0.3);
    // Exactly one turn lies between the two looks. After two turns a running mascot would be back
    // on the same frame and would seem to stand still.
    const std::string dopo = G()->FotogrammaMascotte();
    h().advance(0.15);
    if (regole_quiz::Dati(GetParam()).mascotteFinisceConLaNarrazione) {
        EXPECT_EQ(G()->FotogrammaMascotte(), dopo) << "the owl stops with the narration, keeping its frame";
        EXPECT_TRUE(h().visible("stopButton")) << "the buttons keep their state";
    } else {
        EXPECT_NE(G()->FotogrammaMascotte(), dopo) << "the mascot goes on until stopped";
    }
    h().tap("stopButton");
    EXPECT_TRUE(h().visible("playButton"));
    EXPECT_FALSE(h().visible("stopButton"));
    EXPECT_EQ(G()->FotogrammaMascotte(), G()->gufo[0]);
    // Half a second holds three turns, an odd number, so a mascot still running would have left
    // its resting frame.
    h().advance(0.5);
    EXPECT_EQ(G()->FotogrammaMascotte(), G()->gufo[0]) << "stopped for good";
}

TEST_P(Quiz, QuestionsAnswersInTheirThreeOrdersMarkingAndResults) {
    Apri(GetParam());
    AlBrano(0);
    AlleDomande();
    EXPECT_FALSE(h().visible("Gufo"));
    EXPECT_FALSE(h().visible("Sfondo"));
    // A source with the fixture's seed repeats the screen's draws, provided generators are taken
    // in the same sequence: one when the passage opens, then one for each question after the
    // first. An extra generator taken by the screen would shift all later orders.
    SeededRandomSource stesso(77);
    auto g1 = stesso.new_generator();
    const auto& domande = regole_quiz::TabellaDi(GetParam(), "I")->GetBranoList()[0].listaDomande;
    auto scelte = domande_brano::Estrai(static_cast<int>(domande.size()), domande_brano::PickDa(*g1));
    const std::set<std::vector<std::string>> ordini = {{"a", "b", "c"}, {"a", "c", "b"}, {"c", "b", "a"}};
    int corrette = 0;
    for (int n = 0; n < 5; ++n) {
        const auto& d = domande[static_cast<std::size_t>(scelte[static_cast<std::size_t>(n)])];
        // The generator that drew the questions goes on to order the answers of the first one, so
        // it is handed over here with its draws already used.
        auto g = n == 0 ? std::move(g1) : stesso.new_generator();
        EXPECT_EQ(G()->RisposteMostrate(),
                  domande_brano::OrdinaRisposte({d.a, d.b, d.c}, domande_brano::PickDa(*g)));
        std::vector<std::string> ordine;
        // Turns the shown texts back into letters; this works because the three texts of a
        // question all differ.
        for (const auto& r : G()->RisposteMostrate())
            ordine.push_back(r == d.a ? "a" : r == d.b ? "b" : "c");
        EXPECT_TRUE(ordini.count(ordine)) << "an order the one swap cannot give";
        EXPECT_EQ(h().text("contatoreDomande"), "Domanda " + std::to_string(n + 1) + "/5");
        EXPECT_EQ(h().text("testoDomanda"), d.testo);
        const int giusta = IndiceGiusto();
        // Questions 0, 2 and 4 are answered right and 1 and 3 wrong, so the results must read 3
        // and 2.
        if (n % 2 == 0) {
            RispondiGiusto();
            ++corrette;
            EXPECT_EQ(ColoreRisposta(giusta), GestoreQuizBrani::kColoreGiusta);
            for (int i = 0; i < 3; ++i)
                EXPECT_FALSE(MarcatoreRisposta(i));
        } else {
            const int sbagliata = giusta == 0 ? 1 : 0;
            Rispondi(sbagliata);
            EXPECT_EQ(ColoreRisposta(sbagliata), GestoreQuizBrani::kColoreSbagliata);
            // After a wrong answer the right button gets the marker but keeps its plain colour;
            // the green or red of the marking goes only to the button that was pressed.
            EXPECT_TRUE(MarcatoreRisposta(giusta));
            EXPECT_EQ(ColoreRisposta(giusta), GestoreQuizBrani::kColoreRisposta);
        }
        // One answer locks all three buttons, so a question cannot be counted twice.
        for (char l : std::string("ABC"))
            EXPECT_FALSE(h().interactable(std::string("Risposta") + l));
        EXPECT_EQ(h().text("avantiDomandaButton"), n == 4 ? "Termina" : "Avanti");
        Avanti();
    }
    h().advance(0.1);
    EXPECT_EQ(Messaggio(), regole_quiz::TestoRisultati(corrette, 5 - corrette));
    EXPECT_EQ(h().text("PopUp/Intestazione/Titolo"), "Risultati");
    EXPECT_TRUE(h().visible("ScenaListaBrani"));
    EXPECT_TRUE(h().visible("selettoreClasse"));
    // Finishing the quiz clears the selection, whereas going back to the list by hand keeps it.
    EXPECT_EQ(G()->branoSelezionato, nullptr);
    // The first Escape closes the results; the second finds no popup and must leave the scene as
    // it is.
    h().press_escape();
    h().advance(0.1);
    EXPECT_FALSE(h().visible("PopUp"));
    h().press_escape();
    h().advance(0.1);
    EXPECT_EQ(h().scene(), regole_quiz::Dati(GetParam()).scena) << "Escape without a popup does nothing";
}

TEST_P(Quiz, BackAndForthKeepsTheQuizWhereItWas) {
    Apri(GetParam());
    AlBrano(0);
    AlleDomande();
    // No answer has been given yet, so this step is refused. The index of 4 checked after four
    // answered questions shows that it did not move the quiz on.
    Avanti();
    EXPECT_EQ(h().last_toast(), "Per proseguire è necessario rispondere alla domanda");
    for (int n = 0; n < 4; ++n) {
        // Only the second question is answered wrong, which gives the 3 right and 1 wrong expected
        // after the return.
        n == 1 ? RispondiSbagliato() : RispondiGiusto();
        Avanti();
    }
    // The index starts at 0, so 4 is the fifth and last question, still unanswered when the test
    // goes back.
    ASSERT_EQ(G()->nDomandaAttuale, 4);
    const std::string domanda = h().text("testoDomanda");
    h().tap("indietroButton");
    h().frames(1);
    EXPECT_TRUE(h().visible("ScenaMostraBrano"));
    EXPECT_TRUE(h().visible("Gufo"));
    EXPECT_TRUE(h().visible("Sfondo"));
    EXPECT_EQ(h().text("titoloBranoDaMostrare"), "Primo");
    AlleDomande();
    EXPECT_EQ(G()->nDomandaAttuale, 4);
    EXPECT_EQ(G()->domandeCorrette, 3);
    EXPECT_EQ(G()->domandeErrate, 1);
    EXPECT_EQ(h().text("testoDomanda"), domanda);
    EXPECT_EQ(h().text("avantiDomandaButton"), "Termina") << "the last question keeps its label";

    // Back twice: the passage, then the list with the selection kept; then out of the screen.
    h().tap("indietroButton");
    h().frames(1);
    h().tap("indietroButton");
    h().frames(1);
    EXPECT_TRUE(h().visible("ScenaListaBrani"));
    EXPECT_FALSE(h().visible("Gufo"));
    EXPECT_FALSE(h().visible("gestureUscita"));
    EXPECT_TRUE(h().visible("selettoreClasse"));
    EXPECT_NE(G()->branoSelezionato, nullptr) << "the selection stays";
    // Opening the passage again draws a new quiz.
    h().tap("buttonUsaQuestoBrano");
    h().advance(1.2);
    // The counters stood at 3 and 1 before, so zeros here show that opening the passage from the
    // list starts over, unlike returning to the questions from the passage.
    EXPECT_EQ(G()->nDomandaAttuale, 0);
    EXPECT_EQ(G()->domandeCorrette + G()->domandeErrate, 0);
    h().tap("indietroButton");
    h().frames(1);
    h().tap("indietroButton");
    h().advance(0.1);
    EXPECT_EQ(h().scene(), "DisciplineScolastiche");
}

TEST_P(Quiz, TheQuestionAndEachAnswerCanBeSpoken) {
    Apri(GetParam());
    AlBrano(0);
    AlleDomande();
    // Held before the first tap, so that a speech is still under way when the stop buttons and the
    // silence are checked.
    voce_.hold_speech(true);
    h().tap("playDomanda");
    EXPECT_EQ(voce_.last_spoken(), h().text("testoDomanda"));
    EXPECT_FALSE(h().visible("playDomanda"));
    EXPECT_TRUE(h().visible("stopDomanda"));
    h().tap("playB");
    // Button B speaks the text at index 1 of the drawn order, which need not be the question's own
    // b.
    EXPECT_EQ(voce_.last_spoken(), G()->RisposteMostrate()[1]) << "the text shown on the second button";
    EXPECT_TRUE(h().visible("playDomanda")) << "a new speech cuts the last one";
    EXPECT_TRUE(h().visible("stopB"));
    h().tap("stopB");
    EXPECT_FALSE(voce_.is_speaking());
    EXPECT_TRUE(h().visible("playB"));
    // A speech is started before the answer so that moving on has something to silence, and the
    // play and stop buttons of C must then be back at rest.
    h().tap("playC");
    RispondiGiusto();
    Avanti();
    EXPECT_FALSE(voce_.is_speaking()) << "the next question silences the speech";
    EXPECT_TRUE(h().visible("playC"));
    EXPECT_FALSE(h().visible("stopC"));
}

TEST_P(Quiz, APassageWithThreeQuestionsAsksThree) {
    // Replaced before the screen opens, so the list is built from this passage alone.
    regole_quiz::TabellaDi(GetParam(), "I")->GetBranoList() = {BQ("Breve", "Breve.", 3)};
    Apri(GetParam());
    AlBrano(0);
    AlleDomande();
    EXPECT_EQ(h().text("contatoreDomande"), "Domanda 1/3");
    for (int n = 0; n < 3; ++n) {
        RispondiGiusto();
        // "Termina" comes at n = 2, so the label follows the length of this quiz and not the usual
        // five.
        EXPECT_EQ(h().text("avantiDomandaButton"), n == 2 ? "Termina" : "Avanti");
        Avanti();
    }
    h().advance(0.1);
    EXPECT_EQ(Messaggio(), "Domande corrette: 3\nDomande errate: 0");
}

INSTANTIATE_TEST_SUITE_P(Schermi, Quiz,
                         ::testing::Values(Variante::Cantastorie, Variante::Epica, Variante::Letteratura),
                         [](const auto& info) { return std::string(regole_quiz::Dati(info.param).scena); });

// Opens no screen: it loads the shipped tables and resolves each path by the same rules the
// screens use.
TEST_F(QuizTest, EveryShippedPassageHasItsNarrationAndEveryScreenItsPictures) {
    TabelleVere();
    ResourceManager risorse(ResourceManager::default_root());
    int clip = 0;
    for (Variante v : kVarianti) {
        for (auto classe : regole_quiz::Dati(v).classi) {
            const auto& brani = regole_quiz::TabellaDi(v, classe)->GetBranoList();
            EXPECT_FALSE(brani.empty()) << regole_quiz::Dati(v).scena << " " << classe;
            for (const auto& b : brani) {
                // Five is the full length of a quiz, so no shipped passage gives a shorter one.
                EXPECT_GE(b.listaDomande.size(), 5u) << b.titolo;
                const std::string percorso = regole_quiz::PercorsoNarrazione(v, classe, b.titolo);
                EXPECT_TRUE(risorse.resolve(ResourceKind::Sound, percorso).ok()) << percorso;
                ++clip;
            }
        }
        const auto& d = regole_quiz::Dati(v);
        for (auto nome : {d.primoFotogramma, d.secondoFotogramma, d.sfondo})
            EXPECT_TRUE(risorse.resolve(ResourceKind::Image, regole_quiz::PercorsoImmagine(v, nome)).ok())
                << nome;
    }
    // A lower bound: passages can be added freely, but a total under 55 fails.
    EXPECT_GE(clip, 55);
}

} // namespace
} // namespace nubio::testing
