/*
 * Declares a settings store that lives only as long as its object, with text and integers sharing
 * one set of keys.
 */
#pragma once

#include "shell/platform/settings.h"

#include <map>
#include <variant>

namespace nubio {

// Settings in memory, for tests.
class MemorySettings : public Settings {
  public:
    std::optional<std::string> get_text(std::string_view key) const override;
    std::optional<std::int64_t> get_int(std::string_view key) const override;
    Outcome set_text(std::string_view key, std::string_view value) override;
    Outcome set_int(std::string_view key, std::int64_t value) override;
    Outcome remove(std::string_view key) override;
    Outcome remove_all() override;

    // How many keys are stored.
    std::size_t size() const { return values_.size(); }

  private:
    // std::less<> lets find() take a string_view without building a string, and the variant
    // remembers which type was last written.
    std::map<std::string, std::variant<std::string, std::int64_t>, std::less<>> values_;
};

} // namespace nubio
