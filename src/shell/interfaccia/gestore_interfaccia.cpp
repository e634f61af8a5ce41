// The main screen: process-wide state, the opening of the scene (wiring, badge, lists, tables) and the
// student tiles with their selection.

#include "shell/interfaccia/gestore_interfaccia.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/virtual_grid.h"
#include "engine/ui/widgets.h"
#include "shell/content/table_assets.h"
#include "shell/esercizio/risultati_in_sospeso.h"
#include "shell/interfaccia/interfaccia_layout.h"
#include "shell/interfaccia/interfaccia_servizi.h"
#include "shell/interfaccia/interfaccia_ui.h"
#include "shell/model/righe_studente.h"
#include "shell/platform/text.h"

#include <algorithm>
#include <cctype>
#include <chrono>

namespace nubio {

// Folder CaricaDatabase reads the tables from; being static, it can be pointed elsewhere before
// the screen opens.
std::filesystem::path GestoreInterfaccia::cartellaTabelle = TableAssets::DefaultFolder();
// Source of today's date for the age rules. It can be replaced to fix the date, and the functions
// that use it fall back to the system clock when it is empty.
std::function<Date()> GestoreInterfaccia::dataOdierna = [] {
    return local_date(std::chrono::system_clock::now());
};
// Counts the calls of CaricaDatabase in this process, whether or not the tables could be read.
int GestoreInterfaccia::caricamentiDatabase = 0;

// ---------------------------------------------------------------------------------------------------
// Pure rules

int GestoreInterfaccia::EtàInAnni(const std::string& data_n) {
    return righe_studente::EtàInAnni(data_n, dataOdierna ? dataOdierna()
                                                         : local_date(std::chrono::system_clock::now()));
}

std::string GestoreInterfaccia::RigaSesso(int sesso) {
    return righe_studente::Sesso(sesso);
}

std::string GestoreInterfaccia::RigaEtà(const std::string& data_n) {
    return righe_studente::Età(data_n,
                               dataOdierna ? dataOdierna() : local_date(std::chrono::system_clock::now()));
}

namespace {

// Culture-aware comparison with the empty text before any other.
int ConfrontaTesti(const std::string& a, const std::string& b) {
    // Two empty texts are equal, and one empty text sorts first: "" against "Anna" gives -1,
    // "Anna" against "" gives 1.
    if (a.empty() || b.empty())
        return a.empty() == b.empty() ? 0 : (a.empty() ? -1 : 1);
    return italian_compare(a, b);
}

// Birth dates compared as dates; an empty (or unreadable) date comes before every date.
int ConfrontaDate(const std::string& a, const std::string& b) {
    std::optional<Date> da = parse_dd_mm_yyyy(a);
    std::optional<Date> db = parse_dd_mm_yyyy(b);
    // Two unreadable dates count as equal, which lets the caller go on to its second key.
    if (!da || !db)
        return da.has_value() == db.has_value() ? 0 : (da ? 1 : -1);
    // Built from "less than" alone: neither date before the other means the same day, hence 0.
    return *da < *db ? -1 : (*db < *da ? 1 : 0);
}

} // namespace

std::vector<Studente> GestoreInterfaccia::StudentiOrdinati(const std::vector<Studente>& studenti,
                                                           int criterio, bool ascending) {
    // Three-way comparison with a second key for ties: 0 is first name then surname, 1 is surname
    // then first name, 2 is birth date then first name.
    auto confronta = [criterio](const Studente& a, const Studente& b) {
        int c = 0;
        switch (criterio) {
        case 0:
            c = ConfrontaTesti(a.Nome, b.Nome);
            return c != 0 ? c : ConfrontaTesti(a.Cognome, b.Cognome);
        case 1:
            c = ConfrontaTesti(a.Cognome, b.Cognome);
            return c != 0 ? c : ConfrontaTesti(a.Nome, b.Nome);
        case 2:
            c = ConfrontaDate(a.Data_n, b.Data_n);
            return c != 0 ? c : ConfrontaTesti(a.Nome, b.Nome);
        // An unknown criterion makes all records equal, so the stable sort returns them in their
        // stored order.
        default:
            return 0;
        }
    };
    // Sorts a copy, so the caller's list keeps its stored order.
    std::vector<Studente> out = studenti;
    // Descending reverses both keys; the stable sort keeps equal records in their stored order either way.
    std::stable_sort(out.begin(), out.end(), [&](const Studente& a, const Studente& b) {
        // Descending swaps the arguments rather than negating the result. Equal records then
        // compare as "not less" in both directions, as std::stable_sort requires; a negated test
        // would call them less than each other.
        return ascending ? confronta(a, b) < 0 : confronta(b, a) < 0;
    });
    return out;
}

// The pointer leads into listaStudenti, so it must not be kept across a change of that list. An
// unknown id gives null.
Studente* GestoreInterfaccia::StudenteConId(const std::string& id) {
    auto it = std::find_if(listaStudenti.begin(), listaStudenti.end(),
                           [&](const Studente& s) { return s.Id == id; });
    return it == listaStudenti.end() ? nullptr : &*it;
}

// ---------------------------------------------------------------------------------------------------
// Opening of the screen

void GestoreInterfaccia::start() {
    engine().set_target_frame_rate(60);
    // The order matters: Collega and the grid wiring use the objects found here, and the grid
    // needs its make and bind functions before RiempiContentStudenti gives it a count.
    TrovaRiferimenti();
    Collega();
    CollegaGrigliaStudenti();
    // With no highlighted id left over, the tiles bound below start without a highlight.
    studenteEvidenziato.clear();

    // The list is read before its sequence starts, because RiempiContentStudenti takes the order
    // of the tiles from it.
    listaStudenti = ListaStudentiFromStored(servizi::Testo("listaStudenti"));
    start_sequence(RiempiContentStudenti(), "RiempiContentStudenti");
    listaClassi = ListaClassiFromStored(servizi::Testo("listaClassi"));
    start_sequence(RiempiContentClassi(), "RiempiContentClassi");
    // Results of runs whose session had expired go to the back end now that the teacher is logged in.
    if (!object()->get<InvioRisultatiInSospeso>())
        object()->add<InvioRisultatiInSospeso>();

    // A stored "Loading" of 1 asks for the tables to be loaded on this opening; a missing value
    // counts as 0.
    if (servizi::Intero("Loading").value_or(0) == 1) {
        // Cleared before the load, so the next opening of the scene does not load the tables again
        // unless the flag is set anew.
        servizi::ScriviIntero("Loading", 0);
        if (caricamentoNubio)
            caricamentoNubio->set_active(true);
        CaricaDatabase();
        if (caricamentoNubio)
            if (auto* anim = caricamentoNubio->get<Animation>()) {
                // The tables are read within this same call, so the animation is wound back and
                // started after that work, not before it.
                anim->rewind();
                anim->play();
            }
    }
}

// Looks the controls up by object name under the scene root, so a renamed object in the layout
// must be renamed here too. Most fields share their object's name, but primariaButton and
// secondariaButton come from "Primaria" and "Secondaria".
void GestoreInterfaccia::TrovaRiferimenti() {
    Object& root = engine().scene_root();
    auto trova = [&root](std::string_view nome) { return root.find_descendant(nome); };
    scenaStudenti = trova("scenaStudenti");
    scenaTools = trova("scenaTools");
    scenaSfide = trova("scenaSfide");
    scenaCreaModificaStudente = trova("scenaCreaModificaStudente");
    scenaCreaClasse = trova("scenaCreaClasse");
    scenaCreaSquadre = trova("scenaCreaSquadre");
    popUpStudenteSelezionato = trova("popUpStudenteSelezionato");
    popUpClasseSelezionata = trova("popUpClasseSelezionata");
    popUpEliminazioneRimozione = trova("popUpEliminazioneRimozione");
    popUpProfilo = trova("popUpProfilo");
    popUpOrdina = trova("popUpOrdina");
    pannelloStudentiButton = trova("pannelloStudentiButton");
    pannelloToolsButton = trova("pannelloToolsButton");
    pannelloSfideButton = trova("pannelloSfideButton");
    indietroButton = trova("indietroButton");
    ordinaButton = trova("ordinaButton");
    infoProfilo = trova("infoProfilo");
    contentStudenti = trova("contentStudenti");
    nuovoStudenteButton = trova("nuovoStudenteButton");
    modificaStudenteButton = trova("modificaStudenteButton");
    eliminaStudenteButton = trova("eliminaStudenteButton");
    valutaStileDiApprendimentoButton = trova("valutaStileDiApprendimentoButton");
    mappeConcettualiButton = trova("mappeConcettualiButton");
    codiciQRButton = trova("codiciQRButton");
    ScurisciSfondo = trova("ScurisciSfondo");
    caricamento = trova("caricamento");
    caricamentoNubio = trova("caricamentoNubio");
    // The buttons object is the one carrying this component; SelezionaStudente passes it to
    // ui::Suona.
    bottoni = object();
    Toast = trova("Toast");
    primariaButton = trova("Primaria");
    secondariaButton = trova("Secondaria");
}

// Must run after TrovaRiferimenti, whose fields it wires. Popup controls are reached by child
// index, so changing the order of children in the layout would move an action to another control.
void GestoreInterfaccia::Collega() {
    Object& root = engine().scene_root();
    auto trova = [&root](std::string_view nome) { return root.find_descendant(nome); };

    ui::SuTocco(pannelloStudentiButton, "pannelloStudentiButton",
                [this] { start_sequence(ApriScenaStudenti()); });
    ui::SuTocco(pannelloToolsButton, "pannelloToolsButton", [this] { start_sequence(ApriScenaTools()); });
    ui::SuTocco(pannelloSfideButton, "pannelloSfideButton", [this] { start_sequence(ApriScenaSfide()); });
    ui::SuTocco(trova("Nuova classe"), "nuovaClasseButton", [this] { GestioneNuovaClasse(); });
    // The confirm buttons hand their task to AvviaConferma instead of starting it directly, along
    // with a name for it.
    ui::SuTocco(trova("confermaClasseButton"), "confermaClasseButton",
                [this] { AvviaConferma(CreaClasse(), "CreaClasse"); });
    ui::SuTocco(trova("confermaSquadreButton"), "confermaSquadreButton", [this] { confermaSquadre(); });
    ui::SuTocco(trova("assegnazioneCasualeButton"), "assegnazioneCasualeButton",
                [this] { AssegnazioneCasuale(); });
    ui::SuTocco(nuovoStudenteButton, "nuovoStudenteButton", [this] { NuovoStudenteButtonClick(); });
    // Fed on each change of the text, not on a tap, so the birth date is handled while it is being
    // typed.
    if (Object* campo = trova("campoDataDiNascita"); campo && campo->get<InputField>())
        campo->get<InputField>()->on_value_changed.add(
            [this](const std::string& testo) { GestisciInserimentoDataDiNascita(testo); });
    else
        log_warning("Interfaccia: control 'campoDataDiNascita' missing from the layout");
    ui::SuTocco(indietroButton, "indietroButton", [this] { IndietroButtonClick(); });
    ui::SuTocco(trova("confermaCreaModificaStudenteButton"), "confermaCreaModificaStudenteButton",
                [this] { AvviaConferma(ConfermaCreaModificaStudente(), "ConfermaStudente"); });
    ui::SuTocco(eliminaStudenteButton, "eliminaStudenteButton", [this] { GestioneEliminazioneStudente(); });
    ui::SuTocco(trova("eliminaClasseButton"), "eliminaClasseButton",
                [this] { start_sequence(ApriPopupEliminaClasse()); });
    ui::SuTocco(trova("iniziaSfidaButton"), "iniziaSfidaButton",
                [this] { start_sequence(ApriScenaCreaSquadre()); });
    ui::SuTocco(valutaStileDiApprendimentoButton, "valutaStileDiApprendimentoButton",
                [this] { start_sequence(ApriScena("ValutazioneStileApprendimento")); });
    // This popup serves students and classes alike, so closing it drops both selections; the one
    // that is not set has nothing to undo.
    ui::SuTocco(ui::Figlio(popUpEliminazioneRimozione, 1), "popUpEliminazioneRimozione/1", [this] {
        start_sequence(WaitChiudi());
        DeselezionaStudente();
        DeselezionaClasse();
    });
    ui::SuTocco(mappeConcettualiButton, "mappeConcettualiButton",
                [this] { start_sequence(ApriScena("MappeConcettuali")); });
    ui::SuTocco(codiciQRButton, "codiciQRButton", [this] { start_sequence(ApriScena("CodiciQR")); });
    ui::SuTocco(ui::Figlio(popUpStudenteSelezionato, 2), "popUpStudenteSelezionato/2",
                [this] { start_sequence(ApriScena("DisciplineScolastiche")); });
    ui::SuTocco(ui::Figlio(popUpStudenteSelezionato, 3), "popUpStudenteSelezionato/3",
                [this] { start_sequence(ApriScena("AbilitàStrumentali")); });
    // The six student orders: (criterion, ascending) for options 0 to 5.
    static constexpr std::pair<int, bool> kOrdini[6] = {{0, true},  {0, false}, {1, true},
                                                        {1, false}, {2, false}, {2, true}};
    // The options are children of the popup's second child, in the order of kOrdini: option 4
    // gives criterion 2 descending, so the latest birth dates come first.
    Object* opzioni = ui::Figlio(popUpOrdina, 1);
    // The index is captured by value, since each handler runs long after the loop; the table is
    // static and so still exists then.
    for (int i = 0; i < 6; ++i)
        ui::SuTocco(ui::Figlio(opzioni, i), "popUpOrdina option",
                    [this, i] { OrdinaStudenti(kOrdini[i].first, kOrdini[i].second); });
    ui::SuTocco(ui::Figlio(popUpStudenteSelezionato, 1), "popUpStudenteSelezionato/1", [this] {
        DeselezionaStudente();
        start_sequence(WaitChiudi());
    });
    ui::SuTocco(ui::Figlio(popUpClasseSelezionata, 1), "popUpClasseSelezionata/1", [this] {
        DeselezionaClasse();
        start_sequence(WaitChiudi());
    });
    ui::SuTocco(ordinaButton, "ordinaButton", [this] { start_sequence(ApriPopupOrdina()); });

    // Fills the badge and the profile popup from stored values, which needs the objects found by
    // TrovaRiferimenti.
    RiempiBadgeProfilo();

    // In the profile and order popups the close control is the second child of the first child,
    // unlike the selection popups above, where it is a direct child.
    ui::SuTocco(ui::Figlio(ui::Figlio(popUpProfilo, 0), 1), "popUpProfilo close",
                [this] { start_sequence(WaitChiudi()); });
    ui::SuTocco(ui::Figlio(ui::Figlio(popUpOrdina, 0), 1), "popUpOrdina close",
                [this] { start_sequence(WaitChiudi()); });
    ui::SuTocco(ui::Figlio(popUpProfilo, 1), "popUpProfilo contact",
                [this] { start_sequence(Contattaci()); });
    ui::SuTocco(ui::Figlio(popUpProfilo, 2), "popUpProfilo logout",
                [this] { start_sequence(LogOut(), "LogOut"); });
    ui::SuTocco(infoProfilo, "infoProfilo", [this] { ApriPopUpProfilo(); });
}

namespace {

// The first character of a UTF-8 text (a whole code point), or "".
std::string PrimoCarattere(const std::string& s) {
    if (s.empty())
        return {};
    std::size_t n = 1;
    unsigned char c = static_cast<unsigned char>(s[0]);
    // The first byte of a UTF-8 character tells its length. "È" starts with 0xC3, which is at
    // least 0xC0 but below 0xE0, so two bytes are taken; a plain letter keeps n at 1.
    if (c >= 0xF0)
        n = 4;
    else if (c >= 0xE0)
        n = 3;
    else if (c >= 0xC0)
        n = 2;
    // A text cut off inside its first character gives the bytes it has.
    return s.substr(0, std::min(n, s.size()));
}

} // namespace

void GestoreInterfaccia::RiempiBadgeProfilo() {
    std::string nome = servizi::Testo("nomeUtente");
    std::string cognome = servizi::Testo("cognomeUtente");
    std::string email = servizi::Testo("emailUtente");
    // "Anna" and "Rossi" give "AR"; a missing name simply adds no letter.
    std::string iniziali = PrimoCarattere(nome) + PrimoCarattere(cognome);
    std::string nomeCompleto = nome + " " + cognome;
    // Opened without a stored session (a start on this scene straight away), the badge still reads as a
    // profile: the e-mail's first letter, or a neutral "Insegnante".
    if (nome.empty() && cognome.empty()) {
        iniziali = email.empty() ? std::string("?") : PrimoCarattere(email);
        // Size 1 means a single-byte character, the only kind toupper can handle here. A longer
        // first character stays as written, and "?" is not changed by it.
        if (iniziali.size() == 1)
            iniziali[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(iniziali[0])));
        nomeCompleto = "Insegnante";
    }
    Object* contenuto = ui::Figlio(infoProfilo, 0);
    ui::ScriviTestoSemplice(ui::Figlio(ui::Figlio(contenuto, 0), 0), iniziali);
    Object* dati = ui::Figlio(contenuto, 1);
    ui::ScriviTestoSemplice(ui::Figlio(dati, 0), nomeCompleto);
    ui::ScriviTestoSemplice(ui::Figlio(dati, 1), email);
    // The popup's texts are found by name, while those of the badge above are found by position.
    if (popUpProfilo) {
        ui::ScriviTestoSemplice(popUpProfilo->find_child("NomeProfilo"), nomeCompleto);
        ui::ScriviTestoSemplice(popUpProfilo->find_child("EmailProfilo"), email);
    }
}

