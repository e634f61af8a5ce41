/*
 * Turns a map's text file into a DatiMappa. CaricaMappa picks the asset by class and hands its
 * text to LeggiMappa, which cuts it into lines and fields and passes them to the small number and
 * ring parsers. The first bad field stops the reading, so a caller gets a complete map or an
 * error, not a partial map.
 */
#include "subjects/territori/dati_mappa.h"

#include "engine/assets.h"
#include "shell/platform/text.h"

#include <charconv>
#include <cmath>

namespace nubio::territori {

namespace {

// The whole piece must be one number: "12x" fails because parsing stops before the end. from_chars
// accepts "inf" and "nan", hence the finite check. On failure out may already be changed.
bool Numero(std::string_view s, float& out) {
    if (s.empty())
        return false;
    const char* fine = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), fine, out);
    return ec == std::errc() && p == fine && std::isfinite(out);
}

// "a b" or "a b c d" (separated by single blanks).
bool Numeri(std::string_view s, std::vector<float>& out, std::size_t quanti) {
    // LeggiMappa reuses one vector for several fields, so old values must go first.
    out.clear();
    for (std::string_view pezzo : split(s, " ")) {
        float v = 0;
        if (!Numero(pezzo, v))
            return false;
        out.push_back(v);
    }
    return out.size() == quanti;
}

// Cuts each corner at its first comma, so "1,2,3" fails: "2,3" is not a whole number.
bool Anello(std::string_view s, Ring& out) {
    out.clear();
    for (std::string_view punto : split(s, " ")) {
        const std::size_t virgola = punto.find(',');
        float x = 0, y = 0;
        if (virgola == punto.npos || !Numero(punto.substr(0, virgola), x) ||
            !Numero(punto.substr(virgola + 1), y))
            return false;
        out.push_back({x, y});
    }
    return out.size() >= 3;
}

} // namespace

std::string CartellaMappa(std::string_view classe) {
    return classe == "I" ? "Italia" : classe == "II" ? "NazioniEuropee" : "Continenti";
}

Result<DatiMappa> LeggiMappa(std::string_view testo) {
    DatiMappa mappa;
    bool sfondo = false;
    int numero = 0;
    std::vector<float> v;
    for (std::string_view riga : split(testo, "\n")) {
        // Counted before blank and comment lines are skipped, so errors give the line's real
        // position in the file.
        ++numero;
        // With Windows line endings a leftover '\r' would make the line's last number fail.
        if (!riga.empty() && riga.back() == '\r')
            riga.remove_suffix(1);
        if (riga.empty() || riga.front() == '#')
            continue;
        auto errore = [&](const std::string& cosa) {
            return Result<DatiMappa>::fail("map line " + std::to_string(numero) + ": " + cosa);
        };
        const std::vector<std::string_view> campi = split(riga, "|");
        if (!sfondo) {
            if (campi.size() != 2 || campi[0] != "sfondo" || !Numeri(campi[1], v, 4))
                return errore("expected \"sfondo|cx cy w h\"");
            mappa.centroSfondo = {v[0], v[1]};
            mappa.dimensioneSfondo = {v[2], v[3]};
            sfondo = true;
            continue;
        }
        if (campi.size() < 4)
            return errore("a territory needs a name, a box, an inner point and a ring");
        TerritorioMappa t;
        t.nome = std::string(campi[0]);
        if (t.nome.empty())
            return errore("a territory without a name");
        if (!Numeri(campi[1], v, 4) || v[2] <= 0 || v[3] <= 0)
            return errore("a bad box for " + t.nome);
        // Copied now, because the next Numeri call clears v.
        t.centro = {v[0], v[1]};
        t.dimensione = {v[2], v[3]};
        if (!Numeri(campi[2], v, 2))
            return errore("a bad inner point for " + t.nome);
        t.interno = {v[0], v[1]};
        for (std::size_t i = 3; i < campi.size(); ++i) {
            Ring r;
            if (!Anello(campi[i], r))
                return errore("a bad ring for " + t.nome);
            t.anelli.push_back(std::move(r));
        }
        mappa.territori.push_back(std::move(t));
    }
    // Reached only when the text holds nothing but blank and comment lines; a background without
    // territories is accepted.
    if (!sfondo)
        return Result<DatiMappa>::fail("map without its \"sfondo\" line");
    return Result<DatiMappa>::ok(std::move(mappa));
}

Result<DatiMappa> CaricaMappa(std::string_view classe) {
    const std::string percorso = "territori/" + CartellaMappa(classe) + ".txt";
    Result<std::string> testo = read_asset_text(percorso);
    if (!testo)
        return Result<DatiMappa>::fail(percorso + ": " + testo.error());
    Result<DatiMappa> m = LeggiMappa(testo.value());
    if (!m)
        return Result<DatiMappa>::fail(percorso + ": " + m.error());
    return m;
}

} // namespace nubio::territori
