// The QR-code screen headless on fake services: the list and its menus, the create form with its checks,
// the save and the delete with their answers, the preview, printing, Escape.
#include "app_test_support.h"
#include "engine/object.h"
#include "engine/resources/runtime_images.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "shell/platform/fake_http_client.h"
#include "shell/platform/reachability.h"
#include "teachertools/codici_qr/gestore_codici_qr.h"

#include <gtest/gtest.h>

namespace nubio {
namespace {

using testing::ShellHarness;
using testing::ShellOptions;

// Three codes of teacher 12: two of primary art (one with spaces in its subject), one of secondary history.
constexpr const char* kCodici =
    R"([{"id":"1","titolo":"Colori primari","terapista":"12","link":"https://youtu.be/aaa","scuola":"Primaria",)"
    R"("materia":"Arte","descrizione":"I colori"},)"
    R"({"id":"2","titolo":"Non elencato","terapista":"12","link":"https://youtu.be/bbb","scuola":"Primaria",)"
    R"("materia":" Arte","descrizione":""},)"
    R"({"id":"3","titolo":"I Romani","terapista":"12","link":"https://youtu.be/ccc","scuola":"Secondaria",)"
    R"("materia":"Arte","descrizione":"Roma antica"}])";

// Fixture for the tests below. h_ stays null until Apri builds the harness, and the other helpers
// dereference it unchecked, so Apri has to come first in a test. The tests then drive the screen
// by taps and typing, and read back widgets, the recorded requests and the manager's cached list.
class CodiciQrSchermata : public ::testing::Test {
  protected:
    // The login and the download's answer are in place before the scene opens, because opening it
    // requests the list at once, with the stored idUtente 12 in the path. The frames afterwards
    // let the answer arrive and the rows be built.
    void Apri(const char* codici = kCodici, long stato = 200) {
        ShellOptions o;
        o.scene_sostitutive = {"Interfaccia", "Accesso"};
        h_ = std::make_unique<ShellHarness>(o);
        h_->set_setting_text("token", "tok-user12");
        h_->set_setting_text("idUtente", "12");
        h_->http().on(HttpMethod::Get, "/rua/nubio_qr/12", HttpResponse::answer(stato, codici));
        h_->open("CodiciQR");
        h_->frames(5);
    }
    // Counts the rows that are active, adding each bool as 0 or 1, so a row that exists but is
    // switched off does not count. Without the container the loop condition stops at once and the
    // result is 0.
    int Righe() {
        Object* c = h_->find("ContenitoreCodici");
        int n = 0;
        for (std::size_t i = 0; c && i < c->child_count(); ++i)
            n += c->child(i)->active_self();
        return n;
    }
    // The path fragment matches the list, the save and the delete alike, so the method tells them
    // apart. The count covers the whole life of the harness, the opening download included.
    int Richieste(HttpMethod metodo) {
        int n = 0;
        for (const HttpRequest& r : h_->http().requests())
            n += r.method == metodo && r.url.find("/rua/nubio_qr") != std::string::npos;
        return n;
    }
    // Looked up on each call and not checked for null, so it works only while the CodiciQR scene
    // is open.
    GestoreCodiciQR* Gestore() { return h_->find("GestoreCodiciQR")->get<GestoreCodiciQR>(); }
    // Sets the menu's value directly instead of tapping through its options, then gives the screen
    // three frames to react before a test reads the result.
    void ScegliIndice(const char* menu, int i) {
        h_->find(menu)->get<Dropdown>()->set_value(i);
        h_->frames(3);
    }
    void NuovoCodice() {
        h_->tap("ButtonNuovoCodiceQR");
        h_->advance(0.1);
    }
    // Both conditions are needed: the image can keep a sprite while fully transparent, and it can
    // be opaque with a sprite that the shared runtime images do not hold.
    bool QrMostrato() {
        Image* im = h_->find("texture")->get<Image>();
        return im->color.a > 0 && RuntimeImages::shared().get(im->sprite).has_value();
    }

