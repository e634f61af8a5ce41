/*
 * Joins picture names to the attention games' folder and hangs the arrow on its piece as a child,
 * placed relative to it and inactive until something else activates it.
 */
#include "games/funzione_esecutiva/attenzione_layout.h"

#include "engine/object.h"
#include "shell/esercizio/layout_mondo.h"

namespace nubio::attenzione {

std::string Immagine(const std::string& nome) {
    return "Immagini/Abilità strumentali/FunzioniEsecutive/Attenzione/" + nome;
}

Object* Freccia(Engine& engine, Object& pezzo, float alto, Vec2 dimensione, int ordine) {
    Object* f = esercizio_layout::OggettoMondo(engine, &pezzo, "Freccia", {0, alto});
    esercizio_layout::Figura(*f, Immagine("Freccia"), dimensione, ordine);
    f->set_active(false);
    return f;
}

} // namespace nubio::attenzione
