#pragma once

// The app started headless for screen tests: every scene registered, the platform services installed
// either as fakes or against the real local back end (in-process, free loopback port, temporary database,
// a teacher added from code, real HTTP client, settings and credential files in a temporary folder).
// The header uses plain types only (tests include the engine's headers, which cannot meet the platform's
// Result and Status in one file); the services behind it live in support_servizi.cpp.
#include "app_harness.h"

#include <cstdint>
#include <filesystem>
#include <functional>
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

// The demo teacher the local back end knows.
inline constexpr const char* kDemoEmail = "demo@nubio.local";
inline constexpr const char* kDemoNome = "Maria";
inline constexpr const char* kDemoCognome = "Rossi";
inline constexpr const char* kDemoPassword = "Prova-Demo-2024";

class ServiziDiProva;
struct ShellHarnessState;

// How the app is set up.
struct ShellOptions {
    enum class Servizi {
        Fakes,  // FakeServices: scripted HTTP, memory settings and credentials, scripted probe
        Locale, // the real local back end, real HTTP client, file settings and credentials
    };
    Servizi servizi = Servizi::Fakes;
    // Scene opened after set-up ("" opens none).
    std::string prima_scena;
    // Screen size in pixels.
    Vec2 schermo{1920, 1080};
    // With Locale: the folder of the settings and credential files. Empty: a fresh temporary folder that the
    // harness deletes. Give the same folder to a second harness to see what a restart of the app sees.
    std::filesystem::path cartella_dati;
    // With Locale: a back end shared with another harness (null: the harness starts its own).
    backend::LocalBackend* backend = nullptr;
    // With Locale and an own back end: add the demo teacher.
    bool aggiungi_demo = true;
    // Configuration lines ("access_variant = ios", "contact_mail = ..."), read over the defaults; the local
    // mode then points the back end and the probe at its back end.
    std::vector<std::string> config;
    // Scenes registered as stand-ins (an empty scene with a "Canvas") when nobody registered them.
    std::vector<std::string> scene_sostitutive;
    // Runs after the services are installed and before the first scene opens.
    std::function<void(Engine&)> setup;
    // Longest fake time wait_for() waits.
    double watchdog_seconds = 10;
    // Draws every frame with SDL's software renderer (real fonts), so screenshot() shows what a person sees.
    bool software_render = false;
};

// The app on fake time with the chosen services. Installs its services into services() for its lifetime
// (the previous ones come back afterwards), routes the engine's log lines into the platform log, and clears
// the toast history when it starts. One harness at a time per test.
class ShellHarness {
  public:
    explicit ShellHarness(ShellOptions options = {});
    ~ShellHarness();
    ShellHarness(const ShellHarness&) = delete;
    ShellHarness& operator=(const ShellHarness&) = delete;

    // The engine's harness and its raw pieces.
    AppHarness& app() { return *app_; }
    Engine& engine() { return app_->engine(); }
    Driver& driver() { return app_->driver(); }

    // Opens a scene at once and runs one frame.
    void open(std::string_view scene) { app_->open(scene); }
    // Name of the open scene.
    std::string scene() const;
    void tap(std::string_view path) { app_->tap(path); }
    // Taps where a covered object is (a test of what catches the tap); fails unless it is covered.
    void tap_covered(std::string_view path) { app_->tap_covered(path); }
    void hold(std::string_view path, double seconds) { app_->hold(path, seconds); }
    void type(std::string_view path, std::string_view text) { app_->type(path, text); }
    void press_escape() { app_->press_escape(); }
    // Presses a key for one frame (Return, Tab, Shift+Tab as BackTab, Ctrl+A as SelectAll...).
    void press_key(Key key) { app_->driver().press_key(key); }
    void advance(double seconds) { app_->advance(seconds); }
    void frames(int n) { app_->frames(n); }
    // Steps frames until pred holds; fails the test after the watchdog. Against the local back end each frame
    // also gives the real HTTP exchange a millisecond of real time, and the watchdog counts real seconds.
    bool wait_for(const std::function<bool()>& pred, std::string_view what);
    // Steps frames until the named scene is open.
    bool wait_for_scene(std::string_view name);
    // Steps frames until a toast is shown (any text) and gives the last one ("" after the watchdog).
    std::string wait_for_toast();
    Object* find(std::string_view path) { return app_->find(path); }
    // The object at a path, or null, without failing the test.
    Object* try_find(std::string_view path);
    std::string text(std::string_view path) { return app_->text(path); }
    bool visible(std::string_view path) { return app_->visible(path); }
    bool interactable(std::string_view path) { return app_->interactable(path); }
    // Writes a PNG of the last frame (with software_render).
    Status screenshot(const std::string& png_path) { return app_->screenshot(png_path); }
    // Replaces an input field's text directly (no typing, no events), for fixtures.
    void set_field(std::string_view path, std::string_view text);

