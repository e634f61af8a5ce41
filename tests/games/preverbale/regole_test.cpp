// The pure rules of the preverbal screen and its games: the hand-over of each game byte for byte, the
// difference option restored from a number, the draws of distinct slots, Cards' rows, hand, shuffle and hint
// order, and Battery's containers, smaller elements and hint.
#include "games/preverbale/battery/regole_battery.h"
#include "games/preverbale/cards/regole_cards.h"
#include "games/preverbale/regole_preverbale.h"
#include "shell/platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace nubio::testing {
namespace {

// Checks rule functions that need no scene: each test builds its own input, calls a function and
// compares the returned value. Where chance is involved, the test seeds its own generator, so a
// run repeats the same draws, and it then checks either a property that must hold for each draw or
// the spread over many draws. Where an exact result is wanted from a random function, the input
// range is narrowed to one value. No test relies on another having run first.
TEST(PreverbaleRegole, EachGameHandsOverItsOwnKeysInItsOrder) {
    preverbale::Controlli c;
    c.indiceGioco = 1;
    c.livello = 2;
    c.differenza = "2";
    c.minimo = "7";
    c.massimo = "9";
    c.dimensione = 1;
    c.suggerimenti = 1;
    c.quantità = "10";
    c.tempo = "3000";
    c.gioco = "Battery";
    EXPECT_EQ(JsonParametri::Testo(preverbale::Consegna(c)),
              R"({"differenza":"2","minNumeroStimoli":"7","maxNumeroStimoli":"9","prompt":"1",)"
              R"("dimensioneStimoli":"1","quantità":"10","tempo":"3000","valueDropDownGiocoScelto":"1"})");
    // The same controls are reused with the range, difference and size still filled in, so this
    // also shows that Cards leaves those keys out and sends "difficoltà" instead.
    c.gioco = "Cards";
    c.indiceGioco = 0;
    EXPECT_EQ(
        JsonParametri::Testo(preverbale::Consegna(c)),
        R"({"difficoltà":"2","prompt":"1","quantità":"10","tempo":"3000","valueDropDownGiocoScelto":"0"})");
    // Any other option has nothing to start.
    c.gioco = "Solitario";
    // The game's name alone decides: every other control still holds a value here, yet the result
    // is empty.
    EXPECT_TRUE(preverbale::Consegna(c).empty());
    c.gioco = "";
    EXPECT_TRUE(preverbale::Consegna(c).empty());
}

TEST(PreverbaleRegole, TheDifferenceOptionOfANumber) {
    // The index is 4 minus the difference, so 4 gives 0 and 1 gives 3. Both directions are checked
    // because the function and the list must stay in step if either is reordered.
    const std::pair<int, int> casi[] = {{4, 0}, {3, 1}, {2, 2}, {1, 3}};
    for (auto [d, indice] : casi) {
        EXPECT_EQ(preverbale::IndiceDifferenza(d), indice) << d;
        EXPECT_EQ(preverbale::kDifferenze[indice], d) << "the list reads 4, 3, 2, 1 from index 0";
    }
}

TEST(PreverbaleRegole, TheTextsKeepTheirExactCharacters) {
    const preverbale::Testi* cards = preverbale::TestiDi("Cards");
    const preverbale::Testi* battery = preverbale::TestiDi("Battery");
    // These two stop the test on failure, since both pointers are dereferenced below.
    ASSERT_NE(cards, nullptr);
    ASSERT_NE(battery, nullptr);
    // The lookup is case-sensitive, and an unknown name gives null rather than an empty set of
    // texts.
    EXPECT_EQ(preverbale::TestiDi("cards"), nullptr);
    // Typographic apostrophes (U+2019) where the teachers' texts have them, a plain one in "all'interno dello
    // scenario", a no-break space and the spelling "attentitivi".
    EXPECT_NE(battery->livello.find("l\u2019individuazione"), std::string_view::npos);
    EXPECT_NE(cards->livello.find("l\u2019esclusione"), std::string_view::npos);
    EXPECT_NE(battery->istruzioni.find("all\u2019interno."), std::string_view::npos);
    EXPECT_NE(cards->dimensione.find("all'interno dello scenario"), std::string_view::npos);
    EXPECT_TRUE(cards->dimensione.ends_with("processi attentitivi\u00A0selettivi."));
    EXPECT_TRUE(battery->istruzioni.starts_with("In questo compito vengono mostrate due contenitori"));
    EXPECT_TRUE(cards->suggerimenti.ends_with("posizionate in ordine crescente."));
    EXPECT_TRUE(battery->suggerimenti.ends_with("mantenendo però la differenza tra i due."));
}

TEST(PreverbaleRegole, DrawsOfDistinctSlots) {
    RandomGenerator rng(5);
    // The inner loop steps one below zero and one past n on purpose: with n = 5, asking for -1
    // gives no slots and asking for 6 gives 5. With n = 0 the result is empty whatever is asked.
    for (int n : {0, 1, 5, 10})
        for (int quanti = -1; quanti <= n + 1; ++quanti) {
            const std::vector<int> s = preverbale::ScegliDistinti(quanti, n, rng);
            EXPECT_EQ(static_cast<int>(s.size()), std::clamp(quanti, 0, n)) << quanti << " of " << n;
            EXPECT_EQ(std::set<int>(s.begin(), s.end()).size(), s.size()) << "no slot twice";
            for (int v : s)
                EXPECT_TRUE(v >= 0 && v < n);
        }
    // Every slot can be drawn.
    std::set<int> visti;
    // With even draws, a given slot is missed 200 times running with a chance of 0.9 to the power
    // 200, less than one in a billion.
    for (int i = 0; i < 200; ++i)
        for (int v : preverbale::ScegliDistinti(1, 10, rng))
            visti.insert(v);
    EXPECT_EQ(visti.size(), 10u);
}

TEST(CardsRegole, CardsPerLevelAndTheirPlaces) {
    struct Caso {
        int livello;
        std::vector<float> x;
    };
    // A level gives level + 2 cards, spaced 2 apart and centred on 0: level 2 has 4 cards, running
    // from -3 to 3. The values are small whole numbers, so comparing floats exactly works.
    const Caso casi[] = {{0, {-1, 1}}, {1, {-2, 0, 2}}, {2, {-3, -1, 1, 3}}, {3, {-4, -2, 0, 2, 4}}};
    for (const Caso& c : casi) {
        EXPECT_EQ(cards::NumeroCarte(c.livello), static_cast<int>(c.x.size()));
        EXPECT_EQ(cards::PosizioniX(cards::NumeroCarte(c.livello)), c.x) << c.livello;
    }
}

TEST(CardsRegole, TheHandHoldsTheModelsCountOnceInAnotherSuitAndNoCountTwice) {
    // A property over every model and hand size and many draws.
    RandomGenerator rng(11);
    std::map<int, int> postoDelBersaglio;
    std::set<int> semiDistrattori;
    // 4 hand sizes, 5 counts, 3 suits and 40 repeats make 2400 hands. Counts run from 1 to 5, so a
    // hand of five must use each of them once.
    for (int n = 2; n <= 5; ++n)
        for (int c = 1; c <= 5; ++c)
            for (int s = 0; s < 3; ++s)
                for (int volta = 0; volta < 40; ++volta) {
                    const cards::Mano m = cards::CreaMano(c, s, n, rng);
                    ASSERT_EQ(static_cast<int>(m.carte.size()), n);
                    EXPECT_NE(m.semeTarget, s);
                    std::set<int> conteggi;
                    int bersagli = 0;
                    for (std::size_t k = 0; k < m.carte.size(); ++k) {
                        const cards::carta& carta = m.carte[k];
                        EXPECT_TRUE(carta.numero >= 1 && carta.numero <= 5);
                        EXPECT_TRUE(carta.seme >= 0 && carta.seme <= 2);
                        conteggi.insert(carta.numero);
                        // The count alone identifies the match; its suit must then be the one the
                        // hand reports, already checked to differ from the model's.
                        if (carta.numero == c) {
                            ++bersagli;
                            EXPECT_EQ(carta.seme, m.semeTarget);
                            if (n == 5)
                                ++postoDelBersaglio[static_cast<int>(k)];
                        } else if (n == 5) {
                            semiDistrattori.insert(carta.seme);
                        }
                    }
                    EXPECT_EQ(bersagli, 1);
                    EXPECT_EQ(static_cast<int>(conteggi.size()), n) << "no count twice";
                }
    // The match can stand anywhere, and distractors may share the model's suit.
    EXPECT_EQ(postoDelBersaglio.size(), 5u);
    // 600 of the hands have five cards, so an even shuffle puts the match in each place about 120
    // times; the bound is half of that.
    for (auto [posto, volte] : postoDelBersaglio)
        EXPECT_GT(volte, 60) << "the shuffle leaves no place out: " << posto;
    EXPECT_EQ(semiDistrattori.size(), 3u);
}

TEST(CardsRegole, TheShuffleGivesEveryOrderAlike) {
    RandomGenerator rng(2);
    const std::vector<cards::carta> carte{{1, 0}, {2, 0}, {3, 0}};
    std::map<std::vector<int>, int> ordini;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> o;
        // Each round starts again from 1, 2, 3, so a bias in a single shuffle shows up instead of
        // being blurred by earlier ones.
        for (const cards::carta& c : cards::mischiaCarte(carte, rng))
            o.push_back(c.numero);
        ++ordini[o];
    }
    // An order that never came up would be absent from the map and escape the loop below, so the
    // number of orders is checked first.
    ASSERT_EQ(ordini.size(), 6u);
    // 6000 shuffles over 6 orders give 1000 each; the tolerance of 150 is about five standard
    // deviations.
    for (const auto& [o, volte] : ordini)
        EXPECT_NEAR(volte, 1000, 150);
}

