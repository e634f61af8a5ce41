#pragma once

#include "backend/routes.h"

#include <optional>
#include <string>
#include <string_view>

namespace nubio::backend {

// Sets (or replaces) a teacher's PIN for the AI page, kept as a slow salted hash; an error text on failure.
// Call with the database lock free.
std::optional<std::string> set_ai_pin(BackendState& state, std::int64_t teacher, std::string_view pin);

// A fresh six-digit PIN.
std::string new_ai_pin();

// The offline answers of the AI page, when no language model is configured.
namespace ai_offline {

// A teaching text in Italian made from the questionnaire screen's prompt (its subject, topic, difficulty and
// preferences), saying it was written offline.
std::string teaching_text(std::string_view prompt);

// Three to six keywords for a concept map, joined by "; " and closed by ".": the topic's own words first,
// then the subject's from the shipped table.
std::string keywords(std::string_view subject, std::string_view school, std::string_view topic);

} // namespace ai_offline

// What a language model server answered: its text, or an Italian message for the teacher.
struct ModelAnswer {
    std::optional<std::string> text;
    std::string error;
};

// Sends one prompt to an OpenAI-compatible chat-completions endpoint (no redirects, a time-out, a bound on
// the answer) and takes choices[0].message.content.
ModelAnswer ask_model(const BackendOptions& options, std::string_view system, std::string_view prompt);

} // namespace nubio::backend
