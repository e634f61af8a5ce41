// The tachistoscope's controller: finding and wiring its own controls, the poster, the per-frame work of the
// run and its part of the hidden exit.

#include "wordexercises/tachistoscopio/gestore_tachistoscopio.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "shell/esercizio/invio_risultati.h"
#include "shell/esercizio/stepper_tenuto.h"
#include "shell/widgets/ui.h"

namespace nubio {

GestoreTachistoscopio::GestoreTachistoscopio() : GestoreParole(kVariantiTachistoscopio) {}

GestoreTachistoscopio::~GestoreTachistoscopio() = default;

void GestoreTachistoscopio::start() {
    // The order matters: CollegaImpostazioni uses the pointers as they are at that moment, so a
    // control found after it would stay unwired.
    GestoreParole::start();
    TrovaImpostazioni();
    CollegaImpostazioni();
    ConfiguraInvio();
    RileggiTempi();
}

void GestoreTachistoscopio::TrovaImpostazioni() {
    // The search starts from the controller's parent, because the controls are not below the
    // controller itself. Without a parent the lookups give null instead of failing.
    Object* canvas = object()->parent();
    auto trova = [canvas](std::string_view nome) { return canvas ? canvas->find_descendant(nome) : nullptr; };
    // The names "Meno" and "Più" occur in three rows, so a search over the whole canvas could not
    // tell them apart; they are looked up as direct children of their own row. A missing row gives
    // null buttons.
    auto figlio = [](Object* o, std::string_view nome) { return o ? o->find_child(nome) : nullptr; };
    DropdownModalitàPresentazione = trova("DropdownModalitàPresentazione");
    campoTempo = trova("campoTempo");
    tempoMeno = figlio(campoTempo, "Meno");
    tempoPiù = figlio(campoTempo, "Più");
    campoIntertempo = trova("campoIntertempo");
    intertempoMeno = figlio(campoIntertempo, "Meno");
    intertempoPiù = figlio(campoIntertempo, "Più");
    DropdownTempoManuale = trova("DropdownTempoManuale");
    campoTempoManuale = trova("campoTempoManuale");
    tempoManualeMeno = figlio(campoTempoManuale, "Meno");
    tempoManualePiù = figlio(campoTempoManuale, "Più");
    DropdownMetronomo = trova("DropdownMetronomo");
    DropdownPrestimolo = trova("DropdownPrestimolo");
    campoModalitàVerifica = trova("campoModalitàVerifica");
    DropdownShuffle = trova("DropdownShuffle");
    campoGrafia = trova("campoGrafia");
    campoDimensione = trova("campoDimensione");
    campoColoreTesto = trova("campoColoreTesto");
    campoColoreSfondo = trova("campoColoreSfondo");
    listaImpostazioni = trova("listaImpostazioni");
    AnteprimaImpostazioni = trova("AnteprimaImpostazioni");
    TouchDx = trova("TouchDx");
    TouchSx = trova("TouchSx");
    AnteprimaStile = trova("AnteprimaStile");
    MostraLista = trova("MostraLista");
    barraSuperiore = trova("barraSuperiore");
    Object* suono = trova("metronomo");
    // Stays null when the scene has no such object, so users of the metronome have to check it.
    metronomo = suono ? suono->get<AudioSource>() : nullptr;
}

void GestoreTachistoscopio::CollegaImpostazioni() {
    // Subscribes an action to a menu and drops the new index, so the handlers must read the
    // current choice themselves. A menu without a dropdown is skipped.
    auto suCambio = [](Object* menu, std::function<void()> azione) {
        if (Dropdown* d = ui::Scelta(menu))
            d->on_value_changed.add([azione = std::move(azione)](int) { azione(); });
    };
    suCambio(DropdownModalitàPresentazione, [this] { CambiaModalitàPresentazione(); });
    suCambio(DropdownMetronomo, [this] { CambiaVisualizzazioneMetronomo(); });
    // Shares the metronome's handler, so a change of either menu refreshes the same part of the
    // panel.
    suCambio(DropdownPrestimolo, [this] { CambiaVisualizzazioneMetronomo(); });
    suCambio(DropdownTempoManuale, [this] { AggiornaDropdownTempoInModalitàManuale(); });
    suCambio(campoGrafia, [this] { GestioneGrafia(); });
    suCambio(campoDimensione, [this] { GestioneDimensione(); });
    suCambio(campoColoreTesto, [this] { GestioneColoreTesto(); });
    suCambio(campoColoreSfondo, [this] { GestioneColoreSfondo(); });
    Object* canvas = object()->parent();
    ui::SuTocco(canvas ? canvas->find_descendant("infoModalità") : nullptr, "infoModalità", [this] {
        PlayAudioButton();
        start_sequence(ApriPopupModalitàPresentazione(), "ApriPopupModalitàPresentazione");
    });

    // The typed value is checked when its editing ends; the buttons step on release and repeat while held.
    struct Riga {
        Object* riga;
        Object* più;
        Object* meno;
        // A pointer to the row's own step method, which lets one loop wire three rows that change
        // different values.
        bool (GestoreTachistoscopio::*passo)(int);
    };
    const Riga righe[3] = {
        {campoTempo, tempoPiù, tempoMeno, &GestoreTachistoscopio::CambiaTempo},
        {campoIntertempo, intertempoPiù, intertempoMeno, &GestoreTachistoscopio::CambiaIntertempo},
        {campoTempoManuale, tempoManualePiù, tempoManualeMeno, &GestoreTachistoscopio::CambiaTempoManuale}};
    for (std::size_t i = 0; i < 3; ++i) {
        const Riga& r = righe[i];
        // The field is found by position, as child 1 of its row, so reordering the row's children
        // would unhook it. Passing 0 asks the step method for no change, just its check of the
        // value.
        if (InputField* f = ui::Campo(ui::Figlio(r.riga, 1)))
            f->on_end_edit.add([this, passo = r.passo](const std::string&) { (this->*passo)(0); });
        const tachistoscopio::RegoleTempo regole = tachistoscopio::Regole(tachistoscopio::Tempo::Esposizione);
        stepperTempo_[i] = object()->add<StepperTenuto>();
        // The method pointer is copied into the lambda because the table of rows is local and gone
        // by the time a button is pressed.
        stepperTempo_[i]->Collega(r.più, r.meno, regole.passoTocco, regole.passoTenuta,
                                  [this, passo = r.passo](int q) { return (this->*passo)(q); });
    }
}

void GestoreTachistoscopio::ConfiguraInvio() {
    invio = object()->add<InvioRisultati>();
    ConfigurazioneInvio c;
    c.parolaGioco = "tachi";
    // The record and the details are passed as functions, so their texts are built when the
    // posting asks for them, from the run's state at that time and not from the empty state at
    // start.
    c.record = [this] { return CorpoRecord(); };
    c.dettagli = [this] { return CorpoDettagli(); };
    c.caricamento = caricamento;
    c.popUpRiprova = popUpRiprova;
    // Runs as a named sequence, so showing the results can spread over several frames.
    c.fine = [this](EsitoInvio esito) { start_sequence(MostraRisultati(esito), "MostraRisultati"); };
    invio->Configura(std::move(c));
}

bool GestoreTachistoscopio::Dropdown1(const Object* menu) const {
    // Indices start at 0, so this is true for the second option.
    return ui::IndiceScelta(menu) == 1;
}

// ---------------------------------------------------------------------------------------------------
// Per-frame work of the run (before the hidden exit and Escape)

void GestoreTachistoscopio::AggiornaEsecuzione(double dt) {
    // The progress bar eases towards its target.
    if (Object* barra = Barra()) {
        Vec3& s = barra->transform().scale;
        // The step is a share of the distance left: at 60 frames a second it is about 1/6, so a
        // bar going from 0 to 1 reaches 0.17, then 0.31, slowing as it gets closer.
        const float f = static_cast<float>(10 * dt);
        s.x += (posizioneBarraMostraLista.x - s.x) * f;
        s.y += (posizioneBarraMostraLista.y - s.y) * f;
        s.z = 0;
    }
    // Advanced before the press is looked at, so a tap handled in this frame already finds the
    // frame's time counted.
    if (utilizzoModalitàManuale)
        tempoModalitàManuale += dt;
    const Input& input = engine().input();
    if (!input.pointer_down() || PressioneDellAdulto())
        return;
    // The automatic run notes the press against the item on show, while the manual one hands it to
    // ToccoManuale. With neither flag set, the press is ignored.
    if (flagMostraLista)
        pressioni.Premi(indiceParolaMostrata);
    else if (flagMostraListaManuale)
        ToccoManuale();
}

bool GestoreTachistoscopio::PressioneDellAdulto() const {
    // While the exit is armed every press is the adult's (the exit button, or the tap that disarms it); a
    // press in the swipe's starting corner may begin the adult's swipe.
    if (uscita->gesto.attiva)
        return true;
    const Input& input = engine().input();
    const int W = static_cast<int>(input.screen_size().x);
    const int H = static_cast<int>(input.screen_size().y);
    const Vec2 p = input.pointer_position();
    // On a 1920 x 1080 screen this is x below 320 and y above 864. The sixth is a whole-number
    // division, so a width of 1366 gives 227.
    return p.x < static_cast<float>(W / 6) && p.y > static_cast<float>(H / 1.25);
}

// ---------------------------------------------------------------------------------------------------
// The hidden exit

void GestoreTachistoscopio::UscitaCambiata(bool armata) {
    // Arming the exit during a manual presentation swaps the two flags, so taps no longer count as
    // manual steps. An automatic presentation is left as it is.
    if (armata && flagMostraListaManuale) {
        flagMostraLista = true;
        flagMostraListaManuale = false;
    } else if (!armata && presentazioneManuale) {
        flagMostraLista = false;
        flagMostraListaManuale = true;
    }
}

void GestoreTachistoscopio::FermaEsecuzione() {
    // Clearing the flags stops the manual clock and makes AggiornaEsecuzione ignore further
    // presses; stopping the sequences alone would leave both going.
    utilizzoModalitàManuale = false;
    mostraStimoloManuale = false;
    flagMostraLista = false;
    flagMostraListaManuale = false;
    // Sequences are stopped by the name they were started under, so renaming one at its start
    // means renaming it here too.
    stop_sequences("AvviaMostraLista");
    stop_sequences("MostraListaManuale");
    // A presentation that has just ended is not posted either once the adult has chosen to leave it.
    stop_sequences("ApriPopupFine");
    ui::Mostra(barraSuperiore, true);
}

void GestoreTachistoscopio::FermaAnteprime() {
    // Both kinds of preview are stopped, so the caller need not know which mode was being
    // previewed.
    stop_sequences("AvviaAnteprima");
    stop_sequences("AvviaAnteprimaManuale");
}

void GestoreTachistoscopio::SuImpostazioniAperte() {
    // Opening the panel changes no menu, so no change handler fires; this call brings the panel in
    // line with the mode already chosen.
    CambiaModalitàPresentazione();
}

} // namespace nubio