TEST(CardsRegole, TheHintPutsTheHandInAscendingOrder) {
    struct Caso {
        std::vector<int> conteggi, posti;
    };
    // Entry k is the place card k moves to, not the card that fills place k. For 4, 5, 1, 2, 3 the
    // card with 4 goes to place 3, while the inverse reading would give 2, 3, 4, 0, 1. Places are
    // ranks within the hand, so a lone 5 goes to 0.
    const Caso casi[] = {
        {{3, 1}, {1, 0}}, {{4, 5, 1, 2, 3}, {3, 4, 0, 1, 2}}, {{1, 2, 3}, {0, 1, 2}}, {{}, {}}, {{5}, {0}}};
    for (const Caso& c : casi)
        EXPECT_EQ(cards::OrdineCrescente(c.conteggi), c.posti);
}

TEST(BatteryRegole, TheContainersOfATrial) {
    struct Caso {
        int minimo, massimo, differenza;
        bool diverse;
        int target, altro, piccoliTarget, piccoliAltro;
    };
    // Minimum equals maximum, which fixes the target despite the random draw. The other container
    // holds target minus difference, and with different sizes half of each, rounded down, is
    // small: 8 with difference 3 gives 8 and 5 elements, of which 4 and 2 are small.
    const Caso casi[] = {
        {6, 6, 4, false, 6, 2, 0, 0},    {6, 6, 4, true, 6, 2, 3, 1}, {10, 10, 1, true, 10, 9, 5, 4},
        {10, 10, 1, false, 10, 9, 0, 0}, {8, 8, 3, true, 8, 5, 4, 2},
    };
    RandomGenerator rng(7);
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.minimo) + ".." + std::to_string(c.massimo) + " d " +
                     std::to_string(c.differenza) + (c.diverse ? " different sizes" : " same size"));
        const battery::Prova p = battery::PreparaProva(c.minimo, c.massimo, c.differenza, c.diverse, rng);
        const battery::Contenuto& t = p.contenitori[p.contenitoreTarget];
        // The target's side is drawn at random, so the other container is found as 1 minus its
        // index.
        const battery::Contenuto& a = p.contenitori[1 - p.contenitoreTarget];
        EXPECT_EQ(p.target, c.target);
        EXPECT_EQ(static_cast<int>(t.mostrati.size()), c.target);
        EXPECT_EQ(static_cast<int>(a.mostrati.size()), c.altro);
        EXPECT_EQ(static_cast<int>(t.piccoli.size()), c.piccoliTarget);
        EXPECT_EQ(static_cast<int>(a.piccoli.size()), c.piccoliAltro);
    }
}

