// The three category tables: their sizes and order, the number lists, the pools by class and level.

#include "languages/regole_lingue.h"
#include "languages/tabelle_lingue.h"
#include "shell/platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace nubio::lingue {
namespace {

// Keeps the table's order, because a category's position is the number the screens hand over:
// English 6 is Cibo, 12 is Famiglia.
std::vector<std::string> Chiavi(const TabellaCategorie& t) {
    std::vector<std::string> k;
    for (const Categoria& c : t.categorie)
        k.push_back(c.chiave);
    return k;
}

// Returns a reference into the table, not a copy. An unknown key throws with its name, so a
// mistyped key ends the test instead of yielding some other category.
const Categoria& Di(const TabellaCategorie& t, const std::string& chiave) {
    for (const Categoria& c : t.categorie)
        if (c.chiave == chiave)
            return c;
    throw std::runtime_error("no category " + chiave);
}

// The words a class may draw: the pool's first words of the list.
std::vector<std::string> Pool(const Categoria& c, int classe, int livello = 0) {
    // The level picks the list, the class how much of it counts. DimensionePool must not exceed
    // the list's size, or the end iterator would run past it.
    const ListaParole& l = ListaDi(c, livello);
    const int n = DimensionePool(c, l, classe);
    return {l.parole.begin(), l.parole.begin() + n};
}

bool Contiene(const std::vector<std::string>& v, const std::string& w) {
    return std::find(v.begin(), v.end(), w) != v.end();
}

TEST(TabelleLingue, EnglishKeysListsAndSizesInTableOrder) {
    const TabellaCategorie& t = TabellaInglese();
    EXPECT_EQ(t.classi, (std::vector<std::string>{"I", "II", "III", "IV", "V"}));
    EXPECT_EQ(Chiavi(t), (std::vector<std::string>{"Colori",      "Numeri",         "Oggetti scolastici",
                                                   "Animali",     "Giocattoli",     "Parti del corpo",
                                                   "Cibo",        "Mobili",         "Vestiti",
                                                   "Nazionalità", "Veicoli",        "Emozioni",
                                                   "Famiglia",    "Attività",       "Sports",
                                                   "Meteo",       "Aspetto fisico", "Città",
                                                   "Mestieri",    "Paesaggi",       "Salute"}));
    // Sizes of each category's first list, in the order of the keys above; the 18 for Cibo is its
    // primary list. Entries are read by index, so a category added to the table needs one here
    // too.
    const std::vector<size_t> dimensioni{10, 100, 17, 27, 10, 10, 18, 10, 10, 10, 10,
                                         10, 10,  10, 12, 10, 14, 13, 13, 13, 11};
    size_t liste = 0, parole = 0;
    for (size_t i = 0; i < t.categorie.size(); ++i) {
        EXPECT_EQ(t.categorie[i].liste.front().parole.size(), dimensioni[i]) << t.categorie[i].chiave;
        for (const ListaParole& l : t.categorie[i].liste) {
            ++liste;
            parole += l.parole.size();
        }
    }
    // Cibo has two lists and the other 20 categories one each, giving 22. The first lists add up
    // to 348 words and the second food list adds 29, which makes 377. The distinct count is 14
    // lower because some words stand in more than one list.
    EXPECT_EQ(liste, 22u);
    EXPECT_EQ(parole, 377u);
    EXPECT_EQ(ParoleDistinte(t).size(), 363u);
}

TEST(TabelleLingue, FrenchAndSpanishKeysAndCountsAfterTheCorrections) {
    // parole counts each occurrence, distinte each word once. The difference is 2 in both
    // languages: Orange and Poulet in French, Naranja and Pollo in Spanish, each standing in two
    // categories.
    struct Caso {
        const TabellaCategorie* t;
        std::vector<std::string> chiavi;
        size_t parole, distinte;
    };
    const std::vector<Caso> casi{
        {&TabellaFrancese(),
         {"Colori", "Numeri", "Oggetti scolastici", "Animali", "Materie", "Sports", "Nazionalità", "Città",
          "Famiglia", "Aspetto fisico", "Parti del corpo", "Emozioni", "Vestiti", "Cibo", "Mestieri"},
         292,
         290},
        {&TabellaSpagnolo(),
         {"Colori", "Numeri", "Oggetti scolastici", "Animali", "Aspetto fisico", "Famiglia", "Nazionalità",
          "Meteo", "Città", "Cibo", "Vestiti", "Parti del corpo", "Mestieri"},
         271,
         269},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(c.t->classi, (std::vector<std::string>{"I", "II", "III"}));
        EXPECT_EQ(Chiavi(*c.t), c.chiavi);
        size_t n = 0;
        for (const Categoria& cat : c.t->categorie) {
            ASSERT_EQ(cat.liste.size(), 1u) << cat.chiave;
            n += cat.liste[0].parole.size();
        }
        EXPECT_EQ(n, c.parole);
        EXPECT_EQ(ParoleDistinte(*c.t).size(), c.distinte);
    }
    EXPECT_EQ(Di(TabellaFrancese(), "Cibo").liste[0].parole.size(), 29u);
    // Positions carry meaning outside the table: a hand-over with category 13 has to mean Cibo on
    // the French screen, while Spanish keeps it at 9.
    EXPECT_EQ(TabellaFrancese().categorie[13].chiave, "Cibo");
    EXPECT_EQ(TabellaSpagnolo().categorie[9].chiave, "Cibo");
    EXPECT_EQ(TabellaSpagnolo().categorie[7].chiave, "Meteo");
}

TEST(TabelleLingue, NoListHoldsAWordTwiceAndEveryFolderIsNamed) {
    for (const TabellaCategorie* t : {&TabellaInglese(), &TabellaFrancese(), &TabellaSpagnolo()})
        for (const Categoria& c : t->categorie)
            for (const ListaParole& l : c.liste) {
                // A set drops repeats, so equal sizes mean there were none. Placement draws
                // distinct indices, not distinct words, and a repeated word could land on two
                // targets at once.
                const std::set<std::string> uniche(l.parole.begin(), l.parole.end());
                EXPECT_EQ(uniche.size(), l.parole.size()) << l.nome;
                EXPECT_FALSE(l.cartella.empty()) << l.nome;
                // Ten is what one trial asks for; a shorter list would give it fewer words.
                EXPECT_GE(l.parole.size(), 10u) << l.nome;
            }
}

TEST(TabelleLingue, FoldersOfEveryLanguage) {
    // French folders are the keys; Spanish food is "Cibo medie"; English food by level.
    for (const Categoria& c : TabellaFrancese().categorie)
        EXPECT_EQ(c.liste[0].cartella, c.chiave);
    // Cibo is the one Spanish category whose folder differs from its key, so a picture's folder
    // has to come from cartella, not from chiave.
    for (const Categoria& c : TabellaSpagnolo().categorie)
        EXPECT_EQ(c.liste[0].cartella, c.chiave == "Cibo" ? "Cibo medie" : c.chiave);
    const Categoria& cibo = Di(TabellaInglese(), "Cibo");
    EXPECT_EQ(ListaDi(cibo, 0).cartella, "Cibo elementari");
    EXPECT_EQ(ListaDi(cibo, 1).cartella, "Cibo medie");
    EXPECT_EQ(ListaDi(cibo, 0).parole.size(), 18u);
    EXPECT_EQ(ListaDi(cibo, 1).parole.size(), 29u);
}

TEST(TabelleLingue, EnglishNumbersByTheirRule) {
    const std::vector<std::string>& n = Di(TabellaInglese(), "Numeri").liste[0].parole;
    ASSERT_EQ(n.size(), 100u);
    // The words are in counting order, so a value stands at its own number minus one: 21 is read
    // at index 20. The anchors take in both ends, a teen, round tens and hyphenated compounds.
    const std::map<int, std::string> ancore{
        {1, "One"},    {10, "Ten"},        {19, "Nineteen"},     {20, "Twenty"},      {21, "Twenty-one"},
        {40, "Forty"}, {44, "Forty-four"}, {79, "Seventy-nine"}, {99, "Ninety-nine"}, {100, "One hundred"}};
    for (const auto& [valore, parola] : ancore)
        EXPECT_EQ(n[static_cast<size_t>(valore - 1)], parola);
}

TEST(TabelleLingue, TheCorrectedWordsStandInPlace) {
    struct Caso {
        const TabellaCategorie* t;
        std::string chiave;
        size_t indice;
        std::string parola;
    };
    const std::vector<Caso> casi{
        {&TabellaInglese(), "Città", 2, "Café"},
        {&TabellaFrancese(), "Animali", 19, "Perroquet"},
        {&TabellaFrancese(), "Animali", 8, "Dinde"},
        {&TabellaFrancese(), "Cibo", 21, "Pomme de terre"},
        {&TabellaFrancese(), "Cibo", 22, "Poulet"},
        {&TabellaFrancese(), "Vestiti", 2, "Chaussures"},
        {&TabellaFrancese(), "Materie", 3, "Éducation physique et sportive"},
        {&TabellaFrancese(), "Mestieri", 5, "Développeur"},
        {&TabellaFrancese(), "Oggetti scolastici", 4, "Fenêtre"},
        {&TabellaSpagnolo(), "Meteo", 2, "Frío"},
        {&TabellaSpagnolo(), "Mestieri", 6, "Periodista"},
        {&TabellaSpagnolo(), "Mestieri", 8, "Oficinista"},
        {&TabellaSpagnolo(), "Animali", 12, "Delfín"},
        {&TabellaSpagnolo(), "Animali", 22, "Pájaro"},
        {&TabellaSpagnolo(), "Nazionalità", 2, "España"},
        {&TabellaSpagnolo(), "Numeri", 13, "Cuarenta y uno"},
        {&TabellaSpagnolo(), "Numeri", 21, "Cuarenta y nueve"},
        {&TabellaSpagnolo(), "Numeri", 42, "Ochenta y nueve"},
        {&TabellaSpagnolo(), "Numeri", 65, "Sesenta"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Di(*c.t, c.chiave).liste[0].parole.at(c.indice), c.parola) << c.parola;
}

TEST(TabellePool, EnglishNumbersAndFoodByClassAndLevel) {
    const Categoria& numeri = Di(TabellaInglese(), "Numeri");
    EXPECT_EQ(Pool(numeri, 0).size(), 10u);
    EXPECT_EQ(Pool(numeri, 0).back(), "Ten");
    EXPECT_EQ(Pool(numeri, 1).size(), 20u);
    EXPECT_EQ(Pool(numeri, 1).back(), "Twenty");
    for (int classe : {2, 3, 4})
        EXPECT_EQ(Pool(numeri, classe).size(), 100u);
    // The class numeral alone decides: secondary class I draws One..Ten too.
    EXPECT_EQ(Pool(numeri, 0, 1).size(), 10u);
    // Pineapple stands in the secondary list and not in the primary one, Jam the other way round,
    // so the pair tells which list was used. Within a level the class makes no difference.
    const Categoria& cibo = Di(TabellaInglese(), "Cibo");
    for (int classe = 0; classe < 5; ++classe) {
        EXPECT_FALSE(Contiene(Pool(cibo, classe, 0), "Pineapple"));
        EXPECT_TRUE(Contiene(Pool(cibo, classe, 0), "Jam"));
    }
    for (int classe = 0; classe < 3; ++classe) {
        EXPECT_TRUE(Contiene(Pool(cibo, classe, 1), "Pineapple"));
        EXPECT_FALSE(Contiene(Pool(cibo, classe, 1), "Jam"));
    }
    EXPECT_EQ(Pool(Di(TabellaInglese(), "Aspetto fisico"), 2).size(), 14u);
}

TEST(TabellePool, FrenchAndSpanishNumbersInTheirTextOrder) {
    struct Caso {
        const TabellaCategorie* t;
        int classe;
        size_t n;
        std::string primo, ultimo;
        std::vector<std::string> mai, possibili;
    };
    const std::vector<Caso> casi{
        {&TabellaFrancese(), 0, 20, "Cent", "Neuf", {"Un", "Trois", "Quatre"}, {"Cent", "Cinq"}},
        {&TabellaFrancese(), 1, 50, "Cent", "Quatre-vingt-trois", {"Un", "Trois"}, {"Deux"}},
        {&TabellaFrancese(), 2, 99, "Cent", "Vingt", {"Quatre-vingt-un"}, {"Un", "Trois", "Vingt"}},
        {&TabellaSpagnolo(), 0, 20, "Catorce", "Cuarenta y siete", {"Uno"}, {"Cien"}},
        {&TabellaSpagnolo(), 1, 50, "Catorce", "Ochenta y tres", {"Uno", "Tres"}, {"Dos", "Cuatro"}},
        {&TabellaSpagnolo(), 2, 100, "Catorce", "Veintiuno", {}, {"Uno", "Tres", "Veinte"}},
    };
    for (const Caso& c : casi) {
        const std::vector<std::string> p = Pool(Di(*c.t, "Numeri"), c.classe);
        ASSERT_EQ(p.size(), c.n) << c.primo << c.classe;
        EXPECT_EQ(p.front(), c.primo);
        EXPECT_EQ(p.back(), c.ultimo);
        for (const std::string& w : c.mai)
            EXPECT_FALSE(Contiene(p, w)) << w;
        for (const std::string& w : c.possibili)
            EXPECT_TRUE(Contiene(p, w)) << w;
    }
    // Every other category draws its whole list at every class.
    for (const TabellaCategorie* t : {&TabellaFrancese(), &TabellaSpagnolo()})
        for (const Categoria& c : t->categorie)
            if (c.chiave != "Numeri")
                for (int classe = 0; classe < 3; ++classe)
                    EXPECT_EQ(Pool(c, classe).size(), c.liste[0].parole.size()) << c.chiave;
}

TEST(TabellePool, SharedWordsStandInBothFolders) {
    struct Caso {
        const TabellaCategorie* t;
        std::string parola, chiave1, chiave2;
    };
    const std::vector<Caso> casi{
        {&TabellaInglese(), "Orange", "Colori", "Cibo"},
        {&TabellaInglese(), "Bike", "Giocattoli", "Veicoli"},
        {&TabellaFrancese(), "Orange", "Colori", "Cibo"},
        {&TabellaFrancese(), "Poulet", "Animali", "Cibo"},
        {&TabellaSpagnolo(), "Naranja", "Colori", "Cibo"},
        {&TabellaSpagnolo(), "Pollo", "Animali", "Cibo"},
    };
    for (const Caso& c : casi) {
        // Level 1 matters here for English Cibo, where it selects the secondary list; a category
        // with a single list gives that list at this level too.
        EXPECT_TRUE(Contiene(ListaDi(Di(*c.t, c.chiave1), 1).parole, c.parola)) << c.parola;
        EXPECT_TRUE(Contiene(ListaDi(Di(*c.t, c.chiave2), 1).parole, c.parola)) << c.parola;
    }
}

TEST(RegoleLingue, CategoryGroupsAndClassOptions) {
    struct Caso {
        int classe, livello;
        std::string gruppo;
    };
    // Class comes first here, then level. Adding 5 for secondary keeps the groups apart: primary
    // uses 0 to 4 and secondary 5 to 7, so class index 2 at level 1 gives 7.
    for (const Caso& c : std::vector<Caso>{{0, 0, "0"}, {4, 0, "4"}, {0, 1, "5"}, {1, 1, "6"}, {2, 1, "7"}})
        EXPECT_EQ(GruppoCategorie(c.classe, c.livello), c.gruppo);
    EXPECT_EQ(ClassiDelLivello(0), (std::vector<std::string>{"I", "II", "III", "IV", "V"}));
    EXPECT_EQ(ClassiDelLivello(1), (std::vector<std::string>{"I", "II", "III"}));
}

} // namespace
} // namespace nubio::lingue

