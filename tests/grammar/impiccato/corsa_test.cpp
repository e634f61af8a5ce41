// A hangman run on known words: the staged start, pre-filled letters and the part searched, repeated letters,
// lives (the last one and its pictures), hints across words and a hint that completes a word, the victory by
// the threshold, the reset; then the posting on scripted HTTP: the exact requests of a three-word run, a
// retried detail step, giving up, no student, Escape held off while posting, and the hidden exit.
#include "impiccato_fixture.h"

#include "engine/input.h"
#include "shell/esercizio/invio_risultati.h"
#include "shell/esercizio/risultati.h"

#include <algorithm>
#include <set>

namespace nubio::testing {
namespace {

// Plays whole runs on a given word list: a test opens the scene, sets the list and the fields it
// needs, starts the run, then presses keys or asks for hints and checks the screen, the game's own
// state, the recorded sounds or the HTTP requests. Timing is part of the play: a key tapped before
// input is on is ignored, so the waits between words must outlast the timed steps. The words are
// fixed but the letters a hint picks are not, so the tests read those back from the run.
const Color kArancione = Color::rgb255(255, 146, 3);
const Color kRosso = Color::rgb255(239, 83, 80);

// Compares red, green and blue only; alpha is left out. The tolerance of 0.001 absorbs float
// rounding yet still tells neighbouring 8-bit levels apart, since one level is 1/255, about 0.004.
bool Uguale(Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

class Corsa : public ImpiccatoTest {
  protected:
    // Presses every key of the current word still to be found, in the word's order.
    void Completa() {
        // The word is copied, so the loop keeps walking the same letters even if a press moves the
        // run on. It is read byte by byte, so this works for words whose letters take one byte
        // each.
        const std::string parola = G()->listaImpiccato[static_cast<std::size_t>(G()->indiceParolaAttuale)];
        std::set<char> fatte;
        for (char c : parola) {
            Object* t = Tasto(std::string(1, c));
            // The set makes a repeated letter one press: farfalla presses f, a, r and l. Premibile
            // skips keys that are already used up, such as a hinted letter, and is asked just
            // before each press because earlier presses can change the answer.
            if (fatte.insert(c).second && Premibile(t))
                Premi(std::string(1, c));
        }
    }
    // Waits for the steps between words (1.6 s) and a little more.
    void ProssimaParola() { h_->advance(1.8); }
    // Waits for the end of the last word's steps and the final animation (1.6 + 3.1 s).
    void FineCorsa() {
        // 5 s covers the 4.7 s of steps with a little to spare. The frames and the short wait
        // after it give the work that starts at the end of the run, such as one request following
        // another, time to finish before a test looks at it.
        h_->advance(5);
        h_->frames(3);
        h_->advance(0.2);
    }
    // Counts over the whole list of played clips, so a test looking for one new sound takes the
    // count before the action and expects one more after it.
    int Suonati(const std::string& clip) {
        const auto& p = h_->app().audio().played();
        return static_cast<int>(
            std::count_if(p.begin(), p.end(), [&](const auto& x) { return x.clip == clip; }));
    }
    // Returned by value, so a list kept by a test does not grow when later requests are made.
    std::vector<HttpRequest> Richieste() { return h_->http().requests(); }
    // A swipe of the adult along the top edge, from the left sixth to the right one.
    void Swipe() {
        // Each event is followed by one frame, so press, move and release are handled in separate
        // frames instead of all at once.
        auto premi = [this](InputEvent::Type tipo, float x) {
            InputEvent e(tipo);
            e.position = {x, 1000};
            h_->engine().input().push(e);
            h_->frames(1);
        };
        premi(InputEvent::Type::PointerDown, 150);
        premi(InputEvent::Type::PointerMove, 900);
        premi(InputEvent::Type::PointerUp, 1700);
    }
};

// The checks fall at 0.1 s, 3.35 s and 3.65 s after the start. At 3.35 s the keyboard is shown but
// a tap on it is ignored; at 3.65 s the same key counts.
TEST_F(Corsa, TheStagedStartTakesItsTimeBeforeTheFirstKeyCounts) {
    Apri();
    Lista({"sole"});
    h_->tap("iniziaButton");
    h_->advance(0.1);
    EXPECT_TRUE(h_->visible("scenaImpiccato"));
    EXPECT_FALSE(h_->visible("scenaFiltri"));
    EXPECT_TRUE(h_->visible("Pianeta"));
    EXPECT_FALSE(h_->visible("Tastiera")) << "the keyboard comes after 2 s";
    h_->advance(3.25);
    ASSERT_TRUE(h_->visible("Tastiera"));
    EXPECT_TRUE(h_->visible("UIParola"));
    h_->tap(Tasto("s")->path());
    // The current word's entry already exists before any key counts, as an empty string that the
    // presses are appended to.
    EXPECT_EQ(G()->tastiSceltiBody[0], "") << "input is still off";
    EXPECT_FALSE(h_->visible("UscitaImpiccato"));
    h_->advance(0.3);
    EXPECT_TRUE(h_->find("UscitaImpiccato")->active_self());
    Premi("s");
    EXPECT_EQ(G()->tastiSceltiBody[0], "s");
    EXPECT_EQ(Mostrata(), "S___");
    // No field was written here, so these are the starting values, 5 lives and 3 hints; the hit on
    // s costs neither.
    EXPECT_EQ(Vite(), "5");
    EXPECT_EQ(Aiuti(), "3");
    EXPECT_TRUE(h_->visible("UISuggerimenti"));
}

TEST_F(Corsa, PrefilledLettersAreShownInOrangeAndNotSearched) {
    struct Caso {
        int modo;
        const char* mostrata;
        const char* riempimento;
        const char* dopoA; // after the key "a", a hit
        const char* mancata;
    };
    // Mode 1 fills from the start of casa, mode 2 from its end. The fill is recorded in the order
    // it is made, so the end of casa gives AS, last letter first, while the screen shows SA.
    for (const Caso& c : {Caso{1, "CA__", "CA", "CA_A", "c"}, Caso{2, "__SA", "AS", "_ASA", "s"}}) {
        SCOPED_TRACE(c.modo);
        Apri();
        Lista({"casa"});
        Scegli("campoPrecompila", c.modo);
        h_->tap("contenitoreParole/0/Contatore/Più");
        Inizia();
        EXPECT_FALSE(h_->visible("UISuggerimenti")) << "no hints with pre-filled letters";
        EXPECT_EQ(Mostrata(), c.mostrata);
        EXPECT_EQ(G()->riempimentoBody[0], c.riempimento);
        // Pre-filled letters count as found from the start, so a four-letter word with two of them
        // needs only two more.
        EXPECT_EQ(G()->lettereTrovate, 2);
        // The first pre-filled place: 0 in CA__ and 2 in __SA.
        const int primo = c.modo == 1 ? 0 : 2;
        EXPECT_TRUE(Uguale(ColorePosto(primo), kArancione));
        Premi("a");
        EXPECT_EQ(Mostrata(), c.dopoA) << "only the A outside the pre-filled letters";
        EXPECT_EQ(G()->lettereTrovate, 3);
        // A letter found only among the pre-filled ones is a miss.
        Premi(c.mancata);
        EXPECT_EQ(Vite(), "4");
        EXPECT_EQ(G()->lettereErrateBody[0], c.mancata);
        EXPECT_TRUE(Uguale(Tasto(c.mancata)->get<Image>()->color, kRosso));
        EXPECT_FALSE(Premibile(Tasto(c.mancata)));
    }
}

// farfalla has eight letters but four different ones, and the found count goes up by places, not
// presses: a adds 3, f adds 2, r adds 1 and l adds 2. The word is won only when the count reaches
// 8.
TEST_F(Corsa, ARepeatedLetterShowsEveryPlaceAtOnce) {
    Apri();
    Lista({"farfalla"});
    Inizia();
    Premi("a");
    EXPECT_EQ(Mostrata(), "_A__A__A");
    EXPECT_EQ(G()->lettereTrovate, 3);
    Premi("f");
    EXPECT_EQ(Mostrata(), "FA_FA__A");
    EXPECT_EQ(G()->lettereTrovate, 5);
    EXPECT_TRUE(Uguale(Tasto("f")->get<Image>()->color, Color{0.5f, 0.5f, 0.5f, 1}));
    Premi("r");
    Premi("l");
    // A guessed word is recorded straight after its last letter, while a lost word is recorded
    // only once its closing steps are over.
    EXPECT_EQ(G()->paroleCorrette, 1);
    EXPECT_EQ(G()->accuratezzaBody, std::vector<bool>{true});
    EXPECT_TRUE(h_->app().audio().has_played("Audio/Abilità strumentali/Lettura/Impiccato/Energia"));
    EXPECT_NEAR(G()->posizione, 1.0f, 1e-4f) << "the one word of the run fills the bar";
}

// The checks follow the closing steps of a lost word at 0.1, 0.25, 0.65 and 1.65 s after the miss:
// label still shown, label gone with the first picture, second picture with the word revealed in
// red, and at last the word's result.
TEST_F(Corsa, WithOneLifeTheFirstMissLosesTheWordAndTheNextWordHasItsLivesBack) {
    Apri();
    Scrivi("valoreNumeroDiErrori", "1");
    Lista({"mela", "sole"});
    Inizia();
    Premi("z", 0.1);
    EXPECT_TRUE(G()->UIVite->child(1)->active_self());
    h_->advance(0.15);
    EXPECT_FALSE(G()->UIVite->child(1)->active_self()) << "the lives label goes after 0.2 s";
    EXPECT_EQ(ImmagineVite(), GestoreImpiccato::kViteErrata1);
    h_->advance(0.4);
    EXPECT_EQ(ImmagineVite(), GestoreImpiccato::kViteErrata2);
    EXPECT_EQ(Mostrata(), "MELA");
    EXPECT_TRUE(Uguale(ColorePosto(0), kRosso));
    // At 0.65 s the word is already shown but its result is not yet stored; it appears only after
    // the remaining steps.
    EXPECT_TRUE(G()->accuratezzaBody.empty());
    h_->advance(1);
    EXPECT_EQ(G()->accuratezzaBody, std::vector<bool>{false});
    EXPECT_GE(G()->listaTempoReazioneBody[0], 1600) << "a lost word's time holds the last life's steps";
    ProssimaParola();
    EXPECT_EQ(Mostrata(), "____");
    EXPECT_EQ(Vite(), "1");
    EXPECT_TRUE(G()->UIVite->child(1)->active_self());
    EXPECT_EQ(ImmagineVite(), GestoreImpiccato::kVite);
    EXPECT_TRUE(Premibile(Tasto("z"))) << "every key is back";
    EXPECT_EQ(G()->paroleCorrette, 0);
}

TEST_F(Corsa, HintsBelongToTheRunAndAreRefusedWhenUsedUp) {
    Apri();
    Scrivi("valoreNumeroDiSuggerimenti", "2");
    Lista({"sole", "mela"});
    Inizia();
    h_->tap("UISuggerimenti");
    h_->frames(2);
    EXPECT_EQ(Aiuti(), "1");
    EXPECT_EQ(G()->lettereTrovate, 1);
    // Which letter is hinted is not fixed, so it is read back and only checked to belong to sole.
    // No letter repeats in sole, so one hint finds exactly one place.
    const std::string h = G()->lettereSuggeriteBody[0];
    ASSERT_EQ(h.size(), 1u);
    EXPECT_NE(std::string("sole").find(h), std::string::npos);
    EXPECT_FALSE(Premibile(Tasto(h))) << "the hinted letter's key is used up";
    EXPECT_TRUE(Premibile("UISuggerimenti"));
    EXPECT_TRUE(h_->app().audio().has_played("Audio/Abilità strumentali/Lettura/Impiccato/Suggerimento"));
    Completa();
    ProssimaParola();

    EXPECT_TRUE(Premibile("UISuggerimenti")) << "the hint button is back on every new word";
    h_->tap("UISuggerimenti");
    h_->frames(2);
    EXPECT_EQ(Aiuti(), "0");
    const std::string mostrata = Mostrata();
    // Taken before the refused tap so that only the sound of that tap is measured.
    const int errati = Suonati("Audio/Errato");
    h_->tap("UISuggerimenti");
    h_->frames(2);
    EXPECT_EQ(Suonati("Audio/Errato"), errati + 1) << "no hint left: only the wrong sound";
    EXPECT_EQ(Mostrata(), mostrata);
    EXPECT_EQ(Aiuti(), "0");
    // The refused tap is not counted: two hints were allowed and two are used.
    EXPECT_EQ(G()->aiutiUtilizzati, 2);
}

TEST_F(Corsa, AHintThatCompletesTheWordCountsItAsGuessed) {
    Apri();
    Lista({"ape"});
    Inizia();
    // Three hints are the starting allowance and ape has three different letters, so the hints
    // alone finish the word.
    for (int i = 0; i < 3; ++i) {
        h_->tap("UISuggerimenti");
        h_->frames(2);
    }
    EXPECT_EQ(G()->paroleCorrette, 1);
    EXPECT_EQ(G()->accuratezzaBody, std::vector<bool>{true});
    std::string suggerite = G()->lettereSuggeriteBody[0];
    // The hints come in no fixed order, so the letters are sorted before they are compared.
    std::sort(suggerite.begin(), suggerite.end());
    EXPECT_EQ(suggerite, "aep");
    // Hinted letters are kept apart from chosen keys, so a word solved by hints alone has no key
    // presses.
    EXPECT_EQ(G()->tastiSceltiBody[0], "");
    EXPECT_FALSE(Premibile("UISuggerimenti")) << "input stays off until the next word";
}

TEST_F(Corsa, TheThresholdDecidesVictoryOrDefeatAndTheSceneComesBackToItsSettings) {
    struct Caso {
        const char* nome;
        const char* soglia;
        const char* parole;
        const char* sogliaMostrata;
        int indovinate; // of the two words, the first ones guessed and the others lost
        const char* clip;
    };
    // Victory means guessed words reach the threshold: 0 of 0 wins even with both words lost, 2 of
    // 2 wins, 1 of 2 loses. In the last case the typed 5 is shown as 2, and two guessed words are
    // then enough.
    const Caso casi[] = {
        {"soglia zero, tutte perse", "0", "2", "0", 0, "AnimazioneCorrettaImpiccato"},
        {"soglia raggiunta", "2", "2", "2", 2, "AnimazioneCorrettaImpiccato"},
        {"soglia mancata", "2", "2", "2", 1, "AnimazioneErrataImpiccato"},
        // Five words asked of a list of two: the threshold stops at the two words played.
        {"soglia oltre le parole della lista", "5", "5", "2", 2, "AnimazioneCorrettaImpiccato"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Apri();
        Scrivi("valoreNumeroDiErrori", "1");
        Lista({"sole", "mela"});
        Scrivi("valoreNumeroDiParole", c.parole);
        // Written after the list and the word count, because the threshold is limited by the words
        // that will be played.
        Scrivi("valoreNumeroDiCutoff", c.soglia);
        ASSERT_EQ(Campo("valoreNumeroDiCutoff"), c.sogliaMostrata);
        Inizia();
        for (int parola = 0; parola < 2; ++parola) {
            if (parola < c.indovinate)
                Completa();
            else
                Premi("z", 1.7);
            ProssimaParola();
        }
        // The wait after the last word outlasts its 1.6 s of steps, so this check falls early in
        // the 3.1 s final animation. The next 0.8 s stays inside it, and the 2.6 s after that goes
        // past its end, when the settings are back.
        EXPECT_FALSE(h_->find("UscitaImpiccato")->active_self()) << "no exit during the final animation";
        h_->advance(0.8);
        EXPECT_EQ(ClipPianeta(), c.clip);
        h_->advance(2.6);
        EXPECT_TRUE(h_->visible("scenaFiltri"));
        EXPECT_FALSE(G()->scenaImpiccato->active_self());
        EXPECT_FALSE(G()->Tastiera->active_self());
        Object* astronauta = G()->Pianeta->child(0);
        // The astronaut must be back in its starting place, or the next run would begin from where
        // the last animation left it.
        EXPECT_EQ(astronauta->rect().anchored_position, (Vec2{0, 9}));
        EXPECT_FALSE(astronauta->child(2)->active_self()) << "the rain cloud is put away";
        EXPECT_EQ(G()->listaSupporto.size(), 2u) << "the list stays for another run";
    }
}

// Errors allowed 2, hints 4: the first word guessed after a miss, the second lost after two wrong letters,
// the third completed by hints alone.
TEST_F(Corsa, AThreeWordRunIsPostedAsOneRecordAndOneDetailPerWord) {
    Apri();
    GestoreInterfaccia::idStudenteSelezionato = "17";
    RisposteRiuscite();
    Scrivi("valoreNumeroDiErrori", "2");
    Scrivi("valoreNumeroDiSuggerimenti", "4");
    Lista({"sole", "mela", "ape"});
    Scrivi("valoreNumeroDiParole", "3");
    Inizia();
    // With two errors allowed, this miss leaves one life, so sole can still be guessed; q and z in
    // the second word use up both.
    Premi("z");
    Completa();
    ProssimaParola();
    Premi("q");
    Premi("z", 1.7);
    ProssimaParola();
    h_->press_escape();
    h_->frames(2);
    EXPECT_EQ(h_->scene(), "Impiccato") << "Escape does nothing during a run";
    for (int i = 0; i < 3; ++i) {
        h_->tap("UISuggerimenti");
        h_->frames(2);
    }
    FineCorsa();

    const auto r = Richieste();
    ASSERT_EQ(r.size(), 2u);
    const std::string base = h_->config_value("backend_url");
    EXPECT_EQ(r[0].url, base + "/rua/edu/impiccato/esercizio");
    EXPECT_EQ(r[1].url, base + "/rua/edu/impiccato/dati/42/new");
    for (const HttpRequest& q : r) {
        std::vector<std::string> intestazioni;
        // Only the name of the Idempotency-Key header is compared, since its value is not known in
        // advance. The other headers are compared with their values and in order.
        for (const auto& i : q.headers)
            intestazioni.push_back(i.name == "Idempotency-Key" ? i.name : i.name + "=" + i.value);
        std::vector<std::string> attese = {"Content-Type=application/json",
                                           "x-app-rua=", "authorization=tokenuser3"};
        // The loop variable is a reference into r, so comparing addresses tells the first request,
        // the record, from the details.
        if (&q == &r[0])
            attese.push_back("Idempotency-Key"); // the record's identity, for a retry after a lost answer
        EXPECT_EQ(intestazioni, attese);
    }
    // The record holds the settings, not what was played: minLettere is 4 although ape has three
    // letters. Numbers are sent as strings.
    EXPECT_EQ(r[0].body, R"({"userId":"17","quantita":"3","erroriConcessi":"2","riempimento":"Nessuna",)"
                         R"("suggerimentiConcessi":"4","classeGrammaticale":"Tutte","frequenza":"Alta",)"
                         R"("minLettere":"4","maxLettere":"8"})");
    const auto& t = G()->listaTempoReazioneBody;
    ASSERT_EQ(t.size(), 3u);
    // Builds the quoted, comma-separated list in the order the hints were really given, so the
    // whole body can be compared exactly.
    std::string suggerite;
    for (char c : G()->lettereSuggeriteBody[2])
        suggerite += std::string(suggerite.empty() ? "" : ",") + "\"" + c + "\"";
    // Wrong and hinted letters are left out of a word that has none, while tastiScelti is sent
    // even when empty. The times come from the run's own list and are checked against bounds
    // further on.
    EXPECT_EQ(
        r[1].body,
        R"([{"parola":"sole","accuratezza":"True","lettereErrate":["z"],"tastiScelti":["z","s","o","l","e"],)"
        R"("tempoReazione":")" +
            std::to_string(t[0]) +
            R"("},{"parola":"mela","accuratezza":"False","lettereErrate":["q","z"],"tastiScelti":["q","z"],)"
            R"("tempoReazione":")" +
            std::to_string(t[1]) + R"("},{"parola":"ape","accuratezza":"True","lettereSuggerite":[)" +
            suggerite + R"(],"tastiScelti":[],"tempoReazione":")" + std::to_string(t[2]) + R"("}])");
    // Five presses 0.2 s apart in the first word; the lost one holds its 1.6 s of closing steps; the third
    // runs from 0.2 s before the hints to the last of them.
    EXPECT_GE(t[0], 1000);
    EXPECT_LT(t[0], 1400);
    EXPECT_GE(t[1], 1800);
    EXPECT_GE(t[2], 400);
    EXPECT_LT(t[2], 800);

