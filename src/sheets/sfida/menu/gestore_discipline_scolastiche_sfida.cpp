// The challenge menu: points, subject tabs, a button per question file, the members and cancel popups.

#include "sheets/sfida/gestore_discipline_scolastiche_sfida.h"

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/resources/resource_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sheets/sfida/gestore_schede_didattiche_sfida.h"
#include "sheets/sfida/menu/regole_menu_sfida.h"
#include "sheets/sfida/regole_file_sfida.h"
#include "shell/esercizio/pannelli.h"
#include "shell/menu/menu_esercizi.h"
#include "shell/model/righe_studente.h"
#include "shell/model/studente.h"
#include "shell/sessione/stato_app.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"

#include <chrono>

namespace nubio {

namespace regole = regole_menu_sfida;

// A replaceable source of today's date, used for the ages on the member tiles.
std::function<Date()> GestoreDisciplineScolasticheSfida::dataOdierna = [] {
    return local_date(std::chrono::system_clock::now());
};

void GestoreDisciplineScolasticheSfida::TrovaOggetti() {
    auto trova = [this](std::string_view nome) { return engine().find_any(nome); };
    puntiRosso = trova("puntiRosso");
    puntiAzzurro = trova("puntiAzzurro");
    pannelloBottoni = trova("pannelloBottoni");
    // Searched only among the tabs, unlike the other lookups, and used as the default tab by
    // RipristinaLinguetta.
    pannelloArteButton = pannelloBottoni ? pannelloBottoni->find_child(regole::kArte) : nullptr;
    titoloEsercizi = trova("titoloEsercizi");
    listaFile = trova("listaFile");
    contenitoreBottoni = trova("contenitoreBottoni");
    nessunFile = trova("nessunFile");
    bottoneFile = trova("BottoneFile");
    tileStudente = trova("TileStudente");
    indietroButton = trova("indietroButton");
    popUpAnnullaSfida = trova("popUpAnnullaSfida");
    popUpRiepilogoSquadre = trova("popUpRiepilogoSquadre");
    mostraRiepilogoSquadre = trova("mostraRiepilogoSquadre");
    chiudiRiepilogoSquadre = trova("chiudiRiepilogoSquadre");
    colonnaRossa = trova("colonnaRossa");
    colonnaAzzurra = trova("colonnaAzzurra");
    Object* velo = trova("ScurisciSfondo");
    ScurisciSfondo = velo ? velo->get<Scurisci>() : nullptr;
}

// Fills the page before the first frame. The subject must be settled before CaricaBottoniCsv,
// which builds the folder from it, while the tab's own highlight is left to the first update.
void GestoreDisciplineScolasticheSfida::start() {
    TrovaOggetti();
    const std::string ordine = ordinamento.value_or("");
    ui::ScriviTestoSemplice(puntiRosso, std::to_string(puntirosso));
    ui::ScriviTestoSemplice(puntiAzzurro, std::to_string(puntiazzurro));
    // The list opens on the subject of the tab the first frame restores: a subject the school order hides
    // is not listed under another tab.
    materia = regole::LinguettaDaRipristinare(ultimoPannelloScelto, ordine);
    ui::ScriviTestoSemplice(titoloEsercizi, regole::Titolo(materia));
    CaricaBottoniCsv();
    if (pannelloBottoni)
        for (std::size_t i = 0; i < pannelloBottoni->child_count(); ++i) {
            Object* tab = pannelloBottoni->child(i);
            // Visibility goes by the tab's position in the panel, so the order of the children has
            // to match what the school order expects.
            ui::Mostra(tab, regole::Visibile(ordine, i));
            if (Button* b = ui::Pulsante(tab))
                b->on_click.add([this, tab] { ScegliMateria(tab); });
        }
    ui::SuTocco(indietroButton, "indietroButton", [this] { IndietroButtonClick(); });
    // The cancel popup's buttons are found by position: child 1 closes the popup and child 2
    // confirms leaving.
    ui::SuTocco(ui::Figlio(popUpAnnullaSfida, 1), "annullaButton",
                [this] { start_sequence(WaitChiudi(), "WaitChiudi"); });
    ui::SuTocco(ui::Figlio(popUpAnnullaSfida, 2), "confermaButton", [this] { ConfermaAnnulla(); });
    ui::SuTocco(chiudiRiepilogoSquadre, "chiudiRiepilogoSquadre",
                [this] { start_sequence(WaitChiudi(), "WaitChiudi"); });
    ui::SuTocco(mostraRiepilogoSquadre, "mostraRiepilogoSquadre", [this] { MostraRiepilogoSquadre(); });
    RiempiSquadra(colonnaRossa, StatoApp::listaStudentiSquadraRossa, file_sfida::kColoreRossi);
    RiempiSquadra(colonnaAzzurra, StatoApp::listaStudentiSquadraAzzurra, file_sfida::kColoreAzzurri);
}

// Does its work once, on the first frame, after start has run.
void GestoreDisciplineScolasticheSfida::update(double) {
    if (!primoFrame_)
        return;
    primoFrame_ = false;
    RipristinaLinguetta();
}

// Takes Arte as the selected tab, then moves the mark if the remembered subject has a different
// tab. It asks the same rule as start, so that the marked tab and the listed subject go together.
void GestoreDisciplineScolasticheSfida::RipristinaLinguetta() {
    ultimoPannelloSceltoButton = pannelloArteButton;
    const std::string scelta =
        regole::LinguettaDaRipristinare(ultimoPannelloScelto, ordinamento.value_or(""));
    Object* tab = pannelloBottoni ? pannelloBottoni->find_child(scelta) : nullptr;
    if (tab && tab != pannelloArteButton) {
        MenuEsercizi::SegnaLinguettaRipristinata(tab, pannelloArteButton);
        ultimoPannelloSceltoButton = tab;
    }
    // Writes back the tab really selected, replacing a remembered name that could not be restored.
    if (ultimoPannelloSceltoButton)
        ultimoPannelloScelto = ultimoPannelloSceltoButton->name();
}

// Switches subject. Pressing the tab already selected does nothing, so the list is not reloaded
// and no clip is replayed.
void GestoreDisciplineScolasticheSfida::ScegliMateria(Object* linguetta) {
    if (!linguetta || linguetta == ultimoPannelloSceltoButton)
        return;
    ultimoPannelloScelto = linguetta->name();
    // Set before CaricaBottoniCsv, which reads materia to find the folder. The static name beside
    // it is what restores the tab on a later visit.
    materia = linguetta->name();
    ui::ScriviTestoSemplice(titoloEsercizi, regole::Titolo(materia));
    CaricaBottoniCsv();
    // Needs both the old and the new tab, so ultimoPannelloSceltoButton is replaced only after the
    // old tab has been prepared and its clip started.
    MenuEsercizi::PreparaCambioLinguetta(ultimoPannelloSceltoButton, linguetta);
    if (Animation* a = ultimoPannelloSceltoButton ? ultimoPannelloSceltoButton->get<Animation>() : nullptr)
        a->play(MenuEsercizi::kClipLinguetta);
    ultimoPannelloSceltoButton = linguetta;
    if (Animation* a = linguetta->get<Animation>())
        a->play(MenuEsercizi::kClipLinguetta);
}

// Rebuilds the file list for the current order, year and subject: reads the folder's texts, logs
// the rejected ones, replaces the old buttons and restarts the list's clip. It is called from
// start and again at each change of tab.
void GestoreDisciplineScolasticheSfida::CaricaBottoniCsv() {
    const std::string cartella = regole::Cartella(ordinamento.value_or(""), anno.value_or(""), materia);
    const file_sfida::Cartella letti =
        file_sfida::LeggiCartella(ResourceManager::shared().read_texts(cartella));
    for (const std::string& riga : letti.scartate)
        log_warning("DisciplineScolasticheSfida: " + cartella + "/" + riga);
    // Walks forward by index while destroying, which relies on a destroyed child keeping its place
    // until later; if children left at once, every other one would be skipped.
    if (contenitoreBottoni)
        for (std::size_t i = 0; i < contenitoreBottoni->child_count(); ++i)
            engine().destroy(contenitoreBottoni->child(i));
    numeroFile_ = 0;
    // numeroFile_ counts buttons made, not files read: if the template or the container is absent
    // it stays 0 and the empty-list message is shown.
    for (const file_sfida::FileLetto& f : letti.file) {
        if (!bottoneFile || !contenitoreBottoni)
            break;
        Object* b = engine().instantiate(*bottoneFile, contenitoreBottoni);
        // Named after the file, so a flow can tap it.
        b->set_name(f.nome);
        b->set_as_last_sibling();
        b->set_active(true);
        // The label is the button's first child; within it, child 0 takes the file's name and
        // child 1 its title.
        Object* etichetta = ui::Figlio(b, 0);
        ui::ScriviTestoSemplice(ui::Figlio(etichetta, 0), f.nome);
        ui::ScriviTestoSemplice(ui::Figlio(etichetta, 1), f.file.titolo);
        // The handler keeps its own copy of name and text, because letti is gone by the time the
        // button is pressed.
        RisorsaTesto risorsa{f.nome, f.testo};
        ui::SuTocco(b, "BottoneFile", [this, risorsa] { start_sequence(ScegliFile(risorsa), "ScegliFile"); });
        ++numeroFile_;
    }
    ui::Mostra(nessunFile, numeroFile_ == 0);
    if (Text* t = ui::TestoDi(nessunFile))
        t->text = std::string(kNessunFile);
    engine().rebuild_layout(contenitoreBottoni);
    // Rewound to time 0 at normal speed, so the clip plays from its start for each new list.
    if (Animation* a = listaFile ? listaFile->get<Animation>() : nullptr) {
        a->set_speed(kClipLista, 1);
        a->set_time(kClipLista, 0);
        a->play(kClipLista);
    }
}

// Hands the chosen file to the set-up page through static fields, which survive the change of
// scene.
Task GestoreDisciplineScolasticheSfida::ScegliFile(RisorsaTesto file) {
    // A second file pressed within the wait does not replace the first one on its way.
    if (sceltaInCorso_)
        co_return;
    sceltaInCorso_ = true;
    // Emptied so that the set-up draws new questions; lines left from an earlier file would be
    // restored as if the teams were coming back to it.
    GestoreSchedeDidatticheSfida::domandeRossa.clear();
    GestoreSchedeDidatticheSfida::domandeAzzurra.clear();
    // Stored before the wait and the load, because the set-up's start reads it.
    csvSelezionato = std::move(file);
    co_await wait_seconds(ui::kAttesaBreve);
    engine().load_scene("SchedeDidatticheSfida");
}

// One close action serves both popups, so both are passed along with the overlay.
Task GestoreDisciplineScolasticheSfida::WaitChiudi() {
    return pannelli::ChiudiPrimo(&engine().events(), {popUpAnnullaSfida, popUpRiepilogoSquadre},
                                 ScurisciSfondo);
}

// Only asks for confirmation; leaving happens in ConfermaAnnulla.
void GestoreDisciplineScolasticheSfida::IndietroButtonClick() {
    if (ScurisciSfondo)
        ScurisciSfondo->Attiva(true);
    ui::Mostra(popUpAnnullaSfida, true);
}

void GestoreDisciplineScolasticheSfida::ConfermaAnnulla() {
    engine().load_scene("Interfaccia");
}

void GestoreDisciplineScolasticheSfida::MostraRiepilogoSquadre() {
    ui::Mostra(popUpRiepilogoSquadre, true);
    if (ScurisciSfondo)
        ScurisciSfondo->Attiva(true);
}

// Adds one tile per student without removing earlier ones, so a second call on the same column
// would double them; start calls it once for each team.
void GestoreDisciplineScolasticheSfida::RiempiSquadra(Object* colonna, const std::vector<Studente>& squadra,
                                                      const Color& colore) {
    if (!colonna || !tileStudente)
        return;
    // Read once before the loop so that all ages in the column use the same day; an empty
    // dataOdierna falls back to the system clock.
    const Date oggi = dataOdierna ? dataOdierna() : local_date(std::chrono::system_clock::now());
    for (const Studente& s : squadra) {
        Object* tile = engine().instantiate(*tileStudente, colonna);
        // The tile is named by the student's id, which tells apart two students with the same
        // name.
        tile->set_name(s.Id);
        tile->set_as_last_sibling();
        tile->transform().scale = {1, 1, 1};
        tile->set_active(true);
        // The template's order matters: the first child is the body, and its children 0 to 3 are
        // the photo, the full name, the sex and the age.
        Object* corpo = ui::Figlio(tile, 0);
        if (Image* img = corpo ? corpo->get<Image>() : nullptr)
            img->color = colore;
        // The picture's name is the numeric value itself, so a Sesso of 1 loads the sprite "1" in
        // that folder.
        if (Image* foto = ui::Figlio(corpo, 0) ? ui::Figlio(corpo, 0)->get<Image>() : nullptr)
            foto->sprite = "Immagini/ImmaginiProfiloPaziente/" + std::to_string(s.Sesso);
        ui::ScriviTestoAdattato(ui::Figlio(corpo, 1), s.Nome + " " + s.Cognome, 32, 22);
        ui::ScriviTesto(ui::Figlio(corpo, 2), righe_studente::Sesso(s.Sesso));
        ui::ScriviTesto(ui::Figlio(corpo, 3), righe_studente::Età(s.Data_n, oggi));
    }
    // One layout pass after the last tile is enough for the whole column.
    engine().rebuild_layout(colonna);
}

} // namespace nubio
