// The 99-row preview list: its button states and header as a table, the spare draw, the deleted entry sent
// to the end, and on a bare engine the rows shown, a deleted row moved after the others with the rows below
// moving up (texts, names and the positions their buttons report), and the sentence screens' list column in
// the order their controllers read it.
#include "shell/esercizio/righe_anteprima.h"

#include "engine/driver.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/render/null_backend.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nubio::testing {
namespace {

TEST(RigheAnteprimaRegole, StatesAndHeaderFollowTheCountAndTheItems) {
    struct Caso {
        int n, m;
        int mostrate;
        bool cambia, elimina;
        const char* intestazione;
    };
    for (const Caso& c : {
             Caso{5, 10, 5, true, true, "Frasi (5/5)"},  // spare sentences: change and regenerate
             Caso{5, 3, 3, false, true, "Frasi (3/5)"},  // fewer than asked: nothing to change with
             Caso{1, 1, 1, false, false, "Frasi (1/1)"}, // the only sentence: neither change nor delete
             Caso{1, 10, 1, true, false, "Frasi (1/1)"}, // one row shown is never deleted
             Caso{5, 0, 0, false, false, "Frasi (0/5)"}, // no eligible sentence
             Caso{99, 100, 99, true, true, "Frasi (99/99)"},
         }) {
        SCOPED_TRACE(std::to_string(c.n) + "/" + std::to_string(c.m));
        const StatoAnteprima s = righe_anteprima::Stato(c.n, c.m);
        EXPECT_EQ(s.mostrate, c.mostrate);
        EXPECT_EQ(s.cambia, c.cambia);
        EXPECT_EQ(s.elimina, c.elimina);
        EXPECT_EQ(righe_anteprima::Intestazione("Frasi", c.n, c.m), c.intestazione);
    }
}

TEST(RigheAnteprimaRegole, AChangeDrawsASpareAndADeleteSendsTheEntryToTheEnd) {
    std::vector<std::pair<int, int>> intervalli;
    auto estrai = [&](int lo, int hi) {
        intervalli.emplace_back(lo, hi);
        return hi - 1;
    };
    EXPECT_EQ(righe_anteprima::PosizioneRicambio(5, 10, estrai), 9);
    EXPECT_EQ(intervalli, (std::vector<std::pair<int, int>>{{5, 10}})) << "only spare positions are drawn";
    EXPECT_EQ(righe_anteprima::PosizioneRicambio(5, 5, estrai), -1);
    EXPECT_EQ(intervalli.size(), 1u) << "no draw without a spare";

    std::vector<std::string> v = {"a", "b", "c", "d", "e"};
    righe_anteprima::InFondo(v, 1);
    EXPECT_EQ(v, (std::vector<std::string>{"a", "c", "d", "e", "b"}));
    righe_anteprima::InFondo(v, 9);
    EXPECT_EQ(v.size(), 5u);
}

class RigheAnteprimaSchermo : public ::testing::Test {
  protected:
    NullBackend backend;
    NullAudioDevice audio;
    Engine engine{backend, audio};
    Driver driver{engine};
    RigheAnteprima righe;
    std::vector<int> cambi, eliminazioni;

