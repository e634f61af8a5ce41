/*
 * Runs the main screen headless for one test at a time. SetUp writes the tables to a folder of its
 * own, points the static settings of GestoreInterfaccia at them and builds the session before the
 * harness. Apri must come next, since the other methods look objects up in the scene it opens.
 */
#include "interfaccia_fixture.h"

#include "engine/ui/widgets.h"
#include "shell/content/table_assets.h"

#include <unistd.h>

namespace nubio::prova {

void SchermoPrincipale::SetUp() {
    cartella = std::filesystem::temp_directory_path() /
               ("interfaccia_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by a crashed run with the same process id and test name would mix old tables
    // with the new ones.
    std::filesystem::remove_all(cartella);
    ScriviTabelle(cartella, 3, "prima");
    GestoreInterfaccia::cartellaTabelle = cartella;
    GestoreInterfaccia::dataOdierna = [] { return Date{2025, 5, 9}; };
    GestoreInterfaccia::idStudenteSelezionato.clear();
    sessione = std::make_unique<Sessione>();

    HarnessOptions o;
    o.app_setup = false;
    o.setup = [](Engine& e) {
        RegistraInterfaccia(e.scenes());
        e.scenes().remove("DisciplineScolastiche");
        // Stand-ins for the screens the main screen opens; "DisciplineScolastiche" stays unknown.
        for (const char* nome : {"Accesso", "AbilitàStrumentali"})
            e.scenes().add(
                nome, [](Engine&, Object& root) { make_panel(root, "Canvas", RectTransform::stretch()); });
    };
    app = std::make_unique<AppHarness>(o);
}

void SchermoPrincipale::TearDown() {
    // Taken down in reverse order of SetUp, so the screen is gone before the session and the table
    // folder are.
    app.reset();
    sessione.reset();
    GestoreInterfaccia::cartellaTabelle = TableAssets::DefaultFolder();
    GestoreInterfaccia::idStudenteSelezionato.clear();
    std::filesystem::remove_all(cartella);
}

void SchermoPrincipale::Apri(const std::vector<Studente>& studenti, bool dopoLogin) {
    // Both values are stored before the scene opens, so the screen finds them from its first
    // frame.
    sessione->ScriviTesto("listaStudenti", ListaStudentiToStored(studenti));
    sessione->ScriviIntero("Loading", dopoLogin ? 1 : 0);
    app->open("Interfaccia");
    app->frames(2);
    // After a login the splash covers the screen until its clip ends.
    if (dopoLogin)
        app->advance(1.3);
}

GestoreInterfaccia& SchermoPrincipale::Gestore() {
    Object* o = app->engine().find("GestoreInterfaccia");
    EXPECT_NE(o, nullptr);
    return *o->get<GestoreInterfaccia>();
}

std::vector<std::string> SchermoPrincipale::OrdineGriglia() {
    std::vector<std::string> out;
    // Trova reports a missing grid without stopping the test, so the loop checks for null and the
    // result is then empty.
    Object* grid = Trova("contentStudenti");
    // The grid switches off the tiles it keeps for later rows.
    for (std::size_t i = 0; grid && i < grid->child_count(); ++i)
        if (grid->child(i)->active_self())
            out.push_back(grid->child(i)->name());
    return out;
}

Object* SchermoPrincipale::Trova(const std::string& name) {
    Object* o = app->engine().scene_root().find_descendant(name);
    EXPECT_NE(o, nullptr) << name;
    return o;
}

} // namespace nubio::prova
