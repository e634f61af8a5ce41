// The learning-style screen: the load and the results, the questionnaire and its save, the retry popup,
// the teaching material.

#include "teachertools/questionario/gestore_valutazione_stile_apprendimento.h"

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/resources/resource_manager.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "shell/esercizio/pannelli.h"
#include "shell/platform/text.h"
#include "shell/sessione/caricamento.h"
#include "shell/sessione/sessione.h"
#include "shell/sessione/stato_app.h"
#include "shell/sessione/toast.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"
#include "teachertools/ai/ai_proxy_client.h"

#include <vector>

namespace nubio {

using namespace questionario;

namespace {

const Color kNormale = Color::rgb255(18, 53, 91);
const Color kEvidenziata = Color::rgb255(255, 146, 3);

constexpr std::string_view kCaricamentoFallito = "Impossibile caricare il questionario";
constexpr std::string_view kSalvataggioFallito = "Impossibile salvare il questionario";
constexpr std::string_view kScegliAlternativa =
    "Per proseguire è necessario scegliere una tra le alternative proposte";
constexpr std::string_view kCompletaDomande = "Completa tutte le domande prima di salvare";
constexpr std::string_view kInserisciArgomento = "Inserisci l'argomento per generare il materiale didattico";
constexpr std::string_view kInserisciPin = "Inserisci il PIN";
constexpr std::string_view kPerdereProgressi = "Sei sicuro di voler perdere\ntutti i tuoi progressi?";

// True for an empty text as well as for one made of blanks.
bool SoloSpazi(const std::string& testo) {
    return Rifilato(testo).empty();
}

} // namespace

// One entry per question, with -1 for "not answered"; the navigation and the save both rely on
// that mark.
GestoreValutazioneStileApprendimento::GestoreValutazioneStileApprendimento() : listaRisposte(kDomande, -1) {}

// The flag is shared: ConfermaPopUpPin keeps its own pointer to it across the AI request and,
// finding false afterwards, leaves without touching the destroyed component.
GestoreValutazioneStileApprendimento::~GestoreValutazioneStileApprendimento() {
    *vivo_ = false;
}

// Objects are looked up by name below the parent. One that is missing or renamed leaves its
// pointer null, which is why later code tests a pointer before following it.
void GestoreValutazioneStileApprendimento::TrovaOggetti() {
    Object* root = object()->parent();
    auto trova = [root](std::string_view nome) { return root ? root->find_descendant(nome) : nullptr; };
    barraSuperiore = trova("barraSuperiore");
    indietroTopBarButton = trova("indietroTopBarButton");
    scenaValutazione = trova("scenaValutazione");
    titoloValutazione = trova("titoloValutazione");
    testoNessunQuestionario = trova("testoNessunQuestionario");
    contentPercentualiValutazioni = trova("contentPercentualiValutazioni");
    sceltaStudente = trova("sceltaStudente");
    dropdownStudente = trova("dropdownStudente");
    testoPercentualiValutazione = trova("testoPercentualiValutazione");
    svolgiQuestionario = trova("svolgiQuestionario");
    generaMaterialeDidattico = trova("generaMaterialeDidattico");
    scenaQuestionario = trova("scenaQuestionario");
    ScenaMostraDomande = trova("ScenaMostraDomande");
    testoDomanda = trova("testoDomanda");
    // Four entries are pushed even when an object is missing, so alternative[i] is a valid access
    // for i from 0 to 3 and i is also the answer's index in listaRisposte.
    alternative.clear();
    for (int i = 0; i < 4; ++i)
        alternative.push_back(trova("Alternativa" + std::to_string(i)));
    indietroButton = trova("indietroButton");
    avantiDomandaButton = trova("avantiDomandaButton");
    scenaGeneraMaterialeDidattico = trova("scenaGeneraMaterialeDidattico");
    dropdownMateria = trova("dropdownMateria");
    dropdownDifficolta = trova("dropdownDifficolta");
    inputfieldArgomento = trova("inputfieldArgomento");
    generaButton = trova("generaButton");
    testoCompilaICampi = trova("testoCompilaICampi");
    contentMaterialeDidattico = trova("contentMaterialeDidattico");
    testoMaterialeDidattico = trova("testoMaterialeDidattico");
    PopUpAnnullaConferma = trova("PopUpAnnullaConferma");
    PopUpRiprova = trova("PopUpRiprova");
    PopUpPin = trova("PopUpPin");
    campoPin = trova("campoPin");
    caricamento = trova("caricamento");
    Toast = trova("Toast");
    Object* velo = trova("ScurisciSfondo");
    ScurisciSfondo = velo ? velo->get<Scurisci>() : nullptr;
}

void GestoreValutazioneStileApprendimento::start() {
    engine().set_target_frame_rate(60);
    TrovaOggetti();

    // The statements, the answers' captions, the subjects and the difficulties come from the content table.
    Contenuto contenuto;
    // An unreadable table is handed on as an empty text, so a failed read and a malformed table
    // are reported through the same diagnostic. The screen goes on starting in both cases.
    const ResourceText tabella = ResourceManager::shared().read_text(kTabella);
    if (auto errore = LeggiContenuto(tabella.ok() ? tabella.text : std::string(), contenuto))
        Sessione::Diagnostica("questionnaire: " + *errore);
    listaDomande = contenuto.domande;
    // Bounded on both sides: there are four buttons, and the table may hold fewer captions than
    // that.
    for (int i = 0; i < 4 && i < static_cast<int>(contenuto.risposte.size()); ++i)
        ui::ScriviTestoSemplice(alternative[i] ? alternative[i]->find_child("Testo") : nullptr,
                                contenuto.risposte[i]);
    if (Dropdown* d = ui::Scelta(dropdownMateria))
        d->set_options(contenuto.materie);
    if (Dropdown* d = ui::Scelta(dropdownDifficolta))
        d->set_options(contenuto.difficolta);

    // i is captured by value, so each button keeps its own index after the loop has ended.
    for (int i = 0; i < 4; ++i)
        ui::SuTocco(alternative[i], "Alternativa" + std::to_string(i), [this, i] { SelezionaDomanda(i); });
    ui::SuTocco(avantiDomandaButton, "avantiDomandaButton", [this] { ProssimaDomanda(); });
    ui::SuTocco(indietroButton, "indietroButton", [this] { CambiaScenaIndietroQuestionario(); });
    ui::SuTocco(svolgiQuestionario, "svolgiQuestionario",
                [this] { start_sequence(ApriScenaQuestionario()); });
    ui::SuTocco(generaMaterialeDidattico, "generaMaterialeDidattico",
                [this] { start_sequence(ApriScenaGeneraMaterialeDidattico()); });
    ui::SuTocco(indietroTopBarButton, "indietroTopBarButton", [this] { IndietroButtonClick(); });
    ui::SuTocco(generaButton, "generaButton", [this] { start_sequence(ApriPopupPin()); });
    ui::SuTocco(PopUpPin ? PopUpPin->find_child("Chiudi") : nullptr, "PopUpPin/Chiudi",
                [this] { chiudPopUpPin(); });
    ui::SuTocco(PopUpPin ? PopUpPin->find_child("Conferma") : nullptr, "PopUpPin/Conferma",
                [this] { start_sequence(ConfermaPopUpPin()); });
    ui::SuTocco(PopUpRiprova ? PopUpRiprova->find_child("Riprova") : nullptr, "PopUpRiprova/Riprova",
                [this] { start_sequence(Riprova()); });
    ui::SuTocco(PopUpRiprova ? PopUpRiprova->find_child("Chiudi") : nullptr, "PopUpRiprova/Chiudi", [this] {
        // Closing the popup gives the operation up; a later Riprova finds nothing to run.
        operazioneDaRiprovare = nullptr;
        start_sequence(WaitChiudi());
    });
    ui::SuTocco(PopUpAnnullaConferma ? PopUpAnnullaConferma->find_child("Resta") : nullptr,
                "PopUpAnnullaConferma/Resta", [this] { start_sequence(WaitChiudi()); });
    ui::SuTocco(PopUpAnnullaConferma ? PopUpAnnullaConferma->find_child("Esci") : nullptr,
                "PopUpAnnullaConferma/Esci", [this] {
                    // Both sequences start together: one takes the popup and the overlay away, the
                    // other brings the results back. The answers stay in listaRisposte until
                    // ApriScenaQuestionario resets them.
                    start_sequence(WaitChiudi());
                    start_sequence(ApriScenaValutazione());
                });

    const Studente* scelto = nullptr;
    for (const Studente& s : StatoApp::listaStudenti) {
        // The test for an empty selection keeps a student whose Id is empty from matching when
        // nobody was selected.
        if (!StatoApp::idStudenteSelezionato.empty() && s.Id == StatoApp::idStudenteSelezionato) {
            scelto = &s;
            break;
        }
    }
    if (scelto)
        ImpostaStudente(*scelto);
    else
        OffriSceltaStudente();
    if (svolgiQuestionario && svolgiQuestionario->parent())
        engine().rebuild_layout(svolgiQuestionario->parent()->child(0));
}

// Common entry for a preselected student and for one picked in the menu. The "not done yet" text
// is written before the load, so it is already right if the answer holds no record;
// MostraValutazione hides it otherwise.
void GestoreValutazioneStileApprendimento::ImpostaStudente(const Studente& studente) {
    studenteSelezionato = studente;
    ui::ScriviTestoSemplice(testoNessunQuestionario, studente.Nome + " " + studente.Cognome +
                                                         "\nnon ha ancora svolto\nil questionario");
    ui::ScriviTestoSemplice(titoloValutazione, "Valutazione " + studente.Nome + " " + studente.Cognome);
    start_sequence(ScaricaQuestionario(), "ScaricaQuestionario");
}

void GestoreValutazioneStileApprendimento::OffriSceltaStudente() {
    // Without a student there is nobody to save for. The button comes back at the end of a
    // successful ScaricaQuestionario.
    ui::Interagibile(svolgiQuestionario, false);
    ui::ScriviTestoSemplice(titoloValutazione, "Valutazione");
    if (StatoApp::listaStudenti.empty()) {
        ui::ScriviTestoSemplice(testoNessunQuestionario,
                                "Aggiungi uno studente dalla schermata principale\nper "
                                "svolgere il questionario.");
        return;
    }
    ui::ScriviTestoSemplice(testoNessunQuestionario,
                            "Scegli lo studente\nper vedere o svolgere\nil questionario.");
    ui::Mostra(sceltaStudente, true);
    if (Dropdown* d = ui::Scelta(dropdownStudente)) {
        // The prompt takes option 0, so the student at position k of the list is option k + 1; the
        // handler below subtracts that 1 again.
        std::vector<std::string> nomi = {"Scegli uno studente"};
        for (const Studente& s : StatoApp::listaStudenti)
            nomi.push_back(s.Nome + " " + s.Cognome);
        d->set_options(nomi);
        d->set_value_without_notify(0);
        d->refresh_shown_value();
        d->on_value_changed.add([this](int i) {
            // Option 0 is not a student, and picking it leaves the current one in place. A change
            // during a save is refused because SalvaQuestionario reads studenteSelezionato again
            // after its first wait.
            if (i < 1 || i > static_cast<int>(StatoApp::listaStudenti.size()) || salvataggioInCorso)
                return;
            // The picked student's record replaces whatever the screen showed.
            risultatoPresente = false;
            // With the former student's id left here, the next save would update that student's
            // record instead of creating one for the new student.
            id_questionario.clear();
            verificaPrimaDiCreare = false;
            ui::Mostra(contentPercentualiValutazioni, false);
            ui::Mostra(testoNessunQuestionario, true);
            if (Object* etichetta = svolgiQuestionario ? svolgiQuestionario->find_child("Text") : nullptr)
                ui::ScriviTestoSemplice(etichetta, "Svolgi il questionario");
            ImpostaStudente(StatoApp::listaStudenti[i - 1]);
        });
    }
}

void GestoreValutazioneStileApprendimento::update(double) {
    if (engine().input().escape_pressed() && ui::Mostrato(PopUpAnnullaConferma))
        start_sequence(WaitChiudi());
}

void GestoreValutazioneStileApprendimento::Clic() {
    ui::Suona(object());
}

void GestoreValutazioneStileApprendimento::Caricamento(bool mostra) {
    MostraCaricamento(caricamento, mostra);
}

void GestoreValutazioneStileApprendimento::MostraToast(const std::string& messaggio) {
    nubio::MostraToast(Toast ? Toast->get<Animation>() : nullptr, messaggio);
}

// The path and body are taken by value, so they live in the coroutine while it waits. The answer
// is written through the pointer, so the caller's HttpResponse must outlive the wait; the callers
// here hold it as a local and await the task directly.
Task GestoreValutazioneStileApprendimento::Richiesta(HttpMethod metodo, std::string percorso,
                                                     std::optional<std::string> corpo,
                                                     HttpResponse* risposta) {
    HttpRequest richiesta = Sessione::RichiestaAutenticata(metodo, percorso, std::move(corpo));
    co_await Sessione::Invia(std::move(richiesta), risposta);
}

// ---------------------------------------------------------------------------------------------------
// Load and results

Task GestoreValutazioneStileApprendimento::ScaricaQuestionario() {
    Caricamento(true);
    // Stays off until a load succeeds: an empty id_questionario means "create" to the save, so
    // starting before the record is known could produce a second one.
    ui::Interagibile(svolgiQuestionario, false);
    HttpResponse risposta;
    co_await Richiesta(HttpMethod::Get,
                       std::string(QuestionarioUrl) + "/" + percent_encode_segment(studenteSelezionato.Id),
                       std::nullopt, &risposta);
    Caricamento(false);
    // A failed request and a body that cannot be read both end as an empty value and lead to the
    // same toast and retry popup.
    const auto letto = Sessione::Successo(risposta) ? LeggiQuestionario(risposta.body) : std::nullopt;
    if (!letto) {
        MostraToast(std::string(kCaricamentoFallito));
        // The popup is given a function and not a task, so each retry begins a fresh download.
        ApriPopupRiprova([this] { return ScaricaQuestionario(); });
        co_return;
    }
    // A readable answer lacking an id or percentages is no error: the student simply has no result
    // to show, and the questionnaire is opened up all the same.
    if (letto->id && letto->percentuali)
        MostraValutazione(*letto->id, *letto->percentuali);
    ui::Interagibile(svolgiQuestionario, true);
}

// Used after a load and after a save. Besides filling the panel it sets the state other steps
// depend on: id_questionario turns the next save into an update, risultatoPresente lets
// ApriPopupPin go on, and percentualiInCentesimi goes into the prompt.
void GestoreValutazioneStileApprendimento::MostraValutazione(const std::string& id,
                                                             const Percentuali& percentuali) {
    id_questionario = id;
    percentualiInCentesimi = percentuali;
    risultatoPresente = true;
    ui::ScriviTestoSemplice(titoloValutazione,
                            "Valutazione " + studenteSelezionato.Nome + " " + studenteSelezionato.Cognome);
    ui::ScriviTesto(testoPercentualiValutazione, TestoPercentuali(percentuali));
    ui::Mostra(testoNessunQuestionario, false);
    ui::Mostra(contentPercentualiValutazioni, true);
    if (Object* etichetta = svolgiQuestionario ? svolgiQuestionario->find_child("Text") : nullptr)
        ui::ScriviTestoSemplice(etichetta, "Ripeti questionario");
}

// ---------------------------------------------------------------------------------------------------
// The questionnaire

void GestoreValutazioneStileApprendimento::ColoraAlternativa(int alternativa, bool evidenziata) {
    // An index of -1, meaning no pick, is let through silently, so callers can clear the old
    // highlight without testing first.
    if (alternativa < 0 || alternativa >= static_cast<int>(alternative.size()) || !alternative[alternativa])
        return;
    if (Image* im = alternative[alternativa]->get<Image>())
        im->color = evidenziata ? kEvidenziata : kNormale;
}

void GestoreValutazioneStileApprendimento::ScriviAvanti(const std::string& testo) {
    ui::ScriviTestoSemplice(avantiDomandaButton ? avantiDomandaButton->find_child("Text") : nullptr, testo);
}

// n counts from 0 and is shown from 1, so n = 4 reads "Domanda 5/...". When the content table gave
// fewer statements the text is left empty instead of reading past the list.
void GestoreValutazioneStileApprendimento::MostraDomanda(int n) {
    ui::ScriviTestoSemplice(ScenaMostraDomande ? ScenaMostraDomande->child(0) : nullptr,
                            "Domanda " + std::to_string(n + 1) + "/" + std::to_string(kDomande));
    ui::ScriviTestoSemplice(testoDomanda, n < static_cast<int>(listaDomande.size()) ? listaDomande[n] : "");
    if (testoDomanda && testoDomanda->parent()) {
        // The layout is rebuilt before the scroll position is set, so that the position applies to
        // the new statement's height and not to the former one's.
        engine().rebuild_layout(testoDomanda->parent());
        // Climbs to the nearest enclosing scroll view and resets it, so a scroll made on one
        // question is not carried to the next.
        for (Object* o = testoDomanda->parent(); o; o = o->parent()) {
            if (auto* sv = o->get<ScrollView>()) {
                sv->set_vertical_normalized_position(1);
                break;
            }
        }
    }
}

// Changes the current pick only. It reaches listaRisposte when the user moves on or back, so the
// old highlight must be cleared while alternativaSelezionata still holds the old index.
void GestoreValutazioneStileApprendimento::SelezionaDomanda(int alternativa) {
    Clic();
    ColoraAlternativa(alternativaSelezionata, false);
    ColoraAlternativa(alternativa, true);
    alternativaSelezionata = alternativa;
}

void GestoreValutazioneStileApprendimento::ProssimaDomanda() {
    if (salvataggioInCorso)
        return;
    Clic();
    if (alternativaSelezionata < 0) {
        MostraToast(std::string(kScegliAlternativa));
        return;
    }
    // Stored before the test for the last question, so that SalvaQuestionario finds the last
    // answer in the list too.
    listaRisposte[nDomandaAttuale] = alternativaSelezionata;
    // On the last question the index and the pick are left as they are. If the save fails and its
    // popup is closed, the same button can start it again.
    if (nDomandaAttuale == kDomande - 1) {
        start_sequence(SalvaQuestionario(), "SalvaQuestionario");
        return;
    }
    ColoraAlternativa(alternativaSelezionata, false);
    alternativaSelezionata = -1;
    ++nDomandaAttuale;
    // An answer is already there when the user had gone back and now comes forward again; it is
    // highlighted instead of being asked for anew.
    if (listaRisposte[nDomandaAttuale] >= 0) {
        alternativaSelezionata = listaRisposte[nDomandaAttuale];
        ColoraAlternativa(alternativaSelezionata, true);
    }
    if (nDomandaAttuale == kDomande - 1)
        ScriviAvanti("Termina");
    MostraDomanda(nDomandaAttuale);
}

// Needs nDomandaAttuale above 0, which CambiaScenaIndietroQuestionario checks; from 0 the
// decrement would index the list at -1.
void GestoreValutazioneStileApprendimento::PrecedenteDomanda() {
    // Going back is allowed without a pick, and the question then stays at -1. A pick that was
    // made is kept for the return.
    if (alternativaSelezionata >= 0) {
        listaRisposte[nDomandaAttuale] = alternativaSelezionata;
        ColoraAlternativa(alternativaSelezionata, false);
        alternativaSelezionata = -1;
    }
    --nDomandaAttuale;
    // This question has an answer, since ProssimaDomanda does not move past one without a pick.
    alternativaSelezionata = listaRisposte[nDomandaAttuale];
    ColoraAlternativa(alternativaSelezionata, true);
    // True only when coming back from the last question, the one place where the button reads
    // "Termina".
    if (nDomandaAttuale == kDomande - 2)
        ScriviAvanti("Avanti");
    MostraDomanda(nDomandaAttuale);
}

void GestoreValutazioneStileApprendimento::CambiaScenaIndietroQuestionario() {
    if (salvataggioInCorso)
        return;
    Clic();
    // Three cases: after the first question it steps back; on the first with nothing stored it
    // leaves at once; with a stored answer it asks first. A pick on question 1 not yet confirmed
    // with "Avanti" is not stored and does not count.
    if (nDomandaAttuale > 0) {
        PrecedenteDomanda();
    } else if (listaRisposte[0] < 0) {
        start_sequence(ApriScenaValutazione());
    } else {
        start_sequence(ApriPopupAnnullaConferma());
    }
}

Task GestoreValutazioneStileApprendimento::ApriPopupAnnullaConferma() {
    co_await wait_seconds(ui::kAttesaBreve);
    ui::ScriviTesto(PopUpAnnullaConferma ? PopUpAnnullaConferma->find_child("Testo") : nullptr,
                    std::string(kPerdereProgressi));
    if (ScurisciSfondo)
        ScurisciSfondo->Attiva(true);
    ui::Mostra(PopUpAnnullaConferma, true);
}

Task GestoreValutazioneStileApprendimento::ApriScenaQuestionario() {
    Clic();
    co_await wait_seconds(ui::kAttesaBreve);
    // The highlight is cleared before the index is reset, as the index is what tells which button
    // to repaint. Every opening starts from scratch, a repeat after a saved result included.
    ColoraAlternativa(alternativaSelezionata, false);
    alternativaSelezionata = -1;
    listaRisposte.assign(kDomande, -1);
    nDomandaAttuale = 0;
    ScriviAvanti("Avanti");
    ui::Mostra(scenaValutazione, false);
    ui::Mostra(barraSuperiore, false);
    ui::Mostra(scenaQuestionario, true);
    MostraDomanda(0);
}

// Awaited by ConcludiSalvataggio and started alone when the questionnaire is left. It only
// switches panels and leaves the answers as they are.
Task GestoreValutazioneStileApprendimento::ApriScenaValutazione() {
    co_await wait_seconds(ui::kAttesaBreve);
    ui::Mostra(scenaQuestionario, false);
    ui::Mostra(scenaValutazione, true);
    ui::Mostra(barraSuperiore, true);
}

Task GestoreValutazioneStileApprendimento::ApriScenaGeneraMaterialeDidattico() {
    Clic();
    co_await wait_seconds(ui::kAttesaBreve);
    // The top bar is not hidden here, unlike for the questionnaire, because its back button is the
    // way out of this panel.
    ui::Mostra(scenaValutazione, false);
    ui::Mostra(scenaGeneraMaterialeDidattico, true);
}

// ---------------------------------------------------------------------------------------------------
// Save

Task GestoreValutazioneStileApprendimento::SalvaQuestionario() {
    // Nothing waits between this test and the setting of the flag below, so a second start cannot
    // slip in between.
    if (salvataggioInCorso)
        co_return;
    if (!RisposteComplete(listaRisposte)) {
        MostraToast(std::string(kCompletaDomande));
        co_return;
    }
    salvataggioInCorso = true;
    Caricamento(true);
    Totali totali{};
    // Worked out before any request, because the lookup below compares the stored record with
    // these values.
    const Percentuali nuove = CalcolaPercentuali(listaRisposte, &totali);
    const std::string percorsoStudente =
        std::string(QuestionarioUrl) + "/" + percent_encode_segment(studenteSelezionato.Id);

    // After a create whose answer was lost, the record may exist already: look for it first.
    if (id_questionario.empty() && verificaPrimaDiCreare) {
        HttpResponse trovato;
        co_await Richiesta(HttpMethod::Get, percorsoStudente, std::nullopt, &trovato);
        const auto letto = Sessione::Successo(trovato) ? LeggiQuestionario(trovato.body) : std::nullopt;
        // If the lookup fails too, it is still unknown whether the record exists, so nothing is
        // created. verificaPrimaDiCreare stays true and the next try looks again.
        if (!letto) {
            MostraErroreSalvataggio();
            co_return;
        }
        if (letto->id && letto->percentuali) {
            // Taking over the found id turns the request below from a create into an update.
            id_questionario = *letto->id;
            // Equal percentages mean the stored record already shows this result, so there is
            // nothing left to send. If they differ, the record found is updated with the new
            // values.
            if (*letto->percentuali == nuove) {
                co_await ConcludiSalvataggio(id_questionario, nuove);
                co_return;
            }
        }
    }

    const std::string corpo = CorpoQuestionario(studenteSelezionato.Id, nuove, totali);
    // Decided after the lookup, which may have filled id_questionario in.
    const bool crea = id_questionario.empty();
    HttpResponse risposta;
    if (crea) {
        co_await Richiesta(HttpMethod::Post, std::string(QuestionarioUrl), corpo, &risposta);
    } else {
        co_await Richiesta(HttpMethod::Patch,
                           std::string(QuestionarioUrl) + "/" + percent_encode_segment(id_questionario),
                           corpo, &risposta);
    }
    std::optional<std::string> id;
    // An update keeps the id it was sent to. A create must return a readable one: a success status
    // without it is handled as a failure, since later saves could not address the record.
    if (Sessione::Successo(risposta))
        id = crea ? LeggiIdCreazione(risposta.body) : std::optional<std::string>(id_questionario);
    if (!id) {
        // Only a failed create leaves doubt about the record. A failed update has its id already,
        // so repeating it needs no lookup.
        verificaPrimaDiCreare = crea;
        MostraErroreSalvataggio();
        co_return;
    }
    co_await ConcludiSalvataggio(*id, nuove);
}

// The id is taken by value because SalvaQuestionario passes id_questionario itself, which
// MostraValutazione assigns; the copies also last through the wait.
Task GestoreValutazioneStileApprendimento::ConcludiSalvataggio(std::string id, Percentuali percentuali) {
    verificaPrimaDiCreare = false;
    MostraValutazione(id, percentuali);
    co_await ApriScenaValutazione();
    // Cleared only after the panels have switched, so the questionnaire's buttons stay without
    // effect during that wait.
    salvataggioInCorso = false;
    Caricamento(false);
}

void GestoreValutazioneStileApprendimento::MostraErroreSalvataggio() {
    // Must be false before a retry, or SalvaQuestionario would return at its first test.
    salvataggioInCorso = false;
    Caricamento(false);
    MostraToast(std::string(kSalvataggioFallito));
    ApriPopupRiprova([this] { return SalvaQuestionario(); });
}

// ---------------------------------------------------------------------------------------------------
// Retry popup

void GestoreValutazioneStileApprendimento::ApriPopupRiprova(std::function<Task()> operazione) {
    operazioneDaRiprovare = std::move(operazione);
    if (ScurisciSfondo)
        ScurisciSfondo->Attiva(true);
    ui::Mostra(PopUpRiprova, true);
}

Task GestoreValutazioneStileApprendimento::Riprova() {
    // Taken out before the wait, so a second tap on Riprova while the popup is closing finds no
    // operation and returns.
    std::function<Task()> operazione = std::move(operazioneDaRiprovare);
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
    operazioneDaRiprovare = nullptr;
    if (!operazione)
        co_return;
    // The popup is closed before the operation starts: one that failed quickly would open it anew,
    // and a close still pending would then hide it.
    co_await WaitChiudi();
    start_sequence(operazione());
}

Task GestoreValutazioneStileApprendimento::WaitChiudi() {
    // Input is blocked for the short wait, so no tap reaches the controls before the popup is
    // gone. One call closes one popup, the retry one first, and then removes the overlay.
    co_await pannelli::InputBloccato(&engine().events(), ui::kAttesaBreve);
    if (ui::Mostrato(PopUpRiprova))
        ui::Mostra(PopUpRiprova, false);
    else if (ui::Mostrato(PopUpAnnullaConferma))
        ui::Mostra(PopUpAnnullaConferma, false);
    if (ScurisciSfondo)
        ScurisciSfondo->Attiva(false);
}

// ---------------------------------------------------------------------------------------------------
// Teaching material

Task GestoreValutazioneStileApprendimento::ApriPopupPin() {
    Clic();
    co_await wait_seconds(ui::kAttesaBreve);
    // Checked after the wait, since the state may have changed meanwhile. A result is required
    // because the prompt is built from its percentages.
    if (generazioneInCorso || !risultatoPresente)
        co_return;
    if (SoloSpazi(ui::TestoCampo(inputfieldArgomento))) {
        MostraToast(std::string(kInserisciArgomento));
        co_return;
    }
    ui::ScriviCampo(campoPin, "");
    ui::Mostra(PopUpPin, true);
    // The overlay blocks the controls behind the PIN popup, so the topic cannot change under it.
    if (ScurisciSfondo)
        ScurisciSfondo->Attiva(true);
}

void GestoreValutazioneStileApprendimento::chiudPopUpPin() {
    // While the AI request runs the popup stays up, and the overlay goes on covering the topic and
    // the menus.
    if (generazioneInCorso)
        return;
    ui::ScriviCampo(campoPin, "");
    if (ScurisciSfondo)
        ScurisciSfondo->Attiva(false);
    ui::Mostra(PopUpPin, false);
}

Task GestoreValutazioneStileApprendimento::ConfermaPopUpPin() {
    // Turns away a second tap on Conferma during the request, or one arriving once the popup is
    // hidden.
    if (generazioneInCorso || !ui::Mostrato(PopUpPin))
        co_return;
    const std::string pin = Rifilato(ui::TestoCampo(campoPin));
    if (pin.empty()) {
        MostraToast(std::string(kInserisciPin));
        co_return;
    }
    // The field is emptied as soon as the PIN is read, so every further attempt needs it typed
    // again.
    ui::ScriviCampo(campoPin, "");
    const std::string argomento = ui::TestoCampo(inputfieldArgomento);
    if (SoloSpazi(argomento)) {
        MostraToast(std::string(kInserisciArgomento));
        co_return;
    }
    const std::string prompt = Prompt(ui::TestoScelta(dropdownMateria), argomento,
                                      ui::TestoScelta(dropdownDifficolta), percentualiInCentesimi);
    generazioneInCorso = true;
    Caricamento(true);
    RisultatoAI esito;
    std::shared_ptr<bool> vivo = vivo_;
    co_await AIProxyClient::GeneraMaterialeAsync(prompt, pin, &esito);
    // Comes before any use of a member. The prompt, the PIN and the result are locals of this
    // coroutine, so they outlast the component.
    if (!*vivo)
        co_return;
    const std::string contenuto = esito.contenuto ? Rifilato(*esito.contenuto) : std::string();
    generazioneInCorso = false;
    Caricamento(false);
    // A blank answer counts as a failure: the service's own error is shown if there is one, else
    // the general text. The popup stays open for another try.
    if (contenuto.empty()) {
        MostraToast(esito.errore.value_or(std::string(AIProxyClient::kImpossibile)));
        co_return;
    }
    ui::Mostra(testoCompilaICampi, false);
    // The generated text is shown as plain text, never read as markup.
    ui::ScriviTestoSemplice(testoMaterialeDidattico, contenuto);
    ui::Mostra(contentMaterialeDidattico, true);
    if (testoMaterialeDidattico)
        engine().rebuild_layout(testoMaterialeDidattico->parent());
    // Works only because generazioneInCorso was cleared above; with the flag set the call returns
    // at once and the popup would stay.
    chiudPopUpPin();
}

void GestoreValutazioneStileApprendimento::IndietroButtonClick() {
    // Leaving is refused during a generation, whose answer is still to be written into this panel.
    if (generazioneInCorso)
        return;
    Clic();
    if (ui::Mostrato(scenaValutazione)) {
        engine().load_scene("Interfaccia");
        return;
    }
    if (ui::Mostrato(scenaGeneraMaterialeDidattico)) {
        ui::Mostra(scenaGeneraMaterialeDidattico, false);
        // Old material is erased and the hint restored, so the panel opens blank next time; topic,
        // subject and difficulty go back to their first state too.
        if (ui::Mostrato(contentMaterialeDidattico)) {
            ui::Mostra(contentMaterialeDidattico, false);
            ui::ScriviTestoSemplice(testoMaterialeDidattico, "");
            ui::Mostra(testoCompilaICampi, true);
        }
        ui::ScriviCampo(inputfieldArgomento, "");
        ui::ScegliIndice(dropdownMateria, 0);
        ui::ScegliIndice(dropdownDifficolta, 0);
        ui::Mostra(scenaValutazione, true);
    }
}

} // namespace nubio
