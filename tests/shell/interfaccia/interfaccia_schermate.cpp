// The main screen drawn with the real fonts for a session of twelve students: in each of the three panels
// and with the profile popup open, no visible text runs out of its box. With NUBIO_SCREENSHOT_DIR set, each
// state is also written there as interfaccia_<state>.png to be looked at.

#include "app_test_support.h"
#include "engine/audio.h"
#include "engine/driver.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/render/sdl_entry.h"
#include "engine/ui/text.h"
#include "sessione_prova.h"
#include "shell/content/table_assets.h"
#include "shell/interfaccia/gestore_interfaccia.h"
#include "shell/model/classe.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace nubio::prova {
namespace {

// Draws the main screen through a real SDL backend instead of the platform fakes, so texts are
// measured with the fonts in use. A test stores its session, loads the scene, then alternates
// Tocca, which changes the state, with Controlla, which checks it.
class SchermateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto b = create_sdl_backend({true, 1920, 1080, "test"});
        // Without a backend the skip leaves SetUp here, so the test body does not run, but
        // TearDown still does, with the pointers null and the folder path empty.
        if (!b)
            GTEST_SKIP() << "no SDL backend: " << b.error();
        backend = std::move(*b);
        // The process id keeps two runs at the same time from sharing a folder. Tests of one
        // process reuse the path, which TearDown clears between them.
        cartella =
            std::filesystem::temp_directory_path() / ("interfaccia_schermate_" + std::to_string(::getpid()));
        ScriviTabelle(cartella, 2, "x");
        GestoreInterfaccia::cartellaTabelle = cartella;
        GestoreInterfaccia::dataOdierna = [] { return Date{2025, 5, 9}; };
        sessione = std::make_unique<Sessione>();
        engine = std::make_unique<Engine>(*backend, audio);
        RegistraInterfaccia(engine->scenes());
        // Time moves in steps of a sixtieth of a second, whatever the real drawing speed, so waits
        // such as 0.2 give about 12 frames on any machine.
        driver = std::make_unique<Driver>(*engine, 1.0 / 60);
    }
    void TearDown() override {
        // The driver works on the engine and the engine on the backend, so they go in that order.
        driver.reset();
        engine.reset();
        sessione.reset();
        // These settings are static and outlive the fixture, so a later test would otherwise read
        // a folder already removed.
        GestoreInterfaccia::cartellaTabelle = TableAssets::DefaultFolder();
        GestoreInterfaccia::dataOdierna = nullptr;
        // The path is still empty when SetUp skipped before choosing it.
        if (!cartella.empty())
            std::filesystem::remove_all(cartella);
    }

    // Checks the texts of the current state and writes its picture when asked to.
    void Controlla(const std::string& stato) {
        // The last tap's changes get two more frames to reach the layout before the boxes are
        // measured.
        driver->frames(2);
        // Failures here do not stop the test: each text that overflows is listed, and the picture
        // is still written to show it.
        for (const std::string& f : testing::TestiFuoriMisura(engine->scene_root()))
            ADD_FAILURE() << stato << ": text runs out of its box: " << f;
        if (const char* dir = std::getenv("NUBIO_SCREENSHOT_DIR")) {
            std::string png = (std::filesystem::path(dir) / ("interfaccia_" + stato + ".png")).string();
            auto st = engine->screenshot(png);
            EXPECT_TRUE(st) << png << ": " << (st ? "" : st.error());
        }
    }

    // Taps the object at the path, then lets the given seconds pass so that the change it starts
    // can finish. A failed tap leaves this helper before the wait, but the calling test goes on.
    void Tocca(const std::string& path, double poi) {
        auto st = driver->tap(path);
        ASSERT_TRUE(st) << st.error();
        driver->advance(poi);
    }

    std::filesystem::path cartella;
    // The backend and the audio device are declared before the engine built on them, so they are
    // destroyed after it.
    std::unique_ptr<RenderBackend> backend;
    NullAudioDevice audio;
    std::unique_ptr<Sessione> sessione;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Driver> driver;
};

