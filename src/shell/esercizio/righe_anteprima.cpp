/*
 * Builds a fixed set of kRighe preview rows, then shows, hides, rewrites and reorders them without
 * creating or destroying any. Costruisci fixes the order of a row's children, text at 0 and
 * buttons at 1, and the later code finds them by those places. Collega has to come before the
 * other methods, since it stores the container they work on. A row's position is its sibling
 * index, which is also what the tap callbacks receive. The free functions derive the counts and
 * button states from n, the rows wanted, and m, the items available.
 */
#include "shell/esercizio/righe_anteprima.h"

#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "shell/widgets/disegno.h"
#include "shell/widgets/ui.h"

#include <algorithm>
#include <tuple>

namespace nubio {

using namespace disegno;

namespace righe_anteprima {

// With n = 5 and m = 8, five rows show and a change is possible because three items are spare.
// With n = 5 and m = 3, three rows show and nothing is left to change to. Deleting needs at least
// two rows, so the last one stays.
StatoAnteprima Stato(int n, int m) {
    StatoAnteprima s;
    s.mostrate = std::max(0, std::min(n, m));
    s.cambia = m > n;
    s.elimina = s.mostrate >= 2;
    return s;
}

// The first number is capped at n and never negative: "Frasi" with n = 5 and m = 8 gives "Frasi
// (5/5)", with m = 3 "Frasi (3/5)".
std::string Intestazione(std::string_view contenuto, int n, int m) {
    return std::string(contenuto) + " (" + std::to_string(std::max(0, std::min(m, n))) + "/" +
           std::to_string(n) + ")";
}

// Items 0 to n - 1 are on show and n to m - 1 are spare, so for n = 5 and m = 8 the draw must give
// 5, 6 or 7. No spare item, or a draw outside that range, gives -1.
int PosizioneRicambio(int n, int m, const std::function<int(int, int)>& estrai) {
    if (m <= n || n < 0)
        return -1;
    const int q = estrai(n, m);
    return q >= n && q < m ? q : -1;
}

void Costruisci(Object& contenitore, const AspettoAnteprima& a) {
    auto* colonna = contenitore.add<VerticalLayout>();
    colonna->spacing = 10;
    colonna->padding = {10, 10, 10, 10};
    colonna->fit_height = true;
    colonna->control_child_width = false;
    const float pulsanti = 2 * a.larghezzaPulsante + 10;
    const float contatore = a.contatore ? 2 * a.larghezzaContatore + 8 : 0;
    // The 50 is the left margin of 20, a gap of 14 before the buttons and their right margin of
    // 16. A counter takes its own width plus another 16 for the gap between it and the buttons.
    const float testo = a.larghezza - pulsanti - 50 - (a.contatore ? contatore + 16 : 0);
    for (int i = 0; i < kRighe; ++i) {
        Object* riga =
            Carta(contenitore, std::to_string(i), Riquadro(0, 0, a.larghezza, a.altezza), kSfondo, 18);
        // The text is created before the buttons because both are later looked up by child index;
        // the optional counter comes last so that it does not shift them.
        Object* t = Testo(*riga, "Testo", Riquadro(20, 0, testo, a.altezza), "", a.dimensioneTesto,
                          TextAlign::Left, kDarkBlue, true);
        t->get<Text>()->wrap = true;
        Object* p = make_panel(*riga, "Pulsanti",
                               Riquadro(a.larghezza - pulsanti - 16, (a.altezza - 56) / 2, pulsanti, 56));
        Pulsante(*p, "Cambia", Riquadro(0, 0, a.larghezzaPulsante, 56), "Cambia", kBluChiaro, kDarkBlue, 26);
        Pulsante(*p, "Elimina", Riquadro(a.larghezzaPulsante + 10, 0, a.larghezzaPulsante, 56), "Elimina",
                 kRossoTenue, kRossoTesto, 26);
        if (a.contatore) {
            const float lato = a.larghezzaContatore;
            Object* c = make_panel(
                *riga, "Contatore",
                Riquadro(a.larghezza - pulsanti - 32 - contatore, (a.altezza - lato) / 2, contatore, lato));
            for (auto [nome, etichetta, x] : {std::tuple{"Meno", "−", 0.0f}, {"Più", "+", lato + 8}}) {
                Object* b = Pulsante(*c, nome, Riquadro(x, 0, lato, lato), etichetta, kOrange, kBianco, 34);
                // A radius of half the side makes the square button round.
                b->get<Image>()->corner_radius = lato / 2;
            }
        }
        // Rows start hidden and appear only when Mostra or MostraRiga turns them on.
        riga->set_active(false);
    }
}

Object* CostruisciColonna(Object& pannello, const std::string& rigenera, float dimensioneTitolo) {
    const RectTransform r = Riquadro(920, 150, 960, 770);
    Ombra(pannello, r, 28);
    Object* colonna = Carta(pannello, "colonnaLista", r, kBianco, 28);
    Object* titolo = make_panel(*colonna, "listaDiParole", DallAlto(40, 24, 600, 70));
    Testo(*titolo, "Titolo", RectTransform::stretch(), "", dimensioneTitolo, TextAlign::Left, kDarkBlue,
          true);
    Object* sv = make_scroll_view(*colonna, "scrollFrasi", Riquadro(20, 20, 920, 640), "vertical");
    Object* contenuto = scroll_content(*sv);
    contenuto->set_name("contenitoreParole");
    AspettoAnteprima a;
    // Rows of 880 plus the column's padding of 10 on both sides take 900 of the scroll view's 920.
    a.larghezza = 880;
    Costruisci(*contenuto, a);
    Pulsante(*colonna, "rigeneraButton", DallAlto(676, 24, 250, 70), rigenera, kOrange, kBianco, 28);
    return colonna;
}

} // namespace righe_anteprima

void RigheAnteprima::Collega(Object* contenitore, std::function<void(int)> cambia,
                             std::function<void(int)> elimina) {
    contenitore_ = contenitore;
    if (!contenitore_)
        return;
    for (std::size_t i = 0; i < contenitore_->child_count(); ++i) {
        Object* riga = contenitore_->child(i);
        Object* pulsanti = ui::Figlio(riga, 1);
        // The position is the row's place when it is tapped: a deleted row moves to the end.
        ui::SuTocco(ui::Figlio(pulsanti, 0), "Cambia", [riga, cambia] { cambia(riga->sibling_index()); });
        ui::SuTocco(ui::Figlio(pulsanti, 1), "Elimina", [riga, elimina] { elimina(riga->sibling_index()); });
    }
}

// Needs Collega to have run, because without a container it returns with no handler attached.
void RigheAnteprima::CollegaContatore(std::function<void(int)> meno, std::function<void(int)> più) {
    if (!contenitore_)
        return;
    for (std::size_t i = 0; i < contenitore_->child_count(); ++i) {
        Object* riga = contenitore_->child(i);
        Object* c = riga->find_child("Contatore");
        ui::SuTocco(ui::Figlio(c, 0), "Contatore/Meno", [riga, meno] { meno(riga->sibling_index()); });
        ui::SuTocco(ui::Figlio(c, 1), "Contatore/Più", [riga, più] { più(riga->sibling_index()); });
    }
}

// Rows beyond the texts are hidden with their old text still in them, and texts beyond the number
// of rows are ignored.
void RigheAnteprima::Mostra(const std::vector<std::string>& testi) {
    if (!contenitore_)
        return;
    for (std::size_t i = 0; i < contenitore_->child_count(); ++i) {
        const bool mostrata = i < testi.size();
        if (mostrata)
            Scrivi(static_cast<int>(i), testi[i]);
        contenitore_->child(i)->set_active(mostrata);
    }
}

void RigheAnteprima::Scrivi(int p, const std::string& testo) {
    ui::ScriviTestoSemplice(ui::Figlio(Riga(p), 0), testo);
}

void RigheAnteprima::ScriviMarcato(int p, const std::string& testo) {
    ui::ScriviTesto(ui::Figlio(Riga(p), 0), testo);
}

void RigheAnteprima::MostraRiga(int p, bool mostrata) {
    ui::Mostra(Riga(p), mostrata);
}

// Deleting position 1 of A, B, C leaves A, C and the hidden B. C is now at position 1 and its
// buttons report 1, with no handler attached again. A caller that keeps a list beside the rows has
// to remove the same position to stay in step.
void RigheAnteprima::Elimina(int p) {
    Object* riga = Riga(p);
    if (!riga)
        return;
    riga->set_active(false);
    riga->set_as_last_sibling();
    Rinomina();
}

void RigheAnteprima::Stati(const StatoAnteprima& stato) {
    if (!contenitore_)
        return;
    // Hidden rows are set too, so a row shown later already has the right button states.
    for (std::size_t i = 0; i < contenitore_->child_count(); ++i) {
        Object* pulsanti = ui::Figlio(contenitore_->child(i), 1);
        ui::Interagibile(ui::Figlio(pulsanti, 0), stato.cambia);
        ui::Interagibile(ui::Figlio(pulsanti, 1), stato.elimina);
    }
}

int RigheAnteprima::Mostrate() const {
    int n = 0;
    if (contenitore_)
        for (std::size_t i = 0; i < contenitore_->child_count(); ++i)
            n += contenitore_->child(i)->active_self();
    return n;
}

Object* RigheAnteprima::Riga(int p) const {
    return ui::Figlio(contenitore_, p);
}

std::string RigheAnteprima::Testo(int p) const {
    return ui::LeggiTesto(ui::Figlio(Riga(p), 0));
}

Object* RigheAnteprima::Meno(int p) const {
    // The counter is found by name because only rows built with one have it.
    Object* r = Riga(p);
    return ui::Figlio(r ? r->find_child("Contatore") : nullptr, 0);
}

Object* RigheAnteprima::Più(int p) const {
    Object* r = Riga(p);
    return ui::Figlio(r ? r->find_child("Contatore") : nullptr, 1);
}

// Restores the rule set at building time, that a row's name is its position. The container is not
// checked here: Elimina calls this only after it has found a row.
void RigheAnteprima::Rinomina() {
    for (std::size_t i = 0; i < contenitore_->child_count(); ++i)
        contenitore_->child(i)->set_name(std::to_string(i));
}

} // namespace nubio