// ---------------------------------------------------------------------------------------------------
// Tables

void GestoreInterfaccia::CaricaDatabase() {
    // Loads the tables one after another on the calling thread, and a table that fails does not
    // stop the ones after it.
    ++caricamentiDatabase;
    // Generic over the holder, which only has to offer a Load taking the table's text.
    auto carica = [](auto& holder, std::string_view asset) {
        TableAssets::Text t = TableAssets::Read(asset, cartellaTabelle);
        if (!t.ok())
            servizi::Diagnostica("Interfaccia: table " + std::string(asset) + " not loaded: " + t.error);
        // An unreadable table still empties its holder, so no rows of an earlier login survive.
        holder.Load(t.text);
    };
    // Names and holders are paired by position alone: n[2] fills tabella, n[3] fills sillaba. A
    // name inserted in the middle of kNames would shift the tables after it into the wrong
    // holders.
    const auto& n = TableAssets::kNames;
    carica(quesitiSchedeDidattichePrimaria, n[0]);
    carica(quesitiSchedeDidatticheSecondaria, n[1]);
    carica(tabella, n[2]);
    carica(sillaba, n[3]);
    carica(frasi, n[4]);
    carica(braniComprensione, n[5]);
    carica(BraniCantastorieIElementare, n[6]);
    carica(BraniCantastorieIiElementare, n[7]);
    carica(BraniCantastorieIiiElementare, n[8]);
    carica(BraniCantastorieIvElementare, n[9]);
    carica(BraniCantastorieVElementare, n[10]);
    carica(braniEpicaIMedia, n[11]);
    carica(braniEpicaIIMedia, n[12]);
    carica(braniEpicaIIIMedia, n[13]);
    carica(braniLetteraturaI, n[14]);
    carica(braniLetteraturaII, n[15]);
    carica(braniLetteraturaIII, n[16]);
    carica(braniReader, n[17]);
    carica(frasiAnalisiGrammaticaleLogica, n[18]);
    carica(frasiAnalisiPeriodo, n[19]);
    carica(eventiLineaDelTempo, n[20]);
}

