#pragma once

// Small null-safe helpers the word exercises' files share on their objects.
#include "engine/object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"

#include <string>

namespace nubio::parole_ui {

// The label of a button made by make_button (its child "Text").
inline std::string TestoBottone(Object* bottone) {
    return ui::LeggiTesto(bottone ? bottone->find_child("Text") : nullptr);
}
inline void ScriviBottone(Object* bottone, const std::string& testo) {
    ui::ScriviTesto(bottone ? bottone->find_child("Text") : nullptr, testo);
}
// The object's Dropdown, or null.
inline Dropdown* Menu(Object* o) {
    return o ? o->get<Dropdown>() : nullptr;
}
// Switches the screen's dimming overlay on or off.
inline void Velo(Object* scurisci, bool acceso) {
    if (auto* s = scurisci ? scurisci->get<Scurisci>() : nullptr)
        s->Attiva(acceso);
}
// A text's alignment (no-op without a text).
inline void Allinea(Object* o, TextAlign a) {
    if (auto* t = o ? o->get<Text>() : nullptr)
        t->alignment = a;
}

} // namespace nubio::parole_ui
