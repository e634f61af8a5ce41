// The structure choosers of the word exercises' filter panel: drawing them, their popups and choices.

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "shell/platform/text.h"
#include "shell/sessione/caricamento.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"
#include "wordexercises/gestore_parole.h"
#include "wordexercises/parole_layout.h"
#include "wordexercises/parole_ui.h"

#include <algorithm>

namespace nubio {

namespace {

using parole_ui::ScriviBottone;
using parole_ui::TestoBottone;

} // namespace

// Expects the info element as child 1 of the control and the choosers from child 2 on, so chooser
// i is child i + 2.
void GestoreParole::DisegnaStrutture(Object* controllo, const Strutture& s) {
    if (!controllo)
        return;
    ui::Mostra(ui::Figlio(controllo, 1), s.infoVisibile);
    int mostrati = 0;
    for (std::size_t i = 0; i < s.sceltori.size(); ++i) {
        Object* riga = ui::Figlio(controllo, static_cast<int>(i) + 2);
        Object* bottone = riga ? riga->find_child("Scegli") : nullptr;
        ui::Mostra(riga, s.sceltori[i].visibile);
        ScriviBottone(bottone, s.sceltori[i].etichetta);
        ui::Interagibile(bottone, s.sceltori[i].premibile);
        // Adds 1 for a visible chooser and 0 for a hidden one.
        mostrati += s.sceltori[i].visibile;
    }
    // With the info shown, the control is one plain row of 80 whatever the choosers say. Otherwise
    // it grows with them: three visible give 80 + 3 * 72 + 8 = 304.
    const float altezza =
        s.infoVisibile ? kAltezzaRigaFiltro : kAltezzaRigaFiltro + mostrati * kAltezzaSceltore + 8;
    controllo->set_rect_size({controllo->rect_size().x, altezza});
}

// The syllable structure has no Strutture record as words and non-words do: the button's label is
// the stored choice, written by GestioneStrutturaOrtograficaSillaba and read back here.
std::string GestoreParole::EtichettaSillaba() const {
    Object* scelta = ui::Figlio(strutturaOrtograficaSillaba, 1);
    return TestoBottone(scelta ? scelta->find_child("Scegli") : nullptr);
}

Task GestoreParole::ApriPopupStrutturaOrtografica() {
    co_await wait_seconds(ui::kAttesaBreve);
    // Read after the wait, so the text suits the content type in force when the popup opens.
    const TipoContenuto tipo = Contenuto();
    // Content types without a text of their own keep what the popup already says.
    std::string testo = ui::LeggiTesto(ui::Figlio(PopUp, 1));
    if (tipo == TipoContenuto::Parole)
        testo =
            "Per selezionare la struttura ortografica delle sillabe che compongono le parole seleziona un "
            "campo unico di sillabe nell’apposita sezione (es. da 3 a 3).";
    else if (tipo == TipoContenuto::NonParole)
        testo =
            "Per selezionare la struttura ortografica delle non parole seleziona un campo unico di sillabe "
            "nell’apposita sezione (es. da 3 a 3).";
    ScriviPopUp("Informazioni", testo, TextAlign::Left);
    if (Scurisci* s = ScurisciSfondo ? ScurisciSfondo->get<Scurisci>() : nullptr)
        s->Attiva(true);
    ui::Mostra(PopUp, true);
}

namespace {

// Makes the structure buttons of a popup pressable by the offered set ("TUTTE" always).
void AbilitaStrutture(Object* popup, const std::set<std::string>& offerte, bool tutti) {
    Object* gruppi = ui::Figlio(popup, 1);
    if (!gruppi)
        return;
    for (std::size_t g = 0; g < gruppi->child_count(); ++g)
        for (std::size_t i = 0; i < gruppi->child(g)->child_count(); ++i) {
            Object* b = gruppi->child(g)->child(i);
            const bool premibile = tutti || BottonePremibile(TestoBottone(b), offerte);
            ui::Interagibile(b, premibile);
            // The label fades with its button.
            if (Text* t = ui::TestoDi(b ? b->find_child("Text") : nullptr))
                t->color.a = premibile ? 1.0f : 0.35f;
        }
}

} // namespace

// Offers only the structures still possible at the tapped position, given the filters and the
// choices made for the positions before it. The chooser is read after the wait, so it must still
// exist by then.
Task GestoreParole::ApriPopupNSillaba(Object* sceltore) {
    co_await wait_seconds(ui::kAttesaBreve);
    const std::string titolo = italian_upper(sceltore ? sceltore->name() : std::string());
    // The title is more than a heading: GestioneStrutturaOrtografica reads the position back from
    // it when a structure is picked.
    ui::ScriviTesto(ui::Figlio(PopUpNSillaba, 0), titolo);
    const int n = PosizioneDaTitolo(titolo, varianti.sillabeMassime);
    std::vector<std::string> prima;
    // Positions count from 1 and the choosers from 0: for n = 3 this collects the labels of
    // choosers 0 and 1.
    for (int k = 1; k < n; ++k)
        prima.push_back(struttureParole.sceltori[static_cast<std::size_t>(k - 1)].etichetta);
    // A title without a valid position offers an empty set.
    const std::set<std::string> offerte =
        n > 0 ? StrutturePossibili(costruttore->parole, LeggiFiltri(), varianti, n, prima)
              : std::set<std::string>{};
    AbilitaStrutture(PopUpNSillaba, offerte, false);
    if (Scurisci* s = ScurisciSfondo ? ScurisciSfondo->get<Scurisci>() : nullptr)
        s->Attiva(true);
    ui::Mostra(PopUpNSillaba, true);
}

// Takes the position from the popup's title. The list is generated again only if ApplicaStruttura
// accepts the choice, but the popup closes either way.
void GestoreParole::GestioneStrutturaOrtografica(const std::string& testo) {
    const int n = PosizioneDaTitolo(ui::LeggiTesto(ui::Figlio(PopUpNSillaba, 0)), varianti.sillabeMassime);
    if (ApplicaStruttura(struttureParole, n, testo, A())) {
        DisegnaStrutture(campoStrutturaOrtografica, struttureParole);
        start_sequence(GeneraLista(), "GeneraLista");
    }
    start_sequence(WaitChiudi(), "WaitChiudi");
}

Task GestoreParole::ApriPopupSillaba() {
    co_await wait_seconds(ui::kAttesaBreve);
    // The popup is titled by the name of the object that holds the chooser's button.
    Object* scelta = ui::Figlio(strutturaOrtograficaSillaba, 1);
    std::string nome;
    if (scelta)
        nome = scelta->name();
    ui::ScriviTesto(ui::Figlio(PopUpSillaba, 0), italian_upper(nome));
    // The offer depends on the syllable table alone, not on the other filters.
    AbilitaStrutture(PopUpSillaba, StruttureSillabe(costruttore->sillabe), false);
    if (Scurisci* s = ScurisciSfondo ? ScurisciSfondo->get<Scurisci>() : nullptr)
        s->Attiva(true);
    ui::Mostra(PopUpSillaba, true);
}

void GestoreParole::GestioneStrutturaOrtograficaSillaba(const std::string& testo) {
    Object* scelta = ui::Figlio(strutturaOrtograficaSillaba, 1);
    // The popup's button for all structures is spelled differently from the chooser's label, so
    // that choice is translated. The label is written before the list is generated because it is
    // the only place where this choice is kept.
    ScriviBottone(scelta ? scelta->find_child("Scegli") : nullptr,
                  testo == kTUTTE ? std::string(kTutte) : testo);
    start_sequence(GeneraLista(), "GeneraLista");
    start_sequence(WaitChiudi(), "WaitChiudi");
}

Task GestoreParole::ApriPopupNonParole(Object* sceltore) {
    co_await wait_seconds(ui::kAttesaBreve);
    ui::ScriviTesto(ui::Figlio(PopUpNonParole, 0),
                    italian_upper(sceltore ? sceltore->name() : std::string()));
    // Every structure can be chosen for non-words, so the offered set stays empty and tutti is
    // true.
    AbilitaStrutture(PopUpNonParole, {}, true);
    if (Scurisci* s = ScurisciSfondo ? ScurisciSfondo->get<Scurisci>() : nullptr)
        s->Attiva(true);
    ui::Mostra(PopUpNonParole, true);
}

// Works as GestioneStrutturaOrtografica does on the non-word choosers, except that a choice
// ApplicaStruttura turns down leaves the popup open.
void GestoreParole::GestioneStrutturaOrtograficaNonParole(const std::string& testo) {
    const int n = PosizioneDaTitolo(ui::LeggiTesto(ui::Figlio(PopUpNonParole, 0)), varianti.sillabeMassime);
    if (!ApplicaStruttura(struttureNonParole, n, testo, A()))
        return;
    DisegnaStrutture(strutturaOrtograficaNonParole, struttureNonParole);
    start_sequence(GeneraLista(), "GeneraLista");
    start_sequence(WaitChiudi(), "WaitChiudi");
}

} // namespace nubio
