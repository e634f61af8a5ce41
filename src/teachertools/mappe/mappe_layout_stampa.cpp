// The concept-map scene's print pieces: the print camera and the footer bars in the world, the
// save-and-print popup on the canvas.

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "engine/world/camera.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"
#include "shell/esercizio/layout_mondo.h"
#include "shell/widgets/disegno.h"
#include "teachertools/mappe/mappe_layout.h"
#include "teachertools/mappe/regole_mappe.h"

namespace nubio::mappe_layout {

using namespace disegno;
using esercizio_layout::Figura;
using esercizio_layout::OggettoMondo;

namespace {

// Above the nodes and their tools: the bar is the page's last line.
constexpr int kOrdineBarra = 40;
constexpr float kAltezzaBarra = 110;
const Color kBluBarra = Color::rgb255(0x1D, 0x35, 0x57);

// A footer bar across the bottom of a sheet `larghezza` x `altezza` centred on the origin, hidden.
void BarraPiePagina(Engine& engine, Object& mondo, std::string nome, float larghezza, float altezza) {
    Object* barra = OggettoMondo(engine, &mondo, std::move(nome), {0, -altezza / 2 + kAltezzaBarra / 2});
    Figura(*barra, "", {larghezza, kAltezzaBarra}, kOrdineBarra)->color = kBluBarra;
    Object* fascia = OggettoMondo(engine, barra, "Fascia", {0, kAltezzaBarra / 2 - 6});
    Figura(*fascia, "", {larghezza, 12}, kOrdineBarra + 1)->color = Color::rgb255(0xF3, 0x8B, 0x2C);
    Object* scritta = OggettoMondo(engine, barra, "Scritta", {0, -4});
    auto* t = scritta->add<WorldText>();
    t->text = "Mappa concettuale realizzata con Nubio";
    t->font_size = 46;
    t->bold = true;
    t->color = kBianco;
    t->sorting_order = kOrdineBarra + 2;
    barra->set_active(false);
}

// One of the popup's two choices: a large button with its heading and a line under it.
Object* Scelta(Object& popup, std::string nome, float x, const std::string& titolo, const std::string& riga,
               Color colore, Color testo) {
    Object* b = Pulsante(popup, std::move(nome), RectTransform::at({0.5f, 0}, {x, 60}, {460, 300}, {0.5f, 0}),
                         "", colore, testo, 40);
    b->get<Image>()->corner_radius = 36;
    Testo(*b, "Titolo", Margini(30, 30, 70, 150), titolo, 44, TextAlign::Center, testo, true);
    Testo(*b, "Descrizione", Margini(36, 36, 160, 40), riga, 28, TextAlign::Top, testo);
    return b;
}

} // namespace

void OggettiStampa(Engine& engine, Object& mondo) {
    Object* camera = OggettoMondo(engine, &mondo, "CameraSave", {0, 0});
    camera->transform().position.z = -10;
    auto* c = camera->add<Camera>();
    c->orthographic_size = mappe::kLatoCorto / 2;
    c->background = {1, 1, 1, 1};
    // Never the screen's camera: it renders only when a page is printed.
    camera->set_active(false);
    BarraPiePagina(engine, mondo, "SitobarOrizzontale", mappe::kLatoLungo, mappe::kLatoCorto);
    BarraPiePagina(engine, mondo, "SitobarVerticale", mappe::kLatoCorto, mappe::kLatoLungo);
}

void PopUpStampa(Object& canvas) {
    Object* popup = CartaPopup(canvas, "PopUpMenu", {1100, 560});
    Object* intestazione =
        make_panel(*popup, "Horizontal", RectTransform::at({0, 1}, {0, 0}, {1100, 140}, {0, 1}));
    Testo(*intestazione, "Titolo", Margini(64, 150, 20, 0), "Salva e stampa", 50, TextAlign::Left, kDarkBlue,
          true);
    Object* chiudi =
        Pulsante(*intestazione, "ChiudiButton", RectTransform::at({1, 1}, {-32, -32}, {84, 84}, {1, 1}), "X",
                 kBluChiaro, kDarkBlue, 36);
    chiudi->get<Image>()->corner_radius = 42;
    Scelta(*popup, "Salva", -250, "Salva la mappa", "Per ritrovarla e modificarla più avanti", kBluChiaro,
           kDarkBlue);
    Scelta(*popup, "Stampa", 250, "Stampa in PDF", "Una pagina A4 da stampare o condividere", kOrange,
           kBianco);
}

} // namespace nubio::mappe_layout
