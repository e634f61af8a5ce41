#pragma once

#include "engine/math.h"
#include "engine/result.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include <string>
#include <vector>

namespace nubio {

class AudioDevice;
class Engine;
class RenderBackend;
class SceneRegistry;

/// Command-line options of the app executable.
struct AppOptions {
    /// No window and no audio device.
    bool headless = false;
    /// Scene opened first.
    std::string scene = "Accesso";
    /// Run this many frames of 1/60 s, then exit (-1: run until quit).
    int frames = -1;
    /// Flow script to run in fake time.
    std::string script;
    /// PNG of the last frame.
    std::string screenshot;
    /// Configuration file handed to the set-up hook.
    std::string config;
    /// Prints when the window was shown and when the first frame was (monotonic clock, seconds).
    bool report_startup = false;
    /// Window (or, headless, screenshot) size in pixels; 0 x 0 lets the app choose.
    int width = 0;
    int height = 0;
    /// Seeds the random service, so that a run's draws repeat (a flow can then know its targets).
    std::optional<std::uint64_t> seed;
    /// Writes every frame's picture into this folder (frame_00001.png, ...) at record_fps of the engine's
    /// clock, for preview videos.
    std::string record;
    int record_fps = 30;
};

/// Reads the command line; an error text (with the usage) for unknown or incomplete options.
Result<AppOptions> parse_app_args(const std::vector<std::string>& args);
/// Reads "WIDTHxHEIGHT" (whole pixels, 1 to 8192 each); none when malformed.
std::optional<Vec2> parse_window_size(std::string_view text);
/// The usage text.
std::string app_usage();

/// Registers every scene of the app (one line per subsystem, in scenes.cpp).
void register_all_scenes(SceneRegistry& registry);

/// Installs what the scenes need before the first one opens (platform services, configuration);
/// defined in setup.cpp.
void app_setup(Engine& engine, const AppOptions& options);

/// Runs the app on the given backends: registers scenes, runs the set-up hook, opens the first
/// scene, then runs the script, the fixed frames or the interactive loop; after_first_frame runs once the
/// first frame has been stepped (and shown, with a window). Returns the exit code: 0 success, 1 a flow
/// expectation failed, 2 bad arguments, unreadable script or no recording folder, 3 no screenshot or a
/// recording that failed.
int run_app(const AppOptions& options, RenderBackend& backend, AudioDevice& audio,
            const std::function<void()>& after_first_frame = {});

} // namespace nubio
