// The three hubs drawn with the real fonts at 1920 x 1080 and in a small window, in each state a teacher
// meets (opened, an information popup, the instructions, "Risultati" on return, the gesture help): no
// visible text runs out of its box. With NUBIO_SCREENSHOT_DIR set, each state is written there as
// hub_<scene>_<state>_<width>.png to be looked at.
#include "hub/hub_fixture.h"

#include "engine/ui/text.h"

namespace nubio::testing {
namespace {

class Schermate : public HubTest, public ::testing::WithParamInterface<Vec2> {
  protected:
    void Controlla(const std::string& nome) {
        ControllaDisegno(nome, "hub_" + nome + "_" + std::to_string(int(GetParam().x)) + ".png");
    }
    ShellHarness& Disegna(const std::string& scena, const std::vector<ChiaveParametro>* consegna = nullptr) {
        // The hubs' previews show the game's picture behind its video.
        return ApriDisegnato(
            scena, {"Ninja.mp4", "Plane.mp4", "Snowman.mp4", "Sweets.mp4", "Riordina.mp4", "Cars.mp4"},
            GetParam(), consegna);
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

TEST_P(Schermate, FunzioneEsecutiva) {
    GestoreAbilitàStrumentali::ultimoPannelloScelto = std::string("Memoria di lavoro");
    Disegna("FunzioneEsecutiva");
    Controlla("FunzioneEsecutiva_Ninja");
    Apri("istruzioniButton");
    Controlla("FunzioneEsecutiva_istruzioni");
    Chiudi("PopUp/Intestazione/Chiudi");
    h_->app().choose("dropDownListaGiochi", 1);
    Apri("istruzioniButton");
    Controlla("FunzioneEsecutiva_istruzioni_Plane");
    Chiudi("PopUp/Intestazione/Chiudi");
    Apri("buttonInfoGesture");
    Controlla("FunzioneEsecutiva_gesto");
    Chiudi("popUpGesture/Contenuto/Chiudi");
    // The game list open, as a teacher sees it when choosing.
    h_->tap("dropDownListaGiochi");
    h_->advance(0.2);
    Controlla("FunzioneEsecutiva_lista");

    GestoreAbilitàStrumentali::ultimoPannelloScelto = std::string("Attenzione");
    const std::vector<ChiaveParametro> consegna = {
        {"difficoltà", "3"}, {"prompt", "1"}, {"quantità", "12"}, {"valueDropDownGiocoScelto", "1"}};
    GestoreFunzioneEsecutiva::risultati =
        "Esercizi corretti: 9/12\nOnset medio: 1540ms\nTempo di reazione medio: 4210ms";
    Disegna("FunzioneEsecutiva", &consegna);
    Controlla("FunzioneEsecutiva_risultati");
    Chiudi("PopUp/Intestazione/Chiudi");
    Apri("infoLunghezzaDellaSequenzaButton");
    Controlla("FunzioneEsecutiva_livello_Sweets");
}

TEST_P(Schermate, Autonomie) {
    Disegna("Autonomie");
    Controlla("Autonomie");
    Apri("infoLunghezzaDellaSequenzaButton");
    Controlla("Autonomie_livello");
    Chiudi("PopUp/Intestazione/Chiudi");
    Apri("istruzioniButton");
    Controlla("Autonomie_istruzioni");
}

TEST_P(Schermate, Pianificazione) {
    const std::vector<ChiaveParametro> consegna = {
        {"difficoltà", "1"}, {"prompt", "0"}, {"quantità", "5"}, {"valueDropDownGiocoScelto", "Cars"}};
    GestorePianificazione::risultati =
        "Risultati non salvati.\nEsercizi corretti: 4/5\nOnset medio: 900ms\nTempo di "
        "reazione medio: 2600ms";
    Disegna("Pianificazione", &consegna);
    Controlla("Pianificazione_risultati");
    Chiudi("PopUp/Intestazione/Chiudi");
    Controlla("Pianificazione");
    Apri("istruzioniButton");
    Controlla("Pianificazione_istruzioni");
}

INSTANTIATE_TEST_SUITE_P(Dimensioni, Schermate, ::testing::Values(Vec2{1920, 1080}, Vec2{1280, 720}),
                         [](const auto& info) { return std::to_string(int(info.param.x)); });

} // namespace
} // namespace nubio::testing
