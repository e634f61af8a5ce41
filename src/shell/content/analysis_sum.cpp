#include "shell/content/analysis_sum.h"

#include <cstdint>
#include <limits>

namespace nubio {

namespace {
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
} // namespace

int AnalysisSum(std::string_view s) {
    // Unsigned arithmetic: a sum past the int range wraps instead of overflowing.
    std::uint32_t sum = 0;
    std::size_t i = 0;
    while (i + 2 < s.size()) {
        if (!(IsAsciiLetter(s[i]) && IsAsciiLetter(s[i + 1]) && IsDigit(s[i + 2]))) {
            ++i;
            continue;
        }
        std::size_t j = i + 2;
        std::int64_t value = 0;
        bool tooLarge = false;
        while (j < s.size() && IsDigit(s[j])) {
            if (!tooLarge) {
                value = value * 10 + (s[j] - '0');
                tooLarge = value > std::numeric_limits<std::int32_t>::max();
            }
            ++j;
        }
        if (!tooLarge) {
            sum += static_cast<std::uint32_t>(value);
        }
        i = j;
    }
    return static_cast<int>(sum);
}

int AnalysisWordCount(std::string_view frase) {
    int parts = 1;
    for (char c : frase) {
        parts += c == ' ' ? 1 : 0;
    }
    return parts;
}

} // namespace nubio
