#include "shell/platform/log.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace nubio {
namespace {

TEST(RedactLine, MasksSecretMembersFieldsAndKnownValues) {
    const std::vector<std::string> secrets = {"S3greta\"x", "deadbeef", "deadbeefuser7"};
    struct Case {
        const char* line;
        const char* redacted;
    };
    const Case cases[] = {
        {R"(body {"mail":"a@b.it","password":"pa\"ss"})", R"(body {"mail":"a@b.it","password":"***"})"},
        {R"({"token" : "abc123", "op":{"id":7}})", R"({"token" : "***", "op":{"id":7}})"},
        {R"({"passwordUtente":"x","Token":12})", R"({"passwordUtente":"***","Token":***})"},
        {R"(wrapped "{\"token\":\"abc\",\"a\":1}")", R"(wrapped "{\"token\":\"***\",\"a\":1}")"},
        {"form password=abc&user=x token=zz", "form password=***&user=x token=***"},
        {"authorization: deadbeefuser7", "authorization: ***"},
        {"answer token deadbeef seen", "answer token *** seen"},
        {R"(escaped "S3greta\"x" here)", R"(escaped "***" here)"},
        {"POST /rua/edu/token/esercizio 201", "POST /rua/edu/token/esercizio 201"},
        {"nothing to hide", "nothing to hide"},
        {R"({"password":)", R"({"password":)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(redact_line(c.line, secrets), c.redacted) << c.line;
    }
}

TEST(Log, StoredTokenAndItsTokenPartNeverReachTheSink) {
    MemoryLog log;
    const std::string login_token = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
    log.add_secret(login_token + "user42");
    log.write("GET /rua/user/42 authorization=" + login_token + "user42");
    log.write("login answer " + login_token);
    log.write("engine: " + login_token.substr(0, 64));
    EXPECT_EQ(log.text().find(login_token), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("/rua/user/42"), std::string::npos);
    EXPECT_EQ(log.format("x " + login_token), "x ***");
}

TEST(FileLog, WritesRedactedLinesToAPrivateFile) {
    testing::TempDir dir;
    const auto file = dir / "state/nubio.log";
    {
        FileLog log(file, /*to_stderr=*/false);
        log.write(R"(POST {"mail":"a@b.it","password":"Segreta"})");
    }
    std::ifstream in(file);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(text.find(R"("password":"***")"), std::string::npos) << text;
    EXPECT_EQ(text.find("Segreta"), std::string::npos);
    struct stat st {};
    ::stat(file.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

} // namespace
} // namespace nubio
