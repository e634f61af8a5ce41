#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/sequence.h"
#include "shell/sessione/passo_richiesta.h"
#include "teachertools/mappe/regole_archivio_mappe.h"
#include "teachertools/mappe/regole_mappe.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace nubio {

class Animation;
class Camera;
class Nodo;
class Object;
class Scurisci;

// One link of the map: its two nodes and its drawn object (a copy of the link template).
struct Collegamento {
    Object* Nodo1 = nullptr;
    Object* Nodo2 = nullptr;
    Object* oggettoCollegamento = nullptr;
    bool operator==(const Collegamento&) const = default;
};

// A link's label (the first child of its drawn object) and the text written on a label.
Object* EtichettaDi(const Collegamento& c);
std::string TestoEtichetta(Object* etichetta);

// Controller of the concept-map screen "MappeConcettuali": the menu, the new-map form and the style panel
// around the editor, and the editor itself: the A4 sheet with its camera (drag, pinch, wheel), the nodes
// it creates and deletes, the links between them and the element menu with its tool modes. The four
// concerns live in four files (screens, canvas, links, menu) of this one class.
class GestoreMappeConcettuali : public Controller {
  public:
    void start() override;
    void update(double dt) override;
    void on_destroy() override;

    // ---- the screens around the editor ----
    Task ClickButtonCreaMappa();
    void ApriScenaNuovaMappa();
    void OnValueChangedInputFieldArgomentoMappa(const std::string& testo);
    void OnEndEditInputFieldArgomentoMappa(const std::string& testo);
    void ClickButtonAvanti();
    void ApriScenaStile();
    void SetOrientamentoAnteprima();
    void SetStileFoglio();
    void SetStileNodi();
    void SetColoreCollegamenti();
    void SetMateriaMenu();
    void SetMateriaCrea();
    Task Inizia();
    void CambiaScenaIndietro();
    Task ApriScenaMenu();
    Task ChiudiScenaStileApriScenaNuovaMappa();
    Task ChiudiScenaModificaMappa();
    Task RitornaTerapista();
    Task WaitChiudi();
    void MostraToast(const std::string& testo);
    // Keyword suggestions: asked for the form's subject, school and topic, then the editor opens.
    Task NuovaMappaScaricaSuggerimenti();
    // Asks the AI page for a map's keywords and writes them into the suggestions panel (a failure gives the
    // toast "Errore di rete" and keeps the panel's text); `suggerimentiInCorso` while it runs.
    Task ScaricaSuggerimenti(std::string materia, std::string scuola, std::string argomento);
    bool suggerimentiInCorso = false;
    // The suggestions panel: slid in, slid out, closed at once.
    Task ApriPannelloAI();
    Task ChiudiPannelloAI();
    void ChiudiPannelloAIAdesso();

    // ---- the printed page ----
    Task ApriPopUpStampa();
    void ConfiguraPopUpMenu();
    Task MostraPopUpMenu();
    Task StampaDaPopUp();
    void ChiudiPopUpStampa();
    // The export: the sheet captured off screen, encoded, posted to the PDF page; its answer opened.
    Task ClickButtonStampa();
    // The popup's save control (first save or overwrite of the map).
    void SalvaDaPopUp();
    // The message popup with a title and a text.
    Task ApriPopUpNotifica(std::string titolo, std::string testo);

    // ---- the canvas ----
    // Sets up sheet, containers and camera for `orientamento` and the window's shape.
    void InitializeCamera();
    // A node centred on a sheet point with the template's text, colour and size (a tap).
    Object* CreaNodo(Vec2 punto);
    // A node centred on a sheet point with a colour, text and size (a stored map).
    Object* CreaNodo(Vec2 punto, Color colore, const std::string& testo, Vec2 dimensione);
    // Deletes a node with all its links (started by a release in the delete-node mode).
    Task DestroyNodo(Object* nodo);
    void DeselezionaElemento();
    // True while the save-and-print popup is shown: nothing on the canvas reacts then.
    bool InterazioneNodiBloccata() const;
    // False when a screen position lies on the top bar or one of the element menu's buttons.
    bool CheckButtonClick(Vec2 schermo) const;
    // Whether a screen position lies on the menu button / on the top bar.
    bool SuMenu(Vec2 schermo) const;
    bool SuBarra(Vec2 schermo) const;
    void DecreasePosizione();
    void DisattivaPan();
    void AttivaPan();
    // The sheet point under a screen position, through the camera where it is now.
    Vec2 PuntoFoglio(Vec2 schermo) const;
    // Whether UI input is switched on (the screen's `eventi`).
    bool InputAttivo() const;
    void BloccaInput(bool bloccato);
    void Clic();

