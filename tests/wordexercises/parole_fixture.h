#pragma once

// The two set-up screens opened headless with fake services on small word and syllable tables (or the
// shipped ones), the menu and the access screen as stand-ins; the process-wide tables and the stored
// "istruzioni" start fresh for every test.
#include "app_test_support.h"
#include "righe_prova.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "shell/content/table_assets.h"
#include "shell/interfaccia/gestore_interfaccia.h"
#include "wordexercises/scrittura/gestore_dorurir.h"
#include "wordexercises/tachistoscopio/gestore_tachistoscopio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nubio::testing {

// Twenty-four words: enough for a reserve of the first ten, two to four syllables, several classes, one
// article, a word the writing exercise's keyboard lacks and one of eleven letters.
inline std::vector<Parola> ParoleDiProva() {
    return {
        {.parola = "casa", .strutture = {"CV", "CV"}},
        {.parola = "cane", .strutture = {"CV", "CV"}},
        {.parola = "sole", .strutture = {"CV", "CV"}},
        {.parola = "mare", .frequenza = "media", .strutture = {"CV", "CV"}},
        {.parola = "porta", .strutture = {"CVC", "CV"}},
        {.parola = "carta", .frequenza = "bassa", .strutture = {"CVC", "CV"}},
        {.parola = "corre", .classe = "verbo", .strutture = {"CVC", "CV"}},
        {.parola = "salta", .classe = "verbo", .strutture = {"CVC", "CV"}},
        {.parola = "bello", .classe = "aggettivo", .strutture = {"CVC", "CV"}},
        {.parola = "tavolo", .sillabe = 3, .tonico = "sdrucciola", .strutture = {"CV", "CV", "CV"}},
        {.parola = "gelato", .sillabe = 3, .strutture = {"CV", "CV", "CV"}},
        {.parola = "finestra", .sillabe = 3, .strutture = {"CV", "CVC", "CCV"}},
        {.parola = "bambino", .sillabe = 3, .strutture = {"CVC", "CV", "CV"}},
        {.parola = "farfalla", .sillabe = 3, .strutture = {"CVC", "CVC", "CV"}},
        {.parola = "città", .sillabe = 2, .tonico = "tronca", .accento = "sì", .strutture = {"CVC", "CV"}},
        {.parola = "perché",
         .sillabe = 2,
         .classe = "avverbio",
         .tonico = "tronca",
         .accento = "sì",
         .strutture = {"CVC", "CCV"}},
        {.parola = "la", .sillabe = 1, .classe = "articolo", .strutture = {"CV"}},
        {.parola = "koala", .sillabe = 3, .strutture = {"CV", "V", "CV"}},
        {.parola = "pomodoro", .sillabe = 4, .strutture = {"CV", "CV", "CV", "CV"}},
        {.parola = "matita", .sillabe = 3, .strutture = {"CV", "CV", "CV"}},
        {.parola = "temperamatite", .sillabe = 6, .strutture = {"CVC", "CV", "CV", "CV", "CV", "CV"}},
        {.parola = "pane", .strutture = {"CV", "CV"}},
        {.parola = "luna", .strutture = {"CV", "CV"}},
        {.parola = "fiore", .strutture = {"CCV", "CV"}},
    };
}

inline std::vector<std::pair<std::string, std::string>> SillabeDiProva() {
    return {{"ca", "CV"},   {"sa", "CV"}, {"tra", "CCV"}, {"a", "V"},       {"con", "CVC"}, {"pa", "CV"},
            {"sco", "CCV"}, {"e", "V"},   {"per", "CVC"}, {"stra", "CCCV"}, {"lu", "CV"},   {"ne", "CV"}};
}

class ParoleTest : public ::testing::Test {
  protected:
    void SetUp() override { Azzera(); }
    void TearDown() override {
        h_.reset();
        Azzera();
    }

    static void Azzera() {
        GestoreInterfaccia::tabella.GetRowList().clear();
        GestoreInterfaccia::sillaba.GetRowList().clear();
        GestoreInterfaccia::idStudenteSelezionato.clear();
    }

    // Fills the process-wide tables with the small fixtures.
    static void Tabelle(const std::vector<Parola>& parole = ParoleDiProva(),
                        const std::vector<std::pair<std::string, std::string>>& sillabe = SillabeDiProva()) {
        GestoreInterfaccia::tabella.GetRowList() = Righe(parole);
        GestoreInterfaccia::sillaba.GetRowList() = Sillabe_(sillabe);
    }
    // Loads the shipped word and syllable tables.
    static void TabelleSpedite() {
        GestoreInterfaccia::tabella.Load(TableAssets::Read("Tabella").text);
        GestoreInterfaccia::sillaba.Load(TableAssets::Read("Sillabe").text);
    }

