// The sequence ordering's set-up panel: wiring, the ten rows and their cards, the two counts, change and
// delete, regenerate, popups and the way back.

#include "subjects/riordina_sequenza/gestore_riordina_la_sequenza.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "shell/esercizio/contatore.h"
#include "shell/esercizio/pannelli.h"
#include "shell/platform/random.h"
#include "shell/platform/services.h"
#include "shell/widgets/comando_nascosto.h"
#include "shell/widgets/popup_gesture.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"

namespace nubio {

namespace r = riordina;

// Constructor and destructor are defined here because the header only forward-declares
// RandomGenerator, and the unique_ptr holding it needs the complete type to delete it.
GestoreRiordinaLaSequenza::GestoreRiordinaLaSequenza() = default;
GestoreRiordinaLaSequenza::~GestoreRiordinaLaSequenza() = default;

// The order matters: the generator and the object references must exist before the handlers are
// wired, and the first list comes last because it reads the input fields and draws into the rows.
void GestoreRiordinaLaSequenza::start() {
    engine().set_target_frame_rate(60);
    eventi = &engine().events();
    rng_ = new_random_generator();
    // Couplings count from 1 and the array from 0, so coupling 1 is stored at index 0 and coupling
    // 9 at index 8.
    for (int k = 1; k <= 9; ++k)
        arrayPosizioniTreno[static_cast<std::size_t>(k - 1)] = {r::PosizioneVagone(k), r::PosizioneTreno(k)};
    TrovaRiferimenti();
    Collega();
    if (treno)
        prevPosition = {treno->transform().position.x, treno->transform().position.y};
    // Both positions start equal, so no movement is pending. Without a train they keep the
    // header's off-screen default.
    newPosition = prevPosition;
    GeneraLista();
}

void GestoreRiordinaLaSequenza::on_destroy() {
    // A step stopped half way must not leave the next scene without input.
    BloccaInput(false);
}

Scurisci* GestoreRiordinaLaSequenza::Velo() const {
    return ScurisciSfondo ? ScurisciSfondo->get<Scurisci>() : nullptr;
}

// The index counts only the audio sources, not all components: with a graphic followed by sources
// A and B, index 1 gives B. The counter advances only after a successful cast, and an index past
// the last source gives null.
AudioSource* GestoreRiordinaLaSequenza::Audio(Object* o, int indice) const {
    if (!o)
        return nullptr;
    int i = 0;
    for (const auto& c : o->components())
        if (auto* a = dynamic_cast<AudioSource*>(c.get()); a && i++ == indice)
            return a;
    return nullptr;
}

// A name that is not found leaves its field null, so later code must go on accepting null objects.
void GestoreRiordinaLaSequenza::TrovaRiferimenti() {
    Object* canvas = object()->parent();
    // The train and the traffic light are direct children of the canvas's parent, outside the
    // canvas, so they are looked up from there and not through trova.
    Object* radice = canvas ? canvas->parent() : nullptr;
    auto trova = [canvas](std::string_view nome) { return canvas ? canvas->find_descendant(nome) : nullptr; };
    scenaParametri = trova("scenaParametri");
    scenaGioco = trova("scenaGioco");
    dropDownClasse = trova("dropDownClasse");
    dropdownOrdinamento = trova("dropdownOrdinamento");
    dropDownSuggerimento = trova("dropDownSuggerimento");
    valoreNumeroDiEsercizi = trova("valoreNumeroDiEsercizi");
    valoreNumeroDiItem = trova("valoreNumeroDiItem");
    // Both counters have children called "Meno" and "Più". Each is searched under its own counter,
    // since a search of the whole canvas could return the other one's button.
    Object* esercizi = trova("numeroDiEsercizi");
    numeroDiEserciziMeno = esercizi ? esercizi->find_child("Meno") : nullptr;
    numeroDiEserciziPiù = esercizi ? esercizi->find_child("Più") : nullptr;
    Object* item = trova("numeroDiItem");
    numeroDiItemMeno = item ? item->find_child("Meno") : nullptr;
    numeroDiItemPiù = item ? item->find_child("Più") : nullptr;
    contenitoreSequenze = trova("contenitoreSequenze");
    rigeneraListaButton = trova("rigeneraListaButton");
    iniziaButton = trova("iniziaButton");
    indietroButton = trova("indietroButton");
    infoSuggerimentiButton = trova("infoSuggerimentiButton");
    buttonInfoGesture = trova("buttonInfoGesture");
    PopUp = trova("PopUp");
    popUpGesture = trova("popUpGesture");
    ScurisciSfondo = trova("ScurisciSfondo");
    bottoni = trova("bottoni");
    tastiera = trova("tastiera");
    topOrdinamento = trova("topOrdinamento");
    suggerimento = trova("Suggerimento");
    animazioneSuggerimento = suggerimento ? suggerimento->get<Animation>() : nullptr;
    treno = radice ? radice->find_child("treno") : nullptr;
    spriteSemaforo = radice ? radice->find_child("spriteSemaforo") : nullptr;
    ruote.clear();
    if (treno) {
        // Walks the whole tree under the train with an explicit stack, so wheels are found at any
        // depth. The resulting order follows the stack and is not the scene's order.
        std::vector<Object*> coda{treno};
        while (!coda.empty()) {
            Object* o = coda.back();
            coda.pop_back();
            for (std::size_t i = 0; i < o->child_count(); ++i) {
                Object* c = o->child(i);
                if (c->name() == "Ruota")
                    ruote.push_back(c);
                coda.push_back(c);
            }
        }
    }
    // Must come after ScurisciSfondo has been found, because Velo() reads it. Collega then uses
    // uscita without a null check.
    uscita = object()->add<ComandoNascosto>(ModoComandoNascosto::Esercizio());
    uscita->ScurisciSfondo = Velo();
    uscita->immagine = object()->get<Graphic>();
    uscita->pulsante = object()->get<Button>();
}

void GestoreRiordinaLaSequenza::Collega() {
    auto chiudi = [this] { start_sequence(WaitChiudi(), "WaitChiudi"); };
    if (Button* b = uscita->pulsante)
        b->on_click.add([this] { esci(); });
    // Both buttons share one handler, which tells them apart by the name of the selected object.
    for (Object* o : {numeroDiEserciziMeno, numeroDiEserciziPiù})
        ui::SuTocco(o, "numeroDiEsercizi", [this] { CambiaNumeroDiEsercizi(); });
    for (Object* o : {numeroDiItemMeno, numeroDiItemPiù})
        ui::SuTocco(o, "numeroDiItem", [this] { CambiaNumeroDiItem(); });
    if (Dropdown* d = ui::Scelta(dropDownClasse))
        d->on_value_changed.add([this](int) { GeneraLista(); });
    if (InputField* f = ui::Campo(valoreNumeroDiEsercizi))
        f->on_end_edit.add([this](const std::string&) { AggiornaNumeroDaInputField(); });
    if (InputField* f = ui::Campo(valoreNumeroDiItem))
        f->on_end_edit.add([this](const std::string&) { AggiornaNumeroDaInputFieldItem(); });
    ui::SuTocco(rigeneraListaButton, "rigeneraListaButton", [this] {
        Clic();
        GeneraLista();
    });
    // The close button is reached by position, as child 1 of the popup's child 0, so reordering
    // those children in the scene breaks the wiring.
    ui::SuTocco(ui::Figlio(ui::Figlio(PopUp, 0), 1), "PopUp/Chiudi", chiudi);
    ui::SuTocco(ui::Figlio(ui::Figlio(popUpGesture, 0), 1), "popUpGesture/Chiudi", chiudi);
    ui::SuTocco(indietroButton, "indietroButton", [this] { start_sequence(Esci(), "Esci"); });
    ui::SuTocco(buttonInfoGesture, "buttonInfoGesture",
                [this] { start_sequence(ApriPopUpGesture(), "ApriPopUpGesture"); });
    ui::SuTocco(infoSuggerimentiButton, "infoSuggerimentiButton", [this] {
        start_sequence(ApriPopup(std::string(kTitoloInfo), std::string(kTestoInfoSuggerimenti)), "ApriPopup");
    });
    ui::SuTocco(iniziaButton, "iniziaButton", [this] { IniziaRunButtonClick(); });
    ui::SuTocco(suggerimento, "Suggerimento", [this] { AttivaSuggerimento(); });
    // Each handler captures its own key by value, as the loop variable is gone by the time of the
    // press.
    for (Object* tasto : TastiMostrati())
        ui::SuTocco(tasto, tasto->name(), [this, tasto] { GestioneTastoScelto(tasto); });
}

void GestoreRiordinaLaSequenza::Clic() {
    ui::Suona(bottoni);
}

// The event system is null until start() has run, and on_destroy() also comes through here.
void GestoreRiordinaLaSequenza::BloccaInput(bool bloccato) {
    if (eventi)
        eventi->set_input_blocked(bloccato);
}

int GestoreRiordinaLaSequenza::NumeroItem() const {
    return static_cast<int>(
        contatore::Valore(ui::TestoCampo(valoreNumeroDiItem), {r::kMinimoItem, r::kMassimoItem}));
}

// Handed to the list operations as a callback, so the class level and the item count are read at
// the moment a sequence is drawn. The generator must already exist.
std::string GestoreRiordinaLaSequenza::CreaListaElementi() {
    return r::CreaListaElementi(ui::IndiceScelta(dropDownClasse), NumeroItem(), *rng_);
}

// A position is the row's current place among its siblings, not a fixed object: after a delete the
// same number can mean another row.
Object* GestoreRiordinaLaSequenza::Riga(int posizione) const {
    return ui::Figlio(contenitoreSequenze, posizione);
}

// ---------------------------------------------------------------------------------------------------
// Rows

void GestoreRiordinaLaSequenza::MostraPrefabParola(const std::string& sequenza, Object* riga) {
    if (!riga)
        return;
    Object* linea1 = ui::Figlio(riga, 0);
    Object* linea2 = ui::Figlio(riga, 1);
    // Rows are reused, so all cards are hidden first. Otherwise a shorter sequence would leave
    // cards of the previous one showing.
    for (Object* linea : {linea1, linea2})
        for (std::size_t i = 0; linea && i < linea->child_count(); ++i)
            linea->child(i)->set_active(false);
    ui::Mostra(linea2, false);
    const std::vector<std::string> items = r::Elementi(sequenza);
    const int m = static_cast<int>(items.size());
    const int prima = r::PrimaRiga(m);
    if (m > r::kPerRiga)
        ui::Mostra(linea2, true);
    for (int i = 0; i < m; ++i) {
        // The first `prima` numbers fill the first line and the rest restart from place 0 on the
        // second: if prima is 4, item 5 goes to place 1 of the second line.
        Object* carta = i < prima ? ui::Figlio(linea1, i) : ui::Figlio(linea2, i - prima);
        if (!carta)
            continue;
        Object* testo = ui::Figlio(carta, 0);
        ui::ScriviTestoSemplice(testo, r::TestoCarta(items[static_cast<std::size_t>(i)]));
        if (Text* t = ui::TestoDi(testo))
            t->line_spacing = r::InterlineaCarta(items[static_cast<std::size_t>(i)]);
        carta->set_active(true);
    }
    // The buttons act on the row's place at the time of the press: a delete moves rows.
    Object* pulsanti = ui::Figlio(riga, 2);
    Object* cambia = ui::Figlio(pulsanti, 0);
    Object* elimina = ui::Figlio(pulsanti, 1);
    // This method runs again at each redraw, so the old handlers are removed first. Without that,
    // one press would change or delete several times.
    ui::TogliTocchi(cambia);
    ui::TogliTocchi(elimina);
    ui::SuTocco(cambia, "Cambia", [this, riga] { CambiaElemento(riga->sibling_index()); });
    ui::SuTocco(elimina, "Elimina", [this, riga] { EliminaElemento(riga->sibling_index()); });
    riga->set_active(true);
}

// Makes the panel match `lista`, which holds the real state. All slots are visited: those below
// the count are filled and the others hidden, so a shrinking list leaves no stale row.
void GestoreRiordinaLaSequenza::DisegnaRighe() {
    for (int k = 0; k < r::kSlot; ++k) {
        Object* riga = Riga(k);
        if (k < lista.conteggio)
            MostraPrefabParola(lista.listaSequenze[static_cast<std::size_t>(k)], riga);
        else
            ui::Mostra(riga, false);
    }
    ApplicaPulsanti();
    // Comes last, once it is settled which rows and cards are visible.
    engine().rebuild_layout(contenitoreSequenze);
}

// Writes the list's count back into the field, replacing whatever text was typed there. The delete
// state goes to the row now in first place, whichever object that is.
void GestoreRiordinaLaSequenza::ApplicaPulsanti() {
    ui::ScriviCampo(valoreNumeroDiEsercizi, std::to_string(lista.conteggio));
    ui::Interagibile(numeroDiEserciziPiù, lista.più);
    ui::Interagibile(numeroDiEserciziMeno, lista.meno);
    ui::Interagibile(ui::Figlio(ui::Figlio(Riga(0), 2), 1), lista.eliminaPrimaRiga);
}

void GestoreRiordinaLaSequenza::GeneraLista() {
    const int n = static_cast<int>(contatore::Valore(ui::TestoCampo(valoreNumeroDiEsercizi), {1, r::kSlot}));
    lista.GeneraLista(n, [this] { return CreaListaElementi(); });
    DisegnaRighe();
}

void GestoreRiordinaLaSequenza::AggiornaNumeroDaInputField() {
    lista.AggiornaDaCampo(ui::TestoCampo(valoreNumeroDiEsercizi), [this] { return CreaListaElementi(); });
    DisegnaRighe();
}

void GestoreRiordinaLaSequenza::AggiornaNumeroDaInputFieldItem() {
    const contatore::Esito e = contatore::Passo({r::kMinimoItem, r::kMassimoItem}, contatore::Sorgente::Campo,
                                                ui::TestoCampo(valoreNumeroDiItem));
    // The field is written before GeneraLista() because the new sequences take their length from
    // it.
    ui::ScriviCampo(valoreNumeroDiItem, e.testo);
    // After typing, a button for which no state is reported is enabled. The button handler below
    // leaves it as it was instead.
    ui::Interagibile(numeroDiItemPiù, e.più.value_or(true));
    ui::Interagibile(numeroDiItemMeno, e.meno.value_or(true));
    GeneraLista();
}

void GestoreRiordinaLaSequenza::CambiaNumeroDiEsercizi() {
    Clic();
    // With nothing selected the name is empty. If the source is neither button, the list stays
    // unchanged and the rows are simply redrawn.
    const Object* sel = eventi ? eventi->selected() : nullptr;
    const contatore::Sorgente s = contatore::SorgenteDi(sel ? sel->name() : "");
    if (s == contatore::Sorgente::Più)
        lista.Più([this] { return CreaListaElementi(); });
    else if (s == contatore::Sorgente::Meno)
        lista.Meno();
    DisegnaRighe();
}

void GestoreRiordinaLaSequenza::CambiaNumeroDiItem() {
    Clic();
    const Object* sel = eventi ? eventi->selected() : nullptr;
    const contatore::Sorgente s = contatore::SorgenteDi(sel ? sel->name() : "");
    // Only the two buttons may step the value. For the field the method stops here, so the current
    // sequences are kept.
    if (s == contatore::Sorgente::Campo)
        return;
    const contatore::Esito e =
        contatore::Passo({r::kMinimoItem, r::kMassimoItem}, s, ui::TestoCampo(valoreNumeroDiItem));
    ui::ScriviCampo(valoreNumeroDiItem, e.testo);
    if (e.più)
        ui::Interagibile(numeroDiItemPiù, *e.più);
    if (e.meno)
        ui::Interagibile(numeroDiItemMeno, *e.meno);
    GeneraLista();
}

void GestoreRiordinaLaSequenza::CambiaElemento(int posizione) {
    Clic();
    lista.Cambia(posizione, [this] { return CreaListaElementi(); });
    DisegnaRighe();
}

void GestoreRiordinaLaSequenza::EliminaElemento(int posizione) {
    Clic();
    // Read before Elimina, which changes the count. With 5 rows shown and position 1 deleted, that
    // row moves to index 4, the rows at 2, 3 and 4 become 1, 2 and 3, and the redraw hides index
    // 4.
    const int mostrate = lista.conteggio;
    if (!lista.Elimina(posizione))
        return;
    // The deleted row object goes last among the shown rows, so each later row keeps its cards and moves up.
    if (Object* riga = Riga(posizione))
        riga->set_sibling_index(mostrate - 1);
    DisegnaRighe();
}

// ---------------------------------------------------------------------------------------------------
// Popups and the way back

Task GestoreRiordinaLaSequenza::ApriPopup(std::string titolo, std::string testo) {
    // The texts are taken by value so that the coroutine owns them: references to the caller's
    // temporaries could dangle once it suspends.
    co_await pannelli::ApriMessaggio(PopUp, Velo(), std::move(titolo), std::move(testo));
}

Task GestoreRiordinaLaSequenza::ApriPopUpGesture() {
    // The namespace is needed because this method has the same name as the free function and hides
    // it. Unqualified, the call would not reach that function.
    co_await nubio::ApriPopUpGesture(Velo(), popUpGesture);
}

Task GestoreRiordinaLaSequenza::WaitChiudi() {
    // Both close buttons start this same step, so both popups are passed along without the caller
    // saying which one is open.
    std::vector<Object*> popup;
    popup.push_back(PopUp);
    popup.push_back(popUpGesture);
    co_await pannelli::ChiudiPrimo(eventi, std::move(popup), Velo());
}

Task GestoreRiordinaLaSequenza::Esci() {
    // The scene changes only after the short wait with input blocked. If the controller is
    // destroyed during the wait, on_destroy() lifts the block.
    co_await pannelli::InputBloccato(eventi, ui::kAttesaBreve);
    engine().load_scene("DisciplineScolastiche");
}

} // namespace nubio
