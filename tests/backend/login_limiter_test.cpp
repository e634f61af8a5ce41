// The failed-login limiter on its own: counts over the whole window, longer waits for every further
// failure, attempts counted while they are being checked, and a teacher's new address never refused
// because of guesses made elsewhere.
#include "backend/login_limiter.h"

#include <gtest/gtest.h>

#include <vector>

namespace nubio::backend {
namespace {

constexpr std::int64_t kStart = 1'000'000;

// Admits and fails one attempt at once; gives the wait of a refused one (0 when it was admitted).
std::int64_t fail_once(LoginLimiter& limiter, const char* account, const char* address, std::int64_t now) {
    const LoginAdmission a = limiter.admit(account, address, now);
    if (!a.admitted) {
        return a.wait;
    }
    limiter.finish(a, LoginOutcome::Failed, now);
    return 0;
}

TEST(LoginLimiter, EveryFailureOverTheLimitDoublesTheWaitUpToTheWindow) {
    LoginLimits day;
    day.window_seconds = 24 * 3600;
    LoginLimiter limiter(day);
    std::int64_t now = kStart;
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(fail_once(limiter, "maria@scuola.it", "10.0.0.1", now), 0) << i;
    }
    // The wait asked after the fifth failure, then after each failure made once the wait was over.
    const std::vector<std::int64_t> waits = {30, 60, 120, 240, 480, 960, 1920};
    for (std::size_t i = 0; i < waits.size(); ++i) {
        EXPECT_EQ(fail_once(limiter, "maria@scuola.it", "10.0.0.1", now), waits[i]) << "after " << 5 + i;
        now += waits[i] - 1;
        EXPECT_EQ(fail_once(limiter, "maria@scuola.it", "10.0.0.1", now), 1) << "a second early";
        now += 1;
        ASSERT_EQ(fail_once(limiter, "maria@scuola.it", "10.0.0.1", now), 0);
    }

    LoginLimits short_window;
    short_window.window_seconds = 100;
    short_window.wait_seconds = 60;
    LoginLimiter capped(short_window);
    for (int i = 0; i < 5; ++i) {
        fail_once(capped, "maria@scuola.it", "10.0.0.1", kStart);
    }
    EXPECT_EQ(fail_once(capped, "maria@scuola.it", "10.0.0.1", kStart + 60), 0);
    EXPECT_EQ(capped.account_wait("maria@scuola.it", kStart + 60), 100) << "never longer than the window";
}

TEST(LoginLimiter, FailuresLeaveTheCountOnlyWhenTheyLeaveTheWindow) {
    LoginLimiter limiter;
    // Four failures a minute apart, then a fifth 14 minutes after the first: all five are within 15
    // minutes, so the account waits; a minute later the first has left the window.
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(fail_once(limiter, "maria@scuola.it", "10.0.0.1", kStart + 60 * i), 0);
    }
    ASSERT_EQ(fail_once(limiter, "maria@scuola.it", "10.0.0.1", kStart + 14 * 60), 0);
    EXPECT_EQ(limiter.account_wait("maria@scuola.it", kStart + 14 * 60 + 10), 20);
    EXPECT_EQ(limiter.account_wait("maria@scuola.it", kStart + 15 * 60), 0);
}

TEST(LoginLimiter, AnAddressTryingEverySecondGetsTenChecksInFifteenMinutes) {
    LoginLimiter limiter;
    int checked = 0;
    for (std::int64_t now = kStart; now < kStart + 15 * 60; ++now) {
        checked += fail_once(limiter, "maria@scuola.it", "10.0.0.1", now) == 0 ? 1 : 0;
    }
    // Five, then one after each wait of 30, 60, 120, 240 and 480 seconds (930 in all: the last comes
    // after the window's end).
    EXPECT_EQ(checked, 9);
}

TEST(LoginLimiter, AttemptsUnderWayCountSoABurstGetsExactlyFiveChecks) {
    LoginLimiter limiter;
    std::vector<LoginAdmission> under_way;
    int refused = 0;
    for (int i = 0; i < 20; ++i) {
        LoginAdmission a = limiter.admit("maria@scuola.it", "10.0.0.1", kStart);
        if (a.admitted) {
            under_way.push_back(a);
        } else {
            ++refused;
        }
    }
    EXPECT_EQ(under_way.size(), 5u);
    EXPECT_EQ(refused, 15);
    for (const auto& a : under_way) {
        limiter.finish(a, LoginOutcome::Failed, kStart);
    }
    EXPECT_FALSE(limiter.admit("maria@scuola.it", "10.0.0.1", kStart).admitted);
    EXPECT_EQ(limiter.account_wait("MARIA@scuola.it", kStart), 30);
}

TEST(LoginLimiter, AWaitingAccountAdmitsAnAddressWithNoFailuresOfItsOwn) {
    LoginLimiter limiter;
    for (int i = 0; i < 5; ++i) {
        fail_once(limiter, "maria@scuola.it", "10.0.0.66", kStart);
    }
    struct Case {
        const char* address;
        bool admitted;
        bool waiting;
    } cases[] = {
        {"10.0.0.66", false, false}, // the guesser
        {"10.0.0.7", true, true},    // a new address: checked, the account still waiting
    };
    for (const Case& c : cases) {
        const LoginAdmission a = limiter.admit("maria@scuola.it", c.address, kStart + 1);
        EXPECT_EQ(a.admitted, c.admitted) << c.address;
        EXPECT_EQ(a.account_waiting, c.waiting) << c.address;
        EXPECT_FALSE(a.clean) << c.address;
        limiter.finish(a, LoginOutcome::Succeeded, kStart + 1);
    }
    EXPECT_EQ(limiter.account_wait("maria@scuola.it", kStart + 1), 0) << "a success clears the account";
    EXPECT_FALSE(limiter.clean("maria@scuola.it", "10.0.0.66", kStart + 1))
        << "not the guessing address's own count";
}

TEST(LoginLimiter, CleanMeansNoFailureWithinTheWindowAndNothingUnderWay) {
    LoginLimiter limiter;
    EXPECT_TRUE(limiter.clean("maria@scuola.it", "10.0.0.1", kStart));
    const LoginAdmission a = limiter.admit("maria@scuola.it", "10.0.0.1", kStart);
    EXPECT_TRUE(a.clean);
    EXPECT_FALSE(limiter.clean("maria@scuola.it", "10.0.0.2", kStart)) << "the account has one under way";
    limiter.finish(a, LoginOutcome::Failed, kStart);
    EXPECT_FALSE(limiter.clean("luca@scuola.it", "10.0.0.1", kStart)) << "the address failed";
    EXPECT_TRUE(limiter.clean("luca@scuola.it", "10.0.0.2", kStart));
    EXPECT_TRUE(limiter.clean("maria@scuola.it", "10.0.0.1", kStart + 15 * 60)) << "out of the window";
    limiter.prune(kStart + 15 * 60);
    EXPECT_TRUE(limiter.admit("maria@scuola.it", "10.0.0.1", kStart + 15 * 60).clean);
}

TEST(LoginLimiter, AnAbandonedAttemptCountsForNothing) {
    LoginLimiter limiter;
    for (int i = 0; i < 10; ++i) {
        const LoginAdmission a = limiter.admit("maria@scuola.it", "10.0.0.1", kStart);
        ASSERT_TRUE(a.admitted) << i;
        limiter.finish(a, LoginOutcome::Abandoned, kStart);
    }
    EXPECT_TRUE(limiter.clean("maria@scuola.it", "10.0.0.1", kStart));
}

} // namespace
} // namespace nubio::backend
