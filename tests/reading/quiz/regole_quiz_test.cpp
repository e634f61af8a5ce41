// The variant table of the passage quizzes: class tables, narration paths, pictures, results.
#include "reading/quiz/regole_quiz.h"

#include "shell/interfaccia/gestore_interfaccia.h"

#include <gtest/gtest.h>

namespace nubio {
namespace {

using regole_quiz::Variante;

TEST(RegoleQuiz, EveryClassOptionNamesItsTableAndNoOther) {
    using G = GestoreInterfaccia;
    // A null table means that the variant has no such class.
    struct Case {
        Variante variante;
        const char* opzione;
        BraniCantastorie* tabella;
    };
    // Eleven rows name a table, 5 + 3 + 3. The other four give null: classes that exist only for
    // the storyteller, a lower-case "i" and an empty option, so the match is exact and has no
    // fallback.
    const Case cases[] = {
        {Variante::Cantastorie, "I", &G::BraniCantastorieIElementare},
        {Variante::Cantastorie, "II", &G::BraniCantastorieIiElementare},
        {Variante::Cantastorie, "III", &G::BraniCantastorieIiiElementare},
        {Variante::Cantastorie, "IV", &G::BraniCantastorieIvElementare},
        {Variante::Cantastorie, "V", &G::BraniCantastorieVElementare},
        {Variante::Epica, "I", &G::braniEpicaIMedia},
        {Variante::Epica, "II", &G::braniEpicaIIMedia},
        {Variante::Epica, "III", &G::braniEpicaIIIMedia},
        {Variante::Letteratura, "I", &G::braniLetteraturaI},
        {Variante::Letteratura, "II", &G::braniLetteraturaII},
        {Variante::Letteratura, "III", &G::braniLetteraturaIII},
        {Variante::Epica, "IV", nullptr},
        {Variante::Letteratura, "V", nullptr},
        {Variante::Cantastorie, "i", nullptr},
        {Variante::Cantastorie, "", nullptr},
    };
    // Compares addresses, not contents. Two tables swapped by mistake would fail even while both
    // are empty, as they may be here.
    for (const auto& c : cases)
        EXPECT_EQ(regole_quiz::TabellaDi(c.variante, c.opzione), c.tabella) << c.opzione;
    // The dropdowns list exactly the options that have a table.
    for (Variante v : {Variante::Cantastorie, Variante::Epica, Variante::Letteratura})
        for (auto opzione : regole_quiz::Dati(v).classi)
            EXPECT_NE(regole_quiz::TabellaDi(v, opzione), nullptr) << opzione;
}

// The path is a fixed root, then the scene name, the class and the title as written, spaces and
// apostrophes included. Tables and clip files therefore have to agree letter by letter. An empty
// path means that there is no clip.
TEST(RegoleQuiz, NarrationPathOfEachVariant) {
    struct Case {
        Variante variante;
        const char* opzione;
        const char* titolo;
        const char* percorso;
    };
    // The title "../../Corretto" under Cantastorie/I would lead to Italiano/Corretto, two folders
    // up, and "a/b" to a folder below the class; both give an empty path instead.
    const Case cases[] = {
        {Variante::Cantastorie, "I", "Il leone e il topolino",
         "Audio/DisciplineScolastiche/Italiano/Cantastorie/I/Il leone e il topolino"},
        {Variante::Epica, "III", "Il conte Ugolino",
         "Audio/DisciplineScolastiche/Italiano/Epica/III/Il conte Ugolino"},
        {Variante::Letteratura, "II", "Ugo Foscolo",
         "Audio/DisciplineScolastiche/Italiano/Letteratura/II/Ugo Foscolo"},
        {Variante::Cantastorie, "II", "Riccioli d'oro e i tre orsi",
         "Audio/DisciplineScolastiche/Italiano/Cantastorie/II/Riccioli d'oro e i tre orsi"},
        // No clip: a class the variant lacks, a title that would leave the class folder, no title.
        {Variante::Epica, "V", "Titolo", ""},
        {Variante::Cantastorie, "I", "../../Corretto", ""},
        {Variante::Cantastorie, "I", "a/b", ""},
        {Variante::Cantastorie, "I", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(regole_quiz::PercorsoNarrazione(c.variante, c.opzione, c.titolo), c.percorso) << c.titolo;
}

TEST(RegoleQuiz, VariantRows) {
    const auto& c = regole_quiz::Dati(Variante::Cantastorie);
    // The scene name is also the folder name in the narration paths checked above, so changing it
    // moves the place where clips are looked for.
    EXPECT_EQ(c.scena, "Cantastorie");
    EXPECT_EQ(c.primoFotogramma, "Gufo1");
    // True for the storyteller alone. The narration test of the screens branches on this flag:
    // with it the mascot halts when the clip ends, without it the mascot runs until stop is
    // pressed.
    EXPECT_TRUE(c.mascotteFinisceConLaNarrazione);
    EXPECT_EQ(c.classi.size(), 5u);
    const auto& e = regole_quiz::Dati(Variante::Epica);
    EXPECT_EQ(e.primoFotogramma, "Epica1");
    EXPECT_FALSE(e.mascotteFinisceConLaNarrazione);
    const auto& l = regole_quiz::Dati(Variante::Letteratura);
    EXPECT_EQ(l.scena, "Letteratura");
    EXPECT_EQ(l.primoFotogramma, "Letteratura1");
    EXPECT_FALSE(l.mascotteFinisceConLaNarrazione);
    // Pictures sit directly in the variant's folder, with no class level, unlike the narration
    // clips.
    EXPECT_EQ(regole_quiz::PercorsoImmagine(Variante::Epica, "Epica2"),
              "Immagini/DisciplineScolastiche/Italiano/Epica/Epica2");
    // Right answers come first, wrong ones second, on two lines; the results popup is checked
    // against this same text.
    EXPECT_EQ(regole_quiz::TestoRisultati(3, 2), "Domande corrette: 3\nDomande errate: 2");
}

} // namespace
} // namespace nubio
