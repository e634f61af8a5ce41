#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

// The results summary an exercise leaves for its parameter screen (or shows in its own popup), and the
// integer means it carries.
namespace risultati {

// The first words of the summary's first line, by what the exercise counts.
inline constexpr std::string_view kEsercizi = "Esercizi corretti";
inline constexpr std::string_view kParole = "Parole corrette";
inline constexpr std::string_view kFrasi = "Frasi corrette";

// The line put before the summary when the results did not reach the back end: the teacher gave up after a
// failed record step.
inline constexpr std::string_view kNonSalvati = "Risultati non salvati.";
// The line put before the summary when the teacher gave up after the record was stored: the back end keeps
// the run's record without the trials.
inline constexpr std::string_view kSenzaDettagli = "Risultati salvati senza il dettaglio delle prove.";
// The line put before the summary when the session had expired: the run is posted after the next login.
inline constexpr std::string_view kDopoAccesso = "I risultati saranno salvati dopo il prossimo accesso.";
// The line put before the summary when no student was selected, so nothing was posted.
inline constexpr std::string_view kNessunoStudente = "Risultati non salvati: nessuno studente selezionato.";

// The mean of whole milliseconds: the sum divided by the count, the remainder dropped toward zero; 0 for an
// empty list.
long long MediaIntera(const std::vector<int>& valori);

// What a summary says.
struct Riepilogo {
    // Trials (words, sentences) ended right, and the number played (right + wrong).
    int corretti = 0;
    int totale = 0;
    // The per-trial onsets, when the exercise keeps them (null: no onset line).
    const std::vector<int>* onset = nullptr;
    // The per-trial reaction times.
    const std::vector<int>* treazione = nullptr;
    // The first words of the first line (kEsercizi, kParole, kFrasi).
    std::string_view etichetta = kEsercizi;
    // A line before everything else (kNonSalvati, kSenzaDettagli, kDopoAccesso, kNessunoStudente), or empty.
    std::string_view nota = {};
};

// "Esercizi corretti: c/t", then "\nOnset medio: Oms" when there are onsets, then "\nTempo di reazione
// medio: Rms" when there are reaction times; with a note, the note and "\n" come first.
std::string Testo(const Riepilogo& r);

} // namespace risultati
} // namespace nubio
