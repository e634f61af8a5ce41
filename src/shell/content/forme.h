#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

// Every written form of Italian words the lexicon knows of, inflected ones included ("mise", "nervi",
// "volsi"): the file "Forme.txt" beside the content tables, one form a line in lower case. Made-up words are
// checked against it, since a base-form table alone would let "scavi" pass for a non-word.
class Forme {
  public:
    // The forms of a text, one a line (order and blank lines do not matter; "\r" is dropped).
    explicit Forme(std::string testo);

    bool Contiene(std::string_view forma) const;
    std::size_t Numero() const { return forme_.size(); }

    // The shipped list, read once (the first call reads the file; later calls, from any thread, share it).
    // A missing file gives an empty list and the reason in Errore().
    static std::shared_ptr<const Forme> Condivise();
    // Reads a list from a file; an empty list and the reason when it cannot be read.
    static std::shared_ptr<const Forme> DaFile(const std::filesystem::path& percorso);
    const std::string& Errore() const { return errore_; }

  private:
    std::string testo_;
    std::vector<std::string_view> forme_; // sorted, into testo_
    std::string errore_;
};

} // namespace nubio
