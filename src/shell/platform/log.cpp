/*
 * Masks secrets in log lines and passes the result to a file, stderr or memory. write() sends each
 * line through format(), which masks it with the remembered secrets under mutex_, and only then
 * calls the sink's emit(). That lock is released before a sink takes its own, so a slow write does
 * not hold up add_secret(). Masking replaces known values first and then looks for telling names.
 * loggable_body() stands apart: it only returns a text and writes nothing.
 */
#include "shell/platform/log.h"

#include "shell/platform/json.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <iostream>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nubio {

namespace {

const std::string kMask = "***";

bool is_name_char(char c) {
    // The cast matters because isalnum is undefined for negative values, which bytes of non-ASCII
    // text can be where char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

bool starts_with_at(std::string_view text, size_t at, std::string_view what) {
    // The size test comes first because compare() throws when the start lies past the end of the
    // text.
    return text.size() >= at + what.size() && text.compare(at, what.size(), what) == 0;
}

// Where a value that starts at `at` ends (one past it), for a quoted or a bare value.
size_t value_end(std::string_view text, size_t at) {
    if (starts_with_at(text, at, "\\\"")) {
        // A string inside a string: ends at the next \" whose backslash is not itself escaped.
        size_t j = at + 2;
        while (j < text.size()) {
            if (starts_with_at(text, j, "\\\\")) {
                j += 2;
                continue;
            }
            if (starts_with_at(text, j, "\\\"")) {
                return j + 2;
            }
            ++j;
        }
        return text.size();
    }
    if (at < text.size() && text[at] == '"') {
        size_t j = at + 1;
        while (j < text.size()) {
            // A backslash takes the next character with it, so the inner quote of "a\"b" does not
            // end the value.
            if (text[j] == '\\') {
                j += 2;
                continue;
            }
            if (text[j] == '"') {
                return j + 1;
            }
            ++j;
        }
        // A value without a closing quote runs to the end of the text. Returning the size, not j,
        // also covers a trailing backslash, where j has stepped one past the end.
        return text.size();
    }
    size_t j = at;
    // A bare value stops at JSON punctuation, at the & between form fields or at white space: in
    // token=ab&x=1 it is "ab".
    while (j < text.size() && text[j] != ',' && text[j] != '}' && text[j] != ']' && text[j] != '&' &&
           !std::isspace(static_cast<unsigned char>(text[j]))) {
        ++j;
    }
    return j;
}

// The masked form of a value: quotes kept so the line stays readable JSON.
std::string masked(std::string_view value) {
    // Four characters are the least that an opening and a closing \" take up; a shorter piece
    // cannot hold both.
    if (value.size() >= 4 && value.substr(0, 2) == "\\\"") {
        return "\\\"" + kMask + "\\\"";
    }
    if (!value.empty() && value.front() == '"') {
        return "\"" + kMask + "\"";
    }
    return kMask;
}

// Masks the values of members and form fields whose name holds "password" or "token".
std::string mask_named_values(std::string line) {
    // The search runs on a lower-case copy of the same length, so a position found in it is valid
    // in the line too.
    std::string lower(line.size(), ' ');
    std::transform(line.begin(), line.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    size_t from = 0;
    while (from < line.size()) {
        const size_t p = lower.find("password", from);
        const size_t t = lower.find("token", from);
        // npos is the largest size_t, so the minimum is the earlier hit, and npos only when
        // neither word is left.
        const size_t hit = std::min(p, t);
        if (hit == std::string::npos) {
            break;
        }
        // Steps over the word found (8 or 5 characters) and then the rest of the name, so
        // "tokenId" and "password_old" count as well.
        size_t j = hit + (hit == p ? 8 : 5);
        while (j < line.size() && is_name_char(line[j])) {
            ++j;
        }
        size_t value_at = std::string::npos;
        // A value follows either a = directly or a closing quote and a colon. In password=ab&x=1
        // the name ends at 8, the value spans 9 to 11, and the line becomes password=***&x=1.
        if (j < line.size() && line[j] == '=') {
            value_at = j + 1;
        } else {
            size_t k = j;
            if (starts_with_at(line, k, "\\\"")) {
                k += 2;
            } else if (k < line.size() && line[k] == '"') {
                k += 1;
            } else {
                k = std::string::npos;
            }
            if (k != std::string::npos) {
                while (k < line.size() && std::isspace(static_cast<unsigned char>(line[k]))) {
                    ++k;
                }
                if (k < line.size() && line[k] == ':') {
                    ++k;
                    while (k < line.size() && std::isspace(static_cast<unsigned char>(line[k]))) {
                        ++k;
                    }
                    value_at = k;
                }
            }
        }
        if (value_at == std::string::npos || value_at >= line.size()) {
            // A mention without a value, as in "token expired", is left alone. The search start
            // moves past the hit, so the loop cannot stall.
            from = j > hit ? j : hit + 1;
            continue;
        }
        const size_t end = value_end(line, value_at);
        const std::string replacement = masked(std::string_view(line).substr(value_at, end - value_at));
        line.replace(value_at, end - value_at, replacement);
        // The copy gets the same edit, or later positions would no longer match the line.
        lower.replace(value_at, end - value_at, replacement);
        from = value_at + replacement.size();
    }
    return line;
}

// Gives the form a secret takes inside a JSON string: a"b becomes a\"b.
std::string json_escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out;
}

void replace_all(std::string& line, std::string_view secret) {
    // An empty secret would match at every position, and the loop would insert masks without end.
    if (secret.empty()) {
        return;
    }
    size_t at = 0;
    while ((at = line.find(secret, at)) != std::string::npos) {
        line.replace(at, secret.size(), kMask);
        // Continues behind the mask, so a secret such as "*" is not found again in the mask
        // itself.
        at += kMask.size();
    }
}

} // namespace

std::string redact_line(std::string_view line, std::span<const std::string> secrets) {
    std::string out(line);
    std::vector<std::string> ordered(secrets.begin(), secrets.end());
    // Longer secrets first, so a token is masked whole before its token part.
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& a, const auto& b) { return a.size() > b.size(); });
    for (const auto& secret : ordered) {
        replace_all(out, secret);
        const std::string escaped = json_escaped(secret);
        if (escaped != secret) {
            replace_all(out, escaped);
        }
    }
    // Runs last and needs no registered secret, so it also masks values that were never passed to
    // add_secret().
    return mask_named_values(std::move(out));
}

