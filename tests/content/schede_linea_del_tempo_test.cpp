// Checks the shipped timeline events and didactic-sheet question tables: they load through the real table
// classes with no row left out, every row can be reached by the screens that read it (the epoch names of
// the timeline parameter screen, the years and subjects of the sheet picker), every answer key has the
// form its page type reads and points at an option that is shown, every sheet has one description and a
// sensible length, and every picture a row names is listed in the picture manifest.
#include "shell/content/csv_parser2.h"
#include "shell/content/eventi_la_linea_del_tempo.h"
#include "shell/content/quesiti.h"
#include "shell/content/table_assets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace nubio {
namespace {

std::string ReadTable(std::string_view name) {
    const TableAssets::Text t = TableAssets::Read(name, NUBIO_TABLES_DIR);
    EXPECT_TRUE(t.ok()) << t.error;
    return t.text;
}

std::string ReadManifest() {
    std::ifstream in(std::string(NUBIO_TABLES_DIR) + "/../images/MANIFEST.md", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Split(std::string_view s, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = s.find(sep, start)) != std::string_view::npos; start = at + 1) {
        parts.emplace_back(s.substr(start, at - start));
    }
    parts.emplace_back(s.substr(start));
    return parts;
}

// The number a text holds when it is one to three decimal digits and nothing else; -1 otherwise.
int SmallNumber(std::string_view s) {
    if (s.empty() || s.size() > 3 ||
        !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return -1;
    }
    return std::stoi(std::string(s));
}

// Decodes UTF-8; false on a malformed sequence.
bool DecodeUtf8(std::string_view s, std::u32string& out) {
    out.clear();
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            return false;
        }
        char32_t cp = len == 1 ? b : b & (0x7F >> len);
        for (int k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c >> 6) != 0x2) {
                return false;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        out.push_back(cp);
        i += len;
    }
    return true;
}

// Letters and signs the tables may use besides printable ASCII: precomposed Italian, French and Spanish
// letters, guillemets for quoted words and the few maths signs. A typographic apostrophe, a no-break
// space or a decomposed accent would slip past a reader's eye but not past this list.
constexpr std::u32string_view kExtraCharacters = U"àèéìòóùáíúÀÈÉÌÒÓÙÁÍÚâêîôûçëïüœñÑöÖ¿¡«»°×²³";

bool AllowedCharacter(char32_t c) {
    return (c >= 0x20 && c < 0x7F && c != '|' && c != '"') ||
           kExtraCharacters.find(c) != std::u32string_view::npos;
}

// ---------------------------------------------------------------------------------------------- files

struct FileCase {
    const char* name;
    std::size_t columns;
    const char* header;
};

void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

class ShippedFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(ShippedFile, OneRowPerLineWithTheHeaderAndNoBlankOrTrailingLine) {
    const std::string file = ReadTable(GetParam().name);
    ASSERT_FALSE(file.empty());
    EXPECT_FALSE(file.starts_with("\xEF\xBB\xBF")) << "byte-order mark";
    EXPECT_EQ(file.find('\r'), std::string::npos) << "CR line ends";
    EXPECT_NE(file.back(), '\n') << "a trailing line break would be read as one more line";
    // No field is quoted, so a double quote anywhere could only open a field that swallows the next lines.
    EXPECT_EQ(file.find('"'), std::string::npos);
    const std::vector<std::string> lines = Split(file, '\n');
    EXPECT_EQ(lines.front(), GetParam().header);
    EXPECT_EQ(CsvParser2::Parse(file).size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(Split(lines[i], '|').size(), GetParam().columns) << "line " << i + 1 << ": " << lines[i];
    }
}