    // ---- links ----
    void SceltaNodo(Object* nodo);
    void CreaCollegamento();
    Object* CreaCollegamento(Object* primo, Object* secondo, const std::string& testo);
    Task EliminaCollegamento();
    void ModificaTestoCollegamento();
    void ricalcolaPuntiLinea(const Collegamento& c);
    void AggiornaPosizioneCollegamenti(const std::vector<Collegamento>& lista);
    // The links with this node at either end, in list order.
    std::vector<Collegamento> CollegamentiDi(const Object* nodo) const;
    void OnValueChangedTestoCollegamento(const std::string& testo);
    Task OnEndEditTestoCollegamento();

    // ---- the element menu ----
    Task ClickButtonMenu();
    Task ClickButtonToolsNodo();
    Task ClickButtonToolsCollegamento();
    Task ClickButtonModificaTestoCollegamenti();
    Task ClickButtonAggiungiNodo();
    Task ClickButtonAggiungiCollegamento();
    Task InitMenuElementi();
    // Whether the menu button stands turned (the menu is open).
    bool MenuAperto() const;
    void MostraErrore(std::string_view testo, int pulsante);
    void MostraSuggerimentoBarra(std::string_view testo);
    void NascondiBarra();

    // ---- the stored map: its text, the list, save, overwrite, delete, opening (mappe_documento.cpp,
    // mappe_archivio.cpp) ----
    // The map's whole text, and its part from "NODI" on.
    std::string scriviMappa() const;
    std::string CodaNodiCollegamenti() const;
    // The reader: the editor's sheet, topic and styles read from the map's text (parts it cannot use are
    // skipped, one log line each), the switch to the editor, then the map's nodes and links rebuilt in it.
    void ApriMappaSelezionata(const Mappa& mappa);
    // The preview's open button: the stored map opened in the editor.
    Task ApriMappaScaricaSuggerimenti(Mappa mappa);
    // Whether the back action must ask before leaving the editor.
    bool MappaModificata() const;
    Task RiempiLeMieMappe();
    void SelezionaMappa(const Mappa& mappa, Object* voce);
    Task ClickButtonSalva(bool restaNellaMappa);
    Task ClickButtonSovrascrivi(Mappa mappa, bool restaNellaMappa);
    // What a save and an overwrite send: `corpo` completed from the editor (the user, the topic as its title,
    // the map's text) and sent as `metodo` to `percorso` by the archive's request step; a press while the
    // step runs (GiaInCorso) gives the input back.
    Task InviaMappa(HttpMethod metodo, std::string percorso, Mappa* corpo, HttpResponse* risposta,
                    EsitoRichiesta* esito);
    void ImpostaListenerSalva(bool restaNellaMappa);
    Task ApriPopupEliminaMappa(Mappa mappa, Object* voce);
    Task EliminaMappa(Mappa mappa, Object* voce);
    void ConfiguraPopUpIndietro();
    Task ApriPopUpModificaMappaIndietro();
    Task MostraPopUpModificaMappa();
    void RipristinaScenaDopoPopUpModifica();
    // Whether one of the four popups (unsaved changes, message, delete, save-and-print) is open.
    bool PopupAperto() const;
    // Whether a save, an overwrite or a delete is on its way (a second press is ignored meanwhile).
    bool OperazioneInCorso() const { return passoArchivio_.InCorso(); }

    // The stored record the editor works on (none for a map never saved) and the text last opened or saved.
    std::optional<Mappa> mappaInModifica;
    std::string txtModificaMappa;

