// The sentence corrector's run panel: the notebook with its ruled lines and the sentence area, the restore
// button, the confirm group, the star row and the on-screen keyboard with its typing strip.

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "grammar/correttore/correttore_layout.h"
#include "shell/esercizio/righe_parole.h"
#include "shell/esercizio/tastiera.h"
#include "shell/widgets/disegno.h"

namespace nubio {

using namespace disegno;
using namespace correttore_layout;

namespace {

const Color kRigaQuaderno = Color::rgb255(160, 196, 232);
const Color kMargineQuaderno = Color::rgb255(232, 120, 120);
// The notebook: its rectangle in the run panel, where its lines and the sentence start.
constexpr float kXQuaderno = 150, kYQuaderno = 300, kLarghezzaQuaderno = 1620, kAltezzaQuaderno = 620;
constexpr float kMarginAlto = 34;
constexpr float kXFrase = 170;

void QuadernoRigato(Object& pannello) {
    const RectTransform r = Riquadro(kXQuaderno, kYQuaderno, kLarghezzaQuaderno, kAltezzaQuaderno);
    Ombra(pannello, r, 24);
    Object* q = Carta(pannello, "Quaderno", r, kBianco, 24);
    q->get<Image>()->raycast_target = false;
    // The ruled lines: one line object per row of words, as tall as the row, its rule along its bottom.
    Object* linee = make_panel(*q, "Linee", DallAlto(20, kMarginAlto, kLarghezzaQuaderno - 40, 580));
    auto* colonna = linee->add<VerticalLayout>();
    colonna->control_child_width = true;
    for (int i = 0; i < kLineeQuaderno; ++i) {
        Object* linea = make_panel(*linee, "Linea" + std::to_string(i), Riquadro(0, 0, 100, 50));
        RectTransform regola;
        regola.anchor_min = {0, 0};
        regola.anchor_max = {1, 0};
        regola.pivot = {0.5f, 0};
        regola.size_delta = {0, 3};
        make_image(*linea, "Regola", regola, {}, kRigaQuaderno)->get<Image>()->raycast_target = false;
    }
    // The red margin and the binding rings on the left, as on a school exercise book.
    make_image(*q, "Margine", Riquadro(kXFrase - 26, 14, 4, kAltezzaQuaderno - 28), {}, kMargineQuaderno)
        ->get<Image>()
        ->raycast_target = false;
    for (int i = 0; i < 9; ++i) {
        Object* anello = Carta(*q, "Anello" + std::to_string(i), Riquadro(38, 40 + i * 64.f, 34, 34),
                               Color::rgb255(210, 218, 230), 17);
        anello->get<Image>()->raycast_target = false;
    }
    AspettoRighe a;
    a.righe = kRigheFrase;
    Object* frase = righe_parole::Costruisci(
        *q, "ScenaMostraFrase", DallAlto(kXFrase, kMarginAlto, kLarghezzaQuaderno - kXFrase - 40, 580), a);
    frase->add<AudioSource>();
}

void Stelle(Object& pannello) {
    Object* s = Carta(pannello, "Stelle", RectTransform::at({0.5f, 0}, {0, 90}, {200, 150}, {0.5f, 0}),
                      kDarkBlue, 40);
    s->get<Image>()->raycast_target = false;
    auto* fila = s->add<HorizontalLayout>();
    fila->padding = {30, 30, 15, 15};
    fila->spacing = 18;
    fila->fit_width = true;
    fila->control_child_height = false;
    for (int i = 0; i < kStelle; ++i) {
        Object* stella =
            make_image(*s, "Stella" + std::to_string(i), Riquadro(0, 0, 120, 120),
                       "Immagini/AbilitàStrumentali/Scrittura/SentenceCorrector/Stella", kBianco);
        stella->get<Image>()->preserve_aspect = true;
        stella->get<Image>()->raycast_target = false;
    }
    s->set_active(false);
}

void Conferma(Object& pannello) {
    Object* gruppo =
        make_panel(pannello, "ConfermaFrase", RectTransform::at({1, 0}, {-150, 100}, {380, 120}, {1, 0}));
    Pulsante(*gruppo, "buttonConfermaFrase", RectTransform::at({0.5f, 0.5f}, {0, 0}, {380, 120}),
             "Ho finito ✓", kOrange, kBianco, 40);
    auto* clip = gruppo->add<Animation>();
    clip->add_clip_asset(std::string("SentenceCorrector/") + kClipConferma);
    gruppo->set_active(false);
    Pulsante(pannello, "buttonRipristinaFrase", Riquadro(150, 110, 420, 100), "↺ Ricomincia la frase",
             kBluChiaro, kDarkBlue, 32);
}

DefinizioneTastiera DefinizioneTastieraFrasi() {
    DefinizioneTastiera d;
    d.righe = {tastiera::Lettere("a b c d e f g h"), tastiera::Lettere("i l m n o p q r s t"),
               tastiera::Lettere("u v z à è é ì ò ù")};
    DefinizioneTasto canc;
    canc.nome = "Canc";
    canc.minuscola = "⌫";
    canc.speciale = true;
    canc.larghezza = 2;
    canc.colore = kSfondo;
    d.righe[0].push_back(canc);
    d.tasto = {100, 84};
    d.spazio = {12, 14};
    d.dimensioneTesto = 46;
    d.coloreTasto = kBianco;
    // A card of its own colour, so the keyboard stands apart from the white page it rises over.
    d.sfondo = Color::rgb255(214, 226, 240);
    d.raggio = 36;
    return d;
}

void TastieraFrasi(Object& pannello) {
    // Risen, the keyboard stands 24 above the window's bottom edge (its clip ends there).
    Object* t = tastiera::Costruisci(pannello, "Tastiera",
                                     RectTransform::at({0.5f, 0}, {0, 24}, {1540, 470}, {0.5f, 0}),
                                     DefinizioneTastieraFrasi());
    // The keys below, the typing strip above them, with room between the two and under the keys.
    if (Object* righe = tastiera::Righe(t))
        righe->rect().anchored_position.y = -60;
    Object* scrittura = make_panel(*t, "Scrittura", DallAlto(0, 24, 1540, 96));
    auto* centro = scrittura->add<HorizontalLayout>();
    centro->control_child_height = true;
    Object* striscia = Carta(*scrittura, "Striscia", Riquadro(0, 0, 120, 96), kBianco, 22);
    auto* misura = striscia->add<HorizontalLayout>();
    misura->padding = {36, 36, 0, 0};
    misura->fit_width = true;
    misura->control_child_height = true;
    Object* testo = make_text(*striscia, "parolaDaScrivereText", RectTransform::stretch(), "", 56,
                              TextAlign::Center, kDarkBlue);
    auto* tx = testo->get<Text>();
    tx->fit_width = true;
    tx->wrap = false;
    tx->rich_text = false;
    tx->bold = true;
    tx->raycast_target = false;
    // The strip stays centred on the keyboard whatever its width.
    scrittura->rect() = RectTransform::at({0.5f, 1}, {0, -24}, {120, 96}, {0.5f, 1});
    centro->fit_width = true;
    Pulsante(*t, "buttonAnnullaParolaDaScrivere", DallAlto(40, 24, 250, 96), "Annulla", kRossoTenue,
             kRossoTesto, 34);
    Object* conferma = Pulsante(*t, "buttonConfermaParolaDaScrivere",
                                RectTransform::at({1, 1}, {-40, -24}, {250, 96}, {1, 1}), "Conferma",
                                Color::rgb255(76, 175, 80), kBianco, 34);
    (void)conferma;
    auto* clip = t->add<Animation>();
    clip->add_clip_asset(std::string("SentenceCorrector/") + kClipTastiera);
    t->set_active(false);
}

} // namespace

Object* CostruisciScenaGioco(Object& area) {
    Object* p = make_panel(area, "ScenaGioco", RectTransform::stretch());
    p->add<AudioSource>();
    QuadernoRigato(*p);
    Conferma(*p);
    Stelle(*p);
    TastieraFrasi(*p);
    p->set_active(false);
    return p;
}

} // namespace nubio
