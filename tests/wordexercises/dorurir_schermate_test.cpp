// The writing exercise's run drawn with the real fonts at 1920 x 1080 and in a small window: the settings,
// the train arriving, the keyboard with a word half written, the results, the dictation. No visible text
// runs out of its box and every picture has its file; with NUBIO_SCREENSHOT_DIR set each state is written
// there as a PNG to be looked at.
#include "dorurir_fixture.h"

namespace nubio::testing {
namespace {

struct Finestra {
    const char* nome;
    Vec2 schermo;
};

class SchermateDorurir : public DorurirTest, public ::testing::WithParamInterface<Finestra> {
  protected:
    void Controlla(const std::string& stato) {
        h_->frames(2);
        for (const std::string& f : TestiFuoriMisura(h_->engine().scene_root()))
            ADD_FAILURE() << stato << ": text runs out of its box: " << f;
        for (const std::string& p : ImmaginiMancanti(h_->engine().scene_root()))
            ADD_FAILURE() << stato << ": no picture file for " << p;
        FotoSeRichiesta(*h_, std::string("Dorurir_") + GetParam().nome + "_" + stato + ".png");
    }
};

TEST_P(SchermateDorurir, ImpostazioniTrenoTastieraRisultati) {
    TabelleSpedite();
    ApriDorurir(true, GetParam().schermo);
    Tocca("creaNuovaLista", 0.2);
    Tocca("ButtonAvanti", 0.2);
    Controlla("impostazioni_copia");
    Scegli("DropdownCompito", 1);
    h_->advance(0.2);
    Controlla("impostazioni_dettato");
    Scegli("DropdownCompito", 0);
    Scegli("campoGrafia", 1);
    Tocca("ButtonAvanti", 0);
    h_->advance(0.6);
    Controlla("treno_in_arrivo");
    Pronto();
    Controlla("tastiera_pronta");
    const std::string parola = ItemCorrente();
    Scrivi(parola.substr(0, 2));
    Controlla("parola_a_meta");
    Fine();
    for (int i = 1; i < 9; ++i) {
        Pronto();
        Fine();
    }
    Pronto();
    Scrivi(ItemCorrente());
    h_->advance(0.1);
    Controlla("parola_completa");
    Fine();
    h_->advance(1);
    Controlla("risultati");
    Tocca("PopUp/Intestazione/Chiudi", 0.2);
    Tocca("ButtonAvanti", 0.2);
    Scegli("DropdownCompito", 1);
    Tocca("ButtonAvanti", 0);
    Pronto();
    Scrivi(ItemCorrente().substr(0, 1));
    Controlla("dettato");
}

INSTANTIATE_TEST_SUITE_P(Finestre, SchermateDorurir,
                         ::testing::Values(Finestra{"1920x1080", {1920, 1080}},
                                           Finestra{"800x600", {800, 600}}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace nubio::testing
