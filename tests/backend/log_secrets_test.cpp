/*
 * Runs real logins, downloads and password resets against the back end and then searches the logs
 * for what must not be there. The first test writes whole requests and answers into the app's log,
 * where token and password have to be masked, and checks the back end's own log as well. The
 * second looks at the back end's log alone, which must name the route without the email address in
 * it.
 */
#include "backend_fixture.h"

#include "shell/platform/credential_stores.h"
#include "shell/platform/log.h"
#include "shell/platform/memory_settings.h"
#include "shell/platform/secret_routing_settings.h"

namespace nubio {
namespace {

class LogSecrets : public testing::BackendTest {};

// Writes everything a careless caller could write about a request and its answer.
void log_exchange(Log& log, const HttpRequest& request, const HttpResponse& answer) {
    std::string line = std::string(method_name(request.method)) + " " + request.url;
    for (const auto& h : request.headers) {
        line += " " + h.name + ": " + h.value;
    }
    log.write(line);
    log.write("body " + request.body.value_or(""));
    log.write("answer " + std::to_string(answer.status) + " " + answer.body);
}

TEST_F(LogSecrets, TheLogNeverHoldsTheTokenOrThePassword) {
    // The quote and the backslashes make the password look different inside JSON: Pa"ss\w0rd! is
    // sent as Pa\"ss\\w0rd!, so both spellings are searched for below.
    const std::string password = "Pa\"ss\\w0rd!";
    const std::int64_t id = backend_.add_teacher("m@scuola.it", "Maria", "Rossi", password);
    MemoryLog log;
    MemoryCredentialStore secrets;
    secrets.attach_log(&log);
    MemorySettings plain;
    SecretRoutingSettings settings(plain, secrets);

    HttpRequest login = rest_->login("m@scuola.it", password);
    HttpResponse answer = http_.send(login);
    ASSERT_EQ(answer.status, 200);
    log_exchange(log, login, answer); // before the token is known to the log
    auto json = json_parse_object(answer.body).value();
    const std::string token = json_member_text(json, "token").value();
    const std::string stored = RestClient::stored_token(token, std::to_string(id));
    // The token goes in through the routing settings and the password straight into the credential
    // store, so both ways of saving a secret are used.
    ASSERT_TRUE(settings.set_text("token", stored));
    ASSERT_TRUE(secrets.save(kPasswordKey, password));

    for (const std::string path : {"/rua/user/", "/rua/classe/"}) {
        HttpRequest download =
            rest_->authorized(HttpMethod::Get, path + std::to_string(id), *settings.get_text("token"));
        log_exchange(log, download, http_.send(download));
    }
    // Free text with no header or JSON name beside the secrets, so nothing but their values can
    // give them away.
    log.write("engine: token " + token + " and password " + password);
    HttpRequest logout = rest_->logout(stored);
    log_exchange(log, logout, http_.send(logout));

    const std::string text = log.text();
    EXPECT_EQ(text.find(token), std::string::npos) << text;
    EXPECT_EQ(text.find(password), std::string::npos) << text;
    EXPECT_EQ(text.find("Pa\\\"ss\\\\w0rd!"), std::string::npos) << "nor its escaped form";
    EXPECT_NE(text.find("/rua/user/" + std::to_string(id)), std::string::npos)
        << "the rest of the line stays";
    for (const auto& line : backend_.log_lines()) {
        EXPECT_EQ(line.find(token), std::string::npos) << line;
        EXPECT_EQ(line.find(password), std::string::npos) << line;
    }
    // With an empty log the loop above would pass without checking a line.
    EXPECT_FALSE(backend_.log_lines().empty());
}

TEST_F(LogSecrets, TheBackEndLogsTheRouteNotTheEmailAddress) {
    backend_.add_teacher("maria.rossi@scuola.it", "Maria", "Rossi", "pw");
    // Four ways for an address to reach the back end: a known account, an unknown one, a path
    // without a route, and a login body.
    ASSERT_EQ(http_.send(rest_->password_reset("maria.rossi@scuola.it")).status, 200);
    ASSERT_EQ(http_.send(rest_->password_reset("nessuno@scuola.it")).status, 404);
    ASSERT_EQ(http_.send(http_get(rest_->url("/rua/nothing/luca@scuola.it"))).status, 404);
    ASSERT_EQ(http_.send(rest_->login("maria.rossi@scuola.it", "sbagliata")).status, 401);
    bool reset_logged = false;
    for (const auto& line : backend_.log_lines()) {
        // %40 is the percent-encoded @, so an address copied from the URL as it was sent is caught
        // too.
        for (const char* address : {"maria.rossi", "nessuno", "luca", "%40", "@"}) {
            EXPECT_EQ(line.find(address), std::string::npos) << line;
        }
        // rfind with position 0 tests whether the line starts with this text. The * stands where
        // the address was, and the 404 belongs to the unknown account.
        reset_logged = reset_logged || line.rfind("GET /rua/forgotten-password-zpw/* 404", 0) == 0;
    }
    EXPECT_TRUE(reset_logged);
}

} // namespace
} // namespace nubio
