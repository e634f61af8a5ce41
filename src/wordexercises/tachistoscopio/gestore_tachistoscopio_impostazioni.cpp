// The tachistoscope's settings and style panels: the time steppers and their checks, the metronome label, the
// presentation mode, the two live previews with the hands, the information popup and the style preview.

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/esercizio/contatore.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/widgets/ui.h"
#include "wordexercises/tachistoscopio/gestore_tachistoscopio.h"

#include <array>
#include <string_view>

namespace nubio {

using namespace tachistoscopio;

namespace {

// The field of a time row (its second element).
Object* Campo(Object* riga) {
    return ui::Figlio(riga, 1);
}

// The row and the `Tempo` must belong together, since the limits used for the reading are those of
// `t` and not of the row.
double Millisecondi(Object* riga, Tempo t) {
    return static_cast<double>(contatore::Valore(ui::TestoCampo(Campo(riga)), Regole(t).limiti));
}

// Only the alpha changes: the hand's object stays active and keeps its sprite and its tint.
void Opaco(Object* mano, bool opaco) {
    if (auto* img = mano ? mano->get<Image>() : nullptr)
        img->color.a = opaco ? 1.0f : 0.0f;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Time steppers

bool GestoreTachistoscopio::PassoTempo(Tempo t, Object* riga, Object* più, Object* meno, int quantità) {
    // Works in three stages: `contatore` gives the outcome, the field and the buttons are brought
    // in line with it, and the times are read again so that the preview follows.
    const RegoleTempo regole = Regole(t);
    contatore::Esito e;
    bool cambia = true;
    // A check of the typed value needs no direction, so the selected control is not looked at
    // here.
    if (quantità == 0) {
        e = contatore::Passo(regole.limiti, contatore::Sorgente::Campo, ui::TestoCampo(Campo(riga)));
    } else {
        // The pressed button is the selected control: its name gives the direction.
        const Object* scelto = eventi ? eventi->selected() : nullptr;
        // When some other control is selected, or none, the field and the buttons stay as they
        // are, but the times are still read again and the preview may still restart.
        const std::string nome = scelto ? scelto->name() : std::string();
        if (nome == "Più" || nome == "Meno")
            e = contatore::Passo(regole.limiti,
                                 nome == "Più" ? contatore::Sorgente::Più : contatore::Sorgente::Meno,
                                 ui::TestoCampo(Campo(riga)), quantità);
        else
            cambia = false;
    }
    if (cambia) {
        ui::ScriviCampo(Campo(riga), e.testo);
        // A button whose state is absent from the outcome keeps the one it has.
        if (e.più)
            ui::Interagibile(più, *e.più);
        if (e.meno)
            ui::Interagibile(meno, *e.meno);
    }
    // The hands are hidden before the restart because the loop may be stopped in the middle of a
    // tap, which would leave a hand showing over the first word.
    if (t == Tempo::Manuale) {
        tempoManuale = Millisecondi(campoTempoManuale, Tempo::Manuale);
        NascondiMani();
        RiavviaAnteprimaManuale();
    } else {
        // With the metronome on the label's refresh has already started the preview again: a second start
        // in the same frame would tick twice.
        CambiaVisualizzazioneMetronomo();
        if (ui::IndiceScelta(DropdownMetronomo) == 0)
            RiavviaAnteprima();
    }
    return e.limite;
}

// PassoTempo takes the plus button before the minus one; swapped, the two would receive each
// other's enabled state.
bool GestoreTachistoscopio::CambiaTempo(int quantità) {
    return PassoTempo(Tempo::Esposizione, campoTempo, tempoPiù, tempoMeno, quantità);
}

bool GestoreTachistoscopio::CambiaIntertempo(int quantità) {
    return PassoTempo(Tempo::Intervallo, campoIntertempo, intertempoPiù, intertempoMeno, quantità);
}

bool GestoreTachistoscopio::CambiaTempoManuale(int quantità) {
    return PassoTempo(Tempo::Manuale, campoTempoManuale, tempoManualePiù, tempoManualeMeno, quantità);
}

// The run calls this as it starts, so its times come from the fields as they stand then and not
// from the last reading of a preview.
void GestoreTachistoscopio::RileggiTempi() {
    tempo = Millisecondi(campoTempo, Tempo::Esposizione);
    intertempo = Millisecondi(campoIntertempo, Tempo::Intervallo);
    tempoManuale = Millisecondi(campoTempoManuale, Tempo::Manuale);
}

// ---------------------------------------------------------------------------------------------------
// Metronome, mode, manual time, information

void GestoreTachistoscopio::CambiaVisualizzazioneMetronomo() {
    // Both times are read even with the metronome off, because PassoTempo relies on this call to
    // refresh them after a step.
    tempo = Millisecondi(campoTempo, Tempo::Esposizione);
    intertempo = Millisecondi(campoIntertempo, Tempo::Intervallo);
    // The label is reached from the dropdown, as the first child of its ancestor at level 1, so
    // moving either in the scene breaks the lookup.
    Object* etichetta = ui::Figlio(ui::Antenato(DropdownMetronomo, 1), 0);
    if (ui::IndiceScelta(DropdownMetronomo) == 0) {
        ui::ScriviTesto(etichetta, EtichettaMetronomo(false, 0));
        return;
    }
    // The beat depends on exposure, interval and pre-stimulus together, so a change to any of them
    // makes the label out of date.
    ritmoMetronomo = RitmoMetronomo(tempo, intertempo, ui::IndiceScelta(DropdownPrestimolo) != 0);
    ui::ScriviTesto(etichetta, EtichettaMetronomo(true, ritmoMetronomo));
    // Reached only with the metronome on; a caller that finds it off has to restart the preview
    // itself, as PassoTempo does.
    RiavviaAnteprima();
}

// Both previews are stopped before one is started, since the two loops write to the same preview
// text.
void GestoreTachistoscopio::CambiaModalitàPresentazione() {
    NascondiMani();
    FermaAnteprime();
    const bool manuale = ui::IndiceScelta(DropdownModalitàPresentazione) != 0;
    if (manuale) {
        // A manual presentation has no timed items to verify or to beat: both are switched off (the
        // metronome's own handler rewrites its label) and stay off when the traditional mode comes back.
        ui::ScegliIndice(campoModalitàVerifica, 0);
        // At index 0 CambiaVisualizzazioneMetronomo returns before its restart, so switching the
        // metronome off does not bring the automatic preview back in manual mode.
        ui::ScegliIndice(DropdownMetronomo, 0);
    }
    // Rows are matched by position: entry `i` governs child `i` of `listaImpostazioni`, so a row
    // added or moved in the scene must be added or moved in RigheMostrate too.
    const std::array<bool, kRigheImpostazioni> righe = RigheMostrate(manuale);
    for (int i = 0; i < kRigheImpostazioni; ++i)
        ui::Mostra(ui::Figlio(listaImpostazioni, i), righe[static_cast<std::size_t>(i)]);
    if (manuale)
        start_sequence(AvviaAnteprimaManuale(), "AvviaAnteprimaManuale");
    else
        start_sequence(AvviaAnteprima(), "AvviaAnteprima");
}

void GestoreTachistoscopio::AggiornaDropdownTempoInModalitàManuale() {
    // `campoTempoManuale` is the whole row, with the text field as its second child, so the entire
    // row is shown or hidden.
    ui::Mostra(campoTempoManuale, ui::IndiceScelta(DropdownTempoManuale) != 0);
}

Task GestoreTachistoscopio::ApriPopupModalitàPresentazione() {
    // The popup is fitted only after ApriPopup has finished, so the fit works on the text just
    // written.
    co_await ApriPopup(std::string(kTitoloInformazioni), std::string(kTestoInformazioni), 0);
    esercizio_layout::AdattaPopUp(PopUp);
}

// ---------------------------------------------------------------------------------------------------
// Previews

void GestoreTachistoscopio::ScriviAnteprima(const std::string& testo) {
    ui::ScriviTesto(ui::Figlio(AnteprimaImpostazioni, 1), testo);
}

void GestoreTachistoscopio::NascondiMani() {
    Opaco(TouchDx, false);
    Opaco(TouchSx, false);
}

// Without the stop, two loops of the same name would overwrite each other's words and beat the
// metronome twice.
void GestoreTachistoscopio::RiavviaAnteprima() {
    stop_sequences("AvviaAnteprima");
    start_sequence(AvviaAnteprima(), "AvviaAnteprima");
}

void GestoreTachistoscopio::RiavviaAnteprimaManuale() {
    stop_sequences("AvviaAnteprimaManuale");
    start_sequence(AvviaAnteprimaManuale(), "AvviaAnteprimaManuale");
}

namespace {

// An example word with its ready-made pre-stimulus; the previews write both as they are, without
// the styling or escaping that the run applies.
struct ParolaDiProva {
    std::string_view parola;
    std::string_view prestimolo;
};
// The order matters to the manual preview, which pairs entry `i` with hand `i`: the first word
// goes with the right hand, the second with the left.
constexpr std::array<ParolaDiProva, 2> kParoleDiProva = {
    {{kEsempio, kPrestimoloEsempio}, {kProva, kPrestimoloProva}}};

} // namespace

Task GestoreTachistoscopio::AvviaAnteprima() {
    tempo = Millisecondi(campoTempo, Tempo::Esposizione);
    intertempo = Millisecondi(campoIntertempo, Tempo::Intervallo);
    // The panel is tested once for every two words, so after it is hidden a loop that nobody stops
    // still plays out the current pair.
    while (Mostrato(ScenaImpostazioni)) {
        for (const ParolaDiProva& p : kParoleDiProva) {
            // The dropdowns are read again for each word, so a change of pre-stimulus shows from
            // the next word without a restart.
            if (ui::IndiceScelta(DropdownPrestimolo) == 1) {
                ScriviAnteprima(std::string(p.prestimolo));
                co_await wait_seconds(kDurataPrestimolo);
            }
            ScriviAnteprima(std::string(p.parola));
            if (ui::IndiceScelta(DropdownMetronomo) == 1 && metronomo)
                metronomo->play();
            co_await wait_seconds(tempo / 1000.0);
            // With an exposure of 1000 and an interval of 500 each word takes 1.5 seconds, the
            // pre-stimulus aside. An interval of 0 skips the blank, so one word replaces the other
            // directly.
            if (intertempo != 0) {
                ScriviAnteprima("");
                co_await wait_seconds(intertempo / 1000.0);
            }
        }
    }
}

// Plays the frames from 1 to `kFotogrammiMano`, one per wait. The waits do not depend on the
// image, so a missing hand leaves the rhythm of the preview unchanged.
Task GestoreTachistoscopio::MostraMano(Object* mano) {
    Opaco(mano, true);
    auto* img = mano ? mano->get<Image>() : nullptr;
    for (int n = 1; n <= kFotogrammiMano; ++n) {
        if (img)
            img->sprite = FotogrammaMano(n);
        co_await wait_seconds(kFotogrammaMano);
    }
    // The animation is started but not awaited, so the preview goes on to the next word while it
    // plays. The rewind makes it begin from its start on each later tap.
    if (auto* a = mano ? mano->get<Animation>() : nullptr) {
        a->rewind();
        a->play();
    }
}

Task GestoreTachistoscopio::AvviaAnteprimaManuale() {
    tempoManuale = Millisecondi(campoTempoManuale, Tempo::Manuale);
    // After "Esempio" the right hand taps for the next word; after "Prova" the left one for the previous.
    const std::array<Object*, 2> mani = {TouchDx, TouchSx};
    while (Mostrato(ScenaImpostazioni)) {
        for (std::size_t i = 0; i < kParoleDiProva.size(); ++i) {
            if (ui::IndiceScelta(DropdownPrestimolo) == 1) {
                ScriviAnteprima(std::string(kParoleDiProva[i].prestimolo));
                co_await wait_seconds(kDurataPrestimolo);
            }
            ScriviAnteprima(std::string(kParoleDiProva[i].parola));
            // Without the timed clear the word stays in view through the pause and the tap, as it
            // would in a manual run.
            if (ui::IndiceScelta(DropdownTempoManuale) == 1) {
                co_await wait_seconds(tempoManuale / 1000.0);
                ScriviAnteprima("");
            }
            co_await wait_seconds(kPausaManuale);
            // Awaited, so the next word appears only after the tap's frames have been shown.
            co_await MostraMano(mani[i]);
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// Style

void GestoreTachistoscopio::GestioneGrafia() {
    // An index without an example leaves the preview's text as it is; size and colours treat an
    // index without a value in the same way.
    if (auto esempio = EsempioGrafia(ui::IndiceScelta(campoGrafia)))
        ui::ScriviTesto(ui::Figlio(AnteprimaStile, 1), std::string(*esempio));
}

void GestoreTachistoscopio::GestioneDimensione() {
    if (auto dimensione = DimensioneTesto(ui::IndiceScelta(campoDimensione)))
        if (Text* t = ui::TestoDi(ui::Figlio(AnteprimaStile, 1)))
            t->font_size = *dimensione;
}

void GestoreTachistoscopio::GestioneColoreTesto() {
    // Text on a background of its own colour would leave the run blank: the background changes instead.
    const int testo = ui::IndiceScelta(campoColoreTesto);
    if (Dropdown* sfondo = ui::Scelta(campoColoreSfondo); sfondo && ColoriUguali(testo, sfondo->value())) {
        // Set without notice so that the other dropdown's handler does not run in turn; the
        // preview therefore has to be refreshed by hand on the next line.
        sfondo->set_value_without_notify(SfondoLeggibile(testo));
        MostraColoreSfondo();
        // The caption is read after the change, so the notice receives the new background.
        MostraToast(AvvisoColoriUguali(true, sfondo->caption()));
    }
    MostraColoreTesto();
}

// The mirror of GestioneColoreTesto: the control just used keeps its choice and the other one
// gives way, here the text.
void GestoreTachistoscopio::GestioneColoreSfondo() {
    const int sfondo = ui::IndiceScelta(campoColoreSfondo);
    if (Dropdown* testo = ui::Scelta(campoColoreTesto); testo && ColoriUguali(testo->value(), sfondo)) {
        testo->set_value_without_notify(TestoLeggibile(sfondo));
        MostraColoreTesto();
        MostraToast(AvvisoColoriUguali(false, testo->caption()));
    }
    MostraColoreSfondo();
}

// This colour reaches the child too: PreparaSuperficie copies the text and background colours from
// the preview, not from the dropdowns.
void GestoreTachistoscopio::MostraColoreTesto() {
    if (auto colore = ColoreTesto(ui::IndiceScelta(campoColoreTesto)))
        if (Text* t = ui::TestoDi(ui::Figlio(AnteprimaStile, 1)))
            t->color = *colore;
}

void GestoreTachistoscopio::MostraColoreSfondo() {
    if (auto colore = ColoreSfondo(ui::IndiceScelta(campoColoreSfondo)))
        if (auto* img = AnteprimaStile ? AnteprimaStile->get<Image>() : nullptr)
            img->color = *colore;
}

} // namespace nubio
