#pragma once

// The QR-code screen without a screen: the saved codes read from a download, the list filter, the link
// check, the save checks and body, the cache after a delete and the print address.
#include "shell/platform/result.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio::codici_qr {

// The screen's texts.
inline constexpr std::string_view kTitoloAttenzione = "Attenzione";
inline constexpr std::string_view kMancaTitolo = "Controlla di aver inserito il titolo.";
inline constexpr std::string_view kMancaLink = "Controlla di aver inserito il link Youtube.";
inline constexpr std::string_view kLinkNonAmmesso =
    "Puoi inserire solo link di video presenti sulla piattaforma Youtube";
inline constexpr std::string_view kTitoloCompletato = "Operazione completata";
inline constexpr std::string_view kSalvataggioFallito = "Salvataggio fallito";
inline constexpr std::string_view kEliminazioneAvvenuta = "Eliminazione avvenuta con successo";
inline constexpr std::string_view kEliminazioneFallita = "Eliminazione fallita";
inline constexpr std::string_view kNessunaRete = "Assicurati di essere connesso a internet.";
inline constexpr std::string_view kTitoloAnteprima = "Anteprima";

// One saved code, every member as text.
struct CodiceQR {
    std::string id;
    std::string titolo;
    std::string terapista;
    std::string link;
    std::string scuola;
    std::string materia;
    std::string descrizione;
};

// The codes of a download's answer, in order: a JSON array of objects whose members are texts (a number
// is taken as its decimal text, anything else as ""). An answer that is not an array is an error; an
// element that is not an object, or has no id, is left out (`scartati` counts them).
Expected<std::vector<CodiceQR>> LeggiCodici(std::string_view corpo, int* scartati = nullptr);

// The list filter: school and subject equal to the menus' captions, exactly (case and spacing count).
bool Elencato(const CodiceQR& codice, std::string_view scuola, std::string_view materia);

// The link check: the link begins "https://" or "http://", then optionally "www." or "m.", then one of the
// two markers (the watch page's, the short links'), and holds no blank or control character anywhere. A
// marker that only appears later in the address (inside a query, after another host) does not count.
bool LinkAmmesso(std::string_view link, std::string_view marcatoreVideo, std::string_view marcatoreBreve);

// The save checks in order (title, link, link check): the message of the first that fails, or none. A
// title of blanks passes, as the teacher typed it.
std::optional<std::string_view> ErroreSalvataggio(std::string_view titolo, std::string_view link,
                                                  std::string_view marcatoreVideo,
                                                  std::string_view marcatoreBreve);

// The save body: "titolo", "terapista", "link", "scuola", "materia", "descrizione", in this order.
std::string CorpoSalvataggio(const CodiceQR& codice);

// Removes the first cached code with this id (a second one with the same id stays).
void RimuoviPrimo(std::vector<CodiceQR>& cache, std::string_view id);

// The print address: the service's base, "/qr?text=", the link percent-encoded as a query value, and
// "&size=150".
std::string IndirizzoStampa(std::string_view base, std::string_view link);

// The texts of the success popup and of the delete question, the title shown as typed (never as markup).
std::string TestoSalvato(std::string_view titolo);
std::string DomandaElimina(std::string_view titolo);

} // namespace nubio::codici_qr
