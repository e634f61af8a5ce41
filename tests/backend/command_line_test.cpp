// The nubio-backend executable as scripts/run.sh uses it.
#include "shell/platform/curl_http_client.h"
#include "shell/platform/json.h"
#include "shell/platform/rest_client.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace nubio {
namespace {

class CommandLine : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "nubio-cli-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
        db_ = (dir_ / "db.sqlite").string();
    }
    void TearDown() override {
        if (server_ > 0) {
            ::kill(server_, SIGTERM);
            ::waitpid(server_, nullptr, 0);
        }
        std::filesystem::remove_all(dir_);
    }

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
        FILE* in = ::fdopen(out[0], "r");
        int port = 0;
        if (std::fscanf(in, "listening on %d", &port) != 1) {
            port = 0;
        }
        std::fclose(in);
        return port;
    }

    std::filesystem::path dir_;
    std::string db_;
    pid_t server_ = -1;
};

TEST_F(CommandLine, AddTeacherReadsThePasswordFromStdinThenServeLogsItIn) {
    const std::string exe = NUBIO_BACKEND_EXE;
    ASSERT_EQ(run("printf 'Segreta 1\\n' | " + exe + " add-teacher --db " + db_ +
                  " --email demo@nubio.local --first-name Maria --last-name Rossi >/dev/null"),
              0);
    EXPECT_NE(run("printf '' | " + exe + " add-teacher --db " + db_ +
                  " --email x@nubio.local --first-name A --last-name B 2>/dev/null"),
              0)
        << "an empty password is refused";
    EXPECT_NE(run(exe + " serve --db " + db_ + " --port 99999 2>/dev/null"), 0);
    EXPECT_NE(run(exe + " frobnicate 2>/dev/null"), 0);

    const int port = serve();
    ASSERT_GT(port, 0);
    CurlHttpClient http;
    RestClient rest("http://127.0.0.1:" + std::to_string(port));
    HttpResponse answer = http.send(rest.login("demo@nubio.local", "Segreta 1"));
    ASSERT_EQ(answer.status, 200) << answer.body;
    EXPECT_EQ(json_member_text(json_parse_object(answer.body).value(), {"op", "firstName"}).value(), "Maria");
    EXPECT_EQ(http.send(http_get(rest.url("/"))).status, 200);

    ASSERT_EQ(::kill(server_, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(server_, &status, 0), server_);
    server_ = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "SIGTERM stops the server cleanly";
}

} // namespace
} // namespace nubio
