// The timeline's rules as tables: the epochs per class, the four-event selection, the years' order, where a
// released card lands, the judging of a drop, the hint's slot and schedule, the card text's lines.
#include "subjects/linea_del_tempo/regole_linea_del_tempo.h"

#include "shell/platform/random.h"

#include <gtest/gtest.h>

#include <set>

namespace nubio::linea_del_tempo {
namespace {

using V = std::vector<std::string>;

// Classes are indexes counted from 0. Class 0 gets three epochs, class 1 the same three plus a
// fourth, and classes 2 to 4 get five. For those last three the size is checked, and the final
// name for class 4 alone.
TEST(RegoleLineaDelTempo, EachClassOffersItsEpochsInOrder) {
    const V tre{"Preistoria", "Età antica", "Età medievale"};
    EXPECT_EQ(EpocheDiClasse(0), tre);
    EXPECT_EQ(EpocheDiClasse(1), (V{"Preistoria", "Età antica", "Età medievale", "Età moderna"}));
    for (int c : {2, 3, 4})
        EXPECT_EQ(EpocheDiClasse(c).size(), 5u) << c;
    EXPECT_EQ(EpocheDiClasse(4).back(), "Età contemporanea");
}

// A sequence of presses on items (id, marked before the press) and the selection after each.
TEST(RegoleLineaDelTempo, TheSelectionTakesFourAndRefusesAFifth) {
    // One press: marcato is the item's mark as the caller passes it in, marcatoDopo the mark
    // handed back. The selection carries over from row to row, so rows can't be reordered or
    // removed without recomputing the later dopo lists.
    struct Passo {
        const char* id;
        bool marcato;
        bool marcatoDopo;
        V dopo;
    };
    const std::vector<Passo> passi{
        {"a", false, true, {"a"}},
        {"b", false, true, {"a", "b"}},
        {"a", true, false, {"b"}}, // toggled off
        {"c", false, true, {"b", "c"}},
        {"d", false, true, {"b", "c", "d"}},
        {"e", false, true, {"b", "c", "d", "e"}},
        {"f", false, false, {"b", "c", "d", "e"}}, // a fifth is refused
        {"c", true, false, {"b", "d", "e"}},
        {"f", false, true, {"b", "d", "e", "f"}},
    };
    V sel;
    for (const Passo& p : passi) {
        SCOPED_TRACE(p.id);
        // PremiEvento edits sel in place and returns the item's new mark. A refused fifth returns
        // false, just as a removal does, so sel has to be checked as well to tell the two apart.
        EXPECT_EQ(PremiEvento(sel, p.id, p.marcato), p.marcatoDopo);
        EXPECT_EQ(sel, p.dopo);
        EXPECT_EQ(TitoloSelezionati(sel.size()), "Seleziona 4 eventi (" + std::to_string(sel.size()) + "/4)");
    }
    // Starts from what the last row left in sel. Joining and splitting must undo each other, and a
    // string without a comma splits into a single id.
    EXPECT_EQ(UnisciEventi(sel), "b,d,e,f");
    EXPECT_EQ(DividiEventi("b,d,e,f"), sel);
    EXPECT_EQ(DividiEventi("x"), V{"x"});
}

// The key is a signed year: dots are dropped and "a.C." makes it negative, so "3.200.000 a.C."
// gives -3200000. "d.C." or no suffix leaves it positive.
TEST(RegoleLineaDelTempo, ParseDataReadsDotsAndTheEraBeforeChrist) {
    struct Caso {
        const char* anno;
        std::optional<long long> chiave;
    };
    // The last four rows have no key: empty text, a word before the number, a letter stuck to it,
    // and the era without a number. A partly numeric text is refused whole, not read up to its
    // first bad character.
    for (const Caso& c : {Caso{"753 a.C.", -753}, Caso{"1.492", 1492}, Caso{"476 d.C.", 476},
                          Caso{"3.200.000 a.C.", -3200000}, Caso{"2.002", 2002}, Caso{"79", 79},
                          Caso{"44 a.C.", -44}, Caso{"", std::nullopt}, Caso{"circa 1000", std::nullopt},
                          Caso{"12x", std::nullopt}, Caso{"a.C.", std::nullopt}}) {
        SCOPED_TRACE(c.anno);
        EXPECT_EQ(ParseData(c.anno), c.chiave);
    }
}

TEST(RegoleLineaDelTempo, YearsAreOrderedOldestFirstAndEqualYearsKeepTheirOrder) {
    // Negative keys put 753 a.C. (-753) before 44 a.C. (-44), although 753 is the larger number.
    // The same years shuffled must give the same order.
    EXPECT_EQ(OrdinaAnni({"1.492", "476", "44 a.C.", "753 a.C."}),
              (V{"753 a.C.", "44 a.C.", "476", "1.492"}));
    EXPECT_EQ(OrdinaAnni({"476", "753 a.C.", "1.492", "44 a.C."}),
              (V{"753 a.C.", "44 a.C.", "476", "1.492"}));
    // "476" and "476 d.C." have one key: the stable sort keeps the order they were chosen in.
    EXPECT_EQ(OrdinaAnni({"476 d.C.", "1.000", "476", "3.200.000 a.C."}),
              (V{"3.200.000 a.C.", "476 d.C.", "476", "1.000"}));
    // The two equal years are swapped in the input and come out swapped, so their order comes from
    // the input and not from comparing the texts.
    EXPECT_EQ(OrdinaAnni({"476", "1.000", "476 d.C.", "3.200.000 a.C."}),
              (V{"3.200.000 a.C.", "476", "476 d.C.", "1.000"}));
}

// Four shown, free slots in a row at y 1.25, 4.2 apart. The list of years must hold at least four,
// since it is indexed without a check.
std::vector<Casella> Quattro(V anni) {
    std::vector<Casella> v;
    const float x[4] = {-6.3f, -2.1f, 2.1f, 6.3f};
    for (std::size_t i = 0; i < 4; ++i)
        v.push_back({anni[i], {x[i], 1.25f}, true, Stato::Libera});
    return v;
}

// The limit of 1 is strict: from y 1.25, a release at 0.26 is 0.99 away and lands, while one at
// 0.25 is exactly 1 away. A release at x 0 is 2.1 from both middle slots, out of reach of either.
TEST(RegoleLineaDelTempo, AReleaseLandsOnlyOnTheNearestFreeShownSlotNearerThanOne) {
    std::vector<Casella> c = Quattro({"1", "2", "3", "4"});
    EXPECT_EQ(CasellaDiRilascio(c, {-2.1f, 1.25f}), 1);
    EXPECT_EQ(CasellaDiRilascio(c, {-2.1f, 0.26f}), 1);
    EXPECT_EQ(CasellaDiRilascio(c, {-2.1f, 0.25f}), std::nullopt) << "at 1 exactly: refused";
    EXPECT_EQ(CasellaDiRilascio(c, {0, 1.25f}), std::nullopt) << "between two slots";
    // The release stays at the slot's centre, distance 0, so just the state or the visibility can
    // refuse it. The neighbours are 4.2 away and can't take the card instead.
    c[1].stato = Stato::Presa;
    EXPECT_EQ(CasellaDiRilascio(c, {-2.1f, 1.25f}), std::nullopt) << "taken";
    c[1].stato = Stato::Esclusa;
    EXPECT_EQ(CasellaDiRilascio(c, {-2.1f, 1.25f}), std::nullopt) << "excluded by the hint";
    c[1].stato = Stato::Libera;
    c[1].mostrata = false;
    EXPECT_EQ(CasellaDiRilascio(c, {-2.1f, 1.25f}), std::nullopt) << "hidden";
    // Two slots at the same place: the earlier wins.
    std::vector<Casella> doppie = Quattro({"1", "2", "3", "4"});
    doppie[2].posizione = doppie[1].posizione;
    EXPECT_EQ(CasellaDiRilascio(doppie, {-2.1f, 1.25f}), 1);
    EXPECT_EQ(Tag(Stato::Libera), "Untagged");
    EXPECT_EQ(Tag(Stato::Esclusa), "Respawn");
    EXPECT_EQ(Tag(Stato::Presa), "Finish");
}

TEST(RegoleLineaDelTempo, ADropIsJudgedByTheYearAndAWrongOneTakesTheFirstFreeSlotOfItsYear) {
    // scelta is the slot dropped on and anno the card's year. presa is the slot that ends up
    // taken, which differs from scelta after a wrong drop, and liberata the slot whose exclusion
    // is lifted, empty when none was excluded.
    struct Caso {
        const char* nome;
        V anni;
        std::vector<Stato> prima;
        int scelta;
        const char* anno;
        bool giusto;
        std::optional<int> presa;
        std::optional<int> liberata;
        std::vector<Stato> dopo;
    };
    using S = Stato;
    const std::vector<Caso> casi{
        {"right",
         {"1", "2", "3", "4"},
         {S::Libera, S::Libera, S::Libera, S::Libera},
         2,
         "3",
         true,
         2,
         {},
         {S::Libera, S::Libera, S::Presa, S::Libera}},
        {"wrong: the right slot is taken, the dropped one stays free",
         {"1", "2", "3", "4"},
         {S::Libera, S::Libera, S::Libera, S::Libera},
         0,
         "3",
         false,
         2,
         {},
         {S::Libera, S::Libera, S::Presa, S::Libera}},
        {"the excluded slot is freed by any drop",
         {"1", "2", "3", "4"},
         {S::Esclusa, S::Libera, S::Libera, S::Libera},
         3,
         "4",
         true,
         3,
         0,
         {S::Libera, S::Libera, S::Libera, S::Presa}},
        {"a shared year: either slot is right",
         {"1", "5", "5", "9"},
         {S::Libera, S::Libera, S::Libera, S::Libera},
         2,
         "5",
         true,
         2,
         {},
         {S::Libera, S::Libera, S::Presa, S::Libera}},
        {"a shared year, wrong drop: the first of its slots",
         {"1", "5", "5", "9"},
         {S::Libera, S::Libera, S::Libera, S::Libera},
         3,
         "5",
         false,
         1,
         {},
         {S::Libera, S::Presa, S::Libera, S::Libera}},
        {"a shared year, wrong drop, the first taken: the second",
         {"1", "5", "5", "9"},
         {S::Libera, S::Presa, S::Libera, S::Libera},
         0,
         "5",
         false,
         2,
         {},
         {S::Libera, S::Presa, S::Presa, S::Libera}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::vector<Casella> v = Quattro(c.anni);
        for (std::size_t i = 0; i < 4; ++i)
            v[i].stato = c.prima[i];
        // Giudica changes the slots in place as well as reporting. In the last case "5" is dropped
        // on slot 0: slot 1 has that year but is already taken, so slot 2 is taken and slot 0
        // stays free.
        const EsitoVerifica e = Giudica(v, c.scelta, c.anno);
        EXPECT_EQ(e.giusto, c.giusto);
        EXPECT_EQ(e.presa, c.presa);
        EXPECT_EQ(e.liberata, c.liberata);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(v[i].stato, c.dopo[i]) << i;
    }
}

TEST(RegoleLineaDelTempo, TheHintExcludesAFreeSlotOfAnotherYear) {
    std::set<int> viste;
    // Slot 0 is taken and slot 2 holds the card's own year, leaving 1 and 3. A single draw could
    // not show that both are reachable, so the results of 200 seeds are collected.
    for (std::uint64_t seme = 1; seme <= 200; ++seme) {
        RandomGenerator rng(seme);
        std::vector<Casella> v = Quattro({"1", "2", "3", "4"});
        v[0].stato = Stato::Presa;
        std::optional<int> s = CasellaSuggerimento(v, "3", rng);
        ASSERT_TRUE(s);
        EXPECT_TRUE(*s == 1 || *s == 3) << *s;
        viste.insert(*s);
    }
    EXPECT_EQ(viste, (std::set<int>{1, 3})) << "each qualifying slot can come";
    RandomGenerator rng(7);
    // Slots 1 and 2 are free but both have year "5", and excluding either would rule out a right
    // answer. The result is then empty, so a caller must check it before use.
    std::vector<Casella> v = Quattro({"1", "5", "5", "9"});
    v[0].stato = Stato::Presa;
    v[3].stato = Stato::Presa;
    EXPECT_EQ(CasellaSuggerimento(v, "5", rng), std::nullopt) << "every free slot has the card's year";
}

// The hint needs the first flag true, the last one false and at least two cards left. With one
// card left a single slot is still free, the right one, so there is nothing to exclude.
TEST(RegoleLineaDelTempo, TheHintComesWithTheFirstThreeCardsUntilUsed) {
    // quantita: cards still to deal when the card is shown (4 with the first, 1 with the last).
    for (int q = 4; q >= 1; --q) {
        EXPECT_EQ(SuggerimentoOfferto(true, q, false), q >= 2) << q;
        EXPECT_FALSE(SuggerimentoOfferto(true, q, true)) << q;
        EXPECT_FALSE(SuggerimentoOfferto(false, q, false)) << q;
    }
}

// A line takes words while it stays within the limit, spaces included: "dell'Impero romano" is 18
// letters, over 16, so it breaks. "Età antica" is exactly 10 letters and fits, though it is 11
// bytes in UTF-8.
TEST(RegoleLineaDelTempo, TextIsCutAtSpacesIntoShortLines) {
    EXPECT_EQ(ACapo("La caduta dell'Impero romano d'Occidente", 16),
              (V{"La caduta", "dell'Impero", "romano", "d'Occidente"}));
    EXPECT_EQ(ACapo("Età antica è già", 10), (V{"Età antica", "è già"})) << "counted in letters, not bytes";
    // A word longer than the limit is never split: its 21 letters stand alone on a line that
    // exceeds 8. Empty text gives no lines at all, not one empty line.
    EXPECT_EQ(ACapo("Supercalifragilistico ok", 8), (V{"Supercalifragilistico", "ok"}));
    EXPECT_EQ(ACapo("", 8), V{});
}

} // namespace
} // namespace nubio::linea_del_tempo
