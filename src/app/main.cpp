// The desktop entry point: picks the backends and runs the app.

#include "app/app.h"
#include "app/platform_setup.h"
#include "app/window_memory.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/render/null_backend.h"

#ifdef NUBIO_HAVE_SDL_RENDER
#include "engine/render/sdl_entry.h"
#endif

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {
double monotonic_seconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
} // namespace

int main(int argc, char** argv) {
    using namespace nubio;
    std::vector<std::string> args(argv + 1, argv + argc);
    auto options = parse_app_args(args);
    if (!options) {
        std::fprintf(stderr, "%s\n", options.error().c_str());
        return 2;
    }
    std::string setup_error;
    auto platform = install_platform_services(*options, setup_error);
    if (!platform) {
        std::fprintf(stderr, "%s\n", setup_error.c_str());
        return 2;
    }
    std::unique_ptr<RenderBackend> backend;
    // Sound opens once the first frame is on the screen: a slow sound system must not keep the window empty.
    LateAudioDevice audio;
    double window_shown = 0;
#ifdef NUBIO_HAVE_SDL_RENDER
    {
        SdlBackendOptions o;
        o.headless = options->headless;
        if (options->width > 0) {
            o.width = options->width;
            o.height = options->height;
        } else if (!o.headless) {
            o.fit_to_desktop = true;
            o.remembered_size = read_window_size(window_size_file());
        }
        // Headless runs need SDL only to render screenshots (flows may take them too) and recorded frames.
        if (!o.headless || !options->screenshot.empty() || !options->script.empty() ||
            !options->record.empty()) {
            auto b = create_sdl_backend(o);
            if (b)
                backend = std::move(*b);
            else
                log_error("SDL backend unavailable (" + b.error() + "); running without drawing");
        }
        window_shown = monotonic_seconds();
    }
#endif
    if (!backend)
        backend = std::make_unique<NullBackend>();
    auto after_first_frame = [&] {
        if (options->report_startup)
            std::printf("startup: window-shown=%.6f first-frame=%.6f\n", window_shown, monotonic_seconds());
#ifdef NUBIO_HAVE_SDL_RENDER
        if (!options->headless) {
            auto a = create_sdl_audio_device();
            if (a)
                audio.attach(std::move(*a));
            else
                log_warning("no sound device (" + a.error() + "); sounds are not played");
        }
#endif
    };
    int code = run_app(*options, *backend, audio, after_first_frame);
    // The next run opens at the size the teacher left the window at (unless it was asked for).
    if (auto size = backend->window_size(); size && options->width == 0)
        if (!write_window_size(window_size_file(), *size))
            log_warning("window size not kept for the next run");
    return code;
}
