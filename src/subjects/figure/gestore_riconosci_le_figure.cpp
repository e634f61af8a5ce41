/*
 * Runs trials in which strikers must hit the asked-for figures on a board of pictures. LeggiChiavi
 * takes over level, class and names, Inizia lays out the board and the strikers, and Run fills the
 * board and unlocks it. Strike outcomes arrive in verifica; once the trial is settled, Decidi
 * closes it and starts Run again, until Run finds quantità at zero or below. The flag decisa_ and
 * the counter colpi_ form the lock that CassiniBloccati reports, so no strike begins between
 * trials or during another strike.
 */
#include "subjects/figure/gestore_riconosci_le_figure.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"
#include "shell/esercizio/scelta_multipla.h"
#include "subjects/figure/cassino.h"
#include "subjects/figure/gestore_riconosci_le_figure_parametri.h"
#include "subjects/figure/regole_figure.h"

namespace nubio {

namespace f = figure;

std::string GestoreRiconosciLeFigure::Immagine(std::string_view nome) {
    return std::string(kCartella) + f::Minuscolo(nome);
}

std::string GestoreRiconosciLeFigure::NomeImmagine(const Object* casella) {
    // The rfind from position 0 is a prefix test: a sprite outside kCartella, an empty one or a
    // null slot gives "". With the folder cut off, ".../Figure/cerchio" becomes "cerchio", the
    // lower-case form that Tinta looks up.
    const Sprite* s = casella ? casella->get<Sprite>() : nullptr;
    if (!s || s->sprite.rfind(kCartella, 0) != 0)
        return {};
    return s->sprite.substr(kCartella.size());
}

ConfigurazioneProve GestoreRiconosciLeFigure::Configura() {
    ConfigurazioneProve c;
    c.scenaParametri = "RiconosciLeFigureParametri";
    // The address of a static member, so the summary survives this scene and is there when the
    // parameter screen opens.
    c.risultati = &GestoreRiconosciLeFigureParametri::risultati;
    c.conLivello = false;
    c.conOnset = false;
    c.conReazione = false;
    c.invia = false;
    c.scurisciAllaFine = false;
    return c;
}

Status GestoreRiconosciLeFigure::LeggiChiavi(const ParametriLetti& p) {
    Result<int> livello = p.Intero("item", 0, 2);
    if (!livello)
        return Status::failure(livello.error());
    Result<int> cl = p.Intero("classe", 0, 2);
    if (!cl)
        return Status::failure(cl.error());
    Result<std::string> testo = p.Testo("figure");
    if (!testo)
        return Status::failure(testo.error());
    std::vector<std::string> scelte = scelta_multipla::Pezzi(testo.value());
    // Names of another class (or none) would build blank strikers and boards without pictures.
    if (!f::SceltaValida(scelte, cl.value()))
        return Status::failure("hand-over key 'figure' names no one to three figures of class " +
                               std::to_string(cl.value()) + ": '" + testo.value() + "'");
    // The members are written only after every key has passed, so a failed read leaves the
    // previous state whole. The index into kClassi relies on the 0 to 2 bounds asked for above.
    item = livello.value();
    indiceClasse = cl.value();
    static const char* const kClassi[] = {"I", "II", "III"};
    classe = kClassi[indiceClasse];
    figureScelte = std::move(scelte);
    return Status::success();
}

// ---- the board ----

Object* GestoreRiconosciLeFigure::Tabellone() const {
    return livelli[static_cast<std::size_t>(item)];
}

// Slots come in child order, and Run matches them to the drawn names by index. A level without a
// board gives an empty list, so the loops over it do nothing.
std::vector<Object*> GestoreRiconosciLeFigure::CaselleTabellone() const {
    std::vector<Object*> v;
    if (Object* t = Tabellone())
        for (std::size_t i = 0; i < t->child_count(); ++i)
            v.push_back(t->child(i));
    return v;
}

void GestoreRiconosciLeFigure::Inizia() {
    for (std::size_t i = 0; i < livelli.size(); ++i)
        if (livelli[i])
            livelli[i]->set_active(static_cast<int>(i) == item);
    // The strikers: labels in capitals, laid out for one, two or three names.
    std::vector<Vec2> case_;
    // A missing striker still adds an entry, which keeps the homes, and the places computed from
    // them, at the same indices as cassini.
    for (Cassino* c : cassini)
        case_.push_back(c ? c->object()->world_position().xy() : Vec2{});
    const float altezza = etichette[0] ? etichette[0]->object()->world_position().y : case_[0].y;
    const std::vector<f::PostoCassino> posti =
        f::PostiCassini(static_cast<int>(figureScelte.size()), case_, altezza);
    for (std::size_t i = 0; i < cassini.size(); ++i) {
        // With two names, say "Cono" and "Cubo", the labels read "CONO", "CUBO" and blank.
        if (etichette[i])
            etichette[i]->text = i < figureScelte.size() ? f::Maiuscolo(figureScelte[i]) : std::string();
        if (!cassini[i])
            continue;
        Object* o = cassini[i]->object();
        o->set_active(false);
        o->set_world_position({posti[i].posizione.x, posti[i].posizione.y, 0});
        // Shown again at its place, it takes that place as its home.
        o->set_active(posti[i].visibile);
    }
    Ndistrattori = f::Distrattori(item);
    possibiliDistrattori = f::PossibiliDistrattori(indiceClasse, figureScelte);
    start_sequence(Run(), "Run");
}

Task GestoreRiconosciLeFigure::Run() {
    // Locks the strikers for the pause and the refill; the lock opens only when the new board is
    // complete.
    decisa_ = true;
    if (quantità <= 0) {
        co_await wait_seconds(kPausaFine);
        ApriProva(); // none left: the summary and the parameter screen
        co_return;
    }
    co_await wait_seconds(kPausaProva);
    if (!ApriProva())
        co_return;
    std::vector<Object*> caselle = CaselleTabellone();
    for (Object* c : caselle)
        if (auto* s = c->get<Sprite>())
            s->color = {1, 1, 1, 1};
    eliminati = 0;
    // The pool is drawn first and dealt second from the same generator, so swapping or adding
    // draws would change the boards a given seed produces. Level 0 makes 3 distractors and 6
    // asked-for names, enough for nine slots.
    const std::vector<std::string> pool = f::Pool(figureScelte, possibiliDistrattori, item, Generatore());
    const std::vector<std::string> nomi =
        f::Distribuisci(pool, static_cast<int>(caselle.size()), Generatore());
    std::string registro;
    for (std::size_t i = 0; i < caselle.size(); ++i) {
        Object* c = caselle[i];
        c->set_active(true);
        if (auto* a = c->get<Animation>())
            a->play_forwards(kClipFigura);
        if (auto* s = c->get<Sprite>()) {
            s->color = {1, 1, 1, 1};
            // A slot beyond the end of the pool has an empty name, which is not in kFigure, so its
            // picture is cleared instead of pointing at the bare folder. The log shows it as "-".
            const bool nota = std::find(f::kFigure.begin(), f::kFigure.end(), nomi[i]) != f::kFigure.end();
            s->sprite = nota ? Immagine(nomi[i]) : std::string();
        }
        registro += (i ? " " : "") + (nomi[i].empty() ? std::string("-") : nomi[i]);
    }
    // The board in the log, so a seeded run (a flow, a preview) knows where each figure is.
    log_info("RiconosciLeFigure: trial " + std::to_string(Indice() + 1) + ": " + registro);
    // Unlocking comes after the pictures are set, and the hint comes last because
    // ApplicaSuggerimento reads each tint from the slot's current picture.
    decisa_ = false;
    colpi_ = 0;
    MostraSuggerimento();
}

void GestoreRiconosciLeFigure::ApplicaSuggerimento() {
    for (Object* c : CaselleTabellone())
        if (auto* s = c->get<Sprite>())
            s->color = f::Tinta(NomeImmagine(c));
}

// ---- strikes and verdict ----

bool GestoreRiconosciLeFigure::CassiniBloccati() const {
    return colpi_ > 0 || decisa_ || !ProvaAperta();
}

void GestoreRiconosciLeFigure::InizioColpo() {
    ++colpi_;
}

void GestoreRiconosciLeFigure::FineColpo() {
    // Run sets the counter to zero for each new board, so a strike that ends late may find nothing
    // to take off. Stopping at zero keeps the count from going negative and hiding the next
    // strike.
    if (colpi_ > 0)
        --colpi_;
}

void GestoreRiconosciLeFigure::verifica(int esito) {
    // A verdict on a trial already decided (its board going) counts nothing.
    if (decisa_ || !ProvaAperta())
        return;
    // At level 0 the first five hits only count and the sixth decides the trial as right. An
    // outcome other than 1 decides it as wrong at once, whatever was struck before.
    if (esito == 1) {
        ++eliminati;
        if (eliminati >= f::Richieste(item))
            Decidi(true);
        return;
    }
    Decidi(false);
}

void GestoreRiconosciLeFigure::Decidi(bool giusto) {
    // Set before anything else, so further verdicts on this board are dropped by verifica.
    decisa_ = true;
    ChiudiProva(giusto);
    if (audio)
        audio->play_one_shot(giusto ? "Audio/Corretto" : "Audio/Errato");
    NascondiSuggerimento();
    for (Object* c : CaselleTabellone())
        if (auto* a = c->get<Animation>())
            a->play_backwards(kClipFigura);
    start_sequence(Run(), "Run");
}

void GestoreRiconosciLeFigure::FineRun() {
    // The name must match the one given to start_sequence; otherwise a waiting Run could still
    // open another board after the end.
    stop_sequences("Run");
    decisa_ = true;
}

} // namespace nubio
