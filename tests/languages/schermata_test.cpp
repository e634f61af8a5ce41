// The picture-word games' parameter screens on the app's harness: the counter, the class and category
// refreshes, the category popup, the hand-over bytes, the restore and the results popup, the back button.
#include "lingue_fixture.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "shell/widgets/ui.h"

namespace nubio::testing {
namespace {

using SchermataLingua = LingueTest;

// Tries the three screens' object names in turn and returns the component through their shared
// base type, or null when none is in the scene. Fetch it again after each Avvia, which destroys
// the harness the old pointer came from.
GestoreParametriLingua* Schermata(ShellHarness& h) {
    for (const char* n : {"GestoreReadingSpeakingParametri", "GestoreLectureParlerParametri",
                          "GestoreLecturaHablarParametri"})
        if (Object* o = h.try_find(n))
            return o->get<GestoreParametriLingua>();
    return nullptr;
}

// The groups of the category popup shown now.
std::vector<std::string> Gruppi(GestoreParametriLingua* s) {
    std::vector<std::string> v;
    // Groups start at child 1, so group "0" is child(1) and group "2" is child(3). Reading each
    // group's own flag lets the tests ask which group is chosen while the popup itself is closed.
    for (size_t i = 1; i < s->popupCategoria->child_count(); ++i)
        if (s->popupCategoria->child(i)->active_self())
            v.push_back(s->popupCategoria->child(i)->name());
    return v;
}

std::string Consegna(ShellHarness& h) {
    Object* o = JsonParametri::Trova(h.engine());
    return o ? o->get<Text>()->text : std::string();
}

TEST_F(SchermataLingua, TheCounterStepsOncePerTapAndClampsTypedValues) {
    // An empty azione means no tap: the typed value is committed by calling CambiaNumeroDiEsercizi
    // directly. più and meno are the states expected of the two buttons afterwards, not inputs.
    struct Caso {
        std::string partenza, azione, atteso;
        bool più, meno;
    };
    // The counter stays between 1 and 99, and the button that would leave the range is disabled:
    // 98 plus one gives 99 with Più off, 150 clamps to 99, while 0, -3 and an empty field become 1
    // with Meno off.
    const std::vector<Caso> casi{
        {"98", "Più", "99", false, true}, {"50", "Più", "51", true, true}, {"2", "Meno", "1", true, false},
        {"50", "Meno", "49", true, true}, {"150", "", "99", false, true},  {"0", "", "1", true, false},
        {"-3", "", "1", true, false},     {"", "", "1", true, false},      {"42", "", "42", true, true},
    };
    Avvia("Reading-speakingParametri", {});
    GestoreParametriLingua* s = Schermata(h());
    ASSERT_NE(s, nullptr);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.partenza + " " + c.azione);
        h().set_field("valoreNumeroDiEsercizi", c.partenza);
        if (c.azione == "Più")
            h().tap("numeroDiEsercizi/Più");
        else if (c.azione == "Meno")
            h().tap("numeroDiEsercizi/Meno");
        else
            s->CambiaNumeroDiEsercizi(true);
        EXPECT_EQ(ui::TestoCampo(s->valoreNumeroDiEsercizi), c.atteso);
        EXPECT_EQ(ui::ÈInteragibile(s->numeroDiEserciziPiù), c.più);
        EXPECT_EQ(ui::ÈInteragibile(s->numeroDiEserciziMeno), c.meno);
        // The cases share one screen. The first ends at 99 with Più disabled and the second has to
        // tap Più, so both buttons are switched back on by hand.
        ui::Interagibile(s->numeroDiEserciziPiù, true);
        ui::Interagibile(s->numeroDiEserciziMeno, true);
    }
}

// Level and class choose the one group shown (class + 5 × level); every change resets the category.
TEST_F(SchermataLingua, TheGroupShownFollowsLevelAndClass) {
    struct Caso {
        int livello, classe;
        std::string gruppo;
        size_t classi;
    };
    // Level 1 with class 2 gives 2 + 5 = 7. The third case moves from class index 4 to a level
    // that has no such class; the last returns to primary, where the list must grow from three
    // classes back to five.
    const std::vector<Caso> casi{{0, 1, "1", 5}, {0, 4, "4", 5}, {1, 0, "5", 3},
                                 {1, 1, "6", 3}, {1, 2, "7", 3}, {0, 2, "2", 5}};
    Avvia("Reading-speakingParametri", {});
    GestoreParametriLingua* s = Schermata(h());
    EXPECT_EQ(Gruppi(s), std::vector<std::string>{"0"}) << "primary class I at the start";
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.gruppo);
        // Moves the category away from 0 first; otherwise the reset checked below could pass
        // without anything having happened. The handler takes the button object itself, so the
        // popup need not be open.
        s->CategoriaSelezionata(s->popupCategoria->child(1)->child(12));
        ASSERT_EQ(s->buttonCategoria->name(), "12");
        ui::ScegliIndice(s->dropDownOrdinamento, c.livello);
        EXPECT_EQ(ui::Scelta(s->dropDownClasse)->options().size(), c.classi);
        ui::ScegliIndice(s->dropDownClasse, c.classe);
        EXPECT_EQ(Gruppi(s), std::vector<std::string>{c.gruppo});
        EXPECT_EQ(s->buttonCategoria->name(), "0");
        EXPECT_EQ(s->EtichettaCategoria(), "Colori");
        h().advance(0.3);
    }
}

