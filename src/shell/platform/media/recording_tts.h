#pragma once

#include "shell/platform/tts.h"

#include <string>
#include <vector>

namespace nubio {

// A Tts for tests and headless runs: nothing is heard, every setting and text is recorded. Speech ends at
// once unless hold_speech(true) keeps it sounding until finish() or stop().
class RecordingTts : public Tts {
  public:
    Outcome set_language(std::string_view language) override;
    void set_pitch(float pitch) override { pitch_ = pitch; }
    void set_rate(float rate) override { rate_ = rate; }
    Outcome speak(std::string_view text) override;
    void stop() override;
    bool is_speaking() const override { return speaking_; }

    // Every text spoken, in order.
    const std::vector<std::string>& spoken() const { return spoken_; }
    // The last text spoken ("" when none).
    std::string last_spoken() const { return spoken_.empty() ? std::string() : spoken_.back(); }
    // The language last set successfully ("" when none).
    const std::string& language() const { return language_; }
    float pitch() const { return pitch_; }
    float rate() const { return rate_; }
    // Number of stop() calls.
    int stops() const { return stops_; }
    // Keeps each speech sounding until finish() (false: speech ends at once).
    void hold_speech(bool hold) { hold_ = hold; }
    // Ends the speech that is sounding.
    void finish() { speaking_ = false; }
    // Forgets the record.
    void clear();

  private:
    std::vector<std::string> spoken_;
    std::string language_;
    float pitch_ = 1;
    float rate_ = 1;
    int stops_ = 0;
    bool hold_ = false;
    bool speaking_ = false;
};

} // namespace nubio
