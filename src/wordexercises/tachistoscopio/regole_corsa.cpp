/*
 * Turns the items of a run and the facts about their origin into what is shown, counted and
 * posted, without touching the scene. The items are cleared of empty entries, shuffled if asked
 * and escaped for display, while `Pressioni` marks those on which a press fell. At the end the
 * time and the correct count become the results text, and the settings and items become two JSON
 * bodies. OrigineElementi decides whether items move in pairs, which content fields are sent and
 * how syllables are counted. The order of the items must not change after the shuffle, because
 * marks and pair lookups go by position.
 */
#include "wordexercises/tachistoscopio/regole_corsa.h"

#include "engine/ui/rich_text.h"
#include "shell/esercizio/estrazioni.h"
#include "shell/esercizio/liste/regole_liste.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <numeric>
#include <utility>

namespace nubio::tachistoscopio {

// A saved list is recognised by its content text, which must equal the minimal pairs' text
// exactly; with any other text its items are shuffled one by one.
bool SonoCoppie(const OrigineElementi& origine) {
    return origine.salvata ? origine.contenutoSalvato == TestoContenuto(TipoContenuto::CoppieMinime)
                           : origine.tipo == TipoContenuto::CoppieMinime;
}

std::vector<std::string> SenzaVuoti(std::vector<std::string> elementi) {
    std::erase_if(elementi, [](const std::string& e) { return e.empty(); });
    return elementi;
}

void Mescola(std::vector<std::string>& elementi, bool coppie, RandomGenerator& rng) {
    // Units: single items, or pairs (an unpaired last item of a pair list is not one and stays last).
    const std::size_t passo = coppie ? 2 : 1;
    // Five items taken as pairs give 2 units. If the indices come out as 1, 0, the new order is
    // items 2, 3, 0, 1, and then item 4.
    const std::size_t unità = elementi.size() / passo;
    std::vector<int> indici(unità);
    std::iota(indici.begin(), indici.end(), 0);
    estrazioni::Mescola(indici, rng);
    std::vector<std::string> mescolati;
    mescolati.reserve(elementi.size());
    // Each index occurs once, so no string is read again after it has been moved out.
    for (int i : indici)
        for (std::size_t k = 0; k < passo; ++k)
            mescolati.push_back(std::move(elementi[static_cast<std::size_t>(i) * passo + k]));
    for (std::size_t k = unità * passo; k < elementi.size(); ++k)
        mescolati.push_back(std::move(elementi[k]));
    elementi = std::move(mescolati);
}

// Escaped so that an item containing markup characters is displayed literally instead of being
// read as a tag.
std::string TestoStimolo(std::string_view elemento) {
    return escape_rich_text(elemento);
}

// The item is laid out fully transparent after the asterisk: only the asterisk is seen, but the
// line already takes up the item's room.
std::string TestoPrestimolo(std::string_view elemento) {
    return "*<color=#00000000>" + escape_rich_text(elemento) + "</color>";
}

// Every item starts as correct and only a press changes that. Without verification the list is
// empty, and a negative `n` counts as 0.
void Pressioni::Inizia(int n, bool verifica) {
    errati = 0;
    listaAccuratezza.assign(verifica ? static_cast<std::size_t>(std::max(n, 0)) : 0, true);
}

// Repeated presses on one item all add to `errati` but spoil that item once: three presses on one
// of 10 items give 3 errors and 9 correct. An index outside the list is still counted as an error.
void Pressioni::Premi(int indice) {
    ++errati;
    if (indice >= 0 && static_cast<std::size_t>(indice) < listaAccuratezza.size())
        listaAccuratezza[static_cast<std::size_t>(indice)] = false;
}

int Pressioni::Corrette() const {
    return static_cast<int>(std::count(listaAccuratezza.begin(), listaAccuratezza.end(), true));
}

// From position 3 a right tap gives 4; a left tap gives 2 while the item is shown and 3 again once
// it has been cleared. The result can be -1 or one past the last, and the caller deals with both.
int PosizioneDopoTocco(int posizione, bool sinistra, bool stimoloMostrato) {
    if (!sinistra)
        return posizione + 1;
    return stimoloMostrato ? posizione - 1 : posizione;
}

// Ten items at 1000 and 500 with the pre-stimulus make 10 * 2000 = 20000 ms. The interval after
// the last item is included, as the run waits for it too; the countdown is not.
long long TempoAutomatico(int n, double tempo, double intertempo, bool prestimolo) {
    return std::llround(n * (tempo + intertempo + (prestimolo ? 500.0 : 0.0)));
}

long long TempoManuale(double secondi) {
    // Rounds a half to the even number, so 0.0625 s, that is 62.5 ms, gives 62. The rounding mode
    // belongs to the thread's floating-point state, so the previous one is put back.
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double ms = std::nearbyint(secondi * 1000.0);
    std::fesetround(modo);
    return static_cast<long long>(ms);
}

std::string TestoRisultati(long long tempo, int n, std::optional<int> corrette, std::string_view nota) {
    std::string t;
    if (!nota.empty())
        t = std::string(nota) + "\n";
    t += "Segna i risultati\n<color=#FF9203>Tempo impiegato:</color> " + std::to_string(tempo) +
         "ms\n<color=#FF9203>Numero di parole:</color> " + std::to_string(n);
    if (corrette)
        t += "\n<color=#FF9203>Corrette:</color> " + std::to_string(*corrette);
    return t;
}

namespace {

// The record's name of a saved list's (or a save's) content member.
std::string NomeNelRecord(std::string_view chiaveLista) {
    // Only the names that differ or need stating are listed; any other key is returned unchanged.
    // For example, "min_sillabe" becomes "minSillabe".
    static constexpr std::pair<std::string_view, std::string_view> kNomi[] = {
        {"frequenza", "frequenza"},
        {"classe_grammaticale", "classeGrammaticale"},
        {"sillaba_accentata", "sillabaAccentata"},
        {"min_sillabe", "minSillabe"},
        {"max_sillabe", "maxSillabe"},
        {"tipo_struttura", "tipoStruttura"},
        {"stringa_struttura", "stringaStruttura"},
    };
    for (const auto& [lista, record] : kNomi)
        if (lista == chiaveLista)
            return std::string(record);
    return std::string(chiaveLista);
}

} // namespace

liste::ChiaviLista CampiContenuto(const DatiRecord& dati) {
    const OrigineElementi& o = dati.origine;
    liste::ChiaviLista campi;
    if (!o.salvata) {
        // A built list reports the filters that made it, as a save of it would keep them.
        ValoriFiltriLista f = dati.filtri;
        // The pair kind is taken from the origin recorded for this run and overrides the one in
        // the filters; `f` is a copy, so `dati` is not altered.
        f.perFonemi = o.coppieFonemi;
        for (auto& [chiave, valore] : ChiaviContenutoParole(o.tipo, f, true))
            campi.emplace_back(NomeNelRecord(chiave), valore);
        return campi;
    }
    // A saved list reports the members it was saved with; one it lacks is "".
    const std::optional<TipoContenuto> tipo = [&]() -> std::optional<TipoContenuto> {
        for (std::size_t i = 0; i < kTestiContenuto.size(); ++i)
            if (kTestiContenuto[i] == o.contenutoSalvato)
                return TipoDaValore(static_cast<int>(i));
        return std::nullopt;
    }();
    // A content text that matches no known type, or a list of syllables, adds no fields to the
    // record.
    if (!tipo || *tipo == TipoContenuto::Sillabe)
        return campi;
    const Json vuoto = Json::object();
    const Json& lista = dati.listaCaricata ? *dati.listaCaricata : vuoto;
    // The default filters serve only to obtain the keys of this type; the values they yield are
    // discarded and the saved list's own are read instead.
    for (auto& [chiave, valore] : ChiaviContenutoParole(*tipo, ValoriFiltriLista{}, true)) {
        (void)valore;
        campi.emplace_back(NomeNelRecord(chiave), liste::Membro(lista, chiave));
        // A saved word list keeps no initial-letter filter: the field is sent empty, not taken from the
        // builder, whose filter never made this list.
        if (chiave == "sillaba_accentata")
            campi.emplace_back("inizialeParola", "");
    }
    return campi;
}

// The quantity and the switches are written as text, like the other fields. The content fields
// vary with the origin and go between the content's name and the times.
std::string CorpoRecord(const DatiRecord& dati) {
    JsonObjectWriter w;
    w.text("userId", dati.idStudente);
    w.number_as_text("quantita", dati.quantita);
    w.text("contenuto", dati.origine.salvata ? dati.origine.contenutoSalvato
                                             : std::string(TestoContenuto(dati.origine.tipo)));
    for (const auto& [chiave, valore] : CampiContenuto(dati))
        w.text(chiave, valore);
    w.text("tempo", dati.tempo);
    w.text("intertempo", dati.intertempo);
    w.text("presentazione", dati.presentazione);
    w.flag_as_text("metronomoAbilitato", dati.metronomo);
    w.text("grafia", dati.grafia);
    w.flag_as_text("prestimoloAbilitato", dati.prestimolo);
    w.flag_as_text("verifica", dati.verifica);
    return w.str();
}

namespace {

enum class Ricerca { Nessuna, Uno, Parola, SenzaDoppia };

Ricerca RicercaPer(const OrigineElementi& o, std::size_t posizione) {
    switch (o.tipo) {
    case TipoContenuto::Parole:
        return Ricerca::Parola;
    case TipoContenuto::CoppieMinime:
        // Both words of a phoneme swap are words of the table; the first of a double-consonant pair is the
        // word with its doubled letter made single, found as the doubled word's `senza_doppia`.
        return (!o.coppieFonemi && posizione % 2 == 0) ? Ricerca::SenzaDoppia : Ricerca::Parola;
    case TipoContenuto::Sillabe:
        return Ricerca::Uno;
    case TipoContenuto::NonParole:
        return Ricerca::Nessuna;
    }
    return Ricerca::Nessuna;
}

} // namespace

// No value means that the count is unknown or does not apply, and CorpoDettagli then leaves the
// field out.
std::optional<std::string> NumSillabe(const OrigineElementi& origine, std::size_t posizione,
                                      std::string_view elemento, const std::vector<Tabella::Riga>& righe) {
    // A saved list is read by the saved lists' rule, the one the writing exercise uses: both screens send
    // the same fields for the same list.
    if (origine.salvata)
        return liste::NumSillabe(origine.contenutoSalvato, elemento, righe);
    const Ricerca r = RicercaPer(origine, posizione);
    if (r == Ricerca::Nessuna)
        return std::nullopt;
    // An item that is itself a syllable needs no search in the table.
    if (r == Ricerca::Uno)
        return "1";
    // The first matching row wins. For a double-consonant pair "pala", "palla", the first word is
    // looked for in `senza_doppia` and so takes the count of the row for "palla".
    for (const Tabella::Riga& riga : righe)
        if ((r == Ricerca::Parola ? riga.parola : riga.senza_doppia) == elemento)
            return riga.numero_sillabe;
    return std::nullopt;
}

std::string CorpoDettagli(const std::vector<std::string>& elementi, const std::vector<bool>* accuratezza,
                          const OrigineElementi& origine, const std::vector<Tabella::Riga>& righe) {
    Json dettagli = Json::array();
    for (std::size_t i = 0; i < elementi.size(); ++i) {
        JsonObjectWriter w;
        if (auto n = NumSillabe(origine, i, elementi[i], righe))
            w.text("numSillabe", *n);
        // A null list omits the field, while an index beyond the end of a given list is written as
        // false.
        if (accuratezza)
            w.flag_as_text("accuratezza", i < accuratezza->size() && (*accuratezza)[i]);
        w.text("parola", elementi[i]);
        dettagli.push_back(w.json());
    }
    return json_dump(dettagli);
}

} // namespace nubio::tachistoscopio
