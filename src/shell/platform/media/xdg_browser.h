#pragma once

#include "shell/platform/browser.h"

#include <string>

namespace nubio {

// Opens addresses with the desktop's opener (xdg-open): the address is its one argument, the program is
// started directly (posix_spawnp, no shell), so no character of the address is ever interpreted.
class XdgBrowser : public Browser {
  public:
    struct Options {
        // The opener program, looked up in PATH.
        std::string program = "xdg-open";
        // Waits for the opener and reports a non-zero exit as a failure (tests); otherwise the opener is
        // reaped in the background.
        bool wait = false;
    };

    XdgBrowser() = default;
    explicit XdgBrowser(Options options) : options_(std::move(options)) {}

    Outcome open(std::string_view url) override;
    // The opener's exit status, once it has ended: not 0 is a failure (no program for the address).
    std::future<Outcome> open_watched(std::string_view url) override;

  private:
    // Starts the opener on the address; its process id.
    Expected<int> start(std::string_view url) const;
    Options options_;
};

} // namespace nubio
