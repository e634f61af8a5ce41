/*
 * Forwards a cell's pointer events to the exercise's controller, doing nothing while none is set.
 */
#include "subjects/pixel_art/pixel.h"

#include "subjects/pixel_art/gestore_pixel_art.h"

namespace nubio {

void Pixel::on_pointer_press() {
    if (gestore)
        gestore->Dipingi(object());
}

void Pixel::on_pointer_enter() {
    if (gestore)
        gestore->Dipingi(object());
}

} // namespace nubio
