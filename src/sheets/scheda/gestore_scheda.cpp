// The sheet quiz: the sheet's pages, the intro, the navigation with its feedback, the result and the leave
// popup.

#include "sheets/scheda/gestore_scheda.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/text.h"
#include "sheets/scheda/quesito.h"
#include "sheets/scheda/regole_scheda.h"
#include "sheets/schede_didattiche/gestore_schede_didattiche.h"
#include "shell/esercizio/video_introduzione.h"
#include "shell/sessione/stato_app.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"

namespace nubio {

namespace {

// Seconds, waited twice on a first pass: once before the sound and the verdict, once after. The
// navigation is therefore locked for about 2 + 2 = 4 s.
constexpr double kAttesaFeedback = 2;

} // namespace

// Runs first in start(), since everything after it works on these pointers. A name that is not in
// the scene leaves its pointer null, which is why later uses check it or go through the ui
// helpers. The audio source is the one on the controller's own object.
void GestoreScheda::TrovaOggetti() {
    auto trova = [this](std::string_view nome) { return engine().find_any(nome); };
    scenaQuesiti = trova("scenaQuesiti");
    titoloScenaQuesiti = trova("titoloScenaQuesiti");
    avantiQuesitoButton = trova("avantiQuesitoButton");
    indietroQuesitoButton = trova("indietroQuesitoButton");
    indietroScenaButton = trova("indietroScenaButton");
    PopUpAnnullaConferma = trova("PopUpAnnullaConferma");
    Object* velo = trova("ScurisciSfondo");
    ScurisciSfondo = velo ? velo->get<Scurisci>() : nullptr;
    FeedbackCorretto = trova("FeedbackCorretto");
    FeedbackErrato = trova("FeedbackErrato");
    Sfondo = trova("Sfondo");
    Zoom = trova("Zoom");
    video = trova("video");
    audio = object()->get<AudioSource>();
}

void GestoreScheda::start() {
    TrovaOggetti();
    engine().set_target_frame_rate(60);
    if (VideoIntroduzione* v = video ? video->get_in_children<VideoIntroduzione>(true) : nullptr)
        v->ImpostaSorgente(VideoIntroduzione::DellaMateria(materia));
    if (Text* t = video ? video->get_in_children<Text>(true) : nullptr)
        t->text = argomento;
    ui::SuTocco(indietroScenaButton, "indietroScenaButton", [this] {
        start_sequence(ApriPopupAnnullaConfermaIndietro(), "ApriPopupAnnullaConfermaIndietro");
    });
    ui::SuTocco(indietroQuesitoButton, "indietroQuesitoButton", [this] { IndietroButtonClick(); });
    ui::SuTocco(avantiQuesitoButton, "avantiQuesitoButton",
                [this] { start_sequence(AvantiButtonClick(), "AvantiButtonClick"); });
    // The popup's buttons are found by position: child 1 cancels, child 2 confirms. The cancel
    // handler never changes, so it is bound once here; the confirm handler is bound at each
    // opening.
    ui::SuTocco(ui::Figlio(PopUpAnnullaConferma, 1), "Annulla", [this] {
        ui::Mostra(PopUpAnnullaConferma, false);
        if (ScurisciSfondo)
            ScurisciSfondo->Attiva(false);
    });
    if (Button* b = Zoom ? Zoom->get<Button>() : nullptr)
        b->on_click.add([this] { DisattivaZoom(); });
    if (Image* img = Sfondo ? Sfondo->get<Image>() : nullptr)
        img->sprite = regole_scheda::Sfondo(argomento);
    // The navigation waits for the first page (the intro covers the screen until then).
    Naviga(false);
    // The list holds plain pointers to rows it does not own. They must stay valid for the whole
    // quiz, because AvantiButtonClick reads a row's type again long after the pages are filled.
    listaQuesitiScheda = regole_scheda::SelezionaRighe(
        StatoApp::quesitiSchedeDidattichePrimaria.GetRowList(),
        StatoApp::quesitiSchedeDidatticheSecondaria.GetRowList(), GestoreSchedeDidattiche::valoreOrdinamento,
        GestoreSchedeDidattiche::valoreAnno, materia, argomento, scheda);
    if (listaQuesitiScheda.empty()) {
        // A stale hand-over or a changed table: nothing to answer, back to the picker without a result.
        log_warning("Scheda: no question of '" + materia + "' / '" + argomento + "' / '" + scheda +
                    "' for order " + GestoreSchedeDidattiche::valoreOrdinamento + ", year " +
                    GestoreSchedeDidattiche::valoreAnno + "; back to the picker");
        // AvviaQuestionario is not started on this path, so primaPaginaMostrata_ stays false and
        // both navigation handlers return at once during the short wait.
        start_sequence(ApriScenaSchedeDidattiche(), "ApriScenaSchedeDidattiche");
        return;
    }
    // The pages must exist before the title is written, because the title takes its total from the
    // number of pages.
    CostruisciPagine();
    AggiornaTitolo();
    start_sequence(AvviaQuestionario(), "AvviaQuestionario");
}

// Turns the selected rows into page objects: Pagine groups them by type, and each group gets a
// copy of the template named after its first row's type. The copies are added under scenaQuesiti
// in sheet order, and that child order is the page index used everywhere else.
void GestoreScheda::CostruisciPagine() {
    Object* modelli = engine().find_any("ModelliQuesiti");
    std::vector<std::string> tipi;
    for (const Quesiti::Riga* r : listaQuesitiScheda)
        tipi.push_back(r->tipo);
    righePagine_.clear();
    for (const regole_scheda::PaginaScheda& p : regole_scheda::Pagine(tipi)) {
        const Quesiti::Riga& prima = *listaQuesitiScheda[static_cast<std::size_t>(p.primaRiga)];
        // A row of an unknown type gets the first template; its page cannot be right.
        const std::string nomeModello = regole_quesito::DaNome(prima.tipo) ? prima.tipo : "SMTT";
        Object* modello = modelli ? modelli->find_child(nomeModello) : nullptr;
        if (!modello || !scenaQuesiti) {
            log_warning("Scheda: no page template '" + nomeModello + "'");
            continue;
        }
        Object* pagina = engine().instantiate(*modello, scenaQuesiti);
        pagina->rect() = RectTransform::stretch();
        pagina->transform().scale = {1, 1, 1};
        // Pages are built hidden; AvviaQuestionario shows page 0 and the navigation then swaps one
        // for another.
        pagina->set_active(false);
        Quesito* q = pagina->get<Quesito>();
        q->TipoDalNome();
        // The page's slice of the sheet: with primaRiga 3 and righe 4 it takes rows 3, 4, 5 and 6.
        std::vector<const Quesiti::Riga*> righe(listaQuesitiScheda.begin() + p.primaRiga,
                                                listaQuesitiScheda.begin() + p.primaRiga + p.righe);
        q->Riempi(righe);
        righePagine_.push_back(p.righe);
    }
}

Object* GestoreScheda::Pagina(int i) const {
    return ui::Figlio(scenaQuesiti, i);
}

// Each child of scenaQuesiti counts as a page, so adding another kind of object there would shift
// the total and the end of the sheet.
int GestoreScheda::NumeroPagine() const {
    return scenaQuesiti ? static_cast<int>(scenaQuesiti->child_count()) : 0;
}

// Tells IndietroButtonClick how many rows the page before covers, as the row index moves by rows
// and not by pages. A true/false page showing five statements gives 5; a missing page gives 1.
int GestoreScheda::RighePagina(int i) const {
    Object* p = Pagina(i);
    if (!p)
        return 1;
    // A true/false page holds the statements it shows; any other page one row.
    if (p->name().find("VF") != std::string::npos)
        if (Quesito* q = p->get<Quesito>())
            return q->SlotMostrati();
    return 1;
}

// Changes only whether the two buttons react, not whether they are visible. The leave button is
// not touched, so it keeps working during the intro and the feedback.
void GestoreScheda::Naviga(bool attivi) {
    ui::Interagibile(avantiQuesitoButton, attivi);
    ui::Interagibile(indietroQuesitoButton, attivi);
}

void GestoreScheda::AggiornaTitolo() {
    ui::ScriviTesto(titoloScenaQuesiti, regole_scheda::Titolo(numeroQuesitoAttuale, NumeroPagine()));
}

// Once Avvia has finished, the intro stays for 2 s, then its animation gets 1.5 s before the video
// is stopped and hidden. Setting primaPaginaMostrata_ is what lets the navigation handlers act, so
// it comes only after page 0 is shown.
Task GestoreScheda::AvviaQuestionario() {
    VideoIntroduzione* v = video ? video->get_in_children<VideoIntroduzione>(true) : nullptr;
    if (v)
        co_await v->Avvia();
    co_await wait_seconds(2);
    if (Animation* a = video ? video->get_in_children<Animation>(true) : nullptr)
        a->play();
    co_await wait_seconds(1.5);
    if (v)
        v->Ferma();
    ui::Mostra(video, false);
    ui::Mostra(Pagina(0), true);
    primaPaginaMostrata_ = true;
    Naviga(true);
}

// Marks the page, lets PassoAvanti decide what follows, then carries that out. The flags tested
// first drop taps that come during the intro, a running feedback or the exit, since this sequence
// spans several waits and must not overlap itself.
Task GestoreScheda::AvantiButtonClick() {
    if (!primaPaginaMostrata_ || feedbackInCorso_ || uscitaInCorso_)
        co_return;
    const int pagine = NumeroPagine();
    Object* pagina = Pagina(numeroQuesitoAttuale);
    Quesito* q = pagina ? pagina->get<Quesito>() : nullptr;
    if (!q)
        co_return;
    const std::size_t riga = static_cast<std::size_t>(numeroDomandaAttuale);
    // The row's own type wins; the page's type stands in when the row index is past the list or
    // the type's name is unknown.
    const regole_quesito::Tipologia tipoRiga =
        riga < listaQuesitiScheda.size()
            ? regole_quesito::DaNome(listaQuesitiScheda[riga]->tipo).value_or(q->tipo)
            : q->tipo;
    const auto [giusta, righe] = q->Segna(tipoRiga);
    // PassoAvanti works on this local copy. The page index is written back only after the
    // feedback, so the marked page remains the current one during the waits.
    regole_scheda::Navigazione nav{numeroQuesitoAttuale, numeroDomandaAttuale, quesitiVerificati};
    const regole_scheda::Avanti a = regole_scheda::PassoAvanti(nav, righe, pagine);
    numeroDomandaAttuale = nav.numeroDomandaAttuale;
    if (a.feedback) {
        feedbackInCorso_ = true;
        Naviga(false);
        co_await wait_seconds(kAttesaFeedback);
        if (audio) {
            audio->clip = giusta ? "Audio/Corretto" : "Audio/Errato";
            audio->play();
        }
        ui::Mostra(giusta ? FeedbackCorretto : FeedbackErrato, true);
        co_await wait_seconds(kAttesaFeedback);
        if (audio)
            audio->clip = "Audio/Bottone";
        Naviga(true);
        feedbackInCorso_ = false;
    }
    quesitiVerificati = nav.quesitiVerificati;
    if (a.mostraIndietro)
        ui::Mostra(indietroQuesitoButton, true);
    // The score is not kept while navigating: at the end every page adds its right answers to the
    // same counter. The total is in rows, not pages, so three one-row pages and one page of five
    // statements give 8. The result is stored before the scene change so that the picker can find
    // it.
    if (a.fine) {
        int corretta = 0;
        for (int i = 0; i < pagine; ++i)
            if (Quesito* p = Pagina(i) ? Pagina(i)->get<Quesito>() : nullptr)
                p->VerificaRisposte(corretta);
        GestoreSchedeDidattiche::risultati =
            regole_scheda::Risultato(corretta, static_cast<int>(listaQuesitiScheda.size()));
        engine().load_scene("SchedeDidattiche");
        co_return;
    }
    ui::Mostra(FeedbackCorretto, false);
    ui::Mostra(FeedbackErrato, false);
    ui::Mostra(pagina, false);
    numeroQuesitoAttuale = nav.numeroQuesitoAttuale;
    ui::Mostra(Pagina(numeroQuesitoAttuale), true);
    if (a.termina)
        ui::ScriviTesto(ui::Figlio(avantiQuesitoButton, 0), std::string(kTermina));
    AggiornaTitolo();
}

// Steps back without marking or waiting. PassoIndietro gets the row count of the previous page, or
// 0 on the first page, and a "fermo" answer leaves everything as it is. The count of checked
// questions is not copied back from nav, so a step back does not alter it.
void GestoreScheda::IndietroButtonClick() {
    if (!primaPaginaMostrata_ || feedbackInCorso_)
        return;
    regole_scheda::Navigazione nav{numeroQuesitoAttuale, numeroDomandaAttuale, quesitiVerificati};
    const regole_scheda::Indietro i = regole_scheda::PassoIndietro(
        nav, numeroQuesitoAttuale > 0 ? RighePagina(numeroQuesitoAttuale - 1) : 0, NumeroPagine());
    if (i.fermo)
        return;
    if (i.avanti)
        ui::ScriviTesto(ui::Figlio(avantiQuesitoButton, 0), std::string(kAvanti));
    if (i.nascondiIndietro)
        ui::Mostra(indietroQuesitoButton, false);
    ui::Mostra(FeedbackCorretto, false);
    ui::Mostra(FeedbackErrato, false);
    // Hides the old page while the index still points to it; the index changes on the next line.
    ui::Mostra(Pagina(numeroQuesitoAttuale), false);
    numeroQuesitoAttuale = nav.numeroQuesitoAttuale;
    numeroDomandaAttuale = nav.numeroDomandaAttuale;
    ui::Mostra(Pagina(numeroQuesitoAttuale), true);
    AggiornaTitolo();
}

Task GestoreScheda::ApriPopupAnnullaConfermaIndietro() {
    co_await wait_seconds(ui::kAttesaBreve);
    if (Text* t = PopUpAnnullaConferma ? PopUpAnnullaConferma->get_in_children<Text>(true) : nullptr)
        t->text = std::string(kTestoUscita);
    Object* conferma = ui::Figlio(PopUpAnnullaConferma, 2);
    // The popup can be opened many times, so the earlier handler is removed first; otherwise one
    // tap on confirm would start several exits.
    ui::TogliTocchi(conferma);
    ui::SuTocco(conferma, "Conferma",
                [this] { start_sequence(ApriScenaSchedeDidattiche(), "ApriScenaSchedeDidattiche"); });
    if (ScurisciSfondo)
        ScurisciSfondo->Attiva(true);
    ui::Mostra(PopUpAnnullaConferma, true);
}

// Used by the confirm button and by the empty-sheet path. The flag goes up before the wait so that
// a tap on next cannot mark a page or store a result while the scene is about to change.
Task GestoreScheda::ApriScenaSchedeDidattiche() {
    uscitaInCorso_ = true;
    co_await wait_seconds(ui::kAttesaBreve);
    engine().load_scene("SchedeDidattiche");
}

void GestoreScheda::AttivaZoom(const std::string& sprite) {
    if (!Zoom)
        return;
    if (Image* img = ui::Figlio(Zoom, 0) ? ui::Figlio(Zoom, 0)->get<Image>() : nullptr)
        img->sprite = sprite;
    // While enlarged, the overlay catches the taps, so they close the picture instead of reaching
    // the answers beneath.
    if (OpacityGroup* g = Zoom->get<OpacityGroup>())
        g->blocks_raycasts = true;
    if (Animation* a = Zoom->get<Animation>())
        a->play_forwards("Zoom", 1);
}

// Mirror of AttivaZoom: the same clip runs backwards. Taps are released at once, before the
// animation has finished, so the page reacts again immediately.
void GestoreScheda::DisattivaZoom() {
    if (!Zoom)
        return;
    if (OpacityGroup* g = Zoom->get<OpacityGroup>())
        g->blocks_raycasts = false;
    if (Animation* a = Zoom->get<Animation>())
        a->play_backwards("Zoom", 1);
}

} // namespace nubio
