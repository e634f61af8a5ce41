#pragma once

// The tachistoscope's run without a screen: which items a run takes and how it shuffles them, the countdown,
// the press accounting, the manual navigation, the results text and its time, the exercise record and the
// detail records with their syllable counts.
#include "shell/content/tabella.h"
#include "shell/content/table_shuffle.h"
#include "shell/platform/json.h"
#include "wordexercises/regole_filtri.h"
#include "wordexercises/regole_liste.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {
class RandomGenerator;
}

namespace nubio::tachistoscopio {

// Where the items of a run come from.
struct OrigineElementi {
    // A saved list ("Carica"), else the list built on the filter panel ("Crea").
    bool salvata = false;
    // A built list's content type, and for built pairs whether they are phoneme swaps (else doubles).
    TipoContenuto tipo = TipoContenuto::Parole;
    bool coppieFonemi = false;
    // A saved list's "contenuto".
    std::string contenutoSalvato{};
};

// Whether the items are minimal pairs (two consecutive items each): built pairs, or a saved "Coppie minime".
bool SonoCoppie(const OrigineElementi& origine);

// ---- taking and shuffling ----

// The items without the empty ones (a saved text with double spaces), in order.
std::vector<std::string> SenzaVuoti(std::vector<std::string> elementi);

// The run's shuffle, the kit's uniform one (every order equally likely, the first two items too): pairs are
// moved as units, each keeping its first word before its second (an unpaired last item of a saved list
// stays last); any other list is shuffled item by item.
void Mescola(std::vector<std::string>& elementi, bool coppie, RandomGenerator& rng);

// ---- presentation ----

// One step of the countdown on the stimulus text.
struct PassoConto {
    std::string_view testo;
    double secondi;
};
// "3", "2", "1", each for 0.8 s followed by 0.4 s of nothing: 3.6 s in all.
inline constexpr std::array<PassoConto, 6> kContoAllaRovescia = {
    {{"3", 0.8}, {"", 0.4}, {"2", 0.8}, {"", 0.4}, {"1", 0.8}, {"", 0.4}}};

// What the stimulus text shows for an item: the item drawn as written (markup in it is shown, never
// applied), or the pre-stimulus mark, an asterisk before the item laid out in a transparent colour.
std::string TestoStimolo(std::string_view elemento);
std::string TestoPrestimolo(std::string_view elemento);

// Presses during an automatic presentation: every press counts in `errati`; with verification each item has
// an accuracy entry, true until a press falls on it.
class Pressioni {
  public:
    // A new presentation of n items.
    void Inizia(int n, bool verifica);
    // A press while item `indice` is the current one.
    void Premi(int indice);
    // The items whose accuracy entry is still true (0 without verification).
    int Corrette() const;

    int errati = 0;
    std::vector<bool> listaAccuratezza;
};

// Where a tap leads in a manual presentation: forward on the right half; on the left half back one item
// while the item shows, the same item again once it has been cleared.
int PosizioneDopoTocco(int posizione, bool sinistra, bool stimoloMostrato);

// ---- results ----

// An automatic run's time is computed, not measured: n items of exposure + interval (+ 500 ms with the
// pre-stimulus mark), in whole milliseconds.
long long TempoAutomatico(int n, double tempo, double intertempo, bool prestimolo);
// A manual run's time is measured: the seconds to whole milliseconds, halves to the even neighbour.
long long TempoManuale(double secondi);

// The results popup's text; "Corrette" only with verification; a note (results not saved) comes first.
std::string TestoRisultati(long long tempo, int n, std::optional<int> corrette, std::string_view nota = {});

// ---- records ----

// Everything the exercise record says.
struct DatiRecord {
    std::string idStudente;
    int quantita = 0;
    OrigineElementi origine;
    // The builder's filters as they stand (a built list), or the saved list's record (a saved list).
    ValoriFiltriLista filtri;
    const Json* listaCaricata = nullptr;
    // The texts of the exposure and interval fields and of the chosen mode and letter-case options.
    std::string tempo;
    std::string intertempo;
    std::string presentazione;
    std::string grafia;
    bool metronomo = false;
    bool prestimolo = false;
    bool verifica = false;
};

// The content members of the record (between "contenuto" and "tempo"), in order.
liste::ChiaviLista CampiContenuto(const DatiRecord& dati);

// The exercise record: "userId", "quantita", "contenuto", the content members, "tempo", "intertempo",
// "presentazione", "metronomoAbilitato", "grafia", "prestimoloAbilitato", "verifica".
std::string CorpoRecord(const DatiRecord& dati);

// The syllable count of the item at `posizione` for its detail record, looked up in the word rows in their
// order (the first match wins); none when no row matches or the list has none to give.
std::optional<std::string> NumSillabe(const OrigineElementi& origine, std::size_t posizione,
                                      std::string_view elemento, const std::vector<Tabella::Riga>& righe);

// The detail records, one per item in presentation order: "numSillabe" (when found), "accuratezza" (with
// verification, from `accuratezza`), "parola" (the item as held, no case change).
std::string CorpoDettagli(const std::vector<std::string>& elementi, const std::vector<bool>* accuratezza,
                          const OrigineElementi& origine, const std::vector<Tabella::Riga>& righe);

} // namespace nubio::tachistoscopio
