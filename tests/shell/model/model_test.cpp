/*
 * Pins how students and classes move between their stored JSON text, the back-end's JSON and the
 * structs the shell works with. Round-trip tests write a list to text and read it back, while the
 * back-end tests parse hand-written objects and compare each mapped field. A class is built
 * together with the student list, because its members are worked out from the students' class
 * links. Broken text or wrongly typed fields must lead to shorter lists or default values, not to
 * exceptions. The last tests cover the display rows, where an unusable value becomes a dash.
 */
#include "shell/model/classe.h"
#include "shell/model/righe_studente.h"
#include "shell/model/studente.h"

#include <gtest/gtest.h>

namespace nubio {
namespace {

TEST(StudenteStored, KeysInFixedOrderWithClassLinkTwice) {
    // The fields are filled by position, and Sesso comes before Data_n here although the stored
    // text writes the date first. The quote and the backslash in the names make the escaping part
    // of the check.
    Studente s{"12", "Anna \"Nina\"", "Rossi\\B", 2, "01/02/2015", false, std::string("7")};
    // Comparing the dumped text instead of single members makes the key order count: a container
    // that sorts its keys would put "Alunno" first and fail.
    EXPECT_EQ(StudenteToStored(s).dump(),
              R"({"Id":"12","Nome":"Anna \"Nina\"","Cognome":"Rossi\\B","Data_n":"01/02/2015","Sesso":2,)"
              R"("Alunno":false,"IdClasse":"7","idClasse":"7"})");
    Studente nuovo{"13", "Luca", "Bianchi", 1, "", false, std::nullopt};
    EXPECT_EQ(StudenteToStored(nuovo)["IdClasse"], nullptr);
}

TEST(StudenteStored, RoundTripAndEitherClassKey) {
    std::vector<Studente> lista{{"1", "A", "B", 1, "03/04/2016", false, std::string("9")},
                                {"2", "C", "D", 0, "", false, std::nullopt}};
    auto back = ListaStudentiFromStored(ListaStudentiToStored(lista));
    ASSERT_EQ(back.size(), 2u);
    // The "-" fallback tells a missing class apart from an empty string, which is also a possible
    // value of the link.
    EXPECT_EQ(back[0].IdClasse.value_or("-"), "9");
    EXPECT_FALSE(back[1].IdClasse.has_value());
    EXPECT_EQ(back[0].Data_n, "03/04/2016");

    // Here only the lower-case key is present, and Nome, Cognome, Data_n and Alunno are missing.
    // The entry must still be read, with the class taken from that key.
    auto solo = ListaStudentiFromStored(R"([{"Id":"5","idClasse":"8","Sesso":2}])");
    ASSERT_EQ(solo.size(), 1u);
    EXPECT_EQ(solo[0].IdClasse.value_or("-"), "8");
    EXPECT_EQ(solo[0].Sesso, 2);
}

TEST(StudenteStored, MalformedTextNeverThrows) {
    // The inputs go from no JSON at all, through an object where an array is expected and an array
    // of non-objects, to a student whose fields have the wrong types. Calling the reader outside
    // any try block is itself the check, since an exception would fail the test.
    for (const char* testo : {"", "non json", "{}", "[1, \"x\", null]", R"([{"Sesso":"due","Alunno":3}])"}) {
        SCOPED_TRACE(testo);
        auto lista = ListaStudentiFromStored(testo);
        for (const auto& s : lista) {
            // Runs only for texts that yield a student. "due" is not a number, so Sesso must fall
            // back to 0, the unknown value.
            EXPECT_EQ(s.Sesso, 0);
        }
    }
    // One bad element must not cost the whole list: the number 1 is skipped and the student with
    // Id 3 is kept, giving a size of 1.
    EXPECT_EQ(ListaStudentiFromStored("[1, {\"Id\":\"3\"}]").size(), 1u);
}

TEST(StudenteBackend, MappingTable) {
    struct Caso {
        const char* json;
        int sesso;
        const char* data;
        const char* classe;
    };
    // A true gender maps to 2 and a false one to 1, also when written as text in capitals; null,
    // empty, unknown or missing gives 0. Dates turn from year-month-day into day/month/year and
    // lose any time part, so "2014-01-02T00:00:00.000Z" becomes "02/01/2014", while "ieri" becomes
    // empty.
    const Caso casi[] = {
        {R"({"id":4,"gender":true,"birthDate":"2015-06-30","Class_Users":[{"class_id":11}]})", 2, "30/06/2015",
         "11"},
        {R"({"id":"4","gender":"FALSE","birthDate":"2014-01-02T00:00:00.000Z","Class_Users":[]})", 1,
         "02/01/2014", ""},
        {R"({"id":"4","gender":null,"birthDate":"","Class_Users":null})", 0, "", ""},
        {R"({"id":"4","gender":"","birthDate":"ieri","Class_Users":[{"other":1}]})", 0, "", ""},
        {R"({"id":"4","gender":"forse"})", 0, "", ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.json);
        Studente s = StudenteFromBackend(nlohmann::json::parse(c.json));
        // The first case sends the id as a number and the others as text; both must end up as the
        // string "4".
        EXPECT_EQ(s.Id, "4");
        EXPECT_EQ(s.Sesso, c.sesso);
        EXPECT_EQ(s.Data_n, c.data);
        // The fallback "null" makes an unset link fail in these cases: a back-end student without
        // a usable class must hold an empty string, not nullopt.
        EXPECT_EQ(s.IdClasse.value_or("null"), c.classe);
        EXPECT_FALSE(s.Alunno);
    }
}

TEST(ClasseBackend, MembersAreStudentsOfThatClassInListOrder) {
    // Each student has a purpose: "3" before "2" shows that list order is kept and not sorted,
    // "100" shows that the class id is compared whole and not as a prefix, and the empty link of
    // "1" serves the class without an id below.
    std::vector<Studente> studenti{{"3", "", "", 0, "", false, std::string("10")},
                                   {"1", "", "", 0, "", false, std::string("")},
                                   {"2", "", "", 0, "", false, std::string("10")},
                                   {"5", "", "", 0, "", false, std::string("100")}};
    Classe c = ClasseFromBackend(
        nlohmann::json::parse(R"({"id":10,"scuola":"Manzoni","anno":"III","sezione":"B","ordinamento":"Primaria"})"),
        studenti);
    EXPECT_EQ(c.ListaIdUtenti, (std::vector<std::string>{"3", "2"}));
    EXPECT_EQ(ClasseToStored(c).dump(),
              R"({"Scuola":"Manzoni","Id":"10","Anno":"III","Ordinamento":"Primaria","Sezione":"B",)"
              R"("ListaIdUtenti":["3","2"]})");
    // A malformed class without an id must not collect the students that have no class.
    Classe senzaId = ClasseFromBackend(nlohmann::json::parse(R"({"scuola":"X"})"), studenti);
    EXPECT_TRUE(senzaId.ListaIdUtenti.empty());
}

TEST(ClasseStored, RoundTripAndMalformed) {
    std::vector<Classe> lista{{"Manzoni", "10", "II", "Secondaria", "A", {"1", "2"}}};
    auto back = ListaClassiFromStored(ListaClassiToStored(lista));
    ASSERT_EQ(back.size(), 1u);
    // The member ids are part of the stored class, so they come back from the text without any
    // student list at hand.
    EXPECT_EQ(back[0].ListaIdUtenti, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(back[0].Ordinamento, "Secondaria");
    EXPECT_TRUE(ListaClassiFromStored("{").empty());
    // A member list of the wrong type empties only that field. The class itself must survive, or
    // there would be no element 0 to look at.
    EXPECT_EQ(ListaClassiFromStored(R"([{"Id":"1","ListaIdUtenti":"x"}])")[0].ListaIdUtenti.size(), 0u);
}

} // namespace
TEST(RigheStudente, EtàInAnniInteriDellaDifferenzaDiCalendario) {
    struct Caso {
        const char* nascita;
        Date oggi;
        int anni;
    };
    // The age is the difference in years, less one while this year's birthday is still ahead: 2025
    // - 2015 = 10 on 10 May, but 9 on 9 May. Zero and -1 differ: a valid future date gives 0,
    // whereas -1 marks a date that can't be used, such as an empty one, 31 February or one without
    // leading zeros.
    const Caso casi[] = {
        {"10/05/2015", {2025, 5, 10}, 10}, // the birthday today counts
        {"10/05/2015", {2025, 5, 9}, 9},   // tomorrow
        {"10/05/2015", {2025, 5, 11}, 10}, // yesterday
        {"29/02/2016", {2025, 2, 28}, 8},  // in a common year, 29 February falls on 1 March
        {"29/02/2016", {2025, 3, 1}, 9},
        {"29/02/2016", {2024, 2, 29}, 8},
        {"01/01/2030", {2025, 5, 9}, 0}, // a future date never gives a negative age
        {"", {2025, 5, 9}, -1},
        {"31/02/2015", {2025, 5, 9}, -1},
        {"5/3/2015", {2025, 5, 9}, -1},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(righe_studente::EtàInAnni(c.nascita, c.oggi), c.anni) << c.nascita;
    EXPECT_EQ(righe_studente::Età("10/05/2015", {2025, 5, 10}), "<b>Età</b> 10");
    // The -1 of an unusable date must not reach the screen; the row shows a dash in its place.
    EXPECT_EQ(righe_studente::Età("", {2025, 5, 10}), "<b>Età</b> -");
    EXPECT_EQ(righe_studente::Età("ieri", {2025, 5, 10}), "<b>Età</b> -");
}

// Uses the same codes that the back-end mapping produces, 1 and 2. Zero and values outside the
// known range, negative ones included, share the dash.
TEST(RigheStudente, Sesso) {
    const std::pair<int, const char*> casi[] = {{0, "<b>Sesso</b> -"},
                                                {1, "<b>Sesso</b> Maschio"},
                                                {2, "<b>Sesso</b> Femmina"},
                                                {3, "<b>Sesso</b> -"},
                                                {-1, "<b>Sesso</b> -"}};
    for (const auto& [sesso, riga] : casi)
        EXPECT_EQ(righe_studente::Sesso(sesso), riga) << sesso;
}

} // namespace nubio
