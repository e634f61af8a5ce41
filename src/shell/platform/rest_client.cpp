/*
 * Turns back-end operations into ready HttpRequest values without sending anything. Each public
 * request method joins the base address and a path, chooses its headers and body, and passes them
 * to build(), which adds the settings common to all. The token forms differ between methods:
 * logout() puts the token in the JSON body, saved_list() sends it as a bearer token, and the
 * others that take one send it bare. The constructor does not check its address, so base_problem()
 * has to be asked separately.
 */
#include "shell/platform/rest_client.h"

#include "shell/platform/json.h"
#include "shell/platform/reachability.h"
#include "shell/platform/text.h"

namespace nubio {

namespace {

const HttpHeader kJsonType{"Content-Type", "application/json"};
// Sent with an empty value; the header's presence is all it carries.
const HttpHeader kAppHeader{"x-app-rua", ""};

// Every request method ends here, so the redirect refusal set below covers them all.
HttpRequest build(HttpMethod method, std::string url, std::optional<std::string> body,
                  std::vector<HttpHeader> headers) {
    HttpRequest r;
    r.method = method;
    r.url = std::move(url);
    r.body = std::move(body);
    r.headers = std::move(headers);
    r.refuse_redirects = true;
    return r;
}

} // namespace

std::optional<std::string> RestClient::base_problem(std::string_view url) {
    if (url.rfind("https://", 0) == 0 && url.size() > 8) {
        return std::nullopt;
    }
    if (url.rfind("http://", 0) == 0 && is_loopback_url(url)) {
        return std::nullopt;
    }
    return "the back end must be an https address (plain http only to 127.0.0.1, ::1 or localhost), not \"" +
           std::string(url) + "\"";
}

RestClient::RestClient(std::string base_url) : base_(std::move(base_url)) {
    while (!base_.empty() && base_.back() == '/') {
        base_.pop_back();
    }
}

// Nothing is inserted between the two, so the path must bring its own leading slash.
std::string RestClient::url(std::string_view path) const {
    return base_ + std::string(path);
}

HttpRequest RestClient::login(std::string_view mail, std::string_view password) const {
    std::string body = JsonObjectWriter().text("mail", mail).text("password", password).str();
    return build(HttpMethod::Post, url("/rua/session/loginNubio"), std::move(body), {kJsonType});
}

HttpRequest RestClient::logout(std::string_view stored_token) const {
    std::string body = JsonObjectWriter().text("token", stored_token).str();
    HttpRequest r = build(HttpMethod::Post, url("/rua/session/logout"), std::move(body), {kJsonType});
    r.timeout = kLogoutTimeout;
    return r;
}

HttpRequest RestClient::password_reset(std::string_view email) const {
    // The e-mail is encoded because it becomes part of the path itself, not of a query or body.
    return build(HttpMethod::Get, url("/rua/forgotten-password-zpw/" + percent_encode_segment(email)),
                 std::nullopt, {kJsonType});
}

HttpRequest RestClient::authorized(HttpMethod method, std::string_view path, std::string_view stored_token,
                                   std::optional<std::string> json_body) const {
    std::vector<HttpHeader> headers;
    // Tested before the body is moved into build() below; a request without a body declares no
    // content type.
    if (json_body) {
        headers.push_back(kJsonType);
    }
    headers.push_back(kAppHeader);
    // The token goes out bare here; a caller that needs the "Bearer " prefix must use
    // saved_list().
    headers.push_back({"authorization", std::string(stored_token)});
    return build(method, url(path), std::move(json_body), std::move(headers));
}

HttpRequest RestClient::download(std::string_view path, std::string_view stored_token) const {
    // The token comes first here, whereas authorized() puts it last, so the two are not
    // interchangeable where header order matters.
    return build(HttpMethod::Get, url(path), std::nullopt,
                 {{"authorization", std::string(stored_token)}, kAppHeader});
}

HttpRequest RestClient::saved_list(HttpMethod method, std::string_view path, std::string_view stored_token,
                                   std::optional<std::string> json_body) const {
    return build(method, url(path), std::move(json_body),
                 {kJsonType, kAppHeader, {"authorization", "Bearer " + std::string(stored_token)}});
}

HttpRequest RestClient::result_record(std::string_view game_word, std::string_view stored_token,
                                      std::string json_body) const {
    // The game word enters the path unencoded, so callers must pass one that is already valid in a
    // URL.
    return build(HttpMethod::Post, url("/rua/edu/" + std::string(game_word) + "/esercizio"),
                 std::move(json_body), {kJsonType, kAppHeader, {"authorization", std::string(stored_token)}});
}

HttpRequest RestClient::result_details(std::string_view game_word, std::string_view record_id,
                                       std::string_view stored_token, std::string json_body) const {
    // Word "memo" and record "42" give "/rua/edu/memo/dati/42/new". Only the record id is encoded;
    // the word is used as given.
    std::string path =
        "/rua/edu/" + std::string(game_word) + "/dati/" + percent_encode_segment(record_id) + "/new";
    return build(HttpMethod::Post, url(path), std::move(json_body),
                 {{"authorization", std::string(stored_token)}, kJsonType, kAppHeader});
}

// Token "abc" and teacher "17" give "abcuser17". The request methods expect this joined form as
// their stored_token and do not build it themselves.
std::string RestClient::stored_token(std::string_view login_token, std::string_view teacher_id) {
    return std::string(login_token) + "user" + std::string(teacher_id);
}

} // namespace nubio
