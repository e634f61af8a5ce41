#include "engine/render/sdl_entry.h"

#include "engine/render/sdl/sdl_audio_device.h"
#include "engine/render/sdl/sdl_backend.h"

namespace nubio {

Result<std::unique_ptr<RenderBackend>> create_sdl_backend(const SdlBackendOptions& options) {
    auto b = SdlBackend::open(options);
    if (!b)
        return Result<std::unique_ptr<RenderBackend>>::fail(b.error());
    return Result<std::unique_ptr<RenderBackend>>::ok(std::move(*b));
}

Result<std::unique_ptr<AudioDevice>> create_sdl_audio_device() {
    auto d = SdlAudioDevice::open();
    if (!d)
        return Result<std::unique_ptr<AudioDevice>>::fail(d.error());
    return Result<std::unique_ptr<AudioDevice>>::ok(std::move(*d));
}

} // namespace nubio
