// The stored maps on the app with the scripted client: the list and its selection, opening a map, the
// back action's change check, save, overwrite and delete with their failures (input and indicator always
// given back), a second press ignored, an expired login told apart, and the closing of the popup opened
// last.
#include "mappe_test_support.h"

#include "engine/ui/event_system.h"
#include "shell/platform/json.h"
#include "shell/platform/reachability.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"
#include "teachertools/mappe/regole_documento_mappa.h"
#include "teachertools/mappe/regole_stampa.h"

#include <gtest/gtest.h>

namespace nubio {
namespace {

using testing::ShellHarness;

// Three nodes and two links. The width 400,5 is written with a decimal comma, so the round trip
// below also catches a number written back with a point.
const std::string kTesto = "Il ciclo dell'acqua\nNo\nOrizzontale\nSTILE\nQuadretti\nOvale\n72A98F\nNODI\n"
                           "-1300|800|FFFFFF|Acqua|400|300;-500|800|D6E9FF|Nuvole|400|300;"
                           "-900|200|FFFFFF|Pioggia|400,5|300;\nCOLLEGAMENTI\n0|1|evapora;1|2|;";

std::string Record(const std::string& id, const std::string& titolo, const std::string& testo = kTesto) {
    return JsonObjectWriter()
        .text("id", id)
        .text("email", "a@scuola.it")
        .text("terapista", "17")
        .text("scuola", "Primaria")
        .text("titolo", titolo)
        .text("materia", "Arte")
        .text("mappa", testo)
        .text("createdAt", "2026-12-01T10:00:00.000Z")
        .text("updatedAt", "2026-12-01T10:00:00.000Z")
        .str();
}

// The members are public because the case lambdas further down reach them through a MappeArchivio
// reference, which C++ does not allow a derived test class to do with protected ones. One harness
// serves the whole test, and Apri may be called repeatedly to reopen the screen.
class MappeArchivio : public ::testing::Test {
  public:
    // The teacher's id, e-mail and token are stored before any scene opens, as the list's path,
    // the save bodies and the authorization header are filled from them.
    MappeArchivio() : h(mappe_prova::Opzioni()) {
        h.set_setting_text("idUtente", "17");
        h.set_setting_text("emailUtente", "a@scuola.it");
        h.set_setting_text("token", "tokuser17");
    }
    // Finds the manager anew on each call. Apri opens the scene again, so a reference taken before
    // it should not be used after it.
    GestoreMappeConcettuali& G() {
        return *h.find("GestoreMappeConcettuali")->get<GestoreMappeConcettuali>();
    }

    // The screen opened with these maps under Primaria / Arte (and none elsewhere).
    void Apri(const std::string& elenco) {
        h.http().on(HttpMethod::Get, "/rua/mappa/17/Primaria/Arte", HttpResponse::answer(200, elenco));
        // Catches the folders other than Primaria / Arte, so that a menu change in a test meets an
        // empty list and not a failed download.
        h.http().on(HttpMethod::Get, "/rua/mappa/", HttpResponse::answer(200, "[]"));
        h.open("MappeConcettuali");
        h.frames(3);
    }
    void ApriConUna() { Apri("[" + Record("5", "Il ciclo dell'acqua") + "]"); }
    // The stored map opened in the editor.
    void ApriMappa(const std::string& id = "5") {
        h.tap("LeMieMappeTransform/" + id);
        h.frames(1);
        h.tap("apriMappaSelezionata");
        h.advance(0.2);
        // A failed ASSERT in a helper leaves only the helper; the calling test runs on, so its
        // later failures may follow from this one.
        ASSERT_TRUE(h.visible("ScenaModificaMappa"));
    }
    void Indietro() {
        // The half second leaves room for both outcomes, the question popup or the return to the
        // menu, before a test looks at the screen.
        h.tap("buttonIndietroEditor");
        h.advance(0.5);
    }
    // Input given back and the loading indicator hidden: how every storage step must end.
    void Ripristinati(const std::string& dove) {
        EXPECT_FALSE(h.engine().events().input_blocked()) << dove;
        EXPECT_FALSE(h.visible("Caricamento")) << dove;
    }
    // The requests of the stored maps (not the keyword requests to the AI page) with this method.
    std::vector<HttpRequest> Richieste(HttpMethod metodo) {
        // Returns copies, so a result stays usable when the client records more requests or its
        // list is cleared.
        std::vector<HttpRequest> r;
        for (const HttpRequest& q : h.http().requests())
            if (q.method == metodo && q.url.find("/rua/mappa/") != std::string::npos)
                r.push_back(q);
        return r;
    }
    std::string Messaggio() { return h.text("PopUpNotifica/Messaggio"); }

