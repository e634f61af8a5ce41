/*
 * Runs a picture-word game as a chain of coroutines. Run places words on the targets, shows and
 * speaks one of them, then opens the trial; Aggiorna turns a press into Tocca, which closes the
 * trial and starts Verifica, and Verifica shows the outcome and starts Run again until no trials
 * are left. The steps share parole_, whose index is the target index, and the text on the display,
 * which is the reference for right and wrong. Target colliders are enabled only while a trial is
 * open.
 */
#include "languages/gestore_gioco_lingua.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/resources/resource_manager.h"
#include "engine/ui/text.h"
#include "engine/world/collider.h"
#include "engine/world/sprite.h"
#include "languages/regole_lingue.h"
#include "shell/esercizio/estrazioni.h"
#include "shell/widgets/ui.h"

#include <cmath>

namespace nubio {
namespace {

const Color kBianco{1, 1, 1, 1};
const Color kVerde{0, 1, 0, 1};
const Color kRosso{1, 0, 0, 1};

} // namespace

std::string GestoreGiocoLingua::TestoRiga() const {
    Text* t = ui::TestoDi(display);
    return t ? t->plain_text() : std::string();
}

// The results slot comes from the virtual RisultatiSchermata, so each language variant leaves its
// summary with its own parameter screen.
ConfigurazioneProve GestoreGiocoLingua::Configura() {
    ConfigurazioneProve c;
    c.scenaParametri = variante_->scenaParametri;
    c.risultati = RisultatiSchermata();
    c.conLivello = false;
    c.conOnset = false;
    c.invia = false;
    return c;
}

// Both indices are checked against the tables just loaded before they are used as subscripts: four
// categories admit 0 to 3. The first bad key ends the reading with its error, and members already
// filled keep their new values.
Status GestoreGiocoLingua::LeggiChiavi(const ParametriLetti& p) {
    const lingue::TabellaCategorie& t = *variante_->tabella;
    classi = t.classi;
    categorie.clear();
    for (const lingue::Categoria& c : t.categorie)
        categorie.push_back(c.chiave);
    // An index outside the tables is a broken hand-over, like a missing key.
    Result<int> indice = p.Intero("categoria", 0, static_cast<int>(categorie.size()) - 1);
    if (!indice)
        return Status::failure(indice.error());
    Result<int> c = p.Intero("classe", 0, static_cast<int>(classi.size()) - 1);
    if (!c)
        return Status::failure(c.error());
    // This points into the variant's table and is not a copy, so the table must outlive the game.
    riga_ = &t.categorie[static_cast<size_t>(indice.value())];
    categoria = riga_->chiave;
    indiceClasse_ = c.value();
    classe = classi[static_cast<size_t>(indiceClasse_)];
    if (variante_->conLivello) {
        Result<std::string> o = p.Testo("ordinamento");
        if (!o)
            return Status::failure(o.error());
        if (o.value() != "0" && o.value() != "1")
            return Status::failure("hand-over key 'ordinamento' is neither \"0\" nor \"1\": '" + o.value() +
                                   "'");
        ordinamento = o.value();
        // Run uses this level to pick the word list. A variant without levels skips the key and
        // leaves livello_ as it was.
        livello_ = ordinamento == "1" ? 1 : 0;
    }
    return Status::success();
}

void GestoreGiocoLingua::Inizia() {
    // No target takes taps before the first trial opens.
    AbilitaBersagli(false);
    start_sequence(Run(), "Run");
}

Collider* GestoreGiocoLingua::Area(int i) const {
    Object* b = Bersagli[static_cast<size_t>(i)];
    return b ? b->get<Collider>() : nullptr;
}

void GestoreGiocoLingua::AbilitaBersagli(bool on) {
    for (int i = 0; i < kBersagli; ++i)
        if (Collider* c = Area(i))
            c->enabled = on;
}

bool GestoreGiocoLingua::AccettaTocchi(int i) const {
    Collider* c = Area(i);
    return c && c->enabled;
}

// The small tolerance absorbs floating-point residue in the rotation. Verifica uses this test to
// leave out targets that are already turned away from upright.
bool GestoreGiocoLingua::InPiedi(int i) const {
    Object* b = Bersagli[static_cast<size_t>(i)];
    return b && std::abs(b->transform().rotation.x) < 1e-3f;
}

void GestoreGiocoLingua::Ordina(int i, int bersaglio, int oggetto) {
    if (Object* b = Bersagli[static_cast<size_t>(i)])
        if (Sprite* s = b->get<Sprite>())
            s->sorting_order = bersaglio;
    if (Object* o = Oggetti[static_cast<size_t>(i)])
        if (Sprite* s = o->get<Sprite>())
            s->sorting_order = oggetto;
}

// Prepares and opens one trial. The waits inside spread the work over many frames, during which
// the colliders stay disabled, so a tap cannot reach a half-filled parole_.
Task GestoreGiocoLingua::Run() {
    // No trial left: the frame ends the run (overlay, summary, back to the screen).
    if (quantità < 1) {
        ApriProva();
        co_return;
    }
    const lingue::ListaParole& lista = lingue::ListaDi(*riga_, livello_);
    const int n = lingue::DimensionePool(*riga_, lista, indiceClasse_);
    RandomGenerator& rng = Generatore();
    parole_.clear();
    // The values are positions in the word list, drawn from its first n entries, while i below is
    // the target that receives each one.
    const std::vector<int> piazzate = lingue::Piazza(n, kBersagli, rng);
    for (int i = 0; i < static_cast<int>(piazzate.size()); ++i) {
        const std::string& w = lista.parole[static_cast<size_t>(piazzate[static_cast<size_t>(i)])];
        Object* oggetto = Oggetti[static_cast<size_t>(i)];
        if (oggetto)
            if (Sprite* s = oggetto->get<Sprite>())
                s->sprite = variante_->radiceImmagini + lista.cartella + "/" + w;
        parole_.push_back(w);
        if (Animation* a = animazioneBersaglio[static_cast<size_t>(i)])
            a->play();
        if (Object* b = Bersagli[static_cast<size_t>(i)])
            ui::Suona(b);
        Ordina(i, kOrdineBersaglio, kOrdineOggetto);
        if (oggetto)
            if (Animation* a = oggetto->get<Animation>(); a && !a->is_playing(kClipOggetto))
                a->play(kClipOggetto);
        co_await wait_seconds(kPassoSalita);
    }
    // Both ends of the draw are included, hence the minus one: with four words placed, w is 0 to
    // 3. At least one word must have been placed.
    const int w = static_cast<int>(rng.uniform_int(0, static_cast<std::int64_t>(parole_.size()) - 1));
    parolaProva_ = parole_[static_cast<size_t>(w)];
    // One line per trial names the word and its target, so a seeded flow knows where to tap.
    log_info(engine().scene_name() + ": trial word '" + parolaProva_ + "' on target " + std::to_string(w));
    // Tocca, Verifica and the hint compare words with this displayed text, not with parolaProva_,
    // so the line must hold exactly the word while the trial is open.
    ui::ScriviTestoSemplice(display, parolaProva_);
    if (Text* t = ui::TestoDi(display))
        t->color = kBianco;
    if (parola) {
        parola->clip = variante_->cartellaClip + parolaProva_;
        // A missing clip is a content fault: one log line, and the trial goes on in silence.
        const ResourceFile f = ResourceManager::shared().resolve(ResourceKind::Sound, parola->clip);
        if (!f.ok() || f.missing)
            log_error(engine().scene_name() + ": no clip for '" + parolaProva_ + "'");
        else
            parola->play();
    }
    co_await wait_seconds(kAttesaApertura);
    // When the trial does not open, the sequence ends here with the targets still disabled and the
    // reaction clock not started.
    if (!ApriProva())
        co_return;
    AbilitaBersagli(true);
    AvviaTreazione();
    MostraSuggerimento();
}

void GestoreGiocoLingua::Aggiorna(double) {
    if (!ProvaAperta())
        return;
    const std::optional<Vec2> p = Physics::world_press(engine());
    if (!p)
        return;
    // The top-most collider under the press: a target that takes taps, or nothing that counts.
    for (Collider* c : Physics::overlap_point(engine(), *p)) {
        // Targets are matched by object identity, and the index found also selects the word in
        // parole_.
        for (int i = 0; i < kBersagli; ++i)
            if (Bersagli[static_cast<size_t>(i)] == c->object()) {
                Tocca(i);
                return;
            }
        return;
    }
}

// A tap counts only on an enabled target in an open trial. The last test ignores targets beyond
// the words placed, which would otherwise read past the end of parole_.
void GestoreGiocoLingua::Tocca(int i) {
    if (i < 0 || i >= kBersagli || !ProvaAperta() || !AccettaTocchi(i) ||
        static_cast<size_t>(i) >= parole_.size())
        return;
    // The answer is judged here, before Verifica starts blinking the display. Words are compared,
    // not indices, so any target carrying the same word is right.
    const bool giusto = parole_[static_cast<size_t>(i)] == TestoRiga();
    // The reaction time is the clock at the tap; the trial closes (the hint button hides if shown).
    FermaTreazione();
    ChiudiProva(giusto);
    // With the colliders off, further taps are refused until Run opens the next trial.
    AbilitaBersagli(false);
    start_sequence(Verifica(i, giusto), "Verifica");
}

Task GestoreGiocoLingua::Verifica(int bersaglio, bool giusto) {
    if (tocco)
        tocco->play();
    Ordina(bersaglio, kOrdineBersaglioColpito, kOrdineOggettoColpito);
    if (Object* b = Bersagli[static_cast<size_t>(bersaglio)])
        if (Animation* a = b->get<Animation>())
            a->play(kClipColpo);
    co_await wait_seconds(kAttesaColpo);

    Text* t = ui::TestoDi(display);
    // Clearing the value of the previous trial keeps a right answer from stopping and hiding a
    // pointer it never showed.
    indicatore_ = -1;
    if (giusto) {
        if (t)
            t->color = kVerde;
        if (corretto)
            corretto->play();
    } else {
        if (t)
            t->color = kRosso;
        if (errato)
            errato->play();
        // The first picture in target order showing the word points itself out.
        for (int i = 0; i < static_cast<int>(parole_.size()); ++i)
            if (parole_[static_cast<size_t>(i)] == TestoRiga()) {
                indicatore_ = i;
                break;
            }
        // The pointer is the first child of the picture object.
        if (indicatore_ >= 0)
            if (Object* m = ui::Figlio(Oggetti[static_cast<size_t>(indicatore_)], 0))
                if (Animation* a = m->get<Animation>())
                    a->play(kClipIndicatore);
    }
    // The blinking runs alongside the wait below instead of being awaited. It starts after the
    // search above, which needs the word still on the display.
    start_sequence(animazioneDisplay(), "animazioneDisplay");
    co_await wait_seconds(kAttesaEsito);

    if (indicatore_ >= 0)
        if (Object* m = ui::Figlio(Oggetti[static_cast<size_t>(indicatore_)], 0)) {
            if (Animation* a = m->get<Animation>())
                a->stop();
            // Zero alpha hides the pointer whatever frame its clip stopped on.
            if (Sprite* s = m->get<Sprite>())
                s->color.a = 0;
        }
    if (Object* b = Bersagli[0])
        ui::Suona(b);
    // Targets still upright fall now; the one just tapped or removed by the hint is skipped if its
    // rotation has changed.
    for (int i = 0; i < kBersagli; ++i)
        if (InPiedi(i))
            if (Animation* a = Bersagli[static_cast<size_t>(i)]->get<Animation>())
                a->play(kClipColpo);
    co_await wait_seconds(kAttesaCaduta);

    ui::ScriviTestoSemplice(display, "");
    // The next trial is a fresh sequence, and this one ends here; Run itself checks whether any
    // trial is left.
    start_sequence(Run(), "Run");
}

// The word is saved first because the blinking overwrites it. Steps 0, 2 and 4 blank the line and
// steps 1, 3 and 5 restore it, so three blinks end with the word visible.
Task GestoreGiocoLingua::animazioneDisplay() {
    const std::string testo = TestoRiga();
    for (int passo = 0; passo < 6; ++passo) {
        co_await wait_seconds(kPassoLampeggio);
        ui::ScriviTestoSemplice(display, passo % 2 == 0 ? "" : testo);
    }
}

void GestoreGiocoLingua::ApplicaSuggerimento() {
    if (Object* b = Bersagli[0])
        ui::Suona(b);
    // Five distinct targets whose picture is not the word: never the right one.
    std::vector<int> sbagliati;
    // Comparing words also leaves out duplicates of the right one: for words a, b, a with a
    // displayed, only index 1 can be removed.
    for (int i = 0; i < static_cast<int>(parole_.size()); ++i)
        if (parole_[static_cast<size_t>(i)] != TestoRiga())
            sbagliati.push_back(i);
    for (int i : estrazioni::Pesca(sbagliati, kDistrattoriTolti, Generatore()))
        if (Animation* a = Bersagli[static_cast<size_t>(i)]->get<Animation>())
            a->play(kClipColpo);
}

} // namespace nubio
