// Eligibility, generation and the run-order shuffle of the sentence error generator, with fixed draws.
#include "estrazioni_fisse.h"
#include "grammar/generatore_errori.h"
#include "grammar/lessico_forme.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace nubio {
namespace {

ImpostazioniErrori Tipo(int contenuto, int tipo, int numeroDiErrori = 0) {
    ImpostazioniErrori i;
    i.contenuto = contenuto;
    i.tipoErrore = tipo;
    i.numeroDiErrori = numeroDiErrori;
    return i;
}

const ImpostazioniErrori kOmissione = Tipo(0, 0);

std::vector<Frasi::Riga> Righe(std::vector<std::string> frasi) {
    std::vector<Frasi::Riga> righe;
    for (std::string& f : frasi) {
        righe.push_back({std::move(f)});
    }
    return righe;
}

std::vector<std::string> Testi(const std::vector<Frasi::Riga>& righe) {
    std::vector<std::string> out;
    for (const Frasi::Riga& r : righe) {
        out.push_back(r.frase);
    }
    return out;
}

std::vector<int> Posizioni(const FraseGenerata& f) {
    std::vector<int> out;
    for (const ParolaCambiata& p : f.parole) {
        out.push_back(p.posizione);
    }
    return out;
}

TEST(FiltraFrase, WantsOneCandidateMoreThanTheDropdownValue) {
    struct Caso {
        std::string frase;
        ImpostazioniErrori impostazioni;
        bool ammessa;
    };
    const Caso casi[] = {
        // bambina and gioca are the only words of 4 letters or more.
        {"La bambina gioca", Tipo(0, 0, 0), true},
        {"La bambina gioca", Tipo(0, 0, 1), true},
        {"La bambina gioca", Tipo(0, 0, 2), false},
        // A repeated word counts twice.
        {"Il gatto e il gatto", Tipo(0, 0, 1), true},
        // Commas, marks and colons are dropped before the words are counted.
        {"Su, su, su!", Tipo(0, 0, 0), false},
        {"", Tipo(0, 0, 0), false},
        // The apostrophe type counts the words after the apostrophes are joined.
        {"Vedo l’ albero e l’ ape", Tipo(1, 1, 1), true},
        {"Vedo l’ albero", Tipo(1, 1, 1), false},
        // Pairs the dropdowns do not offer.
        {"La bambina gioca", Tipo(0, 7, 0), false},
        {"La bambina gioca", Tipo(1, 4, 0), false},
        {"La bambina gioca", Tipo(3, 0, 0), false},
        {"La bambina gioca", Tipo(-1, 0, 0), false},
    };
    const GeneratoreErrori generatore(EstrazioniFisse({}).estrazione());
    for (const Caso& c : casi) {
        EXPECT_EQ(generatore.FiltraFrase(c.frase, c.impostazioni), c.ammessa)
            << c.frase << " / " << c.impostazioni.contenuto << "," << c.impostazioni.tipoErrore << " v "
            << c.impostazioni.numeroDiErrori;
    }
}

TEST(FiltraFrase, CountsADoubledLetterOnlyAfterTheFirstCharacter) {
    ImpostazioniErrori doppie = Tipo(2, 1);
    doppie.letteraDoppia = "L";
    const GeneratoreErrori generatore(EstrazioniFisse({}).estrazione());
    EXPECT_FALSE(generatore.FiltraFrase("Una llama beve", doppie));
    EXPECT_TRUE(generatore.FiltraFrase("Una palla rossa", doppie));
    doppie.letteraDoppia = "Qualsiasi";
    EXPECT_TRUE(generatore.FiltraFrase("Una llama beve", doppie));
}

TEST(GeneraFrase, PutsOneErrorIntoADrawnCandidate) {
    // Draw the candidate (0 bambina, 1 gioca), then the character to remove.
    const EstrazioniFisse estrazioni({0, 2});
    const auto f = GeneratoreErrori(estrazioni.estrazione()).GeneraFrase("La bambina gioca", kOmissione);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->fraseGiusta, "La bambina gioca");
    EXPECT_EQ(f->fraseSbagliata, "La babina gioca");
    EXPECT_EQ(f->errori, 1);
    ASSERT_EQ(f->parole.size(), 1u);
    EXPECT_EQ(f->parole[0].posizione, 1);
    EXPECT_EQ(f->parole[0].giusta, "bambina");
    EXPECT_EQ(f->parole[0].sbagliata, "babina");
    EXPECT_EQ(estrazioni.intervalli(), (std::vector<std::pair<int, int>>{{0, 2}, {0, 7}}));
}

