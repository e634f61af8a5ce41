// The registry's rules without a screen: the birth-date formatter as keystroke traces, the form checks in
// their order, the request bodies and paths, the list bookkeeping and the team draw.

#include "engine/ui/rich_text.h"
#include "shell/interfaccia/regole_registro.h"
#include "shell/platform/json.h"
#include "shell/platform/random.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace nubio {
namespace {

using namespace registro;

// What the field shows after each keystroke: '<' is a backspace, any other character is typed at the end.
std::vector<std::string> Traccia(const std::string& tasti) {
    // The formatter's own output is carried from key to key, as in a live field: each keystroke
    // edits what the previous call returned, not the raw keys typed so far.
    std::string testo;
    // Length returned by the previous call, counted in characters. It starts at 0 for an empty
    // field and is the formatter's way to tell typing from deleting.
    int prev = 0;
    std::vector<std::string> mostrati;
    for (std::size_t i = 0; i < tasti.size(); ++i) {
        if (tasti[i] == '<') {
            // A backspace on an empty field removes nothing, but the formatter still runs and an
            // entry is still recorded, so the trace keeps one entry per key.
            if (!testo.empty()) {
                // Removing one byte equals removing one character here because the formatter lets
                // no multi-byte character stay in the text, as the "è" case shows.
                testo.pop_back();
            }
        } else {
            // A multi-byte character arrives whole.
            std::size_t n = 1;
            // UTF-8 continuation bytes have the top bits 10, hence the mask 0xC0 and the value
            // 0x80. "è" is two bytes, so n becomes 2 and the formatter never sees half a
            // character.
            while (i + n < tasti.size() && (static_cast<unsigned char>(tasti[i + n]) & 0xC0) == 0x80) {
                ++n;
            }
            testo += tasti.substr(i, n);
            // The loop's own ++i steps over the first byte, so only the remaining n - 1 are
            // skipped here.
            i += n - 1;
        }
        // The same text can give two results depending on prev. Typing "12" arrives with prev 1
        // and becomes "12/"; a backspace on "12/" also leaves "12", but with prev 3, and becomes
        // "1". Without prev the slash would come straight back and could never be deleted.
        EsitoDataDiNascita e = FormattaDataDiNascita(testo, prev);
        testo = e.testo;
        prev = e.prevLength;
        mostrati.push_back(testo);
    }
    return mostrati;
}

TEST(DataDiNascita, TracceDiTasti) {
    struct Caso {
        const char* tasti;
        // One entry per key, including keys that change nothing: "1a2" has three entries, the
        // second repeating "1" because the letter was dropped.
        std::vector<std::string> atteso;
    } casi[] = {
        {"12052015", {"1", "12/", "12/0", "12/05/", "12/05/2", "12/05/20", "12/05/201", "12/05/2015"}},
        // A letter goes as soon as it is typed, wherever it comes.
        {"1a2", {"1", "1", "12/"}},
        // Slashes typed by hand where the formatter has just put them are dropped, so the date comes out
        // as typed.
        {"15/06/2016",
         {"1", "15/", "15/", "15/0", "15/06/", "15/06/", "15/06/2", "15/06/20", "15/06/201", "15/06/2016"}},
        {"12/x", {"1", "12/", "12/", "12/"}},
        // Deleting the slash after the month takes the month's last digit too.
        {"120520<<<", {"1", "12/", "12/0", "12/05/", "12/05/2", "12/05/20", "12/05/2", "12/05/", "12/0"}},
        // Deleting the slash after the day takes the day's second digit.
        {"12<", {"1", "12/", "1"}},
        // A slash typed in the slash's place is not doubled; one typed after it is dropped.
        {"1/", {"1", "1/"}},
        {"1//", {"1", "1/", "1/"}},
        {"12/05//", {"1", "12/", "12/", "12/0", "12/05/", "12/05/", "12/05/"}},
        {"è", {""}},
        {"12<<", {"1", "12/", "1", ""}},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(Traccia(c.tasti), c.atteso) << "tasti: " << c.tasti;
    }
}

// The returned length describes the text after formatting, whatever length was passed in: 7 with
// an empty text gives 0. Accented letters count once, so "àè" is 2 although it takes four bytes in
// UTF-8.
TEST(DataDiNascita, PrevLengthContaICaratteriNonIByte) {
    EXPECT_EQ(FormattaDataDiNascita("", 7).prevLength, 0);
    EXPECT_EQ(FormattaDataDiNascita("12/05/2015", 9).prevLength, 10);
    EXPECT_EQ(LunghezzaCaratteri("àè"), 2);
}

// Each row with several mistakes pins which message wins: empty fields first, then first name,
// surname and date. Names need at least three characters, not bytes: "Àl" and "Bò" are three bytes
// long and still fail. The date check looks only at shape, so "12//052015" passes with its ten
// characters and two slashes.
TEST(ModuloStudente, OrdineDeiControlliPrimaDellaSonda) {
    struct Caso {
        const char* nome;
        const char* cognome;
        int sesso;
        const char* data;
        const char* toast; // nullptr: every check passes
    } casi[] = {
        {"", "Rossi", 1, "12/05/2015", kCompilaTuttiICampiStudente},
        {"Anna", "", 1, "12/05/2015", kCompilaTuttiICampiStudente},
        {"Anna", "Rossi", 0, "12/05/2015", kCompilaTuttiICampiStudente},
        {"Anna", "Rossi", 2, "", kCompilaTuttiICampiStudente},
        // The empty-field check comes before the length checks.
        {"Al", "", 1, "1", kCompilaTuttiICampiStudente},
        {"Al", "Ro", 1, "1", kNomeNonValido},
        {"Àl", "Rossi", 1, "12/05/2015", kNomeNonValido},
        {"Ale", "Ro", 1, "1", kCognomeNonValido},
        {"Ale", "Bò", 1, "12/05/2015", kCognomeNonValido},
        {"Ale", "Rossi", 1, "12/05/201", kDataNonValida},
        {"Ale", "Rossi", 1, "12-05-2015", kDataNonValida},
        {"Ale", "Rossi", 1, "12/05/20/15", kDataNonValida},
        // Impossible days pass here: they are caught after the probe.
        {"Ale", "Rossi", 1, "31/02/2015", nullptr},
        {"Ale", "Rossi", 2, "12//052015", nullptr},
        {"Ale", "Rossi", 2, "12/05/2015", nullptr},
    };
    for (const auto& c : casi) {
        auto esito = VerificaCampiStudente(c.nome, c.cognome, c.sesso, c.data);
        if (c.toast) {
            EXPECT_EQ(esito.value_or("(nessuno)"), c.toast) << c.nome << " " << c.cognome << " " << c.data;
        } else {
            // The dereference is reached only when the assertion fails, which is exactly when the
            // optional holds a message; a passing row never evaluates it.
            EXPECT_FALSE(esito.has_value()) << c.data << " -> " << *esito;
        }
    }
}

// The second, stricter date check. "12//052015" and "31/02/2015" pass the form check but fail
// here. The accepted range runs from 01/01/1900 to today inclusive, so 09/05/2025 is valid and the
// next day is not.
TEST(ModuloStudente, DataDopoLaSonda) {
    // Today is passed in as an argument, so the boundary rows do not depend on the day the tests
    // run.
    const Date oggi{2025, 5, 9};
    struct Caso {
        const char* data;
        bool valida;
    } casi[] = {
        {"09/05/2025", true},  {"10/05/2025", false}, {"31/02/2015", false},        {"29/02/2016", true},
        {"29/02/2015", false}, {"31/04/2015", false}, {"01/13/2015", false},        {"01/01/1899", false},
        {"01/01/1900", true},  {"12//052015", false}, {"1a/05/2015", false},        {"+1/05/2015", false},
        {"00/05/2015", false}, {"001/2/2015", true},  {"12/05/99999999999", false},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(LeggiDataDiNascita(c.data, oggi).has_value(), c.valida) << c.data;
    }
    // Parts are read as numbers in day, month, year order, so extra leading zeros are harmless:
    // "001" is day 1 and "2" is month 2.
    EXPECT_EQ(LeggiDataDiNascita("001/2/2015", oggi), (Date{2015, 2, 1}));
}

// The sex index becomes a quoted string, 2 giving "True" and 1 giving "False". The date is written
// year first and zero-padded, so 2 January 2016 is "2016-01-02". Quotes inside names must come out
// escaped.
TEST(Richieste, CorpoStudente) {
    EXPECT_EQ(
        CorpoStudente("Anna \"Nina\"", "D'Amico", 2, Date{2015, 5, 12}),
        R"({"firstName":"Anna \"Nina\"","lastName":"D'Amico","gender":"True","birthDate":"2015-05-12"})");
    EXPECT_EQ(CorpoStudente("Luca", "Bianchi", 1, Date{2016, 1, 2}),
              R"({"firstName":"Luca","lastName":"Bianchi","gender":"False","birthDate":"2016-01-02"})");
}

