// Checks the three shipped sentence tables: the sentence corrector's sentences and the two analysis tables.
// They must load through the real table classes with no row left out and no diagnostic line, give the
// corrector enough sentences for every error type (counted with the corrector's own candidate rules), and
// carry analysis strings that use only the exercise's codes and add up to the words of their sentence.
#include "grammar/analisi/struttura_analisi.h"
#include "grammar/estrazione.h"
#include "grammar/generatore_errori.h"
#include "shell/content/frasi.h"
#include "shell/content/frasi_analisi_grammaticale_logica.h"
#include "shell/content/frasi_analisi_periodo.h"
#include "shell/content/table_assets.h"
#include "shell/platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {
namespace {

// Collects the log lines of a table instead of writing them to stderr.
struct LogLines {
    std::vector<std::string> lines;
    TableLog sink() {
        return [this](std::string s) { lines.push_back(std::move(s)); };
    }
};

std::string ReadTable(std::string_view name) {
    const TableAssets::Text t = TableAssets::Read(name, NUBIO_TABLES_DIR);
    EXPECT_TRUE(t.ok()) << t.error;
    return t.text;
}

std::vector<std::string> SplitAt(std::string_view s, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = s.find(sep, start)) != std::string_view::npos; start = at + 1) {
        parts.emplace_back(s.substr(start, at - start));
    }
    parts.emplace_back(s.substr(start));
    return parts;
}

