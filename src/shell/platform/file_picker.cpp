/*
 * Turns a chosen file into clean UTF-8 text or a status that says why not. read_text_file checks
 * kind and size, reads the bytes and hands them to decode_text_file, which picks a decoder by
 * byte-order mark. The UTF-16 and UTF-32 decoders build code points with unit_at and write them
 * with append_utf8. Whatever the encoding, the result then passes the same NUL check and line
 * break conversion.
 */
#include "shell/platform/file_picker.h"

#include "shell/platform/text.h"

#include <cstdint>
#include <fstream>
#include <system_error>

namespace nubio {

namespace {

// Expects a code point up to 0x10FFFF that is no surrogate; the decoders check this before
// calling. The lead byte holds the top bits and each following byte six more: 0x20AC gives
// 0xE0|0x2, 0x80|0x02 and 0x80|0x2C, which is E2 82 AC.
void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Reads `width` bytes with the most significant first, so little-endian input is walked backwards:
// 41 00 is read as 00, then 41, giving 0x41. The caller makes sure that i + width stays within the
// bytes.
std::uint32_t unit_at(std::string_view bytes, std::size_t i, std::size_t width, bool big_endian) {
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < width; ++k) {
        // Without the unsigned cast, a byte from 0x80 up could be sign-extended and spoil the
        // higher bits of the value.
        const auto b = static_cast<unsigned char>(bytes[i + (big_endian ? k : width - 1 - k)]);
        v = (v << 8) | b;
    }
    return v;
}

Expected<std::string> from_utf16(std::string_view bytes, bool big_endian) {
    if (bytes.size() % 2 != 0) {
        return Error{"UTF-16 text with an odd number of bytes"};
    }
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        char32_t c = unit_at(bytes, i, 2, big_endian);
        // A valid low surrogate is consumed together with its high one below, so one met here has
        // no partner.
        if (c >= 0xDC00 && c <= 0xDFFF) {
            return Error{"UTF-16 text with a stray low surrogate"};
        }
        if (c >= 0xD800 && c <= 0xDBFF) {
            // The pair needs four bytes from i. With two bytes in all and i at 0, 4 > 2 stops the
            // read past the end.
            if (i + 4 > bytes.size()) {
                return Error{"UTF-16 text ending inside a surrogate pair"};
            }
            const char32_t low = unit_at(bytes, i + 2, 2, big_endian);
            if (low < 0xDC00 || low > 0xDFFF) {
                return Error{"UTF-16 text with an unpaired high surrogate"};
            }
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            // Skips the low half; the loop's own step passes the high one.
            i += 2;
        }
        append_utf8(out, c);
    }
    return out;
}

Expected<std::string> from_utf32(std::string_view bytes, bool big_endian) {
    if (bytes.size() % 4 != 0) {
        return Error{"UTF-32 text whose length is not a multiple of four"};
    }
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const char32_t c = unit_at(bytes, i, 4, big_endian);
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            return Error{"UTF-32 text with a value that is no character"};
        }
        append_utf8(out, c);
    }
    return out;
}

bool starts_with(std::string_view bytes, std::string_view prefix) {
    return bytes.substr(0, prefix.size()) == prefix;
}

std::string normalise_line_breaks(std::string text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            // Swallows the "\n" of a "\r\n" pair so that it counts as one break: "a\r\n\rb"
            // becomes "a\n\nb".
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

Expected<std::string> decode_text_file(std::string_view bytes) {
    using namespace std::string_view_literals;
    Expected<std::string> decoded = std::string();
    // UTF-32 LE starts with the UTF-16 LE mark, so it is tested first.
    if (starts_with(bytes, "\xFF\xFE\x00\x00"sv)) {
        decoded = from_utf32(bytes.substr(4), false);
    } else if (starts_with(bytes, "\x00\x00\xFE\xFF"sv)) {
        decoded = from_utf32(bytes.substr(4), true);
    } else if (starts_with(bytes, "\xFF\xFE"sv)) {
        decoded = from_utf16(bytes.substr(2), false);
    } else if (starts_with(bytes, "\xFE\xFF"sv)) {
        decoded = from_utf16(bytes.substr(2), true);
    } else {
        std::string_view body = starts_with(bytes, "\xEF\xBB\xBF"sv) ? bytes.substr(3) : bytes;
        if (!is_valid_utf8(body)) {
            return Error{"the file is not UTF-8 text and has no byte-order mark"};
        }
        decoded = std::string(body);
    }
    if (!decoded) {
        return decoded;
    }
    // Tested on the decoded text, not the raw bytes, because plain ASCII letters in UTF-16 or
    // UTF-32 contain zero bytes.
    if (decoded.value().find('\0') != std::string::npos) {
        return Error{"the file holds NUL characters (not a text file)"};
    }
    return normalise_line_breaks(std::move(decoded).value());
}

PickedText read_text_file(const std::filesystem::path& path, std::size_t limit) {
    PickedText out;
    out.path = path;
    std::error_code ec;
    // With an error code passed in, a missing path or a failed lookup also yields false instead of
    // throwing. Directories and pipes are turned away here, before an open that could block on a
    // pipe.
    if (!std::filesystem::is_regular_file(path, ec)) {
        out.status = PickStatus::Unreadable;
        out.detail = "not a regular file";
        return out;
    }
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        out.status = PickStatus::Unreadable;
        out.detail = "size unknown: " + ec.message();
        return out;
    }
    if (size > limit) {
        out.status = PickStatus::TooLarge;
        out.detail = std::to_string(size) + " bytes, over the limit of " + std::to_string(limit);
        return out;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        out.status = PickStatus::Unreadable;
        out.detail = "cannot open the file";
        return out;
    }
    // Up to one byte past the limit: a file that grew after the size check is read whole or refused.
    std::string bytes(limit + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Asking for more than the file holds sets the stream's fail and end flags, which is the
    // normal case here. So gcount gives the true length, and only bad() below counts as an error:
    // a 10-byte file under a limit of 100 asks for 101 and keeps 10.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        out.status = PickStatus::Unreadable;
        out.detail = "read error";
        return out;
    }
    if (bytes.size() > limit) {
        out.status = PickStatus::TooLarge;
        out.detail = "the file grew over the limit while it was read";
        return out;
    }
    auto text = decode_text_file(bytes);
    if (!text) {
        out.status = PickStatus::NotText;
        out.detail = text.error().message;
        return out;
    }
    out.status = PickStatus::Picked;
    out.text = std::move(text).value();
    return out;
}

} // namespace nubio