TEST(Richieste, CorpoClasseConNumeriNudiNellOrdineDellaSelezione) {
    // The operator id stays a quoted string while the members become bare numbers, in the order
    // given: 12, 3, 40 is not sorted.
    auto crea = CorpoClasse(std::string("7"), "Manzoni", "III", "Primaria", "B\\", {"12", "3", "40"});
    // Stops the test when no body was built, since the next line dereferences the optional.
    ASSERT_TRUE(crea);
    EXPECT_EQ(*crea, R"({"operator_id":"7","scuola":"Manzoni","anno":"III","ordinamento":"Primaria",)"
                     R"("sezione":"B\\","users":[12,3,40]})");
    // Without an operator the key is left out altogether, not sent as null or empty.
    auto modifica = CorpoClasse(std::nullopt, "Manzoni", "I", "Secondaria", "A", {"5", "6"});
    ASSERT_TRUE(modifica);
    EXPECT_EQ(*modifica,
              R"({"scuola":"Manzoni","anno":"I","ordinamento":"Secondaria","sezione":"A","users":[5,6]})");
}

// Members are written into the JSON without quotes, so an id must be plain ASCII digits. Signs,
// spaces, exponents and non-Latin digits are refused.
TEST(Richieste, UnIdCheNonÈUnNumeroNonVieneMaiInviato) {
    for (const char* id : {"", "1a", "-3", "1 ", "1e3", "99999999999999999999", "٣"}) {
        EXPECT_FALSE(IdNumerico(id)) << id;
        // One bad id rejects the whole body, even beside the valid "1"; it is not silently
        // skipped, which would save a class with a member missing.
        EXPECT_FALSE(CorpoClasse(std::nullopt, "S", "I", "Primaria", "A", {"1", id}).has_value()) << id;
    }
    // The upper limit is the largest signed 64-bit value; one more is refused even though it is
    // all digits.
    EXPECT_TRUE(IdNumerico("9223372036854775807"));
    EXPECT_FALSE(IdNumerico("9223372036854775808"));
}

