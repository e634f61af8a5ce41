// The preverbal screen and its two games drawn with the real fonts at 1920 x 1080 and in a small window, in
// the states a teacher or a child meets: the screen for each game, an information popup, the instructions,
// "Risultati" on return, the gesture help; Cards dealing, its hand turning up, in its window, with the hint
// used, answered, run out; Battery flying in, in its window, with the hint used, with its verdict; both
// games' retry popup. No visible text runs out of its box and every picture the scenes name exists. With
// NUBIO_SCREENSHOT_DIR set, each state is written there as a PNG to be looked at.
#include "hub/hub_fixture.h"
#include "preverbale/battery/battery_fixture.h"
#include "preverbale/cards/cards_fixture.h"

namespace nubio::testing {
namespace {

class SchermatePreverbale : public HubTest, public ::testing::WithParamInterface<Finestra> {
  protected:
    void TearDown() override {
        HubTest::TearDown();
        GestorePreverbale::risultati.reset();
    }
    void Controlla(const std::string& stato) {
        ControllaDisegno(stato, "Preverbale_" + stato + "_" + GetParam().nome + ".png");
    }
    void Apri(const std::string& bottone) {
        h_->tap(bottone);
        h_->advance(0.5);
    }
    void Chiudi(const std::string& chiudi) {
        h_->tap(chiudi);
        h_->advance(0.5);
    }
};

TEST_P(SchermatePreverbale, Stati) {
    const std::vector<ChiaveParametro> ritorno = {
        {"differenza", "1"}, {"minNumeroStimoli", "8"},        {"maxNumeroStimoli", "9"},
        {"prompt", "1"},     {"dimensioneStimoli", "1"},       {"quantità", "12"},
        {"tempo", "4500"},   {"valueDropDownGiocoScelto", "1"}};
    GestorePreverbale::risultati = "Esercizi corretti: 9/12\nTempo di reazione medio: 2345ms";
    ApriDisegnato("Preverbale", {"Cards.mp4", "Battery.mp4"}, GetParam().schermo, &ritorno);
    h_->advance(0.5);
    Controlla("risultati_battery");
    Chiudi("PopUp/Intestazione/Chiudi");
    Controlla("battery");
    Apri("infoDimensione");
    Controlla("info_dimensione");
    Chiudi("PopUp/Intestazione/Chiudi");
    Apri("istruzioniButton");
    Controlla("istruzioni_battery");
    Chiudi("PopUp/Intestazione/Chiudi");
    h_->app().choose("dropDownListaGiochi", 0);
    h_->advance(0.2);
    Controlla("cards");
    Apri("infoDifficoltà");
    Controlla("info_difficolta");
    Chiudi("PopUp/Intestazione/Chiudi");
    Apri("buttonInfoGesture");
    Controlla("gesture");
}

INSTANTIATE_TEST_SUITE_P(Finestre, SchermatePreverbale, Finestre(), NomeFinestra);

class SchermateCards : public CardsTest, public ::testing::WithParamInterface<Finestra> {};

TEST_P(SchermateCards, Stati) {
    const std::string f = GetParam().nome;
    Avvia(Consegna(3, "1", 3, 2000), GetParam().schermo, true);
    GestoreCards* g = Gioco();
    ASSERT_TRUE(h().wait_for([&] { return g->CartaAvversario(2)->active_self(); }, "the opponent's row"));
    Foto(f + "_distribuzione");
    EXPECT_EQ(ImmaginiMancanti(), std::vector<std::string>{});
    // The hand halfway through its turn face-up, narrowed about the vertical axis.
    Object* prima = g->CartaMano(0);
    ASSERT_TRUE(h().wait_for([&] { return prima->active_self() && giro_carta::AngoloVerticale(*prima) < 50; },
                             "the hand's turn"));
    Foto(f + "_giro");
    ASSERT_TRUE(AspettaProva());
    h().advance(0.5);
    Foto(f + "_prova");
    h().tap("Suggerimento");
    h().advance(0.5);
    Foto(f + "_suggerimento");
    Premi(Bersaglio());
    h().advance(0.8);
    Foto(f + "_giusto");
    // The next trial runs out: the opponent plays the match.
    ASSERT_TRUE(AspettaProva());
    ASSERT_TRUE(h().wait_for([&] { return !g->ProvaAperta(); }, "the timeout"));
    h().advance(0.9);
    Foto(f + "_tempo_scaduto");
    // The last trial, then the run ends with the back end down: the retry popup.
    ASSERT_TRUE(AspettaProva());
    Premi(Distrattore());
    ASSERT_TRUE(h().wait_for([&] { return h().visible("popUpRiprova"); }, "the retry popup"));
    h().advance(0.5);
    Foto(f + "_riprova");
    EXPECT_EQ(ImmaginiMancanti(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Finestre, SchermateCards, Finestre(), NomeFinestra);

class SchermateBattery : public BatteryTest, public ::testing::WithParamInterface<Finestra> {};

TEST_P(SchermateBattery, Stati) {
    const std::string f = GetParam().nome;
    Avvia(Consegna(2, 8, 10, "1", 1, 2, 12000), GetParam().schermo, true);
    GestoreBattery* g = Gioco();
    ASSERT_TRUE(h().wait_for([&] { return Scale(0).size() + Scale(1).size() > 0; }, "the containers"));
    h().advance(0.6);
    Foto(f + "_volo");
    ASSERT_TRUE(AspettaProva());
    h().advance(0.5);
    Foto(f + "_prova");
    EXPECT_EQ(ImmaginiMancanti(), std::vector<std::string>{});
    h().tap("Suggerimento");
    h().advance(0.5);
    Foto(f + "_suggerimento");
    Premi(Contenitore(Target()));
    h().advance(0.5);
    Foto(f + "_giusto");
    ASSERT_TRUE(AspettaProva());
    Premi(Contenitore(1 - Target()));
    h().advance(0.5);
    Foto(f + "_sbagliato");
    EXPECT_EQ(ImmaginiMancanti(), std::vector<std::string>{});
    ASSERT_TRUE(h().wait_for([&] { return h().visible("popUpRiprova"); }, "the retry popup"));
    h().advance(0.5);
    Foto(f + "_riprova");
    EXPECT_EQ(g->errati, 1);
}

INSTANTIATE_TEST_SUITE_P(Finestre, SchermateBattery, Finestre(), NomeFinestra);

} // namespace
} // namespace nubio::testing
