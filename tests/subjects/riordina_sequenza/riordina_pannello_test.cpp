// The set-up panel of "Riordina la sequenza" on the harness: the rows show their slots' sequences as cards,
// the two counts with their buttons and typed values, change and delete, the level's refresh, the popups and
// the way back.
#include "riordina_fixture.h"

#include "engine/animation.h"

namespace nubio::testing {
namespace {

namespace r = riordina;

// Each test starts the scene with Avvia(), acts through the harness as a user would, then calls
// ControllaRighe, which compares three views of one state: the active row objects, the list's
// count and text, and the cards drawn from each slot. Slot k holds the sequence and row k displays
// it, so a test saves slot values first to tell a renewed sequence from a kept one.
class Pannello : public RiordinaTest {
  protected:
    // Every shown row shows its slot's sequence, and exactly `n` rows show.
    void ControllaRighe(int n) {
        // A fatal assertion leaves only this helper: the loop below never runs on a wrong count,
        // but the calling test goes on.
        ASSERT_EQ(RigheMostrate(), n);
        ASSERT_EQ(G()->lista.conteggio, n);
        EXPECT_EQ(h().text("valoreNumeroDiEsercizi"), std::to_string(n));
        for (int k = 0; k < n; ++k) {
            ASSERT_TRUE(G()->Riga(k)->active_self()) << k;
            EXPECT_EQ(Carte(k), CarteAttese(G()->lista.listaSequenze[static_cast<std::size_t>(k)])) << k;
        }
    }
    // Returns a copy, so a saved value still holds the old sequence after the slot is renewed.
    std::string Slot(int k) { return G()->lista.listaSequenze[static_cast<std::size_t>(k)]; }
    std::string Più() { return "numeroDiEsercizi/Più"; }
    std::string Meno() { return "numeroDiEsercizi/Meno"; }
};

TEST_F(Pannello, TheSceneOpensWithTheLaidOutCountsAndTheirRows) {
    Avvia();
    ControllaRighe(5);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(r::Elementi(Slot(k)).size(), 5u);
    EXPECT_TRUE(h().interactable(Percorso(0, "Elimina")));
    EXPECT_TRUE(h().visible("scenaParametri"));
    EXPECT_FALSE(h().visible("scenaGioco"));
    // A row of more than five items puts the larger half on line 1.
    h().type("valoreNumeroDiItem", "7");
    // Each line has five cells, and the active flags add up as 0 or 1: seven items must give 4 on
    // the first line and 3 on the second.
    for (int k = 0; k < 5; ++k) {
        Object* riga = G()->Riga(k);
        int linea1 = 0, linea2 = 0;
        for (std::size_t i = 0; i < 5; ++i) {
            linea1 += riga->child(0)->child(i)->active_self();
            linea2 += riga->child(1)->child(i)->active_self();
        }
        EXPECT_EQ(linea1, 4);
        EXPECT_EQ(linea2, 3);
        EXPECT_TRUE(riga->child(1)->active_self());
    }
}

TEST_F(Pannello, TypedCountsKeepHiddenRowsAndButtonsRenewTheirRow) {
    Avvia();
    std::vector<std::string> prima;
    for (int k = 0; k < 5; ++k)
        prima.push_back(Slot(k));
    // Typing a lower count only hides rows 2 to 4. Their slots keep their sequences, so typing 5
    // again must bring back the same five.
    h().type("valoreNumeroDiEsercizi", "2");
    ControllaRighe(2);
    h().type("valoreNumeroDiEsercizi", "5");
    ControllaRighe(5);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(Slot(k), prima[static_cast<std::size_t>(k)]) << k;
    // Unlike typing, the button empties the slot it takes away, so the next press of the other
    // button has to fill slot 4 anew.
    h().tap(Meno());
    ControllaRighe(4);
    EXPECT_TRUE(Slot(4).empty());
    h().tap(Più());
    ControllaRighe(5);
    EXPECT_NE(Slot(4), prima[4]) << "a row taken away by the button comes back new";
    EXPECT_EQ(Slot(3), prima[3]);

    // 25 is clamped to 10, the upper bound, where only the decrease stays available.
    h().type("valoreNumeroDiEsercizi", "25");
    ControllaRighe(10);
    EXPECT_FALSE(h().interactable(Più()));
    EXPECT_TRUE(h().interactable(Meno()));
    // An empty field counts as 1, the lower bound. The last row can then be removed neither by the
    // button nor by its own delete.
    h().type("valoreNumeroDiEsercizi", "");
    ControllaRighe(1);
    EXPECT_FALSE(h().interactable(Meno()));
    EXPECT_FALSE(h().interactable(Percorso(0, "Elimina")));
    h().tap(Più());
    ControllaRighe(2);
    EXPECT_TRUE(h().interactable(Percorso(0, "Elimina")));
}

TEST_F(Pannello, TheItemCountClampsAndRenewsEveryShownSequence) {
    Avvia();
    const std::string prima = Slot(0);
    // 1 is raised to 3 and the field's text is rewritten to match. The number of rows must not
    // change with it.
    h().type("valoreNumeroDiItem", "1");
    EXPECT_EQ(h().text("valoreNumeroDiItem"), "3");
    EXPECT_FALSE(h().interactable("numeroDiItem/Meno"));
    EXPECT_TRUE(h().interactable("numeroDiItem/Più"));
    ControllaRighe(5);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(r::Elementi(Slot(k)).size(), 3u);
    h().tap("numeroDiItem/Più");
    EXPECT_EQ(h().text("valoreNumeroDiItem"), "4");
    EXPECT_TRUE(h().interactable("numeroDiItem/Meno"));
    // 40 is lowered to 10, which fills both five-cell lines of a row.
    h().type("valoreNumeroDiItem", "40");
    EXPECT_EQ(h().text("valoreNumeroDiItem"), "10");
    EXPECT_FALSE(h().interactable("numeroDiItem/Più"));
    ControllaRighe(5);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(r::Elementi(Slot(k)).size(), 10u);
}

TEST_F(Pannello, DeletingARowMovesTheLaterOnesUpAndKeepsTheLastOne) {
    Avvia();
    h().type("valoreNumeroDiEsercizi", "4");
    const std::vector<std::string> prima{Slot(0), Slot(1), Slot(2), Slot(3)};
    // Taken before the tap, because afterwards Riga(1) returns a different row object.
    Object* tolta = G()->Riga(1);
    h().tap(Percorso(1, "Elimina"));
    ControllaRighe(3);
    EXPECT_EQ(Slot(0), prima[0]);
    // With slot 1 gone, old slots 2 and 3 move to 1 and 2, giving the old order 0, 2, 3.
    EXPECT_EQ(Slot(1), prima[2]);
    EXPECT_EQ(Slot(2), prima[3]);
    EXPECT_EQ(tolta->sibling_index(), 3) << "the deleted row object goes after the shown ones";
    EXPECT_FALSE(tolta->active_self());
    // A change acts on the row's place at the time of the press, after the rows moved.
    h().tap(Percorso(1, "Cambia"));
    // The pressed row stood at place 2 before the deletion. Had it kept that index, slot 2 would
    // have changed instead of slot 1.
    EXPECT_NE(Slot(1), prima[2]);
    EXPECT_EQ(Slot(2), prima[3]);
    ControllaRighe(3);
    // Deleting the last row and then the first goes from 3 to 1, where the count's lower bound
    // also disables the delete.
    h().tap(Percorso(2, "Elimina"));
    h().tap(Percorso(0, "Elimina"));
    ControllaRighe(1);
    EXPECT_FALSE(h().interactable(Percorso(0, "Elimina")));
    EXPECT_FALSE(h().interactable(Meno()));
    EXPECT_TRUE(h().interactable(Più()));
}

TEST_F(Pannello, TheLevelAndRegenerateRenewEveryShownSequence) {
    Avvia();
    for (int livello : {2, 1, 0}) {
        // Read again on each pass, so every level change is compared with the sequence just before
        // it.
        const std::string prima = Slot(0);
        ui::ScegliIndice(h().find("dropDownClasse"), livello);
        ControllaRighe(5);
        for (int k = 0; k < 5; ++k) {
            // Gathered over the whole sequence: one matching item is enough to set a flag.
            bool negativo = false, frazione = false;
            for (const std::string& item : r::Elementi(Slot(k))) {
                negativo |= r::TipoDi(item) == r::Tipo::Negativo;
                frazione |= r::TipoDi(item) == r::Tipo::Frazione;
            }
            // Negatives must appear in every sequence at level 2 and in none at the others.
            // Fractions are required at level 1, barred at level 0 and left unchecked at level 2.
            EXPECT_EQ(negativo, livello == 2) << Slot(k);
            if (livello == 1)
                EXPECT_TRUE(frazione) << Slot(k);
            if (livello == 0)
                EXPECT_FALSE(frazione) << Slot(k);
        }
        EXPECT_NE(Slot(0), prima);
    }
    // The loop ended on level 0, so this renewal comes from the button alone, with no change of
    // level.
    const std::string prima = Slot(3);
    h().tap("rigeneraListaButton");
    ControllaRighe(5);
    EXPECT_NE(Slot(3), prima);
}

TEST_F(Pannello, PopupsOpenAfterAShortWaitAndTheGestureHelpStoresItsFlag) {
    Avvia();
    h().tap("infoSuggerimentiButton");
    EXPECT_FALSE(h().visible("PopUp"));
    h().advance(0.1);
    ASSERT_TRUE(h().visible("PopUp"));
    EXPECT_EQ(h().text("PopUp/Intestazione/Titolo"), "Informazioni");
    h().tap("PopUp/Intestazione/Chiudi");
    // Closing is delayed like opening, and input stays blocked until the popup has gone.
    EXPECT_TRUE(h().engine().events().input_blocked());
    h().advance(0.1);
    EXPECT_FALSE(h().visible("PopUp"));
    EXPECT_FALSE(h().engine().events().input_blocked());

    // The setting is absent before the first opening, so the 1 read below can only come from
    // opening the help.
    EXPECT_FALSE(h().setting_int("istruzioni").has_value());
    h().tap("buttonInfoGesture");
    h().advance(0.1);
    EXPECT_TRUE(h().visible("popUpGesture"));
    EXPECT_EQ(h().setting_int("istruzioni"), 1);
    h().tap("popUpGesture/Contenuto/Chiudi");
    h().advance(0.1);
    EXPECT_FALSE(h().visible("popUpGesture"));
    // The game never opens the gesture help by itself, whatever "istruzioni" holds.
    h().set_setting_int("istruzioni", 0);
    h().tap("iniziaButton");
    // Well over the 0.1 a popup needs to appear, so a help opened by the start would be visible by
    // now.
    h().advance(0.5);
    EXPECT_FALSE(h().visible("popUpGesture"));
    EXPECT_TRUE(h().visible("scenaGioco"));
}

TEST_F(Pannello, BackOpensTheSchoolSubjectsMenu) {
    Avvia();
    h().tap("indietroButton");
    // The tap does not switch scenes at once: the panel's scene is still current here, and the
    // menu has to be waited for.
    EXPECT_EQ(h().scene(), std::string(GestoreRiordinaLaSequenza::kScena));
    ASSERT_TRUE(h().wait_for_scene("DisciplineScolastiche"));
}

} // namespace
} // namespace nubio::testing
