#pragma once

// What the reading screens' fixtures share: the screen opened headless with the reading scenes registered,
// the passage list, the settings' dropdowns, the popup's message and, for comprehension and the passage
// quizzes, the question panel. One harness at a time; a new one (what a restart of the app sees) replaces
// the old.
#include "app_test_support.h"
#include "brani_prova.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "reading/scene/registra_lettura.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nubio::testing {

class LetturaTest : public ::testing::Test {
  protected:
    void TearDown() override { h_.reset(); }

    // Starts the app and opens `scena`, with a stand-in for `sostitutiva` (the screen it goes back to);
    // `servizi` puts the test's fakes in place before the scene opens.
    ShellHarness& ApriScena(const std::string& scena, const std::string& sostitutiva, bool disegna,
                            Vec2 schermo, const std::function<void()>& servizi) {
        h_.reset();
        ShellOptions o;
        o.scene_sostitutive = {sostitutiva};
        o.setup = [](Engine& e) { RegistraLettura(e.scenes()); };
        o.software_render = disegna;
        o.schermo = schermo;
        h_ = std::make_unique<ShellHarness>(std::move(o));
        servizi();
        h_->open(scena);
        return *h_;
    }
    ShellHarness& h() { return *h_; }

    std::vector<Object*> Voci() { return VociLista(*h_, contenutoLista_); }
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
    // A dropdown's value.
    int Valore(const std::string& dropdown) { return h_->find(dropdown)->get<Dropdown>()->value(); }
    // Chooses an option of a settings dropdown.
    void Imposta(const std::string& dropdown, int valore) {
        h_->app().choose(dropdown, valore);
        h_->frames(1);
    }
    // The popup's message ("" when the popup is hidden).
    std::string Messaggio() {
        Object* p = h_->engine().find_any("PopUp");
        if (!p || !p->active_self())
            return "";
        return p->child(1)->get<Text>()->plain_text();
    }

    // The name of the list's content.
    std::string contenutoLista_ = "contentListaBrani";
    std::unique_ptr<ShellHarness> h_;
};

// The question panel of comprehension and of the passage quizzes: `Gestore` shows the chosen questions
// (listaDomandeScelte, nDomandaAttuale, RisposteMostrate()) on `numeroRisposte_` answer buttons named by
// NomeRisposta.
template <class Gestore> class DomandeTest : public LetturaTest {
  protected:
    virtual std::string NomeRisposta(int i) const = 0;

    Gestore* G() {
        Object* o = h_->engine().find_any(nomeGestore_);
        return o ? o->template get<Gestore>() : nullptr;
    }
    void AlleDomande() {
        h_->tap("vaiAlleDomandeButton");
        h_->advance(0.1);
    }
    // Taps the answer button i (0 the first).
    void Rispondi(int i) {
        h_->tap(NomeRisposta(i));
        h_->frames(1);
    }
    // The answer button showing the right answer of the current question.
    int IndiceGiusto() {
        auto* g = G();
        const auto& d = *g->listaDomandeScelte[static_cast<std::size_t>(g->nDomandaAttuale)];
        const auto& r = g->RisposteMostrate();
        for (int i = 0; i < numeroRisposte_; ++i)
            if (r[static_cast<std::size_t>(i)] == d.corretta)
                return i;
        ADD_FAILURE() << "no answer shows the right one";
        return -1;
    }
    void RispondiGiusto() {
        if (const int i = IndiceGiusto(); i >= 0)
            Rispondi(i);
    }
    // Taps the first answer that is not the right one.
    void RispondiSbagliato() { Rispondi(IndiceGiusto() == 0 ? 1 : 0); }
    void Avanti() {
        h_->tap("avantiDomandaButton");
        h_->frames(1);
    }
    Color ColoreRisposta(int i) { return h_->find(NomeRisposta(i))->template get<Image>()->color; }
    bool MarcatoreRisposta(int i) { return h_->find(NomeRisposta(i))->child(0)->child(0)->active_self(); }

    std::string nomeGestore_;
    int numeroRisposte_ = 4;
};

} // namespace nubio::testing
