/*
 * Turns table rows, settings and played words into lists, texts, slot numbers and JSON bodies,
 * keeping no state between calls. Lettere splits a word into one string per code point, and the
 * preview rows and the JSON arrays are built from those pieces, so an accented letter is never cut
 * in its bytes. TestoRiga, PostiPrecompilati and Cercata each clamp the pre-fill count on their
 * own, so the same word, count and mode mark the same letters in all three.
 */
#include "grammar/impiccato/regole_impiccato.h"

#include "engine/ui/rich_text.h"
#include "engine/utf8.h"
#include "shell/platform/json.h"
#include "shell/platform/unicode.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace nubio::impiccato {

namespace {

// Compared exactly by ParolaAmmessa: a row whose class is written "Nome" does not pass.
constexpr std::array<std::string_view, 4> kClassiAmmesse = {"aggettivo", "avverbio", "nome", "verbo"};

// Widths of the word panel for 3 to 18 letters.
constexpr std::array<float, 16> kLarghezze = {200, 270, 310, 380, 450, 500, 570, 570,
                                              650, 690, 770, 830, 880, 950, 960, 1030};

// The whole text must be the number: from_chars skips no spaces and takes no plus sign, so "", "
// 7", "+7" and "7a" give none, and so does a value too large for an int.
std::optional<int> Intero(std::string_view testo) {
    int v = 0;
    const char* fine = testo.data() + testo.size();
    auto [ptr, ec] = std::from_chars(testo.data(), fine, v);
    if (testo.empty() || ec != std::errc() || ptr != fine)
        return std::nullopt;
    return v;
}

// Joins the letters from da up to, but not including, a; an empty range gives an empty text.
std::string Unisci(const std::vector<std::string>& lettere, std::size_t da, std::size_t a) {
    std::string s;
    for (std::size_t i = da; i < a && i < lettere.size(); ++i)
        s += lettere[i];
    return s;
}

Json Elenco(std::string_view testo) {
    Json a = Json::array();
    for (const std::string& l : Lettere(testo))
        a.push_back(l);
    return a;
}

} // namespace

Precompila ModoDa(int indice) {
    return indice == 1 ? Precompila::Iniziali : indice == 2 ? Precompila::Finali : Precompila::Nessuna;
}

// The length tested is the row's own column, not a count of the letters in its word.
bool ParolaAmmessa(const Tabella::Riga& riga, const FiltriParole& f) {
    const std::optional<int> lettere = Intero(riga.numero_lettere);
    if (!lettere || *lettere > f.massimo || *lettere < f.minimo)
        return false;
    if (std::find(kClassiAmmesse.begin(), kClassiAmmesse.end(), riga.classe_grammaticale) ==
        kClassiAmmesse.end())
        return false;
    if (riga.accento != "no")
        return false;
    if (!f.classe.empty() && riga.classe_grammaticale != f.classe)
        return false;
    return f.frequenza.empty() || riga.frequenza == f.frequenza;
}

std::vector<Tabella::Riga> FiltraParole(const std::vector<Tabella::Riga>& righe, const FiltriParole& f) {
    std::vector<Tabella::Riga> out;
    for (const Tabella::Riga& r : righe)
        if (ParolaAmmessa(r, f))
            out.push_back(r);
    return out;
}

// A letter stored as a base and a combining mark is two code points and gives two entries.
std::vector<std::string> Lettere(std::string_view parola) {
    std::vector<std::string> out;
    for (char32_t c : utf8_decode(parola))
        out.push_back(utf8_encode(std::u32string(1, c)));
    return out;
}

std::string Maiuscole(std::string_view testo) {
    return utf8_encode(upper_text(utf8_decode(testo)));
}

std::string Minuscole(std::string_view testo) {
    return utf8_encode(lower_text(utf8_decode(testo)));
}

std::optional<float> LarghezzaParola(int lettere) {
    if (lettere < 3 || lettere > 18)
        return std::nullopt;
    // Index 0 is the width for 3 letters: a word of 7 reads index 4, 450.
    return kLarghezze[static_cast<std::size_t>(lettere - 3)];
}

