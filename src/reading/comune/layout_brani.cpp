/*
 * Builds the objects of the reading screens in code: page, top bar, panels, cards, the passage
 * list with its preview, answer buttons and popups. The small functions at the top turn gaps and
 * sizes into a RectTransform, which the builders below hand to the drawing helpers. No state is
 * kept here. ElencoBrani later finds its parts by name or by child position, so the names and the
 * order of creation have to stay in step with it.
 */
#include "reading/comune/layout_brani.h"

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/widgets/disegno.h"

namespace nubio::layout_brani {

using namespace disegno;

// Anchor and pivot are both the parent's bottom left corner, so x and y are the gaps to its left
// and bottom edges.
RectTransform InBassoASinistra(float x, float y, float w, float h) {
    return RectTransform::at({0, 0}, {x, y}, {w, h}, {0, 0});
}

// Mirrors InBassoASinistra: x is negated here, so callers give the right-hand gap as a positive
// number. An x of 56 puts the right edge 56 inside the parent's.
RectTransform InBassoADestra(float x, float y, float w, float h) {
    return RectTransform::at({1, 0}, {-x, y}, {w, h}, {1, 0});
}

// The anchors span the parent's full height and size_delta.y is 0, so the column follows the
// parent's height while its width stays fixed.
RectTransform ColonnaSinistra(float larghezza) {
    RectTransform r;
    r.anchor_min = {0, 0};
    r.anchor_max = {0, 1};
    r.pivot = {0, 0.5f};
    r.size_delta = {larghezza, 0};
    return r;
}

// A band hung from the parent's top edge, `y` below it and `lato` in from each side. In a parent
// 1000 wide, Fascia(32, 120, 56) is 888 wide and starts 32 down. A negative `y` raises it above
// the parent.
RectTransform Fascia(float y, float h, float lato) {
    RectTransform r;
    r.anchor_min = {0, 1};
    r.anchor_max = {1, 1};
    r.pivot = {0.5f, 1};
    r.anchored_position = {0, -y};
    r.size_delta = {-2 * lato, h};
    return r;
}

// For a direct child of a Pannello. The negative offset lifts the band by the bar's height plus
// 30, back to the top of the canvas; the height leaves out the bar's orange border of 6, and the
// sides of 300 match the margins of the bar's own title.
RectTransform FasciaBarra() {
    // Panels begin 30 below the bar.
    return Fascia(-(kAltezzaBarra + 30), kAltezzaBarra - 6, 300);
}

// `da` and `a` are fractions of the parent's width: 0 and 0.5 give its left half. With size_delta
// at 0 the column fills that share exactly.
RectTransform Colonna(float da, float a) {
    RectTransform r;
    r.anchor_min = {da, 0};
    r.anchor_max = {a, 1};
    r.size_delta = {0, 0};
    return r;
}

namespace {

// The entry template of the list: hidden, copied for every passage.
void ModelloVoce(Object& lista) {
    // The name must equal ElencoBrani::kModello. The children must stay in the order icon, texts,
    // marker, with the title first inside the texts, because ElencoBrani reaches the title and the
    // marker by index.
    Object* voce =
        disegno::Carta(lista, "elementoBrano", DallAlto(0, 0, 560, 112), Color::rgb255(236, 241, 248), 22);
    auto* b = voce->add<Button>();
    // The selected entry is not interactable: it turns a warm orange cream instead of fading out.
    b->disabled_tint = Color::rgb255(255, 228, 190);
    Object* icona =
        make_image(*voce, "Icona", RectTransform::at({0, 0.5f}, {18, 0}, {76, 76}, {0, 0.5f}), kSpriteBrano);
    icona->get<Image>()->preserve_aspect = true;
    // The picture lies over the button, so it must not catch the taps meant for the entry.
    icona->get<Image>()->raycast_target = false;
    Object* testi = make_panel(*voce, "Testi", Margini(112, 30, 8, 8));
    Object* titolo =
        Testo(*testi, "Titolo", RectTransform::stretch(), "", 30, TextAlign::Left, kDarkBlue, true);
    titolo->get<Text>()->line_spacing = 0.95f;
    // Sits outside the entry: from 14 to 2 to the left of its edge.
    Object* marcatore = disegno::Carta(
        *voce, "Selezione", RectTransform::at({0, 0.5f}, {-14, 0}, {12, 80}, {0, 0.5f}), kOrange, 6);
    marcatore->get<Image>()->raycast_target = false;
    marcatore->set_active(false);
    voce->set_active(false);
}

} // namespace

// The background is created before anything else on the canvas and ignores taps.
Object* Pagina(Object& root) {
    Object* canvas = make_panel(root, "Canvas", RectTransform::stretch());
    make_image(*canvas, "SfondoPagina", RectTransform::stretch(), {}, kSfondo)->get<Image>()->raycast_target =
        false;
    return canvas;
}

Object* BarraSuperiore(Object& canvas, std::string nomeTitolo, const std::string& titolo,
                       std::string nomeIndietro) {
    RectTransform r;
    r.anchor_min = {0, 1};
    r.anchor_max = {1, 1};
    r.pivot = {0.5f, 1};
    r.size_delta = {0, kAltezzaBarra};
    Object* bar = make_image(canvas, "barraSuperiore", r, {}, kBianco);
    // The side margins of 300 keep the title clear of the back button, which ends at 40 + 220 =
    // 260; the right side has the same margin so that the title stays centred. The 6 at the bottom
    // is the border's height.
    Testo(*bar, std::move(nomeTitolo), Margini(300, 300, 0, 6), titolo, 48, TextAlign::Center, kDarkBlue,
          true);
    Object* back = make_button(*bar, std::move(nomeIndietro),
                               RectTransform::at({0, 0.5f}, {40, 3}, {220, 90}, {0, 0.5f}), "< Indietro",
                               kDarkBlue, kBianco);
    back->get<Image>()->corner_radius = 40;
    RectTransform bordo;
    bordo.anchor_min = {0, 0};
    bordo.anchor_max = {1, 0};
    bordo.pivot = {0.5f, 0};
    bordo.size_delta = {0, 6};
    make_image(*bar, "Bordo", bordo, {}, kOrange)->get<Image>()->raycast_target = false;
    return bar;
}

// The top margin puts the panel 30 below the bar. FasciaBarra undoes this same sum, so the two
// must change together.
Object* Pannello(Object& canvas, std::string nome, bool visibile) {
    Object* p = make_panel(canvas, std::move(nome), Margini(40, 40, kAltezzaBarra + 30, 36));
    p->set_active(visibile);
    return p;
}

// Inside this namespace a plain `Carta` means this function, the white card with a shadow; the
// version with a free colour and radius has to be written disegno::Carta. The shadow is made on
// the parent with the card's rectangle, and only the card is returned.
Object* Carta(Object& parent, std::string nome, const RectTransform& rect) {
    Ombra(parent, rect, 32);
    return disegno::Carta(parent, std::move(nome), rect, kBianco, 32);
}

// The left margin of 680 is the one PannelloLista uses, so this preview takes the same place as
// the one beside the list.
Object* CartaAnteprima(Object& pannello, std::string nome) {
    Object* carta = Carta(pannello, std::move(nome), Margini(680, 0, 0, 0));
    Testo(*carta, "Intestazione", DallAlto(48, 28, 900, 56), "Anteprima", 36, TextAlign::Left, kDarkBlue,
          true);
    return carta;
}

// Builds what ElencoBrani works on, in the state Deseleziona leaves: message shown, selection
// panel hidden. A `contenuto` other than the default name must also be passed to
// ElencoBrani::Trova.
Object* PannelloLista(Object& canvas, bool spazioPulsante, std::string nome, std::string contenuto) {
    Object* pannello = Pannello(canvas, std::move(nome), true);
    // Left: the list.
    Object* elenco = Carta(*pannello, "cartaElenco", ColonnaSinistra());
    Testo(*elenco, "Intestazione", DallAlto(40, 28, 560, 60), "Scegli un brano", 38, TextAlign::Left,
          kDarkBlue, true);
    Object* vista =
        make_scroll_view(*elenco, "listaBrani", Margini(24, 24, 104, spazioPulsante ? 150 : 28), "vertical");
    vista->get<Image>()->color = kBianco;
    Object* lista = scroll_content(*vista);
    lista->set_name(std::move(contenuto));
    if (auto* v = lista->get<VerticalLayout>()) {
        v->spacing = 14;
        v->padding = {22, 8, 8, 8};
    }
    // The template goes under the card and not under the list's content, so Svuota does not
    // destroy it and NumeroVoci does not count it.
    ModelloVoce(*elenco);

    // Right: the preview of the selected passage, or the message that none is.
    RectTransform destra = Margini(680, 0, 0, 0);
    Object* anteprima = Carta(*pannello, "cartaAnteprima", destra);
    Testo(*anteprima, "messaggioNessunBrano", Margini(80, 80, 80, 80),
          "Scegli un brano dall'elenco per vederne l'anteprima.", 36, TextAlign::Center, kGrigioTesto);
    Object* selezione = make_panel(*anteprima, "pannelloBranoSelezionato", RectTransform::stretch());
    selezione->set_active(false);
    // The title is one or two lines, in a band at the top.
    Testo(*selezione, "titoloBranoSelezionato", Fascia(32, 120, 56), "", 44, TextAlign::Left, kDarkBlue,
          true);
    // The top margin of 160 clears the title band, which ends at 32 + 120 = 152, and the bottom
    // margin of 150 clears the buttons, whose tops are at 30 + 96 = 126.
    TestoScorrevole(*selezione, "anteprimaScroll", "anteprimaBranoSelezionato", Margini(40, 40, 160, 150), 30,
                    kGrigioTesto);
    // Must stay a direct child of `selezione`: ElencoBrani::PannelloSelezione takes this button's
    // parent as the panel to show and hide.
    Bottone(*selezione, "buttonEliminaBrano", InBassoASinistra(56, 30, 300, 96), "Elimina brano", false);
    Bottone(*selezione, "buttonUsaQuestoBrano", InBassoADestra(56, 30, 420, 96), "Usa questo brano");
    return pannello;
}

Object* TestoScorrevole(Object& parent, std::string nomeVista, std::string nomeTesto,
                        const RectTransform& rect, float dimensione, Color colore, bool grassetto) {
    Object* vista = make_scroll_view(parent, std::move(nomeVista), rect, "vertical");
    // Alpha 0 lets the card behind show through.
    vista->get<Image>()->color = Color{1, 1, 1, 0};
    Object* contenuto = scroll_content(*vista);
    if (auto* v = contenuto->get<VerticalLayout>())
        v->padding = {16, 24, 8, 16};
    Object* testo = make_text(*contenuto, std::move(nomeTesto), DallAlto(0, 0, 100, 50), "", dimensione,
                              TextAlign::TopLeft, colore);
    auto* t = testo->get<Text>();
    // The text takes the height its words need at the current width, so a long passage makes the
    // content taller and can be scrolled. This is why ScorriInCima lays the view out twice.
    t->fit_height = true;
    t->bold = grassetto;
    t->line_spacing = 1.2f;
    t->raycast_target = false;
    return vista;
}

Object* ImmagineAscolto(Object& parent, const RectTransform& rect) {
    Object* o = make_panel(parent, "imageSoloUditivo", rect);
    // The picture stops 90 above the bottom, which leaves a gap of 10 over the caption's 80.
    Object* figura = make_image(*o, "Cuffie", Margini(0, 0, 0, 90), kSpriteAscolto);
    figura->get<Image>()->preserve_aspect = true;
    figura->get<Image>()->raycast_target = false;
    RectTransform sotto;
    sotto.anchor_min = {0, 0};
    sotto.anchor_max = {1, 0};
    sotto.pivot = {0.5f, 0};
    sotto.size_delta = {0, 80};
    Testo(*o, "Didascalia", sotto, "Ascolta il brano", 40, TextAlign::Center, kDarkBlue, true);
    o->set_active(false);
    return o;
}

Object* BottoneRisposta(Object& parent, std::string nome, const RectTransform& rect,
                        const std::string& spriteMarcatore) {
    Object* b = disegno::Carta(parent, std::move(nome), rect, kDarkBlue, 28);
    auto* bottone = b->add<Button>();
    // An answered button keeps its colour: the marking is what the child looks at.
    bottone->disabled_tint = Color{1, 1, 1, 1};
    Object* testo = Testo(*b, "testoAlternativeDomande", Margini(40, 110, 12, 12), "", 32, TextAlign::Left,
                          kBianco, true);
    // The marker is a child of the text but lies to its right: its right edge is 96 past the
    // text's, inside the 110 that the text leaves free, so it ends 14 before the button's edge and
    // never covers the words.
    Object* marcatore = make_image(
        *testo, "Marcatore", RectTransform::at({1, 0.5f}, {96, 0}, {72, 72}, {1, 0.5f}), spriteMarcatore);
    marcatore->get<Image>()->preserve_aspect = true;
    marcatore->get<Image>()->raycast_target = false;
    marcatore->set_active(false);
    return b;
}

Object* BottoneVoce(Object& parent, std::string nome, const RectTransform& rect, bool play) {
    Object* b =
        make_button(parent, std::move(nome), rect, play ? "▶" : "■", play ? kOrange : kDarkBlue, kBianco);
    // Everything scales with the height: at 100 the radius is 50, which makes a square button
    // round, the symbol's size is 45 and the play nudge is 5.
    b->get<Image>()->corner_radius = rect.size_delta.y / 2;
    if (Object* t = b->find_child("Text")) {
        t->get<Text>()->font_size = rect.size_delta.y * 0.45f;
        // The play triangle sits visually left of centre; a nudge to the right balances it.
        if (play)
            t->rect().anchored_position.x = rect.size_delta.y * 0.05f;
    }
    return b;
}

Object* PannelloNuovoBrano(Object& canvas) {
    Object* p = Pannello(canvas, "ScenaNuovoBrano", false);
    // Child 0: the passage's title, in the top bar's band where the screen's title was.
    Testo(*p, "titoloNuovoBrano", FasciaBarra(), "", 44, TextAlign::Center, kDarkBlue, true);
    // The 140 left free at the bottom holds the file button, which reaches up to 10 + 110 = 120.
    Object* carta = Carta(*p, "cartaNuovoBrano", Margini(0, 0, 0, 140));
    Testo(*carta, "Istruzioni", DallAlto(48, 28, 1500, 56),
          "Scrivi o incolla il testo del brano, oppure caricalo da un file.", 32, TextAlign::Left,
          kGrigioTesto);
    Object* campo = make_input_field(*carta, "testoNuovoBrano", Margini(40, 40, 100, 40), "Testo del brano…");
    auto* f = campo->get<InputField>();
    f->multi_line = true;
    // The typed text and the placeholder get the same rectangle and style, so the first typed
    // letter appears where the placeholder began.
    for (Object* t : {f->text_component, f->placeholder}) {
        t->rect() = Margini(24, 24, 20, 20);
        auto* testo = t->get<Text>();
        testo->alignment = TextAlign::TopLeft;
        testo->font_size = 28;
        testo->line_spacing = 1.15f;
    }
    Bottone(*p, "sfogliaButton", InBassoASinistra(0, 10, 420, 110), "Carica da un file", false);
    return p;
}

Object* PopUpTitolo(Object& canvas, const std::string& domanda, const std::vector<std::string>& categorie) {
    // The extra 100 makes room for the dropdown. The buttons' tops are then 504 from the popup's
    // top, below the dropdown's end at 404; without it they are at 404, below the title field's
    // end at 295.
    const float alto = categorie.empty() ? 560 : 660;
    Object* popup = disegno::Carta(canvas, "PopUpNuovoBrano",
                                   RectTransform::at({0.5f, 0.5f}, {0, 0}, {1100, alto}), kBianco, 36);
    Testo(*popup, "Titolo", DallAlto(64, 44, 900, 64), "Nuovo brano", 48, TextAlign::Left, kDarkBlue, true);
    Testo(*popup, "Istruzioni", DallAlto(64, 128, 980, 50), domanda, 34, TextAlign::Left, kGrigioTesto);
    Bottone(*popup, "annullaNuovoBrano", InBassoASinistra(64, 56, 380, 100), "Annulla", false);
    make_input_field(*popup, "campoTitoloNuovoBrano", DallAlto(64, 205, 972, 90), "Titolo del brano…");
    // With no categories the dropdown is not created at all, so a lookup of its name has to allow
    // for null.
    if (!categorie.empty())
        make_dropdown(*popup, "campoCategoriaNuovoBrano", DallAlto(64, 320, 972, 84), categorie, 0);
    Bottone(*popup, "confermaNuovoBrano", InBassoADestra(64, 56, 380, 100), "Conferma");
    popup->set_active(false);
    return popup;
}

Object* PopUpConferma(Object& canvas) {
    Object* popup = disegno::Carta(canvas, "PopUpAnnullaConferma",
                                   RectTransform::at({0.5f, 0.5f}, {0, 0}, {1000, 480}), kBianco, 36);
    // The text starts empty, so the popup needs its question written before it is shown. The
    // bottom margin of 190 keeps that question above the buttons, whose tops are at 56 + 100 =
    // 156.
    Testo(*popup, "Testo", Margini(64, 64, 60, 190), "", 40, TextAlign::Center, kDarkBlue, true);
    Bottone(*popup, "No", InBassoASinistra(64, 56, 380, 100), "No", false);
    Bottone(*popup, "Sì", InBassoADestra(64, 56, 380, 100), "Sì");
    popup->set_active(false);
    return popup;
}

void PopupMessaggio(Object& canvas) {
    // Both parts come from the exercise layout, so a change there also reaches these screens.
    // Unlike the other popup builders, this one returns no object.
    esercizio_layout::CostruisciScurisci(canvas);
    esercizio_layout::CostruisciPopUp(canvas);
}

// `primario` selects the colour pair: white on orange for the main action, dark blue on light blue
// for the other choice, such as "Annulla" or "No".
Object* Bottone(Object& parent, std::string nome, const RectTransform& rect, const std::string& etichetta,
                bool primario) {
    return Pulsante(parent, std::move(nome), rect, etichetta, primario ? kOrange : kBluChiaro,
                    primario ? kBianco : kDarkBlue, 34);
}

} // namespace nubio::layout_brani
