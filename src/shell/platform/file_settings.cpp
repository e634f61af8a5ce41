/*
 * Keeps settings in memory as one JSON object and writes that whole object out on each change.
 * Setters copy values_, alter the copy and pass it to commit, which either writes it at once or
 * leaves it in pending_ for the writer thread. mutex_ guards the values and the writer's state;
 * wake_ tells the writer of work, and written_ tells flush that a write has ended.
 */
#include "shell/platform/file_settings.h"

#include "shell/platform/log.h"

namespace nubio {

FileSettings::FileSettings(std::filesystem::path path, Log* log, SettingsWrite write)
    : path_(std::move(path)), log_(log), write_(write) {
    if (write_ == SettingsWrite::Deferred) {
        writer_ = std::thread([this] { writer_loop(); });
    }
    auto content = read_whole_file(path_);
    if (!content) {
        if (log_) {
            log_->write("settings: " + content.error().message + "; starting empty");
        }
        return;
    }
    if (!content.value()) {
        return;
    }
    auto parsed = json_parse_object(*content.value());
    if (!parsed) {
        if (log_) {
            log_->write("settings: " + path_.string() + " is corrupt (" + parsed.error().message +
                        "); starting empty");
        }
        return;
    }
    values_ = std::move(parsed).value();
}

std::optional<std::string> FileSettings::get_text(std::string_view key) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    // A value of another kind reads as absent, so get_text on a key stored by set_int returns
    // nothing.
    if (it == values_.end() || !it->is_string()) {
        return std::nullopt;
    }
    return it->get<std::string>();
}

std::optional<std::int64_t> FileSettings::get_int(std::string_view key) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_number_integer()) {
        return std::nullopt;
    }
    return it->get<std::int64_t>();
}

FileSettings::~FileSettings() {
    if (writer_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            // Set under the mutex so that the writer cannot miss it between testing its condition
            // and going to sleep.
            stopping_ = true;
        }
        wake_.notify_all();
        writer_.join();
    }
}

void FileSettings::writer_loop() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || pending_.has_value(); });
        // Tests pending_ rather than stopping_, so a change made just before destruction is still
        // written before the thread ends.
        if (!pending_) {
            return; // stopping with nothing left to write
        }
        Json next = std::move(*pending_);
        pending_.reset();
        // Raised before the lock is released; otherwise flush would see pending_ empty and return
        // while the write is still running.
        writing_ = true;
        // Readers and setters go on during the disk write. Three changes made meanwhile overwrite
        // one another in pending_ and cost one further write.
        lock.unlock();
        Outcome written = write_file_atomically(path_, json_dump(next), before_rename_);
        if (!written && log_) {
            log_->write("settings: " + written.message() + " (kept in memory; written with the next change)");
        }
        lock.lock();
        writing_ = false;
        ++writes_;
        written_.notify_all();
    }
}

void FileSettings::flush() {
    std::unique_lock lock(mutex_);
    written_.wait(lock, [this] { return !pending_ && !writing_; });
}

int FileSettings::writes() const {
    std::lock_guard lock(mutex_);
    return writes_;
}

// Expects mutex_ to be held. A deferred change reports success before it reaches the disk, so a
// later failure shows only in the log.
Outcome FileSettings::commit(Json next) {
    if (write_ == SettingsWrite::Deferred) {
        // Called with mutex_ held: readers see the change at once; the writer takes the newest values.
        pending_ = next;
        values_ = std::move(next);
        wake_.notify_one();
        return Outcome::success();
    }
    // Counts attempts, so a failed write is included.
    ++writes_;
    Outcome written = write_file_atomically(path_, json_dump(next), before_rename_);
    if (!written) {
        if (log_) {
            log_->write("settings: " + written.message());
        }
        return written;
    }
    // Reached only after a successful write; on failure readers keep the old values.
    values_ = std::move(next);
    return written;
}

Outcome FileSettings::set_text(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    Json next = values_;
    next[std::string(key)] = std::string(value);
    return commit(std::move(next));
}

Outcome FileSettings::set_int(std::string_view key, std::int64_t value) {
    std::lock_guard lock(mutex_);
    Json next = values_;
    next[std::string(key)] = value;
    return commit(std::move(next));
}

Outcome FileSettings::remove(std::string_view key) {
    std::lock_guard lock(mutex_);
    // Removing an absent key succeeds without touching the file.
    if (values_.find(key) == values_.end()) {
        return Outcome::success();
    }
    Json next = values_;
    next.erase(std::string(key));
    return commit(std::move(next));
}

Outcome FileSettings::remove_all() {
    std::lock_guard lock(mutex_);
    return commit(Json::object());
}

} // namespace nubio