// Each id must remain a single path segment. A raw "/" would add segments, "?" would start a query
// and "#" would cut the path short, so they become %2F, %3F and %23. Dots are left as they are.
TEST(Richieste, GliIdNeiPercorsiSonoCodificati) {
    EXPECT_EQ(PercorsoStudente("42"), "/rua/user/42");
    EXPECT_EQ(PercorsoStudente("../classe/7"), "/rua/user/..%2Fclasse%2F7");
    EXPECT_EQ(PercorsoModificaClasse("7", "3?x=1"), "/rua/classe/autism/7/3%3Fx%3D1");
    EXPECT_EQ(PercorsoEliminaClasse("7 8", "#3"), "/rua/classe/7%208/%233");
}

// The arguments are school, section, year index, school-type index and number of students. Index 0
// means nothing chosen yet. The first row also has too few students, yet the missing field is
// reported first.
TEST(ModuloClasse, OrdineDeiControlli) {
    EXPECT_EQ(VerificaCampiClasse("", "A", 1, 1, 1).value_or(""), kCompilaTuttiICampiClasse);
    EXPECT_EQ(VerificaCampiClasse("S", "", 1, 1, 3).value_or(""), kCompilaTuttiICampiClasse);
    EXPECT_EQ(VerificaCampiClasse("S", "A", 0, 1, 3).value_or(""), kCompilaTuttiICampiClasse);
    EXPECT_EQ(VerificaCampiClasse("S", "A", 1, 0, 3).value_or(""), kCompilaTuttiICampiClasse);
    EXPECT_EQ(VerificaCampiClasse("S", "A", 1, 1, 1).value_or(""), kAlmenoDueStudenti);
    // Two students are enough: the minimum is inclusive.
    EXPECT_FALSE(VerificaCampiClasse("S", "A", 5, 2, 2).has_value());
}

