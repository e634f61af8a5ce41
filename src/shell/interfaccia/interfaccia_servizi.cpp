// Deliberately free of engine headers (see interfaccia_servizi.h).

#include "shell/interfaccia/interfaccia_servizi.h"

#include "shell/platform/config.h"
#include "shell/platform/http_client.h"
#include "shell/platform/log.h"
#include "shell/platform/reachability.h"
#include "shell/platform/rest_client.h"
#include "shell/platform/services.h"
#include "shell/platform/settings.h"
#include "shell/platform/text.h"
#include "shell/sessione/sessione.h"

#include <cstdio>

namespace nubio::servizi {

std::string Testo(std::string_view key) {
    Settings* s = services().settings;
    return s ? s->text_or(key) : std::string();
}

std::optional<std::int64_t> Intero(std::string_view key) {
    Settings* s = services().settings;
    return s ? s->get_int(key) : std::nullopt;
}

bool ScriviIntero(std::string_view key, std::int64_t value) {
    Settings* s = services().settings;
    // Without a settings service nothing is stored and the result is false; no line is logged in
    // this case.
    if (!s)
        return false;
    Outcome st = s->set_int(key, value);
    // The line carries the key and the reason but not the value, which may be private, such as the
    // remembered password.
    if (!st)
        Diagnostica("Interfaccia: setting " + std::string(key) + " not stored: " + st.message());
    return static_cast<bool>(st);
}

bool ScriviTesto(std::string_view key, std::string_view value) {
    Settings* s = services().settings;
    if (!s)
        return false;
    // Works as in ScriviIntero: a failed write is logged and reported to the caller, and does not
    // stop the screen.
    Outcome st = s->set_text(key, value);
    if (!st)
        Diagnostica("Interfaccia: setting " + std::string(key) + " not stored: " + st.message());
    return static_cast<bool>(st);
}

void CancellaImpostazioni() {
    Sessione::CancellaImpostazioni();
}

void InviaLogout() {
    Sessione::InviaLogout();
}

std::string LinkMailContatti() {
    // Without an installed configuration the address comes from a default-built Config, so the
    // link has a recipient either way.
    const Config* c = services().config;
    // The subject is percent-encoded: a link with blanks in it is refused by the opener.
    return "mailto:" + (c ? c->contact_mail : Config{}.contact_mail) +
           "?subject=" + percent_encode_query("Messaggio da Nubio");
}

void Diagnostica(std::string_view line) {
    if (Log* l = services().log)
        l->write(line);
    else
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace nubio::servizi
