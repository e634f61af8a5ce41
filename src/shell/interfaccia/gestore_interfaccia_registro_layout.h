#pragma once

// Pieces of the registry's layout that the controller makes at run time (class tiles, team-picker tiles),
// next to CostruisciRegistro (declared in interfaccia_layout.h), which builds the registry's panels and popups.

#include <string>

namespace nubio {

class Object;

// Appends an empty class tile named `nome` to `contenitore`: a button whose child 1 is the card (child 1
// school line, child 2 class line, child 3 member line, child 4 holding the hidden order marker "1") and
// whose child 2 is the selection highlight (off).
Object* CostruisciTileClasse(Object& contenitore, const std::string& nome);

// Appends a team-picker tile named `nome` to `contenitore`: child 0 the name text, child 1 the red switch,
// child 2 the blue switch, both off.
Object* CostruisciTileSceltaSquadra(Object& contenitore, const std::string& nome, const std::string& testo);

} // namespace nubio
