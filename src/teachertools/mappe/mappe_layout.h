#pragma once

#include "teachertools/mappe/regole_documento_mappa.h"

#include <string>

namespace nubio {

class Engine;
class Object;

namespace mappe_layout {

// The style panel's captions: orientation, sheet style, node style and link colour, first options first.
inline const char* const kOrientamenti[] = {"Orizzontale", "Verticale"};
inline const char* const kStiliFoglio[] = {"Foglio bianco", "Quadretti", "Righe"};
inline const char* const kStiliNodo[] = {"Arrotondato", "Squadrato", "Ovale"};
inline const char* const kColori[] = {"Blu", "Nero", "Verde", "Rosso"};
// What a stored map's text is checked against: these orientations and styles, and the first link colour.
mappe::SceltePermesse ScelteMappa();

// Lays out the concept-map scene under root (the world's sheet, camera, containers and templates; the menu,
// form, style panel and editor on the canvas) and returns the controller's object.
Object* CostruisciScena(Engine& engine, Object& root);

// The print pieces: the print camera "CameraSave" (inactive: it renders only when a page is printed) and the
// hidden footer bars "SitobarOrizzontale" and "SitobarVerticale" at the bottom of each sheet.
void OggettiStampa(Engine& engine, Object& mondo);
// The save-and-print popup "PopUpMenu", hidden: child 0 "Horizontal" (the title and "ChiudiButton"), child 1
// the save button "Salva", child 2 the print button "Stampa".
void PopUpStampa(Object& canvas);
// The stored maps' pieces (mappe_layout_archivio.cpp): the list with its heading and entry template, the
// selected map's preview, the delete confirmation and the unsaved-changes popup.
void ElencoMappe(Object& scheda);
void AnteprimaMappa(Object& riquadro);
void PopupArchivio(Object& canvas);

// Lays out a node's pieces at its size: body, highlight, text, tools ring, palette and resize handle.
void DisponiNodo(Object& nodo, float w, float h);

} // namespace mappe_layout
} // namespace nubio
