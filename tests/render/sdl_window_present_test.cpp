// Which way a window shows its frames: the environment's word and the OpenGL renderers that draw on the
// processor.

#include "engine/render/sdl/window_present.h"

#include <gtest/gtest.h>

namespace nubio {
namespace {

// The whole word must match, in either case: "opengl" and "gl " with its trailing space both leave
// the choice automatic, as do an unset and an empty variable.
TEST(WindowPresentTest, TheEnvironmentForcesOneWayOrLeavesTheChoice) {
    const struct {
        const char* value;
        WindowPresent expected;
    } cases[] = {
        {nullptr, WindowPresent::Automatic},
        {"", WindowPresent::Automatic},
        {"gl", WindowPresent::Gl},
        {"GL", WindowPresent::Gl},
        {"surface", WindowPresent::Surface},
        {"Surface", WindowPresent::Surface},
        {"opengl", WindowPresent::Automatic},
        {"gl ", WindowPresent::Automatic},
    };
    // Streaming a null char pointer is undefined behaviour, so the unset case prints a
    // placeholder.
    for (const auto& c : cases)
        EXPECT_EQ(window_present_from(c.value), c.expected) << (c.value ? c.value : "(unset)");
}

// Neither "Mesa" nor "LLVM" can decide alone: both also occur in the names of real cards, as the
// Intel and AMD rows show. An empty name counts as hardware.
TEST(WindowPresentTest, SoftwareRasterisersAreToldFromGraphicsCards) {
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 swrast", true},
        {"Software Rasterizer", true},
        {"llvmpipe", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"virgl", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(is_software_rasteriser(c.renderer), c.software) << c.renderer;
}

} // namespace
} // namespace nubio
