/*
 * Keeps secrets by key in one of three back ends and chooses the back end at run time. A save
 * enters through the base class, which shows the secret to the log and then calls the back end's
 * do_save. The file store holds no cached copy: each read, save or removal of a key loads the
 * whole JSON object from disk under the store's mutex, and changes are written back as a whole.
 * The secret service store passes each call on to libsecret, with the app name and key as lookup
 * attributes, while the memory store uses a plain map. make_credential_store probes the session
 * bus to decide between the first two.
 */
#include "shell/platform/credential_stores.h"

#include "shell/platform/json.h"
#include "shell/platform/log.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <filesystem>

namespace nubio {

// The secret is registered before do_save runs, so a message logged while storing already finds it
// on the list. It stays registered even when the save fails. Back ends implement do_save only and
// need not deal with the log themselves.
Outcome CredentialStore::save(std::string_view key, std::string_view secret) {
    if (log_) {
        log_->add_secret(secret);
    }
    return do_save(key, secret);
}

// ---- file ----

FileCredentialStore::FileCredentialStore(std::filesystem::path path) : path_(std::move(path)) {}

namespace {

// A read error is passed on instead of being treated as an empty store; otherwise the next do_save
// would write back an object with just one key and lose the others. No content at all gives an
// empty object, so the first save needs no special case.
Expected<Json> load_secrets(const std::filesystem::path& path) {
    auto content = read_whole_file(path);
    if (!content) {
        return content.error();
    }
    if (!content.value()) {
        return Json::object();
    }
    auto parsed = json_parse_object(*content.value());
    if (!parsed) {
        // A damaged secrets file holds nothing usable; the next save replaces it.
        return Json::object();
    }
    return parsed;
}

} // namespace

Expected<std::optional<std::string>> FileCredentialStore::read(std::string_view key) {
    std::lock_guard lock(mutex_);
    auto secrets = load_secrets(path_);
    if (!secrets) {
        return secrets.error();
    }
    // An entry whose value is not a JSON string counts as not stored, because get<std::string>()
    // would throw on it.
    auto it = secrets.value().find(key);
    if (it == secrets.value().end() || !it->is_string()) {
        return std::optional<std::string>{};
    }
    return std::optional<std::string>(it->get<std::string>());
}

Outcome FileCredentialStore::do_save(std::string_view key, std::string_view secret) {
    // The lock spans load, change and write. If it were released in between, two threads saving
    // different keys could both start from the same old object, and the later write would drop the
    // earlier key.
    std::lock_guard lock(mutex_);
    auto secrets = load_secrets(path_);
    if (!secrets) {
        return secrets.error();
    }
    secrets.value()[std::string(key)] = std::string(secret);
    return write_file_atomically(path_, json_dump(secrets.value()));
}

Outcome FileCredentialStore::remove(std::string_view key) {
    std::lock_guard lock(mutex_);
    auto secrets = load_secrets(path_);
    if (!secrets) {
        return secrets.error();
    }
    // A missing key returns before the write, so the file is neither created nor rewritten for
    // nothing.
    if (secrets.value().find(key) == secrets.value().end()) {
        return Outcome::success();
    }
    secrets.value().erase(std::string(key));
    return write_file_atomically(path_, json_dump(secrets.value()));
}

// The old content is not parsed, so this works on a damaged file as well. The file itself stays,
// holding an empty object.
Outcome FileCredentialStore::remove_all() {
    std::lock_guard lock(mutex_);
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) {
        return Outcome::success();
    }
    return write_file_atomically(path_, "{}");
}

// ---- secret service ----

