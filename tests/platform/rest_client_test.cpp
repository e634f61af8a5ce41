/*
 * Checks the requests RestClient builds, without sending them: method, URL, header order, body,
 * timeout and the refusal of redirects. The same class also decides which base addresses are
 * acceptable, composes the stored token and judges success. The expected values are exact strings,
 * so a change in header order or escaping shows up here.
 */
#include "shell/platform/rest_client.h"

#include <gtest/gtest.h>

namespace nubio {
namespace {

const std::string kToken = "abcuser7";

TEST(RestClient, BuildsEachFamilyWithItsHeadersInOrder) {
    // The base ends in a slash and the paths begin with one; the expected URLs show that they are
    // joined with a single slash.
    RestClient rest("http://127.0.0.1:8765/");
    using H = std::vector<HttpHeader>;
    const H json{{"Content-Type", "application/json"}};
    const H authed{{"x-app-rua", ""}, {"authorization", kToken}};
    // Headers are compared as vectors, so order is part of the expectation. The details request
    // puts authorization first and therefore spells out its own list instead of using this one.
    const H authed_body{{"Content-Type", "application/json"}, {"x-app-rua", ""}, {"authorization", kToken}};
    struct Case {
        const char* name;
        HttpRequest request;
        HttpMethod method;
        const char* url;
        H headers;
    };
    // The address in the reset URL is percent-encoded because it is a path segment: + becomes %2B,
    // the apostrophe %27 and @ %40. Saved lists are the one row that puts "Bearer " before the
    // token.
    const Case cases[] = {
        {"login", rest.login("a@b.it", "pw"), HttpMethod::Post,
         "http://127.0.0.1:8765/rua/session/loginNubio", json},
        {"logout", rest.logout(kToken), HttpMethod::Post, "http://127.0.0.1:8765/rua/session/logout", json},
        {"reset", rest.password_reset("a+b'c@x.it"), HttpMethod::Get,
         "http://127.0.0.1:8765/rua/forgotten-password-zpw/a%2Bb%27c%40x.it", json},
        {"download", rest.authorized(HttpMethod::Get, "/rua/user/7", kToken), HttpMethod::Get,
         "http://127.0.0.1:8765/rua/user/7", authed},
        {"delete", rest.authorized(HttpMethod::Delete, "/rua/user/9", kToken), HttpMethod::Delete,
         "http://127.0.0.1:8765/rua/user/9", authed},
        {"create", rest.authorized(HttpMethod::Post, "/rua/user", kToken, "{}"), HttpMethod::Post,
         "http://127.0.0.1:8765/rua/user", authed_body},
        {"saved lists", rest.saved_list(HttpMethod::Get, "/rua-mobile/liste/9", kToken), HttpMethod::Get,
         "http://127.0.0.1:8765/rua-mobile/liste/9",
         H{{"Content-Type", "application/json"}, {"x-app-rua", ""}, {"authorization", "Bearer " + kToken}}},
        {"record", rest.result_record("ninja", kToken, "{}"), HttpMethod::Post,
         "http://127.0.0.1:8765/rua/edu/ninja/esercizio", authed_body},
        {"details", rest.result_details("ninja", "31", kToken, "[]"), HttpMethod::Post,
         "http://127.0.0.1:8765/rua/edu/ninja/dati/31/new",
         H{{"authorization", kToken}, {"Content-Type", "application/json"}, {"x-app-rua", ""}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.request.method, c.method) << c.name;
        EXPECT_EQ(c.request.url, c.url) << c.name;
        EXPECT_EQ(c.request.headers, c.headers) << c.name;
        EXPECT_TRUE(c.request.refuse_redirects) << c.name << ": a redirect must not carry credentials away";
        // Only the logout row matches. It carries its own limit of 5000 ms; the others leave the
        // timeout unset.
        if (c.request.url.find("/logout") != std::string::npos) {
            EXPECT_EQ(c.request.timeout, std::chrono::milliseconds(5000))
                << "the blocking logout is held at most 5 s by a hanging back end";
        } else {
            EXPECT_FALSE(c.request.timeout) << c.name << ": the client's bounded default applies";
        }
    }
    // These requests have no body at all, which is different from an empty one.
    EXPECT_FALSE(rest.password_reset("a@b.it").body);
    EXPECT_FALSE(rest.authorized(HttpMethod::Get, "/rua/user/7", kToken).body);
}

TEST(RestClient, TheBackEndIsHttpsUnlessItIsOnThisMachine) {
    struct Case {
        const char* url;
        bool usable;
    };
    const Case cases[] = {
        {"https://backend.example", true},
        {"https://10.0.0.2:9000/", true},
        {"http://127.0.0.1:8765", true},
        {"http://localhost:8765", true},
        {"http://[::1]:8765", true},
        {"http://backend.example", false},
        {"http://10.0.0.2:9000/", false},
        {"http://127.0.0.1.example.org/", false},
        {"ftp://127.0.0.1/", false},
        {"https://", false},
        {"", false},
        {"HTTP://backend.example", false},
    };
    // base_problem() describes what is wrong, so a result that tests false means the address is
    // usable.
    for (const auto& c : cases) {
        EXPECT_EQ(!RestClient::base_problem(c.url), c.usable) << c.url;
    }
}

TEST(RestClient, BodiesAreEscapedJsonInTheirOrder) {
    RestClient rest("http://h");
    // Quotes and backslashes typed by the user must not end the JSON string early: the password
    // p\w"d is written as p\\w\"d.
    EXPECT_EQ(*rest.login("a\"b@x.it", "p\\w\"d").body, R"({"mail":"a\"b@x.it","password":"p\\w\"d"})");
    EXPECT_EQ(*rest.logout("to\"kuser1").body, R"({"token":"to\"kuser1"})");
}

TEST(RestClient, StoredTokenAndSuccessTest) {
    // The stored form is the login token, the word user and the user id in one string, the same
    // shape as kToken above.
    EXPECT_EQ(RestClient::stored_token("f00d", "12"), "f00duser12");
    struct Case {
        HttpResponse response;
        bool success;
        bool below_400;
    };
    // The two tests part at 302: it is below 400 but not a success. A request that failed passes
    // neither, so a missing status is not taken for a low one.
    const Case cases[] = {{HttpResponse::answer(200), true, true},
                          {HttpResponse::answer(204), true, true},
                          {HttpResponse::answer(302), false, true},
                          {HttpResponse::answer(401), false, false},
                          {HttpResponse::answer(502), false, false},
                          {HttpResponse::fail(HttpFailure::Timeout, "t"), false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(RestClient::is_success(c.response), c.success) << c.response.status;
        EXPECT_EQ(c.response.below_400(), c.below_400) << c.response.status;
    }
}

} // namespace
} // namespace nubio
