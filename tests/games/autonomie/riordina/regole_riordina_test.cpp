// Riordina's rules as tables: the id lists of a trial with seeded generators (ranges, the first two entries
// from the two other rooms, distinct entries, counts per level), the entry rule at a door, the judgement of a
// drop (id x sign x name), the dragged object's scale, the object's id from its picture, and the slots of
// each room (inside the view, apart from each other and from the visible signs).
#include "games/autonomie/riordina/regole_riordina.h"

#include "shell/platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace nubio::riordina {
namespace {

// Checks the game's rules by calling free functions with chosen inputs, with no engine or scene.
// Object ids tie the tests together: StanzaDi turns an id into its room or into nothing, the lists
// of a trial are made of such ids, and a drop is right only when the id's room matches the sign.
// The layout tests then place the four possible object counts in each room and measure the slots
// against the view and the signs. Random draws start from fixed seeds, so a failure can be
// repeated.
TEST(RiordinaRegole, IdListsHoldTheLevelsCountsOfDistinctIdsFromTheRightRooms) {
    const int stimoli[] = {8, 9, 12, 18};
    for (int livello = 0; livello < 4; ++livello) {
        const Livello l = DiLivello(livello);
        EXPECT_EQ(Stimoli(livello), stimoli[livello]);
        for (std::uint64_t seme = 1; seme <= 40; ++seme) {
            // One generator serves the three rooms and both lists in turn, so a room's ids depend
            // on the draws made before it.
            RandomGenerator rng(seme);
            for (Stanza s : kStanze) {
                SCOPED_TRACE(::testing::Message()
                             << "level " << livello << " seed " << seme << " room " << static_cast<int>(s));
                const std::vector<int> fuori = ListaFuoriPosto(s, l.step, rng);
                const std::vector<int> app = ListaAppartenenti(s, l.distrattore, rng);
                // The lists keep a fixed length at each level, with -1 filling the unused tail.
                // These are ASSERTs because the loops below index up to 7 and 9.
                ASSERT_EQ(fuori.size(), 8u);
                ASSERT_EQ(app.size(), 10u);
                const auto altre = AltreStanze(s);
                // This also requires a step of at least 2 at each level, since a -1 here has no
                // room and would fail.
                EXPECT_EQ(StanzaDi(fuori[0]), altre[0]) << "entry 0 comes from the first other room";
                EXPECT_EQ(StanzaDi(fuori[1]), altre[1]) << "entry 1 from the second";
                std::set<int> visti;
                for (int i = 0; i < 8; ++i) {
                    if (i >= l.step) {
                        EXPECT_EQ(fuori[i], -1);
                        continue;
                    }
                    const auto da = StanzaDi(fuori[i]);
                    // Stops the test before the dereference below, which needs a room to be
                    // present.
                    ASSERT_TRUE(da) << fuori[i];
                    EXPECT_NE(*da, s) << "a misplaced object never belongs to its room";
                    EXPECT_TRUE(visti.insert(fuori[i]).second) << "repeated " << fuori[i];
                }
                std::set<int> propri;
                for (int j = 0; j < 10; ++j) {
                    if (j >= l.distrattore) {
                        EXPECT_EQ(app[j], -1);
                        continue;
                    }
                    EXPECT_EQ(StanzaDi(app[j]), s);
                    EXPECT_TRUE(propri.insert(app[j]).second) << "repeated " << app[j];
                }
            }
        }
    }
}

TEST(RiordinaRegole, EveryIdOfEveryRoomCanBeDrawnAndTheRoomsCoverSixtyFourObjects) {
    std::map<Stanza, std::set<int>> visti;
    RandomGenerator rng(3);
    // With at most 24 ids in a room, 4000 draws make a missed id practically impossible, so a
    // smaller set means an id that cannot be drawn.
    for (int i = 0; i < 4000; ++i)
        for (Stanza s : kStanze)
            visti[s].insert(IdCasuale(s, rng));
    EXPECT_EQ(visti[Stanza::Bagno].size(), 24u);
    EXPECT_EQ(visti[Stanza::Cucina].size(), 21u);
    EXPECT_EQ(visti[Stanza::Letto].size(), 19u);
    // These lie just outside the rooms' ranges: 0 to 23 is 24 ids, 50 to 70 is 21 and 100 to 118
    // is 19, which makes 64.
    for (int id : {-1, 24, 49, 71, 99, 119})
        EXPECT_FALSE(StanzaDi(id)) << id;
}

TEST(RiordinaRegole, EntryRule) {
    // Each row: the three rooms (left, tapped, taps) and the tapped room; the tap is already counted.
    struct Caso {
        const char* quando;
        std::array<StatoStanza, 3> stanze;
        Stanza x;
        bool consentito;
    };
    const StatoStanza nuova{5, false, 0}, toccata{5, true, 1}, libera{0, true, 1};
    // The array is in the order bathroom, kitchen, bedroom. In the allowed rows the tapped room
    // has exactly one tap, and each other room is either untouched with objects left or tapped
    // with none left. One object left behind is enough to refuse, and so is an untapped room that
    // is already empty, as in the last row.
    const Caso casi[] = {
        {"the first door of a trial", {{{5, true, 1}, nuova, nuova}}, Stanza::Bagno, true},
        {"the bedroom first", {{nuova, nuova, {5, true, 1}}}, Stanza::Letto, true},
        {"the bathroom clear, the kitchen next", {{libera, {5, true, 1}, nuova}}, Stanza::Cucina, true},
        {"two rooms clear, the last one", {{libera, libera, {5, true, 1}}}, Stanza::Letto, true},
        {"leaving a room not yet clear", {{toccata, {5, true, 1}, nuova}}, Stanza::Cucina, false},
        {"leaving with one object left", {{{1, true, 1}, nuova, {5, true, 1}}}, Stanza::Letto, false},
        {"back into a clear room", {{{0, true, 2}, libera, nuova}}, Stanza::Bagno, false},
        {"a room tapped twice", {{{5, true, 2}, nuova, nuova}}, Stanza::Bagno, false},
        {"a room that is clear without a visit",
         {{{5, true, 1}, {0, false, 0}, nuova}},
         Stanza::Bagno,
         false},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(IngressoConsentito(c.stanze, c.x), c.consentito) << c.quando;
    EXPECT_EQ(StanzaDelCartello("CartelloBagno"), Stanza::Bagno);
    EXPECT_EQ(StanzaDelCartello("CartelloCucina"), Stanza::Cucina);
    EXPECT_EQ(StanzaDelCartello("CartelloLetto"), Stanza::Letto);
    EXPECT_EQ(StanzaDelCartello("StanzaCentrale"), Stanza::Letto)
        << "the hall's central door leads to the bedroom";
    EXPECT_FALSE(StanzaDelCartello("Target"));
}

TEST(RiordinaRegole, ADropIsRightForAMisplacedObjectOnItsRoomsSign) {
    struct Caso {
        const char* nome;
        int id;
        Stanza cartello;
        bool giusto;
    };
    // Both conditions must hold. Id 0 on the bathroom sign is right as "Target" but wrong as
    // "Oggetto", and "target" fails too because case counts. The ids are the first and last of
    // each room, so a range off by one shows up here.
    const Caso casi[] = {
        {"Target", 0, Stanza::Bagno, true},     {"Target", 23, Stanza::Bagno, true},
        {"Target", 50, Stanza::Bagno, false},   {"Target", 50, Stanza::Cucina, true},
        {"Target", 70, Stanza::Cucina, true},   {"Target", 23, Stanza::Cucina, false},
        {"Target", 100, Stanza::Cucina, false}, {"Target", 100, Stanza::Letto, true},
        {"Target", 118, Stanza::Letto, true},   {"Target", 70, Stanza::Letto, false},
        {"Oggetto", 0, Stanza::Bagno, false},   {"Oggetto", 60, Stanza::Cucina, false},
        {"Oggetto", 110, Stanza::Letto, false}, {"target", 0, Stanza::Bagno, false},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(DepositoGiusto(c.nome, c.id, c.cartello), c.giusto)
            << c.nome << " " << c.id << " on " << static_cast<int>(c.cartello);
}

TEST(RiordinaRegole, ADraggedObjectGrowsTowardTheSidesWithinItsBounds) {
    struct Caso {
        float x;
        float scala;
    };
    // The values follow |x| / 5 with a floor of 0.75: x 3.75 just reaches the floor, -4.5 gives
    // 0.9 and 7.5 gives 1.5. There is no upper limit at this stage.
    const Caso casi[] = {{0, 0.75f},    {-3, 0.75f}, {3.75f, 0.75f}, {4, 0.8f},
                         {-4.5f, 0.9f}, {5, 1},      {7.5f, 1.5f}};
    for (const Caso& c : casi)
        EXPECT_FLOAT_EQ(ScalaTrascinata(c.x), c.scala) << c.x;
    // The per-frame rule then caps the scale at 1 and holds it at least 0.7.
    EXPECT_EQ(ScalaCorretta(1.5f), 1.f);
    EXPECT_EQ(ScalaCorretta(0.5f), 0.7f);
    // A scale already within bounds tests false instead of being handed back, and both limits, 0.7
    // and 1, count as within.
    EXPECT_FALSE(ScalaCorretta(0.85f));
    EXPECT_FALSE(ScalaCorretta(1));
    EXPECT_FALSE(ScalaCorretta(0.7f));
}

TEST(RiordinaRegole, AnObjectsIdIsItsPicturesName) {
    EXPECT_EQ(IdDaImmagine(ImmagineOggetto(0)), 0);
    EXPECT_EQ(IdDaImmagine(ImmagineOggetto(117)), 117);
    EXPECT_EQ(IdDaImmagine("57"), 57);
    // Failure has to be -1 because 0 is a real id. An empty name, a path that ends in a slash and
    // a number with a letter after it are all refused, so "12a" does not become 12.
    EXPECT_EQ(IdDaImmagine(""), -1);
    EXPECT_EQ(IdDaImmagine("Immagini/Abilità strumentali/Autonomie/Riordina/Oggetti/"), -1);
    EXPECT_EQ(IdDaImmagine("Oggetti/12a"), -1);
}

TEST(RiordinaRegole, SlotsLieInsideTheViewApartFromEachOtherAndFromTheVisibleSigns) {
    // The view is 17.8 x 10 world units; an object at rest is a picture 1.16 units wide, its glyph about 1.0.
    constexpr float kMezzo = 0.58f;
    for (Stanza s : kStanze)
        for (int n : {8, 9, 12, 18}) {
            SCOPED_TRACE(::testing::Message() << "room " << static_cast<int>(s) << " with " << n);
            for (int k = 0; k < n; ++k) {
                const Vec2 p = Posto(s, k, n);
                // Half the view's width is 8.9, so the whole picture must fit sideways.
                EXPECT_LT(std::abs(p.x) + kMezzo, 8.9f) << k;
                // The limit applies to the centre: 4.4 plus the half picture of 0.58 is 4.98, just
                // inside the half height of 5.
                EXPECT_LE(std::abs(p.y), 4.4f) << k;
                // Starting at k + 1 compares each pair once. The 1.1 limit lies between the
                // glyph's 1.0 and the picture's 1.16, so picture edges may overlap slightly but
                // glyphs may not.
                for (int j = k + 1; j < n; ++j)
                    EXPECT_GT((Posto(s, j, n) - p).length(), 1.1f) << k << " and " << j;
                // No object rests over a sign it could be dropped on.
                for (Stanza c : kStanze) {
                    if (CartelloNascosto(LuogoDi(s), c))
                        continue;
                    const Vec2 cartello = PosizioneCartello(LuogoDi(s), c);
                    // Only x is compared, so a slot must clear the sign's whole column, whatever
                    // its height. The drop area is centred on the sign's position plus the offset,
                    // and half the picture is added to half the area's width.
                    EXPECT_GT(std::abs(p.x - (cartello.x + kAreaCartelloStanza.offset.x)),
                              kAreaCartelloStanza.size.x / 2 + kMezzo)
                        << "slot " << k;
                }
            }
        }
    // The same slot moves with the number of objects, so a position is only meaningful together
    // with its count.
    EXPECT_EQ(Posto(Stanza::Cucina, 10, 12), (Vec2{0.75f, -4.35f}));
    EXPECT_EQ(Posto(Stanza::Cucina, 10, 18), (Vec2{0.75f, -4.25f}));
}

TEST(RiordinaRegole, ARoomsOwnSignIsParkedAway) {
    for (Stanza s : kStanze) {
        EXPECT_TRUE(CartelloNascosto(LuogoDi(s), s));
        // The view ends 5 units below its centre, so y -20 is far out of sight.
        EXPECT_FLOAT_EQ(PosizioneCartello(LuogoDi(s), s).y, -20);
    }
    EXPECT_TRUE(CartelloNascosto(Luogo::Ingresso, Stanza::Letto));
    EXPECT_FALSE(CartelloNascosto(Luogo::Ingresso, Stanza::Bagno));
}

} // namespace
} // namespace nubio::riordina
