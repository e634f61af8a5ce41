// The set-up panels and popups drawn with the real fonts at 1920 x 1080 and in a small window: no visible
// text runs out of its box. With NUBIO_SCREENSHOT_DIR set each state is written there as a PNG to be
// looked at.
#include "parole_fixture.h"

#include "shell/platform/fake_http_client.h"

namespace nubio::testing {
namespace {

// Walks the word set-up panels and their popups through a fixed series of taps and has the screen
// checked at each state, once for each pair of scene and window size. The fixture opens the scene,
// taps and typed text move it on, and Controlla passes the harness and a state name to the shared
// check. The steps of a test act on the same open scene, so each one relies on the state left by
// those before it.
struct Finestra {
    const char* nome;
    Vec2 schermo;
};

class SchermateParole : public ParoleTest,
                        public ::testing::WithParamInterface<std::tuple<const char*, Finestra>> {
  protected:
    // The name joins scene, window and state, as in "Tachistoscopio_1920_liste". Both tests share
    // the first two parts, so a state name must not be used twice, not even across tests.
    void Controlla(const std::string& stato) {
        const auto [scena, finestra] = GetParam();
        ControllaSchermata(*h_, std::string(scena) + "_" + finestra.nome + "_" + stato);
    }
};

TEST_P(SchermateParole, PannelliEPopup) {
    const auto [scena, finestra] = GetParam();
    TabelleSpedite();
    Apri(scena, true, true, finestra.schermo);
    // Run after a filter change that starts list work: FineLavoro comes first, so the time then
    // advanced shows the finished result and not a panel still waiting for it.
    auto fine = [this] {
        FineLavoro();
        h_->advance(0.2);
    };
    auto chiudi = [this](const std::string& percorso) { Tocca(percorso, 0.2); };
    h_->advance(0.2);
    Controlla("liste");
    Tocca("creaNuovaLista", 0.2);
    Controlla("filtri_parole");

    // Words of three syllables, their structure choosers, the per-syllable popup and the information.
    Tocca("campoStrutturaOrtografica/Informazioni/buttonInfo", 0.2);
    Controlla("popup_info_strutture");
    chiudi("PopUp/Intestazione/Chiudi");
    Tocca("PiùDa");
    Tocca("PiùDa");
    Tocca("campoStrutturaOrtografica/1ª sillaba/Scegli", 0.2);
    Controlla("popup_prima_sillaba");
    // A structure is picked for both syllables so that the last check of this group sees the
    // choosers filled in, not just in their initial state.
    Tocca("PopUpNSillaba/Strutture/Gruppo1/CV", 0.2);
    Tocca("campoStrutturaOrtografica/2ª sillaba/Scegli", 0.2);
    Controlla("popup_seconda_sillaba");
    Tocca("PopUpNSillaba/Strutture/Gruppo1/CV", 0.2);
    Controlla("filtri_parole_strutture");

    // Entries are chosen by position: 1 leads to the pairs, 2 to the syllables and 3 to the
    // non-words. Reordering the choice would send these steps to the wrong panel.
    Scegli("contenutoDellaLista", 1);
    fine();
    Controlla("filtri_coppie");
    Tocca("letteraDoppie", 0.2);
    Controlla("popup_doppie");
    Tocca("PopUpStrutturaSillabicaDoppie/Lettere/L", 0.2);
    fine();
    // The phoneme fields typed into below belong to this second entry, so it has to be chosen
    // first. Each phoneme gets its own wait, so the work for "p" is over before "b" is typed.
    Scegli("campoDoppieFonemi", 1);
    fine();
    h_->type("primoFonema", "p");
    fine();
    h_->type("secondoFonema", "b");
    fine();
    Controlla("filtri_coppie_fonemi");
    Tocca("fonemi/infoFonemi", 0.2);
    Controlla("popup_fonemi");
    chiudi("PopUp/Intestazione/Chiudi");

    Scegli("contenutoDellaLista", 2);
    Controlla("filtri_sillabe");
    Tocca("strutturaOrtograficaSillaba/Struttura della sillaba/Scegli", 0.2);
    Controlla("popup_sillaba");
    chiudi("PopUpSillaba/Chiudi");

    Scegli("contenutoDellaLista", 3);
    fine();
    Controlla("filtri_nonparole");
    Tocca("strutturaOrtograficaNonParole/1ª sillaba/Scegli", 0.2);
    Controlla("popup_nonparole");
    chiudi("PopUpNonParole/Chiudi");
    Tocca("ButtonAvanti", 0.2);
    // Both outcomes of Avanti are accepted. Without a popup this state is skipped; with one, it is
    // closed so that nothing covers the gesture button tapped next.
    if (Attivo("PopUp")) {
        Controlla("popup_lista_vuota");
        chiudi("PopUp/Intestazione/Chiudi");
    }
    Tocca("buttonInfoGesture", 0.2);
    Controlla("popup_gesture");
}

// One answer body, split into adjacent literals that the compiler joins. The last list has an
// overlong name to exercise shortening, and the first has thirteen words to fill the preview.
constexpr const char* kListeDelloStudente =
    R"({"data":[{"id":1,"nome":"Animali della fattoria","contenuto":"Parole",)"
    R"("elenco":"mucca cavallo maiale pecora gallina capra asino oca coniglio tacchino anatra cane gatto"},)"
    R"({"id":2,"nome":"Doppie con la L","contenuto":"Coppie minime","elenco":"pala palla molo mollo"},)"
    R"({"id":3,"nome":"Sillabe CV","contenuto":"Sillabe","elenco":"ca pa ma"},)"
    R"({"id":4,"nome":"Una lista dal nome davvero molto lungo per vedere come si accorcia","contenuto":"Parole",)"
    R"("elenco":"sole"}]})";

// The saved-lists panel: none, some, one selected, the delete confirmation, the save popup and its answer.
TEST_P(SchermateParole, ListeSalvate) {
    const auto [scena, finestra] = GetParam();
    TabelleSpedite();
    // Token, canned answer and selected student go in through the set-up callback, not after Apri
    // returns, so that they are in place for the scene's download. The extra frames let the answer
    // reach the panel.
    auto apri = [&](const char* risposta) {
        Apri(scena, true, true, finestra.schermo, [&](ShellHarness& h) {
            h.set_setting_text("token", "tok");
            h.http().on(HttpMethod::Get, "/rua-mobile/liste/", HttpResponse::answer(200, risposta));
            GestoreInterfaccia::idStudenteSelezionato = "17";
        });
        h_->frames(3);
    };
    apri(R"({"data":[]})");
    Controlla("liste_nessuna_lista");

    apri(kListeDelloStudente);
    h_->advance(0.2);
    Controlla("liste_liste");
    // The list container has a different path on each screen, so it is read from the running
    // scene's variants.
    Tocca(std::string(Gestore()->varianti.contenitoreListe) + "/1");
    h_->advance(0.5);
    Controlla("liste_selezionata");
    Tocca("buttonEliminaLista", 0.5);
    Controlla("liste_conferma_eliminazione");
    // Cancelling keeps the list and means that no answer to a delete request has to be prepared.
    Tocca("PopUpEliminaLista/Annulla", 0.5);

    // The answer must be registered before Conferma sends the save. Its id, 5, is not among the
    // four lists already loaded.
    h_->http().on(HttpMethod::Post, "/lista", HttpResponse::answer(201, R"({"Lista":{"id":5}})"));
    Tocca("creaNuovaLista", 0.2);
    Controlla("liste_filtri_con_salva");
    Tocca("ButtonSalva", 0.5);
    Controlla("liste_popup_salva");
    h_->type("PopUpSalvaLista/nomeLista", "Parole di oggi");
    Controlla("liste_popup_salva_nome");
    Tocca("PopUpSalvaLista/Conferma", 0.5);
    Controlla("liste_salvata");
}

INSTANTIATE_TEST_SUITE_P(Schermi, SchermateParole,
                         ::testing::Combine(::testing::Values("Tachistoscopio", "Dorurir"),
                                            ::testing::Values(Finestra{"1920", {1920, 1080}},
                                                              Finestra{"800", {800, 600}})),
                         [](const auto& info) {
                             // Gives suffixes such as "Dorurir_800". GoogleTest wants them unique
                             // and made of letters, digits and underscores, which is why the
                             // windows have such short names.
                             return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).nome;
                         });

} // namespace
} // namespace nubio::testing
