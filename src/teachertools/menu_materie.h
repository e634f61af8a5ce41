#pragma once

#include "engine/object.h"
#include "engine/ui/dropdown.h"
#include "shell/widgets/ui.h"
#include "teachertools/materie.h"

#include <string>
#include <vector>

namespace nubio::materie {

// The subjects a school order offers (0 primary, else secondary), as a menu's options.
inline std::vector<std::string> MaterieDi(int scuola) {
    if (scuola == 0)
        return {kMateriePrimaria.begin(), kMateriePrimaria.end()};
    return {kMaterieSecondaria.begin(), kMaterieSecondaria.end()};
}

// Replaces a subject menu's options for a school: the first subject is chosen without announcing it.
inline void RiempiMaterie(Object* materia, int scuola) {
    if (Dropdown* d = ui::Scelta(materia)) {
        d->clear_options();
        d->add_options(MaterieDi(scuola));
        d->set_value_without_notify(0);
        d->refresh_shown_value();
    }
}

} // namespace nubio::materie
