#pragma once

// The stored text of a concept map without a screen: the eleven lines the writer builds from the editor's
// nodes and links, the reader that rebuilds them (skipping what it cannot use, never failing), the part
// the back action compares, and the number and colour forms of the records.
#include "engine/math.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nubio::mappe {

inline constexpr std::string_view kRigaNo = "No";
inline constexpr std::string_view kRigaStile = "STILE";
inline constexpr std::string_view kRigaNodi = "NODI";
inline constexpr std::string_view kRigaCollegamenti = "COLLEGAMENTI";
// The size a node record without its two size fields gets.
inline const Vec2 kDimensioneRecordCorto{400, 300};

// A node as the writer sees it: its top-left corner in the node container, its size, its body colour and
// its text.
struct NodoScritto {
    Vec2 angolo;
    Vec2 dimensione;
    Color colore;
    std::string testo;
};

// A node as the reader gives it: its centre, size, body colour (opaque) and text.
struct NodoLetto {
    Vec2 centro;
    Vec2 dimensione;
    Color colore;
    std::string testo;
    bool operator==(const NodoLetto&) const = default;
};

// A link by the positions of its two nodes among the nodes, and its label.
struct CollegamentoDocumento {
    int primo = 0;
    int secondo = 0;
    std::string etichetta;
    bool operator==(const CollegamentoDocumento&) const = default;
};

// What the writer writes besides the nodes and links.
struct IntestazioneMappa {
    std::string argomento;
    std::string orientamento;
    std::string stileFoglio;
    std::string stileNodo;
    Color coloreCollegamenti;
};

// A channel 0..1 as the record's two upper-case hex digits: times 255, rounded to the nearest with halves
// to even, held within 0..255 (a channel that is not a number counts as 0).
std::string CanaleHex(float canale);
// A colour as RRGGBB; alpha is not stored.
std::string ColoreHex(Color colore);
// Six hexadecimal digits (either case) as an opaque colour; none for anything else.
std::optional<Color> HexToColor(std::string_view testo);

// A size in the general number form with at most 7 significant digits and a decimal comma ("400",
// "400,5").
std::string NumeroGenerale(float valore);
// A decimal number written with a comma or a point; none when the whole text is not one finite number.
std::optional<float> LeggiDecimale(std::string_view testo);
// A whole number with an optional leading "-"; none for anything else.
std::optional<int> LeggiIntero(std::string_view testo);

// Line 8: one record per node, "x|y|RRGGBB|text|w|h;" with the centre truncated toward zero.
std::string ScriviNodi(std::span<const NodoScritto> nodi);
// Line 10: one record per link, "first|second|label;".
std::string ScriviCollegamenti(std::span<const CollegamentoDocumento> collegamenti);
// The whole eleven-line text.
std::string ScriviMappa(const IntestazioneMappa& intestazione, std::span<const NodoScritto> nodi,
                        std::span<const CollegamentoDocumento> collegamenti);
// "NODI", line 8, "COLLEGAMENTI", line 10, each after a line feed but the first: the part of a whole text
// from its line 7 on.
std::string CodaNodiCollegamenti(std::span<const NodoScritto> nodi,
                                 std::span<const CollegamentoDocumento> collegamenti);

// The part of a text from its line 7 (after the seventh line feed) on; "" when it has fewer lines.
std::string_view CodaDaRiga7(std::string_view testo);
// Whether the back action must ask: no text stored yet, or the tail of the editor differs from the stored
// text's tail by position (a topic holding "NODI" changes nothing).
bool MappaCambiata(std::string_view txtModificaMappa, std::string_view coda);

// What the reader makes of a stored text. Every part it could not use is left out (a style not shipped,
// a bad colour or orientation falls back to the first of the panel's choices) and named in `scarti`, one
// line each.
struct MappaLetta {
    std::string argomento;
    std::string orientamento;
    std::string stileFoglio;
    std::string stileNodo;
    Color coloreCollegamenti;
    std::vector<NodoLetto> nodi;
    // Positions among `nodi` (after skipped node records, links keep to the nodes they named).
    std::vector<CollegamentoDocumento> collegamenti;
    std::vector<std::string> scarti;
};

// The shipped choices a text's names and values are checked against; the first of each is the fallback.
struct SceltePermesse {
    std::span<const char* const> orientamenti;
    std::span<const char* const> stiliFoglio;
    std::span<const char* const> stiliNodo;
    Color primoColore;
};

// Reads a stored text. Never fails: missing lines read as empty, node records of fewer than four fields,
// with a coordinate, colour or size that is not a number, and links naming a node that was not read (past
// the nodes, skipped, or the same node twice) are left out.
MappaLetta LeggiMappa(std::string_view testo, const SceltePermesse& scelte);

} // namespace nubio::mappe
