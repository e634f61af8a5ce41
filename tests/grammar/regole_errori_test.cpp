// The candidate and change rules of each error type, with every random choice fixed.
#include "engine/utf8.h"
#include "estrazioni_fisse.h"
#include "grammar/regole_errori.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace nubio {
namespace {

// One change: the word, the draws in the order the rule asks for them, and the changed word.
struct Cambio {
    std::string parola;
    std::vector<int> estrazioni;
    std::string attesa;
};

// A word and whether the generator may put the error into it.
struct Candidatura {
    std::string parola;
    bool candidata;
};

ImpostazioniErrori Con(std::string da, std::string a, std::string doppia = "Qualsiasi") {
    ImpostazioniErrori i;
    i.lettereDa = std::move(da);
    i.lettereA = std::move(a);
    i.letteraDoppia = std::move(doppia);
    return i;
}

// Applies every change of the table with its draws; each word must be a candidate and use all its draws.
void VerificaCambi(TipoErrore tipo, const std::vector<Cambio>& cambi, const ImpostazioniErrori& imp = {}) {
    const RegoleErrori regole(tipo, imp);
    for (const Cambio& c : cambi) {
        SCOPED_TRACE(c.parola);
        const std::u32string parola = utf8_decode(c.parola);
        std::u32string voce;
        EXPECT_TRUE(regole.Candidata(parola, &voce));
        const EstrazioniFisse estrazioni(c.estrazioni);
        EXPECT_EQ(utf8_encode(regole.Cambia(parola, voce, estrazioni.estrazione())), c.attesa);
        EXPECT_EQ(estrazioni.rimaste(), 0u);
    }
}

void VerificaCandidate(TipoErrore tipo, const std::vector<Candidatura>& casi,
                       const ImpostazioniErrori& imp = {}) {
    const RegoleErrori regole(tipo, imp);
    for (const Candidatura& c : casi) {
        EXPECT_EQ(regole.Candidata(utf8_decode(c.parola)), c.candidata) << c.parola;
    }
}

TEST(Omissione, RemovesOneCharacterAndKeepsTheCapital) {
    VerificaCambi(TipoErrore::Omissione, {
                                             {"Casa", {0}, "Asa"},
                                             {"casa", {0}, "asa"},
                                             {"Casa", {3}, "Cas"},
                                             {"bambina", {2}, "babina"},
                                             {"gioca.", {5}, "gioca"},
                                         });
    VerificaCandidate(TipoErrore::Omissione, {{"La", false},
                                              {"vai", false},
                                              {"casa", true},
                                              {"gioca.", true},
                                              {"l’albero", false},
                                              {"l'albero", true},
                                              {"", false}});
}

TEST(Omissione, DrawsThePositionOverTheWholeWord) {
    const EstrazioniFisse estrazioni({4});
    RegoleErrori(TipoErrore::Omissione, {}).Cambia(U"gatto", U"", estrazioni.estrazione());
    EXPECT_EQ(estrazioni.intervalli(), (std::vector<std::pair<int, int>>{{0, 5}}));
}

TEST(Sostituzione, ReplacesEveryCaseOfTheDrawnLetter) {
    // Consonants are drawn from "bcdfglmnpqrstvz", vowels from "aeiou"; a draw equal to the letter is
    // redrawn.
    VerificaCambi(TipoErrore::Sostituzione,
                  {
                      // Cacao keeps its case: C and c both become the new consonant.
                      {"Cacao", {0, 1, 12}, "Tatao"},
                      {"Cacao", {2, 0}, "Babao"},
                      {"casa", {1, 0, 3}, "coso"},
                      // The position is drawn among the letters the rule replaces only: an "h", an accented
                      // vowel, a digit or a mark is never the drawn letter.
                      {"chiave", {1, 0}, "chaave"},
                      {"Chiave", {0, 4}, "Ghiave"},
                      {"perché", {3, 0}, "perbhé"},
                      {"anno2.", {3, 4}, "annu2."},
                  });
    const EstrazioniFisse estrazioni({0, 1, 12});
    RegoleErrori(TipoErrore::Sostituzione, {}).Cambia(U"Cacao", U"", estrazioni.estrazione());
    EXPECT_EQ(estrazioni.intervalli(), (std::vector<std::pair<int, int>>{{0, 5}, {0, 15}, {0, 15}}));
    // "chiave" has five letters the rule can replace, so the first draw asks for one of five.
    const EstrazioniFisse chiave({4, 0});
    RegoleErrori(TipoErrore::Sostituzione, {}).Cambia(U"chiave", U"", chiave.estrazione());
    EXPECT_EQ(chiave.intervalli(), (std::vector<std::pair<int, int>>{{0, 5}, {0, 5}}));
    // A word with no such letter is left as it is, and no draw is made.
    const EstrazioniFisse nessuna({});
    EXPECT_EQ(RegoleErrori(TipoErrore::Sostituzione, {}).Cambia(U"hh’é", U"", nessuna.estrazione()), U"hh’é");
    EXPECT_TRUE(nessuna.intervalli().empty());
}

TEST(Sostituzione, WithALetterPairReplacesTheTypedLettersInBothCases) {
    VerificaCambi(TipoErrore::Sostituzione,
                  {
                      {"Cacao", {}, "Gagao"},
                      {"cocco", {}, "goggo"},
                  },
                  Con("C", "G"));
    VerificaCambi(TipoErrore::Sostituzione, {{"pesce", {}, "pese"}, {"SCUOLA", {}, "SUOLA"}}, Con("SC", "S"));
    // The word qualifies by its capitals but holds the pair in neither case: the rule changes nothing.
    VerificaCambi(TipoErrore::Sostituzione, {{"Scuola", {}, "Scuola"}}, Con("SC", "S"));
    // The typed letters are compared with the upper-cased word, so only capitals can find a word.
    VerificaCandidate(TipoErrore::Sostituzione, {{"casa", true}, {"mela", false}, {"pac’co", false}},
                      Con("C", "G"));
    VerificaCandidate(TipoErrore::Sostituzione, {{"casa", false}}, Con("c", "g"));
    // With one field empty the pair is not used: any word of 4 or more without ’ takes a letter change.
    VerificaCandidate(TipoErrore::Sostituzione, {{"mela", true}, {"re", false}}, Con("C", ""));
}

TEST(Trasposizione, SwapsTwoLettersThatAreNotNeighbours) {
    // First the first position (0 to n - 1), then indices into the positions left once it and its two
    // neighbours are gone, redrawn while the letter equals the first one.
    VerificaCambi(TipoErrore::Trasposizione,
                  {
                      {"gatto", {0, 0}, "tagto"},
                      // Each position keeps its own case.
                      {"Gatto", {0, 2}, "Oattg"},
                      // The t at 2 equals the first letter: drawn again from {3, 4}.
                      {"tetto", {0, 0, 1}, "oettt"},
                      // From position 1 only b's are left: start again from 0.
                      {"abbbb", {1, 0, 0}, "bbabb"},
                  });
    VerificaCandidate(TipoErrore::Trasposizione,
                      {{"casa", true}, {"aaaa", false}, {"AaAa", false}, {"aaa.", true}, {"l’ora", false}});
}

TEST(Trasposizione, GivesUpAfterBoundedAttempts) {
    // A source that keeps drawing the one position without a partner must not hang the list build.
    const EstrazioniFisse estrazioni(std::vector<int>(RegoleErrori::kMaxTentativi, 1));
    EXPECT_EQ(RegoleErrori(TipoErrore::Trasposizione, {}).Cambia(U"abbbb", U"", estrazioni.estrazione()),
              U"abbbb");
    EXPECT_EQ(estrazioni.rimaste(), 0u);
}

TEST(Trasposizione, CheckParolaCandidataLooksForAnotherLetterIgnoringCase) {
    struct Caso {
        std::u32string parola;
        char32_t lettera;
        std::vector<int> indici;
        bool nessunPartner;
    };
    const Caso casi[] = {
        {U"abbbb", U'b', {3, 4}, true}, {U"abbbb", U'a', {3, 4}, false}, {U"aAaB", U'a', {0, 1, 2}, true},
        {U"aAaB", U'A', {3}, false},    {U"casa", U'c', {}, true},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(RegoleErrori::CheckParolaCandidata(c.parola, c.lettera, c.indici), c.nessunPartner)
            << utf8_encode(c.parola);
    }
}

TEST(Aggiunta, InsertsALetterBeforeADrawnPosition) {
    // The position (0 to n - 1), then one of "bcdfglmnpqrstvz" followed by "aeiou".
    VerificaCambi(TipoErrore::Aggiunta, {
                                            // A new first letter takes the capital from the old one.
                                            {"Casa", {0, 0}, "Bcasa"},
                                            {"casa", {0, 0}, "bcasa"},
                                            {"casa", {1, 5}, "clasa"},
                                            {"casa", {3, 19}, "casua"},
                                        });
    const EstrazioniFisse estrazioni({3, 15});
    RegoleErrori(TipoErrore::Aggiunta, {}).Cambia(U"casa", U"", estrazioni.estrazione());
    // Never after the last character.
    EXPECT_EQ(estrazioni.intervalli(), (std::vector<std::pair<int, int>>{{0, 4}, {0, 20}}));
}

TEST(Inversione, SwapsTwoNeighbours) {
    VerificaCambi(TipoErrore::Inversione, {
                                              {"casa", {0}, "acsa"},
                                              {"Casa", {0}, "Acsa"},
                                              // The last letter goes with the one before it.
                                              {"gatto", {4}, "gatot"},
                                              // Next to an equal letter the partner is the other side.
                                              {"gatto", {2}, "gtato"},
                                              {"gatto", {3}, "gatot"},
                                              // Otherwise a draw: 0 gives the left partner, 1 the right one.
                                              {"pane", {1, 0}, "apne"},
                                              {"pane", {1, 1}, "pnae"},
                                              // Equal letters either way: start again.
                                              {"aabb", {0, 3, 1}, "abab"},
                                          });
    VerificaCandidate(TipoErrore::Inversione,
                      {{"casa", true}, {"bbbb", false}, {"l’uva", false}, {"re", false}});
}

TEST(Inversione, KeepsTheLastLetterOfTheEightListedWords) {
    // Drawing the last letter of idee moves the pair inside the word: p from 1 to n - 4, which for four
    // letters would be the empty range 1 to 0 and is held at 1.
    VerificaCambi(TipoErrore::Inversione, {
                                              {"idee", {3, 1, 1}, "iede"},
                                              {"idee", {3, 1, 0}, "diee"},
                                              {"Idee", {3, 1, 0}, "Diee"},
                                              {"quell", {4, 1, 1}, "qeull"},
                                              {"europee", {6, 3, 0}, "euorpee"},
                                          });
    const EstrazioniFisse estrazioni({3, 1, 1});
    RegoleErrori(TipoErrore::Inversione, {}).Cambia(U"idee", U"", estrazioni.estrazione());
    EXPECT_EQ(estrazioni.intervalli(), (std::vector<std::pair<int, int>>{{0, 4}, {1, 2}, {0, 2}}));
}

TEST(Inversione, GivesUpAfterBoundedAttempts) {
    const EstrazioniFisse estrazioni(std::vector<int>(RegoleErrori::kMaxTentativi, 0));
    EXPECT_EQ(RegoleErrori(TipoErrore::Inversione, {}).Cambia(U"aabb", U"", estrazioni.estrazione()),
              U"aabb");
}

TEST(Digrammi, DropTheSecondLetterOfTheFirstListedDigraph) {
    VerificaCambi(TipoErrore::Digrammi, {
                                            {"figli", {}, "figi"},
                                            {"gnomo", {}, "gomo"},
                                            {"pesce", {}, "pese"},
                                            {"chiesa", {}, "ciesa"},
                                            {"arancia", {}, "aranca"},
                                            // Only the first occurrence of the digraph changes.
                                            {"chiacchiera", {}, "ciacchiera"},
                                            // The list order decides: "gli" comes before "ch".
                                            {"chiglia", {}, "chigia"},
                                            {"l’agnello", {}, "l’agello"},
                                        });
    VerificaCandidate(TipoErrore::Digrammi,
                      {{"gnu", false}, {"casa", false}, {"Chiesa", false}, {"dell’acqua", false}});
}

TEST(Trigrammi, DropTheIOfSciAndTheSecondLetterOfTheOthers) {
    VerificaCambi(TipoErrore::Trigrammi, {
                                             {"famiglia", {}, "famigia"},
                                             {"sciarpa", {}, "scarpa"},
                                             {"prosciutto", {}, "proscutto"},
                                             {"ghiaccio", {}, "giaccio"},
                                             {"chiesa", {}, "ciesa"},
                                             {"occhiuto", {}, "occiuto"},
                                         });
    VerificaCandidate(TipoErrore::Trigrammi, {{"figli", false}, {"sci.", false}, {"chiudi", true}});
}

TEST(ScambioGrafemaOmofono, SwapsCuQuAndCquAtEvenOdds) {
    VerificaCambi(TipoErrore::ScambioGrafemaOmofono, {
                                                         {"cuore", {0}, "quore"},
                                                         {"cuore", {1}, "cquore"},
                                                         // acqua holds "qu" (its "cqu" contains it).
                                                         {"acqua", {0}, "accua"},
                                                         {"acqua", {1}, "accqua"},
                                                         {"quadro", {0}, "cuadro"},
                                                         {"l’acqua", {1}, "l’accqua"},
                                                     });
    // Comparisons are exact: a capital Q is not "qu".
    VerificaCandidate(TipoErrore::ScambioGrafemaOmofono,
                      {{"Quando", false}, {"qui", false}, {"cuscino", true}});
}

TEST(Apostrofo, RemovesEveryApostrophe) {
    VerificaCambi(TipoErrore::Apostrofo, {
                                             {"l’albero", {}, "lalbero"},
                                             {"dell’", {}, "dell"},
                                             {"po’.", {}, "po."},
                                         });
    // A lone apostrophe would leave an empty word; the straight apostrophe is not the one looked for.
    VerificaCandidate(TipoErrore::Apostrofo,
                      {{"’", false}, {"’’", false}, {"l'albero", false}, {"l’", true}});
}

TEST(HInEccesso, AddsAnHToClustersAndToTheListedWords) {
    VerificaCambi(TipoErrore::HInEccesso, {
                                              {"anno", {}, "hanno"},
                                              {"Anno", {}, "Hanno"},
                                              {"A", {}, "Ha"},
                                              {"a", {}, "ha"},
                                              {"o", {}, "ho"},
                                              {"ai", {}, "hai"},
                                              {"cena", {}, "chena"},
                                              {"Gelato", {}, "Ghelato"},
                                              {"Cielo", {}, "Chielo"},
                                              {"cacio", {}, "cachio"},
                                              // "ci" comes first and changes every occurrence.
                                              {"ciccia", {}, "chicchia"},
                                              // A capitalised cluster at the start is the one that changes.
                                              {"Ciccio", {}, "Chiccio"},
                                              // "ci" is found only in capitals, which it does not change;
                                              // "ge" comes next.
                                              {"CIgeo", {}, "CIgheo"},
                                          });
    // All in capitals, the rule finds nothing it changes.
    VerificaCambi(TipoErrore::HInEccesso, {{"CIAO", {}, "CIAO"}});
    VerificaCandidate(TipoErrore::HInEccesso,
                      {{"chiesa", false}, {"casa", false}, {"Ai", true}, {"anni", false}, {"gente", true}});
}

TEST(HMancanti, RemovesTheHs) {
    VerificaCambi(TipoErrore::HMancanti, {
                                             {"Hanno", {}, "Anno"},
                                             {"chiesa", {}, "ciesa"},
                                             {"ho", {}, "o"},
                                             {"Ho", {}, "O"},
                                             {"Hh", {}, "H"},
                                         });
    // An H inside the word stays when the first letter is no H.
    VerificaCambi(TipoErrore::HMancanti, {{"cHiesa", {}, "cHiesa"}});
    // "H" alone would leave an empty word.
    VerificaCandidate(TipoErrore::HMancanti, {{"H", false}, {"HH", false}, {"h", false}, {"casa", false}});
}

TEST(Accento, DropsEveryDiacriticOfTheWord) {
    VerificaCambi(TipoErrore::Accento, {
                                           {"perché", {}, "perche"},
                                           {"città", {}, "citta"},
                                           {"Però", {}, "Pero"},
                                           {"perçò", {}, "perco"},
                                           {"caffè.", {}, "caffe."},
                                       });
    // Only the six lower-case precomposed vowels qualify a word, of 4 characters or more.
    VerificaCandidate(
        TipoErrore::Accento,
        {{"è", false}, {"più", false}, {"CITTÀ", false}, {"naïve", false}, {"perche\u0301", false}});
}

TEST(Doppie, MakeADoubleLetterSingle) {
    VerificaCambi(TipoErrore::Doppie, {
                                          {"mamma", {}, "mama"},
                                          // Only the letter of the first pair: the ll stays.
                                          {"cappello", {}, "capello"},
                                      });
    // A first pair at the very start is kept with the first character: nothing changes.
    VerificaCambi(TipoErrore::Doppie, {{"llama", {}, "llama"}});
    VerificaCambi(TipoErrore::Doppie, {{"Tetto", {}, "Teto"}, {"tettoia", {}, "tetoia"}}, Con("", "", "T"));
    // Only the lower-case double is made single.
    VerificaCambi(TipoErrore::Doppie, {{"TETTO", {}, "TETTO"}}, Con("", "", "T"));
    VerificaCandidate(TipoErrore::Doppie,
                      {{"casa", false}, {"otto", true}, {"ott’o", false}, {"zzz", false}});
}

TEST(Doppie, TheEligibilityCountWantsTheDoubleAfterTheFirstLetter) {
    const RegoleErrori lettera(TipoErrore::Doppie, Con("", "", "L"));
    struct Caso {
        std::u32string parola;
        bool candidata;
        bool contata;
    };
    const Caso casi[] = {
        {U"llama", true, false}, // the generator's rule takes it, the count does not
        {U"palla", true, true},
        {U"Llullo", true, true},
        {U"pala", false, false},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(lettera.Candidata(c.parola), c.candidata) << utf8_encode(c.parola);
        EXPECT_EQ(lettera.ContaPerFiltro(c.parola), c.contata) << utf8_encode(c.parola);
    }
    // With "Qualsiasi" both rules are the same.
    const RegoleErrori qualsiasi(TipoErrore::Doppie, {});
    EXPECT_TRUE(qualsiasi.ContaPerFiltro(U"llama"));
}

} // namespace
} // namespace nubio