void Log::write(std::string_view line) {
    emit(format(line));
}

std::string Log::format(std::string_view line) const {
    // The lock keeps add_secret() from growing the list while it is being read.
    std::lock_guard lock(mutex_);
    return redact_line(line, secrets_);
}

void Log::add_secret(std::string_view secret) {
    if (secret.empty()) {
        return;
    }
    std::lock_guard lock(mutex_);
    auto remember = [this](std::string value) {
        // The list is searched before adding, so registering the same secret repeatedly does not
        // lengthen it.
        if (!value.empty() && std::find(secrets_.begin(), secrets_.end(), value) == secrets_.end()) {
            secrets_.push_back(std::move(value));
        }
    };
    remember(std::string(secret));
    // For "ab12user7" the last "user" is at 4, so "ab12" is remembered too. A text that starts
    // with its only "user" adds nothing more.
    const size_t user = secret.rfind("user");
    if (user != std::string_view::npos && user > 0) {
        remember(std::string(secret.substr(0, user)));
    }
}

FileLog::FileLog(std::filesystem::path file, bool to_stderr) : path_(std::move(file)), to_stderr_(to_stderr) {
    // The app's state folder holds children's data (results waiting for a login) beside the log: it is the
    // owner's alone, like the settings folder, and so is the file (made 0600 before anything is written).
    const std::filesystem::path folder = path_.parent_path();
    // A bare file name has no parent folder, so there is nothing to create or restrict.
    if (!folder.empty()) {
        std::error_code ec;
        // Has to be asked before create_directories(), after which the folder would normally exist
        // in either case.
        const bool existed = std::filesystem::exists(folder, ec);
        std::filesystem::create_directories(folder, ec);
        // A folder that was already there is restricted only if this process can write to it.
        if (!existed || ::access(folder.c_str(), W_OK) == 0) {
            ::chmod(folder.c_str(), 0700);
        }
    }
    // Creating the file here sets its mode from the start, as an ofstream cannot be given one. The
    // mode applies only to a new file, so the chmod that follows deals with an existing one.
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
    }
    ::chmod(path_.c_str(), 0600);
    // A failed open is not reported; emit() then skips the file and can still write to stderr.
    out_.open(path_, std::ios::app);
}

namespace {

// Walks the value recursively: {"name":"Ann","age":7} becomes {"name": <3 chars>, "age": 7}.
void describe(const Json& value, std::string& out) {
    if (value.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            out += first ? "" : ", ";
            first = false;
            out += '"' + key + "\": ";
            describe(member, out);
        }
        out += '}';
    } else if (value.is_array()) {
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            out += i ? ", " : "";
            describe(value[i], out);
        }
        out += ']';
    } else if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        // Counts every byte except UTF-8 continuation bytes (10xxxxxx), so a two-byte letter
        // counts as one character.
        const auto chars = std::count_if(text.begin(), text.end(),
                                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
        out += "<" + std::to_string(chars) + " chars>";
    } else {
        out += value.dump();
    }
}

} // namespace

std::string loggable_body(std::string_view body, std::size_t max_chars) {
    auto parsed = json_parse(body);
    if (!parsed) {
        return "<" + std::to_string(body.size()) + " bytes>";
    }
    std::string out;
    describe(parsed.value(), out);
    if (out.size() > max_chars) {
        // The limit applies to the description, not to the body, and the dots come on top of it.
        out.resize(max_chars);
        out += "...";
    }
    return out;
}

void FileLog::emit(const std::string& line) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    // localtime_r fills a local struct; plain localtime shares one buffer between threads.
    localtime_r(&now, &parts);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &parts);
    std::lock_guard lock(write_mutex_);
    if (to_stderr_) {
        std::cerr << line << '\n';
    }
    if (out_) {
        out_ << stamp << ' ' << line << '\n';
        // Flushing each line hands it to the system at once, so it is not lost in the stream's
        // buffer if the app crashes.
        out_.flush();
    }
}

std::vector<std::string> MemoryLog::lines() const {
    // The copy is made under the lock, so the caller can go through it while other threads keep
    // logging.
    std::lock_guard lock(lines_mutex_);
    return lines_;
}

std::string MemoryLog::text() const {
    std::lock_guard lock(lines_mutex_);
    std::string out;
    for (const auto& line : lines_) {
        out += line;
        out += '\n';
    }
    return out;
}

void MemoryLog::emit(const std::string& line) {
    std::lock_guard lock(lines_mutex_);
    lines_.push_back(line);
}

} // namespace nubio
