/*
 * Builds the configuration in layers: built-in defaults, the file, then the environment. File
 * lines and variables pass through the same key handler, so both get the same checks. A shared
 * record of the addresses set by hand travels through both layers, and the addresses that follow
 * the back end are derived last, once its final value is known. The folder functions take the
 * environment as a parameter and only compute paths, creating nothing.
 */
#include "shell/platform/config.h"

#include "shell/platform/atomic_file.h"
#include "shell/platform/rest_client.h"

#include <cstdlib>

namespace nubio {

// Copies the value, so the result does not depend on the environment's own storage; a variable set
// to nothing gives an empty string, not nullopt.
std::optional<std::string> process_env(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

namespace {

// Strips blanks at both ends, including the "\r" left by Windows line ends. A text of blanks alone
// gives the empty text.
std::string trim(std::string_view text) {
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(blanks);
    return std::string(text.substr(first, last - first + 1));
}

// Gives the base with exactly one trailing slash, however many it had: "base" and "base//" both
// give "base/".
std::string root_of(const std::string& base) {
    std::string root = base;
    while (!root.empty() && root.back() == '/') {
        root.pop_back();
    }
    return root + "/";
}

// Applies one key; false when the key is unknown or its value is unusable.
// Which of the addresses that follow the back end were set themselves.
struct SetByHand {
    bool probe = false;
    bool qr = false;
    bool edu = false;
};

// Keys are matched exactly, letter case included. On failure `why` holds the reason, without the
// place, and the caller puts the line number or the variable name in front. A refused value leaves
// config unchanged.
bool apply(Config& config, std::string_view key, const std::string& value, SetByHand& set, std::string& why) {
    if (key == "backend_url") {
        if (auto problem = RestClient::base_problem(value)) {
            why = *problem;
            return false;
        }
        config.backend_url = value;
    } else if (key == "probe_url") {
        config.probe_url = value;
        set.probe = true;
    } else if (key == "edu_host") {
        config.edu_host = value;
        set.edu = true;
    } else if (key == "qr_service_url") {
        config.qr_service_url = value;
        set.qr = true;
    } else if (key == "maker_site_url") {
        config.maker_site_url = value;
    } else if (key == "video_watch_marker" || key == "video_short_marker") {
        // An empty marker would be found in any link, so it is refused.
        if (value.empty() || value.find_first_of(" \t") != std::string::npos) {
            why = std::string(key) + " must be a non-empty text without blanks";
            return false;
        }
        (key == "video_watch_marker" ? config.video_watch_marker : config.video_short_marker) = value;
    } else if (key == "contact_mail") {
        config.contact_mail = value;
    } else if (key == "access_variant") {
        if (value == "android") {
            config.access_variant = AccessVariant::Android;
        } else if (value == "ios") {
            config.access_variant = AccessVariant::Ios;
        } else {
            why = "access_variant must be \"android\" or \"ios\", not \"" + value + "\"";
            return false;
        }
    } else {
        why = "unknown key \"" + std::string(key) + "\"";
        return false;
    }
    return true;
}

// Works on its own copy of base, so an error on a later line discards what earlier lines changed.
// When a key is repeated, the last line wins.
Expected<Config> parse_lines(std::string_view text, Config base, SetByHand& set) {
    size_t line_no = 0;
    size_t at = 0;
    // The bound includes text.size(), so text without a final newline and empty text both end
    // cleanly; the extra pass after a final newline sees an empty line and skips it. Blank and
    // comment lines still count, which keeps the reported numbers equal to those in an editor.
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        ++line_no;
        const std::string line = trim(text.substr(at, end - at));
        at = end + 1;
        // "#" opens a comment only as the first non-blank character; later in a line it belongs to
        // the value.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // Splits at the first "=", so a value may contain more of them: "video_watch_marker =
        // watch?v=" gives the value "watch?v=".
        const size_t eq = line.find('=');
        if (eq == std::string::npos) {
            return Error{"config line " + std::to_string(line_no) + ": expected key = value"};
        }
        std::string why;
        if (!apply(base, trim(line.substr(0, eq)), trim(line.substr(eq + 1)), set, why)) {
            return Error{"config line " + std::to_string(line_no) + ": " + why};
        }
    }
    return base;
}

// An empty XDG variable counts as unset. The fallback sits under HOME, so HOME=/home/u with
// ".config" gives /home/u/.config/nubio; without HOME the path starts at the current folder.
std::filesystem::path home_based(const EnvLookup& env, const char* xdg, const char* fallback) {
    if (auto value = env(xdg); value && !value->empty()) {
        return std::filesystem::path(*value) / "nubio";
    }
    const auto home = env("HOME");
    return std::filesystem::path(home && !home->empty() ? *home : std::string(".")) / fallback / "nubio";
}

} // namespace

// The record of hand-set addresses is dropped here, so a text that sets only backend_url leaves
// the probe, QR and education addresses as they were in base; load_config is what makes them
// follow.
Expected<Config> parse_config_text(std::string_view text, Config base) {
    SetByHand set;
    return parse_lines(text, std::move(base), set);
}

std::filesystem::path config_dir(const EnvLookup& env) {
    // The override is used as it stands, with no "nubio" folder added, unlike the XDG and HOME
    // paths.
    if (auto dir = env("NUBIO_CONFIG_DIR"); dir && !dir->empty()) {
        return *dir;
    }
    return home_based(env, "XDG_CONFIG_HOME", ".config");
}

std::filesystem::path state_dir(const EnvLookup& env) {
    if (auto dir = env("NUBIO_STATE_DIR"); dir && !dir->empty()) {
        return *dir;
    }
    return home_based(env, "XDG_STATE_HOME", ".local/state");
}

std::filesystem::path data_dir(const EnvLookup& env) {
    if (auto dir = env("NUBIO_DATA_DIR"); dir && !dir->empty()) {
        return *dir;
    }
    return home_based(env, "XDG_DATA_HOME", ".local/share");
}

Expected<Config> load_config(const std::optional<std::filesystem::path>& file, const EnvLookup& env) {
    Config config;
    SetByHand set;
    std::filesystem::path path = file ? *file : config_dir(env) / "nubio.conf";
    auto content = read_whole_file(path);
    if (!content) {
        return content.error();
    }
    // A missing file is an error only when the caller named it; the default nubio.conf may be
    // absent.
    if (!content.value() && file) {
        return Error{"config file " + path.string() + " does not exist"};
    }
    if (content.value()) {
        auto parsed = parse_lines(*content.value(), config, set);
        if (!parsed) {
            return Error{path.string() + ": " + parsed.error().message};
        }
        config = std::move(parsed).value();
    }
    static const std::pair<const char*, const char*> kEnv[] = {
        {"NUBIO_BACKEND_URL", "backend_url"},
        {"NUBIO_PROBE_URL", "probe_url"},
        {"NUBIO_EDU_HOST", "edu_host"},
        {"NUBIO_QR_SERVICE_URL", "qr_service_url"},
        {"NUBIO_MAKER_SITE_URL", "maker_site_url"},
        {"NUBIO_CONTACT_MAIL", "contact_mail"},
        {"NUBIO_ACCESS_VARIANT", "access_variant"},
        {"NUBIO_VIDEO_WATCH_MARKER", "video_watch_marker"},
        {"NUBIO_VIDEO_SHORT_MARKER", "video_short_marker"},
    };
    // Runs after the file so that a variable overrides the file's value. An empty variable is
    // skipped and cannot clear a setting.
    for (const auto& [name, key] : kEnv) {
        if (auto value = env(name); value && !value->empty()) {
            std::string why;
            if (!apply(config, key, trim(*value), set, why)) {
                return Error{std::string(name) + ": " + why};
            }
        }
    }
    // Must come after both layers, since either may change backend_url. For a back end ending in
    // "//", the probe address ends in a single "/", while the QR and education addresses end in
    // none. maker_site_url is not derived and keeps its own value.
    if (!set.probe) {
        config.probe_url = root_of(config.backend_url);
    }
    std::string root = root_of(config.backend_url);
    root.pop_back();
    if (!set.qr) {
        config.qr_service_url = root;
    }
    if (!set.edu) {
        config.edu_host = root;
    }
    return config;
}

} // namespace nubio