namespace {

// The static object gives libsecret a pointer that stays valid for the whole run. The attribute
// names here must match those passed in the lookup, store and clear calls below, and the null name
// ends the list.
const SecretSchema* schema() {
    static const SecretSchema s = {"org.nubio.Credential",
                                   SECRET_SCHEMA_NONE,
                                   {{"app", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                    {"key", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                    {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                   0,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr};
    return &s;
}

// Takes ownership of the error: the message is copied first, then the GError is freed, so callers
// must not touch it afterwards. A null error or message gives "unknown error".
Error take_error(GError* error, const char* what) {
    std::string text =
        std::string(what) + ": " + (error && error->message ? error->message : "unknown error");
    if (error) {
        g_error_free(error);
    }
    return Error{text};
}

} // namespace

Expected<std::optional<std::string>> SecretServiceCredentialStore::read(std::string_view key) {
    GError* error = nullptr;
    // A string_view need not end in a zero byte, so the key is copied to get a C string for
    // libsecret.
    const std::string k(key);
    gchar* secret =
        secret_password_lookup_sync(schema(), nullptr, &error, "app", "nubio", "key", k.c_str(), nullptr);
    // A null secret can mean either a failure or no match, so the error has to be checked first to
    // tell them apart.
    if (error) {
        return take_error(error, "secret service lookup failed");
    }
    if (!secret) {
        return std::optional<std::string>{};
    }
    // Copied before the release, since secret_password_free wipes and frees libsecret's own
    // buffer.
    std::string value(secret);
    secret_password_free(secret);
    return std::optional<std::string>(std::move(value));
}

Outcome SecretServiceCredentialStore::do_save(std::string_view key, std::string_view secret) {
    GError* error = nullptr;
    const std::string k(key);
    const std::string s(secret);
    const std::string label = "Nubio " + k;
    // Storing with the same app and key attributes replaces the earlier item. The final nullptr
    // ends the variable attribute list, as in the other libsecret calls.
    secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), s.c_str(), nullptr, &error,
                               "app", "nubio", "key", k.c_str(), nullptr);
    if (error) {
        return take_error(error, "secret service store failed");
    }
    return Outcome::success();
}

Outcome SecretServiceCredentialStore::remove(std::string_view key) {
    GError* error = nullptr;
    const std::string k(key);
    // The return value only tells whether something was removed. It is ignored, so that clearing a
    // missing key succeeds and only a set error counts as failure.
    secret_password_clear_sync(schema(), nullptr, &error, "app", "nubio", "key", k.c_str(), nullptr);
    if (error) {
        return take_error(error, "secret service clear failed");
    }
    return Outcome::success();
}

Outcome SecretServiceCredentialStore::remove_all() {
    GError* error = nullptr;
    // With "key" left out, the clear matches the app's items whatever their key.
    secret_password_clear_sync(schema(), nullptr, &error, "app", "nubio", nullptr);
    if (error) {
        return take_error(error, "secret service clear failed");
    }
    return Outcome::success();
}

bool SecretServiceCredentialStore::available(std::chrono::milliseconds timeout) {
    // Without a session bus address GLib would try to autolaunch one, which can hang on a headless machine.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address == nullptr || *address == '\0') {
        return false;
    }
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        if (error) {
            g_error_free(error);
        }
        return false;
    }
    // The time-out applies to each of the two bus calls below, so with 800 ms they can take up to
    // 1600 ms together.
    const int ms = static_cast<int>(timeout.count());
    bool found = false;
    GVariant* owned = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
        g_variant_new("(s)", "org.freedesktop.secrets"), G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, ms,
        nullptr, &error);
    if (owned) {
        gboolean has = FALSE;
        g_variant_get(owned, "(b)", &has);
        found = has;
        g_variant_unref(owned);
    } else if (error) {
        g_error_free(error);
        // GLib expects a null error pointer on entry, so it is reset before the second call reuses
        // it.
        error = nullptr;
    }
    // A service that is not running yet still counts when the bus can start it on demand, so the
    // activatable names are searched too.
    if (!found) {
        GVariant* names =
            g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                        "org.freedesktop.DBus", "ListActivatableNames", nullptr,
                                        G_VARIANT_TYPE("(as)"), G_DBUS_CALL_FLAGS_NONE, ms, nullptr, &error);
        if (names) {
            GVariantIter* iter = nullptr;
            const gchar* name = nullptr;
            g_variant_get(names, "(as)", &iter);
            // "&s" lends the string out of names, so nothing is freed per step and names must
            // outlive the loop.
            while (g_variant_iter_loop(iter, "&s", &name)) {
                if (std::string_view(name) == "org.freedesktop.secrets") {
                    found = true;
                }
            }
            g_variant_iter_free(iter);
            g_variant_unref(names);
        } else if (error) {
            g_error_free(error);
        }
    }
    g_object_unref(bus);
    return found;
}

// ---- memory ----

Expected<std::optional<std::string>> MemoryCredentialStore::read(std::string_view key) {
    // The map's std::less<> comparator lets a string_view be looked up without building a string.
    auto it = secrets_.find(key);
    if (it == secrets_.end()) {
        return std::optional<std::string>{};
    }
    return std::optional<std::string>(it->second);
}

Outcome MemoryCredentialStore::do_save(std::string_view key, std::string_view secret) {
    secrets_.insert_or_assign(std::string(key), std::string(secret));
    return Outcome::success();
}

Outcome MemoryCredentialStore::remove(std::string_view key) {
    auto it = secrets_.find(key);
    if (it != secrets_.end()) {
        secrets_.erase(it);
    }
    return Outcome::success();
}

Outcome MemoryCredentialStore::remove_all() {
    secrets_.clear();
    return Outcome::success();
}

std::unique_ptr<CredentialStore> make_credential_store(const std::filesystem::path& fallback_file,
                                                       std::chrono::milliseconds timeout) {
    const char* choice = std::getenv("NUBIO_CREDENTIALS");
    // Only the exact value "file" forces the file store, and it is tested first so that the bus is
    // not probed at all. An unset variable or another value leaves the decision to the probe.
    const bool force_file = choice != nullptr && std::string_view(choice) == "file";
    if (!force_file && SecretServiceCredentialStore::available(timeout)) {
        return std::make_unique<SecretServiceCredentialStore>();
    }
    return std::make_unique<FileCredentialStore>(fallback_file);
}

} // namespace nubio
