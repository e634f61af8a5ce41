#pragma once

#include "studente.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace nubio {

// One class of the registry, as the screens and the stored setting "listaClassi" know it.
struct Classe {
    std::string Scuola;
    std::string Id;
    std::string Anno;        // "I" .. "V"
    std::string Ordinamento; // "Primaria" or "Secondaria"
    std::string Sezione;
    std::vector<std::string> ListaIdUtenti;
};

// The stored form of one class, keys in their fixed order.
nlohmann::ordered_json ClasseToStored(const Classe& c);

// Reads one stored class; missing or mistyped members read as their defaults.
Classe ClasseFromStored(const nlohmann::json& j);

// Serialises the whole list as the JSON array kept in "listaClassi".
std::string ListaClassiToStored(const std::vector<Classe>& lista);

// Reads "listaClassi" back; text that is not a JSON array gives an empty list.
std::vector<Classe> ListaClassiFromStored(const std::string& testo);

// Maps one element of the back end's class array; the members are the downloaded students whose
// class id equals the class id, in the order of the student list.
Classe ClasseFromBackend(const nlohmann::json& j, const std::vector<Studente>& studenti);

} // namespace nubio
