// Logins under abuse: failed-login limits per account and per address, a flood of wrong passwords beside
// a teacher at work, and unknown accounts that must not answer faster than known ones.
#include "backend_fixture.h"
#include "raw_client.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace nubio {
namespace {

using namespace std::chrono_literals;
using testing::RawClient;

struct LoginAnswer {
    int status = 0;
    std::string body;
    std::string retry_after;
};

// A login sent from a chosen loopback address, so tests can tell an attacker's address from a teacher's.
LoginAnswer login_from(int port, const char* source, const std::string& mail, const std::string& password) {
    RawClient c(port, source);
    const std::string body = JsonObjectWriter().text("mail", mail).text("password", password).str();
    c.send("POST /rua/session/loginNubio HTTP/1.1\r\nHost: x\r\nContent-Type: "
           "application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    const std::string answer = c.read(5s);
    LoginAnswer out{RawClient::status_of(answer), RawClient::body_of(answer), ""};
    if (const std::size_t at = answer.find("Retry-After: "); at != std::string::npos) {
        out.retry_after = answer.substr(at + 13, answer.find("\r\n", at) - at - 13);
    }
    return out;
}

class LoginLimits : public testing::BackendTest {
  protected:
    void SetUp() override {
        BackendTest::SetUp();
        ASSERT_GT(backend_.add_teacher("maria@scuola.it", "Maria", "Rossi", "giusta"), 0);
    }
    LoginAnswer attempt(const char* source, const std::string& mail, const std::string& password) {
        return login_from(backend_.port(), source, mail, password);
    }
};

TEST_F(LoginLimits, AnAccountWaitsAfterFiveFailuresAndASuccessStartsTheCountAgain) {
    for (int i = 0; i < 5; ++i) {
        const LoginAnswer a = attempt("127.0.0.1", "maria@scuola.it", "sbagliata");
        EXPECT_EQ(a.status, 401) << "attempt " << i;
        EXPECT_EQ(a.body, "Invalid password") << "the first failures keep their texts";
    }
    const LoginAnswer blocked = attempt("127.0.0.1", "MARIA@scuola.it", "giusta");
    EXPECT_EQ(blocked.status, 429) << "the guessing address waits, even with the right password";
    EXPECT_EQ(blocked.retry_after, "30");
    // A wrong guess from a new address is checked, answered like a refusal, and makes the wait longer.
    const LoginAnswer guess = attempt("127.0.0.5", "maria@scuola.it", "sbagliata");
    EXPECT_EQ(guess.status, 429);
    EXPECT_EQ(guess.retry_after, "60") << "the sixth failure doubles the wait";
    EXPECT_EQ(attempt("127.0.0.5", "maria@scuola.it", "giusta").status, 429)
        << "that address has a failure of its own now";

    clock_ += 59;
    EXPECT_EQ(attempt("127.0.0.1", "maria@scuola.it", "giusta").retry_after, "1");
    clock_ += 1;
    EXPECT_EQ(attempt("127.0.0.1", "maria@scuola.it", "giusta").status, 200);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(attempt("127.0.0.1", "maria@scuola.it", "sbagliata").status, 401);
    }
    EXPECT_EQ(attempt("127.0.0.1", "maria@scuola.it", "giusta").status, 200);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(attempt("127.0.0.1", "maria@scuola.it", "sbagliata").status, 401)
            << "counted from zero again";
    }

    // Failures spread over more than the window do not add up.
    ASSERT_GT(backend_.add_teacher("luca@scuola.it", "Luca", "Neri", "giusta"), 0);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(attempt("127.0.0.1", "luca@scuola.it", "sbagliata").status, 401) << i;
        clock_ += 4 * 60;
    }
}

TEST_F(LoginLimits, AnAddressThatGuessesManyAccountsWaitsAndOthersDoNot) {
    // Twenty accounts, known and unknown, each tried once from one address.
    for (int i = 0; i < 20; ++i) {
        const std::string mail = i == 0 ? "maria@scuola.it" : "ignoto" + std::to_string(i) + "@scuola.it";
        const LoginAnswer a = attempt("127.0.0.9", mail, "x");
        EXPECT_EQ(a.status, i == 0 ? 401 : 404) << mail;
        EXPECT_EQ(a.body, i == 0 ? "Invalid password" : "User not found") << mail;
    }
    EXPECT_EQ(attempt("127.0.0.9", "nuovo@scuola.it", "x").status, 429);
    EXPECT_EQ(attempt("127.0.0.9", "maria@scuola.it", "giusta").status, 429);
    EXPECT_EQ(attempt("127.0.0.1", "maria@scuola.it", "giusta").status, 200)
        << "another address is not held up";
    EXPECT_EQ(attempt("127.0.0.1", "nuovo@scuola.it", "x").status, 404);
    clock_ += 30;
    EXPECT_EQ(attempt("127.0.0.9", "maria@scuola.it", "giusta").status, 200);
}

