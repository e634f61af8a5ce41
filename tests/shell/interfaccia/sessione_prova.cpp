/*
 * Sets up the stored session and the table files that the main screen's tests start from, and lets
 * them read back what the screen did. A session fills the fake settings and credentials, swaps its
 * own browser into the global services and makes the fake back end answer; its accessors then read
 * and write those same fakes, so a change made by the screen shows up in the next call. The global
 * browser is borrowed: the destructor puts the previous one back, so sessions that overlap must
 * end in reverse order. The table writer works on its own and needs no session.
 */
#include "sessione_prova.h"

#include "studente_prova.h"

#include "shell/content/table_assets.h"
#include "shell/platform/browser.h"
#include "shell/platform/credential_stores.h"
#include "shell/platform/fake_http_client.h"
#include "shell/platform/memory_settings.h"
#include "shell/platform/services.h"
#include "shell/platform/settings.h"

#include <fstream>
#include <utility>

namespace nubio::prova {

Studente S(std::string id, std::string nome, std::string cognome, int sesso, std::string data_n) {
    return testing::UnoStudente(std::move(id), std::move(nome), std::move(cognome), sesso, std::move(data_n));
}

namespace {

// Fields each table's rows carry, and whether its first line is a header.
struct Forma {
    std::string_view nome;
    // Counts the first field too, which holds the mark and row number, so 1 means a row with no
    // separator at all.
    int campi;
    bool intestazione;
};

// One entry for each name in TableAssets::kNames; the name becomes the file name with ".txt"
// added.
constexpr Forma kForme[] = {
    {"QuesitiSchedeDidattichePrimaria", 18, true},
    {"QuesitiSchedeDidatticheSecondaria", 18, true},
    {"Tabella", 28, true},
    {"Sillabe", 2, true},
    {"Frasi", 1, false},
    {"BraniComprensione", 8, true},
    {"BraniCantastorieIElementare", 7, true},
    {"BraniCantastorieIIElementare", 7, true},
    {"BraniCantastorieIIIElementare", 7, true},
    {"BraniCantastorieIVElementare", 7, true},
    {"BraniCantastorieVElementare", 7, true},
    {"BraniEpicaIMedia", 7, true},
    {"BraniEpicaIIMedia", 7, true},
    {"BraniEpicaIIIMedia", 7, true},
    {"BraniLetteraturaI", 7, true},
    {"BraniLetteraturaII", 7, true},
    {"BraniLetteraturaIII", 7, true},
    {"BraniReader", 3, true},
    {"FrasiAnalisiGrammaticaleLogica", 4, true},
    {"FrasiAnalisiDelPeriodo", 3, true},
    {"LineaDelTempo", 6, true},
};

class RecordingBrowser : public Browser {
  public:
    Outcome open(std::string_view url) override {
        opened.emplace_back(url);
        // An empty message means success, so the address is recorded first and setting refusal
        // back to empty makes opening work again.
        if (!refusal.empty())
            return Error{refusal};
        return Outcome::success();
    }
    std::vector<std::string> opened;
    std::string refusal;
};

} // namespace

// With 2 rows and the mark "A", Sillabe becomes "campo0|campo1", "A0|x1", "A1|x1", while Frasi has
// no header and becomes "A0", "A1". With 0 rows a table is left with its header or empty.
void ScriviTabelle(const std::filesystem::path& folder, int righe, const std::string& marca) {
    std::filesystem::create_directories(folder);
    // Compares the counts only, so a misspelt name in kForme would still compile.
    static_assert(std::size(kForme) == TableAssets::kNames.size());
    for (const Forma& f : kForme) {
        // Truncating lets a second call with another mark replace the rows of the first instead of
        // adding to them.
        std::ofstream out(folder / (std::string(f.nome) + ".txt"), std::ios::binary | std::ios::trunc);
        if (f.intestazione) {
            for (int c = 0; c < f.campi; ++c)
                out << (c ? "|" : "") << "campo" << c;
            out << "\n";
        }
        for (int r = 0; r < righe; ++r) {
            out << marca << r;
            // The analysis tables get strings whose sums match their one-word sentence.
            for (int c = 1; c < f.campi; ++c)
                out << "|"
                    << (f.nome.starts_with("FrasiAnalisi") && c >= 2 ? "SN1" : "x" + std::to_string(c));
            out << "\n";
        }
    }
}

struct Sessione::Parti {
    FakeServices fakes;
    RecordingBrowser browser;
    // Not owned; it is what the services held before this session.
    Browser* previous_browser = nullptr;
};

Sessione::Sessione() : p_(std::make_unique<Parti>()) {
    // Read after the fakes are constructed and before the next line overwrites it, or the
    // destructor would have nothing to restore.
    p_->previous_browser = services().browser;
    services().browser = &p_->browser;
    Settings& s = p_->fakes.settings();
    // The double quote in the token has to be escaped wherever the token goes into a JSON string.
    s.set_text("token", "abc\"defuser7");
    s.set_text("idUtente", "7");
    s.set_text("emailUtente", "maria.rossi@scuola.it");
    s.set_text("nomeUtente", "Maria");
    s.set_text("cognomeUtente", "Rossi");
    s.set_text("listaClassi", "[]");
    p_->fakes.credentials().save("passwordUtente", "segreta");
    BackendGiù(false);
}

Sessione::~Sessione() {
    // Runs before p_ is destroyed, so the services never point at a browser that is gone.
    services().browser = p_->previous_browser;
}

std::string Sessione::Testo(const std::string& key) const {
    return p_->fakes.settings().text_or(key);
}

std::optional<long long> Sessione::Intero(const std::string& key) const {
    auto v = p_->fakes.settings().get_int(key);
    return v ? std::optional<long long>(*v) : std::nullopt;
}

void Sessione::ScriviTesto(const std::string& key, const std::string& value) {
    p_->fakes.settings().set_text(key, value);
}

void Sessione::ScriviIntero(const std::string& key, long long value) {
    p_->fakes.settings().set_int(key, value);
}

bool Sessione::Vuota() const {
    auto pw = p_->fakes.credentials().read("passwordUtente");
    // A read that fails does not count as an absent password, so an error in the store makes the
    // session count as not empty.
    bool secret_gone = pw.ok() && !pw.value().has_value();
    return p_->fakes.plain_settings().size() == 0 && secret_gone &&
           !p_->fakes.settings().get_text("token").has_value();
}

void Sessione::BackendGiù(bool giù) {
    // The handler outlives this call, so the flag is captured by value. It ignores the request and
    // gives the same answer to each one.
    p_->fakes.http().set_handler([giù](const HttpRequest&) {
        return giù ? HttpResponse::fail(HttpFailure::Connect, "connection refused")
                   : HttpResponse::answer(200, "{}");
    });
}

void Sessione::TrattieniRisposte(bool trattieni) {
    p_->fakes.http().hold(trattieni);
}

int Sessione::RilasciaRisposte() {
    return p_->fakes.http().release_pending();
}

std::vector<std::string> Sessione::CorpiLogout() const {
    std::vector<std::string> out;
    // A logout without a body adds an empty string, so the size of the result is also the number
    // of logout requests.
    for (const HttpRequest& r : p_->fakes.http().requests())
        if (r.url.ends_with("/rua/session/logout"))
            out.push_back(r.body.value_or(""));
    return out;
}

const std::vector<std::string>& Sessione::Aperti() const {
    // A reference to the live list: it grows with later openings and is valid as long as the
    // session.
    return p_->browser.opened;
}
void Sessione::RifiutaIndirizzi(std::string messaggio) {
    p_->browser.refusal = std::move(messaggio);
}

} // namespace nubio::prova
