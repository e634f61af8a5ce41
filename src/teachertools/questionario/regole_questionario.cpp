/*
 * Scores a forty-answer questionnaire and turns the result into display text, a stored JSON record
 * and a prompt. CalcolaPercentuali produces the shares and area totals that CorpoQuestionario
 * writes; the text functions need the shares alone, and LeggiQuestionario reads them back from a
 * load. Shares are integer hundredths of a percent, so 2500 stands for 25,00%. One style index
 * runs through the arrays, with the areas as consecutive runs of 4, 2 and 2 entries. The functions
 * keep no state between calls.
 */
#include "teachertools/questionario/regole_questionario.h"

#include "shell/platform/json.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace nubio::questionario {

namespace {

bool Blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// A share read as text: a number in the culture-independent form (blanks around, a sign, a decimal point
// and an exponent allowed) that is whole and within 0..10000.
std::optional<int> Quota(std::string_view testo) {
    // strtod skips leading blanks but stops at trailing ones, which the end check below would
    // refuse, so both ends are trimmed first.
    const std::string t = Rifilato(testo);
    // Under a locale with a decimal comma strtod could accept "25,0", so a comma is refused before
    // parsing.
    if (t.empty() || t.find(',') != std::string::npos) {
        return std::nullopt;
    }
    char* fine = nullptr;
    const double valore = std::strtod(t.c_str(), &fine);
    // "2500.0" passes as 2500, "2500.5" fails the floor test and "25x" leaves fine short of the
    // end. The range test also keeps the cast to int defined.
    if (fine != t.c_str() + t.size() || !std::isfinite(valore) || valore < 0 || valore > 10000 ||
        valore != std::floor(valore)) {
        return std::nullopt;
    }
    return static_cast<int>(valore);
}

} // namespace

// The kept part is [a, b). An all-blank text moves a to the end, the second loop stops at once and
// the result is empty.
std::string Rifilato(std::string_view testo) {
    std::size_t a = 0, b = testo.size();
    while (a < b && Blank(testo[a]))
        ++a;
    while (b > a && Blank(testo[b - 1]))
        --b;
    return std::string(testo.substr(a, b - a));
}

bool RisposteComplete(const std::vector<int>& risposte) {
    return risposte.size() == kDomande &&
           std::all_of(risposte.begin(), risposte.end(), [](int r) { return r >= 0 && r <= 3; });
}

Percentuali CalcolaPercentuali(const std::vector<int>& risposte, Totali* totaliPerArea) {
    std::array<int, kStiliTotali> punteggi{};
    for (int s = 0; s < kStiliTotali; ++s) {
        // Statement numbers are 1-based. A missing answer counts as 0 and others are clamped to
        // 0..3, so a style scores 5 to 20 points and no area total can be zero in the division
        // below.
        for (int n : DomandePerStile[s]) {
            const int r = n - 1 < static_cast<int>(risposte.size()) ? risposte[n - 1] : 0;
            punteggi[s] += std::clamp(r, 0, 3) + 1;
        }
    }
    Percentuali quote{};
    Totali totali{};
    int inizio = 0;
    for (int a = 0; a < 3; ++a) {
        for (int s = inizio; s < inizio + DimensioniAree[a]; ++s)
            totali[a] += punteggi[s];
        // Adding half the total rounds half up: 10 points of 35 give (100000 + 17) / 35 = 2857.
        // Each share is rounded alone, so an area may miss 10000: 13 and 19 of 32 give 4063 and
        // 5938, together 10001.
        for (int s = inizio; s < inizio + DimensioniAree[a]; ++s)
            quote[s] = (punteggi[s] * 10000 + totali[a] / 2) / totali[a];
        inizio += DimensioniAree[a];
    }
    if (totaliPerArea)
        *totaliPerArea = totali;
    return quote;
}

std::string DescriviPreferenze(const Percentuali& percentuali, int inizio, int numeroStili) {
    // Starts below the smallest share, so an area whose shares are all 0 still has a maximum and
    // names its styles as tied.
    int massimo = -1;
    for (int s = inizio; s < inizio + numeroStili; ++s)
        massimo = std::max(massimo, percentuali[s]);
    std::string testo;
    int nomi = 0;
    for (int s = inizio; s < inizio + numeroStili; ++s) {
        if (percentuali[s] == massimo) {
            // The postfix increment gives the first name no separator. Shares 3000, 3000, 2000,
            // 2000 name the first two styles and then add the tie note.
            testo += (nomi++ ? ", " : "") + std::string(Stili[s]);
        }
    }
    if (nomi >= 2)
        testo += " (pari merito)";
    return testo;
}

std::string Percento(int centesimi) {
    // 2505 splits into 25 and 5, and the padding zero makes it "25,05" instead of "25,5".
    const int intero = centesimi / 100, resto = std::abs(centesimi % 100);
    return std::to_string(intero) + "," + (resto < 10 ? "0" : "") + std::to_string(resto);
}

