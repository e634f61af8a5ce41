#pragma once

namespace nubio {

class Engine;
class Object;

// The layout of the QR-code screen "CodiciQR" at 1920 x 1080 reference units, with the names the controller
// finds: the top bar with "ButtonIndietro"; on the left the list panel "ScenaListaCodiciQR" (school and
// subject menus "dropdownScuolaMenu" and "dropdownMateriaMenu", the heading "testoIMieiCodiciQr", the rows'
// container "ContenitoreCodici" with the row template "modelloRigaCodice", "nessunCodiceQR", the button
// "ButtonNuovoCodiceQR") and in its place, hidden, the create panel "ScenaNuovoCodiceQR" ("campoTitolo",
// "campoLinkYoutube", "campoDescrizione", "dropdownScuolaCrea", "dropdownMateriaCrea", "ButtonSalva"); on the
// right the preview card with "TestoNessunCodiceQR" and the pane "scenaAnteprima" ("AnteprimaTitolo",
// "texture", "Descrizione1", "Descrizione2", "ButtonStampa", "buttonEliminaCodice"); the overlay
// "ScurisciSfondoUI", the popups "PopUpSalvaCodice", "PopUpEliminaCodice", "PopUpNotifica", the toast
// "Toast" and the loading indicator "Caricamento". Gives the controller's object "GestoreCodiciQR" (with
// the click), ready for its controller.
namespace codici_qr_layout {

Object* CostruisciScena(Engine& engine, Object& root);

} // namespace codici_qr_layout
} // namespace nubio
