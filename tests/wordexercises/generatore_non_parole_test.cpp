// The non-word generator as properties over many seeded draws on small syllable tables: every non-word keeps
// the range and the chosen structures, is spelled as an Italian word could be, is no word nor form whatever
// its length, an infeasible request gives nothing, and the writing exercise's limit holds.
#include "righe_prova.h"
#include "shell/platform/random.h"
#include "wordexercises/generatore_non_parole.h"
#include "wordexercises/regole_filtri.h"
#include "wordexercises/regole_non_parole.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <unordered_set>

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
        {{.minimo = 4, .massimo = 4, .strutture = {"CVC", "CV", "Tutte", "CCCV"}}},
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
            EXPECT_EQ(posizioni, static_cast<int>(pezzi->size())) << testo << ": one syllable per position";
            EXPECT_GE(posizioni, c.r.minimo) << testo;
            EXPECT_LE(posizioni, c.r.massimo) << testo;
            lunghezze.insert(posizioni);
            EXPECT_FALSE(parole.contains(testo)) << testo;
            EXPECT_TRUE(nonparole::PuòChiudere(pezzi->back().sillaba)) << testo;
            for (std::size_t k = 1; k < pezzi->size(); ++k)
                EXPECT_TRUE(nonparole::UnioneAmmessa((*pezzi)[k - 1].sillaba, (*pezzi)[k].sillaba)) << testo;
        }
        // Each non-word draws its own length: every length of the range comes out.
        EXPECT_EQ(static_cast<int>(lunghezze.size()), c.r.massimo - c.r.minimo + 1);
    }
}

TEST(GeneratoreNonParole, UnaParolaORUnaFormaVieneRiestrattaQualunqueSiaLaLunghezza) {
    const auto sillabe = Sillabe_({{"ca", "CV"}, {"sa", "CV"}});
    RandomGenerator g(3);
    // Every text of two syllables is a word: nothing comes out, and nothing longer either.
    GeneratoreNonParole tutte(sillabe, {"casa", "saca", "caca", "sasa"}, {.minimo = 2, .massimo = 2});
    EXPECT_TRUE(tutte.Fattibile());
    EXPECT_FALSE(tutte.Una(Estrazioni(g)));
    // Two are words of the table, one an inflected form of the forms list: only "sasa" is left.
    const auto forme = std::make_shared<const Forme>("caca\n");
    GeneratoreNonParole due(sillabe, {"casa", "saca"}, {.minimo = 2, .massimo = 2}, forme);
    for (const std::string& t : due.Molte(20, Estrazioni(g)))
        EXPECT_EQ(t, "sasa");
    EXPECT_EQ(due.Molte(20, Estrazioni(g)).size(), 1u) << "different non-words only";
    // One syllable is compared too.
    GeneratoreNonParole una(sillabe, {"ca"}, {.minimo = 1, .massimo = 1});
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(una.Una(Estrazioni(g)).value_or(""), "sa");
}

TEST(GeneratoreNonParole, GliAccentiSoloInFondo) {
    // Accented syllables of the table: "tà" and "sù" may end a non-word, never stand inside one; "chéa"
    // (its accent before its last letter) can never be drawn.
    const auto sillabe = Sillabe_({{"tà", "CV"}, {"sù", "CV"}, {"chéa", "CCVV"}, {"ma", "CV"}, {"fe", "CV"}});
    RandomGenerator g(21);
    GeneratoreNonParole gen(sillabe, {}, {.minimo = 1, .massimo = 3});
    std::set<std::string> finali;
    for (const std::string& t : gen.Molte(60, Estrazioni(g))) {
        EXPECT_EQ(t.find("chéa"), std::string::npos) << t;
        for (const char* a : {"tà", "sù"}) {
            const std::size_t i = t.find(a);
            if (i != std::string::npos) {
                EXPECT_EQ(i + std::string(a).size(), t.size()) << t << ": an accent only ends the word";
                finali.insert(a);
            }
        }
    }
    EXPECT_EQ(finali.size(), 2u) << "both accented syllables do end non-words";
    // A non-word that is a word once its accent is gone reads as a misspelling: "stà" never comes out.
    GeneratoreNonParole sta(Sillabe_({{"stà", "CCV"}, {"fù", "CV"}}), {"sta"}, {.minimo = 1, .massimo = 1});
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(sta.Una(Estrazioni(g)).value_or(""), "fù");
    // Only accented syllables and a length of two: no non-word can be made.
    GeneratoreNonParole mai(Sillabe_({{"tà", "CV"}, {"sù", "CV"}}), {}, {.minimo = 2, .massimo = 2});
    EXPECT_FALSE(mai.Fattibile());
}

