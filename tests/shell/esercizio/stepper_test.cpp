// The counter rules, the tap and press-and-hold machine and the range chains, as tables of presses and as
// properties over random press sequences.
#include "shell/esercizio/catena_valori.h"
#include "shell/esercizio/contatore.h"
#include "shell/esercizio/tenuta_stepper.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace nubio {
namespace {

using contatore::Limiti;
using contatore::Sorgente;

constexpr Limiti kProve{1, 99};
constexpr Limiti kTempo{100, 12000};

struct CasoPasso {
    Limiti limiti;
    Sorgente sorgente;
    const char* testo;
    int passo;
    const char* atteso;
    std::optional<bool> più, meno;
    bool limite;
};

TEST(Contatore, StepsAndClampsAsTheTableSays) {
    const CasoPasso casi[] = {
        // The trial count 1..99.
        {kProve, Sorgente::Più, "98", 1, "99", false, true, true},
        {kProve, Sorgente::Più, "12", 1, "13", {}, true, false},
        {kProve, Sorgente::Meno, "2", 1, "1", true, false, true},
        {kProve, Sorgente::Meno, "12", 1, "11", true, {}, false},
        {kProve, Sorgente::Campo, "0", 0, "1", true, false, false},
        {kProve, Sorgente::Campo, "150", 0, "99", false, true, false},
        {kProve, Sorgente::Campo, "", 0, "1", true, false, false},
        {kProve, Sorgente::Campo, "42", 0, "42", true, true, false},
        {kProve, Sorgente::Più, "", 1, "2", {}, true, false},
        // Too long for an int: clamped like any other value out of range.
        {kProve, Sorgente::Campo, "99999999999999999999999", 0, "99", false, true, false},
        // The time window 100..12000: taps of 100, hold steps of 500, values in range not rounded.
        {kTempo, Sorgente::Campo, "50", 0, "100", true, false, false},
        {kTempo, Sorgente::Campo, "15000", 0, "12000", false, true, false},
        {kTempo, Sorgente::Campo, "150", 0, "150", true, true, false},
        {kTempo, Sorgente::Meno, "150", 100, "100", true, false, true},
        {kTempo, Sorgente::Più, "11000", 500, "11500", {}, true, false},
        {kTempo, Sorgente::Più, "11500", 500, "12000", false, true, true},
        {kTempo, Sorgente::Più, "11950", 100, "12000", false, true, true},
    };
    for (const CasoPasso& c : casi) {
        SCOPED_TRACE(std::string(c.testo) + " step " + std::to_string(c.passo));
        contatore::Esito e = contatore::Passo(c.limiti, c.sorgente, c.testo, c.passo);
        EXPECT_EQ(e.testo, c.atteso);
        EXPECT_EQ(e.più, c.più);
        EXPECT_EQ(e.meno, c.meno);
        EXPECT_EQ(e.limite, c.limite);
    }
    // The pressed button is told by its name; any other selection is the field's clamp.
    EXPECT_EQ(contatore::SorgenteDi("Più"), Sorgente::Più);
    EXPECT_EQ(contatore::SorgenteDi("Meno"), Sorgente::Meno);
    for (const char* altro : {"", "Numero", "più", "Piu", "ButtonAvanti"})
        EXPECT_EQ(contatore::SorgenteDi(altro), Sorgente::Campo) << altro;
    // A restored count at a bound disables its button, as a step to the bound would.
    EXPECT_EQ(contatore::Ripristino(kProve, "99").più, std::optional<bool>(false));
    EXPECT_EQ(contatore::Ripristino(kProve, "1").meno, std::optional<bool>(false));
    EXPECT_EQ(contatore::Ripristino(kProve, "7").testo, "7");
}

// One press trace: events applied to the machine, the steps it gives.
struct Evento {
    enum { Premi, Frame, Rilascia } tipo;
    double dt = 0;
};

std::vector<TenutaStepper::Passo> Traccia(TenutaStepper& t, const std::vector<Evento>& eventi) {
    std::vector<TenutaStepper::Passo> passi;
    for (const Evento& e : eventi) {
        TenutaStepper::Passo p = TenutaStepper::Passo::Nessuno;
        if (e.tipo == Evento::Premi)
            t.Premi(true);
        else if (e.tipo == Evento::Frame)
            p = t.Avanza(e.dt);
        else
            p = t.Rilascia();
        if (p != TenutaStepper::Passo::Nessuno)
            passi.push_back(p);
    }
    return passi;
}

TEST(TenutaStepper, TapsHoldsAndReleasesAsTraces) {
    using P = TenutaStepper::Passo;
    const Evento premi{Evento::Premi}, rilascia{Evento::Rilascia};
    auto frame = [](double dt) { return Evento{Evento::Frame, dt}; };
    struct Caso {
        const char* nome;
        std::vector<Evento> eventi;
        std::vector<P> passi;
    };
    const Caso casi[] = {
        {"a quick tap steps once on release", {premi, frame(0.2), rilascia}, {P::Tocco}},
        {"exactly 0.5 s is not past 0.5 s", {premi, frame(0.25), frame(0.25), rilascia}, {P::Tocco}},
        {"just over 0.5 s fires a hold step and the release adds nothing",
         {premi, frame(0.25), frame(0.25), frame(0.01), rilascia},
         {P::Tenuta}},
        {"each further 0.5 s passed strictly fires again",
         {premi, frame(0.3), frame(0.3), frame(0.3), frame(0.3), frame(0.3), rilascia},
         {P::Tenuta, P::Tenuta}},
        {"a release without a press does nothing", {rilascia, frame(1.0)}, {}},
        {"each press starts its own count",
         {premi, frame(0.4), rilascia, premi, frame(0.4), rilascia},
         {P::Tocco, P::Tocco}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TenutaStepper t;
        EXPECT_EQ(Traccia(t, c.eventi), c.passi);
        EXPECT_FALSE(t.Premuto());
    }
    // A disabled button starts no hold.
    TenutaStepper spento;
    spento.Premi(false);
    EXPECT_EQ(spento.Avanza(1.0), P::Nessuno);
    EXPECT_EQ(spento.Rilascia(), P::Nessuno);
    // A bound ends the hold: nothing more fires and the release adds no tap.
    TenutaStepper t;
    t.Premi(true);
    EXPECT_EQ(t.Avanza(0.6), P::Tenuta);
    t.Interrompi();
    EXPECT_EQ(t.Avanza(0.6), P::Nessuno);
    EXPECT_EQ(t.Rilascia(), P::Nessuno);
}

// The time stepper of a screen: the hold machine feeding the counter rules, buttons switched as they say.
struct StepperTempo {
    Limiti limiti = kTempo;
    std::string testo = "3000";
    bool più = true, meno = true;
    TenutaStepper tenuta;
    bool suPiù = true;

    void Applica(int passo) {
        contatore::Esito e = contatore::Passo(limiti, suPiù ? Sorgente::Più : Sorgente::Meno, testo, passo);
        testo = e.testo;
        if (e.più)
            più = *e.più;
        if (e.meno)
            meno = *e.meno;
        if (e.limite)
            tenuta.Interrompi();
    }
    void Premi(bool piu) {
        suPiù = piu;
        tenuta.Premi(piu ? più : meno);
    }
    void Frame(double dt) {
        if (tenuta.Avanza(dt) == TenutaStepper::Passo::Tenuta)
            Applica(500);
    }
    void Rilascia() {
        if (tenuta.Rilascia() == TenutaStepper::Passo::Tocco)
            Applica(100);
    }
};

TEST(TenutaStepper, HoldingPlusFrom11000StopsAt12000AndTheReleaseAddsNothing) {
    StepperTempo s;
    s.testo = "11000";
    s.Premi(true);
    for (int i = 0; i < 31; ++i)
        s.Frame(1.0 / 60);
    EXPECT_EQ(s.testo, "11500");
    for (int i = 0; i < 31; ++i)
        s.Frame(1.0 / 60);
    EXPECT_EQ(s.testo, "12000");
    EXPECT_FALSE(s.più);
    EXPECT_FALSE(s.tenuta.Premuto());
    s.Rilascia();
    EXPECT_EQ(s.testo, "12000");
}

TEST(TenutaStepper, RandomPressSequencesNeverBreakTheBoundsAndTheButtonsMatchThem) {
    std::mt19937 gen(20240611);
    for (int prova = 0; prova < 200; ++prova) {
        StepperTempo s;
        std::uniform_int_distribution<int> azione(0, 3);
        std::uniform_int_distribution<int> durata(1, 90);
        for (int passo = 0; passo < 60; ++passo) {
            switch (azione(gen)) {
            case 0:
                s.Premi(true);
                break;
            case 1:
                s.Premi(false);
                break;
            case 2:
                for (int f = durata(gen); f > 0; --f)
                    s.Frame(1.0 / 60);
                break;
            default:
                s.Rilascia();
            }
            const long long v = contatore::Valore(s.testo, s.limiti);
            ASSERT_GE(v, 100);
            ASSERT_LE(v, 12000);
            // A disabled button always sits at its bound (a button may stay enabled at a bound only before
            // any step reached it, as the screens lay out).
            if (!s.più) {
                ASSERT_EQ(v, 12000);
            }
            if (!s.meno) {
                ASSERT_EQ(v, 100);
            }
        }
    }
}

TEST(CatenaValori, TheCountingRangesKeepTheirOrderUnderRandomPresses) {
    std::mt19937 gen(7);
    for (int prova = 0; prova < 200; ++prova) {
        // start from, start to, model from, model to: 0 <= a <= b < c <= d <= 20.
        CatenaValori c(0, 20, {0, 2, 3, 20}, {0, 1, 0});
        std::uniform_int_distribution<int> quale(0, 7);
        for (int passo = 0; passo < 80; ++passo) {
            const int q = quale(gen);
            const std::size_t i = static_cast<std::size_t>(q / 2);
            const bool abilitato = q % 2 ? c.PuòSalire(i) : c.PuòScendere(i);
            const std::vector<int> prima = c.Valori();
            const bool fatto = q % 2 ? c.Sali(i) : c.Scendi(i);
            ASSERT_EQ(fatto, abilitato) << "a step happens exactly when its button is enabled";
            if (!fatto) {
                ASSERT_EQ(c.Valori(), prima);
            }
            const auto& v = c.Valori();
            ASSERT_TRUE(0 <= v[0] && v[0] <= v[1] && v[1] < v[2] && v[2] <= v[3] && v[3] <= 20)
                << v[0] << " " << v[1] << " " << v[2] << " " << v[3];
        }
    }
}

TEST(CatenaValori, TheRangeButtonsAreToldByTheirNamesInEachRange) {
    // The counting screen's chain: the start range is values 0 and 1, the model range values 2 and 3.
    struct Caso {
        const char* nome;
        std::size_t da;
        int valore; // the value that moves, -1 none
        int passo;
    };
    const Caso casi[] = {
        {"PiùDa", 0, 0, +1}, {"MenoDa", 0, 0, -1},       {"PiùA", 0, 1, +1}, {"MenoA", 0, 1, -1},
        {"PiùDa", 2, 2, +1}, {"MenoDa", 2, 2, -1},       {"PiùA", 2, 3, +1}, {"MenoA", 2, 3, -1},
        {"Più", 0, -1, 0},   {"iniziaButton", 2, -1, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.nome) + " from value " + std::to_string(c.da));
        CatenaValori catena(0, 20, {2, 4, 8, 10}, {0, 1, 0});
        std::vector<int> atteso = catena.Valori();
        if (c.valore >= 0)
            atteso[static_cast<std::size_t>(c.valore)] += c.passo;
        EXPECT_EQ(catena.Passo(c.nome, c.da), c.valore >= 0);
        EXPECT_EQ(catena.Valori(), atteso);
    }
    // A step the chain forbids changes nothing, whatever the button.
    CatenaValori stretta(6, 10, {8, 8});
    EXPECT_FALSE(stretta.Passo("PiùDa", 0));
    EXPECT_FALSE(stretta.Passo("MenoA", 0));
    EXPECT_EQ(stretta.Valori(), (std::vector<int>{8, 8}));
}

TEST(CatenaValori, EnabledButtonsAtTheEdgesOfARange) {
    // Battery's range 6..10 at min = max = 8: "PiùDa" and "MenoA" off, the outer buttons on.
    CatenaValori r(6, 10, {8, 8});
    EXPECT_FALSE(r.PuòSalire(0));
    EXPECT_FALSE(r.PuòScendere(1));
    EXPECT_TRUE(r.PuòScendere(0));
    EXPECT_TRUE(r.PuòSalire(1));
    while (r.Scendi(0)) {
    }
    EXPECT_EQ(r.Valore(0), 6);
    // Values that break the chain are pulled into it.
    CatenaValori rotta(0, 20, {5, 3, 3, 30}, {0, 1, 0});
    EXPECT_EQ(rotta.Valori(), (std::vector<int>{5, 5, 6, 20}));
}

} // namespace
} // namespace nubio
