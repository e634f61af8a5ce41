// What the back end's HTTP side survives: oversized, chunked and header-stuffed requests, slow and idle
// clients, and kept-alive connections.
#include "backend_fixture.h"
#include "raw_client.h"

#include <chrono>
#include <thread>
#include <vector>

namespace nubio {
namespace {

using namespace std::chrono_literals;
using testing::RawClient;

// A back end with short deadlines and few connections, so the tests see them act within a second.
class HttpLimits : public ::testing::Test {
  protected:
    HttpLimits() : backend_(options()) {}

    // Static because the constructor calls it to build backend_, before any member exists.
    static backend::LocalBackend::Options options() {
        backend::LocalBackend::Options o;
        o.configure = [](backend::ServerOptions& s) {
            s.http.request_timeout = 400ms;
            s.http.idle_timeout = 400ms;
            s.http.max_connections = 16;
        };
        return o;
    }

    // The server must be running before rest_ is given its address and the teacher logs in over
    // HTTP. This is done here and not in the constructor because ASSERT_ macros return from the
    // function, which a constructor does not allow.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(backend_.start(&error)) << error;
        rest_ = std::make_unique<RestClient>(backend_.base_url());
        teacher_ = std::to_string(backend_.add_teacher("t@scuola.it", "Tea", "Tini", "pw"));
        auto answer = http_.send(rest_->login("t@scuola.it", "pw"));
        ASSERT_EQ(answer.status, 200) << answer.body;
        token_ = RestClient::stored_token(
            json_member_text(json_parse_object(answer.body).value(), "token").value(), teacher_);
    }

    // One raw exchange: the answer's status (0 when the server closed without one).
    int exchange(const std::string& bytes, std::chrono::milliseconds wait = 2s) {
        // A new connection for each exchange, so a refusal that closes one cannot affect the next
        // case.
        RawClient c(backend_.port());
        c.send(bytes);
        return RawClient::status_of(c.read(wait));
    }

    // The back end still answers a normal request at once.
    void expect_still_serving() {
        const auto started = std::chrono::steady_clock::now();
        EXPECT_TRUE(
            http_.send(rest_->authorized(HttpMethod::Get, "/rua/user/" + teacher_, token_)).success());
        EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
    }

    // Counts the rows in the database itself, not through a route. The lock is held because the
    // server's threads share that database. A failed query makes std::get throw, which fails the
    // test; COUNT(*) gives a row even for an empty table, so at(0) is there.
    std::int64_t students() {
        std::lock_guard lock(backend_.server().state().lock);
        auto rows = backend_.server().state().db.query("SELECT COUNT(*) FROM students");
        return std::get<std::vector<backend::SqlRow>>(rows).at(0).integer(0);
    }