TEST_F(SchermateTest, PannelliEPopupSenzaTestiFuoriMisura) {
    const char* nomi[] = {"Marco",  "Anna",   "Luca",     "Giulia",    "Sofia",      "Matteo",
                          "Chiara", "Davide", "Beatrice", "Francesco", "Margherita", "Leonardo"};
    const char* cognomi[] = {"Rossi", "Bianchi", "Verdi", "Esposito", "Romano", "Colombo",
                             "Ricci", "Marino",  "Greco", "Bruno",    "Gallo",  "Fontana"};
    const int sessi[] = {1, 2, 1, 2, 2, 1, 2, 1, 2, 1, 2, 0};
    std::vector<Studente> studenti;
    // Ids run from 100 to 111. Student 4 has no birth date and the others get one from the index:
    // 0 gives 01/03/2010 and 11 gives 03/03/2012.
    for (int i = 0; i < 12; ++i)
        studenti.push_back(
            S(std::to_string(100 + i), nomi[i], cognomi[i], sessi[i],
              i == 4 ? "" : "0" + std::to_string(1 + i % 9) + "/03/201" + std::to_string(i % 9)));
    sessione->ScriviTesto("listaStudenti", ListaStudentiToStored(studenti));
    sessione->ScriviIntero("Loading", 1);
    engine->load_scene("Interfaccia");
    // Loading is 1, the state after a login, so the wait has to outlast the splash before any text
    // can be checked.
    driver->advance(1.5);
    Controlla("studenti");

    // Tiles are named by student id: 102 is index 2, Luca Verdi.
    Tocca("102", 0.2);
    Controlla("studente_selezionato");
    Tocca("popUpStudenteSelezionato/Chiudi", 0.2);

    Tocca("ordinaButton", 0.2);
    Controlla("ordina");
    Tocca("popUpOrdina/Intestazione/Chiudi", 0.2);

    // Changing panel is given 0.6 seconds, against 0.2 for a popup, so that the check does not
    // catch the panels on their way.
    Tocca("pannelloToolsButton", 0.6);
    Controlla("strumenti");
    Tocca("pannelloSfideButton", 0.6);
    Controlla("sfide");
    Tocca("infoProfilo", 0.2);
    Controlla("profilo");
}

TEST_F(SchermateTest, ModuliDelRegistroESquadreSenzaTestiFuoriMisura) {
    // Long names on purpose: the picker and team tiles are narrower than the grid's.
    std::vector<Studente> studenti = {
        S("201", "Maria Vittoria", "Dell'Acqua Bonaventura", 2, "14/02/2016"),
        S("202", "Gianfrancesco", "Santangelo", 1, "29/02/2016"),
        S("203", "Ludovica", "Castellammare", 2, "03/10/2015"),
        S("204", "Pietro", "Neri", 1, ""),
        S("205", "Elena", "Costa", 2, "21/06/2017"),
    };
    // The class and its students refer to each other: the first three carry class id 31 and the
    // class lists their ids. Pietro and Elena belong to no class.
    for (int i = 0; i < 3; ++i)
        studenti[i].IdClasse = "31";
    Classe classe{
        "Istituto Comprensivo Giovanni Pascoli", "31", "III", "Primaria", "B", {"201", "202", "203"}};
    sessione->ScriviTesto("listaStudenti", ListaStudentiToStored(studenti));
    sessione->ScriviTesto("listaClassi", ListaClassiToStored({classe}));
    sessione->ScriviIntero("Loading", 1);
    engine->load_scene("Interfaccia");
    driver->advance(1.5);
    Controlla("nomi_lunghi");

    Tocca("nuovoStudenteButton", 0.6);
    Controlla("nuovo_studente");
    Tocca("indietroButton", 0.6);

    Tocca("pannelloSfideButton", 0.6);
    Controlla("classi");
    Tocca("Nuova classe", 0.6);
    Controlla("nuova_classe");
    Tocca("indietroButton", 0.6);

    // The class tile is named by its id, and it has to be selected before the challenge button is
    // pressed.
    Tocca("contentClassi/31", 0.3);
    Controlla("classe_selezionata");
    Tocca("iniziaSfidaButton", 0.8);
    Controlla("squadre");
    // The path names the student and then the team. Ludovica, 203, gets no team, so the last check
    // covers a list with placed and unplaced students together.
    Tocca("listaSceltaSquadre/201/Rossa", 0.3);
    Tocca("listaSceltaSquadre/202/Azzurra", 0.3);
    Controlla("squadre_formate");
}

