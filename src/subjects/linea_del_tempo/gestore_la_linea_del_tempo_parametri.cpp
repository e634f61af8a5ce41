/*
 * Lets the adult pick four events for the timeline from a list filtered by class and epoch. The
 * kit builds the common rows, and the preview card is then turned into the list, whose entries are
 * cloned from a hidden template. The selection is a list of event ids kept apart from the entries,
 * since these are rebuilt whenever the epoch changes; marks and title are redrawn from it. At the
 * start the ids are joined into the key "eventi", and on the return they are read back from it.
 */
#include "subjects/linea_del_tempo/gestore_la_linea_del_tempo_parametri.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "shell/sessione/stato_app.h"
#include "shell/widgets/disegno.h"
#include "shell/widgets/ui.h"
#include "subjects/linea_del_tempo/gestore_la_linea_del_tempo.h"
#include "subjects/linea_del_tempo/regole_linea_del_tempo.h"

namespace nubio {

namespace ldt = linea_del_tempo;
using namespace disegno;

namespace {

DescrizioneSchermata Costruita() {
    using L = ChiaveSchermata::Lettura;
    using G = GestoreLaLineaDelTempoParametri;
    DescrizioneSchermata d;
    d.titolo = "La linea del tempo";
    d.sottotitolo = "Scegli 4 eventi e premi Inizia";
    d.scenaGioco = "LaLineaDelTempo";
    d.scenaMenu = "DisciplineScolastiche";
    d.righe.push_back(righe_schermata::Gioco("La linea del tempo", std::string(G::kTestoIstruzioni)));
    d.righe.push_back(righe_schermata::Suggerimenti(std::string(G::kTestoSuggerimenti)));
    d.righe.push_back(righe_schermata::Scelta("Classe", "dropDownClasse", {"I", "II", "III", "IV", "V"}));
    // The laid-out epochs are those of the laid-out class; a class change refills them.
    RigaSchermata epoca = righe_schermata::Scelta("Epoca", "dropDownEpoca", ldt::EpocheDiClasse(0));
    epoca.dopo = {"dropDownClasse"};
    // Reads the class from the screen at each refill, so the options follow the present choice and
    // not the one laid out.
    epoca.riempi = [](GestoreSchermataParametri& g) {
        return ldt::EpocheDiClasse(ui::IndiceScelta(g.Controllo("dropDownClasse")));
    };
    d.righe.push_back(std::move(epoca));
    // "eventi" joins the selection: written and restored by the screen itself, as are the class and the
    // epoch (restored without their handlers).
    d.consegna = {{"prompt", "dropDownSuggerimento", L::Indice},
                  {"classe", "dropDownClasse", L::Indice},
                  {"epoca", "dropDownEpoca", L::Indice}};
    d.ripristino = {"prompt"};
    return d;
}

// An item of the list: a picture of the event (child 0), its title (child 1's child 0) and the selection
// mark (child 2), a button over all of it.
Object* CostruisciModello(Object& parent) {
    // The order of creation is a contract: picture, texts and mark become children 0, 1 and 2, and
    // the list code reaches them by these numbers. A new part belongs after them.
    Object* v = Carta(parent, std::string(GestoreLaLineaDelTempoParametri::kModello), DallAlto(0, 0, 640, 96),
                      kBluChiaro, 18);
    v->add<Button>();
    Object* icona = make_image(*v, "Icona", Riquadro(10, 8, 80, 80));
    icona->get<Image>()->preserve_aspect = true;
    // The picture lies over the button, so it must let presses through; the selection mark does
    // the same.
    icona->get<Image>()->raycast_target = false;
    Object* testi = make_panel(*v, "Testi", Margini(104, 84, 0, 0));
    Object* titolo =
        Testo(*testi, "Titolo", RectTransform::stretch(), "", 28, TextAlign::Left, kDarkBlue, true);
    titolo->get<Text>()->wrap = true;
    Object* segno = Carta(*v, "Selezione", RectTransform::at({1, 0.5f}, {-44, 0}, {56, 56}),
                          Color::rgb255(46, 160, 67), 28);
    segno->get<Image>()->raycast_target = false;
    Testo(*segno, "Text", RectTransform::stretch(), "\u2713", 36, TextAlign::Center, kBianco, true);
    segno->set_active(false);
    // The template stays hidden; its clones are switched on one by one in CaricaEventi.
    v->set_active(false);
    return v;
}

} // namespace

const DescrizioneSchermata& GestoreLaLineaDelTempoParametri::Schermata() {
    static const DescrizioneSchermata d = Costruita();
    return d;
}

void GestoreLaLineaDelTempoParametri::Costruisci(Engine& engine, Object& root) {
    // Comes first, because the rest of the method looks up and changes parts that this call has
    // built.
    CostruisciSchermata(engine, root, Schermata());
    // The preview card holds the event list: no video, no picture.
    Object* anteprima = root.find_descendant("Anteprima");
    for (const char* nome : {"Schermo", "video", "nomeGioco"})
        if (Object* o = root.find_descendant(nome))
            o->set_active(false);
    if (Object* t = anteprima ? anteprima->find_child("Titolo") : nullptr)
        t->set_name("titoloEventiSelezionati");
    // Looks the title up by its new name, so the renaming above has to come before it.
    ui::ScriviTesto(root.find_descendant("titoloEventiSelezionati"), ldt::TitoloSelezionati(0));
    if (anteprima) {
        Object* vista = make_scroll_view(*anteprima, "listaEventi", Riquadro(20, 140, 700, 450), "vertical");
        vista->get<Image>()->color = Color{1, 1, 1, 0};
        Object* contenuto = scroll_content(*vista);
        contenuto->set_name("contentListaEventi");
        if (auto* v = contenuto->get<VerticalLayout>()) {
            v->spacing = 10;
            v->padding = {8, 24, 8, 8};
        }
        // Placed under the preview card and not in the list's content: CaricaEventi destroys the
        // content's children and would take the template with them.
        CostruisciModello(*anteprima);
    }
    // Added last, when the list and title that it later finds by name are in place.
    engine.create_object("GestoreLaLineaDelTempoParametri", &root)->add<GestoreLaLineaDelTempoParametri>();
}

void GestoreLaLineaDelTempoParametri::DopoCollegamento() {
    contentListaEventi = Trova("contentListaEventi");
    titoloEventiSelezionati = Trova("titoloEventiSelezionati");
    dropDownClasse = Controllo("dropDownClasse");
    dropDownEpoca = Controllo("dropDownEpoca");
}

// A change of class drops the selection, while a change of epoch just reloads the list. The four
// events may therefore come from several epochs of one class.
void GestoreLaLineaDelTempoParametri::DopoCambio(std::string_view nome) {
    if (nome == "dropDownClasse")
        CambiaClasse();
    else if (nome == "dropDownEpoca")
        CaricaEventi();
}

void GestoreLaLineaDelTempoParametri::CambiaClasse() {
    // Cleared before the list is loaded, so that CaricaEventi finds no ids to mark.
    eventiSelezionati.clear();
    AggiornaTitolo();
    // The kit has refilled the epochs and chosen the first; set here too, so the rule holds on its own.
    if (Dropdown* d = ui::Scelta(dropDownEpoca)) {
        d->set_options(ldt::EpocheDiClasse(ui::IndiceScelta(dropDownClasse)));
        // Set silently: a notice would come back through DopoCambio and load the list a second
        // time.
        d->set_value_without_notify(0);
    }
    CaricaEventi();
}

void GestoreLaLineaDelTempoParametri::DopoRipristino(const ParametriLetti& p) {
    // The class and its epochs first, then the epoch (one past the list gives the first), then the events:
    // no handler runs, so nothing clears the restored selection.
    Result<int> classe = p.Intero("classe", 0, 4);
    // A key that cannot be read is reported and skipped, and the others are still restored.
    if (classe) {
        ImpostaSenzaAvvisi("dropDownClasse", std::to_string(classe.value()));
        if (Dropdown* d = ui::Scelta(dropDownEpoca))
            d->set_options(ldt::EpocheDiClasse(classe.value()));
    } else {
        ChiaveNonUsata(classe.error());
    }
    Result<int> epoca = p.Intero("epoca", 0, 99);
    if (epoca) {
        const int n = static_cast<int>(ldt::EpocheDiClasse(ui::IndiceScelta(dropDownClasse)).size());
        // With three epochs, a stored 2 is kept and a stored 5 becomes 0.
        ImpostaSenzaAvvisi("dropDownEpoca", std::to_string(epoca.value() < n ? epoca.value() : 0));
    } else {
        ChiaveNonUsata(epoca.error());
    }
    Result<std::string> eventi = p.Testo("eventi");
    if (eventi) {
        eventiSelezionati = ldt::DividiEventi(eventi.value());
        // More than four ids are cut to the first four; fewer are kept, and the adult can complete
        // them.
        if (eventiSelezionati.size() > static_cast<std::size_t>(ldt::kEventi))
            eventiSelezionati.resize(static_cast<std::size_t>(ldt::kEventi));
    } else {
        ChiaveNonUsata(eventi.error());
    }
    // Refreshes the title alone; the marks in the list appear when CaricaEventi next runs.
    AggiornaTitolo();
    restaurato_ = true;
}

void GestoreLaLineaDelTempoParametri::CambiaFiltriEdAnteprimaGioco() {
    GestoreSchermataParametri::CambiaFiltriEdAnteprimaGioco();
    CaricaEventi();
}

// With a selection of any size but four, opens the warning popup and returns no keys. Otherwise
// the kit's keys come first and the joined ids are added to them.
std::vector<ChiaveParametro> GestoreLaLineaDelTempoParametri::Consegna() {
    if (eventiSelezionati.size() != static_cast<std::size_t>(ldt::kEventi)) {
        start_sequence(ApriPopup("Attenzione", std::string(kTestoQuattroEventi)), "ApriPopup");
        return {};
    }
    std::vector<ChiaveParametro> k = GestoreSchermataParametri::Consegna();
    k.push_back({"eventi", ldt::UnisciEventi(eventiSelezionati)});
    return k;
}

void GestoreLaLineaDelTempoParametri::AggiornaTitolo() {
    ui::ScriviTesto(titoloEventiSelezionati, ldt::TitoloSelezionati(eventiSelezionati.size()));
}

// Finds an entry by its event's id, or gives null when that event is not in the list. Entries just
// removed by CaricaEventi remain children until the frame ends and may bear the same id, so the
// lookup must pass over them.
Object* GestoreLaLineaDelTempoParametri::Voce(std::string_view id) const {
    return contentListaEventi ? ui::FiglioVivo(contentListaEventi, id) : nullptr;
}

bool GestoreLaLineaDelTempoParametri::Marcata(Object* voce) {
    return ui::Mostrato(ui::Figlio(voce, 2));
}

void GestoreLaLineaDelTempoParametri::CaricaEventi() {
    if (!contentListaEventi)
        return;
    // Counting upwards works because destruction waits for the end of the frame: the children do
    // not shift during the loop.
    for (std::size_t i = 0; i < contentListaEventi->child_count(); ++i) {
        // Out of the layout at once; gone at the end of the frame.
        contentListaEventi->child(i)->set_active(false);
        engine().destroy(contentListaEventi->child(i));
    }
    Object* modello = Trova(kModello);
    if (!modello)
        return;
    const std::string epoca = ui::TestoScelta(dropDownEpoca);
    for (const EventiLaLineaDelTempo::Evento& e : StatoApp::eventiLineaDelTempo.GetRowList()) {
        // A year that cannot be ordered is not offered.
        if (e.epoca != epoca || !ldt::ParseData(e.anno))
            continue;
        Object* voce = engine().instantiate(*modello, contentListaEventi);
        // The id as name is what Voce searches for and what PremiVoce passes to the rules.
        voce->set_name(e.id);
        voce->set_active(true);
        voce->transform().scale = {1, 1, 1};
        ui::ScriviTesto(ui::Figlio(ui::Figlio(voce, 1), 0), e.evento);
        if (Object* icona = ui::Figlio(voce, 0))
            if (Image* img = icona->get<Image>())
                img->sprite = GestoreLaLineaDelTempo::Immagine(e.id);
        ui::SuTocco(voce, "eventoLista", [this, voce] { PremiVoce(voce); });
    }
    // Puts the marks back on the new entries. Ids chosen in another epoch have no entry here, yet
    // they stay selected and still count in the title.
    for (const std::string& id : eventiSelezionati)
        ui::Mostra(ui::Figlio(Voce(id), 2), true);
}

void GestoreLaLineaDelTempoParametri::PremiVoce(Object* voce) {
    ui::Suona(bottoni);
    // The rules receive the present mark, update the selection and return the new mark. Mark and
    // title are then redrawn from that outcome, which keeps them in step with the selection.
    const bool marcata = ldt::PremiEvento(eventiSelezionati, voce->name(), Marcata(voce));
    ui::Mostra(ui::Figlio(voce, 2), marcata);
    AggiornaTitolo();
}

} // namespace nubio
