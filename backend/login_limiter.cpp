/*
 * Keeps recent failures in two tables, by folded account and by client address, and turns the
 * counts into waiting times. A caller passes admit(), does the slow password check without the
 * lock, then reports to finish(); in between, the attempt counts as under way in both entries.
 * Expired failures are dropped when an entry is examined, and prune() removes entries left empty.
 * One mutex guards both tables, and the private helpers that touch entries expect it to be held.
 */
#include "backend/login_limiter.h"

#include <algorithm>

namespace nubio::backend {

namespace {

// Failure times kept per key: enough to double the wait up to any window worth having.
constexpr std::size_t kKeptFailures = 64;

} // namespace

LoginLimiter::LoginLimiter(LoginLimits limits) : limits_(limits) {}

std::string LoginLimiter::account_key(std::string_view account) {
    // The same folding as the teachers table's e-mail column (ASCII letters only).
    std::string key(account);
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return key;
}

void LoginLimiter::forget_old(Entry& e, std::int64_t now) const {
    // New times go to the back, so looking at the front is enough. A failure exactly
    // window_seconds old is gone: with 900, one made at 100 still counts at 999 and is dropped at
    // 1000.
    while (!e.failures.empty() && now - e.failures.front() >= limits_.window_seconds) {
        e.failures.pop_front();
    }
}

std::int64_t LoginLimiter::wait_of(Entry& e, int limit, std::int64_t now) const {
    forget_old(e, now);
    const auto failures = static_cast<int>(e.failures.size());
    // Attempts under way count as if they had failed, so a burst cannot pass the limit together:
    // with limit 5, 3 failures and 1 under way let another in, 3 and 2 do not.
    if (failures + e.under_way < limit) {
        return 0;
    }
    if (failures < limit) {
        // The limit is reached by attempts still being checked: wait for what they show.
        return limits_.wait_seconds;
    }
    if (e.under_way > 0) {
        // One attempt at a time once over the limit.
        return std::max<std::int64_t>(1, limits_.wait_seconds);
    }
    // Doubling starts at the limit: with the defaults, 5 account failures give 30 s, 7 give 30 <<
    // 2 = 120 s, and 10 give 960 s, cut to the 900 s window. The cap of 20 keeps the shift from
    // overflowing, since up to 64 failures are kept. The wait runs from the latest failure.
    const int doublings = std::min(failures - limit, 20);
    const std::int64_t wait = std::min(limits_.window_seconds, limits_.wait_seconds << doublings);
    return std::max<std::int64_t>(0, e.failures.back() + wait - now);
}

LoginLimiter::Entry& LoginLimiter::entry(Table& table, const std::string& key, int limit, std::int64_t now) {
    if (table.size() >= limits_.max_tracked && !table.count(key)) {
        prune_table(table, limit, now);
        if (table.size() >= limits_.max_tracked) {
            // Keep the keys that are waiting or under way: dropping them would lift their wait.
            for (auto it = table.begin(); it != table.end();) {
                it = it->second.under_way > 0 || wait_of(it->second, limit, now) > 0 ? std::next(it)
                                                                                     : table.erase(it);
            }
        }
    }
    return table[key];
}

LoginAdmission LoginLimiter::admit(std::string_view account, std::string_view address, std::int64_t now) {
    LoginAdmission out;
    out.account = account_key(account);
    out.address = std::string(address);
    if (!limits_.enabled) {
        out.admitted = true;
        out.clean = true;
        return out;
    }
    std::lock_guard lock(mutex_);
    Entry& by_address = entry(addresses_, out.address, limits_.address_failures, now);
    Entry& by_account = entry(accounts_, out.account, limits_.account_failures, now);
    const std::int64_t address_wait = wait_of(by_address, limits_.address_failures, now);
    const std::int64_t account_wait = wait_of(by_account, limits_.account_failures, now);
    // Taken before the counters rise below, or the attempt would see itself as under way.
    const bool address_fresh = by_address.failures.empty() && by_address.under_way == 0;
    out.clean = address_fresh && by_account.failures.empty() && by_account.under_way == 0;
    if (address_wait > 0) {
        out.wait = address_wait;
        return out;
    }
    if (account_wait > 0) {
        // An address with a recent failure or another attempt under way is refused; a fresh one
        // goes on to be admitted, with `wait` still set to the account's wait.
        if (!address_fresh) {
            out.wait = account_wait;
            return out;
        }
        out.account_waiting = true;
        out.wait = account_wait;
    }
    out.admitted = true;
    // Reached on admission only, so a refused attempt leaves nothing for finish() to release.
    ++by_address.under_way;
    ++by_account.under_way;
    return out;
}

void LoginLimiter::finish(const LoginAdmission& admission, LoginOutcome outcome, std::int64_t now) {
    if (!limits_.enabled || !admission.admitted) {
        return;
    }
    std::lock_guard lock(mutex_);
    auto release = [&](Table& table, const std::string& key, bool count) {
        Entry& e = table[key];
        e.under_way = std::max(0, e.under_way - 1);
        if (count) {
            e.failures.push_back(now);
            if (e.failures.size() > kKeptFailures) {
                e.failures.pop_front();
            }
        }
    };
    const bool failed = outcome == LoginOutcome::Failed;
    release(addresses_, admission.address, failed);
    release(accounts_, admission.account, failed);
    if (outcome == LoginOutcome::Succeeded) {
        accounts_[admission.account].failures.clear();
    }
}

std::int64_t LoginLimiter::account_wait(std::string_view account, std::int64_t now) {
    if (!limits_.enabled) {
        return 0;
    }
    std::lock_guard lock(mutex_);
    // Looked up with find(), so asking about an unknown account adds no entry.
    auto it = accounts_.find(account_key(account));
    return it == accounts_.end() ? 0 : wait_of(it->second, limits_.account_failures, now);
}

bool LoginLimiter::clean(std::string_view account, std::string_view address, std::int64_t now) {
    if (!limits_.enabled) {
        return true;
    }
    std::lock_guard lock(mutex_);
    auto quiet = [&](Table& table, const std::string& key) {
        auto it = table.find(key);
        if (it == table.end()) {
            return true;
        }
        forget_old(it->second, now);
        return it->second.failures.empty() && it->second.under_way == 0;
    };
    return quiet(addresses_, std::string(address)) && quiet(accounts_, account_key(account));
}

void LoginLimiter::prune_table(Table& table, int limit, std::int64_t now) {
    for (auto it = table.begin(); it != table.end();) {
        Entry& e = it->second;
        // wait_of() must run before the failures are tested, because it drops the expired ones. An
        // entry with an attempt under way is kept for finish().
        const bool over = e.under_way == 0 && wait_of(e, limit, now) == 0 && e.failures.empty();
        it = over ? table.erase(it) : std::next(it);
    }
}

void LoginLimiter::prune(std::int64_t now) {
    std::lock_guard lock(mutex_);
    prune_table(accounts_, limits_.account_failures, now);
    prune_table(addresses_, limits_.address_failures, now);
}

} // namespace nubio::backend
