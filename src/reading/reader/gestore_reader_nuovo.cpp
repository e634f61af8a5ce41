// The paced reader's own passages: the title popup, the text typed or read from a file, saving, deleting.

#include "reading/reader/gestore_reader.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/dropdown.h"
#include "reading/archivio_brani.h"
#include "reading/testo_brano.h"
#include "shell/sessione/sessione.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"

namespace nubio {

namespace {

// Takes a new passage from the title popup to the archive, and removes one of the teacher's own.
// The popup opens with empty fields, the next step checks the title and keeps it in titoloNuovo_
// while the writing panel replaces the list, and saving joins that title with the text and
// category. Saving and deleting both write a changed copy of braniPersonali first and adopt it
// only if the write succeeds.
constexpr std::string_view kPerdiProgressi = "Sei sicuro di voler perdere\ntutti i tuoi progressi?";
constexpr std::string_view kEliminaBrano = "Sei sicuro di voler\neliminare questo brano?";

// Title and category are found by position, children 3 and 4 of the popup, so a child inserted
// before them in the layout would break both lookups.
Object* CampoTitolo(Object* popup) {
    return ui::Figlio(popup, 3);
}

Object* CampoCategoria(Object* popup) {
    return ui::Figlio(popup, 4);
}

} // namespace

Task GestoreReader::ApriPopUpNuovoBrano() {
    co_await wait_seconds(ui::kAttesaBreve);
    if (ScurisciSfondo)
        ScurisciSfondo->Attiva(true);
    // ChiudiScenaNuovoBrano leaves the fields as they are, so the last passage's title, category
    // and text are cleared here.
    ui::ScriviCampo(CampoTitolo(PopUpNuovoBrano), "");
    if (Dropdown* d = ui::Scelta(CampoCategoria(PopUpNuovoBrano)))
        d->set_value(0);
    ui::ScriviCampo(testoNuovoBrano, "");
    ui::Mostra(PopUpNuovoBrano, true);
}

Task GestoreReader::ApriScenaNuovoBrano() {
    co_await wait_seconds(ui::kAttesaBreve);
    const std::string titolo = ui::TestoCampo(CampoTitolo(PopUpNuovoBrano));
    // A blank title returns before WaitChiudi is started, so the popup stays open for another try.
    if (testo_brano::Vuoto(titolo)) {
        MostraToast("Compila il campo titolo");
        co_return;
    }
    if (elenco.elementoBranoSelezionato)
        DeselezionaBrano();
    start_sequence(WaitChiudi(), "WaitChiudi");
    titoloNuovo_ = titolo;
    ui::ScriviTestoSemplice(ui::Figlio(ScenaNuovoBrano, 0), titolo);
    ui::Mostra(titoloReader, false);
    ui::Mostra(ScenaBraniPaziente, false);
    ui::Mostra(ScenaNuovoBrano, true);
}

Task GestoreReader::SfogliaButtonClick() {
    co_await CaricaTestoDaFile(testoNuovoBrano);
}

Task GestoreReader::ApriPopupAnnullaConferma() {
    co_await ApriConferma(PopUpAnnullaConferma, std::string(kPerdiProgressi),
                          [this] { ChiudiScenaNuovoBrano(); });
}

void GestoreReader::ChiudiScenaNuovoBrano() {
    ui::Mostra(titoloReader, true);
    ui::Mostra(ScenaNuovoBrano, false);
    ui::Mostra(ScenaBraniPaziente, true);
    start_sequence(WaitChiudi(), "WaitChiudi");
}

Task GestoreReader::SalvaNuovoBrano() {
    co_await wait_seconds(ui::kAttesaBreve);
    const std::string testo = ui::TestoCampo(testoNuovoBrano);
    if (testo_brano::Vuoto(testo)) {
        MostraToast("Inserisci il testo del brano");
        co_return;
    }
    std::vector<BranoReader> tutti = braniPersonali;
    // The category is still read from the popup's dropdown, long after the popup was confirmed;
    // the title was set aside at that moment.
    tutti.push_back(
        {titoloNuovo_, testo_brano::Rifila(testo), ui::TestoScelta(CampoCategoria(PopUpNuovoBrano))});
    // On failure the writing panel and its text stay, so the teacher can press save again.
    if (Outcome esito = ArchivioBrani::SalvaReader(tutti); !esito) {
        Sessione::Diagnostica("Reader: the new passage was not saved: " + esito.message());
        MostraToast("Impossibile salvare il brano, riprova");
        co_return;
    }
    braniPersonali = std::move(tutti);
    CaricaDatabase();
    ChiudiScenaNuovoBrano();
    MostraToast("Brano salvato");
}

Task GestoreReader::ApriPopupEliminaBrano() {
    co_await ApriConferma(PopUpAnnullaConferma, std::string(kEliminaBrano),
                          [this] { EliminaBranoPersonale(); });
}

void GestoreReader::EliminaBranoPersonale() {
    const int i = branoPersonaleSelezionato_;
    // The index is -1 when no own passage is selected; outside the list nothing is erased.
    if (i < 0 || i >= static_cast<int>(braniPersonali.size())) {
        start_sequence(WaitChiudi(), "WaitChiudi");
        return;
    }
    std::vector<BranoReader> rimasti = braniPersonali;
    rimasti.erase(rimasti.begin() + i);
    if (Outcome esito = ArchivioBrani::SalvaReader(rimasti); !esito) {
        Sessione::Diagnostica("Reader: the passage was not deleted: " + esito.message());
        MostraToast("Impossibile eliminare il brano, riprova");
        start_sequence(WaitChiudi(), "WaitChiudi");
        return;
    }
    DeselezionaBrano();
    // With three passages and i = 1, the third moves to position 1, and an index left at 1 would
    // now select it.
    branoPersonaleSelezionato_ = -1;
    braniPersonali = std::move(rimasti);
    CaricaDatabase();
    start_sequence(WaitChiudi(), "WaitChiudi");
}

} // namespace nubio
