// The concept-map editor's element menu: the menu button, its two levels of tool buttons, the five tool
// modes, the hint bar and the two bubbles; and the wiring of the editor's controls.

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"
#include "teachertools/mappe/gestore_mappe_concettuali.h"
#include "teachertools/mappe/nodo.h"

namespace nubio {

using namespace mappe;

namespace {

// The clips that unfold and fold the tool buttons on BottoniElementi. k2 serves the first level
// and the node tools, k3 the link tools, where the third button joins in. Whoever folds the
// buttons must name the clip they were unfolded with, so the level being left decides between the
// two.
constexpr const char* k2 = "AnimazioneBottoni2Elementi";
constexpr const char* k3 = "AnimazioneBottoni3Elementi";

// Null both when nothing is selected and when the selected object carries no Nodo, so the node
// handlers do nothing while something else is selected.
Nodo* NodoSelezionato(Object* o) {
    return o ? o->get<Nodo>() : nullptr;
}

} // namespace

// Ties each control to its handler. The callbacks capture this as a bare pointer, so the
// controller must be alive whenever one of them fires. The menu handlers are coroutines, all
// started under the sequence name "Menu"; the panel's two run under "PannelloAI".
void GestoreMappeConcettuali::CollegaEditor() {
    ui::SuTocco(MenuElementi, "MenuElementi", [this] { start_sequence(ClickButtonMenu(), "Menu"); });
    ui::SuTocco(ButtonToolsNodo, "ButtonToolsNodo",
                [this] { start_sequence(ClickButtonToolsNodo(), "Menu"); });
    ui::SuTocco(ButtonToolsCollegamento, "ButtonToolsCollegamento",
                [this] { start_sequence(ClickButtonToolsCollegamento(), "Menu"); });
    ui::SuTocco(ButtonModificaTestoCollegamenti, "ButtonModificaTestoCollegamenti",
                [this] { start_sequence(ClickButtonModificaTestoCollegamenti(), "Menu"); });
    // The panel's parts are taken by position: child 2 is the tab that opens it and child 0 the
    // veil that closes it. Reordering the children would swap or break these two controls.
    if (AnimazionePannelloAI) {
        ui::SuTocco(AnimazionePannelloAI->child(2), "PannelloAI/Linguetta",
                    [this] { start_sequence(ApriPannelloAI(), "PannelloAI"); });
        ui::SuTocco(AnimazionePannelloAI->child(0), "PannelloAI/Velo",
                    [this] { start_sequence(ChiudiPannelloAI(), "PannelloAI"); });
        // The clips are added only along with a new Animation. "NascondiBottoneAI" is also played
        // by the menu code below when the menu opens or closes.
        if (!AnimazionePannelloAI->get<Animation>()) {
            auto* a = AnimazionePannelloAI->add<Animation>();
            a->add_clip_asset("MappeConcettuali/PannelloAI");
            a->add_clip_asset("MappeConcettuali/NascondiBottoneAI");
        }
    }

    // The docked fields: a node's text and a link's label.
    auto nodo = [this] { return NodoSelezionato(ElementoSelezionato); };
    // The lambda looks up the selection on every call, so wiring the docked field once is enough
    // for whichever node is selected when the button is pressed or the text changes.
    if (PannelloTestoNodo) {
        ui::SuTocco(PannelloTestoNodo->find_child("ConfermaModificaTesto"), "ConfermaModificaTesto", [nodo] {
            if (Nodo* n = nodo())
                n->ConfermaModificaTesto();
        });
        ui::SuTocco(PannelloTestoNodo->find_child("AnnullaModificaTesto"), "AnnullaModificaTesto", [nodo] {
            if (Nodo* n = nodo())
                n->AnnullaModificaTesto();
        });
    }
    if (InputField* f = ui::Campo(campoTestoNodo)) {
        f->on_value_changed.add([nodo](const std::string& t) {
            if (Nodo* n = nodo())
                n->OnValueChangedInputField(t);
        });
        // The closing sequence is started on the node, not on the controller as it is for a link's
        // label.
        f->on_end_edit.add([nodo](const std::string&) {
            if (Nodo* n = nodo())
                n->start_sequence(n->OnEndEditInputField(), "OnEndEdit");
        });
    }
    if (InputField* f = ui::Campo(campoEtichetta)) {
        f->on_value_changed.add([this](const std::string& t) { OnValueChangedTestoCollegamento(t); });
        f->on_end_edit.add([this](const std::string&) { start_sequence(OnEndEditTestoCollegamento()); });
    }
    if (ModificaEtichetta)
        ui::SuTocco(ModificaEtichetta->find_child("ConfermaEtichetta"), "ConfermaEtichetta", [this] {
            Clic();
            // With the field focused, this only drops the focus and leaves the closing sequence to
            // the on_end_edit listener wired above; starting it here as well could run it twice.
            // An unfocused field has no edit to end, so the sequence is started directly.
            if (InputField* f = ui::Campo(campoEtichetta); f && f->focused())
                f->unfocus();
            else
                start_sequence(OnEndEditTestoCollegamento());
        });
}

// ---------------------------------------------------------------------------------------------------
// Clips and looks

void GestoreMappeConcettuali::ChiudiClip(Object* o, std::string_view clip) {
    if (Animation* a = Clip(o))
        a->play_backwards(clip);
}

void GestoreMappeConcettuali::ApriClip(Object* o, std::string_view clip) {
    if (Animation* a = Clip(o))
        a->play_forwards(clip);
}

// Takes the bubble's content object, while the animation sits on its parent. The clip is stopped,
// moved to its last instant and sampled, so the final pose applies at once instead of being played
// out. A null bubble or a parent without an Animation is skipped.
void GestoreMappeConcettuali::FineClip(Object* bolla, std::string_view clip) {
    Object* f = bolla ? bolla->parent() : nullptr;
    if (Animation* a = Clip(f)) {
        a->stop(clip);
        a->set_time(clip, a->length(clip));
        a->sample(clip);
    }
}

// Openness is read from the button's rotation, not from statoMenu: any nonzero angle counts as
// open, even part of the way through a turn. ClickButtonMenu relies on this, since it has already
// overwritten statoMenu when it asks.
bool GestoreMappeConcettuali::MenuAperto() const {
    return MenuElementi && MenuElementi->transform().rotation.z != 0;
}

// Dresses the three buttons for a level, given the current node and link counts. The array order
// must match the order of the entries Aspetto returns.
void GestoreMappeConcettuali::ImpostaPulsanti(StatoMenu livello) {
    const auto aspetto = Aspetto(livello, NumeroNodi(), NumeroCollegamenti());
    Object* pulsanti[] = {ButtonToolsNodo, ButtonToolsCollegamento, ButtonModificaTestoCollegamenti};
    for (int i = 0; i < 3; ++i) {
        Object* icona = pulsanti[i] ? pulsanti[i]->find_child("Icona") : nullptr;
        if (Image* im = icona ? icona->get<Image>() : nullptr) {
            im->sprite = aspetto[static_cast<std::size_t>(i)].immagine;
            im->color = aspetto[static_cast<std::size_t>(i)].colore;
        }
    }
    // The third button is only ever hidden here, never shown. A caller that wants it visible has
    // to show it after this call, as ClickButtonToolsCollegamento does.
    if (!aspetto[2].visibile)
        ui::Mostra(ButtonModificaTestoCollegamenti, false);
}

void GestoreMappeConcettuali::MostraErrore(std::string_view testo, int pulsante) {
    Object* fumetto = MessaggioErrore ? MessaggioErrore->parent() : nullptr;
    Animation* a = Clip(fumetto);
    if (!fumetto || !a)
        return;
    // FineClip may have left this clip at its end, so it is rewound before being played again.
    a->set_time("AnimazioneMessaggioErrore", 0);
    ui::ScriviTesto(MessaggioErrore->find_child("Testo"), std::string(testo));
    Object* pulsanti[] = {ButtonToolsNodo, ButtonToolsCollegamento, ButtonModificaTestoCollegamenti};
    // pulsante counts from 1. The bubble goes 340 units left of that button at the same height: a
    // button at (0, 200) puts it at (-340, 200). Any other number, or a missing button, leaves the
    // bubble where it was.
    if (pulsante >= 1 && pulsante <= 3 && pulsanti[pulsante - 1]) {
        const Vec2 p = pulsanti[pulsante - 1]->rect().anchored_position;
        fumetto->rect().anchored_position = {p.x - 340, p.y};
    }
    fumetto->set_active(true);
    a->play_forwards("AnimazioneMessaggioErrore");
}

void GestoreMappeConcettuali::MostraSuggerimentoBarra(std::string_view testo) {
    ui::Mostra(Bottombar, true);
    ui::ScriviTesto(Suggerimenti, std::string(testo));
}

void GestoreMappeConcettuali::NascondiBarra() {
    ui::Mostra(Bottombar, false);
    ui::ScriviTesto(Suggerimenti, "");
}

// ---------------------------------------------------------------------------------------------------
// The menu button and the tool buttons

Task GestoreMappeConcettuali::ClickButtonMenu() {
    // One button, four outcomes, chosen by the state being left: tools go back to the first level,
    // a tool mode closes the menu, an open first level closes it, and a closed menu opens. Input
    // is blocked across the waits, so every branch has to release it.
    Clic();
    BloccaInput(true);
    FineClip(MessaggioSuggerimento, "AnimazioneSuggerimenti");
    FineClip(MessaggioErrore, "AnimazioneMessaggioErrore");
    if (Animation* a = Clip(MenuElementi))
        a->play_forwards("ButtonClick");
    co_await wait_seconds(0.15);

    // The old state is kept because the branches below, and the clip to fold, depend on it after
    // statoMenu has moved on.
    const StatoMenu da = statoMenu;
    statoMenu = Transizione(da, EventoMenu::Menu, NumeroNodi(), NumeroCollegamenti()).stato;
    if (da == StatoMenu::StrumentiNodo || da == StatoMenu::StrumentiCollegamento) {
        NascondiBarra();
        ChiudiClip(BottoniElementi, da == StatoMenu::StrumentiNodo ? k2 : k3);
        co_await wait_seconds(0.1);
        // The icons change between folding and unfolding. Coming from the link tools, the buttons
        // fold with k3 and come back with k2.
        ImpostaPulsanti(StatoMenu::PrimoLivello);
        ApriClip(BottoniElementi, k2);
        co_await wait_seconds(0.1);
        if (ElementoSelezionato)
            DeselezionaElemento();
        BloccaInput(false);
    } else if (mappe::ModalitàStrumento(da)) {
        NascondiBarra();
        // The link modes may hold a half-made choice, which must not survive into the next mode.
        if (da == StatoMenu::CreaCollegamento || da == StatoMenu::EliminaCollegamento ||
            da == StatoMenu::ModificaTestoCollegamento) {
            ui::Mostra(ButtonModificaTestoCollegamenti, false);
            AzzeraScelta();
        }
        // BottoniElementi is not folded here: each tool mode already folded it on entry.
        ChiudiClip(MenuElementi, "AnimazioneMenu");
        ChiudiClip(AnimazionePannelloAI, "NascondiBottoneAI");
        co_await wait_seconds(0.15);
        BloccaInput(false);
        if (ElementoSelezionato)
            DeselezionaElemento();
    } else if (MenuAperto()) {
        ChiudiClip(AnimazionePannelloAI, "NascondiBottoneAI");
        if (ScurisciSfondoModificaMappa)
            ScurisciSfondoModificaMappa->Attiva(false);
        ChiudiClip(MenuElementi, "AnimazioneMenu");
        ChiudiClip(BottoniElementi, k2);
        co_await wait_seconds(0.1);
        if (ElementoSelezionato)
            DeselezionaElemento();
        BloccaInput(false);
    } else {
        if (Animation* a = Clip(AnimazionePannelloAI)) {
            // The speed is set explicitly because ChiudiClip runs this same clip backwards when
            // the menu closes.
            a->set_speed("NascondiBottoneAI", 1);
            a->play("NascondiBottoneAI");
        }
        if (ScurisciSfondoModificaMappa)
            ScurisciSfondoModificaMappa->Attiva(true);
        ImpostaPulsanti(StatoMenu::PrimoLivello);
        ApriClip(MenuElementi, "AnimazioneMenu");
        if (MessaggioSuggerimento) {
            MessaggioSuggerimento->parent()->set_active(true);
            ApriClip(MessaggioSuggerimento->parent(), "AnimazioneSuggerimenti");
        }
        ApriClip(BottoniElementi, k2);
        co_await wait_seconds(0.1);
        if (ElementoSelezionato)
            DeselezionaElemento();
        BloccaInput(false);
    }
}

Task GestoreMappeConcettuali::ClickButtonToolsNodo() {
    // The first button's meaning depends on the level: at the first level it opens the node tools,
    // in the node tools it starts adding a node, in the link tools it starts adding a link. In any
    // other state the press changes nothing in the menu.
    BloccaInput(true);
    FineClip(MessaggioSuggerimento, "AnimazioneSuggerimenti");
    Clic();
    if (Animation* a = Clip(ButtonToolsNodo))
        a->play_forwards("ButtonClick");
    co_await wait_seconds(0.1);
    BloccaInput(false);
    if (Animation* a = Clip(ButtonToolsNodo))
        a->play_forwards("ButtonClick");
    if (statoMenu == StatoMenu::StrumentiNodo) {
        statoMenu = StatoMenu::PrimoLivello; // the entry below sets the add-node mode
        co_await ClickButtonAggiungiNodo();
    } else if (statoMenu == StatoMenu::StrumentiCollegamento) {
        co_await ClickButtonAggiungiCollegamento();
    } else if (statoMenu == StatoMenu::PrimoLivello) {
        statoMenu = StatoMenu::StrumentiNodo;
        ChiudiClip(BottoniElementi, k2);
        co_await wait_seconds(0.15);
        ImpostaPulsanti(StatoMenu::StrumentiNodo);
        ApriClip(BottoniElementi, k2);
        co_await wait_seconds(0.1);
    }
}

Task GestoreMappeConcettuali::ClickButtonToolsCollegamento() {
    // The second button opens the link tools from the first level, and from either set of tools
    // starts the mode Transizione names.
    BloccaInput(true);
    FineClip(MessaggioSuggerimento, "AnimazioneSuggerimenti");
    Clic();
    if (Animation* a = Clip(ButtonToolsCollegamento))
        a->play_forwards("ButtonClick");
    co_await wait_seconds(0.1);
    BloccaInput(false);
    const StatoMenu da = statoMenu;
    const TransizioneMenu t =
        Transizione(da, EventoMenu::SecondoPulsante, NumeroNodi(), NumeroCollegamenti());
    // On a refusal the state stays as it was and only the bubble appears. Input was released
    // above, so returning here leaves nothing blocked.
    if (!t.errore.empty()) {
        MostraErrore(t.errore, t.pulsanteErrore);
        co_return;
    }
    if (da == StatoMenu::StrumentiNodo || da == StatoMenu::StrumentiCollegamento) {
        BloccaInput(true);
        statoMenu = t.stato;
        if (ScurisciSfondoModificaMappa)
            ScurisciSfondoModificaMappa->Attiva(false);
        co_await wait_seconds(0.1);
        // Chosen from da, since statoMenu already holds the new mode.
        ChiudiClip(BottoniElementi, da == StatoMenu::StrumentiNodo ? k2 : k3);
        co_await wait_seconds(0.1);
        MostraSuggerimentoBarra(TestoModalità(statoMenu));
        BloccaInput(false);
    } else if (da == StatoMenu::PrimoLivello) {
        if (ScurisciSfondoModificaMappa)
            ScurisciSfondoModificaMappa->Attiva(true);
        NascondiBarra();
        statoMenu = StatoMenu::StrumentiCollegamento;
        ChiudiClip(BottoniElementi, k2);
        co_await wait_seconds(0.1);
        ImpostaPulsanti(StatoMenu::StrumentiCollegamento);
        // Must follow ImpostaPulsanti, which can hide this button, and precede k3, which unfolds
        // the buttons with the third among them.
        ui::Mostra(ButtonModificaTestoCollegamenti, true);
        ApriClip(BottoniElementi, k3);
        co_await wait_seconds(0.1);
    }
}

Task GestoreMappeConcettuali::ClickButtonModificaTestoCollegamenti() {
    BloccaInput(true);
    Clic();
    if (Animation* a = Clip(ButtonModificaTestoCollegamenti))
        a->play_forwards("ButtonClick");
    co_await wait_seconds(0.1);
    const TransizioneMenu t =
        Transizione(statoMenu, EventoMenu::TerzoPulsante, NumeroNodi(), NumeroCollegamenti());
    // Input is still blocked at this point, so each early return releases it first.
    if (!t.errore.empty()) {
        BloccaInput(false);
        MostraErrore(t.errore, t.pulsanteErrore);
        co_return;
    }
    // Neither an error nor a new state: the press has no effect and the buttons stay unfolded.
    if (t.stato == statoMenu) {
        BloccaInput(false);
        co_return;
    }
    ChiudiClip(BottoniElementi, k3);
    statoMenu = t.stato;
    co_await wait_seconds(0.1);
    BloccaInput(false);
    if (ScurisciSfondoModificaMappa)
        ScurisciSfondoModificaMappa->Attiva(false);
    MostraSuggerimentoBarra(TestoModalità(statoMenu));
}

Task GestoreMappeConcettuali::ClickButtonAggiungiNodo() {
    // Unlike its link counterpart it asks Transizione nothing, so no count can refuse it here. The
    // mode is set last, about 0.15 seconds in, once the buttons have been told to fold and the
    // hint is up.
    BloccaInput(true);
    if (ScurisciSfondoModificaMappa)
        ScurisciSfondoModificaMappa->Attiva(false);
    FineClip(MessaggioErrore, "AnimazioneMessaggioErrore");
    co_await wait_seconds(0.05);
    ChiudiClip(BottoniElementi, k2);
    co_await wait_seconds(0.1);
    MostraSuggerimentoBarra(TestoModalità(StatoMenu::CreaNodo));
    BloccaInput(false);
    statoMenu = StatoMenu::CreaNodo;
}

Task GestoreMappeConcettuali::ClickButtonAggiungiCollegamento() {
    // The check is made as if from the link tools, whatever statoMenu holds, and comes before
    // input is blocked so that a refusal can simply return.
    const TransizioneMenu t = Transizione(StatoMenu::StrumentiCollegamento, EventoMenu::PrimoPulsante,
                                          NumeroNodi(), NumeroCollegamenti());
    if (!t.errore.empty()) {
        MostraErrore(t.errore, t.pulsanteErrore);
        co_return;
    }
    BloccaInput(true);
    if (ScurisciSfondoModificaMappa)
        ScurisciSfondoModificaMappa->Attiva(false);
    ChiudiClip(BottoniElementi, k3);
    statoMenu = StatoMenu::CreaCollegamento;
    FineClip(MessaggioErrore, "AnimazioneMessaggioErrore");
    co_await wait_seconds(0.1);
    MostraSuggerimentoBarra(TestoModalità(StatoMenu::CreaCollegamento));
    BloccaInput(false);
}

Task GestoreMappeConcettuali::InitMenuElementi() {
    // Brings the menu back to closed from any state, dropping a pending link choice.
    BloccaInput(true);
    ChiudiClip(AnimazionePannelloAI, "NascondiBottoneAI");
    ChiudiClip(MenuElementi, "AnimazioneMenu");
    // Has to be read before statoMenu is reset: only the link tools leave the buttons unfolded
    // with k3.
    ChiudiClip(BottoniElementi, statoMenu == StatoMenu::StrumentiCollegamento ? k3 : k2);
    statoMenu = StatoMenu::Chiuso;
    AzzeraScelta();
    if (ScurisciSfondoModificaMappa)
        ScurisciSfondoModificaMappa->Attiva(false);
    for (Object* bolla : {MessaggioErrore, MessaggioSuggerimento}) {
        Object* f = bolla ? bolla->parent() : nullptr;
        if (Animation* a = Clip(f); a && ui::Mostrato(f)) {
            const std::string clip =
                bolla == MessaggioErrore ? "AnimazioneMessaggioErrore" : "AnimazioneSuggerimenti";
            // A bubble still on screen skips ahead to 1.4 and plays out from there: one at 0.5
            // jumps to 1.4, one at 2.0 carries on from 2.0. It is never moved back.
            a->set_time(clip, std::max(a->time(clip), 1.4));
            a->set_speed(clip, 1);
            a->play(clip);
        }
    }
    co_await wait_seconds(0.1);
    // Hidden only after the wait, so the third button stays in view while the buttons start to
    // fold.
    ui::Mostra(ButtonModificaTestoCollegamenti, false);
    BloccaInput(false);
}

} // namespace nubio
