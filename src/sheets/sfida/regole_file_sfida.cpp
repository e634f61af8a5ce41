/*
 * Turns the text of challenge files into checked questions. A text is cut into lines, the lines
 * from the fourth on are cut into fields, and a line that fails becomes a message beside the
 * questions that pass. LeggiCartella runs this over a folder's resources and keeps the files that
 * still have a question. Nothing is shared between calls.
 */
#include "sheets/sfida/regole_file_sfida.h"

#include "shell/platform/text.h"

#include <set>
#include <utility>

namespace nubio::file_sfida {

std::vector<std::string> Righe(std::string_view testo) {
    std::vector<std::string_view> pezzi = split(testo, "\n");
    // Every piece but the last ended at a LF: a CR before it belongs to the line end.
    for (std::size_t i = 0; i + 1 < pezzi.size(); ++i)
        if (!pezzi[i].empty() && pezzi[i].back() == '\r')
            pezzi[i].remove_suffix(1);
    return {pezzi.begin(), pezzi.end()};
}

std::string Istruzioni(std::string_view riga) {
    std::string out;
    for (std::size_t i = 0; i < riga.size(); ++i) {
        // The bounds test comes before the look at the next character, so a lone backslash at the
        // end of the line is copied as it is.
        if (riga[i] == '\\' && i + 1 < riga.size() && riga[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += riga[i];
        }
    }
    return out;
}

std::optional<Domanda> LeggiDomanda(std::string_view riga, std::string* errore) {
    auto scarta = [errore](std::string perché) -> std::optional<Domanda> {
        if (errore)
            *errore = std::move(perché);
        return std::nullopt;
    };
    if (riga.empty())
        return scarta("empty");
    const std::vector<std::string_view> v = split(riga, "|");
    const std::vector<std::string> c(v.begin(), v.end());
    if (c.size() < 7)
        return scarta(std::to_string(c.size()) + " fields, not 7");
    // The match is exact: "01" or "1 " drops the line, and so would a CR left on the seventh
    // field, which is why Righe removes it first.
    if (c[6] != "1" && c[6] != "2" && c[6] != "3" && c[6] != "4")
        return scarta("the right option '" + c[6] + "' is not 1 to 4");
    return Domanda{c[0], c[1], c[2], c[3], c[4], c[5], c[6]};
}

FileSfida Leggi(std::string_view nome, std::string_view testo) {
    FileSfida f;
    const std::vector<std::string> righe = Righe(testo);
    if (!righe.empty())
        f.titolo = righe[0];
    if (righe.size() > 1) {
        f.rigaIstruzioni = righe[1];
        f.istruzioni = Istruzioni(righe[1]);
    }
    std::set<std::string> id;
    for (std::size_t i = 3; i < righe.size(); ++i) {
        const std::string dove = std::string(nome) + ", line " + std::to_string(i + 1) + ": ";
        std::string errore;
        std::optional<Domanda> d = LeggiDomanda(righe[i], &errore);
        if (!d) {
            f.scartate.push_back(dove + errore);
            continue;
        }
        // The first question with an id wins. An id enters the set only after its line passed the
        // format check, so a malformed line does not reserve one.
        if (!id.insert(d->id).second) {
            f.scartate.push_back(dove + "the id '" + d->id + "' is already used");
            continue;
        }
        f.domande.push_back(std::move(*d));
    }
    return f;
}

std::string Riga(const Domanda& d) {
    return d.id + '|' + d.testo + '|' + d.a + '|' + d.b + '|' + d.c + '|' + d.d + '|' + d.corretta;
}

Cartella LeggiCartella(const std::vector<NamedText>& risorse) {
    Cartella c;
    for (const NamedText& r : risorse) {
        FileSfida f = Leggi(r.name, r.text);
        // Copied before the test below, so a file that is left out still reports its dropped
        // lines, and before `f` is moved from.
        c.scartate.insert(c.scartate.end(), f.scartate.begin(), f.scartate.end());
        if (f.domande.empty()) {
            c.scartate.push_back(r.name + ": no question keeps the format, the file is left out");
            continue;
        }
        c.file.push_back({r.name, r.text, std::move(f)});
    }
    return c;
}

} // namespace nubio::file_sfida
