/*
 * Turns the command line into an AppOptions and runs the engine with it until its exit code is
 * known. Parsing stops at the first bad argument and returns a message ending in the usage text.
 * The run then goes through fixed stages: scenes and set-up, an optional recorder, the first
 * scene, one of three ways to step frames (script, fixed count, open loop), and last the recording
 * report and the screenshot. An exit code set by an earlier stage is kept by the later ones, which
 * put their own 3 only over a 0.
 */
#include "app/app.h"

#include "engine/driver.h"
#include "engine/engine.h"
#include "engine/flow_runner.h"
#include "engine/frame_recorder.h"
#include "engine/log.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <thread>

namespace nubio {

std::string app_usage() {
    return "usage: nubio [--headless] [--scene NAME] [--frames N] [--script FILE] [--screenshot FILE] "
           "[--config FILE] [--size WIDTHxHEIGHT] [--report-startup] [--seed N] "
           "[--record DIR [--record-fps N]]";
}

// Splits at the first 'x' and requires each number to use up its whole side: "1280x720" gives 1280
// and 720, while "1x2x3" fails because the second number stops at the next 'x'. An empty side or a
// number too big for int fails through the error code.
std::optional<Vec2> parse_window_size(std::string_view text) {
    auto x = text.find('x');
    if (x == std::string_view::npos)
        return std::nullopt;
    int w = 0, h = 0;
    auto [pw, ew] = std::from_chars(text.data(), text.data() + x, w);
    auto [ph, eh] = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
    if (ew != std::errc() || pw != text.data() + x || eh != std::errc() || ph != text.data() + text.size())
        return std::nullopt;
    // from_chars accepts a minus sign, so negative sizes get this far and are refused here along
    // with zero.
    if (w < 1 || h < 1 || w > 8192 || h > 8192)
        return std::nullopt;
    return Vec2{float(w), float(h)};
}

// Expects the arguments without the program name, since whatever is not a known option is an
// error. A repeated option overwrites the earlier value.
Result<AppOptions> parse_app_args(const std::vector<std::string>& args) {
    using R = Result<AppOptions>;
    AppOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the option and moves i onto it, so the loop does not read it
        // again as an option. A missing or empty value returns false and leaves both i and out
        // untouched.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty())
                return false;
            out = args[++i];
            return true;
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--scene") {
            if (!value(o.scene))
                return R::fail(a + " needs a NAME\n" + app_usage());
        } else if (a == "--frames") {
            std::string n;
            if (!value(n))
                return R::fail(a + " needs a number\n" + app_usage());
            int v = 0;
            auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), v);
            // Refusing negatives means the run-until-quit value -1 can only come from leaving the
            // option out.
            if (ec != std::errc() || p != n.data() + n.size() || v < 0)
                return R::fail("--frames needs a whole number >= 0, not '" + n + "'\n" + app_usage());
            o.frames = v;
        } else if (a == "--script") {
            if (!value(o.script))
                return R::fail(a + " needs a FILE\n" + app_usage());
        } else if (a == "--screenshot") {
            if (!value(o.screenshot))
                return R::fail(a + " needs a FILE\n" + app_usage());
        } else if (a == "--config") {
            if (!value(o.config))
                return R::fail(a + " needs a FILE\n" + app_usage());
        } else if (a == "--report-startup") {
            o.report_startup = true;
        } else if (a == "--size") {
            std::string v;
            if (!value(v))
                return R::fail(a + " needs WIDTHxHEIGHT\n" + app_usage());
            auto size = parse_window_size(v);
            // A tighter lower limit than the parser's own: "100x720" parses but is refused here.
            if (!size || size->x < 200 || size->y < 200)
                return R::fail("--size needs WIDTHxHEIGHT, each from 200 to 8192, not '" + v + "'\n" +
                               app_usage());
            o.width = int(size->x);
            o.height = int(size->y);
        } else if (a == "--seed") {
            std::string n;
            std::uint64_t v = 0;
            if (!value(n))
                return R::fail(a + " needs a number\n" + app_usage());
            // With an unsigned target from_chars takes no minus sign, so "-1" fails to parse
            // instead of wrapping round.
            auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), v);
            if (ec != std::errc() || p != n.data() + n.size())
                return R::fail("--seed needs a whole number >= 0, not '" + n + "'\n" + app_usage());
            o.seed = v;
        } else if (a == "--record") {
            if (!value(o.record))
                return R::fail(a + " needs a DIR\n" + app_usage());
        } else if (a == "--record-fps") {
            std::string n;
            if (!value(n))
                return R::fail(a + " needs a number\n" + app_usage());
            int v = 0;
            auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), v);
            if (ec != std::errc() || p != n.data() + n.size() || v < 1 || v > 60)
                return R::fail("--record-fps needs a whole number from 1 to 60, not '" + n + "'\n" +
                               app_usage());
            o.record_fps = v;
        } else {
            return R::fail("unknown option '" + a + "'\n" + app_usage());
        }
    }
    // Checked after the loop so that --record and --headless may come in either order.
    if (!o.record.empty() && !o.headless)
        return R::fail("--record needs --headless: the frames are drawn on the fake clock\n" + app_usage());
    return R::ok(o);
}

