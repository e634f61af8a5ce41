// The non-word generator as properties over many seeded draws on small syllable tables: every non-word keeps
// the range and the chosen structures, none of two or more syllables is a word, an infeasible request gives
// nothing, and the writing exercise's limit holds.
#include "righe_prova.h"
#include "shell/platform/random.h"
#include "wordexercises/generatore_non_parole.h"
#include "wordexercises/regole_filtri.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace nubio {
namespace {

using testing::Sillabe_;

const auto kSillabe = Sillabe_({{"ca", "CV"},
                                {"sa", "CV"},
                                {"pa", "CV"},
                                {"to", "CV"},
                                {"tra", "CCV"},
                                {"sco", "CCV"},
                                {"a", "V"},
                                {"e", "V"},
                                {"con", "CVC"},
                                {"per", "CVC"},
                                {"stra", "CCCV"},
                                {"ka", "CV"}});

std::map<std::string, std::string> Strutture() {
    std::map<std::string, std::string> m;
    for (const auto& s : kSillabe)
        m[s.sillaba] = s.struttura_ortografica;
    return m;
}

PickIndex Estrazioni(RandomGenerator& g) {
    return [&g](int n) { return static_cast<int>(g.uniform_int(0, n - 1)); };
}

TEST(GeneratoreNonParole, RispettaIntervalloStruttureEParole) {
    const std::unordered_set<std::string> parole = {"casa", "cane", "sapa", "tocasa"};
    struct Caso {
        RichiestaNonParole r;
    } casi[] = {
        {{.minimo = 2, .massimo = 3}},
        {{.minimo = 3, .massimo = 3, .strutture = {"CV", "CV", "CV"}}},
        {{.minimo = 2, .massimo = 2, .iniziale = "c", .strutture = {"CV", "CCV"}}},
        {{.minimo = 1, .massimo = 1, .iniziale = "tr"}},
        {{.minimo = 4, .massimo = 4, .strutture = {"CVC", "V", "Tutte", "CCCV"}}},
    };
    const auto strutture = Strutture();
    RandomGenerator g(17);
    for (const Caso& c : casi) {
        GeneratoreNonParole gen(kSillabe, parole, c.r);
        ASSERT_TRUE(gen.Fattibile());
        std::set<int> lunghezze;
        for (int i = 0; i < 300; ++i) {
            auto pezzi = gen.Costruisci(Estrazioni(g));
            ASSERT_TRUE(pezzi);
            std::string testo;
            std::map<int, int> perPosizione;
            for (const auto& p : *pezzi) {
                testo += p.sillaba;
                ++perPosizione[p.posizione];
                const std::string& e = p.posizione <= static_cast<int>(c.r.strutture.size())
                                           ? c.r.strutture[static_cast<std::size_t>(p.posizione - 1)]
                                           : std::string("Tutte");
                if (e != "Tutte")
                    EXPECT_EQ(strutture.at(p.sillaba), e) << testo;
            }
            EXPECT_TRUE(testo.starts_with(c.r.iniziale)) << testo;
            const int posizioni = static_cast<int>(perPosizione.size());
            EXPECT_GE(posizioni, c.r.minimo) << testo;
            EXPECT_LE(posizioni, c.r.massimo) << testo;
            lunghezze.insert(posizioni);
            if (pezzi->size() >= 2)
                EXPECT_FALSE(parole.contains(testo)) << testo;
        }
        // Each non-word draws its own length: every length of the range comes out.
        EXPECT_EQ(static_cast<int>(lunghezze.size()), c.r.massimo - c.r.minimo + 1);
    }
}

TEST(GeneratoreNonParole, UnaParolaFormataPrendeUnaSillabaInPiù) {
    // Only "ca" and "sa": "casa" is a word, so a two-syllable non-word that spells it grows.
    const auto sillabe = Sillabe_({{"ca", "CV"}, {"sa", "CV"}});
    GeneratoreNonParole gen(sillabe, {"casa", "saca", "caca", "sasa"}, {.minimo = 2, .massimo = 2});
    RandomGenerator g(3);
    for (int i = 0; i < 100; ++i) {
        auto pezzi = gen.Costruisci(Estrazioni(g));
        ASSERT_TRUE(pezzi);
        EXPECT_EQ(pezzi->size(), 3u) << "every pair is a word: a third syllable at position 2";
        EXPECT_EQ(pezzi->back().posizione, 2);
    }
    // One syllable is never compared with the words.
    GeneratoreNonParole una(sillabe, {"ca", "sa"}, {.minimo = 1, .massimo = 1});
    EXPECT_TRUE(una.Una(Estrazioni(g)));
}

TEST(GeneratoreNonParole, RichiesteImpossibiliNonDannoNulla) {
    RandomGenerator g(5);
    struct Caso {
        const char* nome;
        RichiestaNonParole r;
    } casi[] = {
        {"an initial no syllable has", {.minimo = 2, .massimo = 2, .iniziale = "zz"}},
        {"a first structure with that initial",
         {.minimo = 1, .massimo = 1, .iniziale = "a", .strutture = {"CCV"}}},
        {"a structure no syllable has, at position 3",
         {.minimo = 3, .massimo = 3, .strutture = {"CV", "CV", "VVC"}}},
        {"a structure no syllable has, at position 2",
         {.minimo = 2, .massimo = 2, .strutture = {"CV", "CCVVC"}}},
    };
    for (const Caso& c : casi) {
        GeneratoreNonParole gen(kSillabe, {}, c.r);
        EXPECT_FALSE(gen.Fattibile()) << c.nome;
        EXPECT_FALSE(gen.Una(Estrazioni(g))) << c.nome;
        EXPECT_TRUE(gen.Molte(10, Estrazioni(g)).empty()) << c.nome;
    }
    GeneratoreNonParole vuoto({}, {}, {.minimo = 1, .massimo = 2});
    EXPECT_FALSE(vuoto.Fattibile());
}

TEST(GeneratoreNonParole, IlLimiteDellaScrittura) {
    RandomGenerator g(9);
    GeneratoreNonParole gen(kSillabe, {}, {.minimo = 3, .massimo = 4, .lettereMassime = 10});
    for (const std::string& t : gen.Molte(200, Estrazioni(g)))
        EXPECT_TRUE(ScrivibileSullaTastiera(t, 10)) << t; // never "ka", never more than ten letters
    // Only syllables the keyboard lacks: nothing comes out, and the generator gives up instead of looping.
    GeneratoreNonParole mai(Sillabe_({{"ka", "CV"}, {"jo", "CV"}}), {},
                            {.minimo = 1, .massimo = 2, .lettereMassime = 10});
    EXPECT_TRUE(mai.Fattibile());
    EXPECT_FALSE(mai.Una(Estrazioni(g)));
}

} // namespace
} // namespace nubio
