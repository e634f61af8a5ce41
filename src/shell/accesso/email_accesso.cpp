// The access screen's e-mail check, on ICU's regular expressions so that a word character is one of any
// script, as the check has always accepted.

#include "shell/accesso/gestore_accesso.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <memory>

namespace nubio {

namespace {

// A word character in the wide sense: letters of any script, combining marks, decimal digits and
// connector punctuation such as "_".
#define NUBIO_W "[\\p{L}\\p{M}\\p{Nd}\\p{Pc}]"
constexpr const char* kPattern =
    NUBIO_W "+([-+.']" NUBIO_W "+)*@" NUBIO_W "+([-.]" NUBIO_W "+)*\\." NUBIO_W "+([-.]" NUBIO_W "+)*";
#undef NUBIO_W

const icu::RegexPattern* Pattern() {
    static const std::unique_ptr<icu::RegexPattern> pattern = [] {
        UErrorCode status = U_ZERO_ERROR;
        UParseError where{};
        std::unique_ptr<icu::RegexPattern> p(
            icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(kPattern), 0, where, status));
        return U_SUCCESS(status) ? std::move(p) : nullptr;
    }();
    return pattern.get();
}

} // namespace

bool GestoreAccesso::EmailIsValid(std::string_view email) {
    const icu::RegexPattern* pattern = Pattern();
    if (!pattern)
        return false;
    const icu::UnicodeString testo =
        icu::UnicodeString::fromUTF8(icu::StringPiece(email.data(), static_cast<int32_t>(email.size())));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(testo, status));
    if (U_FAILURE(status) || !matcher->find())
        return false;
    // Valid when the matches, taken leftmost first and without overlapping, cover the whole text.
    matcher->reset();
    const icu::UnicodeString resto = matcher->replaceAll(icu::UnicodeString(), status);
    return U_SUCCESS(status) && resto.isEmpty();
}

} // namespace nubio
