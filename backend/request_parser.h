#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nubio::backend {

// What one request may carry. The app's requests are small: anything bigger is refused before it is
// kept in memory.
struct RequestLimits {
    // The request line and the header lines together, line ends included.
    std::size_t max_head_bytes = 16 * 1024;
    // Header lines, not counting the request line.
    std::size_t max_header_lines = 64;
    std::size_t max_body_bytes = 1024 * 1024;
};

// One complete request as the parser read it.
struct ParsedRequest {
    std::string method;
    // The request target as sent (path and query, still percent-encoded).
    std::string target;
    bool http_1_0 = false;
    // Header names lower-cased, values without surrounding blanks, in the order received.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Whether the client wants the connection kept open after the answer.
    bool keep_alive = true;

    // The first value of a header (the name in lower case).
    std::optional<std::string> header(std::string_view lower_name) const;
};

// Reads HTTP/1.x requests, one after another, from the bytes of one connection. Bodies come only with
// Content-Length: chunked and other transfer codings are refused, since nothing the app sends uses them
// and they would escape the body limit. Every limit is checked as bytes arrive, never after.
class RequestParser {
  public:
    enum class State {
        NeedMore, // the current request is not complete yet
        Complete, // a request is ready: take() it
        Failed,   // the bytes are not an acceptable request: answer error_status() and close
    };

    explicit RequestParser(RequestLimits limits = {});

    // Adds received bytes and reads as far as they go.
    State feed(std::string_view bytes);
    State state() const { return state_; }
    // Takes the complete request and goes on with the bytes that followed it (a pipelined request).
    ParsedRequest take();

    // True once any byte of the current request has arrived.
    bool started() const { return !buffer_.empty() || head_done_; }
    // True when the head asked for "100 Continue" and the body has not been invited yet; the caller sends
    // the interim answer and calls continue_sent().
    bool continue_due() const { return continue_due_; }
    void continue_sent() { continue_due_ = false; }

    // The status and short text of a failure (400, 411, 413, 417, 431, 505).
    int error_status() const { return error_status_; }
    const std::string& error_text() const { return error_text_; }

  private:
    void advance();
    void fail(int status, std::string text);
    bool parse_head(std::string_view head);

    RequestLimits limits_;
    State state_ = State::NeedMore;
    std::string buffer_;
    // Where the search for the end of the head goes on, and the line ends seen before it.
    std::size_t scanned_ = 0;
    std::size_t lines_ = 0;
    bool head_done_ = false;
    std::size_t body_length_ = 0;
    bool continue_due_ = false;
    ParsedRequest current_;
    int error_status_ = 0;
    std::string error_text_;
};

} // namespace nubio::backend
