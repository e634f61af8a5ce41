// The paced reader's frame: opening, the passage list, the panels, the settings and style, the previews.

#include "reading/reader/gestore_reader.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "reading/archivio_brani.h"
#include "reading/comune/brano_esempio.h"
#include "reading/testo_brano.h"
#include "shell/platform/text.h"
#include "shell/sessione/stato_app.h"
#include "shell/widgets/ui.h"

namespace nubio {

namespace rr = regole_reader;

void GestoreReader::start() {
    TrovaComuni();
    elenco.Trova(engine().scene_root(), "contentBraniPaziente");
    // The screen ignores the back key, popups included.
    escapeChiudePopup = false;
    TrovaOggetti();
    // The list copies the pointers, so it has to be filled after TrovaOggetti. The same goes for
    // the bindings made by Collega.
    popupChiudibili = {PopUp, PopUpNuovoBrano, PopUpAnnullaConferma};
    Collega();
    // A failed read is only logged: braniPersonali stays as it was and the screen still opens with
    // the shipped passages. The read comes before CaricaDatabase, which builds rows from
    // braniPersonali.
    auto personali = ArchivioBrani::CaricaReader();
    if (personali)
        braniPersonali = std::move(personali).value();
    else
        log_warning("Reader: the teacher's passages could not be read: " + personali.error().message);
    CaricaDatabase();
}

void GestoreReader::TrovaOggetti() {
    titoloReader = Trova("titoloReader");
    Indietro = Trova("Indietro");
    ButtonAvanti = Trova("ButtonAvanti");
    ScenaBraniPaziente = Trova("ScenaBraniPaziente");
    buttonUsaQuestoBrano = Trova("buttonUsaQuestoBrano");
    nuovoBranoButton = Trova("nuovoBranoButton");
    ScenaFiltri = Trova("ScenaFiltri");
    anteprimaFiltri = Trova("anteprimaFiltri");
    campoUnità = Trova("campoUnità");
    campoSillabeAlSec = Trova("campoSillabeAlSec");
    // The two speed buttons are searched for below ScenaFiltri only, so an object with the same
    // short name in another panel is not picked up. Without that panel they stay null.
    PiùSillabeAlSec = ScenaFiltri ? ScenaFiltri->find_descendant("Più") : nullptr;
    MenoSillabeAlSec = ScenaFiltri ? ScenaFiltri->find_descendant("Meno") : nullptr;
    campoTrasparenza = Trova("campoTrasparenza");
    campoModalitàDiVerifica = Trova("campoModalitàDiVerifica");
    ScenaStile = Trova("ScenaStile");
    anteprimaStile = Trova("anteprimaStile");
    campoGrafia = Trova("campoGrafia");
    campoDimensione = Trova("campoDimensione");
    campoColoreTesto = Trova("campoColoreTesto");
    campoColoreSfondo = Trova("campoColoreSfondo");
    campoColoreUnità = Trova("campoColoreUnità");
    ScenaMostraBrano = Trova("ScenaMostraBrano");
    anteprimaMostraBrano = Trova("anteprimaMostraBrano");
    TitoloMostraBrano = Trova("TitoloMostraBrano");
    buttonPlay = Trova("buttonPlay");
    buttonPausa = Trova("buttonPausa");
    buttonStop = Trova("buttonStop");
    buttonPrecedente = Trova("buttonPrecedente");
    bottoneContatoreErrori = Trova("bottoneContatoreErrori");
    nErrori = Trova("nErrori");
    ScenaNuovoBrano = Trova("ScenaNuovoBrano");
    testoNuovoBrano = Trova("testoNuovoBrano");
    sfogliaButton = Trova("sfogliaButton");
    salvaNuovoBranoButton = Trova("salvaNuovoBranoButton");
    PopUpNuovoBrano = Trova("PopUpNuovoBrano");
    PopUpAnnullaConferma = Trova("PopUpAnnullaConferma");
}

void GestoreReader::Collega() {
    ui::SuTocco(ButtonAvanti, "ButtonAvanti", [this] { CambiaScenaAvanti(); });
    ui::SuTocco(buttonUsaQuestoBrano, "buttonUsaQuestoBrano", [this] { CambiaScenaAvanti(); });
    ui::SuTocco(Indietro, "Indietro", [this] { CambiaScenaIndietro(); });
    ui::SuTocco(PiùSillabeAlSec, "Più", [this] { CambiaNumeroDiSillabeAlSec("Più"); });
    ui::SuTocco(MenoSillabeAlSec, "Meno", [this] { CambiaNumeroDiSillabeAlSec("Meno"); });
    ui::SuTocco(buttonPlay, "buttonPlay", [this] { Play(); });
    ui::SuTocco(buttonPausa, "buttonPausa", [this] { Pausa(); });
    ui::SuTocco(buttonStop, "buttonStop", [this] { Stop(); });
    ui::SuTocco(buttonPrecedente, "buttonPrecedente", [this] { Precedente(); });
    ui::SuTocco(bottoneContatoreErrori, "bottoneContatoreErrori", [this] { aggiornaContatore(); });
    ui::SuTocco(nuovoBranoButton, "nuovoBranoButton",
                [this] { start_sequence(ApriPopUpNuovoBrano(), "Nuovo"); });
    // The popup's controls are reached by child index: 5 confirms the title and 2 closes.
    // Reordering the popup's children in the layout would bind the wrong control.
    ui::SuTocco(ui::Figlio(PopUpNuovoBrano, 5), "PopUpNuovoBrano/5",
                [this] { start_sequence(ApriScenaNuovoBrano(), "ConfermaTitolo"); });
    auto chiudi = [this] { start_sequence(WaitChiudi(), "WaitChiudi"); };
    ui::SuTocco(ui::Figlio(PopUpNuovoBrano, 2), "PopUpNuovoBrano/2", chiudi);
    ui::SuTocco(ui::Figlio(PopUpAnnullaConferma, 1), "PopUpAnnullaConferma/1", chiudi);
    ui::SuTocco(sfogliaButton, "sfogliaButton", [this] { start_sequence(SfogliaButtonClick(), "Sfoglia"); });
    ui::SuTocco(salvaNuovoBranoButton, "salvaNuovoBranoButton",
                [this] { start_sequence(SalvaNuovoBrano(), "Salva"); });
    ui::SuTocco(elenco.buttonEliminaBrano, "buttonEliminaBrano",
                [this] { start_sequence(ApriPopupEliminaBrano(), "EliminaBrano"); });
    // Pairs each dropdown with the method that handles it. The handlers take no index, since they
    // read the dropdowns themselves.
    struct Scelta {
        Object* dropdown;
        void (GestoreReader::*gestione)();
    };
    const Scelta scelte[] = {
        {campoUnità, &GestoreReader::cambiaUnità},
        {campoTrasparenza, &GestoreReader::cambiaTrasparenza},
        {campoGrafia, &GestoreReader::GestioneGrafia},
        {campoDimensione, &GestoreReader::GestioneDimensione},
        {campoColoreTesto, &GestoreReader::GestioneColoreTesto},
        {campoColoreSfondo, &GestoreReader::GestioneColoreSfondo},
        {campoColoreUnità, &GestoreReader::cambiaColoreUnità},
    };
    for (const Scelta& s : scelte)
        if (Dropdown* d = ui::Scelta(s.dropdown))
            d->on_value_changed.add([this, g = s.gestione](int) { (this->*g)(); });
}

void GestoreReader::update(double) {
    // The back key has no effect on this screen.
}

void GestoreReader::on_destroy() {
    // The preview loop works on this object's members and panels, so it is stopped before they go
    // away.
    stop_sequence(anteprima);
}

// ---------------------------------------------------------------------------------------------------
// The passage list

void GestoreReader::CaricaDatabase() {
    // Emptying the list first lets this method run again, for instance after the personal passages
    // change, without doubling the rows.
    elenco.Svuota();
    listaBrani = StatoApp::braniReader.GetRowList();
    for (std::size_t i = 0; i < listaBrani.size(); ++i) {
        // The callback keeps the index, not the passage, and reads listaBrani when the row is
        // tapped. The list must therefore not change without the rows being rebuilt.
        elenco.Aggiungi(std::string(kVoceDefault), listaBrani[i].titolo, [this, i](Object* voce) {
            ui::Mostra(elenco.buttonEliminaBrano, false);
            // Shipped passages cannot be deleted: the delete button is hidden, and -1 says that no
            // personal passage is selected.
            branoPersonaleSelezionato_ = -1;
            MostraAnteprimaBranoScelto(listaBrani[i].titolo, listaBrani[i].testo, voce);
        });
    }
    for (std::size_t i = 0; i < braniPersonali.size(); ++i) {
        Object* voce =
            elenco.Aggiungi(std::string(kVocePersonale), braniPersonali[i].titolo, [this, i](Object* voce) {
                ui::Mostra(elenco.buttonEliminaBrano, true);
                // The index counts within braniPersonali, not within the whole list: after ten
                // shipped rows, the second personal row stores 1, not 11.
                branoPersonaleSelezionato_ = static_cast<int>(i);
                MostraAnteprimaBranoScelto(braniPersonali[i].titolo, braniPersonali[i].testo, voce);
            });
        // The teacher's own passages carry a pencil, so they are told apart from the shipped ones.
        if (Image* icona = voce ? ui::Figlio(voce, 0)->get<Image>() : nullptr)
            icona->sprite = "Immagini/Lettura/BranoPersonale";
    }
}

void GestoreReader::MostraAnteprimaBranoScelto(const std::string& titolo, const std::string& testo,
                                               Object* voce) {
    elenco.Seleziona(voce, titolo, testo);
    ui::ScriviTestoSemplice(TitoloMostraBrano, titolo);
    // The text and title are kept here as well as in elenco, because ApriScenaFiltri clears the
    // list's selection on the way to the run.
    brano = testo;
    titoloBrano = titolo;
}

void GestoreReader::DeselezionaBrano() {
    if (!elenco.elementoBranoSelezionato)
        return;
    elenco.Deseleziona();
}

// ---------------------------------------------------------------------------------------------------
// The panels

void GestoreReader::CambiaScenaAvanti() {
    // The panel on show is the only record of the current step. Forward goes from the list to the
    // settings, the style and the run, and from the run back to the style. On the list, nothing
    // happens until a passage is selected.
    if (ui::Mostrato(ScenaBraniPaziente)) {
        if (elenco.elementoBranoSelezionato)
            AvviaSequenza(ApriScenaFiltri(), "ApriScenaFiltri");
    } else if (ui::Mostrato(ScenaFiltri)) {
        AvviaSequenza(ApriScenaStile(), "ApriScenaStile");
    } else if (ui::Mostrato(ScenaStile)) {
        ApriRun();
    } else if (ui::Mostrato(ScenaMostraBrano)) {
        // "Termina": the run ends and the style panel shows again, where the back control is.
        AvviaSequenza(ApriScenaStile(), "ApriScenaStile");
    }
}

void GestoreReader::CambiaScenaIndietro() {
    if (ui::Mostrato(ScenaBraniPaziente)) {
        start_sequence(Esci(std::string(kScenaUscita)), "Esci");
    } else if (ui::Mostrato(ScenaFiltri)) {
        // Stopped at once rather than left to the loop's own test, so the preview does not go on
        // during the short wait that opens the next sequence.
        stop_sequence(anteprima);
        AvviaSequenza(ApriScenaBraniPaziente(), "ApriScenaBraniPaziente");
    } else if (ui::Mostrato(ScenaStile)) {
        AvviaSequenza(ApriScenaFiltri(), "ApriScenaFiltri");
    } else if (ui::Mostrato(ScenaMostraBrano)) {
        AvviaSequenza(ApriScenaStile(), "ApriScenaStile");
    } else if (ui::Mostrato(ScenaNuovoBrano)) {
        // A draft that counts as empty is closed straight away; with text in the field, the user
        // is asked first, so that a tap does not lose it.
        if (testo_brano::Vuoto(ui::TestoCampo(testoNuovoBrano)))
            ChiudiScenaNuovoBrano();
        else
            start_sequence(ApriPopupAnnullaConferma(), "AnnullaConferma");
    }
}

void GestoreReader::AvviaSequenza(Task t, const char* nome) {
    start_sequence(std::move(t), nome);
}

Task GestoreReader::ApriScenaBraniPaziente() {
    co_await AttesaBloccata(ui::kAttesaBreve);
    ui::Mostra(ScenaFiltri, false);
    ui::Mostra(ScenaBraniPaziente, true);
    ui::ScriviTesto(ui::Figlio(ButtonAvanti, 0), "Usa questo brano");
    // The list has its own button, buttonUsaQuestoBrano, bound to the same CambiaScenaAvanti, so
    // the shared forward button is hidden here. The other panels show it again.
    ui::Mostra(ButtonAvanti, false);
}

Task GestoreReader::ApriScenaFiltri() {
    co_await AttesaBloccata(ui::kAttesaBreve);
    ui::ScriviTesto(ui::Figlio(ButtonAvanti, 0), "Avanti");
    ui::Mostra(ButtonAvanti, true);
    // This sequence is reached from the list and from the style panel, and only the first has a
    // selection to clear. The test has to come before the list is hidden, or it would fail each
    // time.
    if (ui::Mostrato(ScenaBraniPaziente) && elenco.elementoBranoSelezionato)
        DeselezionaBrano();
    ui::Mostra(ScenaBraniPaziente, false);
    ui::Mostra(ScenaStile, false);
    ui::Mostra(ScenaFiltri, true);
    for (Object* vista : {ui::Figlio(ScenaFiltri, 0), ui::Figlio(ui::Figlio(ScenaFiltri, 2), 1)}) {
        if (ScrollView* s = vista ? vista->get<ScrollView>() : nullptr) {
            // The layout is rebuilt once the panel shows and before the position is set, since a
            // normalized scroll position depends on the size of the content.
            engine().rebuild_layout(vista);
            s->set_vertical_normalized_position(1);
        }
    }
    // Both previews share the one handle anteprima. The old loop is stopped before the handle is
    // overwritten, as nothing could stop it afterwards. The new one starts after the panel is
    // shown, because AnteprimaSu ends at once on a hidden panel.
    stop_sequence(anteprima);
    anteprima = start_sequence(AvviaAnteprima(), "AvviaAnteprima");
}

Task GestoreReader::ApriScenaStile() {
    co_await AttesaBloccata(ui::kAttesaBreve);
    ui::ScriviTesto(ui::Figlio(ButtonAvanti, 0), "Inizia");
    ui::Mostra(ButtonAvanti, true);
    // The style panel is reached from the settings and from the run, so both are hidden here, and
    // the back button and title are shown whatever state the run left them in.
    ui::Mostra(ScenaFiltri, false);
    ui::Mostra(ScenaMostraBrano, false);
    ui::Mostra(Indietro, true);
    ui::Mostra(titoloReader, true);
    ui::Mostra(ScenaStile, true);
    stop_sequence(anteprima);
    anteprima = start_sequence(AvviaAnteprimaStile(), "AvviaAnteprimaStile");
}

// ---------------------------------------------------------------------------------------------------
// The previews

rr::Unità GestoreReader::UnitàScelta() const {
    return rr::UnitàDi(ui::TestoScelta(campoUnità));
}

double GestoreReader::Velocità() const {
    // A field that cannot be read as a speed counts as the minimum speed, so the waiting time can
    // still be worked out.
    return rr::LeggiVelocità(ui::TestoCampo(campoSillabeAlSec)).value_or(rr::kVelocitàMinima);
}

// Draws one step: writes the whole text with unit i highlighted and returns how many seconds it
// should stay. The caller must pass an i inside unità, as it is not checked here.
double GestoreReader::Passo(Object* testo, const std::vector<std::string>& unità, int i,
                            const std::string& colore, rr::Unità modo) {
    ui::ScriviTesto(testo, rr::Componi(unità, i, colore, modo));
    // Rewriting the text can change the room it needs, so the view three levels above it is laid
    // out again at each step.
    if (Object* vista = ui::Antenato(testo, 3))
        engine().rebuild_layout(vista);
    return rr::Attesa(unità[static_cast<std::size_t>(i)], modo, Velocità());
}

namespace {

// The three splits of a text, indexed by unit.
struct Divisioni {
    // The enum's values serve as indexes, so the three units have to keep the values 0 to 2.
    std::vector<std::string> liste[3];
    explicit Divisioni(std::string_view testo) {
        for (rr::Unità u : {rr::Unità::Sillaba, rr::Unità::Parola, rr::Unità::Frase})
            liste[static_cast<int>(u)] = rr::Dividi(testo, u);
    }
    const std::vector<std::string>& Di(rr::Unità u) const { return liste[static_cast<int>(u)]; }
};

} // namespace

// Both previews loop over the sample passage for as long as their panel shows. A zero wait in syllables or
// words goes on in the same frame; a run of zero waits as long as the list moves to the next frame, so a
// text with nothing to highlight cannot hold a frame forever.
Task GestoreReader::AnteprimaSu(Object* pannello, Object* testo, std::string esempio, std::string colore) {
    // The text is split once for all three units, so a change of unit costs nothing inside the
    // loop. The strings come in by value because the coroutine runs on after its caller has
    // returned.
    const Divisioni divisioni{esempio};
    int i = 0;
    int senzaAttesa = 0;
    while (ui::Mostrato(pannello)) {
        // The unit is read again at each step, so i may come from a longer list. If i is 40 among
        // syllables and the text has five sentences, the test below starts again from 0.
        const rr::Unità modo = UnitàScelta();
        const auto& unità = divisioni.Di(modo);
        // Ends the preview, as an empty list has no unit to show and would make the remainder
        // below divide by zero.
        if (unità.empty())
            co_return;
        if (i >= static_cast<int>(unità.size()))
            i = 0;
        const double attesa = Passo(testo, unità, i, colore, modo);
        i = (i + 1) % static_cast<int>(unità.size());
        if (attesa > 0) {
            senzaAttesa = 0;
            // Sentences yield a frame on each zero wait; syllables and words only after a full
            // round. With four words that all wait zero, the fourth step brings senzaAttesa to 4
            // and the loop yields. Any positive wait resets the count.
            co_await wait_seconds(attesa);
        } else if (modo == rr::Unità::Frase || ++senzaAttesa >= static_cast<int>(unità.size())) {
            senzaAttesa = 0;
            co_await wait_next_frame();
        }
    }
}

Task GestoreReader::AvviaAnteprima() {
    // The settings preview never changes the case and always highlights in red.
    return AnteprimaSu(ScenaFiltri, anteprimaFiltri, std::string(kBranoEsempio),
                       std::string(rr::kColoreAnteprima));
}

Task GestoreReader::AvviaAnteprimaStile() {
    // Case and colour are fixed when the preview starts, which is why GestioneGrafia and
    // cambiaColoreUnità must restart it. The first entry of campoGrafia keeps the sample as
    // written and any other turns it to capitals.
    return AnteprimaSu(ScenaStile, anteprimaStile,
                       ui::IndiceScelta(campoGrafia) != 0 ? italian_upper(kBranoEsempio)
                                                          : std::string(kBranoEsempio),
                       rr::ColoreUnità(ui::IndiceScelta(campoColoreUnità)));
}

// ---------------------------------------------------------------------------------------------------
// Settings and style

void GestoreReader::cambiaUnità() {
    // The running loop would notice the new unit by itself, but only after its current wait.
    // Restarting shows it at once, from the first unit.
    stop_sequence(anteprima);
    anteprima = start_sequence(AvviaAnteprima(), "AvviaAnteprima");
}

void GestoreReader::CambiaNumeroDiSillabeAlSec(std::string_view premuto) {
    // Anything other than "Più" counts as a step down; Collega passes only the two labels.
    const bool più = premuto == "Più";
    const rr::PassoEsito esito = rr::Passo(ui::TestoCampo(campoSillabeAlSec), più);
    ui::ScriviCampo(campoSillabeAlSec, esito.testo);
    // The step's result also says whether each button may still be used, so both are updated on
    // each press: a step away from one limit can free the button that was disabled there.
    ui::Interagibile(PiùSillabeAlSec, esito.più);
    ui::Interagibile(MenoSillabeAlSec, esito.meno);
    stop_sequence(anteprima);
    anteprima = start_sequence(AvviaAnteprima(), "AvviaAnteprima");
}

void GestoreReader::cambiaTrasparenza() {
    const auto percento = rr::PercentoDi(ui::TestoScelta(campoTrasparenza));
    // A choice that gives no percentage leaves the previous transparency in force.
    if (!percento)
        return;
    // Stored because GestioneColoreTesto needs it again when a new colour is picked.
    trasparenza = *percento;
    const float alfa = rr::Opacità(trasparenza);
    // The settings preview is always black, so its colour is set whole. The other two texts may
    // carry a chosen colour, so only their alpha changes.
    if (Text* t = ui::TestoDi(anteprimaFiltri))
        t->color = Color{0, 0, 0, alfa};
    for (Object* o : {anteprimaStile, anteprimaMostraBrano})
        if (Text* t = ui::TestoDi(o))
            t->color = t->color.with_alpha(alfa);
}

void GestoreReader::GestioneGrafia() {
    stop_sequence(anteprima);
    anteprima = start_sequence(AvviaAnteprimaStile(), "AvviaAnteprimaStile");
}

void GestoreReader::GestioneDimensione() {
    // An index without a size changes nothing. The preview and the run's text are set together, so
    // the reading looks as it did in the style panel.
    if (auto d = rr::Dimensione(ui::IndiceScelta(campoDimensione)))
        for (Object* o : {anteprimaStile, anteprimaMostraBrano})
            if (Text* t = ui::TestoDi(o))
                t->font_size = *d;
    if (Object* vista = ui::Antenato(anteprimaStile, 3))
        engine().rebuild_layout(vista);
}

void GestoreReader::GestioneColoreTesto() {
    if (auto c = rr::ColoreTesto(ui::IndiceScelta(campoColoreTesto)))
        for (Object* o : {anteprimaStile, anteprimaMostraBrano})
            if (Text* t = ui::TestoDi(o))
                t->color = c->with_alpha(rr::Opacità(trasparenza));
}

void GestoreReader::GestioneColoreSfondo() {
    if (auto c = rr::ColoreSfondo(ui::IndiceScelta(campoColoreSfondo)))
        for (Object* o : {anteprimaStile, anteprimaMostraBrano})
            if (Image* i = SfondoDi(o) ? SfondoDi(o)->get<Image>() : nullptr)
                i->color = *c;
}

void GestoreReader::cambiaColoreUnità() {
    stop_sequence(anteprima);
    anteprima = start_sequence(AvviaAnteprimaStile(), "AvviaAnteprimaStile");
}

Object* GestoreReader::SfondoDi(Object* testo) const {
    // The background is the first child of the text's third ancestor, so this depends on how the
    // layout nests the two views. The result may be null, and GestioneColoreSfondo tests for it.
    return ui::Figlio(ui::Antenato(testo, 3), 0);
}

} // namespace nubio
