#include "sheets/sfida/regole_file_sfida.h"

#include <set>
#include <utility>

namespace nubio::file_sfida {

namespace {

std::vector<std::string> Campi(std::string_view riga) {
    std::vector<std::string> campi;
    std::size_t inizio = 0;
    while (true) {
        const std::size_t p = riga.find('|', inizio);
        campi.emplace_back(
            riga.substr(inizio, p == std::string_view::npos ? std::string_view::npos : p - inizio));
        if (p == std::string_view::npos)
            return campi;
        inizio = p + 1;
    }
}

} // namespace

std::vector<std::string> Righe(std::string_view testo) {
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    while (inizio <= testo.size()) {
        const std::size_t lf = testo.find('\n', inizio);
        std::string_view riga =
            testo.substr(inizio, lf == std::string_view::npos ? std::string_view::npos : lf - inizio);
        if (lf != std::string_view::npos && !riga.empty() && riga.back() == '\r')
            riga.remove_suffix(1);
        righe.emplace_back(riga);
        if (lf == std::string_view::npos)
            break;
        inizio = lf + 1;
    }
    return righe;
}

std::string Istruzioni(std::string_view riga) {
    std::string out;
    for (std::size_t i = 0; i < riga.size(); ++i) {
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
    const std::vector<std::string> c = Campi(riga);
    if (c.size() < 7)
        return scarta(std::to_string(c.size()) + " fields, not 7");
    if (c[6] != "1" && c[6] != "2" && c[6] != "3" && c[6] != "4")
        return scarta("the right option '" + c[6] + "' is not 1 to 4");
    return Domanda{c[0], c[1], c[2], c[3], c[4], c[5], c[6]};
}

FileSfida Leggi(std::string_view nome, std::string_view testo) {
    FileSfida f;
    const std::vector<std::string> righe = Righe(testo);
    if (!righe.empty())
        f.titolo = righe[0];
    if (righe.size() > 1)
        f.istruzioni = Istruzioni(righe[1]);
    std::set<std::string> id;
    for (std::size_t i = 3; i < righe.size(); ++i) {
        const std::string dove = std::string(nome) + ", line " + std::to_string(i + 1) + ": ";
        std::string errore;
        std::optional<Domanda> d = LeggiDomanda(righe[i], &errore);
        if (!d) {
            f.scartate.push_back(dove + errore);
            continue;
        }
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
