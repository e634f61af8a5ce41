// How syllables may follow one another in a made-up word, as tables of joins Italian spelling allows and
// refuses, and what may end one.
#include "wordexercises/regole_non_parole.h"

#include <gtest/gtest.h>

namespace nubio::nonparole {
namespace {

TEST(RegoleNonParole, CodaEAttacco) {
    struct Caso {
        const char* sillaba;
        const char* coda;
        const char* attacco;
        int lettere;
    } casi[] = {
        {"pa", "", "p", 2},    {"con", "n", "c", 3},     {"stra", "", "str", 4}, {"a", "", "", 1},
        {"tà", "", "t", 2},    {"sport", "rt", "sp", 5}, {"chéa", "", "ch", 4},  {"qua", "", "q", 3},
        {"glie", "", "gl", 4}, {"", "", "", 0},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(Coda(c.sillaba), c.coda) << c.sillaba;
        EXPECT_EQ(Attacco(c.sillaba), c.attacco) << c.sillaba;
        EXPECT_EQ(Lettere(c.sillaba), c.lettere) << c.sillaba;
    }
}

TEST(RegoleNonParole, CosaPuòChiudereUnaParola) {
    struct Caso {
        const char* sillaba;
        bool chiude;
    } casi[] = {
        {"pa", true},    {"tà", true},    {"ché", true}, {"a", true}, {"con", false}, {"per", false},
        {"sùfa", false}, {"chéa", false}, {"èn", false}, {"", false}, {"stra", true}, {"più", true},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(PuòChiudere(c.sillaba), c.chiude) << c.sillaba;
}

TEST(RegoleNonParole, SenzaAccenti) {
    struct Caso {
        const char* testo;
        const char* senza;
    } casi[] = {{"stà", "sta"},   {"perché", "perche"}, {"più", "piu"}, {"così", "cosi"},
                {"però", "pero"}, {"casa", "casa"},     {"", ""},       {"àèéìíòóùú", "aeeiioouu"}};
    for (const Caso& c : casi)
        EXPECT_EQ(SenzaAccenti(c.testo), c.senza) << c.testo;
}

TEST(RegoleNonParole, UnioniAmmesseERifiutate) {
    struct Caso {
        const char* prima;
        const char* seconda;
        bool ammessa;
    } casi[] = {
        // After an open syllable: any onset, a different vowel in hiatus; never h, the same vowel, a third.
        {"ca", "sa", true},
        {"pa", "stra", true},
        {"po", "e", true},
        {"pa", "u", true},
        {"ca", "a", false},
        {"pai", "o", false},
        {"to", "ao", false},
        {"ci", "ao", false},
        {"ma", "io", false},
        {"me", "a", true},
        {"licoltoa", "o", false}, // the text so far ends in two vowels already
        {"ca", "ha", false},
        // Doubled consonants, alone or heading their cluster.
        {"pal", "la", true},
        {"oc", "chio", true},
        {"ac", "qua", true},
        {"sof", "fri", true},
        {"at", "tra", true},
        {"cat", "to", true},
        {"ag", "ghia", true},
        // Liquids and nasals before the consonants Italian writes after them.
        {"par", "te", true},
        {"al", "tro", true},
        {"per", "la", true},
        {"cor", "vo", true},
        {"cam", "po", true},
        {"com", "pra", true},
        {"con", "tro", true},
        {"in", "sta", true},
        {"in", "gle", true},
        {"pan", "za", true},
        {"pas", "ta", true},
        {"mas", "tro", true},
        // What Italian never writes.
        {"cat", "strug", false}, // t before another consonant
        {"cac", "pas", false},   // c before p
        {"cor", "a", false},     // a closed syllable before a vowel
        {"al", "ra", false},     // l before r
        {"con", "ba", false},    // n before a labial: m is written
        {"con", "pa", false},
        {"cam", "ta", false},  // m before anything but p, b
        {"cas", "sta", false}, // s doubled before a consonant
        {"pas", "sa", true},
        {"cas", "fa", false},  // s before no stop
        {"sport", "a", false}, // two consonants at the end of a syllable
        {"ven", "gna", false},
        {"per", "ha", false},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(UnioneAmmessa(c.prima, c.seconda), c.ammessa) << c.prima << "-" << c.seconda;
}

} // namespace
} // namespace nubio::nonparole
