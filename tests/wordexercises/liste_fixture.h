#pragma once

// The saved-lists panel of the two word screens opened headless on fake services: a selected student, a
// stored token and a scripted download answer, the small word tables of the set-up tests.
#include "parole_fixture.h"

#include "shell/esercizio/liste/pannello_liste.h"
#include "shell/platform/fake_http_client.h"
#include "shell/platform/reachability.h"

#include <utility>

namespace nubio::testing {

inline constexpr const char* kDueListe =
    R"({"data":[{"id":3,"nome":"Animali","contenuto":"Parole","elenco":"cane gatto topo","frequenza":"Alta"},)"
    R"({"id":"8","nome":"Sillabe <b>facili</b>","contenuto":"Sillabe","elenco":"ca  pa"}]})";

class ListeTest : public ParoleTest {
  protected:
    void TearDown() override {
        // A pair build fills the word table's process-wide double-consonant groups.
        for (auto* g : GestoreInterfaccia::tabella.listaCoppieMinimeDoppie)
            g->clear();
        ParoleTest::TearDown();
    }
    // Opens a screen with the download answered by `risposta` (status and body) for the student "17".
    ShellHarness& ApriConListe(const std::string& scena,
                               HttpResponse risposta = HttpResponse::answer(200, kDueListe),
                               bool disegna = false, Vec2 schermo = {1920, 1080}) {
        Apri(scena, true, disegna, schermo, [&](ShellHarness& h) {
            h.set_setting_text("token", "tok");
            h.http().on(HttpMethod::Get, "/rua-mobile/liste/", std::move(risposta));
            GestoreInterfaccia::idStudenteSelezionato = idStudente;
        });
        h_->frames(3);
        return *h_;
    }

    PannelloListe* Pannello() { return Gestore() ? Gestore()->liste : nullptr; }
    std::string Contenitore() {
        return std::string(Gestore() ? Gestore()->varianti.contenitoreListe : "contenitoreListe");
    }
    // The rows of the panel: their object names (the lists' ids) and labels, in order.
    std::vector<std::pair<std::string, std::string>> RigheListe() {
        std::vector<std::pair<std::string, std::string>> v;
        Object* c = h_->engine().find_any(Contenitore());
        for (std::size_t i = 0; c && i < c->child_count(); ++i)
            if (Object* r = c->child(i); !r->destroy_pending())
                v.emplace_back(r->name(), r->find("Etichetta/Nome")->get<Text>()->plain_text());
        return v;
    }
    // Taps the row of a list.
    void TocaRiga(const std::string& id) { Tocca(Contenitore() + "/" + id); }

    // The requests to the saved-list routes, in order.
    std::vector<HttpRequest> RichiesteListe() {
        std::vector<HttpRequest> v;
        for (const HttpRequest& r : h_->http().requests())
            if (r.url.find("/rua-mobile/") != std::string::npos)
                v.push_back(r);
        return v;
    }
    int Quante(HttpMethod metodo) {
        int n = 0;
        for (const HttpRequest& r : RichiesteListe())
            n += r.method == metodo;
        return n;
    }

    // From the saved-lists panel to the filter panel, then the save popup with a typed name.
    void ApriSalvataggio(const std::string& nome) {
        if (Attivo("ScenaListePaziente"))
            Tocca("creaNuovaLista");
        Tocca("ButtonSalva");
        h_->set_field("PopUpSalvaLista/nomeLista", nome);
    }
    void Conferma() { Tocca("PopUpSalvaLista/Conferma", 0.2); }

    std::string idStudente = "17";
};

} // namespace nubio::testing
