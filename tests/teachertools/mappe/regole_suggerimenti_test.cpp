// The suggestions panel's text for the AI page's answers, as a table.
#include "teachertools/mappe/regole_suggerimenti.h"

#include <gtest/gtest.h>

namespace nubio::mappe {
namespace {

TEST(MappeSuggerimenti, AnAnswerBecomesOneLinePerKeywordUnderTheHeading) {
    struct Caso {
        std::optional<std::string> risposta;
        std::optional<std::string> elenco;
    };
    const Caso casi[] = {
        {"acqua; vapore ; nuvole.", "- acqua\n- vapore\n- nuvole"},
        {"  acqua;vapore;nuvole...\n", "- acqua\n- vapore\n- nuvole"},
        {"acqua; vapore;", "- acqua\n- vapore\n- "},
        {"ciclo dell'acqua", "- ciclo dell'acqua"},
        {"a. b; c", "- a. b\n- c"},
        // Keywords show as written: a '<' never opens a tag of the panel.
        {"<b>grassetto</b>; a & b", "- &lt;b>grassetto&lt;/b>\n- a &amp; b"},
        {std::nullopt, std::nullopt},
        {"", std::nullopt},
        {" \n\t", std::nullopt},
    };
    for (const Caso& c : casi) {
        const auto testo = TestoSuggerimenti(c.risposta);
        if (!c.elenco) {
            EXPECT_FALSE(testo) << c.risposta.value_or("(none)");
            continue;
        }
        EXPECT_EQ(testo, "<b>Suggerimenti</b>\n<size=30>" + *c.elenco) << *c.risposta;
    }
}

} // namespace
} // namespace nubio::mappe
