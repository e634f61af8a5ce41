// The scene of "Riordina la sequenza" (1920 x 1080 reference): the world with the sky, the meadow, the rails,
// the traffic light and the train (wagons 0..9 as children 0..9, child 9 the first; child 10 the coupling
// sound; then the locomotive), and over it the canvas: the game panel (banner, keyboard of two rows of five
// keys, hint button), the set-up panel (settings card and the ten rows of cards), the overlay, the popups
// and the hidden exit's button, which carries the controller.

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "engine/world/camera.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/layout_mondo.h"
#include "shell/widgets/disegno.h"
#include "subjects/riordina_sequenza/gestore_riordina_la_sequenza.h"

#include <string>
#include <vector>

namespace nubio {
namespace {

using namespace disegno;
namespace r = riordina;
using G = GestoreRiordinaLaSequenza;

const Color kCielo = Color::rgb255(190, 226, 247);
const Color kPrato = Color::rgb255(126, 190, 96);
const Color kPratoScuro = Color::rgb255(104, 168, 80);
const Color kMassicciata = Color::rgb255(150, 132, 112);
const Color kCarta = Color::rgb255(255, 246, 225);

std::string Immagine(std::string_view nome) {
    return std::string(G::kCartella) + std::string(nome);
}

// ---- world ----

Object* Ruota(Engine& e, Object& genitore, float x, float y, float diametro) {
    Object* o = esercizio_layout::OggettoMondo(e, &genitore, "Ruota", {x, y});
    esercizio_layout::Figura(*o, Immagine("Ruota"), {diametro, diametro}, 6);
    return o;
}

// The order of creation is part of the contract with the controller: body, two wheels, hook and
// plate are children 0 to 4, and the number is child 5, where TestoVagone looks for it. New parts
// belong after the number.
void Vagone(Engine& e, Object& treno, int indice, float x) {
    Object* v = esercizio_layout::OggettoMondo(e, &treno, "Vagone" + std::to_string(indice), {x, 0});
    Object* cassa = esercizio_layout::OggettoMondo(e, v, "Cassa", {0, 0.05f});
    esercizio_layout::Figura(*cassa, Immagine("Vagone"), {1.08f, 0.86f}, 4);
    Ruota(e, *v, -0.28f, -0.43f, 0.34f);
    Ruota(e, *v, 0.28f, -0.43f, 0.34f);
    Object* gancio = esercizio_layout::OggettoMondo(e, v, "Gancio", {0.55f, -0.27f});
    esercizio_layout::Figura(*gancio, "", {0.1f, 0.06f}, 3)->color = kDarkBlue;
    Object* targa = esercizio_layout::OggettoMondo(e, v, "Targa", {0, 0.1f});
    esercizio_layout::Figura(*targa, Immagine("Targa"), {0.9f, 0.56f}, 5);
    Object* numero = esercizio_layout::OggettoMondo(e, v, "Numero", {0, 0.1f});
    auto* t = numero->add<WorldText>();
    t->font_size = 0.2f;
    t->bold = true;
    t->color = kDarkBlue;
    // Draws the number above the plate (5) and the wheels (6).
    t->sorting_order = 7;
    // The number appears when its key is tapped. The wagon itself is shown by Run or, from the
    // second one on, by ContinuoGestioneTastoScelto.
    numero->set_active(false);
    v->set_active(false);
}

void Mondo(Engine& e, Object& root) {
    auto* camera = e.create_object("Main Camera", &root);
    camera->transform().position = {0, -0.8f, -10};
    auto* c = camera->add<Camera>();
    c->orthographic_size = 4;
    c->background = kCielo;

    Object* paesaggio = esercizio_layout::OggettoMondo(e, &root, "Paesaggio", {0, 0});
    // Builds one piece of scenery. The order values run from -4 for the hills to -1 for the rails,
    // which keeps all of it behind the traffic light at 1 and the train's parts at 3 and above.
    auto figura = [&](const char* nome, Vec2 p, const std::string& sprite, Vec2 d, int ordine, Color col) {
        Object* o = esercizio_layout::OggettoMondo(e, paesaggio, nome, p);
        esercizio_layout::Figura(*o, sprite, d, ordine)->color = col;
    };
    figura("Colline", {0, -0.4f}, Immagine("Colline"), {18, 3.2f}, -4, {1, 1, 1, 1});
    figura("Prato", {0, -3.45f}, "", {20, 3.4f}, -3, kPrato);
    figura("PratoBasso", {0, -4.4f}, "", {20, 1.2f}, -3, kPratoScuro);
    figura("Massicciata", {0, -2.12f}, "", {20, 0.22f}, -2, kMassicciata);
    figura("Binari", {0, -2.02f}, Immagine("Binari"), {20, 0.2f}, -1, {1, 1, 1, 1});

    Object* semaforo = esercizio_layout::OggettoMondo(e, &root, "spriteSemaforo", {-6.55f, -0.55f});
    esercizio_layout::Figura(*semaforo, std::string(G::kSemaforoRosso), {0.8f, 2.9f}, 1);

    // Starts beyond the left edge, at the same point to which TerminaGioco and esci send the train
    // back, so each Run lets it roll in from there.
    Object* treno = esercizio_layout::OggettoMondo(e, &root, "treno", {G::kFuoriSinistra, G::kAltezzaTreno});
    // Wagon k (the k-th number tapped) is child 9 - k: child 9 stands right behind the locomotive.
    for (int i = 0; i < r::kSlot; ++i) {
        // The first child made is the last wagon: i = 0 gives k = 9 at x = -5.86, and i = 9 gives
        // k = 0 at x = 4.004.
        const int k = 9 - i;
        Vagone(e, *treno, i, r::PosizioneVagone(k));
    }
    // Has to be created right after the ten wagons, because ContinueRun plays the coupling sound
    // from child 10 of the train.
    Object* aggancio = esercizio_layout::OggettoMondo(e, treno, "Aggancio", {0, 0});
    aggancio->add<AudioSource>()->clip = "Audio/DisciplineScolastiche/Matematica/Aggancio";
    // Stands one wagon distance ahead of wagon 0, at 5.1, and a little further because the
    // locomotive is wider than a wagon: x = 5.35.
    Object* loco =
        esercizio_layout::OggettoMondo(e, treno, "Locomotiva", {r::PosizioneVagone(-1) + 0.25f, 0.2f});
    esercizio_layout::Figura(*loco, Immagine("Locomotiva"), {1.6f, 1.28f}, 4);
    Ruota(e, *loco, -0.42f, -0.63f, 0.34f);
    Ruota(e, *loco, 0.04f, -0.63f, 0.34f);
    Ruota(e, *loco, 0.46f, -0.63f, 0.34f);
    // The order of the two sources matters, because the controller picks them by index: Run plays
    // source 0 when the train sets off, TerminaGioco source 1 when the sequence ends.
    treno->add<AudioSource>()->clip = "Audio/DisciplineScolastiche/Matematica/TrenoPartenza";
    treno->add<AudioSource>()->clip = "Audio/DisciplineScolastiche/Matematica/TrenoArrivo";
}

// ---- the game panel ----

void PannelloGioco(Object& canvas) {
    Object* gioco = make_panel(canvas, "scenaGioco", RectTransform::stretch());
    // Has no clip of its own; the controller plays the right and wrong sounds through it as
    // one-shots.
    gioco->add<AudioSource>();

    Object* top =
        Carta(*gioco, "topOrdinamento", RectTransform::at({0.5f, 1}, {0, -90}, {760, 112}), kOrange, 56);
    // The banner is only there to be read, so it does not take touches meant for something else.
    top->get<Image>()->raycast_target = false;
    // Run finds this text by its name and replaces it with the chosen order in capitals.
    Testo(*top, "Testo", RectTransform::stretch(), "CRESCENTE", 54, TextAlign::Center, kBianco, true);
    top->add<Animation>()->add_clip_asset("RiordinaLaSequenza/ApparizioneTop");
    top->set_active(false);

    Object* tastiera = make_panel(*gioco, "tastiera", RectTransform::at({0.5f, 0}, {0, 142}, {1010, 236}));
    tastiera->add<Animation>()->add_clip_asset("RiordinaLaSequenza/ApparizioneTastiera");
    // This panel must stay child 0 of the keyboard and hold the two rows as its children 0 and 1,
    // since the controller reaches the keys by these positions.
    Object* tasti = make_panel(*tastiera, "Tasti", RectTransform::stretch());
    for (int riga = 0; riga < 2; ++riga) {
        // The first row sits above the second: two rows of 110 and a gap of 16 fill the keyboard's
        // 236.
        Object* r = make_panel(*tasti, "Riga" + std::to_string(riga + 1),
                               Riquadro(0, riga == 0 ? 126 : 0, 1010, 110));
        for (int i = 0; i < r::kPerRiga; ++i) {
            // Keys are numbered through, so the second row starts at "Tasto5". The label is empty
            // here; GestioneTastiera writes the text and also renames the label object to the
            // item's value.
            Object* t =
                Pulsante(*r, "Tasto" + std::to_string(riga * r::kPerRiga + i),
                         Riquadro(static_cast<float>(i) * 206, 0, 190, 110), "", kBianco, kDarkBlue, 36);
            t->get<Image>()->corner_radius = 22;
            // Every key carries the clip, because after a wrong tap it is played on whichever key
            // was expected.
            t->add<Animation>()->add_clip_asset("RiordinaLaSequenza/AnimazioneSceltaCorretta");
            // Keys and rows start hidden, and GestioneTastiera shows as many as the sequence
            // needs.
            t->set_active(false);
        }
        r->set_active(false);
    }
    tastiera->set_active(false);

    esercizio_layout::CostruisciSuggerimento(*gioco, RectTransform::at({1, 0}, {-150, 150}, {150, 150}));
    // Hidden last, once its contents are built; IniziaRunButtonClick shows it in place of the
    // set-up panel.
    gioco->set_active(false);
}

// ---- the set-up panel ----

Object* Etichetta(Object& riga, const std::string& testo) {
    return Testo(riga, "Etichetta", DallAlto(0, 0, 560, 40), testo, 28, TextAlign::Left, kDarkBlue, true);
}

// One setting takes 110 units: the label fills 0 to 40 and the control 44 to 106. The callers
// place rows 116 apart, which leaves a gap of 6.
Object* Riga(Object& scheda, const std::string& nome, float alto) {
    return make_panel(scheda, nome, DallAlto(36, alto, 560, 110));
}

// The row is named after the menu with "Riga" added, which lets Impostazioni find it again and put
// a button beside the menu. The controller works with the index of the chosen option, so the order
// of the options carries meaning.
void Scelta(Object& scheda, const std::string& nome, float alto, const std::string& etichetta,
            const std::vector<std::string>& opzioni, float larghezza = 560) {
    Object* riga = Riga(scheda, nome + "Riga", alto);
    Etichetta(*riga, etichetta);
    Object* menu = make_dropdown(*riga, nome, DallAlto(0, 44, larghezza, 62), opzioni, 0);
    menu->get<Dropdown>()->item_height = 56;
}

// Builds a minus button, a number field and a plus button with gaps of 14 between them: 0 to 90,
// 104 to 226 and 240 to 330. Both counters use the same button names, so a lookup has to start
// from the group.
void Contatore(Object& scheda, const std::string& gruppo, const std::string& campo, float alto,
               const std::string& etichetta, const std::string& valore) {
    Object* riga = Riga(scheda, gruppo + "Riga", alto);
    Etichetta(*riga, etichetta);
    Object* g = make_panel(*riga, gruppo, DallAlto(0, 44, 330, 62));
    Pulsante(*g, "Meno", Riquadro(0, 0, 90, 62), "-", kDarkBlue, kBianco, 40);
    Object* f = make_input_field(*g, campo, Riquadro(104, 0, 122, 62), "", ContentType::IntegerNumber);
    // Sets the starting value without raising a change event while the scene is still being built.
    f->get<InputField>()->set_text_without_notify(valore);
    if (Object* t = f->find_child("Text"))
        if (Text* tx = t->get<Text>()) {
            tx->alignment = TextAlign::Center;
            tx->font_size = 34;
        }
    Pulsante(*g, "Più", Riquadro(240, 0, 90, 62), "+", kDarkBlue, kBianco, 40);
}

void Impostazioni(Object& pannello) {
    Object* s = SchedaConTitolo(pannello, "Impostazioni", Riquadro(30, 30, 640, 840), "Impostazioni");
    // The order of these options matches the levels 0, 1 and 2 that CreaListaElementi understands.
    Scelta(*s, "dropDownClasse", 96, "Numeri",
           {"Interi e decimali", "Interi, decimali e frazioni", "Anche i numeri negativi"});
    // Run takes index 0 as ascending and any other as descending, so "Crescente" must stay first.
    Scelta(*s, "dropdownOrdinamento", 212, "Ordine", {"Crescente", "Decrescente"});
    // Run tests for index 1, so "Sì" must stay second. The menu is narrower than the others to
    // leave room for the info button at 490.
    Scelta(*s, "dropDownSuggerimento", 328, "Suggerimento", {"No", "Sì"}, 470);
    // The row exists for certain here, because the call above has just created it under this name.
    Object* info = Pulsante(*s->find_child("dropDownSuggerimentoRiga"), "infoSuggerimentiButton",
                            DallAlto(490, 44, 70, 62), "i", kBluChiaro, kDarkBlue, 36);
    info->get<Image>()->corner_radius = 31;
    // The ranges in the two labels repeat kSlot, kMinimoItem and kMassimoItem as plain text, so a
    // change to those constants must be made here as well.
    Contatore(*s, "numeroDiEsercizi", "valoreNumeroDiEsercizi", 444, "Numero di sequenze (1-10)", "5");
    Contatore(*s, "numeroDiItem", "valoreNumeroDiItem", 560, "Numeri per sequenza (3-10)", "5");
    Pulsante(*s, "rigeneraListaButton", Riquadro(36, 40, 270, 90), "Nuove sequenze", kBluChiaro, kDarkBlue,
             28);
    Pulsante(*s, "iniziaButton", Riquadro(334, 40, 270, 90), "Inizia", kOrange, kBianco, 34);
}

// A row: line 1 (cards 0..4), line 2 (cards 0..4) beside it, and the change and delete buttons.
void RigaSequenza(Object& contenitore, int k) {
    // The widths add up: five cards take 4 * 106 + 102 = 526, the second line starts 10 further on
    // at 536 and ends at 1062, and the buttons fill 1074 to 1180.
    constexpr float kCartaL = 102, kPasso = 106, kAltezza = 70;
    Object* riga = make_panel(contenitore, "Riga" + std::to_string(k), Riquadro(0, 0, 1180, kAltezza));
    for (int l = 0; l < 2; ++l) {
        Object* linea = make_panel(*riga, "Linea" + std::to_string(l + 1),
                                   Riquadro(static_cast<float>(l) * 536, 0, 526, kAltezza));
        for (int i = 0; i < r::kPerRiga; ++i) {
            Object* c = Carta(*linea, "Carta" + std::to_string(i),
                              Riquadro(static_cast<float>(i) * kPasso, 2, kCartaL, kAltezza - 4), kCarta, 14);
            c->get<Image>()->raycast_target = false;
            Testo(*c, "Text", RectTransform::stretch(), "", 21, TextAlign::Center, kDarkBlue, true);
            // Cards start hidden because a sequence may have as few as 3 items, fewer than the ten
            // places of a row.
            c->set_active(false);
        }
    }
    Object* pulsanti = make_panel(*riga, "Pulsanti", Riquadro(1074, 0, 106, kAltezza));
    Pulsante(*pulsanti, "Cambia", Riquadro(0, 36, 106, 32), "Cambia", kBluChiaro, kDarkBlue, 19);
    Pulsante(*pulsanti, "Elimina", Riquadro(0, 2, 106, 32), "Elimina", kRossoTenue, kRossoTesto, 19);
    riga->set_active(false);
}

void Sequenze(Object& pannello) {
    Object* s = SchedaConTitolo(pannello, "Sequenze", Riquadro(700, 30, 1190, 840), "Sequenze da riordinare");
    // The height fits ten rows exactly: 10 * 70 plus 9 gaps of 4 is 736. A taller row or a wider
    // spacing would need a taller panel.
    Object* c = make_panel(*s, "contenitoreSequenze", DallAlto(5, 84, 1180, 736));
    auto* v = c->add<VerticalLayout>();
    v->spacing = 4;
    // Leaves each row at its own width of 1180 instead of letting the layout set it.
    v->control_child_width = false;
    for (int k = 0; k < r::kSlot; ++k)
        RigaSequenza(*c, k);
}

void PannelloParametri(Object& canvas) {
    Object* p = make_image(canvas, "scenaParametri", RectTransform::stretch(), {}, kSfondo);
    // The settings and the sequences share the space left over by the top bar, whose height is
    // taken off here.
    Object* area = make_panel(*p, "area", Riquadro(0, 0, 1920, 1080 - kAltezzaBarra));
    Impostazioni(*area);
    Sequenze(*area);
    Object* barra = BarraSuperiore(*p, "Riordina la sequenza", "Matematica");
    Pulsante(*barra, "buttonInfoGesture", Riquadro(1330, 45, 290, 90), "Come uscire", kBluChiaro, kDarkBlue,
             28);
}

} // namespace

// Builds the world first, then the canvas with its two panels, the overlay and the popups. The
// controller comes last, so every object it works with already exists when it is added.
void GestoreRiordinaLaSequenza::Costruisci(Engine& e, Object& root) {
    Mondo(e, root);
    Object* canvas = make_panel(root, "Canvas", RectTransform::stretch());
    PannelloGioco(*canvas);
    PannelloParametri(*canvas);
    // A tiny panel that only carries the click sound; the buttons themselves live in the other
    // panels.
    Object* bottoni = make_panel(*canvas, "bottoni", Riquadro(0, 0, 1, 1));
    bottoni->add<AudioSource>()->clip = "Audio/Bottone";
    esercizio_layout::CostruisciScurisci(*canvas);
    esercizio_layout::CostruisciPopUp(*canvas);
    Object* gesto = esercizio_layout::CostruisciPopUpGesture(*canvas);
    // The gesture popup comes from a shared builder, so its title and explanation are replaced
    // with this game's own. If a node is not found, its text stays as built.
    if (Object* titolo = gesto->find("Contenuto/Titolo"))
        titolo->get<Text>()->text = "Come uscire dal gioco";
    if (Object* spiegazione = gesto->find("Contenuto/Spiegazione"))
        spiegazione->get<Text>()->text =
            "Durante il gioco del treno il bambino non vede pulsanti per uscire. Per interromperlo, scorri "
            "il "
            "dito lungo il bordo superiore dello schermo, da sinistra a destra, senza tornare indietro: in "
            "alto "
            "a destra comparirà il pulsante «Esci». Toccalo per tornare alle sequenze.";
    // The object that carries the hidden exit also becomes the controller's object.
    Object* gestore = esercizio_layout::CostruisciUscitaNascosta(*canvas, "GestoreRiordinaLaSequenza");
    gestore->add<GestoreRiordinaLaSequenza>();
}

} // namespace nubio
