// The paced reader's layout, built in code at 1920 x 1080 reference units (y upwards), every panel anchored
// to the page so that other window shapes keep it whole.

#include "reading/reader/reader_layout.h"

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "reading/comune/layout_brani.h"
#include "reading/reader/regole_reader.h"
#include "shell/sessione/toast.h"
#include "shell/widgets/disegno.h"

#include <string>
#include <vector>

namespace nubio {

using namespace disegno;
namespace lb = layout_brani;
using lb::DallAlto;
using lb::Fascia;
using lb::FasciaBarra;
using lb::InBassoADestra;
using lb::InBassoASinistra;

namespace {

// Builds the whole object tree of the paced reader once, with no behaviour attached.
// CostruisciReader makes the page and the top bar, then the panels for list, settings, style, run
// and new passage, and last the popups and the toast. The object names, the order of children and
// the order of dropdown options are what the reader's code relies on to find and read the
// controls, so they must change together with it. The three colour lists differ in order, so the
// same index means a different colour in each.
const std::vector<std::string> kColoriTesto = {"Nero", "Blu", "Bianco", "Grigio", "Rosso", "Verde"};
// Each dropdown starts at option 0, so the first entries give the opening style: black text on
// white, with red highlighting.
const std::vector<std::string> kColoriSfondo = {"Bianco", "Nero", "Grigio", "Rosso", "Verde", "Blu"};
const std::vector<std::string> kColoriUnità = {"Rosso", "Nero", "Bianco", "Grigio", "Verde", "Blu"};
// The categories a new passage can take: those of the shipped table.
const std::vector<std::string> kCategorie = {"Favole", "Racconti", "Natura", "Scienze", "Storia"};

// Gives eleven options, "0%" to "100%", so option i stands for i * 10 percent: option 3 is "30%".
std::vector<std::string> OpzioniTrasparenza() {
    std::vector<std::string> out;
    for (int t = 0; t <= 100; t += 10)
        out.push_back(std::to_string(t) + "%");
    return out;
}

// A label and its dropdown, one row of a vertical list.
void RigaScelta(Object& contenuto, const std::string& etichetta, const std::string& nome,
                const std::vector<std::string>& opzioni) {
    // The row is 128 high: the label takes the first 44, and the dropdown runs from 50 to 126.
    Object* riga = make_panel(contenuto, "riga_" + nome, DallAlto(0, 0, 100, 128));
    Testo(*riga, "Etichetta", Fascia(0, 44, 0), etichetta, 30, TextAlign::Left, kGrigioTesto, true);
    make_dropdown(*riga, nome, Fascia(50, 76, 0), opzioni, 0);
}

// A text over a picture that the style's background colour paints: the picture is the first child of the
// scroll view (the text's third ancestor), under its viewport.
Object* TestoSuSfondo(Object& parent, std::string vista, std::string testo, const RectTransform& rect) {
    Object* v = lb::TestoScorrevole(parent, std::move(vista), std::move(testo), rect, 25, Color{0, 0, 0, 1});
    Object* fondo = disegno::Carta(*v, "sfondo", RectTransform::stretch(), Color{1, 1, 1, 1}, 18);
    // The picture must not catch the pointer, or it could take presses and drags meant for the
    // scroll view.
    fondo->get<Image>()->raycast_target = false;
    // It was added after the viewport and would be drawn over the text; index 0 puts it behind.
    fondo->set_sibling_index(0);
    return v;
}

void PannelloFiltri(Object& canvas) {
    Object* p = lb::Pannello(canvas, "ScenaFiltri", false);
    // Child 0: the controls' scroll view.
    RectTransform sinistra = lb::ColonnaSinistra();
    // The column loses 90 in height and its centre drops by half of that, 45, so the bottom edge
    // stays put and the top is free for the 70 high heading.
    sinistra.size_delta.y = -90;
    sinistra.anchored_position = {0, -45};
    Object* vista = make_scroll_view(*p, "opzioniFiltri", sinistra, "vertical");
    vista->get<Image>()->color = kBianco;
    Object* contenuto = scroll_content(*vista);
    if (auto* v = contenuto->get<VerticalLayout>()) {
        v->spacing = 18;
        v->padding = {32, 32, 24, 24};
    }
    // The run turns the chosen option's text into a unit through UnitàDi, so these words are more
    // than labels: rewording one means changing that function too.
    RigaScelta(*contenuto, "Unità di lettura", "campoUnità", {"Sillaba", "Parola", "Frase"});
    // Built by hand because it holds three controls, but with the same 128 height as the other
    // rows. The controls start at 0, 110 and 350 and are 90, 220 and 90 wide, which leaves 20
    // between them.
    Object* velocità = make_panel(*contenuto, "rigaVelocità", DallAlto(0, 0, 100, 128));
    Testo(*velocità, "Etichetta", Fascia(0, 44, 0), "Velocità (sillabe al secondo)", 30, TextAlign::Left,
          kGrigioTesto, true);
    // The object names "Meno" and "Più" are what CambiaNumeroDiSillabeAlSec receives to tell which
    // way to go, so they must not be renamed.
    Pulsante(*velocità, "Meno", DallAlto(0, 50, 90, 76), "−", kDarkBlue, kBianco, 44);
    Object* campo = make_input_field(*velocità, "campoSillabeAlSec", DallAlto(110, 50, 220, 76), "");
    // The field only displays the pace: it can't be typed in, and changes come from the two
    // buttons.
    campo->get<InputField>()->read_only = true;
    campo->get<InputField>()->interactable = false;
    // The starting pace is written without notifying, so no change callback runs while the page is
    // still being built.
    campo->get<InputField>()->set_text_without_notify("2");
    if (Text* t = campo->get<InputField>()->text_component->get<Text>()) {
        t->alignment = TextAlign::Center;
        t->font_size = 36;
        t->bold = true;
    }
    Pulsante(*velocità, "Più", DallAlto(350, 50, 90, 76), "+", kDarkBlue, kBianco, 44);
    RigaScelta(*contenuto, "Trasparenza del testo", "campoTrasparenza", OpzioniTrasparenza());
    // "No" has to stay first: the run shows the error counter for any index other than 0.
    RigaScelta(*contenuto, "Conta gli errori di lettura", "campoModalitàDiVerifica", {"No", "Sì"});
    // Child 1 the preview card's shadow, child 2 the card, its child 1 the preview's scroll view.
    Object* carta = lb::CartaAnteprima(*p, "cartaAnteprimaFiltri");
    lb::TestoScorrevole(*carta, "anteprimaFiltriScroll", "anteprimaFiltri", Margini(40, 40, 100, 40), 30,
                        Color{0, 0, 0, 1});
    // Added last although it stands at the top, so that children 0 to 2 keep the positions given
    // above.
    Testo(*p, "Intestazione", DallAlto(8, 0, 620, 70), "Unità e velocità", 36, TextAlign::Left, kDarkBlue,
          true);
}

void PannelloStile(Object& canvas) {
    Object* p = lb::Pannello(canvas, "ScenaStile", false);
    Object* opzioni = lb::Carta(*p, "cartaStile", lb::ColonnaSinistra());
    Testo(*opzioni, "Intestazione", DallAlto(40, 24, 560, 60), "Aspetto del testo", 36, TextAlign::Left,
          kDarkBlue, true);
    Object* righe = make_panel(*opzioni, "righe", Margini(40, 40, 96, 20));
    auto* v = righe->add<VerticalLayout>();
    v->spacing = 14;
    // Index 0 leaves the passage as written; any other index makes the run show it in Italian
    // capitals.
    RigaScelta(*righe, "Carattere", "campoGrafia", {"Come è scritto", "Tutto maiuscolo"});
    // "Media" comes first, out of size order, because the first option is the one selected at the
    // start.
    RigaScelta(*righe, "Dimensione del testo", "campoDimensione", {"Media", "Piccola", "Grande"});
    RigaScelta(*righe, "Colore del testo", "campoColoreTesto", kColoriTesto);
    RigaScelta(*righe, "Colore dello sfondo", "campoColoreSfondo", kColoriSfondo);
    // The run passes this option's index to ColoreUnità, so reordering kColoriUnità would
    // highlight in a colour other than the one named.
    RigaScelta(*righe, "Colore dell'evidenziazione", "campoColoreUnità", kColoriUnità);
    Object* anteprima = lb::CartaAnteprima(*p, "cartaAnteprimaStile");
    TestoSuSfondo(*anteprima, "anteprimaStileScroll", "anteprimaStile", Margini(40, 40, 100, 40));
}

void PannelloRun(Object& canvas) {
    Object* p = lb::Pannello(canvas, "ScenaMostraBrano", false);
    Testo(*p, "TitoloMostraBrano", FasciaBarra(), "", 46, TextAlign::Center, kDarkBlue, true);
    // The 140 left free at the bottom holds the buttons, which reach from 10 to 120, plus a gap of
    // 20.
    Object* carta = lb::Carta(*p, "cartaRun", Margini(0, 0, 0, 140));
    TestoSuSfondo(*carta, "runScroll", "anteprimaMostraBrano", Margini(24, 24, 24, 24));
    // The run buttons, centred under the passage.
    Object* comandi =
        make_panel(*p, "comandiRun", RectTransform::at({0.5f, 0}, {0, 10}, {520, 110}, {0.5f, 0}));
    struct Comando {
        const char* nome;
        const char* simbolo;
    };
    const Comando c[] = {
        {"buttonPrecedente", "◀◀"}, {"buttonPlay", "▶"}, {"buttonPausa", "❚❚"}, {"buttonStop", "■"}};
    // Buttons are 110 wide at steps of 130: the last starts at 390 and ends at 500, inside the 520
    // wide panel. Index 1, play, is the one in orange, so moving it in the array means changing
    // that test.
    for (int i = 0; i < 4; ++i) {
        Object* b = make_button(*comandi, c[i].nome, InBassoASinistra(i * 130.f, 5, 110, 100), c[i].simbolo,
                                i == 1 ? kOrange : kDarkBlue, kBianco);
        // Half of the button's height of 100, which rounds the ends fully.
        b->get<Image>()->corner_radius = 50;
        if (Object* t = b->find_child("Text"))
            t->get<Text>()->font_size = 40;
    }
    // The error counter: a tap for every reading error.
    Object* errori = Pulsante(*p, "bottoneContatoreErrori", InBassoADestra(0, 10, 340, 110),
                              "Errori:", kBluChiaro, kDarkBlue, 34);
    // Keeps the label off the right side, where the count is written.
    if (Object* t = errori->find_child("Text"))
        t->rect() = Margini(30, 120, 0, 0);
    // This text is the counter itself: aggiornaContatore reads its digits back and writes the
    // number plus one, so it must hold nothing but the count.
    Testo(*errori, "nErrori", InBassoADestra(30, 0, 100, 110), "0", 44, TextAlign::Right, kRossoTesto, true);
    // Hidden until ApriScenaMostraBrano shows it, when error counting was chosen.
    errori->set_active(false);
}

void PannelloNuovoBrano(Object& canvas) {
    Object* p = lb::PannelloNuovoBrano(canvas);
    lb::Bottone(*p, "salvaNuovoBranoButton", InBassoADestra(0, 10, 420, 110), "Salva il brano");
}

} // namespace

// Later children are drawn over earlier ones, so the popups come after the panels they cover and
// the toast comes last, above everything.
void CostruisciReader(Object& root) {
    Object* canvas = lb::Pagina(root);
    Object* barra = lb::BarraSuperiore(*canvas, "titoloReader", "Lettura guidata", "Indietro");
    Object* avanti =
        lb::Bottone(*barra, "ButtonAvanti", RectTransform::at({1, 0.5f}, {-40, 3}, {400, 90}, {1, 0.5f}),
                    "Usa questo brano");
    // Hidden at the start. The same button serves the later screens too: the run rewrites its
    // first child to "Termina".
    avanti->set_active(false);
    Object* lista = lb::PannelloLista(*canvas, true, "ScenaBraniPaziente", "contentBraniPaziente");
    // The list panel must contain a child named "cartaElenco", since the button is attached to it.
    lb::Bottone(*lista->find_child("cartaElenco"), "nuovoBranoButton", InBassoASinistra(40, 36, 560, 96),
                "+ Nuovo brano");
    PannelloFiltri(*canvas);
    PannelloStile(*canvas);
    PannelloRun(*canvas);
    PannelloNuovoBrano(*canvas);
    lb::PopupMessaggio(*canvas);
    // The option chosen here is saved with the passage as text, not as an index, so reordering
    // kCategorie leaves saved passages valid.
    lb::PopUpTitolo(*canvas, "Come si intitola il brano, e di che tipo è?", kCategorie);
    lb::PopUpConferma(*canvas);
    CreaToast(*canvas);
}

} // namespace nubio
