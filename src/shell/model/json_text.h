#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace nubio::model_detail {

// A member "as text": a string as it is, a number as its decimal digits, a boolean as "true"/"false",
// null, a missing member or any other type as the empty text.
inline std::string MemberText(const nlohmann::json& obj, const char* key) {
    if (!obj.is_object()) {
        return {};
    }
    auto it = obj.find(key);
    if (it == obj.end()) {
        return {};
    }
    const auto& v = *it;
    if (v.is_string()) {
        return v.get<std::string>();
    }
    if (v.is_number_integer() || v.is_number_unsigned() || v.is_number_float()) {
        return v.dump();
    }
    if (v.is_boolean()) {
        return v.get<bool>() ? "true" : "false";
    }
    return {};
}

} // namespace nubio::model_detail
