/*
 * Factory functions that open the SDL backend or audio device, hand it on as an owning pointer to
 * an engine interface, and pass the error on when opening fails.
 */
#include "engine/render/sdl_entry.h"

#include "engine/render/sdl/sdl_audio_device.h"
#include "engine/render/sdl/sdl_backend.h"

namespace nubio {

Result<std::unique_ptr<RenderBackend>> create_sdl_backend(const SdlBackendOptions& options) {
    auto b = SdlBackend::open(options);
    if (!b)
        return Result<std::unique_ptr<RenderBackend>>::fail(b.error());
    // The derived pointer converts to one of the interface; deleting through it works because the
    // backend's destructor overrides a virtual one.
    return Result<std::unique_ptr<RenderBackend>>::ok(std::move(*b));
}

namespace {

class SdlSoftwareCanvas : public SoftwareCanvas {
  public:
    explicit SdlSoftwareCanvas(std::unique_ptr<SdlBackend> backend) : backend_(std::move(backend)) {}
    TextMeasurer& measurer() override { return backend_->measurer(); }
    Result<RgbaImage> render(const DrawList& list) override { return backend_->render_offscreen(list); }

  private:
    // Owned for the canvas's whole life: measurer() returns a reference into this backend, so that
    // reference must not outlive the canvas.
    std::unique_ptr<SdlBackend> backend_;
};

} // namespace

Result<std::unique_ptr<SoftwareCanvas>> create_software_canvas() {
    auto b = SdlBackend::open(SdlBackendOptions(true));
    if (!b)
        return Result<std::unique_ptr<SoftwareCanvas>>::fail(b.error());
    return Result<std::unique_ptr<SoftwareCanvas>>::ok(std::make_unique<SdlSoftwareCanvas>(std::move(*b)));
}

Result<std::unique_ptr<AudioDevice>> create_sdl_audio_device() {
    auto d = SdlAudioDevice::open();
    if (!d)
        return Result<std::unique_ptr<AudioDevice>>::fail(d.error());
    return Result<std::unique_ptr<AudioDevice>>::ok(std::move(*d));
}

} // namespace nubio
