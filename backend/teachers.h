#pragma once

#include "backend/routes.h"

#include <variant>

namespace nubio::backend {

// Creates a teacher; with `replace`, a teacher with that e-mail keeps its id and gets the new names and
// password (its open sessions end), without it an existing e-mail is refused. Gives the id or an error.
std::variant<std::int64_t, std::string> store_teacher(BackendState& state, const std::string& email,
                                                      const std::string& first_name,
                                                      const std::string& last_name,
                                                      const std::string& password, bool replace);

} // namespace nubio::backend
