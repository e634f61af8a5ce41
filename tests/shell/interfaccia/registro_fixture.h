#pragma once

// The main screen opened for the registry's tests: against the in-process local back end (a logged-in demo
// teacher whose students and classes are downloaded into the stored settings as after a login) or on the
// platform fakes (a stored session with the given records, scripted answers and probe).

#include "app_test_support.h"
#include "backend/local_backend.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "shell/interfaccia/gestore_interfaccia.h"
#include "shell/model/classe.h"
#include "shell/model/studente.h"
#include "studente_prova.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace nubio::prova {

// What the back end holds for the demo teacher, read the way the login download reads it.
struct Registro {
    std::vector<Studente> studenti;
    std::vector<Classe> classi;
};

class SchermoRegistro : public ::testing::Test {
  protected:
    // Starts the app on the local back end (locale) or on the fakes.
    void Avvia(bool locale) {
        locale_ = locale;
        GestoreInterfaccia::dataOdierna = [] { return Date{2025, 5, 9}; };
        GestoreInterfaccia::idStudenteSelezionato.clear();
        GestoreInterfaccia::listaStudentiSquadraRossa.clear();
        GestoreInterfaccia::listaStudentiSquadraAzzurra.clear();
        testing::ShellOptions o;
        o.servizi = locale ? testing::ShellOptions::Servizi::Locale : testing::ShellOptions::Servizi::Fakes;
        o.scene_sostitutive = {"Accesso", "DisciplineScolasticheSfida", "AbilitàStrumentali",
                               "DisciplineScolastiche"};
        o.setup = [](Engine& e) { RegistraInterfaccia(e.scenes()); };
        h = std::make_unique<testing::ShellHarness>(o);
        h->set_setting_text("nomeUtente", testing::kDemoNome);
        h->set_setting_text("cognomeUtente", testing::kDemoCognome);
        h->set_setting_text("emailUtente", testing::kDemoEmail);
        h->set_setting_int("Loading", 0);
        if (locale) {
            Accedi();
        } else {
            h->set_setting_text("idUtente", "7");
            h->set_setting_text("token", "tok-en\"user7");
        }
    }

    void TearDown() override {
        h.reset();
        GestoreInterfaccia::idStudenteSelezionato.clear();
    }

    // Local back end: logs the demo teacher in and stores the session as a login would.
    void Accedi() {
        httplib::Client c(h->backend_url());
        nlohmann::json corpo = {{"mail", testing::kDemoEmail}, {"password", testing::kDemoPassword}};
        auto r = c.Post("/rua/session/loginNubio", corpo.dump(), "application/json");
        ASSERT_TRUE(r) << "login request failed";
        ASSERT_EQ(r->status, 200) << r->body;
        auto j = nlohmann::json::parse(r->body);
        idDocente = j["op"]["id"].dump();
        token = j["token"].get<std::string>() + "user" + idDocente;
        h->set_setting_text("token", token);
        h->set_setting_text("idUtente", idDocente);
    }

    // Local back end: the teacher's students and classes as the back end holds them now.
    Registro SulBackend() {
        httplib::Client c(h->backend_url());
        httplib::Headers intestazioni = {{"authorization", token}, {"x-app-rua", ""}};
        Registro out;
        auto s = c.Get("/rua/user/" + idDocente, intestazioni);
        EXPECT_TRUE(s && s->status == 200) << (s ? s->body : "no answer") << " teacher " << idDocente;
        if (s && s->status == 200) {
            // Held in a variable: a range over a member of a temporary would outlive it.
            const nlohmann::json risposta = nlohmann::json::parse(s->body);
            for (const auto& e : risposta["apps"]) {
                out.studenti.push_back(StudenteFromBackend(e));
            }
        }
        auto k = c.Get("/rua/classe/" + idDocente, intestazioni);
        EXPECT_TRUE(k && k->status == 200);
        if (k && k->status == 200) {
            const nlohmann::json risposta = nlohmann::json::parse(k->body);
            for (const auto& e : risposta) {
                out.classi.push_back(ClasseFromBackend(e, out.studenti));
            }
        }
        return out;
    }

    // Local back end: downloads the records into the stored settings (as the login does) and opens the
    // screen.
    void ApriDalBackend() {
        Registro r = SulBackend();
        ApriCon(r.studenti, r.classi);
    }

    // Stores the records and opens the main screen.
    void ApriCon(const std::vector<Studente>& studenti, const std::vector<Classe>& classi) {
        h->set_setting_text("listaStudenti", ListaStudentiToStored(studenti));
        h->set_setting_text("listaClassi", ListaClassiToStored(classi));
        h->open("Interfaccia");
        h->frames(3);
    }

    GestoreInterfaccia& G() {
        Object* o = h->engine().find("GestoreInterfaccia");
        EXPECT_NE(o, nullptr);
        return *o->get<GestoreInterfaccia>();
    }

    Object* Trova(const std::string& nome) { return h->engine().scene_root().find_descendant(nome); }

    // The tile of a record in a grid, skipping tiles that wait for their destruction.
    Object* Tile(const std::string& griglia, const std::string& id) {
        Object* g = Trova(griglia);
        for (std::size_t i = 0; g && i < g->child_count(); ++i) {
            if (g->child(i)->name() == id && !g->child(i)->destroy_pending()) {
                return g->child(i);
            }
        }
        return nullptr;
    }

    // Opens the challenges panel with the class grid.
    void ApriSfide() {
        h->tap("pannelloSfideButton");
        h->wait_for([&] { return Attivo("scenaSfide"); }, "the challenges panel");
    }

    // Whether a grid shows a tile of that name (a grid that keeps only the rows in view has none for an item
    // scrolled away or filtered out).
    bool Mostrata(const std::string& griglia, const std::string& id) {
        Object* tile = Tile(griglia, id);
        return tile && tile->active_in_hierarchy();
    }

