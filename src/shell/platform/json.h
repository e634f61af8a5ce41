#pragma once

#include "shell/platform/result.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace nubio {

// JSON values keep their members in insertion order, as the back end's request bodies require.
using Json = nlohmann::ordered_json;

// Serialises a value compactly; invalid UTF-8 is replaced instead of throwing.
std::string json_dump(const Json& value);

// Parses a text as JSON; malformed input is an error value, never an exception.
Expected<Json> json_parse(std::string_view text);

// Parses a text that must hold a JSON object.
Expected<Json> json_parse_object(std::string_view text);

// Reads a member "as text": a string as is, an integer as its decimal digits, a real number as its
// shortest decimal form, null as the empty text; a missing member or a boolean, object or array is an error.
Expected<std::string> json_member_text(const Json& object, std::string_view key);

// Reads a member reached through a chain of object keys, e.g. {"op", "id"}, as text.
Expected<std::string> json_member_text(const Json& object, std::initializer_list<std::string_view> path);

// A member reached through a chain of object keys; an error when a step is missing or not an object.
Expected<Json> json_member(const Json& object, std::initializer_list<std::string_view> path);

// Builds one JSON object for a request body: members in the order they are added, every value escaped.
class JsonObjectWriter {
  public:
    // Adds a member whose value is a JSON string.
    JsonObjectWriter& text(std::string_view key, std::string_view value);
    // Adds a member holding a number written as decimal text (the back end's usual form).
    JsonObjectWriter& number_as_text(std::string_view key, std::int64_t value);
    // Adds a member holding "True" or "False", the back end's form of a boolean.
    JsonObjectWriter& flag_as_text(std::string_view key, bool value);
    // Adds a member holding a bare JSON number.
    JsonObjectWriter& number(std::string_view key, std::int64_t value);
    // Adds a member holding a bare JSON boolean.
    JsonObjectWriter& boolean(std::string_view key, bool value);
    // Adds a member holding JSON null.
    JsonObjectWriter& null(std::string_view key);
    // Adds a member holding any JSON value as is.
    JsonObjectWriter& value(std::string_view key, Json value);

    // The object built so far.
    const Json& json() const { return object_; }
    // The compact text of the object.
    std::string str() const { return json_dump(object_); }

  private:
    Json object_ = Json::object();
};

// "True" or "False", the texts the back end uses for booleans.
const char* flag_text(bool value);

} // namespace nubio
