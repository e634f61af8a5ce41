#pragma once

// The passage quizzes opened headless on fake services: the eleven tables (the test's own or the shipped
// ones), a recording speech service, a seeded random source, the headless audio device's narration.
#include "app_test_support.h"
#include "brani_prova.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "reading/quiz/gestore_quiz_brani.h"
#include "reading/quiz/regole_quiz.h"
#include "reading/scene/registra_lettura.h"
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

class QuizTest : public ::testing::Test {
  protected:
    static constexpr Variante kVarianti[3] = {Variante::Cantastorie, Variante::Epica, Variante::Letteratura};

    void SetUp() override {
        SvuotaTabelle();
        for (Variante v : kVarianti) {
            regole_quiz::TabellaDi(v, "I")->GetBranoList() = {BQ("Primo", "Il primo brano.", 6),
                                                              BQ("Cinque", "Cinque domande.", 5)};
            regole_quiz::TabellaDi(v, "II")->GetBranoList() = {BQ("Secondo anno", "Un brano di seconda.", 7)};
        }
    }
    void TearDown() override {
        h_.reset();
        SvuotaTabelle();
    }
    static void SvuotaTabelle() {
        for (Variante v : kVarianti)
            for (auto c : regole_quiz::Dati(v).classi)
                regole_quiz::TabellaDi(v, c)->GetBranoList().clear();
    }
    // The shipped tables in place of the test's passages.
    static void TabelleVere() {
        for (Variante v : kVarianti)
            for (auto c : regole_quiz::Dati(v).classi) {
                auto t = TableAssets::Read(NomeTabella(v, std::string(c)));
                ASSERT_TRUE(t.ok()) << t.error;
                regole_quiz::TabellaDi(v, c)->Load(t.text);
            }
    }

    ShellHarness& Apri(Variante v, bool disegna = false, Vec2 schermo = {1920, 1080}) {
        h_.reset();
        variante_ = v;
        ShellOptions o;
        o.scene_sostitutive = {"DisciplineScolastiche"};
        o.setup = [](Engine& e) { RegistraLettura(e.scenes()); };
        o.software_render = disegna;
        o.schermo = schermo;
        h_ = std::make_unique<ShellHarness>(std::move(o));
        services().tts = &voce_;
        services().random = &caso_;
        h_->open(std::string(regole_quiz::Dati(v).scena));
        return *h_;
    }
    ShellHarness& h() { return *h_; }
    GestoreQuizBrani* G() {
        Object* o = h_->engine().find_any(regole_quiz::Dati(variante_).gestore);
        return o ? o->get<GestoreQuizBrani>() : nullptr;
    }

    std::vector<Object*> Voci() { return VociLista(*h_); }
    void ScegliVoce(int i) {
        auto voci = Voci();
        ASSERT_LT(i, static_cast<int>(voci.size()));
        MostraNellaLista(*h_, voci[i]);
        ToccaAlCentro(*h_, voci[i]);
        h_->frames(2);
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
    void AlleDomande() {
        h_->tap("vaiAlleDomandeButton");
        h_->advance(0.1);
    }
    static std::string Lettera(int i) { return std::string(1, static_cast<char>('A' + i)); }
    void Rispondi(int i) {
        h_->tap("Risposta" + Lettera(i));
        h_->frames(1);
    }
    int IndiceGiusto() {
        auto* g = G();
        const auto& d = *g->listaDomandeScelte[static_cast<std::size_t>(g->nDomandaAttuale)];
        const auto& r = g->RisposteMostrate();
        for (int i = 0; i < 3; ++i)
            if (r[static_cast<std::size_t>(i)] == d.corretta)
                return i;
        return -1;
    }
    void RispondiGiusto() { Rispondi(IndiceGiusto()); }
    void RispondiSbagliato() { Rispondi(IndiceGiusto() == 0 ? 1 : 0); }
    void Avanti() {
        h_->tap("avantiDomandaButton");
        h_->frames(1);
    }
    Color ColoreRisposta(int i) { return h_->find("Risposta" + Lettera(i))->get<Image>()->color; }
    bool MarcatoreRisposta(int i) {
        return h_->find("Risposta" + Lettera(i))->child(0)->child(0)->active_self();
    }
    std::string Messaggio() {
        Object* p = h_->engine().find_any("PopUp");
        if (!p || !p->active_self())
            return "";
        return p->child(1)->get<Text>()->plain_text();
    }

    Variante variante_ = Variante::Cantastorie;
    RecordingTts voce_;
    SeededRandomSource caso_{77};
    std::unique_ptr<ShellHarness> h_;
};

} // namespace nubio::testing
