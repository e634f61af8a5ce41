#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

// Masks secrets in one log line: every occurrence of a known secret (and of its JSON-escaped form), the
// value of any JSON member whose name holds "password" or "token", and "password=" / "token=" form fields.
std::string redact_line(std::string_view line, std::span<const std::string> secrets);

// A request or answer body as the log may show it, without a child's or a teacher's data: a JSON body keeps its
// shape and member names, every text replaced by its length ("<5 chars>"), numbers, booleans and null as
// they are; anything else is only its length ("<12 bytes>"). Long bodies are cut after `max_chars`.
std::string loggable_body(std::string_view body, std::size_t max_chars = 400);

// The diagnostic log. Lines are redacted where they are written, so the token and the password never
// reach any sink. Safe to call from any thread.
class Log {
  public:
    virtual ~Log() = default;

    // Redacts the line and writes it.
    void write(std::string_view line);
    // The line as it would be written (the app routes the engine's lines through this).
    std::string format(std::string_view line) const;
    // Remembers a value that must never appear in the log. The stored token also registers its token
    // part (the text before the final "user").
    void add_secret(std::string_view secret);

  protected:
    // Receives one redacted line.
    virtual void emit(const std::string& line) = 0;

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> secrets_;
};

// Lines to stderr (optional) and appended to a file (mode 0600).
class FileLog : public Log {
  public:
    FileLog(std::filesystem::path file, bool to_stderr = true);

    // The log file's path.
    const std::filesystem::path& path() const { return path_; }

  protected:
    void emit(const std::string& line) override;

  private:
    std::filesystem::path path_;
    bool to_stderr_;
    std::mutex write_mutex_;
    std::ofstream out_;
};

// Lines kept in memory, for tests.
class MemoryLog : public Log {
  public:
    // Every line written so far.
    std::vector<std::string> lines() const;
    // Every line joined with '\n'.
    std::string text() const;

  protected:
    void emit(const std::string& line) override;

  private:
    mutable std::mutex lines_mutex_;
    std::vector<std::string> lines_;
};

} // namespace nubio