// ---------------------------------------------------------------------------------------------------
// Student tiles

Object* GestoreInterfaccia::CreaTileStudente(const Studente& studente, Object& contenitore) {
    // The tile is named with the student's id, the same key the grid's bind gives its tiles.
    Object* tile = ui::CostruisciTileStudente(contenitore, studente.Id);
    AggiornaTileStudente(*tile, studente);
    return tile;
}

void GestoreInterfaccia::AggiornaTileStudente(Object& tile, const Studente& studente) {
    // The second child of the tile holds, in order, the photo, the full name, the sex and the age.
    // This method relies on those positions, so it has to change together with the tile's builder.
    Object* scheda = tile.child(1);
    if (Object* foto = ui::Figlio(scheda, 0))
        if (auto* img = foto->get<Image>())
            img->sprite = "Immagini/ImmaginiProfiloPaziente/" + std::to_string(studente.Sesso);
    ui::ScriviTestoAdattato(ui::Figlio(scheda, 1), studente.Nome + " " + studente.Cognome, 34, 24);
    ui::ScriviTesto(ui::Figlio(scheda, 2), RigaSesso(studente.Sesso));
    ui::ScriviTesto(ui::Figlio(scheda, 3), RigaEtà(studente.Data_n));
}

// Null when the content object or its grid is missing; the callers in this class test for that or
// pass it on.
VirtualGrid* GestoreInterfaccia::GrigliaStudenti() const {
    return contentStudenti ? contentStudenti->get<VirtualGrid>() : nullptr;
}

