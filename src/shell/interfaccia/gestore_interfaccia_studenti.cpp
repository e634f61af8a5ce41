// The student registry of the main screen: the student form with its birth-date input, the create and change
// requests, and the deletes (of the student alone, or with the class it would leave with one member).

#include "shell/interfaccia/gestore_interfaccia.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/virtual_grid.h"
#include "shell/interfaccia/interfaccia_servizi.h"
#include "shell/interfaccia/interfaccia_ui.h"
#include "shell/interfaccia/registro_servizi.h"
#include "shell/interfaccia/regole_registro.h"
#include "shell/platform/log.h"
#include "shell/sessione/passo_richiesta.h"
#include "shell/sessione/sessione.h"

#include <algorithm>
#include <chrono>

namespace nubio {

using namespace registro;

namespace {

// Creates, changes and deletes students, sending the request to the server first and touching the
// local lists only after it succeeds. When idStudenteSelezionato is empty the form's confirmation
// creates a student, otherwise it changes that one; the deletes act on it too. A success updates
// the lists, stores them again and brings the grids into step. The long operations are coroutines,
// so they copy ids before waiting and look records up again afterwards. Oggi gives the date that
// birth dates are read against, from the dataOdierna hook if set, otherwise from the system clock.
Date Oggi() {
    if (GestoreInterfaccia::dataOdierna) {
        return GestoreInterfaccia::dataOdierna();
    }
    return local_date(std::chrono::system_clock::now());
}

} // namespace

void GestoreInterfaccia::MemorizzaStudenti() {
    servizi::ScriviTesto("listaStudenti", ListaStudentiToStored(listaStudenti));
}

void GestoreInterfaccia::MemorizzaClassi() {
    servizi::ScriviTesto("listaClassi", ListaClassiToStored(listaClassi));
}

void GestoreInterfaccia::NuovoStudenteButtonClick() {
    TrovaRiferimentiRegistro();
    ui::ScriviCampo(campoNome, "");
    ui::ScriviCampo(campoCognome, "");
    ui::ScriviCampo(campoDataDiNascita, "");
    ui::ScegliIndice(campoSesso, 0);
    // The selection must be dropped before the form is confirmed, since
    // ConfermaCreaModificaStudente takes a non-empty idStudenteSelezionato as a change to that
    // student.
    DeselezionaStudente();
    ui::ScriviTesto(titoloScenaCreaModificaStudente, "Nuovo studente");
    start_sequence(ApriScenaCreaModificaProfiloStudente(), "ApriScenaCreaModificaProfiloStudente");
}

Task GestoreInterfaccia::ApriScenaCreaModificaProfiloStudente() {
    TrovaRiferimentiRegistro();
    ui::Suona(bottoni);
    co_await wait_seconds(ui::kAttesaBreve);
    ui::Mostra(scenaStudenti, false);
    ui::Mostra(ordinaButton, false);
    ui::Mostra(indietroButton, true);
    ui::Mostra(scenaCreaModificaStudente, true);
}

void GestoreInterfaccia::GestisciInserimentoDataDiNascita(const std::string& testo) {
    InputField* campo = campoDataDiNascita ? campoDataDiNascita->get<InputField>() : nullptr;
    EsitoDataDiNascita esito = FormattaDataDiNascita(testo, prevLength);
    if (esito.cambiato && campo) {
        // Written without notification, so this handler does not run again for its own edit.
        campo->set_text_without_notify(esito.testo);
        campo->handle_key(Key::End);
    }
    // The length is read from the field after the rewrite, so the next call compares against what
    // the field really holds; without a field the formatter's own count is kept.
    prevLength = campo ? LunghezzaCaratteri(campo->text()) : esito.prevLength;
}

// Checks the fields, the network and the date before it builds the request. A failing check leaves
// the coroutine before any list is touched, and the form is not closed, so the user can correct it
// and confirm again.
Task GestoreInterfaccia::ConfermaCreaModificaStudente() {
    TrovaRiferimentiRegistro();
    co_await wait_seconds(ui::kAttesaBreve);
    const std::string nome = ui::TestoCampo(campoNome);
    const std::string cognome = ui::TestoCampo(campoCognome);
    const int sesso = ui::IndiceScelta(campoSesso);
    const std::string data = ui::TestoCampo(campoDataDiNascita);
    if (auto errore = VerificaCampiStudente(nome, cognome, sesso, data)) {
        MostraToast(*errore);
        co_return;
    }
    EsitoRichiesta esito = EsitoRichiesta::Fallimento;
    co_await PassoRegistro().VerificaRete(&esito);
    if (esito != EsitoRichiesta::Successo) {
        co_return;
    }
    // The parsed date goes into the request, while the record keeps the text as typed; the
    // unchanged-fields test further down therefore compares text with text.
    auto nascita = LeggiDataDiNascita(data, Oggi());
    if (!nascita) {
        MostraToast(kDataNonValida);
        co_return;
    }
    const std::string corpo = CorpoStudente(nome, cognome, sesso, *nascita);

    if (idStudenteSelezionato.empty()) {
        HttpResponse risposta;
        co_await PassoRegistro().Invia(Sessione::RichiestaAutenticata(HttpMethod::Post, "/rua/user", corpo),
                                       kRegistrazioneStudenteFallita, &risposta, &esito);
        if (esito != EsitoRichiesta::Successo) {
            servizi::Diagnostica("student create failed: " + loggable_body(risposta.body));
            co_return;
        }
        // A successful reply without an id is handled as a failure: the id identifies the student
        // in the lists and in later change and delete requests, so a record without one could not
        // be addressed.
        const std::string nuovoId = IdCreato(risposta.body, "id", "user").value_or("");
        if (nuovoId.empty()) {
            servizi::Diagnostica("student create failed: " + loggable_body(risposta.body));
            PassoRegistro().Rifiuta(kRegistrazioneStudenteFallita);
            co_return;
        }
        Studente nuovo;
        nuovo.Id = nuovoId;
        nuovo.Nome = nome;
        nuovo.Cognome = cognome;
        nuovo.Sesso = sesso;
        nuovo.Data_n = data;
        listaStudenti.push_back(nuovo);
        MemorizzaStudenti();
        // The new tile comes last, and into view.
        ordineStudenti.push_back(nuovo.Id);
        // The cells are counted from ordineStudenti, so the id has to be appended before this
        // call.
        ui::ContaCelle(GrigliaStudenti(), ordineStudenti);
        MostraTileStudente(nuovo.Id);
        ui::Mostra(scenaStudenti, true);
        start_sequence(AdattaCelleGriglia(contentStudenti, true, 0));
        PassoRegistro().Fine();
        IndietroButtonClick();
        co_return;
    }

    // Copied because the selection can change while the request is awaited; the reply must still
    // be applied to the student it was sent for.
    const std::string id = idStudenteSelezionato;
    Studente* record = StudenteConId(id);
    if (!record) {
        MostraToast(kModificaStudenteFallita);
        co_return;
    }
    if (record->Nome == nome && record->Cognome == cognome && record->Sesso == sesso &&
        record->Data_n == data) {
        MostraToast(kNessunCampoCambiato);
        co_return;
    }
    HttpResponse risposta;
    co_await PassoRegistro().Invia(
        Sessione::RichiestaAutenticata(HttpMethod::Patch, PercorsoStudente(id), corpo),
        kModificaStudenteFallita, &risposta, &esito);
    if (esito != EsitoRichiesta::Successo) {
        servizi::Diagnostica("student change failed: " + loggable_body(risposta.body));
        co_return;
    }
    // The list may have changed while the request ran: look the record up again.
    record = StudenteConId(id);
    // If the student has gone in the meantime, the local update is skipped but the form still
    // closes, because the server accepted the change.
    if (record) {
        record->Nome = nome;
        record->Cognome = cognome;
        record->Sesso = sesso;
        record->Data_n = data;
        MemorizzaStudenti();
        // The tile (if its row is kept) shows the record again; its tap reads the record when it comes.
        if (VirtualGrid* griglia = GrigliaStudenti()) {
            griglia->refresh_items();
        }
    }
    DeselezionaStudente();
    PassoRegistro().Fine();
    IndietroButtonClick();
}

void GestoreInterfaccia::GestioneEliminazioneStudente() {
    TrovaRiferimentiRegistro();
    // An index means a class must go along with the student. Its id is passed on instead of the
    // index, since the sequence waits and a position can shift when listaClassi changes.
    if (auto indice = ClasseDaEliminareConStudente(listaClassi, idStudenteSelezionato)) {
        start_sequence(ApriPopupEliminaStudenteEClasse(listaClassi[*indice].Id), "ApriPopupElimina");
    } else {
        start_sequence(ApriPopupEliminaStudente(), "ApriPopupElimina");
    }
}

Task GestoreInterfaccia::ApriPopupEliminaStudente() {
    ui::Mostra(popUpStudenteSelezionato, false);
    ui::ScriviTesto(ui::Figlio(popUpEliminazioneRimozione, 0), kMessaggioEliminaStudente);
    if (Button* conferma = ui::Pulsante(ui::Figlio(popUpEliminazioneRimozione, 2))) {
        // Both delete popups use this same button, so the handler from an earlier opening is
        // removed first; otherwise one tap would start both deletions.
        conferma->on_click.remove_all();
        conferma->on_click.add([this] { AvviaConferma(EliminaStudente(), "EliminaStudente"); });
    }
    co_await wait_seconds(ui::kAttesaBreve);
    AttivaScurisci(true);
    ui::Mostra(popUpEliminazioneRimozione, true);
}

Task GestoreInterfaccia::ApriPopupEliminaStudenteEClasse(std::string idClasse) {
    ui::Mostra(popUpStudenteSelezionato, false);
    std::string classe;
    for (const Classe& c : listaClassi) {
        if (c.Id == idClasse) {
            // Anno "3" and Sezione "B" give the label "3B"; an id that is not found leaves it
            // empty. The label is escaped below because the message is rich text, where markup
            // characters in it would be read as tags.
            classe = c.Anno + c.Sezione;
            break;
        }
    }
    ui::ScriviTesto(ui::Figlio(popUpEliminazioneRimozione, 0),
                    std::string(kMessaggioEliminaStudente) +
                        "\nVerrà eliminata anche la classe: " + escape_rich_text(classe));
    if (Button* conferma = ui::Pulsante(ui::Figlio(popUpEliminazioneRimozione, 2))) {
        conferma->on_click.remove_all();
        conferma->on_click.add(
            [this, idClasse] { AvviaConferma(EliminaStudenteClasse(idClasse), "EliminaStudente"); });
    }
    co_await wait_seconds(ui::kAttesaBreve);
    AttivaScurisci(true);
    ui::Mostra(popUpEliminazioneRimozione, true);
}

// Removes a deleted student from the list, the stored list and the grid, and clears the selection.
void GestoreInterfaccia::TogliStudenteEliminato(const std::string& id) {
    std::erase_if(listaStudenti, [&](const Studente& s) { return s.Id == id; });
    MemorizzaStudenti();
    EvidenziaStudente(id, false);
    std::erase(ordineStudenti, id);
    // The id has to leave ordineStudenti first, or the grid would keep a cell for a student no
    // longer in listaStudenti.
    ui::ContaCelle(GrigliaStudenti(), ordineStudenti);
    // Callers must pass their own copy of the id: a reference to idStudenteSelezionato would turn
    // empty here.
    idStudenteSelezionato.clear();
}

// The class loses the deleted student's id; its tile's member line follows, and "listaClassi" is stored.
void GestoreInterfaccia::TogliStudenteDaClasse(const std::string& id) {
    // Taken before the removal, which edits listaClassi in place, so the log line can show the
    // earlier state.
    const std::string primaDellaModifica = ListaClassiToStored(listaClassi);
    auto indice = TogliStudenteDallaClasse(listaClassi, id);
    std::string riga = "student " + id + " deleted; classes before: " + primaDellaModifica;
    if (indice) {
        const Classe& classe = listaClassi[*indice];
        riga += "; class " + classe.Id;
        // Its tile's member line follows (if its row is kept).
        if (VirtualGrid* griglia = GrigliaClassi()) {
            griglia->refresh_items();
        }
    }
    MemorizzaClassi();
    servizi::Diagnostica(riga);
}

Task GestoreInterfaccia::EliminaStudente() {
    // A local copy is needed, since TogliStudenteEliminato clears the selection and
    // TogliStudenteDaClasse still needs the id after it.
    const std::string id = idStudenteSelezionato;
    EsitoRichiesta esito = EsitoRichiesta::Fallimento;
    HttpResponse risposta;
    co_await PassoRegistro().Esegui(Sessione::RichiestaAutenticata(HttpMethod::Delete, PercorsoStudente(id)),
                                    kEliminazioneStudenteFallita, &risposta, &esito);
    if (esito != EsitoRichiesta::Successo) {
        // An unreachable server or a step already in progress is left out of the log, while other
        // failures are recorded with their reply.
        if (esito != EsitoRichiesta::Irraggiungibile && esito != EsitoRichiesta::GiaInCorso) {
            servizi::Diagnostica("student delete failed: " + loggable_body(risposta.body));
        }
        co_return;
    }
    TogliStudenteEliminato(id);
    TogliStudenteDaClasse(id);
    co_await wait_seconds(0.2);
    start_sequence(AdattaCelleGriglia(contentStudenti, false, -1));
    start_sequence(WaitChiudi(), "WaitChiudi");
    PassoRegistro().Fine();
}

// Sends two deletes in a row, the student's and then the class's. The first must succeed for the
// second to be sent, and nothing undoes the first if the second fails. idClasse is taken by value
// because it is used after several waits, when the caller's string may be gone.
Task GestoreInterfaccia::EliminaStudenteClasse(std::string idClasse) {
    const std::string id = idStudenteSelezionato;
    EsitoRichiesta esito = EsitoRichiesta::Fallimento;
    HttpResponse risposta;
    co_await PassoRegistro().Esegui(Sessione::RichiestaAutenticata(HttpMethod::Delete, PercorsoStudente(id)),
                                    kEliminazioneStudenteFallita, &risposta, &esito);
    if (esito != EsitoRichiesta::Successo) {
        if (esito != EsitoRichiesta::Irraggiungibile && esito != EsitoRichiesta::GiaInCorso) {
            servizi::Diagnostica("student delete failed: " + loggable_body(risposta.body));
        }
        co_return;
    }
    TogliStudenteEliminato(id);
    // The student is gone whatever happens to the class: its id leaves the class now, so a failed class
    // delete cannot leave a member that no longer exists.
    TogliStudenteDaClasse(id);

    // The class goes in a second request while the indicator stays shown; its failure is told by a toast
    // of its own, and the student's delete stands.
    HttpResponse rispostaClasse;
    HttpRequest richiestaClasse = Sessione::RichiestaAutenticata(
        HttpMethod::Delete, PercorsoEliminaClasse(servizi::Testo("idUtente"), idClasse));
    // Sent through Sessione directly, so the outcome has to be worked out from the reply here
    // instead of being filled in by PassoRegistro.
    co_await Sessione::Invia(std::move(richiestaClasse), &rispostaClasse);
    const EsitoRichiesta esitoClasse = PassoRichiesta::EsitoDi(rispostaClasse);
    if (esitoClasse == EsitoRichiesta::Successo) {
        std::erase_if(listaClassi, [&](const Classe& c) { return c.Id == idClasse; });
        // The remaining members would otherwise keep the id of a class that no longer exists, so
        // both lists are stored again, although listaStudenti was already stored once above.
        ScollegaStudenti(listaStudenti, idClasse);
        MemorizzaClassi();
        MemorizzaStudenti();
        EvidenziaClasse(idClasse, false);
        std::erase(classiMostrate, idClasse);
        ui::ContaCelle(GrigliaClassi(), classiMostrate);
        if (idClasseSelezionata == idClasse) {
            idClasseSelezionata.clear();
        }
    } else {
        servizi::Diagnostica("class delete after the student's failed: " +
                             loggable_body(rispostaClasse.body));
        // An expired session ends here: the closing steps below are skipped, and the class stays
        // in listaClassi without the student. Other failures show a toast and go on to the same
        // closing steps as a success.
        if (esitoClasse == EsitoRichiesta::SessioneScaduta) {
            PassoRegistro().Rifiuta(kSessioneScaduta);
            co_return;
        }
        MostraToast(kEliminazioneClasseFallita);
    }
    co_await wait_seconds(0.2);
    start_sequence(AdattaCelleGriglia(contentStudenti, false, -1));
    start_sequence(AdattaCelleGriglia(contentClassi, false, -1));
    PassoRegistro().Fine();
    start_sequence(WaitChiudi(), "WaitChiudi");
}

} // namespace nubio
