// The concept-map screen: finding and wiring its objects, the menu, the new-map form, the style panel, the
// way into the editor and back, the popups.

#include "teachertools/mappe/gestore_mappe_concettuali.h"

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "engine/world/sprite.h"
#include "shell/esercizio/pannelli.h"
#include "shell/sessione/caricamento.h"
#include "shell/sessione/toast.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"
#include "teachertools/mappe/nodo.h"
#include "teachertools/menu_materie.h"

namespace nubio {

using namespace mappe;

namespace {

// Camera background while the editor is shown; ApriScenaMenu puts white back.
const Color kGrigioEditor{0.8f, 0.8f, 0.8f, 1};

// Back to a dropdown's first option (a change of it runs its handlers).
void PrimaOpzione(Object* scelta) {
    // A dropdown already at 0 is left alone, so its handlers do not run and whatever they last set
    // up stays as it is.
    if (ui::IndiceScelta(scelta) != 0)
        ui::ScegliIndice(scelta, 0);
}

Image* ImmagineDi(Object* o) {
    return o ? o->get<Image>() : nullptr;
}

} // namespace

// Searches by name below the controller's parent, so objects beside the controller are found too.
// A name that is not found leaves a null pointer, which the code using these members has to allow
// for.
void GestoreMappeConcettuali::TrovaOggetti() {
    Object* root = object()->parent();
    auto trova = [root](std::string_view nome) { return root ? root->find_descendant(nome) : nullptr; };
    ScenaMenu = trova("ScenaMenu");
    ScenaNuovaMappa = trova("ScenaNuovaMappa");
    ScenaStile = trova("ScenaStile");
    ScenaModificaMappa = trova("ScenaModificaMappa");
    TopBar = trova("TopBar");
    TitoloMappa = trova("TitoloMappa");
    ButtonIndietro = trova("ButtonIndietro");
    BarraIndietro = trova("BarraIndietro");
    // Looked up as a child of Canvas and not by a search of the whole screen, so an object named
    // "Sfondo" elsewhere is not taken by mistake.
    if (Object* canvas = trova("Canvas"))
        SfondoPagina = canvas->find_child("Sfondo");
    ButtonCreaMappa = trova("ButtonCreaMappa");
    dropdownScuolaMenu = trova("dropdownScuolaMenu");
    dropdownMateriaMenu = trova("dropdownMateriaMenu");
    dropdownScuolaCrea = trova("dropdownScuolaCrea");
    dropdownMateriaCrea = trova("dropdownMateriaCrea");
    argomentoMappa = trova("argomentoMappa");
    buttonAvanti = trova("buttonAvanti");
    dropdownOrientamento = trova("dropdownOrientamento");
    dropdownStileFoglio = trova("dropdownStileFoglio");
    dropdownStileNodo = trova("dropdownStileNodo");
    dropdownColoreCollegamenti = trova("dropdownColoreCollegamenti");
    OrientamentoOrizzontaleAnteprima = trova("OrientamentoOrizzontaleAnteprima");
    OrientamentoVerticaleAnteprima = trova("OrientamentoVerticaleAnteprima");
    ButtonInizia = trova("ButtonInizia");
    buttonIndietroEditor = trova("buttonIndietroEditor");
    PopUpNotifica = trova("PopUpNotifica");
    Toast = trova("Toast");
    Caricamento = trova("Caricamento");
    if (Object* velo = trova("ScurisciSfondoUI"))
        ScurisciSfondoUI = velo->get<Scurisci>();
    MainCamera = trova("MainCamera");
    FoglioA4 = trova("FoglioA4");
    ListaNodiTransform = trova("ListaNodiTransform");
    ListaCollegamentiTransform = trova("ListaCollegamentiTransform");
    LimitiFoglio = trova("LimitiFoglio");
    modelloNodo = trova("ModelloNodo");
    modelloCollegamento = trova("ModelloCollegamento");
    MenuElementi = trova("MenuElementi");
    BottoniElementi = trova("BottoniElementi");
    ButtonToolsNodo = trova("ButtonToolsNodo");
    ButtonToolsCollegamento = trova("ButtonToolsCollegamento");
    ButtonModificaTestoCollegamenti = trova("ButtonModificaTestoCollegamenti");
    AnimazionePannelloAI = trova("PannelloAI");
    if (Object* velo = trova("ScurisciSfondoModificaMappa"))
        ScurisciSfondoModificaMappa = velo->get<Scurisci>();
    MessaggioSuggerimento = trova("MessaggioSuggerimento");
    MessaggioErrore = trova("MessaggioErrore");
    Bottombar = trova("Bottombar");
    Suggerimenti = trova("Suggerimenti");
    PannelloTestoNodo = trova("PannelloTestoNodo");
    campoTestoNodo = trova("campoTestoNodo");
    ModificaEtichetta = trova("ModificaEtichetta");
    campoEtichetta = trova("campoEtichetta");
    buttonStampa = trova("buttonStampa");
    PopUpMenu = trova("PopUpMenu");
    CameraSave = trova("CameraSave");
    SitobarOrizzontale = trova("SitobarOrizzontale");
    SitobarVerticale = trova("SitobarVerticale");
}

// The objects must be found before anything is wired, because the wiring reads the pointers
// TrovaOggetti fills in. The background starts white, as ApriScenaMenu sets it on each return to
// the menu.
void GestoreMappeConcettuali::start() {
    TrovaOggetti();
    CollegaSchermate();
    CollegaEditor();
    CollegaStampa();
    CollegaArchivio();
    if (Camera* c = Telecamera())
        c->background = {1, 1, 1, 1};
}

// The link list and the selection hold plain pointers to scene objects and own none of them, so
// they are dropped here without destroying anything.
void GestoreMappeConcettuali::on_destroy() {
    ListaCollegamenti.clear();
    ElementoSelezionato = nullptr;
}

// Connects the controls of the menu, the form and the style panel to their methods. It belongs in
// start, once: a second run would add the value handlers again and each change would then run them
// twice.
void GestoreMappeConcettuali::CollegaSchermate() {
    ui::SuTocco(ButtonCreaMappa, "ButtonCreaMappa", [this] { start_sequence(ClickButtonCreaMappa()); });
    ui::SuTocco(buttonAvanti, "buttonAvanti", [this] { ClickButtonAvanti(); });
    ui::SuTocco(ButtonInizia, "ButtonInizia", [this] {
        // The flag is on while the suggestions are being fetched, so a second tap in that time
        // does not start another request and enter the editor twice.
        if (!suggerimentiInCorso)
            start_sequence(NuovaMappaScaricaSuggerimenti(), "Inizia");
    });
    ui::SuTocco(ButtonIndietro, "ButtonIndietro", [this] { CambiaScenaIndietro(); });
    ui::SuTocco(buttonIndietroEditor, "buttonIndietroEditor", [this] { CambiaScenaIndietro(); });
    if (PopUpNotifica)
        ui::SuTocco(PopUpNotifica->find_descendant("Chiudi"), "PopUpNotifica/Chiudi",
                    [this] { start_sequence(WaitChiudi()); });
    // The topic is filtered at each change and trimmed only when editing ends; trimming while
    // typing would take away the space before the next word.
    if (InputField* f = ui::Campo(argomentoMappa)) {
        f->on_value_changed.add([this](const std::string& t) { OnValueChangedInputFieldArgomentoMappa(t); });
        f->on_end_edit.add([this](const std::string& t) { OnEndEditInputFieldArgomentoMappa(t); });
    }
    // The subjects depend on the school, so a change of school refills the subject list of the
    // same screen; the menu and the form each have their own pair.
    if (Dropdown* d = ui::Scelta(dropdownScuolaMenu))
        d->on_value_changed.add([this](int) { SetMateriaMenu(); });
    if (Dropdown* d = ui::Scelta(dropdownScuolaCrea))
        d->on_value_changed.add([this](int) { SetMateriaCrea(); });
    if (Dropdown* d = ui::Scelta(dropdownOrientamento))
        d->on_value_changed.add([this](int) { SetOrientamentoAnteprima(); });
    if (Dropdown* d = ui::Scelta(dropdownStileFoglio))
        d->on_value_changed.add([this](int) { SetStileFoglio(); });
    if (Dropdown* d = ui::Scelta(dropdownStileNodo))
        d->on_value_changed.add([this](int) { SetStileNodi(); });
    if (Dropdown* d = ui::Scelta(dropdownColoreCollegamenti))
        d->on_value_changed.add([this](int) { SetColoreCollegamenti(); });
}

void GestoreMappeConcettuali::Clic() {
    ui::Suona(object());
}

bool GestoreMappeConcettuali::InputAttivo() const {
    return !engine().events().input_blocked();
}

void GestoreMappeConcettuali::BloccaInput(bool bloccato) {
    engine().events().set_input_blocked(bloccato);
}

void GestoreMappeConcettuali::MostraToast(const std::string& testo) {
    // The prefix reaches the free function, which the member of the same name hides here. Without
    // a Toast object it is handed a null animation.
    nubio::MostraToast(Toast ? Toast->get<Animation>() : nullptr, testo);
}

// ---------------------------------------------------------------------------------------------------
// Menu, form and style panel

void GestoreMappeConcettuali::SetMateriaMenu() {
    materie::RiempiMaterie(dropdownMateriaMenu, ui::IndiceScelta(dropdownScuolaMenu));
}

void GestoreMappeConcettuali::SetMateriaCrea() {
    materie::RiempiMaterie(dropdownMateriaCrea, ui::IndiceScelta(dropdownScuolaCrea));
}

// Input is blocked during the short wait so that a second tap cannot start the sequence again. The
// block is set by hand, so each path through such a sequence has to lift it.
Task GestoreMappeConcettuali::ClickButtonCreaMappa() {
    BloccaInput(true);
    Clic();
    co_await wait_seconds(ui::kAttesaBreve);
    BloccaInput(false);
    ApriScenaNuovaMappa();
}

void GestoreMappeConcettuali::ApriScenaNuovaMappa() {
    // The school goes first, because its change refills the subject list through SetMateriaCrea.
    // If the school was already at 0 no refill happens, so the subject is put back to 0 separately
    // below.
    PrimaOpzione(dropdownScuolaCrea);
    if (Dropdown* d = ui::Scelta(dropdownMateriaCrea)) {
        // Set without running handlers, then the caption is refreshed so that it shows the new
        // choice.
        d->set_value_without_notify(0);
        d->refresh_shown_value();
    }
    if (InputField* f = ui::Campo(argomentoMappa))
        f->set_text_without_notify("");
    ui::Mostra(ScenaMenu, false);
    // The menu's preview is reset while the menu is hidden, so coming back to it shows the prompt
    // and not the map selected earlier.
    MostraPromptSelezione();
    ui::Mostra(ScenaNuovaMappa, true);
}

void GestoreMappeConcettuali::OnValueChangedInputFieldArgomentoMappa(const std::string& testo) {
    const std::string pulito = ArgomentoDigitato(testo);
    // Writing back only a text that the filter changed also ends the repetition if set_text runs
    // this handler again: the second time the filtered text should equal its input.
    if (pulito != testo)
        if (InputField* f = ui::Campo(argomentoMappa))
            f->set_text(pulito);
}

void GestoreMappeConcettuali::OnEndEditInputFieldArgomentoMappa(const std::string& testo) {
    const std::string rifinito = Rifinito(testo);
    // Written without notification, so the trimmed text does not go through the typing handler
    // again.
    if (rifinito != testo)
        if (InputField* f = ui::Campo(argomentoMappa))
            f->set_text_without_notify(rifinito);
}

void GestoreMappeConcettuali::ClickButtonAvanti() {
    Clic();
    // ControlloArgomento gives a message when the topic cannot be used; the form then stays open
    // with its contents and only the toast appears.
    if (auto toast = ControlloArgomento(ui::TestoCampo(argomentoMappa))) {
        MostraToast(std::string(*toast));
        return;
    }
    ApriScenaStile();
}

void GestoreMappeConcettuali::ApriScenaStile() {
    // Each dropdown that really changes updates the preview through its own handler. Because the
    // reset happens at every opening, going back to the form and forward again loses the style
    // choices.
    for (Object* scelta :
         {dropdownOrientamento, dropdownStileFoglio, dropdownStileNodo, dropdownColoreCollegamenti})
        PrimaOpzione(scelta);
    ui::Mostra(ScenaNuovaMappa, false);
    ui::Mostra(ScenaStile, true);
}

void GestoreMappeConcettuali::SetOrientamentoAnteprima() {
    // Index 0 counts as horizontal and any other as vertical, so exactly one of the two previews
    // is shown.
    const bool orizzontale = ui::IndiceScelta(dropdownOrientamento) == 0;
    ui::Mostra(OrientamentoOrizzontaleAnteprima, orizzontale);
    ui::Mostra(OrientamentoVerticaleAnteprima, !orizzontale);
}

void GestoreMappeConcettuali::SetStileFoglio() {
    // The option's caption is the last part of the image name, so renaming an option in the
    // dropdown also requires an image of that name.
    const std::string immagine = std::string(kCartellaAnteprime) + ui::TestoScelta(dropdownStileFoglio);
    // The hidden preview is updated too, so switching the orientation afterwards shows the same
    // sheet style.
    for (Object* a : {OrientamentoOrizzontaleAnteprima, OrientamentoVerticaleAnteprima})
        if (Image* i = ImmagineDi(a ? a->find_child("Foglio") : nullptr))
            i->sprite = immagine;
}

void GestoreMappeConcettuali::SetStileNodi() {
    const std::string immagine = std::string(kCartellaAnteprime) + ui::TestoScelta(dropdownStileNodo);
    for (Object* a : {OrientamentoOrizzontaleAnteprima, OrientamentoVerticaleAnteprima}) {
        Object* elementi = a ? a->find_child("Elementi") : nullptr;
        // In "Elementi" child 0 is the link, coloured by SetColoreCollegamenti, and children 1 and
        // 2 are the nodes. Reordering them in the layout would put the images on the wrong
        // elements.
        for (int i : {1, 2})
            if (Image* n = ImmagineDi(ui::Figlio(elementi, i)))
                n->sprite = immagine;
    }
}

void GestoreMappeConcettuali::SetColoreCollegamenti() {
    // An index without a colour gives no value, and both the stored colour and the previews then
    // stay as they were.
    const auto colore = ColoreCollegamenti(ui::IndiceScelta(dropdownColoreCollegamenti));
    if (!colore)
        return;
    coloreCollegamenti = *colore;
    for (Object* a : {OrientamentoOrizzontaleAnteprima, OrientamentoVerticaleAnteprima})
        if (Image* l = ImmagineDi(ui::Figlio(a ? a->find_child("Elementi") : nullptr, 0)))
            l->color = *colore;
}

// Opens the editor on a new map. The form's hidden fields are still read after the wait, since
// input is blocked and nobody can alter them meanwhile.
Task GestoreMappeConcettuali::Inizia() {
    BloccaInput(true);
    Clic();
    co_await wait_seconds(ui::kAttesaBreve);
    ui::Mostra(ScenaStile, false);
    ui::ScriviTesto(TitoloMappa, ui::TestoCampo(argomentoMappa));
    // Orientation and sheet style must be stored before EntraNellEditor, which picks the sheet's
    // image from one and frames the camera by the other. The link colour is not read here, as
    // SetColoreCollegamenti stores it when it changes.
    orientamento = ui::TestoScelta(dropdownOrientamento);
    stileFoglio = ui::TestoScelta(dropdownStileFoglio);
    stileNodo = ui::TestoScelta(dropdownStileNodo);
    EntraNellEditor();
    // A new map has no stored record and no text last opened or saved. Values left from a map
    // edited earlier would make it pass for that one, so both are cleared.
    mappaInModifica.reset();
    ImpostaListenerSalva(false);
    txtModificaMappa.clear();
    BloccaInput(false);
}

// Relies on stileFoglio and orientamento being set already, by the form or by the stored map that
// is being opened.
void GestoreMappeConcettuali::EntraNellEditor() {
    if (Sprite* s = FoglioA4 ? FoglioA4->get<Sprite>() : nullptr)
        s->sprite = std::string(kCartellaImmagini) + stileFoglio;
    InitializeCamera();
    ui::Mostra(BarraIndietro, false);
    ui::Mostra(SfondoPagina, false);
    ui::Mostra(TopBar, true);
    ui::Mostra(buttonStampa, true);
    ui::Mostra(ScenaModificaMappa, true);
    ChiudiPannelloAIAdesso();
    if (Camera* c = Telecamera())
        c->background = kGrigioEditor;
}

// ---------------------------------------------------------------------------------------------------
// The suggestions panel

void GestoreMappeConcettuali::ChiudiPannelloAIAdesso() {
    // Puts the panel straight into its closed pose, without a clip or a wait. Its children count
    // by position: 0 is the veil behind the panel, 1 the panel, 2 the tab that opens it.
    Object* ai = AnimazionePannelloAI;
    if (!ai)
        return;
    if (Object* velo = ai->child(0)) {
        if (Image* i = velo->get<Image>()) {
            i->color.a = 0;
            // A transparent image can still catch touches, so clearing the alpha is not enough to
            // let them through to the sheet.
            i->raycast_target = false;
        }
        ui::Interagibile(velo, false);
    }
    if (Object* pannello = ai->child(1))
        pannello->rect().anchored_position = {-500, -20};
    if (Object* linguetta = ai->child(2)) {
        linguetta->rect().anchored_position = {55, 50};
        ui::Interagibile(linguetta, true);
    }
    // A clip still playing would move the parts again in the next frames, so it is stopped and set
    // back to its start for the next opening.
    if (Animation* a = ai->get<Animation>()) {
        a->stop();
        a->rewind();
    }
}

Task GestoreMappeConcettuali::ApriPannelloAI() {
    Clic();
    if (ElementoSelezionato)
        DeselezionaElemento();
    Object* velo = ui::Figlio(AnimazionePannelloAI, 0);
    Object* linguetta = ui::Figlio(AnimazionePannelloAI, 2);
    // From the first frame the veil catches touches meant for the canvas, but it can be pressed
    // only after the clip has ended, so the panel cannot be closed while it is still sliding in.
    // The tab is switched off for as long as the panel is open.
    ui::Interagibile(velo, false);
    if (Image* i = ImmagineDi(velo))
        i->raycast_target = true;
    ui::Interagibile(linguetta, false);
    Animation* a = Clip(AnimazionePannelloAI);
    if (a)
        a->play_forwards("PannelloAI");
    // With the panel open a drag must not move the sheet; ChiudiPannelloAI turns panning on again.
    DisattivaPan();
    if (Animation* b = Clip(linguetta))
        b->play_forwards("ButtonClick");
    // Waits for the clip's own length, or 0.3 seconds when the panel has no animation, so the veil
    // becomes usable in either case.
    co_await wait_seconds(a ? a->length("PannelloAI") : 0.3);
    ui::Interagibile(velo, true);
}

Task GestoreMappeConcettuali::ChiudiPannelloAI() {
    Object* velo = ui::Figlio(AnimazionePannelloAI, 0);
    // Switched off first, so a second tap on the veil during the slide does not start the closing
    // again.
    ui::Interagibile(velo, false);
    ui::Interagibile(ui::Figlio(AnimazionePannelloAI, 2), true);
    Animation* a = Clip(AnimazionePannelloAI);
    if (a)
        a->play_backwards("PannelloAI");
    AttivaPan();
    co_await wait_seconds(a ? a->length("PannelloAI") : 0.3);
    // Done last: until the panel is out of the way the veil goes on catching touches.
    if (Image* i = ImmagineDi(velo))
        i->raycast_target = false;
}

// ---------------------------------------------------------------------------------------------------
// Back

void GestoreMappeConcettuali::CambiaScenaIndietro() {
    // Both back buttons come here, and the screen being shown decides the step: menu to
    // "Interfaccia", form to menu, style panel to form, editor to menu. The first shown one in
    // this order wins, so the screens have to be shown one at a time.
    Clic();
    if (ui::Mostrato(ScenaMenu)) {
        start_sequence(RitornaTerapista());
    } else if (ui::Mostrato(ScenaNuovaMappa)) {
        start_sequence(ApriScenaMenu());
    } else if (ui::Mostrato(ScenaStile)) {
        start_sequence(ChiudiScenaStileApriScenaNuovaMappa());
    } else if (ui::Mostrato(ScenaModificaMappa)) {
        if (ModalitàStrumento())
            start_sequence(ClickButtonMenu(), "Menu");
        // Without nodes there is nothing to ask about, so the editor is left at once and no
        // comparison is made.
        if (NodiInOrdine().empty()) {
            start_sequence(ChiudiScenaModificaMappa());
            return;
        }
        // Compared before the selection is dropped, so the answer describes the map as it was when
        // back was pressed, whatever deselecting does to it.
        const bool cambiata = MappaModificata();
        if (ElementoSelezionato)
            DeselezionaElemento();
        if (cambiata)
            start_sequence(ApriPopUpModificaMappaIndietro());
        else
            start_sequence(ChiudiScenaModificaMappa());
    }
}

Task GestoreMappeConcettuali::RitornaTerapista() {
    Clic();
    BloccaInput(true);
    co_await wait_seconds(ui::kAttesaBreve);
    // The block is held by the engine's event system and not by this controller, so it is lifted
    // before the scene changes; left on, it could outlast this screen.
    BloccaInput(false);
    engine().load_scene("Interfaccia");
}

// Serves both the way back from the form and the end of leaving the editor. In the second case the
// form is already hidden and hiding it again changes nothing.
Task GestoreMappeConcettuali::ApriScenaMenu() {
    if (Camera* c = Telecamera())
        c->background = {1, 1, 1, 1};
    BloccaInput(true);
    co_await wait_seconds(ui::kAttesaBreve);
    ui::Mostra(ScenaNuovaMappa, false);
    ui::Mostra(ScenaMenu, true);
    BloccaInput(false);
}

// Only swaps the two panels. It does not go through ApriScenaNuovaMappa, which would empty the
// topic and reset the school and subject.
Task GestoreMappeConcettuali::ChiudiScenaStileApriScenaNuovaMappa() {
    BloccaInput(true);
    co_await wait_seconds(ui::kAttesaBreve);
    ui::Mostra(ScenaStile, false);
    ui::Mostra(ScenaNuovaMappa, true);
    BloccaInput(false);
}

Task GestoreMappeConcettuali::ChiudiScenaModificaMappa() {
    BloccaInput(true);
    co_await wait_seconds(ui::kAttesaBreve);
    LasciaEditor();
    // Input is not released here: ApriScenaMenu blocks it again, waits a second time and lifts the
    // block at its end. Awaiting it keeps this sequence running until the menu is shown.
    co_await ApriScenaMenu();
}

} // namespace nubio
