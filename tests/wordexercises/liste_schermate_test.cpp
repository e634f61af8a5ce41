// The saved-lists panel drawn with the real fonts at 1920 x 1080 and in a small window, in every state a
// teacher meets: no visible text runs out of its box. With NUBIO_SCREENSHOT_DIR set each state is written
// there as a PNG to be looked at.
#include "liste_fixture.h"

#include <cstdlib>
#include <filesystem>

namespace nubio::testing {
namespace {

// Walks the saved-lists panel through the states a teacher sees, from no lists to a completed
// save, for each pairing of word screen and window size. After each step a shared check looks for
// text that runs out of its box and, if a folder is set in the environment, writes a picture of
// that state. The steps build on one another, so their order matters: a row has to be selected
// before the delete popup can be opened.
struct Finestra {
    const char* nome;
    Vec2 schermo;
};

// The data stretches the layout: thirteen words make a long preview for list 1, and list 4 has a
// name too long for a row.
constexpr const char* kListeDelloStudente =
    R"({"data":[{"id":1,"nome":"Animali della fattoria","contenuto":"Parole",)"
    R"("elenco":"mucca cavallo maiale pecora gallina capra asino oca coniglio tacchino anatra cane gatto"},)"
    R"({"id":2,"nome":"Doppie con la L","contenuto":"Coppie minime","elenco":"pala palla molo mollo"},)"
    R"({"id":3,"nome":"Sillabe CV","contenuto":"Sillabe","elenco":"ca pa ma"},)"
    R"({"id":4,"nome":"Una lista dal nome davvero molto lungo per vedere come si accorcia","contenuto":"Parole",)"
    R"("elenco":"sole"}]})";

class SchermateListe : public ListeTest,
                       public ::testing::WithParamInterface<std::tuple<const char*, Finestra>> {
  protected:
    // Failures are added without stopping, so one run reports every overflowing text and still
    // writes the picture.
    void Controlla(const std::string& stato) {
        h_->frames(3);
        for (const std::string& f : TestiFuoriMisura(h_->engine().scene_root()))
            ADD_FAILURE() << stato << ": text runs out of its box: " << f;
        if (const char* dir = std::getenv("NUBIO_SCREENSHOT_DIR")) {
            const auto [scena, finestra] = GetParam();
            // Scene, window and state all go into the name, for example
            // "liste_Dorurir_800_popup_salva.png", so the combinations don't overwrite each other.
            const std::string png = (std::filesystem::path(dir) / ("liste_" + std::string(scena) + "_" +
                                                                   finestra.nome + "_" + stato + ".png"))
                                        .string();
            auto st = h_->screenshot(png);
            EXPECT_TRUE(st) << png << ": " << (st ? "" : st.error());
        }
    }
};

TEST_P(SchermateListe, StatiDelPannello) {
    const auto [scena, finestra] = GetParam();
    TabelleSpedite();
    ApriConListe(scena, HttpResponse::answer(200, R"({"data":[]})"), true, finestra.schermo);
    Controlla("nessuna_lista");

    ApriConListe(scena, HttpResponse::answer(200, kListeDelloStudente), true, finestra.schermo);
    h_->advance(0.2);
    Controlla("liste");
    TocaRiga("1");
    h_->advance(0.5);
    Controlla("selezionata");
    Tocca("buttonEliminaLista", 0.5);
    Controlla("conferma_eliminazione");
    Tocca("PopUpEliminaLista/Annulla", 0.5);

    // The save route is scripted before the confirmation further down, which otherwise could not
    // reach the "salvata" state.
    h_->http().on(HttpMethod::Post, "/lista", HttpResponse::answer(201, R"({"Lista":{"id":5}})"));
    Tocca("creaNuovaLista", 0.2);
    Controlla("filtri_con_salva");
    Tocca("ButtonSalva", 0.5);
    Controlla("popup_salva");
    h_->type("PopUpSalvaLista/nomeLista", "Parole di oggi");
    Controlla("popup_salva_nome");
    Tocca("PopUpSalvaLista/Conferma", 0.5);
    Controlla("salvata");
}

INSTANTIATE_TEST_SUITE_P(Schermi, SchermateListe,
                         ::testing::Combine(::testing::Values("Tachistoscopio", "Dorurir"),
                                            ::testing::Values(Finestra{"1920", {1920, 1080}},
                                                              Finestra{"800", {800, 600}})),
                         [](const auto& info) {
                             // Gives names such as "Dorurir_800". Test names have to be unique and
                             // may hold only letters, digits and underscores, which is why the
                             // window has a short name of its own.
                             return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).nome;
                         });

} // namespace
} // namespace nubio::testing