TEST(ModuloClasse, IndiciDelleScelteETileDiClasse) {
    const std::map<std::string, int> anni = {{"I", 1}, {"II", 2}, {"III", 3}, {"IV", 4},
                                             {"V", 5}, {"VI", 5}, {"", 5}};
    // The fifth year is also the fallback, so "VI" and the empty string both give 5.
    for (const auto& [anno, indice] : anni) {
        EXPECT_EQ(IndiceAnno(anno), indice) << anno;
    }
    EXPECT_EQ(IndiceOrdinamento("Primaria"), 1);
    // The match is case-sensitive, and anything other than "Primaria" gives 2. The marker further
    // down falls back the other way: an unknown value gives "1".
    EXPECT_EQ(IndiceOrdinamento("primaria"), 2);
    EXPECT_EQ(IndiceOrdinamento("Secondaria"), 2);
    EXPECT_EQ(RigaClasse("III", "B"), "<b>Classe </b>IIIB");
    EXPECT_EQ(strip_rich_text(RigaClasse("III", "</b><size=99>B")), "Classe III</b><size=99>B")
        << "a typed section shows as typed and cannot end the tag";
    EXPECT_EQ(RigaStudentiClasse(2), "<b>Studenti </b>2");
    EXPECT_EQ(MarcatoreOrdinamento("Secondaria"), "2");
    EXPECT_EQ(MarcatoreOrdinamento("Primaria"), "1");
    EXPECT_EQ(MarcatoreOrdinamento("altro"), "1");
}

// The return value tells whether the student is selected after the call. The list goes 1, then 1
// 2, then 2, then 2 1: a student ticked again does not regain the old place. This order is the one
// the request body keeps.
TEST(ModuloClasse, SpuntareTogliereERispuntareSpostaInFondo) {
    std::vector<std::string> selezione;
    EXPECT_TRUE(CambiaSelezioneMembro(selezione, "1"));
    EXPECT_TRUE(CambiaSelezioneMembro(selezione, "2"));
    EXPECT_FALSE(CambiaSelezioneMembro(selezione, "1"));
    EXPECT_TRUE(CambiaSelezioneMembro(selezione, "1"));
    EXPECT_EQ(selezione, (std::vector<std::string>{"2", "1"}));
}

// A student with only the id and class link set. The optional lets a test tell an absent class
// from an empty one.
Studente S(std::string id, std::optional<std::string> classe) {
    Studente s;
    s.Id = std::move(id);
    s.IdClasse = std::move(classe);
    return s;
}

TEST(Elenchi, CollegamentiDopoUnaModifica) {
    std::vector<Studente> studenti = {S("1", "9"), S("2", "9"), S("3", std::nullopt), S("4", "8")};
    // The first list holds the new members, the second the old ones. Student 1 is only in the old
    // list and loses the link, 2 is in both and keeps it, 3 is new and gains it, and 4 belongs to
    // class 8 and is untouched.
    CollegaStudenti(studenti, "9", {"2", "3"}, {"1", "2"});
    EXPECT_FALSE(studenti[0].IdClasse.has_value());
    EXPECT_EQ(studenti[1].IdClasse.value_or(""), "9");
    EXPECT_EQ(studenti[2].IdClasse.value_or(""), "9");
    EXPECT_EQ(studenti[3].IdClasse.value_or(""), "8");
    // Unlinking goes by class id, so students 2 and 3 are cleared while student 4 keeps class 8.
    ScollegaStudenti(studenti, "9");
    EXPECT_FALSE(studenti[1].HaClasse());
    EXPECT_EQ(studenti[3].IdClasse.value_or(""), "8");
}

