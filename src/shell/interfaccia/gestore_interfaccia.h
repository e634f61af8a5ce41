#pragma once

#include "engine/component.h"
#include "engine/sequence.h"
#include "shell/model/classe.h"
#include "shell/model/studente.h"
#include "shell/platform/dates.h"
#include "shell/sessione/passo_richiesta.h"
#include "shell/sessione/stato_app.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace nubio {

class Object;
class VirtualGrid;

// Controller of the main scene "Interfaccia": fills the app's process-wide values (StatoApp: selected
// student, student list, team lists, the 21 content tables) and runs the student grid, the three panels, the
// sort and profile popups and the way out to the menus, the teacher tools and the logout.
class GestoreInterfaccia : public Controller {
  public:
    // ---- process-wide values: the names the main screen's code uses, bound to the app's holder ----

    // Id of the selected student; empty when none is selected.
    static inline std::string& idStudenteSelezionato = StatoApp::idStudenteSelezionato;
    // The teacher's students, in stored order; replaced by the stored copy at every opening of the screen.
    static inline std::vector<Studente>& listaStudenti = StatoApp::listaStudenti;
    // The red team of the next challenge.
    static inline std::vector<Studente>& listaStudentiSquadraRossa = StatoApp::listaStudentiSquadraRossa;
    // The blue team of the next challenge.
    static inline std::vector<Studente>& listaStudentiSquadraAzzurra = StatoApp::listaStudentiSquadraAzzurra;

    // The 21 content tables, filled once per login by CaricaDatabase in this order.
    static inline Quesiti& quesitiSchedeDidattichePrimaria = StatoApp::quesitiSchedeDidattichePrimaria;
    static inline Quesiti& quesitiSchedeDidatticheSecondaria = StatoApp::quesitiSchedeDidatticheSecondaria;
    static inline Tabella& tabella = StatoApp::tabella;
    static inline Sillabe& sillaba = StatoApp::sillaba;
    static inline Frasi& frasi = StatoApp::frasi;
    static inline BraniComprensione& braniComprensione = StatoApp::braniComprensione;
    static inline BraniCantastorie& BraniCantastorieIElementare = StatoApp::BraniCantastorieIElementare;
    static inline BraniCantastorie& BraniCantastorieIiElementare = StatoApp::BraniCantastorieIiElementare;
    static inline BraniCantastorie& BraniCantastorieIiiElementare = StatoApp::BraniCantastorieIiiElementare;
    static inline BraniCantastorie& BraniCantastorieIvElementare = StatoApp::BraniCantastorieIvElementare;
    static inline BraniCantastorie& BraniCantastorieVElementare = StatoApp::BraniCantastorieVElementare;
    static inline BraniCantastorie& braniEpicaIMedia = StatoApp::braniEpicaIMedia;
    static inline BraniCantastorie& braniEpicaIIMedia = StatoApp::braniEpicaIIMedia;
    static inline BraniCantastorie& braniEpicaIIIMedia = StatoApp::braniEpicaIIIMedia;
    static inline BraniCantastorie& braniLetteraturaI = StatoApp::braniLetteraturaI;
    static inline BraniCantastorie& braniLetteraturaII = StatoApp::braniLetteraturaII;
    static inline BraniCantastorie& braniLetteraturaIII = StatoApp::braniLetteraturaIII;
    static inline BraniReader& braniReader = StatoApp::braniReader;
    static inline FrasiAnalisiGrammaticaleLogica& frasiAnalisiGrammaticaleLogica =
        StatoApp::frasiAnalisiGrammaticaleLogica;
    static inline FrasiAnalisiPeriodo& frasiAnalisiPeriodo = StatoApp::frasiAnalisiPeriodo;
    static inline EventiLaLineaDelTempo& eventiLineaDelTempo = StatoApp::eventiLineaDelTempo;

    // Folder the tables are read from (the shipped assets/tables unless a test points elsewhere).
    static std::filesystem::path cartellaTabelle;
    // Today's local date, used for the students' ages; tests replace it to fix the day.
    static std::function<Date()> dataOdierna;
    // How many times CaricaDatabase has run in this process (a table load per login is checked by it).
    static int caricamentiDatabase;

    // Cell size of the student grid (and of the registry's grids) on the 1920 x 1080 canvas, and the
    // narrower width used while the grid's vertical scrollbar shows.
    static constexpr float kLarghezzaCella = 580;
    static constexpr float kLarghezzaCellaConBarra = 568;
    static constexpr float kAltezzaCella = 160;
    // The class form's member picker: two tiles a row in a 1000-wide panel, scrollbar included.
    static constexpr float kLarghezzaTileSceltaMembro = 450;

    // ---- pure helpers shared with the registry and other screens ----