TEST_F(LoginLimits, FiveWrongPasswordsARoundFromNewAddressesNeverRefuseTheTeacher) {
    // Two minutes of rounds five seconds apart: each round an address never seen before guesses five
    // times, then the teacher logs in from the school's address.
    int teacher_ok = 0, rounds = 0, guessed_right = 0;
    for (int round = 0; round < 24; ++round, clock_ += 5) {
        const std::string guesser = "127.0.1." + std::to_string(round + 1);
        for (int i = 0; i < 5; ++i) {
            const LoginAnswer a =
                attempt(guesser.c_str(), "maria@scuola.it", "sbagliata" + std::to_string(i));
            EXPECT_TRUE(a.status == 401 || a.status == 429) << a.status;
            guessed_right += a.status == 200 ? 1 : 0;
        }
        ++rounds;
        teacher_ok += attempt("127.0.0.1", "maria@scuola.it", "giusta").status == 200 ? 1 : 0;
    }
    EXPECT_EQ(teacher_ok, rounds);
    EXPECT_EQ(guessed_right, 0);

    // Without the teacher's logins clearing the count, a new address gets one guess at a waiting account.
    const std::size_t before = backend_.server().state().passwords.begun();
    for (int round = 0; round < 10; ++round) {
        const std::string guesser = "127.0.2." + std::to_string(round + 1);
        for (int i = 0; i < 5; ++i) {
            EXPECT_NE(attempt(guesser.c_str(), "maria@scuola.it", "sbagliata").status, 200);
        }
    }
    EXPECT_EQ(backend_.server().state().passwords.begun() - before, 5u + 9u)
        << "five, then one for each new address";
    EXPECT_EQ(attempt("127.0.0.2", "maria@scuola.it", "giusta").status, 200);
}

