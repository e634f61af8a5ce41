/*
 * Decides which services the app under test talks to and lets tests look at what those services
 * hold. Given a back end, the constructor builds the real HTTP client, stores and probe and points
 * the global services() table at them; without one it creates FakeServices. Speech and browser are
 * recorders in both modes. The table found at the start is saved first and put back by the
 * destructor. Settings and secrets are read and written through services(), the way the app
 * reaches them, while the key counters look directly at the stores.
 */
#include "support_servizi.h"

#include "recording_media.h"

#include "backend/local_backend.h"
#include "shell/platform/config.h"
#include "shell/platform/credential_stores.h"
#include "shell/platform/curl_http_client.h"
#include "shell/platform/fake_http_client.h"
#include "shell/platform/file_settings.h"
#include "shell/platform/json.h"
#include "shell/platform/log.h"
#include "shell/platform/memory_settings.h"
#include "shell/platform/random.h"
#include "shell/platform/reachability.h"
#include "shell/platform/rest_client.h"
#include "shell/platform/secret_routing_settings.h"
#include "shell/platform/services.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace nubio::testing {

// Members are destroyed in reverse order, so one that refers to another must be declared after it:
// reachability uses http, settings uses plain and credentials, and both stores write to log.
struct ServiziDiProva::Parts {
    Services previous;
    Config config;
    MemoryLog log;
    RecordingSpeech speech;
    RecordingLinks links;
    // Fakes.
    std::unique_ptr<FakeServices> fakes;
    // Local mode.
    std::unique_ptr<CurlHttpClient> http;
    std::unique_ptr<RestClient> rest;
    std::unique_ptr<FileCredentialStore> credentials;
    std::unique_ptr<FileSettings> plain;
    std::unique_ptr<SecretRoutingSettings> settings;
    std::unique_ptr<LinuxReachability> reachability;
    // A fixed seed makes the app's random choices repeat from run to run in local mode.
    SeededRandomSource random{12345};
    // Empty until the first successful demo login, then reused for the rest of this object's life.
    std::string demo_token;
    std::filesystem::path cartella;
};

namespace {
// How many members the JSON object in a file holds (0 when the file is missing or not an object).
std::size_t MembriNelFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream testo;
    testo << in.rdbuf();
    auto letto = json_parse_object(testo.str());
    return letto ? letto.value().size() : 0;
}
} // namespace

ServiziDiProva::ServiziDiProva(const std::vector<std::string>& config, backend::LocalBackend* backend,
                               const std::filesystem::path& cartella)
    : parts_(std::make_unique<Parts>()) {
    Parts& p = *parts_;
    // Has to be copied before either branch below changes the table, or the destructor would
    // restore this object's own pointers.
    p.previous = services();
    std::string testo;
    for (const auto& riga : config)
        testo += riga + "\n";
    // A configuration that does not parse is recorded as a failure, and the defaults stay in
    // p.config.
    auto letta = parse_config_text(testo);
    if (!letta)
        ADD_FAILURE() << "bad test configuration: " << letta.error().message;
    else
        p.config = letta.value();
    if (!backend) {
        p.fakes = std::make_unique<FakeServices>(p.config);
    } else {
        p.cartella = cartella;
        // Set after the test's lines were read, so these three addresses win over any given there.
        // RestClient and the probe are created further down because they take their address from
        // here.
        p.config.backend_url = backend->base_url();
        p.config.probe_url = backend->base_url() + "/";
        // The education host's pages (the AI page, the concept maps' PDF page) are the back end's too.
        p.config.edu_host = backend->base_url();
        p.http = std::make_unique<CurlHttpClient>();
        p.rest = std::make_unique<RestClient>(p.config.backend_url);
        p.credentials = std::make_unique<FileCredentialStore>(cartella / "credentials.json");
        p.credentials->attach_log(&p.log);
        p.plain = std::make_unique<FileSettings>(cartella / "settings.json", &p.log);
        p.settings = std::make_unique<SecretRoutingSettings>(*p.plain, *p.credentials);
        // As the app does at start: a token kept from an earlier run stays out of the log as well.
        if (auto token = p.settings->get_text("token"))
            p.log.add_secret(*token);
        p.reachability = std::make_unique<LinuxReachability>(*p.http, p.config.probe_url);
        // A reference to the global table, so each assignment takes effect at once. Slots not
        // assigned keep what they held before.
        Services& s = services();
        s.http = p.http.get();
        s.rest = p.rest.get();
        s.settings = p.settings.get();
        s.credentials = p.credentials.get();
        s.reachability = p.reachability.get();
        s.log = &p.log;
        s.config = &p.config;
        s.random = &p.random;
    }
    // Done after both branches, so the recorders also replace whatever the fakes use for speech
    // and links.
    services().tts = &p.speech;
    services().browser = &p.links;
}

// The saved table is written back after the fakes are gone, so it has the last word. The remaining
// parts are destroyed after this body, when the table no longer points at them.
ServiziDiProva::~ServiziDiProva() {
    Parts& p = *parts_;
    p.fakes.reset();
    services() = p.previous;
}

bool ServiziDiProva::locale() const {
    return !parts_->fakes;
}

// Two logs exist in Fakes mode, and the one inside FakeServices is in use. Going through this
// method gets the right one in either mode.
MemoryLog& ServiziDiProva::log() {
    return parts_->fakes ? parts_->fakes->log() : parts_->log;
}