// UTF-8 to UTF-16, as the corrector sees its texts; an invalid sequence fails the calling test.
std::u16string Utf16(std::string_view s) {
    std::u16string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int extra = b < 0x80           ? 0
                          : (b >> 5) == 0x6  ? 1
                          : (b >> 4) == 0xE  ? 2
                          : (b >> 3) == 0x1E ? 3
                                             : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
            ADD_FAILURE() << "invalid UTF-8 in: " << s;
            return out;
        }
        char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((c >> 6) != 0x2) {
                ADD_FAILURE() << "invalid UTF-8 in: " << s;
                return out;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        i += static_cast<std::size_t>(extra) + 1;
        if (cp > 0xFFFF) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

constexpr char16_t kApostrofo = u'\u2019';

// The letters a sentence may use. With only these, ASCII case changes give the same results as the
// corrector's Unicode ones on every letter its rules look at.
bool IsAllowedLetter(char16_t c) {
    static const std::u16string accented = u"àèéìòùÀÈÉÌÒÙ";
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || accented.find(c) != std::u16string::npos;
}

bool IsUpperLetter(char16_t c) {
    return (c >= u'A' && c <= u'Z') || std::u16string_view(u"ÀÈÉÌÒÙ").find(c) != std::u16string_view::npos;
}

bool IsAllowedChar(char16_t c) {
    return IsAllowedLetter(c) || c == u' ' || c == kApostrofo ||
           std::u16string_view(u".,;:!?").find(c) != std::u16string_view::npos;
}

// One error type of the corrector: its content and type values and its option text.
struct ErrorType {
    int content;
    int type;
    const char* name;
};

// Shows the option text in test failures instead of the object's bytes.
void PrintTo(const ErrorType& t, std::ostream* os) {
    *os << t.name;
}

constexpr ErrorType kOmissione{0, 0, "Omissione"};
constexpr ErrorType kApostrofoType{1, 1, "Apostrofo"};
constexpr ErrorType kDoppie{2, 1, "Doppie"};

const std::vector<ErrorType> kErrorTypes = {
    kOmissione,
    {0, 1, "Sostituzione"},
    {0, 2, "Trasposizione"},
    {0, 3, "Aggiunta"},
    {0, 4, "Inversione"},
    {0, 5, "Digrammi"},
    {0, 6, "Trigrammi"},
    {1, 0, "Scambio grafema omofono"},
    kApostrofoType,
    {1, 2, "H in eccesso"},
    {1, 3, "H mancanti"},
    {2, 0, "Accento"},
    kDoppie,
};

// The corrector's choices for one error type, one error per sentence (letter-pair fields empty).
ImpostazioniErrori Settings(const ErrorType& t, std::string letter) {
    ImpostazioniErrori i;
    i.contenuto = t.content;
    i.tipoErrore = t.type;
    i.letteraDoppia = std::move(letter);
    return i;
}

// The words the corrector's eligibility test counts in the sentence for the type.
std::vector<std::string> Candidates(const std::string& frase, const ErrorType& t,
                                    std::string letter = "Qualsiasi") {
    SeededRandomSource random(1);
    return GeneratoreErrori(NuovaEstrazione(random)).ParoleContate(frase, Settings(t, std::move(letter)));
}

// A sentence that can really be given one error of the type: a candidate the replacement finds.
bool TakesAnError(const std::string& frase, const ErrorType& t) {
    SeededRandomSource random(1);
    return GeneratoreErrori(NuovaEstrazione(random)).GeneraFrase(frase, Settings(t, "Qualsiasi")).has_value();
}

struct Sentences {
    std::string file;
    std::vector<std::string> log;
    std::vector<std::string> frasi;
};

Sentences LoadFrasi() {
    Sentences s;
    s.file = ReadTable("Frasi");
    Frasi table("Frasi", [&s](std::string line) { s.log.push_back(std::move(line)); });
    table.Load(s.file);
    for (const Frasi::Riga& r : table.GetRowList()) {
        s.frasi.push_back(r.frase);
    }
    return s;
}

const Sentences& Corrector() {
    static const Sentences s = LoadFrasi();
    return s;
}

TEST(FrasiTable, LoadsEveryLineAsASentenceWithoutDiagnostics) {
    const Sentences& s = Corrector();
    EXPECT_TRUE(s.log.empty()) << s.log.front();
    EXPECT_EQ(s.frasi.size(), SplitAt(s.file, '\n').size());
    EXPECT_GE(s.frasi.size(), 600u);
}

// The examples of the corrector's rules that the counts below depend on.
TEST(FrasiEligibility, CountsCandidatesByTheCorrectorsRules) {
    struct Case {
        std::string frase;
        ErrorType type;
        std::string letter;
        std::vector<std::string> candidates;
        bool takesAnError;
    };
    const std::vector<Case> cases = {
        {"La bambina gioca.", kOmissione, "Qualsiasi", {"bambina", "gioca."}, true},
        {"Il sole è caldo.", kOmissione, "Qualsiasi", {"sole", "caldo."}, true},
        {"Va a casa.", kOmissione, "Qualsiasi", {"casa."}, false},
        // An elided word is joined to the next for every type: "l’acqua" is the candidate.
        {"Quando arriva l’ acqua, bevo.", {1, 0, ""}, "Qualsiasi", {"l’acqua"}, true},
        {"Porto l’ ombrello e l’ astuccio.",
         kApostrofoType,
         "Qualsiasi",
         {"l’ombrello", "l’astuccio."},
         true},
        {"Ho fame e Anna ha sete!", {1, 3, ""}, "Qualsiasi", {"Ho", "ha"}, true},
        {"O vado a cena o resto.", {1, 2, ""}, "Qualsiasi", {"O", "a", "cena", "o"}, true},
        {"Chiara chiude la chiesa.", {0, 6, ""}, "Qualsiasi", {"chiude", "chiesa."}, true},
        {"La città è bella.", {2, 0, ""}, "Qualsiasi", {"città"}, true},
        {"La mamma è buona.", kDoppie, "Qualsiasi", {"mamma"}, true},
        {"Tetto e gatto.", kDoppie, "T", {"Tetto", "gatto."}, true},
        {"Lloyd dell’ anno.", kDoppie, "L", {}, false},
    };
    for (const Case& c : cases) {
        const std::string name(c.type.name);
        SCOPED_TRACE(name);
        EXPECT_EQ(Candidates(c.frase, c.type, c.letter), c.candidates);
        if (c.letter == "Qualsiasi") {
            EXPECT_EQ(TakesAnError(c.frase, c.type), c.takesAnError);
        }
    }
}

class FrasiEligibility : public ::testing::TestWithParam<ErrorType> {};

TEST_P(FrasiEligibility, EveryErrorTypeHasEnoughSentences) {
    const ErrorType& t = GetParam();
    const std::vector<std::string>& frasi = Corrector().frasi;
    const auto eligible = std::count_if(frasi.begin(), frasi.end(),
                                        [&](const std::string& f) { return !Candidates(f, t).empty(); });
    const auto changeable =
        std::count_if(frasi.begin(), frasi.end(), [&](const std::string& f) { return TakesAnError(f, t); });
    RecordProperty("eligible", static_cast<int>(eligible));
    RecordProperty("changeable", static_cast<int>(changeable));
    EXPECT_GE(eligible, 99) << t.name;
    // A sentence whose only candidate is its last word with the full stop would be shown unchanged.
    EXPECT_GE(changeable, 99) << t.name;
}

INSTANTIATE_TEST_SUITE_P(ErrorTypes, FrasiEligibility, ::testing::ValuesIn(kErrorTypes),
                         [](const ::testing::TestParamInfo<ErrorType>& info) {
                             std::string n = info.param.name;
                             std::erase(n, ' ');
                             return n;
                         });

// Two-letter codes of each kind of analysis, as the exercise's element tables list them.
const std::set<std::string> kGrammaticale = {"ag", "ar", "av", "cg", "no", "pp", "pr", "ve"};
const std::set<std::string> kLogica = {"cc", "cu", "cf", "cl", "cz", "cm",
                                       "cs", "cq", "ct", "co", "pe", "so"};
const std::set<std::string> kPeriodo = {"pp", "sc", "sn", "sz", "so", "sr", "ss", "st"};

// What is wrong with an analysis string for its code table (empty when it is well formed).
std::string StructureProblem(const std::string& s, const std::set<std::string>& codes) {
    if (s.empty() || s.size() % 3 != 0) {
        return "length is not a multiple of 3";
    }
    for (std::size_t i = 0; i < s.size(); i += 3) {
        if (!codes.contains(s.substr(i, 2))) {
            return "code " + s.substr(i, 2) + " is not in the code table";
        }
        // A 0 would make an empty chunk that the child cannot see but must select.
        if (s[i + 2] < '1' || s[i + 2] > '9') {
            return "group " + s.substr(i, 3) + " has no word count from 1 to 9";
        }
    }
    return {};
}

// The analysis's words: an elided word written joined to the next ("l’albero") counts as one of its own.
int Words(const std::string& frase) {
    return static_cast<int>(analisi::Parole(frase).size());
}

// One analysis column of a loaded table.
struct Analysis {
    std::string name;
    const std::set<std::string>* codes;
    std::vector<std::string> strutture;
    std::function<int(std::string_view)> sum;
};

// A loaded analysis table: its sentences, ids and analysis columns.
struct AnalysisTable {
    std::string asset;
    std::string header;
    std::size_t minRows = 0;
    std::string file;
    std::vector<std::string> log;
    std::vector<std::string> ids;
    std::vector<std::string> frasi;
    std::vector<Analysis> analyses;
};

AnalysisTable LoadGrammaticaleLogica() {
    AnalysisTable t;
    t.asset = "FrasiAnalisiGrammaticaleLogica";
    t.header = "id|frase|strutturaAnalisiGrammaticale|strutturaAnalisiLogica";
    t.minRows = 150;
    t.file = ReadTable(t.asset);
    FrasiAnalisiGrammaticaleLogica table(t.asset,
                                         [&t](std::string line) { t.log.push_back(std::move(line)); });
    table.Load(t.file);
    Analysis g{"grammaticale", &kGrammaticale, {}, &FrasiAnalisiGrammaticaleLogica::CalculateSum};
    Analysis l{"logica", &kLogica, {}, &FrasiAnalisiGrammaticaleLogica::CalculateSum};
    for (const auto& r : table.GetRowList()) {
        t.ids.push_back(r.id);
        t.frasi.push_back(r.frase);
        g.strutture.push_back(r.strutturaAnalisiGrammaticale);
        l.strutture.push_back(r.strutturaAnalisiLogica);
    }
    t.analyses = {g, l};
    return t;
}

AnalysisTable LoadPeriodo() {
    AnalysisTable t;
    t.asset = "FrasiAnalisiDelPeriodo";
    t.header = "id|frase|struttura";
    t.minRows = 100;
    t.file = ReadTable(t.asset);
    FrasiAnalisiPeriodo table(t.asset, [&t](std::string line) { t.log.push_back(std::move(line)); });
    table.Load(t.file);
    Analysis p{"periodo", &kPeriodo, {}, &FrasiAnalisiPeriodo::CalculateSum};
    for (const auto& r : table.GetRowList()) {
        t.ids.push_back(r.id);
        t.frasi.push_back(r.frase);
        p.strutture.push_back(r.struttura);
    }
    t.analyses = {p};
    return t;
}

class AnalysisTables : public ::testing::TestWithParam<AnalysisTable (*)()> {};

TEST_P(AnalysisTables, LoadEveryRowWithoutDiagnostics) {
    const AnalysisTable t = GetParam()();
    const std::vector<std::string> lines = SplitAt(t.file, '\n');
    EXPECT_EQ(lines.front(), t.header);
    EXPECT_EQ(t.frasi.size(), lines.size() - 1) << "rows left out of " << t.asset;
    EXPECT_GE(t.frasi.size(), t.minRows);
    EXPECT_TRUE(t.log.empty()) << t.log.front();
}

TEST_P(AnalysisTables, EveryStructureIsWellFormedAndAddsUpToTheWords) {
    const AnalysisTable t = GetParam()();
    for (const Analysis& a : t.analyses) {
        for (std::size_t i = 0; i < t.frasi.size(); ++i) {
            const std::string& s = a.strutture[i];
            EXPECT_EQ(StructureProblem(s, *a.codes), "") << t.asset << " " << a.name << " id " << t.ids[i];
            EXPECT_EQ(a.sum(s), Words(t.frasi[i]))
                << t.asset << " " << a.name << " id " << t.ids[i] << ": " << t.frasi[i];
        }
    }
}

TEST_P(AnalysisTables, IdsAndSentencesAreUnique) {
    // The exercise finds a sentence's structure by its text, so a repeated text would get the first one's.
    const AnalysisTable t = GetParam()();
    EXPECT_EQ(std::set<std::string>(t.ids.begin(), t.ids.end()).size(), t.ids.size());
    EXPECT_EQ(std::set<std::string>(t.frasi.begin(), t.frasi.end()).size(), t.frasi.size());
}

TEST_P(AnalysisTables, EveryCodeIsAskedInSeveralSentences) {
    const AnalysisTable t = GetParam()();
    for (const Analysis& a : t.analyses) {
        std::map<std::string, int> sentencesWith;
        for (const std::string& s : a.strutture) {
            std::set<std::string> codes;
            for (std::size_t i = 0; i + 3 <= s.size(); i += 3) {
                codes.insert(s.substr(i, 2));
            }
            for (const std::string& c : codes) {
                ++sentencesWith[c];
            }
        }
        for (const std::string& c : *a.codes) {
            EXPECT_GE(sentencesWith[c], 5) << t.asset << " " << a.name << " code " << c;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, AnalysisTables, ::testing::Values(&LoadGrammaticaleLogica, &LoadPeriodo),
                         [](const ::testing::TestParamInfo<AnalysisTable (*)()>& info) {
                             return std::string(info.index == 0 ? "GrammaticaleLogica" : "Periodo");
                         });

// What the three tables share: plain lines the reader takes as they are, and sentences in one form.
struct SentenceFile {
    const char* asset;
    std::function<std::vector<std::string>()> frasi;
};

void PrintTo(const SentenceFile& f, std::ostream* os) {
    *os << f.asset;
}

class SentenceFiles : public ::testing::TestWithParam<SentenceFile> {};

TEST_P(SentenceFiles, AreOnePlainLinePerRow) {
    const std::string file = ReadTable(GetParam().asset);
    ASSERT_FALSE(file.empty());
    EXPECT_NE(file.substr(0, 3), "\xEF\xBB\xBF") << "byte-order mark";
    EXPECT_EQ(file.find('\r'), std::string::npos) << "CR line ends";
    EXPECT_NE(file.back(), '\n') << "trailing empty line";
    // A double quote would start a quoted field and swallow the following lines.
    EXPECT_EQ(file.find('"'), std::string::npos);
    for (const std::string& line : SplitAt(file, '\n')) {
        EXPECT_FALSE(line.empty()) << "blank line in " << GetParam().asset;
    }
}

TEST_P(SentenceFiles, SentencesAreWrittenInOneForm) {
    for (const std::string& frase : GetParam().frasi()) {
        SCOPED_TRACE(frase);
        const std::u16string f = Utf16(frase);
        ASSERT_FALSE(f.empty());
        EXPECT_TRUE(IsUpperLetter(f.front())) << "starts with a capital letter";
        EXPECT_TRUE(std::u16string_view(u".!?").find(f.back()) != std::u16string_view::npos)
            << "ends a sentence";
        EXPECT_TRUE(std::all_of(f.begin(), f.end(), IsAllowedChar)) << "only letters, spaces and punctuation";
        EXPECT_EQ(f.find(u"  "), std::u16string::npos);
        for (std::size_t i = 0; i < f.size(); ++i) {
            if (f[i] == kApostrofo) {
                // "l’albero": an elided word is written joined to the next, never split by a blank.
                EXPECT_TRUE(i > 0 && IsAllowedLetter(f[i - 1])) << "apostrophe after a letter";
                EXPECT_FALSE(i + 1 < f.size() && f[i + 1] == u' ') << "apostrophe followed by a space";
                EXPECT_TRUE(i + 1 < f.size() && IsAllowedLetter(f[i + 1])) << "apostrophe joined to a word";
            }
        }
    }
}

// No shipped table splits an elided word from the next: sentences, passages and questions alike.
TEST(ShippedTables, NoApostropheIsFollowedByASpace) {
    int tabelle = 0;
    for (const auto& voce : std::filesystem::directory_iterator(NUBIO_TABLES_DIR)) {
        if (voce.path().extension() != ".txt")
            continue;
        ++tabelle;
        std::ifstream in(voce.path(), std::ios::binary);
        std::string riga;
        for (int n = 1; std::getline(in, riga); ++n)
            EXPECT_EQ(riga.find("\u2019 "), std::string::npos)
                << voce.path().filename() << " line " << n << ": " << riga;
    }
    EXPECT_GE(tabelle, 21);
}

std::vector<std::string> CorrectorTexts() {
    return Corrector().frasi;
}
std::vector<std::string> GrammaticaleLogicaTexts() {
    return LoadGrammaticaleLogica().frasi;
}
std::vector<std::string> PeriodoTexts() {
    return LoadPeriodo().frasi;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, SentenceFiles,
    ::testing::Values(SentenceFile{"Frasi", &CorrectorTexts},
                      SentenceFile{"FrasiAnalisiGrammaticaleLogica", &GrammaticaleLogicaTexts},
                      SentenceFile{"FrasiAnalisiDelPeriodo", &PeriodoTexts}),
    [](const ::testing::TestParamInfo<SentenceFile>& info) { return std::string(info.param.asset); });

} // namespace
} // namespace nubio
