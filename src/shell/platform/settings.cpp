/*
 * Fallback readers built on the virtual getters, so they work unchanged over any store that
 * implements those.
 */
#include "shell/platform/settings.h"

namespace nubio {

std::string Settings::text_or(std::string_view key, std::string_view fallback) const {
    auto value = get_text(key);
    return value ? *value : std::string(fallback);
}

std::int64_t Settings::int_or(std::string_view key, std::int64_t fallback) const {
    return get_int(key).value_or(fallback);
}

} // namespace nubio