void GestoreInterfaccia::LarghezzaCelle(VirtualGrid* griglia, float larghezza) {
    // The exact comparison is enough because the width is assigned from a constant, not computed.
    // It makes a second call with the same width cost nothing, since the items are refreshed only
    // after a real change.
    if (!griglia || griglia->cell_size.x == larghezza)
        return;
    griglia->cell_size.x = larghezza;
    griglia->refresh_items();
}

void GestoreInterfaccia::CollegaGrigliaStudenti() {
    VirtualGrid* griglia = GrigliaStudenti();
    if (!griglia)
        return;
    griglia->trailing = nuovoStudenteButton;
    // Tiles are made without a student, under a placeholder name, and bind gives them one. What
    // belongs to a particular student must therefore be set in bind, not here.
    griglia->make = [this](Object& contenuto) {
        Object* tile = ui::CostruisciTileStudente(contenuto, VirtualGrid::kFreeName);
        // The tap selects whichever student the tile shows at the time.
        if (Button* b = ui::Pulsante(tile))
            b->on_click.add([this, tile] {
                // The student is looked up at the tap through the tile's name, so a reused tile
                // selects the right one; an id that has left the list selects nobody.
                if (const Studente* s = StudenteConId(tile->name()))
                    SelezionaStudente(*s);
            });
        return tile;
    };
    griglia->bind = [this, griglia](Object& tile, int indice) {
        // The index counts in ordineStudenti, so the grid's count must match that list's size, as
        // RiempiContentStudenti sees to.
        const std::string& id = ordineStudenti[std::size_t(indice)];
        // The name is the link between tile and student: the tap handler reads the id back from
        // it.
        tile.set_name(id);
        if (const Studente* s = StudenteConId(id)) {
            // The name fits the width the tile is drawn at.
            tile.set_rect_size({griglia->cell_size.x, tile.rect_size().y});
            AggiornaTileStudente(tile, *s);
        }
        // Set on every bind, on or off, because a reused tile may still carry the highlight of the
        // student it showed before.
        ui::EvidenziaTile(&tile, id == studenteEvidenziato);
    };
}

