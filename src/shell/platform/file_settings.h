#pragma once

#include "shell/platform/atomic_file.h"
#include "shell/platform/json.h"
#include "shell/platform/settings.h"

#include <filesystem>
#include <mutex>

namespace nubio {

class Log;

// Settings kept in one JSON file (mode 0600), rewritten atomically on every change. A missing file reads
// as empty; a corrupt one too, with one log line (it is replaced by the next change).
class FileSettings : public Settings {
  public:
    // The file lives at `path`; `log` may be null.
    explicit FileSettings(std::filesystem::path path, Log* log = nullptr);

    std::optional<std::string> get_text(std::string_view key) const override;
    std::optional<std::int64_t> get_int(std::string_view key) const override;
    Outcome set_text(std::string_view key, std::string_view value) override;
    Outcome set_int(std::string_view key, std::int64_t value) override;
    Outcome remove(std::string_view key) override;
    Outcome remove_all() override;

    // The file's path.
    const std::filesystem::path& path() const { return path_; }
    // Test hook: see BeforeRenameHook.
    void set_before_rename(BeforeRenameHook hook) { before_rename_ = std::move(hook); }

  private:
    Outcome commit(Json next);

    std::filesystem::path path_;
    Log* log_;
    mutable std::mutex mutex_;
    Json values_ = Json::object();
    BeforeRenameHook before_rename_;
};

} // namespace nubio
