/*
 * Serves HTTP on one epoll loop that owns every connection, while handlers run on the threads of
 * the worker pools. A request is read into its connection's parser, dispatched as a job, and comes
 * back as finished bytes through completions_ and an eventfd that wakes the loop, which then
 * writes them out. Jobs work on copies, so connections_ needs no lock; only completions_ is shared
 * under a mutex. Call bind() before run(), which returns at once without a listening socket. When
 * run() ends, it has closed the listener and dropped the pools, so the object serves only once.
 */
#include "backend/http_server.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace nubio::backend {

using Clock = std::chrono::steady_clock;

namespace {

// How long a connection that was refused may go on sending before it is closed: long enough for the
// client to read the refusal instead of meeting a reset, short enough to hold nothing.
constexpr auto kLinger = std::chrono::milliseconds(1000);
// Upper bound on the bytes read and dropped after the last answer, so a fast sender cannot use up
// the whole linger time with unlimited traffic.
constexpr std::size_t kLingerBytes = 4 * 1024 * 1024;
// Serves both as the epoll_wait time-out and as the least time between two expire() passes, so a
// deadline may be noticed a little more than 50 ms late.
constexpr int kTickMs = 50;

// Gives the numeric address without the port, and an empty text for other address families. An
// IPv4 client on a dual-stack IPv6 socket appears in the mapped form that begins with ::ffff:.
std::string peer_text(const sockaddr_storage& addr) {
    char text[INET6_ADDRSTRLEN] = {0};
    if (addr.ss_family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(&addr);
        ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
    } else if (addr.ss_family == AF_INET6) {
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(&addr);
        ::inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof text);
    }
    return text;
}

} // namespace

// State of one client socket, used by the loop thread alone. The usual cycle is Reading, Working,
// Writing and back to Reading; Draining is entered only after an answer that ends the connection.
// close_connection() destroys the object, so a reference to it must not be used after a call that
// may close it.
struct HttpServer::Connection {
    enum class Phase {
        Reading, // waiting for (the rest of) a request
        Working, // a handler has the request
        Writing, // the answer is going out
        Draining // the last answer went out; what the client still sends is read and dropped
    };

    Connection(int fd, std::uint64_t id, std::string peer, RequestLimits limits)
        : fd(fd), id(id), peer(std::move(peer)), parser(limits) {}

    // Key in connections_. The kernel may give the same number to a later client as soon as this
    // one is closed.
    int fd;
    // Unique per accepted connection, unlike fd, so a late answer can be matched to the client
    // that asked.
    std::uint64_t id;
    std::string peer;
    // Lives as long as the connection, because bytes behind one request may already belong to the
    // next.
    RequestParser parser;
    Phase phase = Phase::Reading;
    // Reading: when it began to wait for a request, and when that request's first byte came.
    Clock::time_point idle_since;
    Clock::time_point request_since;
    bool request_started = false;
    // Writing and Draining.
    std::string out;
    // Bytes of out already sent; the next send starts here.
    std::size_t out_at = 0;
    bool close_after = false;
    // Start of the current Writing or Draining phase; expire() measures the write time-out and the
    // linger time from it.
    Clock::time_point phase_since;
    std::size_t drained = 0;
};

const char* reason_phrase(int status) {
    switch (status) {
    case 100:
        return "Continue";
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 409:
        return "Conflict";
    case 411:
        return "Length Required";
    case 413:
        return "Payload Too Large";
    case 417:
        return "Expectation Failed";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    case 505:
        return "HTTP Version Not Supported";
    default:
        return "Status";
    }
}

// The status line says HTTP/1.1 even to a 1.0 client; http_1_0 only affects the Connection header.
// Header names and values are copied as they are, so callers must pass them without line breaks.
std::string format_answer(const HttpAnswer& answer, bool keep_alive, bool http_1_0) {
    std::string out =
        "HTTP/1.1 " + std::to_string(answer.status) + " " + reason_phrase(answer.status) + "\r\n";
    if (!answer.content_type.empty()) {
        out += "Content-Type: " + answer.content_type + "\r\n";
    }
    // On a connection that stays open, this length is how the client finds the end of the body, so
    // it is written for an empty body too.
    out += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
    for (const auto& [name, value] : answer.headers) {
        out += name + ": " + value + "\r\n";
    }
    // HTTP/1.1 keeps a connection open by default, so only closing has to be announced; for
    // HTTP/1.0 the default is the reverse and keeping it open must be said.
    if (!keep_alive) {
        out += "Connection: close\r\n";
    } else if (http_1_0) {
        out += "Connection: keep-alive\r\n";
    }
    out += "\r\n";
    out += answer.body;
    return out;
}

