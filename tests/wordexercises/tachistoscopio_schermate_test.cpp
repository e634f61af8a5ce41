// The tachistoscope's settings, style and run drawn with the real fonts at 1920 x 1080 and in a small window:
// no visible text runs out of its box. With NUBIO_SCREENSHOT_DIR set each state is written there as a PNG
// to be looked at.
#include "parole_fixture.h"

#include "shell/platform/fake_http_client.h"

#include <cstdlib>
#include <filesystem>

namespace nubio::testing {
namespace {

struct Finestra {
    const char* nome;
    Vec2 schermo;
};

class SchermateTachistoscopio : public ParoleTest, public ::testing::WithParamInterface<Finestra> {
  protected:
    void Controlla(const std::string& stato) {
        ControllaSchermata(*h_, "Tachistoscopio_" + std::string(GetParam().nome) + "_" + stato);
    }
};

TEST_P(SchermateTachistoscopio, ImpostazioniStileECorsa) {
    TabelleSpedite();
    Apri("Tachistoscopio", true, true, GetParam().schermo, [](ShellHarness& h) {
        h.set_setting_text("token", "tok");
        h.http().on(HttpMethod::Get, "/rua-mobile/liste/", HttpResponse::answer(200, R"({"data":[]})"));
        h.http().on(HttpMethod::Post, "/esercizio", HttpResponse::answer(201, R"({"id":9})"));
        h.http().on(HttpMethod::Post, "/new", HttpResponse::answer(201, "{}"));
        GestoreInterfaccia::idStudenteSelezionato = "17";
    });
    Tocca("creaNuovaLista", 0.2);
    Tocca("ButtonAvanti", 0.2);
    h_->advance(0.3);
    Controlla("impostazioni");
    // The open list of the presentation modes lies above the exposure row's buttons and takes the taps there.
    Tocca("DropdownModalitàPresentazione", 0.1);
    Controlla("impostazioni_lista_modalità");
    for (const char* voce : {"Item 0: Tradizionale", "Item 1: Manuale"}) {
        auto punto = h_->driver().touch_point(std::string("Dropdown List/Content/") + voce);
        EXPECT_TRUE(punto) << (punto ? "" : punto.error());
    }
    h_->press_escape();
    EXPECT_EQ(h_->engine().find("Dropdown List"), nullptr);
    Tocca("infoModalità", 0.2);
    Controlla("popup_informazioni");
    Tocca("PopUp/Intestazione/Chiudi", 0.2);
    Scegli("DropdownMetronomo", 1);
    Scegli("campoModalitàVerifica", 1);
    Controlla("impostazioni_metronomo");
    Scegli("DropdownModalitàPresentazione", 1);
    Scegli("DropdownTempoManuale", 1);
    // The right hand taps after the first word's second on screen and its second of pause.
    h_->advance(2.2);
    Controlla("impostazioni_manuale_mano");
    Scegli("DropdownModalitàPresentazione", 0);
    Scegli("campoModalitàVerifica", 1);

    Tocca("ButtonAvanti", 0.2);
    Controlla("stile");
    Scegli("campoGrafia", 1);
    Scegli("campoDimensione", 2);
    Scegli("campoColoreTesto", 1);
    Scegli("campoColoreSfondo", 5);
    Controlla("stile_scelto");

    Tocca("ButtonAvanti", 0.1);
    h_->advance(0.5);
    Controlla("conto_alla_rovescia");
    h_->advance(3.6);
    Controlla("stimolo");
    // The adult's swipe along the top edge shows the exit button; a tap elsewhere hides it again.
    const Vec2 w = h_->engine().screen_size();
    auto st = h_->driver().drag(
        {{w.x * 0.05f, w.y * 0.95f}, {w.x * 0.5f, w.y * 0.95f}, {w.x * 0.95f, w.y * 0.95f}});
    ASSERT_TRUE(st) << st.error();
    h_->advance(0.5);
    Controlla("uscita_armata");
    ASSERT_TRUE(h_->driver().tap_at({w.x * 0.5f, w.y * 0.5f}));
    // Ten items of 1 s and 0.5 s each, then the posting and the results popup.
    h_->advance(15.5);
    h_->frames(5);
    h_->advance(0.5);
    Controlla("risultati");
}

INSTANTIATE_TEST_SUITE_P(Finestre, SchermateTachistoscopio,
                         ::testing::Values(Finestra{"1920", {1920, 1080}}, Finestra{"800", {800, 600}}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace nubio::testing
