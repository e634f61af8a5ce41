/*
 * Picks the assets folder and reads files below it into strings. Reading checks the relative path
 * before it opens anything, and a refusal comes back as a failed result that holds the reason.
 */
#include "engine/assets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace nubio {

std::string assets_dir() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("NUBIO_ASSETS_DIR"); env && *env)
        return env;
#ifdef NUBIO_SOURCE_ASSETS_DIR
    return NUBIO_SOURCE_ASSETS_DIR;
#else
    return "assets";
#endif
}

Status check_asset_path(std::string_view rel) {
    if (rel.empty())
        return Status::failure("empty asset path");
    if (rel.front() == '/')
        return Status::failure("absolute asset path refused: " + std::string(rel));
    if (rel.find('\\') != std::string_view::npos || rel.find('\0') != std::string_view::npos)
        return Status::failure("asset path with a backslash or NUL refused");
    std::string_view rest = rel;
    // Looks at one part between slashes per pass. "a/b/" gives "a", "b" and then an empty part, so
    // a trailing slash is refused just like "a//b".
    while (true) {
        auto slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        if (part.empty() || part == "." || part == "..")
            return Status::failure("asset path must not hold empty, '.' or '..' parts: " + std::string(rel));
        if (slash == std::string_view::npos)
            break;
        rest.remove_prefix(slash + 1);
    }
    return Status::success();
}

Result<std::string> read_asset_text(std::string_view rel) {
    if (auto st = check_asset_path(rel); !st)
        return Result<std::string>::fail(st.error());
    std::string path = assets_dir() + "/" + std::string(rel);
    // Binary mode keeps the bytes as stored, without line-ending conversion on Windows.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Result<std::string>::fail("cannot open asset " + path);
    std::ostringstream ss;
    ss << in.rdbuf();
    return Result<std::string>::ok(ss.str());
}

} // namespace nubio
