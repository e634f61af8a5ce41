#pragma once

// Small word and syllable rows for the builder's tests: only the columns the builder reads are filled.
#include "shell/content/sillabe.h"
#include "shell/content/tabella.h"

#include <string>
#include <vector>

namespace nubio::testing {

struct Parola {
    std::string parola;
    int sillabe = 2;
    std::string classe = "nome";
    std::string frequenza = "alta";
    std::string tonico = "piana";
    std::string accento = "no";
    // Structures of syllables 1, 2, ...
    std::vector<std::string> strutture = {};
    int lettere = -1; // -1: the word's length in bytes
    // Written in place of the syllable count when set (a row that breaks the table's format).
    const char* testoSillabe = nullptr;
    // The form without its doubled consonant ("" when none) and the transcription (the word itself when "").
    std::string senzaDoppia = {};
    std::string fonologia = {};
};

inline Tabella::Riga Riga(const Parola& p) {
    Tabella::Riga r;
    r.parola = p.parola;
    r.numero_sillabe = p.testoSillabe ? p.testoSillabe : std::to_string(p.sillabe);
    r.numero_lettere = std::to_string(p.lettere >= 0 ? p.lettere : static_cast<int>(p.parola.size()));
    r.classe_grammaticale = p.classe;
    r.frequenza = p.frequenza;
    r.accento_tonico = p.tonico;
    r.accento = p.accento;
    r.senza_doppia = p.senzaDoppia;
    r.fonologia = p.fonologia.empty() ? p.parola : p.fonologia;
    std::string* colonne[] = {&r.ortografia_I_sillaba,   &r.ortografia_II_sillaba,  &r.ortografia_III_sillaba,
                              &r.ortografia_IV_sillaba,  &r.ortografia_V_sillaba,   &r.ortografia_VI_sillaba,
                              &r.ortografia_VII_sillaba, &r.ortografia_VIII_sillaba};
    for (std::size_t i = 0; i < p.strutture.size() && i < 8; ++i)
        *colonne[i] = p.strutture[i];
    return r;
}

inline std::vector<Tabella::Riga> Righe(const std::vector<Parola>& parole) {
    std::vector<Tabella::Riga> righe;
    for (const Parola& p : parole)
        righe.push_back(Riga(p));
    return righe;
}

inline std::vector<Sillabe::Riga> Sillabe_(const std::vector<std::pair<std::string, std::string>>& s) {
    std::vector<Sillabe::Riga> righe;
    for (const auto& [sillaba, struttura] : s)
        righe.push_back({sillaba, struttura});
    return righe;
}

} // namespace nubio::testing
