// The on-screen keyboard builder on a bare engine: rows and keys where the screens find them, keys that fit
// their keyboard without overlapping (wide keys too), small letters and capitals with accented letters and
// special keys, the letter and special actions reached by a real tap, labels shown as written.
#include "shell/esercizio/tastiera.h"

#include "engine/driver.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/render/null_backend.h"
#include "engine/ui/widgets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nubio::testing {
namespace {

DefinizioneTasto Speciale(std::string nome, std::string etichetta, float larghezza = 1) {
    DefinizioneTasto t;
    t.nome = std::move(nome);
    t.minuscola = std::move(etichetta);
    t.speciale = true;
    t.larghezza = larghezza;
    return t;
}

// Three rows like the writing exercise's: the last one ends with two focus keys and a wide done key.
DefinizioneTastiera Scrittura() {
    DefinizioneTastiera d;
    d.righe = {tastiera::Lettere("a b c d e f g h i l"), tastiera::Lettere("m n o p q r s t u v"),
               tastiera::Lettere("z à è é ì ò ù")};
    d.righe[2].push_back(Speciale("<", "<"));
    d.righe[2].push_back(Speciale(">", ">"));
    d.righe[2].push_back(Speciale("Fine", "OK", 2));
    return d;
}

class Tastiera : public ::testing::Test {
  protected:
    NullBackend backend;
    NullAudioDevice audio;
    Engine engine{backend, audio};
    Driver driver{engine};
    Object* tastiera = nullptr;

