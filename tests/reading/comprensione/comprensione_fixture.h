#pragma once

// "Comprensione" opened headless on fake services: the comprehension table of the test (or the shipped one),
// the teacher's passages in a temporary folder, a recording speech service, a scripted file picker and a
// seeded random source. One harness at a time; a second one on the same folder sees what a restart sees.
#include "app_test_support.h"
#include "brani_prova.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "reading/archivio_brani.h"
#include "reading/comprensione/gestore_comprensione.h"
#include "reading/scene/registra_lettura.h"
#include "shell/content/table_assets.h"
#include "shell/interfaccia/gestore_interfaccia.h"
#include "shell/platform/fake_file_picker.h"
#include "shell/platform/media/recording_tts.h"
#include "shell/platform/random.h"
#include "shell/platform/services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace nubio::testing {

using Brano = BraniComprensione::Brano;
using Domanda = BraniComprensione::Brano::Domanda;

// A question whose right answer is `giusta`, shown among three others.
inline Domanda D(const std::string& testo, const std::string& giusta, const std::string& b = "Seconda",
                 const std::string& c = "Terza", const std::string& d = "Quarta") {
    Domanda q;
    q.testo = testo;
    q.a = giusta;
    q.b = b;
    q.c = c;
    q.d = d;
    q.corretta = giusta;
    return q;
}

// A passage with n questions "Domanda 1".."Domanda n", right answers "Giusta 1".."Giusta n".
inline Brano B(const std::string& titolo, const std::string& testo, int n) {
    Brano b{titolo, testo, {}};
    for (int i = 1; i <= n; ++i)
        b.listaDomande.push_back(D("Domanda " + std::to_string(i), "Giusta " + std::to_string(i)));
    return b;
}

class ComprensioneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ArchivioBrani::cartella = cartella_.path() / "brani";
        GestoreInterfaccia::braniComprensione.GetBranoList() = {
            B("Il gatto", "Il gatto dorme sul divano.", 6),
            B("Cinque", "Uno due tre quattro cinque.", 5),
        };
    }
    void TearDown() override {
        h_.reset();
        ArchivioBrani::cartella.clear();
        GestoreInterfaccia::braniComprensione.GetBranoList().clear();
    }

    // The shipped table in place of the test's passages.
    static void TabellaVera() {
        auto t = TableAssets::Read("BraniComprensione");
        ASSERT_TRUE(t.ok()) << t.error;
        GestoreInterfaccia::braniComprensione.Load(t.text);
    }

    // Starts the app (a new harness: what a restart of the app would see) and opens the screen.
    ShellHarness& Apri(bool disegna = false, Vec2 schermo = {1920, 1080}) {
        h_.reset();
        ShellOptions o;
        o.scene_sostitutive = {"AbilitàStrumentali"};
        o.setup = [](Engine& e) { RegistraLettura(e.scenes()); };
        o.software_render = disegna;
        o.schermo = schermo;
        h_ = std::make_unique<ShellHarness>(std::move(o));
        services().tts = &voce_;
        services().files = &file_;
        services().random = &caso_;
        h_->open("Comprensione");
        return *h_;
    }

    GestoreComprensione* G() {
        Object* o = h_->engine().find_any("GestoreComprensione");
        return o ? o->get<GestoreComprensione>() : nullptr;
    }
    ShellHarness& h() { return *h_; }

    std::vector<Object*> Voci() { return VociLista(*h_); }
    void MostraNellaLista(Object* o) { testing::MostraNellaLista(*h_, o); }
    void Tocca(Object* o) { ToccaAlCentro(*h_, o); }
    // Taps the list entry at i and waits for its preview (the list scrolled to show it).
    void ScegliVoce(int i) {
        auto voci = Voci();
        ASSERT_LT(i, static_cast<int>(voci.size()));
        MostraNellaLista(voci[i]);
        Tocca(voci[i]);
        h_->frames(2);
    }
    // From the list (entry i) to the settings.
    void AlleImpostazioni(int i) {
        ScegliVoce(i);
        h_->tap("buttonUsaQuestoBrano");
        h_->advance(0.1);
    }
    // A dropdown's value.
    int Valore(const std::string& dropdown) { return h_->find(dropdown)->get<Dropdown>()->value(); }
    // Chooses an option of a settings dropdown.
    void Imposta(const std::string& dropdown, int valore) {
        h_->app().choose(dropdown, valore);
        h_->frames(1);
    }
    // From the settings to the passage, past the speech's 1 s wait.
    void AlBrano() {
        h_->tap("iniziaButton");
        h_->advance(1.2);
    }
    void AlleDomande() {
        h_->tap("vaiAlleDomandeButton");
        h_->advance(0.1);
    }
    // Taps the answer button i (0..3).
    void Rispondi(int i) {
        h_->tap("ScenaMostraDomande/Risposte/Risposta" + std::to_string(i + 1));
        h_->frames(1);
    }
    // Taps the answer showing the right one of the current question.
    void RispondiGiusto() {
        auto* g = G();
        const auto& d = *g->listaDomandeScelte[static_cast<std::size_t>(g->nDomandaAttuale)];
        const auto& r = g->RisposteMostrate();
        for (int i = 0; i < 4; ++i)
            if (r[static_cast<std::size_t>(i)] == d.corretta)
                return Rispondi(i);
        ADD_FAILURE() << "no answer shows the right one";
    }
    void RispondiSbagliato() {
        auto* g = G();
        const auto& d = *g->listaDomandeScelte[static_cast<std::size_t>(g->nDomandaAttuale)];
        const auto& r = g->RisposteMostrate();
        for (int i = 0; i < 4; ++i)
            if (r[static_cast<std::size_t>(i)] != d.corretta)
                return Rispondi(i);
    }
    void Avanti() {
        h_->tap("avantiDomandaButton");
        h_->frames(1);
    }
    Color ColoreRisposta(int i) {
        return h_->find("ScenaMostraDomande/Risposte/Risposta" + std::to_string(i + 1))->get<Image>()->color;
    }
    bool MarcatoreRisposta(int i) {
        return h_->find("ScenaMostraDomande/Risposte/Risposta" + std::to_string(i + 1))
            ->child(0)
            ->child(0)
            ->active_self();
    }
    // The popup's message ("" when the popup is hidden).
    std::string Messaggio() {
        Object* p = h_->engine().find_any("PopUp");
        if (!p || !p->active_self())
            return "";
        return p->child(1)->get<Text>()->plain_text();
    }

    TempFolder cartella_;
    RecordingTts voce_;
    FakeFilePicker file_;
    SeededRandomSource caso_{2024};
    std::unique_ptr<ShellHarness> h_;
};

} // namespace nubio::testing
