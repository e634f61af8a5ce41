/*
 * Turns pointer input and programmatic clicks into events: clicks fire only while interactable,
 * whereas down and up first run the Selectable handling and fire regardless.
 */
#include "engine/ui/button.h"

namespace nubio {

void Button::click() {
    if (is_interactable())
        on_click.invoke();
}

void Button::handle_pointer_down(const PointerEvent& e) {
    Selectable::handle_pointer_down(e);
    on_pointer_down.invoke();
}

void Button::handle_pointer_up(const PointerEvent& e) {
    Selectable::handle_pointer_up(e);
    on_pointer_up.invoke();
}

void Button::handle_click(const PointerEvent& e) {
    if (is_interactable())
        on_click.invoke();
}

} // namespace nubio
