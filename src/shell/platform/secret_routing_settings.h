#pragma once

#include "shell/platform/credential_store.h"
#include "shell/platform/settings.h"

namespace nubio {

// The settings the app sees: every key goes to the plain store except "token", which is kept in the
// protected credential store under the same name. Deleting all keys empties both stores, the remembered
// password included.
class SecretRoutingSettings : public Settings {
  public:
    SecretRoutingSettings(Settings& plain, CredentialStore& secrets);

    std::optional<std::string> get_text(std::string_view key) const override;
    std::optional<std::int64_t> get_int(std::string_view key) const override;
    Outcome set_text(std::string_view key, std::string_view value) override;
    Outcome set_int(std::string_view key, std::int64_t value) override;
    Outcome remove(std::string_view key) override;
    Outcome remove_all() override;

    // True for the keys kept in the credential store.
    static bool is_secret_key(std::string_view key);

  private:
    Settings& plain_;
    CredentialStore& secrets_;
};

} // namespace nubio
