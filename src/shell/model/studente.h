#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace nubio {

// One student of the teacher's registry, as the screens and the stored setting "listaStudenti" know it.
struct Studente {
    std::string Id;
    std::string Nome;
    std::string Cognome;
    int Sesso = 0; // 0 not given, 1 "Maschio", 2 "Femmina"
    std::string Data_n; // "dd/MM/yyyy", empty when not given
    bool Alunno = false;
    std::optional<std::string> IdClasse; // empty or null both mean "no class"

    // True when the student belongs to a class (a non-empty class id).
    bool HaClasse() const { return IdClasse.has_value() && !IdClasse->empty(); }
};

// The stored form of one student: the keys in their fixed order, the class link written twice.
nlohmann::ordered_json StudenteToStored(const Studente& s);

// Reads one stored student; members that are missing or of another type read as their defaults.
Studente StudenteFromStored(const nlohmann::json& j);

// Serialises the whole list as the JSON array kept in "listaStudenti".
std::string ListaStudentiToStored(const std::vector<Studente>& lista);

// Reads "listaStudenti" back; text that is not a JSON array gives an empty list.
std::vector<Studente> ListaStudentiFromStored(const std::string& testo);

// Maps one element of the back end's "apps" array to a record; answers of an unexpected shape give
// the defaults of the members they lack rather than failing the whole download.
Studente StudenteFromBackend(const nlohmann::json& j);

} // namespace nubio
