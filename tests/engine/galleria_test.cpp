// The demo scene through the harness: the same way a flow or a teacher uses it.

#include "app_harness.h"

#include "engine/animation.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

using namespace nubio;

namespace {
HarnessOptions galleria() {
    HarnessOptions o;
    o.first_scene = "Galleria";
    return o;
}
} // namespace

TEST(Galleria, OpensWithEveryWidget) {
    AppHarness h(galleria());
    EXPECT_EQ(h.engine().scene_name(), "Galleria");
    for (const char* name : {"PulsanteConferma", "OpzioneFacile", "MenuClasse", "CampoPassword", "Griglia",
                             "TestoRicco", "PulsanteApri"})
        EXPECT_TRUE(h.visible(name)) << name;
    EXPECT_FALSE(h.visible("PannelloAnimato"));
}

TEST(Galleria, PanelOpensForwardsAndClosesBackwards) {
    AppHarness h(galleria());
    h.tap("PulsanteApri");
    EXPECT_TRUE(h.engine().events().input_blocked()) << "opening blocks input for 0.05 s";
    h.advance(0.05);
    EXPECT_FALSE(h.engine().events().input_blocked());
    EXPECT_FALSE(h.interactable("PulsanteApri"));
    auto* anim = h.get<Animation>("PannelloAnimato");
    ASSERT_NE(anim, nullptr);
    h.wait_for([&] { return h.interactable("PulsanteChiudi"); }, "the panel to finish opening");
    EXPECT_TRUE(h.visible("PannelloAnimato"));
    h.tap("PulsanteChiudi");
    h.wait_for([&] { return h.interactable("PulsanteApri"); }, "the panel to close");
    EXPECT_FALSE(h.visible("PannelloAnimato"));
}

TEST(Galleria, SoundButtonPlaysTheRightClipOnTheRecordingDevice) {
    AppHarness h(galleria());
    EXPECT_FALSE(h.audio().has_played("Audio/Corretto"));
    h.tap("PulsanteSuono");
    EXPECT_TRUE(h.audio().has_played("Audio/Corretto"));
    EXPECT_FALSE(h.audio().has_played("Audio/Errato"));
}

TEST(Galleria, SoftwareRenderedHarnessWritesWhatAPersonSees) {
    HarnessOptions o = galleria();
    o.software_render = true;
    AppHarness h(o);
    h.tap("PulsanteConferma");
    h.frames(2);
    // One file per process: other checkouts run this test at the same time in the same temporary folder.
    const std::string png = testing::TempDir() + "galleria_harness_" + std::to_string(::getpid()) + ".png";
    ASSERT_TRUE(h.screenshot(png)) << "the harness screenshot goes through the software renderer";
    std::ifstream in(png, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    // A blank 1920 x 1080 frame compresses to a few kilobytes; the gallery's text and pictures do not.
    EXPECT_GT(bytes.size(), 40000u);
    EXPECT_EQ(h.text("ContatoreTocchi"), "Tocchi: 1") << "taps work on the drawn screen too";
    std::remove(png.c_str());
}
