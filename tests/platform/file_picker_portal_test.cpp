// The desktop chooser against a fake XDG file-chooser portal on a private D-Bus bus: the request it
// sends, and each answer the portal can give.
#include "shell/platform/desktop_file_picker.h"
#include "temp_dir.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace nubio {
namespace {

using testing::TempDir;

// A dbus-daemon of its own for the test, stopped at the end.
class PrivateBus {
  public:
    // Runs the daemon in a child process whose standard output is a pipe, then reads the one line
    // it prints, its address. The read blocks until that line arrives, so a bus with an address is
    // ready for clients. If the program can't be started, the address stays empty, which
    // PortalTest takes as the sign to skip.
    PrivateBus() {
        int out[2];
        if (::pipe(out) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            // Its warnings about resource limits are noise here.
            if (int null = ::open("/dev/null", O_WRONLY); null >= 0)
                ::dup2(null, STDERR_FILENO);
            ::close(out[0]);
            ::execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--print-address", nullptr);
            ::_exit(127);
        }
        ::close(out[1]);
        // The parent has already closed its copy of the write end. While that was open, a child
        // that failed to start would leave this read waiting instead of giving end of file.
        FILE* f = ::fdopen(out[0], "r");
        char line[512] = {};
        if (f && std::fgets(line, sizeof line, f)) {
            address_ = line;
            while (!address_.empty() && address_.back() == '\n')
                address_.pop_back();
        }
        if (f)
            std::fclose(f);
    }
    ~PrivateBus() {
        // The test for a positive pid matters: kill with -1, the value left by a failed pipe or
        // fork, would signal every process the user may signal. waitpid then reaps the child so
        // that no zombie remains.
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& address() const { return address_; }

  private:
    pid_t pid_ = -1;
    std::string address_;
};

// GDBus checks incoming arguments against this description before it calls on_call, so the handler
// can unpack them without testing their types.
constexpr const char* kIntrospection = R"(<node>
  <interface name="org.freedesktop.portal.FileChooser">
    <method name="OpenFile">
      <arg type="s" name="parent_window" direction="in"/>
      <arg type="s" name="title" direction="in"/>
      <arg type="a{sv}" name="options" direction="in"/>
      <arg type="o" name="handle" direction="out"/>
    </method>
  </interface>
</node>)";

// Serves org.freedesktop.portal.FileChooser on the bus from a thread of its own: every OpenFile is
// answered with (response, uri) and recorded.
class FakePortal {
  public:
    // Returns only once serve has raised ready_, so a picker started on the next line finds the
    // portal's name already requested. ready_ is raised even when the connection fails, so the
    // constructor doesn't hang.
    FakePortal(const std::string& address, guint32 response, std::string uri)
        : response_(response), uri_(std::move(uri)) {
        thread_ = std::thread([this, address] { serve(address); });
        std::unique_lock lock(mutex_);
        ready_cv_.wait(lock, [this] { return ready_; });
    }
    ~FakePortal() {
        if (loop_)
            g_main_loop_quit(loop_);
        thread_.join();
    }
    // The getters lock because on_call writes these fields on the portal's thread, and they return
    // copies. Read them after the pick has finished, when the request has been recorded.
    std::string title() {
        std::lock_guard lock(mutex_);
        return title_;
    }
    std::string filters() {
        std::lock_guard lock(mutex_);
        return filters_;
    }
    bool multiple() {
        std::lock_guard lock(mutex_);
        return multiple_;
    }

