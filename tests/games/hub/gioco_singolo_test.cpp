// The autonomy and planning hubs: their fixed game, levels, texts and preview, the hand-over naming the
// game, the restore in their order with each screen's own summary, and the road in from the menu.
#include "hub/hub_fixture.h"

#include "engine/ui/button.h"

namespace nubio::testing {
namespace {

// One row for each single-game screen, so the same tests run on both. The summaries are held as
// pointers to the screens' static values, which lets a test write them before opening and see
// afterwards whether they were consumed.
struct Schermata {
    const char* scena;
    // Serves as the name shown, the game's scene, the value in the hand-over and the stem of the
    // preview's file: "Cars" plays "Cars.mp4".
    const char* gioco;
    const DescrizioneGiocoSingolo* descrizione;
    std::optional<std::string>* risultati;
    // The other screen's summary, which this screen must leave alone.
    std::optional<std::string>* altri;
    // The menu's button and its tab.
    const char* bottoneMenu;
    // The menu tab that has to be showing for `bottoneMenu` to be tapped.
    const char* tab;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `Schermata`. Without it a failing test would print the row as raw bytes.
void PrintTo(const Schermata& s, std::ostream* os) {
    *os << s.scena;
}

// The summaries are crossed: what is `risultati` in one row is `altri` in the other.
const Schermata kSchermate[] = {
    {"Autonomie", "Riordina", &GestoreAutonomie::kDescrizione, &GestoreAutonomie::risultati,
     &GestorePianificazione::risultati, "riordinaButton", "Autonomie"},
    {"Pianificazione", "Cars", &GestorePianificazione::kDescrizione, &GestorePianificazione::risultati,
     &GestoreAutonomie::risultati, "carsButton", "ProblemSolving"},
};

// `HubTest` is already a `::testing::Test`, so only the parameter interface is added;
// `TestWithParam` would bring in a second `Test` base.
class GiocoSingolo : public HubTest, public ::testing::WithParamInterface<Schermata> {};

TEST_P(GiocoSingolo, ShowsItsGameLevelsTextsAndPreview) {
    const Schermata& s = GetParam();
    ShellHarness& h = Apri(s.scena);
    const DescrizioneGiocoSingolo& d = *s.descrizione;
    EXPECT_EQ(h.text("Titolo"), s.scena);
    EXPECT_EQ(h.text("valoreGioco"), s.gioco);
    EXPECT_EQ(Opzioni("dropdownLunghezzaDellaSequenza"),
              std::vector<std::string>(d.livelli.begin(), d.livelli.end()));
    EXPECT_EQ(h.text("didascaliaLunghezzaDellaSequenza"), d.didascalia);
    EXPECT_EQ(Popup("infoSuggerimentiButton"),
              std::make_pair(std::string("Informazioni"), std::string(d.suggerimenti)));
    EXPECT_EQ(Popup("infoLunghezzaDellaSequenzaButton"),
              std::make_pair(std::string("Informazioni"), std::string(d.livello)));
    EXPECT_EQ(Popup("istruzioniButton"),
              std::make_pair(std::string("Istruzioni"), std::string(d.istruzioni)));
    EXPECT_EQ(Video(), std::string(s.gioco) + ".mp4");
    // The same handlers stay bound: a second press shows the same text.
    EXPECT_EQ(Popup("istruzioniButton").second, d.istruzioni);
}

TEST_P(GiocoSingolo, TheStartNamesTheGameInTheHandOver) {
    const Schermata& s = GetParam();
    ShellHarness& h = Apri(s.scena, {s.gioco});
    h.app().choose("dropdownLunghezzaDellaSequenza", 2);
    h.set_field("valoreNumeroDiEsercizi", "7");
    h.tap("iniziaButton");
    ASSERT_TRUE(h.wait_for_scene(s.gioco));
    // With a single game there is no dropdown index to hand over, so the game goes by name. For
    // Autonomie the last value is "Riordina", where the executive-function hub writes "1".
    EXPECT_EQ(Consegna(),
              std::string(R"({"difficoltà":"2","prompt":"0","quantità":"7","valueDropDownGiocoScelto":")") +
                  s.gioco + "\"}");
}

// Both summaries are filled before the screen opens: its own must be shown and cleared, the other
// must come through unchanged.
TEST_P(GiocoSingolo, TheReturnRestoresHintsCountAndLevelAndShowsItsOwnSummary) {
    const Schermata& s = GetParam();
    const std::vector<ChiaveParametro> consegna = {
        {"difficoltà", "2"}, {"prompt", "0"}, {"quantità", "7"}, {"valueDropDownGiocoScelto", s.gioco}};
    *s.risultati = "Esercizi corretti: 6/7\nOnset medio: 1000ms\nTempo di reazione medio: 4000ms";
    *s.altri = "di un altro schermo";
    ShellHarness& h = Apri(s.scena, {}, &consegna);
    EXPECT_EQ(Indice("dropDownSuggerimento"), 0);
    EXPECT_EQ(h.text("valoreNumeroDiEsercizi/Text"), "7");
    EXPECT_EQ(Indice("dropdownLunghezzaDellaSequenza"), 2);
    EXPECT_TRUE(h.interactable("numeroDiEsercizi/Meno"));
    EXPECT_EQ(JsonParametri::Trova(h.engine()), nullptr);
    // Takes the clock past the short delay before the summary popup opens.
    h.advance(0.1);
    ASSERT_TRUE(h.visible("PopUp"));
    EXPECT_EQ(h.text("PopUp/Intestazione/Titolo"), "Risultati");
    EXPECT_EQ(h.text("PopUp/Messaggio"),
              "Esercizi corretti: 6/7\nOnset medio: 1000ms\nTempo di reazione medio: 4000ms");
    EXPECT_FALSE(*s.risultati);
    EXPECT_EQ(*s.altri, std::optional<std::string>("di un altro schermo"))
        << "each screen reads only its own";
    s.altri->reset();
}

TEST_P(GiocoSingolo, OpensFromTheMenuWithASelectedStudent) {
    const Schermata& s = GetParam();
    Studente st;
    st.Id = "7";
    st.Nome = "Anna";
    st.Cognome = "Bianchi";
    GestoreInterfaccia::listaStudenti = {st};
    // Must equal the `Id` of a student in the list above for the menu to have a selected one.
    GestoreInterfaccia::idStudenteSelezionato = "7";
    GestoreAbilitàStrumentali::ultimoPannelloScelto = std::string(s.tab);
    ShellHarness& h = Apri("AbilitàStrumentali");
    h.tap(s.bottoneMenu);
    ASSERT_TRUE(h.wait_for_scene(s.scena));
    h.frames(2);
    EXPECT_EQ(h.text("valoreGioco"), s.gioco);
    // `Azzera` clears the selected id but not the list, so the test empties the list itself to
    // keep it from the tests that follow.
    GestoreInterfaccia::listaStudenti.clear();
}

// Runs each `TEST_P` above once for every row: four tests on two screens make eight.
INSTANTIATE_TEST_SUITE_P(Schermate, GiocoSingolo, ::testing::ValuesIn(kSchermate));

// Uses the plain fixture, as it goes through the menu instead of setting the family by hand. No
// student is selected here, unlike in the test above.
TEST_F(HubTest, TheMenusWorkingMemoryAndAttentionButtonsOpenTheHubOnTheirFamily) {
    struct Caso {
        const char* bottone;
        const char* titolo;
        const char* primo;
    };
    const Caso casi[] = {{"memoriaDiLavoroButton", "Memoria di lavoro", "Ninja"},
                         {"attenzioneButton", "Attenzione", "Snowman"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.bottone);
        // Set again in each round, because the hub takes its family from this same value and the
        // menu needs its own tab there to show the button.
        GestoreAbilitàStrumentali::ultimoPannelloScelto = std::string("FunzioniEsecutive");
        ShellHarness& h = Apri("AbilitàStrumentali");
        h.tap(c.bottone);
        ASSERT_TRUE(h.wait_for_scene("FunzioneEsecutiva"));
        h.frames(2);
        EXPECT_EQ(h.text("titoloFunzioneEsecutiva"), c.titolo);
        EXPECT_EQ(h.text("dropDownListaGiochi/Label"), c.primo);
        // Back in the menu, the executive-functions tab is the one shown.
        h.tap("indietroButton");
        // The way back has its short wait too, so the test waits for the menu before looking at
        // its tab.
        ASSERT_TRUE(h.wait_for_scene("AbilitàStrumentali"));
        h.frames(2);
        EXPECT_TRUE(h.visible("ScenaFunzioniEsecutive"));
    }
}

} // namespace
} // namespace nubio::testing
