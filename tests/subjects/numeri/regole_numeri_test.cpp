// The number balance's rules as tables: the judgement and the right symbol's child, the draws (bounds
// included, equal bounds), the flight step, the beam's clips, the class bounds and the interlocked minimum
// and maximum counters over the screen's cases.
#include "subjects/numeri/regole_numeri.h"

#include "shell/platform/random.h"

#include <gtest/gtest.h>

#include <set>

namespace nubio::testing {
namespace {

using namespace numeri;

// The first number is the left pan's and the second the right's, so 3 and 7 take "<" and child 1,
// 7 and 3 take ">" and child 0, and equal numbers take "=" and child 2.
TEST(RegoleNumeri, TheJudgementAndTheRightSymbolsChild) {
    struct Caso {
        std::int64_t l, r;
        const char* giusto;
        int figlio;
    };
    const Caso casi[] = {
        {3, 7, "<", 1}, {7, 3, ">", 0}, {5, 5, "=", 2}, {0, 1, "<", 1}, {1000000, 999999, ">", 0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.l) + " " + std::to_string(c.r));
        // Trying all three signs on each pair proves that exactly one is accepted: the right one
        // answers true and the other two false.
        for (std::string_view s : {kMaggiore, kMinore, kUguale})
            EXPECT_EQ(Giusto(s, c.l, c.r), s == c.giusto) << s;
        EXPECT_EQ(FiglioGiusto(c.l, c.r), c.figlio);
    }
    // 3 ≤ 7 holds as arithmetic, so a false answer can only mean that the sign itself is not
    // accepted.
    EXPECT_FALSE(Giusto("≤", 3, 7)) << "only the three signs answer";
}

TEST(RegoleNumeri, DrawsCoverBothBoundsAndNothingElse) {
    // The fixed seed makes the draws repeat from run to run, so a failure here can be reproduced.
    RandomGenerator rng(7);
    std::set<std::int64_t> visti;
    // 21 values share 2000 draws, about 95 each, so a uniform draw has practically no chance of
    // missing one.
    for (int i = 0; i < 2000; ++i) {
        const std::int64_t v = Estrai(0, 20, rng);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 20);
        visti.insert(v);
    }
    // The loop has already held each draw within 0..20, so 21 distinct values mean that every
    // number came up, both bounds included.
    EXPECT_EQ(visti.size(), 21u) << "0..20 reaches 20";
    std::set<std::int64_t> coppia;
    for (int i = 0; i < 200; ++i)
        coppia.insert(Estrai(5, 6, rng));
    // Comparing whole sets checks two things at once: both values were drawn, and nothing outside
    // them was.
    EXPECT_EQ(coppia, (std::set<std::int64_t>{5, 6})) << "5..6 asks more than 5 = 5";
    // Equal bounds leave a range of one value, which must still be drawable.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Estrai(9, 9, rng), 9);
}

TEST(RegoleNumeri, TheFlightNeverPassesTheCup) {
    const Vec2 c{-2.03f, 0.74f};
    // The cup is 4.03 away and the step is 10 x 0.1 = 1, so x goes from 2 to 1. Both points share
    // the same height, so y must not move.
    const Vec2 p = PassoVolo({2, 0.74f}, c, 0.1);
    EXPECT_NEAR(p.x, 1, 1e-5f) << "10 x dt nearer";
    EXPECT_NEAR(p.y, 0.74f, 1e-5f);
    // Only 0.05 is left and the step is 1: unclipped, the flight would end near -2.98. The
    // comparison is exact because the result must be the cup's own position, not one close to it.
    const Vec2 q = PassoVolo({-1.98f, 0.74f}, c, 0.1);
    EXPECT_EQ(q, c) << "a step longer than the way left ends on the cup";
}

TEST(RegoleNumeri, TheBeamsClips) {
    // The sign of the argument picks the clip and its size does not matter: 14 gives the left one,
    // -0.5 the right one, and 0 needs no movement, hence the empty name.
    EXPECT_EQ(ClipRitorno(14), kClipSx);
    EXPECT_EQ(ClipRitorno(-0.5f), kClipDx);
    EXPECT_EQ(ClipRitorno(0), "");
    EXPECT_EQ(ClipSuggerimento(3, 7), kClipDx) << "dips towards the larger number, on the right";
    EXPECT_EQ(ClipSuggerimento(7, 3), kClipSx);
    EXPECT_EQ(ClipSuggerimento(4, 4), "");
}

