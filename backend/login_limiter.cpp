#include "backend/login_limiter.h"

#include <algorithm>

namespace nubio::backend {

LoginLimiter::LoginLimiter(LoginLimits limits) : limits_(limits) {}

std::string LoginLimiter::account_key(std::string_view account) {
    // The same folding as the teachers table's e-mail column (ASCII letters only).
    std::string key(account);
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return key;
}

std::int64_t LoginLimiter::wait_for(std::string_view account, std::string_view address, std::int64_t now) {
    if (!limits_.enabled) {
        return 0;
    }
    std::lock_guard lock(mutex_);
    std::int64_t wait = 0;
    if (auto it = accounts_.find(account_key(account)); it != accounts_.end()) {
        wait = std::max(wait, it->second.blocked_until - now);
    }
    if (auto it = addresses_.find(std::string(address)); it != addresses_.end()) {
        wait = std::max(wait, it->second.blocked_until - now);
    }
    return std::max<std::int64_t>(0, wait);
}

void LoginLimiter::count(Table& table, const std::string& key, int limit, std::int64_t now) {
    if (table.size() >= limits_.max_tracked && !table.count(key)) {
        prune_table(table, now);
        if (table.size() >= limits_.max_tracked) {
            // Keep the keys that are waiting: dropping them would lift their wait.
            for (auto it = table.begin(); it != table.end();) {
                it = it->second.blocked_until > now ? std::next(it) : table.erase(it);
            }
        }
    }
    Entry& e = table[key];
    if (now - e.window_start >= limits_.window_seconds) {
        e.failures = 0;
        e.window_start = now;
    }
    if (++e.failures >= limit) {
        e.blocked_until = now + limits_.wait_seconds;
        e.failures = 0;
        e.window_start = now;
    }
}

void LoginLimiter::failed(std::string_view account, std::string_view address, std::int64_t now) {
    if (!limits_.enabled) {
        return;
    }
    std::lock_guard lock(mutex_);
    count(accounts_, account_key(account), limits_.account_failures, now);
    count(addresses_, std::string(address), limits_.address_failures, now);
}

void LoginLimiter::succeeded(std::string_view account) {
    std::lock_guard lock(mutex_);
    accounts_.erase(account_key(account));
}

void LoginLimiter::prune_table(Table& table, std::int64_t now) {
    for (auto it = table.begin(); it != table.end();) {
        const bool over =
            it->second.blocked_until <= now && now - it->second.window_start >= limits_.window_seconds;
        it = over ? table.erase(it) : std::next(it);
    }
}

void LoginLimiter::prune(std::int64_t now) {
    std::lock_guard lock(mutex_);
    prune_table(accounts_, now);
    prune_table(addresses_, now);
}

} // namespace nubio::backend
