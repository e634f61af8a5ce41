#pragma once

#include "shell/platform/config.h"

#include <filesystem>
#include <memory>

namespace nubio {

class HttpClient;
class RestClient;
class Settings;
class CredentialStore;
class Reachability;
class Log;
class RandomSource;
class Tts;
class Browser;
class VideoService;
class FilePicker;

// The process-wide services, as non-owning pointers; set once at start-up (or by a test) and read anywhere.
struct Services {
    HttpClient* http = nullptr;
    RestClient* rest = nullptr;
    Settings* settings = nullptr;
    CredentialStore* credentials = nullptr;
    Reachability* reachability = nullptr;
    Log* log = nullptr;
    const Config* config = nullptr;
    RandomSource* random = nullptr;
    Tts* tts = nullptr;
    Browser* browser = nullptr;
    VideoService* video = nullptr;
    FilePicker* files = nullptr;
    // The app's state folder (the log, result posts waiting for a login), mode 0700; empty: nothing of the
    // state is written to disk (tests that want it set their own folder).
    std::filesystem::path state_folder;
};

// The installed services.
Services& services();

class RandomGenerator;
// A fresh generator from the installed random service (so a seeded run repeats its draws), or one seeded from
// the system's entropy when none is installed.
std::unique_ptr<RandomGenerator> new_random_generator();

// Owns the Linux implementations and installs them; the app's main keeps one alive for its whole run.
class LinuxServices {
  public:
    // Builds every service from the configuration, in the user's config and state folders.
    explicit LinuxServices(Config config);
    ~LinuxServices();
    LinuxServices(const LinuxServices&) = delete;
    LinuxServices& operator=(const LinuxServices&) = delete;

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    Services previous_;
};

class FakeHttpClient;
class MemorySettings;
class MemoryCredentialStore;
class FakeReachability;
class MemoryLog;
class SeededRandomSource;
class FakeFilePicker;

// Owns a set of fakes and installs them for the lifetime of the object (the previous set comes back
// afterwards). Settings route "token" to the fake credential store, as the Linux set does.
class FakeServices {
  public:
    // `config` defaults to the local back end's configuration.
    explicit FakeServices(Config config = {});
    ~FakeServices();
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    FakeHttpClient& http();
    MemorySettings& plain_settings();
    Settings& settings();
    MemoryCredentialStore& credentials();
    FakeReachability& reachability();
    MemoryLog& log();
    SeededRandomSource& random();
    RestClient& rest();
    Config& config();
    FakeFilePicker& files();

    // Puts the real HTTP client and a real probe in place of the fakes (for tests against the local back
    // end), keeping the other fakes; the base address becomes `backend_url`.
    void use_real_http(const std::string& backend_url);

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    Services previous_;
};

} // namespace nubio
