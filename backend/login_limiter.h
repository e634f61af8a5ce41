#pragma once

#include <cstddef>
#include <cstdint>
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
    // The wait once a count is over its limit.
    std::int64_t wait_seconds = 30;
    // Keys tracked at most (accounts and addresses each); beyond, keys that are not waiting are dropped.
    std::size_t max_tracked = 10'000;
};

// Counts failed logins per account and per client address and tells how long a login attempt must
// wait. Only failures count: a successful login clears the account's count (not the address's, so one
// good account cannot be used to keep guessing others). Thread-safe; times are the server's seconds.
class LoginLimiter {
  public:
    explicit LoginLimiter(LoginLimits limits = {});

    // Seconds before this account or address may try again; 0 when it may try now.
    std::int64_t wait_for(std::string_view account, std::string_view address, std::int64_t now);
    // Records a failed attempt (wrong password or unknown account).
    void failed(std::string_view account, std::string_view address, std::int64_t now);
    // Records a successful login of the account.
    void succeeded(std::string_view account);
    // Forgets counts whose window and wait are over.
    void prune(std::int64_t now);
    // The limits in force.
    const LoginLimits& limits() const { return limits_; }

  private:
    struct Entry {
        int failures = 0;
        std::int64_t window_start = 0;
        std::int64_t blocked_until = 0;
    };
    using Table = std::unordered_map<std::string, Entry>;

    void count(Table& table, const std::string& key, int limit, std::int64_t now);
    void prune_table(Table& table, std::int64_t now);
    static std::string account_key(std::string_view account);

    LoginLimits limits_;
    std::mutex mutex_;
    Table accounts_;
    Table addresses_;
};

} // namespace nubio::backend
