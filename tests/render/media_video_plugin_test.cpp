// The FFmpeg video plugin opened on first use: found in the build tree (as beside the app), and when it
// cannot be opened (missing, not a module, a module without the entry point) one clear log line and no
// decoders, so a player shows nothing and a screen waiting for it goes on.

#include "shell/platform/log.h"
#include "shell/platform/media/ffmpeg_video.h"
#include "shell/platform/media/video_plugin.h"
#include "shell/platform/services.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include <dlfcn.h>
#include <unistd.h>

namespace nubio {
namespace {

std::vector<std::string> LinesWith(const MemoryLog& log, const std::string& part) {
    std::vector<std::string> out;
    for (const std::string& line : log.lines())
        if (line.find(part) != std::string::npos)
            out.push_back(line);
    return out;
}

TEST(VideoPlugin, TheBuildTreesModuleGivesDecoders) {
    unsetenv("NUBIO_VIDEO_PLUGIN");
    VideoPlugin plugin(VideoPlugin::DefaultCandidates());
    ASSERT_TRUE(plugin.loaded()) << plugin.status();
    EXPECT_NE(plugin.status().find(VideoPlugin::kFileName), std::string::npos) << plugin.status();
    auto a = plugin.CreateDecoder();
    auto b = plugin.CreateDecoder();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a.get(), b.get()) << "one decoder per player";
    std::string why;
    EXPECT_FALSE(a->open("/nonexistent/video.mp4", why));
    EXPECT_NE(why.find("cannot open"), std::string::npos) << why;
    EXPECT_EQ(a->next(nullptr, 0, 0), VideoDecoder::Decoded::None) << "nothing open, nothing decoded";
}

// Beside the executable first, then the build tree's module; a path in NUBIO_VIDEO_PLUGIN is the only one.
TEST(VideoPlugin, WhereItIsLookedFor) {
    unsetenv("NUBIO_VIDEO_PLUGIN");
    auto places = VideoPlugin::DefaultCandidates();
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].filename(), VideoPlugin::kFileName);
    EXPECT_EQ(places[0].parent_path(), std::filesystem::read_symlink("/proc/self/exe").parent_path());
    EXPECT_EQ(places[1].filename(), VideoPlugin::kFileName);
    setenv("NUBIO_VIDEO_PLUGIN", "/opt/altro/libvideo.so", 1);
    EXPECT_EQ(VideoPlugin::DefaultCandidates(),
              (std::vector<std::filesystem::path>{"/opt/altro/libvideo.so"}));
    unsetenv("NUBIO_VIDEO_PLUGIN");
}

struct CasoGuasto {
    const char* nome;
    std::string file; // "" : the C library (a module without the entry point)
    std::string motivo;
};

class VideoPluginGuasto : public ::testing::TestWithParam<CasoGuasto> {};

TEST_P(VideoPluginGuasto, UnaRigaNessunDecoderENessunVideo) {
    test::TempDir tmp;
    tmp.write("non_un_modulo.so", "this is not a shared object");
    std::filesystem::create_directories(tmp.path() / "video");
    // Each case its own name: a video is logged once per process.
    const std::string video = std::string("Prova") + GetParam().nome + ".mp4";
    tmp.write("video/" + video, "a file the decoder never gets to read");
    std::filesystem::path file = GetParam().file;
    if (file.empty()) {
        Dl_info info{};
        ASSERT_NE(dladdr(reinterpret_cast<void*>(&::getpid), &info), 0);
        file = info.dli_fname;
    } else if (file.is_relative()) {
        file = tmp.path() / file;
    }
    FakeServices fakes;
    VideoPlugin plugin({file});
    EXPECT_EQ(plugin.CreateDecoder(), nullptr);
    EXPECT_EQ(plugin.CreateDecoder(), nullptr);
    EXPECT_FALSE(plugin.loaded());
    EXPECT_NE(plugin.status().find(GetParam().motivo), std::string::npos) << plugin.status();
    const auto righe = LinesWith(fakes.log(), "FFmpeg plugin");
    ASSERT_EQ(righe.size(), 1u) << "one line, however many decoders are asked for";
    EXPECT_NE(righe[0].find("videos are not shown"), std::string::npos) << righe[0];
    EXPECT_NE(righe[0].find(file.string()), std::string::npos) << righe[0];

    // A player on it shows nothing, and counts as prepared so a screen waiting for it goes on.
    ResourceManager resources{"unused"};
    resources.set_root(tmp.path());
    FfmpegVideoPlayer player(resources, plugin);
    player.set_source(video);
    EXPECT_FALSE(player.prepare());
    EXPECT_TRUE(player.is_prepared());
    EXPECT_FALSE(player.has_video());
    player.play();
    player.update(1);
    EXPECT_FALSE(player.is_playing());
    EXPECT_TRUE(player.frame_rgba().empty());
    EXPECT_EQ(player.width(), 0);
    EXPECT_EQ(LinesWith(fakes.log(), "video '" + video + "' not shown: no video decoder").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, VideoPluginGuasto,
    ::testing::Values(CasoGuasto{"Mancante", "manca/libnubio_video_ffmpeg.so", "not found (looked at"},
                      CasoGuasto{"NonUnModulo", "non_un_modulo.so", "cannot be opened"},
                      CasoGuasto{"SenzaIngresso", "", "has no nubio_create_video_decoder"}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace nubio
