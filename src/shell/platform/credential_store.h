#pragma once

#include "shell/platform/result.h"

#include <optional>
#include <string>
#include <string_view>

namespace nubio {

class Log;

// Key of the remembered password in the protected store.
inline constexpr std::string_view kPasswordKey = "passwordUtente";
// Key of the session token; it is a bearer secret and lives in the protected store too.
inline constexpr std::string_view kTokenKey = "token";

// The protected credential store: a few secrets under fixed keys. Every saved secret is also handed to
// the diagnostic log (when one is attached) so that it can never be written out.
class CredentialStore {
  public:
    virtual ~CredentialStore() = default;

    // The secret under the key; nothing when none is stored.
    virtual Expected<std::optional<std::string>> read(std::string_view key) = 0;
    // Saves the secret under the key, replacing an earlier one.
    Outcome save(std::string_view key, std::string_view secret);
    // Deletes the secret under the key; deleting a missing one succeeds.
    virtual Outcome remove(std::string_view key) = 0;
    // Deletes every secret of the app.
    virtual Outcome remove_all() = 0;
    // A short name of where secrets go ("secret service", "file", "memory").
    virtual std::string where() const = 0;

    // The log that must learn every saved secret (may be null).
    void attach_log(Log* log) { log_ = log; }

  protected:
    virtual Outcome do_save(std::string_view key, std::string_view secret) = 0;

  private:
    Log* log_ = nullptr;
};

} // namespace nubio
