// The main screen driven like a teacher would: tables per login, tiles, selection, sorting, panels,
// profile, logout and the toast's logout rule.

#include "interfaccia_fixture.h"

#include "engine/animation.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/virtual_grid.h"

namespace nubio::prova {
namespace {

std::string TestoDi(Object* o) {
    auto* t = o ? o->get<Text>() : nullptr;
    return t ? t->text : "<none>";
}

// The shared class of three, in stored order 101, 102, 103. Sorting by surname gives 103, 101,
// 102, so stored and sorted order can be told apart. The third student has sex 0 and no birth
// date, which covers the unset values.
const std::vector<Studente> kTre = {S("101", "Marco", "Verdi", 1, "15/12/2010"),
                                    S("102", "Anna", "Zeta", 2, "02/01/2015"),
                                    S("103", "Luca", "Bianchi", 0, "")};

// ---- tables ----

TEST_F(SchermoPrincipale, TabelleCaricateUnaVoltaPerLoginENonAlRitornoDaUnMenu) {
    // The load counter is static and goes on counting across the tests of one process, so the
    // checks compare it with this starting value rather than with fixed numbers.
    int prima = GestoreInterfaccia::caricamentiDatabase;
    sessione->ScriviTesto("listaStudenti", ListaStudentiToStored(kTre));
    // "Loading" set to 1 asks the next opening of the screen to read the tables. The screen sets
    // it back to 0 once it has done so, which is why a later return does not read them again.
    sessione->ScriviIntero("Loading", 1);
    app->open("Interfaccia");
    // Loaded inside the opening frame, before anything is drawn.
    EXPECT_EQ(GestoreInterfaccia::caricamentiDatabase, prima + 1);
    EXPECT_EQ(sessione->Intero("Loading"), 0);
    EXPECT_TRUE(Trova("caricamentoNubio")->active_self());
    EXPECT_TRUE(Trova("caricamentoNubio")->get<Animation>()->is_playing());
    // Has to be longer than the splash's clip, since the splash is switched off by the end of the
    // clip and not by the end of the loading.
    app->advance(1.3);
    EXPECT_FALSE(Trova("caricamentoNubio")->active_self()) << "the splash's clip ends with it off";
    EXPECT_EQ(GestoreInterfaccia::tabella.NumRows(), 3);
    EXPECT_EQ(GestoreInterfaccia::frasi.NumRows(), 3);
    EXPECT_EQ(GestoreInterfaccia::eventiLineaDelTempo.GetRowList().size(), 3u);
    EXPECT_EQ(GestoreInterfaccia::frasiAnalisiPeriodo.GetRowList().at(0).id, "prima0");

    // Back from a menu: "Loading" is 0, nothing is read again (the files could even be gone).
    std::filesystem::remove_all(cartella);
    app->open("Interfaccia");
    app->frames(2);
    EXPECT_EQ(GestoreInterfaccia::caricamentiDatabase, prima + 1);
    EXPECT_FALSE(Trova("caricamentoNubio")->active_self());
    // The files are gone by now, and a missing file empties its holder. A second read would
    // therefore show 0 rows here, so the 3 confirms the counter from another side.
    EXPECT_EQ(GestoreInterfaccia::tabella.NumRows(), 3);

    // A second login reloads every holder from scratch: no row of the first load survives.
    ScriviTabelle(cartella, 2, "seconda");
    // The second set has two rows per table against three in the first. A count of 2 means the
    // holder was replaced; rows added to the old ones would give 5.
    Apri(kTre, /*dopoLogin=*/true);
    EXPECT_EQ(GestoreInterfaccia::caricamentiDatabase, prima + 2);
    EXPECT_EQ(GestoreInterfaccia::quesitiSchedeDidattichePrimaria.NumRows(), 2);
    EXPECT_EQ(GestoreInterfaccia::BraniCantastorieIvElementare.NumRows(), 2);
    EXPECT_EQ(GestoreInterfaccia::frasi.GetRowList().at(0).frase, "seconda0");
    EXPECT_EQ(GestoreInterfaccia::eventiLineaDelTempo.GetRowList().size(), 2u);
}

// One missing file must affect its own holder only. The table is filled first and its file removed
// afterwards, so the 0 rows can only come from the second opening having emptied it, not from a
// holder that was never filled.
TEST_F(SchermoPrincipale, TabellaMancanteSvuotaIlSuoContenitoreSenzaFermareLoSchermo) {
    Apri(kTre);
    ASSERT_EQ(GestoreInterfaccia::sillaba.NumRows(), 3);
    std::filesystem::remove(cartella / "Sillabe.txt");
    Apri(kTre);
    EXPECT_EQ(GestoreInterfaccia::sillaba.NumRows(), 0);
    // Loaded and empty is a different state from never loaded: the holder counts as loaded even
    // though its file was not there.
    EXPECT_TRUE(GestoreInterfaccia::sillaba.IsLoaded());
    EXPECT_EQ(GestoreInterfaccia::tabella.NumRows(), 3);
    // Three students plus the "Nuovo studente" tile.
    EXPECT_EQ(OrdineGriglia().size(), 4u);
}

// ---- tiles ----

struct CasoTile {
    // One student and the exact texts and sprite path the tile has to show. The texts include the
    // rich text tags, so a change of markup in the tile must be repeated in the cases.
    Studente studente;
    std::string nome, sesso, età, foto;
};

class TileTest : public SchermoPrincipale, public ::testing::WithParamInterface<CasoTile> {};

TEST_P(TileTest, SchedaDelloStudente) {
    const CasoTile& c = GetParam();
    // The student under test comes second in the grid, so a tile filled with the first student's
    // data would fail.
    Apri({S("900", "Prima", "Scheda", 1, "01/01/2010"), c.studente});
    Object* tile = Trova("contentStudenti")->find_child(c.studente.Id);
    ASSERT_NE(tile, nullptr);
    // The tile is read by child position: child 1 is the card, holding photo, name, sex and age in
    // that order, and child 2 is the highlight. Reordering the children in the screen breaks these
    // checks and the others that use child(2).
    Object* card = tile->child(1);
    EXPECT_EQ(card->child(0)->get<Image>()->sprite, c.foto);
    EXPECT_EQ(TestoDi(card->child(1)), c.nome);
    EXPECT_EQ(TestoDi(card->child(2)), c.sesso);
    EXPECT_EQ(TestoDi(card->child(3)), c.età);
    EXPECT_FALSE(tile->child(2)->active_self()) << "highlight off";
    EXPECT_TRUE(tile->get<Button>()->interactable);
}

// The first two birthdays are a day apart and sit on either side of the current date: ages 9 for
// 10/05/2015 and 10 for 09/05/2015 are both right only on 9 May 2025, so the test relies on the
// clock reading that day. A birthday on 29 February still counts in a year without one. Sex 0 and
// an empty date both show "-", and the sex number also picks the default photo.
INSTANTIATE_TEST_SUITE_P(
    Studenti, TileTest,
    ::testing::Values(CasoTile{S("1", "Marco", "Verdi", 1, "10/05/2015"), "Marco Verdi",
                               "<b>Sesso</b> Maschio", "<b>Età</b> 9", "Immagini/ImmaginiProfiloPaziente/1"},
                      CasoTile{S("2", "Anna", "Zeta", 2, "09/05/2015"), "Anna Zeta", "<b>Sesso</b> Femmina",
                               "<b>Età</b> 10", "Immagini/ImmaginiProfiloPaziente/2"},
                      CasoTile{S("3", "Luca", "Neri", 0, ""), "Luca Neri", "<b>Sesso</b> -", "<b>Età</b> -",
                               "Immagini/ImmaginiProfiloPaziente/0"},
                      CasoTile{S("4", "Sara", "Bisesto", 2, "29/02/2016"), "Sara Bisesto",
                               "<b>Sesso</b> Femmina", "<b>Età</b> 9",
                               "Immagini/ImmaginiProfiloPaziente/2"}));

TEST_F(SchermoPrincipale, GrigliaInOrdineMemorizzatoConIlNuovoStudenteInFondo) {
    Apri(kTre);
    EXPECT_EQ(OrdineGriglia(), (std::vector<std::string>{"101", "102", "103", "nuovoStudenteButton"}));
    EXPECT_FALSE(Trova("caricamento")->active_self()) << "the tile sequence hides the loading indicator";
    // Three students need no scroll bar, so the cells keep their full width. The narrower width is
    // checked with a long list in the next test.
    EXPECT_EQ(Gestore().GrigliaStudenti()->cell_size.x, GestoreInterfaccia::kLarghezzaCella);
}

TEST_F(SchermoPrincipale, CelleStrettiQuandoCompareLaBarraDiScorrimento) {
    std::vector<Studente> tanti;
    for (int i = 0; i < 40; ++i)
        tanti.push_back(S(std::to_string(500 + i), "Nome" + std::to_string(i), "Cognome", 1, "01/01/2015"));
    Apri(tanti);
    // The grid counts students only. The "Nuovo studente" cell is not part of the 40, although
    // OrdineGriglia lists it when its tile is shown.
    EXPECT_EQ(Gestore().GrigliaStudenti()->count(), 40);
    EXPECT_EQ(Gestore().GrigliaStudenti()->cell_size.x, GestoreInterfaccia::kLarghezzaCellaConBarra);
    // Checks the tiles themselves and not just the grid's setting, because tiles laid out before
    // the bar appeared have to be resized as well.
    for (const std::string& id : OrdineGriglia())
        EXPECT_EQ(Trova(id)->rect_size().x, GestoreInterfaccia::kLarghezzaCellaConBarra) << id;
}

// Hundreds of students: tiles only for the rows in view and a margin, each showing the student of its place
// in the order shown, the highlight going with the selected student as the rows are filled again, and a
// student far down brought into view to be tapped.
TEST_F(SchermoPrincipale, UnaGrigliaLungaTieneSoloLeRigheInVista) {
    std::vector<Studente> tanti;
    // Ids rise while surnames fall, so each student can be worked out from the index: i = 450
    // gives id 1450, "Nome450 Cognome149". A tile filled from the wrong place in the list shows a
    // name that does not match its id.
    for (int i = 0; i < 600; ++i)
        tanti.push_back(S(std::to_string(1000 + i), "Nome" + std::to_string(i),
                          "Cognome" + std::to_string(599 - i), 1 + i % 2, "01/01/2015"));
    Apri(tanti);
    VirtualGrid* griglia = Gestore().GrigliaStudenti();
    ASSERT_NE(griglia, nullptr);
    std::vector<std::string> tiles = OrdineGriglia();
    EXPECT_LE(tiles.size(), 30u) << "the rows in view and a margin, not 600 tiles";
    EXPECT_EQ(tiles.front(), "1000");
    EXPECT_EQ(TestoDi(Trova("1000")->child(1)->child(1)), "Nome0 Cognome599");

    // A student far down: not there until brought into view, then tapped like any other.
    EXPECT_EQ(Trova("contentStudenti")->find_child("1450"), nullptr);
    Gestore().MostraTileStudente("1450");
    // The rows are filled again in the frames after the scroll, so the tile cannot be looked up
    // before these have run.
    app->frames(2);
    ASSERT_NE(Trova("contentStudenti")->find_child("1450"), nullptr);
    app->tap("contentStudenti/1450");
    app->advance(0.1);
    EXPECT_EQ(GestoreInterfaccia::idStudenteSelezionato, "1450");
    EXPECT_EQ(TestoDi(Trova("popUpStudenteSelezionato")->child(0)), "Nome450 Cognome149");
    EXPECT_TRUE(Trova("1450")->child(2)->active_self());
    Gestore().start_sequence(Gestore().WaitChiudi()); // the selection stays: only the popup goes
    app->advance(0.1);

    // Back at the top the reused tiles show no highlight; down again the selected student's tile has it.
    Trova("scrollStudenti")->get<ScrollView>()->set_vertical_normalized_position(1);
    app->frames(2);
    // Tiles are reused for other students as the list scrolls. One that kept the highlight of 1450
    // would now mark a student nobody chose. The "Nuovo studente" tile is skipped, as it is not a
    // student's tile.
    for (const std::string& id : OrdineGriglia())
        if (id != "nuovoStudenteButton")
            EXPECT_FALSE(Trova(id)->child(2)->active_self()) << id;
    Gestore().MostraTileStudente("1450");
    app->frames(2);
    EXPECT_TRUE(Trova("1450")->child(2)->active_self());
    // The selected student's tile cannot be tapped again. This state has to be restored along with
    // the highlight when the row is refilled, and must not spill over to the neighbour 1449.
    EXPECT_FALSE(Trova("1450")->get<Button>()->interactable);
    EXPECT_TRUE(Trova("1449")->get<Button>()->interactable);

    // Sorted by surname (descending ids): the first tile is the last student; the list keeps its order.
    Gestore().OrdinaStudenti(1, true);
    Trova("scrollStudenti")->get<ScrollView>()->set_vertical_normalized_position(1);
    app->frames(2);
    EXPECT_EQ(OrdineGriglia().front(), "1599");
    EXPECT_EQ(TestoDi(Trova("1599")->child(1)->child(1)), "Nome599 Cognome0");
    // Sorting changes only the order shown. The stored list still begins with 1000 while the first
    // tile is 1599.
    EXPECT_EQ(GestoreInterfaccia::listaStudenti.front().Id, "1000");

    // "Nuovo studente" is the last cell, at the end of the list.
    EXPECT_FALSE(Trova("nuovoStudenteButton")->active_self()) << "its row is far from the view";
    Trova("scrollStudenti")->get<ScrollView>()->set_vertical_normalized_position(0);
    app->frames(2);
    tiles = OrdineGriglia();
    EXPECT_EQ(tiles.back(), "nuovoStudenteButton");
    // The expected id is asked of StudentiOrdinati instead of being written out, so the check does
    // not depend on whether "Cognome99" or "Cognome599" sorts last. The index is size - 2 because
    // the last place belongs to "Nuovo studente".
    EXPECT_EQ(tiles[tiles.size() - 2],
              GestoreInterfaccia::StudentiOrdinati(GestoreInterfaccia::listaStudenti, 1, true).back().Id);
    EXPECT_TRUE(app->interactable("nuovoStudenteButton"));
}

// A stored list that cannot be parsed counts as no students: the screen still opens, and a new
// student can still be added.
TEST_F(SchermoPrincipale, ElencoMemorizzatoIllegibileDaUnaGrigliaVuota) {
    sessione->ScriviTesto("listaStudenti", "{non è un elenco");
    // With "Loading" at 0 the screen opens as on a return from a menu, without reading the tables.
    sessione->ScriviIntero("Loading", 0);
    app->open("Interfaccia");
    app->frames(2);
    EXPECT_EQ(OrdineGriglia(), (std::vector<std::string>{"nuovoStudenteButton"}));
    EXPECT_TRUE(GestoreInterfaccia::listaStudenti.empty());
}

// ---- selection ----

TEST_F(SchermoPrincipale, SelezioneSpostaLEvidenziazioneEApreIlPopup) {
    Apri(kTre);
    app->tap("101");
    app->advance(0.1);
    EXPECT_EQ(GestoreInterfaccia::idStudenteSelezionato, "101");
    // This pointer is used again after the selection has moved, so the test also relies on a
    // selection changing the existing tiles and not building new ones.
    Object* primo = Trova("contentStudenti")->find_child("101");
    EXPECT_TRUE(primo->child(2)->active_self());
    // A selected tile stops taking taps until the student is deselected, so it cannot be chosen
    // twice.
    EXPECT_FALSE(primo->get<Button>()->interactable);
    EXPECT_TRUE(app->visible("popUpStudenteSelezionato"));
    EXPECT_EQ(TestoDi(Trova("popUpStudenteSelezionato")->child(0)), "Marco Verdi");

    // The overlay takes the taps: the tiles behind the popup cannot be reached.
    app->tap_covered("102");
    EXPECT_EQ(GestoreInterfaccia::idStudenteSelezionato, "101");

    // Another selection (as the registry makes after a create) moves the highlight.
    Gestore().SelezionaStudente(kTre[1]);
    app->advance(0.1);
    Object* secondo = Trova("contentStudenti")->find_child("102");
    EXPECT_FALSE(primo->child(2)->active_self());
    EXPECT_TRUE(primo->get<Button>()->interactable);
    EXPECT_TRUE(secondo->child(2)->active_self());
    EXPECT_EQ(TestoDi(Trova("popUpStudenteSelezionato")->child(0)), "Anna Zeta");

    // Closing the popup deselects.
    app->tap("popUpStudenteSelezionato/Chiudi");
    app->advance(0.1);
    // The popup's own close button clears the selection. Running WaitChiudi directly, as other
    // tests do, closes the popup and leaves the student selected.
    EXPECT_EQ(GestoreInterfaccia::idStudenteSelezionato, "");
    EXPECT_FALSE(secondo->child(2)->active_self());
    EXPECT_TRUE(secondo->get<Button>()->interactable);
    EXPECT_FALSE(app->visible("popUpStudenteSelezionato"));
    EXPECT_FALSE(Trova("ScurisciSfondo")->get<Image>()->raycast_target);
}

// The overlay behind the main screen's popups fades in and out as the access screen's does: it takes taps
// from the moment it is switched on and lets them through from the moment it is switched off.
TEST_F(SchermoPrincipale, IlVeloDeiPopupSfumaEPrendeITocchiSoloMentreEAcceso) {
    Apri(kTre);
    Image* velo = Trova("ScurisciSfondo")->get<Image>();
    app->tap("infoProfilo");
    // Read straight after the tap, with no time added: the veil must already stop taps while its
    // colour is still on the way from 0 to 0.4. Otherwise a quick second tap could reach the
    // screen behind the popup.
    EXPECT_TRUE(velo->raycast_target);
    EXPECT_GT(velo->color.a, 0.0f);
    EXPECT_LT(velo->color.a, 0.4f) << "fading in, not at once";
    app->advance(0.3);
    EXPECT_NEAR(velo->color.a, 0.4f, 0.04f);
    app->tap("popUpProfilo/Intestazione/Chiudi");
    app->advance(0.07);
    // The reverse on closing: taps pass through at once although the veil can still be seen. 0.07
    // s is enough for the close to run and too short for the fade to finish.
    EXPECT_FALSE(velo->raycast_target);
    EXPECT_GT(velo->color.a, 0.0f) << "fading out";
    app->advance(0.3);
    EXPECT_LE(velo->color.a, 0.0f);
}

TEST_F(SchermoPrincipale, UnMenuTieneLaSelezioneEUnaScenaSconosciutaNonCambiaNulla) {
    Apri(kTre);
    app->tap("102");
    app->advance(0.1);
    // "DisciplineScolastiche" is not registered in this test: one log line, nothing else.
    app->tap("popUpStudenteSelezionato/DisciplineScolasticheButton");
    app->advance(0.2);
    EXPECT_EQ(app->engine().scene_name(), "Interfaccia");
    // A scene that cannot be opened must not leave the loading indicator on, and the popup stays
    // up so that another menu can be chosen.
    EXPECT_FALSE(Trova("caricamento")->active_self());
    EXPECT_TRUE(app->visible("popUpStudenteSelezionato"));

    app->tap("popUpStudenteSelezionato/AbilitaStrumentaliButton");
    // The loading indicator shows from the request until the new scene is in place.
    EXPECT_TRUE(app->wait_for(
        [&] {
            // Searched from the scene root with a null check, because this runs on every poll
            // while one scene is giving way to another.
            Object* c = app->engine().scene_root().find_descendant("caricamento");
            return c && c->active_self();
        },
        "loading indicator"));
    // The indicator appears while the old scene is still the current one; the change comes
    // afterwards.
    EXPECT_EQ(app->engine().scene_name(), "Interfaccia");
    app->advance(0.2);
    EXPECT_EQ(app->engine().scene_name(), "AbilitàStrumentali");
    // The selected id is static and outlives the screen, so it is still set once the menu's scene
    // has replaced this one.
    EXPECT_EQ(GestoreInterfaccia::idStudenteSelezionato, "102");

    // Back on the main screen the old selection is still the selected student, with no tile highlighted.
    sessione->ScriviIntero("Loading", 0);
    app->open("Interfaccia");
    app->frames(2);
    EXPECT_EQ(GestoreInterfaccia::idStudenteSelezionato, "102");
    EXPECT_FALSE(Trova("contentStudenti")->find_child("102")->child(2)->active_self());
}

// A teacher tool whose scene is missing (taken out of the registry here): its button opens nothing and leaves
// one log line naming it.
class StrumentoTest : public SchermoPrincipale,
                      public ::testing::WithParamInterface<std::pair<const char*, const char*>> {
  protected:
    // The sink writes into a vector local to the test body. If the body ends before its own reset,
    // later log lines would go to a vector that no longer exists, so the sink is removed before
    // the base class tears the screen down.
    void TearDown() override {
        set_log_sink({});
        SchermoPrincipale::TearDown();
    }
};

TEST_P(StrumentoTest, SenzaScenaNonApreNullaEScriveUnaRiga) {
    const auto [bottone, scena] = GetParam();
    Apri(kTre);
    app->engine().scenes().remove(scena);
    app->tap("pannelloToolsButton");
    // The panel is shown only after its button's clip has played, so a short wait like the 0.1 s
    // used for popups is not enough here.
    app->advance(0.6);
    ASSERT_TRUE(app->visible("scenaTools"));
    std::vector<std::string> righe;
    // Installed only now, after the screen and the tools panel have opened, so that the single
    // line counted below comes from the tap alone.
    set_log_sink([&righe](LogLevel, std::string_view riga) { righe.emplace_back(riga); });
    app->tap(bottone);
    app->advance(0.2);
    set_log_sink({});
    EXPECT_EQ(app->engine().scene_name(), "Interfaccia");
    EXPECT_FALSE(Trova("caricamento")->active_self()) << "no loading indicator for a scene that never comes";
    EXPECT_TRUE(app->interactable("pannelloStudentiButton")) << "the screen stays usable";
    // Stops the test here when the count is wrong, because the next line reads righe[0].
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_NE(righe[0].find(scena), std::string::npos) << righe[0];
}

INSTANTIATE_TEST_SUITE_P(Strumenti, StrumentoTest,
                         ::testing::Values(std::pair{"mappeConcettualiButton", "MappeConcettuali"}),
                         [](const auto& info) { return std::string(info.param.second); });

// ---- sorting ----

struct CasoOrdinaUi {
    // The number of the option button to tap, as in "Opzione0", and the student ids expected from
    // it, without the "Nuovo studente" tile.
    int opzione;
    std::vector<std::string> attesi;
};

class OrdinaUiTest : public SchermoPrincipale, public ::testing::WithParamInterface<CasoOrdinaUi> {};

TEST_P(OrdinaUiTest, LOpzioneRiordinaLeSchedeNonLElenco) {
    // Students 3 and 4 have the same name and no date, so they tie under every option. They must
    // stay in stored order, 3 before 4, even when the sort is descending.
    const std::vector<Studente> classe = {S("1", "Marco", "Verdi", 1, "15/12/2010"),
                                          S("2", "Anna", "Zeta", 2, "02/01/2015"),
                                          S("3", "Luca", "Bianchi", 1, ""), S("4", "Luca", "Bianchi", 1, "")};
    Apri(classe);
    app->tap("ordinaButton");
    app->advance(0.1);
    ASSERT_TRUE(app->visible("popUpOrdina"));
    EXPECT_EQ(TestoDi(Trova("popUpOrdina")->child(0)->child(0)), "Ordina studenti");
    app->tap("Opzione" + std::to_string(GetParam().opzione));
    app->advance(0.1);
    // A copy, since the parameter is const. "Nuovo studente" stays last whatever the order.
    std::vector<std::string> attesi = GetParam().attesi;
    attesi.push_back("nuovoStudenteButton");
    EXPECT_EQ(OrdineGriglia(), attesi);
    EXPECT_FALSE(app->visible("popUpOrdina"));
    EXPECT_EQ(GestoreInterfaccia::listaStudenti.front().Id, "1") << "the stored order is kept";
}

// Options 0 and 1 sort by first name, ascending then descending: Anna, Luca, Luca, Marco gives 2,
// 3, 4, 1. Options 2 and 3 do the same by surname: Bianchi, Bianchi, Verdi, Zeta gives 3, 4, 1, 2.
// A student without a birth date counts as older than the others: last in option 4, first in
// option 5.
INSTANTIATE_TEST_SUITE_P(
    Opzioni, OrdinaUiTest,
    ::testing::Values(CasoOrdinaUi{0, {"2", "3", "4", "1"}}, CasoOrdinaUi{1, {"1", "3", "4", "2"}},
                      CasoOrdinaUi{2, {"3", "4", "1", "2"}}, CasoOrdinaUi{3, {"2", "1", "3", "4"}},
                      // Option 4 is the birth date descending, option 5 ascending.
                      CasoOrdinaUi{4, {"2", "1", "3", "4"}}, CasoOrdinaUi{5, {"3", "4", "1", "2"}}));

TEST_F(SchermoPrincipale, AlRitornoLeSchedeTornanoNellOrdineMemorizzato) {
    Apri(kTre);
    Gestore().OrdinaStudenti(1, true);
    app->advance(0.1);
    // OrdinaStudenti(1, true) is surname ascending: Bianchi, Verdi, Zeta. Its first argument is
    // not the number of the popup option, where 1 means first name descending.
    ASSERT_EQ(OrdineGriglia(), (std::vector<std::string>{"103", "101", "102", "nuovoStudenteButton"}));
    sessione->ScriviIntero("Loading", 0);
    // Opening the scene again builds the grid from the stored list. The chosen order is not
    // remembered, so the tiles go back to 101, 102, 103.
    app->open("Interfaccia");
    app->frames(2);
    EXPECT_EQ(OrdineGriglia(), (std::vector<std::string>{"101", "102", "103", "nuovoStudenteButton"}));
}

// An empty list is a valid input for the sort, and the "Nuovo studente" tile has to survive the
// refresh.
TEST_F(SchermoPrincipale, OrdinareSenzaStudentiLasciaSoloIlNuovoStudente) {
    Apri({});
    Gestore().OrdinaStudenti(1, true);
    app->advance(0.1);
    EXPECT_EQ(OrdineGriglia(), (std::vector<std::string>{"nuovoStudenteButton"}));
}

// ---- panels ----

TEST_F(SchermoPrincipale, CambioPannelloDeselezionaENascondeOrdinaEIndietro) {
    Apri(kTre);
    // The button of the open panel is disabled, so a panel cannot be opened over itself. The same
    // rule is checked after each change below.
    EXPECT_FALSE(app->interactable("pannelloStudentiButton"));
    EXPECT_TRUE(app->visible("ordinaButton"));
    Gestore().SelezionaStudente(kTre[0]);
    app->advance(0.1);
    app->tap("popUpStudenteSelezionato/Chiudi");
    app->advance(0.1);
    Gestore().SelezionaStudente(kTre[2]);
    Gestore().start_sequence(Gestore().WaitChiudi()); // the selection stays: only the popup goes
    app->advance(0.1);
    // Makes sure a student is still selected before the panel changes; without this the empty id
    // expected after the change would prove nothing.
    ASSERT_EQ(GestoreInterfaccia::idStudenteSelezionato, "103");

    app->tap("pannelloToolsButton");
    app->advance(0.6);
    EXPECT_TRUE(app->visible("scenaTools"));
    EXPECT_FALSE(Trova("scenaStudenti")->active_self());
    EXPECT_FALSE(Trova("ordinaButton")->active_self());
    EXPECT_FALSE(Trova("indietroButton")->active_self());
    EXPECT_EQ(GestoreInterfaccia::idStudenteSelezionato, "");
    EXPECT_TRUE(app->interactable("pannelloStudentiButton"));
    EXPECT_FALSE(app->interactable("pannelloToolsButton"));

    app->tap("pannelloSfideButton");
    app->advance(0.6);
    EXPECT_TRUE(Trova("scenaSfide")->active_self());
    EXPECT_FALSE(Trova("scenaTools")->active_self());
    EXPECT_TRUE(app->interactable("pannelloToolsButton"));
    EXPECT_FALSE(app->interactable("pannelloSfideButton"));

    // Coming back to the students also has to bring back the sort button that the other panels
    // hide.
    app->tap("pannelloStudentiButton");
    app->advance(0.6);
    EXPECT_TRUE(Trova("scenaStudenti")->active_self());
    EXPECT_FALSE(Trova("scenaSfide")->active_self());
    EXPECT_TRUE(Trova("ordinaButton")->active_self());
    EXPECT_FALSE(app->interactable("pannelloStudentiButton"));
    EXPECT_TRUE(app->interactable("pannelloSfideButton"));
}

// Whatever panel is open, the visible controls of the top bar do not cover one another.
class BarraSuperioreTest : public SchermoPrincipale, public ::testing::WithParamInterface<const char*> {};

// The parameter is either the panel button to tap or the name of the student form. The form has no
// button in the bar and is reached through "Nuovo studente". The students panel is already open
// and its button disabled, so that case taps nothing.
TEST_P(BarraSuperioreTest, NessunControlloNeCopreUnAltro) {
    Apri(kTre);
    if (std::string(GetParam()) == "scenaCreaModificaStudente") {
        app->tap("nuovoStudenteButton");
        app->advance(0.3);
        ASSERT_TRUE(app->visible("indietroButton"));
    } else if (std::string(GetParam()) != "pannelloStudentiButton") {
        app->tap(GetParam());
        app->advance(0.6);
    }
    app->frames(1);
    std::vector<Object*> visibili;
    for (const char* nome :
         {"Logo", "indietroButton", "pannelloStudentiButton", "pannelloToolsButton", "pannelloSfideButton",
          "ordinaButton", "infoProfilo", "Primaria", "Secondaria"}) {
        Object* o = Trova(nome);
        // Controls hidden in the current panel take no room and are left out. Those that are shown
        // differ from panel to panel.
        if (o && o->active_in_hierarchy())
            visibili.push_back(o);
    }
    // Guards against an empty success: with few or no controls found, the loops below would have
    // nothing to compare. Five controls give ten pairs.
    ASSERT_GE(visibili.size(), 5u);
    for (std::size_t i = 0; i < visibili.size(); ++i)
        for (std::size_t j = i + 1; j < visibili.size(); ++j) {
            Rect r = visibili[i]->world_rect().intersect(visibili[j]->world_rect());
            // Controls that only touch have an intersection of zero width or height, which is
            // allowed.
            EXPECT_TRUE(r.w <= 0 || r.h <= 0) << visibili[i]->name() << " covers " << visibili[j]->name();
        }
}

INSTANTIATE_TEST_SUITE_P(Pannelli, BarraSuperioreTest,
                         ::testing::Values("pannelloStudentiButton", "pannelloToolsButton",
                                           "pannelloSfideButton", "scenaCreaModificaStudente"));

TEST_F(SchermoPrincipale, IlPannelloApertoSiMostraSoloDopoLaClipDelSuoBottone) {
    Apri(kTre);
    Object* tools = Trova("pannelloToolsButton");
    // The length is read from the clip, so the waiting time below follows it if the animation is
    // changed.
    double durata = tools->get<Animation>()->length("AnimazioneBottoniPannello");
    ASSERT_GT(durata, 0.1);
    app->tap("pannelloToolsButton");
    // Checked right after the tap: the panel must not be there before its button's animation has
    // played.
    EXPECT_FALSE(Trova("scenaTools")->active_self());
    app->advance(2 * durata + 0.05);
    EXPECT_TRUE(Trova("scenaTools")->active_self());
}

TEST_F(SchermoPrincipale, IndietroDalModuloStudenteDeselezionaETornaAllaGriglia) {
    Apri(kTre);
    app->tap("101");
    app->advance(0.1);
    app->tap("modificaStudenteButton");
    app->advance(0.3);
    ASSERT_TRUE(app->visible("scenaCreaModificaStudente"));
    ASSERT_TRUE(app->visible("indietroButton"));
    EXPECT_EQ(GestoreInterfaccia::idStudenteSelezionato, "101")
        << "the change form keeps the student selected";

    app->tap("indietroButton");
    app->advance(0.1);
    EXPECT_FALSE(Trova("scenaCreaModificaStudente")->active_self());
    EXPECT_FALSE(Trova("indietroButton")->active_self());
    EXPECT_TRUE(app->visible("ordinaButton"));
    EXPECT_TRUE(app->visible("scenaStudenti"));
    // Going back deselects, unlike opening the form. A student left selected would keep a tile
    // that cannot be tapped, which the next check rules out.
    EXPECT_EQ(GestoreInterfaccia::idStudenteSelezionato, "");
    EXPECT_TRUE(app->interactable("101")) << "the tile can be chosen again";

    // With nothing to go back from, the button does nothing.
    Gestore().IndietroButtonClick();
    // A second call with no form open must leave the students panel as it is, not hide it.
    EXPECT_TRUE(app->visible("scenaStudenti"));
}

TEST_F(SchermoPrincipale, AnnullaDellaConfermaDiEliminazioneChiudeEDeseleziona) {
    Apri(kTre);
    app->tap("102");
    app->advance(0.1);
    // Closes the student's popup without deselecting, so that 102 is still selected when the
    // confirmation is cancelled.
    Gestore().start_sequence(Gestore().WaitChiudi());
    app->advance(0.1);
    Object* conferma = Trova("popUpEliminazioneRimozione");
    conferma->set_active(true);
    Gestore().start_sequence(Gestore().WaitChiudi()); // a stray close takes the confirmation first
    app->advance(0.1);
    ASSERT_FALSE(conferma->active_self());
    conferma->set_active(true);
    // The cancel button is child 1 of the confirmation. It is tapped by a path that includes the
    // popup's name, so a button of the same name elsewhere is not hit.
    app->tap("popUpEliminazioneRimozione/" + conferma->child(1)->name());
    app->advance(0.1);
    EXPECT_FALSE(conferma->active_self());
    EXPECT_EQ(GestoreInterfaccia::idStudenteSelezionato, "");
    // The highlighted student's tile has to become tappable again, as after any other way of
    // deselecting.
    EXPECT_TRUE(Trova("contentStudenti")->find_child("102")->get<Button>()->interactable);
}

// ---- popups ----

TEST_F(SchermoPrincipale, WaitChiudiNascondeSoloIlPrimoPopupAperto) {
    Apri(kTre);
    Object* profilo = Trova("popUpProfilo");
    Object* ordina = Trova("popUpOrdina");
    profilo->set_active(true);
    ordina->set_active(true);
    // With two popups open, one run closes one popup. The profile goes before the sort popup,
    // though it was also the first switched on here, and a second run would be needed for the
    // other.
    Gestore().start_sequence(Gestore().WaitChiudi());
    app->advance(0.1);
    EXPECT_FALSE(profilo->active_self());
    EXPECT_TRUE(ordina->active_self());

    // With nothing shown it only turns the overlay off.
    ordina->set_active(false);
    Object* dim = Trova("ScurisciSfondo");
    // Switched on by hand, so the test can see WaitChiudi turn it off even when there is no popup
    // to close.
    dim->get<Image>()->raycast_target = true;
    Gestore().start_sequence(Gestore().WaitChiudi());
    app->advance(0.1);
    EXPECT_FALSE(dim->get<Image>()->raycast_target);
}

TEST_F(SchermoPrincipale, BadgeDelProfiloEPopupSenzaAttesa) {
    Apri(kTre);
    // The badge is read by position: child 0 of the content holds the initials, child 1 the full
    // name and then the e-mail address.
    Object* contenuto = Trova("infoProfilo")->child(0);
    EXPECT_EQ(TestoDi(contenuto->child(0)->child(0)), "MR");
    EXPECT_EQ(TestoDi(contenuto->child(1)->child(0)), "Maria Rossi");
    EXPECT_EQ(TestoDi(contenuto->child(1)->child(1)), "maria.rossi@scuola.it");

    app->tap("infoProfilo");
    // Checked with no time added after the tap, so a delay or a sequence before the popup would
    // fail here.
    EXPECT_TRUE(app->visible("popUpProfilo")) << "the profile popup opens at once";
    app->tap("popUpProfilo/ContattaciButton");
    app->advance(0.1);
    ASSERT_EQ(sessione->Aperti().size(), 1u);
    // The subject goes into an address, so its spaces have to be written as %20.
    EXPECT_EQ(sessione->Aperti()[0], "mailto:contatti@nubio.local?subject=Messaggio%20da%20Nubio");
    EXPECT_TRUE(app->visible("popUpProfilo"));
    app->tap("popUpProfilo/Intestazione/Chiudi");
    app->advance(0.1);
    EXPECT_FALSE(app->visible("popUpProfilo"));
}

TEST_F(SchermoPrincipale, UnaMailCheIlDesktopNonApreMostraLIndirizzo) {
    Apri(kTre);
    // Makes the desktop refuse to open addresses. The attempt is still recorded, so the count of 1
    // below shows that it was made and not skipped.
    sessione->RifiutaIndirizzi("xdg-open: no method available");
    app->tap("infoProfilo");
    app->tap("popUpProfilo/ContattaciButton");
    app->advance(0.2);
    ASSERT_EQ(sessione->Aperti().size(), 1u);
    EXPECT_TRUE(Trova("Toast")->active_self());
    // When no mail program opens, the toast gives the address itself, so the teacher can still
    // write by hand.
    EXPECT_EQ(TestoDi(Trova("Toast")->child(0)->child(0)),
              "Impossibile aprire la posta. Scrivi a: contatti@nubio.local");
}

// A toast stays up for seconds: it must not lie over the buttons of the forms, whose checks are what it
// usually reports, nor over the delete confirmation.
TEST_F(SchermoPrincipale, IlToastNonCopreIBottoniDeiModuli) {
    Apri(kTre);
    Gestore().MostraToast("Per confermare è necessario compilare tutti i campi");
    app->advance(0.5);
    const Rect toast = Trova("Toast")->child(0)->world_rect();
    ASSERT_GT(toast.w, 0);
    for (const char* bottone :
         {"confermaCreaModificaStudenteButton", "confermaClasseButton", "popUpEliminazioneRimozione",
          "nuovoStudenteButton", "confermaSquadreButton"}) {
        // The forms and the confirmation are not open in this test. Their rectangles are compared
        // all the same, so their layout has to be valid while they are hidden.
        Object* b = Trova(bottone);
        ASSERT_NE(b, nullptr) << bottone;
        const Rect r = toast.intersect(b->world_rect());
        EXPECT_TRUE(r.w <= 0 || r.h <= 0) << bottone << " lies under the toast";
    }
}

// An accented capital takes two bytes in UTF-8. Taking the first byte of each name would give
// broken text, so the initials must be cut by character: "Èva" and "Ôrsini" give "ÈÔ".
TEST_F(SchermoPrincipale, InizialiDiNomiAccentati) {
    sessione->ScriviTesto("nomeUtente", "Èva");
    sessione->ScriviTesto("cognomeUtente", "Ôrsini");
    Apri({});
    EXPECT_EQ(TestoDi(Trova("infoProfilo")->child(0)->child(0)->child(0)), "ÈÔ");
}

TEST_F(SchermoPrincipale, SenzaSessioneIlBadgeMostraComunqueUnProfilo) {
    for (const char* chiave : {"nomeUtente", "cognomeUtente"})
        sessione->ScriviTesto(chiave, "");
    Apri({});
    Object* contenuto = Trova("infoProfilo")->child(0);
    EXPECT_EQ(TestoDi(contenuto->child(0)->child(0)), "M") << "the e-mail's first letter";
    // With neither name nor surname the badge falls back to a generic title instead of an empty
    // line.
    EXPECT_EQ(TestoDi(contenuto->child(1)->child(0)), "Insegnante");
}

// ---- logout ----

class LogoutTest : public SchermoPrincipale, public ::testing::WithParamInterface<bool> {};

TEST_P(LogoutTest, DalPopupDelProfiloAncheColBackendGiù) {
    // The parameter says whether the back end is down. The checks are the same for both values: a
    // failed request must not keep the teacher logged in on this machine.
    sessione->BackendGiù(GetParam());
    Apri(kTre);
    Gestore().SelezionaStudente(kTre[1]);
    app->advance(0.1);
    // Closes the popup but keeps 102 selected. The veil would otherwise cover the profile badge,
    // and the selection has to be there for the logout to clear it.
    Gestore().start_sequence(Gestore().WaitChiudi());
    app->advance(0.1);
    ASSERT_EQ(GestoreInterfaccia::idStudenteSelezionato, "102");

    app->tap("infoProfilo");
    app->tap("popUpProfilo/LogOutButton");
    app->frames(2); // the answer (or the failure) is read on the next frame
    EXPECT_TRUE(sessione->Vuota()) << "settings, token and remembered password are gone";
    EXPECT_EQ(GestoreInterfaccia::idStudenteSelezionato, "");
    ASSERT_EQ(sessione->CorpiLogout().size(), 1u);
    // The token in this session contains a quote, which has to arrive escaped as \" or the body
    // would not be valid JSON.
    EXPECT_EQ(sessione->CorpiLogout()[0], R"({"token":"abc\"defuser7"})");
    app->advance(0.1);
    EXPECT_EQ(app->engine().scene_name(), "Accesso");
}

// GoogleTest accepts only ASCII letters, digits and underscores in test names, hence "Giu" without
// its accent.
INSTANTIATE_TEST_SUITE_P(Backend, LogoutTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Giu" : "Su"; });

TEST_F(SchermoPrincipale, IlLogoutAspettaUnBackendCheNonRispondeSenzaFermareLaFinestra) {
    Apri(kTre);
    app->advance(2.0);
    // From here the back end neither answers nor fails until the replies are released, so the
    // logout stays in its waiting state.
    sessione->TrattieniRisposte(true);
    app->tap("infoProfilo");
    app->tap("popUpProfilo/LogOutButton");
    const double inizio = app->engine().clock().now();
    for (int i = 0; i < 60; ++i)
        app->frames(1);
    EXPECT_GT(app->engine().clock().now(), inizio) << "frames keep coming while the back end hangs";
    EXPECT_TRUE(Trova("caricamento")->active_self()) << "with the loading indicator";
    // Input is blocked during the wait, so the teacher cannot go on using a session that is being
    // closed. It must be freed again once the access screen is in place.
    EXPECT_TRUE(app->engine().events().input_blocked());
    EXPECT_FALSE(sessione->Vuota()) << "the request comes first: nothing is cleared before its end";
    EXPECT_EQ(app->engine().scene_name(), "Interfaccia");
    ASSERT_EQ(sessione->CorpiLogout().size(), 1u);
    Gestore().MostraToast("Sessione scaduta, Logout.");
    app->frames(2);
    // The session-expired toast starts a logout of its own, as the last test shows. While one is
    // pending it must not send a second request.
    EXPECT_EQ(sessione->CorpiLogout().size(), 1u) << "one logout at a time";

    // Returns how many replies were held back; the 1 confirms again that a single request was
    // waiting.
    EXPECT_EQ(sessione->RilasciaRisposte(), 1);
    app->frames(2);
    EXPECT_TRUE(sessione->Vuota());
    app->advance(0.1);
    EXPECT_EQ(app->engine().scene_name(), "Accesso");
    EXPECT_FALSE(app->engine().events().input_blocked());
    sessione->TrattieniRisposte(false);
}

TEST_F(SchermoPrincipale, IlToastDellaSessioneScadutaEsceGliAltriNo) {
    Apri(kTre);
    // An ordinary error is only shown: no request is sent and the screen stays.
    Gestore().MostraToast("Errore di rete");
    app->advance(0.3);
    EXPECT_EQ(TestoDi(Trova("Toast")->child(0)->child(0)), "Errore di rete");
    EXPECT_EQ(app->engine().scene_name(), "Interfaccia");
    EXPECT_TRUE(sessione->CorpiLogout().empty());

    Gestore().MostraToast("Sessione scaduta, Logout.");
    // Read before any time passes, because the toast belongs to this screen and is gone once the
    // logout has opened the access scene.
    EXPECT_EQ(TestoDi(Trova("Toast")->child(0)->child(0)), "Sessione scaduta, Logout.");
    app->advance(0.2);
    EXPECT_EQ(app->engine().scene_name(), "Accesso");
    EXPECT_EQ(sessione->CorpiLogout().size(), 1u);
    EXPECT_TRUE(sessione->Vuota());
}

} // namespace
} // namespace nubio::prova
