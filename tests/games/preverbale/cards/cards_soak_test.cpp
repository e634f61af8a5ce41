// Cards soaked over many seeded runs: every level, window sizes from a wide screen to a small one, steady and
// uneven frame rates, long frames in the first trial after start-up (a slow first picture load) and a resize
// while the cards are dealt. In every trial the model stands face-up with its figures, and the hand is up,
// before the timer starts.
#include "preverbale/cards/cards_fixture.h"

#include "shell/platform/random.h"

#include <array>
#include <cmath>

namespace nubio::testing {
namespace {

// Whether a card stands upright, shown and not turning.
bool Scoperta(Object* carta) {
    const auto* c = carta ? carta->get<nubio::Carta>() : nullptr;
    return carta && carta->active_in_hierarchy() && c && !c->ruota &&
           giro_carta::AngoloVerticale(*carta) == 0;
}

TEST_F(CardsTest, SoakTheModelIsFaceUpBeforeEveryTimerStarts) {
    const std::array<Vec2, 4> schermi{Vec2{1920, 1080}, Vec2{1366, 768}, Vec2{1280, 720}, Vec2{800, 600}};
    const std::array<double, 4> passi{1.0 / 60, 1.0 / 50, 1.0 / 30, 1.0 / 24};
    constexpr int kProve = 3;
    for (std::uint64_t seme = 1; seme <= 16; ++seme) {
        RandomGenerator r(seme);
        const int livello = static_cast<int>(r.uniform_int(0, 3));
        const Vec2 schermo = schermi[static_cast<std::size_t>(r.uniform_int(0, 3))];
        const double passo = passi[static_cast<std::size_t>(r.uniform_int(0, 3))];
        const bool irregolare = r.uniform_int(0, 1) == 1;
        SCOPED_TRACE("seed " + std::to_string(seme) + ": level " + std::to_string(livello) + ", " +
                     std::to_string(static_cast<int>(schermo.x)) + " x " +
                     std::to_string(static_cast<int>(schermo.y)) + ", frames of " + std::to_string(passo) +
                     (irregolare ? " s, uneven" : " s"));
        Avvia(Consegna(livello, "0", kProve, 12000), schermo);
        GestoreCards* g = Gioco();
        ASSERT_NE(g, nullptr);
        const double ridimensiona = 3 + r.uniform_real(); // during the first deal
        bool ridimensionato = false;
        int aperte = 0;
        bool prima = false;
        double t = 0;
        while (aperte < kProve && t < 120) {
            // Long frames in the first trial (pictures loading), a jittery rate on some runs.
            double dt = passo;
            if (aperte == 0 && r.uniform_int(0, 9) == 0)
                dt = 0.1 + 0.3 * r.uniform_real();
            else if (irregolare)
                dt = passo * (0.5 + r.uniform_real());
            if (!ridimensionato && t >= ridimensiona) {
                h().app().backend().set_screen_size(schermi[static_cast<std::size_t>(seme % 4)]);
                ridimensionato = true;
            }
            h().engine().step(dt);
            t += dt;
            const bool aperta = g->ProvaAperta() && g->treazioneattivo;
            if (aperta && !prima) {
                ++aperte;
                SCOPED_TRACE("trial " + std::to_string(aperte));
                EXPECT_TRUE(Scoperta(g->Carta)) << "the model is not face-up when the timer starts";
                EXPECT_EQ(static_cast<int>(Figure(g->Carta).size()), Modello()) << "the model's figures";
                const std::vector<Object*> mano = Mano();
                EXPECT_EQ(static_cast<int>(mano.size()), livello + 2);
                for (Object* m : mano)
                    EXPECT_TRUE(Scoperta(m)) << "hand card " << m->name();
                Object* giusta = Bersaglio();
                ASSERT_NE(giusta, nullptr);
                Premi(giusta);
            }
            prima = aperta;
        }
        EXPECT_EQ(aperte, kProve) << "every trial opened its window";
    }
}

} // namespace
} // namespace nubio::testing
