#pragma once

// The services side of the test support, in plain types (see app_test_support.h for why).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class FakeHttpClient;
class FakeReachability;
class MemoryLog;

namespace backend {
class LocalBackend;
}

namespace testing {

// Installs a set of services into services() for its lifetime and puts the previous ones back afterwards.
class ServiziDiProva {
  public:
    // Fakes (scripted HTTP, memory stores, scripted probe) or, with `backend`, the real HTTP client, a real
    // probe and file stores in `cartella`. `config` lines are read over the defaults.
    ServiziDiProva(const std::vector<std::string>& config, backend::LocalBackend* backend,
                   const std::filesystem::path& cartella);
    ~ServiziDiProva();
    ServiziDiProva(const ServiziDiProva&) = delete;
    ServiziDiProva& operator=(const ServiziDiProva&) = delete;

    bool locale() const;
    MemoryLog& log();
    FakeHttpClient* http();
    FakeReachability* reachability();

    std::optional<std::string> testo(std::string_view chiave);
    std::optional<std::int64_t> intero(std::string_view chiave);
    void scrivi_testo(std::string_view chiave, std::string_view valore);
    void scrivi_intero(std::string_view chiave, std::int64_t valore);
    std::optional<std::string> segreto(std::string_view chiave);
    void salva_segreto(std::string_view chiave, std::string_view valore);
    std::size_t chiavi_in_chiaro();
    std::size_t segreti();
    std::string config(std::string_view chiave);

    std::string lingua();
    float tono();
    float velocita();
    int impostazioni_lingua();
    std::vector<std::string> pronunciati();
    std::vector<std::string> indirizzi_aperti();
    void rifiuta_indirizzi(std::string messaggio);

    // Logs the demo teacher in straight through the back end (once) and gives the stored token.
    std::string token_demo(const std::string& email, const std::string& password);
    // POSTs an authenticated JSON body to the back end; gives the answer's status and body.
    std::pair<long, std::string> invia_al_backend(const std::string& path, const std::string& token,
                                                  const std::string& corpo);

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace testing
} // namespace nubio
