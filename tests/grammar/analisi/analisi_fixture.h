#pragma once

// The linguistic analysis opened headless on fake services: the test's own analysis rows (or the shipped
// tables), a recording speech service and a seeded random source.
#include "app_test_support.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "grammar/analisi/gestore_analisi_linguistica.h"
#include "grammar/analisi/registra_analisi.h"
#include "shell/content/table_assets.h"
#include "shell/esercizio/righe_parole.h"
#include "shell/interfaccia/gestore_interfaccia.h"
#include "shell/platform/random.h"
#include "shell/platform/services.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace nubio::testing {

using RigaGL = FrasiAnalisiGrammaticaleLogica::FraseAnalisiGrammaticaleLogica;
using RigaP = FrasiAnalisiPeriodo::FraseAnalisiPeriodo;

class AnalisiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GestoreInterfaccia::frasiAnalisiGrammaticaleLogica.GetRowList() = {
            {"1", "Il gatto dorme", "ar1no1ve1", "so2pe1"},
            {"2", "La nonna prepara una torta", "ar1no1ve1ar1no1", "so2pe1co2"},
            {"3", "Luca gioca di notte", "no1ve1pp1no1", "so1pe1cq2"},
            {"4", "Marco scrive a Lucia", "no1ve1pp1no1", "so1pe1ct2"},
            {"5", "Il sole splende", "ar1no1ve1", "so2pe1"},
        };
        GestoreInterfaccia::frasiAnalisiPeriodo.GetRowList() = {
            {"1", "Quando piove, resto a casa.", "st2pp3"},
            {"2", "Se studi, impari.", "sz2pp1"},
        };
    }
    void TearDown() override {
        h_.reset();
        GestoreInterfaccia::frasiAnalisiGrammaticaleLogica.GetRowList().clear();
        GestoreInterfaccia::frasiAnalisiPeriodo.GetRowList().clear();
    }
    static void TabelleVere() {
        auto gl = TableAssets::Read("FrasiAnalisiGrammaticaleLogica");
        ASSERT_TRUE(gl.ok()) << gl.error;
        GestoreInterfaccia::frasiAnalisiGrammaticaleLogica.Load(gl.text);
        auto p = TableAssets::Read("FrasiAnalisiDelPeriodo");
        ASSERT_TRUE(p.ok()) << p.error;
        GestoreInterfaccia::frasiAnalisiPeriodo.Load(p.text);
        // Every row of the shipped tables passes the loader's one-digit check: none is skipped.
        auto righe = [](const std::string& testo) {
            int n = 0;
            for (char c : testo)
                n += c == '\n' ? 1 : 0;
            return n - 1 + (!testo.empty() && testo.back() != '\n' ? 1 : 0);
        };
        EXPECT_EQ(GestoreInterfaccia::frasiAnalisiGrammaticaleLogica.NumRows(), righe(gl.text));
        EXPECT_EQ(GestoreInterfaccia::frasiAnalisiPeriodo.NumRows(), righe(p.text));
    }

    // istruzioni 1 (the gesture help already seen) unless the test asks for the first run.
    ShellHarness& Apri(bool istruzioniViste = true, bool disegna = false, Vec2 schermo = {1920, 1080}) {
        h_.reset();
        ShellOptions o;
        o.scene_sostitutive = {"DisciplineScolastiche"};
        o.setup = [](Engine& e) { RegistraAnalisi(e.scenes()); };
        o.software_render = disegna;
        o.schermo = schermo;
        h_ = std::make_unique<ShellHarness>(std::move(o));
        services().random = &caso_;
        if (istruzioniViste)
            h_->set_setting_int("istruzioni", 1);
        h_->open("Analisi linguistica");
        h_->frames(1);
        return *h_;
    }
    ShellHarness& h() { return *h_; }
    GestoreAnalisiLinguistica* G() {
        Object* o = h_->engine().find_any("GestoreAnalisiLinguistica");
        return o ? o->get<GestoreAnalisiLinguistica>() : nullptr;
    }

    void Scegli(const std::string& menu, int indice) {
        h_->app().choose(menu, indice);
        h_->frames(1);
    }
    std::vector<std::string> Voci(const std::string& menu) {
        Object* o = h_->engine().find_any(menu);
        return o ? o->get<Dropdown>()->options() : std::vector<std::string>{};
    }
    int Scelta(const std::string& menu) { return h_->engine().find_any(menu)->get<Dropdown>()->value(); }
    // The instruction: its object is named after the target code, so it is reached through the controller.
    std::string Consegna() { return G()->testoConsegna->get<Text>()->plain_text(); }
    std::string Etichetta() { return h_->text("listaDiParole/Titolo"); }
    std::string Messaggio() {
        Object* p = h_->engine().find_any("PopUp");
        if (!p || !p->active_self())
            return "";
        return p->child(1)->get<Text>()->plain_text();
    }
    std::string TitoloPopup() {
        return h_->engine().find_any("PopUp")->child(0)->child(0)->get<Text>()->plain_text();
    }

    // "Avanti", then the sentence laid out and open to the child.
    void Avvia() {
        h_->tap("ButtonAvanti");
        h_->advance(0.2);
    }
    std::vector<Object*> Pezzi() {
        return righe_parole::PostiMostrati(h_->engine().find_any("ScenaMostraFrase"));
    }
    static std::string Percorso(Object* posto) {
        return "ScenaMostraFrase/" + posto->parent()->name() + "/" + posto->name();
    }
    // Taps every chunk whose code is (or, with altri, is not) the target's.
    void ToccaBersaglio(bool altri = false) {
        const std::string b = G()->CodiceBersaglio();
        for (Object* p : Pezzi())
            if ((G()->CodiceDi(p) == b) != altri)
                h_->tap(Percorso(p));
    }
    void Conferma() {
        h_->tap("buttonConfermaFrase");
        h_->frames(2);
    }
    // From the marks through the feedback to the next sentence (or the end of the run).
    void Prosegui() { h_->advance(4.3); }
    static Color Sfondo(Object* p) { return p->get<Image>()->color; }
    static Color ColoreTesto(Object* p) { return p->find_child("Text")->get<Text>()->color; }
    static bool Contorno(Object* p) { return !p->get<Image>()->sprite.empty(); }

    SeededRandomSource caso_{26};
    std::unique_ptr<ShellHarness> h_;
};

} // namespace nubio::testing
