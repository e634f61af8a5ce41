/*
 * Keeps a word list as one text block plus sorted views into it, so a lookup is a binary search
 * that copies no strings. DaFile reads the block and the constructor splits and sorts it.
 * Condivise holds one such list for the whole process.
 */
#include "shell/content/forme.h"

#include "shell/content/table_assets.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace nubio {

Forme::Forme(std::string testo) : testo_(std::move(testo)) {
    // The views must point into the member, since the parameter has been moved from; testo_ must
    // not change afterwards.
    const std::string_view t = testo_;
    for (std::size_t inizio = 0; inizio < t.size();) {
        std::size_t fine = t.find('\n', inizio);
        if (fine == std::string_view::npos)
            fine = t.size();
        std::string_view riga = t.substr(inizio, fine - inizio);
        if (!riga.empty() && riga.back() == '\r')
            riga.remove_suffix(1);
        if (!riga.empty())
            forme_.push_back(riga);
        inizio = fine + 1;
    }
    if (!std::is_sorted(forme_.begin(), forme_.end()))
        std::sort(forme_.begin(), forme_.end());
}

bool Forme::Contiene(std::string_view forma) const {
    return std::binary_search(forme_.begin(), forme_.end(), forma);
}

std::shared_ptr<const Forme> Forme::DaFile(const std::filesystem::path& percorso) {
    std::ifstream in(percorso, std::ios::binary);
    const bool aperto = in.is_open();
    std::ostringstream buf;
    if (aperto)
        buf << in.rdbuf();
    // An empty file still counts as read: the insertion that finds nothing marks buf as failed,
    // not in.
    const bool letto = aperto && !in.bad();
    auto f = std::make_shared<Forme>(letto ? std::move(buf).str() : std::string());
    if (!letto)
        f->errore_ = "impossibile leggere " + percorso.string();
    return f;
}

std::shared_ptr<const Forme> Forme::Condivise() {
    // A failed first read is kept as well and not retried.
    static const std::shared_ptr<const Forme> forme = DaFile(TableAssets::DefaultFolder() / "Forme.txt");
    return forme;
}

} // namespace nubio
