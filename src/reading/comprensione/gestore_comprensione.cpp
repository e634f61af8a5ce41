// The comprehension screen's frame: opening and wiring, the passage list, the settings, going back.

#include "reading/comprensione/gestore_comprensione.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "reading/archivio_brani.h"
#include "reading/comune/brano_esempio.h"
#include "shell/platform/services.h"
#include "shell/platform/text.h"
#include "shell/platform/tts.h"
#include "shell/sessione/stato_app.h"
#include "shell/widgets/ui.h"

namespace nubio {

namespace rc = regole_comprensione;

// The order is fixed: the objects must be found before the popups are listed and the buttons
// wired, and the personal passages must be in braniPersonali before their entries are made,
// because the entries point into it.
void GestoreComprensione::start() {
    TrovaComuni();
    TrovaOggetti();
    popupChiudibili = {PopUp, PopUpNuovoBrano, PopUpAnnullaConferma};
    Collega();
    // A file that cannot be read is logged and does not stop the screen: the shipped passages are
    // still listed. A file not yet written is no error and gives an empty list.
    auto personali = ArchivioBrani::CaricaComprensione();
    if (personali)
        braniPersonali = std::move(personali).value();
    else
        log_warning("Comprensione: the teacher's passages could not be read: " + personali.error().message);
    CaricaBraniDefault();
    CaricaBraniPersonali();
}

// Fills the object fields by looking up the names given in the layout. The two lists are cleared
// first, so a second run would not double their entries.
void GestoreComprensione::TrovaOggetti() {
    titoloComprensione = Trova("titoloComprensione");
    indietroButton = Trova("indietroButton");
    ScenaListaBrani = Trova("ScenaListaBrani");
    nuovoBranoButton = Trova("nuovoBranoButton");
    buttonUsaQuestoBrano = Trova("buttonUsaQuestoBrano");
    ScenaImpostazioni = Trova("ScenaImpostazioni");
    DropdownModalitàDiPresentazione = Trova("DropdownModalitàDiPresentazione");
    DropdownGrafia = Trova("DropdownGrafia");
    DropdownDimensione = Trova("DropdownDimensione");
    DropdownColoreTesto = Trova("DropdownColoreTesto");
    DropdownColoreSfondo = Trova("DropdownColoreSfondo");
    testoAnteprimaImpostazioni = Trova("testoAnteprimaImpostazioni");
    sfondoAnteprimaImpostazioni = Trova("sfondoAnteprimaImpostazioni");
    iniziaButton = Trova("iniziaButton");
    ScenaMostraBrano = Trova("ScenaMostraBrano");
    // Both panels have a picture with this name, so each is searched for within its own panel:
    // index 0 belongs to the settings, index 1 to the passage.
    imageSoloUditivo[0] =
        ScenaImpostazioni ? ScenaImpostazioni->find_descendant("imageSoloUditivo") : nullptr;
    imageSoloUditivo[1] = ScenaMostraBrano ? ScenaMostraBrano->find_descendant("imageSoloUditivo") : nullptr;
    titoloBranoDaMostrare = Trova("titoloBranoDaMostrare");
    testoBranoDaMostrare = Trova("testoBranoDaMostrare");
    sfondoBranoDaMostrare = Trova("sfondoBranoDaMostrare");
    playButton = Trova("playButton");
    stopButton = Trova("stopButton");
    vaiAlleDomandeButton = Trova("vaiAlleDomandeButton");
    ScenaMostraDomande = Trova("ScenaMostraDomande");
    testoDomanda = Trova("testoDomanda");
    testoAlternativeDomande.clear();
    if (ScenaMostraDomande) {
        for (int i = 1; i <= 4; ++i) {
            // Button names count from 1 and the list from 0: Risposta1's text is entry 0 and
            // Risposta4's is entry 3. The text is the button's first child.
            Object* b = ScenaMostraDomande->find_descendant("Risposta" + std::to_string(i));
            testoAlternativeDomande.push_back(ui::Figlio(b, 0));
        }
    }
    avantiDomandaButton = Trova("avantiDomandaButton");
    ScenaNuovoBrano = Trova("ScenaNuovoBrano");
    testoNuovoBrano = Trova("testoNuovoBrano");
    sfogliaButton = Trova("sfogliaButton");
    aggiungiDomandeButton = Trova("aggiungiDomandeButton");
    ScenaAggiungiDomande = Trova("ScenaAggiungiDomande");
    testoAnteprimaNuovoBrano = Trova("testoAnteprimaNuovoBrano");
    contentDomandeDaAggiungere = Trova("contentDomandeDaAggiungere");
    nuovaDomandaButton = Trova("nuovaDomandaButton");
    eliminaDomandaDaAggiungereButton = Trova("eliminaDomandaDaAggiungereButton");
    selezionaDomandaDaAggiungere = Trova("selezionaDomandaDaAggiungere");
    salvaNuovoBranoButton = Trova("salvaNuovoBranoButton");
    ScenaCreaModificaDomanda = Trova("ScenaCreaModificaDomanda");
    titoloScenaCreaModificaDomanda = Trova("titoloScenaCreaModificaDomanda");
    campoTestoDomanda = Trova("campoTestoDomanda");
    campoRispostaCorretta = Trova("campoRispostaCorretta");
    campoAlternativa1 = Trova("campoAlternativa1");
    campoAlternativa2 = Trova("campoAlternativa2");
    campoAlternativa3 = Trova("campoAlternativa3");
    confermaCreaModificaDomandaButton = Trova("confermaCreaModificaDomandaButton");
    PopUpNuovoBrano = Trova("PopUpNuovoBrano");
    PopUpAnnullaConferma = Trova("PopUpAnnullaConferma");
    slot_.clear();
    if (contentDomandeDaAggiungere) {
        // The slots keep the order of the children, and the new-question button is left out
        // because it shares their parent.
        for (std::size_t i = 0; i < contentDomandeDaAggiungere->child_count(); ++i)
            if (Object* c = contentDomandeDaAggiungere->child(i); c != nuovaDomandaButton)
                slot_.push_back(c);
    }
}

// Connects each control to its action. Actions that take time run as sequences, the others are
// called directly.
void GestoreComprensione::Collega() {
    // Turns a member coroutine into a tap handler. The coroutine is created inside the inner
    // lambda, so each tap starts a fresh one; creating it here would leave a single task for all
    // taps. Everything is captured by value because the handler outlives this call, and nome may
    // stay a plain pointer because string literals are passed.
    auto avvia = [this](Task (GestoreComprensione::*passo)(), const char* nome) {
        return [this, passo, nome] { start_sequence((this->*passo)(), nome); };
    };
    ui::SuTocco(indietroButton, "indietroButton", [this] { CambiaScenaIndietro(); });
    ui::SuTocco(nuovoBranoButton, "nuovoBranoButton",
                avvia(&GestoreComprensione::ApriPopUpNuovoBrano, "Nuovo"));
    ui::SuTocco(nuovaDomandaButton, "nuovaDomandaButton", [this] { NuovaDomanda(); });
    ui::SuTocco(buttonUsaQuestoBrano, "buttonUsaQuestoBrano",
                avvia(&GestoreComprensione::ApriScenaImpostazioni, "Impostazioni"));
    ui::SuTocco(iniziaButton, "iniziaButton",
                avvia(&GestoreComprensione::ApriScenaMostraBrano, "MostraBrano"));
    ui::SuTocco(vaiAlleDomandeButton, "vaiAlleDomandeButton",
                avvia(&GestoreComprensione::ApriScenaMostraDomande, "MostraDomande"));
    ui::SuTocco(avantiDomandaButton, "avantiDomandaButton", [this] { ProssimaDomanda(); });
    ui::SuTocco(playButton, "playButton", [this] { PlayVoce(); });
    ui::SuTocco(stopButton, "stopButton", [this] { StopVoce(); });
    ui::SuTocco(sfogliaButton, "sfogliaButton", avvia(&GestoreComprensione::SfogliaButtonClick, "Sfoglia"));
    ui::SuTocco(salvaNuovoBranoButton, "salvaNuovoBranoButton",
                avvia(&GestoreComprensione::SalvaNuovoBranoButtonClick, "Salva"));
    ui::SuTocco(confermaCreaModificaDomandaButton, "confermaCreaModificaDomandaButton",
                avvia(&GestoreComprensione::ConfermaCreaModificaDomanda, "ConfermaDomanda"));
    ui::SuTocco(eliminaDomandaDaAggiungereButton, "eliminaDomandaDaAggiungereButton",
                avvia(&GestoreComprensione::ApriPopupEliminaDomandaNuovoBrano, "EliminaDomanda"));
    ui::SuTocco(aggiungiDomandeButton, "aggiungiDomandeButton",
                avvia(&GestoreComprensione::ApriScenaAggiungiDomande, "AggiungiDomande"));
    // The popups' buttons are reached by child position, so reordering a popup's children would
    // connect the wrong ones: in the title popup child 4 confirms and child 2 closes.
    ui::SuTocco(ui::Figlio(PopUpNuovoBrano, 4), "PopUpNuovoBrano/4",
                avvia(&GestoreComprensione::ApriScenaNuovoBrano, "ConfermaTitolo"));
    auto chiudi = avvia(&GestoreComprensione::WaitChiudi, "WaitChiudi");
    ui::SuTocco(ui::Figlio(PopUpNuovoBrano, 2), "PopUpNuovoBrano/2", chiudi);
    ui::SuTocco(ui::Figlio(PopUpAnnullaConferma, 1), "PopUpAnnullaConferma/1", chiudi);
    ui::SuTocco(elenco.buttonEliminaBrano, "buttonEliminaBrano",
                avvia(&GestoreComprensione::ApriPopupEliminaBrano, "EliminaBrano"));
    // The index is captured by value, so each button keeps its own number from 0 to 3 after the
    // loop has ended.
    for (int i = 0; i < static_cast<int>(testoAlternativeDomande.size()); ++i)
        ui::SuTocco(BottoneRisposta(i), "Risposta", [this, i] { SelezionaDomanda(i); });

    struct Scelta {
        Object* dropdown;
        void (GestoreComprensione::*gestione)(int);
    };
    // Pairs each dropdown with its handler, so a new setting needs one more row here besides its
    // lookup and its layout.
    const Scelta scelte[] = {
        {DropdownModalitàDiPresentazione, &GestoreComprensione::GestioneDropdownModalitàDiPresentazione},
        {DropdownGrafia, &GestoreComprensione::GestioneDropdownGrafia},
        {DropdownDimensione, &GestoreComprensione::GestioneDropdownDimensione},
        {DropdownColoreTesto, &GestoreComprensione::GestioneDropdownColoreTesto},
        {DropdownColoreSfondo, &GestoreComprensione::GestioneDropdownColoreSfondo},
    };
    // The handler is copied into the lambda because the table is local and is gone when a value
    // changes. A dropdown that is not there is skipped.
    for (const Scelta& s : scelte)
        if (Dropdown* d = ui::Scelta(s.dropdown))
            d->on_value_changed.add([this, g = s.gestione](int v) { (this->*g)(v); });
    // The layout is recalculated when editing ends, once the text has its final length, and not at
    // every keystroke.
    if (InputField* f = ui::Campo(testoNuovoBrano))
        f->on_end_edit.add([this](const std::string&) { engine().rebuild_layout(testoNuovoBrano); });
}

// Reading time grows only while the flag is set: with it on, frames of 0.02 and 0.03 add 0.05;
// with it off, the total stays as it was.
void GestoreComprensione::update(double dt) {
    if (tempoLetturaAttivo)
        tempoLettura += dt;
    SchermataBrani::update(dt);
}

// The voice is a service shared by the app and would go on reading after this screen is gone.
void GestoreComprensione::on_destroy() {
    FermaVoce();
}

// ---------------------------------------------------------------------------------------------------
// The passage list

void GestoreComprensione::CaricaBraniDefault() {
    // The entries keep pointers into the shared table, not copies, so that list must not be
    // refilled or resized while the screen is open.
    for (const Brano& brano : StatoApp::braniComprensione.GetBranoList()) {
        const Brano* b = &brano;
        elenco.Aggiungi(std::string(kVoceDefault), b->titolo, [this, b](Object* voce) {
            // Shipped passages cannot be deleted, so choosing one hides the button that a personal
            // passage may have left visible.
            ui::Mostra(elenco.buttonEliminaBrano, false);
            MostraAnteprimaBranoScelto(b, voce);
        });
    }
}

void GestoreComprensione::CaricaBraniPersonali() {
    // Each entry holds the address of an element of this vector. Adding or removing a passage can
    // move the elements, so the entries have to be made again after such a change.
    for (const Brano& brano : braniPersonali) {
        const Brano* b = &brano;
        // The entry's name marks it as personal; the settings compare that name to decide whether
        // to offer the presentation choice.
        Object* voce = elenco.Aggiungi(std::string(kVocePersonale), b->titolo, [this, b](Object* voce) {
            ui::Mostra(elenco.buttonEliminaBrano, true);
            MostraAnteprimaBranoScelto(b, voce);
        });
        // The teacher's own passages carry a pencil, so they are told apart from the shipped ones.
        if (Image* icona = voce ? ui::Figlio(voce, 0)->get<Image>() : nullptr)
            icona->sprite = "Immagini/Lettura/BranoPersonale";
    }
}

// Updates the list's highlight and preview and the passage pointer together, so that what is shown
// and what the next steps use stay the same.
void GestoreComprensione::MostraAnteprimaBranoScelto(const Brano* brano, Object* voce) {
    elenco.Seleziona(voce, brano->titolo, brano->testo);
    branoSelezionato = brano;
}

// Both the list's selection and the pointer are cleared; a pointer left behind could outlast a
// deleted passage.
void GestoreComprensione::DeselezionaBrano() {
    elenco.Deseleziona();
    branoSelezionato = nullptr;
}

// ---------------------------------------------------------------------------------------------------
// The settings

Task GestoreComprensione::ApriScenaImpostazioni() {
    // What follows runs after a short wait, so the selection is read as it stands then and not at
    // the moment of the tap.
    co_await wait_seconds(ui::kAttesaBreve);
    // Each visit from the list starts from the first options. Coming back from the passage does
    // not pass through here, so the choices made are still there.
    for (Object* d : {DropdownModalitàDiPresentazione, DropdownGrafia, DropdownDimensione,
                      DropdownColoreTesto, DropdownColoreSfondo})
        if (Dropdown* s = ui::Scelta(d))
            s->set_value(0);
    // Only shipped passages offer listening. For a personal one the row is hidden and its dropdown
    // stays at 0, "Da leggere".
    const bool daTabella =
        elenco.elementoBranoSelezionato && elenco.elementoBranoSelezionato->name() == kVoceDefault;
    ui::Mostra(DropdownModalitàDiPresentazione ? DropdownModalitàDiPresentazione->parent() : nullptr,
               daTabella);
    ui::Mostra(ScenaListaBrani, false);
    ui::Mostra(ScenaImpostazioni, true);
    ScorriInCima(testoAnteprimaImpostazioni, 3);
}

// Listening alone makes the lettering settings pointless, so their rows and the sample text give
// way to the picture. Each call sets both sides, so choosing another mode brings everything back.
void GestoreComprensione::GestioneDropdownModalitàDiPresentazione(int valore) {
    const bool soloAscolto = rc::PresentazioneDi(valore) == rc::Presentazione::SoloAscolto;
    for (Object* d : {DropdownGrafia, DropdownDimensione, DropdownColoreTesto, DropdownColoreSfondo})
        ui::Mostra(d ? d->parent() : nullptr, !soloAscolto);
    ui::Mostra(testoAnteprimaImpostazioni, !soloAscolto);
    ui::Mostra(imageSoloUditivo[0], soloAscolto);
}

// The text is taken from the original sample each time, not from what is on show, because capitals
// cannot be turned back into the original spelling. A value other than 0 or 1 leaves the text as
// it is.
void GestoreComprensione::GestioneDropdownGrafia(int valore) {
    if (valore == 0)
        ui::ScriviTestoSemplice(testoAnteprimaImpostazioni, std::string(kBranoEsempio));
    else if (valore == 1)
        ui::ScriviTestoSemplice(testoAnteprimaImpostazioni, italian_upper(kBranoEsempio));
    ScorriInCima(testoAnteprimaImpostazioni, 3);
}

void GestoreComprensione::GestioneDropdownDimensione(int valore) {
    // A value with no size assigned to it leaves the current size. A new size changes the text's
    // height, hence the return to the top afterwards.
    if (auto dimensione = rc::DimensioneFont(valore))
        if (Text* t = ui::TestoDi(testoAnteprimaImpostazioni))
            t->font_size = *dimensione;
    ScorriInCima(testoAnteprimaImpostazioni, 3);
}

void GestoreComprensione::GestioneDropdownColoreTesto(int valore) {
    // Colour does not alter the text's height, so the scroll position is left alone.
    if (auto colore = rc::ColoreTesto(valore))
        if (Text* t = ui::TestoDi(testoAnteprimaImpostazioni))
            t->color = *colore;
}

void GestoreComprensione::GestioneDropdownColoreSfondo(int valore) {
    // The colour goes on the background's image, which lies behind both the sample text and the
    // listening picture.
    if (auto colore = rc::ColoreSfondo(valore))
        if (Image* i = sfondoAnteprimaImpostazioni ? sfondoAnteprimaImpostazioni->get<Image>() : nullptr)
            i->color = *colore;
}

// ---------------------------------------------------------------------------------------------------
// Going back

void GestoreComprensione::CambiaScenaIndietro() {
    // Exactly one branch runs, chosen by the panel on show. The question form is tested before the
    // authoring panel that contains it; the other way round, going back from the form would leave
    // the authoring altogether.
    if (ui::Mostrato(ScenaListaBrani)) {
        start_sequence(Esci(std::string(kScenaUscita)), "Esci");
    } else if (ui::Mostrato(ScenaCreaModificaDomanda)) {
        ui::Mostra(ScenaCreaModificaDomanda, false);
        ui::Mostra(ListaDomande(), true);
    } else if (ui::Mostrato(ScenaNuovoBrano)) {
        // With nothing written there is nothing to lose and the panel closes at once; otherwise
        // the teacher is asked first.
        if (rc::Vuoto(ui::TestoCampo(testoNuovoBrano)))
            ChiudiScenaNuovoBrano();
        else
            start_sequence(ApriPopupAnnullaConferma(), "AnnullaConferma");
    } else if (ui::Mostrato(ScenaAggiungiDomande)) {
        // Even one visible question calls for a confirmation; with none the panel closes directly.
        if (SlotMostrati() > 0)
            start_sequence(ApriPopupAnnullaConferma(), "AnnullaConferma");
        else
            ChiudiScenaAggiungiDomande();
    } else if (ui::Mostrato(ScenaImpostazioni)) {
        FermaVoce();
        ui::Mostra(ScenaImpostazioni, false);
        ui::Mostra(ScenaListaBrani, true);
        ScorriInCima(elenco.anteprimaBranoSelezionato, 3);
    } else if (ui::Mostrato(ScenaMostraBrano)) {
        // Voice, sequences and the reading clock stop before the panels change, so that nothing
        // started for the passage carries on behind the settings.
        FermaVoce();
        FermaSequenze();
        tempoLetturaAttivo = false;
        // The screen's title and the passage's title occupy the same place in the top bar, so this
        // one returns as the passage panel is hidden.
        ui::Mostra(titoloComprensione, true);
        ui::Mostra(ScenaMostraBrano, false);
        ui::Mostra(ScenaImpostazioni, true);
        ScorriInCima(testoAnteprimaImpostazioni, 3);
    }
}

void GestoreComprensione::FermaVoce() {
    // Does nothing when there is no speech service or it is silent, so it can be called on any way
    // out without checking first.
    if (Tts* tts = services().tts; tts && tts->is_speaking())
        tts->stop();
}

Object* GestoreComprensione::ListaDomande() const {
    // Relies on the layout adding the list as the panel's second child, straight after the header.
    return ui::Figlio(ScenaAggiungiDomande, 1);
}

} // namespace nubio
