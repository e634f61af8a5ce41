#pragma once

#include "shell/platform/http_client.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace nubio {

// Builds the app's back-end requests: the configured base + path, and the headers in the order each family
// sends them. Every request refuses redirects (it carries a password or a token, which must not follow a
// redirect to another host). It only builds requests; running them is HttpClient's job.
class RestClient {
  public:
    // The logout blocks the main loop: a back end that hangs may hold it this long, and no longer.
    static constexpr std::chrono::milliseconds kLogoutTimeout{5'000};

    explicit RestClient(std::string base_url);

    // Why an address cannot be the back end's base (only https, or plain http to this machine's loopback
    // address); nothing when it can.
    static std::optional<std::string> base_problem(std::string_view url);

    // The base address (without a trailing slash).
    const std::string& base() const { return base_; }
    // base + path.
    std::string url(std::string_view path) const;

    // Login: POST "/rua/session/loginNubio", {"mail", "password"}, "Content-Type" only.
    HttpRequest login(std::string_view mail, std::string_view password) const;
    // Logout: POST "/rua/session/logout", {"token"}, "Content-Type" only; time-out kLogoutTimeout.
    HttpRequest logout(std::string_view stored_token) const;
    // Password reset: GET "/rua/forgotten-password-zpw/" + the e-mail as one encoded segment, "Content-Type".
    HttpRequest password_reset(std::string_view email) const;

    // An authenticated request: "Content-Type" (only with a body), "x-app-rua" empty, "authorization" token.
    HttpRequest authorized(HttpMethod method, std::string_view path, std::string_view stored_token,
                           std::optional<std::string> json_body = std::nullopt) const;
    // A saved-list request: "Content-Type", "x-app-rua" empty, "authorization" "Bearer " + token; the
    // content type is sent even without a body.
    // The downloads after a login: "authorization" (the stored token), then "x-app-rua" (empty); no body.
    HttpRequest download(std::string_view path, std::string_view stored_token) const;
    HttpRequest saved_list(HttpMethod method, std::string_view path, std::string_view stored_token,
                           std::optional<std::string> json_body = std::nullopt) const;

    // First result step: POST "/rua/edu/" + game + "/esercizio" with the authenticated headers.
    HttpRequest result_record(std::string_view game_word, std::string_view stored_token,
                              std::string json_body) const;
    // Second result step: POST "/rua/edu/" + game + "/dati/" + id + "/new"; its headers come in the order
    // "authorization", "Content-Type", "x-app-rua".
    HttpRequest result_details(std::string_view game_word, std::string_view record_id,
                               std::string_view stored_token, std::string json_body) const;

    // The REST families' success test: the exchange completed with a 2xx status.
    static bool is_success(const HttpResponse& response) { return response.success(); }
    // The stored token: the login answer's token + "user" + the teacher's id.
    static std::string stored_token(std::string_view login_token, std::string_view teacher_id);

  private:
    std::string base_;
};

} // namespace nubio
