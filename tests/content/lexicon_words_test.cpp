// The shipped lexicon against the word filter of scripts/lexicon/filtro/ and the classes of tricky words.
#include "shell/content/tabella.h"
#include "shell/content/table_assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace nubio {
namespace {

// Entries of one filter file: one a line, "#" starts a comment, blanks trimmed.
std::set<std::string> ReadList(const std::string& name) {
    std::ifstream in(std::filesystem::path(NUBIO_LEXICON_FILTER_DIR) / name);
    EXPECT_TRUE(in.good()) << name;
    std::set<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        const auto b = line.find_first_not_of(" \t\r");
        if (b == std::string::npos) {
            continue;
        }
        out.insert(line.substr(b, line.find_last_not_of(" \t\r") - b + 1));
    }
    return out;
}

// The words never shown to a child, as the generator reads them: both lists, less the kept words;
// "stem*" stands for every word beginning with stem.
struct Filter {
    std::set<std::string> exact;
    std::vector<std::string> prefixes;
    std::set<std::string> vulgar; // the naughty-words list alone, less the kept words

    Filter() {
        auto upstream = ReadList("naughty_words_it.txt");
        auto ours = ReadList("escluse.txt");
        const auto kept = ReadList("ammesse.txt");
        for (const auto& k : kept) {
            EXPECT_TRUE(upstream.count(k)) << k << " is kept but not on the upstream list";
            upstream.erase(k);
        }
        vulgar = upstream;
        for (const auto& e : ours) {
            EXPECT_FALSE(kept.count(e)) << e << " is both left out and kept";
            upstream.insert(e);
        }
        for (const auto& e : upstream) {
            if (e.back() == '*') {
                prefixes.push_back(e.substr(0, e.size() - 1));
            } else {
                exact.insert(e);
            }
        }
    }

    // The entry that leaves the word out, if any.
    std::optional<std::string> Blocks(const std::string& w) const {
        if (exact.count(w)) {
            return w;
        }
        for (const auto& p : prefixes) {
            if (w.rfind(p, 0) == 0) {
                return p + "*";
            }
        }
        return std::nullopt;
    }
};

const Tabella& Shipped() {
    static const Tabella t = [] {
        Tabella tab;
        const auto text = TableAssets::Read("Tabella", NUBIO_TABLES_DIR);
        EXPECT_TRUE(text.ok()) << text.error;
        tab.Load(text.text);
        return tab;
    }();
    return t;
}

TEST(LexiconFilter, TheFilterCatchesTheWordsTeachersFound) {
    const Filter f;
    for (const char* w : {"pisciare", "sgualdrina", "fottuto", "prostituta", "drogato", "cagare", "cazzata",
                          "stronzo", "ritardato", "uccidere", "cocaina"}) {
        EXPECT_TRUE(f.Blocks(w)) << w;
    }
    // Kept for their everyday sense, and not caught by a stem either.
    for (const char* w :
         {"pesce", "regina", "pompa", "palla", "cazzuola", "zoccolo", "calcolo", "scopa", "sedere"}) {
        EXPECT_FALSE(f.Blocks(w)) << w << " caught by " << f.Blocks(w).value_or("");
    }
}

TEST(LexiconFilter, NoWordOfTheFilterIsInTheShippedTable) {
    const Filter f;
    for (const Tabella::Riga& r : Shipped().GetRowList()) {
        for (const std::string* w : {&r.parola, &r.lemma, &r.senza_doppia}) {
            EXPECT_FALSE(f.Blocks(*w)) << *w << " left out by " << f.Blocks(*w).value_or("");
        }
    }
}

// Words of a text, split at every character that is not a letter (bytes of UTF-8 letters count as letters).
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    for (unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80) {
            cur += static_cast<char>(c);
        } else if (!cur.empty()) {
            out.push_back(cur);
            cur.clear();
        }
    }
    if (!cur.empty()) {
        out.push_back(cur);
    }
    return out;
}

TEST(LexiconFilter, NoVulgarWordInTheOtherTables) {
    // Sentences, passages and questions may tell of a war or a wicked character, but never use a vulgar word.
    // Capitalised names ("Troia", the city) are not the vulgar word.
    const Filter f;
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(NUBIO_TABLES_DIR)) {
        const std::string n = e.path().stem().string();
        // The forms list is never shown: made-up words are only checked against it.
        if (e.path().extension() == ".txt" && n != "Tabella" && n != "Sillabe" && n != "Forme") {
            names.push_back(n);
        }
    }
    ASSERT_GE(names.size(), 15u);
    for (const auto& n : names) {
        const auto text = TableAssets::Read(n, NUBIO_TABLES_DIR);
        ASSERT_TRUE(text.ok()) << text.error;
        for (const auto& w : Words(text.text)) {
            EXPECT_FALSE(f.vulgar.count(w)) << n << ": " << w;
        }
    }
}

const Tabella::Riga* Find(const std::string& word) {
    for (const Tabella::Riga& r : Shipped().GetRowList()) {
        if (r.parola == word) {
            return &r;
        }
    }
    return nullptr;
}

TEST(LexiconClasses, TrickyWordsHaveTheClassATeacherExpects) {
    // An empty class: the word is not a base form (a feminine or shortened form) and has no row.
    const std::map<std::string, std::string> cases = {
        {"allergico", "aggettivo"},
        {"sovietico", "aggettivo"},
        {"impossibile", "aggettivo"},
        {"amaro", "aggettivo"},
        {"minore", "aggettivo"},
        {"piccolo", "aggettivo"},
        {"sessanta", "aggettivo"},
        {"quattordici", "aggettivo"},
        {"pile", "nome"},
        {"amico", "nome"},
        {"piatto", "nome"},
        {"animale", "nome"},
        {"nuvola", "nome"},
        {"formica", "nome"},
        {"contenitore", "nome"},
        {"parlare", "verbo"},
        {"nascere", "verbo"},
        {"presto", "avverbio"},
        {"grazie", "interiezione"},
        {"allergica", ""},
        {"ricca", ""},
        {"fantastica", ""},
        {"nona", ""},
        {"bianca", ""},
        {"bel", ""},
        {"corre", ""},
    };
    for (const auto& [word, klass] : cases) {
        const Tabella::Riga* r = Find(word);
        if (klass.empty()) {
            EXPECT_EQ(r, nullptr) << word << " is not a base form";
        } else {
            ASSERT_NE(r, nullptr) << word;
            EXPECT_EQ(r->classe_grammaticale, klass) << word;
            EXPECT_EQ(r->lemma, word);
        }
    }
}

} // namespace
} // namespace nubio
