/*
 * Gives a test its own uniquely named folder, fills it with files on request and removes it with
 * the object.
 */
#include "support/test_files.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace nubio::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nubio-render-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the pattern must be writable.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDir::write(const std::string& relative, const std::string& content) const {
    std::filesystem::path p = path_ / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
    return p;
}

} // namespace nubio::test
