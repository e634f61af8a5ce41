// The teacher's own passages: title, text (typed or from a file), the questions, saving and deleting.

#include "reading/comprensione/gestore_comprensione.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "reading/archivio_brani.h"
#include "shell/platform/file_picker.h"
#include "shell/platform/services.h"
#include "shell/sessione/sessione.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"

#include <algorithm>

namespace nubio {

namespace rc = regole_comprensione;

namespace {

// The title field is found by its position, child 3 of the popup, so reordering the popup's
// children changes which object is emptied and read here.
Object* CampoTitolo(Object* popup) {
    return ui::Figlio(popup, 3);
}

} // namespace

// Each opening starts from a blank title and a blank passage text. ChiudiScenaNuovoBrano does not
// empty these fields, so an abandoned draft would show up again without this.
Task GestoreComprensione::ApriPopUpNuovoBrano() {
    co_await wait_seconds(ui::kAttesaBreve);
    if (ScurisciSfondo)
        ScurisciSfondo->Attiva(true);
    ui::ScriviCampo(CampoTitolo(PopUpNuovoBrano), "");
    ui::ScriviCampo(testoNuovoBrano, "");
    ui::Mostra(PopUpNuovoBrano, true);
}

Task GestoreComprensione::ApriScenaNuovoBrano() {
    co_await wait_seconds(ui::kAttesaBreve);
    // The title is read after the wait. When it is empty the sequence ends before anything has
    // been hidden, so the popup stays open for another try.
    const std::string titolo = ui::TestoCampo(CampoTitolo(PopUpNuovoBrano));
    if (rc::Vuoto(titolo)) {
        MostraToast(rc::kCompilaTitolo);
        co_return;
    }
    if (branoSelezionato)
        DeselezionaBrano();
    // Started and not awaited, so the change of panels below does not wait for its end.
    start_sequence(WaitChiudi(), "WaitChiudi");
    ui::ScriviTestoSemplice(ui::Figlio(ScenaNuovoBrano, 0), titolo);
    // From here on this copy is the title: the questions panel and the save both use it and never
    // go back to the popup's field.
    titoloNuovo_ = titolo;
    ui::Mostra(titoloComprensione, false);
    ui::Mostra(ScenaListaBrani, false);
    ui::Mostra(ScenaNuovoBrano, true);
}

Task GestoreComprensione::SfogliaButtonClick() {
    co_await CaricaTestoDaFile(testoNuovoBrano);
}

// Leads from the text to the questions. The text is not stored in a member: the preview gets a
// trimmed copy, and SalvaNuovoBranoButtonClick reads and trims the field again, so the field must
// keep its content until then.
Task GestoreComprensione::ApriScenaAggiungiDomande() {
    co_await wait_seconds(ui::kAttesaBreve);
    const std::string testo = ui::TestoCampo(testoNuovoBrano);
    if (rc::Vuoto(testo)) {
        MostraToast(rc::kInserisciTesto);
        ui::ScriviCampo(testoNuovoBrano, "");
        engine().rebuild_layout(testoNuovoBrano);
        co_return;
    }
    ui::ScriviTestoSemplice(testoAnteprimaNuovoBrano, rc::Rifila(testo));
    ui::ScriviTestoSemplice(ui::Figlio(ui::Figlio(ScenaAggiungiDomande, 0), 0), titoloNuovo_);
    ui::Mostra(ScenaNuovoBrano, false);
    ui::Mostra(ScenaAggiungiDomande, true);
    ScorriInCima(testoAnteprimaNuovoBrano, 3);
}

// ConfermaCreaModificaDomanda tells a new question from an edit only by domandaSelezionata. The
// selection is therefore dropped here; otherwise confirming the form would overwrite the selected
// question.
void GestoreComprensione::NuovaDomanda() {
    RiempiModulo({});
    DeselezionaDomandaDaAggiungere();
    ui::ScriviTesto(titoloScenaCreaModificaDomanda, "Nuova domanda");
    start_sequence(ApriScenaCreaModificaDomanda(), "ApriModulo");
}

// Shared by creating and editing: the caller fills the form and sets its title first, and this
// only swaps the list for the form.
Task GestoreComprensione::ApriScenaCreaModificaDomanda() {
    ui::Suona(object());
    co_await wait_seconds(ui::kAttesaBreve);
    ui::Mostra(ListaDomande(), false);
    ui::Mostra(ScenaCreaModificaDomanda, true);
    if (Object* vista = ui::Figlio(ScenaCreaModificaDomanda, 1)) {
        // The layout is rebuilt before the scroll position is set, so that 1, the top, refers to
        // the current size of the content.
        engine().rebuild_layout(vista);
        if (ScrollView* s = vista->get<ScrollView>())
            s->set_vertical_normalized_position(1);
    }
}

// The previous selection is undone first, so at most one slot is marked. An id without both a slot
// and a question leaves nothing selected.
void GestoreComprensione::SelezionaDomandaDaAggiungere(const std::string& id) {
    ui::Suona(object());
    DeselezionaDomandaDaAggiungere();
    Object* slot = SlotDi(id);
    if (!slot || !DomandaDi(id))
        return;
    domandaSelezionata = id;
    // The selected slot takes no more taps until DeselezionaDomandaDaAggiungere turns it on again.
    ui::Interagibile(slot, false);
    ui::Mostra(ui::Figlio(ui::Figlio(slot, 0), 0), true);
    // One edit button serves all the slots, so the handler of the earlier selection has to go
    // before the one for this id is attached.
    ui::TogliTocchi(selezionaDomandaDaAggiungere);
    // The handler keeps the id and looks the question up when tapped. A pointer could dangle by
    // then, since adding or removing questions moves the elements of the vector.
    ui::SuTocco(selezionaDomandaDaAggiungere, "selezionaDomandaDaAggiungere", [this, id] {
        if (Domanda* d = DomandaDi(id))
            RiempiModulo(rc::CampiDi(*d));
        ui::ScriviTesto(titoloScenaCreaModificaDomanda, "Modifica domanda");
        start_sequence(ApriScenaCreaModificaDomanda(), "ApriModulo");
    });
    Object* azioni = eliminaDomandaDaAggiungereButton ? eliminaDomandaDaAggiungereButton->parent() : nullptr;
    if (azioni && !ui::Mostrato(azioni))
        ui::Mostra(azioni, true);
}

// Does nothing when no question is selected, so callers need not check first. The slot is found
// through domandaSelezionata, which is why the id is cleared only after the slot has been
// restored.
void GestoreComprensione::DeselezionaDomandaDaAggiungere() {
    if (domandaSelezionata.empty())
        return;
    if (Object* slot = SlotDi(domandaSelezionata)) {
        ui::Interagibile(slot, true);
        ui::Mostra(ui::Figlio(ui::Figlio(slot, 0), 0), false);
    }
    domandaSelezionata.clear();
    ui::Mostra(eliminaDomandaDaAggiungereButton ? eliminaDomandaDaAggiungereButton->parent() : nullptr,
               false);
}

Task GestoreComprensione::ConfermaCreaModificaDomanda() {
    co_await wait_seconds(ui::kAttesaBreve);
    const rc::CampiDomanda campi = LeggiModulo();
    // Null means a new question. The pointer leads into listaDomandeDaAggiungere, and the edit
    // branch neither adds nor removes questions, so it holds while it is used.
    Domanda* modificata = domandaSelezionata.empty() ? nullptr : DomandaDi(domandaSelezionata);
    // Both refusals return before anything is written: the form stays open with what was typed,
    // and the question keeps its old content.
    switch (rc::VerificaDomanda(campi, modificata)) {
    case rc::EsitoDomanda::CampoVuoto:
        MostraToast(rc::kCompilaTutto);
        co_return;
    case rc::EsitoDomanda::NessunCambio:
        MostraToast(rc::kNessunCambio);
        co_return;
    case rc::EsitoDomanda::Valida:
        break;
    }
    if (modificata) {
        rc::ScriviDomanda(campi, *modificata);
        const std::string id = modificata->id;
        Object* slot = SlotDi(id);
        ui::TogliTocchi(slot);
        ui::SuTocco(slot, "slotDomanda", [this, id] { SelezionaDomandaDaAggiungere(id); });
        ui::ScriviTesto(ui::Figlio(slot, 0), rc::EtichettaDomanda(*modificata));
        DeselezionaDomandaDaAggiungere();
    } else {
        // A hidden slot is a free one, and the first free slot is taken. With five slots shown and
        // the second deleted, the next question goes into the second slot although it is last in
        // listaDomandeDaAggiungere.
        auto libero = std::find_if(slot_.begin(), slot_.end(), [](Object* s) { return !ui::Mostrato(s); });
        if (libero == slot_.end()) {
            // Every slot is taken (the new-question button is hidden then): nothing to write into.
            CambiaScenaIndietro();
            co_return;
        }
        Object* slot = *libero;
        Domanda nuova;
        rc::ScriviDomanda(campi, nuova);
        listaDomandeDaAggiungere.push_back(nuova);
        const std::string id = nuova.id;
        // The slot's name must equal the question's id: SlotDi finds the slot by it, and the save
        // goes from the name back to the question.
        slot->set_name(id);
        ui::TogliTocchi(slot);
        ui::SuTocco(slot, "slotDomanda", [this, id] { SelezionaDomandaDaAggiungere(id); });
        ui::ScriviTesto(ui::Figlio(slot, 0), rc::EtichettaDomanda(nuova));
        ui::Mostra(slot, true);
        // The button goes when no slot is left, not only when the last one is taken: after a deletion
        // the last free slot can be any of them, and a question typed with no slot to hold it would be lost.
        if (SlotMostrati() == static_cast<int>(slot_.size()))
            ui::Mostra(nuovaDomandaButton, false);
    }
    CambiaScenaIndietro();
    if (!modificata) {
        // The list shows its end, where the new question and the button for the next one are.
        if (Object* vista = ui::Antenato(contentDomandeDaAggiungere, 2)) {
            // Rebuilt first, so that position 0, the bottom, takes in the slot just shown.
            engine().rebuild_layout(vista);
            if (ScrollView* s = vista->get<ScrollView>())
                s->set_vertical_normalized_position(0);
        }
    }
}

// Nothing is deleted here: the removal is handed to the confirmation popup as its action.
Task GestoreComprensione::ApriPopupEliminaDomandaNuovoBrano() {
    co_await ApriConferma(PopUpAnnullaConferma, std::string(rc::kEliminaDomanda),
                          [this] { RimuoviDomandaDaAggiungere(); });
}

void GestoreComprensione::RimuoviDomandaDaAggiungere() {
    const std::string id = domandaSelezionata;
    if (Object* slot = SlotDi(id))
        ui::Mostra(slot, false);
    // The question goes with its slot, so a deleted question is never saved.
    std::erase_if(listaDomandeDaAggiungere, [&id](const Domanda& d) { return d.id == id; });
    // Hiding a slot leaves its name in place, so the deselection still finds it and makes it
    // tappable again for the next question that takes it.
    DeselezionaDomandaDaAggiungere();
    if (!ui::Mostrato(nuovaDomandaButton))
        ui::Mostra(nuovaDomandaButton, true);
    start_sequence(WaitChiudi(), "WaitChiudi");
}

Task GestoreComprensione::ApriPopupAnnullaConferma() {
    // The yes button closes the panel shown now: the new passage, or its questions.
    std::function<void()> sì = [this] { ChiudiScenaAggiungiDomande(); };
    // The choice is made when the popup opens, from the panel visible at that moment, and not when
    // the answer is given.
    if (ui::Mostrato(ScenaNuovoBrano))
        sì = [this] { ChiudiScenaNuovoBrano(); };
    co_await ApriConferma(PopUpAnnullaConferma, std::string(rc::kPerdiProgressi), std::move(sì));
}

void GestoreComprensione::ChiudiScenaNuovoBrano() {
    ui::Mostra(titoloComprensione, true);
    ui::Mostra(ScenaNuovoBrano, false);
    ui::Mostra(ScenaListaBrani, true);
    start_sequence(WaitChiudi(), "WaitChiudi");
}

// Goes back one step only: the questions are discarded, while the passage text stays in its field.
void GestoreComprensione::ChiudiScenaAggiungiDomande() {
    ui::Mostra(ScenaAggiungiDomande, false);
    ui::Mostra(ScenaNuovoBrano, true);
    SvuotaDomande();
    start_sequence(WaitChiudi(), "WaitChiudi");
}

// The deselection is needed besides hiding the slots: without it the selected slot would stay
// untappable when reused, and the edit and delete actions would stay on screen.
void GestoreComprensione::SvuotaDomande() {
    DeselezionaDomandaDaAggiungere();
    for (Object* slot : slot_)
        ui::Mostra(slot, false);
    ui::Mostra(nuovaDomandaButton, true);
    listaDomandeDaAggiungere.clear();
}

// The store is written first, from a copy of the list with the new passage added. Members and
// panels change only after that succeeds, so a failed save leaves the draft and its questions on
// screen.
Task GestoreComprensione::SalvaNuovoBranoButtonClick() {
    co_await wait_seconds(ui::kAttesaBreve);
    // Each shown slot stands for one question, so counting slots counts questions.
    if (SlotMostrati() < rc::kDomandeMinime) {
        start_sequence(ApriPopup("Attenzione", std::string(rc::kAlmenoCinque)), "ApriPopup");
        co_return;
    }
    Sessione::Diagnostica("Crea Nuovo brano");
    Brano nuovo;
    nuovo.titolo = titoloNuovo_;
    nuovo.testo = rc::Rifila(ui::TestoCampo(testoNuovoBrano));
    // In the list's order, as the teacher sees them.
    for (Object* slot : slot_)
        if (ui::Mostrato(slot))
            if (Domanda* d = DomandaDi(slot->name()))
                nuovo.listaDomande.push_back(*d);
    std::vector<Brano> tutti = braniPersonali;
    tutti.push_back(nuovo);
    if (Outcome esito = ArchivioBrani::SalvaComprensione(tutti); !esito) {
        Sessione::Diagnostica("Comprensione: the new passage was not saved: " + esito.message());
        MostraToast(rc::kSalvataggioFallito);
        co_return;
    }
    // Saved: back to the list, where the passage now stands after the others.
    DeselezionaBrano();
    // branoSelezionato can point into this vector, so the selection is dropped before the old
    // elements are replaced.
    braniPersonali = std::move(tutti);
    SvuotaDomande();
    ui::ScriviCampo(testoNuovoBrano, "");
    elenco.Svuota();
    CaricaBraniDefault();
    CaricaBraniPersonali();
    ui::Mostra(ScenaAggiungiDomande, false);
    ui::Mostra(titoloComprensione, true);
    ui::Mostra(ScenaListaBrani, true);
    MostraToast(rc::kBranoSalvato);
}

Task GestoreComprensione::ApriPopupEliminaBrano() {
    co_await ApriConferma(PopUpAnnullaConferma, std::string(rc::kEliminaBrano),
                          [this] { EliminaBranoPersonale(); });
}

// The passage is matched by address, not by title, so two passages with equal content stay
// distinct. A table passage, or no selection, matches nothing and nothing is deleted.
void GestoreComprensione::EliminaBranoPersonale() {
    auto it = std::find_if(braniPersonali.begin(), braniPersonali.end(),
                           [this](const Brano& b) { return &b == branoSelezionato; });
    if (it == braniPersonali.end()) {
        start_sequence(WaitChiudi(), "WaitChiudi");
        return;
    }
    std::vector<Brano> rimasti = braniPersonali;
    // The iterator belongs to braniPersonali, so its offset is carried over to the copy: for the
    // third passage the offset is 2, and element 2 of the copy is erased.
    rimasti.erase(rimasti.begin() + (it - braniPersonali.begin()));
    if (Outcome esito = ArchivioBrani::SalvaComprensione(rimasti); !esito) {
        Sessione::Diagnostica("Comprensione: the passage was not deleted: " + esito.message());
        MostraToast("Impossibile eliminare il brano, riprova");
        start_sequence(WaitChiudi(), "WaitChiudi");
        return;
    }
    // The selected passage is an element of the vector replaced on the next line, so the pointer
    // to it has to be given up first.
    DeselezionaBrano();
    braniPersonali = std::move(rimasti);
    elenco.Svuota();
    CaricaBraniDefault();
    CaricaBraniPersonali();
    start_sequence(WaitChiudi(), "WaitChiudi");
}

// ---------------------------------------------------------------------------------------------------

Object* GestoreComprensione::SlotDi(const std::string& id) const {
    // Hidden slots are searched too, since they keep the name of their last question.
    for (Object* s : slot_)
        if (s->name() == id)
            return s;
    return nullptr;
}

// The pointer is good only until a question is added to or removed from the list; keep the id for
// anything longer.
GestoreComprensione::Domanda* GestoreComprensione::DomandaDi(const std::string& id) {
    for (Domanda& d : listaDomandeDaAggiungere)
        if (d.id == id)
            return &d;
    return nullptr;
}

void GestoreComprensione::RiempiModulo(const rc::CampiDomanda& campi) {
    ui::ScriviCampo(campoTestoDomanda, campi.testo);
    ui::ScriviCampo(campoRispostaCorretta, campi.corretta);
    ui::ScriviCampo(campoAlternativa1, campi.alternativa1);
    ui::ScriviCampo(campoAlternativa2, campi.alternativa2);
    ui::ScriviCampo(campoAlternativa3, campi.alternativa3);
}

rc::CampiDomanda GestoreComprensione::LeggiModulo() const {
    // The values are matched by position, so this order must follow that of the members of
    // CampiDomanda.
    return {ui::TestoCampo(campoTestoDomanda), ui::TestoCampo(campoRispostaCorretta),
            ui::TestoCampo(campoAlternativa1), ui::TestoCampo(campoAlternativa2),
            ui::TestoCampo(campoAlternativa3)};
}

// Serves both limits: no free slot left for a new question, and too few questions to save.
int GestoreComprensione::SlotMostrati() const {
    return static_cast<int>(
        std::count_if(slot_.begin(), slot_.end(), [](Object* s) { return ui::Mostrato(s); }));
}

} // namespace nubio