    // Whole years completed today by a student born on data_n ("dd/MM/yyyy"); -1 when the text is not a
    // valid date.
    static int EtàInAnni(const std::string& data_n);
    // The tile's sex line: "<b>Sesso</b> " followed by "Maschio", "Femmina" or "-".
    static std::string RigaSesso(int sesso);
    // The tile's age line: "<b>Età</b> " followed by the age, or "-" for an empty or unreadable date.
    static std::string RigaEtà(const std::string& data_n);
    // The students' order for a sort criterion (0 first name, 1 surname, 2 birth date); stable.
    static std::vector<Studente> StudentiOrdinati(const std::vector<Studente>& studenti, int criterio,
                                                  bool ascending);
    // The record of listaStudenti with that Id, or null.
    static Studente* StudenteConId(const std::string& id);

    // ---- lifecycle ----

    // Wires the controls, fills the badge, restores the lists, builds the tiles and loads the tables.
    void start() override;

    // ---- operations of the main screen ----

    // Loads the 21 holders in table order from cartellaTabelle.
    void CaricaDatabase();
    // Fills the student grid from listaStudenti (first step at once, then a second step next frame).
    Task RiempiContentStudenti();
    // The student grid: it keeps tiles only for the rows in view and a margin, each named after the Id it
    // shows, "Nuovo studente" after them; null before the screen starts.
    VirtualGrid* GrigliaStudenti() const;
    // Scrolls the student grid the least that brings the student's tile into view (made at the next layout
    // pass), so that it can be found by name and tapped.
    void MostraTileStudente(const std::string& id);
    // Marks the student's tile selected or not: now if its row is kept, and whenever its tile is filled.
    void EvidenziaStudente(const std::string& id, bool selezionato);
    // Makes one student tile under the grid (name, sex, age, picture), without binding its tap.
    Object* CreaTileStudente(const Studente& studente, Object& contenitore);
    // Rewrites the lines and picture of an existing student tile from the record.
    void AggiornaTileStudente(Object& tile, const Studente& studente);
    // Selects the tapped student, binds the change button and opens the selected-student popup.
    void SelezionaStudente(const Studente& studenteSelezionato);
    // Clears the selection and its tile's highlight.
    void DeselezionaStudente();
    // Opens the selected-student popup.
    Task ApriPopupStudenteSelezionato();
    // Switch to the students, tools or challenges panel.
    Task ApriScenaStudenti();
    Task ApriScenaTools();
    Task ApriScenaSfide();
    // Close one panel at once.
    void ChiudiScenaStudenti();
    void ChiudiScenaTools();
    void ChiudiScenaSfide();
    // Opens the named scene asynchronously after 0.05 s, with the loading indicator shown.
    Task ApriScena(std::string nomeScena);
    // Opens the profile popup at once.
    void ApriPopUpProfilo();
    // Opens the sort popup.
    Task ApriPopupOrdina();
    // Reorders the student grid (listaStudenti keeps its order), then closes the sort popup.
    void OrdinaStudenti(int criterio, bool Ascending);
    // Closes the first shown popup and the dimming overlay after 0.05 s.
    Task WaitChiudi();
    // The on-screen back button.
    void IndietroButtonClick();
    // Opens the contact mail link.
    Task Contattaci();
    // Shows a toast; "Sessione scaduta, Logout." also ends the session.
    void MostraToast(const std::string& messaggio);
    // Ends the session: logout request (waited for off the main loop, with the loading indicator and touches
    // blocked), stored settings cleared, selection cleared, scene "Accesso".
    Task LogOut();
    // Runs the reachability probe with the loading indicator, then calls action with its result.
    Task VerificaConnessioneInternet(std::function<void(bool)> action);

    // ---- members of the screen ----

    // The teacher's classes, restored from "listaClassi" when the screen opens.
    std::vector<Classe> listaClassi;
    // The student grid's items: the students' Ids in the order shown (the stored order, or the last sort's,
    // with students created since at the end).
    std::vector<std::string> ordineStudenti;
    // The student whose tile shows the selection highlight (a selection kept from an earlier visit shows
    // none).
    std::string studenteEvidenziato;

