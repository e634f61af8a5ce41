/*
 * Turns trigger events into one recorded territory: a start or an end of touch updates registro_
 * and the highlight through gestore, then Aggiorna copies the register's latest name into
 * territorio and shows the marker only while that name is not empty. Accendi(true) just enables
 * the area; touches then come in through on_trigger_enter.
 */
#include "subjects/territori/indicatore.h"

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/world/collider.h"
#include "subjects/territori/gestore_riconosci_i_territori.h"

#include <algorithm>

namespace nubio {

void Indicatore::Accendi(bool on) {
    if (area)
        area->enabled = on;
    if (on)
        return;
    for (const std::string& nome : registro_.Toccati())
        if (gestore)
            gestore->Evidenzia(nome, false);
    // Emptied only after the loop, which needs the names to hide the highlights. Aggiorna then
    // leaves territorio empty, so a caller that wants the name must read it before switching the
    // tip off.
    registro_.Svuota();
    Aggiorna();
}

void Indicatore::on_trigger_enter(Collider& other) {
    // Only the territories of the map shown count (not the pin's own area).
    if (!gestore || !area || !area->enabled || !gestore->ÈTerritorio(other.object()))
        return;
    const std::string& nome = other.object()->name();
    registro_.Inizio(nome);
    gestore->Evidenzia(nome, true);
    if (auto* suono = object()->get<AudioSource>())
        suono->play();
    Aggiorna();
}

void Indicatore::on_trigger_exit(Collider& other) {
    if (!gestore || !gestore->ÈTerritorio(other.object()))
        return;
    const std::string& nome = other.object()->name();
    const auto& t = registro_.Toccati();
    if (std::find(t.begin(), t.end(), nome) == t.end())
        return; // already ended when the tip went off
    registro_.Fine(nome);
    gestore->Evidenzia(nome, false);
    Aggiorna();
}

void Indicatore::Aggiorna() {
    territorio = registro_.Attuale();
    if (marcatore)
        marcatore->set_active(!territorio.empty());
}

void Indicatore::remap(const CloneMap& map) {
    marcatore = map.object(marcatore);
    area = map.component(area);
}

} // namespace nubio