TEST(BatteryRegole, EveryTrialDrawsWithinItsRangeAndEitherContainer) {
    RandomGenerator rng(9);
    std::set<int> conteggi, contenitori;
    for (int i = 0; i < 300; ++i) {
        const battery::Prova p = battery::PreparaProva(7, 9, 2, true, rng);
        conteggi.insert(p.target);
        contenitori.insert(p.contenitoreTarget);
        for (const battery::Contenuto& c : p.contenitori) {
            EXPECT_EQ(std::set<int>(c.mostrati.begin(), c.mostrati.end()).size(), c.mostrati.size());
            for (int s : c.mostrati)
                EXPECT_TRUE(s >= 0 && s < battery::kSlot);
            for (int s : c.piccoli)
                EXPECT_NE(std::find(c.mostrati.begin(), c.mostrati.end(), s), c.mostrati.end())
                    << "only shown elements are drawn smaller";
        }
    }
    // Comparing whole sets proves two things at once: both ends of the range can be drawn, and
    // nothing outside it is.
    EXPECT_EQ(conteggi, (std::set<int>{7, 8, 9}));
    EXPECT_EQ(contenitori, (std::set<int>{0, 1}));
}

TEST(BatteryRegole, TheHintAndTheVerdicts) {
    // The result is half the argument rounded down: 9 gives 4, and 1 gives 0, so nothing is hidden
    // then.
    const std::pair<int, int> casi[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {5, 2}, {9, 4}};
    for (auto [minore, via] : casi)
        EXPECT_EQ(battery::DaNascondere(minore), via) << minore;
    EXPECT_EQ(battery::VerdettoDi(true).verdetto,
              "Immagini/Abilità strumentali/Calcolo/Preverbale/Battery/Corretto");
    EXPECT_EQ(battery::VerdettoDi(true).mascotte,
              "Immagini/Abilità strumentali/Calcolo/Preverbale/Battery/Battery3");
    EXPECT_EQ(battery::VerdettoDi(true).suono, "Audio/Corretto");
    EXPECT_EQ(battery::VerdettoDi(false).verdetto,
              "Immagini/Abilità strumentali/Calcolo/Preverbale/Battery/Errato");
    EXPECT_EQ(battery::VerdettoDi(false).mascotte,
              "Immagini/Abilità strumentali/Calcolo/Preverbale/Battery/Battery4");
    EXPECT_EQ(battery::VerdettoDi(false).suono, "Audio/Errato");
}

} // namespace
} // namespace nubio::testing
