#pragma once

#include "shell/content/quesiti.h"

#include <string>
#include <string_view>
#include <vector>

namespace nubio::regole_scheda {

// A VF page holds at most this many statements.
inline constexpr int kMassimoVF = 6;

// The rows of one sheet, in table order: the primary table when `valoreOrdinamento` is "0", else the
// secondary one; rows whose `materia` is `materia` lower-cased, whose topic and sheet are these and whose
// `anno` is `valoreAnno` + 1 as decimal text. A `valoreAnno` that is no number selects nothing.
std::vector<const Quesiti::Riga*> SelezionaRighe(const std::vector<Quesiti::Riga>& primaria,
                                                 const std::vector<Quesiti::Riga>& secondaria,
                                                 std::string_view valoreOrdinamento,
                                                 std::string_view valoreAnno, std::string_view materia,
                                                 std::string_view argomento, std::string_view scheda);

// One page of a sheet: its first row and how many rows it holds.
struct PaginaScheda {
    int primaRiga = 0;
    int righe = 1;
    bool operator==(const PaginaScheda&) const = default;
};

// The pages of a sheet from its rows' types, walking from the first row: a "VF" row takes the "VF" rows after
// it, up to six in all; any other row is a page of its own. Every row lands on exactly one page.
std::vector<PaginaScheda> Pagine(const std::vector<std::string>& tipi);

// "Quesito <indice + 1>/<pagine>".
std::string Titolo(int indice, int pagine);
// "Hai svolto correttamente\n<corretti> quesiti su <righe>."
std::string Risultato(int corretti, int righe);
// The topic's background picture.
std::string Sfondo(std::string_view argomento);

// Where the quiz stands: the page shown, the first row of that page, the pages that had their feedback.
struct Navigazione {
    int numeroQuesitoAttuale = 0;
    int numeroDomandaAttuale = 0;
    int quesitiVerificati = 0;
};

// What a press of the next button does after the page is marked.
struct Avanti {
    // The page gets its feedback (its first pass): buttons locked, sound and picture.
    bool feedback = false;
    // The previous button comes into view (the page marked was the first).
    bool mostraIndietro = false;
    // The sheet ends (the page marked was the last).
    bool fine = false;
    // The next button now reads "Termina" (the new page is the last).
    bool termina = false;
};
// Moves past the page shown, which holds `righe` rows, on a sheet of `pagine` pages.
Avanti PassoAvanti(Navigazione& n, int righe, int pagine);

// What a press of the previous button does.
struct Indietro {
    // Nothing happens: the first page is shown.
    bool fermo = false;
    // The next button reads "Avanti" again (the page left was the last).
    bool avanti = false;
    // The previous button goes out of view (the new page is the first).
    bool nascondiIndietro = false;
};
// Goes back one page; `righePrecedente` is the row count of the page now shown.
Indietro PassoIndietro(Navigazione& n, int righePrecedente, int pagine);

} // namespace nubio::regole_scheda
