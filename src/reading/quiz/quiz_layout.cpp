// The passage quizzes' layout, built in code at 1920 x 1080 reference units (y upwards), every panel
// anchored to the page so that other window shapes keep it whole.

#include "reading/quiz/quiz_layout.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "reading/comune/layout_brani.h"
#include "shell/sessione/toast.h"
#include "shell/widgets/disegno.h"

#include <string>
#include <vector>

namespace nubio {

using namespace disegno;
namespace lb = layout_brani;
using lb::DallAlto;
using lb::FasciaBarra;
using lb::InBassoADestra;
using lb::InBassoASinistra;

namespace {

// Anchored at the right edge, vertically centred.
RectTransform ADestra(float x, float w, float h) {
    return RectTransform::at({1, 0.5f}, {-x, 0}, {w, h}, {1, 0.5f});
}

// The class choice, third item of the top bar.
void SelettoreClasse(Object& barra, const regole_quiz::DatiVariante& dati) {
    Object* s = make_panel(barra, "selettoreClasse", ADestra(40, 380, 90));
    Testo(*s, "Etichetta", InBassoASinistra(0, 0, 130, 90), "Classe", 32, TextAlign::Right, kGrigioTesto,
          true);
    std::vector<std::string> opzioni;
    for (auto o : dati.classi)
        opzioni.emplace_back(o);
    make_dropdown(*s, "campoClasse", InBassoADestra(0, 5, 220, 80), opzioni, 0);
}

void PannelloBrano(Object& canvas) {
    Object* p = lb::Pannello(canvas, "ScenaMostraBrano", false);
    // Child 0: the card; its child 0 the title, its child 1 the passage's scroll view.
    // The card leaves the scene's right-hand art in view (the storyteller's castle and rainbow).
    Object* carta = disegno::Carta(*p, "cartaBrano", Margini(470, 300, 0, 140), Color{1, 1, 1, 0.96f}, 32);
    carta->get<Image>()->raycast_target = false;
    Testo(*carta, "titoloBranoDaMostrare", DallAlto(48, 30, 1200, 64), "", 44, TextAlign::Left, kDarkBlue,
          true);
    lb::TestoScorrevole(*carta, "branoScroll", "testoBrano", Margini(32, 24, 110, 24), 32, kDarkBlue);
    // The narration row, the parent of playButton: on a card of its own, clear of the scene's art.
    Object* riga =
        disegno::Carta(*p, "rigaNarrazione", InBassoASinistra(470, 10, 480, 110), Color{1, 1, 1, 0.96f}, 32);
    riga->get<Image>()->raycast_target = false;
    Testo(*riga, "Etichetta", InBassoASinistra(32, 0, 300, 110), "Ascolta la storia", 32, TextAlign::Left,
          kDarkBlue, true);
    // Play and stop take turns in one place.
    lb::BottoneVoce(*riga, "playButton", InBassoASinistra(360, 5, 100, 100), true);
    lb::BottoneVoce(*riga, "stopButton", InBassoASinistra(360, 5, 100, 100), false)->set_active(false);
    lb::Bottone(*p, "vaiAlleDomandeButton", InBassoADestra(0, 10, 440, 110), "Vai alle domande");
}

void Mascotte(Object& canvas, regole_quiz::Variante variante) {
    const auto& dati = regole_quiz::Dati(variante);
    Object* gufo = make_image(canvas, "Gufo", RectTransform::at({0, 0.5f}, {55, 100}, {400, 400}, {0, 0.5f}),
                              regole_quiz::PercorsoImmagine(variante, dati.primoFotogramma));
    gufo->get<Image>()->preserve_aspect = true;
    gufo->get<Image>()->raycast_target = false;
    gufo->set_active(false);
    // What the mascot says to the child: listen or read, then answer.
    Object* fumetto =
        disegno::Carta(canvas, "gestureUscita",
                       RectTransform::at({0, 0.5f}, {45, -230}, {420, 200}, {0, 0.5f}), kBianco, 28);
    fumetto->get<Image>()->raycast_target = false;
    Testo(*fumetto, "Testo", Margini(22, 22, 14, 14),
          "Ascolta la storia, leggila con me e poi rispondi alle domande!", 27, TextAlign::Center, kDarkBlue,
          true);
    fumetto->set_active(false);
}

// One row of the questions: a text (or an answer button) and its speech buttons, taking turns in one place.
Object* RigaParlata(Object& contenuto, std::string nome, float altezza, std::string play, std::string stop) {
    Object* riga = make_panel(contenuto, std::move(nome), DallAlto(0, 0, 100, altezza));
    lb::BottoneVoce(*riga, std::move(play), ADestra(10, 96, 96), true);
    lb::BottoneVoce(*riga, std::move(stop), ADestra(10, 96, 96), false)->set_active(false);
    return riga;
}

void PannelloDomande(Object& canvas) {
    Object* p = lb::Pannello(canvas, "ScenaMostraDomande", false);
    // Child 0: the counter, in the top bar's band where the title stands.
    Testo(*p, "contatoreDomande", FasciaBarra(), "Domanda 1/5", 46, TextAlign::Center, kOrange, true);
    Object* vista = make_scroll_view(*p, "domandeScroll", Margini(0, 0, 0, 140), "vertical");
    vista->get<Image>()->color = Color{1, 1, 1, 0};
    Object* contenuto = scroll_content(*vista);
    if (auto* v = contenuto->get<VerticalLayout>()) {
        v->spacing = 22;
        v->padding = {8, 16, 8, 8};
    }
    // The question: a card with its text, the speech buttons beside it.
    Object* rigaDomanda = RigaParlata(*contenuto, "rigaDomanda", 190, "playDomanda", "stopDomanda");
    Object* carta = disegno::Carta(*rigaDomanda, "cartaDomanda", Margini(0, 130, 0, 0), kBianco, 28);
    carta->set_sibling_index(0);
    carta->get<Image>()->raycast_target = false;
    Object* domanda = Testo(*rigaDomanda, "testoDomanda", Margini(36, 166, 20, 20), "", 40, TextAlign::Left,
                            kDarkBlue, true);
    domanda->set_sibling_index(1);
    const char* lettere[3] = {"A", "B", "C"};
    for (const char* l : lettere) {
        Object* riga = RigaParlata(*contenuto, std::string("rigaRisposta") + l, 140, std::string("play") + l,
                                   std::string("stop") + l);
        Object* b =
            lb::BottoneRisposta(*riga, std::string("Risposta") + l, Margini(0, 130, 0, 0), lb::kSpriteGiusta);
        b->set_sibling_index(0);
    }
    lb::Bottone(*p, "avantiDomandaButton", InBassoADestra(0, 10, 380, 110), "Avanti");
}

} // namespace

void CostruisciQuiz(Object& root, regole_quiz::Variante variante) {
    const auto& dati = regole_quiz::Dati(variante);
    Object* canvas = lb::Pagina(root);
    Object* sfondo = make_image(*canvas, "Sfondo", RectTransform::stretch(),
                                regole_quiz::PercorsoImmagine(variante, dati.sfondo));
    sfondo->get<Image>()->raycast_target = false;
    sfondo->set_active(false);
    Object* barra = lb::BarraSuperiore(*canvas, "titolo" + std::string(dati.scena), std::string(dati.titolo));
    // The class choice is the bar's third item: it goes before the bar's border.
    SelettoreClasse(*barra, dati);
    barra->child(barra->child_count() - 1)->set_sibling_index(2);
    lb::PannelloLista(*canvas, false);
    PannelloBrano(*canvas);
    Mascotte(*canvas, variante);
    PannelloDomande(*canvas);
    lb::PopupMessaggio(*canvas);
    CreaToast(*canvas);
    canvas->engine().create_object("voce", canvas)->add<AudioSource>();
}

} // namespace nubio