TEST(GeneraFrase, DrawsAgainWhenTheWordIsNotFoundAsAWholeWord) {
    // "gioca." with its full stop is not found at the end of the sentence: that pick changes nothing, so the
    // sentence draws again from the candidates left and still gets its error.
    const EstrazioniFisse estrazioni({1, 0, 0, 6});
    const auto f = GeneratoreErrori(estrazioni.estrazione()).GeneraFrase("La bambina gioca.", kOmissione);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->fraseSbagliata, "La bambin gioca.");
    EXPECT_EQ(Posizioni(*f), std::vector<int>{1});
    EXPECT_EQ(estrazioni.intervalli(), (std::vector<std::pair<int, int>>{{0, 2}, {0, 6}, {0, 1}, {0, 7}}));
}

TEST(GeneraFrase, DrawsAgainWhenTheRuleChangesNothing) {
    // llama's only double stands at its start, where the rule keeps it; mamma is drawn next.
    ImpostazioniErrori doppie = Tipo(2, 1);
    const EstrazioniFisse estrazioni({0, 0});
    const auto f = GeneratoreErrori(estrazioni.estrazione()).GeneraFrase("Una llama e una mamma", doppie);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->fraseSbagliata, "Una llama e una mama");
    EXPECT_EQ(Posizioni(*f), std::vector<int>{4});
}

TEST(GeneraFrase, ChangesARepeatedWordAtBothPlacesWithOneError) {
    {
        const EstrazioniFisse estrazioni({0, 1});
        const auto f =
            GeneratoreErrori(estrazioni.estrazione()).GeneraFrase("Il gatto e il gatto nero", kOmissione);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->fraseSbagliata, "Il gtto e il gtto nero");
        EXPECT_EQ(f->errori, 1);
        EXPECT_EQ(Posizioni(*f), (std::vector<int>{1, 4}));
    }
    {
        // Two errors: the second gatto is no longer there, so that pick does not count and nero is drawn.
        const EstrazioniFisse estrazioni({0, 1, 0, 0, 0, 0});
        const auto f =
            GeneratoreErrori(estrazioni.estrazione()).GeneraFrase("Il gatto e il gatto nero", Tipo(0, 0, 1));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->fraseSbagliata, "Il gtto e il gtto ero");
        EXPECT_EQ(f->errori, 2);
        EXPECT_EQ(Posizioni(*f), (std::vector<int>{1, 4, 5}));
        EXPECT_EQ(estrazioni.rimaste(), 0u);
    }
}

TEST(GeneraFrase, ASentenceThatRunsOutOfCandidatesIsLeftOut) {
    // Two errors asked: gioca. can never be placed, so only one error would go in.
    const EstrazioniFisse estrazioni({0, 0, 0, 0});
    EXPECT_FALSE(GeneratoreErrori(estrazioni.estrazione()).GeneraFrase("La bambina gioca.", Tipo(0, 0, 1)));
}

TEST(GeneraFrase, JoinsApostrophesInBothSentences) {
    // l’acqua. is not found at the end either; l’albero is drawn next and loses its apostrophe.
    const EstrazioniFisse estrazioni({1, 0});
    const auto f =
        GeneratoreErrori(estrazioni.estrazione()).GeneraFrase("Vedo l’ albero e l’ acqua.", Tipo(1, 1));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->fraseGiusta, "Vedo l’albero e l’acqua.");
    EXPECT_EQ(f->fraseSbagliata, "Vedo lalbero e l’acqua.");
    ASSERT_EQ(f->parole.size(), 1u);
    EXPECT_EQ(f->parole[0].posizione, 1);
    EXPECT_EQ(f->parole[0].giusta, "l’albero");
    EXPECT_EQ(f->parole[0].sbagliata, "lalbero");
}

