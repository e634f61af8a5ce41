#pragma once

// The saved lists of a student without a screen: the three requests' paths, the body of a save, how items
// are joined into "elenco" and read back, the answers of the download and of the save, the name rule and
// the lookups the runs make on a saved list.
#include "shell/content/tabella.h"
#include "shell/platform/json.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nubio::liste {

// The texts of the panel; the toasts are the ones every screen with saved lists shows.
inline constexpr std::string_view kNomeVuoto = "Compila il campo nome";
inline constexpr std::string_view kNomeCorto = "Il nome deve essere lungo almeno tre caratteri";
inline constexpr std::string_view kNomeGiàUsato = "Hai già salvato una lista con questo nome";
inline constexpr std::string_view kCaricamentoFallito = "Caricamento liste fallito";
inline constexpr std::string_view kSalvataggioFallito = "Salvataggio lista fallita";
inline constexpr std::string_view kEliminazioneFallita = "Eliminazione lista fallita";
inline constexpr std::string_view kTitoloAttenzione = "Attenzione";
inline constexpr std::string_view kListaVuota = "La lista non ha elementi al suo interno.";
inline constexpr std::string_view kTitoloSalvata = "Operazione completata";
inline constexpr std::string_view kDomandaElimina = "Sei sicuro di voler\neliminare questa lista?";

// "contenuto" of a list of sentences saved by the sentence corrector (the word screens store their
// content-type option texts).
inline constexpr std::string_view kContenutoFrasi = "Frasi";

// The shortest name, in UTF-16 units.
inline constexpr std::size_t kNomeMinimo = 3;

// The members of a save between "elenco" and "paziente_id", in order.
using ChiaviLista = std::vector<std::pair<std::string, std::string>>;

// How a screen's items become "elenco".
enum class FormatoElenco {
    // Items joined by single spaces, as stored lists and the back end have them (an item with a space of
    // its own comes back as two).
    Parole,
    // The same, with every space inside an item sent as U+00A0 (no-break space), so a sentence comes back
    // whole.
    Frasi,
};

// ---- requests ----

// GET: the student's lists.
std::string PercorsoDownload(std::string_view idStudente);
// POST: a new list of the student.
std::string PercorsoSalva(std::string_view idStudente);
// DELETE: one list, its id in the path and again as "lista_id".
std::string PercorsoElimina(std::string_view idLista);

// ---- elenco ----

// The items joined into "elenco".
std::string Elenco(const std::vector<std::string>& elementi, FormatoElenco formato);
// The items of an "elenco": split at spaces, empty pieces (double spaces) dropped, no-break spaces turned
// back into spaces.
std::vector<std::string> LeggiElenco(std::string_view elenco);
// The preview of an "elenco": its items, one per line.
std::string Anteprima(std::string_view elenco);
// The items of a preview, split at its line breaks (none for an empty preview).
std::vector<std::string> ElementiAnteprima(std::string_view anteprima);

// ---- the save ----

// The body of a save: "nome", "contenuto", "elenco", the content-type members, "paziente_id".
Json CorpoLista(std::string_view nome, std::string_view contenuto, const std::vector<std::string>& elementi,
                const ChiaviLista& chiavi, std::string_view idStudente, FormatoElenco formato);

// Length of a text in UTF-16 units (a character beyond the basic plane counts 2).
std::size_t LunghezzaUtf16(std::string_view utf8);

// The first failed check of a typed name: empty, or shorter than three UTF-16 units (nothing is trimmed).
std::optional<std::string_view> ErroreNome(std::string_view nome);

// ---- answers ----

// One saved list of the download, as the panel shows it.
struct ListaSalvata {
    std::string id;
    std::string nome;
    std::string elenco;
    // The whole element (every key), read by the runs.
    Json oggetto;
};

// The lists of a download's answer, in order. An answer that is not an object with a "data" array is an
// error; an element that is not an object or has no usable "id" is left out (`scartati` counts them).
Expected<std::vector<ListaSalvata>> LeggiListe(std::string_view corpo, int* scartati = nullptr);

// The new list's id of a save's answer ("Lista" "id" as text); none when the answer has no such id.
std::optional<std::string> IdNuovaLista(std::string_view corpo);

// ---- what the runs read ----

// A member of a saved list as text; "" when the list lacks it or it is not a text or a number.
std::string Membro(const Json& lista, std::string_view chiave);

// "numSillabe" of one item of a writing run: "1" for a syllable list; for every other content the
// `numero_sillabe` of the first word row whose `parola` equals the item; none when no row does (non-words).
std::optional<std::string> NumSillabe(std::string_view contenuto, std::string_view elemento,
                                      const std::vector<Tabella::Riga>& righe);

} // namespace nubio::liste
