// The challenge set-up's layout, built in code at 1920 x 1080 reference units: the file's name and title,
// the redraw and start buttons in the top bar; the count and the help level at the left; the red and the
// blue team's cards at the right; then the overlay, the message popup and the loading indicator.

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "sheets/sfida/gestore_schede_didattiche_sfida.h"
#include "sheets/sfida/regole_file_sfida.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/sessione/caricamento.h"
#include "shell/widgets/disegno.h"

namespace nubio {

using namespace disegno;

namespace {

Object* Tondo(Object& parent, const std::string& nome, const RectTransform& rect, const std::string& segno) {
    Object* b = Pulsante(parent, nome, rect, segno, kOrange, kBianco, 44);
    b->get<Image>()->corner_radius = rect.size_delta.y / 2;
    return b;
}

// The settings card: the count group (children "Meno", the field, "Più"), the help dropdown with its
// information button, and what a card press does.
void Impostazioni(Object& canvas) {
    const RectTransform r = Riquadro(40, 40, 480, 820);
    Ombra(canvas, r, 32);
    Object* c = Carta(canvas, "Impostazioni", r, kBianco, 32);
    c->get<Image>()->raycast_target = false;
    Testo(*c, "EtichettaNumero", DallAlto(36, 40, 420, 44), "Domande per squadra", 30, TextAlign::Left,
          kDarkBlue, true);
    Object* gruppo = make_panel(*c, "numeroDiDomande", DallAlto(36, 100, 348, 86));
    Tondo(*gruppo, "Meno", Riquadro(0, 0, 86, 86), "−");
    Object* campo = make_input_field(*gruppo, "ValoreNumeroDiDomande", Riquadro(102, 0, 144, 86), "",
                                     ContentType::IntegerNumber);
    campo->get<Image>()->color = kSfondo;
    campo->get<InputField>()->character_limit = 3;
    if (Object* testo = campo->find_child("Text"))
        if (auto* t = testo->get<Text>()) {
            t->alignment = TextAlign::Center;
            t->bold = true;
            t->font_size = 40;
        }
    Tondo(*gruppo, "Più", Riquadro(262, 0, 86, 86), "+");
    Testo(*c, "testoLimiti", DallAlto(36, 198, 420, 40), "", 24, TextAlign::Left, kGrigioTesto);

    Testo(*c, "EtichettaAiuti", DallAlto(36, 290, 420, 44), "Aiuti", 30, TextAlign::Left, kDarkBlue, true);
    Object* d = make_dropdown(*c, "dropdownAiuti", DallAlto(36, 344, 316, 80),
                              {"Nessun aiuto", "Meno incisivo", "Più incisivo"}, 0);
    d->get<Image>()->color = kSfondo;
    Object* info =
        Pulsante(*c, "infoAiutiButton", DallAlto(372, 348, 72, 72), "i", kBluChiaro, kDarkBlue, 34);
    info->get<Image>()->corner_radius = 36;

    Testo(*c, "Suggerimento", DallAlto(36, 470, 410, 300),
          "Ogni squadra risponde alle sue domande.\nTocca una carta per cambiarne la domanda, oppure chiedi "
          "nuove domande per tutte e due le squadre.",
          25, TextAlign::TopLeft, kGrigioTesto);
}

// One team's column: the heading in the team's colour and the scroll view whose content holds the cards.
void Colonna(Object& contenitore, const std::string& nome, const std::string& contenuto,
             const std::string& titolo, const Color& colore, float x) {
    Object* c = Carta(contenitore, nome, Riquadro(x, 0, 660, 820), kBianco, 32);
    c->get<Image>()->raycast_target = false;
    Object* testa = Carta(*c, "Intestazione", DallAlto(20, 20, 620, 70), colore, 24);
    testa->get<Image>()->raycast_target = false;
    Testo(*testa, "Titolo", RectTransform::stretch(), titolo, 34, TextAlign::Center, kBianco, true);
    Object* vista = make_scroll_view(*c, "Elenco", Margini(14, 14, 104, 16), "vertical");
    vista->get<Image>()->color = Color{1, 1, 1, 0};
    Object* cont = scroll_content(*vista);
    cont->set_name(contenuto);
    if (auto* v = cont->get<VerticalLayout>()) {
        v->padding = {8, 22, 6, 12};
        v->spacing = 16;
    }
}

// The card template: a pressable card whose own picture is its background (the team's colour), child 0
// its text; it grows to its text.
void CartaDomanda(Object& canvas) {
    Object* c = Carta(canvas, "CartaDomanda", RectTransform::at({0, 1}, {0, 0}, {590, 200}, {0, 1}),
                      file_sfida::kColoreRossi, 24);
    auto* b = c->add<Button>();
    // A card whose team has no other question left cannot be swapped; it keeps its colours.
    b->disabled_tint = {1, 1, 1, 1};
    auto* v = c->add<VerticalLayout>();
    v->padding = {26, 26, 20, 22};
    v->fit_height = true;
    Object* t = make_text(*c, "Testo", DallAlto(0, 0, 530, 160), "", 26, TextAlign::TopLeft, kBianco);
    auto* testo = t->get<Text>();
    testo->fit_height = true;
    testo->line_spacing = 1.15f;
    testo->raycast_target = false;
    c->set_active(false);
}

} // namespace

void GestoreSchedeDidatticheSfida::Costruisci(Engine& engine, Object& root) {
    Object* canvas = Pagina(root);
    Object* bar = BarraSuperiore(*canvas, "", "", "titoloScheda");
    Pulsante(*bar, "rigeneraButton", Riquadro(1100, 45, 360, 90), "Nuove domande", kBluChiaro, kDarkBlue, 32)
        ->get<Image>()
        ->corner_radius = 45;
    Pulsante(*bar, "iniziaButton", Riquadro(1500, 45, 380, 90), "Inizia la sfida", kOrange, kBianco, 34)
        ->get<Image>()
        ->corner_radius = 45;
    Impostazioni(*canvas);
    Object* contenitore = make_panel(*canvas, "contenitoreDomande", Riquadro(550, 40, 1340, 820));
    Colonna(*contenitore, "colonnaRossa", "contenutoRosso", "Squadra rossa", file_sfida::kColoreRossi, 0);
    Colonna(*contenitore, "colonnaAzzurra", "contenutoAzzurro", "Squadra azzurra", file_sfida::kColoreAzzurri,
            680);
    CartaDomanda(*canvas);
    esercizio_layout::CostruisciScurisci(*canvas);
    esercizio_layout::CostruisciPopUp(*canvas);
    CreaCaricamento(*canvas);
    Object* suoni = engine.create_object("bottoni", canvas);
    suoni->add<AudioSource>()->clip = "Audio/Bottone";
    Object* gestore = engine.create_object("GestoreSchedeDidatticheSfida", &root);
    gestore->add<GestoreSchedeDidatticheSfida>();
}

} // namespace nubio
