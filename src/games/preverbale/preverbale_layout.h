#pragma once

namespace nubio {

class Engine;
class Object;

// The scene "Preverbale": the parameter page with one settings row per control, each row its own object
// so that the rows of the game not chosen can hide (Cards' level; Battery's difference, range and size),
// the preview card, the start button, the overlay and the popups.
namespace preverbale_layout {

// Builds the scene under root (not the controller).
void Costruisci(Engine& engine, Object& root);

// Lays the shown rows of the settings card out from its top, closer together when many are shown.
void ImpilaRighe(Object& root);

} // namespace preverbale_layout
} // namespace nubio
