/*
 * Holds the process-wide service table and the two owners that fill it, one with Linux
 * implementations and one with fakes. Each owner copies the table on construction, points slots at
 * its own parts, and writes the old values back on destruction. Owners must therefore be destroyed
 * in reverse order of construction: if A is installed, then B, and A goes first, B's destructor
 * puts A's dead pointers back.
 */
#include "shell/platform/services.h"

#include "shell/platform/credential_stores.h"
#include "shell/platform/curl_http_client.h"
#include "shell/platform/desktop_file_picker.h"
#include "shell/platform/fake_file_picker.h"
#include "shell/platform/fake_http_client.h"
#include "shell/platform/file_settings.h"
#include "shell/platform/log.h"
#include "shell/platform/memory_settings.h"
#include "shell/platform/random.h"
#include "shell/platform/reachability.h"
#include "shell/platform/rest_client.h"
#include "shell/platform/secret_routing_settings.h"

namespace nubio {

// Built on the first call, with null pointers until an owner fills them. Slots are read and
// written without a lock, so install the services before starting threads that use them.
Services& services() {
    static Services installed;
    return installed;
}

std::unique_ptr<RandomGenerator> new_random_generator() {
    if (RandomSource* source = services().random)
        return source->new_generator();
    // The temporary source is gone once this returns, so a generator must not refer back to its
    // source.
    return SystemRandomSource().new_generator();
}

// Members are destroyed in reverse order, so the declaration order matters: the log outlives the
// stores that were given a pointer to it, the HTTP client outlives the probe, and both stores
// outlive the settings that route to them.
struct LinuxServices::Parts {
    Config config;
    std::unique_ptr<FileLog> log;
    std::unique_ptr<CurlHttpClient> http;
    std::unique_ptr<RestClient> rest;
    std::unique_ptr<CredentialStore> credentials;
    std::unique_ptr<FileSettings> plain;
    std::unique_ptr<SecretRoutingSettings> settings;
    std::unique_ptr<LinuxReachability> reachability;
    std::unique_ptr<SystemRandomSource> random;
    std::unique_ptr<DesktopFilePicker> files;
};

LinuxServices::LinuxServices(Config config) : parts_(std::make_unique<Parts>()), previous_(services()) {
    Parts& p = *parts_;
    p.config = std::move(config);
    p.log = std::make_unique<FileLog>(state_dir() / "nubio.log");
    p.http = std::make_unique<CurlHttpClient>();
    p.rest = std::make_unique<RestClient>(p.config.backend_url);
    p.credentials = make_credential_store(config_dir() / "credentials.json");
    p.credentials->attach_log(p.log.get());
    // Written off the main loop: the student list alone may be a megabyte, and each write ends in fsync.
    p.plain = std::make_unique<FileSettings>(config_dir() / "settings.json", p.log.get(), SettingsWrite::Deferred);
    p.settings = std::make_unique<SecretRoutingSettings>(*p.plain, *p.credentials);
    // Reading through the routing settings, not the plain store, also finds a token that their
    // constructor has just moved.
    if (auto token = p.settings->get_text(kTokenKey)) {
        p.log->add_secret(*token);
    }
    p.reachability = std::make_unique<LinuxReachability>(*p.http, p.config.probe_url);
    p.random = std::make_unique<SystemRandomSource>();
    p.files = std::make_unique<DesktopFilePicker>();
    p.log->write("services: credentials in " + p.credentials->where());

    // Slots are filled only after the parts exist, so an exception while building a part leaves
    // the table as it was.
    Services& s = services();
    s.http = p.http.get();
    s.rest = p.rest.get();
    s.settings = p.settings.get();
    s.credentials = p.credentials.get();
    s.reachability = p.reachability.get();
    s.log = p.log.get();
    s.config = &p.config;
    s.random = p.random.get();
    s.files = p.files.get();
    s.state_folder = state_dir();
}

LinuxServices::~LinuxServices() {
    Services& s = services();
    // Slots filled by others (speech, browser, video) belong to them; only ours go back.
    s.http = previous_.http;
    s.rest = previous_.rest;
    s.settings = previous_.settings;
    s.credentials = previous_.credentials;
    s.reachability = previous_.reachability;
    s.log = previous_.log;
    s.config = previous_.config;
    s.random = previous_.random;
    s.files = previous_.files;
    s.state_folder = previous_.state_folder;
}

// The last two members stay null until use_real_http; the probe comes after the client it uses, so
// it is destroyed first.
struct FakeServices::Parts {
    Config config;
    MemoryLog log;
    FakeHttpClient http;
    std::unique_ptr<RestClient> rest;
    MemoryCredentialStore credentials;
    MemorySettings plain;
    std::unique_ptr<SecretRoutingSettings> settings;
    FakeReachability reachability;
    SeededRandomSource random{12345};
    FakeFilePicker files;
    std::unique_ptr<CurlHttpClient> real_http;
    std::unique_ptr<LinuxReachability> real_reachability;
};

FakeServices::FakeServices(Config config) : parts_(std::make_unique<Parts>()), previous_(services()) {
    Parts& p = *parts_;
    p.config = std::move(config);
    p.rest = std::make_unique<RestClient>(p.config.backend_url);
    p.credentials.attach_log(&p.log);
    p.settings = std::make_unique<SecretRoutingSettings>(p.plain, p.credentials);
    Services& s = services();
    s.http = &p.http;
    s.rest = p.rest.get();
    s.settings = p.settings.get();
    s.credentials = &p.credentials;
    s.reachability = &p.reachability;
    s.log = &p.log;
    // The slot points at the owned copy, so edits made through config() show in services().config
    // at once.
    s.config = &p.config;
    s.random = &p.random;
    s.files = &p.files;
    // Drops a folder set by an outer owner while the fakes are installed; the destructor restores
    // it.
    s.state_folder.clear();
}

FakeServices::~FakeServices() {
    Services& s = services();
    s.http = previous_.http;
    s.rest = previous_.rest;
    s.settings = previous_.settings;
    s.credentials = previous_.credentials;
    s.reachability = previous_.reachability;
    s.log = previous_.log;
    s.config = previous_.config;
    s.random = previous_.random;
    s.files = previous_.files;
    s.state_folder = previous_.state_folder;
}

void FakeServices::use_real_http(const std::string& backend_url) {
    Parts& p = *parts_;
    p.config.backend_url = backend_url;
    p.config.probe_url = backend_url + "/";
    // This destroys the old client: a reference taken from rest() before the call is dead, and the
    // table's slot is stale until it is set below.
    p.rest = std::make_unique<RestClient>(backend_url);
    p.real_http = std::make_unique<CurlHttpClient>();
    p.real_reachability = std::make_unique<LinuxReachability>(*p.real_http, p.config.probe_url);
    Services& s = services();
    s.http = p.real_http.get();
    s.rest = p.rest.get();
    s.reachability = p.real_reachability.get();
}

// Still the fake after use_real_http, although the table then points at the real client;
// reachability() behaves the same way.
FakeHttpClient& FakeServices::http() {
    return parts_->http;
}
MemorySettings& FakeServices::plain_settings() {
    return parts_->plain;
}
Settings& FakeServices::settings() {
    return *parts_->settings;
}
MemoryCredentialStore& FakeServices::credentials() {
    return parts_->credentials;
}
FakeReachability& FakeServices::reachability() {
    return parts_->reachability;
}
MemoryLog& FakeServices::log() {
    return parts_->log;
}
SeededRandomSource& FakeServices::random() {
    return parts_->random;
}
RestClient& FakeServices::rest() {
    return *parts_->rest;
}
Config& FakeServices::config() {
    return parts_->config;
}
FakeFilePicker& FakeServices::files() {
    return parts_->files;
}

} // namespace nubio
