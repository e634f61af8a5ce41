#pragma once

namespace nubio {

class Engine;
class Object;

// Builds the layout of the main scene "Interfaccia" under root (the scene root): the canvas with the
// top bar, the three panels, the student grid, the popups, the overlay, the toast and the loading
// indicators; calls CostruisciRegistro for the registry's panels and popups.
void CostruisciInterfaccia(Engine& engine, Object& root);

// Builds the registry's panels and popups under canvas (defined by the registry's own files); see
// README.md in this folder for where each piece goes.
void CostruisciRegistro(Object& canvas);

} // namespace nubio
