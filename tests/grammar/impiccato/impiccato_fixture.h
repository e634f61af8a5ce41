#pragma once

// Hangman's scene opened headless on fake services over a small word table (or the shipped one), with the
// menu as a stand-in; helpers to put known words in the list, start a run and press keys as a child does.
#include "app_test_support.h"

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "grammar/impiccato/gestore_impiccato.h"
#include "shell/content/table_assets.h"
#include "shell/esercizio/tastiera.h"
#include "shell/interfaccia/gestore_interfaccia.h"
#include "shell/platform/fake_http_client.h"
#include "shell/sessione/chiavi_sessione.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace nubio::testing {

// A word row with the columns the list reads.
inline Tabella::Riga Parola(const std::string& parola, const std::string& classe = "nome",
                            const std::string& frequenza = "alta", const std::string& accento = "no",
                            std::string lettere = {}) {
    Tabella::Riga r;
    r.parola = parola;
    r.classe_grammaticale = classe;
    r.frequenza = frequenza;
    r.accento = accento;
    r.numero_lettere = lettere.empty() ? std::to_string(parola.size()) : std::move(lettere);
    return r;
}

// Thirteen words of three to eight letters, several classes and frequencies; nine of them common ("alta",
// the frequency the screen opens with) and of four to eight letters (the range it opens with).
inline std::vector<Tabella::Riga> ParoleDiProva() {
    return {Parola("ape"),
            Parola("casa"),
            Parola("cane", "nome", "media"),
            Parola("sole"),
            Parola("mela", "nome", "bassa"),
            Parola("porta"),
            Parola("corre", "verbo"),
            Parola("bello", "aggettivo"),
            Parola("presto", "avverbio"),
            Parola("gelato", "nome", "media"),
            Parola("bambino"),
            Parola("farfalla", "nome", "bassa"),
            Parola("tavolo"),
            Parola("dente")};
}

class ImpiccatoTest : public ::testing::Test {
  protected:
    void SetUp() override { Azzera(); }
    void TearDown() override {
        h_.reset();
        Azzera();
    }
    static void Azzera() {
        GestoreInterfaccia::tabella.GetRowList().clear();
        GestoreInterfaccia::idStudenteSelezionato.clear();
    }

    // Opens the scene on these words (the table's own rows when none are given).
    ShellHarness& Apri(const std::vector<Tabella::Riga>& parole = ParoleDiProva(), bool disegna = false,
                       Vec2 schermo = {1920, 1080}) {
        GestoreInterfaccia::tabella.GetRowList() = parole;
        ShellOptions o;
        o.scene_sostitutive = {"AbilitàStrumentali"};
        o.software_render = disegna;
        o.schermo = schermo;
        h_.reset();
        h_ = std::make_unique<ShellHarness>(std::move(o));
        h_->set_setting_text(kChiaveToken, "tokenuser3");
        h_->open("Impiccato");
        h_->frames(1);
        return *h_;
    }

    GestoreImpiccato* G() {
        Object* o = h_ ? h_->engine().find_any("GestoreImpiccato") : nullptr;
        return o ? o->get<GestoreImpiccato>() : nullptr;
    }

    // Puts these words in the list in this order (as a shuffle might have left them) and shows the rows.
    void Lista(const std::vector<std::string>& parole) {
        G()->listaSupporto.clear();
        for (const std::string& p : parole)
            G()->listaSupporto.push_back(Parola(p));
        G()->AggiornaNumeroDaInputField();
        h_->frames(1);
    }
    // Types a value into a field, as a teacher does (its editing ends).
    void Scrivi(const std::string& campo, const std::string& valore) {
        h_->type(campo, valore);
        h_->frames(1);
    }
    std::string Campo(const std::string& campo) { return h_->find(campo)->get<InputField>()->text(); }
    std::string Riga(int p) { return G()->righe.Testo(p); }
    bool Premibile(Object* o) { return o && o->get<Button>() && o->get<Button>()->interactable; }
    bool Premibile(const std::string& percorso) { return Premibile(h_->find(percorso)); }
    void Scegli(const std::string& menu, int indice) {
        auto st = h_->driver().choose(menu, indice);
        ASSERT_TRUE(st) << st.error();
        h_->frames(2);
    }

    // Taps start and waits for the staged start: the first key counts after 3.5 s.
    void Inizia() {
        h_->tap("iniziaButton");
        h_->advance(0.1);
        h_->advance(3.6);
    }
    Object* Tasto(const std::string& lettera) { return tastiera::Tasto(G()->Tastiera, lettera); }
    // A key press and the wait for its outcome (a miss with lives left comes back after 0.1 s).
    void Premi(const std::string& lettera, double poi = 0.2) {
        Object* t = Tasto(lettera);
        ASSERT_NE(t, nullptr) << lettera;
        h_->tap(t->path());
        h_->advance(poi);
    }
    // The slots of the current word as shown.
    std::string Mostrata() {
        std::string s;
        for (Object* posto : G()->parolaMostrata)
            if (posto->active_self())
                s += posto->get<Text>()->text;
        return s;
    }
    Color ColorePosto(int i) { return G()->parolaMostrata[static_cast<std::size_t>(i)]->get<Text>()->color; }
    std::string Vite() { return G()->UIVite->child(1)->get<Text>()->text; }
    std::string Aiuti() { return G()->UISuggerimenti->find("Badge/Numero")->get<Text>()->text; }
    std::string ImmagineVite() { return G()->UIVite->child(0)->get<Image>()->sprite; }
    // The clip the planet played last.
    std::string ClipPianeta() {
        Animation* a = G()->Pianeta->get<Animation>();
        for (const char* nome : {"AnimazioneCorrettaImpiccato", "AnimazioneErrataImpiccato"})
            if (a->time(nome) > 0)
                return nome;
        return "";
    }
    // Answers every request: the record with id 42, the details with 201.
    void RisposteRiuscite() {
        h_->http().set_handler([](const HttpRequest& r) {
            return r.url.find("/esercizio") != std::string::npos ? HttpResponse::answer(201, R"({"id":42})")
                                                                 : HttpResponse::answer(201, "{}");
        });
    }

    std::unique_ptr<ShellHarness> h_;
};

} // namespace nubio::testing
