#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"

#include <string>

namespace nubio {

/// A UI picture (or a flat colour when sprite is empty).
class Image : public CopyableComponent<Image, Graphic> {
  public:
    /// Resource path such as "Immagini/Interfaccia/Button"; empty draws a flat rectangle.
    std::string sprite;
    /// Plain, nine-slice or rounded drawing.
    ImageStyle style = ImageStyle::Simple;
    /// Corner radius in reference units for the rounded style.
    float corner_radius = 0;
    /// Keeps the sprite's aspect ratio inside the rectangle (backend hint).
    bool preserve_aspect = false;
};

} // namespace nubio
