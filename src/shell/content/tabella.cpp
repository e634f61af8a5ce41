/*
 * Loads the word rows and derives minimal pairs from them in two ways. For doubled consonants,
 * GruppiCoppieMinimeDoppie sorts pairs into 14 groups using only its argument, and
 * AssegnaGruppiDoppie then moves them into the static lists; CoppieMinimeDoppieTutte runs both in
 * turn. For phonemes, CoppieMinimeFonemi swaps one sound in a transcription and looks the result
 * up among the rows. The static lists have no lock, so the installing step must not run while
 * another thread uses them.
 */
#include "shell/content/tabella.h"

#include <array>
#include <unordered_map>
#include <unordered_set>

namespace nubio {

std::vector<Tabella::Coppia> Tabella::listB, Tabella::listC, Tabella::listD, Tabella::listF, Tabella::listG,
    Tabella::listL, Tabella::listM, Tabella::listN, Tabella::listP, Tabella::listR, Tabella::listS,
    Tabella::listT, Tabella::listV, Tabella::listZ;

namespace {

// Index i must stand for the same letter as kDoppie[i], since AssegnaGruppiDoppie stores group i
// through it: index 5 is listL and "ll".
std::vector<Tabella::Coppia>* const kGroups[14] = {
    &Tabella::listB, &Tabella::listC, &Tabella::listD, &Tabella::listF, &Tabella::listG,
    &Tabella::listL, &Tabella::listM, &Tabella::listN, &Tabella::listP, &Tabella::listR,
    &Tabella::listS, &Tabella::listT, &Tabella::listV, &Tabella::listZ};

// The members in the order of the file's columns (the accent flag comes before the transcription).
constexpr std::array<std::string Tabella::Riga::*, Tabella::kColumns> kFileColumns = {
    &Tabella::Riga::frequenza,
    &Tabella::Riga::classe_grammaticale,
    &Tabella::Riga::lemma,
    &Tabella::Riga::parola,
    &Tabella::Riga::accento,
    &Tabella::Riga::fonologia,
    &Tabella::Riga::struttura_sillabe,
    &Tabella::Riga::senza_doppia,
    &Tabella::Riga::numero_lettere,
    &Tabella::Riga::numero_sillabe,
    &Tabella::Riga::accento_tonico,
    &Tabella::Riga::struttura_ortografica,
    &Tabella::Riga::I_sillaba,
    &Tabella::Riga::II_sillaba,
    &Tabella::Riga::III_sillaba,
    &Tabella::Riga::IV_sillaba,
    &Tabella::Riga::V_sillaba,
    &Tabella::Riga::VI_sillaba,
    &Tabella::Riga::VII_sillaba,
    &Tabella::Riga::VIII_sillaba,
    &Tabella::Riga::ortografia_I_sillaba,
    &Tabella::Riga::ortografia_II_sillaba,
    &Tabella::Riga::ortografia_III_sillaba,
    &Tabella::Riga::ortografia_IV_sillaba,
    &Tabella::Riga::ortografia_V_sillaba,
    &Tabella::Riga::ortografia_VI_sillaba,
    &Tabella::Riga::ortografia_VII_sillaba,
    &Tabella::Riga::ortografia_VIII_sillaba,
};

} // namespace

// Each object gets its own vector of pointers, but they lead to the same static lists, whose
// addresses stay fixed when their contents are replaced.
Tabella::Tabella(std::string name, TableLog log)
    : RowTable(std::move(name), std::move(log)),
      listaCoppieMinimeDoppie(std::begin(kGroups), std::end(kGroups)) {}

void Tabella::Load(std::string_view text) {
    rowList.clear();
    FillRows(text, true, rowList, kFileColumns);
    isLoaded = true;
}

void Tabella::Randomizza(std::vector<std::string>& lista, const PickIndex& pick) {
    ShuffleTable(lista, 3, pick);
}
void Tabella::RandomizzaRighe(std::vector<Riga>& lista, const PickIndex& pick) {
    ShuffleTable(lista, 3, pick);
}
void Tabella::RandomizzaCoppie(std::vector<Coppia>& lista, const PickIndex& pick) {
    ShuffleTable(lista, 3, pick);
}

std::array<std::vector<Tabella::Coppia>, 14>
Tabella::GruppiCoppieMinimeDoppie(const std::vector<Riga>& lista) {
    std::array<std::vector<Coppia>, 14> gruppi;
    for (const Riga& r : lista) {
        if (r.senza_doppia.empty()) {
            continue;
        }
        // Letters are tried in kDoppie's order, not the word's: "cappello" is decided by "ll"
        // (index 5), although its "pp" (index 8) stands earlier. "palla" with senza_doppia "pala"
        // has primo 2, holds no second "ll" from position 4 on, and goes to group 5.
        for (int i = 0; i < 14; ++i) {
            const std::size_t primo = r.parola.find(kDoppie[i]);
            if (primo == std::string::npos) {
                continue;
            }
            // The first doubled letter found decides; a partner that still holds it makes no pair, and nor
            // does a word that doubles it twice ("sottotetto"): its single spelling differs in two places.
            if (r.senza_doppia.find(kDoppie[i]) == std::string::npos &&
                r.parola.find(kDoppie[i], primo + 2) == std::string::npos) {
                gruppi[static_cast<std::size_t>(i)].push_back(Coppia{r.senza_doppia, r.parola});
            }
            break;
        }
    }
    return gruppi;
}

std::vector<Tabella::Coppia> Tabella::AssegnaGruppiDoppie(std::array<std::vector<Coppia>, 14> gruppi) {
    std::vector<Coppia> out;
    for (std::size_t i = 0; i < 14; ++i) {
        // Copied before the move below, which takes the pairs out of gruppi[i].
        out.insert(out.end(), gruppi[i].begin(), gruppi[i].end());
        *kGroups[i] = std::move(gruppi[i]);
    }
    return out;
}

std::vector<Tabella::Coppia> Tabella::CoppieMinimeDoppieTutte(const std::vector<Riga>& lista) {
    return AssegnaGruppiDoppie(GruppiCoppieMinimeDoppie(lista));
}

std::vector<Tabella::Coppia> Tabella::CoppieMinimeFonemi(const std::vector<Riga>& lista, std::string_view c1,
                                                         std::string_view c2) {
    std::vector<Coppia> out;
    if (c1.empty()) {
        return out; // every position would "contain" an empty text; there is nothing to replace
    }
    // These views and pointers refer to strings inside lista, so they hold only while it is
    // unchanged. emplace keeps the first word met for a transcription, so homophones share the
    // word of the earliest row. An empty c2 puts every row in withC2, and the swap then simply
    // drops c1.
    std::unordered_set<std::string_view> withC2;
    std::unordered_map<std::string_view, const std::string*> firstWord;
    for (const Riga& r : lista) {
        firstWord.emplace(r.fonologia, &r.parola);
        if (r.fonologia.find(c2) != std::string::npos) {
            withC2.insert(r.fonologia);
        }
    }
    // A minimal pair differs in one place: each occurrence of c1 is swapped on its own ("mamma" gives
    // "namma" and "manma", never "nanna"), and each pair of words is given once.
    std::unordered_set<std::string> given;
    std::string g;
    for (const Riga& r : lista) {
        const std::string& f = r.fonologia;
        for (std::size_t hit = f.find(c1); hit != std::string::npos; hit = f.find(c1, hit + 1)) {
            g.assign(f, 0, hit);
            g.append(c2);
            g.append(f, hit + c1.size(), std::string::npos);
            // Whatever is in withC2 is also a key of firstWord, so at(g) below can't throw after
            // this test.
            if (withC2.count(g) == 0) {
                continue;
            }
            const std::string& prima = *firstWord.at(f);
            const std::string& seconda = *firstWord.at(g);
            // Rows with the same transcription lead to the same two first words; the joined key
            // lets only the first such pair through.
            if (given.insert(prima + '|' + seconda).second) {
                out.push_back(Coppia{prima, seconda});
            }
        }
    }
    return out;
}

} // namespace nubio