    void SetUp() override {
        engine.scenes().add("Prova", [&](Engine&, Object& root) {
            Object* canvas = make_panel(root, "Canvas", RectTransform::stretch());
            Object* sv = make_scroll_view(*canvas, "lista",
                                          RectTransform::at({0.5f, 0.5f}, {0, 0}, {800, 1000}), "vertical");
            Object* c = scroll_content(*sv);
            c->set_name("contenitoreParole");
            righe_anteprima::Costruisci(*c);
            righe.Collega(
                c, [this](int p) { cambi.push_back(p); }, [this](int p) { eliminazioni.push_back(p); });
        });
        engine.load_scene("Prova");
        driver.frames(1);
    }
};

TEST_F(RigheAnteprimaSchermo, ADeletedRowGoesLastAndTheRowsBelowMoveUp) {
    EXPECT_EQ(engine.find("contenitoreParole")->child_count(), 99u);
    righe.Mostra({"Uno.", "Due.", "Tre.", "Quattro.", "Cinque."});
    righe.Stati(righe_anteprima::Stato(5, 10));
    EXPECT_EQ(righe.Mostrate(), 5);
    driver.frames(1);

    ASSERT_TRUE(driver.tap("contenitoreParole/1/Pulsanti/Elimina"));
    EXPECT_EQ(eliminazioni, std::vector<int>{1});
    righe.Elimina(1);
    driver.frames(1);
    EXPECT_EQ(righe.Mostrate(), 4);
    EXPECT_EQ(righe.Testo(1), "Tre.");
    EXPECT_EQ(righe.Testo(98), "Due.") << "the deleted row is the last one, hidden";
    EXPECT_FALSE(righe.Riga(98)->active_self());
    EXPECT_EQ(righe.Riga(1)->name(), "1") << "rows are renamed by their new places";

    ASSERT_TRUE(driver.tap("contenitoreParole/3/Pulsanti/Cambia"));
    EXPECT_EQ(cambi, std::vector<int>{3}) << "the row that was fifth reports its new place";
    EXPECT_EQ(righe.Testo(3), "Cinque.");
}

TEST_F(RigheAnteprimaSchermo, ButtonsFollowTheStates) {
    righe.Mostra({"Sola."});
    righe.Stati(righe_anteprima::Stato(1, 1));
    driver.frames(1);
    EXPECT_FALSE(righe.Riga(0)->find("Pulsanti/Cambia")->get<Button>()->interactable);
    EXPECT_FALSE(righe.Riga(0)->find("Pulsanti/Elimina")->get<Button>()->interactable);
    righe.Mostra({"<b>Una</b>", "Due."});
    righe.Stati(righe_anteprima::Stato(2, 3));
    EXPECT_TRUE(righe.Riga(1)->find("Pulsanti/Cambia")->get<Button>()->interactable);
    EXPECT_TRUE(righe.Riga(1)->find("Pulsanti/Elimina")->get<Button>()->interactable);
    EXPECT_EQ(righe.Mostrate(), 2);
}

// Rows with a counter of their own (hangman's pre-filled letters): its buttons report the row's place after
// a delete has moved the rows, and a marked text keeps its tags while a plain one is shown as written.
TEST(RigheAnteprimaContatore, CounterButtonsReportTheRowsPlaceAndMarkedTextsKeepTheirTags) {
    NullBackend backend;
    NullAudioDevice audio;
    Engine engine{backend, audio};
    Driver driver{engine};
    RigheAnteprima righe;
    std::vector<std::string> premuti;
    engine.scenes().add("Prova", [&](Engine&, Object& root) {
        Object* canvas = make_panel(root, "Canvas", RectTransform::stretch());
        Object* sv = make_scroll_view(*canvas, "lista", RectTransform::at({0.5f, 0.5f}, {0, 0}, {800, 1000}),
                                      "vertical");
        Object* c = scroll_content(*sv);
        c->set_name("contenitoreParole");
        AspettoAnteprima a;
        a.contatore = true;
        righe_anteprima::Costruisci(*c, a);
        righe.Collega(
            c, [](int) {}, [](int) {});
        righe.CollegaContatore([&](int p) { premuti.push_back("-" + std::to_string(p)); },
                               [&](int p) { premuti.push_back("+" + std::to_string(p)); });
    });
    engine.load_scene("Prova");
    driver.frames(1);

    righe.Mostra({"CASA", "CANE", "SOLE"});
    righe.Stati(righe_anteprima::Stato(3, 3));
    righe.Elimina(0);
    driver.frames(1);
    ASSERT_TRUE(driver.tap("contenitoreParole/1/Contatore/Più"));
    ASSERT_TRUE(driver.tap("contenitoreParole/0/Contatore/Meno"));
    EXPECT_EQ(premuti, (std::vector<std::string>{"+1", "-0"}));
    EXPECT_EQ(righe.Più(1), engine.find("contenitoreParole/1/Contatore/Più"));
    EXPECT_EQ(righe.Meno(98)->parent()->parent(), righe.Riga(98)) << "the deleted row keeps its counter";

    righe.ScriviMarcato(0, "<color=#FF9203>C</color>ANE");
    EXPECT_EQ(righe.Testo(0), "<color=#FF9203>C</color>ANE");
    righe.Scrivi(1, "<b>");
    EXPECT_NE(righe.Testo(1), "<b>") << "a plain text is escaped, not read as a tag";

    RigheAnteprima senza;
    EXPECT_EQ(senza.Meno(0), nullptr);
}

// The controllers reach the regenerate button as the third child of the header's parent, and the rows by
// "contenitoreParole": a column built in another order would leave the button unbound.
TEST(RigheAnteprimaColonna, TheHeaderTheRowsAndTheRegenerateButtonSitWhereTheControllersLook) {
    NullBackend backend;
    NullAudioDevice audio;
    Engine engine{backend, audio};
    Driver driver{engine};
    Object* colonna = nullptr;
    engine.scenes().add("Prova", [&](Engine&, Object& root) {
        Object* canvas = make_panel(root, "Canvas", RectTransform::stretch());
        colonna = righe_anteprima::CostruisciColonna(*canvas, "Cambia frasi", 36);
    });
    engine.load_scene("Prova");
    driver.frames(1);

    ASSERT_NE(colonna, nullptr);
    EXPECT_EQ(colonna->name(), "colonnaLista");
    Object* titolo = engine.find("listaDiParole");
    ASSERT_NE(titolo, nullptr);
    EXPECT_EQ(titolo->parent(), colonna);
    EXPECT_EQ(colonna->child(0), titolo);
    ASSERT_GE(colonna->child_count(), 3u);
    EXPECT_EQ(colonna->child(2)->name(), "rigeneraButton");
    EXPECT_NE(colonna->child(2)->get<Button>(), nullptr);
    EXPECT_EQ(titolo->find_child("Titolo")->get<Text>()->font_size, 36);
    EXPECT_EQ(engine.find("contenitoreParole")->child_count(), 99u);
    EXPECT_TRUE(driver.tap("colonnaLista/rigeneraButton"));
}

} // namespace
} // namespace nubio::testing
