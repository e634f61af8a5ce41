/*
 * Starts the app on fake time for a test, drives it, and inspects the object tree for pictures and
 * texts that are out of place. ShellHarness is built in a fixed order: the back end if one is
 * wanted, the services that need its address, the log sink that writes into those services, and
 * last the engine; the destructor takes them down engine first. After that its methods mainly
 * forward, to AppHarness for frames and input and to ServiziDiProva for settings, secrets, log and
 * HTTP. The free functions walk the tree from a root and return plain strings, so a test can
 * expect an empty list.
 */
#include "app_test_support.h"

#include "support_servizi.h"

#include "backend/local_backend.h"
#include "engine/log.h"
#include "engine/resources/resource_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/sprite.h"
#include "shell/platform/log.h"
#include "shell/sessione/toast.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <set>
#include <thread>
#include <unistd.h>

namespace nubio::testing {

// mkdtemp overwrites the six X characters in place, so it needs the string's own writable buffer.
// path_ is set only when the folder was really created; after a failure it stays empty, and the
// destructor then deletes nothing.
TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nubio-shell-XXXXXX").string();
    if (::mkdtemp(pattern.data()))
        path_ = pattern;
}

// The error_code overload keeps remove_all from throwing out of a destructor, which would end the
// whole test program. A folder that cannot be deleted is passed over in silence.
TempFolder::~TempFolder() {
    std::error_code ec;
    if (!path_.empty())
        std::filesystem::remove_all(path_, ec);
}

namespace {
// Depth first, parent before children. An inactive object ends the walk for its whole subtree,
// since its children are not shown either, whatever their own flag says.
void RaccogliFuoriMisura(Object& o, std::vector<std::string>& out) {
    if (!o.active_self())
        return;
    if (auto* t = o.get<Text>(); t && !t->text.empty() && t->effective_alpha() > 0 && t->overflowing())
        out.push_back(o.name() + ": \"" + t->plain_text() + "\"");
    for (std::size_t i = 0; i < o.child_count(); ++i)
        RaccogliFuoriMisura(*o.child(i), out);
}
} // namespace

std::vector<std::string> TestiFuoriMisura(Object& root) {
    std::vector<std::string> out;
    RaccogliFuoriMisura(root, out);
    return out;
}

// Only the nearest scroll view above the object is moved; with nested ones the outer stay where
// they are. The search begins at the parent, so a scroll view passed as `o` is not scrolled
// itself. A null object finds no scroll view and returns early.
void InVista(ShellHarness& h, Object* o) {
    ScrollView* sv = nullptr;
    for (Object* p = o ? o->parent() : nullptr; p && !sv; p = p->parent())
        sv = p->get<ScrollView>();
    if (!sv || !sv->content || !sv->viewport)
        return;
    // The rectangles below must reflect changes made since the last frame, so the layout is
    // brought up to date before they are read.
    h.engine().rebuild_layout();
    const Rect c = sv->content->world_rect();
    const Rect v = sv->viewport->world_rect();
    const Rect r = o->world_rect();
    // How far the content can travel inside the viewport. At zero or below everything fits, and
    // the division further down would have no meaning.
    const float corsa = c.h - v.h;
    if (corsa <= 0)
        return;
    // Distance of the object's top below the content's top, with a margin above it.
    const float giù = (c.y + c.h) - (r.y + r.h) - 20;
    // Position 1 is the top and 0 the bottom. With content 2000 high, a viewport of 800 and an
    // object whose top lies 620 below the content's top, corsa is 1200, giù is 600 and the
    // position becomes 0.5. An object within the first 20 units gives a negative giù, which the
    // clamp turns into position 1.
    sv->set_vertical_normalized_position(1 - std::clamp(giù / corsa, 0.0f, 1.0f));
    h.frames(1);
}

// Overflowing texts are recorded without ending the test, so the picture is still written for a
// screen that has them, and one run reports them all.
void ControllaSchermata(ShellHarness& h, const std::string& nome) {
    h.frames(3);
    for (const std::string& f : TestiFuoriMisura(h.engine().scene_root()))
        ADD_FAILURE() << nome << ": text runs out of its box: " << f;
    if (const char* dir = std::getenv("NUBIO_SCREENSHOT_DIR")) {
        const std::string png = (std::filesystem::path(dir) / (nome + ".png")).string();
        auto st = h.screenshot(png);
        EXPECT_TRUE(st) << png << ": " << (st ? "" : st.error());
    }
}