// Cannot report failure itself: if epoll or the eventfd could not be created, the descriptor stays
// negative and bind() returns the error.
HttpServer::HttpServer(HttpServerOptions options, Handler handler, PoolChooser chooser)
    : options_(std::move(options)), handler_(std::move(handler)), chooser_(std::move(chooser)) {
    // At least one pool must exist, because dispatch() falls back to pool 0.
    if (options_.pools.empty()) {
        options_.pools.push_back(PoolSpec{});
    }
    for (const PoolSpec& spec : options_.pools) {
        pools_.push_back(std::make_unique<WorkerPool>(spec.threads, spec.queue_limit, spec.nice));
    }
    epoll_fd_ = ::epoll_create1(EPOLL_CLOEXEC);
    wake_fd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (epoll_fd_ >= 0 && wake_fd_ >= 0) {
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.fd = wake_fd_;
        ::epoll_ctl(epoll_fd_, EPOLL_CTL_ADD, wake_fd_, &ev);
    }
}

// run() must have returned before this is called, since the members are torn down here without any
// lock against the loop.
HttpServer::~HttpServer() {
    stop();
    // The pools go before the descriptors: a job ends by writing to wake_fd_, which must still be
    // open then.
    pools_.clear();
    for (auto& [fd, c] : connections_) {
        ::close(fd);
    }
    connections_.clear();
    for (int fd : {listen_fd_, epoll_fd_, wake_fd_}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

// Tries the resolved addresses in order and keeps the first that can be both bound and listened
// on. If none works, the text returned holds the reason of the last failure.
std::optional<std::string> HttpServer::bind(const std::string& address, int port) {
    if (epoll_fd_ < 0 || wake_fd_ < 0) {
        return std::string("cannot create the event loop: ") + std::strerror(errno);
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (const int rc = ::getaddrinfo(address.c_str(), service.c_str(), &hints, &found); rc != 0) {
        return "cannot resolve " + address + ": " + ::gai_strerror(rc);
    }
    std::string why = "no usable address";
    for (addrinfo* a = found; a; a = a->ai_next) {
        // The listener must be non-blocking, because accept_all() calls accept until it reports
        // EAGAIN; a blocking one would stop the whole loop there.
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            why = std::strerror(errno);
            continue;
        }
        // Lets a restarted server bind its port while connections of the previous run are still in
        // TIME_WAIT.
        int one = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        if (::bind(fd, a->ai_addr, a->ai_addrlen) != 0 || ::listen(fd, 128) != 0) {
            why = std::strerror(errno);
            ::close(fd);
            continue;
        }
        listen_fd_ = fd;
        break;
    }
    ::freeaddrinfo(found);
    if (listen_fd_ < 0) {
        return "cannot listen on " + address + ":" + service + ": " + why;
    }
    // Asks the kernel for the real port, since a request for port 0 leaves the choice to it. The
    // port field lies in a different struct for each family and is in network byte order.
    sockaddr_storage bound{};
    socklen_t len = sizeof bound;
    ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&bound), &len);
    port_ = bound.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port)
                                        : ntohs(reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.fd = listen_fd_;
    ::epoll_ctl(epoll_fd_, EPOLL_CTL_ADD, listen_fd_, &ev);
    return std::nullopt;
}

// The flag is set before the wake, so the loop sees it as soon as epoll_wait returns. The flag is
// never cleared, so a stop() before run() makes run() close the listener and return without
// serving.
void HttpServer::stop() {
    stopping_ = true;
    if (wake_fd_ >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] auto n = ::write(wake_fd_, &one, sizeof one);
    }
}