    ASSERT_TRUE(h_->visible("PopUp"));
    EXPECT_EQ(h_->text("PopUp/Intestazione/Titolo"), "Risultati");
    EXPECT_EQ(h_->text("PopUp/Messaggio"), "Totale parole indovinate: 2/3\nAiuti utilizzati: 3");
    EXPECT_FALSE(h_->find("caricamento")->active_self());
    // The message still shows 2/3 and 3 hints while the counters are already 0, so the text must
    // be built before the reset.
    EXPECT_EQ(G()->paroleCorrette, 0);
    EXPECT_EQ(G()->aiutiUtilizzati, 0);
}

TEST_F(Corsa, AFailedDetailStepIsRepeatedAloneAndEscapeWaitsForThePosting) {
    Apri();
    GestoreInterfaccia::idStudenteSelezionato = "17";
    // Shared, because the handler is stored and may be copied: the count must outlive this scope
    // and be the same for every copy. The record request succeeds, the first details request gets
    // a 500 and later ones succeed.
    auto dettagli = std::make_shared<int>(0);
    h_->http().set_handler([dettagli](const HttpRequest& r) {
        if (r.url.find("/esercizio") != std::string::npos)
            return HttpResponse::answer(201, R"({"id":"42"})");
        return ++*dettagli == 1 ? HttpResponse::answer(500, "no") : HttpResponse::answer(201, "{}");
    });
    Lista({"sole"});
    Inizia();
    Completa();
    FineCorsa();
    ASSERT_TRUE(h_->visible("popUpRiprova"));
    EXPECT_TRUE(h_->visible("scenaFiltri")) << "the settings are back while the results are posted";
    h_->press_escape();
    h_->advance(0.2);
    EXPECT_EQ(h_->scene(), "Impiccato") << "leaving now would abandon a record without its details";
    EXPECT_TRUE(h_->visible("popUpRiprova"));

    h_->tap("popUpRiprova/Riprova");
    h_->frames(3);
    h_->advance(0.2);
    const auto r = Richieste();
    // One record and two details requests: trying again must not post the record a second time, or
    // the run would be stored twice.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[1].url, r[2].url);
    EXPECT_EQ(r[1].body, r[2].body) << "the same details again";
    EXPECT_NE(r[2].url.find("/dati/42/new"), std::string::npos);
    EXPECT_EQ(h_->text("PopUp/Messaggio"), "Totale parole indovinate: 1/1\nAiuti utilizzati: 0");
    h_->tap("PopUp/Intestazione/Chiudi");
    h_->advance(0.1);
    // With the posting done and the results closed, Escape leaves the scene again.
    h_->press_escape();
    h_->advance(0.1);
    EXPECT_EQ(h_->scene(), "AbilitàStrumentali");
}

TEST_F(Corsa, GivingUpOrHavingNoStudentShowsResultsMarkedAsNotSaved) {
    struct Caso {
        const char* studente;
        std::size_t richieste;
        std::string_view nota;
    };
    // With a student, the record request fails and giving up sends nothing more, so one request is
    // seen. Without a student nothing is sent and the results come at once, with no offer to
    // retry.
    for (const Caso& c : {Caso{"17", 1, risultati::kNonSalvati}, Caso{"", 0, risultati::kNessunoStudente}}) {
        SCOPED_TRACE(c.studente);
        Apri();
        GestoreInterfaccia::idStudenteSelezionato = c.studente;
        h_->http().set_handler(
            [](const HttpRequest&) { return HttpResponse::fail(HttpFailure::Connect, "down"); });
        Lista({"sole"});
        Inizia();
        Premi("z");
        Completa();
        FineCorsa();
        if (*c.studente) {
            ASSERT_TRUE(h_->visible("popUpRiprova"));
            h_->tap("popUpRiprova/Contenuto/Esci senza salvare");
            h_->advance(0.2);
        }
        EXPECT_EQ(Richieste().size(), c.richieste);
        ASSERT_TRUE(h_->visible("PopUp"));
        EXPECT_EQ(h_->text("PopUp/Messaggio"),
                  std::string(c.nota) + "\nTotale parole indovinate: 1/1\nAiuti utilizzati: 0");
        EXPECT_FALSE(h_->visible("popUpRiprova"));
        EXPECT_EQ(G()->paroleCorrette, 0);
    }
}

TEST_F(Corsa, TheHiddenExitStopsTheRunWithoutPostingAndAnotherRunPostsAsUsual) {
    Apri();
    GestoreInterfaccia::idStudenteSelezionato = "17";
    RisposteRiuscite();
    Lista({"sole", "mela"});
    Inizia();
    Completa();
    ProssimaParola();
    Swipe();
    h_->frames(20);
    ASSERT_TRUE(Premibile("UscitaImpiccato/EsciImpiccato"));
    h_->tap("UscitaImpiccato/EsciImpiccato");
    h_->frames(2);
    EXPECT_TRUE(h_->visible("scenaFiltri"));
    EXPECT_FALSE(G()->scenaImpiccato->active_self());
    // The word guessed before the exit is dropped along with the run.
    EXPECT_EQ(G()->paroleCorrette, 0);
    EXPECT_FALSE(Premibile("UscitaImpiccato/EsciImpiccato"));
    // Longer than the 4.7 s that end a normal run, so a step left running by the stopped run would
    // have had time to post.
    h_->advance(6);
    EXPECT_TRUE(Richieste().empty()) << "the exit posts nothing";

    // The same words again, both guessed.
    Inizia();
    EXPECT_EQ(G()->listaImpiccato, (std::vector<std::string>{"sole", "mela"}));
    EXPECT_EQ(Mostrata(), "____");
    Completa();
    ProssimaParola();
    Completa();
    FineCorsa();
    // One record and one details request, both from the second run; the 2/2 shows that the word
    // guessed before the exit was not added.
    ASSERT_EQ(Richieste().size(), 2u);
    EXPECT_EQ(h_->text("PopUp/Messaggio"), "Totale parole indovinate: 2/2\nAiuti utilizzati: 0");
}

} // namespace
} // namespace nubio::testing