TEST(GeneraFrase, AnElidedWordStaysJoinedToTheNextForEveryType) {
    // "Un’ aquila" is read "Un’aquila": the words of the wrong sentence never part at the apostrophe.
    const EstrazioniFisse estrazioni({0, 1});
    const auto f =
        GeneratoreErrori(estrazioni.estrazione()).GeneraFrase("Un’ aquila vola sul lago", kOmissione);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->fraseGiusta, "Un’aquila vola sul lago");
    EXPECT_EQ(f->fraseSbagliata, "Un’aquila vla sul lago");
    EXPECT_EQ(Posizioni(*f), std::vector<int>{1}) << "positions count the joined words";
    EXPECT_EQ(estrazioni.intervalli(), (std::vector<std::pair<int, int>>{{0, 2}, {0, 4}}))
        << "the joined word has an apostrophe: vola and lago are the candidates";
}

TEST(GeneraFrase, AChangeThatLeavesAnotherRealWordIsDrawnAgain) {
    const LessicoForme lessico("cene\ngioca\npomeriggi\nsabato\n");
    struct Caso {
        const char* nome;
        ImpostazioniErrori impostazioni;
        const char* frase;
        std::vector<int> estrazioni;
        const char* sbagliata;
    };
    const Caso casi[] = {
        // "pomeriggio" without its o is "pomeriggi": the same word changed again, at another place.
        {"omission", kOmissione, "Sabato pomeriggio verrà", {1, 9, 3}, "Sabato pomriggio verrà"},
        // Eight changes in a row that are all real words: the word is given up and another drawn.
        {"omission given up",
         kOmissione,
         "Sabato pomeriggio verrà",
         {1, 9, 9, 9, 9, 9, 9, 9, 9, 0, 0},
         "Abato pomeriggio verrà"},
        // "cane" with its a replaced by e is "cene": the letter is drawn again, the c becomes an f.
        {"substitution", Tipo(0, 1), "Il cane corre", {0, 1, 1, 0, 3}, "Il fane corre"},
        // Missing H is about real words ("hanno" to "anno"): kept.
        {"missing h", Tipo(1, 3), "Loro hanno fame", {0}, "Loro anno fame"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const EstrazioniFisse estrazioni(c.estrazioni);
        const LessicoForme conAnno(std::string("anno\n") + "gioca\n");
        const auto f = GeneratoreErrori(estrazioni.estrazione(),
                                        std::string(c.nome) == "missing h" ? &conAnno : &lessico)
                           .GeneraFrase(c.frase, c.impostazioni);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->fraseSbagliata, c.sbagliata);
        EXPECT_EQ(estrazioni.rimaste(), 0u);
    }
    // Without a lexicon every change counts, as before.
    const EstrazioniFisse senza({1, 9});
    EXPECT_EQ(GeneratoreErrori(senza.estrazione())
                  .GeneraFrase("Sabato pomeriggio verrà", kOmissione)
                  ->fraseSbagliata,
              "Sabato pomeriggi verrà");
}

TEST(GeneraFrase, KeepsWordPositionsOfTheSentenceAsStored) {
    // The comma goes for the candidates but stays in the sentence; positions count the stored words.
    const EstrazioniFisse estrazioni({1, 0});
    const auto f = GeneratoreErrori(estrazioni.estrazione()).GeneraFrase("Sì , corri forte!", kOmissione);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->fraseSbagliata, "Sì , corri orte!");
    ASSERT_EQ(f->parole.size(), 1u);
    EXPECT_EQ(f->parole[0].posizione, 3);
    EXPECT_EQ(f->parole[0].giusta, "forte!");
    EXPECT_EQ(f->parole[0].sbagliata, "orte!");
}

