// The concept-map screen's stored text: the writer over the editor's nodes and links, the reader that
// rebuilds the editor from a stored map, and the back action's change check.

#include "teachertools/mappe/gestore_mappe_concettuali.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/input_field.h"
#include "shell/sessione/sessione.h"
#include "shell/widgets/ui.h"
#include "teachertools/mappe/mappe_layout.h"
#include "teachertools/mappe/nodo.h"
#include "teachertools/mappe/regole_documento_mappa.h"

#include <algorithm>

namespace nubio {

using namespace mappe;

namespace {

// The stored position is the node object's own origin, which DisponiNodo makes the top left corner
// of the body, not its centre.
std::vector<NodoScritto> Nodi(const std::vector<Object*>& nodi) {
    std::vector<NodoScritto> scritti;
    for (Object* o : nodi) {
        // Skipping an entry here would shift the positions that Collegamenti writes. NodiInOrdine
        // already drops objects without a Nodo, so the two stay in step.
        const Nodo* n = o->get<Nodo>();
        if (!n)
            continue;
        const Vec3 p = o->transform().position;
        scritti.push_back({{p.x, p.y}, n->Dimensione(), n->Colore(), n->Testo()});
    }
    return scritti;
}

// A link is stored as two positions in the node list, so this must receive the same vector as
// Nodi. With nodes A, B, C, a link from C to A becomes 2, 0 and its label.
std::vector<CollegamentoDocumento> Collegamenti(const std::vector<Collegamento>& lista,
                                                const std::vector<Object*>& nodi) {
    std::vector<CollegamentoDocumento> scritti;
    auto posizione = [&nodi](const Object* o) {
        const auto it = std::find(nodi.begin(), nodi.end(), o);
        return it == nodi.end() ? -1 : static_cast<int>(it - nodi.begin());
    };
    for (const Collegamento& c : lista) {
        const int a = posizione(c.Nodo1);
        const int b = posizione(c.Nodo2);
        // A link whose node is going away this frame goes with it.
        if (a >= 0 && b >= 0)
            scritti.push_back({a, b, TestoEtichetta(EtichettaDi(c))});
    }
    return scritti;
}

} // namespace

// The order is that of the container's children. Nodes waiting to be destroyed are left out, so a
// node deleted this frame is neither saved nor counted as an end of a link.
std::vector<Object*> GestoreMappeConcettuali::NodiInOrdine() const {
    std::vector<Object*> nodi;
    for (std::size_t i = 0; ListaNodiTransform && i < ListaNodiTransform->child_count(); ++i) {
        Object* o = ListaNodiTransform->child(i);
        if (o && !o->destroy_pending() && o->get<Nodo>())
            nodi.push_back(o);
    }
    return nodi;
}

std::string GestoreMappeConcettuali::scriviMappa() const {
    const std::vector<Object*> nodi = NodiInOrdine();
    const IntestazioneMappa m{ui::TestoCampo(argomentoMappa), orientamento, stileFoglio, stileNodo,
                              coloreCollegamenti};
    return ScriviMappa(m, Nodi(nodi), Collegamenti(ListaCollegamenti, nodi));
}

// Covers nodes and links only. Topic, orientation, styles and link colour are not passed in, so
// MappaModificata cannot see a change to them through this text.
std::string GestoreMappeConcettuali::CodaNodiCollegamenti() const {
    const std::vector<Object*> nodi = NodiInOrdine();
    return mappe::CodaNodiCollegamenti(Nodi(nodi), Collegamenti(ListaCollegamenti, nodi));
}

bool GestoreMappeConcettuali::MappaModificata() const {
    return MappaCambiata(txtModificaMappa, CodaNodiCollegamenti());
}

// The styles and link colour are set before anything is created, because CreaCollegamento reads
// stileNodo and coloreCollegamenti. Nodes come before links, which refer to them by position.
void GestoreMappeConcettuali::ApriMappaSelezionata(const Mappa& mappa) {
    MappaLetta letta = LeggiMappa(mappa.mappa, mappe_layout::ScelteMappa());
    for (const std::string& scarto : letta.scarti)
        Sessione::Diagnostica("Concept map " + mappa.id + ": " + scarto);

    stileFoglio = letta.stileFoglio;
    if (InputField* f = ui::Campo(argomentoMappa))
        f->set_text_without_notify(letta.argomento);
    ui::ScriviTestoSemplice(TitoloMappa, letta.argomento);
    // Keeps the stored text exactly as it arrived, as the reference that MappaModificata compares
    // against.
    txtModificaMappa = mappa.mappa;
    orientamento = letta.orientamento;
    stileNodo = letta.stileNodo;
    coloreCollegamenti = letta.coloreCollegamenti;
    EntraNellEditor();
    ui::Mostra(ScenaMenu, false);
    if (CameraSave)
        CameraSave->transform().rotation = {};

    // Every node read takes a slot here, even if its creation gave null. Dropping a null would
    // shift the later positions and attach links to the wrong nodes.
    std::vector<Object*> creati;
    for (const NodoLetto& n : letta.nodi)
        creati.push_back(CreaNodo(n.centro, n.colore, n.testo, n.dimensione));
    for (const CollegamentoDocumento& c : letta.collegamenti) {
        // The stored positions index creati directly, so they must lie within letta.nodi. A link
        // with a null end is skipped.
        Object* a = creati[static_cast<std::size_t>(c.primo)];
        Object* b = creati[static_cast<std::size_t>(c.secondo)];
        if (a && b)
            CreaCollegamento(a, b, c.etichetta);
    }
}

} // namespace nubio
