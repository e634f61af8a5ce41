// The access screen on fakes: the order of the checks, the failed answers, the downloads, the reset rules,
// the carousel, pages, popup, eyes, links, the opening and the iOS variant.
#include "accesso_fixture.h"

#include "engine/animation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "shell/accesso/accesso_layout.h"
#include "shell/accesso/gestore_accesso.h"
#include "shell/accesso/gestore_accesso_ios.h"
#include "shell/platform/fake_http_client.h"
#include "shell/platform/reachability.h"
#include "shell/sessione/chiavi_sessione.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace nubio::testing {
namespace {

// Drives the access screen through a harness with a fake HTTP client and fake reachability, and
// judges it by toasts, visible objects, stored keys, log text and recorded requests. A table test
// builds a new harness for each row, so nothing stored by one case reaches the next. Replies have
// to be registered before the tap that sends the request. A good login runs from the local checks
// to the login POST, then the student download, the class download, the background clip and the
// main scene, and the tests break that chain at different links. Time moves only when a test
// advances or waits.
constexpr const char* kLoginOk =
    R"({"token":"t0k","op":{"firstName":"Maria","lastName":"Rossi","mail":"demo@nubio.local","id":7}})";

// The rows show which check wins when several would fail. Three blanks count as a filled e-mail
// and fail on its form, while three blanks as a password pass the password check and reach the
// network check.
TEST(LoginChecks, EachCheckStopsTheRoadWithItsToastInOrder) {
    struct Caso {
        const char* email;
        const char* password;
        bool rete;
        std::string_view toast;
        // Expected number of reachability probes. It is zero in the network row too: with the
        // network reported down, the screen gives up without probing.
        int sonde;
    };
    // The network is down throughout: a case that reached the probe would say so.
    const Caso casi[] = {
        {"", "", false, kTestoCompilaEmail, 0},
        {"   ", "", false, kTestoEmailNonValida, 0},
        {"demo@nubio", "", false, kTestoEmailNonValida, 0},
        {"demo@nubio.local extra", "pw", false, kTestoEmailNonValida, 0},
        {"demo@nubio.local", "", false, kTestoCompilaPassword, 0},
        {"demo@nubio.local", "   ", false, kTestoErroreDiRete, 0},
    };
    for (const Caso& c : casi) {
        ShellHarness h(OpzioniAccesso());
        h.reachability().set_network(c.rete);
        Accedi(h, c.email, c.password);
        // No time has passed since the tap, so the indicator goes up before the outcome of the
        // checks is known, and every failed check has to take it down again.
        EXPECT_TRUE(h.visible("caricamento")) << "shown from the tap";
        h.advance(0.1);
        // The whole toast list is compared, so a check that spoke but let the next one run would
        // fail here with two entries.
        EXPECT_EQ(h.toasts(), std::vector<std::string>{std::string(c.toast)}) << "'" << c.email << "'";
        EXPECT_FALSE(h.visible("caricamento"));
        EXPECT_EQ(h.reachability().probes(), c.sonde);
        EXPECT_TRUE(h.http().requests().empty());
        // The field keeps exactly what was typed, blanks included, so the teacher can correct it.
        EXPECT_EQ(Campo(h, "emailSignIn"), c.email);
    }
}

// The error text has to match to the last character: "Invalid password" has its own toast, while
// the 500 row, whose body ends in one more blank, gets the general one. A 2xx status is not enough
// either, since the body must be JSON with a token and an object under op.
TEST(LoginAnswers, FailedOrUnreadableAnswersGiveTheirToastAndStoreNothing) {
    struct Caso {
        const char* nome;
        HttpResponse risposta;
        std::string_view toast;
        // Whether the reply's body must show up in the log. Refusals are logged with their text,
        // apart from the 502, but an unusable 2xx body must stay out, because it can carry a
        // token, as the row without op does.
        bool corpoNelLog;
    };
    const Caso casi[] = {
        {"bad gateway", HttpResponse::answer(502, "Bad Gateway"), kTestoServerNonRisponde, false},
        {"wrong password", HttpResponse::answer(401, "Invalid password"), kTestoPasswordErrata, true},
        {"unknown user", HttpResponse::answer(404, "User not found"), kTestoAccountInesistente, true},
        {"bad credentials", HttpResponse::answer(400, "Invalid Credentials"), kTestoCredenzialiErrate, true},
        {"other body", HttpResponse::answer(500, "Invalid password "), kTestoAccessoFallito, true},
        {"no answer", HttpResponse::fail(HttpFailure::Connect, "refused"), kTestoAccessoFallito, false},
        {"2xx without token", HttpResponse::answer(200, R"({"op":{"id":7,"mail":"a@b.it"}})"),
         kTestoAccessoFallito, false},
        {"2xx without op", HttpResponse::answer(200, R"({"token":"t0k"})"), kTestoAccessoFallito, false},
        {"2xx op not an object", HttpResponse::answer(200, R"({"token":"t0k","op":"7"})"),
         kTestoAccessoFallito, false},
        {"2xx not JSON", HttpResponse::answer(200, "<html>ok</html>"), kTestoAccessoFallito, false},
    };
    for (const Caso& c : casi) {
        ShellHarness h(OpzioniAccesso());
        h.http().on(HttpMethod::Post, "/rua/session/loginNubio", c.risposta);
        // The last argument asks for the password to be remembered, so the secret count below
        // would also reveal a password stored before the login had succeeded.
        Accedi(h, kDemoEmail, "segreta", true);
        EXPECT_EQ(h.wait_for_toast(), c.toast) << c.nome;
        // The toast alone does not end the test: two more frames let a wrongly started scene
        // change or download show itself.
        h.frames(2);
        EXPECT_EQ(h.scene(), "Accesso") << c.nome;
        EXPECT_FALSE(h.visible("caricamento")) << c.nome;
        EXPECT_EQ(h.plain_key_count(), 0u) << c.nome;
        EXPECT_EQ(h.secret_count(), 0u) << c.nome;
        EXPECT_EQ(h.http().requests().size(), 1u) << c.nome << ": no download after a failed login";
        // An empty text is found at position 0 of any string, so without the first condition a
        // reply with no body would count as logged.
        const bool inLog =
            !c.risposta.body.empty() && h.log_text().find(c.risposta.body) != std::string::npos;
        EXPECT_EQ(inLog, c.corpoNelLog) << c.nome;
    }
}

// The password holds two leading and two trailing blanks, a quote and a backslash. Pasting it into
// the JSON by hand would break the body, and trimming it would send a different password.
TEST(LoginAnswers, TheBodyCarriesQuotesAndBackslashesEscapedAndBlanksAsTyped) {
    ShellHarness h(OpzioniAccesso());
    h.http().on(HttpMethod::Post, "/rua/session/loginNubio", HttpResponse::answer(401, "Invalid password"));
    const std::string password = "  a\"b\\c  ";
    Accedi(h, "o'neil+x@scuola.it", password);
    h.wait_for_toast();
    // at(0) throws when no request was sent, so the test fails there instead of reading past an
    // empty list.
    const HttpRequest r = h.http().requests().at(0);
    EXPECT_FALSE(r.header("authorization"));
    EXPECT_EQ(r.header("Content-Type"), "application/json");
    // A missing body becomes an empty text, which the parser rejects with an exception.
    const auto corpo = nlohmann::ordered_json::parse(r.body.value_or(""));
    // Comparing the dumps of ordered objects also fixes the order, mail before password, and rules
    // out extra keys.
    EXPECT_EQ(corpo.dump(),
              nlohmann::ordered_json({{"mail", "o'neil+x@scuola.it"}, {"password", password}}).dump());
}

// A good login on the fakes whose downloads answer as given.
struct Download {
    HttpResponse studenti;
    HttpResponse classi;
};

// Call this before the login. The two download paths end in 7 because that is the id in kLoginOk:
// changing the id there without changing it here would send the downloads to paths with no reply.
void Risposte(ShellHarness& h, const Download& d) {
    h.http().on(HttpMethod::Post, "/rua/session/loginNubio", HttpResponse::answer(200, kLoginOk));
    h.http().on(HttpMethod::Get, "/rua/user/7", d.studenti);
    h.http().on(HttpMethod::Get, "/rua/classe/7", d.classi);
}

// The two records differ in form as well as content: gender is a boolean in one and the text
// "True" in the other, birthDate is a date or null, and Class_Users has one entry or none. The
// conversion has to take both forms.
constexpr const char* kStudenti =
    R"({"apps":[{"id":11,"firstName":"Luca","lastName":"Bianchi","gender":false,"birthDate":"2015-03-04",)"
    R"("Class_Users":[{"class_id":5}]},{"id":12,"firstName":"Anna","lastName":"Verdi","gender":"True",)"
    R"("birthDate":null,"Class_Users":[]}]})";
// The class does not name its students. Their link comes from class_id 5 in the student records,
// which is why the students are downloaded first.
constexpr const char* kClassi =
    R"([{"id":5,"scuola":"Manzoni","anno":"III","sezione":"B","ordinamento":"Primaria"}])";

TEST(Downloads, TheStoredIdIsOneEncodedSegmentAndTheHeadersComeInTheirOrder) {
    // A teacher id the back end might send as text: blanks, a slash and a question mark stay inside the one
    // segment instead of changing the path.
    ShellHarness h(OpzioniAccesso());
    h.http().on(
        HttpMethod::Post, "/rua/session/loginNubio",
        HttpResponse::answer(
            200,
            R"({"token":"t0k","op":{"firstName":"Maria","lastName":"Rossi","mail":"m@r.it","id":"7 a/b?c"}})"));
    // In the path the blank becomes %20, the slash %2F and the question mark %3F. Left as it is,
    // the question mark would start a query and cut the id short.
    h.http().on(HttpMethod::Get, "/rua/user/7%20a%2Fb%3Fc", HttpResponse::answer(200, kStudenti));
    h.http().on(HttpMethod::Get, "/rua/classe/7%20a%2Fb%3Fc", HttpResponse::answer(200, kClassi));
    Accedi(h, "m@r.it", "pw");
    ASSERT_TRUE(h.wait_for_scene("Interfaccia"));
    std::vector<std::string> scaricamenti;
    for (const HttpRequest& r : h.http().requests()) {
        if (r.method != HttpMethod::Get)
            continue;
        // Cutting at "/rua/" drops the host, so the comparison does not depend on the configured
        // back-end address.
        scaricamenti.push_back(r.url.substr(r.url.find("/rua/")));
        // This has to be an ASSERT: the lines below index two headers and would read out of range
        // if one were missing.
        ASSERT_EQ(r.headers.size(), 2u) << r.url;
        EXPECT_EQ(r.headers[0].name, "authorization");
        // The value is the token, the word "user" and the id joined without separators: "t0k" +
        // "user" + "7 a/b?c". Here the id stays raw, unlike in the path.
        EXPECT_EQ(r.headers[0].value, "t0kuser7 a/b?c");
        EXPECT_EQ(r.headers[1].name, "x-app-rua");
        EXPECT_EQ(r.headers[1].value, "");
        EXPECT_FALSE(r.body) << "a download has no body";
    }
    EXPECT_EQ(scaricamenti,
              (std::vector<std::string>{"/rua/user/7%20a%2Fb%3Fc", "/rua/classe/7%20a%2Fb%3Fc"}));
}

// In the class rows the students have already arrived in good form, so these rows show that a late
// failure also undoes what the earlier steps stored. A 200 without the expected shape counts as a
// failure just like an error status.
TEST(Downloads, AFailedOrUnreadableDownloadClearsTheSessionAndSaysSo) {
    struct Caso {
        const char* nome;
        Download d;
        // The line expected in the log. The toast is the same for both downloads, so only the log
        // tells which one failed.
        const char* riga;
    };
    const Caso casi[] = {
        {"students 500",
         {HttpResponse::answer(500, "rotto"), HttpResponse::answer(200, kClassi)},
         "Errore scarica studenti"},
        {"students without apps",
         {HttpResponse::answer(200, R"({"users":[]})"), HttpResponse::answer(200, kClassi)},
         "Errore scarica studenti"},
        {"students no answer",
         {HttpResponse::fail(HttpFailure::Timeout, "timeout"), HttpResponse::answer(200, kClassi)},
         "Errore scarica studenti"},
        {"classes 401",
         {HttpResponse::answer(200, kStudenti), HttpResponse::answer(401, "Unauthorized")},
         "Errore scarica classi"},
        {"classes not an array",
         {HttpResponse::answer(200, kStudenti), HttpResponse::answer(200, "{}")},
         "Errore scarica classi"},
    };
    for (const Caso& c : casi) {
        ShellHarness h(OpzioniAccesso());
        Risposte(h, c.d);
        Accedi(h, kDemoEmail, "segreta", true);
        EXPECT_EQ(h.wait_for_toast(), kTestoDownloadFallito) << c.nome;
        // Two seconds give a delayed scene change time to happen, so the scene check below is not
        // merely too early.
        h.advance(2.0);
        EXPECT_EQ(h.scene(), "Accesso") << c.nome;
        EXPECT_FALSE(h.visible("caricamento")) << c.nome;
        EXPECT_EQ(h.plain_key_count(), 0u) << c.nome << ": no listaStudenti left either";
        EXPECT_EQ(h.secret_count(), 0u) << c.nome << ": token and remembered password gone";
        EXPECT_NE(h.log_text().find(c.riga), std::string::npos) << c.nome;
        EXPECT_TRUE(h.interactable("buttonAccedi")) << c.nome << ": the teacher can try again";
    }
}

TEST(Downloads, ASecondLoginAfterAFailedClassDownloadStoresEachRecordOnce) {
    ShellHarness h(OpzioniAccesso());
    int tentativi = 0;
    // The handler answers by URL, and whatever is neither the login nor the students is taken for
    // the class download. The counter therefore moves only on class requests: the first gets a
    // 500, the second the real list.
    h.http().set_handler([&](const HttpRequest& r) {
        if (r.url.find("loginNubio") != std::string::npos)
            return HttpResponse::answer(200, kLoginOk);
        if (r.url.find("/rua/user/7") != std::string::npos)
            return HttpResponse::answer(200, kStudenti);
        return ++tentativi == 1 ? HttpResponse::answer(500, "") : HttpResponse::answer(200, kClassi);
    });
    Accedi(h, kDemoEmail, "segreta");
    EXPECT_EQ(h.wait_for_toast(), kTestoDownloadFallito);
    // Nothing is typed again, so this second login relies on the fields having kept their text
    // after the failure.
    h.tap("buttonAccedi");
    // The main scene opens after the background clip; the clip and the wait are the only things left.
    EXPECT_TRUE(h.visible("caricamento"));
    // try_find comes first because the clip's object may not exist yet, and visible would then be
    // asked about a missing object.
    h.wait_for([&] { return h.try_find("CaricamentoSfondo") && h.visible("CaricamentoSfondo"); }, "the clip");
    const auto studenti = ListaStudentiFromStored(h.setting_text(kChiaveListaStudenti).value_or(""));
    const auto classi = ListaClassiFromStored(h.setting_text(kChiaveListaClassi).value_or(""));
    // Had the first attempt's students been kept and the second's appended, there would be four
    // here.
    ASSERT_EQ(studenti.size(), 2u);
    // The second student is Anna: her gender text "True" is stored as 2, and her null birth date
    // as an empty text.
    EXPECT_EQ(studenti[1].Sesso, 2);
    EXPECT_EQ(studenti[1].Data_n, "");
    ASSERT_EQ(classi.size(), 1u);
    // Only Luca, id 11, has class_id 5. Anna's Class_Users is empty, so she must not appear, and
    // the numeric id is kept as text.
    EXPECT_EQ(classi[0].ListaIdUtenti, std::vector<std::string>{"11"});
    EXPECT_EQ(h.setting_text(kChiaveToken), "t0kuser7");
    EXPECT_EQ(h.setting_int(kChiaveLoading), 1);
    EXPECT_FALSE(h.visible("caricamento"));
    EXPECT_FALSE(h.interactable("buttonAccedi")) << "the screen takes no input while the clip plays";
    h.wait_for_scene("Interfaccia");
}

TEST(Downloads, TheClipsButtonOpensTheMakersSiteAfterAShortWait) {
    ShellHarness h(OpzioniAccesso());
    Risposte(h, {HttpResponse::answer(200, kStudenti), HttpResponse::answer(200, kClassi)});
    Accedi(h, kDemoEmail, "segreta");
    h.wait_for([&] { return h.try_find("CaricamentoSfondo") && h.visible("CaricamentoSfondo"); }, "the clip");
    h.frames(3);
    h.tap("CaricamentoSfondo/buttonSito");
    // The tap alone must open nothing. The link has to follow within the 0.06 s advanced below.
    EXPECT_TRUE(h.opened_links().empty());
    h.advance(0.06);
    EXPECT_EQ(h.opened_links(), std::vector<std::string>{h.config_value("maker_site_url")});
}

// The first two rows differ only by the blank at the end of the detail text: with it the account
// is reported as unknown, without it the reset just fails. The third row has the blank but a 500
// status and a body that is not JSON, and gets the general toast too.
TEST(Reset, FailedAnswersAndEncodedAddresses) {
    struct Caso {
        const char* email;
        HttpResponse risposta;
        std::string_view toast;
        // The expected path after the back-end address, or null where the row does not check it.
        // In the last row the apostrophe becomes %27, the plus %2B and the at sign %40.
        const char* percorso;
    };
    const Caso casi[] = {
        {"a@b.it", HttpResponse::answer(404, R"({"detail":"Studente Non Trovato "})"),
         kTestoAccountInesistente, "/rua/forgotten-password-zpw/a%40b.it"},
        {"a@b.it", HttpResponse::answer(404, R"({"detail":"Studente Non Trovato"})"), kTestoResetFallito,
         nullptr},
        {"a@b.it", HttpResponse::answer(500, "Studente Non Trovato "), kTestoResetFallito, nullptr},
        {"a@b.it", HttpResponse::fail(HttpFailure::Connect, "down"), kTestoResetFallito, nullptr},
        {"o'neil+1@b.it", HttpResponse::answer(500, "{}"), kTestoResetFallito,
         "/rua/forgotten-password-zpw/o%27neil%2B1%40b.it"},
    };
    for (const Caso& c : casi) {
        ShellHarness h(OpzioniAccesso());
        // The path is registered without the address and still answers whatever encoded address
        // follows it. A wrong encoding is therefore caught only by the URL comparison below.
        h.http().on(HttpMethod::Get, "/rua/forgotten-password-zpw/", c.risposta);
        h.tap("buttonPasswordDimenticata");
        h.type("emailRichiediReset", c.email);
        h.tap("buttonInviaReset");
        EXPECT_EQ(h.wait_for_toast(), c.toast) << c.risposta.body;
        h.frames(2);
        EXPECT_FALSE(h.visible("caricamento"));
        EXPECT_EQ(Campo(h, "emailRichiediReset"), c.email);
        ASSERT_EQ(h.http().requests().size(), 1u);
        const HttpRequest r = h.http().requests()[0];
        EXPECT_FALSE(r.header("authorization"));
        // The null has to be tested first, since adding a null character pointer to a string is
        // undefined.
        if (c.percorso) {
            EXPECT_EQ(r.url, h.config_value("backend_url") + c.percorso);
        }
    }
}

TEST(Reset, TheChecksRunBeforeTheRequest) {
    // The list needs one tuple type throughout. The literals decay to const char*, so the three
    // tuples agree. An empty address gets the invalid e-mail toast here, whereas the login form
    // has a separate one for it.
    for (auto [email, rete, toast] :
         {std::tuple{"non valida", true, kTestoEmailNonValida}, std::tuple{"", true, kTestoEmailNonValida},
          std::tuple{"a@b.it", false, kTestoErroreDiRete}}) {
        ShellHarness h(OpzioniAccesso());
        h.reachability().set_network(rete);
        h.tap("buttonPasswordDimenticata");
        h.set_field("emailRichiediReset", email);
        h.tap("buttonInviaReset");
        EXPECT_EQ(h.wait_for_toast(), toast) << email;
        EXPECT_TRUE(h.http().requests().empty());
    }
}

TEST(Keyboard, ReturnInTheLastFieldSendsTheFormAsItsButtonWould) {
    // The network is down: a login or a reset that reaches the probe says "Errore di rete".
    ShellHarness h(OpzioniAccesso());
    h.reachability().set_network(false);
    h.type("emailSignIn", "demo@nubio.local");
    h.tap("emailSignIn");
    h.press_key(Key::Return);
    h.advance(0.2);
    EXPECT_TRUE(h.toasts().empty()) << "Return in the e-mail field only ends its edit";
    h.tap("emailSignIn");
    h.press_key(Key::Tab);
    EXPECT_TRUE(h.find("passwordSignIn")->get<InputField>()->focused()) << "Tab goes on to the password";
    // The text goes to whichever field has the focus, not to a named one, so it reaches the
    // password only if Tab really moved the focus. The frame after it lets the field take the text
    // before Return is pressed.
    h.engine().input().push(InputEvent::typed("segreta"));
    h.frames(1);
    h.press_key(Key::Return);
    // The network toast proves that the form was sent with both fields filled: an empty password
    // would have stopped one check earlier with another toast.
    EXPECT_EQ(h.wait_for_toast(), kTestoErroreDiRete);

    h.tap("buttonPasswordDimenticata");
    h.advance(0.2);
    h.tap("emailRichiediReset");
    h.press_key(Key::Return);
    EXPECT_EQ(h.wait_for_toast(), kTestoEmailNonValida) << "the reset's only field sends it";
    EXPECT_TRUE(h.http().requests().empty());
}

TEST(Opening, SpeechFrameRateAndTheFirstCard) {
    ShellHarness h(OpzioniAccesso());
    EXPECT_EQ(h.speech_language(), "it-IT");
    EXPECT_EQ(h.speech_pitch(), 1.f);
    EXPECT_EQ(h.speech_rate(), 1.f);
    EXPECT_EQ(h.engine().target_frame_rate(), 60);
    EXPECT_TRUE(h.visible("paginaLogin"));
    EXPECT_FALSE(RicordaAttivo(h));
    h.advance(0.1);
    // The button of the card on show is switched off and the others stay on, so the button states
    // tell which card is current.
    EXPECT_FALSE(h.interactable("buttonScheda1"));
    EXPECT_TRUE(h.interactable("buttonScheda2"));
    EXPECT_EQ(h.find("imageScheda")->get<Image>()->sprite, SchedaPromoN(1).immagine);
}

TEST(Carousel, ATapOnCardThreeWhileCardOneHoldsSendsCardOneOutThenCardThreeIn) {
    ShellHarness h(OpzioniAccesso());
    // The clip sits on the parent of the card's image. Its time is the carousel's position: the
    // card holds at 1.5 s and is leaving from 3.25 s.
    Animation* clip = h.find("imageScheda")->parent()->get<Animation>();
    Image* punto3 = h.find("buttonScheda3")->child(0)->get<Image>();
    h.advance(1.5);
    ASSERT_TRUE(clip->is_playing(GestoreAccesso::kClipScheda));
    h.tap("buttonScheda3");
    EXPECT_LT(clip->time(GestoreAccesso::kClipScheda), 3.0) << "still holding right after the tap";
    h.advance(0.05);
    // Normal play would have reached only about 1.55 s by now, so a time of 3.25 or more means the
    // clip was moved forward. The text below is still card 1's, because the content changes only
    // after the exit.
    EXPECT_GE(clip->time(GestoreAccesso::kClipScheda), 3.25) << "card 1 jumped to its exit";
    EXPECT_EQ(h.find("textScheda")->get<Text>()->text, SchedaPromoN(1).testo);
    h.advance(0.25);
    EXPECT_EQ(h.find("textScheda")->get<Text>()->text, SchedaPromoN(3).testo);
    EXPECT_EQ(h.find("imageScheda")->get<Image>()->sprite, SchedaPromoN(3).immagine);
    // The clip starts again from its beginning for the new card, about 0.3 s after the tap.
    EXPECT_LT(clip->time(GestoreAccesso::kClipScheda), 0.25) << "card 3 enters";
    EXPECT_FALSE(h.interactable("buttonScheda3"));
    EXPECT_TRUE(h.interactable("buttonScheda1"));
    // The dot of the current card is tinted and the others keep full green. 0.9254902 is 236/255,
    // so it is compared with a tolerance.
    EXPECT_NEAR(punto3->color.r, 0.9254902f, 1e-6);
    EXPECT_NEAR(punto3->color.g, 0.4f, 1e-6);
    EXPECT_EQ(h.find("buttonScheda1")->child(0)->get<Image>()->color.g, 1.f);
    // After card 3 the carousel goes on with card 1.
    h.advance(3.6);
    EXPECT_EQ(h.find("textScheda")->get<Text>()->text, SchedaPromoN(1).testo);
    EXPECT_FALSE(h.interactable("buttonScheda1"));
}

TEST(Pages, BackStepsWalkTheSignUpAndTheResetPages) {
    ShellHarness h(OpzioniAccesso());
    // The forward steps need no wait between taps, unlike the back steps below, which change the
    // page only after a short delay.
    h.tap("buttonRegistrati");
    h.tap("buttonAvantiRegistrazione0");
    h.tap("buttonAvantiRegistrazione1");
    ASSERT_TRUE(h.visible("stepRegistrazione2"));
    // The pages are listed in the order in which going back reaches them. The third step leaves
    // the sign-up altogether, so its container must be hidden afterwards.
    for (const char* atteso : {"stepRegistrazione1", "stepRegistrazione0", "paginaLogin"}) {
        h.tap("buttonIndietroRegistrazione");
        EXPECT_FALSE(h.visible(atteso)) << "after 0.05 s only";
        h.advance(0.06);
        EXPECT_TRUE(h.visible(atteso));
    }
    EXPECT_FALSE(h.visible("registrazione"));
    h.tap("buttonPasswordDimenticata");
    h.tap("buttonIndietroRichiediReset");
    h.advance(0.06);
    EXPECT_TRUE(h.visible("paginaLogin"));
    EXPECT_FALSE(h.visible("contenitoreReset"));
}

TEST(Pages, EscapeClosesOnlyAnOpenContactPopup) {
    ShellHarness h(OpzioniAccesso());
    h.tap("buttonRegistrati");
    h.press_escape();
    h.advance(0.1);
    EXPECT_TRUE(h.visible("stepRegistrazione0")) << "Escape with the popup closed does nothing";
    h.tap("buttonApriContattaci");
    h.advance(0.06);
    ASSERT_TRUE(h.visible("popUpContattaci"));
    // While the popup is open the dimmed background takes the presses, which keeps them from the
    // page behind. It has to let go on closing, or that page would stay blocked.
    EXPECT_TRUE(h.find("ScurisciSfondo")->get<Graphic>()->raycast_target);
    h.press_escape();
    h.advance(0.06);
    EXPECT_FALSE(h.visible("popUpContattaci"));
    EXPECT_FALSE(h.find("ScurisciSfondo")->get<Graphic>()->raycast_target);
    EXPECT_TRUE(h.visible("stepRegistrazione0"));
    h.tap("buttonApriContattaci");
    h.advance(0.06);
    h.tap("popUpContattaci/Chiudi");
    h.advance(0.06);
    EXPECT_FALSE(h.visible("popUpContattaci"));
}

TEST(Pages, TheEyeUnmasksAndMasksAgain) {
    ShellHarness h(OpzioniAccesso());
    h.type("passwordSignIn", "abc");
    InputField* f = h.find("passwordSignIn")->get<InputField>();
    // The mask lives only in the text component that is drawn. The field's own text stays "abc"
    // throughout, which is what the last check confirms.
    Text* mostrato = f->text_component->get<Text>();
    EXPECT_EQ(mostrato->text, "***");
    h.tap("occhioPasswordSignIn");
    EXPECT_EQ(mostrato->text, "abc");
    EXPECT_EQ(h.find("occhioPasswordSignIn")->get<Image>()->sprite, "Immagini/Interfaccia/Visualizza2");
    h.tap("occhioPasswordSignIn");
    EXPECT_EQ(mostrato->text, "***");
    EXPECT_EQ(h.find("occhioPasswordSignIn")->get<Image>()->sprite, "Immagini/Interfaccia/Visualizza1");
    EXPECT_EQ(f->text(), "abc");
}

TEST(Links, PdfAndContactMail) {
    ShellOptions o = OpzioniAccesso();
    // The settings go into the options before the harness is built, because the screen is already
    // running once the constructor returns.
    o.config = {"contact_mail = scrivi@nubio.local", "edu_host = https://edu.nubio.local"};
    ShellHarness h(o);
    h.tap("buttonApriDPA");
    h.tap("buttonApriContattaci");
    // The mail button is inside the popup, which opens only after its short delay.
    h.advance(0.06);
    h.tap("buttonScriviEmail");
    EXPECT_EQ(h.opened_links(),
              (std::vector<std::string>{"https://edu.nubio.local/Nubio/DPA.pdf",
                                        "mailto:scrivi@nubio.local?subject=Messaggio%20da%20Nubio"}));
}

// A desktop without a program for an address ("xdg-open: no method available") must not fail in silence:
// the teacher reads the address in a toast and can open it by hand.
TEST(Links, ALinkTheDesktopCannotOpenShowsItsAddress) {
    ShellOptions o = OpzioniAccesso();
    o.config = {"contact_mail = scrivi@nubio.local", "edu_host = https://edu.nubio.local"};
    ShellHarness h(o);
    h.refuse_links("xdg-open: no method available");
    h.tap("buttonApriDPA");
    h.advance(0.2);
    EXPECT_EQ(h.toasts(),
              std::vector<std::string>{
                  "Impossibile aprire il collegamento. Indirizzo: https://edu.nubio.local/Nubio/DPA.pdf"});
    h.tap("buttonApriContattaci");
    h.advance(0.06);
    h.tap("buttonScriviEmail");
    h.advance(0.2);
    // The toast gives the bare address, without the mailto scheme or the subject, so that it can
    // be copied into any mail program.
    EXPECT_EQ(h.last_toast(), "Impossibile aprire la posta. Scrivi a: scrivi@nubio.local");
    // A refused link is still recorded, so two entries mean one attempt for each tap and no silent
    // retry.
    EXPECT_EQ(h.opened_links().size(), 2u);
}

TEST(Ios, TheVariantHasNoCarouselAndLogsInTheSameWay) {
    ShellOptions o = OpzioniAccesso();
    o.config = {"access_variant = ios"};
    ShellHarness h(o);
    Object* gestore = h.find("GestoreAccesso");
    // The object keeps the common name and only its component differs, so lookups by name work for
    // both variants.
    EXPECT_NE(gestore->get<GestoreAccessoIOS>(), nullptr);
    for (const char* nome : {"buttonScheda1", "buttonScheda2", "buttonScheda3", "imageScheda", "textScheda"})
        EXPECT_EQ(h.try_find(nome), nullptr) << nome;
    EXPECT_EQ(h.speech_language(), "it-IT");
    // Four seconds outlast a card's stay in the other variant. A carousel still running here would
    // have to work on objects that do not exist.
    h.advance(4.0);
    Risposte(h, {HttpResponse::answer(200, kStudenti), HttpResponse::answer(200, kClassi)});
    Accedi(h, kDemoEmail, "segreta");
    EXPECT_TRUE(h.wait_for_scene("Interfaccia"));
    EXPECT_EQ(h.setting_text(kChiaveToken), "t0kuser7");
}

TEST(EmailIsValid, ThePatternMustCoverTheWholeText) {
    struct Caso {
        const char* email;
        bool valida;
    };
    for (const Caso& c :
         {Caso{"maria.rossi@scuola.it", true}, Caso{"o'neil+tag@mail.example.org", true},
          Caso{"nome_cognome@sub-dominio.it", true}, Caso{"élève@école.fr", true},
          Caso{"用户@例子.中国", true}, Caso{"a@b.c", true}, Caso{"a@b.it a@b.it", false},
          Caso{"a@b.ita@b.it", false}, Caso{" a@b.it", false}, Caso{"a@b.it ", false}, Caso{"   ", false},
          Caso{"", false}, Caso{"maria@scuola", false}, Caso{"maria..rossi@scuola.it", false},
          Caso{".maria@scuola.it", false}, Caso{"maria@scuola..it", false}, Caso{"maria@@scuola.it", false},
          Caso{"mar ia@scuola.it", false}, Caso{"maria@scuola.it;", false}}) {
        EXPECT_EQ(GestoreAccesso::EmailIsValid(c.email), c.valida) << c.email;
    }
}

} // namespace
} // namespace nubio::testing
