#pragma once

// The platform side of the main screen's tests: the fakes with a teacher's stored session, a recording
// browser, and the small tables. Kept free of engine headers (its Result/Status names clash with theirs).

#include "shell/model/studente.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nubio::prova {

// A student record in one line.
Studente S(std::string id, std::string nome, std::string cognome, int sesso, std::string data_n);

// Writes the 21 tables into folder, each with `righe` data rows (and `marca` in the first field of every
// row, so that a reload with another mark is visible).
void ScriviTabelle(const std::filesystem::path& folder, int righe, const std::string& marca);

// The stored session of a teacher plus a recording browser; what the fakes hold is reachable here.
class Sessione {
  public:
    Sessione();
    ~Sessione();
    // The stored settings (through the platform fakes).
    std::string Testo(const std::string& key) const;
    std::optional<long long> Intero(const std::string& key) const;
    void ScriviTesto(const std::string& key, const std::string& value);
    void ScriviIntero(const std::string& key, long long value);
    // Number of stored keys in the plain settings plus the secrets.
    bool Vuota() const;
    // Makes the logout request fail as if the back end were down (true) or answer 200 (false).
    void BackendGiù(bool giù);
    // While held, requests wait for their answer (a back end that hangs) until RilasciaRisposte().
    void TrattieniRisposte(bool trattieni);
    int RilasciaRisposte();
    // The bodies of the logout requests seen so far.
    std::vector<std::string> CorpiLogout() const;
    // The addresses the browser was asked to open.
    const std::vector<std::string>& Aperti() const;
    // From now on the browser records each address and then fails to open it with `messaggio`, as a desktop
    // without a program for it does.
    void RifiutaIndirizzi(std::string messaggio);

  private:
    struct Parti;
    std::unique_ptr<Parti> p_;
};

} // namespace nubio::prova