    // Scene references, found by name when the screen starts.
    Object* scenaStudenti = nullptr;
    Object* scenaTools = nullptr;
    Object* scenaSfide = nullptr;
    Object* scenaCreaModificaStudente = nullptr;
    Object* scenaCreaClasse = nullptr;
    Object* scenaCreaSquadre = nullptr;
    Object* popUpStudenteSelezionato = nullptr;
    Object* popUpClasseSelezionata = nullptr;
    Object* popUpEliminazioneRimozione = nullptr;
    Object* popUpProfilo = nullptr;
    Object* popUpOrdina = nullptr;
    Object* pannelloStudentiButton = nullptr;
    Object* pannelloToolsButton = nullptr;
    Object* pannelloSfideButton = nullptr;
    Object* indietroButton = nullptr;
    Object* ordinaButton = nullptr;
    Object* infoProfilo = nullptr;
    Object* contentStudenti = nullptr;
    Object* nuovoStudenteButton = nullptr;
    Object* modificaStudenteButton = nullptr;
    Object* eliminaStudenteButton = nullptr;
    Object* valutaStileDiApprendimentoButton = nullptr;
    Object* mappeConcettualiButton = nullptr;
    Object* codiciQRButton = nullptr;
    Object* ScurisciSfondo = nullptr;
    Object* caricamento = nullptr;
    Object* caricamentoNubio = nullptr;
    Object* bottoni = nullptr;
    Object* Toast = nullptr;
    Object* primariaButton = nullptr;
    Object* secondariaButton = nullptr;

    // --- registro: studenti, classi, squadre ---
    // Members and operations of the student registry, the class registry and the teams screen.
    // Only the registry's files edit this block; the main screen wires the operations below.

    // Id of the selected class; empty when none.
    std::string idClasseSelezionata;
    // Member selection of the class form, in the order ticked.
    std::vector<std::string> listaStudentiNuovaClasse;
    // Members of the class when its change form opened.
    std::vector<std::string> listaStudentiVecchiaClasse;
    // Class filter flags, both on when the screen opens.
    bool primaria = true;
    bool secondaria = true;
    // Length of the birth-date text after the last input event.
    int prevLength = 0;

    // The registry's own objects, found by name when the class tiles are first built.
    Object* contentClassi = nullptr;
    Object* nuovaClasseButton = nullptr;
    Object* modificaClasseButton = nullptr;
    Object* eliminaClasseButton = nullptr;
    Object* iniziaSfidaButton = nullptr;
    Object* titoloScenaCreaModificaClasse = nullptr;
    Object* campoScuola = nullptr;
    Object* campoSezione = nullptr;
    Object* campoAnno = nullptr;
    Object* campoOrdinamento = nullptr;
    Object* contentStudentiNuovaClasse = nullptr;
    Object* titoloScenaCreaModificaStudente = nullptr;
    Object* campoNome = nullptr;
    Object* campoCognome = nullptr;
    Object* campoSesso = nullptr;
    Object* campoDataDiNascita = nullptr;
    Object* assegnazioneCasualeButton = nullptr;
    // The scrolling list of the teams screen that holds the picker tiles, in the class's order.
    Object* listaSceltaSquadre = nullptr;
    // Width of a team tile: a student tile made narrower to fit a team column beside the picker.
    static constexpr float kLarghezzaTileSquadra = 520;

    // New-class button: prepares the class form for a new class.
    void GestioneNuovaClasse();
    // Confirms the class form (create or change).
    Task CreaClasse();
    // Confirms the two teams and opens the challenge.
    void confermaSquadre();
    // Draws both teams at random.
    void AssegnazioneCasuale();
    // New-student button: empties the student form and opens it.
    void NuovoStudenteButtonClick();
    // Formats the birth-date field on every change of its text.
    void GestisciInserimentoDataDiNascita(const std::string& testo);
    // Confirms the student form (create or change).
    Task ConfermaCreaModificaStudente();
    // Delete button of the selected-student popup: chooses the confirmation popup.
    void GestioneEliminazioneStudente();
    // Delete button of the class popup: opens the delete confirmation.
    Task ApriPopupEliminaClasse();
    // Opens the teams screen for the selected class.
    Task ApriScenaCreaSquadre();
    // Closes the teams screen (third case of the back button).
    void ChiudiScenaCreaSquadre();
    // Opens the student form panel.
    Task ApriScenaCreaModificaProfiloStudente();
    // Fills the class grid from listaClassi (first step at once).
    Task RiempiContentClassi();
    // The class grid (rows in view only, "Nuova classe" after them); null before it is found.
    VirtualGrid* GrigliaClassi();
    // The class grid's items: the Ids of the classes shown, in listaClassi's order (the filters take classes
    // out; a class created since is shown until the next filter change).
    std::vector<std::string> classiMostrate;
    // The class whose tile shows the selection highlight.
    std::string classeEvidenziata;
    // Marks the class's tile selected or not: now if its row is kept, and whenever its tile is filled.
    void EvidenziaClasse(const std::string& id, bool selezionata);
    // Scrolls the class grid the least that brings the class's tile into view (made at the next layout pass).
    void MostraTileClasse(const std::string& id);
    // Lays the shown class grid out and gives its cells the width its scrollbar leaves (the filters and the
    // panel's opening change what shows).
    void AdattaCelleClassi();
    // Gives a grid's cells a width; the kept tiles are filled again, so their names fit the new width.
    static void LarghezzaCelle(VirtualGrid* griglia, float larghezza);
    // Clears the class selection and its tile's highlight.
    void DeselezionaClasse();