// Inactive objects are visited too, unlike in TestiFuoriMisura, so a picture in a closed panel is
// checked before anyone opens it. The set merges repeated names, so each file is resolved once,
// and gives the sorted order.
std::vector<std::string> ImmaginiMancanti(Object& root) {
    std::set<std::string> nomi;
    std::function<void(Object&)> visita = [&](Object& o) {
        if (auto* s = o.get<Sprite>(); s && !s->sprite.empty())
            nomi.insert(s->sprite);
        if (auto* i = o.get<Image>(); i && !i->sprite.empty())
            nomi.insert(i->sprite);
        for (std::size_t i = 0; i < o.child_count(); ++i)
            visita(*o.child(i));
    };
    visita(root);
    std::vector<std::string> mancanti;
    for (const std::string& n : nomi) {
        const ResourceFile f = ResourceManager::shared().resolve(ResourceKind::Image, n);
        if (!f.ok() || f.missing)
            mancanti.push_back(n);
    }
    return mancanti;
}

// Without a main camera nothing can be projected and the list comes back empty, so an empty result
// means something only in a scene that has one.
std::vector<std::string> PezziFuoriFinestra(Engine& engine, float margine) {
    std::vector<std::string> fuori;
    Camera* camera = Camera::main(engine);
    if (!camera)
        return fuori;
    const Vec2 schermo = engine.screen_size();
    std::function<void(Object&)> visita = [&](Object& o) {
        if (!o.active_self())
            return;
        const auto* area = o.get<Collider>();
        // An object that fails this test is left out alone: its children are still visited below.
        // Only an inactive object cuts off its subtree.
        if (auto* s = o.get<Sprite>();
            s && area && area->enabled && s->color.a > 0 && s->size.x > 0 && s->size.y > 0) {
            const WorldPlacement w = o.world_placement();
            // The picture's four corners through its placement (rotation and scale), then onto the window.
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            // Offsets of half the size run from the picture's centre: a 200 by 100 sprite gives
            // local corners at x -100 and 100, y -50 and 50. All four are needed, because after a
            // rotation two opposite corners no longer bound the picture. The box starts inside
            // out, so the first corner sets all its sides.
            for (float sx : {-0.5f, 0.5f})
                for (float sy : {-0.5f, 0.5f}) {
                    const Vec3 m = w.apply({sx * s->size.x, sy * s->size.y, 0});
                    const Vec2 p = camera->world_to_screen(m, schermo);
                    x0 = std::min(x0, p.x);
                    y0 = std::min(y0, p.y);
                    x1 = std::max(x1, p.x);
                    y1 = std::max(y1, p.y);
                }
            // A scale near 0 leaves s->size untouched, so a piece shrunk to nothing is recognised
            // only here, by its box on the window. With a margin of 2 on a 1920 wide window, a
            // right edge at 1921.5 passes and one at 1923 is reported. The report cuts off
            // decimals: a left edge at -2.6 is listed as -2.
            const bool vuoto = x1 - x0 < 0.5f || y1 - y0 < 0.5f;
            if (!vuoto &&
                (x0 < -margine || y0 < -margine || x1 > schermo.x + margine || y1 > schermo.y + margine))
                fuori.push_back(o.name() + " (" + std::to_string(static_cast<int>(x0)) + ", " +
                                std::to_string(static_cast<int>(y0)) + ")-(" +
                                std::to_string(static_cast<int>(x1)) + ", " +
                                std::to_string(static_cast<int>(y1)) + ")");
        }
        for (std::size_t i = 0; i < o.child_count(); ++i)
            visita(*o.child(i));
    };
    visita(engine.scene_root());
    return fuori;
}

