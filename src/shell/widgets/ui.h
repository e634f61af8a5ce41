#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace nubio {

class Button;
class Dropdown;
class InputField;
class Object;
class Text;

// The small helpers every screen's controller uses on the objects of its layout. All of them accept null
// and an object without the expected component, so a layout that lacks one piece never crashes a screen:
// reads give an empty value, writes do nothing.
namespace ui {

// The short wait of every panel step: before a popup opens, the input lock of a panel switch or a popup's
// close, before a scene opened by a button starts loading.
inline constexpr double kAttesaBreve = 0.05;

// ---- finding objects ----

// The child at index i, or null (also when parent is null or i is out of range).
Object* Figlio(Object* parent, int i);
// The n-th ancestor (1 the parent), or null.
Object* Antenato(Object* o, int n);
// The first direct child with this name that is not waiting for its deferred destruction: an object
// destroyed and made again in the same frame keeps its name until the frame ends.
Object* FiglioVivo(const Object* genitore, std::string_view nome);

// ---- components ----

// The object's Button, InputField, Dropdown or Text, or null.
Button* Pulsante(Object* o);
InputField* Campo(Object* o);
Dropdown* Scelta(Object* o);
Text* TestoDi(Object* o);

// ---- showing ----

// Shows or hides the object (its own active flag).
void Mostra(Object* o, bool visibile);
// Whether the object is shown (its own active flag).
bool Mostrato(const Object* o);

// ---- texts ----

// Writes the text of the object's Text (its tags, if any, style it).
void ScriviTesto(Object* o, const std::string& testo);
// Writes a typed or content text (a name, an e-mail, a school): shown exactly as written, tags and all.
void ScriviTestoSemplice(Object* o, const std::string& testo);
// The text of the object's Text, or "".
std::string LeggiTesto(Object* o);
// Writes a one-line plain text (shown as written, like ScriviTestoSemplice) at `dimensione`, made smaller
// (down to `minima`) until it fits its box; a text still too wide at the smallest size loses its last letters
// behind "…", so a long name keeps its tile tidy.
void ScriviTestoAdattato(Object* o, const std::string& testo, float dimensione, float minima);
// The text of an input field, or "".
std::string TestoCampo(const Object* campo);
// Replaces an input field's text (its change listeners run).
void ScriviCampo(Object* campo, const std::string& testo);

// ---- dropdowns ----

// The chosen index of a dropdown, 0 when missing.
int IndiceScelta(const Object* scelta);
// The chosen option's text of a dropdown, "" when missing.
std::string TestoScelta(const Object* scelta);
// Chooses a dropdown option (its change listeners run) and shows it.
void ScegliIndice(Object* scelta, int indice);

// ---- buttons ----

// Makes the object's button (or any other selectable: field, dropdown, toggle) interactable or not.
void Interagibile(Object* o, bool on);
// Whether the object's selectable is interactable (false without one).
bool ÈInteragibile(const Object* o);
// Binds a tap to the object's button. A control the layout lacks (or one without a button) writes one log
// line naming the scene and `nome` and is skipped, so a partial layout still opens. True when bound.
bool SuTocco(Object* controllo, std::string_view nome, std::function<void()> azione);
// Removes every tap action of the object's button.
void TogliTocchi(Object* controllo);

// ---- sound ----

// Plays the clip of the object's audio source (the screens' click).
void Suona(Object* o);
// Plays clip on the object's audio source, which keeps it as its clip (and, in the second form, pitch as
// its pitch).
void Suona(Object* o, std::string_view clip);
void Suona(Object* o, std::string_view clip, float pitch);

} // namespace ui
} // namespace nubio
