// The artworks exercise's rules: the draw over many seeds (3 works: one per floor; 5: one to three each; 9:
// three each; never a work twice, every work from its own epoch's list; a pool that runs out ends the draw),
// the floor labels, the epochs read from a hand-over, the hint's floor, the popup's panels, the count label
// and the start's three-epoch rule; and the content: every list holds at least three works and every work
// its picture.
#include "shell/platform/random.h"
#include "subjects/opere_darte/regole_opere_darte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace nubio::opere_darte {
namespace {

std::array<std::vector<std::string>, 3> Liste(int a, int b, int c) {
    const auto& l = ListeOpere();
    return {l[static_cast<std::size_t>(a)], l[static_cast<std::size_t>(b)], l[static_cast<std::size_t>(c)]};
}

TEST(Estrazione, EachFloorGetsOneToThreeWorksOfItsOwnEpochNeverOneTwice) {
    struct Caso {
        int opere;
        int minimo, massimo; // works per floor
    };
    const std::array<std::vector<std::string>, 3> liste = Liste(0, 8, 12); // '400, Greca, Romana
    for (const Caso& c : {Caso{3, 1, 1}, Caso{5, 1, 3}, Caso{9, 3, 3}, Caso{7, 1, 3}}) {
        std::set<std::vector<std::string>> diverse;
        for (std::uint64_t seme = 1; seme <= 200; ++seme) {
            RandomGenerator rng(seme);
            const std::vector<Estratta> e = Estrazione(liste, c.opere, rng);
            ASSERT_EQ(static_cast<int>(e.size()), c.opere) << "seed " << seme;
            std::set<std::string> titoli;
            std::array<int, 3> perPiano{};
            for (const Estratta& o : e) {
                ASSERT_GE(o.piano, 0);
                ASSERT_LE(o.piano, 2);
                const auto& lista = liste[static_cast<std::size_t>(o.piano)];
                EXPECT_NE(std::find(lista.begin(), lista.end(), o.immagine), lista.end())
                    << o.immagine << " is not a work of floor " << o.piano;
                titoli.insert(o.immagine);
                ++perPiano[static_cast<std::size_t>(o.piano)];
            }
            EXPECT_EQ(titoli.size(), e.size()) << "a work twice, seed " << seme;
            for (int n : perPiano) {
                EXPECT_GE(n, c.minimo) << c.opere << " works, seed " << seme;
                EXPECT_LE(n, c.massimo) << c.opere << " works, seed " << seme;
            }
            // The first three are one per floor, in floor order (the order is the shuffle's).
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(e[static_cast<std::size_t>(k)].piano, k);
            std::vector<std::string> ordine;
            for (const Estratta& o : e)
                ordine.push_back(o.immagine);
            diverse.insert(ordine);
        }
        EXPECT_GT(diverse.size(), 20u) << "the draw varies with the seed";
    }
}

TEST(Estrazione, APoolThatRunsOutEndsTheDraw) {
    // Lists of one, two and one works cannot give 9: the draw stops with all four, one epoch twice.
    RandomGenerator rng(5);
    const std::vector<Estratta> e = Estrazione({{{"a"}, {"b", "c"}, {"d"}}}, 9, rng);
    EXPECT_EQ(e.size(), 4u);
    // Lists of five: three of each at most, so 9 takes exactly three of each.
    RandomGenerator rng2(6);
    const std::vector<Estratta> f = Estrazione(
        {{{"1", "2", "3", "4", "5"}, {"6", "7", "8", "9", "10"}, {"11", "12", "13", "14", "15"}}}, 9, rng2);
    std::map<int, int> n;
    for (const Estratta& o : f)
        ++n[o.piano];
    EXPECT_EQ(n, (std::map<int, int>{{0, 3}, {1, 3}, {2, 3}}));
}

TEST(RegoleOpereDarte, FloorLabelsByTheirEpochText) {
    const std::pair<const char*, const char*> casi[] = {
        {"'400", "ARTE DEL\n'400"},
        {"'700", "ARTE DEL\n'700"},
        {"Greca", "ARTE\nGRECA"},
        {"Etrusca", "ARTE\nETRUSCA"},
        {"Contemporanea", "ARTE\nCONTEMPORANEA"},
        {"Mesopotamica", "ARTE\nMESOPOTAMICA"},
        {"Medievale", "ARTE\nMEDIEVALE"},
    };
    for (const auto& [epoca, etichetta] : casi)
        EXPECT_EQ(EtichettaPiano(epoca), etichetta) << epoca;
}

TEST(RegoleOpereDarte, EveryFloorLabelFitsItsSign) {
    // Every epoch's longest line within the sign at 0.72 em a capital; the short ones at the full size.
    for (std::string_view e : kEpoche) {
        const std::string l = EtichettaPiano(e);
        const float f = DimensioneEtichetta(l, 1.95f, 0.32f);
        std::size_t lunga = 0;
        for (std::size_t a = 0, b; a <= l.size(); a = b + 1) {
            b = l.find('\n', a);
            if (b == std::string::npos)
                b = l.size();
            lunga = std::max(lunga, b - a);
        }
        EXPECT_LE(0.72f * f * static_cast<float>(lunga), 1.95f + 1e-4f) << e;
        EXPECT_GT(f, 0.2f) << e;
    }
    EXPECT_FLOAT_EQ(DimensioneEtichetta(EtichettaPiano("Greca"), 1.95f, 0.32f), 0.32f);
    EXPECT_LT(DimensioneEtichetta(EtichettaPiano("Contemporanea"), 1.95f, 0.32f), 0.25f);
}

TEST(RegoleOpereDarte, EpochsOfAHandOverAreThreeKnownAndDistinct) {
    const Result<std::array<int, 3>> ok = LeggiEpoche("'400, Greca, Romana");
    ASSERT_TRUE(ok) << ok.error();
    EXPECT_EQ(ok.value(), (std::array<int, 3>{0, 8, 12}));
    for (const char* rotto :
         {"", "Greca", "Greca, Romana", "Greca, Romana, '400, '500", "Greca, Romana, Barocca",
          "greca, Romana, '400", "Greca, Greca, Romana", "Greca,Romana,'400"})
        EXPECT_FALSE(LeggiEpoche(rotto)) << rotto;
    for (std::string_view e : kEpoche)
        EXPECT_TRUE(IndiceEpoca(e));
    EXPECT_FALSE(IndiceEpoca("Barocca"));
}

TEST(RegoleOpereDarte, TheHintClosesEitherWrongFloorNeverTheRightOne) {
    for (int giusto = 0; giusto < 3; ++giusto) {
        std::map<int, int> chiusi;
        RandomGenerator rng(static_cast<std::uint64_t>(giusto) + 40);
        for (int i = 0; i < 600; ++i)
            ++chiusi[PianoDaChiudere(giusto, rng)];
        EXPECT_EQ(chiusi.count(giusto), 0u);
        ASSERT_EQ(chiusi.size(), 2u);
        for (const auto& [p, n] : chiusi)
            EXPECT_NEAR(n, 300, 60) << p;
    }
}

TEST(RegoleOpereDarte, PanelsStartWithTheFixedGroupAndFollowHistory) {
    const auto p = Pannelli();
    ASSERT_EQ(p.size(), 3u);
    const std::vector<std::string> primo = {"Etrusca", "Greca", "Mesopotamica"};
    auto piatto = [](const std::vector<std::vector<std::string>>& gruppi) {
        std::vector<std::string> v;
        for (const auto& g : gruppi)
            v.insert(v.end(), g.begin(), g.end());
        return v;
    };
    for (const auto& pannello : p)
        EXPECT_EQ(pannello.front(), primo);
    EXPECT_EQ(piatto(p[0]),
              (std::vector<std::string>{"Etrusca", "Greca", "Mesopotamica", "Preistorica", "Romana"}));
    EXPECT_EQ(piatto(p[1]), (std::vector<std::string>{"Etrusca", "Greca", "Mesopotamica", "Preistorica",
                                                      "Romana", "Medievale", "'400", "'500", "'600"}));
    const std::vector<std::string> tutte = piatto(p[2]);
    EXPECT_EQ(tutte.size(), 13u);
    EXPECT_EQ(std::set<std::string>(tutte.begin(), tutte.end()).size(), 13u);
    for (const std::string& e : tutte)
        EXPECT_TRUE(IndiceEpoca(e)) << e;
    // After the fixed group, history's order; no name is part of another (the restore's substring test).
    EXPECT_EQ(std::vector<std::string>(tutte.begin() + 3, tutte.end()),
              (std::vector<std::string>{"Preistorica", "Romana", "Medievale", "'400", "'500", "'600", "'700",
                                        "'800", "'900", "Contemporanea"}));
    for (const std::string& a : tutte)
        for (const std::string& b : tutte)
            if (a != b)
                EXPECT_EQ(b.find(a), std::string::npos) << a << " in " << b;
}

TEST(RegoleOpereDarte, CountLabelAndTheThreeEpochsOfAStart) {
    EXPECT_EQ(TestoConteggio(3), "Epoca (3/3)");
    EXPECT_EQ(TestoConteggio(4), "Epoca (4/3)");
    const std::pair<const char*, bool> casi[] = {
        {"", false},
        {"Greca", false},
        {"Greca, Romana", false},
        {"Etrusca, Greca, Mesopotamica", true},
        {"Etrusca, Greca, Mesopotamica, Romana", false},
        {"'400, '500, '600", true},
    };
    for (const auto& [etichetta, ok] : casi)
        EXPECT_EQ(TreEpoche(etichetta), ok) << etichetta;
}

TEST(ContenutiOpereDarte, EveryListHoldsAtLeastThreeWorksEachWithItsPicture) {
    const std::filesystem::path cartella = std::filesystem::path(NUBIO_ASSETS_ROOT) /
                                           "images/DisciplineScolastiche/Arte/RiconosciLeOpereDarte/Opere";
    std::set<std::string> tutti;
    for (std::size_t i = 0; i < ListeOpere().size(); ++i) {
        const auto& lista = ListeOpere()[i];
        EXPECT_GE(lista.size(), 3u) << kEpoche[i];
        for (const std::string& titolo : lista) {
            EXPECT_TRUE(tutti.insert(titolo).second) << titolo << " twice";
            EXPECT_TRUE(std::filesystem::exists(cartella / (titolo + ".png"))) << titolo;
        }
    }
    EXPECT_EQ(tutti.size(), 52u);
}

} // namespace
} // namespace nubio::opere_darte
