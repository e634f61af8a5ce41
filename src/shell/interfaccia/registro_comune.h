#pragma once

// The request round trip shared by the registry's source files of GestoreInterfaccia (the form widgets and
// the lookups are the screen helpers of shell/widgets/ui.h).

#include "engine/object.h"
#include "engine/sequence.h"
#include "shell/interfaccia/registro_servizi.h"

#include <optional>
#include <string>

namespace nubio::registro {

// Runs one authenticated registry request, polled once per frame, and logs how it ended.
inline Task Invia(HttpMethod metodo, std::string percorso, std::optional<std::string> corpo,
                  HttpResponse* esito) {
    *esito = co_await AvviaRichiesta(metodo, percorso, std::move(corpo));
    RegistraEsito(metodo, percorso, *esito);
}

} // namespace nubio::registro
