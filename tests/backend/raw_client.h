#pragma once

// A bare TCP client for the abuse tests: it sends exactly the bytes it is given (slowly if asked), from a
// chosen loopback source address, and reads what comes back.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>

namespace nubio::testing {

class RawClient {
  public:
    // Connects to 127.0.0.1:port from `source` (any 127.x.y.z address works on Linux).
    explicit RawClient(int port, const char* source = "127.0.0.1") {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in from{};
        from.sin_family = AF_INET;
        ::inet_pton(AF_INET, source, &from.sin_addr);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&from), sizeof from);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<std::uint16_t>(port));
        ::inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
    }
    ~RawClient() { close(); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const { return connected_; }

    // Sends all the bytes; false once the server has closed or reset the connection.
    bool send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0) {
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

    // Reads until the server closes, the wait is over, or (with `one_answer`) one complete answer with a
    // Content-Length has arrived.
    std::string read(std::chrono::milliseconds wait, bool one_answer = true) {
        std::string got;
        const auto until = std::chrono::steady_clock::now() + wait;
        while (std::chrono::steady_clock::now() < until) {
            if (one_answer && complete(got)) {
                break;
            }
            pollfd p{fd_, POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            if (::poll(&p, 1, static_cast<int>(std::max<long long>(1, left.count()))) <= 0) {
                continue;
            }
            char buffer[65536];
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n <= 0) {
                closed_ = true;
                break;
            }
            got.append(buffer, static_cast<std::size_t>(n));
        }
        return got;
    }

    // True once a read found the connection closed by the server.
    bool closed_by_server() const { return closed_; }

    void close() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

    // The status code of an answer's first line, 0 when there is none.
    static int status_of(const std::string& answer) {
        if (answer.rfind("HTTP/1.", 0) != 0 || answer.size() < 12) {
            return 0;
        }
        return std::stoi(answer.substr(9, 3));
    }

    // The body of the first answer.
    static std::string body_of(const std::string& answer) {
        const std::size_t end = answer.find("\r\n\r\n");
        return end == std::string::npos ? std::string() : answer.substr(end + 4);
    }

  private:
    static bool complete(const std::string& got) {
        const std::size_t end = got.find("\r\n\r\n");
        if (end == std::string::npos) {
            return false;
        }
        const std::size_t at = got.find("Content-Length: ");
        if (at == std::string::npos || at > end) {
            return true;
        }
        return got.size() >= end + 4 + std::stoul(got.substr(at + 16));
    }

    int fd_ = -1;
    bool connected_ = false;
    bool closed_ = false;
};

} // namespace nubio::testing
