// The sequence ordering's rules as tables: the draws and one sequence over many seeded runs, values and their
// one text, cards, the split of rows, the order to tap, the train's positions and the panel's slots.
#include "subjects/riordina_sequenza/regole_riordina_sequenza.h"

#include "shell/platform/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace nubio::riordina {
namespace {

// A decimal's text: digits, one comma, one to three decimals without a trailing zero.
bool DecimaleBenFormato(std::string t) {
    // The first comma splits the text. With no comma, a comma in front or a second comma there is
    // no single whole part and decimal part, so ",5" and "1,2,3" are both refused.
    const std::size_t virgola = t.find(',');
    if (virgola == std::string::npos || virgola == 0 || t.find(',', virgola + 1) != std::string::npos)
        return false;
    const std::string dec = t.substr(virgola + 1);
    // The emptiness test stands before back(), which must not be called on an empty string: "12,"
    // ends there. "3,250" fails on its last zero and "3,25" passes. A minus sign is outside the
    // allowed characters, so the caller strips it first.
    return !dec.empty() && dec.size() <= 3 && dec.back() != '0' &&
           t.find_first_not_of("0123456789,") == std::string::npos;
}

// One generator with a fixed seed feeds the whole sweep of levels and lengths, so a failing draw
// comes back on the next run. The trace holds the level, the length and the sequence itself.
TEST(RegoleRiordinaSequenza, EverySequenceHoldsItsLevelsKindsWithDistinctValues) {
    RandomGenerator rng(20261227);
    for (int livello = 0; livello <= 2; ++livello)
        for (int n = kMinimoItem; n <= kMassimoItem; ++n)
            for (int prova = 0; prova < 300; ++prova) {
                const std::string s = CreaListaElementi(livello, n, rng);
                SCOPED_TRACE(std::to_string(livello) + " x " + std::to_string(n) + ": " + s);
                // Elementi skips repeated blanks, so a double space would not show in the item
                // count below. It has to be looked for in the raw text.
                ASSERT_EQ(s.find("  "), std::string::npos);
                const std::vector<std::string> items = Elementi(s);
                ASSERT_EQ(items.size(), static_cast<std::size_t>(n));
                std::set<Tipo> tipi;
                std::set<float> valori;
                for (const std::string& item : items) {
                    const Tipo t = TipoDi(item);
                    tipi.insert(t);
                    valori.insert(Valore(item));
                    // Without its sign a negative goes through the same three shape checks as the
                    // other kinds: "-3/4" is checked as the fraction "3/4".
                    const std::string corpo = t == Tipo::Negativo ? item.substr(1) : item;
                    if (t == Tipo::Negativo) {
                        // "-0" would have the same value as "0", and a second sign would mean that
                        // a number already negative had been negated again.
                        ASSERT_NE(corpo, "0");
                        ASSERT_NE(corpo.front(), '-');
                    }
                    if (corpo.find('/') != std::string::npos) {
                        const int num = std::stoi(corpo.substr(0, corpo.find('/')));
                        const int den = std::stoi(corpo.substr(corpo.find('/') + 1));
                        ASSERT_TRUE(num >= 0 && num <= 100 && den >= 1 && den <= 100) << item;
                        // The remainder rules out fractions of whole value: 6/3 and 0/5 both leave
                        // 0, and so does anything over 1. The range check comes first because a
                        // denominator of 0 would make this division undefined.
                        ASSERT_NE(num % den, 0) << item;
                    } else if (corpo.find(',') != std::string::npos) {
                        ASSERT_TRUE(DecimaleBenFormato(corpo)) << item;
                        // The decimal part must survive the conversion to float. The bound is 1001
                        // and not 1000 because the whole part may itself be 1000, as in
                        // "1000,999".
                        ASSERT_NE(Valore(corpo), std::floor(Valore(corpo))) << item;
                        ASSERT_LE(Valore(corpo), 1001.0f);
                    } else {
                        ASSERT_EQ(corpo.find_first_not_of("0123456789"), std::string::npos) << item;
                        ASSERT_LE(std::stoi(corpo), 1000);
                    }
                }
                // The set compares floats, so "1/4" and "0,25" fall into one entry and make it
                // smaller than the item list. Two items of equal value would have no definite
                // order to tap.
                ASSERT_EQ(valori.size(), items.size()) << "two items of one value";
                // Level 0 must mix whole numbers and decimals and hold nothing else. Level 1 needs
                // at least one fraction and no negative, and level 2 at least one negative. Which
                // other kinds come with them is left to the draw.
                switch (livello) {
                case 0:
                    ASSERT_TRUE(tipi.count(Tipo::Intero) && tipi.count(Tipo::Decimale));
                    ASSERT_FALSE(tipi.count(Tipo::Frazione) || tipi.count(Tipo::Negativo));
                    break;
                case 1:
                    ASSERT_TRUE(tipi.count(Tipo::Frazione));
                    ASSERT_FALSE(tipi.count(Tipo::Negativo));
                    break;
                default:
                    ASSERT_TRUE(tipi.count(Tipo::Negativo));
                }
            }
}

// Over many draws each kind reaches its edges: one, two and three decimals, negatives of all three kinds.
TEST(RegoleRiordinaSequenza, TheDrawsCoverEveryForm) {
    RandomGenerator rng(7);
    std::set<std::size_t> decimali;
    std::set<Tipo> negativi;
    for (int i = 0; i < 3000; ++i) {
        const std::string d = GeneraNumeroDecimale(rng);
        // The digits after the comma are counted by position: "12,5" has length 4 and its comma at
        // index 2, so 4 - 2 - 1 = 1.
        decimali.insert(d.size() - d.find(',') - 1);
        const std::string n = GeneraNumeroNegativo(rng);
        ASSERT_EQ(n.front(), '-');
        ASSERT_NE(n, "-0");
        // The sign is cut off before the kind is asked for, since TipoDi answers Negativo for a
        // signed text whatever follows the sign.
        negativi.insert(TipoDi(n.substr(1)));
        const std::string f = GeneraNumeroFratto(rng);
        // Two characters are compared so that a numerator such as 10 passes: "10/7" starts with
        // "10", while "0/7" starts with "0/".
        ASSERT_NE(f.substr(0, 2), "0/") << "a zero numerator is whole";
    }
    // Whole sets are compared, so a form that was not drawn fails the test, and so does an
    // unexpected one such as four decimals.
    EXPECT_EQ(decimali, (std::set<std::size_t>{1, 2, 3}));
    EXPECT_EQ(negativi, (std::set<Tipo>{Tipo::Intero, Tipo::Decimale, Tipo::Frazione}));
}

// GiaPresente matches by float value and not by text. 2/4 finds "1/2" because both are 0.5, while
// 1/3 is about 0.33333334 and stays apart from "0,333". The sign counts as well, and an empty list
// holds nothing.
TEST(RegoleRiordinaSequenza, ValuesCompareInSinglePrecisionWhateverTheKinds) {
    struct Caso {
        const char* candidato;
        std::vector<std::string> lista;
        bool presente;
    };
    for (const Caso& c :
         {Caso{"1/4", {"7", "0,25"}, true}, Caso{"0,25", {"1/4"}, true}, Caso{"2/4", {"1/2"}, true},
          Caso{"1/3", {"0,333"}, false}, Caso{"0,333", {"1/3"}, false}, Caso{"-1/4", {"-0,25"}, true},
          Caso{"-0,25", {"-1/4"}, true}, Caso{"-1/4", {"1/4", "0,25"}, false}, Caso{"12", {"12"}, true},
          Caso{"12", {"-12", "12,5"}, false}, Caso{"50/100", {"0,5"}, true}, Caso{"3/5", {"0,6"}, true},
          Caso{"5", {}, false}}) {
        SCOPED_TRACE(c.candidato);
        EXPECT_EQ(GiaPresente(c.candidato, c.lista), c.presente);
    }
}

TEST(RegoleRiordinaSequenza, EveryKindHasItsValueTextAndCard) {
    struct Caso {
        const char* item;
        Tipo tipo;
        float valore;
        const char* valutato; // EvaluateFraction
        const char* carta;
        float interlinea;
        float rientro;
    };
    // The value's text has as many digits as its float needs: 37/48 gives "0,7708333" and 1/4 just
    // "0,25". A fraction's card takes three lines with tighter spacing, and a negative fraction
    // carries its sign on the bar's line.
    for (const Caso& c : {
             Caso{"523", Tipo::Intero, 523, "523", "523", 1, 0},
             Caso{"0", Tipo::Intero, 0, "0", "0", 1, 0},
             Caso{"523,47", Tipo::Decimale, 523.47f, "523,47", "523,47", 1, 0},
             Caso{"1000,999", Tipo::Decimale, 1000.999f, "1000,999", "1000,999", 1, 0},
             Caso{"37/48", Tipo::Frazione, 37.0f / 48.0f, "0,7708333", "37\n―\n48", 0.55f, 0},
             Caso{"1/4", Tipo::Frazione, 0.25f, "0,25", "1\n―\n4", 0.55f, 0},
             Caso{"3/1", Tipo::Frazione, 3, "3", "3\n―\n1", 0.55f, 0},
             Caso{"-523", Tipo::Negativo, -523, "-523", "-523", 1, 10},
             Caso{"-12,5", Tipo::Negativo, -12.5f, "-12,5", "-12,5", 1, 10},
             Caso{"-3/4", Tipo::Negativo, -0.75f, "-0,75", "   3\n- ―\n   4", 0.55f, 25},
         }) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(TipoDi(c.item), c.tipo);
        EXPECT_EQ(Valore(c.item), c.valore);
        EXPECT_EQ(EvaluateFraction(c.item), c.valutato);
        // The text must come back from the float as it was typed. The float nearest to 523,47 is
        // about 523.46997, and printing that in full would give a key a text that no expected
        // order contains.
        EXPECT_EQ(TestoValore(Valore(c.item)), c.valutato) << "keys and expected texts share one text";
        EXPECT_EQ(TestoCarta(c.item), c.carta);
        EXPECT_EQ(InterlineaCarta(c.item), c.interlinea);
        EXPECT_EQ(RientroTasto(c.item), c.rientro);
        // The wagon's spacing is worked out from the card's text and not from the item. Where the
        // card has 0.55 the wagon has 0.6, and single-line texts have 1 on both.
        EXPECT_EQ(InterlineaVagone(TestoCarta(c.item)), c.interlinea == 1 ? 1.0f : 0.6f);
    }
    // Malformed text gives 0 instead of an exception or a division by zero. A caller cannot tell
    // this result from the value of a real "0".
    for (const char* rotto : {"", "abc", "1/0", "/4", "3/", "1,2,3"})
        EXPECT_EQ(Valore(rotto), 0) << rotto;
}

