#pragma once

#include "engine/audio.h"
#include "engine/driver.h"
#include "engine/engine.h"
#include "engine/render/null_backend.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace nubio {

/// How a harness builds the app.
struct HarnessOptions {
    /// Scene opened after set-up ("" opens none).
    std::string first_scene;
    /// Screen size in pixels.
    Vec2 screen{1920, 1080};
    /// Runs the app's own set-up hook (app_setup) before the caller's.
    bool app_setup = true;
    /// The caller's set-up, run before the first scene opens (install service fakes or a local back end
    /// here).
    std::function<void(Engine&)> setup;
    /// Seconds of fake time per frame.
    double frame_dt = 1.0 / 60;
    /// Longest fake time wait_for() waits before failing the test.
    double watchdog_seconds = 10;
    /// Draw every frame with SDL's software renderer (real fonts, no display needed) so screenshot()
    /// writes what a person would see; off, the null backend draws nothing and measures text with
    /// fixed metrics.
    bool software_render = false;
};

/// The app built headless on the null backend and null audio, every scene registered, driven on
/// fake time. The action helpers fail the running GoogleTest test with a clear message instead of
/// returning errors; driver() gives the raw, error-returning vocabulary. Like a finger, a tap, hold or
/// drag reaches only an object on screen, not clipped away and not covered.
class AppHarness {
  public:
    explicit AppHarness(HarnessOptions options = {});
    ~AppHarness();

    Engine& engine() { return *engine_; }
    Driver& driver() { return *driver_; }
    /// The null backend (the one the engine draws on unless software_render is on).
    NullBackend& backend() { return backend_; }
    NullAudioDevice& audio() { return audio_; }

    /// Loads a scene at once and runs one frame (its controllers start).
    void open(std::string_view scene);

    void tap(std::string_view path);
    /// Taps where the object is although something covers it, for a test of what catches such a tap;
    /// fails the test unless the object is found covered.
    void tap_covered(std::string_view path);
    /// Presses the object and holds the press for seconds of fake time before releasing it.
    void hold(std::string_view path, double seconds);
    void type(std::string_view path, std::string_view text);
    void press_escape();
    void drag(std::string_view from, std::string_view to);
    void choose(std::string_view dropdown, int index);
    void advance(double seconds) { driver_->advance(seconds); }
    void frames(int n) { driver_->frames(n); }
    /// Steps frames until pred holds; fails the test (watchdog) after options.watchdog_seconds.
    bool wait_for(const std::function<bool()>& pred, std::string_view what);

    /// The object at a path (fails the test and returns null when absent).
    Object* find(std::string_view path);
    /// A component of the object at a path (fails the test when absent).
    template <class T> T* get(std::string_view path) {
        Object* o = find(path);
        T* c = o ? o->get<T>() : nullptr;
        if (o && !c)
            fail("object '" + std::string(path) + "' lacks the expected component");
        return c;
    }
    std::string text(std::string_view path);
    bool visible(std::string_view path);
    bool interactable(std::string_view path);
    /// Writes a PNG of the last frame (with software_render; the null backend reports it unavailable).
    Status screenshot(const std::string& png_path) { return driver_->screenshot(png_path); }

  private:
    void fail(const std::string& message);
    HarnessOptions options_;
    NullBackend backend_;
    std::unique_ptr<RenderBackend> drawn_;
    NullAudioDevice audio_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Driver> driver_;
};

} // namespace nubio
