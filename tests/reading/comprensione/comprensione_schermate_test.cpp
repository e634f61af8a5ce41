// "Comprensione" drawn with the real fonts in every state a teacher or a child meets, at 1920 x 1080 and in
// a small window: no visible text runs out of its box. With NUBIO_SCREENSHOT_DIR set, each state is also
// written there as comprensione_<size>_<state>.png to be looked at.
#include "comprensione_fixture.h"

#include "engine/ui/input_field.h"

#include <cstdlib>

namespace nubio::testing {
namespace {

// The parameter is the window size. Each test of the suite runs once per size, and Misura puts
// that size into the name of every check.
class ComprensioneSchermate : public ComprensioneTest, public ::testing::WithParamInterface<Vec2> {
  protected:
    // The state ends up in the screenshot's name, so each call in a run needs a different one; a
    // repeated name would point to the same picture.
    void Controlla(const std::string& stato) {
        ControllaSchermata(h(), "comprensione_" + Misura(GetParam()) + "_" + stato);
    }
};

// One continuous walk through the screen: each state is reached from the one before, so a step
// that is moved or dropped changes what the later checks look at.
TEST_P(ComprensioneSchermate, OgniStatoSenzaTestiFuoriMisura) {
    TabellaVera();
    ArchivioBrani::SalvaComprensione({B("Il mio brano sul mare", "Il mare è blu e le onde sono alte.", 5)});
    Apri(true, GetParam());
    Controlla("elenco");
    ScegliVoce(0);
    Controlla("anteprima");
    // The teacher's passages follow those of the table, so the last entry is the one saved above,
    // however long the real table is.
    ScegliVoce(static_cast<int>(Voci().size()) - 1);
    Controlla("anteprima_personale");
    ScegliVoce(1);
    // The run has to go on with a table passage. The null test keeps name() from being called with
    // nothing selected; the assertion then fails on the empty string and stops the walk.
    ASSERT_EQ(G()->elenco.elementoBranoSelezionato ? G()->elenco.elementoBranoSelezionato->name() : "",
              "Default");
    h().tap("buttonUsaQuestoBrano");
    h().advance(0.1);
    Controlla("impostazioni");
    Imposta("DropdownGrafia", 1);
    Imposta("DropdownDimensione", 2);
    Imposta("DropdownColoreTesto", 1);
    Imposta("DropdownColoreSfondo", 5);
    Controlla("impostazioni_scelte");
    Imposta("DropdownModalitàDiPresentazione", 1);
    Controlla("impostazioni_solo_ascolto");
    // The three presentations are visited in the order 2, 1, 0, going back to the settings each
    // time. The other choices are kept there, so only what changes is set again.
    Imposta("DropdownModalitàDiPresentazione", 2);
    AlBrano();
    Controlla("brano_letto_e_ascoltato");
    h().tap("indietroButton");
    h().advance(0.1);
    Imposta("DropdownModalitàDiPresentazione", 1);
    AlBrano();
    Controlla("brano_solo_ascolto");
    h().tap("indietroButton");
    h().advance(0.1);
    // Everything returns to index 0 so that "brano" shows the passage with the default look, after
    // two states with the chosen one.
    Imposta("DropdownModalitàDiPresentazione", 0);
    Imposta("DropdownColoreTesto", 0);
    Imposta("DropdownColoreSfondo", 0);
    Imposta("DropdownGrafia", 0);
    Imposta("DropdownDimensione", 0);
    AlBrano();
    Controlla("brano");
    AlleDomande();
    Controlla("domanda");
    RispondiSbagliato();
    Controlla("domanda_sbagliata");
    Avanti();
    RispondiGiusto();
    Controlla("domanda_giusta");
    // Questions 3 to 5. The loop ends with the fifth answered but not left, so "ultima_domanda" is
    // taken before the next press opens the results.
    for (int i = 0; i < 3; ++i) {
        Avanti();
        RispondiGiusto();
    }
    Controlla("ultima_domanda");
    Avanti();
    h().advance(0.5);
    Controlla("risultati");
    h().tap("PopUp/Intestazione/Chiudi");
    h().advance(0.5);

    h().tap("nuovoBranoButton");
    h().advance(0.5);
    h().type("campoTitoloNuovoBrano", "La gita al lago");
    Controlla("titolo_nuovo_brano");
    h().tap("confermaNuovoBrano");
    h().advance(0.5);
    std::string testo;
    // Twelve copies of the sentence make a passage long enough to put the text field under strain.
    for (int i = 0; i < 12; ++i)
        testo += "Domenica siamo andati al lago con la classe e abbiamo visto le anatre. ";
    h().set_field("testoNuovoBrano", testo);
    Controlla("nuovo_brano");
    h().tap("aggiungiDomandeButton");
    h().advance(0.1);
    Controlla("domande_vuote");
    for (int i = 1; i <= 3; ++i) {
        h().tap("nuovaDomandaButton");
        h().advance(0.1);
        h().set_field("campoTestoDomanda",
                      "Che cosa abbiamo visto al lago, domanda " + std::to_string(i) + "?");
        h().set_field("campoRispostaCorretta", "Le anatre");
        h().set_field("campoAlternativa1", "I cigni");
        h().set_field("campoAlternativa2", "I pesci rossi");
        h().set_field("campoAlternativa3", "Le rane");
        // The form is checked only the third time, when it is full and about to be confirmed;
        // confirming it closes the form.
        if (i == 3)
            Controlla("modulo_domanda");
        h().tap("confermaCreaModificaDomandaButton");
        h().advance(0.1);
    }
    Controlla("domande");
    // The slot is tapped through the id held in the list of questions to add. Index 1 is the
    // second of the three.
    h().tap(G()->listaDomandeDaAggiungere[1].id);
    h().frames(2);
    Controlla("domanda_selezionata");
    h().tap("eliminaDomandaDaAggiungereButton");
    h().advance(0.3);
    Controlla("conferma_elimina_domanda");
    // Answering no keeps the question, so three are still there when the passage is saved. That is
    // below the five required, which brings up the last state.
    h().tap("PopUpAnnullaConferma/No");
    h().advance(0.3);
    h().tap("salvaNuovoBranoButton");
    h().advance(0.3);
    Controlla("almeno_cinque");
}

// The window sizes and their readable names come from the shared reading fixtures, so this suite
// covers whatever sizes are listed there.
INSTANTIATE_TEST_SUITE_P(Finestre, ComprensioneSchermate, FinestreLettura(), NomeFinestraLettura);

} // namespace
} // namespace nubio::testing
