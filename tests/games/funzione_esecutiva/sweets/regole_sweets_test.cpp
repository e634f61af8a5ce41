// Sweets' rules as tables: the cells' sweets (exactly the level's copies, no distractor equal to the thought
// sweet), the shuffle, the hint's counts and its cap, the judging of a trial's drops in every order, the
// detector's distance and pitch, and the matrices' places.
#include "games/funzione_esecutiva/sweets/regole_sweets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace nubio::sweets {
namespace {

// Checks AssegnaCelle over 50 seeds per level. It returns one sweet index per cell, where 0 is the
// thought sweet, so counting zeros counts the copies and each other value is a distractor.
TEST(SweetsRegole, EachMatrixHoldsExactlyTheLevelsCopiesAndNoDistractorEqualsTheThoughtSweet) {
    struct Caso {
        int livello;
        int celle;
        int copie;
    };
    const Caso casi[] = {{0, 25, 7}, {1, 32, 5}, {2, 50, 3}, {3, 70, 2}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.livello);
        EXPECT_EQ(Celle(c.livello), c.celle);
        EXPECT_EQ(Copie(c.livello), c.copie);
        // The hint hides celle / 2 cells and may not touch a copy, so the celle - copie
        // distractors must be at least that many. At level 0, 25 - 7 = 18 distractors cover the 25
        // / 2 = 12 cells to hide.
        EXPECT_LE(c.copie, c.celle - c.celle / 2) << "the hint must find enough distractors";
        // Collected across all the seeds of a level, because one matrix alone need not show every
        // distractor. At level 0 the 50 matrices give 50 * 18 = 900 draws.
        std::set<int> distrattoriVisti;
        for (std::uint64_t seme = 1; seme <= 50; ++seme) {
            RandomGenerator rng(seme);
            const std::vector<int> v = AssegnaCelle(c.celle, c.copie, 16, rng);
            ASSERT_EQ(static_cast<int>(v.size()), c.celle);
            EXPECT_EQ(std::count(v.begin(), v.end(), 0), c.copie);
            for (int s : v) {
                EXPECT_GE(s, 0);
                EXPECT_LE(s, kDistrattoriPescabili);
                if (s != 0)
                    distrattoriVisti.insert(s);
            }
        }
        EXPECT_EQ(distrattoriVisti.size(), 12u) << "distractors come from the sweets 1 to 12";
    }
    // Fewer sweets than 13: distractors stay within the list; a single sweet leaves no distractor to draw.
    RandomGenerator rng(3);
    // With 4 sweets the valid indices are 0 to 3, so a draw that ignored the list's length could
    // point past its end.
    for (int s : AssegnaCelle(25, 7, 4, rng))
        EXPECT_LE(s, 3);
    // Nine copies are asked for in five cells: the result keeps the size of the matrix and does
    // not grow to hold the surplus.
    EXPECT_EQ(AssegnaCelle(5, 9, 16, rng), std::vector<int>(5, 0)) << "copies beyond the cells fill them all";
}

TEST(SweetsRegole, TheShuffleIsAPermutationThatCanMoveEveryItemAndTheFirstTwo) {
    std::set<int> primi;
    bool dueScambiati = false;
    for (std::uint64_t seme = 1; seme <= 300; ++seme) {
        RandomGenerator rng(seme);
        std::vector<int> v(16);
        std::iota(v.begin(), v.end(), 0);
        // Shuffles in place. The check below sorts a copy, so that v.front() still tells which
        // item the shuffle put first.
        Mescola(v, rng);
        std::vector<int> ordinato = v;
        std::sort(ordinato.begin(), ordinato.end());
        std::vector<int> atteso(16);
        std::iota(atteso.begin(), atteso.end(), 0);
        ASSERT_EQ(ordinato, atteso);
        primi.insert(v.front());
        // A list of two shows whether the last swap is reached: a shuffle that stopped at three
        // items would leave {0, 1} in order for every seed.
        std::vector<int> due = {0, 1};
        Mescola(due, rng);
        dueScambiati = dueScambiati || due.front() == 1;
    }
    EXPECT_EQ(primi.size(), 16u) << "every sweet can be the thought sweet";
    EXPECT_TRUE(dueScambiati) << "the shuffle goes down to n = 2";
}

