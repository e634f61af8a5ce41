// The concept-map screen drawn with the real fonts in the states a teacher meets, at 1920 x 1080 and in a
// small window: no visible text runs out of its box. With NUBIO_SCREENSHOT_DIR set, each state is also
// written there as mappe_<size>_<state>.png to be looked at.
#include "app_test_support.h"
#include "engine/object.h"
#include "engine/world/camera.h"
#include "mappe_test_support.h"
#include "teachertools/mappe/gestore_mappe_concettuali.h"
#include "teachertools/mappe/nodo.h"

#include <gtest/gtest.h>

namespace nubio {
namespace {

using testing::ShellHarness;
using testing::ShellOptions;

// One session walks from the menu through the new-map and style forms into the editor, and
// `controlla` checks the screen at each stop. The parameter is the window size, which sets up the
// harness and labels the states. Each step starts from what the step before left open, so a tap
// cannot be moved or dropped without changing the states after it.
class MappeSchermate : public ::testing::TestWithParam<Vec2> {};

TEST_P(MappeSchermate, OgniStatoSenzaTestiFuoriMisura) {
    ShellOptions o = mappe_prova::Opzioni(GetParam());
    o.software_render = true;
    ShellHarness h(o);
    const std::string misura = testing::Misura(GetParam());
    auto controlla = [&](const std::string& stato) {
        // The state goes into the name handed on with the size, so each call needs a `stato` of
        // its own.
        testing::ControllaSchermata(h, "mappe_" + misura + "_" + stato);
    };
    mappe_prova::ElencoVuoto(h);
    h.open("MappeConcettuali");
    h.frames(3);
    controlla("menu");
    h.tap("ButtonCreaMappa");
    h.advance(0.1);
    h.type("argomentoMappa", "Il ciclo dell'acqua");
    controlla("nuova");
    h.tap("buttonAvanti");
    h.app().choose("dropdownStileFoglio", 1);
    h.app().choose("dropdownColoreCollegamenti", 2);
    controlla("stile");
    h.app().choose("dropdownOrientamento", 1);
    h.app().choose("dropdownStileNodo", 2);
    controlla("stile_verticale");
    // Orientation returns to 0 before the editor opens; the sheet style, link colour and node
    // style are not chosen again.
    h.app().choose("dropdownOrientamento", 0);
    h.tap("ButtonInizia");
    h.advance(0.2);
    controlla("editor_vuoto");
    mappe_prova::Mappa m(h);
    Object* a = m.NodoA({-1300, 800}, "Acqua");
    Object* b = m.NodoA({-520, 250}, "Evaporazione del mare e dei laghi");
    Object* c = m.NodoA({300, 800}, "Nuvole");
    m.Collega(a, b);
    m.Collega(b, c, "forma");
    m.ColoraNodo(b, 2);
    m.Modalità({"ButtonToolsNodo"});
    h.tap("ButtonToolsCollegamento");
    h.advance(0.3);
    m.ChiudiMenu();
    m.Modalità({"ButtonToolsCollegamento"});
    h.tap("ButtonModificaTestoCollegamenti");
    h.advance(0.3);
    m.ChiudiMenu();
    h.tap("MenuElementi");
    h.advance(0.4);
    controlla("editor_menu");
    h.tap("ButtonToolsCollegamento");
    h.advance(0.4);
    controlla("editor_strumenti_collegamenti");
    h.tap("MenuElementi");
    h.advance(0.4);
    h.tap("ButtonToolsNodo");
    h.advance(0.4);
    h.tap("ButtonToolsNodo");
    h.advance(0.4);
    controlla("editor_aggiungi_nodo");
    h.tap("MenuElementi");
    h.advance(0.4);
    m.Premi(c);
    h.advance(0.4);
    controlla("editor_nodo_selezionato");
    // The tools and palette are looked up by path under the node `c` itself, so they are pressed
    // through `ToccaMondo` instead of by name through `h.tap`.
    m.ToccaMondo(c->find("Strumenti/CambiaColoreSfondoButton"));
    h.advance(0.4);
    controlla("editor_tavolozza");
    m.ToccaMondo(c->find("PaletteColori/4"));
    h.advance(0.4);
    m.ToccaMondo(c->find("Strumenti/ModificaTestoNodoButton"));
    h.advance(0.4);
    controlla("editor_testo_nodo");
    h.tap("ConfermaModificaTesto");
    h.advance(0.3);
    m.Modalità({"ButtonToolsCollegamento", "ButtonModificaTestoCollegamenti"});
    // These two were linked above without a text, while `b` and `c` already carry "forma".
    m.Premi(a);
    m.Premi(b);
    h.advance(0.1);
    controlla("editor_etichetta");
}

// Both sizes are 16:9, so the scale changes but the proportions do not.
INSTANTIATE_TEST_SUITE_P(Misure, MappeSchermate, ::testing::Values(Vec2{1920, 1080}, Vec2{1280, 720}));

} // namespace
} // namespace nubio
