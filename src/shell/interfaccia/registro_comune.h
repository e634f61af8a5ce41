#pragma once

// Helpers shared by the registry's source files of GestoreInterfaccia, beside the main screen's ui:: ones:
// the form widgets (input fields and dropdowns), the lookup of children that are not being destroyed and the
// request round trip.

#include "engine/object.h"
#include "engine/sequence.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "shell/interfaccia/registro_servizi.h"

#include <optional>
#include <string>
#include <string_view>

namespace nubio::registro {

// The text of an input field, or "" when the object is missing or is no input field.
inline std::string TestoCampo(const Object* campo) {
    const InputField* f = campo ? campo->get<InputField>() : nullptr;
    return f ? f->text() : std::string();
}

// Replaces an input field's text (its change listeners run).
inline void ScriviCampo(Object* campo, const std::string& testo) {
    if (InputField* f = campo ? campo->get<InputField>() : nullptr) {
        f->set_text(testo);
    }
}

// The chosen index of a dropdown, 0 when missing.
inline int IndiceScelta(const Object* scelta) {
    const Dropdown* d = scelta ? scelta->get<Dropdown>() : nullptr;
    return d ? d->value() : 0;
}

// The chosen option's text of a dropdown, "" when missing.
inline std::string TestoScelta(const Object* scelta) {
    const Dropdown* d = scelta ? scelta->get<Dropdown>() : nullptr;
    return d ? d->caption() : std::string();
}

// Chooses a dropdown option and shows it.
inline void ScegliIndice(Object* scelta, int indice) {
    if (Dropdown* d = scelta ? scelta->get<Dropdown>() : nullptr) {
        d->set_value(indice);
        d->refresh_shown_value();
    }
}

// The first child with this name that is not waiting for its deferred destruction: a tile destroyed and
// made again in the same frame keeps its name until the frame ends.
inline Object* FiglioVivo(const Object* genitore, std::string_view nome) {
    if (!genitore) {
        return nullptr;
    }
    for (std::size_t i = 0; i < genitore->child_count(); ++i) {
        Object* c = genitore->child(i);
        if (c->name() == nome && !c->destroy_pending()) {
            return c;
        }
    }
    return nullptr;
}

// Runs one authenticated registry request, polled once per frame, and logs how it ended.
inline Task Invia(HttpMethod metodo, std::string percorso, std::optional<std::string> corpo, HttpResponse* esito) {
    *esito = co_await AvviaRichiesta(metodo, percorso, std::move(corpo));
    RegistraEsito(metodo, percorso, *esito);
}

} // namespace nubio::registro
