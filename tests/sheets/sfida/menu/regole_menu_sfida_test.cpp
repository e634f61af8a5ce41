// The challenge menu's rules: the tabs each school order shows, the tab the menu opens on, the folder and
// the title.
#include "sheets/sfida/menu/regole_menu_sfida.h"

#include <gtest/gtest.h>

namespace nubio::regole_menu_sfida {
namespace {

TEST(Linguette, LaPrimariaNascondeGeometriaFranceseESpagnolo) {
    std::vector<std::string> primaria, secondaria;
    for (std::size_t i = 0; i < kMaterie.size(); ++i) {
        // Both orders walk the same subject list by index, so a name hidden from Primaria still
        // keeps its index.
        if (Visibile("Primaria", i))
            primaria.emplace_back(kMaterie[i]);
        if (Visibile("Secondaria", i))
            secondaria.emplace_back(kMaterie[i]);
    }
    // Comparing whole vectors checks the order as well as the content: the visible names follow
    // the order of kMaterie.
    EXPECT_EQ(primaria, (std::vector<std::string>{"Arte", "Geografia", "Inglese", "Italiano", "Matematica",
                                                  "Scienze", "Storia"}));
    EXPECT_EQ(secondaria.size(), 10u);
    // Secondaria shows ten tabs, and index 10 is answered with false.
    EXPECT_FALSE(Visibile("Secondaria", 10));
}

TEST(Linguette, UnaLinguettaNascostaONessunaSiRiapreSuArte) {
    struct Caso {
        std::optional<std::string> ricordata;
        const char* ordinamento;
        const char* attesa;
    };
    // No remembered tab, an empty one, an unknown name and a tab hidden in the current order all
    // end on Arte. Francese is therefore restored for Secondaria but not for Primaria, and
    // "storia" fails because the match is case-sensitive.
    const Caso casi[] = {
        {std::nullopt, "Primaria", "Arte"}, {std::string(), "Secondaria", "Arte"},
        {"Storia", "Primaria", "Storia"},   {"Francese", "Secondaria", "Francese"},
        {"Francese", "Primaria", "Arte"},   {"Geometria", "Primaria", "Arte"},
        {"Spagnolo", "Primaria", "Arte"},   {"storia", "Secondaria", "Arte"},
        {"Nessuna", "Secondaria", "Arte"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(LinguettaDaRipristinare(c.ricordata, c.ordinamento), c.attesa)
            << c.ricordata.value_or("(none)") << " " << c.ordinamento;
}

TEST(Cartella, PercorsoETitolo) {
    EXPECT_EQ(Cartella("Primaria", "III", "Arte"), "sfide/Primaria/III/Arte");
    EXPECT_EQ(Titolo("Storia"), "Esercizi di Storia");
}

} // namespace
} // namespace nubio::regole_menu_sfida
