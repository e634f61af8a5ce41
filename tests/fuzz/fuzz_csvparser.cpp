// Any bytes through the '|' reader and the table loads: no crash, no hang, and the reader's own promises
// hold.
#include "reading/sillabatore.h"
#include "shell/content/brani_comprensione.h"
#include "shell/content/csv_parser2.h"
#include "shell/content/frasi_analisi_periodo.h"
#include "shell/content/tabella.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<int> lines;
    const auto rows = nubio::CsvParser2::Parse(text, &lines);
    if (rows.size() != lines.size()) {
        std::abort();
    }
    std::size_t bytes = 0;
    for (const auto& row : rows) {
        if (row.size() > static_cast<std::size_t>(nubio::CsvParser2::ParserContext::MaxColumnsToRead)) {
            std::abort();
        }
        for (const auto& field : row) {
            bytes += field.size();
        }
    }
    // Only a quoted line break grows the text (LF or CR alone become CR LF): never more than twice the input.
    if (bytes > 2 * size) {
        std::abort();
    }
    const auto quiet = [](std::string) {};
    nubio::Tabella tabella("Tabella", quiet);
    tabella.Load(text);
    nubio::BraniComprensione brani("BraniComprensione", quiet);
    brani.Load(text);
    nubio::FrasiAnalisiPeriodo periodo("FrasiAnalisiDelPeriodo", quiet);
    periodo.Load(text);
    // The reader's syllables and separators give the text back.
    std::string joined;
    for (const auto& s : nubio::SillabatoreReader::dividiBranoInSillabe(text)) {
        joined += s;
    }
    if (joined != text) {
        std::abort();
    }
    return 0;
}
