// The access screen: opening, wiring, login road, downloads, password reset, pages, popup and links.

#include "shell/accesso/gestore_accesso.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "shell/platform/browser.h"
#include "shell/platform/config.h"
#include "shell/platform/log.h"
#include "shell/platform/rest_client.h"
#include "shell/platform/services.h"
#include "shell/platform/text.h"
#include "shell/platform/tts.h"
#include "shell/sessione/caricamento.h"
#include "shell/sessione/chiavi_sessione.h"
#include "shell/sessione/collegamento.h"
#include "shell/sessione/sessione.h"
#include "shell/sessione/toast.h"
#include "shell/sessione/verifica_connessione.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"

#include <nlohmann/json.hpp>

namespace nubio {

namespace {

// A member of a JSON object as text: a string as it is, a number as its digits, anything else empty.
std::string MembroTesto(const nlohmann::json& j, const char* chiave) {
    // A failed parse yields a discarded value, which is not an object either, so callers can pass
    // the result of a non-throwing parse straight in and get an empty text.
    if (!j.is_object())
        return {};
    auto it = j.find(chiave);
    if (it == j.end())
        return {};
    if (it->is_string())
        return it->get<std::string>();
    // The backend may send an id as 42 or as "42"; both come out as the text 42, so callers
    // compare and store one form.
    if (it->is_number())
        return it->dump();
    return {};
}

// Returns a reference in both cases, so the fallback has to be a static: it outlives the call and
// supplies the default values when no configuration service is registered.
const Config& Configurazione() {
    static const Config predefinita;
    const Config* c = services().config;
    return c ? *c : predefinita;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Opening of the screen

void GestoreAccesso::start() {
    // Speech is optional here: without the service the block is skipped, and a refused language is
    // only logged, with pitch and rate still set afterwards.
    if (Tts* tts = services().tts) {
        if (Outcome st = tts->set_language("it-IT"); !st)
            Sessione::Diagnostica("Accesso: Italian voice not available: " + st.message());
        tts->set_pitch(1);
        tts->set_rate(1);
    }
    engine().set_target_frame_rate(60);
    // The lookups come first because the wiring, the carousel and the pre-fill all work on the
    // pointers they fill in; run earlier, those steps would find null members.
    TrovaRiferimenti();
    Collega();
    if (ConCarosello())
        AvviaScheda(1);
    PrecompilaCredenziali();
    // Attached after the pre-fill, so switching the toggle on for a remembered password plays no click.
    if (Toggle* t = toggleMemorizzaCredenziali ? toggleMemorizzaCredenziali->get<Toggle>() : nullptr)
        t->on_value_changed.add([this](bool) { ui::Suona(object()); });
}

// Fills the public object pointers by name from the scene root. A name that is not in the scene
// leaves its pointer null, which is why later code tests many of them before use.
void GestoreAccesso::TrovaRiferimenti() {
    Object& root = engine().scene_root();
    auto trova = [&root](std::string_view nome) { return root.find_descendant(nome); };
    auto animazione = [&](std::string_view nome) -> Animation* {
        Object* o = trova(nome);
        return o ? o->get<Animation>() : nullptr;
    };
    CaricamentoSfondo = animazione("CaricamentoSfondo");
    Toast = animazione("Toast");
    toggleMemorizzaCredenziali = trova("toggleMemorizzaCredenziali");
    buttonAccedi = trova("buttonAccedi");
    buttonApriDPA = trova("buttonApriDPA");
    buttonIndietroRegistrazione = trova("buttonIndietroRegistrazione");
    buttonIndietroRichiediReset = trova("buttonIndietroRichiediReset");
    occhioPasswordSignIn = trova("occhioPasswordSignIn");
    occhioPassReg = trova("occhioPassReg");
    emailSignIn = trova("emailSignIn");
    passwordSignIn = trova("passwordSignIn");
    passReg = trova("passReg");
    emailRichiediReset = trova("emailRichiediReset");
    // Cleared first so that a second run would not append four more entries. An entry is pushed
    // even when the lookup finds nothing, so index i keeps meaning step i for the back and forward
    // buttons.
    stepRegistrazione.clear();
    for (int i = 0; i < 4; ++i)
        stepRegistrazione.push_back(trova("stepRegistrazione" + std::to_string(i)));
    paginaLogin = trova("paginaLogin");
    paginaRichiediReset = trova("paginaRichiediReset");
    paginaResetCompletato = trova("paginaResetCompletato");
    caricamento = trova("caricamento");
    popUpContattaci = trova("popUpContattaci");
    Object* velo = trova("ScurisciSfondo");
    ScurisciSfondo = velo ? velo->get<Scurisci>() : nullptr;
    // On a screen without the carousel these five pointers stay null, and the wiring skips the
    // card buttons under the same condition.
    if (ConCarosello()) {
        buttonScheda1 = trova("buttonScheda1");
        buttonScheda2 = trova("buttonScheda2");
        buttonScheda3 = trova("buttonScheda3");
        imageScheda = trova("imageScheda");
        textScheda = trova("textScheda");
    }
}

void GestoreAccesso::Collega() {
    if (ConCarosello()) {
        Object* schede[3] = {buttonScheda1, buttonScheda2, buttonScheda3};
        // The card number is captured by value, so each handler keeps its own n (1 to 3) after the
        // loop has moved on; the array is zero-based, hence n - 1.
        for (int n = 1; n <= 3; ++n)
            ui::SuTocco(schede[n - 1], "buttonScheda" + std::to_string(n), [this, n] {
                // The running card sequence is stopped before the chosen one starts, so that two
                // sequences do not drive the same picture and text at once.
                stop_sequence(carosello_);
                AvviaScheda(n);
            });
    }
    // The second child of the clip's object is the link to the web site. It stays usable while the
    // clip plays, because only "Contenuto" is switched off at the end of the downloads.
    if (CaricamentoSfondo)
        ui::SuTocco(CaricamentoSfondo->object()->child(1), "CaricamentoSfondo/1",
                    [this] { start_sequence(ApriSitoDopoAttesa(), "ApriSito"); });
    // Both fields are read at the moment of the tap and passed on as copies, so typing during the
    // login's opening wait does not change what is sent.
    ui::SuTocco(buttonAccedi, "buttonAccedi", [this] {
        start_sequence(Login(ui::TestoCampo(emailSignIn), ui::TestoCampo(passwordSignIn)), "Login");
    });
    ui::SuTocco(buttonApriDPA, "buttonApriDPA", [this] { ApriDPAOnline(); });
    ui::SuTocco(buttonIndietroRegistrazione, "buttonIndietroRegistrazione",
                [this] { start_sequence(IndietroStep(), "IndietroStep"); });
    ui::SuTocco(buttonIndietroRichiediReset, "buttonIndietroRichiediReset",
                [this] { start_sequence(IndietroStep(), "IndietroStep"); });
    Object* occhio1 = occhioPasswordSignIn;
    ui::SuTocco(occhio1, "occhioPasswordSignIn",
                [this, occhio1] { CambiaVisibilitàPassword(passwordSignIn, occhio1); });
    Object* occhio2 = occhioPassReg;
    ui::SuTocco(occhio2, "occhioPassReg", [this, occhio2] { CambiaVisibilitàPassword(passReg, occhio2); });
    if (popUpContattaci)
        ui::SuTocco(popUpContattaci->child(2), "popUpContattaci/2",
                    [this] { start_sequence(WaitChiudi(), "WaitChiudi"); });

    // The controls that move between pages and open the popup belong to this layout.
    Object& root = engine().scene_root();
    auto trova = [&root](std::string_view nome) { return root.find_descendant(nome); };
    // The page's parent is shown as well, because going back to the login hides it; showing the
    // page alone would leave it inside a hidden container.
    ui::SuTocco(trova("buttonPasswordDimenticata"), "buttonPasswordDimenticata", [this] {
        ui::Mostra(paginaLogin, false);
        ui::Mostra(paginaResetCompletato, false);
        ui::Mostra(paginaRichiediReset, true);
        if (paginaRichiediReset)
            ui::Mostra(paginaRichiediReset->parent(), true);
    });
    ui::SuTocco(trova("buttonInviaReset"), "buttonInviaReset",
                [this] { start_sequence(RichiediReset(), "Reset"); });
    ui::SuTocco(trova("buttonTornaAccesso"), "buttonTornaAccesso", [this] {
        ui::Mostra(paginaResetCompletato, false);
        if (paginaResetCompletato)
            ui::Mostra(paginaResetCompletato->parent(), false);
        ui::Mostra(paginaLogin, true);
    });
    ui::SuTocco(trova("buttonRegistrati"), "buttonRegistrati", [this] {
        ui::Mostra(paginaLogin, false);
        // Sign-up restarts from step 0 on every opening: the loop shows index 0 and hides the
        // others, whichever step was left visible before.
        for (std::size_t i = 0; i < stepRegistrazione.size(); ++i)
            ui::Mostra(stepRegistrazione[i], i == 0);
        if (!stepRegistrazione.empty() && stepRegistrazione[0])
            ui::Mostra(stepRegistrazione[0]->parent(), true);
    });
    // Three forward buttons serve four steps: button i hides step i and shows step i + 1, so
    // button 2 leads to step 3, the last one.
    for (int i = 0; i < 3; ++i)
        ui::SuTocco(trova("buttonAvantiRegistrazione" + std::to_string(i)), "buttonAvantiRegistrazione",
                    [this, i] {
                        // Keeps the index within the vector: with four entries, i = 2 gives 3,
                        // which is below 4 and goes on.
                        if (static_cast<std::size_t>(i + 1) >= stepRegistrazione.size())
                            return;
                        ui::Mostra(stepRegistrazione[static_cast<std::size_t>(i)], false);
                        ui::Mostra(stepRegistrazione[static_cast<std::size_t>(i + 1)], true);
                    });
    ui::SuTocco(trova("buttonContattaciRegistrazione"), "buttonContattaciRegistrazione",
                [this] { start_sequence(ApriPopup(), "ApriPopup"); });
    ui::SuTocco(trova("buttonApriContattaci"), "buttonApriContattaci",
                [this] { start_sequence(ApriPopup(), "ApriPopup"); });
    ui::SuTocco(trova("buttonScriviEmail"), "buttonScriviEmail", [this] { contattaci(); });
}

// The stored password decides everything here: when there is none, the e-mail is not filled in
// either, even if one is stored from an earlier login.
void GestoreAccesso::PrecompilaCredenziali() {
    std::optional<std::string> ricordata = Sessione::LeggiSegreto(kChiavePasswordUtente);
    if (!ricordata)
        return;
    // Registered for log protection before it is written into the field, as the login does with a
    // typed password before its first request.
    Sessione::ProteggiNelLog(*ricordata);
    ui::ScriviCampo(emailSignIn, Sessione::LeggiTesto(kChiaveEmailUtente).value_or(""));
    ui::ScriviCampo(passwordSignIn, *ricordata);
    // The toggle has to reflect the remembered password: a login with the toggle off deletes the
    // stored one, so leaving it off here would forget the password at the next login.
    if (Toggle* t = toggleMemorizzaCredenziali ? toggleMemorizzaCredenziali->get<Toggle>() : nullptr)
        t->set_is_on(true);
}

void GestoreAccesso::update(double) {
    // Only starts a step on a key; the key's frame is drawn anyway.
    idle_update();
    // Escape closes the popup only while it is shown, through the same sequence as its close
    // button; otherwise the key starts nothing here.
    if (engine().input().escape_pressed() && ui::Mostrato(popUpContattaci))
        start_sequence(WaitChiudi(), "WaitChiudi");
}

// ---------------------------------------------------------------------------------------------------
// Login and downloads

std::string GestoreAccesso::TestoLoginFallito(long status, const std::string& corpo, bool completato) {
    // Status and body are considered only for a completed exchange. After that the 502 test comes
    // before the body tests, so a gateway's answer gets the server message whatever its text says.
    if (!completato)
        return std::string(kTestoAccessoFallito);
    if (status == 502)
        return std::string(kTestoServerNonRisponde);
    // The bodies are compared whole and with exact case. A completed 401 with the body "Invalid
    // password" gives kTestoPasswordErrata, while the same words with anything added fall through
    // to the general text.
    if (corpo == "Invalid password")
        return std::string(kTestoPasswordErrata);
    if (corpo == "User not found")
        return std::string(kTestoAccountInesistente);
    if (corpo == "Invalid Credentials")
        return std::string(kTestoCredenzialiErrate);
    return std::string(kTestoAccessoFallito);
}

// Both strings are taken by value because the coroutine suspends several times: its frame must own
// them, since a reference to the caller's text could dangle after the first wait.
Task GestoreAccesso::Login(std::string email, std::string password) {
    // Shown before the first wait and left on when the login succeeds. Each early exit below hides
    // it through fallisci; after that, the end of the class download or FallimentoDownload does
    // so.
    MostraCaricamento(caricamento, true);
    co_await wait_seconds(ui::kAttesaBreve);
    auto fallisci = [this](std::string_view testo) {
        MostraToast(testo);
        MostraCaricamento(caricamento, false);
    };
    // Tested before the pattern because an empty text fails the pattern too, and the teacher would
    // then read that the e-mail is not valid instead of being asked to fill it in.
    if (email.empty()) {
        fallisci(kTestoCompilaEmail);
        co_return;
    }
    if (!EmailIsValid(email)) {
        fallisci(kTestoEmailNonValida);
        co_return;
    }
    if (password.empty()) {
        fallisci(kTestoCompilaPassword);
        co_return;
    }
    Sessione::ProteggiNelLog(password);
    // Starts false, so a check that reports nothing counts as no network. The callback may hold a
    // reference because the variable lives in the coroutine's frame across the suspension.
    bool rete = false;
    co_await VerificaConnessioneInternet([&rete](bool ok) { rete = ok; });
    if (!rete) {
        fallisci(kTestoErroreDiRete);
        co_return;
    }

    HttpResponse risposta;
    co_await Sessione::Invia(Sessione::RichiestaLogin(email, password), &risposta);
    if (!Sessione::SuccessoSotto400(risposta)) {
        // The server's words are logged only when it really answered; an exchange that did not
        // complete, or a 502, has no refusal reason worth recording.
        if (risposta.completed() && risposta.status != 502)
            Sessione::Diagnostica("Accesso: login refused: " + risposta.body);
        fallisci(TestoLoginFallito(risposta.status, risposta.body, risposta.completed()));
        co_return;
    }

    // A success answer without a token or a teacher cannot open a session: nothing is stored. The answer's
    // body holds the token, so it never reaches the log.
    const nlohmann::json corpo = nlohmann::json::parse(risposta.body, nullptr, false);
    // Points into corpo instead of copying, so corpo must stay alive and unchanged while op is
    // used. It stays null when the body is not JSON, is not an object or has no object under "op".
    const nlohmann::json* op = nullptr;
    if (corpo.is_object())
        if (auto it = corpo.find("op"); it != corpo.end() && it->is_object())
            op = &*it;
    const std::string token = MembroTesto(corpo, "token");
    const std::string id = op ? MembroTesto(*op, "id") : std::string();
    if (!op || token.empty() || id.empty()) {
        Sessione::Diagnostica("Accesso: the login answer lacks the token or the teacher");
        fallisci(kTestoAccessoFallito);
        co_return;
    }
    // The stored form is built from the token and the id together, so it is a different text from
    // the raw token and is registered for log protection itself.
    const std::string salvato = RestClient::stored_token(token, id);
    Sessione::ProteggiNelLog(salvato);

    // Writing starts only now that the token, the teacher and the id are all known to be present.
    // The names and the e-mail may still be empty texts, since they are not checked.
    Sessione::ScriviIntero(kChiaveLoading, 1);
    Sessione::ScriviTesto(kChiaveNomeUtente, MembroTesto(*op, "firstName"));
    Sessione::ScriviTesto(kChiaveCognomeUtente, MembroTesto(*op, "lastName"));
    Sessione::ScriviTesto(kChiaveEmailUtente, MembroTesto(*op, "mail"));
    Toggle* ricorda = toggleMemorizzaCredenziali ? toggleMemorizzaCredenziali->get<Toggle>() : nullptr;
    // One of the two branches always runs, so a password kept for an earlier account does not stay
    // beside the e-mail just stored.
    if (ricorda && ricorda->is_on())
        Sessione::SalvaSegreto(kChiavePasswordUtente, password);
    else
        Sessione::CancellaSegreto(kChiavePasswordUtente);
    Sessione::ScriviTesto(kChiaveIdUtente, id);
    Sessione::ScriviTesto(kChiaveToken, salvato);
    // The id and token are written above before this call because the download builds its path
    // from the stored id. Awaiting it keeps the login sequence running until the downloads have
    // ended.
    co_await ScaricaStudenti();
}

// Common end of both downloads when one fails. The login has already stored the teacher's data by
// then, so the settings are cleared before the indicator is hidden and the toast shown, leaving
// the teacher on the login page to try again.
void GestoreAccesso::FallimentoDownload(std::string_view riga, const std::string& corpo) {
    Sessione::CancellaImpostazioni();
    // A download's body is the teacher's students: only its shape goes to the log.
    Sessione::Diagnostica(loggable_body(corpo));
    Sessione::Diagnostica(riga);
    MostraCaricamento(caricamento, false);
    MostraToast(kTestoDownloadFallito);
}

Task GestoreAccesso::ScaricaStudenti() {
    HttpResponse risposta;
    // The stored id goes into the path as one encoded segment, like every id of the registry's paths.
    HttpRequest richiesta =
        Sessione::RichiestaScaricamento("/rua/user/" + percent_encode_segment(Sessione::IdUtente()));
    co_await Sessione::Invia(std::move(richiesta), &risposta);
    // An unsuccessful answer becomes a null value here, so a refused request, broken JSON and an
    // absent or non-array "apps" all end in the single test below. An empty array is not a
    // failure: it gives an empty list and the classes follow.
    const nlohmann::json corpo = Sessione::Successo(risposta)
                                     ? nlohmann::json::parse(risposta.body, nullptr, false)
                                     : nlohmann::json();
    const nlohmann::json* apps = nullptr;
    if (corpo.is_object())
        if (auto it = corpo.find("apps"); it != corpo.end() && it->is_array())
            apps = &*it;
    if (!apps) {
        FallimentoDownload("Errore scarica studenti", risposta.body);
        co_return;
    }
    // Emptied first so that a further login on the same screen does not add its students to those
    // of an earlier attempt.
    listaStudenti.clear();
    for (const nlohmann::json& elemento : *apps)
        listaStudenti.push_back(StudenteFromBackend(elemento));
    Sessione::ScriviTesto(kChiaveListaStudenti, ListaStudentiToStored(listaStudenti));
    co_await ScaricaClassi();
}

// Must run after the students are loaded, because each class is built against listaStudenti. Here
// the answer is itself the array, whereas the students come inside an object under "apps".
Task GestoreAccesso::ScaricaClassi() {
    HttpResponse risposta;
    HttpRequest richiesta =
        Sessione::RichiestaScaricamento("/rua/classe/" + percent_encode_segment(Sessione::IdUtente()));
    co_await Sessione::Invia(std::move(richiesta), &risposta);
    const nlohmann::json corpo = Sessione::Successo(risposta)
                                     ? nlohmann::json::parse(risposta.body, nullptr, false)
                                     : nlohmann::json();
    // A null value from an unsuccessful answer and a discarded one from broken JSON both fail this
    // test, while an empty array passes and stores an empty list.
    if (!corpo.is_array()) {
        FallimentoDownload("Errore scarica classi", risposta.body);
        co_return;
    }
    listaClassi.clear();
    for (const nlohmann::json& elemento : corpo)
        listaClassi.push_back(ClasseFromBackend(elemento, listaStudenti));

    MostraCaricamento(caricamento, false);
    // Nothing but the background clip (and its link to the web site) takes input any more.
    if (Object* contenuto = engine().scene_root().find_descendant("Contenuto"))
        if (auto* gruppo = contenuto->get<OpacityGroup>()) {
            gruppo->interactable = false;
            gruppo->blocks_raycasts = false;
        }
    // Stays 0 without the clip, so the wait below asks for no time and the main scene is still
    // loaded.
    double durata = 0;
    if (CaricamentoSfondo) {
        // The object is activated before its clip is started, and the rewind makes the clip play
        // from its beginning, so that the wait for its full length matches what is on screen.
        CaricamentoSfondo->object()->set_active(true);
        CaricamentoSfondo->rewind(kClipCaricamento);
        CaricamentoSfondo->play(kClipCaricamento);
        durata = CaricamentoSfondo->length(kClipCaricamento);
    }
    // Stored before the wait, so the list is already written when the main scene opens; the
    // members of this screen are not what carries it over.
    Sessione::ScriviTesto(kChiaveListaClassi, ListaClassiToStored(listaClassi));
    co_await wait_seconds(durata);
    engine().load_scene("Interfaccia");
}

// ---------------------------------------------------------------------------------------------------
// Password reset

std::string GestoreAccesso::TestoResetFallito(const std::string& corpo) {
    const nlohmann::json j = nlohmann::json::parse(corpo, nullptr, false);
    // The comparison is exact and includes the blank at the end of the text: trimming either side
    // alone would stop the match and give the general reset message. A body that is not JSON also
    // gets the general message.
    if (j.is_object())
        if (auto it = j.find("detail"); it != j.end() && it->is_string() && *it == "Studente Non Trovato ")
            return std::string(kTestoAccountInesistente);
    return std::string(kTestoResetFallito);
}

Task GestoreAccesso::RichiediReset() {
    co_await wait_seconds(ui::kAttesaBreve);
    // Read after the short wait, so it is the text in the field at that moment, not at the tap.
    // The same copy is then checked, sent and shown in the confirmation.
    const std::string email = ui::TestoCampo(emailRichiediReset);
    if (!EmailIsValid(email)) {
        MostraToast(kTestoEmailNonValida);
        co_return;
    }
    bool rete = false;
    co_await VerificaConnessioneInternet([&rete](bool ok) { rete = ok; });
    if (!rete) {
        MostraToast(kTestoErroreDiRete);
        co_return;
    }
    // Shown only once the local and network checks have passed, so the early exits above have
    // nothing to hide; the single call at the end covers both success and refusal.
    MostraCaricamento(caricamento, true);
    HttpResponse risposta;
    co_await Sessione::Invia(Sessione::RichiestaReset(email), &risposta);
    if (Sessione::Successo(risposta)) {
        ui::Mostra(paginaRichiediReset, false);
        // The confirmation is written before its page is shown. The address is escaped because the
        // text object reads rich text, where markup characters would otherwise be interpreted.
        ui::ScriviTesto(ui::Figlio(paginaResetCompletato, 0),
                        std::string(kTestoResetInviato) + escape_rich_text(email));
        ui::ScriviCampo(emailRichiediReset, "");
        ui::Mostra(paginaResetCompletato, true);
    } else {
        Sessione::Diagnostica("Accesso: reset refused: " + loggable_body(risposta.body));
        MostraToast(TestoResetFallito(risposta.body));
    }
    MostraCaricamento(caricamento, false);
}

// ---------------------------------------------------------------------------------------------------
// Pages, popup, eyes, links, toast

void GestoreAccesso::CambiaVisibilitàPassword(Object* campo, Object* occhio) {
    // Without a field nothing changes, not even the eye picture; without an eye the field is still
    // switched.
    InputField* f = campo ? campo->get<InputField>() : nullptr;
    if (!f)
        return;
    Image* img = occhio ? occhio->get<Image>() : nullptr;
    // The field's current type is the only state: a masked field becomes plain with picture
    // Visualizza2, a plain one becomes masked with Visualizza1. The two must change together, or
    // the eye would show the opposite of the field.
    if (f->password()) {
        f->content_type = ContentType::Standard;
        if (img)
            img->sprite = "Immagini/Interfaccia/Visualizza2";
    } else {
        f->content_type = ContentType::Password;
        if (img)
            img->sprite = "Immagini/Interfaccia/Visualizza1";
    }
    // Rewriting the same text refreshes what the field shows without firing its change event.
    std::string testo = f->text();
    // The added blank makes the first write differ from the current text and the second restores
    // it: "abc" becomes "abc " and then "abc" again.
    f->set_text_without_notify(testo + " ");
    f->set_text_without_notify(std::move(testo));
}

// Serves both back buttons by looking at which page is shown once the wait is over. The tests form
// one chain, so a run moves back one page at most and does nothing when no listed page is shown.
Task GestoreAccesso::IndietroStep() {
    co_await wait_seconds(ui::kAttesaBreve);
    auto passo = [this](std::size_t i) {
        return i < stepRegistrazione.size() ? stepRegistrazione[i] : nullptr;
    };
    // Step 0 and the reset request are the first pages of their groups, so leaving them also hides
    // their parent and brings the login back. Steps 1 to 3 only swap with the step before, inside
    // the same group.
    if (ui::Mostrato(passo(0))) {
        ui::Mostra(passo(0), false);
        ui::Mostra(passo(0)->parent(), false);
        ui::Mostra(paginaLogin, true);
    } else if (ui::Mostrato(passo(1))) {
        ui::Mostra(passo(1), false);
        ui::Mostra(passo(0), true);
    } else if (ui::Mostrato(passo(2))) {
        ui::Mostra(passo(2), false);
        ui::Mostra(passo(1), true);
    } else if (ui::Mostrato(passo(3))) {
        ui::Mostra(passo(3), false);
        ui::Mostra(passo(2), true);
    } else if (ui::Mostrato(paginaRichiediReset)) {
        ui::Mostra(paginaRichiediReset, false);
        ui::Mostra(paginaRichiediReset->parent(), false);
        ui::Mostra(paginaLogin, true);
    }
}

Task GestoreAccesso::ApriPopup() {
    co_await wait_seconds(ui::kAttesaBreve);
    if (ScurisciSfondo)
        ScurisciSfondo->Attiva(true);
    ui::Mostra(popUpContattaci, true);
}

// Started by the popup's close button and by Escape. It undoes ApriPopup in reverse: the popup
// goes first, then the overlay that dims the screen behind it.
Task GestoreAccesso::WaitChiudi() {
    co_await wait_seconds(ui::kAttesaBreve);
    ui::Mostra(popUpContattaci, false);
    if (ScurisciSfondo)
        ScurisciSfondo->Attiva(false);
}

Task GestoreAccesso::ApriSitoDopoAttesa() {
    co_await wait_seconds(ui::kAttesaBreve);
    // The callback turns the text handed back by the link opener into this screen's toast; the
    // document and mail links below use the same arrangement, without the wait.
    co_await ApriCollegamento(IndirizzoSito(), [this](const std::string& t) { MostraToast(t); });
}

std::string GestoreAccesso::IndirizzoSito() {
    return Configurazione().maker_site_url;
}

std::string GestoreAccesso::IndirizzoDPA() {
    std::string host = Configurazione().edu_host;
    // All trailing slashes go, so a host ending in "//" still joins the path with exactly one. The
    // empty test must come first, because back() on an empty string is undefined.
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    return host + "/Nubio/DPA.pdf";
}

std::string GestoreAccesso::LinkMailContatti() {
    // Blanks in a mail link are refused by the opener: the subject is percent-encoded.
    return "mailto:" + Configurazione().contact_mail +
           "?subject=" + percent_encode_query("Messaggio da Nubio");
}

void GestoreAccesso::ApriDPAOnline() {
    start_sequence(ApriCollegamento(IndirizzoDPA(), [this](const std::string& t) { MostraToast(t); }),
                   "ApriDPAOnline");
}

void GestoreAccesso::contattaci() {
    start_sequence(ApriCollegamento(LinkMailContatti(), [this](const std::string& t) { MostraToast(t); }),
                   "contattaci");
}

void GestoreAccesso::MostraToast(std::string_view messaggio) {
    // The namespace is spelled out because this method hides the free function of the same name;
    // an unqualified call would look only at the member, which takes a single argument.
    nubio::MostraToast(Toast, std::string(messaggio));
}

} // namespace nubio
