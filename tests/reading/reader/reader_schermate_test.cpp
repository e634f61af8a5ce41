// "Reader" drawn with the real fonts in the states a teacher or a child meets, at 1920 x 1080 and in small
// windows: no visible text runs out of its box. With NUBIO_SCREENSHOT_DIR set, each state is also written
// there as reader_<size>_<state>.png to be looked at.
#include "reader_fixture.h"

namespace nubio::testing {
namespace {

class ReaderSchermate : public ReaderTest, public ::testing::WithParamInterface<Vec2> {
  protected:
    void Controlla(const std::string& stato) {
        ControllaSchermata(h(), "reader_" + Misura(GetParam()) + "_" + stato);
    }
};

TEST_P(ReaderSchermate, OgniStatoSenzaTestiFuoriMisura) {
    TabellaVera();
    ArchivioBrani::SalvaReader({{"Il mio brano sul mare", "Il mare è blu e le onde sono alte.", "Natura"}});
    Apri(true, GetParam());
    Controlla("elenco");
    ScegliVoce(2);
    Controlla("anteprima");
    Avanti();
    h().advance(1.3);
    Controlla("impostazioni");
    Imposta("campoUnità", 1);
    Velocità("Più", 3);
    Imposta("campoTrasparenza", 3);
    Imposta("campoModalitàDiVerifica", 1);
    h().advance(1.1);
    Controlla("impostazioni_scelte");
    Avanti();
    h().advance(0.7);
    Controlla("stile");
    Imposta("campoGrafia", 1);
    Imposta("campoDimensione", 2);
    Imposta("campoColoreTesto", 2);
    Imposta("campoColoreSfondo", 5);
    Imposta("campoColoreUnità", 1);
    h().advance(1.3);
    Controlla("stile_scelto");
    Imposta("campoGrafia", 0);
    Imposta("campoDimensione", 0);
    Imposta("campoColoreTesto", 0);
    Imposta("campoColoreSfondo", 0);
    Imposta("campoColoreUnità", 0);
    Avanti();
    Controlla("run");
    h().tap("buttonPlay");
    h().advance(2.2);
    h().tap("bottoneContatoreErrori");
    h().tap("bottoneContatoreErrori");
    Controlla("run_evidenziato");
    h().tap("buttonPausa");
    h().advance(1.5);
    Controlla("run_in_pausa");
    h().tap("ButtonAvanti");
    h().advance(0.2);
    Indietro();
    Indietro();
    h().advance(0.2);
    h().tap("nuovoBranoButton");
    h().advance(0.2);
    h().type("campoTitoloNuovoBrano", "La gita al lago");
    Controlla("titolo_nuovo_brano");
    h().tap("confermaNuovoBrano");
    h().advance(0.2);
    std::string testo;
    for (int i = 0; i < 10; ++i)
        testo += "Domenica siamo andati al lago con la classe e abbiamo visto le anatre. ";
    h().set_field("testoNuovoBrano", testo);
    Controlla("nuovo_brano");
    h().tap("Indietro");
    h().advance(0.2);
    Controlla("conferma_abbandono");
}

INSTANTIATE_TEST_SUITE_P(Finestre, ReaderSchermate, FinestreLettura(), NomeFinestraLettura);

} // namespace
} // namespace nubio::testing