int run_app(const AppOptions& options, RenderBackend& backend, AudioDevice& audio,
            const std::function<void()>& after_first_frame) {
    Engine engine(backend, audio);
    register_all_scenes(engine.scenes());
    app_setup(engine, options);
    // Declared after the engine it refers to, so it is destroyed first.
    std::unique_ptr<FrameRecorder> recorder;
    if (!options.record.empty()) {
        recorder = std::make_unique<FrameRecorder>(engine, options.record, options.record_fps);
        if (!recorder->status()) {
            std::fprintf(stderr, "record: %s\n", recorder->status().error().c_str());
            return 2;
        }
    }
    // An unknown first scene is logged by the engine; the app keeps running on an empty scene.
    engine.load_scene(options.scene);
    const double dt = 1.0 / 60;
    int code = 0;
    // The first frame is stepped here in every mode, so what runs after it never delays it.
    if (options.script.empty() && options.frames != 0) {
        engine.step(dt);
        if (after_first_frame)
            after_first_frame();
    }
    if (!options.script.empty()) {
        Driver driver(engine, dt);
        FlowResult r = run_flow_file(driver, options.script);
        if (r.ok) {
            std::printf("flow %s: passed\n", options.script.c_str());
        } else {
            std::fprintf(stderr, "flow %s: %s\n", options.script.c_str(), r.message.c_str());
            // A failure tied to no script line gives 2, one at a given line gives 1.
            code = r.line == 0 ? 2 : 1;
        }
    } else if (options.frames >= 0) {
        // Starts at 1 because the first frame is already done: --frames 3 steps once above and
        // twice here.
        for (int i = 1; i < options.frames; ++i)
            engine.step(dt);
    } else {
        while (!engine.quit_requested()) {
            // With nothing presented the loop sleeps between steps itself, 16666 microseconds at a
            // rate of 60, yet the engine's clock still moves by dt a step. Otherwise step_paced
            // does the pacing.
            if (options.headless && !backend.presents()) {
                std::this_thread::sleep_for(std::chrono::microseconds(1000000 / engine.target_frame_rate()));
                engine.step(dt);
            } else {
                engine.step_paced();
            }
        }
    }
    if (recorder) {
        if (!recorder->status()) {
            std::fprintf(stderr, "record: %s\n", recorder->status().error().c_str());
            if (code == 0)
                code = 3;
        } else {
            std::printf("record: %d frames in %s\n", recorder->frames_written(), options.record.c_str());
        }
    }
    // Taken after the last step, and also when a flow has failed, so the picture shows the state
    // the run ended in.
    if (!options.screenshot.empty()) {
        Status st = engine.screenshot(options.screenshot);
        if (!st) {
            std::fprintf(stderr, "screenshot %s: %s\n", options.screenshot.c_str(), st.error().c_str());
            if (code == 0)
                code = 3;
        }
    }
    return code;
}

} // namespace nubio
