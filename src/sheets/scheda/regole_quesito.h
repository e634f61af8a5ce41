#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio::regole_quesito {

// The eight question types, in the order of their values; the name of each is its page template's name
// and the text of a question row's `tipo`.
enum class Tipologia { SMTT = 0, VF, SMTI, SMIT, RMTT, CTT44, CTT42, CTI42 };

// The type's name ("SMTT", "VF", ...).
std::string_view Nome(Tipologia tipo);
// The type named exactly so, or none.
std::optional<Tipologia> DaNome(std::string_view nome);
// The type of a page from its object's name: the name less its last seven characters (a template's copy is
// "<type>(Clone)"); a name that is no type's gives SMTT.
Tipologia DaNomePagina(std::string_view nomePagina);
// Matching types hold "CT" in their name, single-choice types "SM".
bool ÈCollegamento(std::string_view tipo);
bool ÈSceltaSingola(std::string_view tipo);

// Statement slots of a true/false page; options of the single-choice, multiple-choice and matching types.
inline constexpr int kSlotVF = 6;
inline constexpr int kOpzioniScelta = 4;
inline constexpr int kOpzioniMultiple = 8;
inline constexpr int kSinistre = 4;
// Right items of a matching page of that type (4 or 2).
int Destre(Tipologia tipo);

// What the child has done on one page, read off its widgets (or written by a test).
struct Pagina {
    Tipologia tipo = Tipologia::SMTT;
    // The answer key kept in the question element's name (every type but VF).
    std::string chiave;
    // VF: the six slots' names ("V" or "F" when filled); the other types leave it empty.
    std::vector<std::string> nomiVF;
    // VF: the slots shown; SMTT, SMIT, SMTI, RMTT: the options shown.
    std::vector<bool> mostrati;
    // SMTT, SMIT, SMTI, RMTT: the options ticked; VF: the "V" toggles on.
    std::vector<bool> spunte;
    // VF: the "F" toggles on.
    std::vector<bool> spunteF;
    // Matching: the four left toggles' names (one character until linked, then "<left>,<right>").
    std::vector<std::string> sinistre;
    // False for a row whose type the quiz does not know: such a page is never right and counts nothing.
    bool valida = true;
};

enum class Colore { Nessuno, Verde, Rosso };

// A dashed solution line: left item (from 0) to the right item at that position in its column (from 0).
struct Soluzione {
    int sinistra = 0;
    int destra = 0;
    bool operator==(const Soluzione&) const = default;
};

// What marking a page shows.
struct Marcatura {
    bool giusta = false;
    // The page's rows: the statements shown on a VF page, 1 on any other.
    int righe = 1;
    // Per option (SM*, RMTT), per slot (VF: the mark of its "V" toggle when on, else of its "F" toggle) or
    // per left item (matching: its line; Nessuno for an item without a line).
    std::vector<Colore> colori;
    // SMTT, SMIT: the right-answer marker of the missed right option; SMTI: the right option's frame turned
    // green; RMTT: the missed-answer marker of an option in the key left unticked.
    std::vector<bool> marcatori;
    // RMTT: the option's own picture (its unticked look) hidden.
    std::vector<bool> nascoste;
    // Matching: the right links the child did not draw.
    std::vector<Soluzione> soluzioni;
    // Empty when the key fits the type; otherwise what is wrong with it (the page cannot be right).
    std::string errore;
};

// Marks a page as the quiz does when it moves past it.
Marcatura Segna(const Pagina& pagina);
// The page's right answers for the sheet's result: each right statement of a VF page, 1 for any other
// right page.
int Conta(const Pagina& pagina);
// The new name of the left toggle of item `sinistra` (from 0) once linked to the right toggle named
// `nomeDestra`: "<sinistra + 1>,<nomeDestra>".
std::string NomeCollegamento(int sinistra, std::string_view nomeDestra);
// What is wrong with a row's key for its type and shown options ("" when it fits): a single-choice number
// outside the shown options, a multiple-choice number outside 1..8, a link outside its columns, a
// true/false key other than "V" or "F".
std::string ErroreChiave(Tipologia tipo, std::string_view chiave, int opzioniMostrate);
// The parts of a text split at ';' (an empty text gives none).
std::vector<std::string> Dividi(std::string_view testo);

} // namespace nubio::regole_quesito
