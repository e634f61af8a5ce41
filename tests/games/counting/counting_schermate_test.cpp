// The counting screen drawn with the real fonts at 1920 x 1080 and in a small window, in each state a
// teacher meets (opened, the game list open, each game's instructions and hint information, ranges at their
// ends, "Risultati" on return, the gesture help): no visible text runs out of its box. With
// NUBIO_SCREENSHOT_DIR set, each state is written there as Counting_<state>_<width>.png to be looked at.
#include "hub/hub_fixture.h"

#include "games/counting/gestore_counting.h"

namespace nubio::testing {
namespace {

class CountingSchermate : public HubTest, public ::testing::WithParamInterface<Vec2> {
  protected:
    void TearDown() override {
        HubTest::TearDown();
        GestoreCounting::risultati.reset();
    }
    void Controlla(const std::string& nome) {
        ControllaDisegno(nome, "Counting_" + nome + "_" + std::to_string(int(GetParam().x)) + ".png");
    }
    void Disegna(const std::vector<ChiaveParametro>* consegna = nullptr) {
        // The preview shows the game's picture behind its video.
        ApriDisegnato("Counting", {"Balloons.mp4", "Token.mp4"}, GetParam(), consegna);
    }
    void Tocca(const std::string& bottone, double attesa = 0.5) {
        h_->tap(bottone);
        h_->advance(attesa);
    }
};

TEST_P(CountingSchermate, Stati) {
    Disegna();
    Controlla("aperto");
    Tocca("istruzioniButton");
    Controlla("istruzioni_Balloons");
    Tocca("PopUp/Intestazione/Chiudi");
    Tocca("infoSuggerimentiButton");
    Controlla("suggerimenti_Balloons");
    Tocca("PopUp/Intestazione/Chiudi");
    Tocca("dropDownListaGiochi", 0.2);
    Controlla("lista");
    Tocca("Item 1: Token");
    Tocca("istruzioniButton");
    Controlla("istruzioni_Token");
    Tocca("PopUp/Intestazione/Chiudi");
    Tocca("buttonInfoGesture");
    Controlla("gesto");
    Tocca("popUpGesture/Contenuto/Chiudi");
    Controlla("Token");

    const std::vector<ChiaveParametro> consegna = {{"numeroStimoliPartenza", "0|19"},
                                                   {"numeroStimoli", "20|20"},
                                                   {"prompt", "1"},
                                                   {"quantità", "99"},
                                                   {"valueDropDownGiocoScelto", "0"}};
    GestoreCounting::risultati =
        "Esercizi corretti: 7/10\nOnset medio: 1840ms\nTempo di reazione medio: 6120ms";
    Disegna(&consegna);
    Controlla("risultati");
    Tocca("PopUp/Intestazione/Chiudi");
    Controlla("estremi");
}

INSTANTIATE_TEST_SUITE_P(Dimensioni, CountingSchermate, ::testing::Values(Vec2{1920, 1080}, Vec2{800, 600}),
                         [](const auto& info) { return std::to_string(int(info.param.x)); });

} // namespace
} // namespace nubio::testing