TEST(SweetsRegole, TheHintHidesHalfTheCellsAmongTheDistractorsAndNeverMoreThanAreLeft) {
    struct Caso {
        int celle;
        int distrattori;
        std::size_t nascosti;
    };
    // The expected count is the smaller of celle / 2, rounded down, and the distractors left. The
    // first four rows are the levels' full matrices, such as 50 - 3 = 47 distractors and 25
    // hidden.
    const Caso casi[] = {
        {25, 18, 12},
        {32, 27, 16},
        {50, 47, 25},
        {70, 68, 35},
        // After copies went into the bag or cells were hidden, fewer distractors remain: at most these.
        {25, 10, 10},
        {70, 0, 0},
    };
    for (const Caso& c : casi) {
        std::vector<int> d(static_cast<std::size_t>(c.distrattori));
        // The values start at 100 so that they differ from their positions in the list: if
        // Nascondi returned positions instead of the cells it was given, the membership check
        // below would fail.
        std::iota(d.begin(), d.end(), 100);
        RandomGenerator rng(static_cast<std::uint64_t>(c.celle));
        const std::vector<int> n = Nascondi(d, c.celle, rng);
        ASSERT_EQ(n.size(), c.nascosti) << c.celle << " cells, " << c.distrattori << " distractors";
        // A set drops duplicates, so equal sizes mean no cell was picked twice.
        EXPECT_EQ(std::set<int>(n.begin(), n.end()).size(), n.size());
        for (int i : n)
            EXPECT_TRUE(std::find(d.begin(), d.end(), i) != d.end());
    }
}