// With a count of 1, "casa" gives "<color=#FF9203>C</color>ASA" for the initial letters and
// "CAS<color=#FF9203>A</color>" for the final ones. A count of 0 leaves an empty pair of tags.
std::string TestoRiga(std::string_view parola, int conteggio, Precompila modo, bool mascherata) {
    std::vector<std::string> lettere = Lettere(Maiuscole(parola));
    if (mascherata)
        std::fill(lettere.begin(), lettere.end(), "#");
    // Each letter is escaped, so a character of the markup in a word is shown and never read as a tag.
    for (std::string& l : lettere)
        l = escape_rich_text(l);
    const std::size_t n = lettere.size();
    // The negative count is raised to 0 before the cast: as an unsigned number it would be huge,
    // and the minimum would then colour the whole word.
    const std::size_t c = std::min(n, static_cast<std::size_t>(std::max(0, conteggio)));
    const std::string apri = "<color=" + std::string(kColorePrecompilate) + ">";
    switch (modo) {
    case Precompila::Iniziali:
        return apri + Unisci(lettere, 0, c) + "</color>" + Unisci(lettere, c, n);
    case Precompila::Finali:
        return Unisci(lettere, 0, n - c) + apri + Unisci(lettere, n - c, n) + "</color>";
    case Precompila::Nessuna:
        break;
    }
    return Unisci(lettere, 0, n);
}

// "casa" gives 3; an empty word and a word of one letter both give 1.
int ConteggioMassimo(std::string_view parola) {
    return std::max(1, static_cast<int>(utf8_decode(parola).size()) - 1);
}

std::vector<int> PostiPrecompilati(int lunghezza, int conteggio, Precompila modo) {
    // The upper bound is kept at 0 or more because std::clamp is undefined when its bounds are
    // reversed.
    const int c = std::clamp(conteggio, 0, std::max(0, lunghezza));
    std::vector<int> posti;
    if (modo == Precompila::Iniziali)
        for (int i = 0; i < c; ++i)
            posti.push_back(i);
    else if (modo == Precompila::Finali)
        for (int i = lunghezza - 1; i >= lunghezza - c; --i)
            posti.push_back(i);
    return posti;
}

// The complement of PostiPrecompilati: with 5 letters and a count of 2, initial pre-fill leaves
// slots 2 to 4 and final pre-fill slots 0 to 2. A count equal to the length leaves an empty range.
ParteCercata Cercata(int lunghezza, int conteggio, Precompila modo) {
    const int c = std::clamp(conteggio, 0, std::max(0, lunghezza));
    switch (modo) {
    case Precompila::Iniziali:
        return {c, lunghezza};
    case Precompila::Finali:
        return {0, lunghezza - c};
    case Precompila::Nessuna:
        break;
    }
    return {0, lunghezza};
}

// With 5 rows shown and 5 words set, a list of 20 gives 4, as the setting drops by one. With 8
// words set but only 5 in the list, the list is the limit and the result is again 4.
int NumeroDopoEliminazione(int mostrate, int n, int s) {
    if (mostrate <= 2)
        return 1;
    return s > n ? n - 1 : s - 1;
}

std::string CorpoRecord(const Record& r) {
    return JsonObjectWriter()
        .text("userId", r.userId)
        .number_as_text("quantita", r.quantita)
        .text("erroriConcessi", r.erroriConcessi)
        .text("riempimento", r.riempimento)
        .text("suggerimentiConcessi", r.suggerimentiConcessi)
        .text("classeGrammaticale", r.classeGrammaticale)
        .text("frequenza", r.frequenza)
        .text("minLettere", r.minLettere)
        .text("maxLettere", r.maxLettere)
        .str();
}

std::string CorpoDettagli(const std::vector<ParolaGiocata>& parole) {
    Json elenco = Json::array();
    for (const ParolaGiocata& p : parole) {
        JsonObjectWriter w;
        w.text("parola", p.parola).flag_as_text("accuratezza", p.indovinata);
        if (!p.lettereErrate.empty())
            w.value("lettereErrate", Elenco(p.lettereErrate));
        if (!p.lettereSuggerite.empty())
            w.value("lettereSuggerite", Elenco(p.lettereSuggerite));
        // Sent as one text, while the wrong and hinted letters above are split into arrays.
        if (!p.riempimento.empty())
            w.text("riempimento", p.riempimento);
        w.value("tastiScelti", Elenco(p.tastiScelti)).number_as_text("tempoReazione", p.tempoReazione);
        elenco.push_back(w.json());
    }
    return json_dump(elenco);
}

std::string TestoRisultati(int indovinate, int giocate, int aiuti, std::string_view nota) {
    std::string testo = nota.empty() ? std::string() : std::string(nota) + "\n";
    return testo + "Totale parole indovinate: " + std::to_string(indovinate) + "/" + std::to_string(giocate) +
           "\nAiuti utilizzati: " + std::to_string(aiuti);
}

} // namespace nubio::impiccato
