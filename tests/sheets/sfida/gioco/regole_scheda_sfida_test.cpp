// The challenge game's rules: the time text, winner and point, the help's hidden options, both sides' answers
// and timers (the first finisher's frozen time), the recap's arrows and marks, the talking robot.
#include "sheets/sfida/gioco/regole_scheda_sfida.h"

#include "shell/platform/random.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace nubio::regole_scheda_sfida {
namespace {

using file_sfida::Domanda;

// Seconds are cut, not rounded: 59.9 gives 59, and 125.7 gives 2 minutes and 5 seconds padded to
// 05. Minutes are neither padded nor carried into hours, so 3600 reads 60' 00". A negative time
// reads as zero.
TEST(SecondsToMinutesSeconds, MinutiApostrofoSecondiInDueCifreEVirgolette) {
    const struct {
        float secondi;
        const char* testo;
    } casi[] = {{0, "0' 00\""},         {59.9f, "0' 59\""}, {60, "1' 00\""}, {125.7f, "2' 05\""},
                {3599.99f, "59' 59\""}, {3600, "60' 00\""}, {-3, "0' 00\""}, {0.999f, "0' 00\""}};
    for (const auto& c : casi)
        EXPECT_EQ(SecondsToMinutesSeconds(c.secondi), c.testo) << c.secondi;
}

// Vinci receives just the two counts of right answers, so time can't break a tie. Each row follows
// one result through title, colour and point.
TEST(Vittoria, VinceChiHaPiùRisposteGiusteEPrendeIlPunto) {
    const struct {
        int rossi, azzurri;
        Vincitore v;
        const char* titolo;
        Color colore;
        int puntoRosso, puntoAzzurro;
    } casi[] = {
        {3, 3, Vincitore::Pareggio, "Pareggio!", kColorePareggio, 0, 0},
        {0, 0, Vincitore::Pareggio, "Pareggio!", kColorePareggio, 0, 0},
        {5, 4, Vincitore::Rossi, "Vince la squadra rossa!", file_sfida::kColoreRossi, 1, 0},
        {2, 7, Vincitore::Azzurri, "Vince la squadra azzurra!", file_sfida::kColoreAzzurri, 0, 1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.titolo);
        const Vincitore v = Vinci(c.rossi, c.azzurri);
        EXPECT_EQ(v, c.v);
        EXPECT_EQ(TitoloVittoria(v), c.titolo);
        EXPECT_EQ(ColoreVittoria(v), c.colore);
        // Starting from 2 and 5 rather than zero shows that AssegnaPunto adds to the running
        // scores: a blue win must leave 2 and 6, a draw 2 and 5.
        int rosso = 2, azzurro = 5;
        AssegnaPunto(v, rosso, azzurro);
        EXPECT_EQ(rosso, 2 + c.puntoRosso);
        EXPECT_EQ(azzurro, 5 + c.puntoAzzurro);
    }
    // The rows above compare the colour with the constant itself, so a changed constant would pass
    // them; this pins its value.
    EXPECT_EQ(ColoreVittoria(Vincitore::Azzurri), (Color::rgb255(0, 176, 240))) << "the blue of the table";
}

// The right option comes as text counted from 1, the result as positions counted from 0: "3" is
// position 2, which leaves 0, 1 and 3. The whole text must be one digit from 1 to 4, so "12" gives
// an empty list instead of being read as 1.
TEST(Aiuto, LeOpzioniSbagliateInOrdine) {
    EXPECT_EQ(OpzioniSbagliate("1"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(OpzioniSbagliate("3"), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(OpzioniSbagliate("4"), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(OpzioniSbagliate("5").empty());
    EXPECT_TRUE(OpzioniSbagliate("").empty());
    EXPECT_TRUE(OpzioniSbagliate("12").empty());
}

// The draw is random, so each pair of right option and level is tried 200 times, each with a new
// generator from one seeded source. The set gathers the positions hidden over all the tries.
TEST(Aiuto, NonNascondeMaiLaGiustaEAlLivelloDueNeNascondeDueDiverse) {
    SeededRandomSource fonte(49);
    for (const char* corretta : {"1", "2", "3", "4"}) {
        for (int livello = 0; livello <= 2; ++livello) {
            std::set<int> viste;
            for (int volta = 0; volta < 200; ++volta) {
                auto rng = fonte.new_generator();
                const std::vector<int> nascoste = OpzioniDaNascondere(corretta, livello, *rng);
                // An assert, because the level 2 check below reads elements 0 and 1 and must not
                // run on a shorter list.
                ASSERT_EQ(nascoste.size(), static_cast<std::size_t>(livello)) << corretta << " " << livello;
                for (int p : nascoste) {
                    // Hidden positions count from 0 and the right option from 1: with "3" right,
                    // position 2 must not come up.
                    EXPECT_NE(p + 1, corretta[0] - '0') << "the right option hidden";
                    EXPECT_GE(p, 0);
                    EXPECT_LT(p, 4);
                    viste.insert(p);
                }
                if (livello == 2)
                    EXPECT_NE(nascoste[0], nascoste[1]);
            }
            // Over many draws every wrong option gets hidden sometimes.
            EXPECT_EQ(viste.size(), livello == 0 ? 0u : 3u) << corretta << " " << livello;
        }
    }
    auto rng = fonte.new_generator();
    EXPECT_TRUE(OpzioniDaNascondere("x", 2, *rng).empty()) << "no right option known: nothing hidden";
    EXPECT_EQ(OpzioniDaNascondere("2", 7, *rng).size(), 2u) << "a level past 2 hides two";
}

// Builds one question for each right option given, numbered from 1 and with the same four option
// texts. Domande({"2", "4", "1"}) makes questions 1, 2 and 3 whose right options are 2, 4 and 1.
// The braces fill Domanda by position, so a change in its field order has to be followed here.
std::vector<Domanda> Domande(std::initializer_list<const char*> giuste) {
    std::vector<Domanda> d;
    int i = 0;
    for (const char* g : giuste) {
        ++i;
        d.push_back({std::to_string(i), "Domanda " + std::to_string(i) + "?", "A", "B", "C", "D", g});
    }
    return d;
}

// The frame number is passed in, so a test can place two presses in the same frame by repeating f.
// The guard belongs to each side: red's second press in frame 10 is dropped while blue's first is
// taken.
TEST(Risposte, GiusteContateRisposteInOrdineUnaPerFotogramma) {
    const std::vector<Domanda> d = Domande({"2", "4", "1"});
    Lato rossi, azzurri;
    std::uint64_t f = 10;
    EXPECT_EQ(Rispondi(rossi, azzurri, d, 3, "2", f), EsitoRisposta::Intermezzo);
    EXPECT_EQ(Rispondi(rossi, azzurri, d, 3, "3", f), EsitoRisposta::Ignorata) << "the interlude shows";
    EXPECT_FALSE(Prossima(azzurri)) << "blue's interlude never showed";
    EXPECT_TRUE(Prossima(rossi));
    EXPECT_EQ(Rispondi(rossi, azzurri, d, 3, "3", f), EsitoRisposta::Ignorata)
        << "a second press of the same half in the same frame";
    EXPECT_EQ(Rispondi(azzurri, rossi, d, 3, "1", f), EsitoRisposta::Intermezzo)
        << "the other half in the same frame is taken";
    // In frame 11 the same press counts. Question 2 wants "4", so "3" is stored among the answers
    // but the count of right ones stays at 1.
    EXPECT_EQ(Rispondi(rossi, azzurri, d, 3, "3", ++f), EsitoRisposta::Intermezzo);
    EXPECT_EQ(rossi.risposte, (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(rossi.corrette, 1);
    // Already 2 although the second interlude is still open: the index moves on with the answer,
    // not with Prossima.
    EXPECT_EQ(rossi.nDomanda, 2);
    EXPECT_EQ(azzurri.corrette, 0);
}

// The side that answers is the first argument and the other side the second; whether that other
// side has finished decides between Finito and Vittoria.
TEST(Risposte, IlPrimoCheFinisceFermaIlSuoTempoLaVittoriaAllUltimaRispostaDellAltro) {
    const std::vector<Domanda> d = Domande({"1", "2"});
    Lato rossi, azzurri;
    std::uint64_t f = 0;
    // Runs both timers in steps of a sixtieth of a second, 150 steps for 2.5 seconds. The frame
    // counter moves too, so an answer after it isn't taken for a second press in the same frame.
    auto passa = [&](double secondi) {
        for (int i = 0; i < static_cast<int>(secondi * 60); ++i) {
            Avanza(rossi, 1.0 / 60);
            Avanza(azzurri, 1.0 / 60);
            ++f;
        }
    };
    passa(10); // the intro: both timers run from the opening
    EXPECT_NEAR(rossi.timer, 10, 1e-3);
    EXPECT_EQ(Rispondi(rossi, azzurri, d, 2, "1", f), EsitoRisposta::Intermezzo);
    passa(2.5);
    ASSERT_TRUE(Prossima(rossi));
    EXPECT_EQ(Rispondi(rossi, azzurri, d, 2, "2", f), EsitoRisposta::Finito);
    EXPECT_TRUE(rossi.haFinito);
    const float congelato = rossi.timer;
    // 10 seconds before the first answer plus 2.5 spent on the interlude: the interlude doesn't
    // stop the clock.
    EXPECT_NEAR(congelato, 12.5, 1e-3);
    EXPECT_EQ(SecondsToMinutesSeconds(congelato), "0' 12\"");
    EXPECT_FALSE(Prossima(rossi)) << "a finished side has no next question";
    // The frame is a new one, so the refusal comes from the side having finished and not from the
    // guard on presses in one frame.
    EXPECT_EQ(Rispondi(rossi, azzurri, d, 2, "1", f + 1), EsitoRisposta::Ignorata);

    passa(50);
    // Compared exactly, since a finished side's timer must not take even one more step.
    EXPECT_EQ(rossi.timer, congelato) << "the finished side's time stands";
    EXPECT_EQ(Rispondi(azzurri, rossi, d, 2, "4", f), EsitoRisposta::Intermezzo);
    ASSERT_TRUE(Prossima(azzurri));
    passa(5);
    EXPECT_EQ(Rispondi(azzurri, rossi, d, 2, "2", f), EsitoRisposta::Vittoria);
    EXPECT_EQ(SecondsToMinutesSeconds(rossi.timer), "0' 12\"") << "the winner screen shows the frozen time";
    // Blue ran through every stretch: 10 + 2.5 + 50 + 5 = 67.5 seconds, cut to 1' 07".
    EXPECT_EQ(SecondsToMinutesSeconds(azzurri.timer), "1' 07\"");
    EXPECT_EQ(Vinci(rossi.corrette, azzurri.corrette), Vincitore::Rossi) << "2 right against 1";
    EXPECT_EQ(Punteggio(azzurri.corrette, 2), "1/2");
}

// With one question there is no interlude: the first side to answer gets Finito and the second
// Vittoria, even in the same frame. Blue's "3" is right and red's "1" wrong, so blue wins 1 to 0.
TEST(Risposte, UnaDomandaSolaFinisceAllaPrimaRisposta) {
    const std::vector<Domanda> d = Domande({"3"});
    Lato rossi, azzurri;
    EXPECT_EQ(Rispondi(azzurri, rossi, d, 1, "3", 1), EsitoRisposta::Finito);
    EXPECT_EQ(Rispondi(rossi, azzurri, d, 1, "1", 1), EsitoRisposta::Vittoria);
    EXPECT_EQ(Vinci(rossi.corrette, azzurri.corrette), Vincitore::Azzurri);
}

// The pair is back, then forward. The recap opens on the first question, so back starts off and
// forward is on only if there is a second one.
TEST(Riepilogo, FrecceAllaPrimaApertura) {
    EXPECT_EQ(FrecceIniziali(1), (Frecce{false, false})) << "one question: both arrows off";
    EXPECT_EQ(FrecceIniziali(2), (Frecce{false, true}));
    EXPECT_EQ(FrecceIniziali(30), (Frecce{false, true}));
}

// The index stays within the questions: forward from 2 of 3 remains at 2, back from 0 remains at
// 0. The arrow in the direction of travel goes off at that end, and the opposite one is on after
// the move.
TEST(Riepilogo, NavigazioneAvantiEIndietro) {
    const struct {
        int indice, ntotali;
        bool indietro;
        PassoRiepilogo atteso;
    } casi[] = {
        {0, 3, false, {1, {true, true}}},  {1, 3, false, {2, {true, false}}},
        {2, 3, true, {1, {true, true}}},   {1, 3, true, {0, {false, true}}},
        {0, 2, false, {1, {true, false}}}, {1, 2, true, {0, {false, true}}},
        {2, 3, false, {2, {true, false}}}, {0, 3, true, {0, {false, true}}},
        {0, 1, false, {0, {true, false}}},
    };
    for (const auto& c : casi)
        EXPECT_EQ(NavigaRiepilogo(c.indice, c.ntotali, c.indietro), c.atteso)
            << c.indice << " of " << c.ntotali << (c.indietro ? " back" : " on");
    // The index counts from 0 and the text from 1.
    EXPECT_EQ(Posizione(0, 10), "1/10");
    EXPECT_EQ(Posizione(9, 10), "10/10");
}

// The three values are the pressed position, whether it was right, and the position of the marker,
// with -1 for none. Pressing "1" when "4" is right gives 0, false and 3. An unreadable right
// option still leaves the pressed one marked.
TEST(Riepilogo, GiustaVerdeSenzaSegnoSbagliataArancioConSegnoSullaGiusta) {
    EXPECT_EQ(Segna("2", "2"), (Marcatura{1, true, -1}));
    EXPECT_EQ(Segna("1", "4"), (Marcatura{0, false, 3}));
    EXPECT_EQ(Segna("", "4"), (Marcatura{-1, false, -1})) << "no answer: nothing marked";
    EXPECT_EQ(Segna("3", "x"), (Marcatura{2, false, -1}));
}

TEST(Robot, ParlaSopraLaSogliaDellaMediaDeiValoriAssoluti) {
    std::array<float, 512> silenzio{};
    EXPECT_FALSE(RobotParla(silenzio));
    std::array<float, 512> voce{};
    // The samples alternate in sign and their plain mean is zero, so only a mean of absolute
    // values, here 0.05, can pass.
    for (std::size_t i = 0; i < voce.size(); ++i)
        voce[i] = i % 2 ? 0.05f : -0.05f;
    EXPECT_TRUE(RobotParla(voce)) << "negative samples count by their size";
    std::array<float, 512> soglia{};
    soglia.fill(-kSogliaRobot);
    EXPECT_FALSE(RobotParla(soglia)) << "exactly at the threshold is silent";
    std::array<float, 512> picco{};
    // One sample of 10.752 among 512 averages 0.021 and is loud enough; the same with 0.019 is
    // not, so the threshold lies between them.
    picco[0] = 512 * 0.021f;
    EXPECT_TRUE(RobotParla(picco)) << "the mean, not each sample";
    picco[0] = 512 * 0.019f;
    EXPECT_FALSE(RobotParla(picco));
    // No samples count as silence, where a mean would divide by zero.
    EXPECT_FALSE(RobotParla({}));
}

} // namespace
} // namespace nubio::regole_scheda_sfida
