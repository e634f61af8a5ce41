/*
 * Rewrites a semicolon-separated answer as a dash list under a fixed heading, cutting pieces off
 * the front of a shrinking view.
 */
#include "teachertools/mappe/regole_suggerimenti.h"

#include "engine/ui/rich_text.h"
#include "shell/platform/text.h"

namespace nubio::mappe {

std::optional<std::string> TestoSuggerimenti(const std::optional<std::string>& risposta) {
    if (!risposta)
        return std::nullopt;
    std::string_view resto = trim_blanks(*risposta);
    if (resto.empty())
        return std::nullopt;
    while (!resto.empty() && resto.back() == '.')
        resto.remove_suffix(1);
    std::string elenco;
    // Runs at least once, so an answer of dots alone, empty after the stripping, still gives one
    // bare "- " line.
    for (bool primo = true;; primo = false) {
        const auto fine = resto.find(';');
        if (!primo)
            elenco += '\n';
        elenco += "- " + escape_rich_text(trim_blanks(resto.substr(0, fine)));
        if (fine == std::string_view::npos)
            break;
        resto.remove_prefix(fine + 1);
    }
    return std::string(kIntestazioneSuggerimenti) + elenco;
}

} // namespace nubio::mappe
