#include "backend/password_checker.h"

#include <sodium.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace nubio::backend {

namespace {

// A password or hash longer than this is no real one: it is checked in-process (and fails).
constexpr std::uint32_t kMaxField = 4096;

bool write_all(int fd, const void* data, std::size_t size) {
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::send(fd, p, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool read_all(int fd, void* data, std::size_t size) {
    auto* p = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = ::read(fd, p, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool verify_here(const std::string& hash, std::string_view password) {
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

// The helper's whole life: requests are two lengths and two texts (hash, password), each answer one byte.
[[noreturn]] void serve_checks(int fd) {
    std::string hash, password;
    for (;;) {
        std::uint32_t sizes[2];
        if (!read_all(fd, sizes, sizeof sizes) || sizes[0] > kMaxField || sizes[1] > kMaxField) {
            ::_exit(0);
        }
        hash.resize(sizes[0]);
        password.resize(sizes[1]);
        if (!read_all(fd, hash.data(), hash.size()) || !read_all(fd, password.data(), password.size())) {
            ::_exit(0);
        }
        const char answer = verify_here(hash, password) ? '1' : '0';
        sodium_memzero(password.data(), password.size());
        if (!write_all(fd, &answer, 1)) {
            ::_exit(0);
        }
    }
}

} // namespace

PasswordChecker::PasswordChecker(std::size_t helpers, std::size_t reserved)
    : wanted_(helpers), reserved_(std::min(reserved, helpers > 0 ? helpers - 1 : 0)) {}

PasswordChecker::~PasswordChecker() {
    std::lock_guard lock(mutex_);
    for (auto& h : helpers_) {
        stop(*h);
    }
}

void PasswordChecker::stop(Helper& h) {
    if (h.fd >= 0) {
        ::close(h.fd); // the helper reads the end of its socket and exits
        h.fd = -1;
    }
    if (h.pid > 0) {
        ::waitpid(h.pid, nullptr, 0);
        h.pid = -1;
    }
}

void PasswordChecker::start_helpers() {
    started_ = true;
    for (std::size_t i = 0; i < wanted_; ++i) {
        int pair[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
            break;
        }
        // Forked without exec, from a process with other threads: the child calls nothing but reads,
        // writes, the hash check (glibc keeps malloc usable across fork) and _exit. It ends when its
        // socket does, which the kernel closes when the server ends in any way.
        const pid_t pid = ::fork();
        if (pid == 0) {
            sigset_t none;
            sigemptyset(&none);
            ::pthread_sigmask(SIG_SETMASK, &none, nullptr);
            if (pair[1] != 3) {
                ::dup2(pair[1], 3);
            }
            // Keep no copy of the server's sockets and files: a client must see its connection close when
            // the server closes it.
            ::close_range(4, ~0U, 0);
            serve_checks(3);
        }
        ::close(pair[1]);
        if (pid < 0) {
            ::close(pair[0]);
            break;
        }
        helpers_.push_back(std::make_unique<Helper>(Helper{pid, pair[0], false, i < reserved_}));
    }
}

bool PasswordChecker::verify(const std::string& hash, std::string_view password, bool priority) {
    ++begun_;
    if (wanted_ == 0 || hash.size() > kMaxField || password.size() > kMaxField) {
        return verify_here(hash, password);
    }
    Helper* helper = nullptr;
    {
        std::unique_lock lock(mutex_);
        if (!started_) {
            start_helpers();
        }
        auto free_helper = [this, priority] {
            // Once every ordinary helper has died the reserved ones serve everybody.
            const bool any = priority || std::all_of(helpers_.begin(), helpers_.end(),
                                                     [](const auto& h) { return h->reserved; });
            auto usable = [any](const auto& h) { return !h->busy && (any || !h->reserved); };
            if (priority) {
                auto own = std::find_if(helpers_.begin(), helpers_.end(),
                                        [&](const auto& h) { return h->reserved && usable(h); });
                if (own != helpers_.end()) {
                    return own;
                }
            }
            return std::find_if(helpers_.begin(), helpers_.end(), usable);
        };
        freed_.wait(lock, [&] { return helpers_.empty() || free_helper() != helpers_.end(); });
        if (helpers_.empty()) {
            lock.unlock();
            return verify_here(hash, password);
        }
        helper = free_helper()->get();
        helper->busy = true;
        if (priority) {
            begun_when_priority_served_ = begun_.load();
        }
    }
    const std::uint32_t sizes[2] = {static_cast<std::uint32_t>(hash.size()),
                                    static_cast<std::uint32_t>(password.size())};
    char answer = 0;
    const bool ok =
        write_all(helper->fd, sizes, sizeof sizes) && write_all(helper->fd, hash.data(), hash.size()) &&
        write_all(helper->fd, password.data(), password.size()) && read_all(helper->fd, &answer, 1);
    bool dropped = false;
    {
        std::lock_guard lock(mutex_);
        helper->busy = false;
        if (!ok) {
            dropped = true;
            // A helper that died is dropped; its check is done here instead.
            stop(*helper);
            helpers_.erase(std::find_if(helpers_.begin(), helpers_.end(),
                                        [helper](const auto& h) { return h.get() == helper; }));
        }
    }
    // With no helper left every waiter checks in its own thread, and with reserved helpers the first waiter
    // may not be one that can use the freed helper: wake them all.
    if (dropped || reserved_ > 0) {
        freed_.notify_all();
    } else {
        freed_.notify_one();
    }
    return ok ? answer == '1' : verify_here(hash, password);
}

std::vector<pid_t> PasswordChecker::helper_pids() {
    std::lock_guard lock(mutex_);
    std::vector<pid_t> pids;
    for (const auto& h : helpers_) {
        pids.push_back(h->pid);
    }
    return pids;
}

} // namespace nubio::backend
