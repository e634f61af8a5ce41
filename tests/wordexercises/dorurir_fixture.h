#pragma once

// The writing exercise's run headless on fake services: a selected student, saved lists of its own, the two
// result posts answered, and helpers that write an item on the keyboard as a child would.
#include "liste_fixture.h"

#include "engine/animation.h"
#include "engine/utf8.h"
#include "shell/esercizio/tastiera.h"
#include "wordexercises/scrittura/gestore_dorurir.h"
#include "wordexercises/scrittura/regole_scrittura.h"

#include <string>
#include <vector>

namespace nubio::testing {

// Saved lists: words (one of ten letters), pairs, syllables, and words too long for the train.
inline constexpr const char* kListeScrittura =
    R"({"data":[{"id":1,"nome":"Parole","contenuto":"Parole","elenco":"casa automobile sole",)"
    R"("classe_grammaticale":"Tutte","min_sillabe":"1","max_sillabe":"4"},)"
    R"({"id":2,"nome":"Coppie","contenuto":"Coppie minime","elenco":"pala palla caro carro fato fatto",)"
    R"("tipo_struttura":"Doppie","stringa_struttura":"Tutte"},)"
    R"({"id":3,"nome":"Sillabe","contenuto":"Sillabe","elenco":"ca pa"},)"
    R"({"id":4,"nome":"Lunghe","contenuto":"Parole","elenco":"casa abbracciatissimo sole temperamatite"}]})";

class DorurirTest : public ListeTest {
  protected:
    // The writing screen with the lists above; the record post answers `risposteRecord` in order (the last
    // one again after them), the detail post of record "55" 201.
    ShellHarness& ApriDorurir(bool disegna = false, Vec2 schermo = {1920, 1080}) {
        ApriConListe("Dorurir", HttpResponse::answer(200, kListeScrittura), disegna, schermo);
        RispondiPost();
        return *h_;
    }
    void RispondiPost(HttpResponse record = HttpResponse::answer(201, R"({"id":"55"})"),
                      HttpResponse dettagli = HttpResponse::answer(201, "{}")) {
        h_->http().on(HttpMethod::Post, "/rua/edu/dorurir/esercizio", std::move(record));
        h_->http().on(HttpMethod::Post, "/rua/edu/dorurir/dati/", std::move(dettagli));
    }

    GestoreDorurir* D() { return GestoreDi<GestoreDorurir>(); }

    // From the saved-lists panel: list `id` used, the settings chosen (task, lettering, order), "Inizia".
    void AvviaSalvata(const std::string& id, int compito = 0, int grafia = 0, int ordine = 0) {
        TocaRiga(id);
        Tocca("buttonUsaQuestaLista", 0.2);
        Impostazioni(compito, grafia, ordine);
        Tocca("ButtonAvanti", 0);
    }
    // From the saved-lists panel: the built list, then the settings and "Inizia".
    void AvviaCostruita(int compito = 0, int grafia = 0, int ordine = 0) {
        Tocca("creaNuovaLista", 0.2);
        Tocca("ButtonAvanti", 0.2);
        Impostazioni(compito, grafia, ordine);
        Tocca("ButtonAvanti", 0);
    }
    void Impostazioni(int compito, int grafia, int ordine) {
        if (compito)
            Scegli("DropdownCompito", compito);
        if (grafia)
            Scegli("campoGrafia", grafia);
        if (ordine)
            Scegli("DropdownShuffle", ordine);
    }
    // Steps fake time until the current item is ready for the keys (fails after ten seconds).
    void Pronto() {
        ASSERT_TRUE(h_->wait_for([this] { return D()->ElementoPronto(); }, "the item to be ready"));
    }
    // The path of a key by its name.
    std::string Tasto(std::string_view nome) {
        for (int r = 0; r < 3; ++r)
            if (Object* t = tastiera::Riga(D()->Tastiera, r); t && t->find_child(nome))
                return "Tastiera/Righe/Riga" + std::to_string(r) + "/" + std::string(nome);
        ADD_FAILURE() << "no key " << nome;
        return {};
    }
    void Premi(std::string_view nome, double poi = 0.1) {
        h_->tap(Tasto(nome));
        h_->advance(poi);
    }
    // Writes a word letter by letter on the keys (their names are the small letters).
    void Scrivi(const std::string& parola, double traLettere = 0.1) {
        for (char32_t c : utf8_decode(parola))
            Premi(utf8_encode(std::u32string(1, c)), traLettere);
    }
    // The done key, then the clips until the next item is ready or the run has ended.
    void Fine() {
        Premi("Fine", 0);
        h_->advance(2.5);
    }
    std::string ItemCorrente() {
        return D()->listaDaMostrare.at(static_cast<std::size_t>(D()->indiceParolaMostrata));
    }
    // The bodies posted to a route, in order.
    std::vector<std::string> Corpi(const std::string& percorso) {
        std::vector<std::string> v;
        for (const HttpRequest& r : h_->http().requests())
            if (r.url.find(percorso) != std::string::npos)
                v.push_back(r.body.value_or(""));
        return v;
    }
};

} // namespace nubio::testing
