#pragma once

#include "engine/math.h"

#include <string>

namespace nubio {

class Engine;
class Object;

// What the scenes of the two attention games, Snowman and Sweets, share.
namespace attenzione {

// A picture of the attention games: "Immagini/Abilità strumentali/FunzioniEsecutive/Attenzione/" + nome.
std::string Immagine(const std::string& nome);
// The arrow over a held piece: a hidden child "Freccia" of `pezzo`, `alto` above its centre.
Object* Freccia(Engine& engine, Object& pezzo, float alto, Vec2 dimensione, int ordine);

} // namespace attenzione
} // namespace nubio
