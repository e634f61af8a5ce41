/*
 * Wraps the JSON library so that bad input comes back as an error value, reads members as text,
 * and builds objects for sending. Text lookups all run through json_member(), which walks the key
 * path, and then value_as_text(), which converts what it found. The writer's calls fill one object
 * and return the writer, so they can be chained.
 */
#include "shell/platform/json.h"

namespace nubio {

std::string json_dump(const Json& value) {
    // The indent of -1 keeps everything on one line; the library's default error handler would
    // throw on invalid UTF-8.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Expected<Json> json_parse(std::string_view text) {
    // With exceptions off, a syntax error yields a discarded value, which has to be caught before
    // anyone uses it.
    Json parsed = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        return Error{"not valid JSON"};
    }
    return parsed;
}

Expected<Json> json_parse_object(std::string_view text) {
    auto parsed = json_parse(text);
    if (!parsed) {
        return parsed.error();
    }
    // Valid JSON such as [1] or 5 passes json_parse() and is turned down here.
    if (!parsed.value().is_object()) {
        return Error{"JSON is not an object"};
    }
    return parsed;
}

namespace {

Expected<std::string> value_as_text(const Json& value, std::string_view name) {
    switch (value.type()) {
    case Json::value_t::string:
        return value.get<std::string>();
    case Json::value_t::number_integer:
        return std::to_string(value.get<std::int64_t>());
    // Unsigned numbers have their own case because those above the int64 maximum would not survive
    // the signed conversion.
    case Json::value_t::number_unsigned:
        return std::to_string(value.get<std::uint64_t>());
    case Json::value_t::number_float:
        return value.dump();
    case Json::value_t::null:
        return std::string();
    default:
        return Error{"member \"" + std::string(name) + "\" is not text, a number or null"};
    }
}

} // namespace

Expected<std::string> json_member_text(const Json& object, std::string_view key) {
    // The braces pick the path overload; a bare key would make this function call itself without
    // end.
    return json_member_text(object, {key});
}

Expected<Json> json_member(const Json& object, std::initializer_list<std::string_view> path) {
    // Walks by pointer, so only the final member is copied. For {"op":{"id":7}} and the path op,
    // id it moves to the inner object, then to 7; an empty path returns the whole object.
    const Json* at = &object;
    for (std::string_view key : path) {
        if (!at->is_object()) {
            return Error{"\"" + std::string(key) + "\" is looked up in something that is not an object"};
        }
        auto it = at->find(key);
        if (it == at->end()) {
            return Error{"member \"" + std::string(key) + "\" is missing"};
        }
        at = &*it;
    }
    return *at;
}

Expected<std::string> json_member_text(const Json& object, std::initializer_list<std::string_view> path) {
    auto member = json_member(object, path);
    if (!member) {
        return member.error();
    }
    // Errors name the last key of the path; an empty path has none to dereference.
    return value_as_text(member.value(), path.size() ? *(path.end() - 1) : std::string_view{});
}

JsonObjectWriter& JsonObjectWriter::text(std::string_view key, std::string_view value) {
    // Adding a key a second time replaces its value and keeps its first position.
    object_[std::string(key)] = std::string(value);
    return *this;
}

JsonObjectWriter& JsonObjectWriter::number_as_text(std::string_view key, std::int64_t value) {
    return text(key, std::to_string(value));
}

JsonObjectWriter& JsonObjectWriter::flag_as_text(std::string_view key, bool value) {
    return text(key, flag_text(value));
}

JsonObjectWriter& JsonObjectWriter::number(std::string_view key, std::int64_t value) {
    object_[std::string(key)] = value;
    return *this;
}

JsonObjectWriter& JsonObjectWriter::boolean(std::string_view key, bool value) {
    object_[std::string(key)] = value;
    return *this;
}

JsonObjectWriter& JsonObjectWriter::null(std::string_view key) {
    object_[std::string(key)] = nullptr;
    return *this;
}

JsonObjectWriter& JsonObjectWriter::value(std::string_view key, Json value) {
    object_[std::string(key)] = std::move(value);
    return *this;
}

const char* flag_text(bool value) {
    return value ? "True" : "False";
}

} // namespace nubio
