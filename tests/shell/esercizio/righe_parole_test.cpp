// The word-wrap rows on a bare engine (fixed text metrics: a letter is half the text size wide): a row holds
// at most its slots, a word whose slot stands past the limit starts the next row and leaves its slot hidden,
// a moved word is not measured again, a new sentence leaves nothing of the last one, the text size decides
// the wrap, the rows running out shows nothing more, and a sentence being built takes no taps.
#include "shell/esercizio/righe_parole.h"

#include "engine/driver.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/render/null_backend.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace nubio::testing {
namespace {

using righe_parole::Posto;

class RigheParole : public ::testing::Test {
  protected:
    NullBackend backend;
    NullAudioDevice audio;
    Engine engine{backend, audio};
    Driver driver{engine};
    Object* area = nullptr;

    // Slots of 44-unit text: a word of n letters is 22 n wide plus 20 of margins, with 14 between words.
    void Apri(AspettoRighe a = {}) {
        engine.scenes().add("Prova", [&, a](Engine&, Object& root) {
            Object* canvas = make_panel(root, "Canvas", RectTransform::stretch());
            area = righe_parole::Costruisci(*canvas, "ScenaMostraFrase",
                                            RectTransform::at({0, 1}, {100, -100}, {1300, 600}, {0, 1}), a);
        });
        engine.load_scene("Prova");
        driver.frames(1);
    }

    // Where each word went: (row, slot) of its slot, (-1, -1) for none.
    std::vector<std::pair<int, int>> Posizioni(const std::vector<Object*>& posti) {
        std::vector<std::pair<int, int>> v;
        for (Object* p : posti) {
            if (!p) {
                v.emplace_back(-1, -1);
                continue;
            }
            v.emplace_back(std::stoi(p->parent()->name().substr(4)), std::stoi(p->name().substr(5)));
        }
        return v;
    }
};

TEST_F(RigheParole, ARowHoldsEighteenWordsAndTheNineteenthStartsTheNext) {
    Apri();
    // 18 one-letter words end at x 994, short of the limit: the row ends because its slots are used up.
    const std::vector<std::string> parole(19, "a");
    const auto posizioni = Posizioni(righe_parole::Disponi(engine, area, parole));
    for (int k = 0; k < 18; ++k)
        EXPECT_EQ(posizioni[k], std::make_pair(0, k));
    EXPECT_EQ(posizioni[18], std::make_pair(1, 0));
    EXPECT_EQ(righe_parole::PostiMostrati(area).size(), 19u);
}

TEST_F(RigheParole, AWordPastTheLimitStartsTheNextRowAndItsSlotEndsTheRow) {
    Apri();
    // "casa" slots are 108 wide, 122 apart: the ninth one's centre would stand at 1030.
    const std::vector<std::string> parole(10, "casa");
    const auto posti = righe_parole::Disponi(engine, area, parole);
    const auto posizioni = Posizioni(posti);
    EXPECT_EQ(posizioni[7], std::make_pair(0, 7));
    EXPECT_EQ(posizioni[8], std::make_pair(1, 0));
    EXPECT_EQ(posizioni[9], std::make_pair(1, 1));
    EXPECT_FALSE(Posto(area, 0, 8)->active_self()) << "the slot the word left is hidden";
    EXPECT_LE(posti[7]->rect().anchored_position.x, righe_parole::kLimiteACapo);
    EXPECT_FLOAT_EQ(posti[8]->rect().anchored_position.x, 54)
        << "the moved word is laid out at the row start";
    EXPECT_EQ(righe_parole::PostiMostrati(area), posti) << "walking the rows gives the words in order";
}

TEST_F(RigheParole, AMovedWordIsNotMeasuredAgain) {
    Apri();
    // Its centre stands past the limit even in a row's first slot: it leaves the first row, then stays in the
    // second one, whose next word already stands past the limit and starts a third row.
    const std::string lunga(100, 'm');
    const auto posizioni = Posizioni(righe_parole::Disponi(engine, area, {lunga, "e", "poi"}));
    EXPECT_EQ(posizioni, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {2, 1}}));
    EXPECT_FALSE(righe_parole::Riga(area, 0)->child(0)->active_self());
}

TEST_F(RigheParole, ANewSentenceLeavesNothingOfTheLastOne) {
    Apri();
    righe_parole::Disponi(engine, area, std::vector<std::string>(12, "casa"));
    const auto posti = righe_parole::Disponi(engine, area, {"Il", "gatto", "dorme."});
    EXPECT_EQ(righe_parole::PostiMostrati(area), posti);
    EXPECT_FALSE(Posto(area, 1, 0)->active_self());
    EXPECT_EQ(righe_parole::Parola(posti[2]), "dorme.");
}

TEST_F(RigheParole, TheTextSizeDecidesWhereARowEnds) {
    // The notebook sizes of the sentence corrector: the larger the words, the fewer in a row.
    struct Caso {
        float dimensione;
        std::size_t primaRiga;
    };
    for (const Caso c : {Caso{35, 10}, Caso{44, 8}, Caso{53, 7}}) {
        SCOPED_TRACE(c.dimensione);
        Apri();
        righe_parole::ImpostaDimensioni(area, c.dimensione + 6, c.dimensione);
        const auto posizioni =
            Posizioni(righe_parole::Disponi(engine, area, std::vector<std::string>(20, "casa")));
        std::size_t n = 0;
        while (n < posizioni.size() && posizioni[n].first == 0)
            ++n;
        EXPECT_EQ(n, c.primaRiga);
        EXPECT_FLOAT_EQ(righe_parole::Riga(area, 0)->rect_size().y, c.dimensione + 6);
    }
}