    // Opens a screen (its tables filled before); the gesture popup already seen unless asked otherwise.
    // `prima` runs on the new harness before the scene opens (answers, stored values).
    ShellHarness& Apri(const std::string& scena, bool istruzioniViste = true, bool disegna = false,
                       Vec2 schermo = {1920, 1080}, const std::function<void(ShellHarness&)>& prima = {}) {
        ShellOptions o;
        o.scene_sostitutive = {"AbilitàStrumentali", "Accesso"};
        o.software_render = disegna;
        o.schermo = schermo;
        h_.reset();
        h_ = std::make_unique<ShellHarness>(std::move(o));
        if (istruzioniViste)
            h_->set_setting_int("istruzioni", 1);
        if (prima)
            prima(*h_);
        h_->open(scena);
        // The saved lists are downloaded as the scene opens, behind the loading indicator.
        FineLavoro();
        return *h_;
    }

    GestoreParole* Gestore() {
        for (const char* nome : {"GestoreTachistoscopio", "GestoreDorurir"})
            if (Object* o = h_->engine().find_any(nome))
                return o->get<GestoreParole>();
        return nullptr;
    }
    template <class G> G* GestoreDi() { return dynamic_cast<G*>(Gestore()); }

    // The texts of the item rows shown, in order.
    std::vector<std::string> Righe_() {
        std::vector<std::string> v;
        Object* c = h_->find("contenitoreParole");
        for (std::size_t i = 0; c && i < c->child_count(); ++i)
            if (!c->child(i)->destroy_pending())
                v.push_back(c->child(i)->child(0)->get<Text>()->text);
        return v;
    }
    // The row at index i of the item list.
    Object* Riga_(std::size_t i) {
        Object* c = h_->find("contenitoreParole");
        return c ? c->child(i) : nullptr;
    }
    // An object by a path whose first name is looked up among active and inactive objects alike.
    Object* Trova(const std::string& percorso) {
        const std::size_t barra = percorso.find('/');
        Object* o = h_->engine().find_any(percorso.substr(0, barra));
        if (o && barra != std::string::npos)
            o = o->find(percorso.substr(barra + 1));
        if (!o)
            ADD_FAILURE() << "no object '" << percorso << "'";
        return o;
    }
    // The text an object shows: a label, a field's content or a dropdown's caption.
    std::string Testo(const std::string& percorso) {
        Object* o = Trova(percorso);
        if (!o)
            return {};
        if (auto* t = o->get<Text>())
            return t->text;
        if (auto* f = o->get<InputField>())
            return f->text();
        if (auto* d = o->get<Dropdown>())
            return d->caption();
        return {};
    }
    std::string Titolo() { return Testo("listaDiParole/Titolo"); }
    // Whether the object (a name, or a path from one) is shown itself.
    bool Attivo(const std::string& percorso) {
        Object* o = Trova(percorso);
        return o && o->active_self();
    }

    bool Premibile(Object* o) { return o && o->get<Button>() && o->get<Button>()->interactable; }
    // Chooses a dropdown option through its list, as a teacher does.
    void Scegli(const std::string& menu, int indice) {
        if (Object* o = h_->engine().find(menu))
            InVista(o);
        auto st = h_->driver().choose(menu, indice);
        ASSERT_TRUE(st) << st.error();
        h_->frames(2);
        FineCostruzione();
    }
    // Scrolls the scroll view that holds the object so that the object is in view, as a teacher would
    // before tapping it.
    void InVista(Object* o) { testing::InVista(*h_, o); }
    // Waits for the builder's work off the main loop and the saved-list requests, and steps the frames that
    // apply their results.
    void FineLavoro() {
        Attendi([this] { return Gestore() && Gestore()->LavoroInCorso(); });
    }
    // Waits for the list builder's own work only (a saved-list request may stay pending on purpose).
    void FineCostruzione() {
        Attendi([this] { return Gestore() && Gestore()->attesa && Gestore()->attesa->InCorso(); });
    }
    // Blocks on the builder's workers until they have produced their results (never on the clock, so a busy
    // machine only makes it slower), then steps a frame to apply them; the fake client answers requests
    // within frames. Fails when the work is still under way after many frames (a request held on purpose).
    void Attendi(const std::function<bool()>& inCorso) {
        for (int fotogramma = 0; inCorso(); ++fotogramma) {
            if (fotogramma == 600) {
                ADD_FAILURE() << "the builder's work did not end";
                return;
            }
            if (GestoreParole* g = Gestore(); g && g->attesa)
                g->attesa->Lavori()->AttendiFine();
            h_->frames(1);
        }
        h_->frames(2);
    }
    void Tocca(const std::string& percorso, double poi = 0.1) {
        if (Object* o = h_->engine().find(percorso))
            InVista(o);
        h_->tap(percorso);
        h_->advance(poi);
        FineCostruzione();
    }

    std::unique_ptr<ShellHarness> h_;
};

} // namespace nubio::testing
