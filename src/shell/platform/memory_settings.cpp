/*
 * Keeps text and integer settings together in one map, where each key holds a single value of one
 * type. Reads give nothing for an absent key or a value of the other type, and writes and removals
 * report success.
 */
#include "shell/platform/memory_settings.h"

namespace nubio {

std::optional<std::string> MemorySettings::get_text(std::string_view key) const {
    auto it = values_.find(key);
    // There is no conversion between types: after set_int("n", 5), get_text("n") gives nothing
    // rather than "5".
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) {
        return std::nullopt;
    }
    return std::get<std::string>(it->second);
}

std::optional<std::int64_t> MemorySettings::get_int(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::int64_t>(it->second)) {
        return std::nullopt;
    }
    return std::get<std::int64_t>(it->second);
}

Outcome MemorySettings::set_text(std::string_view key, std::string_view value) {
    // Replaces the type along with the value, so a number stored under this key is gone.
    values_.insert_or_assign(std::string(key), std::string(value));
    return Outcome::success();
}

Outcome MemorySettings::set_int(std::string_view key, std::int64_t value) {
    values_.insert_or_assign(std::string(key), value);
    return Outcome::success();
}

// Removing an absent key is a success too.
Outcome MemorySettings::remove(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        values_.erase(it);
    }
    return Outcome::success();
}

Outcome MemorySettings::remove_all() {
    values_.clear();
    return Outcome::success();
}

} // namespace nubio
