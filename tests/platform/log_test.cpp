/*
 * Checks what may end up in a log. redact_line() masks secrets inside one line, MemoryLog and
 * FileLog apply such masking to what they write, and loggable_body() reduces a JSON body to its
 * shape. Secrets are registered with add_secret() before the lines that contain them are written.
 * The FileLog tests also check the permissions of the file and its folder.
 */
#include "shell/platform/log.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace nubio {
namespace {

TEST(RedactLine, MasksSecretMembersFieldsAndKnownValues) {
    // The first secret contains a quote, so in JSON text it appears with a backslash and must be
    // found in that form. The second is the start of the third: masking the short one first would
    // leave "***user7" behind.
    const std::vector<std::string> secrets = {"S3greta\"x", "deadbeef", "deadbeefuser7"};
    struct Case {
        const char* line;
        const char* redacted;
    };
    // Member names match regardless of case and with a suffix, as in passwordUtente. A masked
    // string keeps its quotes, an escaped quote does not end it, and a bare number becomes a bare
    // ***. The word token in a path or in prose is left alone, and a line cut off before its value
    // is unchanged.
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
    // Only the combined form is registered, yet the 64 characters before "user42" must be masked
    // on their own as well, because a login answer carries them without the suffix.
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
    // The state folder does not exist yet; FileLog has to create it.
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
    // st_mode also holds the file type, so the mask keeps just the permission bits.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ::stat(file.parent_path().c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << "the state folder is the owner's alone";
}

TEST(FileLog, AStateFolderMadeOpenBeforeIsClosedAgain) {
    testing::TempDir dir;
    const auto folder = dir / "state";
    // The modes are set with chmod afterwards because those given at creation are filtered by the
    // umask. Opening the log must then tighten both the existing folder and the existing file.
    std::filesystem::create_directories(folder);
    ::chmod(folder.c_str(), 0755);
    { std::ofstream(folder / "nubio.log") << "old line\n"; }
    ::chmod((folder / "nubio.log").c_str(), 0644);
    FileLog log(folder / "nubio.log", /*to_stderr=*/false);
    struct stat st {};
    ::stat(folder.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ::stat((folder / "nubio.log").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(LoggableBody, KeepsTheShapeAndMemberNamesAndReplacesEveryTextByItsLength) {
    struct Case {
        const char* body;
        const char* logged;
    };
    // Lengths inside valid JSON count characters: Niccolò is 7, although it takes 8 bytes. A body
    // that does not parse is replaced whole by its byte count, so the truncated object yields <16
    // bytes>. Numbers, booleans and null stay readable.
    const Case cases[] = {
        {R"({"firstName":"Niccolò","lastName":"Rossi","gender":"False","birthDate":"2015-03-04"})",
         R"({"firstName": <7 chars>, "lastName": <5 chars>, "gender": <5 chars>, "birthDate": <10 chars>})"},
        {R"({"operator_id":"3","scuola":"Dante","users":[12,13]})",
         R"({"operator_id": <1 chars>, "scuola": <5 chars>, "users": [12, 13]})"},
        {R"({"apps":[{"id":5,"firstName":"Sara","Class_Users":[]}]})",
         R"({"apps": [{"id": 5, "firstName": <4 chars>, "Class_Users": []}]})"},
        {R"({"detail":"Not found"})", R"({"detail": <9 chars>})"},
        {R"([true,null,1.5,"x"])", R"([true, null, 1.5, <1 chars>])"},
        {"Invalid password", "<16 bytes>"},
        {"", "<0 bytes>"},
        {R"({"nome":"Bambino)", "<16 bytes>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(loggable_body(c.body), c.logged) << c.body;
    }
    std::string lunga = "[";
    for (int i = 0; i < 200; ++i) {
        lunga += std::string(i ? "," : "") + R"({"firstName":"Anna"})";
    }
    lunga += "]";
    // The limit applies to the output: 100 bytes are kept and "..." is added, which makes 103.
    // Texts are replaced before the cut, so no name shows up in the part that is kept.
    const std::string logged = loggable_body(lunga, 100);
    EXPECT_EQ(logged.size(), 103u);
    EXPECT_EQ(logged.substr(100), "...");
    EXPECT_EQ(logged.find("Anna"), std::string::npos);
}

} // namespace
} // namespace nubio
