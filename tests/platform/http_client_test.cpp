/*
 * Drives a CurlHttpClient against a RawServer on the loopback interface, so the assertions see the
 * bytes that were really sent and the client faces real timeouts, refusals and redirects. A test
 * starts its server first because the port is known only then, builds a request around
 * server.url(), sends it and compares the HttpResponse with what the server recorded. RawServer
 * stores a request before it writes the reply, so received() can be read as soon as send() has
 * returned an answer. The last two tests use FakeHttpClient instead and pin down the order in
 * which it picks answers, since other tests build on that.
 */
#include "raw_server.h"
#include "shell/platform/curl_http_client.h"
#include "shell/platform/fake_http_client.h"
#include "shell/platform/rest_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace nubio {
namespace {

using testing::RawServer;
using namespace std::chrono_literals;

// The header lines of a raw request, in order, without the request line.
std::vector<std::string> header_lines(const std::string& raw) {
    std::vector<std::string> lines;
    // The blank line that ends the head bounds the loop. In "GET / HTTP/1.1\r\nA: 1\r\n\r\n" the
    // headers start at 16 and end is 20; the line "A: 1" is taken, at becomes 22 and the loop
    // stops before the body.
    const size_t end = raw.find("\r\n\r\n");
    size_t at = raw.find("\r\n") + 2;
    while (at < end) {
        const size_t next = raw.find("\r\n", at);
        lines.push_back(raw.substr(at, next - at));
        at = next + 2;
    }
    return lines;
}

// libcurl drops a header passed as "Name:" with nothing behind it, so an empty value needs its own
// form to reach the wire. The back-end header x-app-rua depends on that.
TEST(CurlHttpClient, SendsMethodHeadersInOrderEmptyValuesAndBody) {
    RawServer server(RawServer::Mode::Answer);
    CurlHttpClient http;
    HttpRequest request = http_with_body(
        HttpMethod::Patch, server.url("/rua/user/7"), R"({"a":"1"})",
        {{"Content-Type", "application/json"}, {"x-app-rua", ""}, {"authorization", "abcuser1"}});
    HttpResponse answer = http.send(request);
    ASSERT_TRUE(answer.success()) << answer.error;
    EXPECT_EQ(answer.body, "ok");

    ASSERT_EQ(server.received().size(), 1u);
    const std::string raw = server.received()[0];
    EXPECT_EQ(raw.substr(0, raw.find("\r\n")), "PATCH /rua/user/7 HTTP/1.1");
    std::vector<std::string> custom;
    // libcurl adds headers of its own, such as Host, so the test picks out the three it set and
    // compares their relative order, not the full list. rfind(text, 0) == 0 is a prefix test.
    for (const auto& line : header_lines(raw)) {
        if (line.rfind("Content-Type", 0) == 0 || line.rfind("x-app-rua", 0) == 0 ||
            line.rfind("authorization", 0) == 0) {
            custom.push_back(line);
        }
        // RawServer sends no interim reply, so a client that asked for 100-continue would hold its
        // body back until it gave up waiting.
        EXPECT_NE(line.rfind("Expect", 0), 0u) << "no 100-continue handshake";
    }
    EXPECT_EQ(custom, (std::vector<std::string>{"Content-Type: application/json",
                                                "x-app-rua:", "authorization: abcuser1"}));
    EXPECT_EQ(raw.substr(raw.find("\r\n\r\n") + 4), R"({"a":"1"})");
}

// libcurl labels posted data as a form when no Content-Type is given, so the client has to
// suppress that default.
TEST(CurlHttpClient, RawBodyWithoutTypeIsNotLabelledAsForm) {
    RawServer server(RawServer::Mode::Answer);
    CurlHttpClient http;
    ASSERT_TRUE(http.send(http_with_body(HttpMethod::Post, server.url(), "x=1")).success());
    EXPECT_EQ(server.received()[0].find("application/x-www-form-urlencoded"), std::string::npos);
}

TEST(CurlHttpClient, FormPostEncodesFieldsInOrder) {
    RawServer server(RawServer::Mode::Answer);
    CurlHttpClient http;
    ASSERT_TRUE(
        http.send(http_form_post(server.url(), {{"image", "a+b/c="}, {"orientamento", "verticale è"}}))
            .success());
    const std::string raw = server.received()[0];
    EXPECT_NE(raw.find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
    // A bare + would be read back as a space by a form decoder, so it must become %2B. The space
    // is written as %20, and è as its two UTF-8 bytes C3 A8.
    EXPECT_EQ(raw.substr(raw.find("\r\n\r\n") + 4), "image=a%2Bb%2Fc%3D&orientamento=verticale%20%C3%A8");
}

// Runs the blocking and the asynchronous path one after the other against a peer that accepts and
// stays silent. Both must report the same failure, and status stays 0 because no status line
// arrived.
TEST(CurlHttpClient, StalledServerEndsInTimeoutFailure) {
    RawServer server(RawServer::Mode::Stall);
    CurlHttpClient http(HttpTimeouts{200ms, 400ms});
    const auto started = std::chrono::steady_clock::now();
    HttpResponse blocking = http.send(http_get(server.url()));
    auto task = http.start(http_get(server.url()));
    // The bounded wait comes before get(), which would otherwise block for as long as the task
    // hangs.
    ASSERT_EQ(task.wait_for(2s), std::future_status::ready);
    HttpResponse async = task.get();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
    for (const HttpResponse* r : {&blocking, &async}) {
        EXPECT_EQ(r->failure, HttpFailure::Timeout) << r->error;
        EXPECT_FALSE(r->completed());
        EXPECT_FALSE(r->success());
        EXPECT_EQ(r->status, 0);
    }
}

TEST(CurlHttpClient, RequestTimeoutOverridesTheDefault) {
    RawServer server(RawServer::Mode::Stall);
    // The defaults are far above the 2 s bound checked below, so finishing in time shows that the
    // 300 ms of the request took effect.
    CurlHttpClient http(HttpTimeouts{10s, 30s});
    HttpRequest request = http_get(server.url());
    request.timeout = 300ms;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(http.send(request).failure, HttpFailure::Timeout);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
}

TEST(CurlHttpClient, ClosedPortIsAConnectFailureNotAnAnswer) {
    int port = 0;
    {
        RawServer gone(RawServer::Mode::Answer);
        port = std::stoi(gone.url().substr(17));
    }
    CurlHttpClient http;
    HttpResponse r = http.send(http_get("http://127.0.0.1:" + std::to_string(port) + "/"));
    EXPECT_EQ(r.failure, HttpFailure::Connect) << r.error;
    EXPECT_FALSE(r.below_400());
}

TEST(CurlHttpClient, RedirectLimitZeroReturnsTheRedirectItself) {
    RawServer server(RawServer::Mode::Answer,
                     "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/\r\nContent-Length: "
                     "0\r\nConnection: close\r\n\r\n");
    CurlHttpClient http;
    HttpRequest request = http_get(server.url());
    // With a limit of zero the 302 is a completed answer, not a failure. It passes below_400() but
    // not success(), so callers of the two tests see it differently.
    request.max_redirects = 0;
    HttpResponse r = http.send(request);
    EXPECT_TRUE(r.completed()) << r.error;
    EXPECT_EQ(r.status, 302);
    EXPECT_TRUE(r.below_400());
    EXPECT_FALSE(r.success());
}

// Differs from a limit of zero: here the redirect turns into a failure with no usable status. The
// codes are tried one by one because clients treat them differently; 307 and 308 ask for the same
// method and body again, which would resend the password.
TEST(CurlHttpClient, ARefusedRedirectIsAFailureAndNothingReachesTheOtherAddress) {
    for (int status : {301, 302, 303, 307, 308}) {
        // This server must exist before the redirecting one, whose reply contains its address.
        RawServer elsewhere(RawServer::Mode::Answer);
        RawServer redirecting(RawServer::Mode::Answer,
                              "HTTP/1.1 " + std::to_string(status) +
                                  " Moved\r\nLocation: " + elsewhere.url("/steal") +
                                  "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        CurlHttpClient http;
        HttpRequest login = RestClient(redirecting.url("")).login("m@x.it", "segreta");
        login.max_redirects = 10; // refusing wins over any limit
        HttpResponse r = http.send(login);
        EXPECT_EQ(r.failure, HttpFailure::Redirected) << status << " " << r.error;
        EXPECT_FALSE(r.completed()) << status;
        EXPECT_FALSE(r.below_400()) << status << ": not even the login's below-400 test passes";
        EXPECT_TRUE(elsewhere.received().empty()) << status << ": the password went to another address";
    }
}

TEST(CurlHttpClient, AnswersOverTheLimitAreFailures) {
    const std::string big(5000, 'x');
    struct Case {
        const char* what;
        std::string reply;
        std::optional<std::size_t> limit;
        HttpFailure failure;
    };
    // The 5000-byte body is tried against 4999 and 5000, which fixes the limit as inclusive.
    // Without a declared length the client has to count while it reads. The last reply declares 32
    // * 1024 * 1024 + 1 = 33554433 bytes but carries two, so TooLarge can come only from the
    // header, and nullopt leaves the client's default limit in force.
    const Case cases[] = {
        {"declared length over the limit",
         "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\nConnection: close\r\n\r\n" + big, 4999,
         HttpFailure::TooLarge},
        {"no declared length, read until closed", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big, 4999,
         HttpFailure::TooLarge},
        {"exactly the limit", "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\nConnection: close\r\n\r\n" + big,
         5000, HttpFailure::None},
        {"the default limit (32 MiB) refuses a declared 32 MiB + 1",
         "HTTP/1.1 200 OK\r\nContent-Length: 33554433\r\nConnection: close\r\n\r\nxx", std::nullopt,
         HttpFailure::TooLarge},
    };
    for (const auto& c : cases) {
        RawServer server(RawServer::Mode::Answer, c.reply);
        CurlHttpClient http;
        HttpRequest request = http_get(server.url());
        request.max_answer_bytes = c.limit;
        const auto started = std::chrono::steady_clock::now();
        HttpResponse r = http.send(request);
        EXPECT_EQ(r.failure, c.failure) << c.what << ": " << r.error;
        EXPECT_EQ(r.success(), c.failure == HttpFailure::None) << c.what;
        // A body may be present only on success, so a caller cannot mistake a cut-off answer for a
        // whole one.
        EXPECT_TRUE(r.body.empty() || r.success()) << c.what << ": no part of a refused answer is kept";
        EXPECT_LT(std::chrono::steady_clock::now() - started, 2s) << c.what;
    }
}

// libcurl can read file: URLs itself, so the client has to restrict the schemes; otherwise a URL
// could open a local file.
TEST(CurlHttpClient, OnlyHttpAndHttpsAreSpoken) {
    CurlHttpClient http;
    EXPECT_FALSE(http.send(http_get("file:///etc/passwd")).completed());
}

TEST(CurlHttpClient, DestroyingTheClientEndsPendingTasks) {
    RawServer server(RawServer::Mode::Stall);
    // The future is declared outside the inner scope so that it outlives the client whose
    // destructor has to resolve it.
    std::future<HttpResponse> task;
    const auto started = std::chrono::steady_clock::now();
    {
        CurlHttpClient http(HttpTimeouts{10s, 30s}, 1);
        task = http.start(http_get(server.url()));
        // Gives the request time to get under way, so that the destructor meets a running
        // transfer.
        std::this_thread::sleep_for(50ms);
    }
    // A zero wait suffices because the destructor must have resolved the task before it returned.
    // The client's own limits of 10 s and 30 s are well above the 3 s checked below, so a mere
    // timeout would not pass.
    ASSERT_EQ(task.wait_for(0s), std::future_status::ready);
    EXPECT_EQ(task.get().failure, HttpFailure::Cancelled);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
}

TEST(FakeHttpClient, RecordsRequestsAndAnswersRulesThenQueueThenFailure) {
    FakeHttpClient fake;
    // The rule ends in a slash, so it matches /rua/user/1 but not the POST to /rua/user, which
    // differs in method too and takes the queued answer. The rule is tried first: the GET leaves
    // the queue untouched. The third request finds neither and gets a failure, yet it is still
    // recorded.
    fake.on(HttpMethod::Get, "/rua/user/", HttpResponse::answer(200, R"({"apps":[]})"));
    fake.queue(HttpResponse::answer(201, "first"));
    EXPECT_EQ(fake.send(http_get("http://x/rua/user/1")).status, 200);
    EXPECT_EQ(fake.send(http_with_body(HttpMethod::Post, "http://x/rua/user", "{}")).body, "first");
    EXPECT_FALSE(fake.send(http_get("http://x/other")).completed());
    ASSERT_EQ(fake.requests().size(), 3u);
    EXPECT_EQ(fake.requests()[1].body, "{}");
}

TEST(FakeHttpClient, HeldTasksStayPendingUntilReleased) {
    FakeHttpClient fake;
    // Holding lets a test look at the state between start() and the answer. The task counts as
    // pending until release_pending() resolves it and returns how many it let go.
    fake.hold(true);
    fake.queue(HttpResponse::answer(200, "a"));
    auto task = fake.start(http_get("http://x/"));
    EXPECT_EQ(task.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    EXPECT_EQ(fake.pending(), 1);
    EXPECT_EQ(fake.release_pending(), 1);
    EXPECT_EQ(task.get().body, "a");
}

} // namespace
} // namespace nubio
