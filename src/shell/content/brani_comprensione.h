#pragma once

#include "shell/content/content_table.h"
#include "shell/content/random_id.h"

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

// The passages of reading comprehension (asset "BraniComprensione"), each with its questions.
class BraniComprensione : public ContentTable {
  public:
    // One passage; its questions come from groups of six columns after the title and the text.
    struct Brano {
        // One four-answer question.
        struct Domanda {
            // A new question gets a new random id (36 characters); copies keep theirs.
            Domanda() : id(NewRandomId()) {}
            std::string id;
            std::string testo;
            std::string a, b, c, d;
            std::string corretta; // the text of the right answer
        };
        std::string titolo;
        std::string testo;
        std::vector<Domanda> listaDomande;
    };

    // Columns a data row must carry, and the width of one question group.
    static constexpr std::size_t kColumns = 2;
    static constexpr std::size_t kGroupWidth = 6;

    // Creates an empty table; name is used in the log lines.
    explicit BraniComprensione(std::string name = "BraniComprensione", TableLog log = {});

    // Empties the passage list (the same list object stays) and fills it; an incomplete question group is
    // logged and left out, the passage and its complete questions are kept.
    void Load(std::string_view text);
    // The table as text in its own '|' format, which Load reads back to the same passages (the question ids
    // aside): a header with one question group per question of the longest passage, then one row per
    // passage.
    std::string Testo() const;
    // The shared passage list itself.
    std::vector<Brano>& GetBranoList() { return branoList; }
    const std::vector<Brano>& GetBranoList() const { return branoList; }
    // The number of passages.
    int NumRows() const { return static_cast<int>(branoList.size()); }
    // The passage at i (from 0), or nullptr when i is outside the list.
    Brano* GetAt(int i);
    const Brano* GetAt(int i) const;

  private:
    std::vector<Brano> branoList;
};

} // namespace nubio
