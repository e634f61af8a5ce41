// The teams screen of the main screen: one picker tile per student of the selected class with a red and a
// blue switch, the two team lists, the random draw and the confirmation that hands the class and the
// zeroed scores to the challenge. The picker tiles sit in their own scrolling list (listaSceltaSquadre), so
// every student of a large class can be reached; the panel-button bar keeps only its panel buttons.

#include "shell/interfaccia/gestore_interfaccia.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "sheets/sfida/gestore_discipline_scolastiche_sfida.h"
#include "shell/interfaccia/gestore_interfaccia_registro_layout.h"
#include "shell/interfaccia/interfaccia_servizi.h"
#include "shell/interfaccia/interfaccia_ui.h"
#include "shell/interfaccia/registro_servizi.h"
#include "shell/interfaccia/regole_registro.h"
#include "shell/platform/random.h"

#include <algorithm>

namespace nubio {

using namespace registro;

namespace {

// Moves students between two teams and keeps the static team lists, the tiles in each team column
// and the picker switches in step. Opening the screen gives each student of the selected class a
// picker tile named with the student's id, which is how later calls find it. Turning a switch, by
// hand or by the draw, runs AzioneInterruttoreSquadra; tapping a team tile runs AzioneTileSquadra.
// Teams are numbered 1 (red) and 2 (blue). confermaSquadre needs both lists filled before it opens
// the challenge.
const Color kRossoSquadra{1, 0, 0, 1};
const Color kAzzurroSquadra{0, 0.6901961f, 0.9411765f, 1};

// Returns the static list itself, so callers edit the real team through the reference. They must
// pass 1 or 2, because any other number also gives the blue list.
std::vector<Studente>& Squadra(int squadra) {
    return squadra == 1 ? GestoreInterfaccia::listaStudentiSquadraRossa
                        : GestoreInterfaccia::listaStudentiSquadraAzzurra;
}

bool InSquadra(int squadra, const std::string& id) {
    const auto& lista = Squadra(squadra);
    return std::any_of(lista.begin(), lista.end(), [&](const Studente& s) { return s.Id == id; });
}

void EsciDallaSquadra(int squadra, const std::string& id) {
    std::erase_if(Squadra(squadra), [&](const Studente& s) { return s.Id == id; });
}

// The team number is used directly as the child index: child 0 of a picker tile is the name, 1 the
// red switch, 2 the blue one. A null tile or a child without a Toggle gives null, which callers
// test for.
Toggle* Interruttore(Object* tileScelta, int squadra) {
    Object* o = tileScelta ? tileScelta->child(static_cast<std::size_t>(squadra)) : nullptr;
    return o ? o->get<Toggle>() : nullptr;
}

void DistruggiFigli(Object* contenitore, std::size_t daIndice) {
    if (!contenitore) {
        return;
    }
    // The index moves forward while children are destroyed, which counts on destroy leaving each
    // child in place for now. If children went at once, every second one would be stepped over.
    for (std::size_t i = daIndice; i < contenitore->child_count(); ++i) {
        contenitore->engine().destroy(contenitore->child(i));
    }
}

} // namespace

Object* GestoreInterfaccia::ListaSquadra(int squadra) const {
    return ui::Figlio(ui::Figlio(ui::Figlio(ui::Figlio(scenaCreaSquadre, squadra), 0), 0), 0);
}

Task GestoreInterfaccia::ApriScenaCreaSquadre() {
    TrovaRiferimentiRegistro();
    ui::Suona(bottoni);
    co_await wait_seconds(ui::kAttesaBreve);
    ui::Mostra(infoProfilo, false);
    ui::Mostra(pannelloStudentiButton, false);
    ui::Mostra(pannelloToolsButton, false);
    ui::Mostra(pannelloSfideButton, false);
    ui::Mostra(scenaCreaSquadre, true);
    ui::Mostra(assegnazioneCasualeButton, true);
    ui::Mostra(scenaSfide, false);
    start_sequence(WaitChiudi(), "WaitChiudi");
    ui::Mostra(indietroButton, true);
    ui::Mostra(primariaButton, false);
    ui::Mostra(secondariaButton, false);

    // Only the highlight goes: idClasseSelezionata is kept, because the loop below and
    // confermaSquadre still look the class up by it.
    EvidenziaClasse(idClasseSelezionata, false);
    listaStudentiSquadraRossa.clear();
    listaStudentiSquadraAzzurra.clear();

    Object* lista = listaSceltaSquadre;
    if (!lista) {
        co_return;
    }
    for (const Studente& s : listaStudenti) {
        if (!s.IdClasse || *s.IdClasse != idClasseSelezionata || idClasseSelezionata.empty()) {
            continue;
        }
        Object* tile = CostruisciTileSceltaSquadra(*lista, s.Id, s.Nome + " " + s.Cognome);
        tile->transform().scale = {1, 1, 1};
        // The handler outlives this loop, so it holds its own copy of the id rather than a
        // reference into listaStudenti.
        const std::string id = s.Id;
        for (int squadra : {1, 2}) {
            if (Toggle* t = Interruttore(tile, squadra)) {
                t->on_value_changed.add(
                    [this, squadra, id](bool acceso) { AzioneInterruttoreSquadra(squadra, id, acceso); });
            }
        }
    }
    // The list opens at its first student.
    if (auto* scorrimento = lista->get_in_parent<ScrollView>()) {
        // Rebuilt first so that the scroll position is applied to a content height that already
        // counts the new tiles.
        engine().rebuild_layout(scorrimento->object());
        scorrimento->set_vertical_normalized_position(1);
    }
}

// Turning a switch on adds the student to squadra first and then takes them out of the other team;
// turning it off only removes. Example: a red student whose blue switch goes on arrives with
// squadra 2 and altra 1, gets a blue tile, loses the red tile and list entry, and the red switch
// goes off silently.
void GestoreInterfaccia::AzioneInterruttoreSquadra(int squadra, const std::string& idStudente, bool acceso) {
    ui::Suona(object());
    const int altra = squadra == 1 ? 2 : 1;
    if (!acceso) {
        if (InSquadra(squadra, idStudente)) {
            EsciDallaSquadra(squadra, idStudente);
            if (Object* tile = ui::FiglioVivo(ListaSquadra(squadra), idStudente)) {
                engine().destroy(tile);
            }
        }
        return;
    }
    auto record = std::find_if(listaStudenti.begin(), listaStudenti.end(),
                               [&](const Studente& s) { return s.Id == idStudente; });
    // An unknown id or a student already in this team ends here, so a repeated switch-on cannot
    // add a second entry or tile.
    if (record == listaStudenti.end() || InSquadra(squadra, idStudente)) {
        return;
    }
    Squadra(squadra).push_back(*record);
    if (Object* lista = ListaSquadra(squadra)) {
        if (Object* tile = CreaTileStudente(*record, *lista)) {
            tile->transform().scale = {1, 1, 1};
            // Narrower than in the grid; the name is fitted again to the new width.
            tile->set_rect_size({kLarghezzaTileSquadra, tile->rect_size().y});
            AggiornaTileStudente(*tile, *record);
            if (auto* carta = ui::Figlio(tile, 1) ? ui::Figlio(tile, 1)->get<Image>() : nullptr) {
                carta->color = squadra == 1 ? kRossoSquadra : kAzzurroSquadra;
                // Dark blue lines are hard to read on the team colours.
                Object* scheda = ui::Figlio(tile, 1);
                for (std::size_t i = 0; i < scheda->child_count(); ++i) {
                    if (auto* riga = scheda->child(i)->get<Text>()) {
                        riga->color = Color{1, 1, 1, 1};
                    }
                }
            }
            if (Button* b = ui::Pulsante(tile)) {
                b->on_click.add([this, squadra, idStudente] { AzioneTileSquadra(squadra, idStudente); });
            }
        }
    }
    if (InSquadra(altra, idStudente)) {
        if (Object* tile = ui::FiglioVivo(ListaSquadra(altra), idStudente)) {
            engine().destroy(tile);
        }
        EsciDallaSquadra(altra, idStudente);
    }
    // The two switches of a tile are exclusive: the other one goes off with its student already moved.
    if (Toggle* t = Interruttore(ui::FiglioVivo(listaSceltaSquadre, idStudente), altra)) {
        t->set_is_on_without_notify(false);
    }
}

void GestoreInterfaccia::AzioneTileSquadra(int squadra, const std::string& idStudente) {
    ui::Suona(object());
    if (Object* tile = ui::FiglioVivo(ListaSquadra(squadra), idStudente)) {
        engine().destroy(tile);
    }
    // The student leaves the list before the switch goes off, because set_is_on notifies
    // AzioneInterruttoreSquadra; with the entry gone, that call skips its removal and does not
    // destroy the tile a second time.
    EsciDallaSquadra(squadra, idStudente);
    if (Toggle* t = Interruttore(ui::FiglioVivo(listaSceltaSquadre, idStudente), squadra)) {
        t->set_is_on(false);
    }
}

void GestoreInterfaccia::AssegnazioneCasuale() {
    TrovaRiferimentiRegistro();
    DistruggiFigli(ListaSquadra(1), 0);
    DistruggiFigli(ListaSquadra(2), 0);
    listaStudentiSquadraRossa.clear();
    listaStudentiSquadraAzzurra.clear();

    Object* lista = listaSceltaSquadre;
    std::vector<Object*> tessere;
    for (std::size_t i = 0; lista && i < lista->child_count(); ++i) {
        Object* tile = lista->child(i);
        // A tile waiting to be destroyed is still a child; counting it would give a place in the
        // draw to a tile about to go.
        if (tile->destroy_pending()) {
            continue;
        }
        for (int squadra : {1, 2}) {
            if (Toggle* t = Interruttore(tile, squadra)) {
                t->set_is_on_without_notify(false);
            }
        }
        tessere.push_back(tile);
    }

    std::unique_ptr<RandomGenerator> generatore = NuovoGeneratore();
    // One team number per tile, in the order of tessere, used as the switch's child index. With
    // three tiles and a draw of 2, 1, 2, the first and third go blue and the second red.
    const std::vector<int> squadre = SorteggiaSquadre(tessere.size(), *generatore);
    for (std::size_t i = 0; i < tessere.size(); ++i) {
        if (Toggle* t = Interruttore(tessere[i], squadre[i])) {
            // This call must notify, unlike the reset above: the handler is what puts the student
            // in the team.
            t->set_is_on(true);
        }
    }
}

void GestoreInterfaccia::confermaSquadre() {
    if (engine().sequences().is_running(confermaInCorso))
        return;
    if (listaStudentiSquadraRossa.empty() || listaStudentiSquadraAzzurra.empty()) {
        MostraToast(kSquadraVuota);
        return;
    }
    auto classe = std::find_if(listaClassi.begin(), listaClassi.end(),
                               [&](const Classe& c) { return c.Id == idClasseSelezionata; });
    if (classe == listaClassi.end()) {
        servizi::Diagnostica("team confirmation without a selected class");
        return;
    }
    // These statics are filled before ApriScena starts, so the next scene finds the class data and
    // zero scores ready; the earlier returns leave them untouched.
    GestoreDisciplineScolasticheSfida::anno = classe->Anno;
    GestoreDisciplineScolasticheSfida::ordinamento = classe->Ordinamento;
    GestoreDisciplineScolasticheSfida::puntirosso = 0;
    GestoreDisciplineScolasticheSfida::puntiazzurro = 0;
    AvviaConferma(ApriScena("DisciplineScolasticheSfida"), "ApriScena");
}

// Puts back the panels hidden on opening and destroys the tiles. The two team lists are not
// cleared here; opening the screen again or a new draw does that.
void GestoreInterfaccia::ChiudiScenaCreaSquadre() {
    ui::Mostra(infoProfilo, true);
    ui::Mostra(pannelloStudentiButton, true);
    ui::Mostra(pannelloToolsButton, true);
    ui::Mostra(pannelloSfideButton, true);
    ui::Mostra(scenaCreaSquadre, false);
    ui::Mostra(assegnazioneCasualeButton, false);
    ui::Mostra(scenaSfide, true);
    ui::Mostra(indietroButton, false);
    ui::Mostra(primariaButton, true);
    ui::Mostra(secondariaButton, true);
    DistruggiFigli(listaSceltaSquadre, 0);
    DistruggiFigli(ListaSquadra(1), 0);
    DistruggiFigli(ListaSquadra(2), 0);
}

} // namespace nubio
