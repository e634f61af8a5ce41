/*
 * Builds an engine and a driver for a test and turns the driver's error results into failures of
 * the running GoogleTest test. The constructor picks the backend, registers the scenes, runs the
 * set-up hooks and only then opens the first scene, so a hook can install what that scene needs.
 * Action helpers forward to the driver and hand its error to fail(), which records a non-fatal
 * failure, so the test body runs on. After a failure the query helpers return null, an empty
 * string or false.
 */
#include "app_harness.h"

#include "app/app.h"

#ifdef NUBIO_HAVE_SDL_RENDER
#include "engine/render/sdl_entry.h"
#endif

#include <gtest/gtest.h>

namespace nubio {

// backend_ reads options_.screen after the parameter was moved from, so options_ must stay
// declared before backend_ in the class.
AppHarness::AppHarness(HarnessOptions options) : options_(std::move(options)), backend_(options_.screen) {
    // Stays on the null backend if the software renderer can't be created, so the engine still
    // gets a valid backend in a test already marked failed.
    RenderBackend* drawing = &backend_;
    if (options_.software_render) {
#ifdef NUBIO_HAVE_SDL_RENDER
        SdlBackendOptions sdl;
        sdl.headless = true;
        sdl.width = static_cast<int>(options_.screen.x);
        sdl.height = static_cast<int>(options_.screen.y);
        auto b = create_sdl_backend(sdl);
        if (b) {
            drawn_ = std::move(*b);
            drawing = drawn_.get();
        } else {
            fail("software rendering unavailable: " + b.error());
        }
#else
        fail("software rendering unavailable: built without SDL");
#endif
    }
    engine_ = std::make_unique<Engine>(*drawing, audio_);
    driver_ = std::make_unique<Driver>(*engine_, options_.frame_dt);
    register_all_scenes(engine_->scenes());
    if (options_.app_setup) {
        AppOptions app;
        app.headless = true;
        app_setup(*engine_, app);
    }
    if (options_.setup)
        options_.setup(*engine_);
    if (!options_.first_scene.empty())
        open(options_.first_scene);
}

AppHarness::~AppHarness() {
    // The driver refers to the engine and the engine to its backend, so they are destroyed in
    // reverse order of construction.
    driver_.reset();
    engine_.reset();
    drawn_.reset();
}

void AppHarness::fail(const std::string& message) {
    ADD_FAILURE() << message;
}

void AppHarness::open(std::string_view scene) {
    if (!engine_->load_scene(scene))
        fail("no scene '" + std::string(scene) + "'");
    frames(1);
}

void AppHarness::tap(std::string_view path) {
    if (auto st = driver_->tap(path); !st)
        fail(st.error());
}

void AppHarness::tap_covered(std::string_view path) {
    auto reach = driver_->touch_point(path);
    if (reach) {
        fail("tap_covered: '" + std::string(path) + "' is not covered");
        return;
    }
    // Recognises the expected case by the word "covered" in the driver's error text, so rewording
    // that message breaks this check; other errors are reported unchanged.
    if (reach.error().find("covered") == std::string::npos) {
        fail("tap_covered: " + reach.error());
        return;
    }
    auto p = driver_->screen_position(path);
    if (!p) {
        fail("tap_covered: " + p.error());
        return;
    }
    // Taps by position, because a tap by path is refused for a covered object.
    if (auto st = driver_->tap_at(*p); !st)
        fail(st.error());
}

void AppHarness::hold(std::string_view path, double seconds) {
    if (auto st = driver_->hold(path, seconds); !st)
        fail(st.error());
}

void AppHarness::type(std::string_view path, std::string_view text) {
    if (auto st = driver_->type(path, text); !st)
        fail(st.error());
}

void AppHarness::press_escape() {
    driver_->press_escape();
}

void AppHarness::drag(std::string_view from, std::string_view to) {
    if (auto st = driver_->drag(from, to); !st)
        fail(st.error());
}

void AppHarness::choose(std::string_view dropdown, int index) {
    if (auto st = driver_->choose(dropdown, index); !st)
        fail(st.error());
}

bool AppHarness::wait_for(const std::function<bool()>& pred, std::string_view what) {
    auto st = driver_->run_until(pred, options_.watchdog_seconds, what);
    if (!st)
        fail(st.error());
    return st.ok();
}

Object* AppHarness::find(std::string_view path) {
    Object* o = driver_->find(path);
    if (!o)
        fail("no object '" + std::string(path) + "' in scene '" + engine_->scene_name() + "'");
    return o;
}

std::string AppHarness::text(std::string_view path) {
    auto t = driver_->text(path);
    if (!t) {
        fail(t.error());
        return {};
    }
    return *t;
}

bool AppHarness::visible(std::string_view path) {
    auto v = driver_->visible(path);
    if (!v) {
        fail(v.error());
        return false;
    }
    return *v;
}

bool AppHarness::interactable(std::string_view path) {
    auto v = driver_->interactable(path);
    if (!v) {
        fail(v.error());
        return false;
    }
    return *v;
}

} // namespace nubio
