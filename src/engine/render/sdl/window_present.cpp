/*
 * Maps a text value to a window presentation mode, and tells from an OpenGL renderer string
 * whether drawing happens on the processor; both compare in lower case.
 */
#include "engine/render/sdl/window_present.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace nubio {

namespace {
std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}
} // namespace

WindowPresent window_present_from(const char* value) {
    // Tested before lower(), because building a string_view from a null pointer is undefined.
    if (!value)
        return WindowPresent::Automatic;
    const std::string v = lower(value);
    if (v == "gl")
        return WindowPresent::Gl;
    if (v == "surface")
        return WindowPresent::Surface;
    return WindowPresent::Automatic;
}

bool is_software_rasteriser(std::string_view gl_renderer) {
    const std::string r = lower(gl_renderer);
    // Substrings match, so "LLVMpipe (256 bits)" is recognised too.
    for (const char* name :
         {"llvmpipe", "softpipe", "swrast", "software rasterizer", "lavapipe", "swiftshader"})
        if (r.find(name) != std::string::npos)
            return true;
    return false;
}

} // namespace nubio