    // ---- the map's state ----
    std::string orientamento;
    std::string stileFoglio;
    std::string stileNodo;
    Color coloreCollegamenti = Color::rgb255(0x24, 0x6E, 0xB9);
    Object* ElementoSelezionato = nullptr;
    bool panCameraAttivo = false;
    float minSize = 697;
    float maxSize = mappe::kMaxSize;
    float zoomSpeed = mappe::kZoomSpeed;
    Vec2 limitCameraMove{-1036, 1230};
    Vec2 limitCameraMoveOrizzontale{-510, 510};
    int limiteSuperiore = 1515;
    int posizioneZ = 2;
    // Nodes and links made so far while the screen lives: their objects are named "Nodo1", "Collegamento1",
    // ....
    int nodiCreati = 0;
    int collegamentiCreati = 0;
    Vec3 dragOrigin;
    Vec2 dragAnnullaTools;
    bool annullaTools = false;
    Vec2 offsetCreaNodo;
    std::vector<Collegamento> ListaCollegamenti;
    mappe::SceltaNodi scelta;
    // The element menu's level or tool mode (the seven flags of the menu, at most one on).
    mappe::StatoMenu statoMenu = mappe::StatoMenu::Chiuso;
    bool modalitàCreaNodo() const { return statoMenu == mappe::StatoMenu::CreaNodo; }
    bool modalitàEliminaNodo() const { return statoMenu == mappe::StatoMenu::EliminaNodo; }
    bool modalitàCreaCollegamento() const { return statoMenu == mappe::StatoMenu::CreaCollegamento; }
    bool modalitàEliminaCollegamento() const { return statoMenu == mappe::StatoMenu::EliminaCollegamento; }
    bool modalitàModificaTestoCollegamento() const {
        return statoMenu == mappe::StatoMenu::ModificaTestoCollegamento;
    }
    bool modalitàModificaNodo() const { return statoMenu == mappe::StatoMenu::StrumentiNodo; }
    bool modalitàModificaCollegamento() const { return statoMenu == mappe::StatoMenu::StrumentiCollegamento; }
    bool ModalitàStrumento() const { return mappe::ModalitàStrumento(statoMenu); }

    // ---- objects of the screen ----
    Object* ScenaMenu = nullptr;
    Object* ScenaNuovaMappa = nullptr;
    Object* ScenaStile = nullptr;
    Object* ScenaModificaMappa = nullptr;
    Object* TopBar = nullptr;
    Object* TitoloMappa = nullptr;
    Object* ButtonIndietro = nullptr;
    Object* BarraIndietro = nullptr;
    Object* SfondoPagina = nullptr;
    Object* ButtonCreaMappa = nullptr;
    Object* dropdownScuolaMenu = nullptr;
    Object* dropdownMateriaMenu = nullptr;
    Object* dropdownScuolaCrea = nullptr;
    Object* dropdownMateriaCrea = nullptr;
    Object* argomentoMappa = nullptr;
    Object* buttonAvanti = nullptr;
    Object* dropdownOrientamento = nullptr;
    Object* dropdownStileFoglio = nullptr;
    Object* dropdownStileNodo = nullptr;
    Object* dropdownColoreCollegamenti = nullptr;
    Object* OrientamentoOrizzontaleAnteprima = nullptr;
    Object* OrientamentoVerticaleAnteprima = nullptr;
    Object* ButtonInizia = nullptr;
    Object* buttonIndietroEditor = nullptr;
    Object* PopUpNotifica = nullptr;
    Object* buttonStampa = nullptr;
    Object* PopUpMenu = nullptr;
    Object* CameraSave = nullptr;
    Object* SitobarOrizzontale = nullptr;
    Object* SitobarVerticale = nullptr;
    Object* PopUpModificaMappaIndietro = nullptr;
    Object* PopUpOperazioneMappa = nullptr;
    Object* LeMieMappeTransform = nullptr;
    Object* modelloVoceMappa = nullptr;
    Object* testoLeMieMappe = nullptr;
    Object* nessunaMappa = nullptr;
    Object* testoSelezionaMappaConcettuale = nullptr;
    Object* anteprimaMappaSelezionata = nullptr;
    Object* argomentoMappaSelezionata = nullptr;
    Object* apriMappaSelezionata = nullptr;
    Object* eliminaMappaSelezionata = nullptr;
    Object* Toast = nullptr;
    Object* Caricamento = nullptr;
    Scurisci* ScurisciSfondoUI = nullptr;
    Object* MainCamera = nullptr;
    Object* FoglioA4 = nullptr;
    Object* ListaNodiTransform = nullptr;
    Object* ListaCollegamentiTransform = nullptr;
    Object* LimitiFoglio = nullptr;
    Object* modelloNodo = nullptr;
    Object* modelloCollegamento = nullptr;
    Object* MenuElementi = nullptr;
    Object* BottoniElementi = nullptr;
    Object* ButtonToolsNodo = nullptr;
    Object* ButtonToolsCollegamento = nullptr;
    Object* ButtonModificaTestoCollegamenti = nullptr;
    Object* AnimazionePannelloAI = nullptr;
    Scurisci* ScurisciSfondoModificaMappa = nullptr;
    Object* MessaggioSuggerimento = nullptr;
    Object* MessaggioErrore = nullptr;
    Object* Bottombar = nullptr;
    Object* Suggerimenti = nullptr;
    // The docked text fields of a node's text and of a link's label, with their buttons.
    Object* PannelloTestoNodo = nullptr;
    Object* campoTestoNodo = nullptr;
    Object* ModificaEtichetta = nullptr;
    Object* campoEtichetta = nullptr;
    // The link whose label is being typed.
    Object* etichettaInModifica = nullptr;

