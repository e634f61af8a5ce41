#pragma once

// A student record written in one line, for the tests that set up registries and teams.
#include "shell/model/studente.h"

#include <string>
#include <utility>

namespace nubio::testing {

// A student with no class: id, first name, surname, sex (0 not given, 1 male, 2 female) and birth date
// ("dd/MM/yyyy" or empty).
inline Studente UnoStudente(std::string id, std::string nome, std::string cognome, int sesso,
                            std::string nascita) {
    Studente s;
    s.Id = std::move(id);
    s.Nome = std::move(nome);
    s.Cognome = std::move(cognome);
    s.Sesso = sesso;
    s.Data_n = std::move(nascita);
    return s;
}

} // namespace nubio::testing
