// The AI page of the education host ("/Nubio/ai-chat.php"): a teaching text for the questionnaire screen and
// keyword suggestions for the concept maps. With a language model configured (an OpenAI-compatible
// chat-completions endpoint the school runs) the request is forwarded there; without one the page answers
// offline from templates. Every answer is {"ok", "content", "error"}; the prompt and the PIN never reach the
// log.
#include "backend/ai_chat.h"
#include "backend/routes.h"

#include <sodium.h>

namespace nubio::backend {

namespace {

const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS ai_pins (
    teacher_id INTEGER PRIMARY KEY REFERENCES teachers(id) ON DELETE CASCADE,
    pin_hash TEXT NOT NULL
);
)sql";

// A prompt is a paragraph; a topic a few words: this leaves room for every request the app makes.
constexpr std::size_t kMaxBodyBytes = 16 * 1024;

const char* kSystemPrompt =
    "Sei un insegnante esperto di didattica inclusiva. Rispondi in italiano, con un testo chiaro e adatto "
    "agli studenti indicati.";

Reply answer(int status, const std::optional<std::string>& content, const std::string& error) {
    Json out = Json::object();
    out["ok"] = content.has_value();
    out["content"] = content.value_or("");
    out["error"] = error;
    return json_reply(status, out);
}

Reply refuse(int status, const std::string& error) {
    return answer(status, std::nullopt, error);
}

// True when the PIN matches the teacher's (checked in the password helpers, as passwords are).
bool pin_matches(BackendState& state, std::int64_t teacher, const std::string& pin) {
    std::string hash;
    {
        std::lock_guard lock(state.lock);
        auto rows = state.db.query("SELECT pin_hash FROM ai_pins WHERE teacher_id = ?1", {teacher});
        if (auto* got = std::get_if<std::vector<SqlRow>>(&rows); got && !got->empty()) {
            hash = got->at(0).text(0);
        }
    }
    // A teacher without a PIN is checked against the dummy hash, so the answer takes as long.
    const bool known = !hash.empty();
    const bool ok = verify_password(state, known ? hash : state.dummy_hash, pin);
    return known && ok;
}

Reply ai_chat(BackendState& state, const RouteRequest& request) {
    if (request.body.size() > kMaxBodyBytes) {
        return refuse(413, "La richiesta è troppo lunga.");
    }
    auto body = parse_body(request.body);
    if (!body || !body->is_object()) {
        return refuse(400, "La richiesta non è valida.");
    }
    const auto purpose = string_member(*body, "purpose");
    const auto user = string_member(*body, "user_id");
    if (!user || !is_decimal_id(*user) || std::stoll(*user) != request.teacher_id) {
        return refuse(403, "La richiesta non appartiene all'utente collegato.");
    }
    const bool offline = state.options.ai_url.empty();
    if (purpose == "learning_material") {
        const auto prompt = string_member(*body, "prompt");
        const auto pin = string_member(*body, "pin");
        if (!prompt || prompt->empty() || !pin) {
            return refuse(400, "La richiesta non è valida.");
        }
        if (!pin_matches(state, request.teacher_id, *pin)) {
            return refuse(403, "PIN non valido");
        }
        if (offline) {
            return answer(200, ai_offline::teaching_text(*prompt), "");
        }
        ModelAnswer got = ask_model(state.options, kSystemPrompt, *prompt);
        return got.text ? answer(200, got.text, "") : refuse(502, got.error);
    }
    if (purpose == "concept_map") {
        const auto subject = string_member(*body, "subject");
        const auto school = string_member(*body, "school");
        const auto topic = string_member(*body, "topic");
        if (!subject || !school || !topic || topic->empty()) {
            return refuse(400, "La richiesta non è valida.");
        }
        if (offline) {
            return answer(200, ai_offline::keywords(*subject, *school, *topic), "");
        }
        const std::string prompt =
            "Suggerisci da tre a sei parole chiave per una mappa concettuale di " + *subject +
            " per la scuola " + *school + " sull'argomento «" + *topic +
            "». Rispondi solo con le parole chiave separate da \"; \" e chiuse da un punto.";
        ModelAnswer got = ask_model(state.options, kSystemPrompt, prompt);
        return got.text ? answer(200, got.text, "") : refuse(502, got.error);
    }
    return refuse(400, "Richiesta non riconosciuta.");
}

void add_routes(Router& router) {
    router.add("POST", "/Nubio/ai-chat.php", Auth::AiToken, ai_chat);
}

} // namespace

std::optional<std::string> set_ai_pin(BackendState& state, std::int64_t teacher, std::string_view pin) {
    if (pin.size() < 4 || pin.size() > 32) {
        return "the AI PIN must have 4 to 32 characters";
    }
    auto hash = hash_password(state.options, pin);
    if (!hash) {
        return "the AI PIN could not be hashed";
    }
    std::lock_guard lock(state.lock);
    auto done = state.db.run("INSERT INTO ai_pins (teacher_id, pin_hash) VALUES (?1, ?2) "
                             "ON CONFLICT(teacher_id) DO UPDATE SET pin_hash = excluded.pin_hash",
                             {teacher, *hash});
    if (auto* e = std::get_if<SqlError>(&done)) {
        return "the AI PIN could not be stored: " + e->message;
    }
    return std::nullopt;
}

std::string new_ai_pin() {
    std::string pin;
    for (int i = 0; i < 6; ++i) {
        pin += static_cast<char>('0' + randombytes_uniform(10));
    }
    return pin;
}

NUBIO_BACKEND_MODULE(ai_chat, "AI page", kSchema, add_routes);

} // namespace nubio::backend
