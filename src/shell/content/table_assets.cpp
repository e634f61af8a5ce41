/*
 * Turns a table name into a path and reads the whole file into one string, giving a failure as
 * text in the result. Read checks the name before it calls PathOf, which checks nothing itself.
 */
#include "shell/content/table_assets.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace nubio {

std::filesystem::path TableAssets::DefaultFolder() {
#ifdef NUBIO_SOURCE_ASSETS_DIR
    return std::filesystem::path(NUBIO_SOURCE_ASSETS_DIR) / "tables";
#else
    return std::filesystem::path("assets") / "tables";
#endif
}

bool TableAssets::IsKnown(std::string_view name) {
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

std::filesystem::path TableAssets::PathOf(std::string_view name, const std::filesystem::path& folder) {
    return folder / (std::string(name) + ".txt");
}

TableAssets::Text TableAssets::Read(std::string_view name, const std::filesystem::path& folder) {
    Text out;
    if (!IsKnown(name)) {
        out.error = "tabella sconosciuta: " + std::string(name);
        return out;
    }
    const std::filesystem::path path = PathOf(name, folder);
    // Binary mode keeps the bytes as stored, with no line-ending conversion on any platform.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        out.error = "impossibile aprire " + path.string() + ": " + std::strerror(errno);
        return out;
    }
    std::ostringstream buf;
    // An empty file sets failbit on buf, not on in, so it comes back as ok() with an empty text.
    buf << in.rdbuf();
    if (in.bad()) {
        out.error = "errore di lettura di " + path.string();
        return out;
    }
    out.text = std::move(buf).str();
    return out;
}

} // namespace nubio
