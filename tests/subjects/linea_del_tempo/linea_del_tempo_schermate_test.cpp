// The timeline drawn with the real renderer at 1920 x 1080 and in a 1280 x 720 window, in the states a
// teacher or child meets: the screen from the menu with two events chosen, the return with "Risultati", the
// first card dealt, a card placed with the hint's excluded slot, a wrong drop's marker, the give-up popup.
// No text runs out of its box and no picture the scene names is missing. With NUBIO_SCREENSHOT_DIR set each
// state is written there as a PNG to be looked at.
#include "linea_del_tempo_fixture.h"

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

class SchermateLineaDelTempo : public LineaDelTempoTest, public ::testing::WithParamInterface<Finestra> {
  protected:
    void Foto(const std::string& nome) { ControllaSchermata(h(), std::string(GetParam().nome) + "_" + nome); }
};

TEST_P(SchermateLineaDelTempo, Schermate) {
    Avvia("LaLineaDelTempoParametri", {}, GetParam().schermo, true);
    h().advance(0.2);
    GestoreLaLineaDelTempoParametri* s = Schermata();
    for (const char* id : {"lucy", "grotta_di_lascaux"}) {
        InVista(h(), s->Voce(id));
        h().tap(std::string("contentListaEventi/") + id);
    }
    InVista(h(), s->Voce("lucy"));
    Foto("LaLineaDelTempoParametri_menu");
    EXPECT_EQ(ImmaginiMancanti(h().engine().scene_root()), std::vector<std::string>{});

    GestoreLaLineaDelTempoParametri::risultati = "Esercizi corretti: 3/4";
    Avvia("LaLineaDelTempoParametri", Chiavi("1", kQuattro, "2", "1"), GetParam().schermo, true);
    h().advance(0.6);
    Foto("LaLineaDelTempoParametri_risultati");

    Avvia("LaLineaDelTempo", Chiavi("1", kQuattro), GetParam().schermo, true);
    Object* c = AspettaCarta();
    h().advance(0.6);
    Foto("LaLineaDelTempo_carta");
    EXPECT_EQ(ImmaginiMancanti(h().engine().scene_root()), std::vector<std::string>{});
    Posa(c, CasellaDi(c->name()));
    c = AspettaCarta();
    h().advance(0.6);
    h().tap("Suggerimento");
    h().advance(0.5);
    Foto("LaLineaDelTempo_suggerimento");
    Posa(c, AltraCasella(c->name()));
    h().advance(0.3);
    Foto("LaLineaDelTempo_errore");
    ASSERT_TRUE(h().wait_for([&] { return !Gioco()->Spostando(); }, "the correction"));
    AspettaCarta();
    const Vec2 sc = h().engine().screen_size();
    std::vector<Vec2> punti;
    for (int i = 0; i <= 12; ++i)
        punti.push_back({sc.x * (0.03f + 0.94f * static_cast<float>(i) / 12), sc.y * 0.98f});
    ASSERT_TRUE(h().driver().drag(punti));
    h().advance(0.6);
    h().tap("ScurisciSfondo/LaLineaDelTempoParametri");
    h().advance(0.5);
    Foto("LaLineaDelTempo_rinuncia");
}

INSTANTIATE_TEST_SUITE_P(Finestre, SchermateLineaDelTempo,
                         ::testing::Values(Finestra{"1920", {1920, 1080}}, Finestra{"1280", {1280, 720}}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace nubio::testing