    std::unique_ptr<ShellHarness> h_;
};

TEST_F(CodiciQrSchermata, TheListShowsTheMenusSchoolAndSubjectAndAMenuChangeSendsNothing) {
    Apri();
    // Code 1 is the one match for Primaria and Arte. Code 2 has the subject " Arte" with a leading
    // space, which is compared as it stands, and code 3 belongs to Secondaria.
    EXPECT_EQ(Righe(), 1) << "only the exact school and subject";
    EXPECT_EQ(h_->text("ContenitoreCodici/1/Etichetta/Titolo"), "Colori primari");
    EXPECT_TRUE(h_->visible("testoIMieiCodiciQr"));
    const HttpRequest download = h_->http().requests().at(0);
    EXPECT_NE(download.url.find("/rua/nubio_qr/12"), std::string::npos);
    // The cache keeps all three codes, also those not listed; school and subject filter only the
    // rows. That is what lets a menu change work without a request.
    EXPECT_EQ(Gestore()->listaQr.size(), 3u);

    ScegliIndice("dropdownScuolaMenu", 1);
    // Changing the school refills the subject menu, which then stands on Arte again, so the single
    // Secondaria code appears without a second choice.
    EXPECT_EQ(h_->find("dropdownMateriaMenu")->get<Dropdown>()->options().size(), 10u)
        << "secondary subjects";
    EXPECT_EQ(h_->find("dropdownMateriaMenu")->get<Dropdown>()->caption(), "Arte");
    EXPECT_EQ(Righe(), 1);
    EXPECT_EQ(h_->text("ContenitoreCodici/3/Etichetta/Titolo"), "I Romani");

    // Code 3 has the subject Arte in its record, whatever its title suggests, so Storia lists no
    // row and the heading of the list is hidden.
    ScegliIndice("dropdownMateriaMenu", 9); // Storia
    EXPECT_EQ(Righe(), 0);
    EXPECT_FALSE(h_->visible("testoIMieiCodiciQr"));
    EXPECT_EQ(Richieste(HttpMethod::Get), 1) << "the cached codes are listed again, not downloaded";
}

TEST_F(CodiciQrSchermata, AFailedDownloadSaysSoInsteadOfLookingEmpty) {
    // The status is 200 and only the body is unreadable, so the screen has to judge the parsed
    // content as well as the status before it calls a download good.
    Apri("not json", 200);
    EXPECT_EQ(Righe(), 0);
    EXPECT_TRUE(h_->visible("PopUpNotifica"));
    EXPECT_EQ(h_->text("PopUpNotifica/Intestazione/Titolo"), "Attenzione");
    EXPECT_EQ(h_->text("PopUpNotifica/Messaggio"), "Assicurati di essere connesso a internet.");
    h_->press_escape();
    h_->advance(0.1);
    EXPECT_FALSE(h_->visible("PopUpNotifica"));
    // Escape was used up by the popup; had it also reached the screen behind, the scene would have
    // changed.
    EXPECT_EQ(h_->scene(), "CodiciQR");
}

TEST_F(CodiciQrSchermata, AnExpiredSessionOnTheDownloadEndsIt) {
    // The body is well-formed JSON, so it is the 401 alone that ends the session: toast, cleared
    // settings, and a change of scene that needs some frames and is therefore waited for.
    Apri("{}", 401);
    EXPECT_EQ(h_->last_toast(), "Sessione scaduta, Logout.");
    EXPECT_TRUE(h_->wait_for_scene("Accesso"));
    EXPECT_FALSE(h_->setting_text("idUtente").has_value()) << "the stored settings are cleared";
}

TEST_F(CodiciQrSchermata, TheSaveChecksTheFormInOrderAndSendsNothingOnAFailure) {
    Apri();
    NuovoCodice();
    EXPECT_TRUE(h_->visible("ScenaNuovoCodiceQR"));
    EXPECT_FALSE(h_->visible("ScenaListaCodiciQR"));
    EXPECT_EQ(h_->text("AnteprimaTitolo"), "Anteprima");
    struct Case {
        const char* titolo;
        const char* link;
        const char* messaggio;
    };
    // Each case gets one check further than the one before. The first fails on both title and
    // link, so getting the title's message proves the order. The last has youtube.com/watch?v=
    // only in its query string, which a search for that text anywhere in the link would accept;
    // the host is what must match.
    const Case cases[] = {
        {"", "", "Controlla di aver inserito il titolo."},
        {"Le api", "", "Controlla di aver inserito il link Youtube."},
        {"Le api", "https://evil.example/?youtube.com/watch?v=1",
         "Puoi inserire solo link di video presenti sulla piattaforma Youtube"},
    };
    for (const Case& c : cases) {
        // Both fields are written on each pass, since a refused save leaves the form as it was.
        h_->set_field("campoTitolo", c.titolo);
        h_->set_field("campoLinkYoutube", c.link);
        h_->tap("ButtonSalva");
        h_->frames(2);
        EXPECT_EQ(h_->text("PopUpNotifica/Messaggio"), c.messaggio);
        // The popup is closed and given time to go, so the next pass reads a newly opened message
        // and not the old one.
        h_->tap("PopUpNotifica/Intestazione/Chiudi");
        h_->advance(0.1);
        EXPECT_FALSE(h_->visible("PopUpNotifica"));
    }
    EXPECT_EQ(Richieste(HttpMethod::Post), 0);
}

TEST_F(CodiciQrSchermata, ASavedCodeGoesBackToTheListDownloadedAgain) {
    Apri();
    NuovoCodice();
    // The school goes first so that index 9 is taken from the secondary subjects, where it is
    // Storia, as the body checked below shows.
    ScegliIndice("dropdownScuolaCrea", 1);
    ScegliIndice("dropdownMateriaCrea", 9);
    // The markup in the title serves two checks: the request must carry it raw, while the popup
    // must show it escaped.
    h_->type("campoTitolo", "Le <b>api</b>");
    h_->type("campoLinkYoutube", "https://www.youtube.com/watch?v=api");
    EXPECT_TRUE(QrMostrato()) << "the live preview";
    h_->type("campoDescrizione", "Come vivono le api");
    h_->http().on(HttpMethod::Post, "/rua/nubio_qr", HttpResponse::answer(201, R"({"id":"4"})"));
    // Holding the answers keeps the first save in flight, which is the only time a second press
    // can do harm.
    h_->http().hold(true);
    h_->tap("ButtonSalva");
    h_->frames(2);
    h_->tap_covered("ButtonSalva");
    h_->frames(2);
    // Starting the sequence directly goes round the button, so this tests that SalvaQR itself
    // refuses a second run and does not rely on something covering the button.
    Gestore()->start_sequence(Gestore()->SalvaQR());
    h_->frames(2);
    EXPECT_EQ(h_->http().pending(), 1) << "a second press while saving sends nothing";
    // The hold is lifted before the release, so the list download that follows the saved answer is
    // answered normally instead of being held as well.
    h_->http().hold(false);
    h_->http().release_pending();
    h_->advance(0.3);

    EXPECT_EQ(Richieste(HttpMethod::Post), 1);
    HttpRequest post;
    for (const HttpRequest& r : h_->http().requests())
        if (r.method == HttpMethod::Post)
            post = r;
    // Comparing the whole string fixes the order of the keys and shows that the title's < and >
    // are sent unescaped. A request without a body compares as empty and fails here.
    EXPECT_EQ(post.body.value_or(""),
              R"({"titolo":"Le <b>api</b>","terapista":"12","link":"https://www.youtube.com/watch?v=api",)"
              R"("scuola":"Secondaria","materia":"Storia","descrizione":"Come vivono le api"})");
    EXPECT_TRUE(h_->visible("ScenaListaCodiciQR"));
    // The code was saved under Secondaria, yet the list menu still says Primaria: the form's menus
    // and the list's menus are independent.
    EXPECT_EQ(h_->find("dropdownScuolaMenu")->get<Dropdown>()->caption(), "Primaria")
        << "the menu's own choice";
    EXPECT_EQ(Richieste(HttpMethod::Get), 2) << "downloaded afresh";
    EXPECT_EQ(h_->text("PopUpNotifica/Intestazione/Titolo"), "Operazione completata");
    // Only each < becomes &lt; while > stays, which is enough to keep a tag from being read. The
    // color tag around the title is the screen's own and remains markup.
    EXPECT_EQ(h_->text("PopUpNotifica/Messaggio"), "Il tuo codice QR è stato salvato correttamente con il "
                                                   "nome <color=#FF9203>Le &lt;b>api&lt;/b></color>")
        << "the title shown as typed, never as markup";
    EXPECT_EQ(h_->text("campoTitolo"), "") << "the form is reset on the way back";
}

TEST_F(CodiciQrSchermata, AFailedSaveKeepsTheFormAnd401EndsTheSession) {
    Apri();
    NuovoCodice();
    h_->type("campoTitolo", "Le api");
    h_->type("campoLinkYoutube", "https://youtu.be/api");
    long stato = 500;
    // The handler holds stato by reference, so changing the variable later changes the next answer
    // without installing a new handler. Requests other than the save get a default response.
    h_->http().set_handler([&stato](const HttpRequest& r) {
        return r.method == HttpMethod::Post ? HttpResponse::answer(stato, "no") : HttpResponse{};
    });
    h_->tap("ButtonSalva");
    h_->advance(0.2);
    EXPECT_EQ(h_->last_toast(), "Salvataggio fallito");
    EXPECT_TRUE(h_->visible("ScenaNuovoCodiceQR"));
    EXPECT_EQ(h_->text("campoTitolo"), "Le api");

    stato = 401;
    h_->advance(3); // the toast goes
    // The same form is sent again without retyping. The new toast shows that the failed save also
    // released its guard against a second run; otherwise this press would do nothing.
    h_->tap("ButtonSalva");
    h_->advance(0.2);
    EXPECT_EQ(h_->last_toast(), "Sessione scaduta, Logout.");
    EXPECT_TRUE(h_->wait_for_scene("Accesso"));
}

TEST_F(CodiciQrSchermata, ARowPreviewsItsCodeAndPrintsThroughTheQrPage) {
    Apri();
    EXPECT_FALSE(h_->visible("scenaAnteprima"));
    h_->tap("ContenitoreCodici/1");
    h_->frames(3);
    EXPECT_TRUE(h_->visible("scenaAnteprima"));
    EXPECT_FALSE(h_->visible("TestoNessunCodiceQR"));
    EXPECT_EQ(h_->text("AnteprimaTitolo"), "Colori primari");
    EXPECT_EQ(h_->text("Descrizione1"), "I colori");
    EXPECT_EQ(h_->text("Descrizione2"), "");
    EXPECT_TRUE(QrMostrato());
    h_->tap("ButtonStampa");
    // Stops the test here if no link was opened, since the next check reads element 0.
    ASSERT_EQ(h_->opened_links().size(), 1u);
    // The link is percent-encoded as a query value, so its : and / become %3A and %2F. The
    // service's address comes from the configuration, so a changed setting does not break the
    // test.
    EXPECT_EQ(h_->opened_links()[0],
              h_->config_value("qr_service_url") + "/qr?text=https%3A%2F%2Fyoutu.be%2Faaa&size=150");
}

TEST_F(CodiciQrSchermata, ALongDescriptionRunsOnIntoTheSecondBox) {
    Apri();
    NuovoCodice();
    std::string lunga;
    // As long as the field takes (250 characters).
    for (int i = 10; i < 37; ++i)
        lunga += "parola" + std::to_string(i) + " ";
    lunga.pop_back();
    h_->type("campoDescrizione", lunga);
    h_->frames(3);
    const std::string primo = h_->text("Descrizione1");
    const std::string secondo = h_->text("Descrizione2");
    EXPECT_FALSE(primo.empty());
    EXPECT_FALSE(secondo.empty()) << "what does not fit continues in the second box";
    // The text is split at a space that neither box keeps, so putting one space back between the
    // parts must give the original exactly.
    EXPECT_EQ(primo + " " + secondo, lunga) << "nothing lost, nothing repeated";
    EXPECT_FALSE(h_->visible("TestoNessunCodiceQR"));

    h_->set_field("campoDescrizione", "");
    h_->type("campoDescrizione", "Breve");
    h_->frames(3);
    EXPECT_EQ(h_->text("Descrizione1"), "Breve");
    // The second box has to be emptied when the text gets short again, or the old overflow would
    // stay under the new description.
    EXPECT_EQ(h_->text("Descrizione2"), "");
}

TEST_F(CodiciQrSchermata, ADeleteAsksFirstAndNeedsTheNetwork) {
    // Both records carry the id 1 but differ in school, so the cache check at the end can tell
    // whether the delete removed one element or both. They also lack terapista, and the first is
    // listed all the same.
    Apri(
        R"([{"id":"1","titolo":"Colori","scuola":"Primaria","materia":"Arte","link":"https://youtu.be/a"},)"
        R"({"id":"1","titolo":"Doppio","scuola":"Secondaria","materia":"Arte","link":"https://youtu.be/b"}])");
    h_->tap("ContenitoreCodici/1");
    h_->frames(3);
    h_->tap("buttonEliminaCodice");
    h_->frames(1);
    EXPECT_TRUE(h_->visible("PopUpEliminaCodice"));
    EXPECT_EQ(h_->text("PopUpEliminaCodice/Testo"),
              "<b>ATTENZIONE</b>\nSei sicuro di voler eliminare il codice <color=#FF9203>Colori</color>?");

    // The network goes only after the list is loaded. The delete asks reachability before sending,
    // so no request is recorded at all.
    h_->reachability().set_network(false);
    h_->tap("PopUpEliminaCodice/Conferma");
    h_->advance(0.3);
    EXPECT_EQ(Richieste(HttpMethod::Delete), 0) << "nothing sent without a network";
    EXPECT_FALSE(h_->visible("PopUpEliminaCodice")) << "the confirmation closes after the message";
    EXPECT_TRUE(h_->visible("PopUpNotifica"));
    EXPECT_EQ(h_->text("PopUpNotifica/Messaggio"), "Assicurati di essere connesso a internet.");
    h_->tap("PopUpNotifica/Intestazione/Chiudi");
    h_->advance(0.1);

    h_->reachability().set_network(true);
    h_->http().on(HttpMethod::Delete, "/rua/nubio_qr/1", HttpResponse::answer(200, R"({"id":"1"})"));
    // The row is not tapped again: a delete that could not be sent keeps the selection and its
    // delete button.
    h_->tap("buttonEliminaCodice");
    h_->frames(1);
    h_->tap("PopUpEliminaCodice/Conferma");
    h_->advance(0.3);
    EXPECT_EQ(Richieste(HttpMethod::Delete), 1);
    EXPECT_EQ(h_->last_toast(), "Eliminazione avvenuta con successo");
    // The code left in the cache is the Secondaria one, and the menu is still on Primaria, so the
    // list is empty although the cache is not.
    EXPECT_EQ(Righe(), 0);
    ASSERT_EQ(Gestore()->listaQr.size(), 1u) << "only the first code with that id leaves the cache";
    EXPECT_EQ(Gestore()->listaQr[0].titolo, "Doppio");
    EXPECT_FALSE(h_->visible("buttonEliminaCodice"));
    EXPECT_FALSE(h_->visible("PopUpEliminaCodice"));
}

TEST_F(CodiciQrSchermata, EscapeClosesTheConfirmationBeforeTheMessageThenGoesBack) {
    Apri();
    h_->tap("ContenitoreCodici/1");
    h_->frames(3);
    h_->tap("buttonEliminaCodice");
    h_->frames(1);
    // Opens the message over the confirmation, a pairing that taps alone would not easily produce.
    Gestore()->start_sequence(Gestore()->ApriPopUpNotifica("Attenzione", "Due popup"));
    h_->frames(1);
    h_->press_escape();
    h_->advance(0.1);
    // The order is fixed and does not follow the opening: the message came last, yet the
    // confirmation goes first and the message waits for the second Escape.
    EXPECT_FALSE(h_->visible("PopUpEliminaCodice"));
    EXPECT_TRUE(h_->visible("PopUpNotifica"));
    h_->press_escape();
    h_->advance(0.1);
    EXPECT_FALSE(h_->visible("PopUpNotifica"));

    NuovoCodice();
    h_->press_escape();
    h_->advance(0.1);
    EXPECT_TRUE(h_->visible("ScenaListaCodiciQR")) << "from the form, back to the list";
    EXPECT_EQ(h_->scene(), "CodiciQR");
    h_->press_escape();
    EXPECT_TRUE(h_->wait_for_scene("Interfaccia"));
}

TEST_F(CodiciQrSchermata, AnEmptyLinkClearsThePictureAndOneCharacterDrawsOne) {
    Apri();
    NuovoCodice();
    EXPECT_FALSE(QrMostrato());
    // The preview draws whatever text is typed; whether the link is a YouTube one is checked only
    // by the save.
    h_->type("campoLinkYoutube", "a");
    EXPECT_TRUE(QrMostrato());
    h_->set_field("campoLinkYoutube", "");
    // Calling GeneraQR directly makes the clearing independent of whether set_field raises the
    // field's change event.
    Gestore()->GeneraQR("");
    EXPECT_FALSE(QrMostrato());
    // The largest QR code holds 2953 bytes in byte mode, so 5000 characters cannot be encoded and
    // the call has to end without a picture.
    Gestore()->GeneraQR(std::string(5000, 'x'));
    EXPECT_FALSE(QrMostrato()) << "a text too long for a code shows no picture";
}

} // namespace
} // namespace nubio