TEST_F(RigheParole, WordsTheRowsCannotHoldAreNotShown) {
    AspettoRighe a;
    a.righe = 2;
    a.posti = 3;
    Apri(a);
    const auto posizioni =
        Posizioni(righe_parole::Disponi(engine, area, {"a", "b", "c", "d", "e", "f", "g"}));
    EXPECT_EQ(posizioni[5], std::make_pair(1, 2));
    EXPECT_EQ(posizioni[6], std::make_pair(-1, -1));
    EXPECT_EQ(righe_parole::PostiMostrati(area).size(), 6u);
}

TEST_F(RigheParole, ASentenceBeingBuiltTakesNoTaps) {
    Apri();
    const auto posti = righe_parole::Disponi(engine, area, {"Il", "gatto"});
    int tocchi = 0;
    righe_parole::Collega(area, [&](Object* posto) {
        EXPECT_EQ(posto, posti[1]);
        ++tocchi;
    });
    righe_parole::Attiva(area, false);
    driver.frames(1);
    (void)driver.tap("Canvas/ScenaMostraFrase/Riga0/Posto1");
    EXPECT_EQ(tocchi, 0);
    righe_parole::Attiva(area, true);
    driver.frames(1);
    ASSERT_TRUE(driver.tap("Canvas/ScenaMostraFrase/Riga0/Posto1"));
    EXPECT_EQ(tocchi, 1);
    righe_parole::Evidenzia(posti[1]);
    EXPECT_FALSE(righe_parole::TestoNormale(posti[1]));
    righe_parole::ColoriNormali(posti[1]);
    EXPECT_TRUE(righe_parole::TestoNormale(posti[1]));
}

} // namespace
} // namespace nubio::testing

namespace nubio::testing {
namespace {

class RigheUnite : public RigheParole {
  protected:
    // Left and right edge of a slot in its row.
    static std::pair<float, float> Bordi(Object* p) {
        const float x = p->rect().anchored_position.x;
        const float w = p->rect_size().x;
        return {x - w / 2, x + w / 2};
    }
};

// A word written joined to the one before ("l’" and "erba", a word and its full stop) touches it: no gap and
// a hair of margin each where they meet, the others keep theirs; a joined word that has to start a row starts
// it like any other, and the word it left behind gets its margin back; a new sentence on the same slots
// starts from the normal margins.
TEST_F(RigheUnite, AJoinedWordTouchesTheOneBefore) {
    Apri();
    const auto posti = righe_parole::Disponi(engine, area, {"Il", "gatto", "sull\u2019", "albero", "."}, {},
                                             {false, false, false, true, true});
    ASSERT_EQ(Posizioni(posti), (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}));
    EXPECT_FLOAT_EQ(Bordi(posti[1]).first - Bordi(posti[0]).second, 14) << "an ordinary gap";
    EXPECT_FLOAT_EQ(Bordi(posti[3]).first, Bordi(posti[2]).second) << "joined: the slots touch";
    EXPECT_FLOAT_EQ(Bordi(posti[4]).first, Bordi(posti[3]).second);
    // "sull’" is 5 letters of 22 and its margins 10 + 2; "albero" 6 letters and 2 + 10; "." 1 letter and 2
    // + 10.
    EXPECT_FLOAT_EQ(posti[2]->rect_size().x, 5 * 22 + 12);
    EXPECT_FLOAT_EQ(posti[3]->rect_size().x, 6 * 22 + 4);
    EXPECT_FLOAT_EQ(posti[4]->rect_size().x, 22 + 12);

    // The same slots again, nothing joined: every gap and margin as built.
    const auto di_nuovo = righe_parole::Disponi(engine, area, {"Il", "gatto", "sull\u2019", "albero", "."});
    for (std::size_t i = 1; i < di_nuovo.size(); ++i)
        EXPECT_FLOAT_EQ(Bordi(di_nuovo[i]).first - Bordi(di_nuovo[i - 1]).second, 14) << i;
    EXPECT_FLOAT_EQ(di_nuovo[3]->rect_size().x, 6 * 22 + 20);

    // Wrapping by the right edge at 400: "alberone" would pass it, and takes "sull’" with it to the next row,
    // where the two stay joined; "gatto", left last on its row, keeps its margins.
    const auto a_capo = righe_parole::Disponi(engine, area, {"Il", "gatto", "sull\u2019", "alberone"},
                                              {400, true}, {false, false, false, true});
    ASSERT_EQ(Posizioni(a_capo), (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    EXPECT_FLOAT_EQ(a_capo[1]->rect_size().x, 5 * 22 + 20);
    EXPECT_FLOAT_EQ(a_capo[2]->rect_size().x, 5 * 22 + 12) << "a row's first word keeps its left margin";
    EXPECT_FLOAT_EQ(a_capo[3]->rect_size().x, 8 * 22 + 12);
    EXPECT_FLOAT_EQ(Bordi(a_capo[3]).first, Bordi(a_capo[2]).second);
    for (Object* p : a_capo)
        EXPECT_LE(Bordi(p).second, 400) << p->name();
    EXPECT_FALSE(Posto(area, 0, 2)->active_self()) << "nothing left where the pair was";
}

} // namespace
} // namespace nubio::testing
