#include "teachertools/mappe/regole_suggerimenti.h"

#include "engine/ui/rich_text.h"

namespace nubio::mappe {

namespace {

constexpr std::string_view kSpazi = " \t\r\n\f\v";

std::string_view Rifinito(std::string_view testo) {
    const auto inizio = testo.find_first_not_of(kSpazi);
    if (inizio == std::string_view::npos)
        return {};
    return testo.substr(inizio, testo.find_last_not_of(kSpazi) - inizio + 1);
}

} // namespace

std::optional<std::string> TestoSuggerimenti(const std::optional<std::string>& risposta) {
    if (!risposta)
        return std::nullopt;
    std::string_view resto = Rifinito(*risposta);
    if (resto.empty())
        return std::nullopt;
    while (!resto.empty() && resto.back() == '.')
        resto.remove_suffix(1);
    std::string elenco;
    for (bool primo = true;; primo = false) {
        const auto fine = resto.find(';');
        if (!primo)
            elenco += '\n';
        elenco += "- " + escape_rich_text(Rifinito(resto.substr(0, fine)));
        if (fine == std::string_view::npos)
            break;
        resto.remove_prefix(fine + 1);
    }
    return std::string(kIntestazioneSuggerimenti) + elenco;
}

} // namespace nubio::mappe
