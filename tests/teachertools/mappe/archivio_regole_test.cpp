// The stored maps' rules as tables: the school and subject escape of the list's path, the paths, the save
// and overwrite bodies, and the answers read (malformed ones refused without failing).
#include "teachertools/mappe/regole_archivio_mappe.h"

#include "shell/platform/json.h"

#include <gtest/gtest.h>

namespace nubio::mappe {
namespace {

TEST(MappeArchivio, SchoolAndSubjectAreEscapedForThePath) {
    struct Caso {
        std::string testo;
        std::string atteso;
    };
    // A space becomes + and a byte outside the kept set becomes % with two lowercase hex digits.
    // The work is done on UTF-8 bytes, so the single letter à gives two escapes, %c3%a0. A literal
    // + must be escaped as %2b, or it would read back as a space.
    const std::vector<Caso> casi = {
        {"Primaria", "Primaria"},
        {"Scuola primaria", "Scuola+primaria"},
        {"Città", "Citt%c3%a0"},
        {"a+b", "a%2bb"},
        {"50%", "50%25"},
        {"~_-.*()", "~_-.*()"},
        {"@&;:<>=?\"'/\\!#%+$,{}|^[]`",
         "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60"},
        {std::string("a\tb\x7f", 4), "a%09b%7f"},
        {"", ""},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(EscapeScuolaMateria(c.testo), c.atteso) << c.testo;
}

TEST(MappeArchivio, PathsEncodeTheirIds) {
    EXPECT_EQ(PercorsoElenco("17", "Scuola primaria", "Educazione fisica"),
              "/rua/mappa/17/Scuola+primaria/Educazione+fisica");
    // The id uses a different encoding from school and subject, with uppercase digits. Its slashes
    // become %2F, so 1/../2 remains one path segment and cannot climb to another folder.
    EXPECT_EQ(PercorsoElenco("1/../2", "Primaria", "Arte"), "/rua/mappa/1%2F..%2F2/Primaria/Arte");
    EXPECT_EQ(PercorsoNuova(), "/rua/mappa/new");
    EXPECT_EQ(PercorsoMappa("42"), "/rua/mappa/42");
    // Here a space is %20 and not +, and an encoded ? cannot start a query.
    EXPECT_EQ(PercorsoMappa("4 2?x=1"), "/rua/mappa/4%202%3Fx%3D1");
}

TEST(MappeArchivio, BodiesKeepTheOrderAndEscapeOnlyWhatJsonNeeds) {
    Mappa m;
    m.scuola = "Primaria";
    m.materia = "Scienze";
    m.email = "a@scuola.it";
    m.terapista = "17";
    m.titolo = "L'acqua \"pura\" \\ città";
    m.mappa = "L'acqua \"pura\" \\ città\nNo";
    m.id = "5"; // never sent: the overwrite's id is in its path
    // The exact comparison fixes the key order. Quotes, backslashes and the newline are escaped,
    // while the apostrophe and à pass through unchanged.
    EXPECT_EQ(CorpoMappa(m), "{\"scuola\":\"Primaria\",\"materia\":\"Scienze\",\"email\":\"a@scuola.it\","
                             "\"terapista\":\"17\",\"titolo\":\"L'acqua \\\"pura\\\" \\\\ città\","
                             "\"mappa\":\"L'acqua \\\"pura\\\" \\\\ città\\nNo\"}");
}

TEST(MappeArchivio, AnswersAreReadOrRefused) {
    // The first id is a number and the second a string; both are read as strings. Absent fields
    // come out empty and the null createdAt is tolerated.
    auto elenco = LeggiElencoMappe(R"([{"id":3,"titolo":"Acqua","scuola":"Primaria","mappa":"T\nNo"},
                                      {"id":"4","titolo":"Fuoco","createdAt":null}])");
    ASSERT_TRUE(elenco);
    ASSERT_EQ(elenco.value().size(), 2u);
    EXPECT_EQ(elenco.value()[0].id, "3");
    EXPECT_EQ(elenco.value()[0].mappa, "T\nNo");
    EXPECT_EQ(elenco.value()[1].id, "4");
    EXPECT_EQ(elenco.value()[1].materia, "");
    // An empty array is a valid answer with no maps, which callers must be able to tell from a
    // refused one.
    EXPECT_TRUE(LeggiElencoMappe("[]"));
    // A single bad element, as in the last but one text, refuses the whole list instead of giving
    // a shortened one.
    for (const char* cattivo : {"", "{}", "<html>", "[1,2]", "[{\"id\":1},\"x\"]", "null"})
        EXPECT_FALSE(LeggiElencoMappe(cattivo)) << cattivo;

    auto salvata = LeggiMappaSalvata(R"({"id":"9","titolo":"Acqua"})");
    ASSERT_TRUE(salvata);
    EXPECT_EQ(salvata.value().id, "9");
    // A saved map is of use only with an id, so an object with the id absent, empty or an array is
    // refused like broken JSON.
    for (const char* cattivo : {"", "[]", "{}", "{\"id\":\"\"}", "{\"id\":[1]}", "ok"})
        EXPECT_FALSE(LeggiMappaSalvata(cattivo)) << cattivo;
}

TEST(MappeArchivio, TheDeleteQuestionShowsTheTitleAsTyped) {
    EXPECT_EQ(DomandaElimina("Acqua <b>"), "<b>ATTENZIONE</b>\nSei sicuro di voler eliminare la mappa\n"
                                           "<color=#FF9203>Acqua &lt;b></color>?");
    // Zero, one and several each have their own wording, with the singular only for exactly 1.
    EXPECT_EQ(DettagliAnteprima(0, 0), "nessun nodo, nessun collegamento");
    EXPECT_EQ(DettagliAnteprima(1, 1), "1 nodo, 1 collegamento");
    EXPECT_EQ(DettagliAnteprima(5, 4), "5 nodi, 4 collegamenti");
}

} // namespace
} // namespace nubio::mappe