    void Apri(const DefinizioneTastiera& d, Vec2 dimensione = {1800, 480}) {
        engine.scenes().add("Prova", [&, d, dimensione](Engine& e, Object& root) {
            (void)e;
            Object* canvas = make_panel(root, "Canvas", RectTransform::stretch());
            tastiera = tastiera::Costruisci(*canvas, "Tastiera",
                                            RectTransform::at({0.5f, 0}, {0, 40}, dimensione, {0.5f, 0}), d);
        });
        engine.load_scene("Prova");
        driver.frames(1);
    }
};

TEST_F(Tastiera, RowsAndKeysAreWhereTheScreensFindThem) {
    Apri(Scrittura());
    ASSERT_EQ(tastiera::Righe(tastiera), tastiera->child(0));
    ASSERT_EQ(tastiera::Righe(tastiera)->child_count(), 3u);
    const std::vector<std::size_t> tastiPerRiga = {10, 10, 10};
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(tastiera::Riga(tastiera, r)->child_count(), tastiPerRiga[r]) << "row " << r;
    // Keys are named by their small label unless named otherwise, in the definition's order.
    EXPECT_EQ(tastiera::TastoIn(tastiera, 0, 9)->name(), "l");
    EXPECT_EQ(tastiera::TastoIn(tastiera, 2, 1)->name(), "à");
    EXPECT_EQ(tastiera::TastoIn(tastiera, 2, 9)->name(), "Fine");
    EXPECT_EQ(tastiera::Tasto(tastiera, "ù"), tastiera::TastoIn(tastiera, 2, 6));
    EXPECT_EQ(tastiera::Tasti(tastiera).size(), 30u);
    EXPECT_EQ(tastiera::Tasto(tastiera, "x"), nullptr);
    EXPECT_EQ(tastiera::TastoIn(tastiera, 3, 0), nullptr);
    EXPECT_EQ(tastiera::Righe(nullptr), nullptr);
}

TEST_F(Tastiera, KeysFitTheirKeyboardWithoutOverlapping) {
    Apri(Scrittura());
    engine.rebuild_layout();
    const Rect area = tastiera->world_rect();
    const std::vector<Object*> tasti = tastiera::Tasti(tastiera);
    for (std::size_t i = 0; i < tasti.size(); ++i) {
        const Rect a = tasti[i]->world_rect();
        EXPECT_GE(a.x, area.x) << tasti[i]->name();
        EXPECT_LE(a.x + a.w, area.x + area.w) << tasti[i]->name();
        EXPECT_GE(a.y, area.y) << tasti[i]->name();
        EXPECT_LE(a.y + a.h, area.y + area.h) << tasti[i]->name();
        for (std::size_t j = i + 1; j < tasti.size(); ++j) {
            const Rect b = tasti[j]->world_rect();
            const bool staccati =
                a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
            EXPECT_TRUE(staccati) << tasti[i]->name() << " overlaps " << tasti[j]->name();
        }
    }
    // Rows from the top; a wide key spans two columns and the gap between them, so the last row (eleven
    // units) is one key and one gap wider than the rows of ten letters.
    EXPECT_GT(tastiera::Riga(tastiera, 0)->world_rect().y, tastiera::Riga(tastiera, 1)->world_rect().y);
    const Rect fine = tastiera::Tasto(tastiera, "Fine")->world_rect();
    const Rect a = tastiera::Tasto(tastiera, "a")->world_rect();
    const Rect b = tastiera::Tasto(tastiera, "b")->world_rect();
    const float spazio = b.x - (a.x + a.w);
    EXPECT_FLOAT_EQ(fine.w, 2 * a.w + spazio);
    EXPECT_FLOAT_EQ(tastiera::Riga(tastiera, 2)->world_rect().w,
                    tastiera::Riga(tastiera, 0)->world_rect().w + a.w + spazio);
}

TEST_F(Tastiera, CapitalsChangeLetterKeysOnly) {
    DefinizioneTastiera d = Scrittura();
    DefinizioneTasto propria;
    propria.minuscola = "i";
    propria.maiuscola = "İ";
    d.righe[0].push_back(propria);
    d.righe[0].back().nome = "i2";
    Apri(d);
    struct Caso {
        const char* tasto;
        const char* minuscola;
        const char* maiuscola;
    };
    const Caso casi[] = {
        {"a", "a", "A"},      {"l", "l", "L"},  {"z", "z", "Z"}, {"à", "à", "À"}, {"è", "è", "È"},
        {"é", "é", "É"},      {"ì", "ì", "Ì"},  {"ò", "ò", "Ò"}, {"ù", "ù", "Ù"}, {"<", "<", "<"},
        {"Fine", "OK", "OK"}, {"i2", "i", "İ"}, // a capital given by the definition wins over the upper-cased
                                                // label
    };
    for (const Caso& c : casi)
        EXPECT_EQ(tastiera::Etichetta(tastiera::Tasto(tastiera, c.tasto)), c.minuscola) << c.tasto;
    tastiera::ImpostaMaiuscole(tastiera, true);
    for (const Caso& c : casi)
        EXPECT_EQ(tastiera::Etichetta(tastiera::Tasto(tastiera, c.tasto)), c.maiuscola) << c.tasto;
    // The object names stay the small letters, so a screen finds "a" in either case.
    EXPECT_NE(tastiera::Tasto(tastiera, "a"), nullptr);
    tastiera::ImpostaMaiuscole(tastiera, false);
    for (const Caso& c : casi)
        EXPECT_EQ(tastiera::Etichetta(tastiera::Tasto(tastiera, c.tasto)), c.minuscola) << c.tasto;
}

TEST_F(Tastiera, ATapReachesTheActionOfItsKind) {
    Apri(Scrittura());
    std::vector<std::string> lettere, speciali;
    tastiera::Collega(
        tastiera, [&](Object* t) { lettere.push_back(tastiera::Etichetta(t)); },
        [&](Object* t) { speciali.push_back(t->name()); });
    tastiera::ImpostaMaiuscole(tastiera, true);
    for (const char* percorso : {"Tastiera/Righe/Riga0/c", "Tastiera/Righe/Riga2/à", "Tastiera/Righe/Riga2/<",
                                 "Tastiera/Righe/Riga2/Fine", "Tastiera/Righe/Riga1/v"}) {
        auto st = driver.tap(percorso);
        ASSERT_TRUE(st) << st.error();
    }
    EXPECT_EQ(lettere, (std::vector<std::string>{"C", "À", "V"}));
    EXPECT_EQ(speciali, (std::vector<std::string>{"<", "Fine"}));
}

TEST_F(Tastiera, KeysWithoutAnActionDoNothing) {
    Apri(Scrittura());
    int lettere = 0;
    tastiera::Collega(tastiera, [&](Object*) { ++lettere; });
    ASSERT_TRUE(driver.tap("Tastiera/Righe/Riga2/Fine"));
    ASSERT_TRUE(driver.tap("Tastiera/Righe/Riga0/a"));
    EXPECT_EQ(lettere, 1);
}

TEST(TastieraLettere, LabelsSplitAtSpacesAndShowAsWritten) {
    const auto riga = tastiera::Lettere("  a  b à ");
    ASSERT_EQ(riga.size(), 3u);
    EXPECT_EQ(riga[0].minuscola, "a");
    EXPECT_EQ(riga[2].minuscola, "à");
    EXPECT_FALSE(riga[1].speciale);
    EXPECT_TRUE(tastiera::Lettere("").empty());
    EXPECT_EQ(tastiera::Maiuscola("àèéìòù"), "ÀÈÉÌÒÙ");
}

} // namespace
} // namespace nubio::testing