    // Finds the registry's objects and binds the controls the wiring table leaves to the registry
    // (filters); safe to call more than once per opening.
    void TrovaRiferimentiRegistro();
    // Opens the delete confirmation for the selected student alone.
    Task ApriPopupEliminaStudente();
    // Opens the delete confirmation for the selected student and its two-student class.
    Task ApriPopupEliminaStudenteEClasse(std::string idClasse);
    // Deletes the selected student.
    Task EliminaStudente();
    // Deletes the selected student, then the class it leaves with one member.
    Task EliminaStudenteClasse(std::string idClasse);
    // A tap on a filter button: toggles its flag, restyles it, then filters the tiles.
    void ApplicaFiltro(Object* bottone);
    // Fills the class grid with the classes the two filter flags let through.
    void filtraClassi();
    // A tap on a class tile: selects the class and opens its popup.
    void SelezionaClasse(const std::string& idClasse);
    // Opens the class popup of the selected class.
    Task ApriPopupClasseSelezionata();
    // Change button of the class popup: fills the class form from the class.
    void ModificaClasse(const std::string& idClasse);
    // Fills the member picker with the students without a class and opens the class form.
    Task ApriScenaCreaModificaClasse();
    // Deletes the selected class.
    Task EliminaClasse();
    // Makes an empty class tile for the class grid, its tap bound to selecting the class it shows.
    Object* CreaTileClasse(Object& contenuto);
    // Rewrites a class tile's lines and order marker.
    void AggiornaTileClasse(Object& tile, const std::string& scuola, const std::string& anno,
                            const std::string& sezione, const std::string& ordinamento, std::size_t membri);
    // A change of a team switch of the teams picker (squadra 1 red, 2 blue).
    void AzioneInterruttoreSquadra(int squadra, const std::string& idStudente, bool acceso);
    // A tap on a team tile: takes the student out of that team.
    void AzioneTileSquadra(int squadra, const std::string& idStudente);
    // The list of team tiles of a team (1 red, 2 blue).
    Object* ListaSquadra(int squadra) const;
    // Writes "listaStudenti" and "listaClassi" from the lists in memory.
    void MemorizzaStudenti();
    void MemorizzaClassi();
    // Gives a grid the narrow cell while its vertical scrollbar shows (conBarra) or the full cell while it
    // does not (!conBarra); checked at once (attesa < 0), after the end of the frame (0) or after attesa s.
    Task AdattaCelleGriglia(Object* griglia, bool conBarra, double attesa);
    // Forgets a deleted student: list, stored list, tile and selection.
    void TogliStudenteEliminato(const std::string& id);
    // Takes a deleted student out of its class (tile line and stored "listaClassi" included).
    void TogliStudenteDaClasse(const std::string& id);
    // The class form's member picker: the students' Ids in the order listed (the class's members, then the
    // students without a class); a tile is ticked while its student is in listaStudentiNuovaClasse.
    std::vector<std::string> sceltaMembri;
    // The picker's grid (rows in view only), its tiles made and filled on first use.
    VirtualGrid* GrigliaSceltaMembri();
    // Puts one more student into the member picker, and empties it.
    void AggiungiTileSceltaMembro(const std::string& id);
    void SvuotaSceltaMembri();
    // Binds the filter buttons once per opening.
    bool filtriCollegati = false;
    // Starts a registry confirmation (create, change, delete, teams) unless one is still running: a second
    // tap before the first one's answer has been handled would send the request again.
    void AvviaConferma(Task conferma, std::string nome);
    SequenceHandle confermaInCorso;
    // The back-end request step of the registry's changes (probe, indicator, request, toasts).
    PassoRichiesta passoRegistro;
    // passoRegistro with the screen's indicator and toast bound.
    PassoRichiesta& PassoRegistro();

    // --- fine registro ---

  private:
    void TrovaRiferimenti();
    void CollegaGrigliaStudenti();
    void CollegaGrigliaClassi();
    void Collega();
    void RiempiBadgeProfilo();
    void ApriModificaStudente(const Studente& studente);
    void AttivaScurisci(bool scurisci);
    // A logout is under way (a second request for one, from the toast, is ignored).
    bool logoutInCorso_ = false;
};

class SceneRegistry;

// Registers the scene "Interfaccia".
void RegistraInterfaccia(SceneRegistry& registry);

} // namespace nubio
