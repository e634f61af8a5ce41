#pragma once

#include "shell/platform/result.h"

#include <string>
#include <string_view>

namespace nubio {

// Text-to-speech as the screens use it: the access screen sets the language ("it-IT"), pitch and rate once;
// any screen then speaks a text, stops it, or asks whether speech is still sounding.
class Tts {
  public:
    virtual ~Tts() = default;

    // Chooses the voice for a language tag such as "it-IT"; fails (keeping the previous voice) when unknown.
    virtual Outcome set_language(std::string_view language) = 0;
    // Pitch and rate as multipliers of the voice's normal (1 = normal).
    virtual void set_pitch(float pitch) = 0;
    virtual void set_rate(float rate) = 0;
    // Speaks a text, cutting off whatever was being spoken.
    virtual Outcome speak(std::string_view text) = 0;
    // Stops speaking at once.
    virtual void stop() = 0;
    // True from speak() until the speech has been heard to its end (or stopped).
    virtual bool is_speaking() const = 0;
};

} // namespace nubio
