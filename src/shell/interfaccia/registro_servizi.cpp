// Deliberately free of engine headers (see registro_servizi.h).

#include "shell/interfaccia/registro_servizi.h"

#include "shell/interfaccia/interfaccia_servizi.h"
#include "shell/platform/http_client.h"
#include "shell/platform/json.h"
#include "shell/platform/random.h"
#include "shell/platform/rest_client.h"
#include "shell/platform/services.h"
#include "shell/platform/settings.h"

namespace nubio::registro {

std::optional<std::string> IdCreato(const std::string& corpo, const char* chiave, const char* contenitore) {
    auto oggetto = json_parse_object(corpo);
    if (!oggetto) {
        return std::nullopt;
    }
    // With chiave "id" and contenitore "classe" this reads the id inside the member classe;
    // without contenitore it reads id from the object itself.
    auto id = contenitore ? json_member_text(oggetto.value(), {contenitore, chiave})
                          : json_member_text(oggetto.value(), chiave);
    // An empty id counts as missing: used in a path such as PercorsoStudente's it would address no
    // record.
    if (!id || id.value().empty()) {
        return std::nullopt;
    }
    return id.value();
}

std::unique_ptr<RandomGenerator> NuovoGeneratore() {
    return new_random_generator();
}

} // namespace nubio::registro
