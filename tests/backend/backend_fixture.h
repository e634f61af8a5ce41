#pragma once

// A local back end on a free loopback port with a temporary database, reached through the real libcurl
// client and the app's request builder.
#include "backend/local_backend.h"
#include "shell/platform/curl_http_client.h"
#include "shell/platform/json.h"
#include "shell/platform/rest_client.h"

#include <gtest/gtest.h>

#include <atomic>

namespace nubio::testing {

class BackendTest : public ::testing::Test {
  protected:
    BackendTest() : backend_(options()) {}

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(backend_.start(&error)) << error;
        rest_ = std::make_unique<RestClient>(backend_.base_url());
    }

    // A server clock the test moves by hand (declared before the back end, so it exists first).
    backend::LocalBackend::Options options() {
        backend::LocalBackend::Options o;
        o.session_ttl_seconds = 3600;
        o.now = [this] { return clock_.load(); };
        return o;
    }

    std::int64_t now() const { return clock_.load(); }

    // Logs a teacher in and gives the stored token (token + "user" + id).
    std::string login(const std::string& mail, const std::string& password) {
        HttpResponse answer = http_.send(rest_->login(mail, password));
        EXPECT_EQ(answer.status, 200) << answer.body;
        auto json = json_parse_object(answer.body);
        if (!json) {
            return {};
        }
        return RestClient::stored_token(json_member_text(json.value(), "token").value_or(""),
                                        json_member_text(json.value(), {"op", "id"}).value_or(""));
    }

    HttpResponse get(const std::string& path, const std::string& token) {
        return http_.send(rest_->authorized(HttpMethod::Get, path, token));
    }
    HttpResponse send(HttpMethod method, const std::string& path, const std::string& token,
                      const Json& body) {
        return http_.send(rest_->authorized(method, path, token, json_dump(body)));
    }

    // Creates a student and gives its id as text.
    std::string add_student(const std::string& token, const std::string& first, const std::string& last,
                            bool female = false, const std::string& birth = "2015-03-04") {
        Json body = JsonObjectWriter()
                        .text("firstName", first)
                        .text("lastName", last)
                        .flag_as_text("gender", female)
                        .text("birthDate", birth)
                        .json();
        HttpResponse answer = send(HttpMethod::Post, "/rua/user", token, body);
        EXPECT_TRUE(answer.success()) << answer.status << " " << answer.body;
        auto json = json_parse_object(answer.body);
        return json ? json_member_text(json.value(), {"user", "id"}).value_or("") : "";
    }

    std::atomic<std::int64_t> clock_{1'700'000'000};
    backend::LocalBackend backend_;
    CurlHttpClient http_;
    std::unique_ptr<RestClient> rest_;
};

// Two teachers, each logged in: A ("a@scuola.it") and B ("b@scuola.it"), for ownership tests.
class TwoTeachersTest : public BackendTest {
  protected:
    void SetUp() override {
        BackendTest::SetUp();
        a_id_ = std::to_string(backend_.add_teacher("a@scuola.it", "Anna", "Alti", "pw-a"));
        b_id_ = std::to_string(backend_.add_teacher("b@scuola.it", "Bruno", "Bassi", "pw-b"));
        a_ = login("a@scuola.it", "pw-a");
        b_ = login("b@scuola.it", "pw-b");
    }

    // Ids and stored tokens of the two teachers.
    std::string a_id_, b_id_, a_, b_;
};

} // namespace nubio::testing
