#pragma once

#include "shell/platform/result.h"

#include <cstddef>
#include <filesystem>
#include <future>
#include <string>
#include <string_view>

namespace nubio {

// What became of a request for a text file.
enum class PickStatus {
    Picked,      // a file was chosen and read; `text` holds it
    Cancelled,   // the person closed the chooser without a file
    TooLarge,    // the chosen file is over the size limit; nothing was read
    NotText,     // the chosen file is not text in UTF-8 or in a Unicode encoding its byte-order mark names
    Unreadable,  // the chosen file could not be opened or read
    Unavailable, // no file chooser could be shown on this desktop
};

// The answer of a file chooser.
struct PickedText {
    PickStatus status = PickStatus::Cancelled;
    // The chosen file (empty when none was chosen).
    std::filesystem::path path;
    // The file's content as UTF-8, line breaks as "\n", without a byte-order mark (Picked only).
    std::string text;
    // Why the file was refused or no chooser came up, in English, for the diagnostic log.
    std::string detail;
};

// Lets the person pick one text file from the device with the desktop's own chooser.
class FilePicker {
  public:
    virtual ~FilePicker() = default;

    // Shows the chooser for one text file, titled `title`, and reads the chosen file with read_text_file.
    // The answer arrives through the future (a screen awaits it in a step sequence, so the main loop keeps
    // running while the chooser is open).
    virtual std::future<PickedText> pick_text_file(std::string title) = 0;
};

// Largest text file the app reads: 1 MB.
inline constexpr std::size_t kMaxTextFileBytes = 1024 * 1024;

// Decodes the bytes of a text file: a UTF-8, UTF-16 or UTF-32 byte-order mark chooses the encoding (and is
// dropped); without one the bytes must be UTF-8. "\r\n" and a lone "\r" become "\n". Fails on bytes that
// are not valid in the encoding and on NUL characters (a binary file).
Expected<std::string> decode_text_file(std::string_view bytes);

// Reads a chosen file for a chooser's answer: TooLarge over `limit` bytes (checked before reading),
// Unreadable when it cannot be read, NotText when decode_text_file refuses it, else Picked with its text.
PickedText read_text_file(const std::filesystem::path& path, std::size_t limit = kMaxTextFileBytes);

} // namespace nubio
