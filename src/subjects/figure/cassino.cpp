#include "subjects/figure/cassino.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/world/collider.h"
#include "engine/world/sorting_group.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"
#include "subjects/figure/gestore_riconosci_le_figure.h"
#include "subjects/figure/regole_figure.h"

#include <algorithm>
#include <cmath>

namespace nubio {

Cassino::Cassino() {
    config.yMinimo = -4.1f;
    config.yMassimo = 4.1f;
    config.velocitàRitorno = 10;
    // Closer than 0.1 it lands exactly at home.
    config.distanzaOrdineCasa = 0.1f;
    config.distanzaArrivo = 0.1f;
    config.ordineCasa = kOrdineCasa;
    config.ordineTrailCasa = kOrdineCasa - 1;
    config.ordineTrascinato = kOrdineTenuto;
    config.ordineTrailTrascinato = kOrdineTenuto - 1;
}

std::string Cassino::Etichetta() const {
    const WorldText* t = etichetta ? etichetta->object()->get_in_children<WorldText>(true) : nullptr;
    return t ? t->text : std::string();
}

void Cassino::SuonoProprio() {
    if (auto* a = object()->get<AudioSource>())
        a->play();
}

void Cassino::Premuto() {
    Ordina(kOrdineTenuto, kOrdineTenuto - 1);
    object()->transform().scale = {kScalaPresa, kScalaPresa, 0};
    SuonoProprio();
}

void Cassino::Rilasciato() {
    Object* casella = nullptr;
    if (gestore && !gestore->CassiniBloccati()) {
        std::vector<figure::Casella> caselle;
        const std::vector<Object*> oggetti = gestore->CaselleTabellone();
        for (Object* c : oggetti)
            caselle.push_back({c->world_position().xy(), c->active_self()});
        if (std::optional<int> i = figure::Colpita(caselle, Posizione()))
            casella = oggetti[static_cast<std::size_t>(*i)];
    }
    if (casella) {
        start_sequence(Animazione(casella), "Animazione");
        return;
    }
    // Nothing struck: it flies home.
    object()->transform().scale = {1, 1, 0};
    SuonoProprio();
}

void Cassino::Aggiorna(double) {
    Transform& t = object()->transform();
    if (t.scale.x > kScalaMassima)
        t.scale = {kScalaMassima, kScalaMassima, 0};
    if (etichetta && immagine)
        etichetta->sorting_order = immagine->sorting_order + 1;
    // At home (not held, not flying, not striking) it takes presses again, unless the exercise has locked
    // the strikers; a held striker keeps its collider, so its release always arrives.
    if (collisore) {
        const bool aCasa = !trascina && !attivo && !riposiziona && !colpendo_;
        if (aCasa)
            Ordina(kOrdineCasa, kOrdineCasa - 1);
        collisore->enabled = trascina || (aCasa && !(gestore && gestore->CassiniBloccati()));
    }
}

Task Cassino::Animazione(Object* oggetto) {
    colpendo_ = true;
    // From now on the exercise moves the striker; no striker strikes until this one is over.
    Posa(false);
    if (collisore)
        collisore->enabled = false;
    if (gestore)
        gestore->InizioColpo();
    // The glide onto the slot, and the scale back to 1.
    Transform& t = object()->transform();
    for (;;) {
        const Vec2 meta = oggetto->world_position().xy();
        const double dt = engine().clock().delta();
        const float fp = std::min(1.f, static_cast<float>(50 * dt));
        const float fs = std::min(1.f, static_cast<float>(30 * dt));
        const Vec2 p = Posizione() + (meta - Posizione()) * fp;
        object()->set_world_position({p.x, p.y, 0});
        const float s = t.scale.x + (1 - t.scale.x) * fs;
        t.scale = {s, s, 0};
        if ((Posizione() - meta).length() <= 0.1f && std::abs(t.scale.x - 1) <= 0.1f)
            break;
        co_await wait_seconds(kPassoPlanata);
    }
    if (cassino)
        cassino->play();
    if (auto* a = object()->get<Animation>())
        a->play_forwards(kClipColpo);
    co_await wait_seconds(kAttesaColpo);
    // The slot goes; the striker flies home.
    oggetto->set_active(false);
    t.scale = {1, 1, 0};
    posizionato = false;
    riposiziona = true;
    const std::string immagine = GestoreRiconosciLeFigure::NomeImmagine(oggetto);
    const std::string tipo = figure::Minuscolo(Etichetta());
    colpendo_ = false;
    if (!gestore)
        co_return;
    if (immagine == tipo) {
        gestore->verifica(1);
    } else {
        // The figures of the striker's kind show in green before the trial is lost.
        for (Object* c : gestore->CaselleTabellone())
            if (GestoreRiconosciLeFigure::NomeImmagine(c) == tipo)
                if (auto* s = c->get<Sprite>())
                    s->color = {0, 1, 0, 1};
        co_await wait_seconds(kAttesaVerde);
        gestore->verifica(0);
    }
    gestore->FineColpo();
}

void Cassino::remap(const CloneMap& map) {
    PezzoTrascinabile::remap(map);
    gestore = map.component(gestore);
    cassino = map.component(cassino);
    etichetta = map.component(etichetta);
}

} // namespace nubio
