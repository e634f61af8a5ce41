/*
 * Keeps exercise results that still have to be posted in a JSON file of the state folder, with a
 * copy in memory, and posts them for the logged-in user. Aggiungi, Elenco and Togli all go through
 * Caricata, which fills the copy on first use; a change rewrites the whole file. start launches
 * InviaTutti when the user has runs waiting: it posts a run's record, saves the id that comes
 * back, then posts the details under that id. It removes a run once its details are stored or a
 * post answers 404; another failure ends the pass and leaves the run waiting.
 */
#include "shell/esercizio/risultati_in_sospeso.h"

#include "shell/platform/atomic_file.h"
#include "shell/platform/http_client.h"
#include "shell/platform/json.h"
#include "shell/platform/services.h"
#include "shell/platform/text.h"
#include "shell/sessione/sessione.h"

#include <algorithm>
#include <filesystem>

namespace nubio {

namespace risultati_in_sospeso {

namespace {

// The runs waiting and the file they were read from (a test may change the state folder).
struct Memoria {
    std::filesystem::path file;
    bool letta = false;
    std::vector<InvioInSospeso> invii;
};

Memoria& memoria() {
    static Memoria m;
    return m;
}

// With no state folder the path is empty: Caricata then reads nothing and Scrivi writes nothing,
// so the list lives in memory only.
std::filesystem::path FileAttuale() {
    const std::filesystem::path& cartella = services().state_folder;
    return cartella.empty() ? std::filesystem::path() : cartella / kNomeFile;
}

Json InJson(const InvioInSospeso& i) {
    return JsonObjectWriter()
        .text("idUtente", i.idUtente)
        .text("parolaGioco", i.parolaGioco)
        .text("record", i.record)
        .text("dettagli", i.dettagli)
        .text("chiave", i.chiave)
        .text("idRecord", i.idRecord)
        .boolean("recordAutorizzazionePrima", i.recordAutorizzazionePrima)
        .boolean("dettagliAutorizzazionePrima", i.dettagliAutorizzazionePrima)
        .json();
}

std::optional<InvioInSospeso> DaJson(const Json& j) {
    InvioInSospeso i;
    // Each of these keys must be there as a string, or the whole entry is refused; idRecord may be
    // empty, which means the record is still to be posted.
    for (auto [chiave, campo] : {std::pair<const char*, std::string*>{"idUtente", &i.idUtente},
                                 {"parolaGioco", &i.parolaGioco},
                                 {"record", &i.record},
                                 {"dettagli", &i.dettagli},
                                 {"chiave", &i.chiave},
                                 {"idRecord", &i.idRecord}}) {
        auto it = j.find(chiave);
        if (it == j.end() || !it->is_string())
            return std::nullopt;
        *campo = it->get<std::string>();
    }
    // The flags are lenient where the texts are not: a missing or non-boolean one takes its base
    // value, so an entry without either gives false for the record and true for the details.
    auto flag = [&](const char* chiave, bool base) {
        auto it = j.find(chiave);
        return it != j.end() && it->is_boolean() ? it->get<bool>() : base;
    };
    i.recordAutorizzazionePrima = flag("recordAutorizzazionePrima", false);
    i.dettagliAutorizzazionePrima = flag("dettagliAutorizzazionePrima", true);
    if (i.idUtente.empty() || i.parolaGioco.empty() || i.chiave.empty())
        return std::nullopt;
    return i;
}

// The memory of the current state folder, read from its file the first time.
Memoria& Caricata() {
    Memoria& m = memoria();
    const std::filesystem::path file = FileAttuale();
    // The path is compared too, so a changed state folder drops the copy in memory and loads the
    // list of the new one.
    if (m.letta && m.file == file)
        return m;
    m.file = file;
    // Set before the read, so a failed attempt also counts and is not repeated at every call for
    // the same file.
    m.letta = true;
    m.invii.clear();
    if (file.empty())
        return m;
    auto letto = read_whole_file(file);
    if (!letto) {
        Sessione::Diagnostica("Results waiting for a login: cannot read them: " + letto.error().message);
        return m;
    }
    if (!letto.value())
        return m;
    auto json = json_parse(*letto.value());
    if (!json || !json.value().is_array()) {
        Sessione::Diagnostica("Results waiting for a login: their file is unreadable, none kept");
        return m;
    }
    // An entry that DaJson refuses is skipped alone; the others keep their order, oldest first.
    for (const Json& j : json.value())
        if (j.is_object())
            if (auto i = DaJson(j))
                m.invii.push_back(std::move(*i));
    return m;
}

void Scrivi(const Memoria& m) {
    if (m.file.empty())
        return;
    Json tutti = Json::array();
    for (const auto& i : m.invii)
        tutti.push_back(InJson(i));
    if (Outcome st = write_file_atomically(m.file, json_dump(tutti)); !st)
        Sessione::Diagnostica("Results waiting for a login: not written to disk (kept in memory): " +
                              st.message());
}

} // namespace

void Aggiungi(InvioInSospeso invio) {
    Memoria& m = Caricata();
    // A run added again under the same chiave replaces its old entry and goes to the end, so it
    // counts as the newest.
    std::erase_if(m.invii, [&](const InvioInSospeso& i) { return i.chiave == invio.chiave; });
    m.invii.push_back(std::move(invio));
    // A call adds at most one entry, so a single erase at the front brings a list that was within
    // kMassimo back to it.
    if (m.invii.size() > kMassimo) {
        Sessione::Diagnostica("Results waiting for a login: more than " + std::to_string(kMassimo) +
                              ", the oldest dropped");
        m.invii.erase(m.invii.begin());
    }
    Scrivi(m);
}

// Returns a copy, which lets InviaTutti walk it while Aggiungi and Togli change the list
// underneath.
std::vector<InvioInSospeso> Elenco() {
    return Caricata().invii;
}

void Togli(const std::string& chiave) {
    Memoria& m = Caricata();
    if (std::erase_if(m.invii, [&](const InvioInSospeso& i) { return i.chiave == chiave; }) > 0)
        Scrivi(m);
}

// Forgets the copy in memory and leaves the file alone; the next call reads it again.
void SvuotaMemoria() {
    memoria() = Memoria{};
}

} // namespace risultati_in_sospeso

namespace {

// When asked, moves the authorization header to the front; the partition is stable, so the other
// headers keep their order.
HttpRequest Richiesta(const std::string& percorso, std::string corpo, bool autorizzazionePrima) {
    HttpRequest r = Sessione::RichiestaAutenticata(HttpMethod::Post, percorso, std::move(corpo));
    if (autorizzazionePrima)
        std::stable_partition(r.headers.begin(), r.headers.end(),
                              [](const HttpHeader& h) { return h.name == "authorization"; });
    return r;
}

bool NonTrovato(const HttpResponse& r) {
    return r.completed() && r.status == 404;
}

} // namespace

void InvioRisultatiInSospeso::start() {
    const std::string teacher = Sessione::IdUtente();
    if (teacher.empty())
        return;
    const auto invii = risultati_in_sospeso::Elenco();
    if (std::none_of(invii.begin(), invii.end(), [&](const auto& i) { return i.idUtente == teacher; }))
        return;
    start_sequence(InviaTutti(), "InviaTutti");
}

Task InvioRisultatiInSospeso::InviaTutti() {
    inCorso_ = true;
    const std::string teacher = Sessione::IdUtente();
    for (InvioInSospeso invio : risultati_in_sospeso::Elenco()) {
        if (invio.idUtente != teacher)
            continue;
        const std::string parola = percent_encode_segment(invio.parolaGioco);
        // A run that already has its idRecord skips this block and resumes at the details, so its
        // record is not posted twice.
        if (invio.idRecord.empty()) {
            HttpRequest r =
                Richiesta("/rua/edu/" + parola + "/esercizio", invio.record, invio.recordAutorizzazionePrima);
            // The chiave is stored with the run, so each new attempt at the same record sends the
            // same key.
            r.headers.push_back({"Idempotency-Key", invio.chiave});
            HttpResponse risposta;
            co_await Sessione::Invia(std::move(r), &risposta);
            if (NonTrovato(risposta)) {
                ++scartati_;
                Sessione::Diagnostica("Results waiting for a login: the record for '" + invio.parolaGioco +
                                      "' answered 404 (its student is gone), dropped");
                risultati_in_sospeso::Togli(invio.chiave);
                continue;
            }
            // Stays empty on a failed status, a body that is not a JSON object or a missing id;
            // these cases all count as not stored.
            std::string id;
            if (Sessione::Successo(risposta))
                if (auto letto = json_parse_object(risposta.body))
                    if (auto testo = json_member_text(letto.value(), "id"))
                        id = testo.value();
            if (id.empty()) {
                Sessione::Diagnostica("Results waiting for a login: the record for '" + invio.parolaGioco +
                                      "' is still not stored, kept for the next login");
                // Leaves the loop rather than the coroutine, so inCorso_ is still reset below; the
                // runs after this one wait too.
                break;
            }
            // The id is saved before the details are posted: if that second post fails, the next
            // pass starts from it.
            invio.idRecord = id;
            // The record is stored: from now on only its details are waiting.
            risultati_in_sospeso::Aggiungi(invio);
        }
        HttpRequest r =
            Richiesta("/rua/edu/" + parola + "/dati/" + percent_encode_segment(invio.idRecord) + "/new",
                      invio.dettagli, invio.dettagliAutorizzazionePrima);
        HttpResponse risposta;
        co_await Sessione::Invia(std::move(r), &risposta);
        if (Sessione::Successo(risposta) || NonTrovato(risposta)) {
            ++(Sessione::Successo(risposta) ? salvati_ : scartati_);
            Sessione::Diagnostica("Results waiting for a login: record " + invio.idRecord + " for '" +
                                  invio.parolaGioco +
                                  (Sessione::Successo(risposta) ? "' stored" : "' answered 404, dropped"));
            risultati_in_sospeso::Togli(invio.chiave);
            continue;
        }
        Sessione::Diagnostica("Results waiting for a login: details of record " + invio.idRecord +
                              " still not stored, kept for the next login");
        break;
    }
    inCorso_ = false;
}

} // namespace nubio