TEST(RegoleRiordinaSequenza, RowsOfMoreThanFiveSplitWithTheLargerHalfFirst) {
    // Up to five items stay in one row. Above that the first row takes half, rounded up: 7 items
    // give 4 and 3, 10 give 5 and 5. The array starts at m = 3, hence the index m - 3.
    const int attese[] = {3, 4, 5, 3, 4, 4, 5, 5}; // m = 3..10
    for (int m = 3; m <= 10; ++m)
        EXPECT_EQ(PrimaRiga(m), attese[m - 3]) << m;
    // Blanks at either end or repeated between items produce no empty items.
    EXPECT_EQ(Elementi(" 1  2 3 "), (std::vector<std::string>{"1", "2", "3"}));
}

TEST(RegoleRiordinaSequenza, TheOrderToTapSortsValuesEitherWay) {
    struct Caso {
        const char* sequenza;
        bool discendente;
        std::vector<std::string> attesa;
    };
    // The result holds the texts of the values, not the items as written: "-1/4" comes back as
    // "-0,25". In ascending order 1/3 follows 0,333 because its float is slightly larger.
    for (const Caso& c : {
             Caso{"-3 -1/4 7", true, {"7", "-0,25", "-3"}},
             Caso{"-3 -1/4 7", false, {"-3", "-0,25", "7"}},
             Caso{"1/3 0,333 12 0", false, {"0", "0,333", "0,33333334", "12"}},
             Caso{"523,47 37/48 -12,5 1000", true, {"1000", "523,47", "0,7708333", "-12,5"}},
         }) {
        SCOPED_TRACE(c.sequenza);
        EXPECT_EQ(SequenzaOrdinata(c.sequenza, c.discendente), c.attesa);
    }
    // Every key a drawn sequence puts on the keyboard is named by a text the expected order holds.
    RandomGenerator rng(99);
    for (int i = 0; i < 500; ++i) {
        const std::string s = CreaListaElementi(2, 10, rng);
        const std::vector<std::string> attesa = SequenzaOrdinata(s, i % 2 == 1);
        // Multisets leave the order aside, so one comparison serves both directions and still
        // notices a text that is missing or repeated.
        std::multiset<std::string> chiavi, testi(attesa.begin(), attesa.end());
        for (const std::string& item : Elementi(s)) {
            chiavi.insert(TestoValore(Valore(item)));
            // Reading the text back must give exactly the same float. This also means that two
            // different values in a sequence cannot end up with the same key text.
            EXPECT_EQ(Valore(TestoValore(Valore(item))), Valore(item)) << item;
        }
        ASSERT_EQ(chiavi, testi) << s;
    }
}

