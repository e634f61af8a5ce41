#pragma once

#include <string>

namespace nubio {

class Object;

// Builds a screen's loading indicator `caricamento` under parent: a full-screen veil that catches every
// tap while a request runs, with a small card "Caricamento in corso...". Inactive until shown.
Object* CreaCaricamento(Object& parent, std::string nome = "caricamento");

// Shows or hides a loading indicator (null is ignored).
void MostraCaricamento(Object* caricamento, bool mostra);

} // namespace nubio
