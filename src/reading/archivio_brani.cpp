/*
 * Loads and saves the teacher's own passages, one text file for the comprehension table and one
 * for the paced reader. A load reads the whole file, lets the table class parse it and then
 * restores the line breaks in the text fields; a save copies the given list into a temporary
 * table, turns it into text and replaces the file. No passages are held between calls, so a caller
 * that wants to change one passage has to save the full list.
 */
#include "reading/archivio_brani.h"

#include "shell/platform/atomic_file.h"
#include "shell/platform/config.h"
#include "shell/platform/log.h"
#include "shell/platform/services.h"

#include <string>

namespace nubio {

namespace {

// The table reader gives a line break inside a quoted field back as CR LF; what the app wrote was LF.
void SenzaCr(std::string& testo) {
    std::string out;
    out.reserve(testo.size());
    // Only a CR directly before an LF is dropped: "a\r\nb" becomes "a\nb", while a lone CR, or one
    // at the very end, stays.
    for (std::size_t i = 0; i < testo.size(); ++i) {
        if (testo[i] == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n') {
            continue;
        }
        out += testo[i];
    }
    testo = std::move(out);
}

TableLog LogDellArchivio() {
    // The log is looked up for each line, not when the callback is made; without a log the line is
    // dropped.
    return [](std::string riga) {
        if (Log* log = services().log) {
            log->write(riga);
        }
    };
}

Expected<std::string> LeggiFile(const std::filesystem::path& file) {
    auto letto = read_whole_file(file);
    if (!letto) {
        return Error{"cannot read " + file.string() + ": " + letto.error().message};
    }
    // A successful read can still hold no content; that becomes an empty string and not an error.
    return letto.value() ? *letto.value() : std::string();
}

Outcome ScriviFile(const std::filesystem::path& file, const std::string& testo) {
    Outcome esito = write_file_atomically(file, testo);
    if (!esito) {
        return Error{"cannot write " + file.string() + ": " + esito.message()};
    }
    return esito;
}

} // namespace

std::filesystem::path ArchivioBrani::Cartella() {
    // Worked out at each call, so a change of cartella takes effect from the next load or save.
    return cartella.empty() ? data_dir() / "brani" : cartella;
}

std::filesystem::path ArchivioBrani::FileComprensione() {
    return Cartella() / "BraniComprensione.txt";
}

std::filesystem::path ArchivioBrani::FileReader() {
    return Cartella() / "BraniReader.txt";
}

Expected<std::vector<BraniComprensione::Brano>> ArchivioBrani::CaricaComprensione() {
    auto testo = LeggiFile(FileComprensione());
    if (!testo) {
        return testo.error();
    }
    BraniComprensione tabella("BraniComprensione (personali)", LogDellArchivio());
    tabella.Load(testo.value());
    // The list can be moved out because the table is local and is not used again.
    std::vector<BraniComprensione::Brano> brani = std::move(tabella.GetBranoList());
    for (auto& b : brani) {
        SenzaCr(b.titolo);
        SenzaCr(b.testo);
        for (auto& d : b.listaDomande) {
            for (std::string* campo : {&d.testo, &d.a, &d.b, &d.c, &d.d, &d.corretta}) {
                SenzaCr(*campo);
            }
        }
    }
    return brani;
}

Outcome ArchivioBrani::SalvaComprensione(const std::vector<BraniComprensione::Brano>& brani) {
    BraniComprensione tabella;
    // Whatever is missing from brani disappears from the file, as the table starts empty.
    tabella.GetBranoList() = brani;
    return ScriviFile(FileComprensione(), tabella.Testo());
}

Expected<std::vector<BraniReader::Brano_reader>> ArchivioBrani::CaricaReader() {
    auto testo = LeggiFile(FileReader());
    if (!testo) {
        return testo.error();
    }
    BraniReader tabella("BraniReader (personali)", LogDellArchivio());
    tabella.Load(testo.value());
    std::vector<BraniReader::Brano_reader> brani = std::move(tabella.GetRowList());
    for (auto& b : brani) {
        SenzaCr(b.titolo);
        SenzaCr(b.testo);
        SenzaCr(b.categoria);
    }
    return brani;
}

Outcome ArchivioBrani::SalvaReader(const std::vector<BraniReader::Brano_reader>& brani) {
    BraniReader tabella;
    tabella.GetRowList() = brani;
    return ScriviFile(FileReader(), tabella.Testo());
}

} // namespace nubio
