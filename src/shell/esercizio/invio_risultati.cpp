/*
 * Drives one run's posting as a small state machine: Avvia moves it from Pronto to InCorso, and
 * every ending goes through Termina, which sets Terminato and then calls the hook. PostTE starts
 * PostDE once it has a record id; a failure in either leads to ApriPopupRiprova, or to
 * RimandaAlProssimoAccesso on a 401. The state stays InCorso while the retry popup is open, so the
 * run can still be repeated or given up. The stored record id tells the later steps how far the
 * run got, and NuovaCorsa must reset the poster before Avvia works again.
 */
#include "shell/esercizio/invio_risultati.h"

#include "engine/object.h"
#include "shell/esercizio/risultati.h"
#include "shell/esercizio/risultati_in_sospeso.h"
#include "shell/platform/http_client.h"
#include "shell/platform/json.h"
#include "shell/platform/text.h"
#include "shell/sessione/caricamento.h"
#include "shell/sessione/sessione.h"
#include "shell/sessione/stato_app.h"
#include "shell/widgets/ui.h"

#include <algorithm>

namespace nubio {

namespace {

// The word is encoded as one path segment, so a slash in it cannot add a level: "ninja" gives
// "/rua/edu/ninja/esercizio".
std::string PercorsoRecord(std::string_view parola) {
    return "/rua/edu/" + percent_encode_segment(parola) + "/esercizio";
}

// For "ninja" and record 42 the path is "/rua/edu/ninja/dati/42/new".
std::string PercorsoDettagli(std::string_view parola, std::string_view id) {
    return "/rua/edu/" + percent_encode_segment(parola) + "/dati/" + percent_encode_segment(id) + "/new";
}

// The authenticated request with its three headers in the step's order.
HttpRequest Richiesta(const std::string& percorso, std::string corpo, OrdineIntestazioni ordine) {
    HttpRequest r = Sessione::RichiestaAutenticata(HttpMethod::Post, percorso, std::move(corpo));
    // The partition is stable, so the other headers keep their relative order behind
    // "authorization"; the name is matched exactly, in lower case.
    if (ordine == OrdineIntestazioni::AutorizzazionePrima)
        std::stable_partition(r.headers.begin(), r.headers.end(),
                              [](const HttpHeader& h) { return h.name == "authorization"; });
    return r;
}

// The record id of a first step's answer: its member "id" as text, "" when there is none.
std::string IdDallaRisposta(const std::string& corpo) {
    // A body that does not parse as an object counts the same as one without an id, so the caller
    // has a single case to handle.
    auto letto = json_parse_object(corpo);
    if (!letto)
        return {};
    auto id = json_member_text(letto.value(), "id");
    return id ? id.value() : std::string();
}

// Only a completed exchange counts: a request that never got its answer goes to the retry popup
// and is not put off to the next login.
bool Scaduta(const HttpResponse& r) {
    return r.completed() && r.status == 401;
}

// A run's request identity: 128 bits of two FNV-1a hashes of the session's token, a count of the runs of
// this process and the game word. The token is new at every login, so no two runs share one; the random
// service is left alone, so a seeded run draws the same values as ever.
std::string NuovaChiave(std::string_view parola) {
    // Separates runs made under the same token, including two of the same game.
    static std::uint64_t corse = 0;
    const std::string testo =
        Sessione::TokenSalvato() + "\n" + std::to_string(++corse) + "\n" + std::string(parola);
    // Both halves hash the same text and differ only in their starting value.
    auto fnv = [&](std::uint64_t h) {
        for (unsigned char c : testo) {
            h ^= c;
            h *= 0x100000001b3ULL;
        }
        return h;
    };
    // Two halves of 16 hex digits and the terminator take 33 characters.
    char out[40];
    std::snprintf(out, sizeof out, "%016llx%016llx",
                  static_cast<unsigned long long>(fnv(0xcbf29ce484222325ULL)),
                  static_cast<unsigned long long>(fnv(0x84222325cbf29ce4ULL)));
    return out;
}

} // namespace

std::string_view NotaEsito(EsitoInvio esito) {
    switch (esito) {
    case EsitoInvio::Salvato:
        return {};
    case EsitoInvio::Rinuncia:
        return risultati::kNonSalvati;
    case EsitoInvio::SoloRecord:
        return risultati::kSenzaDettagli;
    case EsitoInvio::DopoAccesso:
        return risultati::kDopoAccesso;
    case EsitoInvio::NessunoStudente:
        return risultati::kNessunoStudente;
    }
    // Reached only by a value outside the enum; the switch has no default, so compilers can still
    // warn about an unhandled outcome.
    return risultati::kNonSalvati;
}

void InvioRisultati::Configura(ConfigurazioneInvio configurazione) {
    config_ = std::move(configurazione);
    // The give-up button is wired once, since its action reads the state when tapped; the retry
    // button is wired at each opening because its action depends on the failed step.
    Object* rinuncia = ui::Figlio(ui::Figlio(config_.popUpRiprova, 0), 1);
    ui::SuTocco(rinuncia, "popUpRiprova/0/1", [this] { Rinuncia(); });
}

void InvioRisultati::Avvia() {
    if (stato_ != Stato::Pronto) {
        Sessione::Diagnostica("Results: a second start of the posting for '" + config_.parolaGioco +
                              "' ignored");
        return;
    }
    stato_ = Stato::InCorso;
    // Made once per run, before the first step, so that every repeat of PostTE sends the same key.
    chiave_ = NuovaChiave(config_.parolaGioco);
    if (StatoApp::idStudenteSelezionato.empty()) {
        Sessione::Diagnostica("Results: no student selected, nothing posted for '" + config_.parolaGioco +
                              "'");
        // Calls the hook before Avvia returns, so a caller must be ready for the end at once.
        Termina(EsitoInvio::NessunoStudente);
        return;
    }
    start_sequence(PostTE(), "PostTE");
}

bool InvioRisultati::NuovaCorsa() {
    if (stato_ == Stato::InCorso)
        return false;
    stato_ = Stato::Pronto;
    idRecord_.clear();
    chiave_.clear();
    return true;
}

// The state changes before the hook runs, so the hook itself may call NuovaCorsa and Avvia for
// another run.
void InvioRisultati::Termina(EsitoInvio esito) {
    stato_ = Stato::Terminato;
    if (config_.fine)
        config_.fine(esito);
}

void InvioRisultati::Rinuncia() {
    // A tap before the start or after the end does nothing, which keeps the hook from running
    // twice for one run.
    if (stato_ != Stato::InCorso)
        return;
    // Stops any step or popup opening still pending, so that it cannot resume after the run has
    // ended.
    stop_all_sequences();
    ui::Mostra(config_.popUpRiprova, false);
    Sessione::Diagnostica("Results: the teacher gave up posting for '" + config_.parolaGioco + "'" +
                          (idRecord_.empty() ? "" : " (record " + idRecord_ + " kept without its details)"));
    Termina(idRecord_.empty() ? EsitoInvio::Rinuncia : EsitoInvio::SoloRecord);
}

// Builds both bodies anew from the callbacks and stores them with the key, the header orders and
// the record id. That id is empty when the record step met the 401 and filled when the details
// step did, which tells the two cases apart later.
void InvioRisultati::RimandaAlProssimoAccesso() {
    InvioInSospeso invio;
    invio.idUtente = Sessione::IdUtente();
    invio.parolaGioco = config_.parolaGioco;
    invio.record = config_.record ? config_.record() : std::string("{}");
    invio.dettagli = config_.dettagli ? config_.dettagli() : std::string("[]");
    invio.chiave = chiave_;
    invio.idRecord = idRecord_;
    invio.recordAutorizzazionePrima = config_.ordineRecord == OrdineIntestazioni::AutorizzazionePrima;
    invio.dettagliAutorizzazionePrima = config_.ordineDettagli == OrdineIntestazioni::AutorizzazionePrima;
    risultati_in_sospeso::Aggiungi(std::move(invio));
    Sessione::Diagnostica("Results: the session expired; the run of '" + config_.parolaGioco +
                          "' waits for the next login");
    Termina(EsitoInvio::DopoAccesso);
}

Task InvioRisultati::PostTE() {
    MostraCaricamento(config_.caricamento, true);
    const std::string percorso = PercorsoRecord(config_.parolaGioco);
    std::string corpo = config_.record ? config_.record() : std::string("{}");
    // The header order is settled before the key is appended, so the key comes last in either
    // order.
    HttpRequest richiesta = Richiesta(percorso, std::move(corpo), config_.ordineRecord);
    // The same identity on every retry: a record whose answer was lost comes back with its first id.
    richiesta.headers.push_back({"Idempotency-Key", chiave_});
    HttpResponse risposta;
    // The line of the request itself (method, path, status, time) comes from Sessione::Invia.
    co_await Sessione::Invia(std::move(richiesta), &risposta);
    if (Sessione::Successo(risposta)) {
        std::string id = IdDallaRisposta(risposta.body);
        if (!id.empty()) {
            // Kept before PostDE starts: a retry of the details and the outcome of a give-up both
            // read it.
            idRecord_ = id;
            Sessione::Diagnostica("Results: record " + id + " stored for '" + config_.parolaGioco + "'");
            start_sequence(PostDE(std::move(id)), "PostDE");
            co_return;
        }
        // Without an id the details have no address; the teacher decides whether to post the record again.
        Sessione::Diagnostica("Results: the record answer for '" + config_.parolaGioco + "' carries no id");
    }
    // Reached after a failed request and also after a success without an id.
    MostraCaricamento(config_.caricamento, false);
    if (Scaduta(risposta)) {
        RimandaAlProssimoAccesso();
        co_return;
    }
    start_sequence(ApriPopupRiprova(0), "ApriPopupRiprova");
}

// The id is taken by value because the coroutine still uses it after the suspension, when a
// caller's string could be gone.
Task InvioRisultati::PostDE(std::string idTE) {
    MostraCaricamento(config_.caricamento, true);
    const std::string percorso = PercorsoDettagli(config_.parolaGioco, idTE);
    std::string corpo = config_.dettagli ? config_.dettagli() : std::string("[]");
    HttpRequest richiesta = Richiesta(percorso, std::move(corpo), config_.ordineDettagli);
    HttpResponse risposta;
    co_await Sessione::Invia(std::move(richiesta), &risposta);
    if (Sessione::Successo(risposta)) {
        Sessione::Diagnostica("Results: details of record " + idTE + " stored for '" + config_.parolaGioco +
                              "'");
        Termina(EsitoInvio::Salvato);
        co_return;
    }
    MostraCaricamento(config_.caricamento, false);
    // Checked before the popup opens, so an expired session ends the run here and offers no retry.
    if (Scaduta(risposta)) {
        RimandaAlProssimoAccesso();
        co_return;
    }
    start_sequence(ApriPopupRiprova(1), "ApriPopupRiprova");
}

Task InvioRisultati::ApriPopupRiprova(int passo) {
    Object* riprova = ui::Figlio(config_.popUpRiprova, 2);
    // The handler from an earlier failure must go first: after a record failure and then a details
    // failure, the old one would still post the record again.
    ui::TogliTocchi(riprova);
    // The step number is captured, but the record id is read from the member at the tap.
    ui::SuTocco(riprova, "popUpRiprova/2", [this, passo] {
        ui::Mostra(config_.popUpRiprova, false);
        if (passo == 0)
            start_sequence(PostTE(), "PostTE");
        else
            start_sequence(PostDE(idRecord_), "PostDE");
    });
    co_await wait_seconds(ui::kAttesaBreve);
    Object* messaggio = ui::Figlio(ui::Figlio(config_.popUpRiprova, 0), 0);
    ui::ScriviTesto(messaggio, std::string(kTestoRiprova));
    ui::Mostra(config_.popUpRiprova, true);
}

} // namespace nubio