TEST(RegoleRiordinaSequenza, WagonAndTrainPositionsFollowTheCouplings) {
    // Wagons sit 1.096 apart and the train's stops 0.548 apart, so each coupling moves the train
    // by half a wagon step: 2.908 - 1.096 = 1.812, and -4.002 + 0.548 = -3.454.
    const float x[] = {2.908f, 1.812f, 0.716f, -0.380f, -1.476f, -2.572f, -3.668f, -4.764f, -5.860f};
    const float X[] = {-4.002f, -3.454f, -2.906f, -2.358f, -1.810f, -1.262f, -0.714f, -0.166f, 0.382f};
    for (int k = 1; k <= 9; ++k) {
        EXPECT_NEAR(PosizioneVagone(k), x[k - 1], 1e-4f) << k;
        EXPECT_NEAR(PosizioneTreno(k), X[k - 1], 1e-4f) << k;
    }
    // Stop 0 is where the train stands before any coupling, one step of 0.548 to the left of
    // -4.002.
    EXPECT_NEAR(PosizioneTreno(0), -4.55f, 1e-4f);
}

// The panel's count as a table of presses and typed values; each new sequence is numbered, so a row that
// keeps its sequence keeps its number.
TEST(RegoleRiordinaSequenza, TheSequenceCountKeepsHiddenSlotsOnlyWhenTyped) {
    int numero = 0;
    // The counter is captured by reference and lives as long as the test, so a sequence's number
    // tells when it was made and the next number shows how many were drawn.
    const ListaSequenze::Generatore nuova = [&numero] { return "s" + std::to_string(numero++); };
    struct Passo {
        const char* azione; // "campo:<text>", "più", "meno"
        int conteggio;
        bool più, meno, elimina;
        std::vector<std::string> mostrate;
    };
    ListaSequenze l;
    l.GeneraLista(5, nuova); // s0..s4
    // The steps form one chain on the same list. Typing 2 only hides s2 to s4, so typing 5 brings
    // them back, but "meno" gives up the slot it removes and "più" then draws s5. At the end slot
    // 2, emptied by an earlier "meno", gets s12, while slots 3 to 9 still hold what they had.
    // Counts are clamped to 1..10, and empty or non-numeric text counts as 1.
    const std::vector<Passo> passi{
        {"campo:2", 2, true, true, true, {"s0", "s1"}},
        {"campo:5", 5, true, true, true, {"s0", "s1", "s2", "s3", "s4"}},
        {"meno", 4, true, true, true, {"s0", "s1", "s2", "s3"}},
        {"più", 5, true, true, true, {"s0", "s1", "s2", "s3", "s5"}},
        {"campo:25", 10, false, true, true, {"s0", "s1", "s2", "s3", "s5", "s6", "s7", "s8", "s9", "s10"}},
        {"più", 10, false, true, true, {"s0", "s1", "s2", "s3", "s5", "s6", "s7", "s8", "s9", "s10"}},
        {"campo:", 1, true, false, false, {"s0"}},
        {"campo:3", 3, true, true, true, {"s0", "s1", "s2"}},
        {"meno", 2, true, true, true, {"s0", "s1"}},
        {"meno", 1, true, false, false, {"s0"}},
        {"meno", 1, true, false, false, {"s0"}},
        {"più", 2, true, true, true, {"s0", "s11"}},
        {"campo:0", 1, true, false, false, {"s0"}},
        {"campo:x", 1, true, false, false, {"s0"}},
        {"campo:10", 10, false, true, true, {"s0", "s11", "s12", "s3", "s5", "s6", "s7", "s8", "s9", "s10"}},
    };
    for (const Passo& p : passi) {
        const std::string a = p.azione;
        SCOPED_TRACE(a);
        // Searching backwards from position 0 is a test for the prefix. The six characters of
        // "campo:" are cut off, and what remains, possibly nothing, is the typed text.
        if (a.rfind("campo:", 0) == 0)
            l.AggiornaDaCampo(a.substr(6), nuova);
        else if (a == "più")
            l.Più(nuova);
        else
            l.Meno();
        // A wrong count ends the test here, because the comparison below takes its range from it
        // and the later steps build on this state.
        ASSERT_EQ(l.conteggio, p.conteggio);
        EXPECT_EQ(l.più, p.più);
        EXPECT_EQ(l.meno, p.meno);
        EXPECT_EQ(l.eliminaPrimaRiga, p.elimina);
        EXPECT_EQ(std::vector<std::string>(l.listaSequenze.begin(), l.listaSequenze.begin() + l.conteggio),
                  p.mostrate);
    }
}

