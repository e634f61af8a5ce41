// Hangman's controller: finding and wiring the scene's controls, the per-frame work, the message popup,
// the way out, the reset to the settings panel, the hidden exit and the posting of a run.

#include "grammar/impiccato/gestore_impiccato.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "shell/esercizio/invio_risultati.h"
#include "shell/esercizio/pannelli.h"
#include "shell/esercizio/risultati.h"
#include "shell/esercizio/tastiera.h"
#include "shell/sessione/caricamento.h"
#include "shell/sessione/stato_app.h"
#include "shell/widgets/comando_nascosto.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"

#include <algorithm>

namespace nubio {

// Connects the scene's objects to the game's logic. start() looks the objects up by name before it
// wires anything, because the callbacks and the result poster use the pointers stored by that
// search. From then on taps, ended edits and dropdown changes call handlers or start sequences,
// while update() advances the reaction clock, the energy bar and the Escape key. Hint steps run
// under the sequence name "Corsa", which lets FermaCorsa end them from outside. After a run the
// poster asks for two bodies built from the per-word logs and hands its outcome to
// MostraRisultati.
GestoreImpiccato::GestoreImpiccato() = default;
GestoreImpiccato::~GestoreImpiccato() = default;

void GestoreImpiccato::start() {
    engine().set_target_frame_rate(60);
    eventi = &engine().events();
    Trova();
    Collega();
    ConfiguraInvio();
    // Comes last because it works from the filter controls Trova found and fills the preview rows
    // Collega attached.
    GeneraLista();
}

void GestoreImpiccato::Trova() {
    Object* root = &engine().scene_root();
    auto trova = [root](std::string_view nome) { return root->find_descendant(nome); };
    // Passes a null parent through, so a stepper absent from the scene yields null buttons instead
    // of a crash here.
    auto figlio = [](Object* o, std::string_view nome) { return o ? o->find_child(nome) : nullptr; };
    auto suono = [&](std::string_view nome) {
        Object* o = trova(nome);
        return o ? o->get<AudioSource>() : nullptr;
    };
    scenaFiltri = trova("scenaFiltri");
    scenaImpiccato = trova("scenaImpiccato");
    valoreNumeroDiParole = trova("valoreNumeroDiParole");
    // Three steppers name their buttons "Più" and "Meno" alike, so a search of the whole scene
    // could return another stepper's button. Looking under the stepper's own object picks the
    // right one. The cutoff and letter-range buttons have names of their own and are found
    // directly.
    numeroDiParolePiù = figlio(trova("NumeroDiParole"), "Più");
    numeroDiParoleMeno = figlio(trova("NumeroDiParole"), "Meno");
    valoreNumeroDiErrori = trova("valoreNumeroDiErrori");
    numeroDiErroriPiù = figlio(trova("NumeroDiErrori"), "Più");
    numeroDiErroriMeno = figlio(trova("NumeroDiErrori"), "Meno");
    valoreNumeroDiSuggerimenti = trova("valoreNumeroDiSuggerimenti");
    numeroDiSuggerimentiPiù = figlio(trova("NumeroDiSuggerimenti"), "Più");
    numeroDiSuggerimentiMeno = figlio(trova("NumeroDiSuggerimenti"), "Meno");
    rigaSuggerimenti = trova("rigaSuggerimenti");
    valoreNumeroDiCutoff = trova("valoreNumeroDiCutoff");
    numeroDiCutoffPiù = trova("PiùCutoff");
    numeroDiCutoffMeno = trova("MenoCutoff");
    valoreDa = trova("valoreDa");
    valoreA = trova("valoreA");
    valoreDaPiù = trova("PiùDa");
    valoreDaMeno = trova("MenoDa");
    valoreAPiù = trova("PiùA");
    valoreAMeno = trova("MenoA");
    campoClasseGrammaticale = trova("campoClasseGrammaticale");
    campoFrequenza = trova("campoFrequenza");
    campoPrecompila = trova("campoPrecompila");
    contenitoreParole = trova("contenitoreParole");
    listaDiParole = trova("listaDiParole");
    mostraButton = trova("mostraButton");
    nascondiButton = trova("nascondiButton");
    PopUp = trova("PopUp");
    popUpRiprova = trova("popUpRiprova");
    iniziaButton = trova("iniziaButton");
    shuffleButton = trova("shuffleButton");
    infoCutoffButton = trova("infoCutoffButton");
    infoPrecompilaButton = trova("infoPrecompilaButton");
    indietroButton = trova("indietroButton");
    caricamento = trova("caricamento");
    Object* velo = trova("ScurisciSfondo");
    ScurisciSfondo = velo ? velo->get<Scurisci>() : nullptr;
    bottoni = suono("bottoni");
    audioErrato = suono("audioErrato");
    audioSuggerimento = suono("audioSuggerimento");
    Tastiera = trova("Tastiera");
    UIParola = trova("UIParola");
    // Emptied first so that index i stays letter slot i even if the search runs again. The vector
    // has kPosti entries, and an entry may be null, which is why its users test it.
    parolaMostrata.clear();
    for (int i = 0; i < kPosti; ++i)
        parolaMostrata.push_back(ui::Figlio(UIParola, i));
    UIVite = trova("UIVite");
    UISuggerimenti = trova("UISuggerimenti");
    UIBarraEnergia = trova("UIBarraEnergia");
    Stelle = trova("Stelle");
    Pianeta = trova("Pianeta");
    uscita = trova("UscitaImpiccato");
    Object* esci = trova("EsciImpiccato");
    // Two objects serve the hidden exit: this component sits on "EsciImpiccato", while `uscita` is
    // the layer that the run shows and hides.
    comandoNascosto = esci ? esci->get<ComandoNascosto>() : nullptr;
}

void GestoreImpiccato::Collega() {
    // The close button is reached by position (first child, then that one's second child), so
    // reordering the popup's children in the scene would wire the wrong object.
    ui::SuTocco(ui::Figlio(ui::Figlio(PopUp, 0), 1), "PopUp/Intestazione/Chiudi",
                [this] { start_sequence(WaitChiudi(), "WaitChiudi"); });
    ui::SuTocco(iniziaButton, "iniziaButton",
                [this] { start_sequence(IniziaImpiccato(), "IniziaImpiccato"); });
    ui::SuTocco(infoCutoffButton, "infoCutoffButton", [this] {
        start_sequence(ApriPopup(std::string(kTitoloInformazioni), std::string(kTestoInfoCutoff)),
                       "ApriPopup");
    });
    ui::SuTocco(infoPrecompilaButton, "infoPrecompilaButton", [this] {
        start_sequence(ApriPopup(std::string(kTitoloInformazioni), std::string(kTestoInfoPrecompila)),
                       "ApriPopup");
    });
    // Named "Corsa" so that leaving the run through FermaCorsa also stops a hint that is halfway
    // through.
    ui::SuTocco(UISuggerimenti, "UISuggerimenti", [this] { start_sequence(DaiSuggerimento(), "Corsa"); });
    ui::SuTocco(indietroButton, "indietroButton", [this] { start_sequence(Esci(), "Esci"); });
    ui::SuTocco(mostraButton, "mostraButton",
                [this] { start_sequence(GestioneCampoMostraNascondiParola()); });
    ui::SuTocco(nascondiButton, "nascondiButton",
                [this] { start_sequence(GestioneCampoMostraNascondiParola()); });
    ui::SuTocco(shuffleButton, "shuffleButton", [this] { GeneraLista(); });

    // Attaches an action to a dropdown's change and skips an object that has none. The new index
    // is dropped, so the action has to read the control itself if it needs the choice.
    auto suCambio = [](Object* menu, std::function<void()> azione) {
        if (Dropdown* d = ui::Scelta(menu))
            d->on_value_changed.add([azione = std::move(azione)](int) { azione(); });
    };
    // Class and frequency decide which words qualify, so a change rebuilds the list. The pre-fill
    // mode below only alters the rows already shown and leaves the list as it is.
    suCambio(campoClasseGrammaticale, [this] { GeneraLista(); });
    suCambio(campoFrequenza, [this] { GeneraLista(); });
    suCambio(campoPrecompila, [this] { GestioneCampoPrecompila(); });

    // A typed value is clamped when its editing ends; the words field then shows its rows afresh.
    auto suFineModifica = [](Object* campo, std::function<void()> azione) {
        if (InputField* f = ui::Campo(campo))
            f->on_end_edit.add([azione = std::move(azione)](const std::string&) { azione(); });
    };
    suFineModifica(valoreNumeroDiParole, [this] {
        CambiaNumeroDiParole();
        AggiornaNumeroDaInputField();
    });
    suFineModifica(valoreNumeroDiErrori, [this] { CambiaNumeroDiErrori(); });
    suFineModifica(valoreNumeroDiSuggerimenti, [this] { CambiaNumeroDiSuggerimenti(); });
    suFineModifica(valoreNumeroDiCutoff, [this] { CambiaNumeroDiCutoff(); });
    // Both buttons share one callback that carries no direction; the handler learns it from the
    // name of the control pressed last. Renaming "Più" or "Meno" in the scene therefore affects
    // both the lookup and the step.
    for (Object* b : {numeroDiParolePiù, numeroDiParoleMeno})
        ui::SuTocco(b, "NumeroDiParole", [this] { CambiaNumeroDiParole(); });
    for (Object* b : {numeroDiErroriPiù, numeroDiErroriMeno})
        ui::SuTocco(b, "NumeroDiErrori", [this] { CambiaNumeroDiErrori(); });
    for (Object* b : {numeroDiSuggerimentiPiù, numeroDiSuggerimentiMeno})
        ui::SuTocco(b, "NumeroDiSuggerimenti", [this] { CambiaNumeroDiSuggerimenti(); });
    for (Object* b : {numeroDiCutoffPiù, numeroDiCutoffMeno})
        ui::SuTocco(b, "NumeroDiCutoff", [this] { CambiaNumeroDiCutoff(); });
    for (Object* b : {valoreDaPiù, valoreDaMeno, valoreAPiù, valoreAMeno})
        ui::SuTocco(b, "Lettere", [this] { CambiaNumeroDiLettere(); });

    // The row callbacks receive a place p in the preview, which is also the word's index in
    // listaSupporto.
    righe.Collega(
        contenitoreParole, [this](int p) { CambiaElemento(p); }, [this](int p) { EliminaElemento(p); });
    righe.CollegaContatore([this](int p) { DecrementaRiempimento(p); },
                           [this](int p) { IncrementaRiempimento(p); });
    // Taps are forwarded at any time; LetteraScelta itself drops those that arrive outside a run.
    tastiera::Collega(Tastiera, [this](Object* tasto) { LetteraScelta(tasto); });
    if (comandoNascosto)
        comandoNascosto->modo.azione = [this] { EsciDallaCorsa(); };
}

void GestoreImpiccato::ConfiguraInvio() {
    invio = object()->add<InvioRisultati>();
    ConfigurazioneInvio c;
    c.parolaGioco = "impiccato";
    // Functions rather than ready strings: this setup happens at scene start, when no run exists
    // yet, so the bodies have to be built later from the logs of the finished run.
    c.record = [this] { return CorpoRecord(); };
    c.dettagli = [this] { return CorpoDettagli(); };
    // Both steps send "Content-Type", "x-app-rua", "authorization" in that order.
    c.ordineRecord = OrdineIntestazioni::ContentTypePrima;
    c.ordineDettagli = OrdineIntestazioni::ContentTypePrima;
    c.caricamento = caricamento;
    c.popUpRiprova = popUpRiprova;
    c.fine = [this](EsitoInvio esito) { start_sequence(MostraRisultati(esito), "MostraRisultati"); };
    invio->Configura(std::move(c));
}

void GestoreImpiccato::update(double dt) {
    // Counts seconds only while a word is open to the player; the staged start and the pauses
    // between words switch the flag off or leave it off.
    if (tempoReazioneAttivo)
        tempoReazione += dt;
    // Each frame closes dt * 10 of the remaining gap. At dt = 0.02 a bar going from 0 to 0.25
    // moves by a fifth, to 0.05, then to 0.09. The clamp makes a frame of 0.1 s or longer land on
    // the target instead of overshooting.
    riempimentoBarra += (posizione - riempimentoBarra) * static_cast<float>(std::clamp(dt * 10, 0.0, 1.0));
    if (Object* fill = ui::Figlio(UIBarraEnergia, 0)) {
        // A full bar is 110 narrower than its parent: with a parent width of 510, a fill of 0.5
        // gives 200. The width is held at zero or above.
        const float pieno = UIBarraEnergia->rect().size_delta.x - 110;
        fill->rect().size_delta.x = std::max(0.0f, riempimentoBarra) * pieno;
    }

    // Escape only on the settings panel or over the message popup; never during a run, and never while a
    // run's results are being posted (leaving would abandon a record without its details).
    if (!engine().input().escape_pressed() || (invio && invio->InCorso()))
        return;
    // The popup is tested first because it opens over the settings panel, which is still shown
    // beneath it. In the other order Escape would leave the scene instead of closing the message.
    if (ui::Mostrato(PopUp))
        start_sequence(WaitChiudi(), "WaitChiudi");
    else if (ui::Mostrato(scenaFiltri) && !ui::Mostrato(scenaImpiccato))
        start_sequence(Esci(), "Esci");
}

void GestoreImpiccato::Blocca(bool bloccato) {
    if (eventi)
        eventi->set_input_blocked(bloccato);
}

void GestoreImpiccato::PlayBottoni() {
    if (bottoni)
        bottoni->play();
}

std::string GestoreImpiccato::NomePremuto() const {
    // With nothing selected the name is empty, which matches no button, so the steppers handle it
    // like a typed value.
    Object* o = eventi ? eventi->selected() : nullptr;
    return o ? o->name() : std::string();
}

// ---------------------------------------------------------------------------------------------------
// Popups, leaving, reset

Task GestoreImpiccato::ApriPopup(std::string titolo, std::string testo) {
    // Title and text are taken by value so that the coroutine owns them; a view of the caller's
    // temporary could dangle once the sequence is suspended.
    co_await pannelli::ApriMessaggio(PopUp, ScurisciSfondo, std::move(titolo), std::move(testo));
}

Task GestoreImpiccato::WaitChiudi() {
    // Named before the await: GCC 12 mishandles a braced list built inside a co_await expression.
    std::vector<Object*> popup(1, PopUp);
    co_await pannelli::ChiudiPrimo(eventi, std::move(popup), ScurisciSfondo);
}

Task GestoreImpiccato::Esci() {
    co_await pannelli::InputBloccato(eventi, ui::kAttesaBreve);
    engine().load_scene("AbilitàStrumentali");
}

// Puts the panels back but leaves listaImpiccato, the score counters and the per-word logs
// untouched. AnimazioneFinale calls this before it starts the posting, which still reads them.
void GestoreImpiccato::ResetScena() {
    inCorsa_ = false;
    ui::Mostra(UIParola, false);
    for (Object* posto : parolaMostrata) {
        if (Text* t = ui::TestoDi(posto)) {
            // "_" is more than decoration: the key and hint code recognises an open slot by this
            // exact text.
            t->text = "_";
            t->color = Color::rgb255(18, 53, 91);
        }
        ui::Mostra(posto, false);
    }
    RipristinaTasti();
    // A hint that completes a word leaves its button disabled, so it has to be enabled again for
    // the next run.
    ui::Interagibile(UISuggerimenti, true);
    // Only the target is cleared; update() lets the visible fill run down to it.
    posizione = 0;
    for (Object* o : {Stelle, Pianeta, Tastiera, UIVite, UIBarraEnergia, UISuggerimenti})
        ui::Mostra(o, false);
    ui::Mostra(scenaImpiccato, false);
    ui::Mostra(scenaFiltri, true);
}

// Steps are stopped before the reset, or a suspended one could wake and write on the cleared
// panel. Nothing here starts the posting, so a run left this way is not sent.
void GestoreImpiccato::EsciDallaCorsa() {
    FermaCorsa();
    ResetScena();
    paroleCorrette = 0;
    aiutiUtilizzati = 0;
}

void GestoreImpiccato::FermaCorsa() {
    // The steps of a run end with the run: a hint drawn in the frame of the exit never acts on the reset
    // panel, and the reaction clock stops.
    stop_sequences("Corsa");
    tempoReazioneAttivo = false;
    // A step stopped midway will not reach its own unblocking call, so input has to be given back
    // here.
    Blocca(false);
}

// ---------------------------------------------------------------------------------------------------
// Posting

std::string GestoreImpiccato::CorpoRecord() const {
    impiccato::Record r;
    r.userId = StatoApp::idStudenteSelezionato;
    // The number of words really played, which can be lower than the words field when the filtered
    // list is short. The settings below are read from the controls at the moment the body is
    // requested.
    r.quantita = static_cast<int>(listaImpiccato.size());
    r.erroriConcessi = ui::TestoCampo(valoreNumeroDiErrori);
    r.riempimento = ui::TestoScelta(campoPrecompila);
    r.suggerimentiConcessi = ui::TestoCampo(valoreNumeroDiSuggerimenti);
    r.classeGrammaticale = ui::TestoScelta(campoClasseGrammaticale);
    r.frequenza = ui::TestoScelta(campoFrequenza);
    r.minLettere = ui::LeggiTesto(valoreDa);
    r.maxLettere = ui::LeggiTesto(valoreA);
    return impiccato::CorpoRecord(r);
}

std::string GestoreImpiccato::CorpoDettagli() const {
    std::vector<impiccato::ParolaGiocata> parole;
    for (std::size_t i = 0; i < listaImpiccato.size(); ++i) {
        impiccato::ParolaGiocata p;
        p.parola = listaImpiccato[i];
        // Outcome and time are appended as words end, while the letter logs are sized at the start
        // of the run. The bounds checks turn an absent entry into false, an empty string or 0, so
        // index i refers to the same word in all of them.
        p.indovinata = i < accuratezzaBody.size() && accuratezzaBody[i];
        p.tastiScelti = i < tastiSceltiBody.size() ? tastiSceltiBody[i] : "";
        p.lettereErrate = i < lettereErrateBody.size() ? lettereErrateBody[i] : "";
        p.lettereSuggerite = i < lettereSuggeriteBody.size() ? lettereSuggeriteBody[i] : "";
        p.riempimento = i < riempimentoBody.size() ? riempimentoBody[i] : "";
        p.tempoReazione = i < listaTempoReazioneBody.size() ? listaTempoReazioneBody[i] : 0;
        parole.push_back(std::move(p));
    }
    return impiccato::CorpoDettagli(parole);
}

std::string GestoreImpiccato::TestoRisultati(EsitoInvio esito) const {
    const std::string_view nota = NotaEsito(esito);
    return impiccato::TestoRisultati(paroleCorrette, static_cast<int>(listaImpiccato.size()), aiutiUtilizzati,
                                     nota);
}

Task GestoreImpiccato::MostraRisultati(EsitoInvio esito) {
    ui::Mostra(popUpRiprova, false);
    if (ScurisciSfondo)
        ScurisciSfondo->Attiva(false);
    MostraCaricamento(caricamento, false);
    // The text must be built before the counters are cleared: after 7 of 10 words, the other order
    // would report 0 of 10.
    const std::string testo = TestoRisultati(esito);
    paroleCorrette = 0;
    aiutiUtilizzati = 0;
    co_await ApriPopup(std::string(kTitoloRisultati), testo);
}

} // namespace nubio
