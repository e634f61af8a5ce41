// The AI page's link to a language model the school runs: one chat-completions request to an
// OpenAI-compatible address, no redirects, a time-out and a bound on the answer; the key goes only into
// the request's header.
#include "backend/ai_chat.h"

#include <curl/curl.h>

#include <memory>

namespace nubio::backend {

namespace {

// The answer body as it grows during a transfer, and the size it may reach. too_large lets
// ask_model tell an answer cut off for its size from a server that failed, since libcurl reports
// both as a failed transfer.
struct Received {
    std::string body;
    std::size_t limit = 0;
    bool too_large = false;
};

// libcurl's write callback, run for each chunk that arrives. Returning a count other than n makes
// libcurl abort the transfer. A chunk that would pass the limit is dropped whole: with a limit of
// 10 and 8 bytes held, 2 more are kept, while 3 more end the transfer.
size_t collect(char* data, size_t size, size_t count, void* user) {
    auto* r = static_cast<Received*>(user);
    const size_t n = size * count;
    if (r->body.size() + n > r->limit) {
        r->too_large = true;
        return 0;
    }
    r->body.append(data, n);
    return n;
}

const char* kNonRisponde = "Il servizio di generazione non risponde. Riprova più tardi.";
const char* kRispostaStrana =
    "Il servizio di generazione ha dato una risposta non valida. Riprova più tardi.";

} // namespace

ModelAnswer ask_model(const BackendOptions& options, std::string_view system, std::string_view prompt) {
    Json request = Json::object();
    request["model"] = options.ai_model.empty() ? "default" : options.ai_model;
    request["messages"] = Json::array({Json{{"role", "system"}, {"content", std::string(system)}},
                                       Json{{"role", "user"}, {"content", std::string(prompt)}}});
    const std::string body = request.dump();

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        return {std::nullopt, kNonRisponde};
    }
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    std::string auth;
    if (!options.ai_key.empty()) {
        auth = "Authorization: Bearer " + options.ai_key;
        headers = curl_slist_append(headers, auth.c_str());
    }
    Received received;
    received.limit = options.ai_max_answer_bytes;
    curl_easy_setopt(curl.get(), CURLOPT_URL, options.ai_url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_POST, 1L);
    // libcurl keeps only the pointer here, so body must live until the transfer is over.
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, options.ai_timeout_ms);
    // Keeps the time-out from using signals, which act on the whole process rather than on one
    // thread.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &received);
    const CURLcode code = curl_easy_perform(curl.get());
    // The list must outlive the transfer; freeing it here covers each return below.
    curl_slist_free_all(headers);
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    // Redirects are not followed, so a 3xx answer ends here too; status stays 0 when no response
    // came.
    if (code != CURLE_OK || status < 200 || status >= 300) {
        return {std::nullopt, received.too_large ? kRispostaStrana : kNonRisponde};
    }
    auto answer = parse_body(received.body);
    if (!answer || !answer->is_object()) {
        return {std::nullopt, kRispostaStrana};
    }
    // Points into answer, and stays null unless the whole path down to a string is there.
    const Json* content = nullptr;
    if (auto choices = answer->find("choices");
        choices != answer->end() && choices->is_array() && !choices->empty()) {
        const Json& first = (*choices)[0];
        if (auto message = first.find("message"); message != first.end() && message->is_object()) {
            if (auto c = message->find("content"); c != message->end() && c->is_string()) {
                content = &*c;
            }
        }
    }
    // A text of blanks alone counts as no answer.
    if (!content || content->get<std::string>().find_first_not_of(" \t\r\n") == std::string::npos) {
        return {std::nullopt, kRispostaStrana};
    }
    return {content->get<std::string>(), ""};
}

} // namespace nubio::backend