TEST_F(SchermataLingua, FrenchAndSpanishShowExactlyOneGroupAfterClassThreeThenOne) {
    for (const char* scena : {"Lecture-parlerParametri", "Lectura-hablarParametri"}) {
        SCOPED_TRACE(scena);
        Avvia(scena, {});
        GestoreParametriLingua* s = Schermata(h());
        // These screens have no level dropdown and the pointer is null, so code shared with the
        // English screen must check it before use. The group number is then simply the class
        // index.
        EXPECT_EQ(s->dropDownOrdinamento, nullptr);
        EXPECT_EQ(ui::Scelta(s->dropDownClasse)->options(), (std::vector<std::string>{"I", "II", "III"}));
        // Going from the last class straight to the first would reveal a group left switched on:
        // Gruppi would return two names and differ from the one-element list.
        ui::ScegliIndice(s->dropDownClasse, 2);
        EXPECT_EQ(Gruppi(s), std::vector<std::string>{"2"});
        ui::ScegliIndice(s->dropDownClasse, 0);
        EXPECT_EQ(Gruppi(s), std::vector<std::string>{"0"});
    }
}

// The popup opens over the overlay; a category button names the choice and closes it; every group offers
// every category of the language.
TEST_F(SchermataLingua, TheCategoryPopupChoosesAndCloses) {
    Avvia("Reading-speakingParametri", {});
    GestoreParametriLingua* s = Schermata(h());
    h().tap("Impostazioni/0");
    h().advance(0.1);
    ASSERT_TRUE(h().visible("popupCategoria"));
    EXPECT_EQ(s->popupCategoria->child(1)->child_count(), 21u);
    h().tap("popupCategoria/0/6");
    h().advance(0.3);
    EXPECT_FALSE(h().visible("popupCategoria"));
    EXPECT_EQ(s->buttonCategoria->name(), "6");
    EXPECT_EQ(s->EtichettaCategoria(), "Cibo");
    // The settings button takes the chosen index as its name, so after choosing Cibo its path is
    // Impostazioni/6 and no longer Impostazioni/0.
    h().tap("Impostazioni/6");
    h().advance(0.1);
    h().tap("popupCategoria/Cornice/Chiudi");
    h().advance(0.3);
    EXPECT_FALSE(h().visible("popupCategoria"));
}

// The hand-over's bytes, keys in the screen's order.
TEST_F(SchermataLingua, TheHandOverBytes) {
    Avvia("Reading-speakingParametri", {});
    GestoreParametriLingua* s = Schermata(h());
    // Category 5 does not reach the hand-over: the level change on the next line resets it, which
    // is why category 0 and Colori are expected below.
    s->CategoriaSelezionata(s->popupCategoria->child(1)->child(5));
    ui::ScegliIndice(s->dropDownOrdinamento, 1);
    ui::ScegliIndice(s->dropDownSuggerimento, 1);
    h().tap("iniziaButton");
    // Indices and counts are written as strings. The 10 is the counter's untouched starting value,
    // and ordinamento carries the level.
    EXPECT_EQ(Consegna(h()), R"({"prompt":"1","quantità":"10","ordinamento":"1","categoria":"0",)"
                             R"("nomeCategoria":"Colori","classe":"0"})");
    for (const char* scena : {"Lecture-parlerParametri", "Lectura-hablarParametri"}) {
        Avvia(scena, {});
        s = Schermata(h());
        // Class first, category second, since a class change resets the category. Class index 2
        // shows group "2", which is child(3), and its child(1) is Numeri in both languages.
        ui::ScegliIndice(s->dropDownClasse, 2);
        s->CategoriaSelezionata(s->popupCategoria->child(3)->child(1));
        h().tap("iniziaButton");
        EXPECT_EQ(Consegna(h()), R"({"prompt":"0","quantità":"10","categoria":"1","nomeCategoria":"Numeri",)"
                                 R"("classe":"2"})");
    }
}