TEST(ImpostazioniErrori, ARefusedReplacingTextBuildsNothing) {
    struct Caso {
        std::string a;
        bool rifiutata;
    };
    const Caso casi[] = {
        {"G", false}, {"GH", false},     {"", false},    {"G H", true},
        {" G", true}, {"G\u00a0", true}, {"G\tH", true},
    };
    for (const Caso& c : casi) {
        ImpostazioniErrori i = Tipo(0, 1);
        i.lettereDa = "C";
        i.lettereA = c.a;
        EXPECT_EQ(VerificaImpostazioni(i).has_value(), c.rifiutata) << '"' << c.a << '"';
        std::vector<Frasi::Riga> righe = Righe({"Il cane corre"});
        const GeneratoreErrori generatore(EstrazioniFisse({0, 0, 0}).estrazione());
        EXPECT_EQ(generatore.FiltraFrase("Il cane corre", i), !c.rifiutata) << '"' << c.a << '"';
        EXPECT_EQ(generatore.ApplicaFiltri(righe, i).empty(), c.rifiutata) << '"' << c.a << '"';
        EXPECT_EQ(righe.empty(), c.rifiutata);
    }
}

TEST(ApplicaFiltri, KeepsBothListsAlignedWhenASentenceIsLeftOut) {
    std::vector<Frasi::Riga> lista = Righe({"La bambina gioca", "La bambina gioca.", "Il gatto dorme"});
    // Two errors each. First sentence: bambina and gioca lose their first letter. Second: gioca. is not
    // found, bambina is changed, and no candidate is left for the second error: the sentence is left out.
    // Third: dorme loses its last letter, gatto its first.
    const EstrazioniFisse estrazioni({0, 0, 0, 0, 1, 0, 0, 0, 1, 4, 0, 0});
    const std::vector<FraseGenerata> modificata =
        GeneratoreErrori(estrazioni.estrazione()).ApplicaFiltri(lista, Tipo(0, 0, 1));
    EXPECT_EQ(Testi(lista), (std::vector<std::string>{"La bambina gioca", "Il gatto dorme"}));
    ASSERT_EQ(modificata.size(), 2u);
    EXPECT_EQ(modificata[0].fraseGiusta, "La bambina gioca");
    EXPECT_EQ(modificata[0].fraseSbagliata, "La ambina ioca");
    EXPECT_EQ(modificata[1].fraseGiusta, "Il gatto dorme");
    EXPECT_EQ(modificata[1].fraseSbagliata, "Il atto dorm");
}

TEST(ApplicaMischia, SwapsBothListsAlikeAndNeverTheFirstTwo) {
    std::vector<std::string> mostrare = {"a", "b", "c", "d", "e"};
    // Spare sentences past the run's list stay where they are.
    std::vector<Frasi::Riga> filtrata = Righe({"A", "B", "C", "D", "E", "F"});
    const EstrazioniFisse estrazioni({0, 1, 0});
    GeneratoreErrori(estrazioni.estrazione()).ApplicaMischia(mostrare, filtrata);
    EXPECT_EQ(mostrare, (std::vector<std::string>{"c", "d", "e", "b", "a"}));
    EXPECT_EQ(Testi(filtrata), (std::vector<std::string>{"C", "D", "E", "B", "A", "F"}));
    // Down to n = 3: the last step, which could swap the first two, is never made.
    EXPECT_EQ(estrazioni.intervalli(), (std::vector<std::pair<int, int>>{{0, 5}, {0, 4}, {0, 3}}));

    std::vector<std::string> due = {"a", "b"};
    std::vector<std::string> dueFiltrata = {"A", "B"};
    const EstrazioniFisse nessuna({});
    GeneratoreErrori(nessuna.estrazione()).ApplicaMischia(due, dueFiltrata);
    EXPECT_EQ(due, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(nessuna.intervalli().empty());
}

} // namespace
} // namespace nubio