    // Declared first and so destroyed last: the clients below are gone before the server they talk
    // to.
    backend::LocalBackend backend_;
    CurlHttpClient http_;
    std::unique_ptr<RestClient> rest_;
    std::string teacher_, token_;
};

TEST_F(HttpLimits, ChunkedAndOversizedBodiesAreRefusedBeforeBeingRead) {
    // One complete chunk: the size line is hexadecimal, so 10000 announces the 0x10000 (65536)
    // bytes that follow.
    const std::string chunk = "10000\r\n" + std::string(0x10000, 'a') + "\r\n";
    struct Case {
        const char* what;
        std::string head;
        int status;
    };
    // A chunked body has no declared length and gets 411; a declared length over 1024 * 1024 gets
    // 413, with 1048577 as the first value refused. Three of the heads carry no token, so the
    // refusal has to come before any login check.
    const Case cases[] = {
        {"chunked logout, no login needed",
         "POST /rua/session/logout HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n", 411},
        {"chunked student name",
         "POST /rua/user HTTP/1.1\r\nHost: x\r\nauthorization: " + token_ +
             "\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n",
         411},
        {"a declared gigabyte",
         "POST /rua/session/logout HTTP/1.1\r\nHost: x\r\nContent-Length: 1073741824\r\n\r\n", 413},
        {"one byte over the limit",
         "POST /rua/user HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(1024 * 1024 + 1) +
             "\r\n\r\n",
         413},
    };
    for (const auto& c : cases) {
        RawClient client(backend_.port());
        ASSERT_TRUE(client.send(c.head)) << c.what;
        // The refusal comes without the body being sent; what the client sends next is not kept.
        const std::string answer = client.read(2s);
        EXPECT_EQ(RawClient::status_of(answer), c.status) << c.what << ": " << answer;
        // Pushes up to 8 chunks (512 KB) at a server that has already answered. The loop ends
        // early once a send fails, which is expected when the server has closed.
        for (int i = 0; i < 8 && client.send(chunk); ++i) {
        }
        client.read(2s, false);
        EXPECT_TRUE(client.closed_by_server()) << c.what;
    }
    // No student was stored, so the refused requests did not reach the database.
    EXPECT_EQ(students(), 0);
    expect_still_serving();
}

TEST_F(HttpLimits, NamesAndTextsHaveALengthLimit) {
    // Gender and birth date are valid in every call, so a 400 can be put down to the names.
    auto student = [&](const std::string& first, const std::string& last) {
        return http_
            .send(rest_->authorized(HttpMethod::Post, "/rua/user", token_,
                                    JsonObjectWriter()
                                        .text("firstName", first)
                                        .text("lastName", last)
                                        .text("gender", "False")
                                        .text("birthDate", "2015-01-01")
                                        .str()))
            .status;
    };
    // Characters, not bytes: 256 accented letters are 512 bytes and still a valid name.
    std::string accented;
    for (int i = 0; i < 256; ++i) {
        accented += "è";
    }
    EXPECT_EQ(student(accented, "Rossi"), 201);
    // 257 one-byte letters are refused although they take fewer bytes than the 512 accepted above:
    // one character past the limit decides, not the size in bytes.
    EXPECT_EQ(student(std::string(257, 'a'), "Rossi"), 400);
    EXPECT_EQ(student("Anna", std::string(100'000, 'b')), 400);
    EXPECT_EQ(students(), 1);

    // Classes are created through another route, so their texts are tried separately, here with a
    // school name of 300 characters.
    Json klass = JsonObjectWriter()
                     .text("operator_id", teacher_)
                     .text("scuola", std::string(300, 's'))
                     .text("anno", "I")
                     .text("ordinamento", "Primaria")
                     .text("sezione", "A")
                     .value("users", Json::array({1, 2}))
                     .json();
    EXPECT_EQ(http_.send(rest_->authorized(HttpMethod::Post, "/rua/classe/autism", token_, json_dump(klass)))
                  .status,
              400);
}

TEST_F(HttpLimits, HeadsWithTooManyOrTooLongHeadersAreRefused) {
    // Builds a complete head with Host plus the given number of fillers. The fillers are numbered
    // so that no header name repeats.
    auto head_with = [](int lines, std::size_t value_size) {
        std::string head = "GET / HTTP/1.1\r\nHost: x\r\n";
        for (int i = 0; i < lines; ++i) {
            head += "X-Filler-" + std::to_string(i) + ": " + std::string(value_size, 'v') + "\r\n";
        }
        return head + "\r\n";
    };
    struct Case {
        const char* what;
        std::string bytes;
        int status;
    };
    // The first two cases pin the limit: 64 headers pass and 65 do not. The head that never ends
    // has no blank line, so it must be refused for its size while it is still arriving; waiting
    // for its end would run into the 400 ms deadline instead. In the last case the literal is
    // split after \x01 because a following b would be read as another hexadecimal digit of the
    // escape.
    const Case cases[] = {
        {"63 more headers (64 with Host)", head_with(63, 10), 200},
        {"64 more headers", head_with(64, 10), 431},
        {"thousands of headers", head_with(5000, 10), 431},
        {"one header of 20 KB", head_with(1, 20'000), 431},
        {"a head that never ends", "GET / HTTP/1.1\r\n" + std::string(40'000, 'x'), 431},
        {"no request line", "\r\n\r\n", 400},
        {"a folded header", "GET / HTTP/1.1\r\nHost: x\r\n continued\r\n\r\n", 400},
        {"two different lengths", "POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", 400},
        {"a version from the future", "GET / HTTP/2.0\r\n\r\n", 505},
        {"an absolute target", "GET http://x/ HTTP/1.1\r\n\r\n", 400},
        {"a control character", std::string("GET / HTTP/1.1\r\nX: a\x01") + "b\r\n\r\n", 400},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(exchange(c.bytes), c.status) << c.what;
    }
    expect_still_serving();
}

TEST_F(HttpLimits, SlowClientsAreCutOffWithoutHoldingUpOthers) {
    // More trickling clients than the server has handler threads, each sending one header line every
    // 100 ms: they must neither block the others nor stay longer than the request deadline.
    std::vector<std::unique_ptr<RawClient>> slow;
    // Twelve stay below the 16 connections allowed, so there is still room for the normal client
    // and nobody is dropped to make space.
    for (int i = 0; i < 12; ++i) {
        slow.push_back(std::make_unique<RawClient>(backend_.port()));
        slow.back()->send("POST /rua/session/loginNubio HTTP/1.1\r\n");
    }
    const auto started = std::chrono::steady_clock::now();
    // Three rounds of 100 ms keep the slow clients sending for about 300 ms, inside the 400 ms
    // deadline. The deadline has to count from the start of the request: if each new line started
    // it again, a trickling client could stay for as long as it liked.
    for (int round = 0; round < 3; ++round) {
        for (auto& c : slow) {
            c->send("X-Slow-" + std::to_string(round) + ": 1\r\n");
        }
        expect_still_serving();
        std::this_thread::sleep_for(100ms);
    }
    for (auto& c : slow) {
        // The result of this send is not checked, because the server may already have cut the
        // client off; the 408 is read either way.
        c->send("X-Slow-last: 1\r\n");
        const std::string answer = c->read(2s);
        EXPECT_EQ(RawClient::status_of(answer), 408) << answer;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s) << "cut off at the 400 ms deadline";
    expect_still_serving();
}

TEST_F(HttpLimits, IdleConnectionsMakeRoomAndAreClosed) {
    // As many silent connections as the server keeps: a new client still gets in, and the silent ones
    // are closed once their idle time is over.
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < 16; ++i) {
        idle.push_back(std::make_unique<RawClient>(backend_.port()));
        ASSERT_TRUE(idle.back()->connected());
    }
    // Gives the server time to take in the 16 connections, yet stays well below the 400 ms idle
    // time, so they have not expired when the normal request arrives and room has to be made for
    // it.
    std::this_thread::sleep_for(100ms);
    expect_still_serving();
    for (auto& c : idle) {
        c->read(2s, false);
        EXPECT_TRUE(c->closed_by_server());
    }
    // The one connection still allowed leaves room for that of http_.
    EXPECT_LE(backend_.server().connection_count(), 1u);
}

TEST_F(HttpLimits, KeptAliveAndPipelinedRequestsAreAnsweredInOrderWithoutDelay) {
    RawClient c(backend_.port());
    const std::string request = "GET /rua/user/" + teacher_ +
                                " HTTP/1.1\r\nHost: x\r\nauthorization: " + token_ + "\r\nx-app-rua:\r\n\r\n";
    // Twenty requests one after the other on one connection: a delayed acknowledgement of a split answer
    // would add 40 ms to each.
    const auto started = std::chrono::steady_clock::now();
    // Each answer is read completely before the next request goes out, so any delay adds up: 20
    // times 40 ms would be 800 ms, twice the 400 ms allowed below. The teacher has no students,
    // hence the empty list.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(c.send(request));
        const std::string answer = c.read(2s);
        ASSERT_EQ(RawClient::status_of(answer), 200) << i << ": " << answer;
        EXPECT_EQ(RawClient::body_of(answer), R"({"apps":[]})");
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, 400ms);

    // Three at once: three answers, in order, the last one closing.
    ASSERT_TRUE(c.send(
        "GET / HTTP/1.1\r\n\r\nGET /nothing HTTP/1.1\r\n\r\nGET / HTTP/1.1\r\nConnection: close\r\n\r\n"));
    const std::string all = c.read(2s, false);
    const std::size_t first = all.find("HTTP/1.1 200");
    const std::size_t second = all.find("HTTP/1.1 404");
    const std::size_t third = all.rfind("HTTP/1.1 200");
    // The middle request asks for an unknown path so that its 404 marks the order. A missing
    // answer fails the chain as well: find gives npos, the largest size_t, which cannot be smaller
    // than a later position.
    EXPECT_TRUE(first < second && second < third && third != first) << all;
    EXPECT_NE(all.find("Connection: close"), std::string::npos);
    EXPECT_TRUE(c.closed_by_server());
}

TEST_F(HttpLimits, ABodyIsInvitedWith100Continue) {
    RawClient c(backend_.port());
    const std::string body = R"({"token":"x"})";
    ASSERT_TRUE(
        c.send("POST /rua/session/logout HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: " +
               std::to_string(body.size()) + "\r\n\r\n"));
    // The interim answer has to be read before the body is sent; otherwise the next read could
    // return this 100 in place of the final status. The logout is answered 200 although its token
    // "x" belongs to nobody.
    EXPECT_EQ(RawClient::status_of(c.read(2s)), 100);
    ASSERT_TRUE(c.send(body));
    EXPECT_EQ(RawClient::status_of(c.read(2s)), 200);
}

} // namespace
} // namespace nubio
