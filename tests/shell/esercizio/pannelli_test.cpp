// The set-up screens' panel steps: the input lock of a switch, the message popup written and opened after its
// wait, and the close of the first popup shown in the screen's order with the overlay going off.
#include "app_test_support.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/pannelli.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"

#include <gtest/gtest.h>

namespace nubio::testing {
namespace {

// The same name goes in both fields, so the scene the shell starts with is one listed in
// scene_sostitutive.
ShellOptions UnaScena() {
    ShellOptions o;
    o.scene_sostitutive = {"Pannelli"};
    o.prima_scena = "Pannelli";
    return o;
}

// Empty on purpose: a sequence needs a component to run on, and this one adds no behaviour of its
// own.
struct Sequenze : Component {};

// Holds plain pointers to objects made in the harness's engine, so the harness must be declared
// first and outlive it.
struct Prova {
    explicit Prova(ShellHarness& h) {
        Object* canvas = make_panel(h.engine().scene_root(), "Tela", RectTransform::stretch());
        velo = esercizio_layout::CostruisciScurisci(*canvas);
        scelta = esercizio_layout::CostruisciPopUp(*canvas, "Scelta");
        messaggio = esercizio_layout::CostruisciPopUp(*canvas, "PopUp");
        salva = esercizio_layout::CostruisciPopUp(*canvas, "Salva");
        sequenze = h.engine().create_object("Gestore")->add<Sequenze>();
        eventi = &h.engine().events();
        h.frames(1);
    }
    Scurisci* velo;
    Object* scelta;
    Object* messaggio;
    Object* salva;
    Sequenze* sequenze;
    EventSystem* eventi;
};

TEST(Pannelli, AMessageIsWrittenAndShownOverTheOverlayAfterItsWaitWithoutLockingInput) {
    ShellHarness h(UnaScena());
    Prova p(h);
    p.sequenze->start_sequence(
        pannelli::ApriMessaggio(p.messaggio, p.velo, "Attenzione", "La lista è vuota.", TextAlign::Center));
    EXPECT_FALSE(ui::Mostrato(p.messaggio));
    // Read before any frame has run; at this same point ChiudiPrimo already has the input blocked.
    EXPECT_FALSE(p.eventi->input_blocked());
    // The extra 0.02 s carries the clock past the end of the wait instead of stopping on its edge.
    h.advance(ui::kAttesaBreve + 0.02);
    ASSERT_TRUE(ui::Mostrato(p.messaggio));
    EXPECT_TRUE(p.velo->attiva);
    // Texts are found by position: the title is the first child of the popup's first child, the
    // body is the popup's second child.
    EXPECT_EQ(ui::LeggiTesto(ui::Figlio(ui::Figlio(p.messaggio, 0), 0)), "Attenzione");
    EXPECT_EQ(ui::LeggiTesto(ui::Figlio(p.messaggio, 1)), "La lista è vuota.");
    EXPECT_EQ(ui::TestoDi(ui::Figlio(p.messaggio, 1))->alignment, TextAlign::Center);
}

TEST(Pannelli, AMessageWithoutAnAlignmentKeepsTheOneItsScreenGaveTheText) {
    // Two starting values are needed: code that forced Left would pass the Left round and fail
    // only the Center one.
    for (TextAlign propria : {TextAlign::Center, TextAlign::Left}) {
        ShellHarness h(UnaScena());
        Prova p(h);
        ui::TestoDi(ui::Figlio(p.messaggio, 1))->alignment = propria;
        p.sequenze->start_sequence(
            pannelli::ApriMessaggio(p.messaggio, p.velo, "Informazioni", "Testo.", std::nullopt));
        h.advance(ui::kAttesaBreve + 0.02);
        ASSERT_TRUE(ui::Mostrato(p.messaggio));
        EXPECT_EQ(ui::TestoDi(ui::Figlio(p.messaggio, 1))->alignment, propria);
        // The default still left-aligns, whatever the text had.
        ui::Mostra(p.messaggio, false);
        // Leaving the argument out differs from passing nullopt: in the Center round the same text
        // now turns Left.
        p.sequenze->start_sequence(pannelli::ApriMessaggio(p.messaggio, p.velo, "Informazioni", "Testo."));
        h.advance(ui::kAttesaBreve + 0.02);
        EXPECT_EQ(ui::TestoDi(ui::Figlio(p.messaggio, 1))->alignment, TextAlign::Left);
    }
}

TEST(Pannelli, ClosingHidesOnlyTheFirstPopupShownInTheScreensOrderAfterTheLock) {
    struct Caso {
        const char* nome;
        bool scelta, messaggio, salva;
        // Expected state after the close. With "the later two", scelta is already hidden, so
        // messaggio is the first shown and closes, while salva stays.
        bool restanoScelta, restanoMessaggio, restanoSalva;
    };
    for (const Caso& c : {Caso{"all three", true, true, true, false, true, true},
                          Caso{"the later two", false, true, true, false, false, true},
                          Caso{"only the last", false, false, true, false, false, false},
                          Caso{"none", false, false, false, false, false, false}}) {
        SCOPED_TRACE(c.nome);
        ShellHarness h(UnaScena());
        Prova p(h);
        ui::Mostra(p.scelta, c.scelta);
        ui::Mostra(p.messaggio, c.messaggio);
        ui::Mostra(p.salva, c.salva);
        // Mostra is called on the popups directly, so the overlay is switched on by hand;
        // otherwise its final check could pass without the close doing anything.
        p.velo->Attiva(true);
        p.sequenze->start_sequence(pannelli::ChiudiPrimo(p.eventi, {p.scelta, p.messaggio, p.salva}, p.velo));
        // Nothing can be touched during the lock, and nothing has closed yet.
        EXPECT_TRUE(p.eventi->input_blocked());
        EXPECT_EQ(ui::Mostrato(p.scelta), c.scelta);
        h.advance(0.07);
        EXPECT_FALSE(p.eventi->input_blocked());
        EXPECT_EQ(ui::Mostrato(p.scelta), c.restanoScelta);
        EXPECT_EQ(ui::Mostrato(p.messaggio), c.restanoMessaggio);
        EXPECT_EQ(ui::Mostrato(p.salva), c.restanoSalva);
        // Holds in every case: with "all three" two popups remain shown, and with "none" there was
        // nothing to close.
        EXPECT_FALSE(p.velo->attiva);
    }
}

} // namespace
} // namespace nubio::testing