TEST(GeneratoreNonParole, MolteDiverseOPocheSeLeSillabeNonBastano) {
    RandomGenerator g(13);
    GeneratoreNonParole gen(kSillabe, {}, {.minimo = 2, .massimo = 3});
    const auto v = gen.Molte(99, Estrazioni(g));
    EXPECT_EQ(v.size(), 99u);
    EXPECT_EQ(std::set<std::string>(v.begin(), v.end()).size(), v.size()) << "no non-word twice";
    // One syllable from a table of five that can end a word, two of them words: three at most.
    GeneratoreNonParole poche(
        Sillabe_({{"ca", "CV"}, {"pa", "CV"}, {"so", "CV"}, {"fi", "CV"}, {"lu", "CV"}}), {"so", "fi"},
        {.minimo = 1, .massimo = 1});
    const auto tre = poche.Molte(10, Estrazioni(g));
    EXPECT_EQ(std::set<std::string>(tre.begin(), tre.end()), (std::set<std::string>{"ca", "pa", "lu"}));
    // Growing a list avoids what it already holds.
    const std::unordered_set<std::string> già = {"ca", "pa"};
    EXPECT_EQ(poche.Molte(10, Estrazioni(g), &già), std::vector<std::string>{"lu"});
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
        {"a last structure that cannot end a word", {.minimo = 2, .massimo = 2, .strutture = {"CV", "CVC"}}},
    };
    for (const Caso& c : casi) {
        GeneratoreNonParole gen(kSillabe, {}, c.r);
        EXPECT_FALSE(gen.Fattibile()) << c.nome;
        EXPECT_FALSE(gen.Una(Estrazioni(g))) << c.nome;
        EXPECT_TRUE(gen.Molte(10, Estrazioni(g)).empty()) << c.nome;
    }
    GeneratoreNonParole vuoto({}, {}, {.minimo = 1, .massimo = 2});
    EXPECT_FALSE(vuoto.Fattibile());
    // Every syllable of each position exists, but a closed syllable never comes before a vowel ("con-a"):
    // the request is tried and gives nothing, without looping.
    GeneratoreNonParole chiuse(kSillabe, {}, {.minimo = 2, .massimo = 2, .strutture = {"CVC", "V"}});
    EXPECT_TRUE(chiuse.Fattibile());
    EXPECT_FALSE(chiuse.Una(Estrazioni(g)));
}

TEST(GeneratoreNonParole, IlLimiteDellaScrittura) {
    RandomGenerator g(9);
    GeneratoreNonParole gen(kSillabe, {}, {.minimo = 3, .massimo = 4, .lettereMassime = 10});
    for (const std::string& t : gen.Molte(200, Estrazioni(g)))
        EXPECT_TRUE(ScrivibileSullaTastiera(t, 10)) << t; // never "ka", never more than ten letters
    // Five syllables within ten letters: every syllable is drawn so that the rest still fits, and the count
    // is reached even though most draws of five would run over.
    GeneratoreNonParole cinque(kSillabe, {}, {.minimo = 5, .massimo = 5, .lettereMassime = 10});
    const auto v = cinque.Molte(20, Estrazioni(g));
    EXPECT_EQ(v.size(), 20u);
    for (const std::string& t : v)
        EXPECT_TRUE(ScrivibileSullaTastiera(t, 10)) << t;
    // Six syllables of at least two letters cannot fit: that length is not offered.
    GeneratoreNonParole sei(Sillabe_({{"ca", "CV"}, {"sa", "CV"}, {"to", "CV"}}), {},
                            {.minimo = 6, .massimo = 6, .lettereMassime = 10});
    EXPECT_FALSE(sei.Fattibile());
    // Only syllables the keyboard lacks: nothing comes out, and the generator gives up instead of looping.
    GeneratoreNonParole mai(Sillabe_({{"ka", "CV"}, {"jo", "CV"}}), {},
                            {.minimo = 1, .massimo = 2, .lettereMassime = 10});
    EXPECT_FALSE(mai.Fattibile());
    EXPECT_FALSE(mai.Una(Estrazioni(g)));
}

} // namespace
} // namespace nubio
