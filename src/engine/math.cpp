/*
 * Converts colours between hex text and float components and computes rectangle overlaps. Parsing
 * goes digit by digit, and one bad character rejects the whole text.
 */
#include "engine/math.h"

#include <algorithm>
#include <cstdio>

namespace nubio {

namespace {
int hex_digit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

std::optional<Color> Color::from_hex(std::string_view hex) {
    if (!hex.empty() && hex[0] == '#')
        hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8)
        return std::nullopt;
    // Alpha starts at 255, so a six-digit colour comes out opaque.
    int v[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int hi = hex_digit(hex[i]);
        int lo = hex_digit(hex[i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        v[i / 2] = hi * 16 + lo;
    }
    return Color::rgb255(v[0], v[1], v[2], v[3]);
}

std::string Color::to_hex() const {
    // Adding 0.5 before the cast rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128, printed as 80.
    auto c = [](float f) { return static_cast<int>(std::clamp(f, 0.f, 1.f) * 255.f + 0.5f); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", c(r), c(g), c(b), c(a));
    return buf;
}

Rect Rect::intersect(const Rect& o) const {
    float x0 = std::max(x, o.x);
    float y0 = std::max(y, o.y);
    float x1 = std::min(x + w, o.x + o.w);
    float y1 = std::min(y + h, o.y + o.h);
    // Spans 0..2 and 5..6 give x0 = 5 and x1 = 2; the negative width becomes 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

} // namespace nubio