Task GestoreInterfaccia::RiempiContentStudenti() {
    VirtualGrid* griglia = GrigliaStudenti();
    if (!griglia)
        co_return;
    // The order starts again from the stored list, which drops a sort order chosen before.
    ordineStudenti.clear();
    for (const Studente& s : listaStudenti)
        ordineStudenti.push_back(s.Id);
    griglia->set_count(static_cast<int>(ordineStudenti.size()));
    engine().rebuild_layout(ui::Antenato(contentStudenti, 3));
    // Once at once, so the first frame shown has the cells it keeps, and once the frame's layout has run.
    for (int volta = 0; volta < 2; ++volta) {
        // The first pass runs without waiting; the second repeats the check at the end of the
        // frame, when the scroll bar's visibility may have changed.
        if (volta == 1)
            co_await wait_end_of_frame();
        // Cells change to the width meant for a visible bar. If the first pass has already done
        // so, LarghezzaCelle returns at once in the second.
        if (ui::BarraVerticaleVisibile(contentStudenti))
            LarghezzaCelle(GrigliaStudenti(), kLarghezzaCellaConBarra);
    }
    ui::Mostra(caricamento, false);
}

void GestoreInterfaccia::MostraTileStudente(const std::string& id) {
    // The order list goes along because it gives the position of an id among the cells.
    ui::MostraCella(GrigliaStudenti(), ordineStudenti, id);
}

