// The concept-map editor's canvas: the camera set-up, the per-frame routing of pointer input between the
// view, the tool modes and the element menu, the selection, creating and deleting nodes.

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"
#include "teachertools/mappe/gestore_mappe_concettuali.h"
#include "teachertools/mappe/nodo.h"
#include "teachertools/mappe/ridimensiona_nodo.h"

namespace nubio {

using namespace mappe;

Camera* GestoreMappeConcettuali::Telecamera() const {
    return MainCamera ? MainCamera->get<Camera>() : nullptr;
}

Animation* GestoreMappeConcettuali::Clip(Object* o) const {
    return o ? o->get<Animation>() : nullptr;
}

// Converts a screen position to a point on the sheet as the camera now shows it. Without a camera
// the screen position comes back unchanged.
Vec2 GestoreMappeConcettuali::PuntoFoglio(Vec2 schermo) const {
    if (Camera* c = Telecamera())
        return c->screen_to_world(schermo, engine().screen_size()).xy();
    return schermo;
}

// While PopUpMenu is shown, pinching, the wheel and the creation of nodes are all held back.
bool GestoreMappeConcettuali::InterazioneNodiBloccata() const {
    return ui::Mostrato(PopUpMenu);
}

// Tests a screen position against an interface object, after converting it to canvas units. A
// missing or inactive object is not hit. The round test takes half the shorter side as its radius,
// so an object of 120 by 80 responds within 40 of its centre.
bool GestoreMappeConcettuali::SuOggettoUi(const Object* o, Vec2 schermo, bool cerchio) const {
    if (!o || !o->active_in_hierarchy())
        return false;
    const Rect r = o->world_rect();
    const Vec2 p = engine().screen_to_canvas(schermo);
    if (!cerchio)
        return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
    const Vec2 centro{r.x + r.w / 2, r.y + r.h / 2};
    return (p - centro).length() <= std::min(r.w, r.h) / 2;
}

bool GestoreMappeConcettuali::SuMenu(Vec2 schermo) const {
    return SuOggettoUi(MenuElementi, schermo, true);
}

bool GestoreMappeConcettuali::SuBarra(Vec2 schermo) const {
    return SuOggettoUi(TopBar, schermo, false);
}

// One list serves both the hit test in SuPulsantiMenu and the check of the selected object in
// AggiornaCanvas, so the two agree on what counts as a menu button.
std::array<Object*, 4> GestoreMappeConcettuali::PulsantiMenu() const {
    return {MenuElementi, ButtonToolsNodo, ButtonToolsCollegamento, ButtonModificaTestoCollegamenti};
}

bool GestoreMappeConcettuali::SuPulsantiMenu(Vec2 schermo) const {
    for (const Object* b : PulsantiMenu())
        if (SuOggettoUi(b, schermo, true))
            return true;
    return false;
}

// True when the position lies outside the top bar and outside all four menu buttons.
bool GestoreMappeConcettuali::CheckButtonClick(Vec2 schermo) const {
    return !SuBarra(schermo) && !SuPulsantiMenu(schermo);
}

void GestoreMappeConcettuali::DecreasePosizione() {
    --posizioneZ;
}

void GestoreMappeConcettuali::DisattivaPan() {
    panCameraAttivo = false;
    // PanCamera shows this frame during a drag and hides it at the release. With panning off it no
    // longer runs, so the frame is hidden here.
    ui::Mostra(LimitiFoglio, false);
}

void GestoreMappeConcettuali::AttivaPan() {
    panCameraAttivo = true;
}

int GestoreMappeConcettuali::NumeroNodi() const {
    // A node destroyed in this frame may still be among the children, which is why DestroyNodo
    // waits for the frame's end before it counts.
    return ListaNodiTransform ? static_cast<int>(ListaNodiTransform->child_count()) : 0;
}

int GestoreMappeConcettuali::NumeroCollegamenti() const {
    return ListaCollegamentiTransform ? static_cast<int>(ListaCollegamentiTransform->child_count()) : 0;
}

// ---------------------------------------------------------------------------------------------------
// Camera set-up

void GestoreMappeConcettuali::InitializeCamera() {
    const Vec2 schermo = engine().screen_size();
    // A screen of 1920 by 1080 gives about 1.78, and the same value stands in when the height is
    // 0, which avoids the division.
    const float aspetto = schermo.y > 0 ? schermo.x / schermo.y : 1.78f;
    // The set-up comes back as optional values. Those that are absent leave the present position,
    // size or limit as it is.
    const AssettoCamera a = mappe::InitializeCamera(orientamento, aspetto);
    for (Object* o : {FoglioA4, LimitiFoglio})
        if (o)
            o->transform().rotation.z = a.rotazioneFoglio;
    Camera* c = Telecamera();
    if (c && a.posizione)
        MainCamera->transform().position = *a.posizione;
    if (c && a.dimensione)
        c->orthographic_size = *a.dimensione;
    if (a.limitiVerticali)
        limitCameraMove = *a.limitiVerticali;
    if (a.limitiOrizzontali)
        limitCameraMoveOrizzontale = *a.limitiOrizzontali;
    if (a.limiteSuperiore)
        limiteSuperiore = *a.limiteSuperiore;
    if (c)
        minSize = c->orthographic_size;
    panCameraAttivo = true;
}

// ---------------------------------------------------------------------------------------------------
// The per-frame update

void GestoreMappeConcettuali::update(double) {
    // Runs on each update and before the escape key is handled, so that WaitChiudi knows which
    // popup was opened last.
    SeguiPopup();
    // The docked text field follows the selected node's text-editing panel.
    Nodo* selezionato = ElementoSelezionato ? ElementoSelezionato->get<Nodo>() : nullptr;
    // The panel's visibility is derived from the selected node on each update and changed only
    // when it differs. With no selection it is hidden.
    const bool scrive = selezionato && selezionato->animazioneGestioneModificaTestoAttivo;
    if (ui::Mostrato(PannelloTestoNodo) != scrive)
        ui::Mostra(PannelloTestoNodo, scrive);
    // The canvas handles the escape key itself, so returning here keeps one press from being acted
    // on twice.
    if (ui::Mostrato(ScenaModificaMappa)) {
        AggiornaCanvas();
        return;
    }
    if (engine().input().escape_pressed()) {
        // An open popup takes the escape press first. Going back is considered only when none is
        // open, and then only if the button is shown and input is allowed.
        if (PopupAperto())
            start_sequence(WaitChiudi());
        else if (ui::Mostrato(ButtonIndietro) && InputAttivo())
            CambiaScenaIndietro();
    }
}

// Routes one frame of input in a fixed order: a two-finger pinch takes the whole frame, otherwise
// panning comes first, then the menu and node tools, the escape key and the wheel. Panning
// precedes the tools because it resets or sets annullaTools, which they read.
void GestoreMappeConcettuali::AggiornaCanvas() {
    Input& in = engine().input();
    // The destructor runs at each way out, the early returns included. It records whether the
    // interface had a selection as the frame ended, and PanCamera reads that at the next press.
    struct Ricorda {
        GestoreMappeConcettuali& g;
        ~Ricorda() { g.selezioneUiPrima_ = g.engine().events().selected() != nullptr; }
    } ricorda{*this};
    Camera* camera = Telecamera();
    // Touches of this frame, those that ended in it included (the held mouse counts as one).
    const std::vector<Touch> tocchi = in.touches();
    if (tocchi.size() == 2) {
        if (InterazioneNodiBloccata())
            return;
        if (ElementoSelezionato && !engine().events().selected())
            DeselezionaElemento();
        // Each touch's position a frame ago: where it is less its movement since then.
        const Touch& a = tocchi[0];
        const Touch& b = tocchi[1];
        const float d1 = (a.position - b.position).length();
        // The first frame of a pinch only records the distance. Zooming starts with the second,
        // when there is a distance of this same pinch to compare with.
        if (pinchAttivo_ && camera)
            camera->orthographic_size =
                ZoomPinch(camera->orthographic_size, d1, distanzaPinch_, minSize, maxSize);
        distanzaPinch_ = d1;
        pinchAttivo_ = true;
        // When one finger lifts, the drag's origin moves to the finger that stays, so panning
        // continues from there without a jump. If both lift in the same frame, the second is
        // taken.
        const Touch* resta = a.phase == TouchPhase::Ended ? &b : b.phase == TouchPhase::Ended ? &a : nullptr;
        if (resta) {
            const Vec2 p = PuntoFoglio(resta->position);
            dragOrigin = {p.x, p.y, 0};
            dragAnnullaTools = resta->position;
            pressioneSulFoglio_ = true;
        }
        return;
    }
    // Any number of touches other than two ends the pinch, so the next one records a fresh
    // distance.
    pinchAttivo_ = false;

    // If panning is off or input is locked, a release still has to hide the frame and end the
    // press, since PanCamera does not run to do it.
    if (panCameraAttivo && InputAttivo())
        PanCamera();
    else if (in.pointer_up()) {
        ui::Mostra(LimitiFoglio, false);
        pressioneSulFoglio_ = false;
    }

    const bool popupAperto = PopupAperto();
    if (!popupAperto && !InterazioneNodiBloccata()) {
        Object* sel = engine().events().selected();
        const auto pulsanti = PulsantiMenu();
        // The press is checked in two ways, by the object the interface has selected and below by
        // the pointer's position. Either is enough to leave it to the menu button.
        const bool suMenu = sel && std::find(pulsanti.begin(), pulsanti.end(), sel) != pulsanti.end();
        const bool veloAcceso = ScurisciSfondoModificaMappa && ScurisciSfondoModificaMappa->attiva;
        if (in.pointer_down() && veloAcceso && InputAttivo() && !suMenu &&
            !SuPulsantiMenu(in.pointer_position())) {
            // Running sequences are stopped before the menu's own is started; in the other order
            // the new one would be stopped too.
            stop_all_sequences();
            Clic();
            start_sequence(InitMenuElementi(), "Menu");
        } else if (in.pointer_down() && modalitàCreaNodo() && !annullaTools) {
            // The press is kept in screen units and compared with the release below. Moving the
            // camera in between therefore does not alter it.
            offsetCreaNodo = in.pointer_position();
        } else if (in.pointer_up() && modalitàCreaNodo()) {
            const Vec2 r = in.pointer_position();
            // CentroNuovoNodo gets the press, the release, whether the release is over the menu or
            // the bar, and the sheet's upper limit. An empty result creates no node.
            if (auto centro = CentroNuovoNodo(offsetCreaNodo, r, SuMenu(r) || SuBarra(r), PuntoFoglio(r),
                                              limiteSuperiore))
                CreaNodo(*centro);
        }
    }

    if (in.escape_pressed()) {
        if (PopupAperto())
            start_sequence(WaitChiudi());
        else if (ButtonIndietro && ButtonIndietro->active_self() && InputAttivo())
            CambiaScenaIndietro();
    }

    // The wheel is read last and works with an unselected canvas too, but not while PopUpMenu is
    // shown or without a camera.
    const float rotella = in.wheel().y;
    if (rotella != 0 && !InterazioneNodiBloccata() && camera)
        camera->orthographic_size = ZoomRotella(camera->orthographic_size, rotella * kMovimentoPerScatto,
                                                minSize, maxSize, zoomSpeed);
}

// Follows a single touch through its phases: the press fixes the origin and may deselect, the
// movement shifts the camera, and the release hides the limits' frame.
void GestoreMappeConcettuali::PanCamera() {
    // One finger (or the mouse): the finger left of a pinch drags on from where it is.
    const std::vector<Touch>& tocchi = engine().input().touches();
    if (tocchi.size() != 1)
        return;
    const Touch& t = tocchi.front();
    if (t.phase == TouchPhase::Began) {
        // A press on the interface (a button, a field) drags nothing.
        pressioneSulFoglio_ = !engine().events().raycast(engine().screen_to_canvas(t.position));
        // Two origins are kept: the point on the sheet, from which the camera's shift is worked
        // out, and the screen position, against which the length of the movement is measured.
        const Vec2 p = PuntoFoglio(t.position);
        dragOrigin = {p.x, p.y, 0};
        dragAnnullaTools = t.position;
        annullaTools = false;
        // A press on the selected node's own tools (its ring, palette, handle) keeps it selected.
        const Collider* sotto = Physics::raycast_screen(engine(), t.position);
        const bool suiSuoiStrumenti = ElementoSelezionato && sotto &&
                                      (sotto->object() == ElementoSelezionato ||
                                       sotto->object()->is_descendant_of(ElementoSelezionato));
        // The interface's selection as it stood before this press (the press itself may have cleared it).
        const bool uiSelezionata = engine().events().selected() || selezioneUiPrima_;
        // The selection is dropped only for a press on the sheet itself, away from the node's own
        // tools, and with no interface selection now or at the end of the last frame. A press that
        // merely leaves a field therefore keeps the node selected.
        if (ElementoSelezionato && !uiSelezionata && pressioneSulFoglio_ && !suiSuoiStrumenti)
            DeselezionaElemento();
    } else if (t.phase != TouchPhase::Ended && pressioneSulFoglio_) {
        // Measured in screen units, so the threshold does not depend on the zoom. A smaller
        // movement still counts as a tap, and only a larger one cancels the active tool or shows
        // the limits.
        const float spostamento = (t.position - dragAnnullaTools).length();
        if (ModalitàStrumento() && spostamento > kSogliaTocco)
            annullaTools = true;
        if (LimitiFoglio && !LimitiFoglio->active_self() && spostamento > kSogliaTocco)
            LimitiFoglio->set_active(true);
        // Read again on each frame, because the camera may have moved since the last one and the
        // same finger position then means another point of the sheet.
        const Vec2 sotto = PuntoFoglio(t.position);
        MainCamera->transform().position =
            PosizionePan(orientamento == kOrizzontale, dragOrigin, sotto, MainCamera->transform().position,
                         limitCameraMove, limitCameraMoveOrizzontale);
    } else if (t.phase == TouchPhase::Ended) {
        ui::Mostra(LimitiFoglio, false);
        pressioneSulFoglio_ = false;
    }
}

// ---------------------------------------------------------------------------------------------------
// Nodes

namespace {

// The part shared by both CreaNodo overloads: it clones the template and gives the node and its
// resize handle their link back to the manager. Returns null without counting a node when the
// template or the container is missing. The callers set the position and activate the node last.
Object* NuovoNodo(Engine& engine, Object* modello, Object* contenitore, GestoreMappeConcettuali* g) {
    if (!modello || !contenitore)
        return nullptr;
    Object* nodo = engine.instantiate(*modello, contenitore);
    // Numbered in creation order, so a flow can name each node.
    nodo->set_name("Nodo" + std::to_string(++g->nodiCreati));
    if (Nodo* n = nodo->get<Nodo>())
        n->gestoreMappeConcettuali = g;
    // The handle is found by its place, child 6, so the order of the template's children matters.
    if (Object* maniglia = nodo->child(6))
        if (RidimensionaNodo* r = maniglia->get<RidimensionaNodo>())
            r->gestoreMappeConcettuali = g;
    return nodo;
}

} // namespace

// Creates a node of the standard size centred on punto. The position is the top left corner with y
// pointing up: at (0, 0) a size of 200 by 100 would give (-100, 50).
Object* GestoreMappeConcettuali::CreaNodo(Vec2 punto) {
    Clic();
    Object* nodo = NuovoNodo(engine(), modelloNodo, ListaNodiTransform, this);
    if (!nodo)
        return nullptr;
    nodo->transform().position = {punto.x - kDimensioneNodo.x / 2, punto.y + kDimensioneNodo.y / 2, 0};
    nodo->set_active(true);
    return nodo;
}

Object* GestoreMappeConcettuali::CreaNodo(Vec2 punto, Color colore, const std::string& testo,
                                          Vec2 dimensione) {
    Object* nodo = NuovoNodo(engine(), modelloNodo, ListaNodiTransform, this);
    if (!nodo)
        return nullptr;
    // The corner is worked out from the size given here and not from kDimensioneNodo, so a node
    // with a size of its own is also centred on punto.
    const Vec2 angolo = AngoloDaCentro(punto, dimensione);
    nodo->transform().position = {angolo.x, angolo.y, 0};
    if (Nodo* n = nodo->get<Nodo>()) {
        n->ImpostaColore(colore);
        n->ImpostaTesto(TestoDigitato(testo));
        n->ImpostaDimensione(dimensione);
    }
    nodo->set_active(true);
    return nodo;
}

// Does nothing when no node is selected. The field loses focus before the node is deselected, and
// the pointer is cleared last because the steps before still work on the node.
void GestoreMappeConcettuali::DeselezionaElemento() {
    Object* nodo = ElementoSelezionato;
    if (!nodo)
        return;
    AggiornaPosizioneCollegamenti(CollegamentiDi(nodo));
    if (Nodo* n = nodo->get<Nodo>()) {
        if (InputField* f = ui::Campo(campoTestoNodo); f && f->focused())
            f->unfocus();
        n->DeselezionaNodo();
    }
    ElementoSelezionato = nullptr;
}

// Removes a node together with the links attached to it, then resets the menu if it was the last
// one.
Task GestoreMappeConcettuali::DestroyNodo(Object* nodo) {
    Clic();
    // Entries are erased from ListaCollegamenti inside the loop, so CollegamentiDi has to return a
    // list of its own and not a view of that one.
    for (const Collegamento& c : CollegamentiDi(nodo)) {
        // The label being edited may belong to a link that is about to go. Its pointer is cleared
        // and the editing panel hidden before the object is destroyed.
        if (etichettaInModifica == c.oggettoCollegamento) {
            etichettaInModifica = nullptr;
            ui::Mostra(ModificaEtichetta, false);
        }
        engine().destroy(c.oggettoCollegamento);
        std::erase(ListaCollegamenti, c);
    }
    if (ElementoSelezionato == nodo)
        ElementoSelezionato = nullptr;
    // A choice that began with this node is dropped, so nothing goes on referring to it after it
    // is destroyed.
    if (scelta.nodo1 == nodo)
        AzzeraScelta();
    engine().destroy(nodo);
    // The node leaves its container only later. For the last node the count could still be 1
    // before this wait, and the branch below would be missed.
    co_await wait_end_of_frame();
    if (NumeroNodi() == 0) {
        NascondiBarra();
        // Input stays locked for the 0.15 seconds given to the menu's closing clip, so a press
        // cannot reach the menu halfway through.
        BloccaInput(true);
        statoMenu = Transizione(statoMenu, EventoMenu::UltimoNodoEliminato, 0, NumeroCollegamenti()).stato;
        ChiudiClip(MenuElementi, "AnimazioneMenu");
        co_await wait_seconds(0.15);
        BloccaInput(false);
    }
}

} // namespace nubio