    // A stored text / integer as the app sees it ("token" routed to the credential store), if any.
    std::optional<std::string> setting_text(std::string_view key);
    std::optional<std::int64_t> setting_int(std::string_view key);
    // Stores a text / an integer as the app would.
    void set_setting_text(std::string_view key, std::string_view value);
    void set_setting_int(std::string_view key, std::int64_t value);
    // A protected secret, if any; saving one as the app would.
    std::optional<std::string> secret(std::string_view key);
    void save_secret(std::string_view key, std::string_view value);
    // How many keys the plain settings store and the credential store hold.
    std::size_t plain_key_count();
    std::size_t secret_count();
    // The configured addresses (after the local mode pointed them at its back end).
    std::string config_value(std::string_view key);

    // The last toast shown since the harness started ("" when none) and all of them.
    std::string last_toast() const;
    std::vector<std::string> toasts() const;

    // Every platform log line so far (engine lines included), joined with '\n'.
    std::string log_text() const;
    MemoryLog& log();

    // What the recording speech service was told: language ("" before any), pitch and rate (-1 before any),
    // how many times the language was set, and the texts spoken.
    std::string speech_language();
    float speech_pitch();
    float speech_rate();
    int speech_language_calls();
    std::vector<std::string> spoken();
    // Every address the recording browser was asked to open.
    std::vector<std::string> opened_links();
    // From now on the recording browser fails to open every address with `message` (it still records them).
    void refuse_links(std::string message);

    // Fakes mode only: the scripted HTTP client and the scripted probe.
    FakeHttpClient& http();
    FakeReachability& reachability();

    // Locale mode only: the back end, its base address and the folder of the settings files.
    backend::LocalBackend& backend();
    std::string backend_url() const;
    const std::filesystem::path& data_dir() const;

    // Locale mode: the demo teacher's id on the back end.
    std::int64_t demo_id() const { return demo_id_; }
    // Locale mode: stores the demo teacher's token as a login would (logging in through the back end once).
    void accedi_demo();
    // Locale mode: adds a student of the demo teacher straight through the back end's API; gives its id.
    std::string add_student(const std::string& nome, const std::string& cognome, bool femmina = false,
                            const std::string& nascita = "2015-03-04");
    // Locale mode: adds a class of the demo teacher with these students; gives its id.
    std::string add_class(const std::string& scuola, const std::string& anno, const std::string& ordinamento,
                          const std::string& sezione, const std::vector<std::string>& studenti);

  private:
    std::unique_ptr<ShellHarnessState> stato_;
    std::unique_ptr<ServiziDiProva> servizi_;
    std::unique_ptr<AppHarness> app_;
    std::int64_t demo_id_ = -1;
};

// A folder deleted with the object.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Registers an empty stand-in scene (a "Canvas" and a text with the scene's name) when none is registered.
void RegisterStandIn(SceneRegistry& registry, const std::string& name);

// Every visible text below `root` that runs out of its box, as "name: \"text\"" (screenshot tests check it
// is empty in every state a person meets).
std::vector<std::string> TestiFuoriMisura(Object& root);

// Every picture a world sprite or an interface image below `root` names that has no file (each would be drawn
// as a placeholder), sorted.
std::vector<std::string> ImmaginiMancanti(Object& root);

// Every piece a child can touch (an active world object with a switched-on collider and a picture that
// shows: alpha above 0, a size, a scale) whose picture reaches out of the window, as "name (x0, y0)-(x1, y1)"
// in window pixels (origin bottom left), `margine` pixels allowed. Scenery without a press area (clouds, a
// road, a glow) may pass the edge.
std::vector<std::string> PezziFuoriFinestra(Engine& engine, float margine = 2);

// Scrolls the scroll view that holds the object so that the object is in view, with a margin above it, as a
// person would before tapping it (nothing when no scroll view holds it or all of it fits).
void InVista(ShellHarness& h, Object* o);

// A window size as it stands in a test's or a picture's name: "1920x1080".
inline std::string Misura(Vec2 s) {
    return std::to_string(int(s.x)) + "x" + std::to_string(int(s.y));
}

// Checks a screen state three frames on: no visible text runs out of its box (each one fails the test, named
// with `nome`); with NUBIO_SCREENSHOT_DIR set, the frame is written there as `nome`.png to be looked at.
void ControllaSchermata(ShellHarness& h, const std::string& nome);

// With NUBIO_SCREENSHOT_DIR set, writes the harness's last frame there as `file` (a PNG name) after two
// more frames, failing the test when it cannot; without it, only runs the two frames.
void FotoSeRichiesta(ShellHarness& harness, const std::string& file);

} // namespace testing
} // namespace nubio
