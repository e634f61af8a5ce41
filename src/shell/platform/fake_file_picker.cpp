/*
 * Answers file requests from a script instead of a dialog. A request records its title, takes the
 * front of the queue or falls back to the standing file, and hands back a future that is already
 * filled. The queue, the standing file and the titles share one mutex, so one thread can script
 * answers while another asks.
 */
#include "shell/platform/fake_file_picker.h"

namespace nubio {

std::future<PickedText> FakeFilePicker::pick_text_file(std::string title) {
    std::optional<Answer> answer;
    std::optional<std::filesystem::path> standing;
    {
        // The lock covers only the choice of answer. A file is read after it is released, so a
        // slow read does not hold up the other methods.
        std::lock_guard lock(mutex_);
        requests_.push_back(std::move(title));
        if (!queue_.empty()) {
            answer = std::move(queue_.front());
            queue_.pop_front();
        }
        standing = standing_;
    }
    PickedText result;
    if (answer) {
        // An answer with a path is read now, not when it was queued, so the file's content at
        // request time counts.
        result = answer->file ? read_text_file(*answer->file) : std::move(answer->fixed);
    } else if (standing) {
        result = read_text_file(*standing);
    } else {
        result.status = PickStatus::Cancelled;
    }
    std::promise<PickedText> promise;
    promise.set_value(std::move(result));
    return promise.get_future();
}

void FakeFilePicker::queue_file(std::filesystem::path path) {
    std::lock_guard lock(mutex_);
    queue_.push_back(Answer{std::move(path), {}});
}

void FakeFilePicker::queue_cancel() {
    PickedText cancelled;
    cancelled.status = PickStatus::Cancelled;
    queue_answer(std::move(cancelled));
}

void FakeFilePicker::queue_answer(PickedText answer) {
    std::lock_guard lock(mutex_);
    queue_.push_back(Answer{std::nullopt, std::move(answer)});
}

void FakeFilePicker::set_standing_file(std::optional<std::filesystem::path> path) {
    std::lock_guard lock(mutex_);
    standing_ = std::move(path);
}

std::vector<std::string> FakeFilePicker::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

} // namespace nubio
