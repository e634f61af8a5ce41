// The eight page templates. Names and child indices are the ones the page component reads; the rest
// (sizes, colours, fonts) is the look of the pages.

#include "sheets/scheda/pagine_layout.h"

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/widgets.h"
#include "sheets/scheda/quesito.h"
#include "shell/widgets/disegno.h"

#include <string>

namespace nubio::pagine_layout {

using regole_quesito::Tipologia;
using namespace disegno;

namespace {

const Color kBordo = Color::rgb255(205, 214, 228);
const Color kCartaPagina{1, 1, 1, 0.92f};
const Color kCartaOpzione = Quesito::kCartaOpzione;

// A toggle that keeps its colours when it stops reacting (the marking's colours stay bright), in the toggle
// group of the nearest ancestor that has one.
Toggle* FaiToggle(Object* o) {
    Toggle* t = o->add<Toggle>();
    t->disabled_tint = {1, 1, 1, 1};
    for (Object* a = o->parent(); a; a = a->parent())
        if (ToggleGroup* g = a->get<ToggleGroup>()) {
            t->set_group(g);
            break;
        }
    return t;
}

ToggleGroup* Gruppo(Object* o) {
    ToggleGroup* g = o->add<ToggleGroup>();
    g->allow_switch_off = true;
    return g;
}

Object* TestoDomanda(Object& parent, const RectTransform& rect, float size = 40) {
    Object* t = Testo(parent, "TestoDomanda", rect, "", size, TextAlign::Left, kDarkBlue, true);
    return t;
}

// Child 1 of most pages: the question element with its text.
Object* ElementoDomanda(Object& pagina, float altezza = 150) {
    Object* e = make_panel(pagina, "Domanda", DallAlto(50, 24, kLarghezza - 100, altezza));
    TestoDomanda(*e, RectTransform::stretch());
    return e;
}

// A magnifier button in a corner of a picture.
Object* BottoneZoom(Object& parent, const RectTransform& rect) {
    Object* b = Carta(parent, "ZoomButton", rect, kOrange, 32);
    b->add<Button>();
    Object* lente = Testo(*b, "Lente", RectTransform::stretch(), "🔍", 34, TextAlign::Center, kBianco, true);
    (void)lente;
    return b;
}

Object* Immagine(Object& parent, std::string nome, const RectTransform& rect) {
    Object* i = make_image(parent, std::move(nome), rect, {}, kBianco);
    i->get<Image>()->preserve_aspect = true;
    i->get<Image>()->raycast_target = false;
    return i;
}

// An answer card of the single-choice text types: child 0 the toggle (the card itself, white until ticked),
// child 1 the right-answer marker, child 2 the answer text.
void OpzioneTesto(Object& area, int i, const RectTransform& rect) {
    Object* o = make_panel(area, "Opzione" + std::to_string(i + 1), rect);
    Object* t = Carta(*o, "Toggle", RectTransform::stretch(), kCartaOpzione, 26);
    FaiToggle(t);
    Object* giusta = Carta(*o, "Giusta", RectTransform::at({1, 0.5f}, {-18, 0}, {64, 64}, {1, 0.5f}),
                           Quesito::kVerdeScheda, 32);
    giusta->get<Image>()->raycast_target = false;
    Testo(*giusta, "Segno", RectTransform::stretch(), "✓", 40, TextAlign::Center, kBianco, true);
    giusta->set_active(false);
    Testo(*o, "Testo", Margini(34, 96, 10, 10), "", 34, TextAlign::Left, kDarkBlue, true);
}

// The 2 x 2 grid of a single-choice page below its question.
void OpzioniGriglia(Object& area) {
    const float w = (kLarghezza - 100 - 40) / 2;
    for (int i = 0; i < 4; ++i)
        OpzioneTesto(area, i, DallAlto(i % 2 == 0 ? 0 : w + 40, i < 2 ? 0 : 230, w, 200));
}

Object* Pagina(Object& parent, Tipologia tipo) {
    Object* p = make_panel(parent, std::string(regole_quesito::Nome(tipo)), RectTransform::stretch());
    p->add<Quesito>()->tipo = tipo;
    Object* carta = Carta(*p, "Carta", RectTransform::stretch(), kCartaPagina, 36);
    carta->get<Image>()->raycast_target = false;
    p->set_active(false);
    return p;
}

Object* AreaRisposte(Object& pagina, float alto) {
    Object* a = make_panel(pagina, "Risposte", Margini(50, 50, alto, 30));
    return a;
}

void Smtt(Object& p) {
    ElementoDomanda(p, 200);
    Object* a = AreaRisposte(p, 250);
    Gruppo(a);
    OpzioniGriglia(*a);
}

void Smit(Object& p) {
    Object* e = ElementoDomanda(p, 120);
    // The question's picture: child 1 of the question element, its child 0 the picture with the zoom button.
    Object* riquadro = Carta(*e, "Riquadro", DallAlto(0, 140, 560, 420), kBianco, 26);
    riquadro->get<Image>()->raycast_target = false;
    Object* img = Immagine(*riquadro, "ImmagineDomanda", RectTransform::at({0.5f, 0.5f}, {0, 0}, {390, 390}));
    BottoneZoom(*img, RectTransform::at({1, 0}, {6, -6}, {76, 76}, {1, 0}));
    Object* a = make_panel(p, "Risposte", Margini(660, 50, 164, 30));
    Gruppo(a);
    for (int i = 0; i < 4; ++i)
        OpzioneTesto(*a, i, DallAlto(0, static_cast<float>(i) * 132, kLarghezza - 710, 112));
}

void Smti(Object& p) {
    ElementoDomanda(p, 130);
    Object* a = AreaRisposte(p, 180);
    Gruppo(a);
    const float w = 380;
    const float gap = (kLarghezza - 100 - 4 * w) / 3;
    for (int i = 0; i < 4; ++i) {
        Object* o = make_panel(*a, "Opzione" + std::to_string(i + 1),
                               DallAlto(static_cast<float>(i) * (w + gap), 20, w, 460));
        // Child 0: the frame with the toggle; its child 0 the tick, its child 1 the answer picture.
        Object* cornice = Carta(*o, "Cornice", RectTransform::stretch(), kCartaOpzione, 28);
        FaiToggle(cornice);
        Object* spunta =
            Carta(*cornice, "Spunta", RectTransform::at({0, 1}, {16, -16}, {60, 60}, {0, 1}), kBordo, 30);
        spunta->get<Image>()->raycast_target = false;
        Immagine(*cornice, "Immagine", RectTransform::at({0.5f, 0}, {0, 26}, {328, 328}, {0.5f, 0}));
        BottoneZoom(*o, RectTransform::at({1, 1}, {-14, -14}, {76, 76}, {1, 1}));
    }
}

void Rmtt(Object& p) {
    // Child 1 carries the question text itself.
    Object* e = TestoDomanda(p, DallAlto(50, 24, kLarghezza - 100, 130));
    e->set_name("Domanda");
    Object* a = AreaRisposte(p, 170);
    const float w = (kLarghezza - 100 - 40) / 2;
    for (int i = 0; i < 8; ++i) {
        // The option's own image is its unticked look; child 0 the toggle over it (its image the mark, shown
        // once ticked), child 1 the missed-answer marker, child 2 the text.
        Object* o = Carta(*a, "Opzione" + std::to_string(i + 1),
                          DallAlto(i % 2 == 0 ? 0 : w + 40, static_cast<float>(i / 2) * 132, w, 112),
                          kCartaOpzione, 24);
        Object* t = Carta(*o, "Toggle", RectTransform::stretch(), Color{1, 0.85f, 0.6f, 0}, 24);
        FaiToggle(t);
        Object* mancata = Carta(*o, "Mancata", RectTransform::at({1, 0.5f}, {-16, 0}, {60, 60}, {1, 0.5f}),
                                Quesito::kVerdeScheda, 30);
        mancata->get<Image>()->raycast_target = false;
        Testo(*mancata, "Segno", RectTransform::stretch(), "!", 40, TextAlign::Center, kBianco, true);
        mancata->set_active(false);
        Testo(*o, "Testo", Margini(30, 90, 8, 8), "", 32, TextAlign::Left, kDarkBlue, true);
    }
}

// A true/false toggle: its child 0's child 0 is the mark the marking colours.
void ToggleVF(Object& coppia, const std::string& nome, const std::string& etichetta, float x) {
    Object* t = Carta(coppia, nome, DallAlto(x, 0, 150, 84), kCartaOpzione, 42);
    FaiToggle(t);
    Object* casella = make_panel(*t, "Casella", RectTransform::at({0, 0.5f}, {18, 0}, {48, 48}, {0, 0.5f}));
    Object* segno = Carta(*casella, "Segno", RectTransform::stretch(), kBordo, 24);
    segno->get<Image>()->raycast_target = false;
    Testo(*t, "Etichetta", Margini(74, 12, 0, 0), etichetta, 40, TextAlign::Center, kDarkBlue, true);
}

void Vf(Object& p) {
    const float h = 110;
    for (int i = 0; i < 6; ++i) {
        Object* slot = make_panel(p, "Slot" + std::to_string(i + 1),
                                  DallAlto(50, 20 + static_cast<float>(i) * (h + 4), kLarghezza - 100, h));
        Object* affermazione = Carta(*slot, "Affermazione", Margini(0, 380, 6, 6), kCartaOpzione, 24);
        affermazione->get<Image>()->raycast_target = false;
        Testo(*affermazione, "Testo", Margini(28, 20, 6, 6), "", 32, TextAlign::Left, kDarkBlue, true);
        Object* coppia = make_panel(*slot, "VeroFalso" + std::to_string(i + 1),
                                    RectTransform::at({1, 0.5f}, {0, 0}, {340, 84}, {1, 0.5f}));
        Gruppo(coppia);
        ToggleVF(*coppia, "Vero", "V", 0);
        ToggleVF(*coppia, "Falso", "F", 190);
        slot->set_active(false);
    }
}

// One item of a matching column: child 0 its toggle (the round connector at the column's inner edge), then
// the card the child reads (its tap works the toggle too).
Object* VoceColonna(Object& colonna, int i, const std::string& nomeToggle, bool destra, float y, float h,
                    bool immagine) {
    const float w = colonna.rect().size_delta.x;
    Object* voce = make_panel(colonna, "Voce" + std::to_string(i + 1), DallAlto(0, y, w, h));
    const float dot = 64;
    Object* t = Carta(*voce, nomeToggle,
                      destra ? RectTransform::at({0, 0.5f}, {0, 0}, {dot, dot}, {0, 0.5f})
                             : RectTransform::at({1, 0.5f}, {0, 0}, {dot, dot}, {1, 0.5f}),
                      kBianco, dot / 2);
    FaiToggle(t);
    auto anello = [t] {
        Object* a = Carta(*t, "Anello", Margini(14, 14, 14, 14), kOrange, 18);
        a->get<Image>()->raycast_target = false;
    };
    if (immagine) {
        // CTI42's right item: the toggle's child 0's child 0 is the picture.
        Object* riquadro =
            Carta(*t, "Riquadro", RectTransform::at({1, 0.5f}, {w - dot, 0}, {w - dot - 24, h}, {1, 0.5f}),
                  kBianco, 24);
        riquadro->add<Button>()->disabled_tint = {1, 1, 1, 1};
        Immagine(*riquadro, "Immagine", RectTransform::at({0.5f, 0.5f}, {0, 0}, {h - 28, h - 28}));
        anello();
        BottoneZoom(*voce, RectTransform::at({1, 1}, {-6, -6}, {70, 70}, {1, 1}));
        return voce;
    }
    anello();
    Object* carta = Carta(*voce, "Carta", destra ? Margini(dot + 20, 0, 0, 0) : Margini(0, dot + 20, 0, 0),
                          kCartaOpzione, 24);
    carta->add<Button>()->disabled_tint = {1, 1, 1, 1};
    Testo(*carta, "Testo", Margini(24, 24, 6, 6), "", 32, TextAlign::Center, kDarkBlue, true);
    return voce;
}

void Collegamenti(Object& p, Tipologia tipo) {
    ElementoDomanda(p, 110);
    Object* a = AreaRisposte(p, 150);
    const float larghezza = 620;
    const float altezzaArea = kAltezza - 180;
    Object* sinistra = make_panel(*a, "ToggleGroup1", DallAlto(0, 0, larghezza, altezzaArea));
    Gruppo(sinistra);
    const char* nomi[4] = {"A", "B", "C", "D"};
    const float h = 112;
    const float passo = (altezzaArea - h) / 3;
    for (int i = 0; i < 4; ++i)
        VoceColonna(*sinistra, i, nomi[i], false, static_cast<float>(i) * passo, h, false);
    Object* destra =
        make_panel(*a, "ToggleGroup2", DallAlto(kLarghezza - 100 - larghezza, 0, larghezza, altezzaArea));
    Gruppo(destra);
    const int n = regole_quesito::Destre(tipo);
    const bool immagini = tipo == Tipologia::CTI42;
    for (int i = 0; i < n; ++i) {
        if (n == 4) {
            VoceColonna(*destra, i, std::to_string(5 + i), true, static_cast<float>(i) * passo, h, false);
        } else {
            const float hh = immagini ? 230 : h;
            const float y = altezzaArea / 4 * (i == 0 ? 1 : 3) - hh / 2;
            VoceColonna(*destra, i, std::to_string(5 + i), true, y, hh, immagini);
        }
    }
    // Child 3: the lines, drawn over both columns.
    make_panel(p, "Linee", RectTransform::stretch());
}

} // namespace

Object* CostruisciModello(Object& parent, Tipologia tipo) {
    Object* p = Pagina(parent, tipo);
    switch (tipo) {
    case Tipologia::SMTT:
        Smtt(*p);
        break;
    case Tipologia::SMIT:
        Smit(*p);
        break;
    case Tipologia::SMTI:
        Smti(*p);
        break;
    case Tipologia::RMTT:
        Rmtt(*p);
        break;
    case Tipologia::VF:
        Vf(*p);
        break;
    case Tipologia::CTT44:
    case Tipologia::CTT42:
    case Tipologia::CTI42:
        Collegamenti(*p, tipo);
        break;
    }
    return p;
}

Object* CostruisciModelli(Object& parent) {
    Object* modelli = make_panel(parent, "ModelliQuesiti", RectTransform::stretch());
    for (int i = 0; i < 8; ++i)
        CostruisciModello(*modelli, static_cast<Tipologia>(i));
    modelli->set_active(false);
    return modelli;
}

} // namespace nubio::pagine_layout