std::string TestoPercentuali(const Percentuali& percentuali) {
    std::string testo;
    // s runs on across the areas while k restarts, so area B begins at style 4.
    int s = 0;
    for (int a = 0; a < 3; ++a) {
        if (a > 0)
            testo += "\n\n";
        testo += "<i>Area " + std::string(1, static_cast<char>('A' + a)) + ":</i>";
        for (int k = 0; k < DimensioniAree[a]; ++k, ++s) {
            std::string nome(Stili[s]);
            // Plain ASCII arithmetic, which requires every name in Stili to start with a letter
            // from a to z.
            nome[0] = static_cast<char>(nome[0] - 'a' + 'A');
            testo += "\n" + nome + ": " + Percento(percentuali[s]) + "%";
        }
    }
    return testo;
}

std::optional<Questionario> LeggiQuestionario(std::string_view corpo) {
    if (Rifilato(corpo).empty())
        return std::nullopt;
    auto json = json_parse(corpo);
    if (!json || !json.value().is_array())
        return std::nullopt;
    const Json& elenco = json.value();
    // An empty array is a readable answer without a record, unlike the empty optional returned for
    // a body that cannot be read.
    if (elenco.empty())
        return Questionario{};
    const Json& primo = elenco[0];
    if (!primo.is_object())
        return std::nullopt;
    auto id = json_member_text(primo, "id");
    if (!id || id.value().empty())
        return std::nullopt;
    // One missing or refused share rejects the whole record, so a caller never gets a partly
    // filled set.
    Percentuali quote{};
    for (int s = 0; s < kStiliTotali; ++s) {
        auto testo = json_member_text(primo, CampiStili[s]);
        if (!testo)
            return std::nullopt;
        auto q = Quota(testo.value());
        if (!q)
            return std::nullopt;
        quote[s] = *q;
    }
    return Questionario{id.value(), quote};
}

std::string CorpoQuestionario(std::string_view idStudente, const Percentuali& percentuali,
                              const Totali& totali) {
    JsonObjectWriter w;
    w.text("user_id", idStudente);
    for (int s = 0; s < kStiliTotali; ++s)
        w.number_as_text(CampiStili[s], percentuali[s]);
    for (int a = 0; a < 3; ++a)
        w.number_as_text(CampiAree[a], totali[a]);
    return w.str();
}

std::optional<std::string> LeggiIdCreazione(std::string_view corpo) {
    auto json = json_parse_object(corpo);
    if (!json)
        return std::nullopt;
    auto id = json_member_text(json.value(), "id");
    if (!id || id.value().empty())
        return std::nullopt;
    return id.value();
}

std::string Prompt(std::string_view materia, std::string_view argomento, std::string_view difficolta,
                   const Percentuali& percentuali) {
    // The ranges 0-3, 4-5 and 6-7 are written out here and must change together with
    // DimensioniAree.
    return "Scrivi un testo didattico in italiano di " + std::string(materia) + " sull'argomento «" +
           Rifilato(argomento) + "», con difficoltà " + std::string(difficolta) +
           ". Considera queste preferenze del questionario: area A, " +
           DescriviPreferenze(percentuali, 0, 4) + "; area B, " + DescriviPreferenze(percentuali, 4, 2) +
           "; area C, " + DescriviPreferenze(percentuali, 6, 2) +
           ". Tratta le parità come preferenze equivalenti. Introduci brevemente l'argomento, spiega i punti "
           "principali con esempi pertinenti e suggerisci una strategia di studio.";
}

std::optional<std::string> LeggiContenuto(std::string_view tabella, Contenuto& contenuto) {
    // Cleared first, so nothing survives from an earlier read. On an error the rows found so far
    // stay in it.
    contenuto = {};
    std::size_t inizio = 0;
    bool intestazione = true;
    while (inizio < tabella.size()) {
        std::size_t fine = tabella.find('\n', inizio);
        if (fine == std::string_view::npos)
            fine = tabella.size();
        std::string_view riga = tabella.substr(inizio, fine - inizio);
        inizio = fine + 1;
        if (!riga.empty() && riga.back() == '\r')
            riga.remove_suffix(1);
        if (intestazione) {
            intestazione = false;
            continue;
        }
        // Only the first two bars split a row: "domanda|3|a|b" gives the text "a|b". The number is
        // not read, so row order decides which statement is which.
        const auto a = riga.find('|');
        const auto b = a == std::string_view::npos ? a : riga.find('|', a + 1);
        if (b == std::string_view::npos)
            continue;
        const std::string_view tipo = riga.substr(0, a);
        const std::string testo(riga.substr(b + 1));
        if (tipo == "domanda")
            contenuto.domande.push_back(testo);
        else if (tipo == "risposta")
            contenuto.risposte.push_back(testo);
        else if (tipo == "materia")
            contenuto.materie.push_back(testo);
        else if (tipo == "difficolta")
            contenuto.difficolta.push_back(testo);
    }
    // Subjects and difficulties are not counted here, so either list may be empty on success.
    if (contenuto.domande.size() != kDomande || contenuto.risposte.size() != 4)
        return "the questionnaire's table gives " + std::to_string(contenuto.domande.size()) +
               " statements and " + std::to_string(contenuto.risposte.size()) + " answers (40 and 4 wanted)";
    return std::nullopt;
}

} // namespace nubio::questionario
