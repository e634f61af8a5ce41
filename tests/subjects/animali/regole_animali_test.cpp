// The animal classification's rules as tables: the judgement per classification, letter and box, the box
// labels, the hint's icon, the no-repeat bag, the drop distance, the bob and the return.
#include "subjects/animali/regole_animali.h"

#include "shell/platform/random.h"
#include "subjects/animali/gestore_classifica_gli_animali.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace nubio::animali {
namespace {

TEST(RegoleAnimali, TheTestedLetterDecidesTheBox) {
    struct Caso {
        int classificazione;
        const char* sprite;
        bool sinistra; // right in the left box
        bool destra;   // right in the right box
        int icona;     // the hint's icon (from 9: unchanged)
    };
    for (const Caso& c : {
             Caso{0, "VPM_delfino", true, false, 0}, Caso{0, "IBO_granchio", false, true, 1},
             Caso{1, "VPM_delfino", true, false, 2}, Caso{1, "VBO_pesce", false, true, 3},
             Caso{1, "VBO_x", false, true, 3}, // vertebrate with gills: right only on the right
             Caso{2, "VPM_balena", true, false, 4}, Caso{2, "VPO_pinguino", false, true, 5},
             Caso{2, "IPO_lumaca", false, true, 5}, Caso{0, "XPM_strano", false, false, 9},
             Caso{1, "VXM_strano", false, false, 9}, // a foreign letter
             Caso{2, "VP", false, false, 9},         // too short
         }) {
        SCOPED_TRACE(std::string(c.sprite) + " in classification " + std::to_string(c.classificazione));
        const Classificazione& k = DiIndice(c.classificazione);
        EXPECT_EQ(Giusto(k, c.sprite, true), c.sinistra);
        EXPECT_EQ(Giusto(k, c.sprite, false), c.destra);
        EXPECT_EQ(IndiceIcona(k, c.sprite, 9), c.icona);
    }
    EXPECT_EQ(Etichette(DiIndice(0)), (std::array<std::string, 2>{"VERTEBRATI", "INVERTEBRATI"}));
    EXPECT_EQ(Etichette(DiIndice(1)), (std::array<std::string, 2>{"POLMONI", "BRANCHIE"}));
    EXPECT_EQ(Etichette(DiIndice(2)), (std::array<std::string, 2>{"MAMMIFERI", "OVIPARI"}));
    EXPECT_EQ(DiIndice(7).nome, "Vertebrati - Invertebrati");
}

// With five animals to show and three sprites, the first three are all different and the bag is refilled
// for the last two.
TEST(RegoleAnimali, TheBagShowsEveryAnimalBeforeARepeat) {
    for (std::uint64_t seme = 1; seme <= 50; ++seme) {
        RandomGenerator rng(seme);
        std::vector<int> lista;
        std::set<int> primi;
        for (int i = 0; i < 3; ++i)
            primi.insert(PescaAnimale(lista, 3, rng));
        EXPECT_EQ(primi, (std::set<int>{0, 1, 2}));
        EXPECT_TRUE(lista.empty());
        const int quarto = PescaAnimale(lista, 3, rng);
        EXPECT_EQ(lista.size(), 2u) << "refilled for the fourth";
        EXPECT_NE(PescaAnimale(lista, 3, rng), quarto);
    }
}

TEST(RegoleAnimali, ADropNeedsToComeWithinThreeOfABox) {
    EXPECT_EQ(ScatolaVicina(kScatolaSx + Vec2{2.9f, 0}), Lato::Sinistra);
    EXPECT_EQ(ScatolaVicina(kScatolaSx + Vec2{2.9f, 0}), Lato::Sinistra);
    EXPECT_EQ(ScatolaVicina(kScatolaSx + Vec2{3.1f, 0}), std::nullopt);
    EXPECT_EQ(ScatolaVicina(kScatolaDx + Vec2{0, 2.9f}), Lato::Destra);
    EXPECT_EQ(ScatolaVicina(kScatolaDx + Vec2{-3.1f, 0}), std::nullopt);
    EXPECT_EQ(ScatolaVicina(kCasa), std::nullopt);
}

TEST(RegoleAnimali, TheBobStartsSlowlyAndTheReturnLandsHome) {
    Oscillazione o;
    float ampiezza = 0;
    for (int i = 0; i < 600; ++i) {
        const Vec2 p = PassoOscillazione(o, 1.0 / 60);
        ampiezza = std::max(ampiezza, std::abs(p.y - kCasa.y));
        EXPECT_EQ(p.x, 0);
    }
    EXPECT_NEAR(o.speed, 5, 0.1) << "the speed stops growing at 5";
    EXPECT_LE(ampiezza, 0.1f + 1e-5f);
    EXPECT_GT(ampiezza, 0.09f);
    Vec2 p{5, -3};
    int passi = 0;
    for (Ritorno r; !r.arrivato && passi < 1000; ++passi) {
        r = PassoRitorno(p, 1.0 / 60);
        p = r.posizione;
    }
    EXPECT_LT((p - kCasa).length(), 0.01f);
    EXPECT_EQ(PassoVerso({0, 0}, {1, 0}, 1), (Vec2{1, 0})) << "never past the point";
    EXPECT_NEAR(PassoVerso({0, 0}, {10, 0}, 0.1).x, 3, 1e-5);
    EXPECT_NEAR(PassoScala(0.5f, 0.05), 0.75f, 1e-5);
}

// Every animal of the game's list is named by three category letters and has its picture, as do the icons.
TEST(RegoleAnimali, EveryAnimalHasLettersAndAPicture) {
    const std::filesystem::path cartella = std::filesystem::path(NUBIO_ASSETS_ROOT) /
                                           "images/DisciplineScolastiche/Scienze/ClassificaGliAnimali";
    const auto& v = GestoreClassificaGliAnimali::Animali();
    EXPECT_GE(v.size(), 20u);
    std::set<char> viste[3];
    for (const std::string& n : v) {
        SCOPED_TRACE(n);
        ASSERT_GE(n.size(), 5u);
        EXPECT_TRUE(n[0] == 'V' || n[0] == 'I');
        EXPECT_TRUE(n[1] == 'P' || n[1] == 'B');
        EXPECT_TRUE(n[2] == 'M' || n[2] == 'O');
        EXPECT_EQ(n[3], '_');
        for (int i = 0; i < 3; ++i)
            viste[i].insert(n[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(std::filesystem::exists(cartella / (n + ".png")));
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(viste[i].size(), 2u) << "both categories of every classification appear";
    for (const char* icona : {"V", "I", "P", "B", "M", "O"})
        EXPECT_TRUE(std::filesystem::exists(cartella / "Icone" / (std::string(icona) + ".png"))) << icona;
}

} // namespace
} // namespace nubio::animali
