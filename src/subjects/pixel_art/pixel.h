#pragma once

#include "engine/component.h"

namespace nubio {

class GestorePixelArt;

// One cell of the drawing grid: pressed, or entered by the pointer while it is held down, it takes the
// brush colour, so a drag paints every cell it crosses.
class Pixel : public Component {
  public:
    GestorePixelArt* gestore = nullptr;

    void on_pointer_press() override;
    void on_pointer_enter() override;
};

} // namespace nubio