TEST_P(ShippedFile, FieldsAreTrimmedUtf8WithOnlyKnownCharacters) {
    const std::string file = ReadTable(GetParam().name);
    const std::vector<std::string> lines = Split(file, '\n');
    std::u32string cps;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (const std::string& field : Split(lines[i], '|')) {
            const std::string where = "line " + std::to_string(i + 1) + " field «" + field + "»";
            EXPECT_TRUE(field.empty() || (field.front() != ' ' && field.back() != ' ')) << where;
            EXPECT_EQ(field.find("  "), std::string::npos) << where;
            ASSERT_TRUE(DecodeUtf8(field, cps)) << where;
            for (char32_t c : cps) {
                EXPECT_TRUE(AllowedCharacter(c))
                    << where << " holds U+" << std::hex << static_cast<unsigned>(c);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, ShippedFile,
    ::testing::Values(
        FileCase{"LineaDelTempo", 6, "id|classe|epoca|evento|anno|descrizione"},
        FileCase{"QuesitiSchedeDidattichePrimaria", 18,
                 "anno|materia|argomento|scheda|descrizione|tipo|id_quesito|domanda|img_domanda|"
                 "ris1|ris2|ris3|ris4|ris5|ris6|ris7|ris8|corretta"},
        FileCase{"QuesitiSchedeDidatticheSecondaria", 18,
                 "anno|materia|argomento|scheda|descrizione|tipo|id_quesito|domanda|img_domanda|"
                 "ris1|ris2|ris3|ris4|ris5|ris6|ris7|ris8|corretta"}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------- timeline

// The epoch options of the timeline parameter screen, by class option; a row's epoch must be one of them.
const std::array<std::vector<std::string>, 3> kEpochsByClass = {
    std::vector<std::string>{"Preistoria", "Età antica", "Età medievale"},
    std::vector<std::string>{"Preistoria", "Età antica", "Età medievale", "Età moderna"},
    std::vector<std::string>{"Preistoria", "Età antica", "Età medievale", "Età moderna", "Età contemporanea"},
};
const std::vector<std::string>& kEpochs = kEpochsByClass[2];

// The order key the timeline exercise sorts its slots by: the text before the first space without its
// thousands dots, negated when the year is before the common era.
long long YearKey(const std::string& anno) {
    std::string digits = anno.substr(0, anno.find(' '));
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const long long n = std::stoll(digits);
    return anno.find("a.C.") != std::string::npos ? -n : n;
}

struct Timeline {
    std::string file;
    std::vector<std::string> log;
    std::vector<EventiLaLineaDelTempo::Evento> rows;
};

const Timeline& LoadedTimeline() {
    static const Timeline t = [] {
        Timeline l;
        l.file = ReadTable("LineaDelTempo");
        EventiLaLineaDelTempo table("LineaDelTempo",
                                    [&l](std::string line) { l.log.push_back(std::move(line)); });
        table.Load(l.file);
        l.rows = table.GetRowList();
        return l;
    }();
    return t;
}

TEST(LineaDelTempo, LoadsEveryEventWithoutALogLine) {
    const Timeline& t = LoadedTimeline();
    EXPECT_TRUE(t.log.empty()) << t.log.front();
    EXPECT_EQ(t.rows.size() + 1, Split(t.file, '\n').size());
    EXPECT_GE(t.rows.size(), 60u);
}

TEST(LineaDelTempo, YearsAreWrittenTheWayTheExerciseReadsThem) {
    // Digits with a dot every three from the right, then " a.C." before the common era; a dot under 1.000
    // or a missing one above would still parse, but would not be the table's notation.
    for (const auto& e : LoadedTimeline().rows) {
        std::string number = e.anno;
        if (number.ends_with(" a.C.")) {
            number.resize(number.size() - 5);
        }
        const std::vector<std::string> groups = Split(number, '.');
        bool wellFormed = SmallNumber(groups[0]) >= 0 && groups[0].front() != '0';
        for (std::size_t g = 1; g < groups.size(); ++g) {
            wellFormed = wellFormed && groups[g].size() == 3 && SmallNumber(groups[g]) >= 0;
        }
        ASSERT_TRUE(wellFormed) << e.id << ": " << e.anno;
        EXPECT_EQ(groups.size() > 1, std::llabs(YearKey(e.anno)) >= 1000) << e.id << ": " << e.anno;
    }
}

TEST(LineaDelTempo, EveryEpochOfTheScreenOffersSixEventsOfDistinctYears) {
    std::map<std::string, std::set<long long>> years;
    std::map<std::string, int> events;
    for (const auto& e : LoadedTimeline().rows) {
        EXPECT_NE(std::find(kEpochs.begin(), kEpochs.end(), e.epoca), kEpochs.end())
            << e.id << ": epoch «" << e.epoca << "» is never listed";
        years[e.epoca].insert(YearKey(e.anno));
        ++events[e.epoca];
    }
    for (const std::string& epoca : kEpochs) {
        EXPECT_GE(years[epoca].size(), 6u) << epoca;
        // Two events of one year would give two slots with the same name: allowed, but not for our events.
        EXPECT_EQ(static_cast<int>(years[epoca].size()), events[epoca]) << epoca << " repeats a year";
    }
}

TEST(LineaDelTempo, EpochsFollowEachOtherInTimeAndHistoricalAnchorsHold) {
    std::map<std::string, std::pair<long long, long long>> span;
    std::map<std::string, long long> byId;
    for (const auto& e : LoadedTimeline().rows) {
        const long long k = YearKey(e.anno);
        byId[e.id] = k;
        auto [it, fresh] = span.try_emplace(e.epoca, k, k);
        it->second = {std::min(it->second.first, k), std::max(it->second.second, k)};
    }
    // An event filed under the wrong epoch shows up as two epochs that overlap.
    for (std::size_t i = 0; i + 1 < kEpochs.size(); ++i) {
        EXPECT_LT(span[kEpochs[i]].second, span[kEpochs[i + 1]].first)
            << kEpochs[i] << " / " << kEpochs[i + 1];
    }
    const std::vector<std::pair<std::string, long long>> anchors = {
        {"fondazione_di_roma", -753}, {"morte_di_cesare", -44},  {"caduta_impero_occidente", 476},
        {"scoperta_america", 1492},   {"unita_di_italia", 1861}, {"referendum_repubblica", 1946},
    };
    for (const auto& [id, year] : anchors) {
        ASSERT_TRUE(byId.count(id)) << id;
        EXPECT_EQ(byId[id], year) << id;
    }
}

TEST(LineaDelTempo, IdsAreUniquePictureNamesAndClassesOfferTheirEpoch) {
    const std::string manifest = ReadManifest();
    std::set<std::string> ids;
    for (const auto& e : LoadedTimeline().rows) {
        // The parameter screen joins the chosen ids with ",", and the id names the event's picture.
        EXPECT_TRUE(!e.id.empty() && std::all_of(e.id.begin(), e.id.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        })) << e.id;
        EXPECT_TRUE(ids.insert(e.id).second) << "repeated id " << e.id;
        EXPECT_NE(
            manifest.find("`Immagini/DisciplineScolastiche/Storia/LaLineaDelTempo/Immagini/" + e.id + "`"),
            std::string::npos)
            << e.id << " is missing from the picture manifest";
        const int classIndex = e.classe == "I" ? 0 : e.classe == "II" ? 1 : e.classe == "III" ? 2 : -1;
        ASSERT_GE(classIndex, 0) << e.id << ": classe «" << e.classe << "»";
        const auto& offered = kEpochsByClass[classIndex];
        EXPECT_NE(std::find(offered.begin(), offered.end(), e.epoca), offered.end())
            << e.id << ": class " << e.classe << " does not offer " << e.epoca;
    }
}

// ---------------------------------------------------------------------------------------------- sheets

const std::vector<std::string> kSubjects = {"arte",     "geografia",  "italiano", "inglese", "francese",
                                            "spagnolo", "matematica", "scienze",  "storia",  "geometria"};
const std::vector<std::string> kTypes = {"SMTT", "VF", "SMTI", "SMIT", "RMTT", "CTT44", "CTT42", "CTI42"};

struct Sheets {
    std::string name;
    int years = 0;
    std::string file;
    std::vector<std::string> log;
    std::vector<Quesiti::Riga> rows;
};

const Sheets& LoadedSheets(const std::string& name, int years) {
    static std::map<std::string, Sheets> cache;
    auto [it, fresh] = cache.try_emplace(name);
    if (fresh) {
        Sheets& s = it->second;
        s.name = name;
        s.years = years;
        s.file = ReadTable(name);
        Quesiti table(name, [&s](std::string line) { s.log.push_back(std::move(line)); });
        table.Load(s.file);
        s.rows = table.GetRowList();
    }
    return it->second;
}

std::array<std::string, 8> Answers(const Quesiti::Riga& r) {
    return {r.ris1, r.ris2, r.ris3, r.ris4, r.ris5, r.ris6, r.ris7, r.ris8};
}

// How many options the page of this row shows, by the same emptiness tests the page makes.
int ShownOptions(const Quesiti::Riga& r) {
    if (r.tipo == "RMTT") {
        return r.ris5.empty() ? 4 : 8;
    }
    if (r.tipo == "CTT44") {
        return 8;
    }
    if (r.tipo == "CTT42" || r.tipo == "CTI42") {
        return 6;
    }
    if (r.tipo == "VF") {
        return 0;
    }
    return r.ris3.empty() ? 2 : 4;
}

// What is wrong with a row's type, options and answer key; empty when the page can show and mark it.
std::string KeyProblem(const Quesiti::Riga& r) {
    if (std::find(kTypes.begin(), kTypes.end(), r.tipo) == kTypes.end()) {
        return "unknown type";
    }
    const auto answers = Answers(r);
    const int shown = ShownOptions(r);
    for (int i = 0; i < 8; ++i) {
        if (answers[i].empty() != (i >= shown)) {
            return "option " + std::to_string(i + 1) +
                   (i < shown ? " is shown but empty" : " is hidden but set");
        }
    }
    if (std::set<std::string>(answers.begin(), answers.begin() + shown).size() !=
        static_cast<std::size_t>(shown)) {
        return "two options are equal";
    }
    if ((r.tipo == "SMIT") != !r.img_domanda.empty()) {
        return "a question picture belongs to SMIT rows only";
    }
    if (r.tipo == "VF") {
        return r.corretta == "V" || r.corretta == "F" ? "" : "key is not V or F";
    }
    if (r.tipo.find("SM") != std::string::npos) {
        const int n = SmallNumber(r.corretta);
        return n >= 1 && n <= shown ? "" : "key is not a shown option";
    }
    const std::vector<std::string> entries = Split(r.corretta, ';');
    if (r.tipo == "RMTT") {
        std::set<int> picked;
        for (const std::string& e : entries) {
            const int n = SmallNumber(e);
            if (n < 1 || n > shown || !picked.insert(n).second) {
                return "key entry «" + e + "» is not a new shown option";
            }
        }
        // Every option right would make the page a give-away.
        return static_cast<int>(picked.size()) < shown ? "" : "every option is right";
    }
    // Matching pages: the page takes an entry off the key for each left item whose link equals it, so the
    // key must name each left item exactly once, linked to a right item that exists.
    const int lastRight = r.tipo == "CTT44" ? 8 : 6;
    if (entries.size() != 4) {
        return "key does not link four left items";
    }
    std::set<int> lefts;
    std::map<int, int> rights;
    for (const std::string& e : entries) {
        const std::vector<std::string> ends = Split(e, ',');
        const int left = ends.size() == 2 ? SmallNumber(ends[0]) : -1;
        const int right = ends.size() == 2 ? SmallNumber(ends[1]) : -1;
        if (left < 1 || left > 4 || right < 5 || right > lastRight || !lefts.insert(left).second) {
            return "key entry «" + e + "» is not a new left item linked to a right item";
        }
        ++rights[right];
    }
    if (static_cast<int>(rights.size()) != lastRight - 4) {
        return "a right item is never linked";
    }
    return "";
}

struct SheetCase {
    const char* name;
    int years;
};

void PrintTo(const SheetCase& c, std::ostream* os) {
    *os << c.name;
}

class SheetTable : public ::testing::TestWithParam<SheetCase> {
  protected:
    const Sheets& S() const { return LoadedSheets(GetParam().name, GetParam().years); }
};

using SheetKey = std::tuple<std::string, std::string, std::string, std::string>;

SheetKey KeyOf(const Quesiti::Riga& r) {
    return {r.anno, r.materia, r.argomento, r.scheda};
}

TEST_P(SheetTable, LoadsEveryQuestionWithoutALogLine) {
    EXPECT_TRUE(S().log.empty()) << S().log.front();
    EXPECT_EQ(S().rows.size() + 1, Split(S().file, '\n').size());
}

TEST_P(SheetTable, EveryRowHasAYearAndSubjectThePickerOffers) {
    for (const auto& r : S().rows) {
        // The picker keeps rows whose anno equals its year index + 1 in decimal, so "I" or "01" is never
        // shown.
        const int year = SmallNumber(r.anno);
        EXPECT_TRUE(year >= 1 && year <= GetParam().years && r.anno == std::to_string(year))
            << r.id_quesito << ": anno «" << r.anno << "»";
        EXPECT_NE(std::find(kSubjects.begin(), kSubjects.end(), r.materia), kSubjects.end())
            << r.id_quesito << ": materia «" << r.materia << "»";
        EXPECT_FALSE(r.argomento.empty() || r.scheda.empty() || r.descrizione.empty() || r.domanda.empty())
            << r.id_quesito;
    }
}

TEST_P(SheetTable, EveryAnswerKeyFitsItsTypeAndTheShownOptions) {
    for (const auto& r : S().rows) {
        EXPECT_EQ(KeyProblem(r), "") << r.id_quesito << " (" << r.tipo << "): " << r.domanda;
    }
}

TEST_P(SheetTable, EverySheetHasOneDescriptionAndFiveToTenQuestions) {
    std::map<SheetKey, std::set<std::string>> descriptions;
    std::map<SheetKey, int> questions;
    std::set<std::string> ids;
    for (const auto& r : S().rows) {
        // The quiz selects a sheet's rows without looking at the description, so a second description would
        // list the same sheet twice in the picker.
        descriptions[KeyOf(r)].insert(r.descrizione);
        ++questions[KeyOf(r)];
        EXPECT_TRUE(ids.insert(r.id_quesito).second) << "repeated id_quesito " << r.id_quesito;
    }
    for (const auto& [key, n] : questions) {
        const std::string where = std::get<1>(key) + " " + std::get<0>(key) + " " + std::get<2>(key);
        EXPECT_EQ(descriptions[key].size(), 1u) << where;
        EXPECT_GE(n, 5) << where;
        EXPECT_LE(n, 10) << where;
    }
}

TEST_P(SheetTable, EverySubjectHasASheetInEveryYear) {
    std::set<std::pair<std::string, std::string>> covered;
    for (const auto& r : S().rows) {
        covered.insert({r.materia, r.anno});
    }
    for (const std::string& materia : kSubjects) {
        for (int year = 1; year <= GetParam().years; ++year) {
            EXPECT_TRUE(covered.count({materia, std::to_string(year)})) << materia << " year " << year;
        }
    }
}

TEST_P(SheetTable, EveryPictureAndTopicBackgroundIsInTheManifest) {
    const std::string manifest = ReadManifest();
    const std::string base = "`Immagini/DisciplineScolastiche/Schede/";
    auto listed = [&](const std::string& name) {
        return manifest.find(base + name + "`") != std::string::npos;
    };
    for (const auto& r : S().rows) {
        std::vector<std::string> pictures;
        if (r.tipo == "SMIT") {
            pictures = {r.img_domanda};
        } else if (r.tipo == "SMTI") {
            const auto a = Answers(r);
            pictures.assign(a.begin(), a.begin() + ShownOptions(r));
        } else if (r.tipo == "CTI42") {
            pictures = {r.ris5, r.ris6};
        }
        for (const std::string& p : pictures) {
            // Resource paths never leave the assets folder and carry no extension (the loader adds none).
            const bool safe = !p.empty() && p.front() != '/' && p.find("..") == std::string::npos &&
                              p.find("//") == std::string::npos && p.find('\\') == std::string::npos &&
                              p.find('.') == std::string::npos;
            EXPECT_TRUE(safe) << r.id_quesito << ": «" << p << "»";
            EXPECT_TRUE(listed(p)) << r.id_quesito << ": «" << p << "» is missing from the picture manifest";
        }
        EXPECT_TRUE(listed("Sfondi/" + r.argomento)) << "background of «" << r.argomento << "»";
        EXPECT_EQ(r.argomento.find('/'), std::string::npos) << "a topic names a background file";
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, SheetTable,
                         ::testing::Values(SheetCase{"QuesitiSchedeDidattichePrimaria", 5},
                                           SheetCase{"QuesitiSchedeDidatticheSecondaria", 3}),
                         [](const ::testing::TestParamInfo<SheetCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(SheetTables, TogetherUseAllEightQuestionTypes) {
    std::set<std::string> used;
    for (const auto& [name, years] : {std::pair{"QuesitiSchedeDidattichePrimaria", 5},
                                      std::pair{"QuesitiSchedeDidatticheSecondaria", 3}}) {
        for (const auto& r : LoadedSheets(name, years).rows) {
            used.insert(r.tipo);
        }
    }
    EXPECT_EQ(used, std::set<std::string>(kTypes.begin(), kTypes.end()));
}

TEST(SheetTables, MenuSheetCountEqualsTheNumberOfSheetsOfEachSubject) {
    // The school-subjects menu counts distinct descriptions per subject in each table and adds the two.
    for (const std::string& materia : kSubjects) {
        int counted = 0;
        std::set<SheetKey> sheets;
        for (const auto& [name, years] : {std::pair{"QuesitiSchedeDidattichePrimaria", 5},
                                          std::pair{"QuesitiSchedeDidatticheSecondaria", 3}}) {
            std::set<std::string> descriptions;
            for (const auto& r : LoadedSheets(name, years).rows) {
                if (r.materia == materia) {
                    descriptions.insert(r.descrizione);
                    sheets.insert({std::string(name) + r.anno, r.materia, r.argomento, r.scheda});
                }
            }
            counted += static_cast<int>(descriptions.size());
        }
        EXPECT_EQ(counted, static_cast<int>(sheets.size())) << materia;
    }
}

} // namespace
} // namespace nubio
