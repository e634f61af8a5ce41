#pragma once

#include "shell/platform/file_picker.h"

#include <string>

namespace nubio {

// The desktop's own file chooser: the XDG desktop portal (org.freedesktop.portal.FileChooser, reached
// through GIO on the session bus), and where no portal answers, a zenity dialog. Filtered to text files;
// the chosen file is read with read_text_file. The chooser runs on a thread of its own, so the app's loop
// goes on while it is open.
class DesktopFilePicker : public FilePicker {
  public:
    struct Options {
        // D-Bus address of the bus to look for the portal on; empty: the session bus.
        std::string bus_address;
        // Whether to try the portal at all.
        bool use_portal = true;
        // The dialog program tried when no portal answers, looked up in PATH (empty: none).
        std::string zenity = "zenity";
        // Largest file read.
        std::size_t limit = kMaxTextFileBytes;
    };

    DesktopFilePicker() = default;
    explicit DesktopFilePicker(Options options) : options_(std::move(options)) {}

    std::future<PickedText> pick_text_file(std::string title) override;

    // The same choice made on the calling thread (the future's work), for tests.
    static PickedText pick_now(const Options& options, const std::string& title);

  private:
    Options options_;
};

} // namespace nubio
