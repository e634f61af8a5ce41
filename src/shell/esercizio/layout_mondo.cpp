/*
 * Creates world objects and gives them sprites: OggettoMondo returns the object that Figura takes,
 * and Figura returns the sprite so the caller can set what is left at its default, such as the
 * colour.
 */
#include "shell/esercizio/layout_mondo.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/world/sprite.h"

namespace nubio::esercizio_layout {

Object* OggettoMondo(Engine& engine, Object* genitore, std::string nome, Vec2 posizione) {
    Object* o = engine.create_object(std::move(nome), genitore);
    o->transform().position = {posizione.x, posizione.y, 0};
    return o;
}

Sprite* Figura(Object& o, const std::string& percorso, Vec2 dimensione, int ordine) {
    auto* s = o.add<Sprite>();
    s->sprite = percorso;
    s->size = dimensione;
    s->sorting_order = ordine;
    return s;
}

} // namespace nubio::esercizio_layout
