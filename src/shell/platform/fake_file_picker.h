#pragma once

#include "shell/platform/file_picker.h"

#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace nubio {

// A FilePicker for tests and headless runs: no chooser is shown; each request takes the next queued
// answer, else the standing file (read by the real rules), else is cancelled. Answers are ready at once.
class FakeFilePicker : public FilePicker {
  public:
    FakeFilePicker() = default;
    // Answers every request with this file unless an answer is queued (headless runs take it from the
    // environment variable NUBIO_FAKE_PICK_FILE).
    explicit FakeFilePicker(std::optional<std::filesystem::path> standing_file)
        : standing_(std::move(standing_file)) {}

    std::future<PickedText> pick_text_file(std::string title) override;

    // The next request picks this file (read with read_text_file, so the size and encoding rules apply).
    void queue_file(std::filesystem::path path);
    // The next request is cancelled.
    void queue_cancel();
    // The next request gets exactly this answer.
    void queue_answer(PickedText answer);
    // The file every request picks when nothing is queued (none: such requests are cancelled).
    void set_standing_file(std::optional<std::filesystem::path> path);

    // The titles of the requests so far, oldest first.
    std::vector<std::string> requests() const;

  private:
    struct Answer {
        std::optional<std::filesystem::path> file;
        PickedText fixed;
    };
    mutable std::mutex mutex_;
    std::deque<Answer> queue_;
    std::optional<std::filesystem::path> standing_;
    std::vector<std::string> requests_;
};

} // namespace nubio