// The two frames run before the variable is looked at, so a test steps through the same fake time
// with and without pictures.
void FotoSeRichiesta(ShellHarness& harness, const std::string& file) {
    harness.frames(2);
    const char* dir = std::getenv("NUBIO_SCREENSHOT_DIR");
    if (!dir)
        return;
    std::filesystem::create_directories(dir);
    const std::string png = (std::filesystem::path(dir) / file).string();
    auto st = harness.screenshot(png);
    EXPECT_TRUE(st) << png << ": " << (st ? "" : st.error());
}

void RegisterStandIn(SceneRegistry& registry, const std::string& name) {
    if (registry.contains(name))
        return;
    registry.add(name, [name](Engine&, Object& root) {
        Object* canvas =
            make_image(root, "Canvas", RectTransform::stretch(), {}, Color::rgb255(238, 242, 247));
        make_text(*canvas, "NomeScena", RectTransform::at({0.5f, 0.5f}, {0, 0}, {1200, 120}), name, 48);
    });
}

// What the harness owns besides the engine and the services.
struct ShellHarnessState {
    ShellOptions options;
    // Set only in Locale mode when no folder was given; otherwise null, and the folder in `dir` is
    // not deleted.
    std::unique_ptr<TempFolder> own_dir;
    std::filesystem::path dir;
    std::unique_ptr<backend::LocalBackend> own_backend;
    // The back end in use, either own_backend or the one passed in the options. Null in Fakes
    // mode, which is how the other methods tell that there is none.
    backend::LocalBackend* backend = nullptr;
};

ShellHarness::ShellHarness(ShellOptions options) {
    stato_ = std::make_unique<ShellHarnessState>();
    ShellHarnessState& st = *stato_;
    st.options = std::move(options);
    // The history is shared by the whole process, so toasts from an earlier harness would
    // otherwise show up in this one.
    AzzeraStoricoToast();
    if (st.options.servizi == ShellOptions::Servizi::Locale) {
        // A shared back end is used as it stands: no teacher is added and demo_id_ keeps its -1.
        if (st.options.backend) {
            st.backend = st.options.backend;
        } else {
            st.own_backend = std::make_unique<backend::LocalBackend>();
            std::string error;
            if (!st.own_backend->start(&error))
                ADD_FAILURE() << "the local back end did not start: " << error;
            st.backend = st.own_backend.get();
            if (st.options.aggiungi_demo) {
                demo_id_ = st.backend->add_teacher(kDemoEmail, kDemoNome, kDemoCognome, kDemoPassword);
                if (demo_id_ < 0)
                    ADD_FAILURE() << "the demo teacher could not be added";
            }
        }
        if (st.options.cartella_dati.empty()) {
            st.own_dir = std::make_unique<TempFolder>();
            st.dir = st.own_dir->path();
        } else {
            st.dir = st.options.cartella_dati;
            std::filesystem::create_directories(st.dir);
        }
    }
    // A null back end makes ServiziDiProva choose the fakes. A real one must already be started
    // here, because its base address is read during construction.
    servizi_ = std::make_unique<ServiziDiProva>(st.options.config, st.backend, st.dir);
    MemoryLog* log = &servizi_->log();
    // The sink holds a bare pointer into servizi_, so it has to be removed before servizi_ is
    // destroyed. A line arrives in the log as the level's name, a colon and the text.
    set_log_sink([log](LogLevel level, std::string_view line) {
        log->write(std::string(log_level_name(level)) + ": " + std::string(line));
    });

    HarnessOptions h;
    h.screen = st.options.schermo;
    h.watchdog_seconds = st.options.watchdog_seconds;
    h.software_render = st.options.software_render;
    std::vector<std::string> stand_ins = st.options.scene_sostitutive;
    auto user_setup = st.options.setup;
    h.setup = [stand_ins, user_setup](Engine& engine) {
        for (const auto& name : stand_ins)
            RegisterStandIn(engine.scenes(), name);
        if (user_setup)
            user_setup(engine);
    };
    h.first_scene = st.options.prima_scena;
    app_ = std::make_unique<AppHarness>(std::move(h));
}