// Each turn handles up to 64 ready descriptors and then, at most once per tick, the deadlines. The
// time-out on epoll_wait keeps deadlines working when no socket has any news.
void HttpServer::run() {
    if (listen_fd_ < 0 || pools_.empty()) {
        return;
    }
    running_ = true;
    auto last_tick = Clock::now();
    epoll_event events[64];
    while (!stopping_) {
        const int n = ::epoll_wait(epoll_fd_, events, 64, kTickMs);
        // An interrupted wait gives n = -1, which skips the event loop below and still reaches the
        // deadline check.
        if (n < 0 && errno != EINTR) {
            break;
        }
        for (int i = 0; i < n && !stopping_; ++i) {
            const int fd = events[i].data.fd;
            const std::uint32_t ev = events[i].events;
            if (fd == listen_fd_) {
                accept_all();
                continue;
            }
            if (fd == wake_fd_) {
                // The read resets the counter, so several finished jobs may share one wake. It
                // must come before the drain: the other way round, a job finishing in between
                // would have its wake swallowed and its answer left lying until the next one.
                std::uint64_t count = 0;
                [[maybe_unused]] auto r = ::read(wake_fd_, &count, sizeof count);
                drain_completions();
                continue;
            }
            auto it = connections_.find(fd);
            // An earlier event of the same batch may have closed this connection, for example when
            // accept_all() evicted it to make room.
            if (it == connections_.end()) {
                continue;
            }
            Connection& c = *it->second;
            switch (c.phase) {
            case Connection::Phase::Working:
                // The client is gone; the handler's answer will find no connection and be dropped.
                if (ev & (EPOLLHUP | EPOLLERR)) {
                    close_connection(fd);
                }
                break;
            case Connection::Phase::Writing:
                on_writable(c);
                break;
            case Connection::Phase::Reading:
            case Connection::Phase::Draining:
                on_readable(c);
                break;
            }
        }
        const auto now = Clock::now();
        if (now - last_tick >= std::chrono::milliseconds(kTickMs)) {
            last_tick = now;
            expire(now);
        }
    }
    // New clients are refused from now on, instead of waiting in the backlog for an answer that never comes.
    ::epoll_ctl(epoll_fd_, EPOLL_CTL_DEL, listen_fd_, nullptr);
    ::close(listen_fd_);
    // Marks the listener as closed, so the destructor does not close the same number again.
    listen_fd_ = -1;
    // Handlers still running finish; their answers are dropped with the connections.
    pools_.clear();
    for (auto& [fd, c] : connections_) {
        ::close(fd);
    }
    connections_.clear();
    open_connections_ = 0;
    running_ = false;
}

// Replaces the whole set of watched events. With 0 nothing is asked for, but epoll still reports
// EPOLLHUP and EPOLLERR, which is how run() learns that a client left during Working.
void HttpServer::watch(Connection& c, std::uint32_t events) {
    epoll_event ev{};
    ev.events = events;
    ev.data.fd = c.fd;
    ::epoll_ctl(epoll_fd_, EPOLL_CTL_MOD, c.fd, &ev);
}

// Takes every waiting client until the backlog is empty.
void HttpServer::accept_all() {
    for (;;) {
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        const int fd =
            ::accept4(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            // Interrupted, or this one client gave up before it was accepted; others may still be
            // waiting.
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            // Out of descriptors: closing one connection frees a number, and the accept is tried
            // again. Without a victim the client stays in the backlog.
            if ((errno == EMFILE || errno == ENFILE) && evict_one()) {
                continue;
            }
            return; // EAGAIN: nothing more to take
        }
        // With the default limit, the 513th client gets in only if one of the 512 can be evicted.
        // When all of them are Working or Writing, the new one is closed without an answer.
        if (connections_.size() >= options_.max_connections && !evict_one()) {
            ::close(fd);
            continue;
        }
        // Sends small answers at once instead of holding them back to be merged with later data.
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        auto c = std::make_unique<Connection>(fd, next_id_++, peer_text(addr), options_.limits);
        c->idle_since = Clock::now();
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.fd = fd;
        if (::epoll_ctl(epoll_fd_, EPOLL_CTL_ADD, fd, &ev) != 0) {
            ::close(fd);
            continue;
        }
        connections_[fd] = std::move(c);
        ++open_connections_;
    }
}

// Connections in Working or Writing are never chosen, as their request is complete and being
// served. Returns false when there is no other.
bool HttpServer::evict_one() {
    // A connection that has not delivered a request yet, the one waiting longest; a draining one first.
    int victim = -1;
    Clock::time_point oldest = Clock::time_point::max();
    for (const auto& [fd, c] : connections_) {
        if (c->phase == Connection::Phase::Draining) {
            victim = fd;
            break;
        }
        if (c->phase != Connection::Phase::Reading) {
            continue;
        }
        // A started request counts from its first byte, a quiet connection from when it began to
        // wait; the earliest of these times loses.
        const auto since = c->request_started ? c->request_since : c->idle_since;
        if (since < oldest) {
            oldest = since;
            victim = fd;
        }
    }
    if (victim < 0) {
        return false;
    }
    close_connection(victim);
    return true;
}

