// The line and colour exercise's rules as tables: the trial's pairs by category and class, the tints, the
// hint labels, the square and bar of a pick, the category list per class.
#include "subjects/esprimersi/regole_esprimersi.h"

#include <gtest/gtest.h>

namespace nubio::esprimersi {
namespace {

// A category from 1 to 5 fills the trial with five copies of pair categoria - 1, whatever the
// class and extra say: {3, 0, 1} gives 2, 2, 2, 2, 2. Category 0 mixes the pairs, and there the
// class decides whether pair 4, the colours, takes the fifth place.
TEST(RegoleEsprimersi, TheTrialsPairsByCategoryAndClass) {
    struct Caso {
        // The extra is the index of the pair to repeat. It shows in the result only where conExtra
        // is true: with category 0 and class 0, an extra of 3 gives 0, 1, 2, 3, 3, while class 2
        // ignores the same 3.
        int categoria, classe, extra;
        std::vector<int> attese;
        bool conExtra;
    };
    // The row {5, 0, 2} keeps a chosen category stronger than the class: class 0 leaves the
    // colours out of the mix, yet category 5 still gives them.
    for (const Caso& c : {Caso{3, 0, 1, {2, 2, 2, 2, 2}, false}, Caso{1, 4, 0, {0, 0, 0, 0, 0}, false},
                          Caso{5, 1, 3, {4, 4, 4, 4, 4}, false}, Caso{5, 0, 2, {4, 4, 4, 4, 4}, false},
                          Caso{0, 0, 0, {0, 1, 2, 3, 0}, true}, Caso{0, 0, 3, {0, 1, 2, 3, 3}, true},
                          Caso{0, 2, 3, {0, 1, 2, 3, 4}, false}, Caso{0, 1, 0, {0, 1, 2, 3, 4}, false}}) {
        SCOPED_TRACE(std::to_string(c.categoria) + " " + std::to_string(c.classe));
        EXPECT_EQ(ArrayRange(c.categoria, c.classe, c.extra), c.attese);
        EXPECT_EQ(ConCoppiaExtra(c.categoria, c.classe), c.conExtra);
    }
}

TEST(RegoleEsprimersi, TintsAndHintLabels) {
    const Color blu = Color::rgb255(16, 16, 68);
    const Color arancio = Color::rgb255(255, 219, 162);
    const Color viola = Color::rgb255(138, 43, 226);
    struct Caso {
        const char* mostrato;
        const char* immagine;
        Color tinta;
        const char* etichetta;
    };
    // The tint follows the picture on the card, not the name asked for: a primary picture is
    // arancio under either name, and each line kind is blu.
    for (const Caso& c : {Caso{"Colore Primario", "Colore Primario", arancio, "Primario"},
                          Caso{"Colore Primario", "Colore Secondario", viola, "Secondario"},
                          Caso{"Colore Secondario", "Colore Primario", arancio, "Primario"},
                          Caso{"Colore Secondario", "Colore Secondario", viola, "Secondario"},
                          Caso{"Linea Curva", "Linea Spezzata", blu, "Spezzata"},
                          Caso{"Linea Orizzontale", "Linea Orizzontale", blu, "Orizzontale"},
                          Caso{"Linea Chiusa", "Linea Aperta", blu, "Aperta"}}) {
        SCOPED_TRACE(std::string(c.mostrato) + " / " + c.immagine);
        const Color t = Tinta(c.mostrato, c.immagine);
        EXPECT_FLOAT_EQ(t.r, c.tinta.r);
        EXPECT_FLOAT_EQ(t.g, c.tinta.g);
        EXPECT_FLOAT_EQ(t.b, c.tinta.b);
        EXPECT_FLOAT_EQ(t.a, 1.0f);
        EXPECT_EQ(EtichettaSuggerimento(c.immagine), c.etichetta);
    }
    // Every occurrence goes, wherever it stands; nothing else is touched.
    EXPECT_EQ(EtichettaSuggerimento("Linea Linea Colore Aperta"), "Aperta");
    // A prefix counts only with its trailing space, so "Lineare" and "Colorato" stay whole.
    EXPECT_EQ(EtichettaSuggerimento("Lineare Colorato"), "Lineare Colorato");
    EXPECT_EQ(EtichettaSuggerimento(""), "");
}

TEST(RegoleEsprimersi, EveryKindNamesItsPictureAndBack) {
    for (const auto& coppia : TipoLinee())
        for (std::string_view t : coppia) {
            const std::string p = ImmagineTipo(t);
            EXPECT_EQ(p, "Immagini/DisciplineScolastiche/Arte/EsprimersiEComunicare/Linea/" + std::string(t));
            EXPECT_EQ(TipoDiImmagine(p), t);
        }
    // A square with no pick yet has an empty sprite, so the empty path must come back empty.
    EXPECT_EQ(TipoDiImmagine(""), "");
    // A path outside the exercise's folder comes back whole rather than cut at its last slash.
    EXPECT_EQ(TipoDiImmagine("Immagini/Altro/Linea Curva"), "Immagini/Altro/Linea Curva");
}

TEST(RegoleEsprimersi, TheSquareAndTheBarOfEachPick) {
    // Pairs left when the pick is made: 4 on the first category, 0 on the fifth.
    for (std::size_t rimaste = 0; rimaste <= 4; ++rimaste)
        EXPECT_EQ(IndiceQuadrato(rimaste), 4 - static_cast<int>(rimaste));
    struct Caso {
        std::size_t rimaste;
        float x;
    };
    // The bar's width is a tenth for each pair left, so 3 left gives 0.3. The table stops at 1
    // left, the fourth pick.
    for (const Caso& c : {Caso{4, 0.4f}, Caso{3, 0.3f}, Caso{2, 0.2f}, Caso{1, 0.1f}}) {
        const Vec3 s = ScalaBarra(c.rimaste);
        EXPECT_FLOAT_EQ(s.x, c.x);
        EXPECT_FLOAT_EQ(s.y, 0.1f);
        EXPECT_FLOAT_EQ(s.z, 0.0f);
    }
}

// The position in this list is the category number handed to the exercise, so the colours have to
// stay last, at index 5, for the numbers of the line pairs to hold in each class.
TEST(RegoleEsprimersi, TheColourCategoryOnlyForTheSecondClass) {
    const std::vector<std::string> linee{"Tutte", "Linea Orizzontale/Verticale", "Linea Curva/Spezzata",
                                         "Linea Continua/Interrotta", "Linea Chiusa/Aperta"};
    std::vector<std::string> conColori = linee;
    conColori.emplace_back("Colore Primario/Secondario");
    for (int classe = 0; classe < kClassi; ++classe) {
        SCOPED_TRACE(classe);
        EXPECT_EQ(Categorie(classe), classe == 1 ? conColori : linee);
    }
}

} // namespace
} // namespace nubio::esprimersi
