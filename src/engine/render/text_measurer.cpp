/*
 * Estimates widths by skipping UTF-8 continuation bytes (10xxxxxx): "è" at size 20, regular, gives
 * 10 pixels.
 */
#include "engine/render/text_measurer.h"

namespace nubio {

float FixedTextMeasurer::width(std::string_view utf8, float font_size, bool bold, bool italic) {
    int code_points = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80)
            ++code_points;
    return static_cast<float>(code_points) * font_size * (bold ? 0.55f : 0.5f);
}

} // namespace nubio
