#pragma once

// "Reader" opened headless on fake services: the reader table of the test (or the shipped one), the teacher's
// passages in a temporary folder, a scripted file picker. One harness at a time; a second one on the same
// folder sees what a restart sees.
#include "lettura_fixture.h"

#include "engine/ui/button.h"
#include "reading/archivio_brani.h"
#include "reading/reader/gestore_reader.h"
#include "shell/content/table_assets.h"
#include "shell/interfaccia/gestore_interfaccia.h"
#include "shell/platform/fake_file_picker.h"
#include "shell/platform/services.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace nubio::testing {

class ReaderTest : public LetturaTest {
  protected:
    void SetUp() override {
        contenutoLista_ = "contentBraniPaziente";
        ArchivioBrani::cartella = cartella_.path() / "brani";
        GestoreInterfaccia::braniReader.GetRowList() = {
            {"Il gatto", "Il gatto dorme. La mamma canta!", "Favole"},
            {"Breve", "Ciao a tutti.", "Racconti"},
        };
    }
    void TearDown() override {
        h_.reset();
        ArchivioBrani::cartella.clear();
        GestoreInterfaccia::braniReader.GetRowList().clear();
    }
    static void TabellaVera() {
        auto t = TableAssets::Read("BraniReader");
        ASSERT_TRUE(t.ok()) << t.error;
        GestoreInterfaccia::braniReader.Load(t.text);
    }

    ShellHarness& Apri(bool disegna = false, Vec2 schermo = {1920, 1080}) {
        return ApriScena("Reader", "AbilitàStrumentali", disegna, schermo,
                         [this] { services().files = &file_; });
    }
    GestoreReader* G() {
        Object* o = h_->engine().find_any("GestoreReader");
        return o ? o->get<GestoreReader>() : nullptr;
    }
    // Forward (ButtonAvanti, or the list's own "Usa questo brano") and back, past their 0.05 s.
    void Avanti() {
        h_->tap(h_->visible("ButtonAvanti") ? "ButtonAvanti" : "buttonUsaQuestoBrano");
        h_->advance(0.1);
    }
    void Indietro() {
        h_->tap("Indietro");
        h_->advance(0.1);
    }
    // From the list (entry i) to the run panel, with the unit option u (0 syllables, 1 words, 2 sentences).
    void AlRun(int i, int u) {
        ScegliVoce(i);
        Avanti();
        Imposta("campoUnità", u);
        Avanti();
        Avanti();
    }
    // The text a display shows, with its tags.
    std::string Mostrato(const std::string& nome) { return h_->find(nome)->get<Text>()->text; }
    // Presses a speed button n times.
    void Velocità(const char* bottone, int n) {
        for (int k = 0; k < n; ++k)
            h_->tap(bottone);
        h_->frames(1);
    }

    TempFolder cartella_;
    FakeFilePicker file_;
};

} // namespace nubio::testing
