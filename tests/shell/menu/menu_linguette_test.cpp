// The header of both menus, the restore of the remembered tab when a menu opens and the tab switch.
#include "menu_fixture.h"

#include <optional>

namespace nubio::testing {
namespace {

constexpr const char* kAS = "AbilitàStrumentali";
constexpr const char* kDS = "DisciplineScolastiche";
// The same clip name is looked up on each tab's own Animation, so two tabs can run it at different
// speeds and times.
constexpr std::string_view kClip = MenuEsercizi::kClipLinguetta;

// ---- header ----

struct CasoIntestazione {
    const char* nome;
    const char* cognome;
    bool nomeVisibile;
    bool cognomeVisibile;
    // Expected initials, upper-cased even where the names themselves are shown as typed: "anna"
    // stays "anna" but gives "A".
    const char* sigla;
};

// The parameter pairs a menu's scene name with a header case, so both menus are held to the same
// five cases.
class IntestazioneTest : public MenuTest,
                         public ::testing::WithParamInterface<std::tuple<const char*, CasoIntestazione>> {};

TEST_P(IntestazioneTest, ShowsTheSelectedStudentsNamesAndInitials) {
    const auto& [scena, c] = GetParam();
    // Selection comes before opening, because the list and the selected id are static values that
    // the menu finds when it starts.
    SelezionaStudente(c.nome, c.cognome);
    ShellHarness& h = Apri(scena);
    Object* nomi = h.find("nomeECognomeProfiloPaziente");
    ASSERT_NE(nomi, nullptr);
    // Child 0 is the first name and child 1 the surname; an empty name hides its label, and then
    // the label's text is not checked.
    EXPECT_EQ(nomi->child(0)->active_self(), c.nomeVisibile);
    EXPECT_EQ(nomi->child(1)->active_self(), c.cognomeVisibile);
    if (c.nomeVisibile) {
        EXPECT_EQ(nomi->child(0)->get<Text>()->text, c.nome);
    }
    if (c.cognomeVisibile) {
        EXPECT_EQ(nomi->child(1)->get<Text>()->text, c.cognome);
    }
    EXPECT_EQ(h.text("siglaProfiloPaziente"), c.sigla);
}

const CasoIntestazione kIntestazioni[] = {
    {"anna", "bianchi", true, true, "AB"},
    // Without a first name the initials label keeps its laid-out (empty) text and gains the surname's letter.
    {"", "rossi", false, true, "R"},
    {"Luca", "", true, false, "L"},
    {"", "", false, false, ""},
    // The first letter is a whole UTF-8 character, upper-cased with its accent.
    {"èlia", "ùrsula", true, true, "ÈÙ"},
};

INSTANTIATE_TEST_SUITE_P(Menu, IntestazioneTest,
                         ::testing::Combine(::testing::Values(kAS, kDS), ::testing::ValuesIn(kIntestazioni)));

TEST_F(MenuTest, WithoutASelectedStudentTheHeaderIsEmptyAndTheMenuWorks) {
    // The fixture has emptied the student list, so this id matches nobody.
    GestoreInterfaccia::idStudenteSelezionato = "99";
    ShellHarness& h = Apri(kAS);
    Object* nomi = h.find("nomeECognomeProfiloPaziente");
    EXPECT_FALSE(nomi->child(0)->active_self());
    EXPECT_FALSE(nomi->child(1)->active_self());
    h.tap("Scrittura");
    h.advance(0.6);
    EXPECT_TRUE(h.visible("ScenaScrittura"));
}

// ---- the remembered tab when a menu opens ----

struct CasoRipristino {
    const char* scena;
    // What the static value holds before the menu opens; none stands for a first opening.
    std::optional<std::string> ricordato;
    // The tab expected to open, which differs from the remembered text when that names an exercise
    // family or no tab at all.
    const char* selezionato;
};

void PrintTo(const CasoRipristino& c, std::ostream* os) {
    *os << c.scena << " with " << (c.ricordato ? *c.ricordato : "none");
}

class RipristinoTest : public MenuTest, public ::testing::WithParamInterface<CasoRipristino> {};

TEST_P(RipristinoTest, OpensOnTheRememberedTabWithOnlyItMarkedAndItsPanelShown) {
    const CasoRipristino& c = GetParam();
    // Wrapped in a string so that the text is compared and not the two pointers.
    const bool strumentali = std::string(c.scena) == kAS;
    (strumentali ? GestoreAbilitàStrumentali::ultimoPannelloScelto
                 : GestoreDisciplineScolastiche::ultimoPannelloScelto) = c.ricordato;
    SelezionaStudente("Anna", "Bianchi");
    ShellHarness& h = Apri(c.scena);
    // The casts give both branches of the conditional the same pointer type, which the two
    // unrelated manager classes would not have by themselves.
    MenuEsercizi* g = strumentali ? static_cast<MenuEsercizi*>(Gestore<GestoreAbilitàStrumentali>())
                                  : static_cast<MenuEsercizi*>(Gestore<GestoreDisciplineScolastiche>());
    ASSERT_NE(g, nullptr);
    ASSERT_NE(g->ultimoPannelloSceltoButton, nullptr);
    EXPECT_EQ(g->ultimoPannelloSceltoButton->name(), c.selezionato);
    // Opening also rewrites the remembered value with the tab really shown: "Memoria di lavoro"
    // turns into "FunzioniEsecutive", and none turns into "Lettura" or "Arte".
    EXPECT_EQ(strumentali ? GestoreAbilitàStrumentali::ultimoPannelloScelto
                          : GestoreDisciplineScolastiche::ultimoPannelloScelto,
              std::optional<std::string>(c.selezionato));

    Object* tabs = g->ultimoPannelloSceltoButton->parent();
    // Walks the whole tab column, since a second marked tab or a second visible panel would be as
    // wrong as a missing one.
    for (std::size_t i = 0; i < tabs->child_count(); ++i) {
        Object* tab = tabs->child(i);
        const bool scelta = tab->name() == c.selezionato;
        SCOPED_TRACE(tab->name());
        EXPECT_EQ(Interagibile(tab), !scelta);
        EXPECT_EQ(AlfaIndicatore(tab), scelta ? 1.f : 0.f);
        // Alpha is forced to 1 on the marker's colour, so a hidden marker is still checked for its
        // red, green and blue.
        EXPECT_EQ(Indicatore(tab)->get<Image>()->color.with_alpha(1), MenuEsercizi::kColoreIndicatore);
        if (scelta) {
            EXPECT_EQ(PosizioneIndicatore(tab), Vec2(-25, 0));
        }
        // The panels of the unselected tabs are inactive, yet they must exist for the check to
        // mean anything.
        Object* pannello = h.engine().find_any("Scena" + tab->name());
        ASSERT_NE(pannello, nullptr);
        EXPECT_EQ(pannello->active_self(), scelta);
    }
    EXPECT_EQ(g->ultimaScenaScelta->name(), std::string("Scena") + c.selezionato);
}

INSTANTIATE_TEST_SUITE_P(
    Menu, RipristinoTest,
    ::testing::Values(CasoRipristino{kAS, std::nullopt, "Lettura"}, CasoRipristino{kAS, "Lettura", "Lettura"},
                      CasoRipristino{kAS, "Calcolo", "Calcolo"},
                      CasoRipristino{kAS, "Riassunto", "Riassunto"},
                      CasoRipristino{kAS, "Memoria di lavoro", "FunzioniEsecutive"},
                      CasoRipristino{kAS, "Attenzione", "FunzioniEsecutive"},
                      CasoRipristino{kAS, "FunzioniEsecutive", "FunzioniEsecutive"},
                      // A value that names no tab opens the default tab instead of half a restore.
                      CasoRipristino{kAS, "Tabelline", "Lettura"}, CasoRipristino{kDS, std::nullopt, "Arte"},
                      CasoRipristino{kDS, "Arte", "Arte"}, CasoRipristino{kDS, "Storia", "Storia"},
                      CasoRipristino{kDS, "Geometria", "Geometria"}));

// ---- tab switch ----

TEST_F(MenuTest, ATabSwitchPlaysTheOldTabBackwardsThenTheNewOneForwardsThenSwapsThePanels) {
    // Follows one switch through its three states, sampled right after the tap, one clip length
    // later and two clip lengths later.
    ShellHarness& h = Apri(kAS);
    auto* g = Gestore<GestoreAbilitàStrumentali>();
    Object* lettura = g->pannelloLetturaButton;
    Object* scrittura = g->pannelloScritturaButton;
    Animation* aL = lettura->get<Animation>();
    Animation* aS = scrittura->get<Animation>();
    ASSERT_EQ(aL->default_clip(), kClip);
    const double durata = aL->length(kClip);
    // The tap runs a few frames of its own, so a very short clip could be over before the first
    // checks look at it.
    ASSERT_GT(durata, 0.05);

    h.tap("Scrittura");
    // First step: the old tab's marker fades out from its end, the chosen one waits at its start.
    EXPECT_FALSE(Interagibile(scrittura));
    EXPECT_TRUE(Interagibile(lettura));
    // Speed -1 with a time still past the middle shows that the clip started at its end and is
    // running down, not up from 0.
    EXPECT_EQ(aL->speed(kClip), -1.f);
    EXPECT_TRUE(aL->is_playing(kClip));
    EXPECT_GT(aL->time(kClip), durata / 2);
    EXPECT_EQ(aS->speed(kClip), 1.f);
    EXPECT_FALSE(aS->is_playing(kClip));
    EXPECT_EQ(aS->time(kClip), 0);
    // Until the old marker has gone, the old tab counts as the selected one, although its button
    // already answers again and the new one does not.
    EXPECT_EQ(g->ultimoPannelloSceltoButton, lettura);
    EXPECT_EQ(GestoreAbilitàStrumentali::ultimoPannelloScelto, "Lettura");
    EXPECT_LT(AlfaIndicatore(lettura), 1.f);

    // The clip began during the tap, so one more full length carries it past its end and into the
    // new tab's clip without finishing that one.
    h.advance(durata);
    // Second step: the chosen tab is selected and remembered, its marker on its way in.
    EXPECT_EQ(g->ultimoPannelloSceltoButton, scrittura);
    EXPECT_EQ(GestoreAbilitàStrumentali::ultimoPannelloScelto, "Scrittura");
    EXPECT_TRUE(aS->is_playing(kClip));
    EXPECT_EQ(AlfaIndicatore(lettura), 0.f);
    EXPECT_EQ(PosizioneIndicatore(lettura), Vec2(0, 0));
    // The old panel stays up while the new marker slides in; the panels change places only after
    // the second clip.
    EXPECT_TRUE(g->scenaLettura->active_self());
    EXPECT_FALSE(g->scenaScrittura->active_self());

    h.advance(durata);
    // Last step: the panels swap.
    EXPECT_EQ(AlfaIndicatore(scrittura), 1.f);
    EXPECT_EQ(PosizioneIndicatore(scrittura), Vec2(-25, 0));
    EXPECT_FALSE(g->scenaLettura->active_self());
    EXPECT_TRUE(g->scenaScrittura->active_self());
    EXPECT_EQ(g->ultimaScenaScelta, g->scenaScrittura);
    // The switch must report its end, because taps on other tabs are ignored while it runs.
    EXPECT_FALSE(g->CambioPannelloInCorso());
}

TEST_F(MenuTest, LeavingARestoredTabFadesItsMarkerOut) {
    // The restored tab's clip sits at time 0 while its marker shows; the switch must start it from its end.
    GestoreDisciplineScolastiche::ultimoPannelloScelto = "Scienze";
    ShellHarness& h = Apri(kDS);
    auto* g = Gestore<GestoreDisciplineScolastiche>();
    h.tap("Arte");
    // A whole switch is given 0.6 s elsewhere in these tests, so one second leaves both clips
    // finished.
    h.advance(1);
    EXPECT_EQ(AlfaIndicatore(g->pannelloScienzeButton), 0.f);
    EXPECT_EQ(PosizioneIndicatore(g->pannelloScienzeButton), Vec2(0, 0));
    EXPECT_EQ(AlfaIndicatore(g->pannelloArteButton), 1.f);
    EXPECT_TRUE(Interagibile(g->pannelloScienzeButton));
    EXPECT_FALSE(Interagibile(g->pannelloArteButton));
    EXPECT_TRUE(g->scenaArte->active_self());
    EXPECT_FALSE(g->scenaScienze->active_self());
    EXPECT_EQ(GestoreDisciplineScolastiche::ultimoPannelloScelto, "Arte");
}

TEST_F(MenuTest, ATabTappedWhileASwitchRunsIsIgnoredSoOnlyOneTabEndsSelected) {
    ShellHarness& h = Apri(kAS);
    auto* g = Gestore<GestoreAbilitàStrumentali>();
    h.tap("Scrittura");
    // Arrives only a few frames after the first tap, while the Lettura marker is still fading out.
    h.tap("Calcolo");
    h.advance(1);
    int selezionate = 0;
    int marcate = 0;
    // Each entry holds a pointer to the manager's button member, so the count covers the whole tab
    // table. A tab counts as selected when its button is not interactable, and as marked when its
    // marker has any alpha left.
    for (const auto& t : GestoreAbilitàStrumentali::kTab) {
        Object* tab = g->*t.bottone;
        selezionate += !Interagibile(tab);
        marcate += AlfaIndicatore(tab) > 0;
    }
    EXPECT_EQ(selezionate, 1);
    EXPECT_EQ(marcate, 1);
    // The first tap wins: the ignored one is not kept for later, and Calcolo opens only when
    // tapped again.
    EXPECT_EQ(g->ultimoPannelloSceltoButton, g->pannelloScritturaButton);
    EXPECT_TRUE(g->scenaScrittura->active_self());
    EXPECT_FALSE(g->scenaCalcolo->active_self());

    // Once the switch is over the other tab answers again.
    h.tap("Calcolo");
    h.advance(1);
    EXPECT_EQ(GestoreAbilitàStrumentali::ultimoPannelloScelto, "Calcolo");
    EXPECT_TRUE(g->scenaCalcolo->active_self());
    EXPECT_FALSE(g->scenaScrittura->active_self());
}

TEST_F(MenuTest, EveryTabShowsItsOwnPanelOnlyInBothMenus) {
    for (const char* scena : {kAS, kDS}) {
        SCOPED_TRACE(scena);
        // Opening the second menu destroys the first harness, so its objects must not be kept from
        // one round to the next. Each menu remembers its tab in its own static value, so both open
        // on their default here.
        ShellHarness& h = Apri(scena);
        MenuEsercizi* g = std::string(scena) == kAS
                              ? static_cast<MenuEsercizi*>(Gestore<GestoreAbilitàStrumentali>())
                              : static_cast<MenuEsercizi*>(Gestore<GestoreDisciplineScolastiche>());
        Object* tabs = g->ultimoPannelloSceltoButton->parent();
        Object* pannelli = g->ultimaScenaScelta->parent();
        // Walk the tabs from the last to the first, so that every switch crosses the column.
        for (std::size_t i = tabs->child_count(); i-- > 0;) {
            Object* tab = tabs->child(i);
            // The shown tab's button is not interactable. This can only happen on the first round,
            // when the menu opens on the last tab; afterwards the shown tab is the one tapped just
            // before.
            if (tab == g->ultimoPannelloSceltoButton)
                continue;
            h.tap(tab->name());
            h.advance(0.6);
            // Joins the names of the visible panels, so one comparison catches both faults: two
            // panels give a longer string, none gives an empty one. Children whose names do not
            // start with "Scena" are left out.
            std::string mostrati;
            for (std::size_t k = 0; k < pannelli->child_count(); ++k)
                if (pannelli->child(k)->name().starts_with("Scena") && pannelli->child(k)->active_self())
                    mostrati += pannelli->child(k)->name();
            EXPECT_EQ(mostrati, "Scena" + tab->name());
        }
    }
}

} // namespace
} // namespace nubio::testing
