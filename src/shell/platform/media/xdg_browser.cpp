#include "shell/platform/media/xdg_browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace nubio {

Outcome XdgBrowser::open(std::string_view url) {
    if (!is_openable_url(url))
        return Error{"address refused (only http, https and mailto are opened)"};
    std::string program = options_.program;
    std::string arg(url);
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0)
        return Error{"cannot start " + program + ": " + std::strerror(rc)};
    if (!options_.wait) {
        // The opener usually returns at once; reaping it off the main loop keeps no zombie behind.
        std::thread([pid] {
            int status = 0;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
        return Outcome::success();
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return Error{std::string("waiting for the opener: ") + std::strerror(errno)};
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return Error{program + " failed to open the address"};
    return Outcome::success();
}

} // namespace nubio
