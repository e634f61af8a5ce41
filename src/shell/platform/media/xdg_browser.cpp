#include "shell/platform/media/xdg_browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace nubio {

namespace {

// Waits for the opener and turns its exit status into an outcome.
Outcome reap(pid_t pid, const std::string& program) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return Error{std::string("waiting for the opener: ") + std::strerror(errno)};
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return Error{program + " failed to open the address (exit status " +
                     std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")"};
    return Outcome::success();
}

} // namespace

Expected<int> XdgBrowser::start(std::string_view url) const {
    if (!is_openable_url(url))
        return Error{"address refused (only http, https and mailto are opened)"};
    std::string program = options_.program;
    std::string arg(url);
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0)
        return Error{"cannot start " + program + ": " + std::strerror(rc)};
    return int(pid);
}

Outcome XdgBrowser::open(std::string_view url) {
    auto pid = start(url);
    if (!pid)
        return pid.error();
    if (options_.wait)
        return reap(pid.value(), options_.program);
    // The opener usually returns at once; reaping it off the main loop keeps no zombie behind.
    std::thread([p = pid.value(), program = options_.program] { (void)reap(p, program); }).detach();
    return Outcome::success();
}

std::future<Outcome> XdgBrowser::open_watched(std::string_view url) {
    std::promise<Outcome> done;
    std::future<Outcome> result = done.get_future();
    auto pid = start(url);
    if (!pid) {
        done.set_value(pid.error());
        return result;
    }
    // The opener can run as long as the browser it starts: it is waited for off the main loop.
    std::thread([p = pid.value(), program = options_.program, done = std::move(done)]() mutable {
        done.set_value(reap(p, program));
    }).detach();
    return result;
}

} // namespace nubio
