/*
 * Builds request and answer values and does no network work itself. The builders fill an
 * HttpRequest, the form one by way of http_with_body(), and leave time-out, redirect count and
 * size limit unset so that the client's defaults apply. An answer counts as completed or failed by
 * its failure field alone, not by its status.
 */
#include "shell/platform/http_client.h"

#include "shell/platform/text.h"

#include <strings.h>

namespace nubio {

const char* method_name(HttpMethod method) {
    switch (method) {
    case HttpMethod::Get:
        return "GET";
    case HttpMethod::Post:
        return "POST";
    case HttpMethod::Patch:
        return "PATCH";
    case HttpMethod::Delete:
        return "DELETE";
    }
    return "GET";
}

std::optional<std::string> HttpRequest::header(std::string_view name) const {
    for (const auto& h : headers) {
        // The size test keeps "Content" from matching "Content-Type" and bounds strncasecmp, as a
        // view need not end in a zero byte.
        if (h.name.size() == name.size() && strncasecmp(h.name.data(), name.data(), name.size()) == 0) {
            return h.value;
        }
    }
    return std::nullopt;
}

HttpResponse HttpResponse::answer(long status, std::string body) {
    HttpResponse r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

HttpResponse HttpResponse::fail(HttpFailure failure, std::string error) {
    HttpResponse r;
    // None would make completed() report true for a failure, so it becomes Other.
    r.failure = failure == HttpFailure::None ? HttpFailure::Other : failure;
    r.error = std::move(error);
    return r;
}

HttpRequest http_get(std::string url, std::vector<HttpHeader> headers) {
    HttpRequest r;
    r.method = HttpMethod::Get;
    r.url = std::move(url);
    r.headers = std::move(headers);
    return r;
}

HttpRequest http_with_body(HttpMethod method, std::string url, std::string body,
                           std::vector<HttpHeader> headers) {
    HttpRequest r;
    r.method = method;
    r.url = std::move(url);
    r.body = std::move(body);
    r.headers = std::move(headers);
    return r;
}

HttpRequest http_form_post(std::string url, const std::vector<std::pair<std::string, std::string>>& fields,
                           std::vector<HttpHeader> headers) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Fields a=1 and b=2 give "a=1&b=2"; even an empty name leaves a "=" behind, so the
        // separator is not lost.
        if (!body.empty()) {
            body += '&';
        }
        body += percent_encode_query(name);
        body += '=';
        body += percent_encode_query(value);
    }
    HttpRequest r = http_with_body(HttpMethod::Post, std::move(url), std::move(body), std::move(headers));
    // A Content-Type given by the caller wins, whatever its letter case.
    if (!r.header("Content-Type")) {
        r.headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
    }
    return r;
}

} // namespace nubio
