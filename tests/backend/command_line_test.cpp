// The nubio-backend executable as scripts/run.sh uses it.
#include "shell/platform/curl_http_client.h"
#include "shell/platform/json.h"
#include "shell/platform/rest_client.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace nubio {
namespace {

// Runs the built nubio-backend executable as a child process and checks its exit codes, error
// output, HTTP answers and file modes. SetUp makes a temporary folder per test, shell commands
// fill the database in it, and serve() starts the server on that same file and keeps its pid in
// server_. TearDown stops the server that server_ still names, so a test that stops it itself must
// set server_ back to -1.
class CommandLine : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the final name over the XXXXXX, so it needs a writable string of our own.
        std::string pattern = (std::filesystem::temp_directory_path() / "nubio-cli-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
        db_ = (dir_ / "db.sqlite").string();
    }
    void TearDown() override {
        // The guard matters: kill with -1 would signal every process the user may reach. Waiting
        // for the exit comes before the folder is removed, so the server no longer has files open
        // in it.
        if (server_ > 0) {
            ::kill(server_, SIGTERM);
            ::waitpid(server_, nullptr, 0);
        }
        std::filesystem::remove_all(dir_);
    }

    // system() gives a wait status, from which the exit code is taken. In a pipeline that is the
    // code of the last command, so the executable's and not printf's.
    int run(const std::string& command) { return WEXITSTATUS(std::system(command.c_str())); }

