// The picture-word game on the app's harness: the targets a trial places, the timeline on the fake clock,
// the verdict, the hint, the summary, the give-up and the broken hand-overs.
#include "lingue_fixture.h"

#include "engine/animation.h"
#include "engine/resources/resource_manager.h"
#include "engine/ui/text.h"
#include "engine/world/sprite.h"
#include "languages/regole_lingue.h"
#include "shell/esercizio/risultati.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace nubio::testing {
namespace {

using GiocoLingua = LingueTest;

std::set<std::string> Primi(const lingue::TabellaCategorie& t, int categoria, int livello, int classe) {
    const lingue::Categoria& c = t.categorie[static_cast<size_t>(categoria)];
    const lingue::ListaParole& l = lingue::ListaDi(c, livello);
    const int n = lingue::DimensionePool(c, l, classe);
    return {l.parole.begin(), l.parole.begin() + n};
}

// Each trial places ten distinct words of its pool, the trial's word among them; a pool of ten is laid out
// whole, in some order.
TEST_F(GiocoLingua, TrialsPlaceTenDistinctWordsOfThePool) {
    struct Caso {
        std::string scena;
        std::vector<ChiaveParametro> chiavi;
        const lingue::TabellaCategorie* tabella;
        int categoria, livello, classe;
    };
    const std::vector<Caso> casi{
        {"Reading-speaking", Inglese("0", "3", "0", "1", "0"), &lingue::TabellaInglese(), 1, 0, 0},
        {"Reading-speaking", Inglese("0", "3", "0", "1", "1"), &lingue::TabellaInglese(), 1, 0, 1},
        {"Reading-speaking", Inglese("0", "3", "1", "6", "2"), &lingue::TabellaInglese(), 6, 1, 2},
        {"Reading-speaking", Inglese("0", "3", "0", "6", "4"), &lingue::TabellaInglese(), 6, 0, 4},
        {"Lecture-parler", Cinque("0", "3", "1", "0"), &lingue::TabellaFrancese(), 1, 0, 0},
        {"Lecture-parler", Cinque("0", "3", "13", "2"), &lingue::TabellaFrancese(), 13, 0, 2},
        {"Lectura-hablar", Cinque("0", "3", "1", "1"), &lingue::TabellaSpagnolo(), 1, 0, 1},
        {"Lectura-hablar", Cinque("0", "3", "9", "0"), &lingue::TabellaSpagnolo(), 9, 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.scena + " categoria " + std::to_string(c.categoria) + " classe " +
                     std::to_string(c.classe));
        Avvia(c.scena, c.chiavi);
        const std::set<std::string> pool = Primi(*c.tabella, c.categoria, c.livello, c.classe);
        for (int prova = 0; prova < 3; ++prova) {
            ASSERT_TRUE(AspettaProva());
            const std::vector<std::string> p = Gioco()->Piazzate();
            ASSERT_EQ(p.size(), 10u);
            EXPECT_EQ(std::set<std::string>(p.begin(), p.end()).size(), 10u) << "no word twice in a trial";
            for (const std::string& w : p)
                EXPECT_TRUE(pool.count(w)) << w << " is not in the pool";
            if (pool.size() == 10)
                EXPECT_EQ(std::set<std::string>(p.begin(), p.end()), pool);
            EXPECT_NE(std::find(p.begin(), p.end(), Gioco()->ParolaProva()), p.end());
            EXPECT_EQ(Gioco()->TestoRiga(), Gioco()->ParolaProva());
            TappaBersaglio(Giusto());
            h().advance(4.6);
        }
    }
}

// Food is one list of 29 words from "Cibo medie" (Spanish, index 9) or "Cibo" (French, index 13) at every
// class; the screen's "nomeCategoria" changes nothing in the run.
TEST_F(GiocoLingua, FrenchAndSpanishFoodAtEveryClassAndTheLabelChangesNothing) {
    struct Caso {
        std::string scena, categoria, cartella;
    };
    for (const Caso& c : {Caso{"Lectura-hablar", "9", "Cibo medie"}, Caso{"Lecture-parler", "13", "Cibo"}})
        for (const char* classe : {"0", "1", "2"}) {
            SCOPED_TRACE(c.scena + " " + classe);
            std::vector<std::string> prima;
            for (const char* nome : {"Cibo", "Qualunque"}) {
                Avvia(c.scena, Cinque("0", "1", c.categoria, classe, nome));
                ASSERT_TRUE(AspettaProva());
                EXPECT_EQ(Gioco()->categoria, "Cibo");
                const std::string radice = Gioco()->Variante().radiceImmagini + c.cartella + "/";
                EXPECT_EQ(Gioco()->Oggetti[0]->get<Sprite>()->sprite, radice + Gioco()->Piazzate()[0]);
                if (prima.empty())
                    prima = Gioco()->Piazzate();
                else
                    EXPECT_EQ(Gioco()->Piazzate(), prima) << "the same draws whatever the label";
            }
        }
}

TEST_F(GiocoLingua, ColoursShowAllTenEveryTrial) {
    Avvia("Reading-speaking", Inglese("0", "2", "0", "0", "3"));
    ASSERT_TRUE(AspettaProva());
    const auto& colori = lingue::TabellaInglese().categorie[0].liste[0].parole;
    const std::vector<std::string> p = Gioco()->Piazzate();
    EXPECT_EQ(std::set<std::string>(p.begin(), p.end()), std::set<std::string>(colori.begin(), colori.end()));
}

// The timeline: the trial opens 3.3 s after its start; presses before it, beside the targets and during a
// verdict record nothing; the next trial starts 4.5 s after the tap.
TEST_F(GiocoLingua, TheTimelineOnTheFakeClock) {
    Avvia("Reading-speaking", Inglese("0", "2", "0", "3", "0"));
    GestoreGiocoLingua* g = Gioco();
    ASSERT_NE(g, nullptr);
    h().advance(3.2);
    EXPECT_FALSE(g->ProvaAperta()) << "still filling at 3.2 s";
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(g->AccettaTocchi(i)) << "no target takes taps before the opening";
    g->Tocca(0);
    EXPECT_TRUE(g->listaTreazione.empty());
    h().advance(0.15);
    EXPECT_TRUE(g->ProvaAperta()) << "open at 3.3 s";
    EXPECT_EQ(g->quantità, 1);
    // A press beside the targets: nothing counts, the clock goes on.
    h().tap("BandaParola");
    EXPECT_TRUE(g->ProvaAperta());
    EXPECT_TRUE(g->listaTreazione.empty());
    h().advance(0.5);
    TappaBersaglio(Sbagliato());
    ASSERT_EQ(g->listaTreazione.size(), 1u);
    EXPECT_GE(g->listaTreazione[0], 500);
    EXPECT_LT(g->listaTreazione[0], 700);
    EXPECT_EQ(g->errati, 1);
    // During the verdict every target is off; a press changes nothing.
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(g->AccettaTocchi(i));
    g->Tocca(Giusto());
    EXPECT_EQ(g->corretti + g->errati, 1);
    EXPECT_EQ(g->listaTreazione.size(), 1u);
    h().advance(4.4);
    EXPECT_NE(g->TestoRiga(), "") << "the word stays until the verdict ends";
    h().advance(0.2);
    EXPECT_EQ(g->TestoRiga(), "") << "cleared when the next trial starts, 4.5 s after the tap";
    h().advance(3.1);
    EXPECT_FALSE(g->ProvaAperta());
    h().advance(0.2);
    EXPECT_TRUE(g->ProvaAperta()) << "the next trial opens 3.3 s after its start";
}

TEST_F(GiocoLingua, TheVerdictColoursTheLineBlinksAndKnocksTheRestDown) {
    struct Caso {
        bool giusto;
        Color colore;
        const char* suono;
    };
    for (const Caso& c :
         {Caso{true, Color{0, 1, 0, 1}, "Audio/Corretto"}, Caso{false, Color{1, 0, 0, 1}, "Audio/Errato"}}) {
        SCOPED_TRACE(c.giusto ? "right" : "wrong");
        Avvia("Reading-speaking", Inglese("0", "1", "0", "3", "0"));
        ASSERT_TRUE(AspettaProva());
        GestoreGiocoLingua* g = Gioco();
        const std::string parola = g->ParolaProva();
        const int giusto = Giusto();
        const int toccato = c.giusto ? giusto : Sbagliato();
        TappaBersaglio(toccato);
        h().advance(0.55);
        EXPECT_FALSE(g->InPiedi(toccato)) << "the tapped target is knocked down";
        EXPECT_EQ(ui::TestoDi(g->display)->color, c.colore);
        EXPECT_TRUE(h().app().audio().has_played(c.suono));
        Object* indicatore = ui::Figlio(g->Oggetti[static_cast<size_t>(giusto)], 0);
        EXPECT_EQ(indicatore->get<Animation>()->is_playing(GestoreGiocoLingua::kClipIndicatore), !c.giusto)
            << "the marker points out the right target after a wrong tap";
        // The blink: blank at 0.2 s, the word at 0.4 s, ..., the word at 1.2 s.
        h().advance(0.21);
        EXPECT_EQ(g->TestoRiga(), "");
        h().advance(0.2);
        EXPECT_EQ(g->TestoRiga(), parola);
        h().advance(0.8);
        EXPECT_EQ(g->TestoRiga(), parola);
        h().advance(1.0);
        int inPiedi = 0;
        for (int i = 0; i < 10; ++i)
            inPiedi += g->InPiedi(i);
        EXPECT_EQ(inPiedi, 0) << "every target falls 2.5 s after the tap";
        EXPECT_FALSE(indicatore->get<Animation>()->is_playing(GestoreGiocoLingua::kClipIndicatore));
    }
}

// The hint knocks down five distinct wrong targets, never the right one; a tap on a fallen one counts wrong.
TEST_F(GiocoLingua, TheHintKnocksDownFiveWrongTargets) {
    Avvia("Reading-speaking", Inglese("1", "1", "0", "3", "0"));
    ASSERT_TRUE(AspettaProva());
    GestoreGiocoLingua* g = Gioco();
    EXPECT_TRUE(g->SuggerimentoMostrato());
    h().advance(0.5);
    h().tap("Suggerimento");
    h().advance(0.5);
    std::vector<int> caduti;
    for (int i = 0; i < 10; ++i)
        if (!g->InPiedi(i))
            caduti.push_back(i);
    ASSERT_EQ(caduti.size(), 5u);
    for (int i : caduti)
        EXPECT_NE(g->Piazzate()[static_cast<size_t>(i)], g->ParolaProva());
    EXPECT_FALSE(g->SuggerimentoMostrato());
    ASSERT_TRUE(g->AccettaTocchi(caduti[0])) << "fallen targets keep taking taps";
    g->Tocca(caduti[0]);
    EXPECT_EQ(g->errati, 1);
    EXPECT_EQ(g->corretti, 0);
}

TEST_F(GiocoLingua, WithoutHintsTheButtonNeverShows) {
    Avvia("Reading-speaking", Inglese("0", "1", "0", "3", "0"));
    ASSERT_TRUE(AspettaProva());
    EXPECT_FALSE(Gioco()->SuggerimentoMostrato());
}

// The end of the run: the overlay's first child hidden, the overlay on, the summary with the reaction time,
// and the screen opened; the give-up leaves with what was played.
TEST_F(GiocoLingua, TheSummaryAtTheEndAndAfterAGiveUp) {
    Avvia("Reading-speaking", Inglese("0", "1", "0", "3", "0"));
    ASSERT_TRUE(AspettaProva());
    h().advance(1.0);
    TappaBersaglio(Giusto());
    const int ms = Gioco()->listaTreazione.at(0);
    EXPECT_GE(ms, 1000);
    ASSERT_TRUE(h().wait_for_scene("Reading-speakingParametri"));
    // The screen shows the summary once and clears it.
    h().advance(0.2);
    EXPECT_EQ(h().text("PopUp/Messaggio"),
              "Esercizi corretti: 1/1\nTempo di reazione medio: " + std::to_string(ms) + "ms");
    EXPECT_FALSE(GestoreReadingSpeakingParametri::risultati.has_value());

    Avvia("Lectura-hablar", Cinque("0", "4", "0", "0"));
    ASSERT_TRUE(AspettaProva());
    Object* popup = h().find("popUpRiprova");
    ui::Mostra(popup, true);
    h().tap("popUpRiprova/Contenuto/Esci senza salvare");
    ASSERT_TRUE(h().wait_for_scene("Lectura-hablarParametri"));
    h().advance(0.2);
    EXPECT_EQ(h().text("PopUp/Messaggio"), "Esercizi corretti: 0/0\nTempo di reazione medio: 0ms");
}

TEST_F(GiocoLingua, TheFrenchRunEndsWithItsSummaryOnItsScreen) {
    Avvia("Lecture-parler", Cinque("0", "1", "0", "0"));
    ASSERT_TRUE(AspettaProva());
    GestoreGiocoLingua* g = Gioco();
    Scurisci* velo = g->scurisci;
    ASSERT_NE(velo, nullptr);
    TappaBersaglio(Giusto());
    // The scene is asked first: once it has gone, the game's controller is gone with it.
    ASSERT_TRUE(h().wait_for([&] { return h().scene() != "Lecture-parler" || g->RunFinito(); }, "the end"));
    EXPECT_EQ(GestoreLectureParlerParametri::risultati.value_or("").rfind("Esercizi corretti: 1/1\n", 0), 0u);
}

// The overlay's first child is the adult's hidden button, named after the screen: a game that dims itself
// hides it first; shown again (and not armed) it switches the overlay off.
TEST_F(GiocoLingua, TheOverlaysFirstChildHiddenThenShownEndsTheDimming) {
    Avvia("Reading-speaking", Inglese("0", "2", "0", "0", "0"));
    ASSERT_TRUE(AspettaProva());
    Scurisci* velo = Gioco()->scurisci;
    ASSERT_NE(velo, nullptr);
    Object* comando = ui::Figlio(velo->object(), 0);
    ASSERT_NE(comando, nullptr);
    EXPECT_EQ(comando->name(), "Reading-speakingParametri");
    ui::Mostra(comando, false);
    velo->Attiva(true);
    h().advance(0.5);
    EXPECT_TRUE(velo->attiva) << "hidden, the button leaves the dimming alone";
    ui::Mostra(comando, true);
    h().advance(1.0);
    EXPECT_FALSE(velo->attiva) << "shown and not armed, it ends the dimming";
}

// A hand-over with a key missing or an index outside the tables is the kit's broken hand-over: back to the
// screen with its toast, no trial.
TEST_F(GiocoLingua, BrokenHandOversGoBack) {
    struct Caso {
        std::string scena, schermo;
        std::vector<ChiaveParametro> chiavi;
    };
    const std::vector<Caso> casi{
        {"Reading-speaking", "Reading-speakingParametri", Inglese("0", "3", "0", "21", "0")},
        {"Reading-speaking", "Reading-speakingParametri", Inglese("0", "3", "0", "0", "5")},
        {"Reading-speaking", "Reading-speakingParametri", Inglese("0", "3", "2", "0", "0")},
        {"Reading-speaking", "Reading-speakingParametri", Cinque("0", "3", "0", "0")},
        {"Lecture-parler", "Lecture-parlerParametri", Cinque("0", "3", "15", "0")},
        {"Lectura-hablar", "Lectura-hablarParametri", Cinque("0", "3", "0", "3")},
        {"Lectura-hablar", "Lectura-hablarParametri", {{"prompt", "0"}, {"quantità", "3"}, {"classe", "0"}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.scena + " " + std::to_string(c.chiavi.size()));
        Avvia(c.scena, c.chiavi);
        ASSERT_TRUE(h().wait_for_scene(c.schermo));
        EXPECT_EQ(h().wait_for_toast(), GestoreParametri::kTestoParametriNonValidi);
    }
}

// A clip that is not there (an assets folder without the language's clips): one log line per trial, no
// sound asked for, and the trial opens as usual.
TEST_F(GiocoLingua, AMissingClipLogsOneLineAndTheTrialGoesOn) {
    const std::filesystem::path vuota = std::filesystem::temp_directory_path() / "nubio_lingue_senza_clip";
    std::filesystem::create_directories(vuota);
    const std::filesystem::path prima = ResourceManager::shared().root();
    ResourceManager::shared().set_root(vuota);
    Avvia("Reading-speaking", Inglese("0", "1", "0", "0", "0"));
    const bool aperta = AspettaProva();
    ResourceManager::shared().set_root(prima);
    std::filesystem::remove_all(vuota);
    ASSERT_TRUE(aperta) << "the trial goes on without its clip";
    const std::string log = h().log_text();
    const std::string riga = "no clip for '" + Gioco()->ParolaProva() + "'";
    ASSERT_NE(log.find(riga), std::string::npos) << log;
    EXPECT_EQ(log.find(riga, log.find(riga) + 1), std::string::npos) << "one line";
    EXPECT_FALSE(h().app().audio().has_played(Gioco()->Variante().cartellaClip + Gioco()->ParolaProva()));
}

// The summary's mean is the integer mean of the reaction times: 1000 and 1001 give 1000.
TEST_F(GiocoLingua, TheSummarysMeanIsAWholeNumber) {
    struct Caso {
        int corretti, errati;
        std::vector<int> tempi;
        std::string atteso;
    };
    const std::vector<Caso> casi{
        {1, 0, {1234}, "Esercizi corretti: 1/1\nTempo di reazione medio: 1234ms"},
        {0, 0, {}, "Esercizi corretti: 0/0\nTempo di reazione medio: 0ms"},
        {1, 1, {1000, 1001}, "Esercizi corretti: 1/2\nTempo di reazione medio: 1000ms"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(risultati::Testo({c.corretti, c.corretti + c.errati, nullptr, &c.tempi}), c.atteso);
}

TEST_F(GiocoLingua, TheWordIsSpokenFromTheLanguagesClipFolder) {
    Avvia("Reading-speaking", Inglese("0", "1", "0", "0", "0"));
    ASSERT_TRUE(AspettaProva());
    EXPECT_EQ(h().log_text().find("no clip for"), std::string::npos);
    EXPECT_TRUE(h().app().audio().has_played("Audio/DisciplineScolastiche/Inglese/Reading-speaking/Parole/" +
                                             Gioco()->ParolaProva()));
}

} // namespace
} // namespace nubio::testing
