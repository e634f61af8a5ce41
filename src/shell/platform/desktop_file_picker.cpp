/*
 * Lets the person choose a text file and delivers its content through a future. Each pick runs on
 * a thread of its own, where pick_now first asks the desktop portal over D-Bus and then, if the
 * portal is absent or fails, starts a dialog program. A choice or a cancellation in the portal is
 * final and does not open the second dialog. The chosen path goes to read_text_file with the
 * configured limit. If neither way could show a dialog, the result is Unavailable with the reasons
 * collected on the way.
 */
#include "shell/platform/desktop_file_picker.h"

#include <gio/gio.h>

#include <atomic>
#include <cerrno>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Handed to posix_spawnp so that the dialog inherits the app's environment, which tells it the
// display to use.
extern char** environ;

namespace nubio {

namespace {

constexpr const char* kPortalName = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kChooserInterface = "org.freedesktop.portal.FileChooser";
constexpr const char* kRequestInterface = "org.freedesktop.portal.Request";
// The label of the one filter the chooser offers.
constexpr const char* kFilterLabel = "File di testo";

// What the portal said, before the chosen file is read.
struct PortalAnswer {
    // NoPortal is the starting value, so the early exits of ask_portal only fill in the detail.
    // Failed means that the portal took the request but gave no usable file. pick_now falls back
    // to the dialog program for both.
    enum class Kind { NoPortal, Chosen, Cancelled, Failed } kind = Kind::NoPortal;
    std::string path;
    std::string detail;
};

// Frees the error after copying its message, so it can be used once per error.
std::string error_text(GError* error) {
    std::string text = error && error->message ? error->message : "unknown error";
    if (error)
        g_error_free(error);
    return text;
}

// The request object path the portal will use for our token: the sender's unique name without its ':'
// and with every '.' as '_'.
std::string request_path(GDBusConnection* bus, const std::string& token) {
    // A unique name of ":1.42" becomes "1_42", and the path ends in "/request/1_42/" plus the
    // token.
    std::string sender = g_dbus_connection_get_unique_name(bus) ? g_dbus_connection_get_unique_name(bus) : "";
    if (!sender.empty() && sender[0] == ':')
        sender.erase(0, 1);
    for (char& c : sender)
        if (c == '.')
            c = '_';
    return std::string(kPortalPath) + "/request/" + sender + "/" + token;
}

// Lives on the stack of ask_portal and is filled by on_response. The response starts at 2, which
// ask_portal treats as a failure, so a wait without an answer is never mistaken for a choice.
struct ResponseWait {
    GMainLoop* loop = nullptr;
    bool arrived = false;
    guint32 response = 2;
    std::string uri;
};

void on_response(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                 GVariant* parameters, gpointer user_data) {
    auto* wait = static_cast<ResponseWait*>(user_data);
    // Only the first response counts; a later one must not overwrite the result.
    if (wait->arrived)
        return;
    wait->arrived = true;
    GVariant* results = nullptr;
    g_variant_get(parameters, "(u@a{sv})", &wait->response, &results);
    if (results) {
        const gchar** uris = nullptr;
        // "^a&s" allocates the array but lends the strings from results. So the URI is copied
        // first, then only the array is freed, and results is released last.
        if (g_variant_lookup(results, "uris", "^a&s", &uris) && uris) {
            if (uris[0])
                wait->uri = uris[0];
            g_free(uris);
        }
        g_variant_unref(results);
    }
    g_main_loop_quit(wait->loop);
}

// Returns a floating reference, which the g_variant_new call in ask_portal takes over, so nobody
// has to release it.
GVariant* chooser_options(const std::string& token) {
    GVariantBuilder options;
    g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
    // Must be the same token that request_path was given, or the portal would answer on another
    // path than the one subscribed to.
    g_variant_builder_add(&options, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
    g_variant_builder_add(&options, "{sv}", "modal", g_variant_new_boolean(TRUE));
    // A single selection is asked for, which is why on_response looks only at the first URI.
    g_variant_builder_add(&options, "{sv}", "multiple", g_variant_new_boolean(FALSE));
    // One filter: the MIME family "text/*" (type 1 is a MIME type, 0 a glob).
    GVariantBuilder patterns;
    g_variant_builder_init(&patterns, G_VARIANT_TYPE("a(us)"));
    g_variant_builder_add(&patterns, "(us)", 1u, "text/*");
    // g_variant_new takes the builder by pointer and ends it itself, so patterns needs no
    // g_variant_builder_end.
    GVariant* filter = g_variant_new("(sa(us))", kFilterLabel, &patterns);
    GVariantBuilder filters;
    g_variant_builder_init(&filters, G_VARIANT_TYPE("a(sa(us))"));
    g_variant_builder_add_value(&filters, filter);
    g_variant_builder_add(&options, "{sv}", "filters", g_variant_builder_end(&filters));
    return g_variant_builder_end(&options);
}

// Asks in two steps: the OpenFile call returns just the handle of a request, and the person's
// choice arrives later as a Response signal on that object. The function blocks until then, with
// no limit on how long the chooser stays open.
PortalAnswer ask_portal(const std::string& bus_address, const std::string& title) {
    PortalAnswer answer;
    // Signals reach the main context that is the thread's default when they are subscribed to: this
    // thread's own, so the wait below never runs the app's other GLib sources.
    GMainContext* context = g_main_context_new();
    g_main_context_push_thread_default(context);
    GError* error = nullptr;
    GDBusConnection* bus = nullptr;
    if (bus_address.empty()) {
        bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    } else {
        // The message bus flag makes GLib register with the bus, which yields the unique name that
        // request_path needs.
        bus = g_dbus_connection_new_for_address_sync(
            bus_address.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &error);
    }
    if (!bus) {
        answer.detail = "no session bus: " + error_text(error);
        g_main_context_pop_thread_default(context);
        g_main_context_unref(context);
        return answer;
    }

    // The process id and the counter together keep tokens apart between running apps and between
    // picks made at the same time.
    static std::atomic<unsigned> requests{0};
    const std::string token = "nubio_" + std::to_string(::getpid()) + "_" + std::to_string(++requests);
    std::string path = request_path(bus, token);
    ResponseWait wait;
    wait.loop = g_main_loop_new(context, FALSE);
    // Subscribed before the call, so a portal that answers at once is still heard.
    guint subscription =
        g_dbus_connection_signal_subscribe(bus, nullptr, kRequestInterface, "Response", path.c_str(), nullptr,
                                           G_DBUS_SIGNAL_FLAGS_NONE, on_response, &wait, nullptr);

    // The 30 seconds bound only the reply carrying the handle, not the person's choice. On an
    // error the kind stays NoPortal.
    GVariant* reply =
        g_dbus_connection_call_sync(bus, kPortalName, kPortalPath, kChooserInterface, "OpenFile",
                                    g_variant_new("(ss@a{sv})", "", title.c_str(), chooser_options(token)),
                                    G_VARIANT_TYPE("(o)"), G_DBUS_CALL_FLAGS_NONE, 30000, nullptr, &error);
    if (!reply) {
        answer.detail = "no file chooser portal: " + error_text(error);
    } else {
        const gchar* handle = nullptr;
        g_variant_get(reply, "(&o)", &handle);
        if (handle && path != handle && !wait.arrived) {
            // An older portal picks its own request path: listen there instead.
            g_dbus_connection_signal_unsubscribe(bus, subscription);
            path = handle;
            subscription = g_dbus_connection_signal_subscribe(bus, nullptr, kRequestInterface, "Response",
                                                              path.c_str(), nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
                                                              on_response, &wait, nullptr);
        }
        g_variant_unref(reply);
        // Quitting a loop that is not running yet has no effect, so if the response is already in,
        // running it would wait for a signal that has gone by.
        if (!wait.arrived)
            g_main_loop_run(wait.loop);
        // 0 is a choice, 1 a cancellation, and other values mean the chooser ended some other way.
        // Even a choice needs a URI that names a local file: g_filename_from_uri returns null for
        // other schemes, and it decodes escapes such as %20 to a space.
        if (wait.response == 0) {
            gchar* file =
                wait.uri.empty() ? nullptr : g_filename_from_uri(wait.uri.c_str(), nullptr, nullptr);
            if (file) {
                answer.kind = PortalAnswer::Kind::Chosen;
                answer.path = file;
                g_free(file);
            } else {
                answer.kind = PortalAnswer::Kind::Failed;
                answer.detail = "the portal answered with no local file (" + wait.uri + ")";
            }
        } else if (wait.response == 1) {
            answer.kind = PortalAnswer::Kind::Cancelled;
        } else {
            answer.kind = PortalAnswer::Kind::Failed;
            answer.detail =
                "the portal could not show a chooser (response " + std::to_string(wait.response) + ")";
        }
    }
    // on_response holds a pointer to wait, so the subscription has to end before this function
    // returns.
    g_dbus_connection_signal_unsubscribe(bus, subscription);
    // Let the unsubscription's clean-up run before the context goes.
    while (g_main_context_iteration(context, FALSE)) {
    }
    g_main_loop_unref(wait.loop);
    g_object_unref(bus);
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
    return answer;
}

// Runs the zenity file dialog: the chosen path, or none when cancelled; `available` false when the program
// could not be started.
struct DialogAnswer {
    // Stays false not only when the start fails but also when the program dies from a signal or
    // exits with 127.
    bool available = false;
    bool chosen = false;
    std::string path;
    std::string detail;
};

// Starts the program with its standard output tied to a pipe, reads the printed path to the end
// and then collects the exit status. Blocks until the dialog closes.
DialogAnswer ask_zenity(const std::string& program, const std::string& title) {
    DialogAnswer answer;
    if (program.empty()) {
        answer.detail = "no dialog program configured";
        return answer;
    }
    int out[2];
    if (::pipe(out) != 0) {
        answer.detail = "pipe failed";
        return answer;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These run in the child in this order: the write end must be duplicated onto standard output
    // before the original is closed.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    const std::string title_arg = "--title=" + title;
    const std::string filter_arg = std::string("--file-filter=") + kFilterLabel + " | *.txt *.TXT *.text";
    // Arguments go straight to the program (no shell), so nothing in the title is interpreted.
    std::vector<std::string> args = {program, "--file-selection", title_arg, filter_arg};
    // The pointers refer to the strings in args, which must not change or go away before the
    // spawn. The null pointer ends the list.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    // The parent also closes its own write end right after the spawn. While that stayed open, the
    // read loop below would never see the end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    // posix_spawnp returns the error number itself instead of setting errno.
    if (spawned != 0) {
        ::close(out[0]);
        answer.detail = program + " could not be started (errno " + std::to_string(spawned) + ")";
        return answer;
    }
    std::string printed;
    char buffer[4096];
    // The output is drained before waitpid, because a child that fills the pipe would block and
    // never exit. A read interrupted by a signal is repeated.
    for (;;) {
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n > 0) {
            printed.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(out[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // 127 is the usual exit code for a program that could not be executed, so it is told apart
    // from a dialog that was closed.
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 127) {
        answer.detail = program + " did not run";
        return answer;
    }
    answer.available = true;
    // Any other non-zero code leaves chosen false and ends up as a cancellation. The line break
    // after the path is cut off: "/tmp/a.txt" plus a newline becomes "/tmp/a.txt". A success
    // without output is not a choice either.
    if (WEXITSTATUS(status) == 0) {
        while (!printed.empty() && (printed.back() == '\n' || printed.back() == '\r'))
            printed.pop_back();
        answer.chosen = !printed.empty();
        answer.path = printed;
    }
    return answer;
}

} // namespace

// Takes its options as a parameter rather than from a picker object, which lets the detached
// thread call it with its own copies.
PickedText DesktopFilePicker::pick_now(const Options& options, const std::string& title) {
    std::string why;
    if (options.use_portal) {
        PortalAnswer portal = ask_portal(options.bus_address, title);
        switch (portal.kind) {
        case PortalAnswer::Kind::Chosen:
            return read_text_file(portal.path, options.limit);
        case PortalAnswer::Kind::Cancelled:
            return PickedText{PickStatus::Cancelled, {}, {}, {}};
        case PortalAnswer::Kind::Failed:
        case PortalAnswer::Kind::NoPortal:
            // Kept so that the final message can name the portal's problem as well if the dialog
            // program fails too.
            why = portal.detail;
            break;
        }
    }
    DialogAnswer dialog = ask_zenity(options.zenity, title);
    if (dialog.available) {
        if (!dialog.chosen)
            return PickedText{PickStatus::Cancelled, {}, {}, {}};
        return read_text_file(dialog.path, options.limit);
    }
    PickedText none;
    none.status = PickStatus::Unavailable;
    // With both ways failed the reasons are joined by "; ". When the portal was not tried, only
    // the dialog's reason appears.
    none.detail = why.empty() ? dialog.detail : why + "; " + dialog.detail;
    return none;
}

std::future<PickedText> DesktopFilePicker::pick_text_file(std::string title) {
    // Since options_ is copied into the thread, the picker may be destroyed while a chooser is
    // open. A future made from a promise does not block when dropped, unlike one from std::async,
    // so a caller can also walk away from the result.
    auto promise = std::make_shared<std::promise<PickedText>>();
    auto future = promise->get_future();
    // Detached: the chooser may stay open as long as the person likes, and the thread holds only copies.
    std::thread([promise, options = options_, title = std::move(title)] {
        promise->set_value(pick_now(options, title));
    }).detach();
    return future;
}

} // namespace nubio
