#pragma once

// What the access screen's tests share: the harness options, a login through the screen's own controls,
// and stores that record every write of the session values in the order it happened.

#include "app_test_support.h"

#include "shell/platform/credential_store.h"
#include "shell/platform/services.h"
#include "shell/platform/settings.h"

#include <string>
#include <vector>

namespace nubio::testing {

// Wraps the installed settings and credential store and records every write, delete and clear, in one list
// of lines such as "int Loading=1", "text nomeUtente=Maria", "secret passwordUtente", "delete-secret
// passwordUtente", "clear". Install it from the harness's set-up hook; the harness puts its own services
// back when it ends.
class RegistroScritture {
  public:
    void Installa() {
        impostazioni_.interno = services().settings;
        segreti_.interno = services().credentials;
        impostazioni_.righe = &righe;
        segreti_.righe = &righe;
        services().settings = &impostazioni_;
        services().credentials = &segreti_;
    }
    std::vector<std::string> righe;

  private:
    struct Impostazioni : Settings {
        Settings* interno = nullptr;
        std::vector<std::string>* righe = nullptr;
        std::optional<std::string> get_text(std::string_view k) const override {
            return interno->get_text(k);
        }
        std::optional<std::int64_t> get_int(std::string_view k) const override { return interno->get_int(k); }
        Outcome set_text(std::string_view k, std::string_view v) override {
            righe->push_back("text " + std::string(k) + "=" + std::string(v));
            return interno->set_text(k, v);
        }
        Outcome set_int(std::string_view k, std::int64_t v) override {
            righe->push_back("int " + std::string(k) + "=" + std::to_string(v));
            return interno->set_int(k, v);
        }
        Outcome remove(std::string_view k) override {
            righe->push_back("delete " + std::string(k));
            return interno->remove(k);
        }
        Outcome remove_all() override {
            righe->push_back("clear");
            return interno->remove_all();
        }
    };
    struct Segreti : CredentialStore {
        CredentialStore* interno = nullptr;
        std::vector<std::string>* righe = nullptr;
        Expected<std::optional<std::string>> read(std::string_view k) override { return interno->read(k); }
        Outcome remove(std::string_view k) override {
            righe->push_back("delete-secret " + std::string(k));
            return interno->remove(k);
        }
        Outcome remove_all() override {
            righe->push_back("clear-secrets");
            return interno->remove_all();
        }
        std::string where() const override { return interno->where(); }

      protected:
        Outcome do_save(std::string_view k, std::string_view s) override {
            righe->push_back("secret " + std::string(k) + "=" + std::string(s));
            return interno->save(k, s);
        }
    };
    Impostazioni impostazioni_;
    Segreti segreti_;
};

// Options of a harness that opens the access screen.
inline ShellOptions OpzioniAccesso(ShellOptions::Servizi servizi = ShellOptions::Servizi::Fakes) {
    ShellOptions o;
    o.servizi = servizi;
    o.prima_scena = "Accesso";
    return o;
}

// Types the credentials, sets the remember toggle as asked (with a tap, as the teacher does) and taps
// "Accedi".
void Accedi(ShellHarness& h, const std::string& email, const std::string& password, bool ricorda = false);

// Whether the remember toggle is on.
bool RicordaAttivo(ShellHarness& h);

// The text of an input field.
std::string Campo(ShellHarness& h, std::string_view nome);

} // namespace nubio::testing
