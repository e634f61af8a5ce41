#pragma once

// The sentence corrector opened headless on fake services: small sentence tables (or the shipped one), a
// selected student with a stored token, the saved-lists download answered, the menu and the access screen as
// stand-ins. The process-wide sentence table starts fresh for every test.
#include "app_test_support.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "grammar/correttore/gestore_sentence_corrector.h"
#include "shell/content/table_assets.h"
#include "shell/esercizio/liste/pannello_liste.h"
#include "shell/esercizio/righe_parole.h"
#include "shell/interfaccia/gestore_interfaccia.h"
#include "shell/platform/fake_http_client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nubio::testing {

// k sentences whose words of four letters or more can all lose a letter (no punctuation, so every omission
// lands): each is eligible for one omission error.
inline std::vector<std::string> FrasiSemplici(int k) {
    static const std::vector<std::string> base = {
        "Il gatto dorme sul divano", "La mamma prepara la cena", "Oggi piove molto forte",
        "Luca gioca con il pallone", "Il cane corre nel prato",  "La nonna legge un libro",
        "Sara disegna una casa",     "Il treno parte alle otto", "La maestra spiega bene",
        "Marco mangia una mela",     "Il sole scalda la terra",  "Anna canta una canzone",
        "Il pesce nuota veloce",     "La luna brilla stasera",   "Il bambino ride forte",
    };
    return {base.begin(), base.begin() + std::min<int>(k, static_cast<int>(base.size()))};
}

// How a test opens the screen.
struct Apertura {
    bool istruzioniViste = true;
    bool disegna = false;
    Vec2 schermo{1920, 1080};
    std::string download = R"({"data":[]})";
    std::function<void(ShellHarness&)> prima;
    ShellOptions::Servizi servizi = ShellOptions::Servizi::Fakes;
};

class CorrettoreTest : public ::testing::Test {
  protected:
    void SetUp() override { Azzera(); }
    void TearDown() override {
        h_.reset();
        Azzera();
    }

    static void Azzera() {
        GestoreInterfaccia::frasi.GetRowList().clear();
        GestoreInterfaccia::idStudenteSelezionato.clear();
    }
    static void Frasi(const std::vector<std::string>& frasi) {
        auto& righe = GestoreInterfaccia::frasi.GetRowList();
        righe.clear();
        for (const std::string& f : frasi)
            righe.push_back({f});
    }
    static void FrasiSpedite() { GestoreInterfaccia::frasi.Load(TableAssets::Read("Frasi").text); }

    // Opens the screen on the saved-lists panel, the student "17" selected.
    ShellHarness& Apri(Apertura a = {}) {
        ShellOptions o;
        o.scene_sostitutive = {"AbilitàStrumentali", "Accesso"};
        o.software_render = a.disegna;
        o.schermo = a.schermo;
        o.servizi = a.servizi;
        h_.reset();
        h_ = std::make_unique<ShellHarness>(std::move(o));
        if (a.istruzioniViste)
            h_->set_setting_int("istruzioni", 1);
        if (a.servizi == ShellOptions::Servizi::Fakes) {
            h_->set_setting_text("token", "tok");
            h_->http().on(HttpMethod::Get, "/rua-mobile/liste/", HttpResponse::answer(200, a.download));
            GestoreInterfaccia::idStudenteSelezionato = "17";
        }
        if (a.prima)
            a.prima(*h_);
        h_->open("SentenceCorrector");
        h_->wait_for([this] { return G() && G()->liste && !G()->liste->InCorso(); },
                     "the saved lists' download");
        h_->frames(2);
        return *h_;
    }

    GestoreSentenceCorrector* G() {
        Object* o = h_ ? h_->engine().find_any("GestoreSentenceCorrector") : nullptr;
        return o ? o->get<GestoreSentenceCorrector>() : nullptr;
    }

    void Tocca(const std::string& percorso, double poi = 0.1) {
        if (Object* o = h_->engine().find(percorso))
            InVista(*h_, o);
        h_->tap(percorso);
        h_->advance(poi);
    }
    // Chooses a dropdown option through its list, as a teacher does.
    void Scegli(const std::string& menu, int indice) {
        auto st = h_->driver().choose(menu, indice);
        ASSERT_TRUE(st) << st.error();
        h_->frames(2);
    }
    // Types a value into a field and ends the edit.
    void Scrivi(const std::string& campo, const std::string& testo) {
        h_->type(campo, testo);
        h_->frames(2);
    }

    // The saved-lists panel to the filter panel.
    void AFiltri() { Tocca("creaNuovaLista"); }
    // The filter panel to the settings panel, then the run.
    void AImpostazioni() { Tocca("ButtonAvanti"); }
    void Inizia() {
        Tocca("ButtonAvanti");
        h_->frames(3);
    }

    // The texts of the preview rows shown, in order.
    std::vector<std::string> Anteprima() {
        std::vector<std::string> v;
        for (int p = 0; p < G()->righe.Mostrate(); ++p)
            v.push_back(G()->righe.Testo(p));
        return v;
    }
    std::string Intestazione() { return h_->text("listaDiParole/Titolo"); }
    bool Premibile(const std::string& percorso) {
        Object* o = h_->engine().find_any(percorso.substr(0, percorso.find('/')));
        if (o && percorso.find('/') != std::string::npos)
            o = o->find(percorso.substr(percorso.find('/') + 1));
        return o && o->get<Button>() && o->get<Button>()->interactable;
    }
    bool Attivo(const std::string& nome) {
        Object* o = h_->engine().find_any(nome);
        return o && o->active_self();
    }
    std::string Campo(const std::string& percorso) {
        Object* o = h_->find(percorso);
        auto* f = o ? o->get<InputField>() : nullptr;
        return f ? f->text() : "";
    }

    // The words on the notebook, in order, and the slot of each.
    std::vector<Object*> Posti() { return righe_parole::PostiMostrati(G()->ScenaMostraFrase); }
    std::vector<std::string> ParoleMostrate() {
        std::vector<std::string> v;
        for (Object* p : Posti())
            v.push_back(righe_parole::Parola(p));
        return v;
    }
    // The path a finger taps to reach a word's slot.
    std::string Percorso(Object* posto) {
        return "ScenaMostraFrase/" + posto->parent()->name() + "/" + posto->name();
    }
    void TocaParola(int i, double poi = 0.5) { Tocca(Percorso(Posti()[static_cast<std::size_t>(i)]), poi); }

    std::unique_ptr<ShellHarness> h_;
};

} // namespace nubio::testing
