/*
 * Runs the exercise as a chain of sequences: Run draws and places the shops, taps open the popup
 * and collect a letter and a number, and LoadRun, reached through LoadRunErrato after a wrong
 * answer, clears the board and starts Run again. The target's cell is not stored: the target is
 * the front of listaNegozi, and its cell is found by comparing the pictures on visible shop
 * layers. The shuffle and the hiding of layers therefore decide what counts as right. The flags
 * locationPronto_ and popupAperto_ gate the taps, and both are false while the button or the popup
 * is on its way in or out.
 */
#include "subjects/orientamento/gestore_orientamento.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "shell/esercizio/estrazioni.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"
#include "subjects/orientamento/gestore_orientamento_parametri.h"

namespace nubio {

namespace o = orientamento;

GestoreOrientamento::GestoreOrientamento() {
    for (int n = 0; n < o::kNegozi; ++n)
        listaNegozi.push_back(n);
}

std::string GestoreOrientamento::ImmagineNegozio(int n) {
    return std::string(kCartella) + "Negozi/" + std::to_string(n);
}

ConfigurazioneProve GestoreOrientamento::Configura() {
    ConfigurazioneProve c;
    c.scenaParametri = "OrientamentoParametri";
    c.risultati = &GestoreOrientamentoParametri::risultati;
    c.conLivello = false;
    c.invia = false;
    return c;
}

// Turns a text such as "3|7" into the bounds {3, 7}. When the key is missing or unreadable the
// error goes back to the caller and numeroEdifici keeps its earlier value.
Status GestoreOrientamento::LeggiChiavi(const ParametriLetti& p) {
    Result<std::string> t = p.Testo("numeroEdifici");
    if (!t)
        return Status::failure(t.error());
    Result<std::array<int, 2>> n = o::LeggiNumeroEdifici(t.value());
    if (!n)
        return Status::failure(n.error());
    numeroEdifici = n.value();
    return Status::success();
}

// ---- the scene's parts ----

Object* GestoreOrientamento::Cella(int i) const {
    // Cells are indexed in the order Griglia creates them, row by row: index 7 is row 1, column 2
    // counted from 0, the cell named "2C".
    return MatriceNegozi && i >= 0 && static_cast<std::size_t>(i) < MatriceNegozi->child_count()
               ? MatriceNegozi->child(static_cast<std::size_t>(i))
               : nullptr;
}

Object* GestoreOrientamento::CellaDiNome(std::string_view nome) const {
    return MatriceNegozi ? MatriceNegozi->find_child(std::string(nome)) : nullptr;
}

Object* GestoreOrientamento::StratoNegozio(Object* cella) {
    return ui::Figlio(cella, 0);
}

Object* GestoreOrientamento::StratoIlluminazione(Object* cella) {
    return ui::Figlio(cella, 1);
}

std::string GestoreOrientamento::ImmagineDi(Object* cella) {
    Object* f = ui::Figlio(StratoNegozio(cella), 0);
    Image* img = f ? f->get<Image>() : nullptr;
    return img ? img->sprite : std::string();
}

bool GestoreOrientamento::MostraNegozio(Object* cella) {
    Object* s = StratoNegozio(cella);
    return s && s->active_self();
}

// Compares picture paths, not shop numbers, so the picture Run places and the one looked for here
// must both come from ImmagineNegozio.
bool GestoreOrientamento::MostraTarget(Object* cella) const {
    // A cell without a shop is never the target, whatever picture it kept from an earlier trial.
    return Target() >= 0 && MostraNegozio(cella) && ImmagineDi(cella) == ImmagineNegozio(Target());
}

std::string GestoreOrientamento::CellaTarget() const {
    for (int i = 0; i < o::kCelle; ++i)
        if (Object* c = Cella(i); c && MostraTarget(c))
            return c->name();
    return {};
}

Animation* GestoreOrientamento::AnimazioneLocation() const {
    return locationButton ? locationButton->get<Animation>() : nullptr;
}

Animation* GestoreOrientamento::AnimazioneCartellone() const {
    return cartellone ? cartellone->get<Animation>() : nullptr;
}

std::vector<Object*> GestoreOrientamento::Tasti(int gruppo) const {
    std::vector<Object*> tasti;
    Object* g = ui::Figlio(ui::Figlio(popUpGriglia, 1), gruppo);
    for (std::size_t i = 0; g && i < g->child_count(); ++i)
        tasti.push_back(g->child(i));
    return tasti;
}

void GestoreOrientamento::Vela(bool on) {
    if (scurisci)
        scurisci->Attiva(on);
}

void GestoreOrientamento::MostraPrimoFiglio(bool on) {
    if (scurisci)
        ui::Mostra(scurisci->object()->child(0), on);
}

// ---- the run ----

void GestoreOrientamento::Inizia() {
    ui::SuTocco(locationButton, "locationButton", [this] { ApriPopupGriglia(); });
    ui::SuTocco(ui::Figlio(popUpGriglia, 2), "popUpGriglia/2", [this] { ChiudiPopupGriglia(); });
    for (int g = 0; g < 2; ++g)
        for (Object* t : Tasti(g))
            ui::SuTocco(t, t->name(), [this, t] { GestisciTastoPopUpGrigliaSelezionato(t); });
    start_sequence(Run(), "Run");
}

void GestoreOrientamento::FineRun() {
    locationPronto_ = false;
    popupAperto_ = false;
}

Task GestoreOrientamento::Run() {
    // No trial left: the frame ends the run (overlay on, summary, back to the screen) after 2 s.
    co_await wait_seconds(quantità < 1 ? kPausaFine : kPausaProva);
    if (!ApriProva())
        co_return;
    onset = 0;
    treazione = 0;
    RandomGenerator& rng = Generatore();
    numeroEdificiVisibili = static_cast<int>(rng.uniform_int(numeroEdifici[0], numeroEdifici[1]));
    // This shuffle chooses the target, since Target() reads the front of the list. It must come
    // before the placement, which takes the list's first entries: with five shops, entry 0 is the
    // target and entries 1 to 4 are the distractors.
    estrazioni::Mescola(listaNegozi, rng);
    // Placement: the shops of the list's first entries, each in a free cell drawn at random.
    std::vector<int> libere;
    for (int i = 0; i < o::kCelle; ++i)
        libere.push_back(i);
    for (int k = 0; k < numeroEdificiVisibili && !libere.empty(); ++k) {
        // j is a position in libere, not a cell number. With cells 0, 2 and 5 free, j = 1 picks
        // cell 2, and erasing that position afterwards keeps a second shop from landing there.
        const auto j =
            static_cast<std::size_t>(rng.uniform_int(0, static_cast<std::int64_t>(libere.size()) - 1));
        Object* cella = Cella(libere[j]);
        if (Object* f = ui::Figlio(StratoNegozio(cella), 0))
            if (Image* img = f->get<Image>())
                img->sprite = ImmagineNegozio(listaNegozi[static_cast<std::size_t>(k)]);
        ui::Mostra(StratoNegozio(cella), true);
        libere.erase(libere.begin() + static_cast<std::ptrdiff_t>(j));
    }
    // One line per trial names the target's cell, so a seeded flow knows where it is.
    log_info(engine().scene_name() + ": target shop " + std::to_string(Target()) + " in cell " +
             CellaTarget() + ", " + std::to_string(numeroEdificiVisibili) + " shops");
    if (Animation* a = AnimazioneLocation()) {
        a->play_forwards(kClipApparizioneLocation);
        ui::Mostra(locationButton, true);
        co_await wait_seconds(a->length(kClipApparizioneLocation));
    } else {
        ui::Mostra(locationButton, true);
    }
    if (Animation* a = AnimazioneLocation())
        a->play(kClipLoopLocation);
    // Taps on the button count from here on. No wait follows, so the billboard, the hint and both
    // clocks start in the same step.
    locationPronto_ = true;
    if (negozioTarget)
        if (Image* img = negozioTarget->get<Image>())
            img->sprite = ImmagineNegozio(Target());
    if (Animation* a = AnimazioneCartellone())
        a->play_forwards(kClipCartellone);
    ui::Mostra(cartellone, true);
    MostraSuggerimento();
    AvviaOnset();
    AvviaTreazione();
}

void GestoreOrientamento::ApriPopupGriglia() {
    // Taps count only once the button has come into view in an open trial (never while it comes back after a
    // close, nor while it leaves).
    if (!ProvaAperta() || !locationPronto_ || popupAperto_)
        return;
    locationPronto_ = false;
    // Only Run starts the onset clock, so it measures the time to the first opening of the popup;
    // closing and reopening it does not extend the onset.
    if (onsetattivo)
        FermaOnset();
    // A half-finished answer does not survive a close: both choices are emptied, and every key is
    // enabled and unmarked again.
    letteraScelta.clear();
    numeroScelto.clear();
    for (int g = 0; g < 2; ++g)
        for (Object* t : Tasti(g)) {
            ui::Interagibile(t, true);
            ui::Mostra(t->find_child("Scelta"), false);
        }
    start_sequence(AperturaPopup(), "AperturaPopup");
}

Task GestoreOrientamento::AperturaPopup() {
    double attesa = 0;
    if (Animation* a = AnimazioneLocation()) {
        // The clip runs backwards at twice its speed, so the wait is half its length: a clip of 1
        // s takes 0.5 s.
        a->play_backwards(kClipApparizioneLocation, 2);
        attesa = a->length(kClipApparizioneLocation) / 2;
    }
    co_await wait_seconds(attesa);
    ui::Mostra(locationButton, false);
    MostraPrimoFiglio(false);
    Vela(true);
    ui::Mostra(popUpGriglia, true);
    popupAperto_ = true;
}

void GestoreOrientamento::ChiudiPopupGriglia() {
    if (!popupAperto_)
        return;
    popupAperto_ = false;
    start_sequence(ChiusuraPopup(), "ChiusuraPopup");
}

// Undoes AperturaPopup, with the button's clip at normal speed. The reaction clock is left alone,
// so the time spent closing and reopening the popup counts in it.
Task GestoreOrientamento::ChiusuraPopup() {
    ui::Mostra(popUpGriglia, false);
    Vela(false);
    double attesa = 0;
    if (Animation* a = AnimazioneLocation()) {
        a->play_forwards(kClipApparizioneLocation);
        attesa = a->length(kClipApparizioneLocation);
    }
    ui::Mostra(locationButton, true);
    co_await wait_seconds(attesa);
    if (Animation* a = AnimazioneLocation())
        a->play(kClipLoopLocation);
    MostraPrimoFiglio(true);
    locationPronto_ = ProvaAperta();
}

void GestoreOrientamento::GestisciTastoPopUpGrigliaSelezionato(Object* tasto) {
    if (!tasto || !popupAperto_ || !ProvaAperta())
        return;
    const bool lettera = tasto->parent() && tasto->parent()->name() == "Lettere";
    // The whole row goes off with its first tap, so a letter or a number can be changed only by
    // closing and reopening the popup.
    for (Object* t : Tasti(lettera ? 0 : 1))
        ui::Interagibile(t, false);
    (lettera ? letteraScelta : numeroScelto) = tasto->name();
    // The chosen key keeps its mark while its row is off.
    ui::Mostra(tasto->find_child("Scelta"), true);
    if (letteraScelta.empty() || numeroScelto.empty())
        return;
    popupAperto_ = false;
    FermaTreazione();
    // The number comes first, as in the cells' names: "3" and "B" give "3B". A cell without a shop
    // is a wrong answer. The check has to run before LoadRun hides the shop layers, because a
    // hidden target is no longer recognised.
    const bool giusto = MostraTarget(CellaDiNome(numeroScelto + letteraScelta));
    // The frame counts the answer and hides the hint button if it still shows.
    ChiudiProva(giusto);
    if (audio) {
        audio->clip = giusto ? "Audio/Corretto" : "Audio/Errato";
        audio->play();
    }
    ui::Mostra(popUpGriglia, false);
    if (giusto)
        start_sequence(LoadRun(), "LoadRun");
    else
        start_sequence(LoadRunErrato(), "LoadRunErrato");
}

void GestoreOrientamento::ApplicaSuggerimento() {
    // Only the target stays on the grid.
    for (int i = 0; i < o::kCelle; ++i)
        if (Object* c = Cella(i); c && !MostraTarget(c))
            ui::Mostra(StratoNegozio(c), false);
}

// Ends right and wrong trials alike. The pause here adds to the one at the start of Run, so the
// next shops come at least 2 s after the billboard has gone.
Task GestoreOrientamento::LoadRun() {
    for (int i = 0; i < o::kCelle; ++i)
        ui::Mostra(StratoNegozio(Cella(i)), false);
    double attesa = 0;
    if (Animation* a = AnimazioneCartellone()) {
        a->play_backwards(kClipCartellone);
        attesa = a->length(kClipCartellone);
    }
    co_await wait_seconds(attesa);
    ui::Mostra(cartellone, false);
    co_await wait_seconds(kPausaProva);
    // Shown again, the hidden top-edge button switches off the overlay that the popup left on.
    MostraPrimoFiglio(true);
    start_sequence(Run(), "Run");
}

// Works while the shop layers still show, because CellaTarget depends on them; LoadRun, which
// hides them, must come last.
Task GestoreOrientamento::LoadRunErrato() {
    percorso_ = true;
    Vela(false);
    for (int i = 0; i < o::kCelle; ++i)
        if (Object* l = StratoIlluminazione(Cella(i))) {
            // The colour is set before the layer is shown, otherwise the cell would appear in the
            // colour left by an earlier path.
            if (Image* img = l->get<Image>())
                img->color = kScuro;
            ui::Mostra(l, true);
        }
    auto colora = [this](const std::string& nome, Color colore) {
        if (Object* l = StratoIlluminazione(CellaDiNome(nome)))
            if (Image* img = l->get<Image>())
                img->color = colore;
    };
    const std::string target = CellaTarget();
    Result<std::array<int, 2>> p = o::PosizioneCella(target);
    if (p) {
        for (const std::vector<std::string>& passo : o::PassiPercorso(p.value()[0], p.value()[1])) {
            for (const std::string& c : passo)
                colora(c, kPercorso);
            co_await wait_seconds(kPassoPercorso);
        }
    } else {
        log_error(engine().scene_name() + ": no cell shows the target shop; no path to show");
    }
    Image* luce = nullptr;
    if (Object* l = StratoIlluminazione(CellaDiNome(target)))
        luce = l->get<Image>();
    if (luce) {
        luce->sprite = std::string(kIlluminazioneCorretto);
        luce->color = kVerde;
    }
    co_await wait_seconds(kAttesaVerde);
    for (int i = 0; i < o::kCelle; ++i)
        ui::Mostra(StratoIlluminazione(Cella(i)), false);
    // The picture is put back here because the darkening at the start of the next path resets only
    // the colour. Without this the cell would keep the target's picture in later trials.
    if (luce) {
        luce->sprite = std::string(kIlluminazioneCella);
        luce->color = kPercorso;
    }
    percorso_ = false;
    start_sequence(LoadRun(), "LoadRun");
}

} // namespace nubio