void GestoreInterfaccia::EvidenziaStudente(const std::string& id, bool selezionato) {
    // studenteEvidenziato is the id that bind compares against, so a highlight also reaches tiles
    // bound later.
    ui::EvidenziaCella(studenteEvidenziato, contentStudenti, id, selezionato);
}

// ---------------------------------------------------------------------------------------------------
// Selection

void GestoreInterfaccia::SelezionaStudente(const Studente& studenteSelezionato) {
    ui::Suona(bottoni);
    // The former tile loses its highlight unless the same student is tapped again. This has to
    // happen before the id is overwritten.
    if (!idStudenteSelezionato.empty() && idStudenteSelezionato != studenteSelezionato.Id)
        EvidenziaStudente(idStudenteSelezionato, false);
    idStudenteSelezionato = studenteSelezionato.Id;
    EvidenziaStudente(idStudenteSelezionato, true);
    if (Button* b = ui::Pulsante(modificaStudenteButton)) {
        // The edit button serves whichever student is selected, so the former handler must go
        // first. Otherwise, after selecting three students, one tap would open the edit form three
        // times.
        b->on_click.remove_all();
        // Holds a copy of the student, not the reference, which leads into listaStudenti and may
        // not last until the button is tapped.
        b->on_click.add([this, studenteSelezionato] { ApriModificaStudente(studenteSelezionato); });
    }
    start_sequence(ApriPopupStudenteSelezionato());
}