    std::string Riga(Object* tile, std::size_t riga) {
        Object* o = tile && tile->child(1) ? tile->child(1)->child(riga) : nullptr;
        return o && o->get<Text>() ? o->get<Text>()->text : std::string("(nessuna)");
    }

    // The toast label: cleared before an action, so the next toast shows as a non-empty text.
    Text* EtichettaToast() {
        Object* t = h->engine().scene_root().find_descendant("Toast");
        Object* l = t && t->child(0) ? t->child(0)->child(0) : nullptr;
        return l ? l->get<Text>() : nullptr;
    }
    void AzzeraToast() {
        if (Text* t = EtichettaToast()) {
            t->text.clear();
        }
    }
    std::string Toast() {
        Text* t = EtichettaToast();
        return t ? t->text : std::string();
    }

    // Taps and waits until a toast shows or the condition holds.
    void TocchiEAspetta(const std::string& percorso, const std::function<bool()>& fatto,
                        const std::string& cosa) {
        AzzeraToast();
        h->tap(percorso);
        h->wait_for([&] { return !Toast().empty() || fatto(); }, cosa);
        h->frames(2);
    }

    // Taps and waits for a toast; gives its text.
    std::string TocchiEToast(const std::string& percorso) {
        AzzeraToast();
        h->tap(percorso);
        h->wait_for([&] { return !Toast().empty(); }, "a toast after " + percorso);
        return Toast();
    }

    // Taps a field, presses Return in it and waits for a toast; gives its text.
    std::string InvioEToast(const std::string& campo) {
        AzzeraToast();
        h->tap(campo);
        h->press_key(Key::Return);
        h->wait_for([&] { return !Toast().empty(); }, "a toast after Return in " + campo);
        return Toast();
    }

    // Writes an input field as typed text would (its change listeners run).
    void Scrivi(const std::string& campo, const std::string& testo) {
        Object* o = Trova(campo);
        ASSERT_NE(o, nullptr) << campo;
        o->get<InputField>()->set_text(testo);
    }
    void Scegli(const std::string& campo, int indice) {
        Object* o = Trova(campo);
        ASSERT_NE(o, nullptr) << campo;
        o->get<Dropdown>()->set_value(indice);
    }

    // Opens the new-student form and fills it with a valid student (Lucia Neri, female, 03/04/2016).
    void CompilaNuovoStudente() {
        h->tap("nuovoStudenteButton");
        h->wait_for([&] { return Attivo("scenaCreaModificaStudente"); }, "the student form");
        Scrivi("campoNome", "Lucia");
        Scrivi("campoCognome", "Neri");
        Scegli("campoSesso", 2);
        h->set_field("campoDataDiNascita", "03/04/2016");
    }

    bool Attivo(const std::string& nome) {
        Object* o = Trova(nome);
        return o && o->active_in_hierarchy();
    }

    std::vector<std::string> Nomi(const std::string& contenitore, std::size_t da = 0) {
        std::vector<std::string> out;
        Object* g = Trova(contenitore);
        for (std::size_t i = da; g && i < g->child_count(); ++i) {
            if (!g->child(i)->destroy_pending()) {
                out.push_back(g->child(i)->name());
            }
        }
        return out;
    }

    std::vector<Studente> StudentiSalvati() {
        return ListaStudentiFromStored(h->setting_text("listaStudenti").value_or(""));
    }
    std::vector<Classe> ClassiSalvate() {
        return ListaClassiFromStored(h->setting_text("listaClassi").value_or(""));
    }

    // Types into a field one key at a time, as a keyboard does: each character is its own change of the
    // text; '<' is a backspace.
    void Digita(const std::string& campo, const std::string& tasti) {
        h->tap(campo);
        h->driver().press_key(Key::End);
        for (char c : tasti) {
            if (c == '<') {
                h->driver().press_key(Key::Backspace);
                continue;
            }
            InputEvent e(InputEvent::Type::Text);
            e.text = std::string(1, c);
            h->engine().input().push(e);
            h->frames(1);
        }
    }

    std::string TestoDi(const std::string& campo) {
        Object* o = Trova(campo);
        return o && o->get<InputField>() ? o->get<InputField>()->text() : std::string("(nessun campo)");
    }

    // Local back end: a request made behind the app's back (another device of the same teacher); its status.
    int DietroLeQuinte(const std::string& metodo, const std::string& percorso,
                       const std::string& corpo = "") {
        httplib::Client c(h->backend_url());
        httplib::Headers intestazioni = {{"authorization", token}, {"x-app-rua", ""}};
        httplib::Result r = metodo == "DELETE" ? c.Delete(percorso, intestazioni)
                                               : c.Patch(percorso, intestazioni, corpo, "application/json");
        return r ? r->status : -1;
    }

    // Local back end: how many requests it has served whose line begins with the text ("PATCH /rua/user").
    std::size_t RichiesteServite(const std::string& inizio) {
        std::size_t n = 0;
        for (const std::string& riga : h->backend().log_lines()) {
            n += riga.rfind(inizio, 0) == 0 ? 1 : 0;
        }
        return n;
    }

    // Taps and steps frames until a toast shows or the form or popup closed.
    void ConfermaEAspetta(const std::string& bottone, const std::string& pannello) {
        TocchiEAspetta(
            bottone, [&] { return !Attivo(pannello); }, "an answer to " + bottone);
        h->frames(20);
    }

    bool locale_ = false;
    std::string token;
    std::string idDocente;
    std::unique_ptr<testing::ShellHarness> h;
};

// Members of a class in a fixed order, for comparisons that do not care about the order of ticking.
inline std::vector<std::string> Ordinati(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

} // namespace nubio::prova
