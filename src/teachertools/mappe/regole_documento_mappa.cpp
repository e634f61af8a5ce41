/*
 * Writes the editor's map as text and reads such text back. ScriviMappa puts the heading lines
 * before CodaNodiCollegamenti, which MappaCambiata also needs alone to compare nodes and links
 * without the heading. LeggiMappa takes the lines by fixed index, counted from 0, so a change to
 * the order in the writer must be made in the reader and in CodaDaRiga7 too. Node records are read
 * before link records, because a link names its nodes by record number and some records may have
 * been skipped.
 */
#include "teachertools/mappe/regole_documento_mappa.h"

#include "shell/platform/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>

namespace nubio::mappe {

namespace {

// A line's records: the closing ";" dropped (only when it is there), the rest split at ";". An empty line
// has none.
std::vector<std::string_view> Record(std::string_view riga) {
    // Returns before back(), which must not be called on an empty view.
    if (riga.empty())
        return {};
    if (riga.back() == ';')
        riga.remove_suffix(1);
    return split(riga, ";");
}

bool Tra(std::string_view nome, std::span<const char* const> scelte) {
    return std::any_of(scelte.begin(), scelte.end(), [nome](const char* s) { return nome == s; });
}

// With no choices to fall back on, the result is an empty string.
std::string Primo(std::span<const char* const> scelte) {
    return scelte.empty() ? std::string() : std::string(scelte.front());
}

// Cuts a quoted value after 40 bytes, so that a damaged line cannot fill the list of discarded
// parts.
std::string Citato(std::string_view testo) {
    constexpr std::size_t kMassimo = 40;
    std::string t(testo.substr(0, kMassimo));
    if (testo.size() > kMassimo)
        t += "...";
    return "'" + t + "'";
}

} // namespace

// A channel of 0.5 gives 127.5, a tie that goes to the even 128, so the result is "80". The NaN
// test comes before the clamp, since converting a NaN to int is undefined.
std::string CanaleHex(float canale) {
    // The product in single precision, as the colour holds it: a channel of 2.5 / 255 gives 2.5 exactly and
    // rounds to 2. nearbyint in the default rounding mode rounds halves to even.
    const float v = std::isnan(canale) ? 0.f : std::clamp(std::nearbyint(canale * 255.f), 0.f, 255.f);
    static constexpr char kCifre[] = "0123456789ABCDEF";
    const int n = static_cast<int>(v);
    return {kCifre[n / 16], kCifre[n % 16]};
}

std::string ColoreHex(Color colore) {
    return CanaleHex(colore.r) + CanaleHex(colore.g) + CanaleHex(colore.b);
}

std::optional<Color> HexToColor(std::string_view testo) {
    // Exactly six digits: no "#", no alpha.
    if (testo.size() != 6 || testo.front() == '#')
        return std::nullopt;
    return Color::from_hex(testo);
}

// snprintf takes its decimal sign from the C locale; whether that is a point or already a comma,
// the text ends up with a comma.
std::string NumeroGenerale(float valore) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(valore));
    std::string testo(buffer);
    std::replace(testo.begin(), testo.end(), '.', ',');
    return testo;
}

// Commas become points first because from_chars reads only points, whatever the locale. More than
// one separator is refused, so "1.234,5" gives none.
std::optional<float> LeggiDecimale(std::string_view testo) {
    std::string t(testo);
    std::replace(t.begin(), t.end(), ',', '.');
    if (t.empty() || std::count(t.begin(), t.end(), '.') > 1)
        return std::nullopt;
    float valore = 0;
    const char* fine = t.data() + t.size();
    auto [p, ec] = std::from_chars(t.data(), fine, valore, std::chars_format::general);
    // The test for p refuses trailing characters such as "400px"; isfinite refuses "inf" and
    // "nan", which from_chars accepts.
    if (ec != std::errc() || p != fine || !std::isfinite(valore))
        return std::nullopt;
    return valore;
}