// A teacher with hundreds of students and dozens of classes: the grids scrolled with the wheel, a tile chosen
// in the middle, a sort while scrolled, the end of the list with "Nuovo studente", the classes filtered.
TEST_F(SchermateTest, ElenchiLunghiScorrendoSenzaTestiFuoriMisura) {
    const char* nomi[] = {"Marco", "Anna",   "Luca",      "Giulia",         "Sofia", "Matteo",
                          "Bea",   "Davide", "Francesco", "Maria Vittoria", "Ugo",   "Margherita"};
    const char* cognomi[] = {"Rossi",   "Bianchi", "Dell'Acqua Bonaventura", "Esposito", "Romano",
                             "Colombo", "Ricci",   "Castellammare",          "Greco"};
    std::vector<Studente> studenti;
    // Names repeat every 12 and surnames every 9, so the pairs repeat only after 36 students.
    // Every tenth has no birth date. The others stay valid because the day runs from 10 to 27:
    // index 11 gives 21/03/2013.
    for (int i = 0; i < 300; ++i)
        studenti.push_back(S(std::to_string(1000 + i), nomi[i % 12], cognomi[i % 9], i % 3,
                             i % 10 == 0 ? ""
                                         : std::to_string(10 + i % 18) + "/0" + std::to_string(1 + i % 9) +
                                               "/201" + std::to_string(i % 8)));
    std::vector<Classe> classi;
    // The different divisors mix long and short school names with years, levels and sections.
    // Index 4 is the long name, id 504, IV, Primaria, section E. Multiples of 3 are Secondaria, 14
    // classes of the 40.
    for (int i = 0; i < 40; ++i)
        classi.push_back(
            Classe{i % 4 == 0 ? "Istituto Comprensivo Giovanni Pascoli" : "Scuola Dante Alighieri",
                   std::to_string(500 + i),
                   i % 2 ? "II" : "IV",
                   i % 3 ? "Primaria" : "Secondaria",
                   std::string(1, char('A' + i % 6)),
                   {}});
    sessione->ScriviTesto("listaStudenti", ListaStudentiToStored(studenti));
    sessione->ScriviTesto("listaClassi", ListaClassiToStored(classi));
    // With Loading at 0 there is no login splash to wait for, so half a second is enough.
    sessione->ScriviIntero("Loading", 0);
    engine->load_scene("Interfaccia");
    driver->advance(0.5);
    Controlla("lungo_inizio");

    auto scorri = [&](const char* vista, float passi) {
        auto st = driver->scroll(vista, passi);
        ASSERT_TRUE(st) << st.error();
        driver->advance(0.2);
    };
    // Negative steps move towards the end of the list, positive ones back to its start.
    scorri("scrollStudenti", -40);
    Controlla("lungo_scorso");

    // The first tile wholly in view, whatever the grid keeps.
    auto inVista = [&]() -> std::string {
        Object* griglia = engine->scene_root().find_descendant("contentStudenti");
        const Rect vp =
            engine->scene_root().find_descendant("scrollStudenti")->find_child("Viewport")->world_rect();
        for (std::size_t i = 0; griglia && i < griglia->child_count(); ++i) {
            Object* t = griglia->child(i);
            const Rect r = t->world_rect();
            // A tile cut by the viewport's edge is passed over, since a tap at its centre could
            // miss the visible part. Tiles switched off are skipped, and so is the button that
            // opens the new student form.
            if (t->active_self() && t->name() != "nuovoStudenteButton" && r.y >= vp.y &&
                r.y + r.h <= vp.y + vp.h)
                return t->name();
        }
        return {};
    };
    // The name is read from the scene because the tile in view depends on the scroll and the
    // window. An empty name means none fits, and the test stops there.
    const std::string scelto = inVista();
    ASSERT_FALSE(scelto.empty());
    Tocca("contentStudenti/" + scelto, 0.3);
    Controlla("lungo_selezionato");
    Tocca("popUpStudenteSelezionato/Chiudi", 0.3);

    Tocca("ordinaButton", 0.2);
    Tocca("Opzione2", 0.3);
    Controlla("lungo_ordinato");
    scorri("scrollStudenti", -200);
    Controlla("lungo_fondo");
    // Coming back up from the end checks the rows filled in the other direction.
    scorri("scrollStudenti", 7);
    Controlla("lungo_fondo_su");

    Tocca("pannelloSfideButton", 0.6);
    Controlla("lungo_classi");
    scorri("scrollClassi", -9);
    Controlla("lungo_classi_scorse");
    // As the state names tell, a tap on a level takes its classes out and leaves the other
    // level's. The second tap on Primaria brings it back, so that Secondaria is then the one
    // filtered out.
    Tocca("Primaria", 0.3);
    Controlla("lungo_classi_secondaria");
    Tocca("Primaria", 0.3);
    Tocca("Secondaria", 0.3);
    Controlla("lungo_classi_primaria");
}

} // namespace
} // namespace nubio::prova
