#pragma once

#include "shell/content/content_table.h"
#include "shell/content/table_shuffle.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

// One word; every field is text as in the file (numbers as decimal text).
struct RigaTabella {
    std::string frequenza;           // "alta", "media", "bassa"
    std::string classe_grammaticale; // "nome", "verbo", "aggettivo", ...
    std::string lemma;
    std::string parola;
    std::string fonologia;         // phonological transcription, one character per phoneme
    std::string struttura_sillabe; // the syllables joined by "-"
    std::string senza_doppia;      // the word with its doubled consonant made single; empty when none
    std::string numero_lettere;
    std::string numero_sillabe;
    std::string accento_tonico; // "tronca", "piana", "sdrucciola", "bisdrucciola"
    std::string accento;        // "sì" when the word carries a written accent, else "no"
    std::string struttura_ortografica;
    std::string I_sillaba, II_sillaba, III_sillaba, IV_sillaba, V_sillaba, VI_sillaba, VII_sillaba,
        VIII_sillaba;
    std::string ortografia_I_sillaba, ortografia_II_sillaba, ortografia_III_sillaba, ortografia_IV_sillaba,
        ortografia_V_sillaba, ortografia_VI_sillaba, ortografia_VII_sillaba, ortografia_VIII_sillaba;
};

// The word lexicon (asset "Tabella"): one row per word with its syllables, structures and filters.
class Tabella : public RowTable<RigaTabella> {
  public:
    // Its rows, under the name the screens use.
    using Riga = RigaTabella;

    // A minimal pair: prima is the form without the doubled consonant (or with the first phoneme).
    struct Coppia {
        std::string prima;
        std::string seconda;
        bool operator==(const Coppia&) const = default;
    };

    // Columns a data row must carry.
    static constexpr std::size_t kColumns = 28;

    // The 14 doubled letters tested, in the order of the pair groups.
    static constexpr const char* kDoppie[14] = {"bb", "cc", "dd", "ff", "gg", "ll", "mm",
                                                "nn", "pp", "rr", "ss", "tt", "vv", "zz"};

    // Creates an empty table; name is used in the log lines.
    explicit Tabella(std::string name = "Tabella", TableLog log = {});

    // Empties the row list (the same list object stays) and fills it from the table's text.
    void Load(std::string_view text);

    // Shuffles texts in place, down to n = 3 (a list of two keeps its order).
    static void Randomizza(std::vector<std::string>& lista, const PickIndex& pick = {});
    // Shuffles word rows in place, down to n = 3.
    static void RandomizzaRighe(std::vector<Riga>& lista, const PickIndex& pick = {});
    // Shuffles pairs in place, down to n = 3.
    static void RandomizzaCoppie(std::vector<Coppia>& lista, const PickIndex& pick = {});

    // Builds every double-consonant pair of lista (senza_doppia, parola), grouped B..Z; the 14 process-wide
    // groups are emptied first and left holding the same pairs. A word that doubles its letter twice
    // ("sottotetto") gives no pair: the two spellings would differ in two places.
    static std::vector<Coppia> CoppieMinimeDoppieTutte(const std::vector<Riga>& lista);
    // The same 14 groups (B..Z, each in row order) without touching the process-wide ones, so a worker can
    // build them from a copy of the rows; AssegnaGruppiDoppie then installs them (on the main loop) and gives
    // them joined.
    static std::array<std::vector<Coppia>, 14> GruppiCoppieMinimeDoppie(const std::vector<Riga>& lista);
    static std::vector<Coppia> AssegnaGruppiDoppie(std::array<std::vector<Coppia>, 14> gruppi);
    // Pairs of words whose transcriptions differ in one place, c1 in the first where c2 is in the second:
    // each occurrence of c1 is replaced on its own; each pair of words comes once, in the rows' order.
    static std::vector<Coppia> CoppieMinimeFonemi(const std::vector<Riga>& lista, std::string_view c1,
                                                  std::string_view c2);

    // The 14 process-wide per-letter pair groups, shared by every table object and screen.
    static std::vector<Coppia> listB, listC, listD, listF, listG, listL, listM, listN, listP, listR, listS,
        listT, listV, listZ;

    // The 14 groups in the order B, C, D, F, G, L, M, N, P, R, S, T, V, Z (index 0 is B, 13 is Z).
    std::vector<std::vector<Coppia>*> listaCoppieMinimeDoppie;
};

} // namespace nubio