namespace nubio::lingue {
namespace {

// A trial's placement: ten distinct indices of the pool; a pool of ten laid out whole; over enough trials
// every index of a large pool drawn (the French class III: all 99, the first and the last included).
TEST(RegoleLingue, PlacementDrawsDistinctIndicesOfThePool) {
    struct Caso {
        int n;
        int prove;
    };
    // Trials grow with the pool so that missing an index by chance is practically ruled out. With
    // 20 words a trial lays out half of them, so under an even draw a given index stays unseen for
    // 80 trials with probability one half to the power 80.
    for (const Caso& c : std::vector<Caso>{{10, 20}, {17, 50}, {20, 80}, {50, 200}, {99, 400}, {100, 400}}) {
        SCOPED_TRACE(c.n);
        // Seeded from the pool size, so a run repeats the same draws and a failure can be
        // reproduced.
        RandomGenerator rng(static_cast<std::uint64_t>(c.n));
        std::set<int> visti;
        for (int p = 0; p < c.prove; ++p) {
            const std::vector<int> v = Piazza(c.n, 10, rng);
            ASSERT_EQ(v.size(), 10u);
            // The set removes repeats and sorts: ten left means ten distinct indices, and checking
            // its first and last element bounds them all to 0 up to n - 1.
            const std::set<int> unici(v.begin(), v.end());
            EXPECT_EQ(unici.size(), 10u);
            EXPECT_GE(*unici.begin(), 0);
            EXPECT_LT(*unici.rbegin(), c.n);
            if (c.n == 10)
                EXPECT_EQ(unici.size(), 10u);
            visti.insert(v.begin(), v.end());
        }
        EXPECT_EQ(static_cast<int>(visti.size()), c.n) << "every word of the pool comes up";
    }
    RandomGenerator rng(1);
    // Asked for 10 from a pool of 4, Piazza returns 4, so a caller must go by the size of the
    // result and not by the number requested.
    EXPECT_EQ(Piazza(4, 10, rng).size(), 4u) << "a short pool gives what it has, never past its end";
}

} // namespace
} // namespace nubio::lingue
