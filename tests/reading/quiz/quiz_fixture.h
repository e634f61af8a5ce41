/*
 * Fills the class tables with small known passages, opens the screen of one variant on them and
 * walks it from the class list to a passage. The tables are shared by the whole process, so they
 * are emptied before each test fills them and again once the screen is closed. A test that wants
 * other passages puts them in before it opens the screen. The variant's row in regole_quiz gives
 * the scene and manager names, so the same steps serve all three screens.
 */
#pragma once

// The passage quizzes opened headless on fake services: the eleven tables (the test's own or the shipped
// ones), a recording speech service, a seeded random source, the headless audio device's narration.
#include "lettura_fixture.h"

#include "engine/audio.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "reading/quiz/gestore_quiz_brani.h"
#include "reading/quiz/regole_quiz.h"
#include "shell/content/table_assets.h"
#include "shell/interfaccia/gestore_interfaccia.h"
#include "shell/platform/media/recording_tts.h"
#include "shell/platform/random.h"
#include "shell/platform/services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace nubio::testing {

using regole_quiz::Variante;
using BranoQuiz = BraniCantastorie::Brano;

// A passage with n questions "Domanda 1".."Domanda n", right answers "Giusta 1".."Giusta n".
inline BranoQuiz BQ(const std::string& titolo, const std::string& testo, int n) {
    BranoQuiz b{titolo, testo, {}};
    for (int i = 1; i <= n; ++i) {
        BraniCantastorie::Brano::Domanda d;
        d.testo = "Domanda " + std::to_string(i);
        // The right answer is always the first one, a. The number in each text keeps questions and
        // answers apart, so a test can tell from a shown text which one it is.
        d.a = d.corretta = "Giusta " + std::to_string(i);
        d.b = "Seconda " + std::to_string(i);
        d.c = "Terza " + std::to_string(i);
        b.listaDomande.push_back(d);
    }
    return b;
}

inline const char* NomeTabella(Variante v, const std::string& classe) {
    static const std::pair<const char*, const char*> cantastorie[] = {
        {"I", "BraniCantastorieIElementare"},
        {"II", "BraniCantastorieIIElementare"},
        {"III", "BraniCantastorieIIIElementare"},
        {"IV", "BraniCantastorieIVElementare"},
        {"V", "BraniCantastorieVElementare"}};
    static const std::pair<const char*, const char*> epica[] = {
        {"I", "BraniEpicaIMedia"}, {"II", "BraniEpicaIIMedia"}, {"III", "BraniEpicaIIIMedia"}};
    static const std::pair<const char*, const char*> letteratura[] = {
        {"I", "BraniLetteraturaI"}, {"II", "BraniLetteraturaII"}, {"III", "BraniLetteraturaIII"}};
    // Generic because the arrays differ in length, five rows against three. The match is exact and
    // an unknown class gives nullptr, so callers pass only classes listed in the variant's row.
    auto cerca = [&](auto& tabella) -> const char* {
        for (auto& [c, n] : tabella)
            if (classe == c)
                return n;
        return nullptr;
    };
    switch (v) {
    case Variante::Cantastorie:
        return cerca(cantastorie);
    case Variante::Epica:
        return cerca(epica);
    default:
        return cerca(letteratura);
    }
}

class QuizTest : public DomandeTest<GestoreQuizBrani> {
  protected:
    static constexpr Variante kVarianti[3] = {Variante::Cantastorie, Variante::Epica, Variante::Letteratura};

    void SetUp() override {
        numeroRisposte_ = 3;
        SvuotaTabelle();
        for (Variante v : kVarianti) {
            // Six questions leave a real choice of five, and five is the exact limit. Class III
            // stays empty in every variant, which the test of the empty class needs.
            regole_quiz::TabellaDi(v, "I")->GetBranoList() = {BQ("Primo", "Il primo brano.", 6),
                                                              BQ("Cinque", "Cinque domande.", 5)};
            regole_quiz::TabellaDi(v, "II")->GetBranoList() = {BQ("Secondo anno", "Un brano di seconda.", 7)};
        }
    }
    void TearDown() override {
        // The harness closes first, while the passages it shows and the fakes its services point
        // to still exist.
        h_.reset();
        SvuotaTabelle();
    }
    std::string NomeRisposta(int i) const override { return "Risposta" + std::string(1, char('A' + i)); }
    static void SvuotaTabelle() {
        // Goes through every class, not just the two that SetUp fills, because TabelleVere loads
        // them all.
        for (Variante v : kVarianti)
            for (auto c : regole_quiz::Dati(v).classi)
                regole_quiz::TabellaDi(v, c)->GetBranoList().clear();
    }
    // The shipped tables in place of the test's passages.
    static void TabelleVere() {
        for (Variante v : kVarianti)
            for (auto c : regole_quiz::Dati(v).classi) {
                auto t = TableAssets::Read(NomeTabella(v, std::string(c)));
                // ASSERT leaves only this function: the failure is recorded and the calling test
                // goes on.
                ASSERT_TRUE(t.ok()) << t.error;
                regole_quiz::TabellaDi(v, c)->Load(t.text);
            }
    }

    ShellHarness& Apri(Variante v, bool disegna = false, Vec2 schermo = {1920, 1080}) {
        nomeGestore_ = regole_quiz::Dati(v).gestore;
        return ApriScena(std::string(regole_quiz::Dati(v).scena), "DisciplineScolastiche", disegna, schermo,
                         [this] {
                             // The services keep plain pointers to these members, so the fakes
                             // must live as long as the open screen.
                             services().tts = &voce_;
                             services().random = &caso_;
                         });
    }

    void ScegliClasse(int indice) {
        h_->app().choose("campoClasse", indice);
        h_->frames(2);
    }
    // From the list (entry i) to the passage, past its second of wait.
    void AlBrano(int i) {
        ScegliVoce(i);
        h_->tap("buttonUsaQuestoBrano");
        h_->advance(1.2);
    }

    RecordingTts voce_;
    // The marking test builds a second source from this same seed to predict the draws; change
    // both together.
    SeededRandomSource caso_{77};
};

} // namespace nubio::testing
