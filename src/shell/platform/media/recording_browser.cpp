/*
 * Keeps accepted addresses in a list instead of opening them; a refused one returns an error and
 * is not recorded.
 */
#include "shell/platform/media/recording_browser.h"

namespace nubio {

Outcome RecordingBrowser::open(std::string_view url) {
    if (!is_openable_url(url))
        return Error{"address refused (only http, https and mailto are opened)"};
    opened_.emplace_back(url);
    return Outcome::success();
}

} // namespace nubio