ShellHarness::~ShellHarness() {
    // The engine goes first: its sequences may still hold requests and read the services.
    app_.reset();
    // Cleared after the engine, so its closing lines are still logged, and before the services,
    // which own the log the sink writes to.
    set_log_sink({});
    servizi_.reset();
    stato_.reset();
}

std::string ShellHarness::scene() const {
    return app_->engine().scene_name();
}

// With the fakes an answer needs no real time, so AppHarness can wait on fake time alone. A real
// HTTP exchange goes on at its own pace, so the local branch measures with the steady clock.
bool ShellHarness::wait_for(const std::function<bool()>& pred, std::string_view what) {
    if (!servizi_->locale())
        return app_->wait_for(pred, what);
    const auto inizio = std::chrono::steady_clock::now();
    // Ten seconds more than the configured watchdog: the default of 10 gives up after 20 real
    // seconds.
    const auto limite = std::chrono::duration<double>(stato_->options.watchdog_seconds + 10);
    // The condition is tested before a frame is run, so one that already holds returns without
    // moving the app on.
    while (!pred()) {
        if (std::chrono::steady_clock::now() - inizio > limite) {
            ADD_FAILURE() << "watchdog: gave up waiting for " << what << " (scene " << scene() << ")";
            return false;
        }
        app_->frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool ShellHarness::wait_for_scene(std::string_view name) {
    return wait_for([this, name] { return scene() == name; }, "scene " + std::string(name));
}

// Counts toasts instead of comparing texts, so the same message shown twice still counts as new.
// Only toasts added after this call end the wait; one raised earlier is not noticed.
std::string ShellHarness::wait_for_toast() {
    const std::size_t before = StoricoToast().size();
    wait_for([before] { return StoricoToast().size() > before; }, "a toast");
    return last_toast();
}

Object* ShellHarness::try_find(std::string_view path) {
    return app_->driver().find(path);
}

// A path that leads to no object adds no failure of its own here; only an object of another kind
// does.
void ShellHarness::set_field(std::string_view path, std::string_view text) {
    Object* o = find(path);
    if (auto* f = o ? o->get<InputField>() : nullptr)
        f->set_text_without_notify(std::string(text));
    else if (o)
        ADD_FAILURE() << "'" << path << "' is not an input field";
}

std::optional<std::string> ShellHarness::setting_text(std::string_view key) {
    return servizi_->testo(key);
}
std::optional<std::int64_t> ShellHarness::setting_int(std::string_view key) {
    return servizi_->intero(key);
}
// Nothing is returned because a refused write already fails the test inside ServiziDiProva. The
// same holds for the other setters below.
void ShellHarness::set_setting_text(std::string_view key, std::string_view value) {
    servizi_->scrivi_testo(key, value);
}
void ShellHarness::set_setting_int(std::string_view key, std::int64_t value) {
    servizi_->scrivi_intero(key, value);
}
std::optional<std::string> ShellHarness::secret(std::string_view key) {
    return servizi_->segreto(key);
}
void ShellHarness::save_secret(std::string_view key, std::string_view value) {
    servizi_->salva_segreto(key, value);
}
std::size_t ShellHarness::plain_key_count() {
    return servizi_->chiavi_in_chiaro();
}
std::size_t ShellHarness::secret_count() {
    return servizi_->segreti();
}
std::string ShellHarness::config_value(std::string_view key) {
    return servizi_->config(key);
}

std::string ShellHarness::last_toast() const {
    return UltimoToast();
}
std::vector<std::string> ShellHarness::toasts() const {
    return StoricoToast();
}
std::string ShellHarness::log_text() const {
    return servizi_->log().text();
}
MemoryLog& ShellHarness::log() {
    return servizi_->log();
}

std::string ShellHarness::speech_language() {
    return servizi_->lingua();
}
float ShellHarness::speech_pitch() {
    return servizi_->tono();
}
float ShellHarness::speech_rate() {
    return servizi_->velocita();
}
int ShellHarness::speech_language_calls() {
    return servizi_->impostazioni_lingua();
}
std::vector<std::string> ShellHarness::spoken() {
    return servizi_->pronunciati();
}
std::vector<std::string> ShellHarness::opened_links() {
    return servizi_->indirizzi_aperti();
}
void ShellHarness::refuse_links(std::string message) {
    servizi_->rifiuta_indirizzi(std::move(message));
}

FakeHttpClient& ShellHarness::http() {
    FakeHttpClient* h = servizi_->http();
    if (!h)
        ADD_FAILURE() << "http() needs the fakes";
    return *h;
}

FakeReachability& ShellHarness::reachability() {
    FakeReachability* r = servizi_->reachability();
    if (!r)
        ADD_FAILURE() << "reachability() needs the fakes";
    return *r;
}

backend::LocalBackend& ShellHarness::backend() {
    ShellHarnessState& st = *stato_;
    if (!st.backend)
        ADD_FAILURE() << "backend() needs the local mode";
    return *st.backend;
}

// Gives an empty string in Fakes mode without failing the test, unlike backend().
std::string ShellHarness::backend_url() const {
    ShellHarnessState& st = *stato_;
    return st.backend ? st.backend->base_url() : std::string();
}

// Empty in Fakes mode, where no folder is made.
const std::filesystem::path& ShellHarness::data_dir() const {
    return stato_->dir;
}

void ShellHarness::accedi_demo() {
    const std::string token = servizi_->token_demo(kDemoEmail, kDemoPassword);
    if (token.empty())
        ADD_FAILURE() << "the demo teacher could not log in";
    set_setting_text("token", token);
}

// Works as the demo teacher, so that account must exist on the back end. An empty result means
// that no student was added.
std::string ShellHarness::add_student(const std::string& nome, const std::string& cognome, bool femmina,
                                      const std::string& nascita) {
    std::string token = servizi_->token_demo(kDemoEmail, kDemoPassword);
    if (token.empty())
        return {};
    nlohmann::ordered_json corpo = {{"firstName", nome},
                                    {"lastName", cognome},
                                    {"gender", femmina ? "True" : "False"},
                                    {"birthDate", nascita}};
    auto [status, body] = servizi_->invia_al_backend("/rua/user", token, corpo.dump());
    // With exceptions switched off, a body that is not JSON becomes a discarded value. That is no
    // object, so it ends in the failure branch below together with error statuses.
    auto json = nlohmann::json::parse(body, nullptr, false);
    if (status < 200 || status >= 300 || !json.is_object()) {
        ADD_FAILURE() << "adding a student failed: " << status << " " << body;
        return {};
    }
    auto id = json.value("/user/id"_json_pointer, nlohmann::json());
    // The id may come as a number or as text. 42 is dumped as "42", while a string is taken
    // directly, because dump() would add quotes to it. A missing id gives an empty string.
    return id.is_number() ? id.dump() : id.is_string() ? id.get<std::string>() : std::string();
}

std::string ShellHarness::add_class(const std::string& scuola, const std::string& anno,
                                    const std::string& ordinamento, const std::string& sezione,
                                    const std::vector<std::string>& studenti) {
    std::string token = servizi_->token_demo(kDemoEmail, kDemoPassword);
    if (token.empty())
        return {};
    nlohmann::ordered_json utenti = nlohmann::ordered_json::array();
    // The ids are texts as add_student returns them, but are sent as numbers. std::stoll throws on
    // text that does not begin with a number, including the empty id of a student that could not
    // be added.
    for (const auto& id : studenti)
        utenti.push_back(std::stoll(id));
    nlohmann::ordered_json corpo = {{"scuola", scuola},           {"anno", anno},
                                    {"ordinamento", ordinamento}, {"sezione", sezione},
                                    {"operator_id", demo_id_},    {"users", utenti}};
    auto [status, body] = servizi_->invia_al_backend("/rua/classe/autism", token, corpo.dump());
    auto json = nlohmann::json::parse(body, nullptr, false);
    if (status < 200 || status >= 300 || !json.is_object()) {
        ADD_FAILURE() << "adding a class failed: " << status << " " << body;
        return {};
    }
    // The id sits at the top level of this answer, not under "user" as in add_student.
    auto id = json.value("id", nlohmann::json());
    return id.is_number() ? id.dump() : id.is_string() ? id.get<std::string>() : std::string();
}

} // namespace nubio::testing
