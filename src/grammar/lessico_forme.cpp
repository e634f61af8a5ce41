/*
 * Holds a list of word forms as one text and tells by binary search whether a word is among them.
 * The constructor cuts the text into lines and leaves them sorted, which Contiene depends on;
 * Condiviso builds the shared instance from the file Percorso names.
 */
#include "grammar/lessico_forme.h"

#include "engine/log.h"
#include "engine/utf8.h"
#include "shell/content/table_assets.h"
#include "shell/platform/unicode.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace nubio {

namespace {

bool Lettera(char32_t c) {
    return is_word_char(c) && c != U'_' && !(c >= U'0' && c <= U'9');
}

} // namespace

// The entries of forme_ are views into testo_, so the text must stay unchanged while they are in
// use. They compare byte by byte, which for UTF-8 is code-point order.
LessicoForme::LessicoForme(std::string testo) : testo_(std::move(testo)) {
    std::size_t i = 0;
    while (i < testo_.size()) {
        std::size_t j = testo_.find('\n', i);
        if (j == std::string::npos)
            j = testo_.size();
        std::string_view riga(testo_.data() + i, j - i);
        if (!riga.empty() && riga.back() == '\r')
            riga.remove_suffix(1);
        if (!riga.empty())
            forme_.push_back(riga);
        i = j + 1;
    }
    if (!std::is_sorted(forme_.begin(), forme_.end()))
        std::sort(forme_.begin(), forme_.end());
}

std::filesystem::path LessicoForme::Percorso() {
    return TableAssets::DefaultFolder().parent_path() / "lessico" / "FormeParole.txt";
}

const LessicoForme& LessicoForme::Condiviso() {
    static const LessicoForme lessico = [] {
        std::ifstream in(Percorso(), std::ios::binary);
        std::ostringstream buf;
        if (in)
            buf << in.rdbuf();
        if (!in || buf.str().empty())
            log_info("LessicoForme: " + Percorso().string() + " cannot be read; no word counts as known");
        return LessicoForme(std::move(buf).str());
    }();
    return lessico;
}

bool LessicoForme::Contiene(std::u32string_view parola) const {
    std::size_t inizio = 0, fine = parola.size();
    // Only the ends are trimmed: a mark between two letters stays in the key. A token such as "12"
    // trims to nothing and is unknown.
    while (inizio < fine && !Lettera(parola[inizio]))
        ++inizio;
    while (fine > inizio && !Lettera(parola[fine - 1]))
        --fine;
    if (inizio == fine)
        return false;
    const std::string chiave = utf8_encode(lower_text(parola.substr(inizio, fine - inizio)));
    return std::binary_search(forme_.begin(), forme_.end(), std::string_view(chiave));
}

} // namespace nubio
