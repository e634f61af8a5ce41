/*
 * Checks how the app decides that its back end can be reached. LinuxReachability combines a
 * network report, passed in as a callback, with a GET through the HTTP client, and
 * is_loopback_url() decides whether that report matters. FakeReachability stands in for it with
 * results set by the test.
 */
#include "shell/platform/fake_http_client.h"
#include "shell/platform/reachability.h"

#include <gtest/gtest.h>

namespace nubio {
namespace {

using namespace std::chrono_literals;

// Takes the future by value because get() uses it up. The bounded wait records a failure when a
// probe is slow.
bool wait(std::future<bool> f) {
    EXPECT_EQ(f.wait_for(2s), std::future_status::ready);
    return f.get();
}

TEST(Reachability, LoopbackAddresses) {
    struct Case {
        const char* url;
        bool loopback;
    };
    // The host has to match as a whole: 127.0.0.1.example.org is an ordinary name, and 127.0.0
    // lacks a part. The full 127 range counts, and a user part before the @ is skipped.
    const Case cases[] = {{"http://127.0.0.1:8765/", true},
                          {"http://localhost/", true},
                          {"http://[::1]:80/", true},
                          {"http://127.9.9.9", true},
                          {"https://edu.example/", false},
                          {"http://user@127.0.0.1/", true},
                          {"http://128.0.0.1/", false},
                          {"http://localhost.example/", false},
                          {"http://127.0.0.1.example.org/", false},
                          {"http://127.example.org/", false},
                          {"http://127.0.0/", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(is_loopback_url(c.url), c.loopback) << c.url;
    }
}

TEST(Reachability, ProbeNeedsTheNetworkReportAndAnAnswerBelow400) {
    struct Case {
        const char* url;
        bool network;
        HttpResponse answer;
        bool reachable;
        size_t requests;
    };
    // Without a network the probe answers false and sends nothing, except for a loopback address,
    // which needs no network. A 301 counts as reachable because the server did answer; 404 and 503
    // do not.
    const Case cases[] = {
        {"https://edu.example/", false, HttpResponse::answer(200), false, 0},
        {"https://edu.example/", true, HttpResponse::answer(200), true, 1},
        {"https://edu.example/", true, HttpResponse::answer(301), true, 1},
        {"https://edu.example/", true, HttpResponse::answer(404), false, 1},
        {"https://edu.example/", true, HttpResponse::answer(503), false, 1},
        {"https://edu.example/", true, HttpResponse::fail(HttpFailure::Timeout, "t"), false, 1},
        {"http://127.0.0.1:8765/", false, HttpResponse::answer(200), true, 1},
    };
    for (const auto& c : cases) {
        FakeHttpClient http;
        http.queue(c.answer);
        LinuxReachability probe(http, c.url, [&] { return c.network; });
        EXPECT_EQ(wait(probe.probe()), c.reachable) << c.url << " " << c.answer.status;
        ASSERT_EQ(http.requests().size(), c.requests);
        // With no request recorded there is no element 0 to look at.
        if (c.requests) {
            EXPECT_EQ(http.requests()[0].method, HttpMethod::Get);
            EXPECT_EQ(http.requests()[0].url, c.url);
            EXPECT_FALSE(http.requests()[0].body);
        }
    }
}

TEST(Reachability, FakeAnswersWhatTheTestSets) {
    // The fake starts out reachable. The probe result and the network report are set separately,
    // and the counter covers both probes.
    FakeReachability fake;
    EXPECT_TRUE(wait(fake.probe()));
    fake.set_result(false);
    fake.set_network(false);
    EXPECT_FALSE(wait(fake.probe()));
    EXPECT_FALSE(fake.network_available());
    EXPECT_EQ(fake.probes(), 2);
}

} // namespace
} // namespace nubio