// Reads for Reading and Draining alike. At most 4 times 16 KiB, 64 KiB, is taken per wake; epoll
// is level-triggered here, so whatever remains is reported again on the next turn.
void HttpServer::on_readable(Connection& c) {
    char buffer[16 * 1024];
    // A few reads per wake, so one fast sender cannot starve the others.
    for (int round = 0; round < 4; ++round) {
        const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
        // The client has closed its sending side; a request that is still incomplete is dropped
        // with the connection.
        if (n == 0) {
            close_connection(c.fd);
            return;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                close_connection(c.fd);
            }
            return;
        }
        if (c.phase == Connection::Phase::Draining) {
            c.drained += static_cast<std::size_t>(n);
            if (c.drained > kLingerBytes) {
                close_connection(c.fd);
                return;
            }
            continue;
        }
        // Starts the request deadline once only; later bytes must not move it, or a trickling
        // client could hold on forever.
        if (!c.request_started) {
            c.request_started = true;
            c.request_since = Clock::now();
        }
        const RequestParser::State state =
            c.parser.feed(std::string_view(buffer, static_cast<std::size_t>(n)));
        if (state == RequestParser::State::Failed) {
            answer_now(c, c.parser.error_status(), c.parser.error_text(), true);
            return;
        }
        // The client is holding its body back until it is told to go on. No answer is being
        // written in this phase, so the interim reply can go straight to the socket without mixing
        // with out.
        if (c.parser.continue_due()) {
            static const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
            [[maybe_unused]] auto sent = ::send(c.fd, kContinue, sizeof kContinue - 1, MSG_NOSIGNAL);
            c.parser.continue_sent();
        }
        // Nothing more is read until this request is answered, which keeps answers in the order of
        // the requests.
        if (state == RequestParser::State::Complete) {
            dispatch(c);
            return;
        }
    }
}

// Takes the finished request out of the parser and passes it to a pool, or answers 503 at once if
// the pool does not accept it.
void HttpServer::dispatch(Connection& c) {
    ParsedRequest request = c.parser.take();
    // Copied now because the request is moved into the job, while the 503 branch below still needs
    // both values.
    const bool keep_alive = request.keep_alive;
    const bool http_1_0 = request.http_1_0;
    std::size_t pool = chooser_ ? chooser_(request, c.peer) : 0;
    if (pool >= pools_.size()) {
        pool = 0;
    }
    c.phase = Connection::Phase::Working;
    // Input is no longer watched; otherwise unread bytes would wake the level-triggered loop again
    // and again while the handler works.
    watch(c, 0);
    // Captures copies and never the Connection, which the loop may destroy while the job is queued
    // or running.
    auto job = [this, fd = c.fd, id = c.id, peer = c.peer, request = std::move(request)] {
        HttpAnswer answer;
        try {
            answer = handler_(request, peer);
        } catch (...) {
            // An exception must not leave the job, or the client would never get an answer; it
            // becomes a plain 500.
            answer = HttpAnswer{500, "application/json", R"({"detail":"Internal error"})", {}};
        }
        const bool close_after = !request.keep_alive || stopping_;
        Completion done{fd, id, format_answer(answer, !close_after, request.http_1_0), close_after};
        {
            // The lock covers only the push. The wake follows it, so the loop finds the answer in
            // the list when it looks.
            std::lock_guard lock(completions_mutex_);
            completions_.push_back(std::move(done));
        }
        const std::uint64_t one = 1;
        [[maybe_unused]] auto n = ::write(wake_fd_, &one, sizeof one);
    };
    if (!pools_[pool]->try_post(std::move(job))) {
        // A full pool does not cost the client its connection: it stays open if the request asked
        // for that, and can be used to try again.
        HttpAnswer busy{503, "application/json", R"({"detail":"Server busy"})", {{"Retry-After", "1"}}};
        start_write(c, format_answer(busy, keep_alive, http_1_0), !keep_alive);
    }
}

// Answers from the loop without a handler. The text is put into the JSON unescaped, so it must
// hold no quotes, backslashes or control characters.
void HttpServer::answer_now(Connection& c, int status, const std::string& text, bool close_after) {
    HttpAnswer answer{status, "application/json", "{\"detail\":\"" + text + "\"}", {}};
    start_write(c, format_answer(answer, !close_after, false), close_after);
}

// Sends at once instead of waiting for EPOLLOUT, since the socket buffer usually has room. The
// connection may be closed and destroyed when this returns, so callers must not touch c
// afterwards.
void HttpServer::start_write(Connection& c, std::string bytes, bool close_after) {
    c.phase = Connection::Phase::Writing;
    c.out = std::move(bytes);
    c.out_at = 0;
    c.close_after = close_after;
    c.phase_since = Clock::now();
    on_writable(c);
}

