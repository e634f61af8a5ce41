// The biology exploration's parameter screen: the topics per class, the item count within 3..99 by its
// buttons and by typing, the hand-over's keys, the restore, and a start whose exercise is not in the app.
#include "app_test_support.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/dropdown.h"
#include "shell/esercizio/json_parametri.h"
#include "shell/widgets/ui.h"
#include "subjects/biologia/gestore_esplora_la_biologia_parametri.h"
#include "subjects/biologia/regole_biologia.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace nubio::testing {
namespace {

using V = std::vector<std::string>;

// Opens the parameter screen in a new harness at each Avvia, so one test can open it several times
// with different hand-overs. The results text is static and outlives the harness, hence the reset
// in TearDown.
class BiologiaTest : public ::testing::Test {
  protected:
    void TearDown() override {
        h_.reset();
        GestoreEsploraLaBiologiaParametri::risultati.reset();
    }
    void Avvia(const std::vector<ChiaveParametro>& chiavi, Vec2 schermo = {1920, 1080},
               bool disegna = false) {
        ShellOptions o;
        o.prima_scena = "";
        o.schermo = schermo;
        o.software_render = disegna;
        o.scene_sostitutive = {"DisciplineScolastiche"};
        // The old harness is destroyed before the new one is built; the assignment alone would
        // build the new one while the old still lived.
        h_.reset();
        h_ = std::make_unique<ShellHarness>(std::move(o));
        // The hand-over goes into the new engine before the scene opens, so the screen finds it
        // there. With no keys none is created, and the screen opens with its defaults.
        if (!chiavi.empty())
            JsonParametri::Crea(h_->engine(), chiavi);
        h_->open("EsploraLaBiologiaParametri");
    }
    V Argomenti() { return ui::Scelta(h_->find("dropDownArgomenti"))->options(); }
    ShellHarness& h() { return *h_; }
    std::unique_ptr<ShellHarness> h_;
};

TEST(RegoleBiologia, EachClassHasItsTopics) {
    EXPECT_EQ(biologia::ArgomentiDiClasse(0),
              (V{"Cellula animale", "Cellula vegetale", "Batteri", "Piante", "Fiori"}));
    EXPECT_EQ(biologia::ArgomentiDiClasse(1).front(), "Sistema scheletrico");
    EXPECT_EQ(biologia::ArgomentiDiClasse(1).size(), 5u);
    // An index as high as 7 still gives topics, not an empty list.
    for (int c : {2, 3, 7})
        EXPECT_EQ(biologia::ArgomentiDiClasse(c),
                  (V{"Sistema nervoso", "Organi di senso", "Apparato riproduttivo"}));
}

// A chosen topic stays; a class change replaces the list and chooses its first topic.
TEST_F(BiologiaTest, AClassChangeRefillsTheTopics) {
    Avvia({});
    EXPECT_EQ(Argomenti(), biologia::ArgomentiDiClasse(0));
    // Index 3 would also be valid among the five topics of class 1, so the 0 expected below can
    // only come from a real reset, not from an index that no longer fits.
    ASSERT_TRUE(h().driver().choose("dropDownArgomenti", 3));
    EXPECT_EQ(ui::TestoScelta(h().find("dropDownArgomenti")), "Piante");
    ASSERT_TRUE(h().driver().choose("dropDownClasse", 1));
    EXPECT_EQ(Argomenti(), biologia::ArgomentiDiClasse(1));
    EXPECT_EQ(ui::IndiceScelta(h().find("dropDownArgomenti")), 0);
}

// The count: typed values clamped to 3..99 (an emptied field is 3), the buttons off at the bounds.
TEST_F(BiologiaTest, TheCountStaysWithinThreeAndNinetyNine) {
    Avvia({});
    struct Caso {
        const char* scritto;
        const char* mostrato;
        bool più;
        bool meno;
    };
    // The cases run in order on one open screen, each typing over the value the last one left. The
    // final case leaves 98, from which the single press on Più below reaches the upper bound.
    for (const Caso& c :
         {Caso{"150", "99", false, true}, Caso{"2", "3", true, false}, Caso{"", "3", true, false},
          Caso{"4", "4", true, true}, Caso{"98", "98", true, true}}) {
        SCOPED_TRACE(c.scritto);
        h().type("valoreNumeroDiElementi", c.scritto);
        // The tap outside the field ends the typing, so the text is read after the clamp: 150 has
        // become 99, and an empty field 3.
        h().tap("Titolo");
        EXPECT_EQ(h().text("valoreNumeroDiElementi/Text"), c.mostrato);
        EXPECT_EQ(h().interactable("numeroDiElementi/Più"), c.più);
        EXPECT_EQ(h().interactable("numeroDiElementi/Meno"), c.meno);
    }
    h().tap("numeroDiElementi/Più");
    EXPECT_EQ(h().text("valoreNumeroDiElementi/Text"), "99");
    EXPECT_FALSE(h().interactable("numeroDiElementi/Più"));
    h().type("valoreNumeroDiElementi", "4");
    h().tap("Titolo");
    h().tap("numeroDiElementi/Meno");
    EXPECT_EQ(h().text("valoreNumeroDiElementi/Text"), "3");
    EXPECT_FALSE(h().interactable("numeroDiElementi/Meno"));
}

// The return restores the class before its topic, the count with its buttons, and shows "Risultati" once; the
// start, with no exercise scene in the app, stays and leaves no hand-over.
TEST_F(BiologiaTest, TheReturnRestoresAndTheStartStaysWithoutTheExercise) {
    GestoreEsploraLaBiologiaParametri::risultati = "Esercizi corretti: 5/7";
    // The topic is an index into the list of its class: 1 is "Organi di senso" in class 2 but
    // "Cellula vegetale" in class 0. Were the class set after the topic, the refill would put the
    // choice back to the first, "Sistema nervoso".
    Avvia({{"prompt", "1"}, {"classe", "2"}, {"quantità", "7"}, {"argomento", "1"}});
    h().advance(0.3);
    EXPECT_EQ(ui::IndiceScelta(h().find("dropDownSuggerimento")), 1);
    EXPECT_EQ(ui::IndiceScelta(h().find("dropDownClasse")), 2);
    EXPECT_EQ(ui::TestoScelta(h().find("dropDownArgomenti")), "Organi di senso");
    EXPECT_EQ(h().text("valoreNumeroDiElementi/Text"), "7");
    EXPECT_TRUE(h().interactable("numeroDiElementi/Meno"));
    EXPECT_TRUE(h().visible("PopUp"));
    EXPECT_EQ(h().text("PopUp/Messaggio"), "Esercizi corretti: 5/7");
    // Showing the results empties the static, so opening the screen again does not repeat them.
    EXPECT_FALSE(GestoreEsploraLaBiologiaParametri::risultati);
    EXPECT_EQ(JsonParametri::Trova(h().engine()), nullptr);
    h().tap("PopUp/Intestazione/Chiudi");
    h().advance(0.3);
    h().tap("iniziaButton");
    h().advance(0.3);
    EXPECT_EQ(h().scene(), "EsploraLaBiologiaParametri");
    // A hand-over left behind by the failed start would still be there for the next scene to find.
    EXPECT_EQ(JsonParametri::Trova(h().engine()), nullptr);
    EXPECT_FALSE(h().visible("video")) << "no preview";
    // The pop-up that held the results serves the instructions too, so its message must be
    // replaced.
    h().tap("istruzioniButton");
    h().advance(0.1);
    EXPECT_EQ(h().text("PopUp/Messaggio"), GestoreEsploraLaBiologiaParametri::kTestoIstruzioni);
}

struct Finestra {
    const char* nome;
    Vec2 schermo;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Finestra; without it a failing case would print the raw bytes of the struct.
void PrintTo(const Finestra& f, std::ostream* os) {
    *os << f.nome;
}
// The base already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class SchermateBiologia : public BiologiaTest, public ::testing::WithParamInterface<Finestra> {};

TEST_P(SchermateBiologia, Schermate) {
    Avvia({}, GetParam().schermo, true);
    h().advance(0.2);
    ControllaSchermata(h(), std::string(GetParam().nome) + "_EsploraLaBiologiaParametri_menu");
    // Comparing with an empty list, not checking a size, makes a failure print the names of the
    // missing pictures.
    EXPECT_EQ(ImmaginiMancanti(h().engine().scene_root()), std::vector<std::string>{});
    // Set between the two openings: the first picture shows the plain menu, the second the results
    // over a restored class 1 with its third topic.
    GestoreEsploraLaBiologiaParametri::risultati = "Esercizi corretti: 5/7";
    Avvia({{"prompt", "1"}, {"classe", "1"}, {"quantità", "7"}, {"argomento", "2"}}, GetParam().schermo,
          true);
    h().advance(0.6);
    ControllaSchermata(h(), std::string(GetParam().nome) + "_EsploraLaBiologiaParametri_risultati");
}

// The window's name becomes the suffix of the test's name, so it must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Finestre, SchermateBiologia,
                         ::testing::Values(Finestra{"1920", {1920, 1080}}, Finestra{"1280", {1280, 720}}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace nubio::testing
