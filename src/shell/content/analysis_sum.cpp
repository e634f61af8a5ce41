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

// Calls f with the digits of every count: each non-overlapping match, left to right, of two ASCII letters
// followed by decimal digits.
template <class F> void ForEachCount(std::string_view s, F&& f) {
    std::size_t i = 0;
    while (i + 2 < s.size()) {
        if (!(IsAsciiLetter(s[i]) && IsAsciiLetter(s[i + 1]) && IsDigit(s[i + 2]))) {
            ++i;
            continue;
        }
        std::size_t j = i + 2;
        while (j < s.size() && IsDigit(s[j])) {
            ++j;
        }
        f(s.substr(i + 2, j - i - 2));
        i = j;
    }
}
} // namespace

int AnalysisSum(std::string_view s) {
    // Unsigned arithmetic: a sum past the int range wraps instead of overflowing.
    std::uint32_t sum = 0;
    ForEachCount(s, [&sum](std::string_view digits) {
        std::int64_t value = 0;
        for (char c : digits) {
            value = value * 10 + (c - '0');
            if (value > std::numeric_limits<std::int32_t>::max()) {
                return;
            }
        }
        sum += static_cast<std::uint32_t>(value);
    });
    return static_cast<int>(sum);
}

bool AnalysisHasLongCount(std::string_view s) {
    bool found = false;
    ForEachCount(s, [&found](std::string_view digits) { found = found || digits.size() > 1; });
    return found;
}

int AnalysisWordCount(std::string_view frase) {
    constexpr std::string_view kApostrofo = "\u2019";
    int parts = 1;
    for (std::size_t i = 0; i < frase.size(); ++i) {
        if (frase[i] == ' ') {
            ++parts;
        } else if (frase.substr(i, kApostrofo.size()) == kApostrofo) {
            const std::size_t dopo = i + kApostrofo.size();
            parts += dopo < frase.size() && frase[dopo] != ' ' ? 1 : 0;
            i = dopo - 1;
        }
    }
    return parts;
}

} // namespace nubio
