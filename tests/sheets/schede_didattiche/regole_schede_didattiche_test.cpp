// The sheet picker's rules: the subject, the year options, the topics (distinct, in Italian order) and the
// sheets of a topic (distinct pairs in table order).
#include "sheets/schede_didattiche/regole_schede_didattiche.h"

#include <gtest/gtest.h>

namespace nubio::regole_schede_didattiche {
namespace {

// The defaults for sheet and description let the topic tests give only the three fields that
// Argomenti depends on.
Quesiti::Riga Riga(std::string anno, std::string materia, std::string argomento,
                   std::string scheda = "Scheda 1", std::string descrizione = "Descrizione") {
    Quesiti::Riga r;
    r.anno = std::move(anno);
    r.materia = std::move(materia);
    r.argomento = std::move(argomento);
    r.scheda = std::move(scheda);
    r.descrizione = std::move(descrizione);
    return r;
}

TEST(Materia, SenzaLinguettaOVuotaÈArte) {
    // No tab and an empty tab name fall back alike. Any other name comes back as it is, capital
    // included.
    EXPECT_EQ(Materia(std::nullopt), "Arte");
    EXPECT_EQ(Materia(std::string()), "Arte");
    EXPECT_EQ(Materia(std::string("Storia")), "Storia");
}

TEST(Anni, CinqueAllaPrimariaTreAllaSecondaria) {
    EXPECT_EQ(OpzioniAnno(0), (std::vector<std::string>{"I", "II", "III", "IV", "V"}));
    EXPECT_EQ(OpzioniAnno(1), (std::vector<std::string>{"I", "II", "III"}));
    EXPECT_EQ(Indice("0"), 0);
    EXPECT_EQ(Indice("4"), 4);
    // Text that is not a valid index gives no value, which stays distinct from index 0. The empty
    // string matters because it is what the picker leaves in its year and order on the way out.
    EXPECT_FALSE(Indice(""));
    EXPECT_FALSE(Indice("x"));
    EXPECT_FALSE(Indice("-1"));
}

TEST(Argomenti, DistintiInOrdineItalianoDellaMateriaEDellAnno) {
    // Rows count years from "1" but Argomenti takes an index from 0, so index 0 selects anno "1".
    // Nine of these eleven rows match it, and the repeated "zucche" leaves eight topics.
    const std::vector<Quesiti::Riga> righe = {
        Riga("1", "storia", "zucche"), Riga("1", "storia", "Età moderna"), Riga("1", "storia", "eta"),
        Riga("1", "storia", "Zucche"), Riga("1", "storia", "età"),         Riga("1", "storia", "Api"),
        Riga("1", "storia", "zucche"), Riga("2", "storia", "Anno due"),    Riga("1", "arte", "Altra materia"),
        Riga("1", "storia", "Eta"),    Riga("1", "storia", "Età")};
    // Base letters first ("Api" < "eta..." < "zucche"), then accents ("eta" < "età"), then case ("eta" <
    // "Eta").
    EXPECT_EQ(Argomenti(righe, "storia", 0), (std::vector<std::string>{"Api", "eta", "Eta", "età", "Età",
                                                                       "Età moderna", "zucche", "Zucche"}));
    EXPECT_EQ(Argomenti(righe, "storia", 1), (std::vector<std::string>{"Anno due"}));
    EXPECT_TRUE(Argomenti(righe, "storia", 4).empty());
    // The subject is compared exactly, so a caller holding the tab name "Storia" must lower its
    // case first.
    EXPECT_TRUE(Argomenti(righe, "Storia", 0).empty());
}

TEST(Schede, CoppieDistinteInOrdineDiTabella) {
    // A sheet is identified by label and description together. The third row repeats the first and
    // is dropped, while the fourth shares only its label with the second and stays. First
    // appearance sets the order, so "Scheda 2" comes before "Scheda 1".
    const std::vector<Quesiti::Riga> righe = {Riga("3", "arte", "Colori", "Scheda 2", "Seconda"),
                                              Riga("3", "arte", "Colori", "Scheda 1", "Prima"),
                                              Riga("3", "arte", "Colori", "Scheda 2", "Seconda"),
                                              Riga("3", "arte", "Colori", "Scheda 1", "Altra"),
                                              Riga("2", "arte", "Colori", "Scheda 9", "Altro anno"),
                                              Riga("3", "arte", "Forme", "Scheda 8", "Altro")};
    // Two descriptions under one label give two items with the same label.
    EXPECT_EQ(
        Schede(righe, "arte", "Colori", 2),
        (std::vector<VoceScheda>{{"Scheda 2", "Seconda"}, {"Scheda 1", "Prima"}, {"Scheda 1", "Altra"}}));
    EXPECT_EQ(Schede(righe, "arte", "Colori", 1), (std::vector<VoceScheda>{{"Scheda 9", "Altro anno"}}));
    EXPECT_TRUE(Schede(righe, "arte", "Nessuno", 2).empty());
}

TEST(Testi, IlSuggerimentoHaLArgomentoTraVirgoletteSullaSecondaRiga) {
    // The space before the line break is part of the expected text.
    EXPECT_EQ(TestoSuggerimento("Le frazioni"), "Seleziona una scheda didattica di \n\"Le frazioni\"");
}

} // namespace
} // namespace nubio::regole_schede_didattiche
