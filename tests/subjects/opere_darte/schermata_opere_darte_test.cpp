// The artworks exercise's parameter screen on the app's harness: the class change (the first group marked,
// its panel shown, "Epoca (3/3)", the label), the count label at each tap and the label only when the popup
// closes, in panel order, the start refused without exactly three epochs and the hand-over with three, the
// works counter as a table, the restore with its case-sensitive marks and bounds, "Risultati" once.
#include "opere_darte_fixture.h"

#include "engine/ui/dropdown.h"
#include "shell/esercizio/scelta_multipla.h"
#include "shell/widgets/ui.h"

namespace nubio::testing {
namespace {

using SchermataOpereDarte = OpereDarteTest;

// Names come in the order Voci gives the entries of the class panel now shown, not in the order of
// the taps, so expected lists must follow the panel. Marks on another class's panel are not seen.
std::vector<std::string> Segnate(SceltaMultipla& s) {
    std::vector<std::string> v;
    for (Object* o : s.Voci(s.ClasseMostrata()))
        if (SceltaMultipla::Selezionata(o))
            v.push_back(SceltaMultipla::Nome(o));
    return v;
}

// The helpers work on the loaded parameter screen: S() dereferences what Schermata() and Scelta()
// return without a check, so Avvia must come first. Tocca belongs between Apri and Chiudi, and
// Campo changes only after Chiudi.
class Schermo : public SchermataOpereDarte {
  protected:
    SceltaMultipla& S() { return *Schermata()->Scelta("buttonEpoca"); }
    std::string Campo() { return ui::LeggiTesto(h().find("buttonEpoca/Text")); }
    // A failed ASSERT here returns from Apri alone; the calling test goes on.
    void Apri() {
        h().tap("buttonEpoca");
        h().advance(0.1);
        ASSERT_TRUE(h().visible("popupEpoca"));
    }
    // A tap toggles, so naming a marked epoch unmarks it. A name that matches no entry taps
    // nothing and reports nothing; the mistake shows only in a later expectation.
    void Tocca(const std::string& nome) {
        for (Object* v : S().Voci(S().ClasseMostrata()))
            if (SceltaMultipla::Nome(v) == nome)
                h().tap(v->path());
    }
    void Chiudi() {
        h().tap("popupEpoca/Intestazione/Chiudi");
        h().advance(0.3);
    }
};

TEST_F(Schermo, AClassChangeMarksTheFirstGroupAndTheStartHandsItOver) {
    Avvia("RiconosciLeOpereDarteParametri", {});
    EXPECT_EQ(h().text("etichettaEpoca"), "Epoca (3/3)");
    EXPECT_EQ(Campo(), "Etrusca, Greca, Mesopotamica");
    Apri();
    // A fourth mark is accepted and counted as 4/3: the limit of three is enforced at the start,
    // not at the tap.
    Tocca("Romana");
    EXPECT_EQ(h().text("etichettaEpoca"), "Epoca (4/3)");
    Chiudi();
    EXPECT_EQ(Campo(), "Etrusca, Greca, Mesopotamica, Romana");
    // The class change discards the four marks just made: Romana goes, and both the field and the
    // count return to the first group without the popup being opened.
    h().app().choose("dropDownClasse", 2);
    EXPECT_EQ(S().ClasseMostrata(), 2);
    EXPECT_EQ(Segnate(S()), (std::vector<std::string>{"Etrusca", "Greca", "Mesopotamica"}));
    EXPECT_EQ(Campo(), "Etrusca, Greca, Mesopotamica");
    EXPECT_EQ(h().text("etichettaEpoca"), "Epoca (3/3)");
    h().tap("iniziaButton");
    // The parameters are read only after the exercise's scene has arrived. The works count and the
    // hint were never touched here, so "6" and "0" are what the screen hands over by itself.
    ASSERT_TRUE(h().wait_for_scene("RiconosciLeOpereDarte"));
    auto p = JsonParametri::Leggi(h().engine());
    ASSERT_TRUE(p);
    EXPECT_EQ(p.value().Testo("epoca").value(), "Etrusca, Greca, Mesopotamica");
    EXPECT_EQ(p.value().Testo("classe").value(), "2");
    EXPECT_EQ(p.value().Testo("opere").value(), "6");
    EXPECT_EQ(p.value().Testo("prompt").value(), "0");
}

TEST_F(Schermo, TheLabelIsWrittenOnCloseInPanelOrderAndTheStartWantsExactlyThree) {
    Avvia("RiconosciLeOpereDarteParametri", {});
    h().app().choose("dropDownClasse", 2);
    struct Caso {
        std::vector<std::string> tocchi; // from the first group marked
        const char* etichetta;
        bool parte;
    };
    // In the third row the taps add '600, remove Etrusca and Greca, then add '400. With
    // Mesopotamica that leaves three, and '400 is written before '600 although it was tapped
    // later.
    const Caso casi[] = {
        {{"Etrusca", "Greca", "Mesopotamica"}, "", false},
        {{"Etrusca"}, "Greca, Mesopotamica", false},
        {{"'600", "Etrusca", "Greca", "'400"}, "Mesopotamica, '400, '600", true},
        {{"Contemporanea"}, "Etrusca, Greca, Mesopotamica, Contemporanea", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.etichetta);
        // Marks the first group again, so the taps of a case start from the same three epochs
        // whatever the case before left marked.
        Schermata()->CambiaClasse();
        Apri();
        for (const std::string& t : c.tocchi)
            Tocca(t);
        EXPECT_EQ(Campo(), "Etrusca, Greca, Mesopotamica") << "unchanged while the popup is open";
        // The expected count is taken from the marks themselves: after the single tap on Etrusca
        // two remain, and the label must read 2/3 while the field still lists three.
        EXPECT_EQ(h().text("etichettaEpoca"), "Epoca (" + std::to_string(Segnate(S()).size()) + "/3)");
        Chiudi();
        EXPECT_EQ(Campo(), c.etichetta);
        h().tap("iniziaButton");
        h().advance(0.1);
        if (c.parte) {
            ASSERT_TRUE(h().wait_for_scene("RiconosciLeOpereDarte"));
            return;
        }
        EXPECT_TRUE(h().visible("PopUp"));
        EXPECT_EQ(h().text("PopUp/Intestazione/Titolo"), "Attenzione");
        EXPECT_EQ(h().text("PopUp/Messaggio"), "Seleziona 3 epoche prima di iniziare.");
        EXPECT_FALSE(JsonParametri::Trova(h().engine())) << "nothing handed over";
        // The warning is closed because the next case opens the epoch popup on this same screen.
        h().tap("PopUp/Intestazione/Chiudi");
        h().advance(0.3);
    }
}

TEST_F(Schermo, TheWorksCounterStepsAndClampsWithinThreeToNine) {
    Avvia("RiconosciLeOpereDarteParametri", {});
    struct Caso {
        const char* prima;
        const char* azione; // "Più", "Meno" or a typed text
        const char* dopo;
        bool più, meno;
    };
    const Caso casi[] = {
        {"8", "Più", "9", false, true}, {"4", "Meno", "3", true, false}, {"6", "Più", "7", true, true},
        {"6", "12", "9", false, true},  {"6", "1", "3", true, false},    {"6", "", "3", true, false},
        {"6", "5", "5", true, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.prima) + " " + c.azione);
        Schermata()->ImpostaSenzaAvvisi("valoreNumeroDiOpere", c.prima);
        // Both keys are enabled by hand so that a row does not depend on the one before: the step
        // from 8 to 9 leaves Più disabled, and the step from 6 to 7 has to tap it.
        ui::Interagibile(h().find("numeroDiOpere/Più"), true);
        ui::Interagibile(h().find("numeroDiOpere/Meno"), true);
        const std::string a = c.azione;
        // The two key names double as object names under numeroDiOpere; other text is typed into
        // the field, where 12 becomes 9 and 1 becomes 3.
        if (a == "Più" || a == "Meno")
            h().tap("numeroDiOpere/" + a);
        else
            h().type("valoreNumeroDiOpere", a);
        EXPECT_EQ(ui::TestoCampo(h().find("valoreNumeroDiOpere")), c.dopo);
        EXPECT_EQ(ui::ÈInteragibile(h().find("numeroDiOpere/Più")), c.più);
        EXPECT_EQ(ui::ÈInteragibile(h().find("numeroDiOpere/Meno")), c.meno);
    }
}

TEST_F(Schermo, TheReturnRestoresTheMarksCaseSensitivelyTheBoundsAndShowsRisultatiOnce) {
    // The summary is static and must be set before Avvia, since the screen shows it after loading
    // and then clears it.
    GestoreRiconosciLeOpereDarteParametri::risultati = "Esercizi corretti: 2/3";
    Avvia("RiconosciLeOpereDarteParametri", Chiavi("1", "'400, Greca, Romana", "12", "1"));
    EXPECT_EQ(ui::IndiceScelta(h().find("dropDownSuggerimento")), 1);
    EXPECT_EQ(ui::IndiceScelta(h().find("dropDownClasse")), 1);
    EXPECT_EQ(S().ClasseMostrata(), 1);
    EXPECT_EQ(Campo(), "'400, Greca, Romana");
    // The field keeps the order of the handed-over text, with '400 first, while the marks are read
    // in panel order, with '400 last.
    EXPECT_EQ(Segnate(S()), (std::vector<std::string>{"Greca", "Romana", "'400"}));
    EXPECT_EQ(ui::TestoCampo(h().find("valoreNumeroDiOpere")), "9");
    EXPECT_FALSE(ui::ÈInteragibile(h().find("numeroDiOpere/Più")));
    // The restore uses up the handed-over parameters, so none are left to be found afterwards.
    EXPECT_FALSE(JsonParametri::Trova(h().engine()));
    h().advance(0.1);
    EXPECT_EQ(h().text("PopUp/Intestazione/Titolo"), "Risultati");
    EXPECT_EQ(h().text("PopUp/Messaggio"), "Esercizi corretti: 2/3");
    EXPECT_FALSE(GestoreRiconosciLeOpereDarteParametri::risultati);

    // Names are marked only where they appear as written.
    Avvia("RiconosciLeOpereDarteParametri", Chiavi("0", "etrusca, Greca, Mesopotamica", "2", "0"));
    // The lower-case "etrusca" matches no entry, so two of the three names are marked. The works
    // count of 2 is raised to 3, which disables Meno.
    EXPECT_EQ(Segnate(S()), (std::vector<std::string>{"Greca", "Mesopotamica"}));
    EXPECT_EQ(ui::TestoCampo(h().find("valoreNumeroDiOpere")), "3");
    EXPECT_FALSE(ui::ÈInteragibile(h().find("numeroDiOpere/Meno")));
    h().advance(0.1);
    EXPECT_FALSE(h().visible("PopUp")) << "no summary left";
    // From the menu: nothing to restore, nothing shown.
    Avvia("RiconosciLeOpereDarteParametri", {});
    h().advance(0.1);
    EXPECT_FALSE(h().visible("PopUp"));
    h().tap("indietroButton");
    ASSERT_TRUE(h().wait_for_scene("DisciplineScolastiche"));
}

} // namespace
} // namespace nubio::testing
