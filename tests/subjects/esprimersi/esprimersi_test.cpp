// Lines and colours on the app's harness: a trial's chain of five picks on the fake clock, the onset and
// reaction stops, the squares and the padlock's bar, the hint and its labels, the pairs each category and
// class give with their tints, the summary, the give-up and the broken hand-overs.
#include "esprimersi_fixture.h"

#include "engine/animation.h"
#include "engine/world/sprite.h"
#include "shell/esercizio/area_tocco.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"
#include "subjects/esprimersi/regole_esprimersi.h"

#include <algorithm>

namespace nubio::testing {
namespace {

using GiocoEsprimersi = EsprimersiTest;
using G = GestoreEsprimersiEComunicare;

// The pair a kind belongs to.
int Coppia(const std::string& tipo) {
    const auto& t = esprimersi::TipoLinee();
    for (std::size_t p = 0; p < t.size(); ++p)
        if (t[p][0] == tipo || t[p][1] == tipo)
            return static_cast<int>(p);
    return -1;
}

Sprite* FiguraDi(Object* o) {
    return G::Immagine(o)->get<Sprite>();
}

bool UgualeColore(Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-6f && std::abs(a.g - b.g) < 1e-6f && std::abs(a.b - b.b) < 1e-6f &&
           std::abs(a.a - b.a) < 1e-6f;
}

// A wrong pick on the first category ends the trial at once: onset and reaction time are the same press,
// the first square holds that pick and no other square was given one, the padlock shakes with "Errato".
TEST_F(GiocoEsprimersi, AWrongFirstPickEndsTheTrialAsWrong) {
    Avvia("EsprimersiEComunicare", Chiavi("0", "2", "0", "0"));
    ASSERT_TRUE(AspettaCategoria());
    G* g = Gioco();
    h().advance(0.7);
    const int sbagliata = Carta(false);
    const std::string tipo = G::TipoMostrato(g->bottoni[static_cast<std::size_t>(sbagliata)]);
    Scegli(false);
    ASSERT_EQ(g->listaOnset.size(), 1u);
    ASSERT_EQ(g->listaTreazione.size(), 1u);
    EXPECT_EQ(g->listaOnset[0], g->listaTreazione[0]);
    EXPECT_GE(g->listaOnset[0], 700);
    EXPECT_FALSE(g->BottonePronto(0));
    EXPECT_FALSE(g->BottonePronto(1)) << "both press areas off after a pick";
    EXPECT_EQ(FiguraDi(g->quadratiVuoti[0])->sprite, esprimersi::ImmagineTipo(tipo));
    for (int k = 1; k < 5; ++k)
        EXPECT_EQ(FiguraDi(g->quadratiVuoti[static_cast<std::size_t>(k)])->sprite, "") << k;
    ASSERT_TRUE(h().wait_for([&] { return g->errati == 1; }, "the trial counted"));
    EXPECT_EQ(g->corretti, 0);
    EXPECT_TRUE(h().app().audio().has_played("Audio/Errato"));
    EXPECT_TRUE(g->Catenaccio->get<Animation>()->is_playing(G::kClipErrata));
    EXPECT_EQ(ui::LeggiTesto(g->display), "") << "the name line is cleared at the end of a trial";
    EXPECT_FALSE(ui::Mostrato(g->display->parent()));
}

// Five categories of one trial: every pair once (class III, all categories), each name written and spoken,
// the onset at the first pick, the reaction time running until the fifth, which stops it right or wrong;
// the bar shrinks by a tenth a pick; a right fifth makes the trial right, a wrong one wrong.
TEST_F(GiocoEsprimersi, TheFifthPickStopsTheReactionRightOrWrong) {
    for (bool quintaGiusta : {true, false}) {
        SCOPED_TRACE(quintaGiusta ? "right fifth" : "wrong fifth");
        Avvia("EsprimersiEComunicare", Chiavi("0", "1", "2", "0"));
        std::vector<int> coppie;
        for (int k = 0; k < 5; ++k) {
            ASSERT_TRUE(AspettaCategoria());
            G* g = Gioco();
            EXPECT_EQ(h().text("display"), g->nomeMostrato);
            EXPECT_EQ(voce_.last_spoken(), g->nomeMostrato);
            const int p = Coppia(g->nomeMostrato);
            coppie.push_back(p);
            EXPECT_EQ(Coppia(G::TipoMostrato(g->bottoni[0])), p);
            EXPECT_EQ(Coppia(G::TipoMostrato(g->bottoni[1])), p);
            EXPECT_NE(G::TipoMostrato(g->bottoni[0]), G::TipoMostrato(g->bottoni[1]));
            EXPECT_EQ(g->arrayRange.size(), static_cast<std::size_t>(4 - k))
                << "the pair on screen left the list";
            h().advance(0.3);
            Scegli(k < 4 || quintaGiusta);
            EXPECT_EQ(g->listaOnset.size(), 1u) << "the first pick's onset, once";
            EXPECT_EQ(g->listaTreazione.size(), k < 4 ? 0u : 1u);
            EXPECT_EQ(G::TipoMostrato(g->quadratiVuoti[static_cast<std::size_t>(k)]),
                      G::TipoMostrato(g->bottoni[static_cast<std::size_t>(Carta(k < 4 || quintaGiusta))]));
            if (k < 4) {
                h().advance(0.7);
                EXPECT_FLOAT_EQ(g->Catenaccio->child(1)->transform().scale.x,
                                0.1f * static_cast<float>(4 - k));
                EXPECT_FLOAT_EQ(g->Catenaccio->child(1)->transform().scale.y, 0.1f);
            }
        }
        G* g = Gioco();
        ASSERT_TRUE(h().wait_for([&] { return g->corretti + g->errati == 1; }, "the trial counted"));
        EXPECT_EQ(g->corretti, quintaGiusta ? 1 : 0);
        EXPECT_GE(g->listaTreazione[0], g->listaOnset[0] + 4 * 2650) << "four category changes in between";
        std::sort(coppie.begin(), coppie.end());
        EXPECT_EQ(coppie, (std::vector<int>{0, 1, 2, 3, 4}));
        EXPECT_TRUE(h().app().audio().has_played(quintaGiusta ? "Audio/Corretto" : "Audio/Errato"));
    }
}

// The cards take no press while they come into view (the areas go on once they are in view, no clip
// switches them), and the clocks start only then.
TEST_F(GiocoEsprimersi, APressDuringTheAppearanceDoesNothing) {
    Avvia("EsprimersiEComunicare", Chiavi("0", "1", "0", "1"));
    G* g = Gioco();
    ASSERT_NE(g, nullptr);
    h().advance(1.2);
    EXPECT_TRUE(g->ProvaAperta());
    EXPECT_FALSE(g->BottonePronto(0));
    g->aree[0]->on_pointer_press();
    g->Premuto(1);
    EXPECT_TRUE(g->listaOnset.empty());
    EXPECT_EQ(FiguraDi(g->quadratiVuoti[0])->sprite, "");
    ASSERT_TRUE(AspettaCategoria());
    EXPECT_TRUE(g->onsetattivo);
    h().advance(0.5);
    Scegli(true);
    ASSERT_EQ(g->listaOnset.size(), 1u);
    EXPECT_GE(g->listaOnset[0], 500);
    EXPECT_LT(g->listaOnset[0], 600) << "counted from the end of the appearance";
    // During the pause before the next category a press does nothing either.
    h().advance(1.0);
    g->Premuto(0);
    EXPECT_EQ(FiguraDi(g->quadratiVuoti[1])->sprite, "");
}

// With hints: the labels come out with the hint, carry the cards' kinds without "Linea " and "Colore ",
// hide at each press and come back with each new category of that trial; the hint button does not come
// back in that trial but does in the next, where the labels stay away until asked for.
TEST_F(GiocoEsprimersi, HintedLabelsReturnWithEachCategoryOfTheTrial) {
    Avvia("EsprimersiEComunicare", Chiavi("1", "2", "1", "5"));
    ASSERT_TRUE(AspettaCategoria());
    G* g = Gioco();
    EXPECT_TRUE(g->SuggerimentoMostrato());
    EXPECT_FALSE(ui::Mostrato(g->etichettePrompt[0]));
    h().advance(0.5);
    h().tap("Suggerimento");
    EXPECT_TRUE(g->EtichetteMostrate());
    EXPECT_FALSE(g->SuggerimentoMostrato());
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        if (k > 0) {
            ASSERT_TRUE(AspettaCategoria());
            EXPECT_TRUE(g->EtichetteMostrate()) << "back with the new category";
            EXPECT_FALSE(g->SuggerimentoMostrato()) << "the used hint does not come back in its trial";
        }
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_TRUE(ui::Mostrato(g->etichettePrompt[i]));
            const std::string t = G::TipoMostrato(g->bottoni[i]);
            EXPECT_EQ(h().text("EtichettaPrompt" + std::to_string(i) + "/Text"),
                      t == "Colore Primario" ? "Primario" : "Secondario");
        }
        // Category 5: the colour pair in every category, with its tints.
        for (Object* b : g->bottoni)
            EXPECT_TRUE(
                UgualeColore(FiguraDi(b)->color, esprimersi::Tinta(g->nomeMostrato, G::TipoMostrato(b))));
        Scegli(true);
        EXPECT_FALSE(g->EtichetteMostrate()) << "hidden at the press";
        EXPECT_FLOAT_EQ(g->etichettePrompt[0]->get<Animation>()->speed(G::kClipPrompt), -1);
    }
    ASSERT_TRUE(h().wait_for([&] { return g->corretti == 1; }, "the first trial right"));
    ASSERT_TRUE(AspettaCategoria());
    EXPECT_TRUE(g->SuggerimentoMostrato()) << "the next trial offers the hint again";
    EXPECT_FALSE(g->EtichetteMostrate());
    EXPECT_EQ(g->suggerimentoUsatoBody, (std::vector<bool>{true, false}));
    // Without the hint used the labels stay away at the next category, and the button comes back.
    Scegli(true);
    EXPECT_FALSE(g->SuggerimentoMostrato()) << "a press hides the shown hint button";
    ASSERT_TRUE(AspettaCategoria());
    EXPECT_TRUE(g->SuggerimentoMostrato());
    EXPECT_FALSE(g->EtichetteMostrate());
}

