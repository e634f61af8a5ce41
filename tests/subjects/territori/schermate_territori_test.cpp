// The territories exercise drawn with the real renderer at 1920 x 1080 and in a 1280 x 720 window, in the
// states a teacher or child meets: each map with the cloud and the pin at home, the pin dragged over a
// territory (its highlight and the tip's marker), the hint's territories out of play, a right and a wrong
// verdict, the screen from the menu and with the results. No text runs out of its box and no picture the
// scene names is missing. With NUBIO_SCREENSHOT_DIR set each state is written there as a PNG.
#include "territori_fixture.h"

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

class SchermateTerritori : public TerritoriTest, public ::testing::WithParamInterface<Finestra> {
  protected:
    void Foto(const std::string& nome) { ControllaSchermata(h(), std::string(GetParam().nome) + "_" + nome); }
};

TEST_P(SchermateTerritori, Schermate) {
    struct Mappa {
        const char* indice;
        const char* classe;
        const char* nome;
        const char* vicino; // a territory the pin is held over
        const char* altro;  // a wrong drop
    };
    for (const Mappa& m : {Mappa{"0", "I", "Italia", "Toscana", "Puglia"},
                           Mappa{"1", "II", "NazioniEuropee", "Germania", "Spagna"},
                           Mappa{"2", "III", "Continenti", "Africa", "Asia"}}) {
        SCOPED_TRACE(m.nome);
        Avvia("RiconosciITerritori", Chiavi("1", "Tutte", m.indice), GetParam().schermo, true);
        ASSERT_TRUE(AspettaPin());
        h().advance(0.6);
        Foto(std::string("RiconosciITerritori_") + m.nome);
        EXPECT_EQ(ImmaginiMancanti(h().engine().scene_root()), std::vector<std::string>{});
        // Held over a territory (not yet released).
        PortaLaPunta(Interno(m.classe, m.vicino), 8, false);
        Foto(std::string("RiconosciITerritori_") + m.nome + "_trascinato");
        Evento(InputEvent::Type::PointerUp, DitoPer(Interno(m.classe, m.vicino)));
        ASSERT_TRUE(AspettaPin());
        h().advance(0.6);
        h().tap("Suggerimento");
        h().advance(0.4);
        Foto(std::string("RiconosciITerritori_") + m.nome + "_suggerimento");
        const std::string chiesto = Gioco()->territorio;
        PortaSu(m.classe, chiesto);
        h().advance(0.3);
        Foto(std::string("RiconosciITerritori_") + m.nome + "_giusto");
        ASSERT_TRUE(AspettaPin());
        const std::string sbagliato = Gioco()->territorio == m.altro ? m.vicino : m.altro;
        PortaSu(m.classe, sbagliato);
        h().advance(0.3);
        Foto(std::string("RiconosciITerritori_") + m.nome + "_sbagliato");
    }

    Avvia("RiconosciITerritoriParametri", {}, GetParam().schermo, true);
    h().advance(0.2);
    Foto("RiconosciITerritoriParametri_menu");
    EXPECT_EQ(ImmaginiMancanti(h().engine().scene_root()), std::vector<std::string>{});
    // The 42 nations' popup with a few taken out, then the regions' and the continents' panels.
    ui::ScegliIndice(h().find("dropDownClasse"), 1);
    h().tap("buttonTerritori");
    h().advance(0.3);
    for (const char* n : {"Gruppo0/Albania", "Gruppo1/Germania", "Gruppo2/Norvegia", "Gruppo3/Ucraina"})
        h().tap(std::string("popupTerritori/Pannello1/") + n);
    Foto("RiconosciITerritoriParametri_popup_nazioni");
    h().tap("popupTerritori/Intestazione/Chiudi");
    h().advance(0.3);
    Foto("RiconosciITerritoriParametri_selezione");
    for (int classe : {0, 2}) {
        ui::ScegliIndice(h().find("dropDownClasse"), classe);
        h().tap("buttonTerritori");
        h().advance(0.3);
        Foto("RiconosciITerritoriParametri_popup_" + std::to_string(classe));
        h().tap("popupTerritori/Intestazione/Chiudi");
        h().advance(0.3);
    }
    GestoreRiconosciITerritoriParametri::risultati = "Esercizi corretti: 2/3";
    Avvia("RiconosciITerritoriParametri", Chiavi("1", "Italia, Francia, Corsica", "1"), GetParam().schermo,
          true);
    h().advance(0.6);
    Foto("RiconosciITerritoriParametri_risultati");
}

INSTANTIATE_TEST_SUITE_P(Finestre, SchermateTerritori,
                         ::testing::Values(Finestra{"1920", {1920, 1080}}, Finestra{"1280", {1280, 720}}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace nubio::testing
