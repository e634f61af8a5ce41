#pragma once

#include "shell/content/content_table.h"
#include "shell/content/random_id.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

// One passage with its multiple-choice questions.
struct BranoConDomande {
    // One question with three or four answers (d stays empty where the table has three).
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

// The passage tables: each row a title, a text, then one group of columns per question (its text, its
// answers, the right answer). The storyteller's questions have three answers, comprehension's four.
class TabellaBrani : public RowTable<BranoConDomande> {
  public:
    using Brano = BranoConDomande;

    // Columns a data row must carry.
    static constexpr std::size_t kColumns = 2;

    // An empty table whose questions have risposte answers (3 or 4); name is used in the log lines.
    TabellaBrani(std::string name, TableLog log, std::size_t risposte);

    // Empties the passage list (the same list object stays) and fills it; an incomplete question group is
    // logged and left out, the passage and its complete questions are kept.
    void Load(std::string_view text);
    // The shared passage list itself.
    std::vector<Brano>& GetBranoList() { return rowList; }
    const std::vector<Brano>& GetBranoList() const { return rowList; }

    // The width of one question group: its text, the answers and the right one.
    std::size_t GroupWidth() const { return risposte_ + 2; }

  private:
    std::size_t risposte_;
};

} // namespace nubio
