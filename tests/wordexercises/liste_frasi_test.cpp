// The saved-lists panel plugged into a screen of sentences the way the sentence corrector plugs it: the
// sentences are saved with their own spaces as no-break spaces and come back whole, in the preview and in
// the items a run takes.
#include "liste_fixture.h"

#include "engine/animation.h"
#include "engine/ui/widgets.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/liste/liste_layout.h"
#include "shell/platform/json.h"
#include "shell/sessione/caricamento.h"
#include "shell/sessione/chiavi_sessione.h"
#include "shell/sessione/sessione.h"
#include "shell/sessione/toast.h"
#include "shell/widgets/disegno.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"

namespace nubio::testing {
namespace {

// Builds a minimal scene around the saved-lists panel and checks that sentences survive a save and
// a reload unchanged. The scene's controller plugs the panel in through callbacks when it starts,
// then begins the download, so the answers have to be scripted before the scene opens. The tests
// save these fixed sentences, read the body that was sent, feed it back as a later download and
// compare the items, once on fake services and once through the local back end. The third sentence
// has two spaces in a row, so collapsed spaces would show up.
const std::vector<std::string> kFrasi = {"Il cane corre nel prato.", "La mela è rossa.", "Oggi  piove."};

// A screen of sentences: the panel, a filter panel with its save button, the popups, the toast.
class GestoreFrasiProva : public Controller {
  public:
    void start() override {
        Object* canvas = object()->parent();
        toast_ = canvas->find_descendant("Toast")->get<Animation>();
        popup_ = canvas->find_descendant("PopUp");
        ConfigurazioneListe c;
        c.contenitore = "contenitoreListe";
        c.formato = liste::FormatoElenco::Frasi;
        // The text is all this callback receives, so an expired session is recognised by comparing
        // it with the constant. The toast is started first and the session ended after it.
        c.mostraToast = [this](const std::string& t) {
            MostraToast(toast_, t);
            if (t == kTestoSessioneScaduta)
                Sessione::TerminaSessione();
        };
        c.apriPopup = [this](const std::string& titolo, const std::string& frase) {
            ui::ScriviTesto(popup_->find("Intestazione/Titolo"), titolo);
            ui::ScriviTesto(popup_->find("Messaggio"), frase);
            ui::Mostra(popup_, true);
        };
        c.waitChiudi = [this] { Chiudi(); };
        // Records the mode and changes no panel, which is enough for a test to see that the use
        // button reached the screen.
        c.usaLista = [this] { modalità = "Carica"; };
        // The row count and the items come from the same constant and so agree: one sentence is
        // one row and one item.
        c.numeroRighe = [] { return static_cast<int>(kFrasi.size()); };
        c.elementi = [] { return kFrasi; };
        c.contenuto = [] { return std::string(liste::kContenutoFrasi); };
        // No filter members of its own, so the saved body holds just the name, the content, the
        // items and the student's id.
        c.chiaviContenuto = [] { return liste::ChiaviLista{}; };
        liste = object()->add<PannelloListe>();
        // The callbacks go in before CaricaListe, because the download reports its outcome through
        // them. The configuration is moved away here and must not be read afterwards.
        liste->Configura(std::move(c));
        liste->CaricaListe();
    }
    // Closes the first shown popup and the overlay.
    void Chiudi() {
        // Closes one popup per call, the message popup ahead of the save and delete ones, so a
        // message shown over the save popup goes first. The overlay is switched off even when no
        // popup was shown.
        Object* canvas = object()->parent();
        for (const char* nome : {"PopUp", "PopUpSalvaLista", "PopUpEliminaLista"})
            if (Object* p = canvas->find_descendant(nome); ui::Mostrato(p)) {
                ui::Mostra(p, false);
                break;
            }
        canvas->find_descendant("ScurisciSfondo")->get<Scurisci>()->Attiva(false);
    }
    PannelloListe* liste = nullptr;
    std::string modalità = "Crea";

