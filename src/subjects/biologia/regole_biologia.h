#pragma once

#include "shell/esercizio/contatore.h"

#include <string>
#include <vector>

// The biology exploration's rules as pure functions: the topics a class offers and the bounds of its count.
namespace nubio::biologia {

// The item count runs from 3 to 99.
inline constexpr contatore::Limiti kLimitiElementi{3, 99};

// The topics of a class option: cells, plants and flowers for class 0; the body's systems for class 1; the
// nervous system, the senses and reproduction from class 2.
std::vector<std::string> ArgomentiDiClasse(int classe);

} // namespace nubio::biologia