TEST_F(LoginLimits, ABurstOfConcurrentWrongPasswordsGetsFiveChecks) {
    const std::size_t before = backend_.server().state().passwords.begun();
    std::atomic<int> wrong{0}, waiting{0}, other{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> clients;
    for (int i = 0; i < 20; ++i) {
        clients.emplace_back([&] {
            while (!go) {
                std::this_thread::yield();
            }
            const int status = attempt("127.0.0.3", "maria@scuola.it", "sbagliata").status;
            ++(status == 401 ? wrong : status == 429 ? waiting : other);
        });
    }
    go = true;
    for (auto& c : clients) {
        c.join();
    }
    EXPECT_EQ(backend_.server().state().passwords.begun() - before, 5u);
    EXPECT_EQ(wrong, 5);
    EXPECT_EQ(waiting, 15);
    EXPECT_EQ(other, 0);
}

// A back end whose hashes cost about as much as real ones (tens of milliseconds each); with `limits` off,
// every attempt of a flood is checked.
backend::LocalBackend::Options costly_hashes(unsigned long long ops, std::size_t mem, bool limits) {
    backend::LocalBackend::Options o;
    o.fast_hashing = false;
    o.configure = [ops, mem, limits](backend::ServerOptions& s) {
        s.backend.pwhash_ops = ops;
        s.backend.pwhash_mem = mem;
        s.backend.login_limits.enabled = limits;
    };
    return o;
}

// `clients` clients sending wrong passwords until stopped, from one address or (with `addresses`) each from
// an address of its own; `spray` varies the account.
class Flood {
  public:
    Flood(int port, const char* source, bool spray, int clients = 32, bool addresses = false)
        : answered_(static_cast<std::size_t>(clients)) {
        for (int i = 0; i < clients; ++i) {
            const std::string from = addresses ? "127.0.3." + std::to_string(i + 1) : std::string(source);
            threads_.emplace_back([this, port, from, spray, i] {
                for (int n = 0; flooding_; ++n) {
                    const std::string mail =
                        spray ? "g" + std::to_string(i) + "-" + std::to_string(n) + "@scuola.it"
                              : "maria@scuola.it";
                    ++sent_;
                    const LoginAnswer a = login_from(port, from.c_str(), mail, "sbagliata");
                    const bool checked = a.status == 401 || a.status == 404;
                    ++(checked ? checked_ : turned_away_);
                    if (checked && !answered_[static_cast<std::size_t>(i)].exchange(true)) {
                        ++clients_checked_;
                    }
                }
            });
        }
    }
    ~Flood() { stop(); }
    // Stops sending; `meanwhile` runs before the clients still waiting for an answer are joined (stopping
    // the server there ends their wait at once).
    void stop(const std::function<void()>& meanwhile = {}) {
        flooding_ = false;
        if (meanwhile) {
            meanwhile();
        }
        for (auto& t : threads_) {
            if (t.joinable()) {
                t.join();
            }
        }
    }
    int sent() const { return sent_; }
    int checked() const { return checked_; }
    int turned_away() const { return turned_away_; }
    // Clients that had at least one password checked.
    int clients_checked() const { return clients_checked_; }

  private:
    std::vector<std::atomic<bool>> answered_;
    std::atomic<int> clients_checked_{0};
    std::atomic<bool> flooding_{true};
    std::atomic<int> sent_{0};
    std::atomic<int> checked_{0};
    std::atomic<int> turned_away_{0};
    std::vector<std::thread> threads_;
};

// Waits (without a time limit a loaded machine could run out) until `ready`; false after a minute, when
// something is plainly stuck.
bool wait_until(const std::function<bool()>& ready) {
    const auto give_up = std::chrono::steady_clock::now() + 60s;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > give_up) {
            return false;
        }
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// What a request cost measured in the password checks begun while it was on its way, not in time: on a
// loaded machine every request is slower, but one that waits behind the checks' queue sees the whole queue
// begun before it, and one served on its own sees a check or two at the most.
class ChecksDuring {
  public:
    explicit ChecksDuring(const backend::PasswordChecker& checker) : checker_(checker) {}
    std::size_t operator()(const std::function<void()>& request) const {
        const std::size_t before = checker_.begun();
        request();
        return checker_.begun() - before;
    }

  private:
    const backend::PasswordChecker& checker_;
};

std::size_t median_of(std::vector<std::size_t> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

TEST(LoginFlood, WrongPasswordsFromManyClientsLeaveATeachersRequestsAtTheirPace) {
    backend::LocalBackend backend(costly_hashes(3, 32u << 20, false));
    ASSERT_TRUE(backend.start());
    const std::string id = std::to_string(backend.add_teacher("maria@scuola.it", "Maria", "Rossi", "giusta"));
    CurlHttpClient http;
    RestClient rest(backend.base_url());
    HttpResponse logged = http.send(rest.login("maria@scuola.it", "giusta"));
    ASSERT_EQ(logged.status, 200);
    const std::string token = RestClient::stored_token(
        json_member_text(json_parse_object(logged.body).value(), "token").value(), id);
    const ChecksDuring checks_during(backend.server().state().passwords);
    auto download = [&] {
        EXPECT_TRUE(http.send(rest.authorized(HttpMethod::Get, "/rua/user/" + id, token)).success());
    };

    std::vector<std::size_t> busy;
    {
        Flood flood(backend.port(), "127.0.0.7", false);
        // Every flooding client has a login on its way, and the checks have begun: the checks' pool is busy
        // and its queue as long as it gets.
        const std::size_t at_start = backend.server().state().passwords.begun();
        ASSERT_TRUE(wait_until([&] {
            return flood.sent() >= 32 && backend.server().state().passwords.begun() >= at_start + 4;
        })) << flood.sent()
            << " sent";
        for (int i = 0; i < 30; ++i) {
            busy.push_back(checks_during(download));
        }
        EXPECT_EQ(flood.turned_away(), 0) << "with the limits off nothing is turned away";
        flood.stop([&] { backend.stop(); });
    }
    // Held behind the 30 logins waiting for the two checks, a download would see about 30 checks begun.
    const auto most = *std::max_element(busy.begin(), busy.end());
    EXPECT_LE(median_of(busy), 2u) << "checks begun during a download, the most " << most;
    EXPECT_LE(most, 12u);
}

TEST(LoginFlood, WithTheLimitsOnAFloodFromOneAddressIsTurnedAwayAndATeacherElsewhereLogsIn) {
    // Cheap checks: this is about the limits, and the checks' low priority must not make it slow on a
    // busy machine.
    backend::LocalBackend backend(costly_hashes(1, 8u << 20, true));
    ASSERT_TRUE(backend.start());
    ASSERT_GT(backend.add_teacher("maria@scuola.it", "Maria", "Rossi", "giusta"), 0);
    // Guesses at ever new accounts from one address: the address runs into its limit after a few checks,
    // and from then on is answered at once.
    Flood flood(backend.port(), "127.0.0.7", true);
    EXPECT_TRUE(wait_until([&] { return flood.turned_away() >= 200; })) << flood.turned_away();
    const ChecksDuring checks_during(backend.server().state().passwords);
    LoginAnswer teacher;
    const std::size_t checks = checks_during(
        [&] { teacher = login_from(backend.port(), "127.0.0.1", "maria@scuola.it", "giusta"); });
    flood.stop([&] { backend.stop(); });
    EXPECT_EQ(teacher.status, 200);
    EXPECT_EQ(checks, 1u) << "the teacher's own check, none of the flood's ahead of it";
    EXPECT_LE(flood.checked(), 25) << "20 guesses for the address, at most a few more in flight";
}

TEST(LoginFlood, AFloodFromManyAddressesLeavesATeachersLoginsTheirOwnShare) {
#ifdef NUBIO_SANITIZED
    // A hundred clients against costly hashes: under the sanitizers' slowdown the flood outlasts the test's
    // time limit, and the share it measures means nothing there; the plain build runs it.
    GTEST_SKIP() << "timing share measured in the plain build only";
#endif
    // A hundred clients guessing unknown accounts, each from an address of its own, with the limits on:
    // once each has failed it queues behind the flood, while the teacher's logins (a clean account and
    // address) have a share of the checks of their own.
    backend::LocalBackend backend(costly_hashes(2, 16u << 20, true));
    ASSERT_TRUE(backend.start());
    ASSERT_GT(backend.add_teacher("maria@scuola.it", "Maria", "Rossi", "giusta"), 0);
    Flood flood(backend.port(), nullptr, true, 100, true);
    ASSERT_TRUE(wait_until([&] { return flood.clients_checked() == 100; })) << flood.clients_checked();
    const backend::PasswordChecker& passwords = backend.server().state().passwords;
    std::vector<int> statuses;
    std::vector<std::size_t> ahead;
    for (int i = 0; i < 5; ++i) {
        // The checks begun between the login's start and the moment its own check had a helper: what it
        // queued behind. The flood's checks that run beside its own (two ordinary helpers, more of them on a
        // slow machine) do not count.
        const std::size_t before = passwords.begun();
        const LoginAnswer teacher = login_from(backend.port(), "127.0.0.1", "maria@scuola.it", "giusta");
        statuses.push_back(teacher.status);
        const std::size_t own = passwords.begun_when_priority_served();
        ahead.push_back(own > before ? own - before - 1 : passwords.begun() - before);
    }
    const int turned_away = flood.turned_away();
    flood.stop([&] { backend.stop(); });
    EXPECT_EQ(statuses, std::vector<int>(5, 200));
    EXPECT_GT(turned_away, 0) << "the flood did fill its own queue";
    // Behind the flood's queue of 64 a login would have dozens of checks ahead of it.
    EXPECT_LE(median_of(ahead), 4u) << "the most " << *std::max_element(ahead.begin(), ahead.end());
}

TEST(LoginTiming, AnUnknownAccountAnswersNoFasterThanAKnownOne) {
    backend::LocalBackend backend(costly_hashes(2, 16u << 20, false));
    ASSERT_TRUE(backend.start());
    ASSERT_GT(backend.add_teacher("maria@scuola.it", "Maria", "Rossi", "giusta"), 0);
    CurlHttpClient http;
    RestClient rest(backend.base_url());
    auto timed = [&](const std::string& mail, long status) {
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(http.send(rest.login(mail, "sbagliata")).status, status) << mail;
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    };
    std::vector<double> known, unknown;
    for (int i = 0; i < 9; ++i) {
        known.push_back(timed("maria@scuola.it", 401));
        unknown.push_back(timed("nessuno" + std::to_string(i) + "@scuola.it", 404));
    }
    // Each check costs ~20 ms; without the dummy check an unknown account answers in well under 1 ms. The
    // fastest of several tries is the least disturbed by a busy machine.
    const double k = *std::min_element(known.begin(), known.end());
    const double u = *std::min_element(unknown.begin(), unknown.end());
    EXPECT_GT(u, k / 3) << "known " << k << " ms, unknown " << u << " ms";
    EXPECT_LT(u, k * 3) << "known " << k << " ms, unknown " << u << " ms";
}

} // namespace
} // namespace nubio
