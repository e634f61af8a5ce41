#pragma once

// The teacher's stored concept maps without a screen: the record, the request paths (with the school
// and subject escape of the list's path), the save and overwrite bodies, the answers read, and the texts
// the storage steps show.
#include "shell/platform/result.h"

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

// A stored concept map: nine text members, named like the back end's JSON keys.
struct Mappa {
    std::string id;
    std::string email;
    std::string terapista;
    std::string scuola;
    std::string titolo;
    std::string materia;
    std::string mappa;
    std::string createdAt;
    std::string updatedAt;
    bool operator==(const Mappa&) const = default;
};

namespace mappe {

inline constexpr std::string_view kSessioneScaduta =
    "La sessione è scaduta: esci e accedi di nuovo per salvare le mappe.";
inline constexpr std::string_view kMessaggioIndietro =
    "Hai apportato delle modifiche \nalla mappa concettuale. \nSe non le salvi, andranno perse.";
inline constexpr std::string_view kNonSalvare = "Non salvare";
inline constexpr std::string_view kSalva = "Salva";

// A school or subject caption for the list's path: as UTF-8 bytes, a blank becomes "+", every byte below
// 32 or above 126 and every reserved character (@ & ; : < > = ? " ' / \ ! # % + $ , { } | ^ [ ] `) a "%"
// with two lower-case hex digits; every other byte stays.
std::string EscapeScuolaMateria(std::string_view testo);

// GET of the teacher's maps for a school and a subject (the teacher id percent-encoded as a segment).
std::string PercorsoElenco(std::string_view idUtente, std::string_view scuola, std::string_view materia);
// "/rua/mappa/new".
std::string PercorsoNuova();
// PATCH and DELETE of one map (its id percent-encoded as a segment).
std::string PercorsoMappa(std::string_view id);

// The save and overwrite body: "scuola", "materia", "email", "terapista", "titolo", "mappa", every value
// escaped as JSON needs.
std::string CorpoMappa(const Mappa& m);

// The list's answer: a JSON array of maps (members as text; a missing one reads as ""). An error when the
// body is not an array of objects.
Expected<std::vector<Mappa>> LeggiElencoMappe(std::string_view corpo);
// The first save's answer: one map with a non-empty "id".
Expected<Mappa> LeggiMappaSalvata(std::string_view corpo);

// The preview's line under the small map: "3 nodi, 2 collegamenti" ("1 nodo", "nessun collegamento").
std::string DettagliAnteprima(int nodi, int collegamenti);

// The delete question, with the title in orange and bold markup escaped away.
std::string DomandaElimina(std::string_view titolo);

} // namespace mappe
} // namespace nubio
