#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

// The Italian word forms the sentence corrector knows (assets/lessico/FormeParole.txt: one lower-case form a
// line, in code-point order; only looked up, never shown): every form of a word, so "pomeriggi" and "gioca"
// are words. Read once per process.
class LessicoForme {
  public:
    // The forms of a text laid out as the asset is (lines in code-point order; a line out of order, an
    // empty line or a carriage return is set right, so any text gives a sound lexicon).
    explicit LessicoForme(std::string testo = {});

    // The shipped forms, read on first use from the tables folder. When the file cannot be read the lexicon
    // is empty (one log line) and every word counts as unknown: the errors are then drawn as before.
    static const LessicoForme& Condiviso();
    // The file the shipped forms are read from.
    static std::filesystem::path Percorso();

    // True when the word, lower-cased, is a form of the lexicon. Marks before or after the letters (a full
    // stop, quotes, a semicolon) are not part of the word.
    bool Contiene(std::u32string_view parola) const;
    // The number of forms.
    std::size_t Dimensione() const { return forme_.size(); }

  private:
    std::string testo_;
    std::vector<std::string_view> forme_;
};

} // namespace nubio
