/*
 * Gives each object a uniquely named folder, so tests running side by side do not meet.
 */
#pragma once

// A temporary folder removed at the end of the test.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace nubio::testing {

class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "nubio-test-XXXXXX").string();
        // mkdtemp writes the final name over the six X's, so it needs a writable buffer.
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

} // namespace nubio::testing
