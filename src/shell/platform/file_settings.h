#pragma once

#include "shell/platform/atomic_file.h"
#include "shell/platform/json.h"
#include "shell/platform/settings.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

namespace nubio {

class Log;

// How a change reaches the file.
enum class SettingsWrite {
    Now,      // in the caller's thread, its outcome returned
    Deferred, // by a writer thread of its own, so the caller (the main loop) never waits for the disk
};

// Settings kept in one JSON file (mode 0600), rewritten atomically on every change. A missing file reads
// as empty; a corrupt one too, with one log line (it is replaced by the next change). With deferred writes
// a change is seen at once by every reader; the writer writes the newest values (changes made while it
// writes are written together next) and logs a failure, and the destructor waits for the last write.
class FileSettings : public Settings {
  public:
    // The file lives at `path`; `log` may be null.
    explicit FileSettings(std::filesystem::path path, Log* log = nullptr,
                          SettingsWrite write = SettingsWrite::Now);
    ~FileSettings() override;
    FileSettings(const FileSettings&) = delete;
    FileSettings& operator=(const FileSettings&) = delete;

    std::optional<std::string> get_text(std::string_view key) const override;
    std::optional<std::int64_t> get_int(std::string_view key) const override;
    Outcome set_text(std::string_view key, std::string_view value) override;
    Outcome set_int(std::string_view key, std::int64_t value) override;
    Outcome remove(std::string_view key) override;
    Outcome remove_all() override;

    // The file's path.
    const std::filesystem::path& path() const { return path_; }
    // Test hook: see BeforeRenameHook (with deferred writes it runs on the writer thread).
    void set_before_rename(BeforeRenameHook hook) { before_rename_ = std::move(hook); }
    // Waits until every change made so far is on disk (or failed); at once with SettingsWrite::Now.
    void flush();
    // Writes done so far (for tests: deferred changes made together are written once).
    int writes() const;

  private:
    Outcome commit(Json next);
    void writer_loop();

    std::filesystem::path path_;
    Log* log_;
    mutable std::mutex mutex_;
    Json values_ = Json::object();
    BeforeRenameHook before_rename_;
    const SettingsWrite write_;
    // The deferred writer: the newest values not yet written, whether one is being written, and its thread.
    std::condition_variable wake_;
    std::condition_variable written_;
    std::optional<Json> pending_;
    bool writing_ = false;
    bool stopping_ = false;
    int writes_ = 0;
    std::thread writer_;
};

} // namespace nubio