  private:
    Animation* toast_ = nullptr;
    Object* popup_ = nullptr;
};

void CostruisciFrasiProva(Engine&, Object& root) {
    Object* canvas = make_image(root, "Canvas", RectTransform::stretch(), {}, disegno::kSfondo);
    Object* area = make_panel(*canvas, "areaPannelli", disegno::Riquadro(0, 0, 1920, 940));
    liste_layout::CostruisciScenaListePaziente(*area, "contenitoreListe");
    Object* filtri = make_panel(*area, "ScenaFiltri", RectTransform::stretch());
    liste_layout::CostruisciBottoneSalva(*filtri, disegno::Riquadro(1320, 36, 280, 88));
    esercizio_layout::CostruisciScurisci(*canvas);
    esercizio_layout::CostruisciPopUp(*canvas);
    liste_layout::CostruisciPopupSalvaLista(*canvas);
    liste_layout::CostruisciPopupEliminaLista(*canvas);
    // The controller is added before the toast exists, yet its start() looks the toast up and uses
    // it without a null check. It therefore depends on start() running once the whole scene is
    // built.
    make_panel(*canvas, "GestoreFrasiProva", disegno::Riquadro(0, 0, 10, 10))->add<GestoreFrasiProva>();
    CreaToast(*canvas, "Toast");
    CreaCaricamento(*canvas, "caricamento");
}

class ListeFrasi : public ListeTest {
  protected:
    ShellHarness& ApriFrasi(HttpResponse download) {
        ShellOptions o;
        o.scene_sostitutive = {"Accesso"};
        o.setup = [](Engine& e) { e.scenes().add("FrasiProva", CostruisciFrasiProva); };
        // Destroys the previous harness before the next is constructed; a plain assignment would
        // build the new one while the old one was still alive. Token, route and student are then
        // set before the scene opens, since the download starts with the scene.
        h_.reset();
        h_ = std::make_unique<ShellHarness>(std::move(o));
        h_->set_setting_text("token", "tok");
        h_->http().on(HttpMethod::Get, "/rua-mobile/liste/", std::move(download));
        GestoreInterfaccia::idStudenteSelezionato = "17";
        h_->open("FrasiProva");
        h_->frames(3);
        return *h_;
    }
    // Hides the fixture's version, which goes through Gestore(): in this scene the panel belongs
    // to GestoreFrasiProva.
    PannelloListe* Pannello() { return h_->find("GestoreFrasiProva")->get<GestoreFrasiProva>()->liste; }
};

TEST_F(ListeFrasi, LeFrasiSalvateTornanoIntere) {
    ApriFrasi(HttpResponse::answer(200, R"({"data":[]})"));
    // The answer's id, 12, becomes the name of the new row, which the taps below use.
    h_->http().queue(HttpResponse::answer(201, R"({"Lista":{"id":12}})"));
    Tocca("ButtonSalva");
    h_->set_field("PopUpSalvaLista/nomeLista", "Frasi del lunedì");
    Tocca("PopUpSalvaLista/Conferma", 0.2);

    const std::vector<HttpRequest> richieste = RichiesteListe();
    ASSERT_EQ(richieste.size(), 2u);
    auto corpo = json_parse_object(richieste[1].body.value_or(""));
    ASSERT_TRUE(corpo);
    const std::string nbsp = "\xC2\xA0";
    // Plain spaces separate the items and no-break spaces stand inside them. Splitting at the
    // plain spaces gives three pieces, and the last, with its two no-break spaces, turns back into
    // "Oggi  piove.".
    const std::string elenco = "Il" + nbsp + "cane" + nbsp + "corre" + nbsp + "nel" + nbsp + "prato. La" +
                               nbsp + "mela" + nbsp + "è" + nbsp + "rossa. Oggi" + nbsp + nbsp + "piove.";
    EXPECT_EQ(json_dump(corpo.value()), R"({"nome":"Frasi del lunedì","contenuto":"Frasi","elenco":")" +
                                            elenco + R"(","paziente_id":"17"})");