TEST(RegoleNumeri, ClassBounds) {
    // The index counts from zero, so index 4 is the fifth class; the fifth and sixth share the
    // bound of 1000000.
    const int attesi[] = {20, 100, 1000, 100000, 1000000, 1000000};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(LimiteClasse(i), attesi[i]) << i;
}

TEST(RegoleNumeri, LabelsReadAsNumbers) {
    // Starts at a value that none of the labels below holds, so the checks on v prove that it was
    // written.
    std::int64_t v = -1;
    EXPECT_TRUE(LeggiNumero("42", v));
    EXPECT_EQ(v, 42);
    EXPECT_TRUE(LeggiNumero("-3", v));
    EXPECT_EQ(v, -3);
    // 23 digits do not fit in 64 bits, yet the label must still read as a number. Being above
    // 1000000, the largest class bound, is enough for it to count as over any bound.
    EXPECT_TRUE(LeggiNumero("99999999999999999999999", v));
    EXPECT_GT(v, 1000000) << "too many digits is a very large number";
    // Refused in turn: no text, a sign without digits, a letter after digits, a letter alone, and
    // a leading space.
    for (const char* t : {"", "-", "12a", "a", " 1"})
        EXPECT_FALSE(LeggiNumero(t, v)) << t;
}

// (state, action) to state, over the screen's cases. A state: minimum, maximum, then the buttons minimum
// "Più", minimum "Meno", maximum "Più", maximum "Meno", and the class bound.
TEST(RegoleNumeri, TheMinimumAndMaximumCounters) {
    struct Caso {
        const char* nome;
        // The buttons given here need not agree with the numbers: some rows start with stale ones,
        // to show that the step works them out again.
        StatoIntervallo prima;
        Azione azione;
        StatoIntervallo dopo;
    };
    using A = Azione;
    // Every expected state follows the same rules: minimum "Più" is open while minimum < maximum,
    // minimum "Meno" while minimum > 0, maximum "Più" while maximum < bound, maximum "Meno" while
    // maximum > minimum. A typed minimum is held within 0..maximum (50 against 10 becomes 10) and
    // an empty one becomes 0; a typed maximum is held within minimum..bound (150 under 20 becomes
    // 20) and an empty one takes the minimum. Neither field ever pushes the other.
    const Caso casi[] = {
        {"min up",
         {"3", "10", true, true, true, true, 20},
         A::MinimoPiù,
         {"4", "10", true, true, true, true, 20}},
        {"min up one below the max: equal, both locked",
         {"9", "10", true, true, true, true, 20},
         A::MinimoPiù,
         {"10", "10", false, true, true, false, 20}},
        {"min up from empty",
         {"", "10", true, false, true, true, 20},
         A::MinimoPiù,
         {"1", "10", true, true, true, true, 20}},
        {"min down",
         {"3", "10", true, true, true, true, 20},
         A::MinimoMeno,
         {"2", "10", true, true, true, true, 20}},
        {"min down to 0",
         {"1", "10", true, true, true, true, 20},
         A::MinimoMeno,
         {"0", "10", true, false, true, true, 20}},
        {"min down from equal unlocks the max's Meno",
         {"10", "10", false, true, true, false, 20},
         A::MinimoMeno,
         {"9", "10", true, true, true, true, 20}},
        {"min typed above the max",
         {"50", "10", true, true, true, true, 20},
         A::MinimoCampo,
         {"10", "10", false, true, true, false, 20}},
        {"min typed negative",
         {"-4", "10", true, true, true, true, 20},
         A::MinimoCampo,
         {"0", "10", true, false, true, true, 20}},
        {"min typed empty",
         {"", "10", true, true, true, true, 20},
         A::MinimoCampo,
         {"0", "10", true, false, true, true, 20}},
        {"min typed in range",
         {"7", "10", false, false, true, false, 20},
         A::MinimoCampo,
         {"7", "10", true, true, true, true, 20}},
        {"min typed 0 with the max at 0",
         {"-1", "0", true, true, true, true, 20},
         A::MinimoCampo,
         {"0", "0", false, false, true, false, 20}},
        {"max up",
         {"3", "10", true, true, true, true, 20},
         A::MassimoPiù,
         {"3", "11", true, true, true, true, 20}},
        {"max up to the bound",
         {"3", "19", true, true, true, true, 20},
         A::MassimoPiù,
         {"3", "20", true, true, false, true, 20}},
        {"max up from equal unlocks the min's Più",
         {"10", "10", false, true, true, false, 20},
         A::MassimoPiù,
         {"10", "11", true, true, true, true, 20}},
        {"max down",
         {"3", "10", true, true, false, true, 20},
         A::MassimoMeno,
         {"3", "9", true, true, true, true, 20}},
        {"max down onto the min",
         {"3", "4", true, true, true, true, 20},
         A::MassimoMeno,
         {"3", "3", false, true, true, false, 20}},
        {"max typed above the bound",
         {"3", "150", true, true, true, true, 20},
         A::MassimoCampo,
         {"3", "20", true, true, false, true, 20}},
        {"max typed below the min",
         {"8", "2", true, true, true, true, 20},
         A::MassimoCampo,
         {"8", "8", false, true, true, false, 20}},
        {"max typed empty takes the min",
         {"8", "", true, true, true, true, 20},
         A::MassimoCampo,
         {"8", "8", false, true, true, false, 20}},
        {"max typed in range",
         {"8", "12", false, true, false, false, 20},
         A::MassimoCampo,
         {"8", "12", true, true, true, true, 20}},
        {"max typed at the bound with the min there",
         {"20", "25", false, true, true, false, 20},
         A::MassimoCampo,
         {"20", "20", false, true, false, false, 20}},
        {"max typed below the min at the bound",
         {"20", "3", false, true, true, true, 20},
         A::MassimoCampo,
         {"20", "20", false, true, false, false, 20}},
    };
    for (const Caso& c : casi) {
        // The rows share the same checks, so the name is what tells which one failed.
        SCOPED_TRACE(c.nome);
        const StatoIntervallo s = Passo(c.prima, c.azione);
        // The numbers are compared as text, so their written form counts too.
        EXPECT_EQ(s.minimo, c.dopo.minimo);
        EXPECT_EQ(s.massimo, c.dopo.massimo);
        EXPECT_EQ(s.minimoPiù, c.dopo.minimoPiù) << "minimo Più";
        EXPECT_EQ(s.minimoMeno, c.dopo.minimoMeno) << "minimo Meno";
        EXPECT_EQ(s.massimoPiù, c.dopo.massimoPiù) << "massimo Più";
        EXPECT_EQ(s.massimoMeno, c.dopo.massimoMeno) << "massimo Meno";
    }
}

