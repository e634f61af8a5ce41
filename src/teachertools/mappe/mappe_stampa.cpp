// The concept-map screen's printed page: the save-and-print popup, the capture of the sheet off screen, the
// form posted to the PDF page and the answer opened in the browser; and the message popup.

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world/camera.h"
#include "engine/world/sprite.h"
#include "shell/esercizio/pannelli.h"
#include "shell/platform/browser.h"
#include "shell/platform/config.h"
#include "shell/platform/services.h"
#include "shell/sessione/caricamento.h"
#include "shell/sessione/sessione.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"
#include "teachertools/mappe/gestore_mappe_concettuali.h"
#include "teachertools/mappe/pagina_stampa.h"
#include "teachertools/mappe/regole_stampa.h"

namespace nubio {

using namespace mappe;

namespace {

// The save-and-print popup's input lock before it shows.
constexpr double kAttesaPopUp = 0.3;
// The wait between the loading indicator and the capture.
constexpr double kAttesaCattura = 1.0;

// Without a config service the result is the default host declared in Config, so callers get a
// string and need no null check.
std::string HostEducazione() {
    const Config* config = services().config;
    return config ? config->edu_host : Config{}.edu_host;
}

} // namespace

// The close button is looked up inside the popup, hence the null check around it. The popup's save
// and print buttons are not wired here but in ConfiguraPopUpMenu, at each opening.
void GestoreMappeConcettuali::CollegaStampa() {
    ui::SuTocco(buttonStampa, "buttonStampa", [this] { start_sequence(ApriPopUpStampa(), "Stampa"); });
    if (PopUpMenu)
        ui::SuTocco(PopUpMenu->find("Horizontal/ChiudiButton"), "PopUpMenu/Horizontal/ChiudiButton",
                    [this] { start_sequence(WaitChiudi()); });
    ui::Mostra(PopUpMenu, false);
}

Task GestoreMappeConcettuali::ApriPopUpStampa() {
    Clic();
    ConfiguraPopUpMenu();
    co_await MostraPopUpMenu();
}

// Runs at every opening, so the old handlers are removed before the new ones are added. Child 1
// saves and child 2 prints: the buttons are found by position, and reordering the popup's children
// would change what they do.
void GestoreMappeConcettuali::ConfiguraPopUpMenu() {
    Object* salva = ui::Figlio(PopUpMenu, 1);
    Object* stampa = ui::Figlio(PopUpMenu, 2);
    ui::TogliTocchi(salva);
    ui::TogliTocchi(stampa);
    ui::SuTocco(salva, "PopUpMenu/Salva", [this] { SalvaDaPopUp(); });
    ui::SuTocco(stampa, "PopUpMenu/Stampa", [this] { start_sequence(StampaDaPopUp(), "Stampa"); });
}

void GestoreMappeConcettuali::SalvaDaPopUp() {
    // A map never saved is saved; a stored one is overwritten. The editor stays open either way.
    if (mappaInModifica)
        start_sequence(ClickButtonSovrascrivi(*mappaInModifica, true), "Salvataggio");
    else
        start_sequence(ClickButtonSalva(true), "Salvataggio");
}

// Input stays locked from the press until the popup is visible, which covers the 0.3 second wait.
// Pan goes off too but is not restored here: ChiudiPopUpStampa does that.
Task GestoreMappeConcettuali::MostraPopUpMenu() {
    BloccaInput(true);
    DisattivaPan();
    co_await wait_seconds(kAttesaPopUp);
    if (ElementoSelezionato)
        DeselezionaElemento();
    if (MessaggioErrore)
        ui::Mostra(MessaggioErrore->parent(), false);
    if (ScurisciSfondoUI)
        ScurisciSfondoUI->Attiva(true);
    ui::Mostra(PopUpMenu, true);
    BloccaInput(false);
}

// Undoes what MostraPopUpMenu set up: popup, dimming and pan. It leaves the input lock alone, so a
// caller that locks input must unlock it, as StampaDaPopUp does.
void GestoreMappeConcettuali::ChiudiPopUpStampa() {
    ui::Mostra(PopUpMenu, false);
    ui::Mostra(ScenaModificaMappa, true);
    if (ScurisciSfondoUI)
        ScurisciSfondoUI->Attiva(false);
    AttivaPan();
}

// The popup is closed and input unlocked before the export starts. The export runs as a sequence
// of its own, so this one ends without waiting for the page.
Task GestoreMappeConcettuali::StampaDaPopUp() {
    Sessione::Diagnostica("[Stampa] Pulsante Stampa del popup premuto.");
    BloccaInput(true);
    co_await wait_seconds(ui::kAttesaBreve);
    ChiudiPopUpStampa();
    BloccaInput(false);
    start_sequence(ClickButtonStampa(), "Esportazione");
}

// Ends after a short wait, not when the user dismisses the message. Pan stays off and the
// background dimmed until the message is closed elsewhere.
Task GestoreMappeConcettuali::ApriPopUpNotifica(std::string titolo, std::string testo) {
    DisattivaPan();
    pannelli::ScriviMessaggio(PopUpNotifica, titolo, testo, TextAlign::Center);
    if (ScurisciSfondoUI)
        ScurisciSfondoUI->Attiva(true);
    ui::Mostra(PopUpNotifica, true);
    co_await wait_seconds(ui::kAttesaBreve);
}

// Goes through node count, capture, request and browser in turn. Once the loading indicator is on,
// every way out must hide it again, and it is hidden before the message popup opens.
Task GestoreMappeConcettuali::ClickButtonStampa() {
    Clic();
    const int nodi = NumeroNodi();
    Sessione::Diagnostica(RigaAvvio(nodi, orientamento));
    co_await wait_seconds(ui::kAttesaBreve);
    if (nodi == 0) {
        log_warning("[Stampa] Nessun nodo: stampa annullata.");
        co_await ApriPopUpNotifica(std::string(kTitoloAttenzione), std::string(kNessunNodo));
        co_return;
    }
    // A selected node is lit and may have a panel open, and both belong to the world being
    // captured. Deselecting before the one-second wait gives a closing panel time to play back.
    if (ElementoSelezionato)
        DeselezionaElemento();
    MostraCaricamento(Caricamento, true);
    Camera* stampa = CameraSave ? CameraSave->get<Camera>() : nullptr;
    if (CameraSave)
        CameraSave->transform().rotation = {};
    co_await wait_seconds(kAttesaCattura);

    // The capture, within this frame: the row's camera size and footer bar, the picture, the bar hidden
    // again.
    const FormatoPagina formato = FormatoStampa(orientamento);
    Object* barra = formato.orizzontale ? SitobarOrizzontale : SitobarVerticale;
    // Starts as a failure, so a missing camera takes the same error path as a capture that went
    // wrong.
    Result<PaginaStampa> pagina = Result<PaginaStampa>::fail("the page has no print camera");
    if (stampa) {
        // There must be no co_await between showing the bar and hiding it: a suspension here would
        // let a frame be drawn on screen with the footer bar visible.
        stampa->orthographic_size = formato.dimensioneOrtografica;
        ui::Mostra(barra, true);
        pagina = CatturaPagina(engine(), *stampa, formato);
        ui::Mostra(barra, false);
    }
    HttpClient* http = services().http;
    // One branch serves both failures. If the page is good, the missing part can only be the HTTP
    // client, which is how the log text is chosen.
    if (!pagina || !http) {
        log_error("[Stampa] Pagina non preparata: " +
                  (pagina ? std::string("no HTTP client") : pagina.error()));
        MostraCaricamento(Caricamento, false);
        co_await ApriPopUpNotifica(std::string(kTitoloAttenzione), std::string(kNonConnesso));
        co_return;
    }
    const std::string host = HostEducazione();
    Sessione::Diagnostica(
        RigaRichiesta(IndirizzoPaginaPdf(host), orientamento, pagina->png.size(), pagina->base64.size()));
    // Must be built before the next statement, which discards the page holding the base64 text.
    HttpRequest richiesta = RichiestaPdf(host, pagina->base64, orientamento);
    // Locals of a sequence live across its waits, so the page is replaced by a small failure to
    // release both strings during the exchange. A PNG of 3,000,000 bytes has 4,000,000 base64
    // characters, about 7 MB in all. Nothing may read the page after this.
    pagina = Result<PaginaStampa>::fail("sent");
    const double partenza = engine().clock().now();
    HttpResponse risposta = co_await http->start(std::move(richiesta));
    // The client's own measure of the exchange (the screen's clock may be a test's); else the screen's.
    const double secondi = risposta.seconds >= 0 ? risposta.seconds : engine().clock().now() - partenza;
    Sessione::Diagnostica(RigaRisposta(secondi, risposta));
    bool aperta = false;
    if (RichiestaRiuscita(risposta)) {
        Sessione::Diagnostica("[Stampa] Body risposta: '" + CorpoPerRegistro(risposta.body) + "'");
        // A successful request is not enough: the body must also yield an address. The browser
        // gets the parsed address, while the log shows the body as received.
        if (auto indirizzo = IndirizzoDaAprire(risposta.body)) {
            Sessione::Diagnostica("[Stampa] Apertura URL: " + risposta.body);
            if (Browser* browser = services().browser) {
                if (Outcome esito = browser->open(*indirizzo); !esito)
                    log_error("[Stampa] Il browser non ha aperto il PDF: " + esito.message());
            }
            aperta = true;
        } else {
            log_error("[Stampa] La risposta non contiene un URL valido: stampa non avviata.");
        }
    } else {
        log_error(RigaFallita(risposta));
    }
    MostraCaricamento(Caricamento, false);
    if (!aperta)
        co_await ApriPopUpNotifica(std::string(kTitoloAttenzione), std::string(kNonConnesso));
}

} // namespace nubio
