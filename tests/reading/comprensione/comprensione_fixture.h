#pragma once

// "Comprensione" opened headless on fake services: the comprehension table of the test (or the shipped one),
// the teacher's passages in a temporary folder, a recording speech service, a scripted file picker and a
// seeded random source. One harness at a time; a second one on the same folder sees what a restart sees.
#include "lettura_fixture.h"

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "reading/archivio_brani.h"
#include "reading/comprensione/gestore_comprensione.h"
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

class ComprensioneTest : public DomandeTest<GestoreComprensione> {
  protected:
    void SetUp() override {
        nomeGestore_ = "GestoreComprensione";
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
    std::string NomeRisposta(int i) const override {
        return "ScenaMostraDomande/Risposte/Risposta" + std::to_string(i + 1);
    }

    // The shipped table in place of the test's passages.
    static void TabellaVera() {
        auto t = TableAssets::Read("BraniComprensione");
        ASSERT_TRUE(t.ok()) << t.error;
        GestoreInterfaccia::braniComprensione.Load(t.text);
    }

    // Starts the app (a new harness: what a restart of the app would see) and opens the screen.
    ShellHarness& Apri(bool disegna = false, Vec2 schermo = {1920, 1080}) {
        return ApriScena("Comprensione", "AbilitàStrumentali", disegna, schermo, [this] {
            services().tts = &voce_;
            services().files = &file_;
            services().random = &caso_;
        });
    }

    // From the list (entry i) to the settings.
    void AlleImpostazioni(int i) {
        ScegliVoce(i);
        h_->tap("buttonUsaQuestoBrano");
        h_->advance(0.1);
    }
    // From the settings to the passage, past the speech's 1 s wait.
    void AlBrano() {
        h_->tap("iniziaButton");
        h_->advance(1.2);
    }

    TempFolder cartella_;
    RecordingTts voce_;
    FakeFilePicker file_;
    SeededRandomSource caso_{2024};
};

} // namespace nubio::testing
