#pragma once

#include <chrono>
#include <cstddef>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nubio {

// The HTTP methods the app uses.
enum class HttpMethod { Get, Post, Patch, Delete };

// The method's name as sent on the wire ("GET", "POST", ...).
const char* method_name(HttpMethod method);

// One request header; a header with an empty value is sent as "name:" with nothing after it.
struct HttpHeader {
    std::string name;
    std::string value;
    bool operator==(const HttpHeader&) const = default;
};

// One HTTP request; headers go out in the order of the list.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<HttpHeader> headers;
    // The raw body; requests without one send none.
    std::optional<std::string> body;
    // Whole-request time-out; when unset the client's bounded default applies.
    std::optional<std::chrono::milliseconds> timeout;
    // How many redirects to follow; 0 returns a redirect answer as it is. Unset: the client's default.
    std::optional<long> max_redirects;
    // No redirect is followed and a 3xx answer is a failure (HttpFailure::Redirected): a request whose
    // body or headers carry credentials must reach the address it names or nowhere.
    bool refuse_redirects = false;
    // The largest answer body accepted; a bigger one is a failure (HttpFailure::TooLarge). Unset: the
    // client's default.
    std::optional<std::size_t> max_answer_bytes;

    // The value of the first header with this name (case-insensitive), if any.
    std::optional<std::string> header(std::string_view name) const;
};

// Why a request produced no answer.
enum class HttpFailure { None, Timeout, Connect, Tls, Cancelled, Redirected, TooLarge, Other };

// What came back: a status and body, or a network failure (status 0).
struct HttpResponse {
    long status = 0;
    std::string body;
    HttpFailure failure = HttpFailure::None;
    // A readable text of the failure; empty when the exchange completed.
    std::string error;
    // How long the exchange took on the network, as the client measured it, in seconds; below 0 when the
    // client cannot tell (a scripted one).
    double seconds = -1;

    // The exchange completed (an answer arrived, whatever its status).
    bool completed() const { return failure == HttpFailure::None; }
    // The back end's success test: completed with a 2xx status.
    bool success() const { return completed() && status >= 200 && status < 300; }
    // The engine request's success test: completed with a status below 400.
    bool below_400() const { return completed() && status > 0 && status < 400; }

    // A completed answer with this status and body.
    static HttpResponse answer(long status, std::string body = {});
    // A failure without an answer.
    static HttpResponse fail(HttpFailure failure, std::string error);
};

// Builds a GET request.
HttpRequest http_get(std::string url, std::vector<HttpHeader> headers = {});
// Builds a request with a raw body (POST, PATCH, ...).
HttpRequest http_with_body(HttpMethod method, std::string url, std::string body,
                           std::vector<HttpHeader> headers = {});
// Builds a url-encoded form POST of the given fields, in order.
HttpRequest http_form_post(std::string url, const std::vector<std::pair<std::string, std::string>>& fields,
                           std::vector<HttpHeader> headers = {});

// Bounded defaults for requests that name no time-out or answer limit of their own.
struct HttpTimeouts {
    std::chrono::milliseconds connect{10'000};
    std::chrono::milliseconds total{30'000};
    // Far above any answer of the back end (a registry of hundreds of students is well under 1 MB) or any
    // picture the app reads, and small enough that a runaway answer cannot exhaust memory.
    std::size_t max_answer_bytes = 32 * 1024 * 1024;
};

// The app's HTTP client: a blocking call, or a task off the main loop whose future the caller polls.
// No request is ever repeated by the client.
class HttpClient {
  public:
    virtual ~HttpClient() = default;

    // Runs the request and blocks until an answer or a failure.
    virtual HttpResponse send(const HttpRequest& request) = 0;

    // Starts the request off the calling thread; the future becomes ready with its answer.
    virtual std::future<HttpResponse> start(HttpRequest request) = 0;
};

} // namespace nubio
