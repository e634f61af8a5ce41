#pragma once

#include "shell/platform/result.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace nubio {

// Which access screen the app shows.
enum class AccessVariant { Android, Ios };

// The web addresses and choices the app reads from its configuration.
struct Config {
    std::string backend_url = "http://127.0.0.1:8765";
    std::string probe_url = "http://127.0.0.1:8765/";
    // The education host (the privacy notice, the AI page): the local back end's, following backend_url unless
    // set itself.
    std::string edu_host = "http://127.0.0.1:8765";
    // The QR picture page printing opens: the local back end's, following backend_url unless set itself.
    std::string qr_service_url = "http://127.0.0.1:8765";
    std::string maker_site_url = "http://127.0.0.1:8765/";
    std::string contact_mail = "contatti@nubio.local";
    AccessVariant access_variant = AccessVariant::Android;
    // What a saved video link must name: the video site's watch page and its short links.
    std::string video_watch_marker = "youtube.com/watch?";
    std::string video_short_marker = "youtu.be/";

    // True for the iOS access screen.
    bool ios_access() const { return access_variant == AccessVariant::Ios; }
};

// Reads an environment variable; tests pass their own.
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

// The process environment.
std::optional<std::string> process_env(const char* name);

// The configuration: defaults, then the file (key = value lines, '#' comments; `file` when given, else
// <config dir>/nubio.conf when it exists), then the environment (NUBIO_BACKEND_URL, NUBIO_PROBE_URL,
// NUBIO_EDU_HOST, NUBIO_QR_SERVICE_URL, NUBIO_MAKER_SITE_URL, NUBIO_CONTACT_MAIL, NUBIO_ACCESS_VARIANT,
// NUBIO_VIDEO_WATCH_MARKER, NUBIO_VIDEO_SHORT_MARKER). The probe and the QR picture page follow the back end
// unless set themselves. Unknown keys and bad values are errors.
Expected<Config> load_config(const std::optional<std::filesystem::path>& file,
                             const EnvLookup& env = process_env);

// Parses the text of a config file over the given starting values.
Expected<Config> parse_config_text(std::string_view text, Config base = {});

// The app's config folder: $XDG_CONFIG_HOME/nubio or ~/.config/nubio (NUBIO_CONFIG_DIR overrides).
std::filesystem::path config_dir(const EnvLookup& env = process_env);
// The app's state folder (log): $XDG_STATE_HOME/nubio or ~/.local/state/nubio (NUBIO_STATE_DIR overrides).
std::filesystem::path state_dir(const EnvLookup& env = process_env);
// The app's data folder (what a teacher makes in the app and the back end has no place for, such as new
// reading passages): $XDG_DATA_HOME/nubio or ~/.local/share/nubio (NUBIO_DATA_DIR overrides).
std::filesystem::path data_dir(const EnvLookup& env = process_env);

} // namespace nubio
