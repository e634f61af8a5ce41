/*
 * Decides whether a probe address can be reached, in two stages. A cheap local check looks at the
 * network interfaces, or passes at once for a loopback address, and only then is an HTTP request
 * started. Its answer is awaited on a detached thread, so probe() hands back a future without
 * waiting for the response.
 */
#include "shell/platform/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <memory>
#include <thread>

namespace nubio {

bool platform_reports_network() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return false;
    }
    bool up = false;
    for (ifaddrs* it = list; it != nullptr; it = it->ifa_next) {
        const unsigned flags = it->ifa_flags;
        // An interface can be switched on yet have no working link, so both flags are required.
        if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) {
            up = true;
            break;
        }
    }
    // The loop breaks instead of returning so that the list is freed on this path too.
    freeifaddrs(list);
    return up;
}

bool is_loopback_url(std::string_view url) {
    size_t start = url.find("://");
    start = start == std::string_view::npos ? 0 : start + 3;
    std::string_view rest = url.substr(start);
    const size_t at = rest.find('@');
    const size_t slash = rest.find('/');
    if (at != std::string_view::npos && (slash == std::string_view::npos || at < slash)) {
        rest = rest.substr(at + 1);
    }
    std::string_view host;
    if (!rest.empty() && rest.front() == '[') {
        // An IPv6 host contains colons itself, so it is cut at the bracket: "[::1]:8080" gives
        // "::1".
        const size_t close = rest.find(']');
        host = rest.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
    } else {
        host = rest.substr(0, rest.find_first_of(":/?#"));
    }
    if (host == "localhost" || host == "::1") {
        return true;
    }
    // 127.x.y.z written as four numbers: "127.example.org" is a name anyone may own.
    int parts = 0;
    size_t from = 0;
    // The <= gives an empty host, or one ending in a dot, a last empty part, which is refused
    // below.
    while (from <= host.size()) {
        size_t dot = host.find('.', from);
        if (dot == std::string_view::npos) {
            dot = host.size();
        }
        const std::string_view part = host.substr(from, dot - from);
        if (part.empty() || part.size() > 3 ||
            part.find_first_not_of("0123456789") != std::string_view::npos) {
            return false;
        }
        ++parts;
        from = dot + 1;
    }
    return parts == 4 && host.substr(0, 4) == "127.";
}

LinuxReachability::LinuxReachability(HttpClient& http, std::string probe_url, std::function<bool()> report)
    : http_(http), probe_url_(std::move(probe_url)),
      report_(report ? std::move(report) : platform_reports_network) {}

bool LinuxReachability::network_available() {
    // Loopback needs no outside interface, so a local probe address works offline and the report
    // is not even asked.
    return is_loopback_url(probe_url_) || report_();
}

std::future<bool> LinuxReachability::probe() {
    if (!network_available()) {
        std::promise<bool> none;
        none.set_value(false);
        return none.get_future();
    }
    // The waiter's lambda is not mutable, yet get() and set_value() change their objects; shared
    // pointers allow that and keep both alive after probe() returns.
    auto answer = std::make_shared<std::future<HttpResponse>>(http_.start(http_get(probe_url_)));
    auto result = std::make_shared<std::promise<bool>>();
    std::future<bool> reachable = result->get_future();
    // The waiter owns only shared state, so it may outlive this object; the HTTP task is bounded by its
    // time-out and by the client's shutdown, so the waiter always ends.
    std::thread([answer, result] {
        bool ok = false;
        try {
            // Blocks until the request ends. A task dropped without an answer throws future_error
            // here, which counts as unreachable.
            ok = answer->get().below_400();
        } catch (const std::future_error&) {
            ok = false;
        }
        result->set_value(ok);
    }).detach();
    return reachable;
}

// The future is ready at once and holds the answer set at this moment; a later set_result()
// affects only later probes.
std::future<bool> FakeReachability::probe() {
    ++probes_;
    std::promise<bool> done;
    done.set_value(result_.load());
    return done.get_future();
}

} // namespace nubio
