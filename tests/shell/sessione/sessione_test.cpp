// The session conventions every screen relies on: requests built with the token stored at that moment,
// the status rules, the clearing of every stored value, the short logout, the probe step and the toast.
#include "app_test_support.h"

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/text.h"
#include "shell/platform/fake_http_client.h"
#include "shell/platform/log.h"
#include "shell/platform/reachability.h"
#include "shell/sessione/caricamento.h"
#include "shell/sessione/chiavi_sessione.h"
#include "shell/sessione/sessione.h"
#include "shell/sessione/stato_app.h"
#include "shell/sessione/toast.h"
#include "shell/sessione/verifica_connessione.h"

#include "backend/local_backend.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>

namespace nubio::testing {
namespace {

// A component that owns the sequences a test starts.
struct Ospite : Controller {};

ShellOptions ConStandIn() {
    ShellOptions o;
    o.scene_sostitutive = {"Prova", "Accesso"};
    o.prima_scena = "Prova";
    return o;
}

// Runs one frame after adding the component, so that tests start their sequences on an object the
// engine has already stepped. The engine's object holds the component; callers only borrow the
// pointer.
Ospite* AggiungiOspite(ShellHarness& h) {
    Object* o = h.engine().create_object("Ospite");
    auto* c = o->add<Ospite>();
    h.frames(1);
    return c;
}

// Keeps the headers in sending order, so comparing the result with a full list also catches an
// extra, missing or moved header.
std::vector<std::string> Nomi(const HttpRequest& r) {
    std::vector<std::string> out;
    for (const auto& h : r.headers)
        out.push_back(h.name + "=" + h.value);
    return out;
}

TEST(RichiesteSessione, EveryFamilyReadsTheTokenStoredWhenItIsBuilt) {
    ShellHarness h(ConStandIn());
    h.set_setting_text(kChiaveToken, "primo");
    HttpRequest prima = Sessione::RichiestaAutenticata(HttpMethod::Get, "/rua/user/7");
    // The token changes between two builds of the same kind of request. The first must keep
    // "primo" and the later ones must carry the new value, which shows that the token is read at
    // build time and not cached. Its quote and backslash serve the body check further down.
    h.set_setting_text(kChiaveToken, "abc\"d\\user7");
    HttpRequest dopo = Sessione::RichiestaAutenticata(HttpMethod::Patch, "/rua/user/7", std::string("{}"));
    HttpRequest lista = Sessione::RichiestaListaSalvata(HttpMethod::Get, "/rua-mobile/liste/3");
    HttpRequest logout = Sessione::RichiestaLogout();

    EXPECT_EQ(Nomi(prima), (std::vector<std::string>{"x-app-rua=", "authorization=primo"}));
    // Content-Type appears only on the request that has a body; the GET above goes without it.
    EXPECT_EQ(Nomi(dopo), (std::vector<std::string>{"Content-Type=application/json",
                                                    "x-app-rua=", "authorization=abc\"d\\user7"}));
    // Saved-list requests put "Bearer " before the token, unlike the plain value that
    // RichiestaAutenticata sends.
    EXPECT_EQ(lista.header("authorization").value_or(""), "Bearer abc\"d\\user7");
    EXPECT_EQ(logout.url, h.config_value("backend_url") + "/rua/session/logout");
    // Logout passes the token in its body, so the header must be absent.
    EXPECT_FALSE(logout.header("authorization").has_value());
    // The token holds JSON-special characters: the body must still be one well-formed member.
    auto corpo = nlohmann::json::parse(logout.body.value_or(""), nullptr, false);
    ASSERT_TRUE(corpo.is_object()) << logout.body.value_or("");
    EXPECT_EQ(corpo.dump(), R"({"token":"abc\"d\\user7"})");
}

TEST(RichiesteSessione, ResetAndLoginCarryNoAuthorizationEvenWithASession) {
    ShellHarness h(ConStandIn());
    // A token is stored on purpose: without one, a missing header would prove nothing.
    h.set_setting_text(kChiaveToken, "tok");
    for (const HttpRequest& r :
         {Sessione::RichiestaLogin("a@b.it", "x"), Sessione::RichiestaReset("a+b'c@d.it")})
        EXPECT_FALSE(r.header("authorization").has_value()) << r.url;
    // The address becomes part of the path, so its special characters must be percent-encoded: "+"
    // to %2B, the apostrophe to %27 and "@" to %40, while the dots stay as they are.
    EXPECT_NE(Sessione::RichiestaReset("a+b'c@d.it").url.find("/rua/forgotten-password-zpw/a%2Bb%27c%40d.it"),
              std::string::npos);
}

TEST(EsitoModifica, OnlyA401WithAnAnswerEndsTheSession) {
    struct Caso {
        HttpResponse risposta;
        EsitoRegistro atteso;
    };
    // The values sit at the edges of the success range: 299 is still a success and 300 already a
    // failure. Time-outs and refused connections count as failures, so losing the network doesn't
    // log the user out.
    const std::vector<Caso> casi = {
        {HttpResponse::answer(200), EsitoRegistro::Successo},
        {HttpResponse::answer(201), EsitoRegistro::Successo},
        {HttpResponse::answer(299), EsitoRegistro::Successo},
        {HttpResponse::answer(300), EsitoRegistro::Fallimento},
        {HttpResponse::answer(401, "Unauthorized"), EsitoRegistro::SessioneScaduta},
        {HttpResponse::answer(403), EsitoRegistro::Fallimento},
        {HttpResponse::answer(500), EsitoRegistro::Fallimento},
        {HttpResponse::fail(HttpFailure::Timeout, "time-out"), EsitoRegistro::Fallimento},
        {HttpResponse::fail(HttpFailure::Connect, "refused"), EsitoRegistro::Fallimento},
    };
    for (const auto& c : casi)
        EXPECT_EQ(Sessione::EsitoModifica(c.risposta), c.atteso)
            << c.risposta.status << " " << c.risposta.error;
    // Two success rules live side by side. A 302 passes the wider one, which goes up to 399, but
    // not Successo, so one can't replace the other without changing results.
    EXPECT_TRUE(Sessione::SuccessoSotto400(HttpResponse::answer(302)));
    EXPECT_FALSE(Sessione::Successo(HttpResponse::answer(302)));
}

// Every key of a session plus the protected secrets, as a login and an exercise leave them.
void RiempiSessione(ShellHarness& h) {
    // The values are spread over text settings, integer settings and the secret store, so that
    // clearing just one kind would leave something behind for the tests to find.
    h.set_setting_text(kChiaveToken, "tokuser1");
    h.set_setting_text(kChiaveIdUtente, "1");
    h.set_setting_text(kChiaveEmailUtente, "a@b.it");
    h.set_setting_text(kChiaveNomeUtente, "Anna");
    h.set_setting_text(kChiaveCognomeUtente, "Bi");
    h.set_setting_text(kChiaveListaStudenti, "[]");
    h.set_setting_text(kChiaveListaClassi, "[]");
    h.set_setting_int(kChiaveLoading, 1);
    h.set_setting_int(kChiaveIstruzioni, 1);
    h.save_secret(kChiavePasswordUtente, "segreta");
}

TEST(TerminaSessione, AnUnreachableBackEndStillClearsEverythingAndOpensAccesso) {
    ShellHarness h(ConStandIn());
    RiempiSessione(h);
    // This is static state that outlives a harness and belongs to no store, so the logout has to
    // reset it separately.
    StatoApp::idStudenteSelezionato = "s1";
    // No rule and no queued answer: the fake client reports a network failure.
    Sessione::TerminaSessione();
    // The scene is checked only after a frame has run, which gives the change to Accesso time to
    // take effect.
    h.frames(1);

    ASSERT_EQ(h.http().requests().size(), 1u);
    auto corpo = nlohmann::json::parse(h.http().last_request().body.value_or(""), nullptr, false);
    // The body still holds the token although the stores are empty by now, so the request has to
    // be built before the clearing. With the order reversed, logout would send no usable token.
    EXPECT_EQ(corpo.value("token", ""), "tokuser1");
    // Each key is looked up as text, as an integer and as a secret, because the list mixes all
    // three kinds.
    for (auto chiave : kChiaviSessione)
        EXPECT_FALSE(h.setting_text(chiave) || h.setting_int(chiave) || h.secret(chiave)) << chiave;
    // The totals go further than the loop above: they would also reveal a leftover under a key
    // that kChiaviSessione doesn't list.
    EXPECT_EQ(h.plain_key_count(), 0u);
    EXPECT_EQ(h.secret_count(), 0u);
    EXPECT_EQ(StatoApp::idStudenteSelezionato, "");
    EXPECT_EQ(h.scene(), "Accesso");
    EXPECT_EQ(h.log_text().find("tokuser1"), std::string::npos);
}

TEST(TerminaSessione, TheFileStoresOfTheRealSetUpAreEmptiedToo) {
    ShellOptions o = ConStandIn();
    // Repeats the logout with the local services, whose stores are files, so the clearing is
    // checked beyond the fakes used by default.
    o.servizi = ShellOptions::Servizi::Locale;
    ShellHarness h(o);
    RiempiSessione(h);
    Sessione::TerminaSessione();
    h.frames(1);
    for (auto chiave : kChiaviSessione)
        EXPECT_FALSE(h.setting_text(chiave) || h.setting_int(chiave) || h.secret(chiave)) << chiave;
    EXPECT_EQ(h.plain_key_count(), 0u);
    EXPECT_EQ(h.secret_count(), 0u);
    EXPECT_EQ(h.scene(), "Accesso");
}

TEST(VerificaConnessioneInternet, ResultFollowsTheNetworkReportThenTheProbe) {
    struct Caso {
        bool rete;
        bool sonda;
        bool atteso;
        int sonde;
    };
    // In the first case the probe would succeed, yet the result is false with 0 probes: a missing
    // network settles the matter without asking the server. With a network present, exactly one
    // probe runs and its answer decides.
    for (const Caso& c :
         {Caso{false, true, false, 0}, Caso{true, false, false, 1}, Caso{true, true, true, 1}}) {
        ShellHarness h(ConStandIn());
        h.reachability().set_network(c.rete);
        h.reachability().set_result(c.sonda);
        Ospite* ospite = AggiungiOspite(h);
        std::optional<bool> esito;
        ospite->start_sequence(VerificaConnessioneInternet([&](bool ok) { esito = ok; }));
        h.wait_for([&] { return esito.has_value(); }, "the probe");
        // An optional without a value is equal to neither true nor false, so this can't pass by
        // accident when no result came.
        EXPECT_EQ(esito, c.atteso) << c.rete << c.sonda;
        EXPECT_EQ(h.reachability().probes(), c.sonde);
    }
}

TEST(VerificaConnessioneInternet, TheMainScreenFormShowsTheIndicatorUntilTheResultIsHandled) {
    ShellHarness h(ConStandIn());
    Object* caricamento = CreaCaricamento(h.engine().scene_root());
    Ospite* ospite = AggiungiOspite(h);
    bool attivoNellaCallback = false;
    bool finito = false;
    ospite->start_sequence(VerificaConnessioneInternet(
        [&](bool) {
            // Sampled inside the callback, because the order matters: the indicator must still be
            // up while the screen handles the result and go down only after the callback returns.
            // Hiding it first would leave false here.
            attivoNellaCallback = caricamento->active_self();
            finito = true;
        },
        caricamento));
    h.wait_for([&] { return finito; }, "the probe");
    EXPECT_TRUE(attivoNellaCallback);
    EXPECT_FALSE(caricamento->active_self());
}

TEST(VerificaConnessioneInternet, ARealBackEndThatIsGoneYieldsFalse) {
    ShellOptions o = ConStandIn();
    o.servizi = ShellOptions::Servizi::Locale;
    ShellHarness h(o);
    // Stopping the server before the probe makes a real connection attempt fail. The callback must
    // still be called, with false, or the wait below would never be satisfied.
    h.backend().stop();
    Ospite* ospite = AggiungiOspite(h);
    std::optional<bool> esito;
    ospite->start_sequence(VerificaConnessioneInternet([&](bool ok) { esito = ok; }));
    h.wait_for([&] { return esito.has_value(); }, "the probe");
    EXPECT_EQ(esito, false);
}

TEST(Invia, TheLogNamesTheRequestButNeverItsTokenOrBody) {
    ShellHarness h(ConStandIn());
    h.set_setting_text(kChiaveToken, "segretissimo99user4");
    h.http().on(HttpMethod::Patch, "/rua/user/4", HttpResponse::answer(401, "Unauthorized"));
    Ospite* ospite = AggiungiOspite(h);
    HttpResponse risposta;
    bool finito = false;
    // This lambda captures by reference, and its coroutine reaches the captures through the
    // closure object. Giving it a name keeps the closure alive until the test ends; a temporary
    // would be gone before the first resume.
    auto compito = [&]() -> Task {
        co_await Sessione::Invia(
            Sessione::RichiestaAutenticata(HttpMethod::Patch, "/rua/user/4",
                                           std::string(R"({"password":"pw-del-corpo"})")),
            &risposta);
        finito = true;
    };
    ospite->start_sequence(compito());
    h.wait_for([&] { return finito; }, "the request");
    EXPECT_EQ(risposta.status, 401);
    const std::string log = h.log_text();
    // The log line must be useful without being revealing: method, path and status are expected,
    // while the two searches below make sure that neither the token nor the password in the body
    // turns up.
    EXPECT_NE(log.find("PATCH /rua/user/4: 401"), std::string::npos) << log;
    // Searches for the start of the token only, so a shortened token in the log would be caught
    // too.
    EXPECT_EQ(log.find("segretissimo99"), std::string::npos) << log;
    EXPECT_EQ(log.find("pw-del-corpo"), std::string::npos) << log;
}

TEST(Toast, ANewToastReplacesTheTextAndRestartsTheClipAndNeverCatchesTaps) {
    ShellHarness h(ConStandIn());
    Animation* toast = CreaToast(h.engine().scene_root());
    h.frames(1);
    Object* o = toast->object();
    Text* etichetta = o->child(0)->child(0)->get<Text>();
    MostraToast(toast, "Primo");
    // One second in, the first toast is fully faded in and its clip is well past the start, so a
    // restart can be told from a clip that simply goes on.
    h.advance(1.0);
    EXPECT_EQ(etichetta->text, "Primo");
    EXPECT_GT(o->get<OpacityGroup>()->alpha, 0.9f);
    const double lunghezza = toast->length(kClipToast);
    MostraToast(toast, "Secondo");
    EXPECT_EQ(etichetta->text, "Secondo");
    // The clip had reached about 1.0 s; a time close to 0 means that the second toast started it
    // again.
    EXPECT_LT(toast->time(kClipToast), 0.05);
    // Stops 0.2 s before the end of the restarted clip. Had the clip continued from the first
    // toast, it would be at about its length plus 0.8 s and already over.
    h.advance(lunghezza - 0.2);
    EXPECT_TRUE(toast->is_playing(kClipToast)) << "the second toast must run its whole clip";
    // Brings the time since the second toast to the clip's length plus 0.3 s, so the clip has
    // ended and the toast must have faded out.
    h.advance(0.5);
    EXPECT_FALSE(toast->is_playing(kClipToast));
    EXPECT_LT(o->get<OpacityGroup>()->alpha, 0.01f);
    EXPECT_FALSE(o->get<OpacityGroup>()->blocks_raycasts);
    // Both texts are recorded in order, even though the first was replaced before its clip had
    // finished.
    EXPECT_EQ(h.toasts(), (std::vector<std::string>{"Primo", "Secondo"}));
}

} // namespace
} // namespace nubio::testing
