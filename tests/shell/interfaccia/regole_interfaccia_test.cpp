// The main screen's pure rules: ages, tile lines and the student orders.

#include "sessione_prova.h"
#include "shell/interfaccia/gestore_interfaccia.h"

#include <gtest/gtest.h>

namespace nubio::prova {
namespace {

struct CasoEtà {
    const char* nascita;
    Date oggi;
    int attesa;
};

class EtàTest : public ::testing::TestWithParam<CasoEtà> {
  protected:
    void TearDown() override { GestoreInterfaccia::dataOdierna = nullptr; }
};

TEST_P(EtàTest, AnniCompiutiSullaDataLocaleDiOggi) {
    const CasoEtà& c = GetParam();
    GestoreInterfaccia::dataOdierna = [d = c.oggi] { return d; };
    EXPECT_EQ(GestoreInterfaccia::EtàInAnni(c.nascita), c.attesa) << c.nascita;
}

INSTANTIATE_TEST_SUITE_P(
    Compleanni, EtàTest,
    ::testing::Values(CasoEtà{"10/05/2015", {2025, 5, 8}, 9},   // the day before the birthday
                      CasoEtà{"10/05/2015", {2025, 5, 9}, 9},   // an elapsed-days rule turns 10 here already
                      CasoEtà{"10/05/2015", {2025, 5, 10}, 10}, // the birthday itself
                      CasoEtà{"29/02/2016", {2026, 2, 28}, 9},  // no 29 February: not yet ten
                      CasoEtà{"29/02/2016", {2026, 3, 1}, 10},
                      CasoEtà{"29/02/2016", {2024, 2, 29}, 8},
                      CasoEtà{"29/02/2016", {2024, 2, 28}, 7},
                      CasoEtà{"31/12/2019", {2020, 1, 1}, 0},
                      CasoEtà{"01/01/2030", {2025, 5, 9}, 0}, // a future date never gives a negative age
                      CasoEtà{"31/02/2015", {2025, 5, 9}, -1},
                      CasoEtà{"5/3/2015", {2025, 5, 9}, -1},
                      CasoEtà{"", {2025, 5, 9}, -1}));

TEST(RigheTile, SessoEdEtàComeLeMostraLaScheda) {
    GestoreInterfaccia::dataOdierna = [] { return Date{2025, 5, 9}; };
    EXPECT_EQ(GestoreInterfaccia::RigaSesso(0), "<b>Sesso</b> -");
    EXPECT_EQ(GestoreInterfaccia::RigaSesso(1), "<b>Sesso</b> Maschio");
    EXPECT_EQ(GestoreInterfaccia::RigaSesso(2), "<b>Sesso</b> Femmina");
    EXPECT_EQ(GestoreInterfaccia::RigaSesso(7), "<b>Sesso</b> -");
    EXPECT_EQ(GestoreInterfaccia::RigaEtà("10/05/2015"), "<b>Età</b> 9");
    EXPECT_EQ(GestoreInterfaccia::RigaEtà(""), "<b>Età</b> -");
    // A malformed stored date shows like a missing one instead of a wrong number.
    EXPECT_EQ(GestoreInterfaccia::RigaEtà("ieri"), "<b>Età</b> -");
    GestoreInterfaccia::dataOdierna = nullptr;
}

// Ids in the order a sort leaves them.
std::vector<std::string> Ids(const std::vector<Studente>& v) {
    std::vector<std::string> out;
    for (const Studente& s : v)
        out.push_back(s.Id);
    return out;
}

struct CasoOrdine {
    const char* nome;
    int criterio;
    bool ascending;
    std::vector<std::string> attesi;
};

class OrdineTest : public ::testing::TestWithParam<CasoOrdine> {};

// Stored order: 1..7. Two Luca Bianchi (3 and 6) to show stability, an accent, an empty name and date.
const std::vector<Studente> kClasse = {
    S("1", "Marco", "Verdi", 1, "15/12/2010"), S("2", "Anna", "Zeta", 2, "02/01/2015"),
    S("3", "Luca", "Bianchi", 1, "03/03/2012"), S("4", "Èlia", "Conti", 2, ""),
    S("5", "", "Arancio", 0, "03/03/2012"),     S("6", "Luca", "Bianchi", 1, "01/06/2013"),
    S("7", "anna", "Abate", 2, "28/02/2016"),
};

TEST_P(OrdineTest, OrdinaChiaviETieneLOrdineMemorizzatoAParità) {
    const CasoOrdine& c = GetParam();
    EXPECT_EQ(Ids(GestoreInterfaccia::StudentiOrdinati(kClasse, c.criterio, c.ascending)), c.attesi);
}

INSTANTIATE_TEST_SUITE_P(
    Criteri, OrdineTest,
    ::testing::Values(
        // First name, then surname; the empty name first; "anna" and "Anna" by surname; "Èlia" as "Elia".
        CasoOrdine{"NomeCrescente", 0, true, {"5", "7", "2", "4", "3", "6", "1"}},
        CasoOrdine{"NomeDecrescente", 0, false, {"1", "3", "6", "4", "2", "7", "5"}},
        CasoOrdine{"CognomeCrescente", 1, true, {"7", "5", "3", "6", "4", "1", "2"}},
        CasoOrdine{"CognomeDecrescente", 1, false, {"2", "1", "4", "3", "6", "5", "7"}},
        // By the date itself, not by its text: 2010 before 2015 although "15/..." sorts after "02/...".
        // The empty date first ascending, last descending; equal dates by first name (5 has none).
        CasoOrdine{"DataCrescente", 2, true, {"4", "1", "5", "3", "6", "2", "7"}},
        CasoOrdine{"DataDecrescente", 2, false, {"7", "2", "6", "3", "5", "1", "4"}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Ordine, ListaVuotaECriterioSconosciuto) {
    EXPECT_TRUE(GestoreInterfaccia::StudentiOrdinati({}, 2, true).empty());
    EXPECT_EQ(Ids(GestoreInterfaccia::StudentiOrdinati(kClasse, 9, true)),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
}

} // namespace
} // namespace nubio::prova