TEST_F(GiocoEsprimersi, WithoutHintsNoButtonAndNoLabels) {
    Avvia("EsprimersiEComunicare", Chiavi("0", "1", "0", "0"));
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(AspettaCategoria());
        EXPECT_FALSE(Gioco()->SuggerimentoMostrato());
        Gioco()->AttivaSuggerimento();
        EXPECT_FALSE(Gioco()->EtichetteMostrate());
        for (Object* l : Gioco()->etichettePrompt) {
            EXPECT_FALSE(ui::Mostrato(l));
            EXPECT_EQ(ui::LeggiTesto(ui::Figlio(l, 0)), "");
        }
        Scegli(true);
    }
}

// The pairs of a trial by category and class: class I with all categories shows the four line pairs and one
// of them twice, never the colours; class IV shows each pair once; a chosen category shows its pair five
// times. The tints follow the pair.
TEST_F(GiocoEsprimersi, ThePairsOfATrialByCategoryAndClass) {
    struct Caso {
        const char* classe;
        const char* categoria;
        bool colori;
    };
    for (const Caso& c :
         {Caso{"0", "0", false}, Caso{"3", "0", true}, Caso{"0", "4", false}, Caso{"0", "5", true}}) {
        SCOPED_TRACE(std::string(c.classe) + " " + c.categoria);
        Avvia("EsprimersiEComunicare", Chiavi("0", "2", c.classe, c.categoria));
        for (int prova = 0; prova < 2; ++prova) {
            std::vector<int> coppie;
            for (int k = 0; k < 5; ++k) {
                ASSERT_TRUE(AspettaCategoria());
                G* g = Gioco();
                coppie.push_back(Coppia(g->nomeMostrato));
                for (Object* b : g->bottoni)
                    EXPECT_TRUE(UgualeColore(FiguraDi(b)->color,
                                             esprimersi::Tinta(g->nomeMostrato, G::TipoMostrato(b))));
                Scegli(true);
            }
            const int cat = std::stoi(c.categoria);
            std::vector<int> ordinate = coppie;
            std::sort(ordinate.begin(), ordinate.end());
            if (cat > 0) {
                EXPECT_EQ(coppie, std::vector<int>(5, cat - 1));
            } else if (c.colori) {
                EXPECT_EQ(ordinate, (std::vector<int>{0, 1, 2, 3, 4}));
            } else {
                EXPECT_EQ(std::count(coppie.begin(), coppie.end(), 4), 0) << "never the colours";
                std::vector<int> uniche = ordinate;
                uniche.erase(std::unique(uniche.begin(), uniche.end()), uniche.end());
                EXPECT_EQ(uniche, (std::vector<int>{0, 1, 2, 3}));
            }
            ASSERT_TRUE(h().wait_for([&] { return Gioco()->corretti == prova + 1; }, "the trial counted"));
        }
    }
}