  private:
    void TrovaOggetti();
    void CollegaSchermate();
    void CollegaEditor();
    void CollegaStampa();
    void AggiornaCanvas();
    void PanCamera();
    Camera* Telecamera() const;
    Animation* Clip(Object* o) const;
    void ChiudiClip(Object* o, std::string_view clip);
    void ApriClip(Object* o, std::string_view clip);
    // A bubble's clip set to its end and applied there (the bubble gone).
    void FineClip(Object* bolla, std::string_view clip);
    void ImpostaPulsanti(mappe::StatoMenu livello);
    void AzzeraScelta();
    int NumeroNodi() const;
    int NumeroCollegamenti() const;
    // The index in the link list of the link of the two picked nodes, or -1.
    int IndiceCollegamentoScelto() const;
    bool SuOggettoUi(const Object* o, Vec2 schermo, bool cerchio) const;
    // The element menu's button and its three tool buttons, and whether a screen position lies on one.
    std::array<Object*, 4> PulsantiMenu() const;
    bool SuPulsantiMenu(Vec2 schermo) const;

    // The stored maps' objects found, their buttons wired (mappe_archivio.cpp).
    void CollegaArchivio();
    // A list entry for a record (caption, name, tap), appended to the list.
    Object* AggiungiVoce(const Mappa& mappa);
    // The list heading and the empty-list note after the list changed.
    void AggiornaIntestazioneElenco();
    // The selection prompt instead of the preview.
    void MostraPromptSelezione();
    // The nodes among the container's children that are not being destroyed, in order.
    std::vector<Object*> NodiInOrdine() const;
    // The selected map drawn small in the menu's preview: its sheet, nodes and links.
    void DisegnaAnteprima(const Mappa& mappa);
    // The editor emptied and left for the menu's look (nodes, links, bars, popups, overlays): the steps
    // that leaving and a save that leaves share.
    void LasciaEditor();
    // The editor shown in place of the menu's look, for a new map and for an opened one alike: the sheet in
    // its style, the camera framed on it (before any node is placed) and grey, the top bar and the print
    // button, the suggestions panel closed.
    void EntraNellEditor();
    // Brings the list of open popups up to date, in the order they were opened.
    void SeguiPopup();
    // The popup of a failed request: "session expired" for a 401, else "no network".
    Task FallimentoArchivio(EsitoRichiesta esito);

    PassoRichiesta passoArchivio_;
    std::vector<Object*> popupAperti_;
    bool aperturaInCorso_ = false;
    // Only the newest list refresh fills the list.
    int generazioneElenco_ = 0;

    // Pinch: the two touches' distance in the previous frame.
    bool pinchAttivo_ = false;
    float distanzaPinch_ = 0;
    bool selezioneUiPrima_ = false;
    bool pressioneSulFoglio_ = false;
};

} // namespace nubio