// A value too large for int sets ec and gives none, as do a leading "+", a blank or a fraction.
std::optional<int> LeggiIntero(std::string_view testo) {
    int valore = 0;
    const char* fine = testo.data() + testo.size();
    auto [p, ec] = std::from_chars(testo.data(), fine, valore);
    if (testo.empty() || ec != std::errc() || p != fine)
        return std::nullopt;
    return valore;
}

// The corner is the top left and y grows upward, so half the height is subtracted. A corner at
// (100, 50) with size 400 by 300 is written as centre "300|-100". The text goes in unescaped: it
// must not contain "|", ";" or a line feed, which TestoDigitato removes from typed text.
std::string ScriviNodi(std::span<const NodoScritto> nodi) {
    std::string riga;
    for (const NodoScritto& n : nodi) {
        // Truncated toward zero, as a whole number: the centre of the node's box.
        const auto x =
            static_cast<long long>(std::trunc(static_cast<double>(n.angolo.x) + n.dimensione.x / 2.0));
        const auto y =
            static_cast<long long>(std::trunc(static_cast<double>(n.angolo.y) - n.dimensione.y / 2.0));
        riga += std::to_string(x) + "|" + std::to_string(y) + "|" + ColoreHex(n.colore) + "|" + n.testo +
                "|" + NumeroGenerale(n.dimensione.x) + "|" + NumeroGenerale(n.dimensione.y) + ";";
    }
    return riga;
}

std::string ScriviCollegamenti(std::span<const CollegamentoDocumento> collegamenti) {
    std::string riga;
    for (const CollegamentoDocumento& c : collegamenti)
        riga += std::to_string(c.primo) + "|" + std::to_string(c.secondo) + "|" + c.etichetta + ";";
    return riga;
}

// Begins with the "NODI" line, exactly where CodaDaRiga7 cuts a stored text; MappaCambiata
// compares the two byte for byte, so any difference in form counts as a change.
std::string CodaNodiCollegamenti(std::span<const NodoScritto> nodi,
                                 std::span<const CollegamentoDocumento> collegamenti) {
    return std::string(kRigaNodi) + "\n" + ScriviNodi(nodi) + "\n" + std::string(kRigaCollegamenti) + "\n" +
           ScriviCollegamenti(collegamenti);
}

std::string ScriviMappa(const IntestazioneMappa& m, std::span<const NodoScritto> nodi,
                        std::span<const CollegamentoDocumento> collegamenti) {
    return m.argomento + "\n" + std::string(kRigaNo) + "\n" + m.orientamento + "\n" +
           std::string(kRigaStile) + "\n" + m.stileFoglio + "\n" + m.stileNodo + "\n" +
           ColoreHex(m.coloreCollegamenti) + "\n" + CodaNodiCollegamenti(nodi, collegamenti);
}

// Lines count from 0, so the seven skipped are topic, "No", orientation, "STILE", sheet style,
// node style and link colour.
std::string_view CodaDaRiga7(std::string_view testo) {
    std::size_t da = 0;
    for (int i = 0; i < 7; ++i) {
        const std::size_t a = testo.find('\n', da);
        if (a == std::string_view::npos)
            return {};
        da = a + 1;
    }
    return testo.substr(da);
}

bool MappaCambiata(std::string_view txtModificaMappa, std::string_view coda) {
    return txtModificaMappa.empty() || CodaDaRiga7(txtModificaMappa) != coda;
}

