#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace nubio::backend {

// Checks passwords against their stored hashes in small helper processes. Each check of an
// interactive-strength hash maps, fills and unmaps 64 MiB; inside the server process that stalls every
// other thread on the memory map (page faults, unmapping), so a flood of logins would slow every request.
// In helpers of its own it costs the server nothing but a socket round trip. The helpers are forked on
// the first check, hold no descriptor but their socket, and end with the checker (or with the server).
// Without helpers (0, or when one cannot be started) the check runs in the calling thread. `reserved` of
// the helpers only take priority checks (logins of accounts and addresses with no recent failures), so a
// flood of guesses cannot make a teacher's login wait behind it. Thread-safe.
class PasswordChecker {
  public:
    explicit PasswordChecker(std::size_t helpers, std::size_t reserved = 0);
    ~PasswordChecker();
    PasswordChecker(const PasswordChecker&) = delete;
    PasswordChecker& operator=(const PasswordChecker&) = delete;

    // True when the password matches the stored hash (crypto_pwhash_str format).
    // A priority check may use any free helper, others only those not reserved.
    bool verify(const std::string& hash, std::string_view password, bool priority = false);
    // The helper processes running now (for tests).
    std::vector<pid_t> helper_pids();
    // How many checks were begun so far (for tests: what a flood cost, counted instead of timed).
    std::size_t begun() const { return begun_; }
    // What `begun()` stood at when the last priority check got its helper, its own included (for tests: how
    // many checks went ahead of a login, whatever ran beside it once it had its helper).
    std::size_t begun_when_priority_served() const { return begun_when_priority_served_; }

  private:
    struct Helper {
        pid_t pid = -1;
        int fd = -1;
        bool busy = false;
        bool reserved = false;
    };

    void start_helpers();
    static void stop(Helper& h);

    const std::size_t wanted_;
    const std::size_t reserved_;
    std::atomic<std::size_t> begun_{0};
    std::atomic<std::size_t> begun_when_priority_served_{0};
    std::mutex mutex_;
    std::condition_variable freed_;
    bool started_ = false;
    // Held by pointer: a check keeps its helper's address while others come and go.
    std::vector<std::unique_ptr<Helper>> helpers_;
};

} // namespace nubio::backend
