// The class registry of the main screen: the class tiles with their filters, the class popup, the class form
// with its member picker, and the create, change and delete requests.

#include "shell/interfaccia/gestore_interfaccia.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/virtual_grid.h"
#include "engine/ui/widgets.h"
#include "shell/interfaccia/gestore_interfaccia_registro_layout.h"
#include "shell/interfaccia/interfaccia_servizi.h"
#include "shell/interfaccia/interfaccia_ui.h"
#include "shell/interfaccia/registro_servizi.h"
#include "shell/interfaccia/regole_registro.h"
#include "shell/platform/log.h"
#include "shell/sessione/passo_richiesta.h"
#include "shell/sessione/sessione.h"

#include <algorithm>

namespace nubio {

using namespace registro;

namespace {

// Keeps two virtual grids in step with lists in memory: classiMostrate drives the class grid and
// sceltaMembri the member picker, and tiles are filled from them by index. A tap on a class tile
// stores idClasseSelezionata, which later steps read: when it is empty CreaClasse creates a class,
// otherwise it changes that one, and EliminaClasse deletes it. The form collects its ticks in
// listaStudentiNuovaClasse, apart from the class being edited. listaClassi and listaStudenti are
// changed here only after a request reports success. A class and its students refer to each other
// through ListaIdUtenti and IdClasse, so both stored lists are written on every such change.
const Color kBianco{1, 1, 1, 1};

// Linear search by Id; null when no class has it. The pointer goes into the vector, so adding or
// erasing classes can invalidate it: look the class up again after a co_await instead of keeping
// the pointer across it.
Classe* TrovaClasse(std::vector<Classe>& lista, const std::string& id) {
    auto it = std::find_if(lista.begin(), lista.end(), [&](const Classe& c) { return c.Id == id; });
    return it == lista.end() ? nullptr : &*it;
}

} // namespace

// Runs at the head of many operations here, so none depends on another having found the objects
// first. Only null fields are searched for, so an object not found yet is tried again at the next
// call.
void GestoreInterfaccia::TrovaRiferimentiRegistro() {
    Object& radice = engine().scene_root();
    auto trova = [&radice](Object*& campo, const char* nome) {
        if (!campo) {
            campo = radice.find_descendant(nome);
        }
    };
    trova(contentClassi, "contentClassi");
    trova(nuovaClasseButton, "Nuova classe");
    trova(modificaClasseButton, "modificaClasseButton");
    trova(eliminaClasseButton, "eliminaClasseButton");
    trova(iniziaSfidaButton, "iniziaSfidaButton");
    trova(titoloScenaCreaModificaClasse, "titoloScenaCreaModificaClasse");
    trova(campoScuola, "campoScuola");
    trova(campoSezione, "campoSezione");
    trova(campoAnno, "campoAnno");
    trova(campoOrdinamento, "campoOrdinamento");
    trova(contentStudentiNuovaClasse, "contentStudentiNuovaClasse");
    trova(titoloScenaCreaModificaStudente, "titoloScenaCreaModificaStudente");
    trova(campoNome, "campoNome");
    trova(campoCognome, "campoCognome");
    trova(campoSesso, "campoSesso");
    trova(campoDataDiNascita, "campoDataDiNascita");
    trova(assegnazioneCasualeButton, "assegnazioneCasualeButton");
    trova(listaSceltaSquadre, "listaSceltaSquadre");
    trova(primariaButton, "Primaria");
    trova(secondariaButton, "Secondaria");
    trova(scenaCreaModificaStudente, "scenaCreaModificaStudente");
    trova(scenaCreaClasse, "scenaCreaClasse");
    trova(scenaCreaSquadre, "scenaCreaSquadre");
    trova(popUpClasseSelezionata, "popUpClasseSelezionata");
    trova(popUpEliminazioneRimozione, "popUpEliminazioneRimozione");
    // The flag keeps a repeated call from adding a second listener. With two, one tap would flip
    // the filter from true to false and back to true, and nothing would change.
    if (!filtriCollegati) {
        filtriCollegati = true;
        for (Object* filtro : {primariaButton, secondariaButton}) {
            if (Button* b = ui::Pulsante(filtro)) {
                // The loop variable is captured by value, because the listener runs long after the
                // loop has ended.
                b->on_click.add([this, filtro] { ApplicaFiltro(filtro); });
            }
        }
    }
}

// Finds the lines by position inside the tile's second child: 1 school, 2 year and section, 3
// member count, 4 the holder of the order marker. A change to the order in which the tile is built
// must be repeated here.
void GestoreInterfaccia::AggiornaTileClasse(Object& tile, const std::string& scuola, const std::string& anno,
                                            const std::string& sezione, const std::string& ordinamento,
                                            std::size_t membri) {
    Object* scheda = tile.child(1);
    ui::ScriviTestoAdattato(ui::Figlio(scheda, 1), scuola, 32, 22);
    ui::ScriviTesto(ui::Figlio(scheda, 2), RigaClasse(anno, sezione));
    ui::ScriviTesto(ui::Figlio(scheda, 3), RigaStudentiClasse(membri));
    ui::ScriviTesto(ui::Figlio(ui::Figlio(scheda, 4), 0), MarcatoreOrdinamento(ordinamento));
}

// Works together with the bind step of CollegaGrigliaClassi, which names the tile after the class
// it shows. The tile starts under the free name and belongs to no class until it is bound.
Object* GestoreInterfaccia::CreaTileClasse(Object& contenuto) {
    Object* tile = CostruisciTileClasse(contenuto, VirtualGrid::kFreeName);
    // The tap selects whichever class the tile shows at the time.
    ui::Pulsante(tile)->on_click.add([this, tile] { SelezionaClasse(tile->name()); });
    return tile;
}

VirtualGrid* GestoreInterfaccia::GrigliaClassi() {
    TrovaRiferimentiRegistro();
    return contentClassi ? contentClassi->get<VirtualGrid>() : nullptr;
}

// Gives the grid its callbacks, and has to run before the grid gets a count. The new-class button
// is the trailing item, so it follows the last class and takes no index in classiMostrate.
void GestoreInterfaccia::CollegaGrigliaClassi() {
    VirtualGrid* griglia = GrigliaClassi();
    if (!griglia) {
        return;
    }
    griglia->trailing = nuovaClasseButton;
    griglia->make = [this](Object& contenuto) { return CreaTileClasse(contenuto); };
    // The index refers to classiMostrate, so each change of that list must be followed by
    // ContaCelle to keep the grid's count equal to its size. Setting the name is what makes the
    // tile's tap select the right class.
    griglia->bind = [this](Object& tile, int indice) {
        const std::string& id = classiMostrate[std::size_t(indice)];
        tile.set_name(id);
        if (const Classe* classe = TrovaClasse(listaClassi, id)) {
            AggiornaTileClasse(tile, classe->Scuola, classe->Anno, classe->Sezione, classe->Ordinamento,
                               classe->ListaIdUtenti.size());
        }
        // Set on both outcomes, since a tile that showed the highlighted class before may now show
        // another one.
        ui::EvidenziaTile(&tile, id == classeEvidenziata);
    };
}

void GestoreInterfaccia::EvidenziaClasse(const std::string& id, bool selezionata) {
    ui::EvidenziaCella(classeEvidenziata, contentClassi, id, selezionata);
}

void GestoreInterfaccia::MostraTileClasse(const std::string& id) {
    ui::MostraCella(GrigliaClassi(), classiMostrate, id);
}

// Only acts when the scrollbar's state matches what the caller expects. With conBarra true and the
// bar showing, the cells become 568 wide; with conBarra true and no bar, the width stays as it is.
// Callers pass true after adding a tile and false after removing one.
Task GestoreInterfaccia::AdattaCelleGriglia(Object* griglia, bool conBarra, double attesa) {
    if (attesa > 0) {
        co_await wait_seconds(attesa);
    } else if (attesa == 0) {
        co_await wait_end_of_frame();
    }
    VirtualGrid* grid = griglia ? griglia->get<VirtualGrid>() : nullptr;
    if (!grid) {
        co_return;
    }
    const bool barra = ui::BarraVerticaleVisibile(griglia);
    if (conBarra && barra) {
        LarghezzaCelle(grid, kLarghezzaCellaConBarra);
    } else if (!conBarra && !barra) {
        LarghezzaCelle(grid, kLarghezzaCella);
    }
}

// Callbacks come first, then the list and count, then the layout, because the scrollbar can only
// be judged once the grid knows how many cells it holds. The loading indicator goes off after the
// second check.
Task GestoreInterfaccia::RiempiContentClassi() {
    CollegaGrigliaClassi();
    // Cleared before the grid is filled, so that no tile is bound with a highlight left from
    // earlier.
    classeEvidenziata.clear();
    filtraClassi();
    if (contentClassi) {
        engine().rebuild_layout(ui::Antenato(contentClassi, 3));
    }
    // Once at once, so the first frame shown has the cells it keeps, and once the frame's layout has run.
    for (int volta = 0; volta < 2; ++volta) {
        if (volta == 1) {
            co_await wait_end_of_frame();
        }
        if (contentClassi && ui::BarraVerticaleVisibile(contentClassi)) {
            LarghezzaCelle(GrigliaClassi(), kLarghezzaCellaConBarra);
        }
    }
    ui::Mostra(caricamento, false);
}

void GestoreInterfaccia::ApplicaFiltro(Object* bottone) {
    TrovaRiferimentiRegistro();
    // Any button not named "Primaria", a null one included, counts as the secondary filter.
    const bool diPrimaria = bottone && bottone->name() == "Primaria";
    // A reference, so the toggle below writes the member flag that filtraClassi reads.
    bool& filtro = diPrimaria ? primaria : secondaria;
    Object* pulsante = diPrimaria ? primariaButton : secondariaButton;
    filtro = !filtro;

    Object* cornice = ui::Figlio(pulsante, 1);
    Object* icona = ui::Figlio(cornice, 0);
    if (auto* img = cornice ? cornice->get<Image>() : nullptr) {
        // The on state is a filled button with white icon and label and dark blue text inside the
        // icon; the off state is an outline with these colours swapped.
        img->sprite = filtro ? "Immagini/Interfaccia/Button" : "Immagini/Interfaccia/ButtonOutline";
    }
    if (auto* img = icona ? icona->get<Image>() : nullptr) {
        img->color = filtro ? kBianco : kDarkBlue;
    }
    if (Text* t = icona ? icona->get_in_children<Text>(true) : nullptr) {
        t->color = filtro ? kDarkBlue : kBianco;
    }
    if (Object* etichetta = ui::Figlio(cornice, 1); etichetta && etichetta->get<Text>()) {
        etichetta->get<Text>()->color = filtro ? kBianco : kDarkBlue;
    }
    // The list has to be filtered first: the cell width depends on whether the remaining classes
    // still need a scrollbar.
    filtraClassi();
    AdattaCelleClassi();
}

// Sets either width, so it serves both when classes appear and when they go. A hidden grid is left
// alone, and its width has to be settled when its panel is shown.
void GestoreInterfaccia::AdattaCelleClassi() {
    if (!contentClassi || !contentClassi->active_in_hierarchy()) {
        return;
    }
    // The layout is rebuilt before the bar is tested, otherwise the test would still answer for
    // the previous number of cells.
    engine().rebuild_layout(ui::Antenato(contentClassi, 3));
    LarghezzaCelle(GrigliaClassi(),
                   ui::BarraVerticaleVisibile(contentClassi) ? kLarghezzaCellaConBarra : kLarghezzaCella);
}

// Rebuilds the shown Ids from scratch in listaClassi's order. With primaria off, a class with
// marker "1" is left out and one with marker "2" stays if secondaria is on. A class with any other
// marker is shown whatever the flags say.
void GestoreInterfaccia::filtraClassi() {
    classiMostrate.clear();
    for (const Classe& classe : listaClassi) {
        const std::string marcatore = MarcatoreOrdinamento(classe.Ordinamento);
        if ((marcatore == "1" && !primaria) || (marcatore == "2" && !secondaria)) {
            continue;
        }
        classiMostrate.push_back(classe.Id);
    }
    ui::ContaCelle(GrigliaClassi(), classiMostrate);
}

// Sets the selection before the popup sequence starts, because that sequence looks the class up
// through idClasseSelezionata.
void GestoreInterfaccia::SelezionaClasse(const std::string& idClasse) {
    TrovaRiferimentiRegistro();
    ui::Suona(bottoni);
    idClasseSelezionata = idClasse;
    EvidenziaClasse(idClasse, true);
    if (Button* modifica = ui::Pulsante(modificaClasseButton)) {
        // Listeners from earlier selections are dropped first; otherwise the change button would
        // also open the form for every class tapped before.
        modifica->on_click.remove_all();
        // The Id is captured by value, since the listener outlives the parameter.
        modifica->on_click.add([this, idClasse] { ModificaClasse(idClasse); });
    }
    start_sequence(ApriPopupClasseSelezionata(), "ApriPopupClasseSelezionata");
}

// Writes the title before the short wait, so the popup already carries the right class when it
// appears. If the class is no longer in the list, the title keeps its old text.
Task GestoreInterfaccia::ApriPopupClasseSelezionata() {
    if (Classe* classe = TrovaClasse(listaClassi, idClasseSelezionata)) {
        ui::ScriviTestoSemplice(ui::Figlio(popUpClasseSelezionata, 0), classe->Anno + " " + classe->Sezione);
    }
    co_await wait_seconds(ui::kAttesaBreve);
    AttivaScurisci(true);
    ui::Mostra(popUpClasseSelezionata, true);
}

// Takes the highlight off while the Id is still known, then clears it. An empty selection is
// harmless here.
void GestoreInterfaccia::DeselezionaClasse() {
    if (!idClasseSelezionata.empty()) {
        EvidenziaClasse(idClasseSelezionata, false);
    }
    idClasseSelezionata.clear();
}

// Sets the callbacks the first time the grid is found and skips this afterwards, as make is then
// no longer empty. Null when the picker's content object or its grid does not exist.
VirtualGrid* GestoreInterfaccia::GrigliaSceltaMembri() {
    TrovaRiferimentiRegistro();
    VirtualGrid* griglia =
        contentStudentiNuovaClasse ? contentStudentiNuovaClasse->get<VirtualGrid>() : nullptr;
    if (griglia && !griglia->make) {
        griglia->make = [this](Object& contenuto) {
            Object* tile = ui::CostruisciTileStudente(contenuto, VirtualGrid::kFreeName);
            // A tap ticks or unticks whichever student the tile shows at the time.
            if (Button* b = ui::Pulsante(tile)) {
                b->on_click.add([this, tile] {
                    ui::Suona(bottoni);
                    // CambiaSelezioneMembro changes the selection list, and its result decides
                    // whether the tick shows, so mark and list move together.
                    ui::Mostra(tile->child(2), CambiaSelezioneMembro(listaStudentiNuovaClasse, tile->name()));
                });
            }
            return tile;
        };
        griglia->bind = [this](Object& tile, int indice) {
            const std::string& id = sceltaMembri[std::size_t(indice)];
            tile.set_name(id);
            if (const Studente* s = StudenteConId(id)) {
                // Narrower than in the grid; the name fits this width.
                tile.set_rect_size({kLarghezzaTileSceltaMembro, tile.rect_size().y});
                AggiornaTileStudente(tile, *s);
            }
            // The tick is worked out from the selection at every bind, because a tile scrolled out
            // of view may be reused for another student.
            const bool spuntato = std::find(listaStudentiNuovaClasse.begin(), listaStudentiNuovaClasse.end(),
                                            id) != listaStudentiNuovaClasse.end();
            ui::Mostra(tile.child(2), spuntato);
        };
    }
    return griglia;
}

// Adds to the list before raising the count, so the new index is valid if the grid binds it.
// Duplicates are not checked: the callers add members and students without a class in separate
// passes.
void GestoreInterfaccia::AggiungiTileSceltaMembro(const std::string& id) {
    sceltaMembri.push_back(id);
    if (VirtualGrid* griglia = GrigliaSceltaMembri()) {
        griglia->set_count(static_cast<int>(sceltaMembri.size()));
    }
}

void GestoreInterfaccia::SvuotaSceltaMembri() {
    sceltaMembri.clear();
    if (VirtualGrid* griglia = GrigliaSceltaMembri()) {
        griglia->set_count(0);
    }
}

// Refuses with a toast when every student already has a class, since the picker would then have
// nobody to offer.
void GestoreInterfaccia::GestioneNuovaClasse() {
    TrovaRiferimentiRegistro();
    if (!QualcunoSenzaClasse(listaStudenti)) {
        MostraToast(kTuttiInUnaClasse);
        return;
    }
    SvuotaSceltaMembri();
    listaStudentiNuovaClasse.clear();
    listaStudentiVecchiaClasse.clear();
    ui::ScriviCampo(campoScuola, "");
    ui::ScriviCampo(campoSezione, "");
    ui::ScegliIndice(campoAnno, 0);
    ui::ScegliIndice(campoOrdinamento, 0);
    // Needed for more than the highlight: CreaClasse takes an empty idClasseSelezionata to mean a
    // new class, so a selection left here would make it change that class instead.
    DeselezionaClasse();
    ui::ScriviTesto(titoloScenaCreaModificaClasse, "Nuova classe");
    start_sequence(ApriScenaCreaModificaClasse(), "ApriScenaCreaModificaClasse");
}

// Fills the form from the class but leaves idClasseSelezionata as SelezionaClasse set it, which is
// how CreaClasse later knows which class to change.
void GestoreInterfaccia::ModificaClasse(const std::string& idClasse) {
    TrovaRiferimentiRegistro();
    Classe* classe = TrovaClasse(listaClassi, idClasse);
    if (!classe) {
        return;
    }
    ui::ScriviCampo(campoScuola, classe->Scuola);
    ui::ScriviCampo(campoSezione, classe->Sezione);
    ui::ScegliIndice(campoAnno, IndiceAnno(classe->Anno));
    ui::ScegliIndice(campoOrdinamento, IndiceOrdinamento(classe->Ordinamento));
    ui::ScriviTesto(titoloScenaCreaModificaClasse, "Modifica classe");
    SvuotaSceltaMembri();
    listaStudentiNuovaClasse.clear();
    listaStudentiVecchiaClasse.clear();
    for (const Studente& s : listaStudenti) {
        // IdClasse is optional, so it is tested before being read. Each member goes into the
        // picker, into the current selection and into the list of former members that CreaClasse
        // passes on after a confirmed change.
        if (s.IdClasse && *s.IdClasse == idClasse) {
            AggiungiTileSceltaMembro(s.Id);
            listaStudentiNuovaClasse.push_back(s.Id);
            listaStudentiVecchiaClasse.push_back(s.Id);
        }
    }
    // The picker works on its own selection; the class takes it over only when the back end confirms the
    // change, so a cancelled or failed change leaves the class as it was.
    start_sequence(WaitChiudi(), "WaitChiudi");
    start_sequence(ApriScenaCreaModificaClasse(), "ApriScenaCreaModificaClasse");
}

// Appends the students without a class to what the picker already holds, so callers must empty it
// beforehand. When a class with members A and B is changed and C has no class, the picker lists A,
// B, C with A and B ticked; for a new class it lists only C.
Task GestoreInterfaccia::ApriScenaCreaModificaClasse() {
    if (!idClasseSelezionata.empty()) {
        // Only the highlight goes; the Id stays set for CreaClasse.
        EvidenziaClasse(idClasseSelezionata, false);
    }
    for (const Studente& s : listaStudenti) {
        if (!s.HaClasse()) {
            AggiungiTileSceltaMembro(s.Id);
        }
    }
    if (contentStudentiNuovaClasse) {
        engine().rebuild_layout(ui::Antenato(contentStudentiNuovaClasse, 2));
    }
    ui::Mostra(primariaButton, false);
    ui::Mostra(secondariaButton, false);
    ui::Suona(bottoni);
    co_await wait_seconds(ui::kAttesaBreve);
    ui::Mostra(scenaSfide, false);
    ui::Mostra(indietroButton, true);
    ui::Mostra(scenaCreaClasse, true);
}

// Checks the form, then the network, then sends, and touches the lists only once the answer is
// known to be usable. Every early return leaves the form open with its contents.
Task GestoreInterfaccia::CreaClasse() {
    TrovaRiferimentiRegistro();
    co_await wait_seconds(ui::kAttesaBreve);
    const std::string scuola = ui::TestoCampo(campoScuola);
    const std::string sezione = ui::TestoCampo(campoSezione);
    if (auto errore =
            VerificaCampiClasse(scuola, sezione, ui::IndiceScelta(campoAnno),
                                ui::IndiceScelta(campoOrdinamento), listaStudentiNuovaClasse.size())) {
        MostraToast(*errore);
        co_return;
    }
    EsitoRichiesta esito = EsitoRichiesta::Fallimento;
    co_await PassoRegistro().VerificaRete(&esito);
    if (esito != EsitoRichiesta::Successo) {
        co_return;
    }
    const std::string anno = ui::TestoScelta(campoAnno);
    const std::string ordinamento = ui::TestoScelta(campoOrdinamento);
    // Copied before the request is awaited, so the members stored afterwards are exactly those
    // sent, even if the ticks or the selected class change in the meantime.
    const std::vector<std::string> selezione = listaStudentiNuovaClasse;
    const std::vector<std::string> exMembri = listaStudentiVecchiaClasse;
    const std::string idClasse = idClasseSelezionata;
    const bool nuova = idClasse.empty();
    const std::string idDocente = servizi::Testo("idUtente");

    // The teacher's Id goes into the body only for a new class; for a change it is part of the
    // path instead.
    auto corpo = CorpoClasse(nuova ? std::optional<std::string>(idDocente) : std::nullopt, scuola, anno,
                             ordinamento, sezione, selezione);
    if (!corpo) {
        servizi::Diagnostica("class not sent: a member id is not a number");
        MostraToast(kCreazioneClasseFallita);
        co_return;
    }
    // Named before the co_await: temporaries of a conditional inside a co_await expression are destroyed
    // twice by the compiler this project builds with.
    const HttpMethod metodo = nuova ? HttpMethod::Post : HttpMethod::Patch;
    std::string percorso = "/rua/classe/autism";
    if (!nuova) {
        percorso = PercorsoModificaClasse(idDocente, idClasse);
    }
    HttpResponse risposta;
    // The answer and the outcome are written through pointers to locals, which stay valid across
    // the suspension because they live in the coroutine's frame.
    co_await PassoRegistro().Invia(Sessione::RichiestaAutenticata(metodo, percorso, *corpo),
                                   kCreazioneClasseFallita, &risposta, &esito);
    if (esito != EsitoRichiesta::Successo) {
        servizi::Diagnostica("class " + std::string(nuova ? "create" : "change") +
                             " failed: " + loggable_body(risposta.body));
        co_return;
    }
    std::string nuovoId;
    if (nuova) {
        nuovoId = IdCreato(risposta.body, "id").value_or("");
    }
    // Looked up only now, after the last wait, so the pointer refers to the list as it currently
    // is.
    Classe* classe = nuova ? nullptr : TrovaClasse(listaClassi, idClasse);
    // A successful answer can still be unusable: a creation without a readable "id", or a change
    // to a class that has left listaClassi meanwhile. Either counts as a failure and nothing is
    // stored.
    if (nuova ? nuovoId.empty() : classe == nullptr) {
        servizi::Diagnostica("class " + std::string(nuova ? "create" : "change") +
                             " failed: " + loggable_body(risposta.body));
        PassoRegistro().Rifiuta(kCreazioneClasseFallita);
        co_return;
    }

    if (nuova) {
        for (Studente& s : listaStudenti) {
            if (std::find(selezione.begin(), selezione.end(), s.Id) != selezione.end()) {
                s.IdClasse = nuovoId;
            }
        }
        // The arguments are positional and the first five are all strings, so swapping two of them
        // would still compile.
        Classe creata{scuola, nuovoId, anno, ordinamento, sezione, selezione};
        listaClassi.push_back(creata);
        // Its tile comes last, whatever the filters, and into view.
        classiMostrate.push_back(nuovoId);
        ui::ContaCelle(GrigliaClassi(), classiMostrate);
        MostraTileClasse(nuovoId);
        if (contentClassi) {
            engine().rebuild_layout(ui::Antenato(contentClassi, 3));
        }
        // Checked again at the end of the frame, because one more tile may have made the scrollbar
        // appear.
        start_sequence(AdattaCelleGriglia(contentClassi, true, 0));
        MemorizzaClassi();
        MemorizzaStudenti();
    } else {
        classe->Scuola = scuola;
        classe->Sezione = sezione;
        classe->Ordinamento = ordinamento;
        classe->Anno = anno;
        classe->ListaIdUtenti = selezione;
        MemorizzaClassi();
        if (VirtualGrid* griglia = GrigliaClassi()) {
            // The Ids and their number are unchanged, so the kept tiles only need binding again;
            // bind reads the fields just assigned.
            griglia->refresh_items();
        }
        // Receives the former members besides the new ones, since a student who was unticked is
        // found only in the former list.
        CollegaStudenti(listaStudenti, idClasse, selezione, exMembri);
        MemorizzaStudenti();
    }
    ui::Mostra(caricamento, false);
    IndietroButtonClick();
}

// Hides the class popup, then prepares the confirmation before it is shown.
Task GestoreInterfaccia::ApriPopupEliminaClasse() {
    TrovaRiferimentiRegistro();
    ui::Mostra(popUpClasseSelezionata, false);
    ui::ScriviTesto(ui::Figlio(popUpEliminazioneRimozione, 0), kMessaggioEliminaClasse);
    if (Button* conferma = ui::Pulsante(ui::Figlio(popUpEliminazioneRimozione, 2))) {
        // Without this, each opening would add another listener and one tap would start the
        // deletion several times.
        conferma->on_click.remove_all();
        // No Id is captured: EliminaClasse reads idClasseSelezionata, so the selection must still
        // stand when the deletion is confirmed.
        conferma->on_click.add([this] { AvviaConferma(EliminaClasse(), "EliminaClasse"); });
    }
    co_await wait_seconds(ui::kAttesaBreve);
    AttivaScurisci(true);
    ui::Mostra(popUpEliminazioneRimozione, true);
}

// Keeps its own copy of the Id, because the selection may change while the request is pending.
// Unlike CreaClasse it uses Esegui, without a separate network check of its own.
Task GestoreInterfaccia::EliminaClasse() {
    const std::string idClasse = idClasseSelezionata;
    EsitoRichiesta esito = EsitoRichiesta::Fallimento;
    HttpResponse risposta;
    co_await PassoRegistro().Esegui(
        Sessione::RichiestaAutenticata(HttpMethod::Delete,
                                       PercorsoEliminaClasse(servizi::Testo("idUtente"), idClasse)),
        kEliminazioneClasseFallita, &risposta, &esito);
    if (esito != EsitoRichiesta::Successo) {
        // An unreachable network or a request already running has no answer worth logging, so only
        // other failures are logged.
        if (esito != EsitoRichiesta::Irraggiungibile && esito != EsitoRichiesta::GiaInCorso) {
            servizi::Diagnostica("class delete failed: " + loggable_body(risposta.body));
        }
        co_return;
    }
    std::erase_if(listaClassi, [&](const Classe& c) { return c.Id == idClasse; });
    ScollegaStudenti(listaStudenti, idClasse);
    MemorizzaClassi();
    MemorizzaStudenti();
    EvidenziaClasse(idClasse, false);
    std::erase(classiMostrate, idClasse);
    ui::ContaCelle(GrigliaClassi(), classiMostrate);
    // Cleared only if it still names the deleted class; a class selected during the request stays
    // selected.
    if (idClasseSelezionata == idClasse) {
        idClasseSelezionata.clear();
    }
    // One class fewer may make the scrollbar go away, so the full width is restored after 0.2 s if
    // it has. The popup starts closing after the same delay.
    start_sequence(AdattaCelleGriglia(contentClassi, false, 0.2));
    co_await wait_seconds(0.2);
    start_sequence(WaitChiudi(), "WaitChiudi");
    PassoRegistro().Fine();
}

// The registry's request step, with the screen's indicator and toast.
PassoRichiesta& GestoreInterfaccia::PassoRegistro() {
    passoRegistro.caricamento = caricamento;
    passoRegistro.mostraToast = [this](const std::string& messaggio) { MostraToast(messaggio); };
    return passoRegistro;
}

} // namespace nubio