// Fills the form before its screen opens; a field missing from the layout is skipped and the
// others are still filled.
void GestoreInterfaccia::ApriModificaStudente(const Studente& studente) {
    Object& root = engine().scene_root();
    if (auto* f = ui::Campo(root.find_descendant("campoNome")))
        f->set_text(studente.Nome);
    if (auto* f = ui::Campo(root.find_descendant("campoCognome")))
        f->set_text(studente.Cognome);
    if (Object* o = root.find_descendant("campoSesso"); o && o->get<Dropdown>())
        o->get<Dropdown>()->set_value(studente.Sesso);
    if (auto* f = ui::Campo(root.find_descendant("campoDataDiNascita")))
        f->set_text(studente.Data_n);
    ui::ScriviTesto(root.find_descendant("titoloScenaCreaModificaStudente"), "Modifica studente");
    // Two separate sequences: the second does not wait for the popup to finish closing.
    start_sequence(WaitChiudi());
    start_sequence(ApriScenaCreaModificaProfiloStudente());
}

void GestoreInterfaccia::DeselezionaStudente() {
    // With nothing selected there is no highlight to remove, so closing handlers may call this
    // freely.
    if (idStudenteSelezionato.empty())
        return;
    // The highlight goes first, since it needs the id that the next line clears.
    EvidenziaStudente(idStudenteSelezionato, false);
    idStudenteSelezionato.clear();
}

Task GestoreInterfaccia::ApriPopupStudenteSelezionato() {
    std::string titolo;
    // The student is searched by the selected id, and when it is no longer in the list the title
    // stays empty.
    for (const Studente& s : listaStudenti)
        if (s.Id == idStudenteSelezionato) {
            titolo = s.Nome + " " + s.Cognome;
            break;
        }
    ui::ScriviTestoSemplice(ui::Figlio(popUpStudenteSelezionato, 0), titolo);
    // The title is written before this short wait, so the popup already has its text when it
    // appears; the background is darkened just before it.
    co_await wait_seconds(ui::kAttesaBreve);
    AttivaScurisci(true);
    ui::Mostra(popUpStudenteSelezionato, true);
}

void RegistraInterfaccia(SceneRegistry& registry) {
    // Ties the scene name "Interfaccia" to its builder, which runs when the registry is asked for
    // that scene, not here.
    registry.add("Interfaccia", [](Engine& engine, Object& root) { CostruisciInterfaccia(engine, root); });
}

} // namespace nubio