TEST(SweetsRegole, ATrialHasOneOutcomeWhateverTheOrderOfDropsAndLandings) {
    using E = ProvaDolci::Esito;
    // Each step uses only the fields of its action: decide is compared for 'L' and esito for 'A',
    // and the other one is filler.
    struct Passo {
        char azione; // 'L' let go, 'A' landing
        bool copia;
        bool decide; // for 'L': the drop decides the trial
        E esito;     // for 'A'
    };
    struct Caso {
        const char* nome;
        int copie;
        std::vector<Passo> passi;
    };
    // Letting go and landing are separate events because several sweets can be in flight. A wrong
    // sweet or the last copy decides the trial when let go, but the verdict comes only at a
    // landing. A copy that lands before the wrong sweet gives Continua; one that lands after it
    // gives Ignorata.
    const Caso casi[] = {
        {"a wrong first drop ends the trial wrong",
         7,
         {{'L', false, true, {}}, {'A', false, false, E::Sbagliata}}},
        {"two copies at level 3, one after the other",
         2,
         {{'L', true, false, {}},
          {'A', true, false, E::Continua},
          {'L', true, true, {}},
          {'A', true, false, E::Giusta}}},
        {"the last copy let go while the first still flies",
         2,
         {{'L', true, false, {}},
          {'L', true, true, {}},
          {'A', true, false, E::Continua},
          {'A', true, false, E::Giusta}}},
        {"a wrong sweet let go while a copy flies: the copy lands first",
         2,
         {{'L', true, false, {}},
          {'L', false, true, {}},
          {'A', true, false, E::Continua},
          {'A', false, false, E::Sbagliata}}},
        {"a wrong sweet let go while a copy flies: the wrong one lands first",
         2,
         {{'L', true, false, {}},
          {'L', false, true, {}},
          {'A', false, false, E::Sbagliata},
          {'A', true, false, E::Ignorata}}},
        {"nothing more is taken once the trial is decided",
         3,
         {{'L', false, true, {}},
          {'L', true, false, {}},
          {'L', false, false, {}},
          {'A', false, false, E::Sbagliata}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ProvaDolci p(c.copie);
        int giudizi = 0;
        for (const Passo& s : c.passi) {
            if (s.azione == 'L') {
                // False has two meanings here: a copy was taken and others remain, or the trial
                // was already decided and the drop does not count. The last case covers the
                // second, and its two late drops therefore have no landing step.
                EXPECT_EQ(p.Lascia(s.copia), s.decide);
            } else {
                const E e = p.Atterra(s.copia);
                EXPECT_EQ(e, s.esito);
                // Only Giusta and Sbagliata are verdicts. Counting them over the whole sequence
                // shows that a trial is judged once, even when another sweet lands after the
                // verdict.
                giudizi += e == E::Giusta || e == E::Sbagliata;
            }
        }
        EXPECT_EQ(giudizi, 1);
        EXPECT_TRUE(p.Decisa());
        EXPECT_TRUE(p.Chiusa());
    }
}

TEST(SweetsRegole, TheDetectorsPitchFollowsTheDistanceFromItsDishToTheClosestCopy) {
    struct Caso {
        float distanza;
        float pitch;
    };
    // The pitch is 1.5 - distance / 10, held at kPitchMinimo from below. At 12.5 this gives 0.25;
    // at 15 the formula would reach 0 and at 40 it would be negative, so the minimum applies.
    const Caso casi[] = {{0, 1.5f},      {5, 1.0f},          {10, 0.5f},
                         {12.5f, 0.25f}, {15, kPitchMinimo}, {40, kPitchMinimo}};
    for (const Caso& c : casi)
        EXPECT_FLOAT_EQ(PitchRivelatore(c.distanza), c.pitch) << c.distanza;

    // The dish listens 0.5 left of and 0.5 above the detector's centre.
    EXPECT_FLOAT_EQ(DistanzaCopia({3.5f, -0.5f}, {{3, 0}}), 0);
    // The centre (0.5, -0.5) puts the dish at the origin. The copies are then 5, 3 and 3 units
    // away, and the smallest distance is returned.
    EXPECT_FLOAT_EQ(DistanzaCopia({0.5f, -0.5f}, {{3, 4}, {0, 3}, {0, -3}}), 3);
    // An empty list gives 0, the same as a copy right under the dish, so PitchRivelatore then
    // yields its highest pitch, 1.5.
    EXPECT_FLOAT_EQ(DistanzaCopia({0, 0}, {}), 0) << "no copy shown";
    // A copy right under the dish is not replaced by a farther one that comes after it.
    EXPECT_FLOAT_EQ(DistanzaCopia({0.5f, -0.5f}, {{0, 0}, {4, 3}}), 0);
}

TEST(SweetsRegole, MatricesHaveTheirCellsOnDistinctPlacesInsideTheScreen) {
    for (int l = 0; l < 4; ++l) {
        const std::vector<Vec2> p = Posizioni(l, {-2, 0});
        ASSERT_EQ(static_cast<int>(p.size()), Celle(l));
        for (std::size_t i = 0; i < p.size(); ++i) {
            EXPECT_GT(p[i].x, -8.4f);
            // The margin of 0.8 beyond the drop radius is measured from the cell's centre.
            EXPECT_GT((p[i] - kPosizioneBambino).length(), kDistanzaBambino + 0.8f)
                << "clear of the drop zone";
            EXPECT_LT(std::abs(p[i].y), 4.6f);
            // Starting at i + 1 compares each pair once and never a cell with itself, whose
            // distance of 0 would fail.
            for (std::size_t j = i + 1; j < p.size(); ++j)
                EXPECT_GT((p[i] - p[j]).length(), 1.0f);
        }
    }
}

} // namespace
} // namespace nubio::sweets