    // The row of this visit, then the same list as a download gives it back on the next visit.
    h_->find("GestoreFrasiProva")->get<GestoreFrasiProva>()->Chiudi();
    h_->frames(1);
    Tocca("contenitoreListe/12");
    EXPECT_EQ(Pannello()->ElementiListaCaricata(), kFrasi);
    EXPECT_EQ(Testo("anteprimaListaSelezionata"), "Il cane corre nel prato.\nLa mela è rossa.\nOggi  piove.");

    // The body that was sent has no id, so one is added before it is wrapped in the "data" array:
    // rows are named by their ids, and an element without one is not listed.
    Json salvata = corpo.value();
    Json data = Json::object();
    salvata["id"] = 12;
    data["data"] = Json::array({salvata});
    ApriFrasi(HttpResponse::answer(200, json_dump(data)));
    Tocca("contenitoreListe/12");
    EXPECT_EQ(Pannello()->ElementiListaCaricata(), kFrasi);
    EXPECT_EQ(liste::Membro(Pannello()->listaCaricata, "contenuto"), "Frasi");
    Tocca("buttonUsaQuestaLista");
    EXPECT_EQ(h_->find("GestoreFrasiProva")->get<GestoreFrasiProva>()->modalità, "Carica");
}

TEST_F(ListeFrasi, UnaListaDiParoleSuUnoSchermoDiFrasiSiLeggeUnaParolaPerRiga) {
    // This "elenco" has no no-break spaces, so the same split at plain spaces gives two items,
    // "cane" and "gatto".
    ApriFrasi(HttpResponse::answer(200, R"({"data":[{"id":1,"nome":"Parole","elenco":"cane gatto"}]})"));
    Tocca("contenitoreListe/1");
    EXPECT_EQ(Pannello()->ElementiListaCaricata(), (std::vector<std::string>{"cane", "gatto"}));
}

// The same round trip through the real local back end: what it stores is what comes back.
TEST_F(ListeFrasi, LeFrasiTornanoIntereDalBackEndLocale) {
    ShellOptions o;
    o.servizi = ShellOptions::Servizi::Locale;
    o.scene_sostitutive = {"Accesso"};
    o.setup = [](Engine& e) { e.scenes().add("FrasiProva", CostruisciFrasiProva); };
    h_ = std::make_unique<ShellHarness>(std::move(o));
    h_->accedi_demo();
    GestoreInterfaccia::idStudenteSelezionato = h_->add_student("Sara", "Sala");
    // The local back end answers in its own time, so the visit waits for the panel to be idle
    // instead of counting frames. A failed ASSERT inside the lambda leaves only the lambda, and
    // the test goes on.
    auto visita = [this] {
        h_->open("FrasiProva");
        ASSERT_TRUE(h_->wait_for([this] { return !Pannello()->InCorso(); }, "the download"));
        h_->frames(2);
    };
    visita();
    Tocca("ButtonSalva");
    h_->set_field("PopUpSalvaLista/nomeLista", "Frasi del lunedì");
    Tocca("PopUpSalvaLista/Conferma", 0.1);
    ASSERT_TRUE(h_->wait_for([this] { return !Pannello()->InCorso(); }, "the save"));
    EXPECT_EQ(h_->last_toast(), "");
    visita();
    ASSERT_EQ(Pannello()->NomiRighe(), (std::vector<std::string>{"Frasi del lunedì"}));
    // The back end chooses the id, so the row's name is read from the panel instead of being
    // written into the test.
    Object* riga = h_->find("contenitoreListe")->child(0);
    Tocca("contenitoreListe/" + riga->name());
    EXPECT_EQ(Pannello()->ElementiListaCaricata(), kFrasi);
}

} // namespace
} // namespace nubio::testing
