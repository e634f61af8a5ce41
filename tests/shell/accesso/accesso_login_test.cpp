// The login road against the real local back end: stored values, failures, remembered credentials across
// restarts, password reset, logout and the log.
#include "accesso_fixture.h"

#include "backend/local_backend.h"
#include "engine/ui/text.h"
#include "shell/accesso/gestore_accesso.h"
#include "shell/model/classe.h"
#include "shell/model/studente.h"
#include "shell/sessione/chiavi_sessione.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace nubio::testing {
namespace {

ShellOptions Locale() {
    return OpzioniAccesso(ShellOptions::Servizi::Locale);
}

TEST(LoginLocale, AGoodLoginStoresEveryValueInOrderThenOpensTheMainScene) {
    // Declared before the harness so that it is destroyed after it: while the harness runs, the
    // services point into this object.
    RegistroScritture registro;
    ShellOptions o = Locale();
    // The hook installs the recorder during the harness's set-up, so no write of the login can
    // come before it.
    o.setup = [&registro](Engine&) { registro.Installa(); };
    ShellHarness h(o);
    const std::string luca = h.add_student("Luca", "Bianchi", false, "2015-03-04");
    const std::string anna = h.add_student("Anna", "Verdi", true, "2016-11-20");
    // Sara has no birth date and is left out of the class below, to cover a student without a
    // class.
    const std::string sola = h.add_student("Sara", "Neri", true, "");
    const std::string classe = h.add_class("Manzoni", "III", "Primaria", "B", {luca, anna});

    Accedi(h, kDemoEmail, kDemoPassword);
    ASSERT_TRUE(h.wait_for_scene("Interfaccia"));

    const std::string id = std::to_string(h.demo_id());
    const std::optional<std::string> token = h.setting_text(kChiaveToken);
    ASSERT_TRUE(token);
    const std::string suffisso = "user" + id;
    // Guards the subtraction in the next check: with a shorter token the unsigned difference would
    // wrap to a huge position.
    ASSERT_GT(token->size(), suffisso.size());
    EXPECT_EQ(token->substr(token->size() - suffisso.size()), suffisso);
    EXPECT_FALSE(h.secret(kChiavePasswordUtente)) << "the toggle was off";

    // The writes of the login and the downloads, before the main screen takes over.
    std::vector<std::string> attese = {"int Loading=1",
                                       "text nomeUtente=" + std::string(kDemoNome),
                                       "text cognomeUtente=" + std::string(kDemoCognome),
                                       "text emailUtente=" + std::string(kDemoEmail),
                                       "delete-secret passwordUtente",
                                       "text idUtente=" + id,
                                       "text token=" + *token};
    // The two extra entries are the student and class lists checked after the loop; stopping here
    // keeps every index below in range.
    ASSERT_GE(registro.righe.size(), attese.size() + 2);
    for (std::size_t i = 0; i < attese.size(); ++i)
        EXPECT_EQ(registro.righe[i], attese[i]) << "write " << i;
    // rfind with position 0 can match only at the start, so this is a prefix test; the stored list
    // itself is checked further down.
    EXPECT_EQ(registro.righe[attese.size()].rfind("text listaStudenti=", 0), 0u);
    EXPECT_EQ(registro.righe[attese.size() + 1].rfind("text listaClassi=", 0), 0u);

    const std::vector<Studente> studenti =
        ListaStudentiFromStored(h.setting_text(kChiaveListaStudenti).value_or(""));
    ASSERT_EQ(studenti.size(), 3u);
    EXPECT_EQ(studenti[0].Id, luca);
    // The back end's 2015-03-04 is stored day first, and the false and true given to add_student
    // come back as Sesso 1 and 2.
    EXPECT_EQ(studenti[0].Data_n, "04/03/2015");
    EXPECT_EQ(studenti[0].Sesso, 1);
    EXPECT_EQ(studenti[1].Sesso, 2);
    EXPECT_EQ(studenti[0].IdClasse.value_or(""), classe);
    EXPECT_EQ(studenti[2].Id, sola);
    EXPECT_FALSE(studenti[2].HaClasse());
    const std::vector<Classe> classi = ListaClassiFromStored(h.setting_text(kChiaveListaClassi).value_or(""));
    ASSERT_EQ(classi.size(), 1u);
    EXPECT_EQ(classi[0].Id, classe);
    EXPECT_EQ(classi[0].Scuola, "Manzoni");
    // The class lists its students in the order they were given to add_class.
    EXPECT_EQ(classi[0].ListaIdUtenti, (std::vector<std::string>{luca, anna}));
}

TEST(LoginLocale, TheLogOfAWholeLoginHoldsNeitherTheTokenNorThePassword) {
    ShellHarness h(Locale());
    // With the toggle on, the password is also saved as a secret, so the log is checked over that
    // step too.
    Accedi(h, kDemoEmail, kDemoPassword, true);
    ASSERT_TRUE(h.wait_for_scene("Interfaccia"));
    const std::string token = h.setting_text(kChiaveToken).value_or("");
    ASSERT_GT(token.size(), 10u);
    // Keeps the part of the token before its "user" and id ending. Without that ending rfind gives
    // npos and substr returns the whole token, so the check still holds.
    const std::string parteToken = token.substr(0, token.rfind("user"));
    const std::string log = h.log_text();
    // The two requests must be in the log first; otherwise an empty log would pass the checks for
    // absent text.
    EXPECT_NE(log.find("POST /rua/session/loginNubio"), std::string::npos) << log;
    EXPECT_NE(log.find("GET /rua/classe/"), std::string::npos) << log;
    EXPECT_EQ(log.find(parteToken), std::string::npos) << log;
    EXPECT_EQ(log.find(kDemoPassword), std::string::npos) << log;
}

TEST(LoginLocale, RefusedLoginsShowTheirReasonAndStoreNothing) {
    struct Caso {
        const char* email;
        const char* password;
        std::string_view toast;
    };
    // Each case gets its own harness, so a toast or a stored value from the first cannot satisfy
    // the second.
    for (const Caso& c : {Caso{kDemoEmail, "sbagliata", kTestoPasswordErrata},
                          Caso{"nessuno@nubio.local", "qualsiasi", kTestoAccountInesistente}}) {
        ShellHarness h(Locale());
        // The toggle is on, so a password saved before the back end's answer would show up in the
        // secret count.
        Accedi(h, c.email, c.password, true);
        EXPECT_EQ(h.wait_for_toast(), c.toast) << c.email;
        h.frames(2);
        EXPECT_EQ(h.scene(), "Accesso");
        EXPECT_FALSE(h.visible("caricamento"));
        EXPECT_EQ(Campo(h, "passwordSignIn"), c.password) << "the fields stay as typed";
        EXPECT_EQ(h.plain_key_count(), 0u);
        EXPECT_EQ(h.secret_count(), 0u);
    }
}

TEST(LoginLocale, ABackEndThatIsDownGivesTheNetworkErrorAndSendsNothing) {
    ShellHarness h(Locale());
    // The stop comes after the harness has opened the screen, so only the login meets the dead
    // back end.
    h.backend().stop();
    Accedi(h, kDemoEmail, kDemoPassword);
    EXPECT_EQ(h.wait_for_toast(), kTestoErroreDiRete);
    EXPECT_EQ(h.log_text().find("loginNubio"), std::string::npos);
    EXPECT_EQ(h.plain_key_count(), 0u);
}

TEST(LoginLocale, TheRememberToggleDecidesWhatTheNextStartPreFills) {
    TempFolder dati;
    // One back end and one data folder serve all three harnesses, so whatever carries over between
    // them was stored and not held in memory. Both are declared first and so outlive the harnesses
    // that use them.
    backend::LocalBackend be;
    ASSERT_TRUE(be.start());
    ASSERT_GE(be.add_teacher(kDemoEmail, kDemoNome, kDemoCognome, kDemoPassword), 0);
    ShellOptions o = Locale();
    o.backend = &be;
    o.cartella_dati = dati.path();
    {
        // Each block ends its harness before the next one opens the same folder, which is what
        // makes it a restart.
        ShellHarness h(o);
        EXPECT_FALSE(RicordaAttivo(h));
        Accedi(h, kDemoEmail, kDemoPassword, true);
        ASSERT_TRUE(h.wait_for_scene("Interfaccia"));
        EXPECT_EQ(h.secret(kChiavePasswordUtente), kDemoPassword);
    }
    {
        // A restart: the same folders, a new process.
        ShellHarness h(o);
        EXPECT_EQ(Campo(h, "emailSignIn"), kDemoEmail);
        EXPECT_EQ(Campo(h, "passwordSignIn"), kDemoPassword);
        EXPECT_TRUE(RicordaAttivo(h));
        // This must be checked before the tap below, which plays the same sound.
        EXPECT_FALSE(h.app().audio().has_played("Audio/Bottone")) << "the pre-fill plays no click";
        EXPECT_EQ(h.scene(), "Accesso") << "the screen never logs in by itself";
        h.tap("toggleMemorizzaCredenziali");
        EXPECT_TRUE(h.app().audio().has_played("Audio/Bottone"));
        // Taps the button directly because Accedi would empty and retype the fields; the login has
        // to work with the pre-filled values.
        h.tap("buttonAccedi");
        ASSERT_TRUE(h.wait_for_scene("Interfaccia"));
        EXPECT_FALSE(h.secret(kChiavePasswordUtente)) << "the toggle was switched off";
    }
    {
        // The second login ran with the toggle off and removed the saved password, so this start
        // finds nothing to fill in.
        ShellHarness h(o);
        EXPECT_EQ(Campo(h, "emailSignIn"), "") << "no e-mail without a remembered password";
        EXPECT_EQ(Campo(h, "passwordSignIn"), "");
        EXPECT_FALSE(RicordaAttivo(h));
    }
}

TEST(LoginLocale, LogoutClearsEverythingAndTheNextStartPreFillsNothing) {
    TempFolder dati;
    backend::LocalBackend be;
    ASSERT_TRUE(be.start());
    ASSERT_GE(be.add_teacher(kDemoEmail, kDemoNome, kDemoCognome, kDemoPassword), 0);
    ShellOptions o = Locale();
    o.backend = &be;
    o.cartella_dati = dati.path();
    {
        ShellHarness h(o);
        // Remembering the password gives logout a secret to delete besides the plain settings.
        Accedi(h, kDemoEmail, kDemoPassword, true);
        ASSERT_TRUE(h.wait_for_scene("Interfaccia"));
        // The main screen's splash and tile veil go first.
        h.advance(2.0);
        h.tap("infoProfilo");
        h.tap("popUpProfilo/LogOutButton");
        ASSERT_TRUE(h.wait_for_scene("Accesso"));
        // The counts cover every stored key, so a new session value that logout forgets would fail
        // here.
        EXPECT_EQ(h.plain_key_count(), 0u);
        EXPECT_EQ(h.secret_count(), 0u);
        EXPECT_EQ(Campo(h, "emailSignIn"), "");
        EXPECT_EQ(Campo(h, "passwordSignIn"), "");
        EXPECT_FALSE(RicordaAttivo(h));
    }
    // A fresh harness on the same folder shows that logout emptied the stored data and not just
    // the fields on screen.
    ShellHarness h(o);
    EXPECT_EQ(Campo(h, "emailSignIn"), "");
    EXPECT_EQ(Campo(h, "passwordSignIn"), "");
    EXPECT_FALSE(RicordaAttivo(h));
}

TEST(ResetLocale, AKnownEmailReachesTheDonePageAndAnUnknownOneGivesItsToast) {
    ShellHarness h(Locale());
    h.tap("buttonPasswordDimenticata");
    ASSERT_TRUE(h.visible("paginaRichiediReset"));
    EXPECT_FALSE(h.visible("paginaLogin"));

    h.type("emailRichiediReset", "nessuno@nubio.local");
    h.tap("buttonInviaReset");
    EXPECT_EQ(h.wait_for_toast(), kTestoAccountInesistente);
    // Lets the screen settle after the toast, so the checks see its final state: same page,
    // address kept, loading veil gone.
    h.frames(2);
    EXPECT_TRUE(h.visible("paginaRichiediReset"));
    EXPECT_EQ(Campo(h, "emailRichiediReset"), "nessuno@nubio.local") << "kept after a failure";
    EXPECT_FALSE(h.visible("caricamento"));

    // Replaces the unknown address still in the field, so the retry starts from the page as the
    // failure left it.
    h.set_field("emailRichiediReset", kDemoEmail);
    h.tap("buttonInviaReset");
    // The answer arrives some frames after the tap, so the test waits for the page instead of
    // checking at once.
    ASSERT_TRUE(h.wait_for([&] { return h.visible("paginaResetCompletato"); }, "the reset-done page"));
    EXPECT_FALSE(h.visible("paginaRichiediReset"));
    EXPECT_EQ(h.find("paginaResetCompletato")->child(0)->get<Text>()->text,
              std::string(kTestoResetInviato) + kDemoEmail);
    // Success empties the field, unlike the failure above.
    EXPECT_EQ(Campo(h, "emailRichiediReset"), "");
    EXPECT_FALSE(h.visible("caricamento"));
    // The one toast is that of the unknown address; a successful request reports through its page
    // alone.
    EXPECT_EQ(h.toasts().size(), 1u);
}

} // namespace
} // namespace nubio::testing
