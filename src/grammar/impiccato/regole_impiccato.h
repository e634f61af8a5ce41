#pragma once

#include "shell/content/tabella.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

// The rules of hangman as pure functions: which words the list takes, how a preview row and the word panel
// show a word, which letters are pre-filled and which are searched, the victory, the two bodies posted and
// the results text. The screen (GestoreImpiccato) only moves objects by them.
namespace impiccato {

// The pre-fill dropdown's options, by index.
enum class Precompila { Nessuna = 0, Iniziali = 1, Finali = 2 };

// The dropdown index as a mode (an unknown index pre-fills nothing).
Precompila ModoDa(int indice);

// The colour of pre-filled letters, as the preview's tag writes it.
inline constexpr std::string_view kColorePrecompilate = "#FF9203";

// The filters of the word list. An empty class or frequency filters nothing.
struct FiltriParole {
    int minimo = 3;
    int massimo = 18;
    std::string classe;
    std::string frequenza;
};

// Whether a word row passes the filters: its letter count (a decimal integer; anything else is not a valid
// row and never passes) within minimo..massimo, its class one of "aggettivo", "avverbio", "nome", "verbo",
// no written accent, then the class and frequency filters; comparisons are exact.
bool ParolaAmmessa(const Tabella::Riga& riga, const FiltriParole& filtri);

// The rows that pass, in their order (a new list: the table's rows are neither filtered nor reordered).
std::vector<Tabella::Riga> FiltraParole(const std::vector<Tabella::Riga>& righe, const FiltriParole& filtri);

// The letters of a word: one text per character (code point).
std::vector<std::string> Lettere(std::string_view parola);

// A text in capitals, character by character ("casa" -> "CASA", "città" -> "CITTÀ").
std::string Maiuscole(std::string_view testo);

// A text in small letters.
std::string Minuscole(std::string_view testo);

// The word panel's width for a word of this many letters (3..18); none for any other length, which keeps
// the panel's width.
std::optional<float> LarghezzaParola(int lettere);

// The text of a preview row: the word in capitals ("#" per letter while masked), with the pre-filled letters
// (the first or the last `conteggio`) in the pre-fill colour.
std::string TestoRiga(std::string_view parola, int conteggio, Precompila modo, bool mascherata);

// The largest pre-fill count of a word: one letter less than the word (at least 1).
int ConteggioMassimo(std::string_view parola);

// The slots filled before a word is played, in fill order: the first `conteggio` from the start, or the last
// `conteggio` from the last one backwards; none without pre-fill. Counts are clamped to the word.
std::vector<int> PostiPrecompilati(int lunghezza, int conteggio, Precompila modo);

// The slots a key is looked for in: the whole word, or the word without its pre-filled letters.
struct ParteCercata {
    int inizio = 0;
    int fine = 0; // excluded
};
ParteCercata Cercata(int lunghezza, int conteggio, Precompila modo);

// Victory: at least `soglia` words guessed (a threshold of 0 always wins), the threshold taken at most as
// the words played, so that a run in which every word was guessed always wins.
inline bool Vittoria(int indovinate, int soglia, int giocate) {
    return indovinate >= std::min(soglia, giocate);
}

// The words setting after a delete, given the rows shown before it (r), the words setting (n) and the list
// size (s): with three rows or more one row fewer (n - 1 while spare words remain, else s - 1); with two,
// one.
int NumeroDopoEliminazione(int mostrate, int n, int s);

// The exercise record: every value as its control shows it.
struct Record {
    std::string userId;
    int quantita = 0;
    std::string erroriConcessi;
    std::string riempimento;
    std::string suggerimentiConcessi;
    std::string classeGrammaticale;
    std::string frequenza;
    std::string minLettere;
    std::string maxLettere;
};

// One word of a run as it was played.
struct ParolaGiocata {
    // The word as the table stores it.
    std::string parola;
    bool indovinata = false;
    // The letters of the keys pressed (small letters, hits and misses), the wrong ones, the hinted ones (as
    // they stand in the word), and the pre-filled ones as shown (capitals, in fill order).
    std::string tastiScelti;
    std::string lettereErrate;
    std::string lettereSuggerite;
    std::string riempimento;
    // Whole milliseconds.
    long long tempoReazione = 0;
};

// The record body: "userId", "quantita", "erroriConcessi", "riempimento", "suggerimentiConcessi",
// "classeGrammaticale", "frequenza", "minLettere", "maxLettere", every value a string.
std::string CorpoRecord(const Record& r);

// The details body: one object per word in the order played, with "parola", "accuratezza" ("True" or
// "False"), "lettereErrate" and "lettereSuggerite" (arrays of one-character strings, only when not empty),
// "riempimento" (only when letters were pre-filled), "tastiScelti" (always an array) and "tempoReazione".
std::string CorpoDettagli(const std::vector<ParolaGiocata>& parole);

// "Totale parole indovinate: g/N\nAiuti utilizzati: a", after the note's line when there is one.
std::string TestoRisultati(int indovinate, int giocate, int aiuti, std::string_view nota = {});

} // namespace impiccato
} // namespace nubio
