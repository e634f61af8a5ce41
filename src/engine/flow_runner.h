#pragma once

#include "engine/input.h"
#include "engine/result.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class Driver;

/// One line of a flow script.
struct FlowCommand {
    enum class Verb {
        Tap,
        Type,
        Drag,
        Hold,
        Scroll,
        Pinch,
        Key,
        Wait,
        Frames,
        ExpectScene,
        ExpectText,
        ExpectVisible,
        ExpectHidden,
        ExpectInteractable,
        ExpectNotInteractable,
        Screenshot,
        WaitScene,
        WaitVisible,
        WaitHidden,
        WaitText
    };
    Verb verb = Verb::Wait;
    int line = 0;
    std::string path;
    std::string text;
    double number = 0;
    /// The key of a "key" line.
    Key key = Key::Escape;
    /// Drag to a point (x, y) of the 1920 x 1080 canvas instead of to the object named by text.
    bool to_point = false;
    double x = 0;
    double y = 0;
    /// Drag from a point (from_x, from_y) of the canvas instead of from an object: a swipe that begins on
    /// whatever lies there (the adult's swipe along the top edge).
    bool from_point = false;
    double from_x = 0;
    double from_y = 0;
};

/// Outcome of a flow run: ok, or the failing line with what was found.
struct FlowResult {
    bool ok = true;
    int line = 0;
    std::string message;
};

/// Parses a flow script. Lines: "tap PATH", "type PATH TEXT", "drag PATH -> PATH", "drag PATH -> X,Y" (a
/// point of the canvas in reference units, from its bottom-left corner, y upwards), either ending with
/// " in SECONDS" for a steady drag of that time (to be watched in a preview), "hold PATH SECONDS" (a
/// press held still), "scroll PATH STEPS" (mouse-wheel steps over the object, > 0 shows what lies above),
/// "key escape|return|tab|shift-tab|ctrl-a", "wait SECONDS", "frames N", "expect-scene NAME", "expect-text
/// PATH TEXT", "expect-visible PATH", "expect-hidden PATH", "expect-interactable PATH",
/// "expect-not-interactable PATH", "screenshot FILE"; '#' starts a comment line; blank lines are skipped.
/// TEXT is the rest of the line; in the TEXT of expect-text and wait-text "\n" stands for a line break and
/// "\\" for a backslash. For flows that wait on something outside the fake clock (a real HTTP exchange):
/// "wait-scene NAME [SECONDS]", "wait-visible PATH [SECONDS]", "wait-hidden PATH [SECONDS]" and
/// "wait-text PATH TEXT" step frames of fake time, giving
/// the outside world a moment of real time between frames, until the condition holds or SECONDS of real
/// time have passed (15 by default).
Result<std::vector<FlowCommand>> parse_flow(std::string_view script);

/// Replaces every ${NAME} of a script with the environment variable NAME (lookup returns null when it
/// is not set, which is an error naming the line).
Result<std::string> expand_flow_variables(std::string_view script,
                                          const std::function<const char*(const std::string&)>& lookup);

/// Runs a flow. Expectations (and taps, drags and holds on objects not yet there or not yet within reach)
/// are retried frame by frame for up to patience seconds of fake time before they fail. Like a finger, a
/// tap, drag or hold reaches only an object on screen, not clipped away and not covered: otherwise the line
/// fails naming the object and what is in the way.
FlowResult run_flow(Driver& driver, const std::vector<FlowCommand>& commands, double patience = 2.0);
/// Parses and runs a flow script text.
FlowResult run_flow_text(Driver& driver, std::string_view script, double patience = 2.0);
/// Reads and runs a flow file.
FlowResult run_flow_file(Driver& driver, const std::string& path, double patience = 2.0);

} // namespace nubio
