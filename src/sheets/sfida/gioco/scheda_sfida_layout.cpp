// The challenge game's layout, built in code at 1920 x 1080 reference units: the red team's half on the left
// and the blue team's on the right, each with its title, its question panel (the question page, the interlude
// with the next control, the help control) and its finished panel; the winner screen; the way back from the
// recap; the subject's video with the instructions and the robot over everything; the overlay with the
// adult's hidden top-edge button.

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "sheets/sfida/gioco/gestore_scheda_sfide.h"
#include "sheets/sfida/gioco/regole_scheda_sfida.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/video_introduzione.h"
#include "shell/widgets/disegno.h"
#include "shell/widgets/scurisci.h"

namespace nubio {

using namespace disegno;
namespace regole = regole_scheda_sfida;

namespace {

// The teams' own colours on the light halves: titles and panels' headings.
const Color kRossoScuro = Color::rgb255(196, 30, 30);
const Color kAzzurroScuro = Color::rgb255(0, 112, 170);
const Color kFondoRosso = Color::rgb255(255, 232, 230);
const Color kFondoAzzurro = Color::rgb255(226, 244, 252);
const Color kVerdeSegno = Color::rgb255(30, 150, 60);

// The page's rows must fit the 920 units between the panel's margins. With the recap bar in place
// of the progress row, the heights are 84 + 236 + 4 * 112 = 768, the five gaps add 80 and the
// vertical padding 37, 885 in all. Raising either constant uses up the 35 units left.
constexpr float kAltezzaOpzione = 112;
constexpr float kSpaziatura = 16;

// The click clip sits in an AudioSource on the button object itself, so each button built here
// carries its own source. This only assigns the clip.
Object* Tasto(Object& parent, std::string nome, const RectTransform& r, const std::string& etichetta,
              Color colore, Color testo, float dimensione) {
    Object* b = Pulsante(parent, std::move(nome), r, etichetta, colore, testo, dimensione);
    b->add<AudioSource>()->clip = "Audio/Bottone";
    return b;
}

// Rows are all created at offset 0 under the page's top edge. Their order on screen comes from the
// order in which they are added, through the page's vertical layout, and only the height is chosen
// by the caller.
Object* Riga(Object& pagina, std::string nome, float altezza) {
    return make_panel(pagina, std::move(nome),
                      RectTransform::at({0.5f, 1}, {0, 0}, {100, altezza}, {0.5f, 1}));
}

// The recap bar: the previous arrow "ButtonIndietro", the position, the next arrow "ButtonAvanti".
void BarraRiepilogo(Object& pagina) {
    Object* barra = Riga(pagina, "BarraRiepilogo", 84);
    Tasto(*barra, "ButtonIndietro", RectTransform::at({0, 0.5f}, {0, 0}, {200, 80}, {0, 0.5f}), "←",
          kDarkBlue, kBianco, 48);
    Testo(*barra, "Posizione", RectTransform::at({0.5f, 0.5f}, {0, 0}, {300, 80}), "1/1", 44,
          TextAlign::Center, kDarkBlue, true);
    Tasto(*barra, "ButtonAvanti", RectTransform::at({1, 0.5f}, {0, 0}, {200, 80}, {1, 0.5f}), "→", kDarkBlue,
          kBianco, 48);
    // Inactive during play; the recap is where the arrows and the position have a meaning. Its
    // label is a starting text in the same form that Posizione produces.
    barra->set_active(false);
}

// The object's name is also the answer text that the rules compare with the right option, so it
// must stay "1" to "4". For i = 2 the object is named "3" and its disc shows the letter C.
void Opzione(Object& pagina, int i) {
    const std::string nome = std::to_string(i + 1);
    Object* o = Carta(pagina, nome, RectTransform::at({0.5f, 1}, {0, 0}, {100, kAltezzaOpzione}, {0.5f, 1}),
                      regole::kColoreOpzione, 28);
    Button* b = o->add<Button>();
    // The recap colours the options it has made untappable: no grey veil over them.
    b->disabled_tint = {1, 1, 1, 1};
    // The margins keep the text clear of its neighbours. On the left the letter disc ends at 22 +
    // 76 = 98, before the text starts at 116. On the right the 96 units are room for the marker.
    Object* testo = Testo(*o, "Testo", Margini(116, 96, 8, 8), "", 34, TextAlign::Left, kBianco, true);
    // Anchored to the text's right edge and pushed out by 48, the 68-unit disc covers 14 to 82 of
    // the 96-unit right margin and so never lies over the words. Its radius of 34 is half its
    // size, which makes it round.
    Object* segno = Carta(*testo, "Segno", RectTransform::at({1, 0.5f}, {48, 0}, {68, 68}), kVerdeSegno, 34);
    segno->get<Image>()->raycast_target = false;
    Testo(*segno, "Spunta", RectTransform::stretch(), "✓", 44, TextAlign::Center, kBianco, true);
    // The recap turns this on only for the right option of a question answered wrongly, following
    // the segno position from Segna.
    segno->set_active(false);
    Object* lettera =
        Carta(*o, "Lettera", RectTransform::at({0, 0.5f}, {22, 0}, {76, 76}, {0, 0.5f}), kBianco, 38);
    lettera->get<Image>()->raycast_target = false;
    Testo(*lettera, "Testo", RectTransform::stretch(), std::string(1, static_cast<char>('A' + i)), 40,
          TextAlign::Center, regole::kColoreOpzione, true);
}

// The question page: (1) the recap bar, (2) the progress the winner screen hides, (3) the question, (4) the
// four options, stacked by a vertical layout whose bottom margin the help changes.
void PaginaQuesito(Object& pannello) {
    Object* pagina = Carta(pannello, "Pagina", RectTransform::stretch(), kBianco, 36);
    pagina->get<Image>()->raycast_target = false;
    VerticalLayout* v = pagina->add<VerticalLayout>();
    v->spacing = kSpaziatura;
    v->padding = {28, 28, 22, 15};
    // Creation order is screen order from the top, so a new row goes where its call stands among
    // these.
    BarraRiepilogo(*pagina);
    Object* progresso = Riga(*pagina, "Progresso", 52);
    Testo(*progresso, "Testo", RectTransform::stretch(), "", 36, TextAlign::Left, kOrange, true);
    Object* domanda = Carta(*pagina, "Domanda", RectTransform::at({0.5f, 1}, {0, 0}, {100, 236}, {0.5f, 1}),
                            kBluChiaro, 26);
    domanda->get<Image>()->raycast_target = false;
    Testo(*domanda, "Testo", Margini(26, 26, 14, 14), "", 42, TextAlign::Center, kDarkBlue, true);
    for (int i = 0; i < 4; ++i)
        Opzione(*pagina, i);
}

// Between two questions: the answer is taken, the next control waits for the team.
void Intermezzo(Object& pannello, Color colore) {
    // Fills the same rectangle as the page, as its sibling, so the two can be swapped by switching
    // one off and the other on. It starts inactive because the first question comes without an
    // interlude before it.
    Object* p = Carta(pannello, "Intermezzo", RectTransform::stretch(), kBianco, 36);
    Testo(*p, "Messaggio", RectTransform::at({0.5f, 0.5f}, {0, 200}, {800, 120}), "Risposta data!", 72,
          TextAlign::Center, colore, true);
    Testo(*p, "Invito", RectTransform::at({0.5f, 0.5f}, {0, 60}, {780, 140}),
          "Quando siete pronti,\npassate alla prossima domanda.", 40, TextAlign::Center, kGrigioTesto);
    Tasto(*p, "ProssimaButton", RectTransform::at({0.5f, 0.5f}, {0, -150}, {560, 140}), "Prossima domanda",
          kOrange, kBianco, 46);
    p->set_active(false);
}

// The help control just after the team's title (left of the adult's hidden button in the top-right corner): a
// round button with the light bulb, grown into view by its clip.
void Suggerimento(Object& pannello, const std::string& nome, const std::string& clip) {
    // Being a child of the panel, the control disappears with it, yet it is raised 66 units above
    // the panel's top edge. Its 116 units therefore fall in the 130-unit band that holds the
    // team's title.
    Object* b = Pulsante(pannello, nome, RectTransform::at({0, 1}, {640, 66}, {116, 116}), "", kBianco,
                         kDarkBlue, 30);
    // Half of the 116-unit side, which turns the square into a circle; the two must change
    // together.
    b->get<Image>()->corner_radius = 58;
    Object* lampadina =
        make_image(*b, "Lampadina", Margini(16, 16, 16, 16), "Immagini/Esercizio/Suggerimento", kBianco);
    lampadina->get<Image>()->preserve_aspect = true;
    lampadina->get<Image>()->raycast_target = false;
    b->add<AudioSource>()->clip = "Audio/Bottone";
    b->add<Animation>()->add_clip_asset(clip);
    // A zero scale in x and y keeps the control out of sight until its clip enlarges it. The clip
    // has to be played for the help to become visible.
    b->transform().scale = {0, 0, 1};
}

// A team's finished panel: the time and the score of its last answer.
void Finito(Object& meta, const std::string& nome, Color colore) {
    // Uses the same margins as the question panel, so it takes exactly that panel's place within
    // the half. The time and score texts stay empty here, as their values exist only once the team
    // has given its last answer.
    Object* p = Carta(meta, nome, Margini(30, 30, 130, 30), kBianco, 36);
    Testo(*p, "Titolo", DallAlto(40, 80, 820, 100), "Avete finito!", 76, TextAlign::Center, colore, true);
    Testo(*p, "Attesa", DallAlto(40, 190, 820, 110), "Aspettate che anche l'altra squadra finisca.", 38,
          TextAlign::Center, kGrigioTesto);
    Testo(*p, "EtichettaTempo", DallAlto(40, 350, 820, 60), "Tempo", 40, TextAlign::Center, kDarkBlue);
    Testo(*p, "Tempo", DallAlto(40, 410, 820, 120), "", 96, TextAlign::Center, kDarkBlue, true);
    Testo(*p, "EtichettaPunteggio", DallAlto(40, 580, 820, 60), "Risposte corrette", 40, TextAlign::Center,
          kDarkBlue);
    Testo(*p, "Punteggio", DallAlto(40, 640, 820, 120), "", 96, TextAlign::Center, colore, true);
    p->set_active(false);
}

// Both halves come from this one function, so a change of geometry reaches both teams. The names
// differ by side because TrovaSquadra receives the panel, the finished panel and the help control
// by name; renaming one here means changing the lookup too.
void Meta(Object& canvas, bool rossa) {
    const Color fondo = rossa ? kFondoRosso : kFondoAzzurro;
    const Color colore = rossa ? kRossoScuro : kAzzurroScuro;
    Object* meta = make_image(canvas, rossa ? "MetaRossa" : "MetaAzzurra",
                              Riquadro(rossa ? 0 : 960, 0, 960, 1080), {}, fondo);
    meta->get<Image>()->raycast_target = false;
    Testo(*meta, "Squadra", DallAlto(40, 22, 700, 96), rossa ? "Squadra rossa" : "Squadra azzurra", 60,
          TextAlign::Left, colore, true);
    Object* pannello =
        make_panel(*meta, rossa ? "ScenaQuesitiRosso" : "ScenaQuesitiAzzurro", Margini(30, 30, 130, 30));
    PaginaQuesito(*pannello);
    Intermezzo(*pannello, colore);
    Suggerimento(*pannello, rossa ? "SuggerimentoRossi" : "SuggerimentoAzzurri",
                 rossa ? "SchedaSfida/ApparizioneSuggerimentoRossi"
                       : "SchedaSfida/ApparizioneSuggerimentoAzzurri");
    // Hidden until the intro is over. The finished panel is a sibling, not a child, so it can show
    // while this one is off.
    pannello->set_active(false);
    Finito(*meta, rossa ? "ScenaRossiFinito" : "ScenaAzzuriFinito", colore);
}

void Squadra(Object& vittoria, bool rossa) {
    const Color colore = rossa ? kRossoScuro : kAzzurroScuro;
    // Centres at 380 either side of the middle and a width of 660 put the red box from -710 to -50
    // and the blue one from 50 to 710, leaving a gap of 100.
    Object* box =
        Carta(vittoria, rossa ? "SquadraRossa" : "SquadraAzzurra",
              RectTransform::at({0.5f, 0.5f}, {rossa ? -380.f : 380.f, 10}, {660, 420}), kBianco, 40);
    box->get<Image>()->raycast_target = false;
    Object* testa = Carta(*box, "Intestazione", DallAlto(0, 0, 660, 110), colore, 40);
    testa->get<Image>()->raycast_target = false;
    Testo(*testa, "Nome", RectTransform::stretch(), rossa ? "Squadra rossa" : "Squadra azzurra", 56,
          TextAlign::Center, kBianco, true);
    // Both rows share the child names "Etichetta" and "Valore", so a value is told apart by its
    // row: "Punteggio" or "Tempo". Rows at 150 and 280, each 110 high, end at 390 inside the
    // 420-unit box.
    auto riga = [&](const char* nome, const char* etichetta, float y) {
        Object* r = make_panel(*box, nome, DallAlto(40, y, 580, 110));
        Testo(*r, "Etichetta", RectTransform::at({0, 0.5f}, {0, 0}, {380, 100}, {0, 0.5f}), etichetta, 40,
              TextAlign::Left, kGrigioTesto);
        Testo(*r, "Valore", RectTransform::at({1, 0.5f}, {0, 0}, {220, 100}, {1, 0.5f}), "", 64,
              TextAlign::Right, kDarkBlue, true);
    };
    riga("Punteggio", "Risposte corrette", 150);
    riga("Tempo", "Tempo", 280);
}

void Vittoria(Object& canvas) {
    // The draw's gray is only the starting colour; ColoreVittoria gives the one that fits the
    // result.
    Object* v = make_image(canvas, "ScenaVittoria", RectTransform::stretch(), {}, regole::kColorePareggio);
    Testo(*v, "Titolo", RectTransform::at({0.5f, 1}, {0, -70}, {1700, 170}, {0.5f, 1}), "", 110,
          TextAlign::Center, kBianco, true);
    Squadra(*v, true);
    Squadra(*v, false);
    Tasto(*v, "riepilogo", RectTransform::at({0.5f, 0}, {-300, 90}, {500, 130}, {0.5f, 0}), "Riepilogo",
          kDarkBlue, kBianco, 48);
    Tasto(*v, "tornaAlMenu", RectTransform::at({0.5f, 0}, {300, 90}, {500, 130}, {0.5f, 0}), "Torna al menu",
          kBianco, kDarkBlue, 48);
    v->set_active(false);
}

// The subject's video with the file's name under it, and the instructions with the robot over it.
void Intro(Object& canvas) {
    Object* v = make_image(canvas, "video", RectTransform::stretch(), {}, kDarkBlue);
    // Starts fully transparent, so the dark blue behind it is what shows first. Raised by 70, the
    // 810-unit picture ends 205 above the screen's bottom edge, clear of the caption that reaches
    // up to 140.
    Object* filmato = make_image(*v, "Filmato", RectTransform::at({0.5f, 0.5f}, {0, 70}, {1440, 810}), {},
                                 Color{1, 1, 1, 0});
    filmato->get<Image>()->preserve_aspect = true;
    filmato->get<Image>()->raycast_target = false;
    filmato->add<VideoIntroduzione>();
    filmato->add<Animation>()->add_clip_asset("SchedaSfida/EntrataVideo");
    Testo(*v, "Didascalia", RectTransform::at({0.5f, 0}, {0, 40}, {1700, 100}, {0.5f, 0}), "", 60,
          TextAlign::Center, kBianco, true);

    Object* istruzioni =
        Carta(canvas, "Istruzioni", RectTransform::at({0.5f, 0.5f}, {0, 0}, {1560, 620}), kBianco, 48);
    istruzioni->get<Image>()->raycast_target = false;
    // The card is active from the start but invisible. One alpha on the group fades the card, the
    // robot and the text together. As a sibling of the video, the card does not depend on the
    // video object staying active.
    istruzioni->add<OpacityGroup>()->alpha = 0;
    // Starts with picture 0, the closed mouth, which agrees with the controller's initial
    // immagineRobot_ of 0. The picture ends at 460 and the text column starts at 520.
    Object* robot = make_image(*istruzioni, "istruzioniImage",
                               RectTransform::at({0, 0.5f}, {60, 0}, {400, 473}, {0, 0.5f}),
                               GestoreSchedaSfide::robottino.front(), kBianco);
    robot->get<Image>()->preserve_aspect = true;
    robot->get<Image>()->raycast_target = false;
    Testo(*istruzioni, "Titolo", DallAlto(520, 50, 980, 80), "Istruzioni", 56, TextAlign::Left, kOrange,
          true);
    Testo(*istruzioni, "Testo", DallAlto(520, 150, 980, 420), "", 44, TextAlign::TopLeft, kDarkBlue);
}

} // namespace

// Children added later are drawn over earlier ones, so this order is the layering: the two halves,
// the divider, the way back, the winner screen, the intro and last the overlay.
void GestoreSchedaSfide::Costruisci(Engine& engine, Object& root) {
    Object* canvas = make_panel(root, "Canvas", RectTransform::stretch());
    make_image(*canvas, "Fondo", RectTransform::stretch(), {}, kSfondo)->get<Image>()->raycast_target = false;
    Meta(*canvas, true);
    Meta(*canvas, false);
    // Eight units wide from 956, so it straddles the border between the halves at 960 evenly.
    make_image(*canvas, "Divisore", Riquadro(956, 0, 8, 1080), {}, kBianco)->get<Image>()->raycast_target =
        false;
    // Sits in the top band, from 17 to 113 units down, above the question panels that start at
    // 130, and so leaves the recapped questions uncovered. It starts inactive because it serves
    // the recap alone.
    Object* indietro =
        Tasto(*canvas, "buttonIndietroVittoria", RectTransform::at({1, 1}, {-30, -17}, {290, 96}, {1, 1}),
              "← Risultati", kDarkBlue, kBianco, 34);
    indietro->set_active(false);
    Vittoria(*canvas);
    Intro(*canvas);
    Scurisci* velo = esercizio_layout::CostruisciScurisci(*canvas);
    // The hidden control is placed under the overlay's object, the last one on the canvas, so that
    // the intro and the winner screen do not lie over it.
    esercizio_layout::CostruisciComandoNascosto(*velo->object(), "SchedeDidatticheSfida");
    Object* gestore = engine.create_object("GestoreSchedaSfide", &root);
    gestore->add<AudioSource>();
    // Added after the whole canvas and after its own AudioSource, so that the objects and the
    // source the controller looks for exist by the time it starts.
    gestore->add<GestoreSchedaSfide>();
}

} // namespace nubio
