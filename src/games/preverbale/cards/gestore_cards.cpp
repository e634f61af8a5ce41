#include "games/preverbale/cards/gestore_cards.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world/collider.h"
#include "engine/world/sprite.h"
#include "games/preverbale/cards/carta.h"
#include "games/preverbale/cards/dorso.h"
#include "games/preverbale/gestore_preverbale.h"
#include "games/preverbale/regole_preverbale.h"
#include "shell/esercizio/area_tocco.h"
#include "shell/esercizio/giro_carta.h"
#include "shell/platform/services.h"
#include "shell/widgets/ui.h"

#include <cstdlib>

namespace nubio {

namespace {

// Hides a card's five figure slots.
void NascondiFigure(Object* carta) {
    if (!carta)
        return;
    for (std::size_t i = 0; i < carta->child_count(); ++i)
        carta->child(i)->set_active(false);
}

void FermaCarta(Object* o) {
    if (auto* c = o ? o->get<Carta>() : nullptr)
        c->Ferma();
}

} // namespace

ConfigurazioneProve GestoreCards::Configura() {
    ConfigurazioneProve c;
    c.parolaGioco = "cards";
    c.scenaParametri = "Preverbale";
    c.risultati = &GestorePreverbale::risultati;
    c.conOnset = false;
    c.onsetDettagli = OnsetDettagli::Assente;
    c.campiRecord = [this] {
        return std::vector<ChiaveParametro>{{"numCarte", std::to_string(NumeroCarte())},
                                            {"tempo", std::to_string(tempoMax)}};
    };
    c.extraDettaglio = [this](int i) { return preverbale::StimoliTarget(numeroStimoliTargetBody, i); };
    return c;
}

Status GestoreCards::LeggiChiavi(const ParametriLetti& parametri) {
    // The window stays in whole milliseconds, and the record carries it as received.
    Result<int> tempo = preverbale::Tempo(parametri);
    if (!tempo)
        return Status::failure(tempo.error());
    tempoMax = tempo.value();
    return Status::success();
}

Object* GestoreCards::CartaMano(int k) const {
    return Mano ? Mano->child(static_cast<std::size_t>(k)) : nullptr;
}

Object* GestoreCards::CartaAvversario(int k) const {
    return Avversario ? Avversario->child(static_cast<std::size_t>(k)) : nullptr;
}

Dorso* GestoreCards::DorsoMazzo(int k) const {
    Object* o = Mazzo ? Mazzo->child(static_cast<std::size_t>(k)) : nullptr;
    return o ? o->get<Dorso>() : nullptr;
}

void GestoreCards::Inizia() {
    rng_ = services().random ? services().random->new_generator() : std::make_unique<RandomGenerator>(1);
    numeroStimoliTargetBody.assign(static_cast<std::size_t>(quantità), 0);
    posizioni.clear();
    posizioniAvversario.clear();
    for (int n : step) {
        std::vector<Vec3> mano, avversario;
        for (float x : cards::PosizioniX(n)) {
            mano.push_back({x, cards::kYMano, 0});
            avversario.push_back({x, cards::kYAvversario, 0});
        }
        posizioni.push_back(std::move(mano));
        posizioniAvversario.push_back(std::move(avversario));
    }
    for (int k = 0; Mazzo && k < static_cast<int>(Mazzo->child_count()); ++k)
        if (Dorso* d = DorsoMazzo(k))
            d->casuale = rng_.get();
    for (int k = 0; Mano && k < static_cast<int>(Mano->child_count()); ++k)
        if (auto* area = CartaMano(k)->get<AreaTocco>())
            area->premuto = [this, k] { Tocco(k); };
    PreparaTavolo();
    start_sequence(Run(), "Run");
}

void GestoreCards::PreparaTavolo() {
    // The model and the hand: hidden, edge-on, no figures.
    std::vector<Object*> facce{Carta};
    for (int k = 0; Mano && k < static_cast<int>(Mano->child_count()); ++k)
        facce.push_back(CartaMano(k));
    for (Object* f : facce) {
        if (!f)
            continue;
        FermaCarta(f);
        f->set_active(false);
        f->transform().rotation = {0, giro_carta::kDiTaglio, 0};
        NascondiFigure(f);
        if (auto* area = f->get<Collider>())
            area->enabled = false;
    }
    for (int k = 0; Mazzo && k < static_cast<int>(Mazzo->child_count()); ++k)
        if (Dorso* d = DorsoMazzo(k))
            d->Riponi();
    // The last match the opponent may have played: upright again, its face back on it and hidden.
    if (Object* a = CartaAvversario(indiceCartaAvvesario)) {
        a->transform().rotation = {0, 0, 0};
        if (auto* d = a->get<Dorso>())
            d->ruota = false;
        if (Object* faccia = a->child(0)) {
            FermaCarta(faccia);
            faccia->set_active(false);
            faccia->transform().rotation = {0, 0, 0};
            faccia->transform().position = {0, 0, 0};
            NascondiFigure(faccia);
        }
    }
    for (int k = 0; Avversario && k < static_cast<int>(Avversario->child_count()); ++k)
        CartaAvversario(k)->set_active(false);
    if (Emoticons)
        Emoticons->set_active(false);
}

Task GestoreCards::Run() {
    // 1 and 2.
    co_await wait_seconds(kAttesaInizio);
    if (!ApriProva())
        co_return;
    const int n = NumeroCarte();
    const auto livello = static_cast<std::size_t>(difficolta);
    // 3.
    PreparaTavolo();
    // 4. The match's place in the opponent's row, the model's count and suit.
    indiceCartaAvvesario = static_cast<int>(rng_->uniform_int(0, n - 1));
    const int c = static_cast<int>(rng_->uniform_int(cards::kMinimoFigure, cards::kMassimoFigure));
    const int s = static_cast<int>(rng_->uniform_int(0, cards::kSemi - 1));
    const auto i = static_cast<std::size_t>(Indice());
    if (i < numeroStimoliTargetBody.size())
        numeroStimoliTargetBody[i] = c;
    // 5. The model's figures, and the same slots on the match's face in the opponent's row.
    semeCarta = imgSemi.at(static_cast<std::size_t>(s));
    Object* faccia = CartaAvversario(indiceCartaAvvesario)->child(0);
    for (int slot : preverbale::ScegliDistinti(c, cards::kSlot, *rng_)) {
        Object* figura = Carta->child(static_cast<std::size_t>(slot));
        figura->get<Sprite>()->sprite = semeCarta;
        figura->set_active(true);
        faccia->child(static_cast<std::size_t>(slot))->set_active(true);
    }
    Carta->set_name(std::to_string(c));
    // 6. The model is dealt and turns up.
    co_await wait_seconds(kAttesaModello);
    DorsoMazzo(0)->Distribuisci(Carta->world_position(), Carta, false);
    // 7. The opponent's row, face-down, one card every half second. A back deals again only once its last
    // deal is over: at a low frame rate (the turn goes 5° a frame) the model's back may still be on its way.
    co_await wait_seconds(kAttesaAvversario);
    for (int k = 0; k < n; ++k) {
        Dorso* dorso = DorsoMazzo(k);
        co_await wait_until([dorso] { return !dorso->InMovimento(); });
        Object* a = CartaAvversario(k);
        a->set_world_position(posizioniAvversario[livello][static_cast<std::size_t>(k)]);
        DorsoMazzo(k)->Distribuisci(a->world_position(), a, true);
        co_await wait_seconds(kAttesaCartaAvversario);
    }
    // 8. The hand, dealt all at once by backs at rest.
    co_await wait_seconds(kAttesaMano);
    co_await wait_until([this, n] { return MazzoFermo(n); });
    const cards::Mano mano = cards::CreaMano(c, s, n, *rng_);
    for (std::size_t f = 0; f < faccia->child_count(); ++f)
        faccia->child(f)->get<Sprite>()->sprite = imgSemi.at(static_cast<std::size_t>(mano.semeTarget));
    std::string carte;
    for (int k = 0; k < n; ++k) {
        const cards::carta& carta = mano.carte[static_cast<std::size_t>(k)];
        Object* m = CartaMano(k);
        m->set_world_position(posizioni[livello][static_cast<std::size_t>(k)]);
        m->set_name(std::to_string(carta.numero));
        DorsoMazzo(k)->Distribuisci(m->world_position(), m, false, carta.numero, carta.seme,
                                    imgSemi.at(static_cast<std::size_t>(carta.seme)));
        carte += (k ? " " : "") + std::to_string(carta.numero) + ":" + std::to_string(carta.seme);
    }
    // The drawn cards in the log, so a seeded run (a flow script, a preview) knows which card to tap.
    log_info("Cards: trial " + std::to_string(Indice() + 1) + ": model " + std::to_string(c) + ":" +
             std::to_string(s) + ", hand (count:suit) " + carte + ", opponent's match at " +
             std::to_string(indiceCartaAvvesario));
    // 9 and 10. The window opens once the hand has turned up, and never before the model stands face-up.
    treazione = 0;
    co_await wait_seconds(kAttesaTimer);
    co_await wait_until([this, n] { return TavoloScoperto(n); });
    MostraSuggerimento();
    AvviaTreazione();
}

bool GestoreCards::MazzoFermo(int n) const {
    for (int k = 0; k < n; ++k)
        if (const Dorso* d = DorsoMazzo(k); d && d->InMovimento())
            return false;
    return true;
}

bool GestoreCards::TavoloScoperto(int n) const {
    auto scoperta = [](const Object* o) {
        const auto* c = o ? o->get<nubio::Carta>() : nullptr;
        return o && o->active_in_hierarchy() && c && !c->ruota && giro_carta::AngoloVerticale(*o) == 0;
    };
    if (!scoperta(Carta))
        return false;
    for (int k = 0; k < n; ++k)
        if (!scoperta(CartaMano(k)))
            return false;
    return MazzoFermo(n);
}

void GestoreCards::Tocco(int k) {
    // Only while the window is open: a tap after a hand card turned up and before the timer started, or
    // after the trial's outcome, never counts.
    if (!ProvaAperta() || !treazioneattivo)
        return;
    Object* m = CartaMano(k);
    auto* carta = m ? m->get<nubio::Carta>() : nullptr;
    if (!carta)
        return;
    FermaTreazione();
    // The card slides to the middle of the board; the faces show when it gets there.
    carta->posizione = {0, 0, 0};
    carta->sposta = true;
    const bool giusto = Carta && m->name() == Carta->name();
    if (audio)
        audio->play_one_shot(std::string(giusto ? kSuonoCorretto : kSuonoErrato));
    ChiudiProva(giusto);
    MostraEmoticon(giusto ? 0 : 1);
    SpegniMano();
    start_sequence(Run(), "Run");
}

void GestoreCards::Aggiorna(double) {
    if (!ProvaAperta() || !FinestraScaduta(tempoMax))
        return;
    // The window ran out: exactly the window is recorded, and the opponent plays the match.
    SpegniMano();
    FermaTreazioneA(tempoMax);
    if (audio)
        audio->play_one_shot(std::string(kSuonoErrato));
    ChiudiProva(false);
    if (Object* a = CartaAvversario(indiceCartaAvvesario))
        if (auto* d = a->get<Dorso>())
            d->RivelaFaccia();
    MostraEmoticon(1);
    start_sequence(Run(), "Run");
}

void GestoreCards::ApplicaSuggerimento() {
    if (animazioneSuggerimento)
        ui::Suona(animazioneSuggerimento->object());
    // Every shown hand card in the model's suit, in ascending order of count from left to right.
    std::vector<Object*> mostrate;
    std::vector<int> conteggi;
    for (int k = 0; Mano && k < static_cast<int>(Mano->child_count()); ++k) {
        Object* m = CartaMano(k);
        if (!m->active_self())
            continue;
        mostrate.push_back(m);
        conteggi.push_back(std::atoi(m->name().c_str()));
        for (std::size_t f = 0; f < m->child_count(); ++f)
            if (auto* s = m->child(f)->get<Sprite>())
                s->sprite = semeCarta;
    }
    const std::vector<int> ordine = cards::OrdineCrescente(conteggi);
    const auto& riga = posizioni[static_cast<std::size_t>(difficolta)];
    for (std::size_t j = 0; j < mostrate.size(); ++j) {
        const auto k = static_cast<std::size_t>(ordine[j]);
        if (k < riga.size())
            mostrate[j]->set_world_position(riga[k]);
    }
}

void GestoreCards::MostraEmoticon(int faccia) {
    if (!Emoticons || imgEmoticon.size() < 2)
        return;
    for (std::size_t i = 0; i < Emoticons->child_count(); ++i)
        if (auto* s = Emoticons->child(i)->get<Sprite>())
            s->sprite = imgEmoticon[static_cast<std::size_t>(faccia)];
}

void GestoreCards::SpegniMano() {
    for (int k = 0; Mano && k < static_cast<int>(Mano->child_count()); ++k)
        if (auto* area = CartaMano(k)->get<AreaTocco>())
            area->Abilita(false);
}

} // namespace nubio
