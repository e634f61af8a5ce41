/*
 * Replaces files so that a reader finds either the old content or the new, and reads whole files
 * back. Writing goes through a temporary file beside the target: its data is synced before the
 * rename, and the folder after it. Failures come back as Error values carrying the system's
 * message where there is one.
 */
#include "shell/platform/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace nubio {

namespace {

// Reads errno, so it must be called before any other system call; the error paths below build the
// message before close and unlink can overwrite it.
Error os_error(const std::string& what, const std::filesystem::path& path) {
    return Error{what + " " + path.string() + ": " + std::strerror(errno)};
}

} // namespace

Outcome write_file_atomically(const std::filesystem::path& path, std::string_view content,
                              const BeforeRenameHook& before_rename) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    std::error_code ec;
    if (!std::filesystem::exists(folder, ec)) {
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            return Error{"cannot create " + folder.string() + ": " + ec.message()};
        }
        ::chmod(folder.c_str(), 0700);
    }
    // The temporary file shares the target's folder because rename cannot cross file systems. Its
    // name is fixed, so a leftover from an interrupted write is truncated and reused.
    const std::filesystem::path temp = path.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return os_error("cannot create", temp);
    }
    ::fchmod(fd, 0600);
    size_t written = 0;
    while (written < content.size()) {
        // write may take fewer bytes than asked, so the loop goes on from the count reached; an
        // interrupted call is repeated. Empty content skips the loop and leaves an empty file.
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            Error e = os_error("cannot write", temp);
            ::close(fd);
            ::unlink(temp.c_str());
            return e;
        }
        written += static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the final name
    // pointing at incomplete content.
    if (::fsync(fd) != 0) {
        Error e = os_error("cannot sync", temp);
        ::close(fd);
        ::unlink(temp.c_str());
        return e;
    }
    ::close(fd);
    if (before_rename && !before_rename()) {
        return Error{"write of " + path.string() + " stopped before the rename"};
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        Error e = os_error("cannot rename onto", path);
        ::unlink(temp.c_str());
        return e;
    }
    // Syncing the folder makes the rename itself last through a crash. The new content is already
    // in place here, so a folder that cannot be opened does not turn the write into an error.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return Outcome::success();
}

Expected<std::optional<std::string>> read_whole_file(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        return std::optional<std::string>{};
    }
    // A folder opens as a stream that reads nothing, which would pass for an empty file.
    if (!std::filesystem::is_regular_file(path, ec)) {
        return Error{path.string() + " is not a regular file"};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Error{"cannot open " + path.string()};
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        return Error{"cannot read " + path.string()};
    }
    // An empty file gives an empty string, distinct from the missing file's empty optional;
    // load_config relies on that difference.
    return std::optional<std::string>(content.str());
}

} // namespace nubio
