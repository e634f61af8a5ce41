#pragma once

#include "engine/math.h"

#include <string>

namespace nubio {

class Engine;
class Object;
class Sprite;

// The small pieces a game builds its world from (the UI ones are in esercizio_layout.h).
namespace esercizio_layout {

// A world object at a place (x, y; z 0) under `genitore` (the scene root when null).
Object* OggettoMondo(Engine& engine, Object* genitore, std::string nome, Vec2 posizione);
// A picture on `o`: a resource path ("" draws a flat rectangle of the sprite's colour), its size in world
// units before the object's scale, its drawing order.
Sprite* Figura(Object& o, const std::string& percorso, Vec2 dimensione, int ordine);

} // namespace esercizio_layout
} // namespace nubio
