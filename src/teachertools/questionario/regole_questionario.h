#pragma once

// The learning-style questionnaire without a screen: the styles and their statements, the scoring, the
// preference sentence, the results text, the back end's record (reading a load, the body of a save, the id
// of a create) and the teaching-material prompt.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio::questionario {

inline constexpr int kDomande = 40;
inline constexpr int kStiliTotali = 8;

// The eight styles (index 0 to 7), their record keys, the sizes of the three areas and the areas' keys.
inline constexpr std::array<std::string_view, kStiliTotali> Stili = {
    "visivo verbale", "visivo non verbale", "uditivo",  "cinestetico", "analitico",
    "globale",        "individuale",        "di gruppo"};
inline constexpr std::array<std::string_view, kStiliTotali> CampiStili = {
    "stile_visivo_verbale", "stile_visivo_non_verbale", "stile_uditivo",
    "stile_cinestetico",    "stile_analitico",          "stile_globale",
    "stile_individuale",    "stile_di_gruppo"};
inline constexpr std::array<int, 3> DimensioniAree = {4, 2, 2};
inline constexpr std::array<std::string_view, 3> CampiAree = {"area_a", "area_b", "area_c"};
// For each style, the five statements (1-based) that feed it; every statement feeds exactly one style.
inline constexpr std::array<std::array<int, 5>, kStiliTotali> DomandePerStile = {{{5, 8, 15, 34, 40},
                                                                                  {4, 12, 21, 26, 29},
                                                                                  {10, 14, 32, 36, 39},
                                                                                  {1, 7, 17, 22, 31},
                                                                                  {6, 13, 20, 24, 28},
                                                                                  {2, 9, 27, 35, 38},
                                                                                  {3, 16, 18, 25, 37},
                                                                                  {11, 19, 23, 30, 33}}};

using Percentuali = std::array<int, kStiliTotali>;
using Totali = std::array<int, 3>;

// The eight shares in hundredths of a percent (each within its area, rounded half up) and the three area
// totals, from 40 answers 0..3 (answer k is worth k + 1 points).
Percentuali CalcolaPercentuali(const std::vector<int>& risposte, Totali* totaliPerArea);

// Whether the answers can be scored: exactly 40, each 0 to 3.
bool RisposteComplete(const std::vector<int>& risposte);

// The names (lower case) of the styles inizio..inizio + numeroStili - 1 whose share is the largest, joined by
// ", ", with " (pari merito)" after two or more.
std::string DescriviPreferenze(const Percentuali& percentuali, int inizio, int numeroStili);

// The results text: for each area "<i>Area X:</i>" and one line per style ("Visivo verbale: 28,57%"), the
// areas apart by a blank line.
std::string TestoPercentuali(const Percentuali& percentuali);

// A share written with two decimals and a decimal comma ("25,00").
std::string Percento(int centesimi);

// ---- the back end's record ----

// A load answer that could be read: the record's id and shares, both none when the student has no record.
struct Questionario {
    std::optional<std::string> id;
    std::optional<Percentuali> percentuali;
};

// A load answer: a JSON array (empty: no record) whose first element is an object with a non-empty "id" and
// the eight shares as numbers 0..10000 that are whole (a text such as " 2500.0 " counts); none when the
// answer cannot be read.
std::optional<Questionario> LeggiQuestionario(std::string_view corpo);

// The body of a create or an update: "user_id", the eight shares, the three totals, every value as text.
std::string CorpoQuestionario(std::string_view idStudente, const Percentuali& percentuali,
                              const Totali& totali);

// The "id" of a create's answer, or none.
std::optional<std::string> LeggiIdCreazione(std::string_view corpo);

// ---- teaching material ----

// The request text for the AI page: subject, topic (trimmed), difficulty and the three areas' preferences.
std::string Prompt(std::string_view materia, std::string_view argomento, std::string_view difficolta,
                   const Percentuali& percentuali);

// The text without blanks at its ends.
std::string Rifilato(std::string_view testo);

// ---- content ----

// The questionnaire's texts as the content table gives them.
struct Contenuto {
    std::vector<std::string> domande;
    std::vector<std::string> risposte;
    std::vector<std::string> materie;
    std::vector<std::string> difficolta;
};

// Reads the content table (header "tipo|numero|testo"); rows of an unknown kind are left out. An error text
// when the table does not give 40 statements and 4 answers.
std::optional<std::string> LeggiContenuto(std::string_view tabella, Contenuto& contenuto);

} // namespace nubio::questionario
