// The concept-map editor's links: picking two nodes, creating, deleting and labelling a link, and keeping
// its line on the nodes' closest anchors.

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/input_field.h"
#include "engine/world/line.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"
#include "teachertools/mappe/gestore_mappe_concettuali.h"
#include "teachertools/mappe/nodo.h"

#include <algorithm>

namespace nubio {

using namespace mappe;

namespace {

// Tolerates null, so callers can chain it onto a possibly empty pick or link end and test one
// pointer for both "no object" and "not a node".
Nodo* NodoDi(Object* o) {
    return o ? o->get<Nodo>() : nullptr;
}

// Text and background change together: the text sits on child 0, while the label's own sprite is
// resized to fit it. Writing only the text would leave the background at the old size. A null
// label is ignored.
void ScriviEtichetta(Object* etichetta, const std::string& testo) {
    if (!etichetta)
        return;
    if (Object* t = etichetta->child(0))
        if (WorldText* w = t->get<WorldText>())
            w->text = testo;
    if (Sprite* s = etichetta->get<Sprite>())
        s->size = DimensioneEtichetta(testo);
}

} // namespace

// The label is child 0 of the link object, as ModelloCollegamento builds it. It is returned even
// while inactive, so callers that care about visibility must test active_self themselves.
Object* EtichettaDi(const Collegamento& c) {
    return c.oggettoCollegamento ? c.oggettoCollegamento->child(0) : nullptr;
}

// A missing label, text child or WorldText reads as an empty string, the same as a link without a
// label.
std::string TestoEtichetta(Object* etichetta) {
    Object* t = etichetta ? etichetta->child(0) : nullptr;
    WorldText* w = t ? t->get<WorldText>() : nullptr;
    return w ? w->text : std::string();
}

// Returns copies, so the list does not follow later changes to ListaCollegamenti;
// AggiornaPosizioneCollegamenti checks each entry again for that reason.
std::vector<Collegamento> GestoreMappeConcettuali::CollegamentiDi(const Object* nodo) const {
    std::vector<Collegamento> lista;
    for (const Collegamento& c : ListaCollegamenti)
        if (c.Nodo1 == nodo || c.Nodo2 == nodo)
            lista.push_back(c);
    return lista;
}

// Links have no direction: a pick of B then A finds the link stored as A, B. The picked pointers
// are only compared, not dereferenced, and -1 means the two nodes are not linked.
int GestoreMappeConcettuali::IndiceCollegamentoScelto() const {
    const auto* a = static_cast<const Object*>(scelta.nodo1);
    const auto* b = static_cast<const Object*>(scelta.nodo2);
    for (std::size_t i = 0; i < ListaCollegamenti.size(); ++i) {
        const Collegamento& c = ListaCollegamenti[i];
        if ((c.Nodo1 == a && c.Nodo2 == b) || (c.Nodo1 == b && c.Nodo2 == a))
            return static_cast<int>(i);
    }
    return -1;
}

// Only the first node needs its highlight removed, because SceltaNodo returns on the second pick
// before lighting it. The highlight goes off before the reset, which drops the pointer.
void GestoreMappeConcettuali::AzzeraScelta() {
    if (Nodo* n = NodoDi(static_cast<Object*>(const_cast<void*>(scelta.nodo1))))
        n->Illumina(false);
    scelta = {};
}

// Scegli records the pick in scelta. A second pick runs the action of the current mode, and that
// action clears the selection; any other outcome lights the node and asks for the second one.
void GestoreMappeConcettuali::SceltaNodo(Object* nodo) {
    Clic();
    if (Scegli(scelta, nodo) == EsitoScelta::Secondo) {
        if (modalitàCreaCollegamento())
            CreaCollegamento();
        else if (modalitàEliminaCollegamento())
            start_sequence(EliminaCollegamento(), "EliminaCollegamento");
        else if (modalitàModificaTestoCollegamento())
            ModificaTestoCollegamento();
        return;
    }
    if (Nodo* n = NodoDi(nodo))
        n->Illumina(true);
    MostraSuggerimentoBarra(TestoSecondoNodo(statoMenu));
}

// If either end has no Nodo, or the link has no Line, the old points stay. Otherwise both points
// are replaced, with z at 0.
void GestoreMappeConcettuali::ricalcolaPuntiLinea(const Collegamento& c) {
    Nodo* a = NodoDi(c.Nodo1);
    Nodo* b = NodoDi(c.Nodo2);
    Line* linea = c.oggettoCollegamento ? c.oggettoCollegamento->get<Line>() : nullptr;
    if (!a || !b || !linea)
        return;
    const auto [p, q] = PuntiLinea(a->Rettangolo(), b->Rettangolo());
    linea->points = {{p.x, p.y, 0}, {q.x, q.y, 0}};
}

void GestoreMappeConcettuali::AggiornaPosizioneCollegamenti(const std::vector<Collegamento>& lista) {
    for (const Collegamento& c : lista) {
        // A link deleted since the list was taken is left alone.
        if (std::find(ListaCollegamenti.begin(), ListaCollegamenti.end(), c) == ListaCollegamenti.end())
            continue;
        ricalcolaPuntiLinea(c);
        Object* etichetta = EtichettaDi(c);
        Line* linea = c.oggettoCollegamento->get<Line>();
        // Hidden labels are not moved, so code that shows one must activate it before calling this
        // method. The label goes to the midpoint: ends at (100, 0) and (300, -200) put it at (200,
        // -100).
        if (etichetta && etichetta->active_self() && linea && linea->points.size() == 2)
            etichetta->transform().position = (linea->points[0] + linea->points[1]) * 0.5f;
    }
}

// Clones the inactive template under the links' container and returns null if either is missing.
// It does not look for an existing link between the two nodes; the overload without parameters
// does that first.
Object* GestoreMappeConcettuali::CreaCollegamento(Object* primo, Object* secondo, const std::string& testo) {
    if (!modelloCollegamento || !ListaCollegamentiTransform)
        return nullptr;
    Object* o = engine().instantiate(*modelloCollegamento, ListaCollegamentiTransform);
    // The number comes from a running counter, not from the list's size, so deleting a link does
    // not make the next one reuse a name.
    o->set_name("Collegamento" + std::to_string(++collegamentiCreati));
    o->set_active(true);
    const Collegamento c{primo, secondo, o};
    // The link must be in the list before its label is placed, because
    // AggiornaPosizioneCollegamenti skips links it cannot find there.
    ListaCollegamenti.push_back(c);
    if (Object* etichetta = EtichettaDi(c))
        if (Sprite* s = etichetta->get<Sprite>())
            s->sprite = std::string(kCartellaImmagini) + stileNodo;
    if (Line* linea = o->get<Line>())
        linea->start_color = linea->end_color = coloreCollegamenti;
    ricalcolaPuntiLinea(c);
    const std::string etichettaTesto = TestoDigitato(testo);
    if (!etichettaTesto.empty()) {
        Object* etichetta = EtichettaDi(c);
        // Activation comes first, then the text, then the placement, since an inactive label would
        // be left where the template had it.
        etichetta->set_active(true);
        ScriviEtichetta(etichetta, etichettaTesto);
        AggiornaPosizioneCollegamenti({c});
    }
    return o;
}

// Picking two nodes that are already linked, in either order, adds nothing. The selection is
// cleared last because both the search and the creation read it.
void GestoreMappeConcettuali::CreaCollegamento() {
    scelta.numero = 0;
    if (IndiceCollegamentoScelto() < 0)
        CreaCollegamento(static_cast<Object*>(const_cast<void*>(scelta.nodo1)),
                         static_cast<Object*>(const_cast<void*>(scelta.nodo2)), "");
    AzzeraScelta();
    MostraSuggerimentoBarra(TestoModalità(StatoMenu::CreaCollegamento));
}

// The index is looked up while the selection still holds both nodes. The object is destroyed
// before the erase, which drops the list's pointer to it.
Task GestoreMappeConcettuali::EliminaCollegamento() {
    scelta.numero = 0;
    const int i = IndiceCollegamentoScelto();
    if (i >= 0) {
        engine().destroy(ListaCollegamenti[static_cast<std::size_t>(i)].oggettoCollegamento);
        ListaCollegamenti.erase(ListaCollegamenti.begin() + i);
    }
    AzzeraScelta();
    co_await wait_end_of_frame();
    // With no links left the editor leaves delete mode. Input stays locked for the 0.15 seconds
    // given to the menu's closing clip, then is released.
    if (NumeroCollegamenti() == 0) {
        NascondiBarra();
        BloccaInput(true);
        statoMenu = Transizione(statoMenu, EventoMenu::UltimoCollegamentoEliminato, NumeroNodi(), 0).stato;
        ui::Mostra(ButtonModificaTestoCollegamenti, false);
        ChiudiClip(MenuElementi, "AnimazioneMenu");
        co_await wait_seconds(0.15);
        BloccaInput(false);
    } else {
        MostraSuggerimentoBarra(TestoModalità(StatoMenu::EliminaCollegamento));
    }
}

void GestoreMappeConcettuali::ModificaTestoCollegamento() {
    if (ScurisciSfondoModificaMappa)
        ScurisciSfondoModificaMappa->Attiva(false);
    NascondiBarra();
    scelta.numero = 0;
    // The index has to be taken before scelta is reset below. If the nodes are not linked it is
    // -1: the state still advances, but no label field opens.
    const int i = IndiceCollegamentoScelto();
    for (const void* n : {scelta.nodo1, scelta.nodo2})
        if (Nodo* nodo = NodoDi(static_cast<Object*>(const_cast<void*>(n))))
            nodo->Illumina(false);
    ChiudiClip(MenuElementi, "AnimazioneMenu");
    scelta = {};
    statoMenu =
        Transizione(statoMenu, EventoMenu::SecondoNodoScelto, NumeroNodi(), NumeroCollegamenti()).stato;
    if (i >= 0) {
        const Collegamento& c = ListaCollegamenti[static_cast<std::size_t>(i)];
        Object* etichetta = EtichettaDi(c);
        // Even an empty label is shown during editing, and it must be active before it can be
        // placed on the line. OnEndEditTestoCollegamento hides it again if it stays empty.
        etichetta->set_active(true);
        AggiornaPosizioneCollegamenti({c});
        etichettaInModifica = c.oggettoCollegamento;
        ui::Mostra(ModificaEtichetta, true);
        if (InputField* f = ui::Campo(campoEtichetta)) {
            f->set_text_without_notify(TestoEtichetta(etichetta));
            f->focus();
        }
    }
    ChiudiClip(AnimazionePannelloAI, "NascondiBottoneAI");
}

// The label follows the typing. The field is rewritten only when cleaning changed the text, and
// without notification, so the correction does not call back into this handler.
void GestoreMappeConcettuali::OnValueChangedTestoCollegamento(const std::string& testo) {
    const std::string pulito = TestoDigitato(testo);
    if (pulito != testo)
        if (InputField* f = ui::Campo(campoEtichetta))
            f->set_text_without_notify(pulito);
    Object* etichetta = etichettaInModifica ? etichettaInModifica->child(0) : nullptr;
    ScriviEtichetta(etichetta, pulito);
}

// The link is remembered before the wait. The shared pointer is cleared afterwards only if it
// still names that link, so a link chosen meanwhile is not forgotten.
Task GestoreMappeConcettuali::OnEndEditTestoCollegamento() {
    Object* collegamento = etichettaInModifica;
    Object* etichetta = collegamento ? collegamento->child(0) : nullptr;
    const std::string testo = Rifinito(TestoEtichetta(etichetta));
    ScriviEtichetta(etichetta, testo);
    if (testo.empty() && etichetta)
        etichetta->set_active(false);
    co_await wait_end_of_frame();
    ui::Mostra(ModificaEtichetta, false);
    if (etichettaInModifica == collegamento)
        etichettaInModifica = nullptr;
}

} // namespace nubio
