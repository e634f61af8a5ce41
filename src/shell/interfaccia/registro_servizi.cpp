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

std::future<HttpResponse> AvviaRichiesta(HttpMethod metodo, const std::string& percorso,
                                         std::optional<std::string> corpo) {
    const Services& s = services();
    const std::string riga = std::string(method_name(metodo)) + " " + percorso;
    if (!s.http || !s.rest) {
        servizi::Diagnostica("Registro: " + riga + ": no HTTP service");
        std::promise<HttpResponse> p;
        p.set_value(HttpResponse::fail(HttpFailure::Other, "no HTTP service"));
        return p.get_future();
    }
    // The token is read at the moment the request is built: nothing in memory mirrors the session.
    const std::string token = s.settings ? s.settings->text_or("token") : std::string();
    servizi::Diagnostica("Registro: " + riga + (corpo ? " body " + *corpo : std::string()));
    return s.http->start(s.rest->authorized(metodo, percorso, token, std::move(corpo)));
}

void RegistraEsito(HttpMethod metodo, const std::string& percorso, const HttpResponse& r) {
    const std::string riga = std::string(method_name(metodo)) + " " + percorso;
    if (!r.completed()) {
        servizi::Diagnostica("Registro: " + riga + ": no answer (" + r.error + ")");
    } else if (!r.success()) {
        servizi::Diagnostica("Registro: " + riga + ": status " + std::to_string(r.status) + " " + r.body);
    } else {
        servizi::Diagnostica("Registro: " + riga + ": status " + std::to_string(r.status));
    }
}

std::optional<std::string> IdCreato(const std::string& corpo, const char* chiave, const char* contenitore) {
    auto oggetto = json_parse_object(corpo);
    if (!oggetto) {
        return std::nullopt;
    }
    auto id = contenitore ? json_member_text(oggetto.value(), {contenitore, chiave})
                          : json_member_text(oggetto.value(), chiave);
    if (!id || id.value().empty()) {
        return std::nullopt;
    }
    return id.value();
}

std::unique_ptr<RandomGenerator> NuovoGeneratore() {
    return new_random_generator();
}

} // namespace nubio::registro
