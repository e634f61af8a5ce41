// The shop grid on the app's harness: the placement of a trial, the grid popup's onset and choices, the
// judging by the cell that shows the target, the hint, the path after a wrong answer on the fake clock, the
// summary, the give-up and the broken hand-overs.
#include "orientamento_fixture.h"

#include "engine/animation.h"
#include "engine/ui/image.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"
#include "subjects/orientamento/regole_orientamento.h"

#include <set>

namespace nubio::testing {
namespace {

using GiocoOrientamento = OrientamentoTest;

Color Colore(GestoreOrientamento* g, const std::string& cella) {
    Object* l = GestoreOrientamento::StratoIlluminazione(g->CellaDiNome(cella));
    return l->get<Image>()->color;
}

// Each trial shows between from and to distinct shops, the target among them; from = to = 1 is the target
// alone; to = 25 fills the grid with each of the 25 shops once.
TEST_F(GiocoOrientamento, PlacementShowsDistinctShopsWithTheTarget) {
    struct Caso {
        const char* edifici;
        int da, a;
    };
    for (const Caso& c : {Caso{"3|7", 3, 7}, Caso{"1|1", 1, 1}, Caso{"25|25", 25, 25}, Caso{"5|5", 5, 5}}) {
        SCOPED_TRACE(c.edifici);
        Avvia("Orientamento", Chiavi("0", "3", c.edifici));
        for (int prova = 0; prova < 3; ++prova) {
            ASSERT_TRUE(AspettaProva());
            GestoreOrientamento* g = Gioco();
            const std::vector<Object*> celle = ConNegozio();
            EXPECT_EQ(static_cast<int>(celle.size()), g->numeroEdificiVisibili);
            EXPECT_GE(g->numeroEdificiVisibili, c.da);
            EXPECT_LE(g->numeroEdificiVisibili, c.a);
            std::set<std::string> immagini;
            for (Object* o : celle)
                immagini.insert(GestoreOrientamento::ImmagineDi(o));
            EXPECT_EQ(immagini.size(), celle.size()) << "no shop twice in a trial";
            EXPECT_TRUE(immagini.count(GestoreOrientamento::ImmagineNegozio(g->Target())));
            EXPECT_NE(g->CellaTarget(), "");
            EXPECT_EQ(g->negozioTarget->get<Image>()->sprite,
                      GestoreOrientamento::ImmagineNegozio(g->Target()));
            EXPECT_TRUE(ui::Mostrato(g->cartellone));
            if (c.a == 25) {
                std::set<std::string> tutte;
                for (int n = 0; n < 25; ++n)
                    tutte.insert(GestoreOrientamento::ImmagineNegozio(n));
                EXPECT_EQ(immagini, tutte);
            }
            if (c.a == 1)
                EXPECT_EQ(celle.size(), 1u);
            Rispondi(g->CellaTarget());
            ASSERT_TRUE(h().wait_for([&] { return ConNegozio().empty(); }, "the grid emptied"));
        }
    }
}

// The trial's timeline: 1 s of pause, the location button's appearance (0.4 s), then the clocks run; the
// button takes no tap before its appearance ends.
TEST_F(GiocoOrientamento, TheLocationButtonTakesTapsOnlyOnceItHasAppeared) {
    Avvia("Orientamento", Chiavi("0", "2", "3|7"));
    GestoreOrientamento* g = Gioco();
    ASSERT_NE(g, nullptr);
    h().advance(1.1);
    EXPECT_TRUE(ui::Mostrato(g->locationButton)) << "coming into view";
    EXPECT_FALSE(g->LocationPronto());
    g->ApriPopupGriglia();
    h().advance(0.5);
    EXPECT_FALSE(g->PopupAperto()) << "a tap during the appearance opens nothing";
    EXPECT_TRUE(g->LocationPronto());
    EXPECT_TRUE(g->onsetattivo);
    EXPECT_TRUE(g->treazioneattivo);
    EXPECT_EQ(g->quantità, 1);
}

// Closing and opening again: the onset is the first opening's, the reaction time runs on, a half choice is
// cleared and its row's keys are enabled again; while the popup is closed its keys do nothing.
TEST_F(GiocoOrientamento, ReopeningKeepsTheFirstOnsetAndClearsAHalfChoice) {
    Avvia("Orientamento", Chiavi("0", "1", "3|7"));
    ASSERT_TRUE(AspettaProva());
    GestoreOrientamento* g = Gioco();
    h().advance(0.5);
    h().tap("locationButton");
    Animation* a = g->locationButton->get<Animation>();
    EXPECT_FLOAT_EQ(a->speed(GestoreOrientamento::kClipApparizioneLocation), -2) << "the button leaves at -2";
    h().advance(0.15);
    EXPECT_FALSE(g->PopupAperto()) << "the popup opens after half the clip";
    ASSERT_TRUE(AspettaPopup());
    EXPECT_FALSE(ui::Mostrato(g->locationButton));
    ASSERT_EQ(g->listaOnset.size(), 1u);
    const int onset = g->listaOnset[0];
    EXPECT_GE(onset, 500);
    EXPECT_FALSE(ui::Mostrato(g->scurisci->object()->child(0))) << "the overlay's first child hides";
    EXPECT_TRUE(g->scurisci->attiva);
    h().tap("popUpGriglia/Tasti/Lettere/C");
    EXPECT_EQ(g->letteraScelta, "C");
    EXPECT_FALSE(h().interactable("popUpGriglia/Tasti/Lettere/A"));
    EXPECT_TRUE(h().visible("popUpGriglia/Tasti/Lettere/C/Scelta")) << "the chosen letter is marked";
    EXPECT_FALSE(h().visible("popUpGriglia/Tasti/Lettere/A/Scelta"));
    h().tap("popUpGriglia/Chiudi");
    h().advance(0.1);
    EXPECT_FALSE(g->PopupAperto());
    EXPECT_FALSE(g->scurisci->attiva);
    // A key of the closed popup: nothing is chosen.
    g->GestisciTastoPopUpGrigliaSelezionato(ui::Figlio(ui::Figlio(ui::Figlio(g->popUpGriglia, 1), 1), 1));
    EXPECT_EQ(g->numeroScelto, "");
    ASSERT_TRUE(AspettaProva());
    EXPECT_TRUE(ui::Mostrato(g->scurisci->object()->child(0))) << "shown again after the close";
    h().advance(1.0);
    h().tap("locationButton");
    ASSERT_TRUE(AspettaPopup());
    EXPECT_EQ(g->letteraScelta, "");
    EXPECT_TRUE(h().interactable("popUpGriglia/Tasti/Lettere/A"));
    EXPECT_FALSE(h().visible("popUpGriglia/Tasti/Lettere/C/Scelta")) << "the mark goes with the choice";
    EXPECT_EQ(g->listaOnset, std::vector<int>{onset}) << "one onset, the first opening's";
    EXPECT_TRUE(g->treazioneattivo);
    const std::string t = g->CellaTarget();
    h().tap(std::string("popUpGriglia/Tasti/Numeri/") + t[0]);
    h().tap(std::string("popUpGriglia/Tasti/Lettere/") + t[1]);
    ASSERT_EQ(g->listaTreazione.size(), 1u);
    EXPECT_GE(g->listaTreazione[0], onset + 1500) << "the reaction time ran through the close";
    EXPECT_EQ(g->corretti, 1);
}

// Right and wrong go by the cell named number + letter that shows the target; a cell without a shop is
// wrong even when its hidden layer kept the target's picture.
TEST_F(GiocoOrientamento, TheAnswerIsTheCellThatShowsTheTarget) {
    struct Caso {
        const char* nome;
        bool giusto;
        bool vuotaConImmagine;
    };
    for (const Caso& c : {Caso{"target", true, false}, Caso{"another", false, false},
                          Caso{"empty with a stale picture", false, true}}) {
        SCOPED_TRACE(c.nome);
        Avvia("Orientamento", Chiavi("0", "1", "3|3"));
        ASSERT_TRUE(AspettaProva());
        GestoreOrientamento* g = Gioco();
        std::string cella = c.giusto ? g->CellaTarget() : AltraCella();
        if (c.vuotaConImmagine) {
            for (int i = 0; i < 25; ++i)
                if (!GestoreOrientamento::MostraNegozio(g->Cella(i))) {
                    cella = g->Cella(i)->name();
                    ui::Figlio(GestoreOrientamento::StratoNegozio(g->Cella(i)), 0)->get<Image>()->sprite =
                        GestoreOrientamento::ImmagineNegozio(g->Target());
                    break;
                }
        }
        Rispondi(cella);
        EXPECT_EQ(g->corretti, c.giusto ? 1 : 0);
        EXPECT_EQ(g->errati, c.giusto ? 0 : 1);
        EXPECT_TRUE(h().app().audio().has_played(c.giusto ? "Audio/Corretto" : "Audio/Errato"));
        EXPECT_EQ(g->PercorsoInCorso(), !c.giusto);
        EXPECT_FALSE(ui::Mostrato(g->popUpGriglia));
    }
}

TEST_F(GiocoOrientamento, TheHintLeavesOnlyTheTargetAndComesBackNextTrial) {
    Avvia("Orientamento", Chiavi("1", "2", "6|6"));
    ASSERT_TRUE(AspettaProva());
    GestoreOrientamento* g = Gioco();
    EXPECT_TRUE(g->SuggerimentoMostrato());
    h().advance(0.4);
    h().tap("Suggerimento");
    const std::vector<Object*> rimaste = ConNegozio();
    ASSERT_EQ(rimaste.size(), 1u);
    EXPECT_EQ(rimaste[0]->name(), g->CellaTarget());
    EXPECT_FALSE(g->SuggerimentoMostrato());
    g->AttivaSuggerimento();
    EXPECT_EQ(ConNegozio().size(), 1u);
    Rispondi(g->CellaTarget());
    EXPECT_EQ(g->corretti, 1);
    EXPECT_TRUE(g->scurisci->attiva) << "after a right answer the dimming stays until the next trial";
    ASSERT_TRUE(h().wait_for([&] { return g->LocationPronto(); }, "the second trial"));
    h().advance(0.3);
    EXPECT_FALSE(g->scurisci->attiva) << "the hidden top-edge button, shown again, switched it off";
    EXPECT_TRUE(g->SuggerimentoMostrato()) << "the hint button is back for the next trial";
    EXPECT_EQ(ConNegozio().size(), 6u);
}

// The path after a wrong answer, on the fake clock: the grid darkens at once, one more cell of the target's
// row and column lights every 0.5 s, the target is green one step after the last for 2 s, then everything
// clears, the billboard leaves and the next trial comes.
TEST_F(GiocoOrientamento, ThePathRunsToGreenOnTheClock) {
    Avvia("Orientamento", Chiavi("0", "2", "8|8"));
    ASSERT_TRUE(AspettaProva());
    GestoreOrientamento* g = Gioco();
    const std::string t = g->CellaTarget();
    const std::array<int, 2> p = orientamento::PosizioneCella(t).value();
    const auto passi = orientamento::PassiPercorso(p[0], p[1]);
    Rispondi(AltraCella());
    EXPECT_FALSE(g->scurisci->attiva) << "the overlay goes off for the path";
    std::set<std::string> accese;
    for (std::size_t k = 0; k <= passi.size(); ++k) {
        SCOPED_TRACE("step " + std::to_string(k));
        if (k < passi.size())
            accese.insert(passi[k].begin(), passi[k].end());
        for (int i = 0; i < 25; ++i) {
            const std::string n = g->Cella(i)->name();
            EXPECT_TRUE(ui::Mostrato(GestoreOrientamento::StratoIlluminazione(g->Cella(i))));
            const Color atteso = k == passi.size() && n == t ? GestoreOrientamento::kVerde
                                 : accese.count(n)           ? GestoreOrientamento::kPercorso
                                                             : GestoreOrientamento::kScuro;
            EXPECT_EQ(Colore(g, n), atteso) << n;
        }
        EXPECT_EQ(ConNegozio().size(), 8u) << "the shops stay in view";
        h().advance(0.5);
    }
    EXPECT_EQ(GestoreOrientamento::StratoIlluminazione(g->CellaDiNome(t))->get<Image>()->sprite,
              GestoreOrientamento::kIlluminazioneCorretto);
    h().advance(1.55);
    for (int i = 0; i < 25; ++i)
        EXPECT_FALSE(ui::Mostrato(GestoreOrientamento::StratoIlluminazione(g->Cella(i))));
    EXPECT_EQ(GestoreOrientamento::StratoIlluminazione(g->CellaDiNome(t))->get<Image>()->sprite,
              GestoreOrientamento::kIlluminazioneCella);
    EXPECT_EQ(Colore(g, t), GestoreOrientamento::kPercorso);
    EXPECT_TRUE(ConNegozio().empty());
    ASSERT_TRUE(AspettaProva());
    EXPECT_EQ(g->quantità, 0);
}

// Three targets, placed by hand in an open trial: "1A" green at once; "5E" one more cell of row 5
// and of column E at 0, 0.5, 1 and 1.5 s, green at 2 s; "2D" 2A and 1D together, then 2B, then 2C, green
// at 1.5 s. Every green lasts 2 s.
TEST_F(GiocoOrientamento, ThePathScheduleOfTheThreeCornerCases) {
    struct Caso {
        const char* target;
        std::vector<std::vector<std::string>> accese; // cells lit at 0, 0.5, 1, ... s
    };
    const std::vector<Caso> casi{
        {"1A", {}},
        {"5E", {{"5A", "1E"}, {"5B", "2E"}, {"5C", "3E"}, {"5D", "4E"}}},
        {"2D", {{"2A", "1D"}, {"2B"}, {"2C"}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.target);
        Avvia("Orientamento", Chiavi("0", "1", "1|1"));
        ASSERT_TRUE(AspettaProva());
        GestoreOrientamento* g = Gioco();
        // The target moves to the case's cell.
        for (int i = 0; i < 25; ++i)
            ui::Mostra(GestoreOrientamento::StratoNegozio(g->Cella(i)), false);
        Object* cella = g->CellaDiNome(c.target);
        ui::Figlio(GestoreOrientamento::StratoNegozio(cella), 0)->get<Image>()->sprite =
            GestoreOrientamento::ImmagineNegozio(g->Target());
        ui::Mostra(GestoreOrientamento::StratoNegozio(cella), true);
        ASSERT_EQ(g->CellaTarget(), c.target);
        Rispondi(std::string(c.target) == "1A" ? "3C" : "1A");
        std::set<std::string> accese;
        // A hair after each step's time: the steps of the wrong answer's frame have run.
        h().advance(0.01);
        for (std::size_t k = 0; k < c.accese.size(); ++k) {
            SCOPED_TRACE(0.5 * static_cast<double>(k));
            accese.insert(c.accese[k].begin(), c.accese[k].end());
            for (int i = 0; i < 25; ++i) {
                const std::string n = g->Cella(i)->name();
                EXPECT_EQ(Colore(g, n),
                          accese.count(n) ? GestoreOrientamento::kPercorso : GestoreOrientamento::kScuro)
                    << n;
            }
            h().advance(0.5);
        }
        EXPECT_EQ(Colore(g, c.target), GestoreOrientamento::kVerde)
            << "green at " << 0.5 * static_cast<double>(c.accese.size()) << " s";
        h().advance(1.95);
        EXPECT_EQ(Colore(g, c.target), GestoreOrientamento::kVerde) << "for 2 s";
        h().advance(0.1);
        EXPECT_FALSE(ui::Mostrato(GestoreOrientamento::StratoIlluminazione(cella)));
    }
}

// While the location button comes back after a close it takes no tap: the popup cannot open under the close
// that is still waiting (whose end would switch the dimming off under it).
TEST_F(GiocoOrientamento, NoOpeningWhileTheButtonComesBackAfterAClose) {
    Avvia("Orientamento", Chiavi("0", "1", "3|7"));
    ASSERT_TRUE(AspettaProva());
    GestoreOrientamento* g = Gioco();
    h().tap("locationButton");
    ASSERT_TRUE(AspettaPopup());
    h().tap("popUpGriglia/Chiudi");
    h().frames(2);
    g->ApriPopupGriglia();
    h().advance(0.6);
    EXPECT_FALSE(g->PopupAperto());
    EXPECT_FALSE(g->scurisci->attiva);
    EXPECT_TRUE(g->LocationPronto());
    h().tap("locationButton");
    ASSERT_TRUE(AspettaPopup());
    EXPECT_TRUE(g->scurisci->attiva) << "the dimming stays on under the open popup";
    h().advance(1.0);
    EXPECT_TRUE(g->scurisci->attiva);
}

TEST_F(GiocoOrientamento, ARunEndsWithTheThreeLineSummaryOnTheScreen) {
    Avvia("Orientamento", Chiavi("0", "2", "2|4"));
    ASSERT_TRUE(AspettaProva());
    GestoreOrientamento* g = Gioco();
    h().advance(1.0);
    Rispondi(g->CellaTarget());
    ASSERT_TRUE(AspettaProva());
    h().advance(0.5);
    Rispondi(AltraCella());
    const int o1 = g->listaOnset[0], o2 = g->listaOnset[1];
    const int r1 = g->listaTreazione[0], r2 = g->listaTreazione[1];
    ASSERT_TRUE(h().wait_for_scene("OrientamentoParametri"));
    h().advance(0.2);
    EXPECT_EQ(GestoreOrientamentoParametri::risultati, std::nullopt) << "shown and cleared by the screen";
    EXPECT_EQ(h().text("PopUp/Messaggio"),
              "Esercizi corretti: 1/2\nOnset medio: " + std::to_string((o1 + o2) / 2) +
                  "ms\nTempo di reazione medio: " + std::to_string((r1 + r2) / 2) + "ms");
}

TEST_F(GiocoOrientamento, NoTrialsGiveZeroOfZeroAfterTwoSeconds) {
    Avvia("Orientamento", Chiavi("0", "0", "3|7"));
    h().advance(1.9);
    EXPECT_EQ(h().scene(), "Orientamento");
    ASSERT_TRUE(h().wait_for_scene("OrientamentoParametri"));
    h().advance(0.2);
    EXPECT_EQ(h().text("PopUp/Messaggio"),
              "Esercizi corretti: 0/0\nOnset medio: 0ms\nTempo di reazione medio: 0ms");
}

TEST_F(GiocoOrientamento, TheGiveUpLeavesWithWhatWasRecorded) {
    Avvia("Orientamento", Chiavi("0", "5", "3|7"));
    ASSERT_TRUE(AspettaProva());
    GestoreOrientamento* g = Gioco();
    Rispondi(g->CellaTarget());
    ui::Mostra(g->popUpRiprova, true);
    h().tap("popUpRiprova/Contenuto/Esci senza salvare");
    ASSERT_TRUE(h().wait_for_scene("OrientamentoParametri"));
    h().advance(0.2);
    EXPECT_EQ(h().text("PopUp/Messaggio").rfind("Esercizi corretti: 1/1\nOnset medio: ", 0), 0u);
}

TEST_F(GiocoOrientamento, ABrokenBuildingRangeSendsTheTeacherBack) {
    for (const char* edifici : {"7|3", "0|4", "3|26", "tre|sette"}) {
        SCOPED_TRACE(edifici);
        Avvia("Orientamento", Chiavi("0", "3", edifici));
        ASSERT_TRUE(h().wait_for_scene("OrientamentoParametri"));
        h().advance(0.3);
        EXPECT_EQ(GestoreParametri::avviso, std::nullopt) << "shown once";
        EXPECT_FALSE(GestoreOrientamentoParametri::risultati);
    }
}

} // namespace
} // namespace nubio::testing
