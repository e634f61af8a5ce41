// The challenge menu's layout, built in code at 1920 x 1080 reference units: the teams' points and the
// members button in the top bar, the subject tabs at the left, the chosen subject's question files at the
// right, then the overlay, the members popup and the cancel popup.

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "sheets/sfida/gestore_discipline_scolastiche_sfida.h"
#include "sheets/sfida/menu/regole_menu_sfida.h"
#include "sheets/sfida/regole_file_sfida.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/menu/menu_layout.h"
#include "shell/widgets/disegno.h"

namespace nubio {

using namespace disegno;

namespace {

using G = GestoreDisciplineScolasticheSfida;

const Color kAzzurroVoce = Color::rgb255(236, 243, 252);

// A team's score in the top bar: a pill in the team's colour with its name and its points.
void Punteggio(Object& bar, const std::string& nome, const std::string& squadra, const Color& colore,
               float x) {
    Object* p = Carta(bar, "Punteggio" + squadra, Riquadro(x, 34, 300, 112), colore, 30);
    p->get<Image>()->raycast_target = false;
    Testo(*p, "Squadra", Riquadro(22, 58, 214, 40), "Squadra " + squadra, 23, TextAlign::Left, kBianco, true);
    Testo(*p, "Etichetta", Riquadro(22, 18, 200, 38), "punti", 23, TextAlign::Left, kBianco);
    Testo(*p, nome, Riquadro(226, 10, 64, 92), "0", 56, TextAlign::Center, kBianco, true);
}

// The file list: the title, a hint, the grid of file buttons (in "Elenco", which the entrance clip fades
// in) and the text shown when the subject has no file.
void Lista(Object& canvas) {
    const RectTransform r = Riquadro(480, 40, 1400, 820);
    Ombra(canvas, r, 32);
    Object* c = Carta(canvas, "listaFile", r, kBianco, 32);
    c->get<Image>()->raycast_target = false;
    Testo(*c, "titoloEsercizi", DallAlto(44, 36, 1300, 60), "Esercizi di Arte", 40, TextAlign::Left,
          kDarkBlue, true);
    Testo(*c, "Descrizione", DallAlto(44, 96, 1300, 40),
          "Tocca una sfida: poi prepari le domande delle due squadre.", 28, TextAlign::Left, kGrigioTesto);
    Object* vista = make_scroll_view(*c, "Elenco", Margini(30, 30, 150, 30), "grid");
    vista->get<Image>()->color = Color{1, 1, 1, 0};
    vista->add<OpacityGroup>();
    Object* contenuto = scroll_content(*vista);
    contenuto->set_name("contenitoreBottoni");
    if (auto* g = contenuto->get<GridLayout>()) {
        g->cell_size = {625, 150};
        g->spacing = {26, 26};
        g->columns = 2;
        g->padding = {10, 10, 10, 10};
    }
    Testo(*c, "nessunFile", Margini(80, 80, 260, 260), std::string(G::kNessunFile), 34, TextAlign::Center,
          kGrigioTesto, true)
        ->set_active(false);
    auto* anim = c->add<Animation>();
    anim->add_clip_asset("DisciplineScolasticheSfida/" + std::string(G::kClipLista));
}

// The file-button template: a button whose child 0 is its label area, holding the file's name (child 0) and
// its title (child 1).
void BottoneFile(Object& canvas) {
    Object* b =
        Carta(canvas, "BottoneFile", RectTransform::at({0, 1}, {0, 0}, {625, 150}, {0, 1}), kAzzurroVoce, 24);
    b->add<Button>();
    Object* etichetta = make_panel(*b, "Etichetta", Margini(56, 24, 14, 14));
    Testo(*etichetta, "Nome", DallAlto(0, 4, 540, 34), "", 24, TextAlign::Left, kGrigioTesto, true);
    Testo(*etichetta, "Titolo", DallAlto(0, 40, 540, 78), "", 30, TextAlign::TopLeft, kDarkBlue, true);
    Object* icona =
        Carta(*b, "Icona", RectTransform::at({0, 0.5f}, {22, 0}, {16, 96}, {0, 0.5f}), kOrange, 8);
    icona->get<Image>()->raycast_target = false;
    Testo(*b, "Freccia", RectTransform::at({1, 0.5f}, {-20, 0}, {40, 60}, {1, 0.5f}), ">", 40,
          TextAlign::Center, kOrange, true);
    b->set_active(false);
}

// The member-tile template: not pressable; child 0 the body in the team's colour with the profile picture
// (child 0), the name (child 1), the sex line (child 2) and the age line (child 3).
void TileStudente(Object& canvas) {
    Object* t = make_panel(canvas, "TileStudente", RectTransform::at({0, 1}, {0, 0}, {536, 128}, {0, 1}));
    Object* corpo = Carta(*t, "Corpo", RectTransform::stretch(), file_sfida::kColoreRossi, 24);
    corpo->get<Image>()->raycast_target = false;
    Object* sfondoFoto =
        Carta(*corpo, "Foto", RectTransform::at({0, 0.5f}, {16, 0}, {100, 100}, {0, 0.5f}), kBianco, 50);
    sfondoFoto->get<Image>()->raycast_target = false;
    sfondoFoto->get<Image>()->style = ImageStyle::Rounded;
    sfondoFoto->get<Image>()->preserve_aspect = true;
    Testo(*corpo, "Nome", DallAlto(130, 12, 390, 50), "", 32, TextAlign::Left, kBianco, true);
    Testo(*corpo, "Sesso", DallAlto(130, 64, 250, 50), "", 25, TextAlign::Left, kBianco);
    Testo(*corpo, "Età", DallAlto(390, 64, 130, 50), "", 25, TextAlign::Left, kBianco);
    t->set_active(false);
}

// One team's column of the members popup: its heading and the scroll view whose content is `nome`.
void Colonna(Object& popup, const std::string& nome, const std::string& titolo, const Color& colore,
             float x) {
    Object* c = Carta(popup, "Colonna" + titolo, Riquadro(x, 40, 600, 700), kSfondo, 28);
    c->get<Image>()->raycast_target = false;
    Object* testa = Carta(*c, "Intestazione", DallAlto(20, 20, 560, 64), colore, 22);
    testa->get<Image>()->raycast_target = false;
    Testo(*testa, "Titolo", RectTransform::stretch(), titolo, 32, TextAlign::Center, kBianco, true);
    Object* vista = make_scroll_view(*c, "Elenco" + titolo, Margini(10, 10, 100, 16), "vertical");
    vista->get<Image>()->color = Color{1, 1, 1, 0};
    Object* contenuto = scroll_content(*vista);
    contenuto->set_name(nome);
    if (auto* v = contenuto->get<VerticalLayout>()) {
        v->padding = {10, 10, 6, 10};
        v->spacing = 14;
        v->control_child_width = false;
    }
}

void PopupRiepilogo(Object& canvas) {
    Object* p = CartaPopup(canvas, "popUpRiepilogoSquadre", {1360, 900});
    Testo(*p, "Titolo", DallAlto(60, 40, 1000, 60), "Le squadre della sfida", 42, TextAlign::Left, kDarkBlue,
          true);
    Object* chiudi =
        Pulsante(*p, "chiudiRiepilogoSquadre", RectTransform::at({1, 1}, {-40, -36}, {200, 80}, {1, 1}),
                 "Chiudi", kDarkBlue, kBianco, 30);
    (void)chiudi;
    Colonna(*p, "colonnaRossa", "Squadra rossa", file_sfida::kColoreRossi, 60);
    Colonna(*p, "colonnaAzzurra", "Squadra azzurra", file_sfida::kColoreAzzurri, 700);
}

// The cancel popup: child 0 its message, child 1 the cancel button, child 2 the confirm button.
void PopupAnnulla(Object& canvas) {
    Object* p = CartaPopup(canvas, "popUpAnnullaSfida", {960, 440});
    Object* contenuto = make_panel(*p, "Contenuto", Margini(60, 60, 50, 170));
    Testo(*contenuto, "Titolo", DallAlto(0, 0, 840, 60), "Vuoi terminare la sfida?", 42, TextAlign::Center,
          kDarkBlue, true);
    Testo(*contenuto, "Testo", DallAlto(0, 80, 840, 90),
          "Tornerai alla schermata principale. I punti restano fino a quando formi nuove squadre.", 30,
          TextAlign::Center, kGrigioTesto);
    Pulsante(*p, "annullaButton", InBassoPopup(-220, 360), "Continua la sfida", kBluChiaro, kDarkBlue, 32);
    Pulsante(*p, "confermaButton", InBassoPopup(220, 360), "Termina", kOrange, kBianco, 32);
}

} // namespace

void GestoreDisciplineScolasticheSfida::Costruisci(Engine& engine, Object& root) {
    Object* canvas = Pagina(root);
    Object* bar = BarraSuperiore(*canvas, "Sfida a squadre", "Scegli la materia e poi la sfida");
    Punteggio(*bar, "puntiRosso", "rossa", file_sfida::kColoreRossi, 870);
    Punteggio(*bar, "puntiAzzurro", "azzurra", file_sfida::kColoreAzzurri, 1186);
    Object* squadre = Pulsante(*bar, "mostraRiepilogoSquadre", Riquadro(1516, 45, 364, 90), "Vedi le squadre",
                               kDarkBlue, kBianco, 32);
    (void)squadre;

    std::vector<LinguettaMenu> voci;
    // Each name in the table is a whole string literal, so its data ends with the terminator.
    for (std::string_view m : regole_menu_sfida::kMaterie)
        voci.push_back({m.data(), m.data()});
    Object* colonna = CostruisciLinguette(*canvas, voci, 70, 12, "pannelloBottoni");
    // The tabs a school order hides leave no gap.
    auto* pila = colonna->add<VerticalLayout>();
    pila->spacing = 12;

    Lista(*canvas);
    BottoneFile(*canvas);
    TileStudente(*canvas);
    esercizio_layout::CostruisciScurisci(*canvas);
    PopupRiepilogo(*canvas);
    PopupAnnulla(*canvas);
    Object* gestore = engine.create_object("GestoreDisciplineScolasticheSfida", &root);
    gestore->add<GestoreDisciplineScolasticheSfida>();
}

} // namespace nubio
