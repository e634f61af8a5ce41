// The back-end request step: what each outcome shows, sends and leaves on screen, and a second press while
// one step runs.

#include "app_test_support.h"

#include "engine/engine.h"
#include "shell/platform/fake_http_client.h"
#include "shell/platform/reachability.h"
#include "shell/sessione/caricamento.h"
#include "shell/sessione/chiavi_sessione.h"
#include "shell/sessione/passo_richiesta.h"
#include "shell/sessione/sessione.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace nubio::testing {
namespace {

// Adds nothing to Controller; it is there so that a test has a component on which to start
// sequences and stop them.
struct Ospite : Controller {};

// A screen with a loading indicator, a toast that records its texts and one request step.
struct Schermo {
    // The toast callback captures this, and running sequences refer to passo and esiti, so a
    // Schermo must stay in place and outlive the steps it starts. The scene objects are held as
    // plain pointers obtained from the engine.
    explicit Schermo(ShellHarness& h) : h(h) {
        caricamento = CreaCaricamento(h.engine().scene_root());
        ospite = h.engine().create_object("Ospite")->add<Ospite>();
        passo.caricamento = caricamento;
        passo.mostraToast = [this](const std::string& t) { toast.push_back(t); };
        h.frames(1);
    }
    // Starts the whole step for a delete of student 7 and returns where its outcome lands.
    std::optional<EsitoRichiesta>* Avvia() {
        // The slot is added before the sequence starts, because the step may write to it frames
        // later. It stays empty until then, which is how the tests tell a running step from a
        // finished one.
        esiti.emplace_back();
        std::optional<EsitoRichiesta>* esito = &esiti.back();
        // The lambda captures nothing and takes what it needs as parameters. The closure is a
        // temporary that is gone after this statement, while the coroutine goes on; its parameters
        // are kept in the coroutine's own frame, so they remain usable after each suspension.
        ospite->start_sequence([](PassoRichiesta& p, std::optional<EsitoRichiesta>* e) -> Task {
            // The outcome is collected in a local and copied to the slot only once Esegui has
            // finished, so a sequence stopped halfway leaves the slot empty.
            EsitoRichiesta r = EsitoRichiesta::Fallimento;
            co_await p.Esegui(Sessione::RichiestaAutenticata(HttpMethod::Delete, "/rua/user/7"),
                              "Eliminazione studente fallita", nullptr, &r);
            *e = r;
        }(passo, esito));
        return esito;
    }
    ShellHarness& h;
    Object* caricamento = nullptr;
    Ospite* ospite = nullptr;
    PassoRichiesta passo;
    std::vector<std::string> toast;
    // A deque keeps its elements in place when it grows at the end. The pointer from a first Avvia
    // therefore stays valid after a second one, which a vector would not guarantee.
    std::deque<std::optional<EsitoRichiesta>> esiti;
};

ShellOptions ConStandIn() {
    ShellOptions o;
    o.scene_sostitutive = {"Prova", "Accesso"};
    o.prima_scena = "Prova";
    return o;
}

TEST(PassoRichiesta, EachOutcomeShowsItsToastSendsWhatItShouldAndHidesTheIndicatorUnlessItSucceeded) {
    // An empty risposta means that no answer is queued, which fits the unreachable case, where
    // richieste is 0. indicatoreDopo is the indicator's state when the step has ended but before
    // Fine is called.
    struct Caso {
        const char* nome;
        bool raggiungibile;
        std::optional<HttpResponse> risposta;
        EsitoRichiesta atteso;
        std::vector<std::string> toast;
        std::size_t richieste;
        bool indicatoreDopo;
    };
    // Only the 401 counts as an expired session. A 403, a 500 and a refused connection all give
    // the same failure and the caller's own text, while a success shows no toast and keeps the
    // indicator up for whatever the screen does next.
    const std::vector<Caso> casi = {
        {"unreachable", false, std::nullopt, EsitoRichiesta::Irraggiungibile, {"Errore di rete"}, 0, false},
        {"401",
         true,
         HttpResponse::answer(401, "Unauthorized"),
         EsitoRichiesta::SessioneScaduta,
         {"Sessione scaduta, Logout."},
         1,
         false},
        {"500",
         true,
         HttpResponse::answer(500, "boom"),
         EsitoRichiesta::Fallimento,
         {"Eliminazione studente fallita"},
         1,
         false},
        {"no answer",
         true,
         HttpResponse::fail(HttpFailure::Connect, "refused"),
         EsitoRichiesta::Fallimento,
         {"Eliminazione studente fallita"},
         1,
         false},
        {"403",
         true,
         HttpResponse::answer(403),
         EsitoRichiesta::Fallimento,
         {"Eliminazione studente fallita"},
         1,
         false},
        {"success", true, HttpResponse::answer(200, "{}"), EsitoRichiesta::Successo, {}, 1, true},
    };
    for (const Caso& c : casi) {
        // A fresh harness for each case starts the request count and the stored settings anew, so
        // the expected 0 or 1 requests belong to this case alone.
        ShellHarness h(ConStandIn());
        h.set_setting_text(kChiaveToken, "tokuser1");
        h.reachability().set_network(true);
        h.reachability().set_result(c.raggiungibile);
        if (c.risposta)
            h.http().queue(*c.risposta);
        Schermo s(h);
        auto* esito = s.Avvia();
        h.wait_for([&] { return esito->has_value(); }, c.nome);
        EXPECT_EQ(**esito, c.atteso) << c.nome;
        EXPECT_EQ(s.toast, c.toast) << c.nome;
        EXPECT_EQ(h.http().requests().size(), c.richieste) << c.nome;
        EXPECT_EQ(s.caricamento->active_self(), c.indicatoreDopo) << c.nome;
        EXPECT_FALSE(s.passo.InCorso()) << c.nome;
        // The token goes out as it is stored, with no prefix. The guard is needed because the
        // unreachable case has no last request to inspect.
        if (c.richieste == 1)
            EXPECT_EQ(h.http().last_request().header("authorization").value_or(""), "tokuser1") << c.nome;
        // After a success the indicator comes down only here. In the other cases it is already
        // hidden, and calling Fine again must leave it so.
        s.passo.Fine();
        EXPECT_FALSE(s.caricamento->active_self()) << c.nome;
    }
}

TEST(PassoRichiesta, TheIndicatorShowsFromTheProbeToTheAnswer) {
    ShellHarness h(ConStandIn());
    h.reachability().set_network(true);
    h.reachability().set_result(true);
    // Held requests stay pending until released, which gives the test a point in mid-step at which
    // to look at the indicator.
    h.http().hold(true);
    Schermo s(h);
    auto* esito = s.Avvia();
    h.wait_for([&] { return h.http().pending() == 1; }, "the request");
    EXPECT_TRUE(s.caricamento->active_self());
    EXPECT_TRUE(s.passo.InCorso());
    // The answer is queued first and the request released after it, so that the release finds this
    // answer waiting.
    h.http().queue(HttpResponse::answer(200, "{}"));
    h.http().release_pending();
    h.wait_for([&] { return esito->has_value(); }, "the answer");
    EXPECT_EQ(**esito, EsitoRichiesta::Successo);
}

TEST(PassoRichiesta, ASecondPressWhileOneRunsSendsNothingAndShowsNothing) {
    ShellHarness h(ConStandIn());
    h.reachability().set_network(true);
    h.reachability().set_result(true);
    h.http().hold(true);
    Schermo s(h);
    auto* primo = s.Avvia();
    h.wait_for([&] { return h.http().pending() == 1; }, "the first request");
    auto* secondo = s.Avvia();
    // The request of the first step is still held, so a second step that waited for it could not
    // end within these two frames. It has to return at once.
    h.frames(2);
    ASSERT_TRUE(secondo->has_value());
    EXPECT_EQ(**secondo, EsitoRichiesta::GiaInCorso);
    // The count is still that of the first step: the second press is turned away before it even
    // probes the connection.
    EXPECT_EQ(h.reachability().probes(), 1);
    EXPECT_TRUE(s.toast.empty());
    EXPECT_TRUE(s.caricamento->active_self()) << "the first step's indicator stays";

    h.http().queue(HttpResponse::answer(500));
    h.http().release_pending();
    h.wait_for([&] { return primo->has_value(); }, "the first answer");
    EXPECT_EQ(**primo, EsitoRichiesta::Fallimento);
    EXPECT_EQ(h.http().requests().size(), 1u);
    // Once the first has ended, a new press runs again.
    h.http().hold(false);
    // With holding switched off, this answer reaches the third step without a release.
    h.http().queue(HttpResponse::answer(200));
    auto* terzo = s.Avvia();
    h.wait_for([&] { return terzo->has_value(); }, "the third step");
    EXPECT_EQ(**terzo, EsitoRichiesta::Successo);
    // The count covers the whole test: one request from the first step, none from the refused
    // press and one from the third.
    EXPECT_EQ(h.http().requests().size(), 2u);
}

TEST(PassoRichiesta, AStepCutShortByItsScreenLeavesNothingRunning) {
    ShellHarness h(ConStandIn());
    h.reachability().set_network(true);
    h.reachability().set_result(true);
    h.http().hold(true);
    Schermo s(h);
    s.Avvia();
    h.wait_for([&] { return h.http().pending() == 1; }, "the request");
    // Stops the coroutine while it waits for its answer, so no code after that wait gets to run.
    s.ospite->stop_all_sequences();
    h.frames(1);
    // The running mark must be cleared even on this path; if it stayed set, later presses would
    // get GiaInCorso although nothing is running.
    EXPECT_FALSE(s.passo.InCorso());
    h.http().release_pending();
}

TEST(PassoRichiesta, AnUnusableSuccessIsRefusedWithTheFailureText) {
    ShellHarness h(ConStandIn());
    Schermo s(h);
    // Puts the screen by hand in the state a success leaves behind, with the indicator up. Rifiuta
    // must then do both things a failed step does: show the text and hide the indicator.
    MostraCaricamento(s.caricamento, true);
    s.passo.Rifiuta("Registrazione studente fallita");
    EXPECT_EQ(s.toast, (std::vector<std::string>{"Registrazione studente fallita"}));
    EXPECT_FALSE(s.caricamento->active_self());
}

} // namespace
} // namespace nubio::testing
