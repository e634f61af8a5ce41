#pragma once

#include "shell/platform/browser.h"

#include <string>
#include <vector>

namespace nubio {

// A Browser for tests and headless runs: records the addresses it would open, refusing the same ones the
// real opener refuses.
class RecordingBrowser : public Browser {
  public:
    Outcome open(std::string_view url) override;

    // Every address opened, in order.
    const std::vector<std::string>& opened() const { return opened_; }
    // The last address opened ("" when none).
    std::string last_opened() const { return opened_.empty() ? std::string() : opened_.back(); }
    // Forgets the record.
    void clear() { opened_.clear(); }

  private:
    std::vector<std::string> opened_;
};

} // namespace nubio
