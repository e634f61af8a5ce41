// The saved-lists panel of both word screens on fake services: the download with its rows and failures, the
// selection, the use of a list, the save with its checks in order, the delete, the 401 rule, double taps and
// the save button coming back when the list changes.
#include "liste_fixture.h"

#include "shell/platform/json.h"
#include "shell/widgets/scurisci.h"

namespace nubio::testing {
namespace {

// Drives the saved-lists panel of each word screen, named by the test parameter, while a fake HTTP
// client supplies the answers. A test scripts the download, opens the screen, acts through taps or
// direct calls, and then compares the requests sent, what is shown and the panel's own fields. An
// answer has to be scripted before the action that asks for it. To catch a request midway, the
// client is told to hold its answers and release them later. The tests of failures open the screen
// again for each case, so every case starts from a fresh download.
class ListeSchermo : public ListeTest, public ::testing::WithParamInterface<const char*> {
  protected:
    // The word tables are filled after the base set-up and before a test opens a screen, because
    // the filter panel builds its lists from them.
    void SetUp() override {
        ListeTest::SetUp();
        Tabelle();
    }
    bool Tachistoscopio() const { return std::string(GetParam()) == "Tachistoscopio"; }
    bool Caricamento() { return Attivo("caricamento"); }
    bool Barra() { return Attivo("barraListaSelezionata"); }
};

TEST_P(ListeSchermo, IlDownloadAggiungeUnaRigaPerListaConIlNomeComeTesto) {
    ApriConListe(GetParam());
    const auto richieste = RichiesteListe();
    ASSERT_EQ(richieste.size(), 1u);
    const HttpRequest& r = richieste[0];
    EXPECT_EQ(r.method, HttpMethod::Get);
    EXPECT_TRUE(r.url.ends_with("/rua-mobile/liste/17")) << r.url;
    EXPECT_FALSE(r.body.has_value());
    // The saved-list headers in their order, the content type even without a body.
    EXPECT_EQ(r.headers,
              (std::vector<HttpHeader>{
                  {"Content-Type", "application/json"}, {"x-app-rua", ""}, {"authorization", "Bearer tok"}}));
    // Named by their ids, labelled with their names exactly as typed (tags included).
    EXPECT_EQ(RigheListe(), (std::vector<std::pair<std::string, std::string>>{
                                {"3", "Animali"}, {"8", "Sillabe <b>facili</b>"}}));
    EXPECT_FALSE(Caricamento());
    // Two different messages: "nessunaListaSalvata" says the student has no lists,
    // "messaggioNessunaLista" that none is selected. With two rows and no selection only the
    // second is shown.
    EXPECT_FALSE(Attivo("nessunaListaSalvata"));
    EXPECT_TRUE(Attivo("messaggioNessunaLista"));
    EXPECT_FALSE(Barra());
    EXPECT_EQ(h_->last_toast(), "");
}

TEST_P(ListeSchermo, IlDownloadMostraIlCaricamentoFinoAllaRisposta) {
    // The harness is built by hand because hold() has to be on before the scene opens.
    // ApriConListe opens the scene and runs frames itself, so the download would already be
    // answered when it returned.
    ShellOptions o;
    o.scene_sostitutive = {"AbilitàStrumentali", "Accesso"};
    h_ = std::make_unique<ShellHarness>(std::move(o));
    h_->set_setting_int("istruzioni", 1);
    GestoreInterfaccia::idStudenteSelezionato = "17";
    h_->http().hold(true);
    h_->http().on(HttpMethod::Get, "/rua-mobile/liste/", HttpResponse::answer(200, kDueListe));
    h_->open(GetParam());
    // Half a second passes without an answer, so the checks below see the panel in the middle of
    // its download.
    h_->advance(0.5);
    // The scene keeps drawing and polling: the download is a task, the indicator covers the panel meanwhile.
    EXPECT_TRUE(Caricamento());
    EXPECT_TRUE(RigheListe().empty());
    EXPECT_TRUE(Pannello()->InCorso());
    h_->http().release_pending();
    h_->frames(3);
    EXPECT_FALSE(Caricamento());
    EXPECT_EQ(RigheListe().size(), 2u);
    EXPECT_FALSE(Pannello()->InCorso());
}

TEST_P(ListeSchermo, FallimentiDelDownload) {
    // A null "scena" means that the screen stays where it is; otherwise it is the scene the
    // failure leads to.
    struct Caso {
        const char* nome;
        HttpResponse risposta;
        const char* toast;
        const char* scena;
    };
    // Status and body both have to be right. The 404 carries a well-formed empty list and still
    // fails, while the last three answer 200 and fail because there is no "data" array to read.
    const Caso casi[] = {
        {"401", HttpResponse::answer(401, "Unauthorized"), "Sessione scaduta, Logout.", "Accesso"},
        {"500", HttpResponse::answer(500, "{}"), "Caricamento liste fallito", nullptr},
        {"404", HttpResponse::answer(404, R"({"data":[]})"), "Caricamento liste fallito", nullptr},
        {"time-out", HttpResponse::fail(HttpFailure::Timeout, "timed out"), "Caricamento liste fallito",
         nullptr},
        {"no data", HttpResponse::answer(200, R"({"liste":[]})"), "Caricamento liste fallito", nullptr},
        {"not JSON", HttpResponse::answer(200, "<html>"), "Caricamento liste fallito", nullptr},
        {"data not an array", HttpResponse::answer(200, R"({"data":"x"})"), "Caricamento liste fallito",
         nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ApriConListe(GetParam(), c.risposta);
        EXPECT_EQ(h_->last_toast(), c.toast);
        EXPECT_FALSE(Caricamento());
        // Only the 401 leaves the screen, and it also clears the selected student and the stored
        // token. The remaining checks concern the word screen, so this case ends here.
        if (c.scena) {
            EXPECT_EQ(h_->scene(), c.scena);
            EXPECT_EQ(GestoreInterfaccia::idStudenteSelezionato, "");
            EXPECT_FALSE(h_->setting_text("token").has_value());
            continue;
        }
        EXPECT_EQ(h_->scene(), GetParam());
        EXPECT_TRUE(RigheListe().empty());
        // A failed download leaves the same message on the panel as a student without lists; the
        // toast is what tells the two apart.
        EXPECT_TRUE(Attivo("nessunaListaSalvata"));
    }
}

TEST_P(ListeSchermo, UnoStudenteSenzaListeEUnaRispostaConElementiInservibili) {
    ApriConListe(GetParam(), HttpResponse::answer(200, R"({"data":[]})"));
    EXPECT_TRUE(RigheListe().empty());
    EXPECT_TRUE(Attivo("nessunaListaSalvata"));
    // An empty array is a valid answer, so there is no toast, unlike an answer whose "data" is
    // missing.
    EXPECT_EQ(h_->last_toast(), "");
    // Elements without an id cannot be rows; the others are listed.
    ApriConListe(GetParam(), HttpResponse::answer(200, R"({"data":[{"nome":"x"},5,{"id":2,"nome":"Due"}]})"));
    EXPECT_EQ(RigheListe(), (std::vector<std::pair<std::string, std::string>>{{"2", "Due"}}));
    EXPECT_EQ(h_->last_toast(), "");
}

TEST_P(ListeSchermo, SenzaStudenteNienteVieneRichiesto) {
    // Set before the screen opens, because the fixture copies it into the selected student during
    // the opening.
    idStudente = "";
    ApriConListe(GetParam());
    EXPECT_TRUE(RichiesteListe().empty());
    EXPECT_TRUE(RigheListe().empty());
    EXPECT_FALSE(Caricamento());
}

TEST_P(ListeSchermo, LIdDelloStudenteVaNelPercorsoCodificato) {
    // Each slash becomes %2F and the space %20, while the dots stay. The id thus remains one
    // segment of the path; with plain slashes, "4/../5" could be read as the path of student 5.
    idStudente = "4/../5 x";
    ApriConListe(GetParam());
    ASSERT_EQ(RichiesteListe().size(), 1u);
    EXPECT_TRUE(RichiesteListe()[0].url.ends_with("/rua-mobile/liste/4%2F..%2F5%20x"))
        << RichiesteListe()[0].url;
}

// None, then a row, then another (the first released), then none again when the filter panel opens.
TEST_P(ListeSchermo, LaSelezione) {
    ApriConListe(GetParam());
    PannelloListe* p = Pannello();
    // The row objects are kept so that the selection can be compared by identity, and so that a
    // row can be checked again after another has taken its place.
    Object* animali = Trova(Contenitore() + "/3");
    Object* sillabe = Trova(Contenitore() + "/8");
    TocaRiga("3");
    EXPECT_EQ(p->listaSelezionata, animali);
    EXPECT_FALSE(Premibile(animali)) << "the selected row takes no taps";
    // The third child of a row is its selection mark, shown while the row is selected and hidden
    // again when it is released.
    EXPECT_TRUE(animali->child(2)->active_self());
    EXPECT_EQ(Testo("nomeListaSelezionata"), "Animali");
    EXPECT_EQ(Testo("anteprimaListaSelezionata"), "cane\ngatto\ntopo");
    EXPECT_EQ(p->ElementiListaCaricata(), (std::vector<std::string>{"cane", "gatto", "topo"}));
    EXPECT_TRUE(Barra());
    EXPECT_FALSE(Attivo("messaggioNessunaLista"));
    EXPECT_EQ(liste::Membro(p->listaCaricata, "frequenza"), "Alta");
    // The preview's height follows its three lines.
    EXPECT_GE(Trova("anteprimaListaSelezionata")->rect_size().y, 3 * 32.0f);

    TocaRiga("8");
    EXPECT_EQ(p->listaSelezionata, sillabe);
    EXPECT_TRUE(Premibile(animali));
    EXPECT_FALSE(animali->child(2)->active_self());
    EXPECT_TRUE(sillabe->child(2)->active_self());
    // A typed name is shown as typed; empty pieces of "elenco" are dropped.
    EXPECT_EQ(Trova("nomeListaSelezionata")->get<Text>()->plain_text(), "Sillabe <b>facili</b>");
    EXPECT_EQ(p->anteprimaListaSelezionata, "ca\npa");
    EXPECT_EQ(liste::Membro(p->listaCaricata, "contenuto"), "Sillabe");

    Tocca("creaNuovaLista");
    // Opening the filter panel drops the selection and empties the preview, but leaves
    // listaCaricata alone. The two fields are therefore not always in step.
    EXPECT_EQ(p->listaSelezionata, nullptr);
    EXPECT_TRUE(Premibile(sillabe));
    EXPECT_FALSE(sillabe->child(2)->active_self());
    EXPECT_EQ(Testo("nomeListaSelezionata"), "");
    EXPECT_EQ(p->anteprimaListaSelezionata, "");
    EXPECT_FALSE(Barra());
    EXPECT_TRUE(Attivo("messaggioNessunaLista"));
    // What was selected last stays for a run; the use button went with the bar.
    EXPECT_EQ(liste::Membro(p->listaCaricata, "contenuto"), "Sillabe");
    // Called directly because the bar with the button is hidden. The call has to go by the
    // selection and not by listaCaricata, which still holds a list, so the mode stays "Crea".
    p->UsaQuestaLista();
    h_->advance(0.1);
    EXPECT_EQ(Gestore()->modalità, "Crea");
}

TEST_P(ListeSchermo, UsareUnaListaApreLeImpostazioniInModalitaCarica) {
    ApriConListe(GetParam());
    EXPECT_FALSE(Attivo("barraListaSelezionata")) << "no use button without a selection";
    TocaRiga("3");
    Tocca("buttonUsaQuestaLista");
    // The mode is what tells the screen to take its items from the saved list instead of the
    // filters.
    EXPECT_EQ(Gestore()->modalità, "Carica");
    EXPECT_TRUE(Attivo("ScenaImpostazioni"));
    EXPECT_FALSE(Attivo("ScenaListePaziente"));
    EXPECT_EQ(Pannello()->ElementiListaCaricata(), (std::vector<std::string>{"cane", "gatto", "topo"}));
    // Back from the settings: the saved-lists panel, the list still selected.
    Tocca("Indietro");
    EXPECT_TRUE(Attivo("ScenaListePaziente"));
    EXPECT_TRUE(Barra());
}

// The checks of a save in their order: each case names what fails first and what is (not) sent.
TEST_P(ListeSchermo, OrdineDeiControlliDelSalvataggio) {
    // The number of probes shows how far a save got: zero means that it stopped at the name
    // checks, before the network was tried.
    struct Caso {
        const char* nome;
        bool rete;
        bool elementi;
        const char* toast; // nullptr: no toast
        bool attenzione;   // the message popup "Attenzione"
        int sonde;         // probes run
        bool inviato;      // the POST went out
        bool popupAperto;  // the save popup after the save
    };
    // The order is empty name, short name, network, empty list, duplicate name. Cases break
    // several rules at once to prove it: the third has no network, no items and a name already in
    // use, and only the network error is told. The last name is three spaces, which count as three
    // characters and pass.
    const Caso casi[] = {
        {"", false, true, "Compila il campo nome", false, 0, false, true},
        {"ab", true, true, "Il nome deve essere lungo almeno tre caratteri", false, 0, false, true},
        {"Animali", false, false, "Errore di rete", false, 1, false, true},
        // A name on the panel already, with the network and no items: the empty list is told first.
        {"Animali", true, false, nullptr, true, 1, false, false},
        {"Animali", true, true, "Hai già salvato una lista con questo nome", false, 1, false, true},
        // Case counts: another list.
        {"animali", true, true, nullptr, false, 1, true, false},
        {"   ", true, true, nullptr, false, 1, true, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string("name '") + c.nome + "'");
        ApriConListe(GetParam());
        h_->http().on(HttpMethod::Post, "/lista", HttpResponse::answer(201, R"({"Lista":{"id":50}})"));
        // The probe address does not answer: the probe runs and says no.
        h_->reachability().set_result(c.rete);
        Tocca("creaNuovaLista");
        // No word in the small table starts with "zzz", so the list on screen becomes empty. The
        // assertion makes sure of it, since with rows left the case would test another rule.
        if (!c.elementi) {
            h_->type("campoInizialeDelleParole", "zzz");
            h_->advance(0.1);
            ASSERT_TRUE(Righe_().empty());
        }
        ApriSalvataggio(c.nome);
        Conferma();
        EXPECT_EQ(h_->last_toast(), c.toast ? c.toast : "");
        // The title is checked too, because a successful save opens the same popup under another
        // title.
        EXPECT_EQ(Attivo("PopUp") && Testo("PopUp/Intestazione/Titolo") == "Attenzione", c.attenzione);
        if (c.attenzione) {
            EXPECT_EQ(Testo("PopUp/Messaggio"), "La lista non ha elementi al suo interno.");
        }
        EXPECT_EQ(h_->reachability().probes(), c.sonde);
        EXPECT_EQ(Quante(HttpMethod::Post), c.inviato ? 1 : 0);
        // The save popup closes after a success and after the empty-list message. On the other
        // failures it stays open with its text, so the name can be corrected without typing it
        // again.
        EXPECT_EQ(Attivo("PopUpSalvaLista"), c.popupAperto);
        if (c.popupAperto) {
            EXPECT_EQ(Testo("PopUpSalvaLista/nomeLista"), c.nome) << "the typed name stays";
        }
        // Touches are blocked during a save, so every way out has to lift the block; an early
        // return that forgot it would leave the screen dead.
        EXPECT_FALSE(h_->engine().events().input_blocked());
    }
}

TEST_P(ListeSchermo, UnSalvataggioRiuscito) {
    ApriConListe(GetParam());
    h_->http().on(HttpMethod::Post, "/lista", HttpResponse::answer(201, R"({"Lista":{"id":50,"nome":"x"}})"));
    Tocca("creaNuovaLista");
    // Read before the save, so that the "elenco" sent can be compared with what was on screen at
    // that moment.
    const std::vector<std::string> mostrati = Gestore()->ElementiMostrati();
    ASSERT_EQ(mostrati.size(), 10u);
    ApriSalvataggio("Le mie <b>parole</b>");
    Conferma();

    ASSERT_EQ(Quante(HttpMethod::Post), 1);
    const HttpRequest r = RichiesteListe().back();
    EXPECT_TRUE(r.url.ends_with("/rua-mobile/paziente/17/lista")) << r.url;
    EXPECT_EQ(r.headers,
              (std::vector<HttpHeader>{
                  {"Content-Type", "application/json"}, {"x-app-rua", ""}, {"authorization", "Bearer tok"}}));
    auto corpo = json_parse_object(r.body.value_or(""));
    ASSERT_TRUE(corpo);
    std::vector<std::string> chiavi;
    for (auto it = corpo.value().begin(); it != corpo.value().end(); ++it)
        chiavi.push_back(it.key());
    // The order of the keys is compared as well as their presence. The first screen sends nine and
    // the second seven, without "frequenza" and "sillaba_accentata"; both start with the name and
    // end with the student's id.
    const std::vector<std::string> attese =
        Tachistoscopio()
            ? std::vector<std::string>{"nome",        "contenuto",           "elenco",
                                       "frequenza",   "classe_grammaticale", "sillaba_accentata",
                                       "min_sillabe", "max_sillabe",         "paziente_id"}
            : std::vector<std::string>{"nome",        "contenuto",   "elenco",     "classe_grammaticale",
                                       "min_sillabe", "max_sillabe", "paziente_id"};
    EXPECT_EQ(chiavi, attese);
    EXPECT_EQ(liste::Membro(corpo.value(), "nome"), "Le mie <b>parole</b>");
    EXPECT_EQ(liste::Membro(corpo.value(), "contenuto"), "Parole");
    // The expected text comes from the panel's own formatter, so this checks which items are sent;
    // the format itself is spelled out in the test of the three pairs.
    EXPECT_EQ(liste::Membro(corpo.value(), "elenco"), liste::Elenco(mostrati, liste::FormatoElenco::Parole));
    EXPECT_EQ(liste::Membro(corpo.value(), "classe_grammaticale"), "Tutte");
    EXPECT_EQ(liste::Membro(corpo.value(), "min_sillabe"), "1");
    EXPECT_EQ(liste::Membro(corpo.value(), "max_sillabe"), "3");
    EXPECT_EQ(liste::Membro(corpo.value(), "paziente_id"), "17");

    // The popup closed, the save button gone, the confirmation with the name in orange and never as markup.
    EXPECT_FALSE(Attivo("PopUpSalvaLista"));
    EXPECT_FALSE(Attivo("ButtonSalva"));
    EXPECT_FALSE(Caricamento());
    EXPECT_TRUE(Attivo("PopUp"));
    EXPECT_EQ(Testo("PopUp/Intestazione/Titolo"), "Operazione completata");
    // Only the opening bracket of a typed tag is escaped: "<b>" becomes "&lt;b>", which is enough
    // to stop it from acting as markup. The plain text checked next gives the typed name back.
    EXPECT_EQ(Testo("PopUp/Messaggio"), "La tua lista è stata salvata correttamente con il nome "
                                        "<color=#FF9203>Le mie &lt;b>parole&lt;/b></color>.");
    EXPECT_EQ(Trova("PopUp/Messaggio")->get<Text>()->plain_text(),
              "La tua lista è stata salvata correttamente con il nome Le mie <b>parole</b>.");
    // The new row last, not selected, named by the answer's id.
    auto righe = RigheListe();
    ASSERT_EQ(righe.size(), 3u);
    // The label is the typed name and not the "x" in the answer, from which only the id is used.
    EXPECT_EQ(righe.back(), (std::pair<std::string, std::string>{"50", "Le mie <b>parole</b>"}));
    EXPECT_EQ(Pannello()->listaSelezionata, nullptr);
}

TEST_P(ListeSchermo, LaNuovaRigaSiSelezionaSubitoEIlBottoneTornaQuandoLaListaCambia) {
    ApriConListe(GetParam());
    h_->http().queue(HttpResponse::answer(201, R"({"Lista":{"id":51}})"));
    Tocca("creaNuovaLista");
    const std::vector<std::string> mostrati = Gestore()->ElementiMostrati();
    ApriSalvataggio("Prima lista");
    Conferma();
    ASSERT_FALSE(Attivo("ButtonSalva"));
    Tocca("PopUp/Intestazione/Chiudi");
    // The same list on screen: still one save.
    h_->frames(3);
    // The button stays hidden even after the popup is closed and further frames have run: closing
    // the confirmation does not count as a change of the list.
    EXPECT_FALSE(Attivo("ButtonSalva"));
    // Another list: the button is back and a second save goes out under another name.
    Scegli("contenutoDellaLista", 2);
    h_->advance(0.1);
    // Makes sure that the items really changed; otherwise the return of the button would prove
    // nothing.
    ASSERT_NE(Gestore()->ElementiMostrati(), mostrati);
    EXPECT_TRUE(Attivo("ButtonSalva"));
    h_->http().queue(HttpResponse::answer(201, R"({"Lista":{"id":52}})"));
    ApriSalvataggio("Seconda lista");
    Conferma();
    EXPECT_EQ(Quante(HttpMethod::Post), 2);
    Tocca("PopUp/Intestazione/Chiudi");

    // The saved-lists panel: the row of the first save shows what was saved.
    Gestore()->start_sequence(Gestore()->ApriScenaMenu());
    h_->advance(0.1);
    TocaRiga("51");
    // The first row keeps the items it was saved with, although the list on screen has changed
    // since and been saved under another name.
    EXPECT_EQ(Pannello()->ElementiListaCaricata(), mostrati);
    EXPECT_EQ(liste::Membro(Pannello()->listaCaricata, "nome"), "Prima lista");
    // The row added by a save holds the body that was sent, which has no id. The id lives only in
    // the row's name, so code that needs it has to read it there.
    EXPECT_FALSE(Pannello()->listaCaricata.contains("id"));
}

TEST_P(ListeSchermo, FallimentiDelSalvataggio) {
    struct Caso {
        const char* nome;
        HttpResponse risposta;
        const char* toast;
        bool uscita;
    };
    // The three cases with status 201 fail because the answer gives no usable id, and without one
    // the new row could not be named.
    const Caso casi[] = {
        {"401", HttpResponse::answer(401, ""), "Sessione scaduta, Logout.", true},
        {"500", HttpResponse::answer(500, ""), "Salvataggio lista fallita", false},
        {"413", HttpResponse::answer(413, ""), "Salvataggio lista fallita", false},
        {"no answer", HttpResponse::fail(HttpFailure::Connect, "refused"), "Salvataggio lista fallita",
         false},
        {"no Lista", HttpResponse::answer(201, R"({"id":4})"), "Salvataggio lista fallita", false},
        {"no id", HttpResponse::answer(201, R"({"Lista":{"nome":"x"}})"), "Salvataggio lista fallita", false},
        {"not JSON", HttpResponse::answer(201, "ok"), "Salvataggio lista fallita", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ApriConListe(GetParam());
        h_->http().queue(c.risposta);
        ApriSalvataggio("Nuova lista");
        Conferma();
        EXPECT_EQ(h_->last_toast(), c.toast);
        EXPECT_FALSE(Caricamento());
        EXPECT_FALSE(h_->engine().events().input_blocked());
        // After a 401 the login scene is open and the popup is gone, so the retry below makes no
        // sense for it.
        if (c.uscita) {
            EXPECT_EQ(h_->scene(), "Accesso");
            continue;
        }
        // A failed save undoes nothing the teacher typed: the popup, the name and the save button
        // stay, and no row is added.
        EXPECT_TRUE(Attivo("PopUpSalvaLista"));
        EXPECT_EQ(Testo("PopUpSalvaLista/nomeLista"), "Nuova lista");
        EXPECT_TRUE(Attivo("ButtonSalva"));
        EXPECT_EQ(RigheListe().size(), 2u);
        // Confirming again tries again.
        h_->http().queue(HttpResponse::answer(201, R"({"Lista":{"id":9}})"));
        // The popup is still open with its name, so confirming is enough; the new answer brings
        // the rows from two to three.
        Conferma();
        EXPECT_EQ(RigheListe().size(), 3u);
    }
}

TEST_P(ListeSchermo, UnSecondoToccoSuSalvaNonSalvaDueVolte) {
    ApriConListe(GetParam());
    h_->http().on(HttpMethod::Post, "/lista", HttpResponse::answer(201, R"({"Lista":{"id":50}})"));
    ApriSalvataggio("Doppio tocco");
    // Twice within the first wait, then again while the request is on its way.
    h_->http().hold(true);
    // The coroutine is started directly, because a second tap would be stopped by the blocked
    // input and never reach the panel's own guard. Both starts come before time moves on, so the
    // guard has to be set from the very start of the save.
    Pannello()->start_sequence(Pannello()->SalvaLista());
    Pannello()->start_sequence(Pannello()->SalvaLista());
    h_->advance(0.2);
    ASSERT_EQ(h_->http().pending(), 1);
    EXPECT_TRUE(Caricamento());
    EXPECT_TRUE(h_->engine().events().input_blocked()) << "the screen takes no touches while it saves";
    // A third start while the request is waiting must be ignored too: one request stays pending,
    // and in the end there is one POST and one new row.
    Pannello()->start_sequence(Pannello()->SalvaLista());
    h_->advance(0.2);
    EXPECT_EQ(h_->http().pending(), 1);
    h_->http().release_pending();
    h_->frames(3);
    EXPECT_EQ(Quante(HttpMethod::Post), 1);
    EXPECT_EQ(RigheListe().size(), 3u);
    EXPECT_FALSE(h_->engine().events().input_blocked());
    EXPECT_EQ(h_->last_toast(), "");
}

TEST_P(ListeSchermo, LEliminazione) {
    ApriConListe(GetParam());
    h_->http().on(HttpMethod::Delete, "/rua-mobile/lista/", HttpResponse::answer(200, R"({"id":3})"));
    TocaRiga("3");
    Tocca("buttonEliminaLista");
    EXPECT_TRUE(Attivo("PopUpEliminaLista"));
    EXPECT_EQ(Testo("PopUpEliminaLista/Testo"), "Sei sicuro di voler\neliminare questa lista?");
    EXPECT_TRUE(Trova("ScurisciSfondo")->get<Scurisci>()->attiva);
    Tocca("PopUpEliminaLista/Conferma", 0.2);

    ASSERT_EQ(Quante(HttpMethod::Delete), 1);
    const HttpRequest r = RichiesteListe().back();
    // The id goes out twice, as the last part of the path and as the "lista_id" parameter.
    EXPECT_TRUE(r.url.ends_with("/rua-mobile/lista/3?lista_id=3")) << r.url;
    EXPECT_FALSE(r.body.has_value());
    EXPECT_EQ(r.headers,
              (std::vector<HttpHeader>{
                  {"Content-Type", "application/json"}, {"x-app-rua", ""}, {"authorization", "Bearer tok"}}));
    EXPECT_EQ(RigheListe(),
              (std::vector<std::pair<std::string, std::string>>{{"8", "Sillabe <b>facili</b>"}}));
    // The panel has to forget the selection together with the row: listaSelezionata points at the
    // row's object, which is on its way to being destroyed.
    EXPECT_EQ(Pannello()->listaSelezionata, nullptr);
    EXPECT_EQ(Testo("nomeListaSelezionata"), "");
    EXPECT_EQ(Testo("anteprimaListaSelezionata"), "");
    EXPECT_FALSE(Barra());
    EXPECT_TRUE(Attivo("messaggioNessunaLista"));
    EXPECT_FALSE(Attivo("PopUpEliminaLista"));
    EXPECT_FALSE(Trova("ScurisciSfondo")->get<Scurisci>()->attiva);
    EXPECT_FALSE(Caricamento());
    // The deleted list's object stays where a run would read it, but nothing can use it.
    EXPECT_EQ(liste::Membro(Pannello()->listaCaricata, "nome"), "Animali");
    // The call is made directly because the use button is hidden with the bar. Without a selection
    // it has to do nothing, or a run would start from a deleted list.
    Pannello()->UsaQuestaLista();
    h_->advance(0.1);
    EXPECT_NE(Gestore()->modalità, "Carica");

    // The last one: the panel says there is none.
    TocaRiga("8");
    // The second delete runs on the same open screen, which also shows that the first one left the
    // panel ready for another.
    Tocca("buttonEliminaLista");
    Tocca("PopUpEliminaLista/Conferma", 0.2);
    EXPECT_TRUE(RigheListe().empty());
    EXPECT_TRUE(Attivo("nessunaListaSalvata"));
}

TEST_P(ListeSchermo, FallimentiDellEliminazione) {
    struct Caso {
        const char* nome;
        bool rete;
        HttpResponse risposta;
        const char* toast;
        bool inviata;
        bool uscita;
    };
    // In the first case the route would answer 200, so the toast can only come from the network
    // check, and "inviata" confirms that no request left. The others reach the server and differ
    // in what follows.
    const Caso casi[] = {
        {"no network", false, HttpResponse::answer(200, ""), "Errore di rete", false, false},
        {"401", true, HttpResponse::answer(401, ""), "Sessione scaduta, Logout.", true, true},
        {"404", true, HttpResponse::answer(404, ""), "Eliminazione lista fallita", true, false},
        {"time-out", true, HttpResponse::fail(HttpFailure::Timeout, "slow"), "Eliminazione lista fallita",
         true, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ApriConListe(GetParam());
        h_->http().on(HttpMethod::Delete, "/rua-mobile/lista/", c.risposta);
        h_->reachability().set_network(c.rete);
        TocaRiga("3");
        Tocca("buttonEliminaLista");
        Tocca("PopUpEliminaLista/Conferma", 0.2);
        EXPECT_EQ(h_->last_toast(), c.toast);
        EXPECT_EQ(Quante(HttpMethod::Delete), c.inviata ? 1 : 0);
        EXPECT_FALSE(Caricamento());
        if (c.uscita) {
            EXPECT_EQ(h_->scene(), "Accesso");
            continue;
        }
        // The confirmation, the row and the selection stay; the teacher may confirm again.
        EXPECT_TRUE(Attivo("PopUpEliminaLista"));
        EXPECT_EQ(RigheListe().size(), 2u);
        // The selection still points at the same row, so a second confirmation has the list it
        // needs.
        EXPECT_EQ(Pannello()->listaSelezionata, Trova(Contenitore() + "/3"));
        EXPECT_TRUE(Barra());
    }
}

TEST_P(ListeSchermo, UnSecondoToccoSuEliminaNonMandaUnaSecondaRichiesta) {
    ApriConListe(GetParam());
    h_->http().on(HttpMethod::Delete, "/rua-mobile/lista/", HttpResponse::answer(200, "{}"));
    TocaRiga("3");
    Tocca("buttonEliminaLista");
    h_->http().hold(true);
    // Two starts before a frame has passed, then a third while the answer is held: the guard has
    // to cover both moments. A repeated delete could be answered with a failure although the list
    // is gone.
    Pannello()->start_sequence(Pannello()->EliminaLista());
    Pannello()->start_sequence(Pannello()->EliminaLista());
    h_->frames(3);
    Pannello()->start_sequence(Pannello()->EliminaLista());
    h_->frames(3);
    EXPECT_EQ(h_->http().pending(), 1);
    h_->http().release_pending();
    h_->frames(3);
    EXPECT_EQ(Quante(HttpMethod::Delete), 1);
    EXPECT_EQ(RigheListe().size(), 1u);
    EXPECT_EQ(Pannello()->listaSelezionata, nullptr);
}

TEST_P(ListeSchermo, LIdDiUnaListaVaNelPercorsoENellaQueryCodificato) {
    ApriConListe(GetParam(),
                 HttpResponse::answer(200, R"({"data":[{"id":"7 x&lista_id=1","nome":"Strana"}]})"));
    h_->http().on(HttpMethod::Delete, "/rua-mobile/lista/", HttpResponse::answer(200, "{}"));
    // The row is selected through the panel's own method with an empty object, so the id in the
    // request can only come from the name of the row.
    Pannello()->MostraAnteprimaListaScelta("Strana", "", Json::object(),
                                           Trova(Contenitore() + "/7 x&lista_id=1"));
    Pannello()->start_sequence(Pannello()->EliminaLista());
    h_->frames(3);
    ASSERT_EQ(Quante(HttpMethod::Delete), 1);
    // The space becomes %20, the ampersand %26 and the equals sign %3D, in the path and in the
    // query alike. With a bare ampersand the query would hold a second "lista_id", with the value
    // 1.
    EXPECT_TRUE(RichiesteListe().back().url.ends_with(
        "/rua-mobile/lista/7%20x%26lista_id%3D1?lista_id=7%20x%26lista_id%3D1"))
        << RichiesteListe().back().url;
}

TEST_P(ListeSchermo, EscapeAspettaLaRichiestaEPoiChiudeIlPopup) {
    ApriConListe(GetParam());
    // The save is made to fail on purpose: a success would close the popup by itself, and nothing
    // would be left for the second Escape.
    h_->http().on(HttpMethod::Post, "/lista", HttpResponse::answer(500, ""));
    ApriSalvataggio("Nome valido");
    // Held only now, after the download has been answered, so the pending request counted below is
    // the save.
    h_->http().hold(true);
    Conferma();
    ASSERT_EQ(h_->http().pending(), 1);
    h_->press_escape();
    h_->advance(0.1);
    EXPECT_TRUE(Attivo("PopUpSalvaLista")) << "Escape waits for the answer";
    h_->http().release_pending();
    h_->frames(3);
    h_->press_escape();
    h_->advance(0.1);
    EXPECT_FALSE(Attivo("PopUpSalvaLista"));
}

// Three pairs are six items, first then second of each, and the pair kind's members follow the chooser.
// (Pairs of two real words, which both screens offer: the writing exercise never dictates a misspelling.)
TEST_P(ListeSchermo, TreCoppieSonoSeiElementiAlternati) {
    // The first three words have a partner without the double consonant and make the pairs of the
    // first list. The last two carry the sounds used for the second, where "p" and "b" tell "pane"
    // from "bane".
    Tabelle({{.parola = "palla", .senzaDoppia = "pala"},
             {.parola = "carro", .senzaDoppia = "caro"},
             {.parola = "nonno", .senzaDoppia = "nono"},
             {.parola = "pane", .fonologia = "pane"},
             {.parola = "bane", .fonologia = "bane"}});
    ApriConListe(GetParam());
    // Run after each change of a chooser or a field, so that the rows are read once the build has
    // finished.
    auto fine = [this] { FineLavoro(); };
    Tocca("creaNuovaLista");
    Scegli("contenutoDellaLista", 1);
    fine();
    ASSERT_EQ(Righe_(), (std::vector<std::string>{"pala/palla", "nono/nonno", "caro/carro"}));
    h_->http().queue(HttpResponse::answer(201, R"({"Lista":{"id":60}})"));
    ApriSalvataggio("Tre coppie");
    Conferma();
    ASSERT_EQ(Quante(HttpMethod::Post), 1);
    // The whole body is compared as text, which fixes the order of the keys and of the items. The
    // row "pala/palla" becomes the two items "pala palla", so three rows give six items.
    EXPECT_EQ(
        RichiesteListe().back().body,
        R"({"nome":"Tre coppie","contenuto":"Coppie minime","elenco":"pala palla nono nonno caro carro",)"
        R"("tipo_struttura":"Doppie","stringa_struttura":"Tutte","paziente_id":"17"})");

    Tocca("PopUp/Intestazione/Chiudi");
    // Moves the chooser from double consonants to sounds. The saved "tipo_struttura" then changes
    // from "Doppie" to "Fonemi", and "stringa_struttura" from "Tutte" to the two typed sounds,
    // "p/b".
    Scegli("campoDoppieFonemi", 1);
    fine();
    h_->type("primoFonema", "p");
    fine();
    h_->type("secondoFonema", "b");
    fine();
    ASSERT_EQ(Righe_(), (std::vector<std::string>{"pane/bane"}));
    ASSERT_TRUE(Attivo("ButtonSalva")) << "another list can be saved";
    h_->http().queue(HttpResponse::answer(201, R"({"Lista":{"id":61}})"));
    ApriSalvataggio("Una coppia p/b");
    Conferma();
    ASSERT_EQ(Quante(HttpMethod::Post), 2);
    EXPECT_EQ(RichiesteListe().back().body,
              R"({"nome":"Una coppia p/b","contenuto":"Coppie minime","elenco":"pane bane",)"
              R"("tipo_struttura":"Fonemi","stringa_struttura":"p/b","paziente_id":"17"})");
}

// The values are the names of the scenes to open, so each test above runs once on either screen.
INSTANTIATE_TEST_SUITE_P(Schermi, ListeSchermo, ::testing::Values("Tachistoscopio", "Dorurir"));

} // namespace
} // namespace nubio::testing
