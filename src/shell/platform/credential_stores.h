#pragma once

#include "shell/platform/atomic_file.h"
#include "shell/platform/credential_store.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

namespace nubio {

// Secrets in a JSON file of mode 0600, for machines without a desktop secret service.
class FileCredentialStore : public CredentialStore {
  public:
    explicit FileCredentialStore(std::filesystem::path path);

    Expected<std::optional<std::string>> read(std::string_view key) override;
    Outcome remove(std::string_view key) override;
    Outcome remove_all() override;
    std::string where() const override { return "file"; }

  protected:
    Outcome do_save(std::string_view key, std::string_view secret) override;

  private:
    std::filesystem::path path_;
    std::mutex mutex_;
};

// Secrets in the desktop secret service (libsecret), under the schema "org.nubio.Credential".
class SecretServiceCredentialStore : public CredentialStore {
  public:
    Expected<std::optional<std::string>> read(std::string_view key) override;
    Outcome remove(std::string_view key) override;
    Outcome remove_all() override;
    std::string where() const override { return "secret service"; }

    // True when a secret service answers on the session bus within the time-out.
    static bool available(std::chrono::milliseconds timeout);

  protected:
    Outcome do_save(std::string_view key, std::string_view secret) override;
};

// Secrets in memory, for tests.
class MemoryCredentialStore : public CredentialStore {
  public:
    Expected<std::optional<std::string>> read(std::string_view key) override;
    Outcome remove(std::string_view key) override;
    Outcome remove_all() override;
    std::string where() const override { return "memory"; }

    // How many secrets are held.
    std::size_t size() const { return secrets_.size(); }

  protected:
    Outcome do_save(std::string_view key, std::string_view secret) override;

  private:
    std::map<std::string, std::string, std::less<>> secrets_;
};

// The desktop secret service when one answers within the time-out (NUBIO_CREDENTIALS=file skips it),
// else a file store at `fallback_file`.
std::unique_ptr<CredentialStore>
make_credential_store(const std::filesystem::path& fallback_file,
                      std::chrono::milliseconds timeout = std::chrono::milliseconds(800));

} // namespace nubio
