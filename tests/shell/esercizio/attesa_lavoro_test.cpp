// The worker-task wait: indicator and input block while the work runs, the result applied on the main loop,
// and nothing applied once the scene has gone.
#include "app_test_support.h"

#include "engine/engine.h"
#include "engine/ui/widgets.h"
#include "shell/esercizio/attesa_lavoro.h"
#include "shell/sessione/caricamento.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace nubio::testing {
namespace {

// Checks a component that runs work on another thread and hands its result back to the main loop,
// through success, a scene change and an exception. The two named scenes let a test leave the one
// that owns the component. The work is held back by a flag where the running state matters, and
// the tests then wait for the workers themselves before stepping a frame, so no outcome depends on
// timing.
ShellOptions DueScene() {
    ShellOptions o;
    o.scene_sostitutive = {"Lista", "Altrove"};
    o.prima_scena = "Lista";
    return o;
}

struct Prova {
    explicit Prova(ShellHarness& h) {
        Object* canvas = make_panel(h.engine().scene_root(), "Tela", RectTransform::stretch());
        caricamento = CreaCaricamento(*canvas);
        attesa = h.engine().create_object("Gestore")->add<AttesaLavoro>();
        // The indicator has to be set before a sequence starts, since the wait shows and hides it.
        attesa->caricamento = caricamento;
        h.frames(1);
    }
    Object* caricamento;
    AttesaLavoro* attesa;
};

// Waits for the works on their workers (not on the clock), then steps the frame that applies their results.
void FinoAllaFine(ShellHarness& h, const AttesaLavoro::Lavoratori& lavori) {
    lavori.AttendiFine();
    h.frames(1);
}

TEST(AttesaLavoro, BlocksInputWhileTheWorkRunsThenAppliesItsResultOnTheMainLoop) {
    ShellHarness h(DueScene());
    Prova p(h);
    // The worker spins until this turns true, so the checks in between surely see work in
    // progress. It is captured by reference and must outlive the worker, which FinoAllaFine waits
    // for.
    std::atomic<bool> via{false};
    const std::thread::id principale = std::this_thread::get_id();
    std::thread::id applicatoSu;
    int risultato = 0;
    p.attesa->start_sequence(p.attesa->Attendi<int>(
        [&via] {
            while (!via)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return 41 + 1;
        },
        [&](int v) {
            risultato = v;
            applicatoSu = std::this_thread::get_id();
        }));
    h.frames(3);
    EXPECT_TRUE(p.attesa->InCorso());
    EXPECT_TRUE(p.caricamento->active_self());
    EXPECT_TRUE(h.engine().events().input_blocked());

    EXPECT_EQ(p.attesa->Lavori()->Attivi(), 1);
    via = true;
    FinoAllaFine(h, *p.attesa->Lavori());
    EXPECT_EQ(p.attesa->Lavori()->Attivi(), 0);
    EXPECT_EQ(risultato, 42);
    // The result was computed on a worker, but the function that takes it must run on the test's
    // own thread, where scene objects may be touched.
    EXPECT_EQ(applicatoSu, principale);
    EXPECT_FALSE(p.attesa->InCorso());
    EXPECT_FALSE(p.caricamento->active_self());
    EXPECT_FALSE(h.engine().events().input_blocked());
}

TEST(AttesaLavoro, AResultFinishedAfterTheSceneWentIsDropped) {
    ShellHarness h(DueScene());
    Prova p(h);
    // The worker outlives the scene here, so it holds its own share of the flag instead of a
    // reference.
    auto via = std::make_shared<std::atomic<bool>>(false);
    bool applicato = false;
    p.attesa->start_sequence(p.attesa->Attendi<int>(
        [via] {
            while (!*via)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return 1;
        },
        [&applicato](int) { applicato = true; }));
    h.frames(1);
    // Taken before the scene changes, because the component goes with its scene and p.attesa must
    // not be used afterwards.
    const auto lavori = p.attesa->Lavori();
    h.engine().load_scene("Altrove");
    h.frames(1);
    // The flag is still false, so the worker is still running: input is freed by the scene's end,
    // not by the end of the work.
    EXPECT_FALSE(h.engine().events().input_blocked());
    *via = true;
    // The result is there (its worker has ended) and frames go by: nobody applies it.
    FinoAllaFine(h, *lavori);
    h.frames(5);
    EXPECT_FALSE(applicato);
}

TEST(AttesaLavoro, AWorkThatThrowsAppliesNothingAndUnblocks) {
    ShellHarness h(DueScene());
    Prova p(h);
    bool applicato = false;
    // The return type is spelled out because a lambda that only throws would be deduced as
    // returning void, not int.
    p.attesa->start_sequence(p.attesa->Attendi<int>([]() -> int { throw std::runtime_error("boom"); },
                                                    [&applicato](int) { applicato = true; }));
    FinoAllaFine(h, *p.attesa->Lavori());
    EXPECT_FALSE(p.attesa->InCorso());
    EXPECT_FALSE(applicato);
    EXPECT_FALSE(h.engine().events().input_blocked());
    EXPECT_NE(h.log_text().find("worker task failed"), std::string::npos);
}

} // namespace
} // namespace nubio::testing