// Null in local mode, which lets the caller report the misuse; reachability() works the same way.
FakeHttpClient* ServiziDiProva::http() {
    return parts_->fakes ? &parts_->fakes->http() : nullptr;
}

FakeReachability* ServiziDiProva::reachability() {
    return parts_->fakes ? &parts_->fakes->reachability() : nullptr;
}

std::optional<std::string> ServiziDiProva::testo(std::string_view chiave) {
    return services().settings->get_text(chiave);
}

std::optional<std::int64_t> ServiziDiProva::intero(std::string_view chiave) {
    return services().settings->get_int(chiave);
}

void ServiziDiProva::scrivi_testo(std::string_view chiave, std::string_view valore) {
    EXPECT_TRUE(services().settings->set_text(chiave, valore).ok()) << chiave;
}

void ServiziDiProva::scrivi_intero(std::string_view chiave, std::int64_t valore) {
    EXPECT_TRUE(services().settings->set_int(chiave, valore).ok()) << chiave;
}

// Reading can fail, or succeed and find nothing. Both come out as an empty optional, so a test
// cannot tell them apart here.
std::optional<std::string> ServiziDiProva::segreto(std::string_view chiave) {
    auto r = services().credentials->read(chiave);
    return r ? r.value() : std::nullopt;
}

void ServiziDiProva::salva_segreto(std::string_view chiave, std::string_view valore) {
    EXPECT_TRUE(services().credentials->save(chiave, valore).ok()) << chiave;
}

// Goes past the routing settings to the plain store, so a test can check on which side a value
// landed. In local mode the file is read again at each call and shows what has reached the disk.
std::size_t ServiziDiProva::chiavi_in_chiaro() {
    Parts& p = *parts_;
    if (p.fakes)
        return p.fakes->plain_settings().size();
    return MembriNelFile(p.plain->path());
}

std::size_t ServiziDiProva::segreti() {
    Parts& p = *parts_;
    if (p.fakes)
        return p.fakes->credentials().size();
    // The file name must stay the same as the one the constructor gives to FileCredentialStore, or
    // the count drops to 0.
    return MembriNelFile(p.cartella / "credentials.json");
}

std::string ServiziDiProva::config(std::string_view chiave) {
    const Config& c = *services().config;
    if (chiave == "backend_url")
        return c.backend_url;
    if (chiave == "probe_url")
        return c.probe_url;
    if (chiave == "edu_host")
        return c.edu_host;
    if (chiave == "maker_site_url")
        return c.maker_site_url;
    if (chiave == "qr_service_url")
        return c.qr_service_url;
    if (chiave == "contact_mail")
        return c.contact_mail;
    // Derived from ios_access() and not read back as text, so the answer is one of two words
    // whatever the test's line said.
    if (chiave == "access_variant")
        return c.ios_access() ? "ios" : "android";
    // A mistyped key fails the test, so it cannot pass for an address that is merely empty.
    ADD_FAILURE() << "unknown configuration key " << chiave;
    return {};
}

std::string ServiziDiProva::lingua() {
    return parts_->speech.language();
}
float ServiziDiProva::tono() {
    return parts_->speech.pitch();
}
float ServiziDiProva::velocita() {
    return parts_->speech.rate();
}
int ServiziDiProva::impostazioni_lingua() {
    return parts_->speech.language_calls();
}
std::vector<std::string> ServiziDiProva::pronunciati() {
    return parts_->speech.spoken();
}
std::vector<std::string> ServiziDiProva::indirizzi_aperti() {
    return parts_->links.opened();
}
void ServiziDiProva::rifiuta_indirizzi(std::string messaggio) {
    parts_->links.refuse(std::move(messaggio));
}

// Logs in once and hands out the same token afterwards. The cache ignores the arguments, so a
// later call with another account still gets the first token. Without a real HTTP client the
// result is empty and no failure is added.
std::string ServiziDiProva::token_demo(const std::string& email, const std::string& password) {
    Parts& p = *parts_;
    if (!p.demo_token.empty() || !p.http)
        return p.demo_token;
    HttpResponse answer = p.http->send(p.rest->login(email, password));
    auto json = json_parse_object(answer.body);
    // Nothing is cached on failure, so the next call tries to log in again.
    if (!answer.success() || !json) {
        ADD_FAILURE() << "the demo teacher could not log in: " << answer.status << " " << answer.error;
        return {};
    }
    // Built from two fields of the answer, "token" and the "id" inside "op"; one that is missing
    // is passed on as empty text.
    p.demo_token = RestClient::stored_token(json_member_text(json.value(), "token").value_or(""),
                                            json_member_text(json.value(), {"op", "id"}).value_or(""));
    // The seeding token is a secret like any other: keep it out of the log the tests inspect.
    p.log.add_secret(p.demo_token);
    return p.demo_token;
}

// Sends directly from the test, without a frame of the app in between. With no real client the
// status is 0, which callers looking for 200 to 299 treat as a failure.
std::pair<long, std::string> ServiziDiProva::invia_al_backend(const std::string& path,
                                                              const std::string& token,
                                                              const std::string& corpo) {
    Parts& p = *parts_;
    if (!p.http)
        return {0, {}};
    HttpResponse answer = p.http->send(p.rest->authorized(HttpMethod::Post, path, token, corpo));
    return {answer.status, answer.body};
}

} // namespace nubio::testing
