#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace nubio::backend {

// How many failed logins are allowed before a wait is imposed.
struct LoginLimits {
    bool enabled = true;
    // Failures of one account (e-mail, case-insensitive) within the window before it must wait.
    int account_failures = 5;
    // Failures from one client address, over all accounts, within the window before it must wait.
    int address_failures = 20;
    std::int64_t window_seconds = 15 * 60;
    // The first wait once a count reaches its limit; every further failure within the window doubles it,
    // up to the window itself.
    std::int64_t wait_seconds = 30;
    // Keys tracked at most (accounts and addresses each); beyond, keys that are not waiting are dropped.
    std::size_t max_tracked = 10'000;
};

// How an admitted login attempt ended.
enum class LoginOutcome {
    Succeeded, // the right password: the account's count is cleared
    Failed,    // a wrong password or an unknown account: counted for both
    Abandoned, // no check was made (a server error): nothing counted
};

// What the limiter decided about one login attempt. An admitted attempt holds a place in the counts until
// LoginLimiter::finish() is called with its outcome, so concurrent attempts are counted before their slow
// checks end.
struct LoginAdmission {
    // False: refused without a check; `wait` tells how long.
    bool admitted = false;
    std::int64_t wait = 0;
    // The account is over its limit and the attempt was admitted because its address has no failures of its
    // own: a failure is then answered like a refusal.
    bool account_waiting = false;
    // Neither the account nor the address had a failure within the window or an attempt under way.
    bool clean = false;
    std::string account;
    std::string address;
};

// Counts failed logins per account and per client address within a sliding window and tells whether a
// login attempt may have its password checked. A key over its limit waits, and each further failure
// makes its wait longer. The account's limit never refuses an address with no failures of its own, so a
// guesser cannot lock a teacher out: it only makes the guesser's own addresses wait. A successful login
// clears the account's count (not the address's, so one good account cannot be used to keep guessing
// others). Thread-safe; times are the server's seconds.
class LoginLimiter {
  public:
    explicit LoginLimiter(LoginLimits limits = {});

    // Decides about one attempt and, when admitted, counts it as under way.
    LoginAdmission admit(std::string_view account, std::string_view address, std::int64_t now);
    // Ends an admitted attempt with its outcome.
    void finish(const LoginAdmission& admission, LoginOutcome outcome, std::int64_t now);
    // Seconds the account must wait before an address with failures may try it again (0: none).
    std::int64_t account_wait(std::string_view account, std::int64_t now);
    // True when neither the account nor the address had a failure within the window or has an attempt
    // under way (such logins get a share of the password checks of their own).
    bool clean(std::string_view account, std::string_view address, std::int64_t now);
    // Forgets counts whose window and wait are over.
    void prune(std::int64_t now);
    // The limits in force.
    const LoginLimits& limits() const { return limits_; }

  private:
    struct Entry {
        // Times of the failures within the window, oldest first (at most a few dozen are kept).
        std::deque<std::int64_t> failures;
        int under_way = 0;
    };
    using Table = std::unordered_map<std::string, Entry>;

    // Seconds the entry must wait with `limit` (0: it may try now).
    std::int64_t wait_of(Entry& e, int limit, std::int64_t now) const;
    void forget_old(Entry& e, std::int64_t now) const;
    Entry& entry(Table& table, const std::string& key, int limit, std::int64_t now);
    void prune_table(Table& table, int limit, std::int64_t now);
    static std::string account_key(std::string_view account);

    LoginLimits limits_;
    std::mutex mutex_;
    Table accounts_;
    Table addresses_;
};

} // namespace nubio::backend
