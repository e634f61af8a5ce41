#include "shell/content/tabella.h"

#include <unordered_map>
#include <unordered_set>

namespace nubio {

std::vector<Tabella::Coppia> Tabella::listB, Tabella::listC, Tabella::listD, Tabella::listF, Tabella::listG,
    Tabella::listL, Tabella::listM, Tabella::listN, Tabella::listP, Tabella::listR, Tabella::listS,
    Tabella::listT, Tabella::listV, Tabella::listZ;

namespace {

std::vector<Tabella::Coppia>* const kGroups[14] = {
    &Tabella::listB, &Tabella::listC, &Tabella::listD, &Tabella::listF, &Tabella::listG,
    &Tabella::listL, &Tabella::listM, &Tabella::listN, &Tabella::listP, &Tabella::listR,
    &Tabella::listS, &Tabella::listT, &Tabella::listV, &Tabella::listZ};

} // namespace

Tabella::Tabella(std::string name, TableLog log)
    : ContentTable(std::move(name), std::move(log)),
      listaCoppieMinimeDoppie(std::begin(kGroups), std::end(kGroups)) {}

void Tabella::Load(std::string_view text) {
    rowList.clear();
    ForEachDataRow(
        text, true, kColumns,
        [this](DataRow row) {
            auto& f = row.fields;
            Riga r;
            r.frequenza = std::move(f[0]);
            r.classe_grammaticale = std::move(f[1]);
            r.lemma = std::move(f[2]);
            r.parola = std::move(f[3]);
            r.accento = std::move(f[4]);
            r.fonologia = std::move(f[5]);
            r.struttura_sillabe = std::move(f[6]);
            r.senza_doppia = std::move(f[7]);
            r.numero_lettere = std::move(f[8]);
            r.numero_sillabe = std::move(f[9]);
            r.accento_tonico = std::move(f[10]);
            r.struttura_ortografica = std::move(f[11]);
            std::string* sillabe[8] = {&r.I_sillaba, &r.II_sillaba, &r.III_sillaba, &r.IV_sillaba,
                                       &r.V_sillaba, &r.VI_sillaba, &r.VII_sillaba, &r.VIII_sillaba};
            std::string* ortografie[8] = {&r.ortografia_I_sillaba,   &r.ortografia_II_sillaba,
                                          &r.ortografia_III_sillaba, &r.ortografia_IV_sillaba,
                                          &r.ortografia_V_sillaba,   &r.ortografia_VI_sillaba,
                                          &r.ortografia_VII_sillaba, &r.ortografia_VIII_sillaba};
            for (int i = 0; i < 8; ++i) {
                *sillabe[i] = std::move(f[12 + i]);
                *ortografie[i] = std::move(f[20 + i]);
            }
            rowList.push_back(std::move(r));
        },
        &rowList);
    isLoaded = true;
}

Tabella::Riga* Tabella::GetAt(int i) {
    return i >= 0 && i < NumRows() ? &rowList[static_cast<std::size_t>(i)] : nullptr;
}
const Tabella::Riga* Tabella::GetAt(int i) const {
    return i >= 0 && i < NumRows() ? &rowList[static_cast<std::size_t>(i)] : nullptr;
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

std::vector<Tabella::Coppia> Tabella::CoppieMinimeDoppieTutte(const std::vector<Riga>& lista) {
    for (auto* g : kGroups) {
        g->clear();
    }
    for (const Riga& r : lista) {
        if (r.senza_doppia.empty()) {
            continue;
        }
        for (int i = 0; i < 14; ++i) {
            if (r.parola.find(kDoppie[i]) == std::string::npos) {
                continue;
            }
            // The first doubled letter found decides; a partner that still holds it makes no pair.
            if (r.senza_doppia.find(kDoppie[i]) == std::string::npos) {
                kGroups[i]->push_back(Coppia{r.senza_doppia, r.parola});
            }
            break;
        }
    }
    std::vector<Coppia> out;
    for (auto* g : kGroups) {
        out.insert(out.end(), g->begin(), g->end());
    }
    return out;
}

std::vector<Tabella::Coppia> Tabella::CoppieMinimeFonemi(const std::vector<Riga>& lista, std::string_view c1,
                                                         std::string_view c2) {
    std::vector<Coppia> out;
    if (c1.empty()) {
        return out; // every position would "contain" an empty text; there is nothing to replace
    }
    std::unordered_set<std::string_view> withC2;
    std::unordered_map<std::string_view, const std::string*> firstWord;
    for (const Riga& r : lista) {
        firstWord.emplace(r.fonologia, &r.parola);
        if (r.fonologia.find(c2) != std::string::npos) {
            withC2.insert(r.fonologia);
        }
    }
    for (const Riga& r : lista) {
        const std::string& f = r.fonologia;
        if (f.find(c1) == std::string::npos) {
            continue;
        }
        std::string g;
        g.reserve(f.size());
        std::size_t pos = 0;
        for (std::size_t hit; (hit = f.find(c1, pos)) != std::string::npos; pos = hit + c1.size()) {
            g.append(f, pos, hit - pos);
            g.append(c2);
        }
        g.append(f, pos, std::string::npos);
        if (withC2.count(g) != 0) {
            out.push_back(Coppia{*firstWord.at(f), *firstWord.at(g)});
        }
    }
    return out;
}

} // namespace nubio