TEST_F(GiocoEsprimersi, OneTrialEndsWithTheThreeLineSummaryOnTheScreen) {
    Avvia("EsprimersiEComunicare", Chiavi("0", "1", "0", "2"));
    for (int k = 0; k < 5; ++k) {
        ASSERT_TRUE(AspettaCategoria());
        h().advance(0.2);
        Scegli(true);
    }
    G* g = Gioco();
    const int o = g->listaOnset[0], r = g->listaTreazione[0];
    ASSERT_TRUE(h().wait_for([&] { return g->corretti == 1; }, "the trial counted"));
    h().advance(0.9);
    EXPECT_EQ(h().scene(), "EsprimersiEComunicare") << "the end comes 1 s after the last trial";
    ASSERT_TRUE(h().wait_for_scene("EsprimersiEComunicareParametri"));
    h().advance(0.2);
    EXPECT_EQ(GestoreEsprimersiEComunicareParametri::risultati, std::nullopt) << "shown and cleared";
    EXPECT_EQ(h().text("PopUp/Messaggio"), "Esercizi corretti: 1/1\nOnset medio: " + std::to_string(o) +
                                               "ms\nTempo di reazione medio: " + std::to_string(r) + "ms");
}

TEST_F(GiocoEsprimersi, AGiveUpBeforeAnyPressCountsZeroOfZero) {
    Avvia("EsprimersiEComunicare", Chiavi("0", "5", "0", "0"));
    ASSERT_TRUE(AspettaCategoria());
    ui::Mostra(Gioco()->popUpRiprova, true);
    h().tap("popUpRiprova/Contenuto/Esci senza salvare");
    ASSERT_TRUE(h().wait_for_scene("EsprimersiEComunicareParametri"));
    h().advance(0.2);
    EXPECT_EQ(h().text("PopUp/Messaggio"),
              "Esercizi corretti: 0/0\nOnset medio: 0ms\nTempo di reazione medio: 0ms");
}

TEST_F(GiocoEsprimersi, ABrokenHandOverSendsTheTeacherBack) {
    struct Caso {
        const char* nome;
        std::vector<ChiaveParametro> chiavi;
    };
    for (const Caso& c :
         {Caso{"category 6", Chiavi("0", "3", "1", "6")}, Caso{"class 5", Chiavi("0", "3", "5", "0")},
          Caso{"category not a number", Chiavi("0", "3", "1", "tutte")},
          Caso{"no class", {{"prompt", "0"}, {"quantità", "3"}, {"categoria", "1"}}}}) {
        SCOPED_TRACE(c.nome);
        Avvia("EsprimersiEComunicare", c.chiavi);
        ASSERT_TRUE(h().wait_for_scene("EsprimersiEComunicareParametri"));
        h().advance(0.3);
        EXPECT_EQ(GestoreParametri::avviso, std::nullopt) << "shown once";
        EXPECT_FALSE(GestoreEsprimersiEComunicareParametri::risultati);
    }
}

} // namespace
} // namespace nubio::testing