MappaLetta LeggiMappa(std::string_view testo, const SceltePermesse& scelte) {
    MappaLetta m;
    std::vector<std::string_view> righe = split(testo, "\n");
    if (righe.size() != 11)
        m.scarti.push_back("the text has " + std::to_string(righe.size()) + " lines instead of 11");
    // Only ever lengthens the list: missing lines become empty views, so the indices up to 10
    // exist, and lines past the eleventh stay but are not read.
    righe.resize(std::max<std::size_t>(righe.size(), 11));

    m.argomento = std::string(righe[0]);
    if (Tra(righe[2], scelte.orientamenti)) {
        m.orientamento = std::string(righe[2]);
    } else {
        m.orientamento = Primo(scelte.orientamenti);
        m.scarti.push_back("orientation " + Citato(righe[2]) + " unknown: " + m.orientamento);
    }
    if (Tra(righe[4], scelte.stiliFoglio)) {
        m.stileFoglio = std::string(righe[4]);
    } else {
        m.stileFoglio = Primo(scelte.stiliFoglio);
        m.scarti.push_back("sheet style " + Citato(righe[4]) + " not shipped: " + m.stileFoglio);
    }
    if (Tra(righe[5], scelte.stiliNodo)) {
        m.stileNodo = std::string(righe[5]);
    } else {
        m.stileNodo = Primo(scelte.stiliNodo);
        m.scarti.push_back("node style " + Citato(righe[5]) + " not shipped: " + m.stileNodo);
    }
    if (auto c = HexToColor(righe[6])) {
        m.coloreCollegamenti = *c;
    } else {
        m.coloreCollegamenti = scelte.primoColore;
        m.scarti.push_back("link colour " + Citato(righe[6]) + " is not RRGGBB: the first colour");
    }

    // Record k of line 8 becomes the node at `posizioni[k]`, or none when it was skipped.
    std::map<int, int> posizioni;
    const std::vector<std::string_view> nodi = Record(righe[8]);
    for (std::size_t k = 0; k < nodi.size(); ++k) {
        const std::vector<std::string_view> campi = split(nodi[k], "|");
        // Records are named by position only: their texts are the teacher's and stay out of the log.
        const std::string quale = "node record " + std::to_string(k);
        // Four or five fields pass and get the default size; from six on, both size fields must be
        // valid and above zero.
        if (campi.size() < 4) {
            m.scarti.push_back(quale + " has fewer than 4 fields: skipped");
            continue;
        }
        const auto x = LeggiIntero(campi[0]);
        const auto y = LeggiIntero(campi[1]);
        const auto colore = HexToColor(campi[2]);
        if (!x || !y || !colore) {
            m.scarti.push_back(quale + " has a bad centre or colour: skipped");
            continue;
        }
        Vec2 dimensione = kDimensioneRecordCorto;
        if (campi.size() >= 6) {
            const auto w = LeggiDecimale(campi[4]);
            const auto h = LeggiDecimale(campi[5]);
            if (!w || !h || *w <= 0 || *h <= 0) {
                m.scarti.push_back(quale + " has a bad size: skipped");
                continue;
            }
            dimensione = {*w, *h};
        }
        // Taken before push_back, so the size is the index the new node will get. If record 1 of
        // three is skipped, record 0 maps to 0 and record 2 to 1.
        posizioni[static_cast<int>(k)] = static_cast<int>(m.nodi.size());
        m.nodi.push_back(
            {{static_cast<float>(*x), static_cast<float>(*y)}, dimensione, *colore, std::string(campi[3])});
    }

    const std::vector<std::string_view> collegamenti = Record(righe[10]);
    for (std::size_t k = 0; k < collegamenti.size(); ++k) {
        const std::vector<std::string_view> campi = split(collegamenti[k], "|");
        const std::string quale = "link record " + std::to_string(k);
        if (campi.size() < 3) {
            m.scarti.push_back(quale + " has fewer than 3 fields: skipped");
            continue;
        }
        const auto a = LeggiIntero(campi[0]);
        const auto b = LeggiIntero(campi[1]);
        // An unreadable number is treated like an unknown one, as end(). With record 1 of three
        // skipped, a link "0|2|causa" is stored as 0 and 1, and "0|1|causa" is dropped.
        const auto pa = a ? posizioni.find(*a) : posizioni.end();
        const auto pb = b ? posizioni.find(*b) : posizioni.end();
        if (pa == posizioni.end() || pb == posizioni.end()) {
            m.scarti.push_back(quale + " names a node that was not read: skipped");
            continue;
        }
        // Each record read has a position of its own, so equal positions mean that the link names
        // the same record twice.
        if (pa->second == pb->second) {
            m.scarti.push_back(quale + " joins a node to itself: skipped");
            continue;
        }
        m.collegamenti.push_back({pa->second, pb->second, std::string(campi[2])});
    }
    return m;
}

} // namespace nubio::mappe
