#pragma once

#include "shell/content/table_shuffle.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nubio::analisi {

// A row of the chosen analysis as the filter sees it: the sentence and its structure string for that
// analysis.
struct RigaAnalisi {
    std::string_view frase;
    std::string_view struttura;
};

// The structure a sentence is read with: that of the first row, in the list's order, whose sentence is the
// same text (so two rows with one text share the first one's structure); "" when no row has the text.
std::string_view StrutturaDi(std::span<const RigaAnalisi> righe, std::string_view frase);

// Why a sentence kept by the code test cannot run with this element choice, as a phrase for the log; ""
// when it can. A group whose count is not a digit cannot be read; with "Tutti" the sentence's element is
// drawn from its groups, so it needs at least one complete group and only codes of the analysis's table.
std::string Esclusione(std::string_view struttura, int tipo, int elemento);

// The sentence list of an element choice.
struct ListaFiltrata {
    // The sentences kept, in the rows' order (a text that two rows carry comes twice).
    std::vector<std::string> frasi;
    // One log line per row left out by Esclusione.
    std::vector<std::string> escluse;
};

// Keeps a row when the structure its sentence is read with (StrutturaDi) contains the element's code as a
// substring (the empty code of "Tutti" is in every structure) and Esclusione has nothing against it. No
// row passes for an unknown kind of analysis or an element index outside its table.
ListaFiltrata Filtra(std::span<const RigaAnalisi> righe, int tipo, int elemento);

// What the child must select in one sentence.
struct Bersaglio {
    // The element's index in the analysis's table (it gives the instruction's ending).
    int elemento = 0;
    // The element's code.
    std::string codice;
};

// The target of a sentence: the chosen element, or with "Tutti" (index 0) the code of a group drawn with
// `pick` among the structure's complete groups, so an element with more groups is asked more often. None
// when "Tutti" finds no group or draws a code the table lacks (the list leaves such sentences out).
std::optional<Bersaglio> ScegliBersaglio(std::string_view struttura, int tipo, int elemento,
                                         const PickIndex& pick);

// How a chunk is marked at the confirm.
enum class Marca {
    // Left as it is (not selected, another element).
    Nessuna,
    // Selected and of the target element: green.
    Giusta,
    // Selected but of another element: red.
    Sbagliata,
    // Of the target element but not selected: a green outline.
    Mancata,
};

// The mark of a chunk from whether it was selected and whether its code is the target's.
Marca Marcatura(bool selezionato, bool delBersaglio);

// Whether a mark counts as an error of the sentence (a sentence is right with none).
bool Errore(Marca m);

} // namespace nubio::analisi
