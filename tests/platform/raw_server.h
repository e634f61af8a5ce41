/*
 * The constructor opens the listening socket and starts a thread that serves connections one at a
 * time in loop(), while the test thread asks for url() and received(). The two share stop_, which
 * is atomic, and received_, which the mutex guards. The polls use short timeouts, so the
 * destructor can end the thread without a client having to connect.
 */
#pragma once

// A bare loopback TCP server for client tests: it either records one request and answers a fixed reply,
// or accepts and never answers (a stalled peer).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace nubio::testing {

class RawServer {
  public:
    enum class Mode { Answer, Stall };

    explicit RawServer(
        Mode mode, std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok")
        : mode_(mode), reply_(std::move(reply)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free one, which getsockname() reports below, so servers
        // running side by side do not collide.
        addr.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 8);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last, when the socket is listening and the members declared after thread_ are
        // constructed too. A client may connect before the first poll, since the backlog holds the
        // connection.
        thread_ = std::thread([this] { loop(); });
    }

    ~RawServer() {
        // The order matters: the thread has to be joined before its descriptors are closed. After
        // the join clients_ can be read without a lock.
        stop_ = true;
        thread_.join();
        for (int c : clients_) {
            ::close(c);
        }
        ::close(fd_);
    }

    std::string url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // The raw text of every request received (head and body).
    std::vector<std::string> received() const {
        // Returns a copy, so the caller can inspect it while the thread goes on recording.
        std::lock_guard lock(mutex_);
        return received_;
    }

  private:
    void loop() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            // Waits at most 20 ms, so that stop_ is looked at again soon.
            if (::poll(&p, 1, 20) <= 0) {
                continue;
            }
            const int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) {
                continue;
            }
            if (mode_ == Mode::Stall) {
                clients_.push_back(client); // held open, never answered
                continue;
            }
            std::string request;
            char buf[4096];
            size_t need = std::string::npos;
            while (!stop_) {
                pollfd c{client, POLLIN, 0};
                if (::poll(&c, 1, 20) <= 0) {
                    continue;
                }
                const ssize_t n = ::read(client, buf, sizeof buf);
                // The peer closed or the read failed; what has arrived so far is still recorded.
                if (n <= 0) {
                    break;
                }
                request.append(buf, static_cast<size_t>(n));
                const size_t head_end = request.find("\r\n\r\n");
                if (head_end != std::string::npos && need == std::string::npos) {
                    size_t length = 0;
                    // Matches this exact spelling and only within the head. The prefix is 16
                    // characters long, and without the header the body length counts as 0.
                    const size_t cl = request.find("Content-Length: ");
                    if (cl != std::string::npos && cl < head_end) {
                        length = std::stoul(request.substr(cl + 16));
                    }
                    // The total size to wait for, computed once. With the blank line at offset 50
                    // and a length of 9 it is 50 + 4 + 9 = 63 bytes.
                    need = head_end + 4 + length;
                }
                if (need != std::string::npos && request.size() >= need) {
                    break;
                }
            }
            {
                // Recorded before the reply is written, so a client that has its answer finds its
                // request in received().
                std::lock_guard lock(mutex_);
                received_.push_back(request);
            }
            ::write(client, reply_.data(), reply_.size());
            ::close(client);
        }
    }

    Mode mode_;
    std::string reply_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::vector<int> clients_;
    mutable std::mutex mutex_;
    std::vector<std::string> received_;
};

} // namespace nubio::testing
