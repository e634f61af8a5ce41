// The sheet picker: order, year, topic and sheet; the quiz's start and its result on the way back.

#include "sheets/schede_didattiche/gestore_schede_didattiche.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "sheets/scheda/gestore_scheda.h"
#include "sheets/scheda/regole_quesito.h"
#include "sheets/schede_didattiche/regole_schede_didattiche.h"
#include "shell/esercizio/pannelli.h"
#include "shell/menu/gestore_discipline_scolastiche.h"
#include "shell/platform/text.h"
#include "shell/sessione/stato_app.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"

namespace nubio {

namespace regole = regole_schede_didattiche;

namespace {

// Seconds between the tap on the close button and the popup's disappearance.
constexpr double kAttesaChiusura = 0.2;

} // namespace

std::string GestoreSchedeDidattiche::Materia() const {
    return regole::Materia(GestoreDisciplineScolastiche::ultimoPannelloScelto);
}

// Objects are looked up by name, so a rename in the layout has to be repeated here. `bottoni` and
// `ScurisciSfondo` hold a component instead of the object and stay null when the object is absent.
void GestoreSchedeDidattiche::TrovaOggetti() {
    auto trova = [this](std::string_view nome) { return engine().find_any(nome); };
    campoOrdinamento = trova("campoOrdinamento");
    campoAnno = trova("campoAnno");
    scenaListaArgomenti = trova("scenaListaArgomenti");
    contentListaArgomenti = trova("contentListaArgomenti");
    testoNessunArgomento = trova("testoNessunArgomento");
    scenaListaSchedeDidattiche = trova("scenaListaSchedeDidattiche");
    contentListaSchedeDidattiche = trova("contentListaSchedeDidattiche");
    testoNessunaSchedaDidattica = trova("testoNessunaSchedaDidattica");
    anteprimaSchedaSelezionata = trova("anteprimaSchedaSelezionata");
    buttonInizia = trova("buttonInizia");
    indietroButton = trova("indietroButton");
    Object* b = trova("bottoni");
    bottoni = b ? b->get<AudioSource>() : nullptr;
    PopUp = trova("PopUp");
    Object* velo = trova("ScurisciSfondo");
    ScurisciSfondo = velo ? velo->get<Scurisci>() : nullptr;
    voce = trova("VoceLista");
}

// The order matters: objects are found first, then the tables are set, then the dropdown handlers
// are attached, and only then are saved choices restored, because in return mode those handlers
// fill the topic list.
void GestoreSchedeDidattiche::start() {
    TrovaOggetti();
    ui::SuTocco(indietroButton, "indietroButton", [this] { IndietroButtonClick(); });
    ui::ScriviTestoSemplice(engine().find_any("testoMateria"), Materia());
    // The subject is appended to the text already in the widget, so running this twice on one
    // scene would repeat it.
    if (Text* t = ui::TestoDi(testoNessunArgomento))
        t->text += italian_lower(Materia());
    // Must come before any list is filled: until then Righe has null pointers and yields no rows.
    CaricaDatabase();
    ui::SuTocco(ui::Figlio(ui::Figlio(PopUp, 0), 1), "Chiudi",
                [this] { start_sequence(WaitChiudi(), "WaitChiudi"); });
    if (Dropdown* d = ui::Scelta(campoAnno))
        d->on_value_changed.add([this](int) { AggiornaCampoAnno(); });
    if (Dropdown* d = ui::Scelta(campoOrdinamento))
        d->on_value_changed.add([this](int) { AggiornaCampoOrdinamento(); });
    if (!valoreOrdinamento.empty()) {
        // Return mode: the year is read before the order's change resets it.
        const std::optional<int> anno = regole::Indice(valoreAnno);
        // With order "1" and year "2" saved, the order's handler swaps in the three secondary
        // years and resets the year to 0; only then can index 2, "III", be chosen.
        const std::optional<int> ordine = regole::Indice(valoreOrdinamento);
        ui::ScegliIndice(campoOrdinamento, ordine.value_or(0));
        ui::ScegliIndice(campoAnno, anno.value_or(0));
        // Index 0 may be no change for the year dropdown, so its handler cannot be relied on. The
        // refresh empties the list first, so topics loaded by the order's handler are not doubled.
        if (ui::IndiceScelta(campoAnno) == 0)
            AggiornaCampoAnno();
    } else {
        // A first opening fires no dropdown handler, so the list is filled directly and the
        // current indices are saved.
        CaricaListaArgomenti();
        valoreAnno = std::to_string(ui::IndiceScelta(campoAnno));
        valoreOrdinamento = std::to_string(ui::IndiceScelta(campoOrdinamento));
    }
    if (!risultati.empty()) {
        // ApriPopup takes its strings by value, so clearing the static right after leaves the
        // popup's text intact and keeps the result from showing again at the next opening.
        start_sequence(ApriPopup(std::string(kTitoloRisultati), risultati), "ApriPopup");
        risultati.clear();
    }
}

void GestoreSchedeDidattiche::CaricaDatabase() {
    listaQuesitiSchedeDidattichePrimaria = &StatoApp::quesitiSchedeDidattichePrimaria.GetRowList();
    listaQuesitiSchedeDidatticheSecondaria = &StatoApp::quesitiSchedeDidatticheSecondaria.GetRowList();
}

// The order is read from the dropdown, not from valoreOrdinamento, which may lag behind it. The
// empty list is static so that the returned reference stays valid.
const std::vector<Quesiti::Riga>& GestoreSchedeDidattiche::Righe() const {
    static const std::vector<Quesiti::Riga> vuota;
    const std::vector<Quesiti::Riga>* r = ui::IndiceScelta(campoOrdinamento) == 0
                                              ? listaQuesitiSchedeDidattichePrimaria
                                              : listaQuesitiSchedeDidatticheSecondaria;
    return r ? *r : vuota;
}

// Clones the template and returns null when the template or the container is absent. The code
// relies on the template's child order: the label is the first child of child 1, and child 2 is
// the mark shown on a selected item.
Object* GestoreSchedeDidattiche::NuovaVoce(Object* contenitore, const std::string& etichetta) {
    if (!voce || !contenitore)
        return nullptr;
    Object* v = engine().instantiate(*voce, contenitore);
    // Named by its label, so a flow can tap it.
    v->set_name(etichetta);
    v->set_as_last_sibling();
    v->transform().scale = {1, 1, 1};
    v->set_active(true);
    ui::ScriviTestoSemplice(ui::Figlio(ui::Figlio(v, 1), 0), etichetta);
    ui::Mostra(ui::Figlio(v, 2), false);
    return v;
}

void GestoreSchedeDidattiche::Svuota(Object* contenitore) {
    if (!contenitore)
        return;
    // Walking by rising index counts on destroy leaving the child list unchanged during the loop.
    for (std::size_t i = 0; i < contenitore->child_count(); ++i)
        engine().destroy(contenitore->child(i));
}

// Only appends, so a caller refilling the list must call Svuota first. The subject is lower-cased
// here because regole::Argomenti compares it exactly.
void GestoreSchedeDidattiche::CaricaListaArgomenti() {
    const std::string materia = italian_lower(Materia());
    for (const std::string& argomento : regole::Argomenti(Righe(), materia, ui::IndiceScelta(campoAnno))) {
        Object* v = NuovaVoce(contentListaArgomenti, argomento);
        // The topic is captured by value, since the loop's reference is gone by the time of the
        // tap.
        ui::SuTocco(v, "VoceArgomento", [this, argomento] { ApriScenaSchedeDidattiche(argomento); });
    }
}

void GestoreSchedeDidattiche::AggiornaCampoAnno() {
    Svuota(contentListaArgomenti);
    CaricaListaArgomenti();
}

void GestoreSchedeDidattiche::AggiornaCampoOrdinamento() {
    if (Dropdown* d = ui::Scelta(campoAnno)) {
        d->clear_options();
        d->add_options(regole_quesito::Dividi(ui::IndiceScelta(campoOrdinamento) != 0 ? kAnniSecondaria
                                                                                      : kAnniPrimaria));
        // Set silently, or the year's handler could load the topics as well as the call below.
        // Index 0 exists in both lists, while index 4 (fifth year) has no counterpart in the
        // secondary one.
        d->set_value_without_notify(0);
        d->refresh_shown_value();
    }
    valoreAnno = "0";
    Svuota(contentListaArgomenti);
    CaricaListaArgomenti();
}

void GestoreSchedeDidattiche::ApriScenaSchedeDidattiche(const std::string& argomentoScelto) {
    ui::Suona(bottoni ? bottoni->object() : nullptr);
    ui::ScriviTestoSemplice(testoNessunaSchedaDidattica, regole::TestoSuggerimento(argomentoScelto));
    CaricaSchedeDidattiche(argomentoScelto);
    ui::Mostra(scenaListaArgomenti, false);
    ui::Mostra(scenaListaSchedeDidattiche, true);
}

// Appends without clearing: IndietroButtonClick empties this list on the way back to the topics,
// before another topic can be opened.
void GestoreSchedeDidattiche::CaricaSchedeDidattiche(const std::string& argomento) {
    const std::string materia = italian_lower(Materia());
    for (const regole::VoceScheda& s :
         regole::Schede(Righe(), materia, argomento, ui::IndiceScelta(campoAnno))) {
        Object* v = NuovaVoce(contentListaSchedeDidattiche, s.scheda);
        ui::SuTocco(v, "VoceScheda", [this, v, s, argomento] {
            MostraAnteprimaSchedaScelta(v, s.descrizione, argomento, s.scheda);
        });
    }
}

// Moves the selection from the earlier item to the tapped one, then points the preview and the
// start button at the new sheet.
void GestoreSchedeDidattiche::MostraAnteprimaSchedaScelta(Object* premuto, const std::string& descrizione,
                                                          const std::string& argomento,
                                                          const std::string& scheda) {
    ui::Suona(bottoni ? bottoni->object() : nullptr);
    // The earlier item is still in the list unless the list was rebuilt since.
    bool ancoraLì = false;
    // The stored pointer may outlive its item, so it is only compared with the current children
    // and not followed until a match is found.
    if (schedaSelezionataTransform && contentListaSchedeDidattiche)
        for (std::size_t i = 0; i < contentListaSchedeDidattiche->child_count(); ++i)
            if (contentListaSchedeDidattiche->child(i) == schedaSelezionataTransform)
                ancoraLì = true;
    if (ancoraLì) {
        ui::Interagibile(schedaSelezionataTransform, true);
        ui::Mostra(ui::Figlio(schedaSelezionataTransform, 2), false);
    }
    // The selected item cannot be tapped again until another one is chosen.
    ui::Interagibile(premuto, false);
    ui::Mostra(ui::Figlio(premuto, 2), true);
    schedaSelezionataTransform = premuto;
    ui::ScriviTestoSemplice(anteprimaSchedaSelezionata, descrizione);
    Object* anteprima = buttonInizia ? buttonInizia->parent() : nullptr;
    // Holds for the first choice after the sheet list opens: the preview panel replaces the hint.
    if (anteprima && !anteprima->active_self()) {
        ui::Mostra(anteprima, true);
        ui::Mostra(testoNessunaSchedaDidattica, false);
    }
    // Without this, each sheet previewed would leave its handler behind and one tap would start
    // earlier choices too.
    ui::TogliTocchi(buttonInizia);
    ui::SuTocco(buttonInizia, "buttonInizia", [this, argomento, scheda] { IniziaScheda(argomento, scheda); });
    // The new description may have another height, so the layout is rebuilt before the scroll view
    // is sent back to the top (1).
    engine().rebuild_layout(ui::Antenato(anteprimaSchedaSelezionata, 3));
    if (ScrollView* sv = ui::Antenato(anteprimaSchedaSelezionata, 3)
                             ? ui::Antenato(anteprimaSchedaSelezionata, 3)->get<ScrollView>()
                             : nullptr)
        sv->set_vertical_normalized_position(1);
}

// The choice travels to the quiz through GestoreScheda's statics, which must be set before the
// scene is loaded. Saving the order here also makes the picker's next opening a return.
void GestoreSchedeDidattiche::IniziaScheda(const std::string& argomento, const std::string& scheda) {
    GestoreScheda::materia = Materia();
    GestoreScheda::argomento = argomento;
    GestoreScheda::scheda = scheda;
    valoreAnno = std::to_string(ui::IndiceScelta(campoAnno));
    valoreOrdinamento = std::to_string(ui::IndiceScelta(campoOrdinamento));
    engine().load_scene_async("Scheda");
}

// Goes back one level: from the topics to the subjects menu, from the sheets to the topics. The
// first case returns early, so one tap cannot do both.
void GestoreSchedeDidattiche::IndietroButtonClick() {
    ui::Suona(bottoni ? bottoni->object() : nullptr);
    if (ui::Mostrato(scenaListaArgomenti)) {
        start_sequence(ApriScenaDisciplineScolastiche(), "ApriScenaDisciplineScolastiche");
        return;
    }
    if (ui::Mostrato(scenaListaSchedeDidattiche)) {
        Svuota(contentListaSchedeDidattiche);
        // Puts hint and preview back to their unselected state, which MostraAnteprimaSchedaScelta
        // tests for at the next choice.
        ui::Mostra(testoNessunaSchedaDidattica, true);
        ui::Mostra(buttonInizia ? buttonInizia->parent() : nullptr, false);
        ui::Mostra(scenaListaSchedeDidattiche, false);
        ui::Mostra(scenaListaArgomenti, true);
    }
}

// The strings are by value because the sequence is still using them after its wait, when the
// caller's own may be gone.
Task GestoreSchedeDidattiche::ApriPopup(std::string titolo, std::string testo) {
    co_await wait_seconds(ui::kAttesaBreve);
    pannelli::ScriviMessaggio(PopUp, titolo, testo, TextAlign::Center);
    if (ScurisciSfondo)
        ScurisciSfondo->Attiva(true);
    ui::Mostra(PopUp, true);
}

Task GestoreSchedeDidattiche::WaitChiudi() {
    co_await wait_seconds(kAttesaChiusura);
    if (ui::Mostrato(PopUp))
        ui::Mostra(PopUp, false);
    if (ScurisciSfondo)
        ScurisciSfondo->Attiva(false);
}

Task GestoreSchedeDidattiche::ApriScenaDisciplineScolastiche() {
    // An empty order makes the next opening start afresh instead of restoring this visit's
    // choices.
    valoreAnno.clear();
    valoreOrdinamento.clear();
    co_await wait_seconds(ui::kAttesaBreve);
    engine().load_scene("DisciplineScolastiche");
}

} // namespace nubio
