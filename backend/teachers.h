#pragma once

#include "backend/routes.h"

#include <variant>

namespace nubio::backend {

// Creates a teacher, or replaces the names and password of the teacher with that e-mail; gives its id.
std::variant<std::int64_t, std::string> upsert_teacher(BackendState& state, const std::string& email,
                                                       const std::string& first_name,
                                                       const std::string& last_name,
                                                       const std::string& password);

} // namespace nubio::backend