TEST(RegoleNumeri, AClassChangeBringsTheRangeWithinItsBound) {
    // 60..100 under the second class, back to the first: both become 20 and the minimum never passes the
    // maximum.
    StatoIntervallo s{"60", "100", true, true, false, true, 100};
    // Index 0 has the bound 20, so both 60 and 100 come down to 20.
    s = CambioClasse(s, 0);
    // The bound travels inside the state, which is where a later step finds it, since it receives
    // only the state and the action.
    EXPECT_EQ(s.numeroMassimo, 20);
    EXPECT_EQ(s.minimo, "20");
    EXPECT_EQ(s.massimo, "20");
    // With both numbers at 20, the minimum is stopped by the maximum, and the maximum by the bound
    // above and the minimum below. Lowering the minimum is the only move left.
    EXPECT_FALSE(s.minimoPiù);
    EXPECT_FALSE(s.massimoPiù);
    EXPECT_FALSE(s.massimoMeno);
    EXPECT_TRUE(s.minimoMeno);
    // Up to the fifth class: the range stays and the maximum may grow again.
    StatoIntervallo t = CambioClasse(StatoIntervallo{"5", "20", true, true, false, true, 20}, 4);
    EXPECT_EQ(t.numeroMassimo, 1000000);
    EXPECT_EQ(t.massimo, "20");
    // 20 was the old bound and kept this button closed; under 1000000 there is room again.
    EXPECT_TRUE(t.massimoPiù);
}

} // namespace
} // namespace nubio::testing
