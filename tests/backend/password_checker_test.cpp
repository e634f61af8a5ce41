// Password checks in helper processes: right answers, a helper that dies, and helpers that keep none of
// the server's connections open.
#include "backend_fixture.h"
#include "raw_client.h"

#include "backend/password_checker.h"

#include <sodium.h>

#include <csignal>
#include <sys/wait.h>
#include <thread>

namespace nubio {
namespace {

using namespace std::chrono_literals;

// Hashes with libsodium's lowest cost limits, so the tests spend little time hashing. sodium_init
// gives 0 the first time and 1 once the library is ready, so both pass. The password goes in with
// its length, which keeps a NUL byte inside it part of the hash; the hash itself is NUL-terminated
// text, so returning the array stops at its end.
std::string hash_of(const std::string& password) {
    char out[crypto_pwhash_STRBYTES];
    EXPECT_EQ(sodium_init() >= 0, true);
    EXPECT_EQ(crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_MIN,
                                crypto_pwhash_MEMLIMIT_MIN),
              0);
    return out;
}

TEST(PasswordChecker, AnswersLikeTheLibraryAndGoesOnWhenAHelperDies) {
    const std::string with_nul("pa\0ss", 5);
    const std::string hash = hash_of("giusta");
    const std::string nul_hash = hash_of(with_nul);
    struct Case {
        const char* what;
        // A reference, yet the "nonsense" row may bind a temporary: brace initialisation of the
        // array keeps that string alive as long as the array.
        const std::string& hash;
        std::string password;
        bool matches;
    };
    const Case cases[] = {
        {"right", hash, "giusta", true},
        {"wrong", hash, "sbagliata", false},
        {"empty", hash, "", false},
        {"a password with a NUL byte", nul_hash, with_nul, true},
        {"cut at the NUL byte", nul_hash, "pa", false},
        {"longer than any real one", hash, std::string(5000, 'x'), false},
        {"not a hash", std::string("nonsense"), "giusta", false},
    };
    backend::PasswordChecker checker(2);
    for (const auto& c : cases) {
        EXPECT_EQ(checker.verify(c.hash, c.password), c.matches) << c.what;
    }
    const std::vector<pid_t> helpers = checker.helper_pids();
    ASSERT_EQ(helpers.size(), 2u);
    for (pid_t pid : helpers) {
        ::kill(pid, SIGKILL);
    }
    // The same table again, with every helper killed: a lost helper must change no answer, neither
    // turning a right password into a refusal nor a wrong one into a match.
    for (const auto& c : cases) {
        EXPECT_EQ(checker.verify(c.hash, c.password), c.matches) << c.what << ", helpers gone";
    }
    EXPECT_LT(checker.helper_pids().size(), 2u) << "a dead helper is dropped";
}

TEST(PasswordChecker, ChecksRunSideBySideAndHelpersEndWithTheChecker) {
    const std::string hash = hash_of("giusta");
    std::vector<pid_t> helpers;
    {
        backend::PasswordChecker checker(2);
        std::vector<std::thread> threads;
        std::atomic<int> right{0};
        for (int i = 0; i < 8; ++i) {
            threads.emplace_back([&, i] {
                for (int n = 0; n < 5; ++n) {
                    // Adds 1 for a correct answer, not for a match: odd threads expect true for
                    // "giusta", even ones false for "no". Eight threads of five checks therefore
                    // reach 40 only if no answer goes to the wrong caller.
                    right += checker.verify(hash, i % 2 ? "giusta" : "no") == (i % 2 == 1);
                }
            });
        }
        for (auto& t : threads) {
            t.join();
        }
        EXPECT_EQ(right.load(), 40);
        helpers = checker.helper_pids();
        EXPECT_EQ(helpers.size(), 2u);
    }
    for (pid_t pid : helpers) {
        // Signal 0 only asks whether the process exists. A child that has ended but was not waited
        // for still exists, so the checker's destructor must also have reaped its helpers.
        EXPECT_NE(::kill(pid, 0), 0) << "helper " << pid << " outlived its checker";
    }
}

TEST(PasswordChecker, HelpersKeepNoneOfTheServersConnections) {
    backend::LocalBackend::Options o;
    o.configure = [](backend::ServerOptions& s) { s.http.idle_timeout = 300ms; };
    backend::LocalBackend backend(o);
    ASSERT_TRUE(backend.start());
    ASSERT_GT(backend.add_teacher("m@scuola.it", "Maria", "Rossi", "pw"), 0);
    // A connection the server holds already when the helpers are made, by the first login.
    testing::RawClient idle(backend.port());
    // Gives the server time to accept the connection before the login, yet stays well under the
    // 300 ms idle limit.
    std::this_thread::sleep_for(50ms);
    CurlHttpClient http;
    ASSERT_EQ(http.send(RestClient(backend.base_url()).login("m@scuola.it", "pw")).status, 200);
    // Without a running helper the check below would prove nothing.
    ASSERT_FALSE(backend.server().state().passwords.helper_pids().empty());
    // Waits far longer than the idle limit. The client sees the end of the connection only when
    // the last copy of the server's socket is closed, so one inherited by a helper would show
    // here.
    idle.read(3s, false);
    EXPECT_TRUE(idle.closed_by_server()) << "a helper's copy of the socket kept the connection open";
}

} // namespace
} // namespace nubio