  private:
    static void on_call(GDBusConnection* bus, const gchar* sender, const gchar*, const gchar*, const gchar*,
                        GVariant* parameters, GDBusMethodInvocation* invocation, gpointer self_ptr) {
        // GDBus takes a plain C callback, so the object comes in through the user data given at
        // registration.
        auto* self = static_cast<FakePortal*>(self_ptr);
        const gchar* parent = nullptr;
        const gchar* title = nullptr;
        GVariant* options = nullptr;
        // "&s" borrows the strings from parameters, so they aren't freed here; "@a{sv}" hands over
        // a reference to options, which is released below.
        g_variant_get(parameters, "(&s&s@a{sv})", &parent, &title, &options);
        const gchar* token = "t";
        g_variant_lookup(options, "handle_token", "&s", &token);
        // The request path is built from the caller's unique name without its colon and with dots
        // turned into underscores: sender ":1.42" with token "abc" gives ".../request/1_42/abc".
        // The client can work out the same path before it calls.
        std::string who = sender;
        who.erase(0, 1);
        for (char& c : who)
            if (c == '.')
                c = '_';
        const std::string path = "/org/freedesktop/portal/desktop/request/" + who + "/" + token;
        {
            std::lock_guard lock(self->mutex_);
            self->title_ = title;
            if (GVariant* f = g_variant_lookup_value(options, "filters", nullptr)) {
                // FALSE leaves type annotations out of the printed text, and the test compares
                // that text literally.
                gchar* printed = g_variant_print(f, FALSE);
                self->filters_ = printed;
                g_free(printed);
                g_variant_unref(f);
            }
            // "b" writes a gboolean, which is wider than a C++ bool, hence the separate variable.
            // It starts as TRUE, so the test passes only if the request says "multiple" is false
            // explicitly.
            gboolean multiple = TRUE;
            g_variant_lookup(options, "multiple", "b", &multiple);
            self->multiple_ = multiple;
        }
        g_variant_unref(options);
        // The handle is returned first and the signal follows at once, so a client that subscribed
        // only after reading the reply could miss its answer.
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", path.c_str()));
        GVariantBuilder results;
        g_variant_builder_init(&results, G_VARIANT_TYPE_VARDICT);
        // With an empty uri the "uris" key is left out altogether, which is how the "success
        // without a file" case is made.
        if (!self->uri_.empty()) {
            const gchar* uris[] = {self->uri_.c_str(), nullptr};
            g_variant_builder_add(&results, "{sv}", "uris", g_variant_new_strv(uris, 1));
        }
        // The signal is addressed to the caller alone. g_variant_new consumes the builder, so
        // results needs no clearing.
        g_dbus_connection_emit_signal(bus, sender, path.c_str(), "org.freedesktop.portal.Request", "Response",
                                      g_variant_new("(ua{sv})", self->response_, &results), nullptr);
    }

    void serve(const std::string& address) {
        // Calls are delivered in the context that is the thread's default when the object is
        // registered. Pushing a private one first makes on_call run in this thread's loop.
        GMainContext* context = g_main_context_new();
        g_main_context_push_thread_default(context);
        GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
            address.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
        GDBusNodeInfo* info = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
        static const GDBusInterfaceVTable vtable = {on_call, nullptr, nullptr, {}};
        if (bus && info) {
            // The object is registered before the name is requested, so whoever sees the name on
            // the bus can already call it.
            g_dbus_connection_register_object(bus, "/org/freedesktop/portal/desktop", info->interfaces[0],
                                              &vtable, this, nullptr, nullptr);
            GVariant* owned = g_dbus_connection_call_sync(
                bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
                g_variant_new("(su)", "org.freedesktop.portal.Desktop", 0u), nullptr, G_DBUS_CALL_FLAGS_NONE,
                5000, nullptr, nullptr);
            if (owned)
                g_variant_unref(owned);
        }
        // loop_ is set before ready_ is raised under the lock, so it is visible to the thread that
        // waited in the constructor.
        loop_ = g_main_loop_new(context, FALSE);
        {
            std::lock_guard lock(mutex_);
            ready_ = true;
        }
        ready_cv_.notify_all();
        g_main_loop_run(loop_);
        g_main_loop_unref(loop_);
        if (info)
            g_dbus_node_info_unref(info);
        if (bus) {
            g_dbus_connection_close_sync(bus, nullptr, nullptr);
            g_object_unref(bus);
        }
        g_main_context_pop_thread_default(context);
        g_main_context_unref(context);
    }

