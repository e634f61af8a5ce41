/*
 * Runs the photo ordering: Run deals numbered photos in random order, Piazza records each one put
 * in a frame, and LoadRun judges the full row, shows the result and starts Run again. Object names
 * carry state: a frame is named "true" while free and "false" once filled, and a photo is named
 * after its rank, counted from 0. Renaming these objects elsewhere would break placement, the hint
 * and the labels.
 */
#include "subjects/foto/gestore_riordina_le_foto.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world/collider.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"
#include "shell/widgets/ui.h"
#include "subjects/foto/foto.h"
#include "subjects/foto/gestore_riordina_le_foto_parametri.h"
#include "subjects/foto/regole_foto.h"

#include <algorithm>

namespace nubio {

std::string GestoreRiordinaLeFoto::Immagine(int numero) {
    return std::string(kCartella) + "Alternative/" + std::to_string(numero);
}

ConfigurazioneProve GestoreRiordinaLeFoto::Configura() {
    ConfigurazioneProve c;
    c.scenaParametri = "RiordinaLeFotoParametri";
    c.risultati = &GestoreRiordinaLeFotoParametri::risultati;
    c.conLivello = false;
    c.invia = false;
    c.rinunciaNascosta = true;
    return c;
}

Status GestoreRiordinaLeFoto::LeggiChiavi(const ParametriLetti& p) {
    Result<int> n = p.Intero("numeroDiFoto", 0, 2);
    if (!n)
        return Status::failure(n.error());
    // The key is a dropdown index, so 0, 1 and 2 mean two, three and four photos.
    numeroDiFoto = n.value() + 2;
    return Status::success();
}

void GestoreRiordinaLeFoto::Bambina(std::string_view nome) {
    if (Sprite* s = bambina ? bambina->get<Sprite>() : nullptr)
        s->sprite = std::string(kCartella) + std::string(nome);
}

void GestoreRiordinaLeFoto::Inizia() {
    const std::vector<float> x = foto::XCornici(numeroDiFoto);
    for (std::size_t i = 0; i < 4; ++i) {
        const bool mostra = static_cast<int>(i) < numeroDiFoto;
        if (Object* c = Cornice[i]) {
            if (mostra)
                c->set_world_position({x[i], foto::kYCornici, 0});
            c->set_active(mostra);
        }
        if (Object* f = FotoOggetti[i]) {
            // Each photo is moved and shrunk to nothing while inactive, then activated, so it
            // takes its home at the final place. Doing this in another order would send released
            // photos back to an old position.
            f->set_active(false);
            if (mostra) {
                f->set_world_position({x[i], foto::kYFoto, 0});
                f->transform().scale = {0, 0, 1};
                f->set_active(true); // home taken here
            }
        }
    }
    start_sequence(Run(), "Run");
}

std::optional<int> GestoreRiordinaLeFoto::CorniceLibera(Vec2 p) const {
    std::vector<Vec2> punti;
    std::vector<bool> libere;
    for (int i = 0; i < numeroDiFoto; ++i) {
        Object* c = Cornice[static_cast<std::size_t>(i)];
        // A missing frame still takes its index, far away and not free, so the index returned is
        // also the index into Cornice and ordine.
        punti.push_back(c ? c->world_position().xy() : Vec2{1e6f, 1e6f});
        libere.push_back(c && c->name() == "true");
    }
    return foto::CorniceVicina(p, punti, libere);
}

// Needs the first numeroDiFoto entries of Cornice and FotoOggetti to be set, each photo with a
// Foto component.
Task GestoreRiordinaLeFoto::Run() {
    Bambina("Bambina0");
    if (quantità < 1) {
        ApriProva(); // no trial left: the frame ends the run
        co_return;
    }
    ordine.assign(static_cast<std::size_t>(numeroDiFoto), 0);
    co_await wait_seconds(1);
    RandomGenerator& rng = Generatore();
    // The previous base goes into the draw and is then replaced, so each trial's draw knows the
    // one before it.
    const int base = foto::PescaBase(vecchiaSequenza, rng);
    vecchiaSequenza = base;
    const int s = static_cast<int>(rng.uniform_int(0, 3));
    const std::vector<int> scelti = foto::Offset(s, numeroDiFoto);
    // Offsets are drawn from this copy without repeats, while scelti stays whole because Rango
    // needs the full set to rank each one.
    std::vector<int> rimasti = scelti;
    std::string righe;
    for (int i = 0; i < numeroDiFoto; ++i) {
        const auto k =
            static_cast<std::size_t>(rng.uniform_int(0, static_cast<std::int64_t>(rimasti.size()) - 1));
        const int o = rimasti[k];
        rimasti.erase(rimasti.begin() + static_cast<std::ptrdiff_t>(k));
        Object* f = FotoOggetti[static_cast<std::size_t>(i)];
        Foto* pezzo = f->get<Foto>();
        f->set_name(std::to_string(foto::Rango(scelti, o)));
        pezzo->numero = base + o;
        if (Sprite* sp = f->get<Sprite>())
            sp->sprite = Immagine(base + o);
        Cornice[static_cast<std::size_t>(i)]->set_name("true");
        if (auto* a = f->get<Animation>())
            a->play_forwards(kClipApparizione);
        if (auto* c = f->get<Collider>())
            c->enabled = true;
        righe += (i ? ", " : "") + std::to_string(base + o) + " rank " + f->name();
    }
    // The photos from the left, with their ranks, for a seeded flow.
    log_info("RiordinaLeFoto: trial " + std::to_string(Indice() + 1) + ": " + righe);
    // The counters are reset, and the frames freed above, before the trial opens; photos ignore
    // drags until then, so no placement can meet the last trial's state.
    posizionate = 0;
    giudizio_ = false;
    ApriProva();
    AvviaOnset();
    AvviaTreazione();
    MostraSuggerimento();
}

void GestoreRiordinaLeFoto::Piazza(Foto& f, int i) {
    // Stored by frame and not by order of placing: a photo dropped first into the third frame goes
    // to index 2.
    ordine[static_cast<std::size_t>(i)] = f.numero;
    Object* c = Cornice[static_cast<std::size_t>(i)];
    f.Sposta(c->world_position().xy());
    c->set_name("false");
    f.Ordina(Foto::kOrdinePosata, Foto::kOrdinePosata - 1);
    // The row is judged when the last photo lands, and giudizio_ lets LoadRun start only once in a
    // trial.
    if (++posizionate == numeroDiFoto && !giudizio_) {
        giudizio_ = true;
        start_sequence(LoadRun(), "LoadRun");
    }
}

Task GestoreRiordinaLeFoto::LoadRun() {
    // Colliders go off before the first wait, so the row stays as judged while the result is
    // shown; Run turns them on again.
    for (int i = 0; i < numeroDiFoto; ++i)
        if (auto* c = FotoOggetti[static_cast<std::size_t>(i)]->get<Collider>())
            c->enabled = false;
    NascondiSuggerimento();
    FermaTreazione();
    const bool giusto = foto::IsSorted(ordine);
    ChiudiProva(giusto);
    if (giusto) {
        if (audio)
            audio->play_one_shot("Audio/Corretto");
        Bambina("BambinaCorretta");
        co_await wait_seconds(1);
    } else {
        if (audio)
            audio->play_one_shot("Audio/Errato");
        Bambina("BambinaErrata");
        // Stays 0 when there is no animation, so the sequence goes straight on to the labels.
        double attesa = 0;
        if (auto* a = bambina ? bambina->get<Animation>() : nullptr) {
            a->play_forwards(kClipErrore);
            attesa = a->length(kClipErrore);
        }
        co_await wait_seconds(attesa);
        Bambina("Bambina0");
        for (int i = 0; i < numeroDiFoto; ++i) {
            Object* f = FotoOggetti[static_cast<std::size_t>(i)];
            Object* etichetta = ui::Figlio(f, 0);
            // Ranks count from 0 and labels from 1, so the photo named "0" reads "1°". The photos
            // still stand where the player put them, which lets the labels show the right order
            // against the given one.
            if (WorldText* t = etichetta ? etichetta->get<WorldText>() : nullptr)
                t->text = std::to_string(std::atoi(f->name().c_str()) + 1) + "°";
            ui::Mostra(etichetta, true);
        }
        co_await wait_seconds(2);
    }
    double attesa = 0;
    for (int i = 0; i < numeroDiFoto; ++i) {
        Object* f = FotoOggetti[static_cast<std::size_t>(i)];
        ui::Mostra(ui::Figlio(f, 0), false);
        if (auto* a = f->get<Animation>()) {
            a->play_backwards(kClipApparizione);
            // The clips run side by side, so one clip's length is enough and the lengths are not
            // added up.
            attesa = a->length(kClipApparizione);
        }
    }
    co_await wait_seconds(attesa);
    for (int i = 0; i < numeroDiFoto; ++i) {
        Foto* p = FotoOggetti[static_cast<std::size_t>(i)]->get<Foto>();
        // The photos go home only after the vanishing clip, so the jump is not seen. Clearing
        // posizionato lets Trascinato place them again in the next trial.
        p->Sposta(p->posizioneiniziale);
        p->posizionato = false;
        p->Ordina(Foto::kOrdineCasa, Foto::kOrdineCasa - 1);
    }
    start_sequence(Run(), "Run");
}

// Finds the lowest-numbered free frame and plays the hint clip on the photo whose rank equals its
// index. With frame 0 filled and frame 1 free, the photo named "1" plays; with no free frame
// libera stays -1 and nothing happens.
void GestoreRiordinaLeFoto::ApplicaSuggerimento() {
    int libera = -1;
    for (int i = 0; i < numeroDiFoto && libera < 0; ++i)
        if (Cornice[static_cast<std::size_t>(i)]->name() == "true")
            libera = i;
    for (int i = 0; libera >= 0 && i < numeroDiFoto; ++i) {
        Object* f = FotoOggetti[static_cast<std::size_t>(i)];
        if (f->name() == std::to_string(libera))
            if (auto* a = f->get<Animation>())
                a->play_forwards(kClipSuggerimento);
    }
}

} // namespace nubio
