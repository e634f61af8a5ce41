#pragma once

// Speech and browser services that only record what the screens ask of them.
#include "shell/platform/browser.h"
#include "shell/platform/tts.h"

#include <string>
#include <vector>

namespace nubio::testing {

class RecordingSpeech : public Tts {
  public:
    Outcome set_language(std::string_view language) override {
        language_ = std::string(language);
        ++language_calls_;
        return Outcome::success();
    }
    void set_pitch(float pitch) override { pitch_ = pitch; }
    void set_rate(float rate) override { rate_ = rate; }
    Outcome speak(std::string_view text) override {
        spoken_.emplace_back(text);
        return Outcome::success();
    }
    void stop() override {}
    bool is_speaking() const override { return false; }

    const std::string& language() const { return language_; }
    int language_calls() const { return language_calls_; }
    float pitch() const { return pitch_; }
    float rate() const { return rate_; }
    const std::vector<std::string>& spoken() const { return spoken_; }

  private:
    std::string language_;
    int language_calls_ = 0;
    float pitch_ = -1;
    float rate_ = -1;
    std::vector<std::string> spoken_;
};

class RecordingLinks : public Browser {
  public:
    Outcome open(std::string_view url) override {
        opened_.emplace_back(url);
        if (!refusal_.empty())
            return Error{refusal_};
        return Outcome::success();
    }
    const std::vector<std::string>& opened() const { return opened_; }
    // From now on each address is recorded and then fails to open with `message` (a desktop with no program
    // for it).
    void refuse(std::string message) { refusal_ = std::move(message); }

  private:
    std::vector<std::string> opened_;
    std::string refusal_;
};

} // namespace nubio::testing
