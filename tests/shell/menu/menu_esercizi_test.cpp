// The exercise buttons of both menus open their scenes by name, the back button forgets the remembered
// tab, and a button whose scene is not there yet leaves the menu as it was.
#include "menu_fixture.h"

#include "shell/platform/log.h"

#include <optional>

namespace nubio::testing {
namespace {

constexpr const char* kAS = "AbilitàStrumentali";
constexpr const char* kDS = "DisciplineScolastiche";

// The tab whose panel holds an object ("Scena" + tab name among the panel's ancestors).
std::string LinguettaDi(Object* o) {
    for (; o; o = o->parent())
        if (o->name().starts_with("Scena") && o->name().size() > 5)
            return o->name().substr(5);
    return {};
}

// Shows the panel that holds the button, switching tab when it is not the shown one (a button outside
// the panels, like the sheets button, shows on every tab).
void MostraPannelloDi(ShellHarness& h, MenuEsercizi& g, Object* bottone) {
    const std::string tab = LinguettaDi(bottone);
    if (!tab.empty() && g.ultimoPannelloSceltoButton->name() != tab) {
        h.tap(tab);
        h.advance(0.6);
    }
    ASSERT_TRUE(h.visible(bottone->name()));
}

MenuEsercizi* GestoreDi(ShellHarness& h, const std::string& scena) {
    Object* o = h.engine().find_any("Gestore" + scena);
    return o ? o->get<MenuEsercizi>() : nullptr;
}

// ---- every exercise button and its scene ----

struct CasoEsercizio {
    const char* menu;
    const char* bottone;
    const char* scena;
    // What the instrumental-skills menu remembers from the press on (executive-function buttons only).
    const char* ricordato = nullptr;
};

void PrintTo(const CasoEsercizio& c, std::ostream* os) {
    *os << c.bottone << " -> " << c.scena;
}

class EsercizioTest : public MenuTest, public ::testing::WithParamInterface<CasoEsercizio> {};

TEST_P(EsercizioTest, OpensItsSceneAfterAShortWaitWithTheLoadingIndicatorShown) {
    const CasoEsercizio& c = GetParam();
    SelezionaStudente("Anna", "Bianchi");
    ShellHarness& h = Apri(c.menu);
    MenuEsercizi* g = GestoreDi(h, c.menu);
    ASSERT_NE(g, nullptr);
    Object* bottone = h.find(c.bottone);
    ASSERT_NE(bottone, nullptr);
    MostraPannelloDi(h, *g, bottone);

    h.tap(c.bottone);
    if (c.ricordato) {
        EXPECT_EQ(GestoreAbilitàStrumentali::ultimoPannelloScelto, std::optional<std::string>(c.ricordato));
    }
    // The load waits its 0.05 s: one frame after the tap the menu is still there, unveiled.
    EXPECT_EQ(h.scene(), c.menu);
    EXPECT_FALSE(g->caricamento->active_self());

    bool veloMostrato = false;
    for (int i = 0; i < 30 && h.scene() == c.menu; ++i) {
        veloMostrato = veloMostrato || g->caricamento->active_self();
        h.frames(1);
    }
    EXPECT_EQ(h.scene(), c.scena);
    EXPECT_TRUE(veloMostrato) << "the loading indicator never showed before the scene changed";
}

INSTANTIATE_TEST_SUITE_P(
    Menu, EsercizioTest,
    ::testing::Values(
        CasoEsercizio{kAS, "tachistoscopioButton", "Tachistoscopio"},
        CasoEsercizio{kAS, "impiccatoButton", "Impiccato"},
        CasoEsercizio{kAS, "comprensioneButton", "Comprensione"},
        CasoEsercizio{kAS, "readerButton", "Reader"},
        CasoEsercizio{kAS, "memoriaDiLavoroButton", "FunzioneEsecutiva", "Memoria di lavoro"},
        CasoEsercizio{kAS, "attenzioneButton", "FunzioneEsecutiva", "Attenzione"},
        CasoEsercizio{kAS, "preverbaleButton", "Preverbale"},
        CasoEsercizio{kAS, "countingButton", "Counting"}, CasoEsercizio{kAS, "dorurirButton", "Dorurir"},
        CasoEsercizio{kAS, "riordinaButton", "Autonomie"}, CasoEsercizio{kAS, "carsButton", "Pianificazione"},
        CasoEsercizio{kAS, "sentenceCorrector", "SentenceCorrector"},
        CasoEsercizio{kDS, "numeriButton", "NumeriParametri"},
        CasoEsercizio{kDS, "ReadingSpeakingButton", "Reading-speakingParametri"},
        CasoEsercizio{kDS, "LecturaHablarButton", "Lectura-hablarParametri"},
        CasoEsercizio{kDS, "LectureParlerButton", "Lecture-parlerParametri"},
        CasoEsercizio{kDS, "EsprimersiEComunicareButton", "EsprimersiEComunicareParametri"},
        CasoEsercizio{kDS, "RiconosciITerritoriButton", "RiconosciITerritoriParametri"},
        CasoEsercizio{kDS, "RiconosciLeOpereDarte", "RiconosciLeOpereDarteParametri"},
        CasoEsercizio{kDS, "OrientamentoButton", "OrientamentoParametri"},
        CasoEsercizio{kDS, "schedeDidatticheButton", "SchedeDidattiche"},
        CasoEsercizio{kDS, "RiordinaLeFotoButton", "RiordinaLeFotoParametri"},
        CasoEsercizio{kDS, "PixelArtButton", "PixelArtParametri"},
        CasoEsercizio{kDS, "CantastorieButton", "Cantastorie"}, CasoEsercizio{kDS, "EpicaButton", "Epica"},
        CasoEsercizio{kDS, "letteraturaButton", "Letteratura"},
        CasoEsercizio{kDS, "ClassificaGliAnimaliButton", "ClassificaGliAnimaliParametri"},
        CasoEsercizio{kDS, "RiconosciLeFigureButton", "RiconosciLeFigureParametri"},
        CasoEsercizio{kDS, "LaLineaDelTempoButton", "LaLineaDelTempoParametri"},
        CasoEsercizio{kDS, "analisiLinguisticaButton", "Analisi linguistica"},
        CasoEsercizio{kDS, "riordinaLaSequenzaButton", "Riordina la sequenza"}));

TEST_F(MenuTest, ComingBackFromTheExecutiveFunctionHubReopensItsTab) {
    SelezionaStudente("Anna", "Bianchi");
    for (const char* bottone : {"attenzioneButton", "memoriaDiLavoroButton"}) {
        SCOPED_TRACE(bottone);
        ShellHarness& h = Apri(kAS);
        MostraPannelloDi(h, *GestoreDi(h, kAS), h.find(bottone));
        h.tap(bottone);
        ASSERT_TRUE(h.wait_for_scene("FunzioneEsecutiva"));
        // The hub is where the value is read; it still names the family until the menu opens again.
        EXPECT_NE(GestoreAbilitàStrumentali::ultimoPannelloScelto,
                  std::optional<std::string>("FunzioniEsecutive"));

        h.open(kAS);
        auto* g = Gestore<GestoreAbilitàStrumentali>();
        EXPECT_EQ(g->ultimoPannelloSceltoButton, g->pannelloFunzioniEsecutiveButton);
        EXPECT_TRUE(g->scenaFunzioniEsecutive->active_self());
        EXPECT_FALSE(g->scenaLettura->active_self());
        EXPECT_EQ(GestoreAbilitàStrumentali::ultimoPannelloScelto,
                  std::optional<std::string>("FunzioniEsecutive"));
    }
}

// ---- back button ----

TEST_F(MenuTest, BackGoesToTheMainScreenAtOnceAndTheMenuReopensOnItsDefaultTab) {
    SelezionaStudente("Anna", "Bianchi");
    struct Caso {
        const char* menu;
        const char* altra;
        const char* predefinita;
        std::optional<std::string>* ricordato;
    };
    for (const Caso& c : {Caso{kAS, "Calcolo", "Lettura", &GestoreAbilitàStrumentali::ultimoPannelloScelto},
                          Caso{kDS, "Storia", "Arte", &GestoreDisciplineScolastiche::ultimoPannelloScelto}}) {
        SCOPED_TRACE(c.menu);
        ShellHarness& h = Apri(c.menu);
        h.tap(c.altra);
        h.advance(0.6);
        ASSERT_EQ(*c.ricordato, std::optional<std::string>(c.altra));

        h.tap("indietroButton");
        // Loaded at once: the tap's own frames are enough, no 0.05 s wait and no loading indicator.
        EXPECT_EQ(h.scene(), "Interfaccia");
        EXPECT_EQ(*c.ricordato, std::nullopt);

        h.open(c.menu);
        MenuEsercizi* g = GestoreDi(h, c.menu);
        EXPECT_EQ(g->ultimoPannelloSceltoButton->name(), c.predefinita);
        EXPECT_EQ(*c.ricordato, std::optional<std::string>(c.predefinita));
    }
}

// ---- a scene that is not there yet ----

TEST_F(MenuTest, AButtonWhoseSceneIsMissingLogsOneLineAndTheMenuStaysUsable) {
    SelezionaStudente("Anna", "Bianchi");
    for (const auto& [menu, bottone, scena] :
         {std::tuple{kAS, "tachistoscopioButton", "Tachistoscopio"},
          std::tuple{kDS, "RiconosciLeOpereDarte", "RiconosciLeOpereDarteParametri"}}) {
        SCOPED_TRACE(menu);
        // Only the main screen stands in: the exercise scene is taken out, so it is missing.
        ShellOptions o;
        o.scene_sostitutive = {"Interfaccia"};
        o.setup = [scena = std::string(scena)](Engine& e) {
            RegistraMenu(e.scenes());
            e.scenes().remove(scena);
        };
        h_.reset();
        h_ = std::make_unique<ShellHarness>(std::move(o));
        ShellHarness& h = *h_;
        h.open(menu);
        MenuEsercizi* g = GestoreDi(h, menu);
        const std::size_t prima = h.log().lines().size();

        h.tap(bottone);
        h.advance(0.5);
        EXPECT_EQ(h.scene(), menu);
        EXPECT_FALSE(g->caricamento->active_self()) << "the veil would block the menu for good";
        const std::vector<std::string> righe = h.log().lines();
        ASSERT_EQ(righe.size(), prima + 1) << h.log_text();
        EXPECT_NE(righe.back().find(scena), std::string::npos) << righe.back();

        // Each further tap is one more line, and the tabs still answer.
        h.tap(bottone);
        h.advance(0.5);
        EXPECT_EQ(h.log().lines().size(), prima + 2);
        Object* altra = g->ultimoPannelloSceltoButton->parent()->child(1);
        h.tap(altra->name());
        h.advance(0.6);
        EXPECT_EQ(g->ultimoPannelloSceltoButton, altra);
        EXPECT_EQ(h.scene(), menu);
    }
}

} // namespace
} // namespace nubio::testing