    // Starts "serve --port 0" and reads the port it prints.
    int serve() {
        int out[2];
        if (::pipe(out) != 0) {
            return 0;
        }
        server_ = ::fork();
        if (server_ == 0) {
            ::dup2(out[1], 1);
            ::close(out[0]);
            ::execl(NUBIO_BACKEND_EXE, NUBIO_BACKEND_EXE, "serve", "--db", db_.c_str(), "--port", "0",
                    "--session-ttl", "60", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        // The parent has closed its copy of the write end, so a child that dies before printing
        // ends the stream and the scan fails instead of waiting forever. The port is then 0, which
        // callers assert against. A port above 0 means the server has already announced itself.
        FILE* in = ::fdopen(out[0], "r");
        int port = 0;
        if (std::fscanf(in, "listening on %d", &port) != 1) {
            port = 0;
        }
        std::fclose(in);
        return port;
    }

    // Runs "serve" (as the unprivileged user "nobody" when asked) and gives its exit code and error output;
    // -1 when it was still serving after three seconds.
    int serve_and_exit(bool as_nobody, std::string& errors) {
        int err[2];
        if (::pipe(err) != 0) {
            return -2;
        }
        // In the child, exec returns only on failure. _exit then leaves without running the exit
        // handlers or flushing the buffers copied from the test process.
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(err[1], 2);
            ::close(err[0]);
            // The group goes first: once setuid has given up root, the process may no longer
            // change its group.
            if (as_nobody && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
                ::_exit(126);
            }
            ::execl(NUBIO_BACKEND_EXE, NUBIO_BACKEND_EXE, "serve", "--db", db_.c_str(), "--port", "0",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(err[1]);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        int status = 0;
        // WNOHANG makes waitpid answer 0 while the child runs, so the loop polls every 10 ms until
        // it exits or the deadline passes.
        while (::waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > until) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
                ::close(err[0]);
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        char buffer[4096];
        ssize_t n = 0;
        // Read only after the exit, which suits short messages that fit in the pipe's buffer. With
        // the write ends closed, read gives 0 at the end instead of blocking.
        while ((n = ::read(err[0], buffer, sizeof buffer)) > 0) {
            errors.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(err[0]);
        // The negative results cannot be mistaken for exit codes: -2 is a failed pipe, -3 a child
        // ended by a signal.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
    }

    static unsigned mode_of(const std::filesystem::path& p) {
        struct stat st {};
        // Keeps the permission bits and drops the file type. 0xFFFF is no possible result of the
        // mask, so a missing file fails the comparison with any expected mode.
        return ::stat(p.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0xFFFF;
    }

    std::filesystem::path dir_;
    std::string db_;
    pid_t server_ = -1;
};

TEST_F(CommandLine, AddTeacherReadsThePasswordFromStdinThenServeLogsItIn) {
    const std::string exe = NUBIO_BACKEND_EXE;
    ASSERT_EQ(run("printf 'Segreta uno\\n' | " + exe + " add-teacher --db " + db_ +
                  " --email demo@nubio.local --first-name Maria --last-name Rossi >/dev/null"),
              0);
    EXPECT_NE(run("printf '' | " + exe + " add-teacher --db " + db_ +
                  " --email x@nubio.local --first-name A --last-name B 2>/dev/null"),
              0)
        << "an empty password is refused";
    // printf turns the octal escapes into five è, 10 bytes in all, so a limit counted in bytes
    // would let them through.
    for (const char* short_one :
         {"corta", "123456789", "\\303\\250\\303\\250\\303\\250\\303\\250\\303\\250"}) {
        EXPECT_EQ(run("printf '" + std::string(short_one) + "\\n' | " + exe + " add-teacher --db " + db_ +
                      " --email x@nubio.local --first-name A --last-name B 2>/dev/null"),
                  2)
            << short_one << ": fewer than 10 characters (five two-byte letters are five)";
    }
    // The inner printf puts a real tab in the name. The password is long enough, so the name is
    // what gets refused.
    EXPECT_NE(run("printf 'Password lunga\\n' | " + exe + " add-teacher --db " + db_ +
                  " --email x@nubio.local --first-name \"$(printf 'A\\tB')\" --last-name B 2>/dev/null"),
              0)
        << "a control character in a name";
    EXPECT_NE(run("printf 'Altra password\\n' | " + exe + " add-teacher --db " + db_ +
                  " --email DEMO@nubio.local --first-name Eva --last-name Neri 2>/dev/null"),
              0)
        << "an existing teacher keeps its password unless --replace is given";
    EXPECT_EQ(run("printf 'Segreta due\\n' | " + exe + " add-teacher --db " + db_ +
                  " --email demo@nubio.local --first-name Maria --last-name Rossi --replace >/dev/null"),
              0);
    // 99999 is above 65535, the highest TCP port.
    EXPECT_NE(run(exe + " serve --db " + db_ + " --port 99999 2>/dev/null"), 0);
    EXPECT_NE(run(exe + " frobnicate 2>/dev/null"), 0);

    const int port = serve();
    ASSERT_GT(port, 0);
    CurlHttpClient http;
    RestClient rest("http://127.0.0.1:" + std::to_string(port));
    // The old password failing and the new one working shows that --replace took effect and that
    // the refused attempt in between changed nothing.
    EXPECT_EQ(http.send(rest.login("demo@nubio.local", "Segreta uno")).status, 401);
    HttpResponse answer = http.send(rest.login("demo@nubio.local", "Segreta due"));
    ASSERT_EQ(answer.status, 200) << answer.body;
    EXPECT_EQ(json_member_text(json_parse_object(answer.body).value(), {"op", "firstName"}).value(), "Maria");
    EXPECT_EQ(http.send(http_get(rest.url("/"))).status, 200);

    ASSERT_EQ(::kill(server_, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(server_, &status, 0), server_);
    // The pid has been reaped and the system may reuse it, so TearDown must not signal it.
    server_ = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "SIGTERM stops the server cleanly";
}

TEST_F(CommandLine, TheDatabaseItsJournalsAndNewFoldersAreForTheOwnerOnly) {
    // With no umask to help, only the back end's own modes keep the files private.
    const mode_t old_umask = ::umask(0);
    // Neither folder exists yet, so add-teacher has to create both. They lie under dir_, so
    // TearDown still removes them.
    const std::filesystem::path fresh = dir_ / "nuova" / "cartella";
    db_ = (fresh / "db.sqlite").string();
    const std::string exe = NUBIO_BACKEND_EXE;
    ASSERT_EQ(run("printf 'password lunga\\n' | " + exe + " add-teacher --db " + db_ +
                  " --email m@nubio.local --first-name M --last-name R >/dev/null"),
              0);
    // Children inherit the umask, so the server has to start before the old one is restored.
    const int port = serve();
    ::umask(old_umask);
    ASSERT_GT(port, 0);
    CurlHttpClient http;
    RestClient rest("http://127.0.0.1:" + std::to_string(port));
    ASSERT_EQ(http.send(rest.login("m@nubio.local", "password lunga")).status, 200);
    EXPECT_EQ(mode_of(dir_ / "nuova"), 0700u);
    EXPECT_EQ(mode_of(fresh), 0700u);
    // Checked while the server runs, because SQLite normally deletes the -wal and -shm files when
    // the last connection closes.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        EXPECT_EQ(mode_of(db_ + suffix), 0600u) << "db.sqlite" << suffix;
    }
    ::kill(server_, SIGTERM);
    ::waitpid(server_, nullptr, 0);
    server_ = -1;

    // A database made readable by others before is closed again at the next start.
    ASSERT_EQ(::chmod(db_.c_str(), 0644), 0);
    ASSERT_GT(serve(), 0);
    EXPECT_EQ(mode_of(db_), 0600u);
}

TEST_F(CommandLine, ADatabaseThatCannotBeWrittenIsRefusedAtStartWithAClearMessage) {
    const std::string exe = NUBIO_BACKEND_EXE;
    ASSERT_EQ(run("printf 'password lunga\\n' | " + exe + " add-teacher --db " + db_ +
                  " --email m@nubio.local --first-name M --last-name R >/dev/null"),
              0);
    // Root writes any file, so as root the server runs as "nobody" on files it may only read.
    const bool root = ::geteuid() == 0;
    struct Case {
        const char* what;
        unsigned folder_mode, file_mode;
        const char* told;
    };
    // An ordinary user is held by the owner bits (0400, 0500), "nobody" by the bits for others
    // (0644, 0755). In the second row the file itself is writable, but SQLite must also create its
    // journals beside it, which the folder forbids.
    const Case cases[] = {
        {"a read-only file", root ? 0755u : 0700u, root ? 0644u : 0400u, "the file is read-only"},
        {"a read-only folder", root ? 0755u : 0500u, root ? 0666u : 0600u, "its folder is read-only"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(::chmod(dir_.c_str(), c.folder_mode), 0);
        ASSERT_EQ(::chmod(db_.c_str(), c.file_mode), 0);
        std::string errors;
        // Exit code 1 is the server's own refusal; -1 here would mean that it went on serving.
        EXPECT_EQ(serve_and_exit(root, errors), 1) << c.what << ": " << errors;
        EXPECT_NE(errors.find("cannot write " + db_), std::string::npos) << c.what << ": " << errors;
        EXPECT_NE(errors.find(c.told), std::string::npos) << c.what << ": " << errors;
    }
    ::chmod(dir_.c_str(), 0700);
    ::chmod(db_.c_str(), 0600);
}

} // namespace
} // namespace nubio
