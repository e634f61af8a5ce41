#pragma once

// The sentence corrector's rules without a screen: the texts of its choices, the notebook sizes, what a saved
// list of sentences keeps of the filters and how a run reads them back, the typed corrections, the marks of
// a laid-out sentence, the scoring with its stars and sound, the record and detail bodies and the summary.
#include "grammar/tipo_errore.h"
#include "shell/platform/json.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nubio::correttore {

// ---- the choices, as the teacher reads them (the record carries these texts) ----

inline constexpr std::array<std::string_view, 3> kTestiContenuto = {
    "Errori fonologici", "Errori non fonologici", "Errori fonetici"};
inline constexpr std::array<std::string_view, 3> kTestiNumeroErrori = {"1", "2", "3"};
inline constexpr std::array<std::string_view, 2> kTestiCompito = {"Correggi le parole", "Trova le parole"};
inline constexpr std::array<std::string_view, 2> kTestiGrafia = {"Stampato minuscolo", "Stampato maiuscolo"};
inline constexpr std::array<std::string_view, 2> kTestiOrdine = {"Come nella lista", "In ordine casuale"};
inline constexpr std::array<std::string_view, 3> kTestiDimensione = {"Media", "Piccola", "Grande"};
// The letter chooser of the double-letter type: any doubled letter, or one consonant (the generator compares
// it with upper-cased words).
inline constexpr std::array<std::string_view, 15> kLettereDoppie = {
    ImpostazioniErrori::kQualsiasi, "B", "C", "D", "F", "G", "L", "M", "N", "P", "R", "S", "T", "V", "Z"};

inline constexpr std::string_view kTitoloInfo = "Informazioni";
// The letter pairs children most often swap, for the substitution type.
inline constexpr std::string_view kTestoInfo = "(b/d)  (b/g)  (b/p)  (b/v)  (k/g)  (k/t)  (d/t)  (f/p)  "
                                               "(f/s)  (f/v)  (l/n)  (l/r)  (m/n)  (n/l)  (p/k)  "
                                               "(p/t)  (r/l)  (s/t)  (t/k)  (t/d)  (t/p) ";
inline constexpr std::string_view kTitoloAttenzione = "Attenzione";
inline constexpr std::string_view kListaVuota = "La lista non ha elementi al suo interno.";
// A saved list none of whose sentences can carry the list's errors.
inline constexpr std::string_view kListaSenzaErrori =
    "Nessuna frase di questa lista può ricevere gli errori scelti quando è stata salvata.";

// The apostrophe case: content 1 with error type 1 ("Apostrofo") is found, never retyped.
inline bool CasoApostrofo(int contenuto, int tipoErrore) {
    return contenuto == 1 && tipoErrore == 1;
}
inline bool CasoApostrofo(const ImpostazioniErrori& i) {
    return CasoApostrofo(i.contenuto, i.tipoErrore);
}

// The text of an option, "" for an index the list does not have.
template <std::size_t N> std::string Opzione(const std::array<std::string_view, N>& testi, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < N ? std::string(testi[static_cast<std::size_t>(i)]) : "";
}
// The error-type option text of a content and type ("" when the content has no such type).
std::string TestoTipoErrore(int contenuto, int tipoErrore);

// ---- the notebook ----

// A size option's notebook: the ruled lines shown, the height of a line (and of a row of words), the words'
// text size.
struct Quaderno {
    int righe;
    float altezzaRiga;
    float dimensioneTesto;
};
// Option 0: 11 lines of 50 with text 44; 1: 13 of 40 with 35; 2 and any other: 9 of 60 with 53.
Quaderno QuadernoDi(int opzione);

// ---- saved lists of sentences ----

// The filters a saved list of sentences keeps after "elenco", so a run on it puts the same kind of errors
// into the same sentences: the content and error-type texts, the errors per sentence, and the letters of the
// substitution or of the double-letter type where they apply.
std::vector<std::pair<std::string, std::string>> ChiaviLista(const ImpostazioniErrori& i);

// The choices of a run on a saved list: each filter the list kept and these screens know, else the one the
// filter panel shows (a list saved elsewhere, a word list).
ImpostazioniErrori ImpostazioniDaLista(const Json& lista, const ImpostazioniErrori& correnti);

// ---- the record of a run ----

