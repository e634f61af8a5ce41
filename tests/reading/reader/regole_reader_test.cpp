// The paced reader's rules as tables: splits, highlight tags, waits at the mended speed, going back, the
// speed stepper, transparency and colours.
#include "reading/reader/regole_reader.h"

#include <gtest/gtest.h>

#include <numeric>

namespace nubio {
namespace {

namespace rr = regole_reader;
using V = std::vector<std::string>;
using rr::Unità;

// Joins the units with nothing between them, so comparing the result with the passage shows up a
// lost, repeated or moved character.
std::string Unisci(const V& v) {
    return std::accumulate(v.begin(), v.end(), std::string());
}

TEST(RegoleReader, SplitsGiveThePassageBack) {
    struct Case {
        const char* testo;
        Unità unità;
        V attese;
    };
    // In word and sentence mode readable units sit at even positions and separators at odd ones.
    // An empty string keeps that order when the passage opens with a mark or ends without one:
    // "Ciao" gives "Ciao" and "". Syllable mode does not alternate, since "gat" and "to" are
    // neighbours. An empty passage gives no units at all. An apostrophe followed by a space, as in
    // "po' ", belongs to the separator, while one between letters, straight or typographic, joins
    // the words.
    const Case cases[] = {
        {"Il gatto, miao!", Unità::Parola, {"Il", " ", "gatto", ", ", "miao", "!"}},
        {"Il gatto, miao!", Unità::Sillaba, {"Il", " ", "gat", "to", ", ", "mia", "o", "!"}},
        {"Il gatto dorme. La mamma canta!", Unità::Frase, {"Il gatto dorme", ".", " La mamma canta", "!"}},
        {"Ciao", Unità::Frase, {"Ciao", ""}},
        {"Ciao", Unità::Parola, {"Ciao", ""}},
        {"«Sì!» disse.", Unità::Parola, {"", "«", "Sì", "!» ", "disse", "."}},
        {"Che bello?! Sì...", Unità::Frase, {"Che bello", "?!", " Sì", "..."}},
        {"...", Unità::Frase, {"", "..."}},
        {"Città\n", Unità::Parola, {"Città", "\n"}},
        // An elided word is read with the next: one word, one syllable unit with the next word's first.
        {"C'era l'erba.", Unità::Parola, {"C'era", " ", "l'erba", "."}},
        {"C'era l'erba.", Unità::Sillaba, {"C'e", "ra", " ", "l'er", "ba", "."}},
        {"un po' d\u2019acqua", Unità::Parola, {"un", " ", "po", "' ", "d\u2019acqua", ""}},
        {"", Unità::Frase, {}},
        {"", Unità::Parola, {}},
    };
    for (const auto& c : cases) {
        const V unità = rr::Dividi(c.testo, c.unità);
        EXPECT_EQ(unità, c.attese) << c.testo;
        EXPECT_EQ(Unisci(unità), c.testo);
    }
    EXPECT_EQ(rr::UnitàDi("Sillaba"), Unità::Sillaba);
    EXPECT_EQ(rr::UnitàDi("Parola"), Unità::Parola);
    EXPECT_EQ(rr::UnitàDi("Frase"), Unità::Frase);
    // An unknown option name falls back to sentences instead of failing.
    EXPECT_EQ(rr::UnitàDi("altro"), Unità::Frase);
}

TEST(RegoleReader, WaitsAreSyllablesOverTheSpeed) {
    struct Case {
        const char* unità;
        Unità modo;
        double velocità;
        double attesa;
    };
    // The wait is the syllable count divided by the speed: "Il gatto dorme" has five, so at 0.5
    // per second it lasts 5 / 0.5 = 10 seconds. Separators and empty units wait zero, so the next
    // readable unit follows at once. A speed of zero also gives zero, not an infinite wait.
    const Case cases[] = {
        // At 2 syllables per second, "Il gatto" word by word.
        {"Il", Unità::Parola, 2, 0.5},
        {" ", Unità::Parola, 2, 0},
        {"gatto", Unità::Parola, 2, 1.0},
        {"gat", Unità::Sillaba, 2, 0.5},
        {", ", Unità::Sillaba, 2, 0},
        {"", Unità::Sillaba, 2, 0},
        // A sentence: the sum of its words' syllables; end marks none.
        {"Il gatto dorme", Unità::Frase, 0.5, 10},
        {" La mamma canta", Unità::Frase, 5, 1},
        {"!", Unità::Frase, 5, 0},
        // Elisions add no syllable: "l'erba" is "l'er-ba", two; the sentence five, as it is read.
        {"l'erba", Unità::Parola, 2, 1.0},
        {"l'er", Unità::Sillaba, 2, 0.5},
        {"un'ape", Unità::Parola, 2, 1.5},
        {"C'era l'erba", Unità::Frase, 2, 2.0},
        {" L'orso va all'aperto", Unità::Frase, 1, 7}, // L'or-so va al-l'a-per-to
        {"", Unità::Frase, 5, 0},
        // A higher speed reads faster.
        {"gatto", Unità::Parola, 9.5, 2 / 9.5},
        {"gatto", Unità::Parola, 0.5, 4},
        {"gatto", Unità::Parola, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(rr::Attesa(c.unità, c.modo, c.velocità), c.attesa)
            << c.unità << " at " << c.velocità;
}

TEST(RegoleReader, HighlightTagsWrapOnlyHighlightableUnitsAndTheTextIsEscaped) {
    // Index 0 is the first sentence, 1 its full stop, 2 the second sentence with its leading
    // space, 3 the exclamation mark.
    const V frasi = rr::Dividi("Il gatto dorme. La mamma canta!", Unità::Frase);
    EXPECT_EQ(rr::Componi(frasi, 2, "#EF5350", Unità::Frase),
              "Il gatto dorme.<color=#EF5350> La mamma canta</color>!")
        << "the leading space goes inside the tag";
    EXPECT_EQ(rr::Componi(frasi, 1, "#EF5350", Unità::Frase), "Il gatto dorme. La mamma canta!")
        << "end marks are never highlighted";
    // The passage holds markup of its own. Escaping "<" and "&" makes it show as typed, so the
    // highlight is the only live tag; ">" can stay as it is.
    const V parole = rr::Dividi("Io <b>e</b> te & voi", Unità::Parola);
    EXPECT_EQ(rr::Componi(parole, 0, "Black", Unità::Parola),
              "<color=Black>Io</color> &lt;b>e&lt;/b> te &amp; voi");
    EXPECT_EQ(rr::Componi(parole, 1, "Black", Unità::Parola), "Io &lt;b>e&lt;/b> te &amp; voi");
    // The plain display must escape in the same way as the highlighted one, or the text would
    // change when the highlight goes.
    EXPECT_EQ(rr::Semplice(parole), "Io &lt;b>e&lt;/b> te &amp; voi");
    const V sillabe = rr::Dividi("gatto", Unità::Sillaba);
    // Here index 1 is a readable syllable, though in word mode index 1 is a separator: whether a
    // unit can be highlighted depends on the mode or its content, not on the index alone.
    EXPECT_EQ(rr::Componi(sillabe, 1, "red", Unità::Sillaba), "gat<color=red>to</color>");
}

TEST(RegoleReader, BackGoesToTheUnitBeforeWhateverTheMode) {
    const V sillabe =
        rr::Dividi("Il gatto, miao!", Unità::Sillaba);          // Il | ' ' | gat | to | ', ' | mia | o | !
    const V frasi = rr::Dividi("Uno. Due! Tre?", Unità::Frase); // Uno | . | ' Due' | ! | ' Tre' | ?
    struct Case {
        const V* unità;
        Unità modo;
        int da;
        int a;
    };
    // Going back skips separators: from "mia" at 5 it passes ", " at 4 and lands on "to" at 3. The
    // first unit returns itself, a closing mark returns its own sentence (5 to 4), and an index
    // past the end, such as 99, returns the last sentence.
    const Case cases[] = {
        {&sillabe, Unità::Sillaba, 0, 0}, {&sillabe, Unità::Sillaba, 2, 0}, {&sillabe, Unità::Sillaba, 3, 2},
        {&sillabe, Unità::Sillaba, 5, 3}, {&frasi, Unità::Frase, 0, 0},     {&frasi, Unità::Frase, 2, 0},
        {&frasi, Unità::Frase, 4, 2},     {&frasi, Unità::Frase, 5, 4},     {&frasi, Unità::Frase, 99, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rr::Precedente(*c.unità, c.da, c.modo), c.a) << c.da;
}

TEST(RegoleReader, SpeedStepperWritesADecimalCommaWithinItsBounds) {
    struct Case {
        const char* testo;
        bool più;
        const char* nuovo;
        bool piùAttivo;
        bool menoAttivo;
    };
    // Steps are 0.5 wide between 0,5 and 9,5, and whole values drop the decimals. The two flags
    // describe the buttons after the step: "9" goes up to "9,5", which turns off further increase.
    // A step beyond a bound leaves the value alone, and unreadable text restarts at "1".
    const Case cases[] = {
        {"1", true, "1,5", true, true},     {"1,5", true, "2", true, true},
        {"9", true, "9,5", false, true},    {"9,5", false, "9", true, true},
        {"9,5", true, "9,5", false, true},  {"1", false, "0,5", true, false},
        {"0,5", false, "0,5", true, false}, {"0,5", true, "1", true, true},
        {"x", true, "1", true, true},
    };
    for (const auto& c : cases) {
        const auto e = rr::Passo(c.testo, c.più);
        EXPECT_EQ(e.testo, c.nuovo) << c.testo;
        EXPECT_EQ(e.più, c.piùAttivo) << c.testo;
        EXPECT_EQ(e.meno, c.menoAttivo) << c.testo;
    }
    EXPECT_EQ(rr::LeggiVelocità("2,5"), 2.5);
    EXPECT_EQ(rr::LeggiVelocità("9,5"), 9.5);
    EXPECT_FALSE(rr::LeggiVelocità("").has_value());
    // The whole text has to be a number; a valid beginning is not enough.
    EXPECT_FALSE(rr::LeggiVelocità("2,5 s").has_value());
}

TEST(RegoleReader, TransparencyAndColourTables) {
    struct Trasparenza {
        const char* opzione;
        float percento;
        int alfa255;
    };
    // The option is a transparency, so alpha is its complement, cut down to a whole step of 255:
    // 50% gives 127.5 and becomes 127, 10% gives 229.5 and becomes 229.
    const Trasparenza trasparenze[] = {{"0%", 0, 255}, {"50%", 50, 127}, {"100%", 100, 0}, {"10%", 10, 229}};
    for (const auto& t : trasparenze) {
        EXPECT_EQ(rr::PercentoDi(t.opzione), t.percento);
        EXPECT_FLOAT_EQ(rr::Opacità(t.percento), t.alfa255 / 255.0f) << t.opzione;
    }
    // Both the digits and the percent sign are required.
    EXPECT_FALSE(rr::PercentoDi("50").has_value());
    EXPECT_FALSE(rr::PercentoDi("%").has_value());

    // Text and background options are ordered differently: the same blue is option 1 for text and
    // 5 for background. An index outside either table gives no colour.
    EXPECT_EQ(rr::ColoreTesto(3), Color::rgb255(127, 127, 127));
    EXPECT_EQ(rr::ColoreTesto(1), Color::rgb255(83, 134, 228));
    EXPECT_FALSE(rr::ColoreTesto(6).has_value());
    EXPECT_EQ(rr::ColoreSfondo(2), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(rr::ColoreSfondo(5), Color::rgb255(83, 134, 228));
    EXPECT_FALSE(rr::ColoreSfondo(-1).has_value());
    // Unlike the two tables above, the highlight colour always has a value here: index 6, past the
    // last option, falls back to the red of option 0.
    const std::pair<int, const char*> unità[] = {{0, "#EF5350"}, {1, "Black"},   {2, "White"},  {3, "Grey"},
                                                 {4, "#72A98F"}, {5, "#5386E4"}, {6, "#EF5350"}};
    for (const auto& [o, v] : unità)
        EXPECT_EQ(rr::ColoreUnità(o), v);
    EXPECT_EQ(rr::Dimensione(2), 35.f);
    EXPECT_FALSE(rr::Dimensione(3).has_value());
}

} // namespace
} // namespace nubio
