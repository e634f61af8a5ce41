// The desktop entry point: picks the backends and runs the app.

#include "app/app.h"
#include "app/platform_setup.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/render/null_backend.h"

#ifdef NUBIO_HAVE_SDL_RENDER
#include "engine/render/sdl_entry.h"
#endif

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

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
    std::unique_ptr<AudioDevice> audio;
#ifdef NUBIO_HAVE_SDL_RENDER
    {
        SdlBackendOptions o;
        o.headless = options->headless;
        if (options->width > 0) {
            o.width = options->width;
            o.height = options->height;
        }
        // Headless runs need SDL only to render screenshots (flows may take them too).
        if (!o.headless || !options->screenshot.empty() || !options->script.empty()) {
            auto b = create_sdl_backend(o);
            if (b)
                backend = std::move(*b);
            else
                log_error("SDL backend unavailable (" + b.error() + "); running without drawing");
        }
        if (!options->headless) {
            auto a = create_sdl_audio_device();
            if (a)
                audio = std::move(*a);
            else
                log_warning("no sound device (" + a.error() + "); sounds are not played");
        }
    }
#endif
    if (!backend)
        backend = std::make_unique<NullBackend>();
    if (!audio)
        audio = std::make_unique<NullAudioDevice>();
    return run_app(*options, *backend, *audio);
}
