#pragma once

#include "shell/platform/result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nubio {

// The persistent key/value store of texts and integers. A key holds either a text or an integer;
// reading it as the other kind gives nothing.
class Settings {
  public:
    virtual ~Settings() = default;

    // The text stored under the key, if any.
    virtual std::optional<std::string> get_text(std::string_view key) const = 0;
    // The integer stored under the key, if any.
    virtual std::optional<std::int64_t> get_int(std::string_view key) const = 0;
    // Stores a text under the key, replacing what was there.
    virtual Outcome set_text(std::string_view key, std::string_view value) = 0;
    // Stores an integer under the key, replacing what was there.
    virtual Outcome set_int(std::string_view key, std::int64_t value) = 0;
    // Deletes one key; deleting a missing key succeeds.
    virtual Outcome remove(std::string_view key) = 0;
    // Deletes every key.
    virtual Outcome remove_all() = 0;

    // The text under the key, or the fallback.
    std::string text_or(std::string_view key, std::string_view fallback = {}) const;
    // The integer under the key, or the fallback.
    std::int64_t int_or(std::string_view key, std::int64_t fallback = 0) const;
};

} // namespace nubio