// "stringaStruttura": with error type 1 of content 0 the two letter fields joined by "/", of content 2 the
// double-letter choice; none otherwise.
std::optional<std::string> StringaStruttura(const ImpostazioniErrori& i);

// What the record says of the run.
struct DatiRecord {
    std::string userId;
    // A run built on the filter panel ("Crea") carries the content, the error type and its letters; a run on
    // a saved list does not.
    bool crea = true;
    ImpostazioniErrori impostazioni;
    int compito = 0;
    int quantita = 0;
    int grafia = 0;
};
// "userId", ["contenuto", "tipoErrore", ["stringaStruttura"]], "compito", "quantita", "numErrori", "grafia".
std::string Record(const DatiRecord& d);

// One sentence of a run as its details report it.
struct FraseCorsa {
    std::vector<std::string> target;
    std::vector<std::string> prodotte;
    int tocchiErrati = 0;
    int onset = 0;
    int tr = 0;
};
// The produced slot of a changed word that was tapped but not retyped.
inline constexpr std::string_view kIndividuata = "individuata";
// One object per sentence and target slot, sentence by sentence: "parolaTarget", "individuazioneParola",
// "parolaProdotta", "accuratezza", "numTocchiErrati", "onset", "tr".
std::string Dettagli(const std::vector<FraseCorsa>& frasi);

// ---- a laid-out sentence ----

// The words of a sentence cut at every single space, empty pieces kept (the words the run shows).
std::vector<std::string> Parole(std::string_view frase);
std::string Unisci(const std::vector<std::string>& parole);
// The right sentence the run compares with: for the apostrophe case every "’ " joined to "’".
std::string FraseGiusta(std::string_view frase, bool apostrofo);
// A word as the lettering shows it (upper-cased when `maiuscolo`).
std::string ComeMostrata(std::string_view parola, bool maiuscolo);
// The positions where the shown word differs from the right one (exactly, case counts): the changed words,
// each with one target slot, in order. A word repeated in the sentence changes at each of its places, and
// each place is a target of its own.
std::vector<int> PosizioniCambiate(const std::vector<std::string>& mostrate,
                                   const std::vector<std::string>& giuste);

// ---- typed corrections ----

// The longest typed word, in UTF-16 units.
inline constexpr std::size_t kLettereMassime = 18;
// The part of a word before its first cut mark (’ , ! ? :), the whole word when it has none.
std::string FormaNuda(std::string_view parola);
// Whether a word carries a quote mark (« » “ ”).
bool HaVirgolette(std::string_view parola);
// The word a typed correction produces: the typed letters, the first one upper-cased when the shown word
// begins with a capital; a shown word without quote marks gets back what follows its bare form (its final
// cut mark, or the rest after an inner apostrophe), so "Casa," retyped "cosa" gives "Cosa,". Typing the
// bare form itself gives the shown word unchanged.
std::string ParolaProdotta(std::string_view mostrata, std::string_view digitata);
// The sentence with the word at `posizione` (single-space split) replaced.
std::string SostituisciParola(std::string_view frase, int posizione, std::string_view parola);
// The typed word with one more letter, unless it already holds the longest word (none then).
std::optional<std::string> AggiungiLettera(std::string_view digitata, std::string_view lettera);
// The typed word without its last character ("" stays "").
std::string TogliLettera(std::string_view digitata);

// ---- scoring ----

// The changed words still wrong: the positions where the shown word differs from the right one, ignoring
// case.
int Mancate(const std::vector<std::string>& mostrate, const std::vector<std::string>& giuste);

// What a confirmed sentence shows and plays, for n targets and m missed.
struct Punteggio {
    // Stars shown; the first `arancioni` are orange, the rest white.
    int stelle = 0;
    int arancioni = 0;
    // Right (every error corrected) or not.
    bool corretta = false;
    // The clip and its pitch: "Audio/Corretto" at 1 when right, "Audio/Errato" at 1 when nothing was
    // corrected, otherwise the star at 0.8 + 0.1 per corrected error.
    std::string suono;
    float tono = 1;
};
inline constexpr std::string_view kSuonoStella =
    "Audio/AbilitàStrumentali/Scrittura/SentenceCorrector/Stella";
inline constexpr std::string_view kSuonoProssimaFrase =
    "Audio/AbilitàStrumentali/Scrittura/SentenceCorrector/ProssimaFrase";
Punteggio Punteggia(int n, int m);

} // namespace nubio::correttore
