/*
 * Reads a line-based script and plays it against a Driver, stopping at the first command that
 * fails and naming its line. A file is read, its ${NAME} variables are filled in, the whole text
 * is parsed into commands, and only then does the first command run, so a mistake on the last line
 * keeps everything from starting. Commands that act on an object by path, and the expectations,
 * let the driver run frames until they can succeed or patience runs out. The wait-scene,
 * wait-visible, wait-hidden and wait-text commands measure their limit in real time instead.
 * Commands share no state except what they change in the driver.
 */
#include "engine/flow_runner.h"

#include "engine/driver.h"
#include "engine/engine.h"
#include "engine/object.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace nubio {

namespace {
// Returns a view into the same characters, so the source must outlive it. The carriage return is
// dropped only at the end, where scripts with Windows line endings have it.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Gives the first word and the trimmed rest, with blanks inside the rest kept. A verb that reads
// its path this way cannot take a path containing a blank. Both parts are empty for an empty line.
std::pair<std::string_view, std::string_view> split_word(std::string_view s) {
    s = trim(s);
    auto sp = s.find_first_of(" \t");
    if (sp == std::string_view::npos)
        return {s, {}};
    return {s.substr(0, sp), trim(s.substr(sp + 1))};
}

// Real seconds that a wait command gets when the script names no limit.
constexpr double kDefaultRealWait = 15.0;

// An expected text may span lines: "\n" in the script stands for a line break ("\\" for a backslash).
std::string expected_text(std::string_view t) {
    std::string out;
    for (std::size_t i = 0; i < t.size(); ++i) {
        // The pair is consumed together, so a doubled backslash followed by n yields a backslash
        // and the letter n, not a line break. A backslash before any other character, or at the
        // very end, is kept as it is.
        if (t[i] == '\\' && i + 1 < t.size() && (t[i + 1] == 'n' || t[i + 1] == '\\')) {
            out += t[i + 1] == 'n' ? '\n' : '\\';
            ++i;
        } else {
            out += t[i];
        }
    }
    return out;
}

// The whole text has to be a number: "3s" and an empty text are refused. On false, out may already
// have been overwritten (3 for "3s"), so callers must not rely on it then.
bool number(std::string_view s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
} // namespace

// Returns either the commands of the entire script or the error of the first bad line. The
// commands own copies of their strings, so the script need not outlive them.
Result<std::vector<FlowCommand>> parse_flow(std::string_view script) {
    using R = Result<std::vector<FlowCommand>>;
    std::vector<FlowCommand> out;
    int line_no = 0;
    // The second condition lets an empty script in once; it then counts as one blank line and
    // gives an empty list, not an error.
    while (!script.empty() || line_no == 0) {
        ++line_no;
        auto nl = script.find('\n');
        std::string_view line = trim(script.substr(0, nl));
        // The line is cut off before it is looked at, so the continue below cannot meet the same
        // line again.
        script = nl == std::string_view::npos ? std::string_view{} : script.substr(nl + 1);
        // A # starts a comment only as the first character of a line; further on it belongs to the
        // command's arguments.
        if (line.empty() || line.front() == '#') {
            if (script.empty())
                break;
            continue;
        }
        auto [verb, rest] = split_word(line);
        FlowCommand c;
        c.line = line_no;
        auto err = [&](const std::string& what) {
            return R::fail("line " + std::to_string(line_no) + ": " + what + " (\"" + std::string(line) +
                           "\")");
        };
        auto need_path = [&]() { return !rest.empty(); };
        // "X,Y" is a point of the 1920 x 1080 canvas, y upwards.
        auto point = [](std::string_view t, double& x, double& y) {
            // Both halves must be numbers, with blanks around the comma allowed: "960, 540" is a
            // point, "Menu/Play" is not. A false answer is no error here, as callers then treat
            // the text as a path.
            auto comma = t.find(',');
            return comma != std::string_view::npos && number(trim(t.substr(0, comma)), x) &&
                   number(trim(t.substr(comma + 1)), y);
        };
        if (verb == "tap") {
            c.verb = FlowCommand::Verb::Tap;
            if (!need_path())
                return err("tap needs a PATH or a point X,Y");
            // The path is stored even for a point; to_point decides which of the two run_flow
            // uses.
            c.path = std::string(rest);
            c.to_point = point(rest, c.x, c.y);
        } else if (verb == "pinch") {
            // pinch X,Y FROM -> TO: two fingers about a point, FROM pixels apart, moved to TO pixels apart.
            c.verb = FlowCommand::Verb::Pinch;
            // The centre is read as one word, so unlike in a tap it must have no blank after its
            // comma.
            auto [centre, gaps] = split_word(rest);
            auto arrow = gaps.find("->");
            double from = 0, to = 0;
            if (!point(centre, c.x, c.y) || arrow == std::string_view::npos ||
                !number(trim(gaps.substr(0, arrow)), from) || !number(trim(gaps.substr(arrow + 2)), to) ||
                from <= 0 || to <= 0)
                return err("pinch needs a point X,Y and two distances \"FROM -> TO\"");
            // The command has no fields of its own for the gaps: from_x carries the first and
            // number the second. "pinch 960,540 100 -> 300" gives x = 960, y = 540, from_x = 100
            // and number = 300.
            c.from_x = from;
            c.number = to;
        } else if (verb == "type") {
            c.verb = FlowCommand::Verb::Type;
            auto [p, t] = split_word(rest);
            if (p.empty())
                return err("type needs a PATH and a TEXT");
            c.path = std::string(p);
            // Taken literally, without the line break escapes of the expected texts. It may be
            // empty.
            c.text = std::string(t);
        } else if (verb == "drag") {
            c.verb = FlowCommand::Verb::Drag;
            auto arrow = rest.find("->");
            if (arrow == std::string_view::npos)
                return err("drag needs \"PATH -> PATH\" or \"PATH -> X,Y\"");
            std::string_view from = trim(rest.substr(0, arrow));
            std::string_view to = trim(rest.substr(arrow + 2));
            // "... in SECONDS": a slow drag, to be watched in a preview.
            if (auto in = to.rfind(" in "); in != std::string_view::npos) {
                // The last " in " counts, and only if a number follows: "A -> B in 2" goes to B in
                // 2 seconds, while "A -> Box in Hall" keeps "Box in Hall" as its path.
                double s = 0;
                if (number(trim(to.substr(in + 4)), s)) {
                    if (s < 0)
                        return err("drag: the time must be a number of seconds");
                    c.number = s;
                    to = trim(to.substr(0, in));
                }
            }
            if (from.empty() || to.empty())
                return err("drag needs \"PATH -> PATH\" or \"PATH -> X,Y\"");
            c.path = std::string(from);
            c.text = std::string(to);
            // "X,Y" on either side is a point of the canvas.
            auto point = [](std::string_view t, bool& is, double& x, double& y) {
                auto comma = t.find(',');
                is = comma != std::string_view::npos && number(trim(t.substr(0, comma)), x) &&
                     number(trim(t.substr(comma + 1)), y);
            };
            // Each side is tested on its own. A drag from a point to a path therefore parses, and
            // is turned down only when run_flow reaches it.
            point(from, c.from_point, c.from_x, c.from_y);
            point(to, c.to_point, c.x, c.y);
        } else if (verb == "hold") {
            c.verb = FlowCommand::Verb::Hold;
            // Split at the last blank, so the path may contain blanks itself: "hold Menu/Big
            // Button 1.5" holds "Menu/Big Button". A number alone has no blank before it and is an
            // error.
            auto sp = rest.find_last_of(" \t");
            if (sp == std::string_view::npos || !number(trim(rest.substr(sp + 1)), c.number) || c.number < 0)
                return err("hold needs a PATH and a number of seconds");
            c.path = std::string(trim(rest.substr(0, sp)));
        } else if (verb == "scroll") {
            c.verb = FlowCommand::Verb::Scroll;
            auto sp = rest.find_last_of(" \t");
            // Unlike for hold, a negative number is accepted, so a script can scroll both ways.
            if (sp == std::string_view::npos || !number(trim(rest.substr(sp + 1)), c.number))
                return err("scroll needs a PATH (or a point X,Y) and a number of wheel steps");
            c.path = std::string(trim(rest.substr(0, sp)));
            // The target is tested after the steps are split off: "960,540 -3" is the point (960,
            // 540) with -3 steps.
            c.to_point = point(c.path, c.x, c.y);
        } else if (verb == "key") {
            static const std::pair<std::string_view, Key> kKeys[] = {{"escape", Key::Escape},
                                                                     {"return", Key::Return},
                                                                     {"tab", Key::Tab},
                                                                     {"shift-tab", Key::BackTab},
                                                                     {"ctrl-a", Key::SelectAll}};
            // The whole argument must equal a name exactly, in lower case.
            auto it = std::find_if(std::begin(kKeys), std::end(kKeys),
                                   [&](const auto& k) { return k.first == rest; });
            if (it == std::end(kKeys))
                return err("key needs escape, return, tab, shift-tab or ctrl-a");
            c.verb = FlowCommand::Verb::Key;
            c.key = it->second;
        } else if (verb == "wait") {
            c.verb = FlowCommand::Verb::Wait;
            if (!number(rest, c.number) || c.number < 0)
                return err("wait needs a number of seconds");
        } else if (verb == "frames") {
            c.verb = FlowCommand::Verb::Frames;
            // The cast drops the fraction, so 2.5 becomes 2, no longer equals the number and is
            // refused.
            if (!number(rest, c.number) || c.number < 0 || c.number != static_cast<int>(c.number))
                return err("frames needs a whole number");
        } else if (verb == "expect-scene") {
            c.verb = FlowCommand::Verb::ExpectScene;
            if (!need_path())
                return err("expect-scene needs a NAME");
            c.text = std::string(rest);
        } else if (verb == "expect-text") {
            c.verb = FlowCommand::Verb::ExpectText;
            auto [p, t] = split_word(rest);
            if (p.empty())
                return err("expect-text needs a PATH");
            c.path = std::string(p);
            // An empty text is allowed and expects the object's text to be empty. Blanks at either
            // end are trimmed away before this, so they cannot be expected.
            c.text = expected_text(t);
        } else if (verb == "expect-visible" || verb == "expect-hidden" || verb == "expect-interactable" ||
                   verb == "expect-not-interactable") {
            // The last arm catches whatever is left: a verb added to the condition above needs its
            // own arm, or it would become ExpectNotInteractable.
            c.verb = verb == "expect-visible"        ? FlowCommand::Verb::ExpectVisible
                     : verb == "expect-hidden"       ? FlowCommand::Verb::ExpectHidden
                     : verb == "expect-interactable" ? FlowCommand::Verb::ExpectInteractable
                                                     : FlowCommand::Verb::ExpectNotInteractable;
            if (!need_path())
                return err(std::string(verb) + " needs a PATH");
            c.path = std::string(rest);
        } else if (verb == "wait-scene" || verb == "wait-visible" || verb == "wait-hidden") {
            c.verb = verb == "wait-scene"     ? FlowCommand::Verb::WaitScene
                     : verb == "wait-visible" ? FlowCommand::Verb::WaitVisible
                                              : FlowCommand::Verb::WaitHidden;
            // The second word is read as the time limit, so "wait-visible My Panel" fails because
            // "Panel" is no number.
            auto [what, secs] = split_word(rest);
            if (what.empty())
                return err(std::string(verb) + (verb == "wait-scene" ? " needs a NAME" : " needs a PATH"));
            // Set first and replaced only when the line has a limit. That limit must be above
            // zero, whereas a plain wait accepts 0.
            c.number = kDefaultRealWait;
            if (!secs.empty() && (!number(secs, c.number) || c.number <= 0))
                return err(std::string(verb) + ": the time limit must be a number of seconds");
            (verb == "wait-scene" ? c.text : c.path) = std::string(what);
        } else if (verb == "wait-text") {
            c.verb = FlowCommand::Verb::WaitText;
            auto [p, t] = split_word(rest);
            if (p.empty())
                return err("wait-text needs a PATH");
            c.path = std::string(p);
            c.text = expected_text(t);
            // Everything after the path is the expected text, which leaves no room for a limit of
            // its own.
            c.number = kDefaultRealWait;
        } else if (verb == "screenshot") {
            c.verb = FlowCommand::Verb::Screenshot;
            if (!need_path())
                return err("screenshot needs a FILE");
            c.path = std::string(rest);
        } else {
            return err("unknown command '" + std::string(verb) + "'");
        }
        out.push_back(std::move(c));
        if (script.empty())
            break;
    }
    return R::ok(std::move(out));
}

namespace {
// Checks one expectation now: empty when it holds, else what was found.
std::string check(Driver& d, const FlowCommand& c) {
    using V = FlowCommand::Verb;
    // The wait and expect forms of a condition share a case, so they cannot differ in what they
    // accept. Verbs without a condition count as holding.
    switch (c.verb) {
    case V::WaitScene:
    case V::ExpectScene:
        return d.engine().scene_name() == c.text ? "" : "the scene is '" + d.engine().scene_name() + "'";
    case V::WaitText:
    case V::ExpectText: {
        auto t = d.text(c.path);
        // A failed lookup is returned as what was found, so the callers keep trying while the
        // object does not exist yet.
        if (!t)
            return t.error();
        return *t == c.text ? "" : "the text is \"" + *t + "\"";
    }
    case V::WaitVisible:
    case V::WaitHidden:
    case V::ExpectVisible:
    case V::ExpectHidden: {
        const bool want = c.verb == V::WaitVisible || c.verb == V::ExpectVisible;
        auto v = d.visible(c.path);
        // An object whose visibility cannot be determined, such as one that does not exist, counts
        // as hidden: the hidden forms hold, the visible ones report the error.
        if (!v)
            return want ? v.error() : "";
        return *v == want ? "" : std::string("it is ") + (*v ? "visible" : "hidden");
    }
    case V::ExpectInteractable:
    case V::ExpectNotInteractable: {
        auto v = d.interactable(c.path);
        // Here a failed lookup fails both forms: an object must be found before it can count as
        // not interactable.
        if (!v)
            return v.error();
        bool want = c.verb == V::ExpectInteractable;
        return *v == want ? "" : std::string("it is ") + (*v ? "interactable" : "not interactable");
    }
    default:
        return "";
    }
}
} // namespace

// Runs the commands in order and returns at the first failure. Patience is the number of seconds
// allowed for each single wait, not for the script as a whole.
FlowResult run_flow(Driver& d, const std::vector<FlowCommand>& commands, double patience) {
    using V = FlowCommand::Verb;
    for (const FlowCommand& c : commands) {
        auto failed = [&](const std::string& what) {
            return FlowResult{false, c.line, "line " + std::to_string(c.line) + ": " + what};
        };
        switch (c.verb) {
        case V::Tap:
        case V::Type:
        case V::Drag:
        case V::Hold:
        case V::Scroll: {
            // The verb is tested as well because a drag also sets to_point, for its destination.
            if ((c.verb == V::Tap || c.verb == V::Scroll) && c.to_point) {
                // At a point: whatever lies there gets it.
                const Vec2 p = d.engine().canvas_to_screen({float(c.x), float(c.y)});
                const Status st =
                    c.verb == V::Tap ? d.tap_at(p) : d.scroll_at(p, static_cast<float>(c.number));
                if (!st)
                    return failed(st.error());
                break;
            }
            if (c.verb == V::Drag && c.from_point) {
                // A swipe from a point: nothing to wait for; the press lands wherever the point is.
                const Vec2 a = d.engine().canvas_to_screen({float(c.from_x), float(c.from_y)});
                // Stands as the answer when the destination is a path; a point replaces it below.
                Status st = Status::failure("drag: a drag from a point needs a point to go to");
                if (c.to_point) {
                    const Vec2 b = d.engine().canvas_to_screen({float(c.x), float(c.y)});
                    // One step for each frame of the asked time, but at least 8, which also covers
                    // a drag without a time. One second at a frame time of 0.02 gives 50 steps.
                    // The small subtraction keeps a rounding error such as 50.0000000001 from
                    // being raised to 51.
                    const int passi =
                        std::max(8, static_cast<int>(std::ceil(c.number / d.frame_dt() - 1e-6)));
                    std::vector<Vec2> punti;
                    // Runs from 0 to passi inclusive, so the path has passi + 1 points and
                    // includes both ends exactly.
                    for (int i = 0; i <= passi; ++i)
                        punti.push_back(a + (b - a) * (static_cast<float>(i) / static_cast<float>(passi)));
                    st = d.drag(punti);
                }
                if (!st)
                    return failed(st.error());
                break;
            }
            const char* verb = c.verb == V::Tap      ? "tap "
                               : c.verb == V::Type   ? "type "
                               : c.verb == V::Drag   ? "drag "
                               : c.verb == V::Scroll ? "scroll "
                                                     : "hold ";
            // The object may appear, or come within reach, a little later (a scene loading, a popup opening
            // or closing).
            auto ready = [&] {
                Object* o = d.find(c.path);
                return o && o->active_in_hierarchy();
            };
            // Two waits in turn, each with the full patience: first for the object to exist and be
            // active, then for it to offer a point that can be touched. This lets the failure say
            // which of the two was missing.
            if (auto st = d.run_until(ready, patience, "'" + c.path + "' to be there"); !st)
                return failed(verb + c.path + ": no active object of that path");
            if (auto st = d.run_until([&] { return bool(d.touch_point(c.path)); }, patience,
                                      "'" + c.path + "' to be within reach");
                !st) {
                // Asked once more to learn the reason. Should it succeed this time there is no
                // error to read, hence the fixed words.
                auto why = d.touch_point(c.path);
                return failed(verb + c.path + ": " + (why ? std::string("out of reach") : why.error()));
            }
            Status st = Status::success();
            // The last two arms take it for granted that only Drag is left, so another verb added
            // to the cases above needs an arm before them.
            if (c.verb == V::Tap)
                st = d.tap(c.path);
            else if (c.verb == V::Type)
                st = d.type(c.path, c.text);
            else if (c.verb == V::Hold)
                st = d.hold(c.path, c.number);
            else if (c.verb == V::Scroll)
                st = d.scroll(c.path, static_cast<float>(c.number));
            else if (c.to_point)
                st = d.drag_to(c.path, d.engine().canvas_to_screen({float(c.x), float(c.y)}), c.number);
            else
                st = d.drag(c.path, c.text, c.number);
            if (!st)
                return failed(st.error());
            break;
        }
        case V::Pinch: {
            // The gaps are lengths, so they are only scaled and get no offset as the centre does:
            // at a scale of 0.5 a gap of 100 becomes 50.
            const float scala = d.engine().ui_scale();
            const Status st =
                d.pinch(d.engine().canvas_to_screen({float(c.x), float(c.y)}),
                        static_cast<float>(c.from_x) * scala, static_cast<float>(c.number) * scala);
            if (!st)
                return failed(st.error());
            break;
        }
        case V::Key:
            // Escape has a driver call of its own; the other keys share press_key.
            if (c.key == Key::Escape)
                d.press_escape();
            else
                d.press_key(c.key);
            break;
        case V::Wait:
            d.advance(c.number);
            break;
        case V::Frames:
            d.frames(static_cast<int>(c.number));
            break;
        case V::WaitScene:
        case V::WaitVisible:
        case V::WaitHidden:
        case V::WaitText: {
            // The watchdog counts real time: what is awaited happens outside the fake clock.
            using clock = std::chrono::steady_clock;
            const auto limit = clock::now() + std::chrono::duration<double>(c.number);
            // Checked once before the loop, so a condition that already holds costs neither a
            // frame nor a sleep.
            std::string found = check(d, c);
            while (!found.empty() && clock::now() < limit) {
                // The short sleep gives work outside the engine real time to finish without
                // spinning; the frame after it lets the engine move on before the next check.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                d.frames(1);
                found = check(d, c);
            }
            if (!found.empty()) {
                std::string what = c.verb == V::WaitScene     ? "wait-scene " + c.text
                                   : c.verb == V::WaitVisible ? "wait-visible " + c.path
                                   : c.verb == V::WaitHidden  ? "wait-hidden " + c.path
                                                              : "wait-text " + c.path + " \"" + c.text + "\"";
                return failed(what + " timed out after " + std::to_string(static_cast<int>(c.number)) +
                              " s: " + found);
            }
            break;
        }
        case V::Screenshot: {
            Status st = d.screenshot(c.path);
            if (!st)
                return failed("screenshot " + c.path + ": " + st.error());
            break;
        }
        // The expectations end up here. A verb that has no case above and no condition in check
        // passes without doing anything.
        default: {
            std::string found = check(d, c);
            double waited = 0;
            // Time is counted in frames of the driver, not in real seconds: with patience 1 and a
            // frame time of 0.25 there are at most four more checks. With patience 0 the condition
            // is checked once and no frame runs.
            while (!found.empty() && waited < patience) {
                d.frames(1);
                waited += d.frame_dt();
                found = check(d, c);
            }
            if (!found.empty()) {
                std::string what;
                switch (c.verb) {
                case V::ExpectScene:
                    what = "expect-scene " + c.text;
                    break;
                case V::ExpectText:
                    what = "expect-text " + c.path + " \"" + c.text + "\"";
                    break;
                case V::ExpectVisible:
                    what = "expect-visible " + c.path;
                    break;
                case V::ExpectHidden:
                    what = "expect-hidden " + c.path;
                    break;
                case V::ExpectInteractable:
                    what = "expect-interactable " + c.path;
                    break;
                default:
                    what = "expect-not-interactable " + c.path;
                    break;
                }
                return failed(what + " failed: " + found);
            }
        }
        }
    }
    return {};
}

FlowResult run_flow_text(Driver& d, std::string_view script, double patience) {
    auto parsed = parse_flow(script);
    if (!parsed) {
        // The result's line is 0 because no command ran; the message itself names the faulty line.
        FlowResult r{false, 0, parsed.error()};
        return r;
    }
    return run_flow(d, *parsed, patience);
}

// Replaces each ${NAME} by what lookup returns, where null means not set and is an error. It works
// on the raw text before parsing, so a variable inside a comment line must be set too, and a value
// containing a line break adds lines to the script.
Result<std::string> expand_flow_variables(std::string_view script,
                                          const std::function<const char*(const std::string&)>& lookup) {
    using R = Result<std::string>;
    std::string out;
    int line = 1;
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (script[i] == '\n')
            ++line;
        // A $ without a brace right after it is copied like any other character.
        if (script[i] == '$' && i + 1 < script.size() && script[i + 1] == '{') {
            auto close = script.find('}', i + 2);
            auto nl = script.find('\n', i);
            // The closing brace must be on the same line; otherwise a forgotten one would swallow
            // text up to the next brace further down.
            if (close == std::string_view::npos || (nl != std::string_view::npos && close > nl))
                return R::fail("line " + std::to_string(line) + ": '${' without its '}'");
            // For "${HOST}" at position 0 the brace is found at 6, so 4 characters are taken from
            // position 2.
            std::string name(script.substr(i + 2, close - i - 2));
            const char* value = lookup(name);
            if (!value)
                return R::fail("line " + std::to_string(line) + ": the variable " + name + " is not set");
            out += value;
            // Continues after the closing brace. The inserted value is not scanned again, so a
            // "${" inside it stays as text.
            i = close;
            continue;
        }
        out += script[i];
    }
    return R::ok(std::move(out));
}

FlowResult run_flow_file(Driver& d, const std::string& path, double patience) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return FlowResult{false, 0, "cannot open flow script " + path};
    std::ostringstream ss;
    // An empty file gives an empty text, which parses to a flow without commands.
    ss << in.rdbuf();
    auto expanded =
        expand_flow_variables(ss.str(), [](const std::string& name) { return std::getenv(name.c_str()); });
    if (!expanded)
        return FlowResult{false, 0, expanded.error()};
    return run_flow_text(d, *expanded, patience);
}

} // namespace nubio
