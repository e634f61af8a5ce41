#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nubio::analisi {

// One entry of an element dropdown: its text, the element's two-letter code (empty for "Tutti") and the
// ending of the spoken instruction ("Seleziona tutt" + ending).
struct Elemento {
    std::string_view voce;
    std::string_view codice;
    std::string_view finale;
};

// The kinds of analysis, by their index in the analysis dropdown.
inline constexpr int kGrammaticale = 0;
inline constexpr int kLogica = 1;
inline constexpr int kPeriodo = 2;

// The analysis dropdown's entries, by kind.
inline constexpr std::array<std::string_view, 3> kVociTipoAnalisi = {"Analisi grammaticale", "Analisi logica",
                                                                     "Analisi del periodo"};

// The class dropdown's entries: each class level is offered the analyses up to its index.
inline constexpr std::array<std::string_view, 3> kVociClasse = {
    "Primaria, classi II e III", "Primaria, classi IV e V", "Secondaria di primo grado"};

// The element tables, "Tutti" first. Codes mean something only within their analysis: "pp" is a
// preposition in the grammatical analysis and the main clause in the clause analysis.
extern const std::array<Elemento, 9> codificaSupportoGrammaticale;
extern const std::array<Elemento, 13> codificaSupportoLogica;
extern const std::array<Elemento, 9> codificaSupportoPeriodo;

// The element table of a kind of analysis; empty for any index other than 0, 1 and 2.
std::span<const Elemento> Codifica(int tipo);

// The analysis dropdown's entries for a class index (none for an index other than 0, 1 and 2).
std::vector<std::string> VociTipoAnalisi(int classe);

// The element dropdown's entries for a kind of analysis, "Tutti" first (none for an unknown kind).
std::vector<std::string> VociElementi(int tipo);

// The code at an element index ("" for "Tutti" and for an index outside the table).
std::string_view Codice(int tipo, int elemento);

// The element index of a code (never 0, the empty code of "Tutti"); none when the table lacks it.
std::optional<int> PosizioneCodice(int tipo, std::string_view codice);

// The written and spoken instruction: "Seleziona tutt" + the ending at the element index ("Seleziona tutt"
// alone for "Tutti" and for an index outside the table).
std::string Consegna(int tipo, int elemento);

} // namespace nubio::analisi
