/*
 * Reads HTTP/1.x requests piece by piece out of one growing buffer. feed() appends bytes and
 * advance() looks for the empty line that closes the head, has parse_head() check it, and cuts off
 * the body once enough bytes are there. take() hands the request over and at once runs advance()
 * on the bytes left behind, so the state may be Complete again right after it. Bytes fed while a
 * request is Complete are not kept, so the caller takes it first. A failure is final: the buffer
 * is emptied and later bytes are ignored.
 */
#include "backend/request_parser.h"

#include <algorithm>

namespace nubio::backend {

namespace {

// The characters HTTP allows in a header name. A blank is not among them, so "Host : x" is refused
// for the blank before its colon.
bool is_token_char(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
        return true;
    }
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// Changes ASCII letters only, whatever the locale; other bytes pass through as they are.
std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return out;
}

std::string_view trim_blanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// The lines of a head, without their line ends.
std::vector<std::string_view> split_lines(std::string_view head) {
    std::vector<std::string_view> lines;
    std::size_t at = 0;
    while (at < head.size()) {
        std::size_t end = head.find('\n', at);
        if (end == std::string_view::npos) {
            end = head.size();
        }
        std::string_view line = head.substr(at, end - at);
        // Both "\r\n" and a bare "\n" end a line. Only one '\r' is dropped, so a second one stays
        // in the line and is refused by the later checks.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

} // namespace

std::optional<std::string> ParsedRequest::header(std::string_view lower_name) const {
    for (const auto& [name, value] : headers) {
        if (name == lower_name) {
            return value;
        }
    }
    return std::nullopt;
}

RequestParser::RequestParser(RequestLimits limits) : limits_(limits) {}

RequestParser::State RequestParser::feed(std::string_view bytes) {
    if (state_ == State::NeedMore) {
        buffer_.append(bytes);
        advance();
    }
    return state_;
}

// Meant for the Complete state: earlier than that it would forget a head already read, and the
// body bytes would then be taken for a new head. The counters are reset and the state set back
// before advance(), which may itself set Complete or Failed for the next request.
ParsedRequest RequestParser::take() {
    ParsedRequest out = std::move(current_);
    current_ = ParsedRequest{};
    head_done_ = false;
    scanned_ = 0;
    lines_ = 0;
    body_length_ = 0;
    continue_due_ = false;
    if (state_ == State::Complete) {
        state_ = State::NeedMore;
        advance();
    }
    return out;
}

// Emptying the buffer invalidates the views parse_head() works on, so callers return right after
// this without touching them.
void RequestParser::fail(int status, std::string text) {
    state_ = State::Failed;
    error_status_ = status;
    error_text_ = std::move(text);
    continue_due_ = false;
    buffer_.clear();
}

void RequestParser::advance() {
    if (!head_done_) {
        std::size_t end = std::string::npos;
        // Resuming at the stored position keeps a head that arrives in many small pieces from
        // being searched from its start each time.
        std::size_t i = scanned_;
        for (; i < buffer_.size(); ++i) {
            if (buffer_[i] != '\n') {
                continue;
            }
            // A line ends here; the head ends when the next line is empty. Stop where that cannot be told
            // yet, so the line end is looked at (and counted) once.
            if (i + 1 >= buffer_.size()) {
                break;
            }
            // A line end followed directly by another closes the head. "\r\nGET" does not count as
            // one, so a single leading empty line is passed over; "\n\nGET" ends the head after
            // two bytes, and parse_head() refuses it.
            if (buffer_[i + 1] == '\n') {
                end = i + 2;
                break;
            }
            if (buffer_[i + 1] == '\r') {
                if (i + 2 >= buffer_.size()) {
                    break;
                }
                if (buffer_[i + 2] == '\n') {
                    end = i + 3;
                    break;
                }
            }
            // This bounds the work while the head is still arriving, and is loose by one: with a
            // limit of 64 and no leading empty line, 65 header lines get through here and are
            // refused by the exact count in parse_head().
            if (++lines_ > limits_.max_header_lines + 1) { // + the request line, or one leading empty line
                fail(431, "Too many header lines");
                return;
            }
        }
        // When the scan stopped at an undecided line end, this points at that '\n' itself, so the
        // next call looks at it again.
        scanned_ = i;
        if (end == std::string::npos) {
            if (buffer_.size() > limits_.max_head_bytes) {
                fail(431, "Request head too large");
            }
            return;
        }
        // A head that arrives whole in one piece never passed the size check above, so it is
        // measured here.
        if (end > limits_.max_head_bytes) {
            fail(431, "Request head too large");
            return;
        }
        // The head is a view into the buffer, so its bytes may be erased only after parse_head()
        // has copied what it needs.
        if (!parse_head(std::string_view(buffer_).substr(0, end))) {
            return;
        }
        buffer_.erase(0, end);
        head_done_ = true;
    }
    // Without a body the length is 0 and the request completes at once. Bytes beyond the body stay
    // in the buffer for the next request.
    if (buffer_.size() >= body_length_) {
        current_.body = buffer_.substr(0, body_length_);
        buffer_.erase(0, body_length_);
        continue_due_ = false;
        state_ = State::Complete;
    }
}

// Fills `current_` and `body_length_` from a head that ends with its empty line. On false, fail()
// has already set the state and the answer.
bool RequestParser::parse_head(std::string_view head) {
    std::vector<std::string_view> lines = split_lines(head);
    // One empty line before a request is allowed (some clients send a line end after a body).
    std::size_t first = 0;
    if (!lines.empty() && lines[0].empty()) {
        first = 1;
    }
    if (first >= lines.size() || lines[first].empty()) {
        fail(400, "Missing request line");
        return false;
    }
    if (lines.size() - first - 1 > limits_.max_header_lines + 1) { // + the closing empty line
        fail(431, "Too many header lines");
        return false;
    }

    const std::string_view request_line = lines[first];
    const std::size_t sp1 = request_line.find(' ');
    // Without a first blank the second is npos as well, so one test covers both. "GET / HTTP/1.1"
    // has its blanks at 3 and 5; a third blank is refused.
    const std::size_t sp2 = sp1 == std::string_view::npos ? sp1 : request_line.find(' ', sp1 + 1);
    if (sp2 == std::string_view::npos || request_line.find(' ', sp2 + 1) != std::string_view::npos) {
        fail(400, "Malformed request line");
        return false;
    }
    const std::string_view method = request_line.substr(0, sp1);
    const std::string_view target = request_line.substr(sp1 + 1, sp2 - sp1 - 1);
    const std::string_view version = request_line.substr(sp2 + 1);
    if (method.empty() || method.size() > 16 ||
        !std::all_of(method.begin(), method.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
        fail(400, "Malformed method");
        return false;
    }
    if (target.empty() || target.front() != '/' ||
        !std::all_of(target.begin(), target.end(), [](char c) { return c > 0x20 && c < 0x7f; })) {
        fail(400, "Malformed request target");
        return false;
    }
    // The version sets only the default for keeping the connection; a Connection header below can
    // change it.
    if (version == "HTTP/1.1") {
        current_.http_1_0 = false;
        current_.keep_alive = true;
    } else if (version == "HTTP/1.0") {
        current_.http_1_0 = true;
        current_.keep_alive = false;
    } else if (version.substr(0, 5) == "HTTP/") {
        fail(505, "HTTP version not supported");
        return false;
    } else {
        fail(400, "Malformed request line");
        return false;
    }
    current_.method = std::string(method);
    current_.target = std::string(target);

    std::optional<std::size_t> length;
    bool expects_continue = false;
    for (std::size_t n = first + 1; n < lines.size(); ++n) {
        const std::string_view line = lines[n];
        if (line.empty()) {
            break; // the end of the head
        }
        if (line.front() == ' ' || line.front() == '\t') {
            fail(400, "Folded header lines are not accepted");
            return false;
        }
        const std::size_t colon = line.find(':');
        if (colon == 0 || colon == std::string_view::npos ||
            !std::all_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(colon), is_token_char)) {
            fail(400, "Malformed header line");
            return false;
        }
        const std::string_view value = trim_blanks(line.substr(colon + 1));
        if (std::any_of(value.begin(), value.end(), [](char c) {
                const auto u = static_cast<unsigned char>(c);
                return (u < 0x20 && u != '\t') || u == 0x7f;
            })) {
            fail(400, "Control characters in a header");
            return false;
        }
        std::string name = lower(line.substr(0, colon));
        if (name == "content-length") {
            // At most 18 digits fit in 64 bits, so the conversion cannot overflow or throw. Signs,
            // blanks inside the number and lists such as "5, 5" are refused.
            if (value.empty() || value.size() > 18 ||
                !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                fail(400, "Malformed Content-Length");
                return false;
            }
            const std::size_t parsed = std::stoull(std::string(value));
            // Repeating the same length is accepted. Two different ones would leave it open where
            // the next request starts.
            if (length && *length != parsed) {
                fail(400, "Conflicting Content-Length");
                return false;
            }
            length = parsed;
        } else if (name == "transfer-encoding") {
            fail(411, "Send the body with a Content-Length");
            return false;
        } else if (name == "connection") {
            std::string tokens = lower(value);
            std::size_t at = 0;
            // The `<=` lets an empty last token be looked at and ends the loop after it: for
            // "close" the position goes from 0 to 6, past the size of 5. If both tokens occur, the
            // later one wins.
            while (at <= tokens.size()) {
                std::size_t comma = tokens.find(',', at);
                if (comma == std::string::npos) {
                    comma = tokens.size();
                }
                const std::string_view token = trim_blanks(std::string_view(tokens).substr(at, comma - at));
                if (token == "close") {
                    current_.keep_alive = false;
                } else if (token == "keep-alive") {
                    current_.keep_alive = true;
                }
                at = comma + 1;
            }
        } else if (name == "expect") {
            if (lower(value) != "100-continue") {
                fail(417, "Expectation not supported");
                return false;
            }
            expects_continue = true;
        }
        current_.headers.emplace_back(std::move(name), std::string(value));
    }
    // No Content-Length means no body. The limit is applied to the announced length, before the
    // body is waited for.
    body_length_ = length.value_or(0);
    if (body_length_ > limits_.max_body_bytes) {
        fail(413, "Request body too large");
        return false;
    }
    // Only a client still waiting for the invitation gets it; one that sent body bytes already did not wait.
    continue_due_ = expects_continue && body_length_ > 0 && buffer_.size() == head.size();
    return true;
}

} // namespace nubio::backend