TEST(RegoleRiordinaSequenza, DeletingARowMovesTheLaterOnesUp) {
    int numero = 0;
    const ListaSequenze::Generatore nuova = [&numero] { return "s" + std::to_string(numero++); };
    ListaSequenze l;
    l.GeneraLista(4, nuova); // s0..s3
    // Slot 6 lies beyond the four shown rows. The marker in it shows whether the shift after a
    // deletion stops at the last shown row.
    l.listaSequenze[6] = "nascosta";
    ASSERT_TRUE(l.Elimina(1));
    EXPECT_EQ(l.conteggio, 3);
    EXPECT_EQ((std::vector<std::string>(l.listaSequenze.begin(), l.listaSequenze.begin() + 4)),
              (std::vector<std::string>{"s0", "s2", "s3", ""}));
    EXPECT_EQ(l.listaSequenze[6], "nascosta") << "a hidden slot is not touched";
    EXPECT_TRUE(l.più && l.meno && l.eliminaPrimaRiga);
    // The rows are now s0, s2, s3. Removing index 2 drops s3, then removing index 0 moves s2 to
    // the front, so the order of these two calls decides which row is left.
    ASSERT_TRUE(l.Elimina(2));
    ASSERT_TRUE(l.Elimina(0));
    EXPECT_EQ(l.conteggio, 1);
    EXPECT_EQ(l.listaSequenze[0], "s2");
    EXPECT_TRUE(l.listaSequenze[1].empty());
    EXPECT_FALSE(l.meno);
    EXPECT_FALSE(l.eliminaPrimaRiga);
    EXPECT_FALSE(l.Elimina(0)) << "the last row is never deleted";
    EXPECT_EQ(l.listaSequenze[0], "s2");
    l.Cambia(0, nuova);
    // The first list used s0 to s3, and neither the deletions nor the refused one drew anything,
    // so the next sequence is s4.
    EXPECT_EQ(l.listaSequenze[0], "s4");
    l.Cambia(3, nuova);
    EXPECT_TRUE(l.listaSequenze[3].empty()) << "a hidden row is not changed";
}

} // namespace
} // namespace nubio::riordina
