// The tap-and-hold stepper on real buttons: a tap steps once on release, a hold steps each time it passes
// 0.5 s and adds no tap on release, a bound ends the hold, a disabled button starts nothing.
#include "app_test_support.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/widgets.h"
#include "shell/esercizio/contatore.h"
#include "shell/esercizio/stepper_tenuto.h"
#include "shell/widgets/ui.h"

#include <gtest/gtest.h>

namespace nubio::testing {
namespace {

// Drives the stepper with queued pointer events and reads the outcome back from the field. SetUp
// links both buttons to a callback that applies the counter rules to the field's text, and Tieni
// plays one press and release. The text is the count itself, so writing it sets where the next
// press starts.
class StepperTempo : public ::testing::Test {
  protected:
    void SetUp() override {
        ShellOptions o;
        o.scene_sostitutive = {"Prova"};
        o.prima_scena = "Prova";
        h_ = std::make_unique<ShellHarness>(std::move(o));
        Object* canvas = make_panel(h_->engine().scene_root(), "Tela", RectTransform::stretch());
        Object* gruppo =
            make_panel(*canvas, "campoTempo", RectTransform::at({0.5f, 0.5f}, {0, 0}, {600, 100}));
        più_ = make_button(*gruppo, "Più", RectTransform::at({1, 0.5f}, {-50, 0}, {100, 100}), "+");
        campo_ = make_input_field(*gruppo, "valoreTempo", RectTransform::at({0.5f, 0.5f}, {0, 0}, {300, 100}),
                                  "", ContentType::IntegerNumber);
        meno_ = make_button(*gruppo, "Meno", RectTransform::at({0, 0.5f}, {50, 0}, {100, 100}), "-");
        stepper_ = h_->engine().create_object("Gestore")->add<StepperTenuto>();
        // Taps move by 100, hold steps by 500. The callback gets only the size, so the selected
        // object gives the direction; no selection, or one not named Più, counts as Meno.
        stepper_->Collega(più_, meno_, 100, 500, [this](int passo) {
            Object* s = h_->engine().events().selected();
            const auto sorgente =
                s && s->name() == "Più" ? contatore::Sorgente::Più : contatore::Sorgente::Meno;
            contatore::Esito e = contatore::Passo({100, 12000}, sorgente, ui::TestoCampo(campo_), passo);
            ui::ScriviCampo(campo_, e.testo);
            // An empty optional leaves its button as it is: 11000 plus 500 gives più empty and
            // meno true, 11500 plus 500 gives più false.
            if (e.più)
                ui::Interagibile(più_, *e.più);
            if (e.meno)
                ui::Interagibile(meno_, *e.meno);
            return e.limite;
        });
        ui::ScriviCampo(campo_, "3000");
        h_->frames(1);
    }

    // Holds the pointer on a button for `secondi` of frames, then releases it.
    void Tieni(const char* bottone, double secondi) {
        Driver& d = h_->driver();
        const Vec2 p = *d.screen_position(std::string("campoTempo/") + bottone);
        h_->engine().input().push(InputEvent::pointer_event(InputEvent::Type::PointerMove, p));
        h_->engine().input().push(InputEvent::pointer_event(InputEvent::Type::PointerDown, p));
        // The press gets a frame of its own, so the button is down before the time starts to pass.
        h_->frames(1);
        d.advance(secondi);
        h_->engine().input().push(InputEvent::pointer_event(InputEvent::Type::PointerUp, p));
        h_->frames(1);
    }
    std::string Valore() { return ui::TestoCampo(campo_); }

    std::unique_ptr<ShellHarness> h_;
    Object *più_ = nullptr, *meno_ = nullptr, *campo_ = nullptr;
    StepperTenuto* stepper_ = nullptr;
};

TEST_F(StepperTempo, ATapStepsOnceOnRelease) {
    Tieni("Più", 0.2);
    EXPECT_EQ(Valore(), "3100");
    Tieni("Meno", 0.1);
    Tieni("Meno", 0.1);
    EXPECT_EQ(Valore(), "2900");
}

TEST_F(StepperTempo, AHoldStepsEveryHalfSecondAndTheReleaseAddsNoTap) {
    // A third step would need more than 1.5 s, and a tap added on release would show as 4100.
    Tieni("Più", 1.2);
    EXPECT_EQ(Valore(), "4000") << "two hold steps of 500 (just over 0.5 s, then 1.0 s), no tap";
}

TEST_F(StepperTempo, ABoundEndsTheHoldAndDisablesTheButton) {
    ui::ScriviCampo(campo_, "11000");
    // The steps to 11500 and 12000 take little more than 1 s; the rest of the hold must do
    // nothing.
    Tieni("Più", 3.0);
    EXPECT_EQ(Valore(), "12000");
    EXPECT_FALSE(ui::ÈInteragibile(più_));
    EXPECT_FALSE(stepper_->Tenuta().Premuto());
    // Pressing the disabled button starts nothing.
    Tieni("Più", 1.0);
    EXPECT_EQ(Valore(), "12000");
    // Stepping down from the bound gives più true, so this one tap also enables the plus button
    // again.
    Tieni("Meno", 0.1);
    EXPECT_EQ(Valore(), "11900");
    EXPECT_TRUE(ui::ÈInteragibile(più_));
}

} // namespace
} // namespace nubio::testing