// The return from the game: secondary, class II, category 12 show group "6", the category on the button, the
// counter and its buttons, and the summary once; opened again from the menu, no popup.
TEST_F(SchermataLingua, TheRestoreShowsTheGroupTheCategoryAndTheResultsOnce) {
    GestoreReadingSpeakingParametri::risultati = "Esercizi corretti: 2/3\nTempo di reazione medio: 1500ms";
    // In order: hint 1, 99 exercises, level 1, category 12, class 1. The group is 1 + 5 = 6, and
    // category 12 must survive the restore although a change of level or class by hand resets it
    // to 0.
    Avvia("Reading-speakingParametri", Inglese("1", "99", "1", "12", "1", "Famiglia"));
    GestoreParametriLingua* s = Schermata(h());
    EXPECT_EQ(ui::IndiceScelta(s->dropDownSuggerimento), 1);
    EXPECT_EQ(ui::IndiceScelta(s->dropDownOrdinamento), 1);
    EXPECT_EQ(ui::IndiceScelta(s->dropDownClasse), 1);
    EXPECT_EQ(Gruppi(s), std::vector<std::string>{"6"});
    EXPECT_EQ(s->buttonCategoria->name(), "12");
    EXPECT_EQ(s->EtichettaCategoria(), "Famiglia");
    EXPECT_EQ(ui::TestoCampo(s->valoreNumeroDiEsercizi), "99");
    EXPECT_FALSE(ui::ÈInteragibile(s->numeroDiEserciziPiù)) << "a restored 99 disables Più";
    EXPECT_TRUE(ui::ÈInteragibile(s->numeroDiEserciziMeno));
    EXPECT_EQ(JsonParametri::Trova(h().engine()), nullptr);
    h().advance(0.1);
    EXPECT_TRUE(h().visible("PopUp"));
    EXPECT_EQ(h().text("PopUp/Intestazione/Titolo"), "Risultati");
    EXPECT_EQ(h().text("PopUp/Messaggio"), "Esercizi corretti: 2/3\nTempo di reazione medio: 1500ms");
    EXPECT_FALSE(GestoreReadingSpeakingParametri::risultati.has_value());
    Avvia("Reading-speakingParametri", {});
    h().advance(0.1);
    EXPECT_FALSE(h().visible("PopUp"));
}

TEST_F(SchermataLingua, FrenchRestoreWithoutALevel) {
    Avvia("Lecture-parlerParametri", Cinque("0", "1", "13", "2", "Cibo"));
    GestoreParametriLingua* s = Schermata(h());
    EXPECT_EQ(Gruppi(s), std::vector<std::string>{"2"});
    EXPECT_EQ(s->buttonCategoria->name(), "13");
    EXPECT_EQ(s->EtichettaCategoria(), "Cibo");
    EXPECT_FALSE(ui::ÈInteragibile(s->numeroDiEserciziMeno));
}

// A hand-over another exercise left (without this screen's keys) is destroyed and the screen opens as from
// the menu.
TEST_F(SchermataLingua, AnotherExercisesHandOverIsDroppedAndTheScreenOpensAsFromTheMenu) {
    // A pending summary alone does not open the popup; it stays hidden when the hand-over lacks
    // this screen's keys.
    GestoreReadingSpeakingParametri::risultati = "Esercizi corretti: 1/1";
    // prompt and quantità are keys this screen knows, yet neither is taken over while others are
    // missing: the hint stays at 0 and the counter at 10, not 12.
    Avvia("Reading-speakingParametri", {{"difficoltà", "2"}, {"prompt", "1"}, {"quantità", "12"}});
    GestoreParametriLingua* s = Schermata(h());
    EXPECT_EQ(JsonParametri::Trova(h().engine()), nullptr);
    EXPECT_EQ(ui::IndiceScelta(s->dropDownSuggerimento), 0);
    EXPECT_EQ(ui::TestoCampo(s->valoreNumeroDiEsercizi), "10");
    h().advance(0.1);
    EXPECT_FALSE(h().visible("PopUp"));
}

TEST_F(SchermataLingua, InformationTextsAndTheBackButton) {
    Avvia("Reading-speakingParametri", {});
    h().tap("infoSuggerimentiButton");
    h().advance(0.1);
    EXPECT_EQ(h().text("PopUp/Intestazione/Titolo"), "Informazioni");
    EXPECT_EQ(h().text("PopUp/Messaggio"),
              "Richiedendo il suggerimento, durante ogni prova si riducono gli elementi distrattori.");
    // Information and instructions use the same PopUp object, so the first is closed and given
    // time to vanish before the second opens.
    h().tap("PopUp/Intestazione/Chiudi");
    h().advance(0.3);
    h().tap("istruzioniButton");
    h().advance(0.1);
    EXPECT_EQ(h().text("PopUp/Intestazione/Titolo"), "Istruzioni");
    EXPECT_EQ(h().text("PopUp/Messaggio"),
              "In questo compito verrà richiesto di colpire il bersaglio corretto "
              "rispettando la richiesta della stringa in basso.");
    h().tap("PopUp/Intestazione/Chiudi");
    h().advance(0.3);
    h().tap("indietroButton");
    EXPECT_TRUE(h().wait_for_scene("DisciplineScolastiche"));
}

} // namespace
} // namespace nubio::testing