// Sends until all is out or the socket is full. If 60,000 of 100,000 bytes fit, out_at stays at
// 60,000 and the next EPOLLOUT goes on from there.
void HttpServer::on_writable(Connection& c) {
    while (c.out_at < c.out.size()) {
        const ssize_t n = ::send(c.fd, c.out.data() + c.out_at, c.out.size() - c.out_at, MSG_NOSIGNAL);
        if (n > 0) {
            c.out_at += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            watch(c, EPOLLOUT);
            return;
        }
        // Any other error means the client cannot be reached, so the rest of the answer is
        // dropped.
        close_connection(c.fd);
        return;
    }
    after_write(c);
}

void HttpServer::after_write(Connection& c) {
    // Clearing alone would keep the capacity; shrinking asks for it back, so an idle connection
    // does not hold the memory of its last large answer.
    c.out.clear();
    c.out.shrink_to_fit();
    if (c.close_after || stopping_) {
        // Half-close and read what is still coming, so the client reads the answer instead of a reset.
        ::shutdown(c.fd, SHUT_WR);
        c.phase = Connection::Phase::Draining;
        c.phase_since = Clock::now();
        c.drained = 0;
        watch(c, EPOLLIN);
        return;
    }
    c.phase = Connection::Phase::Reading;
    c.idle_since = Clock::now();
    // Bytes of the next request may have arrived with the last one. Its deadline then starts now,
    // so the time spent on the previous answer does not count against it.
    c.request_started = c.parser.started();
    c.request_since = c.idle_since;
    watch(c, EPOLLIN);
    // A request that came right behind the last one may be waiting in the parser already.
    switch (c.parser.state()) {
    case RequestParser::State::Complete:
        // These bytes are already in the parser, so the socket may never become readable for them;
        // waiting for epoll could leave the request unanswered.
        dispatch(c);
        break;
    case RequestParser::State::Failed:
        answer_now(c, c.parser.error_status(), c.parser.error_text(), true);
        break;
    case RequestParser::State::NeedMore:
        break;
    }
}

// Takes the number by value, as the erase destroys the Connection it may have come from. An
// unknown number is ignored.
void HttpServer::close_connection(int fd) {
    auto it = connections_.find(fd);
    if (it == connections_.end()) {
        return;
    }
    ::epoll_ctl(epoll_fd_, EPOLL_CTL_DEL, fd, nullptr);
    ::close(fd);
    connections_.erase(it);
    --open_connections_;
}

// Working has no deadline here: a handler may take as long as it needs. Descriptors are collected
// first, because closing erases from the map being walked, and even answering can close.
void HttpServer::expire(Clock::time_point now) {
    std::vector<int> to_close;
    std::vector<int> too_slow;
    for (const auto& [fd, c] : connections_) {
        switch (c->phase) {
        case Connection::Phase::Reading:
            if (c->request_started) {
                if (now - c->request_since > options_.request_timeout) {
                    too_slow.push_back(fd);
                }
            } else if (now - c->idle_since > options_.idle_timeout) {
                to_close.push_back(fd);
            }
            break;
        case Connection::Phase::Writing:
            if (now - c->phase_since > options_.write_timeout) {
                to_close.push_back(fd);
            }
            break;
        case Connection::Phase::Draining:
            if (now - c->phase_since > kLinger) {
                to_close.push_back(fd);
            }
            break;
        case Connection::Phase::Working:
            break;
        }
    }
    for (int fd : to_close) {
        close_connection(fd);
    }
    // Slow requests get a 408 rather than a silent close. With the default 10 seconds, a request
    // whose first byte came at 0 s and is still incomplete at the tick after 10 s ends here.
    for (int fd : too_slow) {
        auto it = connections_.find(fd);
        if (it != connections_.end()) {
            answer_now(*it->second, 408, "Request took too long", true);
        }
    }
}

// Swapping the list out keeps the lock short, and the writes below run without it, so handlers
// never wait for a socket.
void HttpServer::drain_completions() {
    std::vector<Completion> done;
    {
        std::lock_guard lock(completions_mutex_);
        done.swap(completions_);
    }
    for (Completion& d : done) {
        auto it = connections_.find(d.fd);
        // The number alone is not enough: if descriptor 9 was closed as connection 4 and reused
        // for connection 7, the answer for 4 must not reach 7.
        if (it == connections_.end() || it->second->id != d.id ||
            it->second->phase != Connection::Phase::Working) {
            continue; // the connection closed meanwhile
        }
        start_write(*it->second, std::move(d.bytes), d.close_after);
    }
}

} // namespace nubio::backend