TEST(Elenchi, QualcunoSenzaClasseContaVuotoENullAllaStessaManiera) {
    EXPECT_FALSE(QualcunoSenzaClasse({S("1", "9"), S("2", "9")}));
    EXPECT_TRUE(QualcunoSenzaClasse({S("1", "9"), S("2", "")}));
    EXPECT_TRUE(QualcunoSenzaClasse({S("1", std::nullopt)}));
    // An empty list has nobody without a class, so the answer is false.
    EXPECT_FALSE(QualcunoSenzaClasse({}));
}

TEST(Elenchi, EliminazioneDiUnoStudente) {
    std::vector<Classe> classi = {{"S", "8", "I", "Primaria", "A", {"1", "2", "3"}},
                                  {"S", "9", "II", "Primaria", "B", {"4", "5"}}};
    // A class must keep at least two students. Removing 1 from a class of three leaves two, so
    // nothing is deleted; removing 5 from a class of two would leave one, so that class's index is
    // returned.
    EXPECT_FALSE(ClasseDaEliminareConStudente(classi, "1").has_value());
    // 99 is no index in this two-element list, so a missing result cannot pass for a real one.
    EXPECT_EQ(ClasseDaEliminareConStudente(classi, "5").value_or(99), 1u);
    EXPECT_FALSE(ClasseDaEliminareConStudente(classi, "7").has_value());
    EXPECT_EQ(TogliStudenteDallaClasse(classi, "2").value_or(99), 0u);
    EXPECT_EQ(classi[0].ListaIdUtenti, (std::vector<std::string>{"1", "3"}));
    // The second removal finds the student in no class and returns nothing.
    EXPECT_FALSE(TogliStudenteDallaClasse(classi, "2").has_value());
}

TEST(Squadre, SorteggioConGeneratoreFissato) {
    // Every tile but the last is a fair draw; the last fills a team left empty.
    for (std::uint64_t seme = 0; seme < 200; ++seme) {
        for (std::size_t n : {1u, 2u, 3u, 10u}) {
            RandomGenerator g(seme);
            auto squadre = SorteggiaSquadre(n, g);
            // Must hold before squadre[0] is read below.
            ASSERT_EQ(squadre.size(), n);
            const auto rossi = std::count(squadre.begin(), squadre.end(), 1);
            const auto azzurri = std::count(squadre.begin(), squadre.end(), 2);
            // Teams are numbered 1 and 2; if the two counts add up to n, no tile was left with
            // another value.
            EXPECT_EQ(rossi + azzurri, static_cast<long>(n));
            if (n == 1) {
                // A lone tile is also the last one, with both teams empty, and goes to team 1 for
                // every seed.
                EXPECT_EQ(squadre[0], 1);
            } else {
                EXPECT_GE(rossi, 1) << seme;
                EXPECT_GE(azzurri, 1) << seme;
            }
        }
    }
    // The draws of one seed are repeatable, and with both teams already filled the last tile is drawn too.
    RandomGenerator a(42), b(42);
    EXPECT_EQ(SorteggiaSquadre(10, a), SorteggiaSquadre(10, b));
}

TEST(Squadre, LUltimaTesseraSiSorteggiaQuandoEntrambeLeSquadreHannoQualcuno) {
    // Once the first two tiles of a class of three went to different teams, the third is drawn: over many
    // seeds it lands in both teams.
    int ultimaRossa = 0;
    int ultimaAzzurra = 0;
    for (std::uint64_t seme = 0; seme < 400; ++seme) {
        RandomGenerator g(seme);
        auto s = SorteggiaSquadre(3, g);
        // Only split openings say anything about the draw. If the first two tiles share a team,
        // the third must fill the other: 1, 1 forces 2. Counting those would make both totals
        // positive even if the last tile were never drawn.
        if (s[0] != s[1]) {
            (s[2] == 1 ? ultimaRossa : ultimaAzzurra)++;
        }
    }
    EXPECT_GT(ultimaRossa, 0);
    EXPECT_GT(ultimaAzzurra, 0);
}

} // namespace
} // namespace nubio