    ShellHarness h;
};

std::string Intestazione(const HttpRequest& r, std::string_view nome) {
    for (const HttpHeader& h : r.headers)
        if (h.name == nome)
            return h.value;
    return "<none>";
}

TEST_F(MappeArchivio, TheListShowsTheFoldersMapsAndASelectionShowsItsPreview) {
    Apri("[" + Record("5", "Il ciclo dell'acqua") + "," + Record("8", "Le <b>stagioni</b>") + "]");
    const auto get = Richieste(HttpMethod::Get);
    // Opening the screen must download the list once, although the school and the subject menus
    // are both being filled at that time.
    ASSERT_EQ(get.size(), 1u);
    EXPECT_NE(get[0].url.find("/rua/mappa/17/Primaria/Arte"), std::string::npos) << get[0].url;
    // The stored token is sent as it is, without a scheme word in front.
    EXPECT_EQ(Intestazione(get[0], "authorization"), "tokuser17");
    EXPECT_EQ(Intestazione(get[0], "x-app-rua"), "");
    EXPECT_TRUE(h.visible("testoLeMieMappe"));
    EXPECT_FALSE(h.visible("nessunaMappa"));
    // Shown as typed: the markup is escaped, not applied.
    EXPECT_EQ(h.text("LeMieMappeTransform/8/Titolo"), "Le &lt;b>stagioni&lt;/b>");
    Ripristinati("after the list");
    EXPECT_TRUE(h.visible("testoSelezionaMappaConcettuale"));
    EXPECT_FALSE(h.visible("anteprimaMappaSelezionata"));

    h.tap("LeMieMappeTransform/5");
    h.frames(1);
    EXPECT_TRUE(h.visible("anteprimaMappaSelezionata"));
    EXPECT_FALSE(h.visible("testoSelezionaMappaConcettuale"));
    EXPECT_EQ(h.text("argomentoMappaSelezionata"), "Il ciclo dell'acqua");
    EXPECT_EQ(h.text("dettagliMappaSelezionata"), "3 nodi, 2 collegamenti");
    // Selecting a row already fills mappaInModifica, before anything is opened; open and delete
    // then act on that record. The ASSERT protects the access in the next line.
    ASSERT_TRUE(G().mappaInModifica);
    EXPECT_EQ(G().mappaInModifica->id, "5");

    // A new school refreshes once, for its first subject; a new subject refreshes again.
    h.app().choose("dropdownScuolaMenu", 1);
    h.frames(3);
    h.app().choose("dropdownMateriaMenu", 9);
    h.frames(3);
    const auto dopo = Richieste(HttpMethod::Get);
    // One request each for the opening, the new school and the new subject. The school change also
    // resets the subject to Arte, and that reset must not send a request of its own, or there
    // would be four.
    ASSERT_EQ(dopo.size(), 3u);
    EXPECT_NE(dopo[1].url.find("/rua/mappa/17/Secondaria/Arte"), std::string::npos) << dopo[1].url;
    EXPECT_NE(dopo[2].url.find("/rua/mappa/17/Secondaria/Storia"), std::string::npos) << dopo[2].url;
    EXPECT_FALSE(h.visible("testoLeMieMappe"));
    EXPECT_TRUE(h.visible("nessunaMappa"));
    // A refresh drops the selection, since the selected map may not belong to the folder now
    // shown.
    EXPECT_FALSE(h.visible("anteprimaMappaSelezionata"));
}

TEST_F(MappeArchivio, AFailedListSaysWhyAndGivesTheScreenBack) {
    struct Caso {
        HttpResponse risposta;
        std::string_view messaggio;
    };
    // A 200 with an unreadable body counts as a failure just like no connection or a 500. Only the
    // 401 has a message of its own.
    const std::vector<Caso> casi = {
        {HttpResponse::fail(HttpFailure::Connect, "down"), mappe::kNonConnesso},
        {HttpResponse::answer(500, "{}"), mappe::kNonConnesso},
        {HttpResponse::answer(200, "<html>"), mappe::kNonConnesso},
        {HttpResponse::answer(401, "Unauthorized"), mappe::kSessioneScaduta},
    };
    for (const Caso& c : casi) {
        // The handler refers to an element of casi, which lives until the test body ends and so
        // outlasts the requests made here.
        h.http().set_handler([&c](const HttpRequest&) { return c.risposta; });
        h.open("MappeConcettuali");
        h.frames(4);
        EXPECT_TRUE(h.visible("PopUpNotifica")) << c.messaggio;
        EXPECT_EQ(Messaggio(), c.messaggio);
        EXPECT_FALSE(h.visible("nessunaMappa")) << "a list not fetched is not an empty one";
        Ripristinati(std::string(c.messaggio));
        // No logout on an expired login: the screen and the session stay.
        EXPECT_EQ(h.scene(), "MappeConcettuali");
        EXPECT_EQ(h.setting_text("idUtente"), "17");
    }
}

TEST_F(MappeArchivio, AStoredMapOpensAsItWasSaved) {
    ApriConUna();
    ApriMappa();
    GestoreMappeConcettuali& g = G();
    EXPECT_EQ(g.ListaNodiTransform->child_count(), 3u);
    EXPECT_EQ(g.ListaCollegamenti.size(), 2u);
    EXPECT_EQ(g.orientamento, "Orizzontale");
    EXPECT_EQ(g.stileFoglio, "Quadretti");
    EXPECT_EQ(g.stileNodo, "Ovale");
    EXPECT_EQ(ui::TestoCampo(g.argomentoMappa), "Il ciclo dell'acqua");
    // This text is the baseline: the back action later compares the map on screen with it to
    // decide whether to ask.
    EXPECT_EQ(g.txtModificaMappa, kTesto);
    EXPECT_TRUE(h.visible("TopBar"));
    EXPECT_TRUE(h.visible("buttonStampa"));
    EXPECT_FALSE(h.visible("BarraIndietro"));
    // Written again at once, the nodes and links come back as they were read.
    EXPECT_EQ(mappe::CodaDaRiga7(g.scriviMappa()), mappe::CodaDaRiga7(kTesto));
    // The complete text has to match, so the lines above the nodes are covered too. Any difference
    // in number format or order would make a map that was merely opened look changed.
    EXPECT_EQ(g.scriviMappa(), kTesto);
}

// The back action asks exactly when the nodes or links differ, by position, from the text last opened or
// saved.
TEST_F(MappeArchivio, TheBackActionAsksOnlyAboutRealChanges) {
    // fai brings the editor into the state to test, and chiede says whether the back action must
    // then ask.
    struct Caso {
        const char* nome;
        std::function<void(MappeArchivio&)> fai;
        bool chiede;
    };
    // The word NODI already stands in the topic on the first line. Taking its first occurrence as
    // the start of the nodes would cut the text in the wrong place. The map also has no links, so
    // nothing follows COLLEGAMENTI.
    const std::string conNodi =
        "I NODI della rete\nNo\nOrizzontale\nSTILE\nQuadretti\nOvale\n72A98F\nNODI\n0|0|FFFFFF|A|400|300;"
        "600|0|FFFFFF|B|400|300;\nCOLLEGAMENTI\n";
    const std::vector<Caso> casi = {
        {"unchanged", [](MappeArchivio& t) { t.ApriMappa(); }, false},
        {"moved",
         [](MappeArchivio& t) {
             t.ApriMappa();
             t.G().ListaNodiTransform->child(1)->transform().position.x += 50;
         },
         true},
        {"pressed (a node not the last)",
         [](MappeArchivio& t) {
             // A press alone changes the order of the nodes, and the comparison goes by position,
             // so the back action asks although no node was moved.
             t.ApriMappa();
             mappe_prova::Mappa m(t.h);
             m.Premi(t.G().ListaNodiTransform->child(0));
             t.h.advance(0.3);
         },
         true},
        {"pressed (the last node)",
         [](MappeArchivio& t) {
             // The last node is already at the end, so the press leaves the order as it was and
             // there is nothing to ask.
             t.ApriMappa();
             mappe_prova::Mappa m(t.h);
             m.Premi(t.G().ListaNodiTransform->child(2));
             t.h.advance(0.3);
         },
         false},
        {"new, with a node",
         [](MappeArchivio& t) {
             // A new map has an empty baseline, so a single node already counts as a change, while
             // the next case, without nodes, leaves silently.
             mappe_prova::ApriEditor(t.h);
             mappe_prova::Mappa m(t.h);
             m.NodoA({-1000, 500});
             m.ChiudiMenu();
         },
         true},
        {"new, no nodes", [](MappeArchivio& t) { mappe_prova::ApriEditor(t.h); }, false},
        {"\"NODI\" in the topic", [](MappeArchivio& t) { t.ApriMappa("9"); }, false},
    };
    for (const Caso& c : casi) {
        // The screen is opened again for each case, so no edit or selection carries over from the
        // one before.
        Apri("[" + Record("5", "Il ciclo dell'acqua") + "," + Record("9", "I NODI della rete", conNodi) +
             "]");
        c.fai(*this);
        Indietro();
        EXPECT_EQ(h.visible("PopUpModificaMappaIndietro"), c.chiede) << c.nome;
        if (c.chiede) {
            EXPECT_EQ(h.text("PopUpModificaMappaIndietro/Messaggio"), mappe::kMessaggioIndietro);
            // The question stands in place of the editor, which is hidden meanwhile and has to be
            // shown again by whatever cancels or fails.
            EXPECT_FALSE(h.visible("ScenaModificaMappa")) << c.nome;
            h.tap("PopUpModificaMappaIndietro/NonSalvare");
            h.advance(0.2);
        }
        // Checked for all cases: with or without the question, leaving ends in the menu with the
        // nodes gone, so the next map opened starts from an empty sheet.
        EXPECT_TRUE(h.visible("ScenaMenu")) << c.nome;
        EXPECT_EQ(G().ListaNodiTransform->child_count(), 0u) << c.nome;
        Ripristinati(c.nome);
    }
}

TEST_F(MappeArchivio, AFirstSaveSendsTheMapAndListsItWhereItBelongs) {
    // scuola is the index in the form's school menu. The list stays on Primaria / Arte, so a map
    // saved under Secondaria, index 1, must be stored but not listed.
    struct Caso {
        int scuola;
        bool elencata;
    };
    for (const Caso& c : {Caso{0, true}, Caso{1, false}}) {
        Apri("[]");
        // The recorded requests last as long as the harness, so without this the second pass would
        // also count the POST of the first.
        h.http().clear_requests();
        h.tap("ButtonCreaMappa");
        h.advance(0.1);
        h.app().choose("dropdownScuolaCrea", c.scuola);
        h.type("argomentoMappa", "L'acqua \"pura\"");
        h.tap("buttonAvanti");
        h.tap("ButtonInizia");
        h.advance(0.2);
        mappe_prova::Mappa m(h);
        Object* a = m.NodoA({-1200, 500}, "Acqua");
        Object* b = m.NodoA({-300, 500}, "Vapore \\ nuvola");
        m.Collega(a, b, "diventa");
        // Taken before leaving, because the return to the menu removes the nodes and the text
        // could not be produced afterwards.
        const std::string testo = G().scriviMappa();
        // An answer without school and subject: the record takes the form's.
        h.http().on(HttpMethod::Post, "/rua/mappa/new", HttpResponse::answer(201, R"({"id":"40"})"));
        Indietro();
        ASSERT_TRUE(h.visible("PopUpModificaMappaIndietro"));
        h.tap("PopUpModificaMappaIndietro/Salva");
        h.advance(0.3);

        const auto post = Richieste(HttpMethod::Post);
        ASSERT_EQ(post.size(), 1u);
        // The expected body goes through the same JSON writer, so the quotes in the title and the
        // backslash in a node are escaped alike. E-mail and teacher come from the stored settings.
        EXPECT_EQ(*post[0].body, JsonObjectWriter()
                                     .text("scuola", c.scuola == 0 ? "Primaria" : "Secondaria")
                                     .text("materia", "Arte")
                                     .text("email", "a@scuola.it")
                                     .text("terapista", "17")
                                     .text("titolo", "L'acqua \"pura\"")
                                     .text("mappa", testo)
                                     .str());
        EXPECT_EQ(Intestazione(post[0], "Content-Type"), "application/json");
        // A successful save makes the text just sent the new baseline, and the id in the answer
        // turns the new map into a stored one.
        EXPECT_EQ(G().txtModificaMappa, testo);
        ASSERT_TRUE(G().mappaInModifica);
        EXPECT_EQ(G().mappaInModifica->id, "40");
        EXPECT_TRUE(h.visible("ScenaMenu"));
        EXPECT_FALSE(h.visible("PopUpModificaMappaIndietro"));
        EXPECT_EQ(G().ListaNodiTransform->child_count(), 0u);
        EXPECT_EQ(ui::FiglioVivo(G().LeMieMappeTransform, "40") != nullptr, c.elencata) << c.scuola;
        EXPECT_EQ(h.visible("testoLeMieMappe"), c.elencata);
        Ripristinati("after the save");
    }
}

TEST_F(MappeArchivio, ASaveThatStaysInTheEditorMakesTheNextOneAnOverwrite) {
    Apri("[]");
    mappe_prova::ApriEditor(h);
    mappe_prova::Mappa m(h);
    m.NodoA({-1200, 500}, "Acqua");
    m.ChiudiMenu();
    h.http().on(HttpMethod::Post, "/rua/mappa/new", HttpResponse::answer(201, R"({"id":"41"})"));
    h.http().on(HttpMethod::Patch, "/rua/mappa/41", HttpResponse::answer(200, R"({"id":"41"})"));
    // Two presses at once (the save-and-print popup's save, say): one map.
    h.http().hold(true);
    G().start_sequence(G().ClickButtonSalva(true));
    // The first run is waiting for its held answer when the second starts. The second has to end
    // without sending; two POSTs would store the map twice.
    G().start_sequence(G().ClickButtonSalva(true));
    h.advance(0.2);
    EXPECT_EQ(h.http().release_pending(), 1);
    h.http().hold(false);
    h.advance(0.2);
    EXPECT_EQ(Richieste(HttpMethod::Post).size(), 1u);
    EXPECT_TRUE(h.visible("ScenaModificaMappa"));
    ASSERT_TRUE(G().mappaInModifica);
    // The id taken from the answer decides the next save: with it the map goes out as a PATCH to
    // /rua/mappa/41, without it as another new map.
    EXPECT_EQ(G().mappaInModifica->id, "41");
    EXPECT_EQ(G().mappaInModifica->scuola, "Primaria") << "a school missing from the answer is the form's";
    Ripristinati("after the save that stays");

    // The first save moved the baseline, so the back action has something to ask about only after
    // this second node.
    m.NodoA({-300, 500}, "Nuvole");
    m.ChiudiMenu();
    Indietro();
    ASSERT_TRUE(h.visible("PopUpModificaMappaIndietro"));
    h.tap("PopUpModificaMappaIndietro/Salva");
    h.advance(0.4);
    // The count covers both saves, so 1 means that the second was not a POST.
    EXPECT_EQ(Richieste(HttpMethod::Post).size(), 1u);
    const auto patch = Richieste(HttpMethod::Patch);
    ASSERT_EQ(patch.size(), 1u);
    EXPECT_NE(patch[0].url.find("/rua/mappa/41"), std::string::npos);
    EXPECT_TRUE(h.visible("ScenaMenu"));
    Ripristinati("after the overwrite");
}

TEST_F(MappeArchivio, AFailedOverwriteKeepsTheLastStoredTextSoBackStillAsks) {
    struct Caso {
        HttpResponse risposta;
        std::string_view messaggio;
    };
    const std::vector<Caso> casi = {
        {HttpResponse::answer(500, "{}"), mappe::kNonConnesso},
        {HttpResponse::fail(HttpFailure::Timeout, "slow"), mappe::kNonConnesso},
        {HttpResponse::answer(401, "Unauthorized"), mappe::kSessioneScaduta},
    };
    for (const Caso& c : casi) {
        ApriConUna();
        ApriMappa();
        // Moves a node without the pointer, so the order of the nodes stays the same and the
        // position is the only change.
        G().ListaNodiTransform->child(0)->transform().position.y -= 100;
        h.http().set_handler([&c](const HttpRequest&) { return c.risposta; });
        Indietro();
        h.tap("PopUpModificaMappaIndietro/Salva");
        h.advance(0.3);
        EXPECT_EQ(Richieste(HttpMethod::Patch).size(), 1u);
        EXPECT_EQ(Messaggio(), c.messaggio);
        // The baseline may change only after a good answer. If a failed save replaced it, the next
        // back action would find no difference and drop the teacher's work without asking.
        EXPECT_EQ(G().txtModificaMappa, kTesto) << c.messaggio;
        // The editor is back under the message, the map as the teacher left it.
        EXPECT_FALSE(h.visible("PopUpModificaMappaIndietro"));
        EXPECT_TRUE(h.visible("ScenaModificaMappa"));
        EXPECT_EQ(G().ListaNodiTransform->child_count(), 3u);
        Ripristinati(std::string(c.messaggio));
        EXPECT_EQ(h.scene(), "MappeConcettuali");
        h.tap("PopUpNotifica/Intestazione/Chiudi");
        h.advance(0.2);
        EXPECT_FALSE(h.visible("PopUpNotifica"));
        // With the last popup closed the dimmed background must go too, or it would stay over the
        // editor.
        EXPECT_FALSE(h.find("ScurisciSfondoUI")->get<Scurisci>()->attiva);
        Indietro();
        EXPECT_TRUE(h.visible("PopUpModificaMappaIndietro")) << "still unsaved: " << c.messaggio;
        // The next pass expects exactly one PATCH, so this one's has to be forgotten. The popup
        // left open goes when the screen is opened again.
        h.http().clear_requests();
    }
}

TEST_F(MappeArchivio, AnOverwriteStoresTheTextAndLeaves) {
    ApriConUna();
    ApriMappa();
    G().ListaNodiTransform->child(0)->transform().position.y -= 100;
    // The expected text, written while the moved node is still on the sheet.
    const std::string testo = G().scriviMappa();
    h.http().on(HttpMethod::Patch, "/rua/mappa/5", HttpResponse::answer(200, R"({"id":"5"})"));
    Indietro();
    h.tap("PopUpModificaMappaIndietro/Salva");
    h.advance(0.4);
    const auto patch = Richieste(HttpMethod::Patch);
    ASSERT_EQ(patch.size(), 1u);
    // The record's school and subject sent back unchanged, the stored teacher, the topic and the text.
    EXPECT_EQ(*patch[0].body, JsonObjectWriter()
                                  .text("scuola", "Primaria")
                                  .text("materia", "Arte")
                                  .text("email", "a@scuola.it")
                                  .text("terapista", "17")
                                  .text("titolo", "Il ciclo dell'acqua")
                                  .text("mappa", testo)
                                  .str());
    EXPECT_EQ(G().txtModificaMappa, testo);
    EXPECT_TRUE(h.visible("ScenaMenu"));
    EXPECT_TRUE(h.visible("testoSelezionaMappaConcettuale"));
    Ripristinati("after the overwrite");
    // The entry now opens the text stored.
    ApriMappa();
    // The scripted list still answers with the old text, so finding the new one here shows that
    // the overwrite updated the record kept in memory.
    EXPECT_EQ(G().txtModificaMappa, testo);
    // Opening the entry set the baseline to the same text, so the back action has nothing to ask.
    Indietro();
    EXPECT_FALSE(h.visible("PopUpModificaMappaIndietro"));
}

TEST_F(MappeArchivio, ADeleteRunsOnceAndEmptiesTheList) {
    ApriConUna();
    h.tap("LeMieMappeTransform/5");
    h.frames(1);
    h.tap("eliminaMappaSelezionata");
    h.advance(0.1);
    ASSERT_TRUE(h.visible("PopUpOperazioneMappa"));
    EXPECT_NE(h.text("PopUpOperazioneMappa/Testo").find("Il ciclo dell'acqua"), std::string::npos);
    h.http().on(HttpMethod::Delete, "/rua/mappa/5", HttpResponse::answer(200, R"({"id":"5"})"));
    // Keeps the delete waiting, so that the indicator can be seen and a second confirmation falls
    // within the first one's run.
    h.http().hold(true);
    h.tap("PopUpOperazioneMappa/Conferma");
    h.frames(2);
    // The indicator covers the popup meanwhile; a second confirmation (a double tap) runs the step again.
    EXPECT_TRUE(h.visible("Caricamento"));
    // Starts the step directly, as the covered popup can no longer be tapped. The record and its
    // row are the ones the confirmation used, and both still exist because the answer is held
    // back.
    G().start_sequence(G().EliminaMappa(*G().mappaInModifica, ui::FiglioVivo(G().LeMieMappeTransform, "5")));
    h.frames(2);
    EXPECT_EQ(h.http().release_pending(), 1);
    h.http().hold(false);
    h.advance(0.3);
    EXPECT_EQ(Richieste(HttpMethod::Delete).size(), 1u)
        << "a second press while the first runs sends nothing";
    EXPECT_EQ(G().LeMieMappeTransform->child_count(), 0u);
    EXPECT_FALSE(h.visible("PopUpOperazioneMappa"));
    EXPECT_FALSE(h.visible("testoLeMieMappe"));
    EXPECT_TRUE(h.visible("testoSelezionaMappaConcettuale"));
    EXPECT_FALSE(h.find("ScurisciSfondoUI")->get<Scurisci>()->attiva);
    Ripristinati("after the delete");
}

TEST_F(MappeArchivio, ADeleteWithoutNetworkOrRefusedLeavesTheEntry) {
    // inviate is the number of DELETE requests expected. Without a network it is 0, since the step
    // checks reachability before sending; a refused delete has been sent once.
    struct Caso {
        bool rete;
        HttpResponse risposta;
        std::string_view messaggio;
        std::size_t inviate;
    };
    const std::vector<Caso> casi = {
        {false, HttpResponse::answer(200, "{}"), mappe::kNonConnesso, 0},
        {true, HttpResponse::answer(404, "{}"), mappe::kNonConnesso, 1},
        {true, HttpResponse::answer(401, "Unauthorized"), mappe::kSessioneScaduta, 1},
    };
    for (const Caso& c : casi) {
        ApriConUna();
        h.http().clear_requests();
        // The network is cut only now, after Apri has downloaded the entry to delete.
        h.reachability().set_network(c.rete);
        h.http().set_handler([&c](const HttpRequest&) { return c.risposta; });
        h.tap("LeMieMappeTransform/5");
        h.frames(1);
        h.tap("eliminaMappaSelezionata");
        h.advance(0.1);
        h.tap("PopUpOperazioneMappa/Conferma");
        h.advance(0.2);
        EXPECT_EQ(Richieste(HttpMethod::Delete).size(), c.inviate);
        EXPECT_FALSE(h.visible("PopUpOperazioneMappa"));
        EXPECT_EQ(Messaggio(), c.messaggio);
        // The row goes only after a successful answer. Even a 404 leaves it in the list.
        EXPECT_NE(ui::FiglioVivo(G().LeMieMappeTransform, "5"), nullptr);
        Ripristinati(std::string(c.messaggio));
        // The next pass opens the screen again and needs the network for its list.
        h.reachability().set_network(true);
    }
}

// A save started from the unsaved-changes popup that fails puts the message over it: each close takes
// the popup opened last, Escape as the close button.
TEST_F(MappeArchivio, EachCloseTakesThePopupOpenedLast) {
    Apri("[]");
    mappe_prova::ApriEditor(h);
    mappe_prova::Mappa m(h);
    m.NodoA({-1200, 500}, "Acqua");
    m.ChiudiMenu();
    h.http().on(HttpMethod::Post, "/rua/mappa/new", HttpResponse::answer(503, "{}"));
    Indietro();
    h.tap("PopUpModificaMappaIndietro/Salva");
    h.advance(0.3);
    // A failed first save leaves the question open beneath the message, whereas a failed overwrite
    // closes it and brings the editor back. Both popups are therefore open at this point.
    ASSERT_TRUE(h.visible("PopUpModificaMappaIndietro"));
    ASSERT_TRUE(h.visible("PopUpNotifica"));
    // Nothing was stored, so the baseline of the new map is still empty and the map still counts
    // as unsaved.
    EXPECT_TRUE(G().txtModificaMappa.empty());
    h.press_escape();
    h.advance(0.2);
    EXPECT_FALSE(h.visible("PopUpNotifica"));
    EXPECT_TRUE(h.visible("PopUpModificaMappaIndietro"));
    // The background stays dimmed as long as one popup is open, so closing the message alone must
    // not clear it.
    EXPECT_TRUE(h.find("ScurisciSfondoUI")->get<Scurisci>()->attiva);
    h.press_escape();
    h.advance(0.2);
    EXPECT_FALSE(h.visible("PopUpModificaMappaIndietro"));
    // Escape on the question cancels the leaving: the editor returns, the map is neither saved nor
    // thrown away, and only now does the dimming end.
    EXPECT_TRUE(h.visible("ScenaModificaMappa"));
    EXPECT_FALSE(h.find("ScurisciSfondoUI")->get<Scurisci>()->attiva);
    Ripristinati("after both closes");
}

} // namespace
} // namespace nubio