    guint32 response_;
    std::string uri_;
    std::thread thread_;
    GMainLoop* loop_ = nullptr;
    std::mutex mutex_;
    std::condition_variable ready_cv_;
    bool ready_ = false;
    std::string title_;
    std::string filters_;
    bool multiple_ = true;
};

class PortalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // An empty address means the daemon didn't start. Skipping in SetUp also keeps the test
        // body from running.
        if (bus_.address().empty())
            GTEST_SKIP() << "dbus-daemon is not installed (package dbus-daemon)";
        options_.bus_address = bus_.address();
        // This path doesn't exist, so a test in which the portal fails can't open a real dialog on
        // the developer's screen.
        options_.zenity = (dir_ / "nessun-dialogo").string();
    }
    // p must be absolute, since GLib returns null for a relative path. Special characters are
    // escaped, so "la volpe" becomes "la%20volpe" and the picker has to decode it.
    std::string uri_of(const std::filesystem::path& p) {
        gchar* uri = g_filename_to_uri(p.c_str(), nullptr, nullptr);
        std::string out = uri;
        g_free(uri);
        return out;
    }
    PrivateBus bus_;
    TempDir dir_;
    DesktopFilePicker::Options options_;
};

TEST_F(PortalTest, ChosenFileIsReadAndTheRequestAsksForOneTextFile) {
    {
        std::ofstream out(dir_ / "la volpe e l'uva.txt", std::ios::binary);
        // The byte order mark and the CRLF are there to show that a file from the portal goes
        // through the same decoding as others: both are gone from the expected text.
        out << "\xEF\xBB\xBFLa volpe\r\nsaltava.";
    }
    FakePortal portal(bus_.address(), 0, uri_of(dir_ / "la volpe e l'uva.txt"));
    PickedText picked = DesktopFilePicker(options_).pick_text_file("Scegli un brano").get();
    EXPECT_EQ(picked.status, PickStatus::Picked) << picked.detail;
    EXPECT_EQ(picked.text, "La volpe\nsaltava.");
    EXPECT_EQ(picked.path, dir_ / "la volpe e l'uva.txt");
    EXPECT_EQ(portal.title(), "Scegli un brano");
    EXPECT_EQ(portal.filters(), "[('File di testo', [(1, 'text/*')])]");
    EXPECT_FALSE(portal.multiple());
}

TEST_F(PortalTest, EachPortalAnswer) {
    struct Case {
        const char* what;
        guint32 response;
        bool with_file;
        PickStatus expected;
    };
    {
        std::ofstream out(dir_ / "enorme.txt");
        out << std::string(kMaxTextFileBytes + 1, 'a');
    }
    // Response 1 is final and no dialog is tried, while 2 falls through to the dialog program,
    // which is absent here.
    const Case cases[] = {
        {"cancelled by the person", 1, false, PickStatus::Cancelled},
        // The portal failed and no dialog program exists either.
        {"the portal could not show a chooser", 2, false, PickStatus::Unavailable},
        {"success without a file", 0, false, PickStatus::Unavailable},
        {"a file over the limit", 0, true, PickStatus::TooLarge},
    };
    for (const auto& c : cases) {
        // Each case gets its own portal. The previous one has closed its connection by the end of
        // its turn, which frees the bus name for this one.
        FakePortal portal(bus_.address(), c.response, c.with_file ? uri_of(dir_ / "enorme.txt") : "");
        EXPECT_EQ(DesktopFilePicker::pick_now(options_, "t").status, c.expected) << c.what;
    }
}

TEST_F(PortalTest, ABusWithoutAPortalFallsBackToTheDialog) {
    {
        // The inner block closes both streams before the script is run; Linux refuses to execute a
        // file that is still open for writing.
        std::ofstream out(dir_ / "brano.txt");
        out << "dal dialogo";
        std::ofstream script(dir_ / "dialogo");
        script << "#!/bin/sh\nprintf '%s\\n' '" << (dir_ / "brano.txt").string() << "'\n";
    }
    ::chmod((dir_ / "dialogo").c_str(), 0755);
    options_.zenity = (dir_ / "dialogo").string();
    PickedText picked = DesktopFilePicker::pick_now(options_, "t");
    EXPECT_EQ(picked.status, PickStatus::Picked);
    EXPECT_EQ(picked.text, "dal dialogo");
}

} // namespace
} // namespace nubio
