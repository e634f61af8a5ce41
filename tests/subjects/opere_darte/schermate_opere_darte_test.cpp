// The artworks exercise drawn with the real renderer at 1920 x 1080 and in a 1280 x 720 window, in the states
// a teacher or child meets: the screen from the menu, the epoch popup of the last class, the refusal, a work
// on the platform with the hint, a work held, a closed shutter, the floors filled, the results on return. No
// text runs out of its box and no picture the scene names is missing. With NUBIO_SCREENSHOT_DIR set each
// state is written there as a PNG to be looked at.
#include "opere_darte_fixture.h"

#include "shell/esercizio/scelta_multipla.h"
#include "shell/widgets/ui.h"

#include <ostream>

namespace nubio::testing {
namespace {

struct Finestra {
    const char* nome;
    Vec2 schermo;
};

void PrintTo(const Finestra& f, std::ostream* os) {
    *os << f.nome;
}

class SchermateOpereDarte : public OpereDarteTest, public ::testing::WithParamInterface<Finestra> {
  protected:
    void Foto(const std::string& nome) { ControllaSchermata(h(), std::string(GetParam().nome) + "_" + nome); }
};

TEST_P(SchermateOpereDarte, Schermate) {
    Avvia("RiconosciLeOpereDarteParametri", {}, GetParam().schermo, true);
    h().advance(0.2);
    Foto("Parametri_menu");
    EXPECT_EQ(ImmaginiMancanti(h().engine().scene_root()), std::vector<std::string>{});
    h().app().choose("dropDownClasse", 2);
    h().tap("buttonEpoca");
    h().advance(0.6);
    for (Object* v : Schermata()->Scelta("buttonEpoca")->Voci(2))
        if (SceltaMultipla::Nome(v) == "'400" || SceltaMultipla::Nome(v) == "Etrusca")
            h().tap(v->path());
    h().advance(0.2);
    Foto("Parametri_popup");
    h().tap("popupEpoca/Intestazione/Chiudi");
    h().advance(0.4);
    Foto("Parametri_campo");

    Avvia("RiconosciLeOpereDarte", Chiavi("1", "'400, Greca, Romana", "9"), GetParam().schermo, true);
    ASSERT_TRUE(AspettaOpera());
    h().advance(0.6);
    Foto("Gioco_opera");
    EXPECT_EQ(ImmaginiMancanti(h().engine().scene_root()), std::vector<std::string>{});
    h().tap("Suggerimento");
    h().advance(0.8);
    Evento(InputEvent::Type::PointerDown, Pezzo()->Posizione());
    Evento(InputEvent::Type::PointerMove, {-1, 0.5f});
    h().frames(3);
    Foto("Gioco_serranda_presa");
    Evento(InputEvent::Type::PointerUp, {-1, 0.5f});
    for (int n = 0; n < 9; ++n) {
        ASSERT_TRUE(AspettaOpera());
        Lascia(n == 4 ? Sbagliato() : Gioco()->pianoGiusto);
        ASSERT_TRUE(AspettaPosa());
        if (n == 4)
            Foto("Gioco_dopo_errore");
    }
    h().advance(0.8);
    Foto("Gioco_piani_pieni");

    GestoreRiconosciLeOpereDarteParametri::risultati = "Esercizi corretti: 8/9";
    Avvia("RiconosciLeOpereDarteParametri", Chiavi("1", "'400, Greca, Romana", "9"), GetParam().schermo,
          true);
    h().advance(0.6);
    Foto("Parametri_risultati");
}

INSTANTIATE_TEST_SUITE_P(Finestre, SchermateOpereDarte,
                         ::testing::Values(Finestra{"1920", {1920, 1080}}, Finestra{"1280", {1280, 720}}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace nubio::testing
