/*
 * Checks which addresses may be handed to the system and builds mail links. Encoding works byte by
 * byte, so UTF-8 text needs no decoding first.
 */
#include "shell/platform/browser.h"

#include <cctype>

namespace nubio {

namespace {
// Only s is lower-cased, so the prefix must be given in lower case.
bool starts_with_nocase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i])
            return false;
    return true;
}

// Appends text to out, leaving unreserved characters and those in `keep` as they are. Other bytes
// become "%" and two hex digits: a blank, 0x20, gives "%20", and "è" in UTF-8 gives "%C3%A8". The
// unsigned byte keeps both table indexes within 0 to 15.
void percent_encode(std::string& out, std::string_view text, std::string_view keep) {
    static const char* hex = "0123456789ABCDEF";
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || keep.find(char(c)) != keep.npos) {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
}
} // namespace

bool is_openable_url(std::string_view url) {
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f)
            return false;
    if (starts_with_nocase(url, "http://") || starts_with_nocase(url, "https://"))
        return url.size() > (url[4] == ':' ? 7u : 8u);
    if (starts_with_nocase(url, "mailto:"))
        return url.size() > 7;
    return false;
}

std::string mail_link(std::string_view address, std::string_view subject) {
    std::string out = "mailto:";
    // "@" and "+" stay readable in the address, while the subject keeps neither. A "&" in the
    // subject becomes "%26" and cannot start another field of the link.
    percent_encode(out, address, "@+");
    if (!subject.empty()) {
        out += "?subject=";
        percent_encode(out, subject, "");
    }
    return out;
}

} // namespace nubio
