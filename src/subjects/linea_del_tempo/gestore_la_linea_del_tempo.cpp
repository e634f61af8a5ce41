/*
 * Runs the timeline as a chain of short sequences, one card at a time. The chosen events are read
 * and checked first, then the slots are named by year and the cards filled in random order. Run
 * deals a card and ends; the child's release leads to the judging, which starts the next Run at
 * once or after a wrong card has been moved to its right slot. The slots' states are shared by the
 * judging and the hint, while a flag keeps releases from landing during a correction.
 */
#include "subjects/linea_del_tempo/gestore_la_linea_del_tempo.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world/collider.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"
#include "shell/sessione/stato_app.h"
#include "shell/widgets/ui.h"
#include "subjects/linea_del_tempo/card.h"
#include "subjects/linea_del_tempo/gestore_la_linea_del_tempo_parametri.h"

#include <algorithm>
#include <cmath>

namespace nubio {

namespace ldt = linea_del_tempo;

namespace {

// A card's description is cut into lines of this many characters.
constexpr std::size_t kLarghezzaDescrizione = 34;
constexpr std::size_t kLarghezzaTitolo = 24;

std::string Righe(const std::vector<std::string>& righe) {
    std::string s;
    for (std::size_t i = 0; i < righe.size(); ++i)
        s += (i ? "\n" : "") + righe[i];
    return s;
}

void ScriviMondo(Object* o, const std::string& testo) {
    if (WorldText* t = o ? o->get<WorldText>() : nullptr)
        t->text = testo;
}

} // namespace

std::string GestoreLaLineaDelTempo::Immagine(std::string_view id) {
    return std::string(kCartellaEventi) + std::string(id);
}

ConfigurazioneProve GestoreLaLineaDelTempo::Configura() {
    ConfigurazioneProve c;
    c.scenaParametri = "LaLineaDelTempoParametri";
    c.risultati = &GestoreLaLineaDelTempoParametri::risultati;
    c.conLivello = false;
    c.conOnset = false;
    c.conReazione = false;
    c.invia = false;
    // One trial for each event, so the count is fixed at four and not chosen on the parameter
    // screen.
    c.quantitàFissa = ldt::kEventi;
    c.rinunciaNascosta = true;
    return c;
}

// Refuses the hand-over unless it names four events found in the table, with years that can be
// ordered. Riempi relies on this when it indexes the sorted years by slot without checking.
Status GestoreLaLineaDelTempo::LeggiChiavi(const ParametriLetti& p) {
    Result<std::string> eventi = p.Testo("eventi");
    if (!eventi)
        return Status::failure(eventi.error());
    eventiScelti = ldt::DividiEventi(eventi.value());
    if (eventiScelti.size() != static_cast<std::size_t>(ldt::kEventi))
        return Status::failure("hand-over key 'eventi' does not name four events: '" + eventi.value() + "'");
    righe_.clear();
    const auto& righe = StatoApp::eventiLineaDelTempo.GetRowList();
    for (const std::string& id : eventiScelti) {
        auto it = std::find_if(righe.begin(), righe.end(),
                               [&id](const EventiLaLineaDelTempo::Evento& e) { return e.id == id; });
        if (it == righe.end())
            return Status::failure("hand-over key 'eventi' names an unknown event: '" + id + "'");
        if (!ldt::ParseData(it->anno))
            return Status::failure("the year of event '" + id + "' cannot be ordered: '" + it->anno + "'");
        // A pointer into the event table, not a copy: the table's rows must stay in place while
        // the exercise runs.
        righe_.push_back(&*it);
    }
    // Riempi empties this second list as it deals the events out; the first keeps the full choice.
    eventiScelti2 = eventiScelti;
    return Status::success();
}

// Returns a snapshot in slot order. A missing slot still takes its place in the list, so an index
// found by the rules fits the scene's arrays. Changes made to the snapshot must be copied back to
// stati, as verifica does.
std::vector<ldt::Casella> GestoreLaLineaDelTempo::Caselle() const {
    std::vector<ldt::Casella> v;
    for (std::size_t i = 0; i < caselle.size(); ++i) {
        Object* c = caselle[i];
        ldt::Casella k;
        if (c) {
            k.anno = c->name();
            k.posizione = c->world_position().xy();
            k.mostrata = c->active_in_hierarchy();
        }
        k.stato = stati[i];
        v.push_back(std::move(k));
    }
    return v;
}

void GestoreLaLineaDelTempo::Inizia() {
    Riempi();
    start_sequence(Run(), "Run");
}

void GestoreLaLineaDelTempo::Riempi() {
    std::vector<std::string> anni;
    for (const auto* r : righe_)
        anni.push_back(r->anno);
    anni = ldt::OrdinaAnni(anni);
    RandomGenerator& rng = Generatore();
    for (std::size_t i = 0; i < caselle.size(); ++i) {
        stati[i] = ldt::Stato::Libera;
        if (caselle[i]) {
            // The year doubles as the slot's name; the rules match it with the card's name, which
            // is set to a year below.
            caselle[i]->set_name(anni[i]);
            ui::Mostra(ui::Figlio(caselle[i], 0), false);
            ui::Mostra(ui::Figlio(caselle[i], 1), false);
        }
        ScriviMondo(date[i], anni[i]);
        // The card of an id drawn among those not used yet.
        const auto k =
            static_cast<std::size_t>(rng.uniform_int(0, static_cast<std::int64_t>(eventiScelti2.size()) - 1));
        const std::string id = eventiScelti2[k];
        // Removing the drawn id keeps the cards different: the draws run over 0..3, 0..2, 0..1 and
        // finally 0..0.
        eventiScelti2.erase(eventiScelti2.begin() + static_cast<std::ptrdiff_t>(k));
        const auto* riga =
            *std::find_if(righe_.begin(), righe_.end(), [&id](const auto* r) { return r->id == id; });
        // Tested after the draw, so a missing card uses up its event and does not pass it on to
        // the next card.
        if (!cards[i])
            continue;
        cards[i]->set_name(riga->anno);
        ScriviMondo(titoloCard[i], Righe(ldt::ACapo(riga->evento, kLarghezzaTitolo)));
        ScriviMondo(descrizioneCard[i], Righe(ldt::ACapo(riga->descrizione, kLarghezzaDescrizione)));
        if (Sprite* s = immagine[i] ? immagine[i]->get<Sprite>() : nullptr)
            s->sprite = Immagine(riga->id);
        cards[i]->set_active(false);
    }
    std::string caselleTesto;
    std::string ordine;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        caselleTesto += (i ? ", " : "") + anni[i];
        ordine += (i ? ", " : "") + (cards[i] ? cards[i]->name() : std::string());
    }
    // The slots and the cards in the log (dealt from the fourth), so a seeded flow knows where each goes.
    log_info("LaLineaDelTempo: slots " + caselleTesto + "; cards 1..4 of years " + ordine);
}

// Deals one card and then ends; the wait for the child is not held here. The next Run is started
// by verifica or at the end of sposta, so two cards are not in play together.
Task GestoreLaLineaDelTempo::Run() {
    if (quantità < 1) {
        co_await wait_seconds(kPausaFine);
        ApriProva();
        co_return;
    }
    double attesa = 0;
    if (Animation* a = dorso ? dorso->get<Animation>() : nullptr) {
        dorso->set_active(true);
        a->play_forwards(kClipDorso);
        attesa = a->length(kClipDorso);
    }
    co_await wait_seconds(attesa);
    if (!ApriProva())
        co_return;
    // The index counts on ApriProva having taken this trial off the total: 3 for the first card,
    // down to 0 for the last.
    Object* carta = cards[static_cast<std::size_t>(quantità)];
    inGioco_ = carta;
    if (carta) {
        carta->set_world_position({kMazzo.x, kMazzo.y, 0});
        carta->transform().scale = {1, 1, 1};
        carta->set_active(true);
        if (auto* c = carta->get<Collider>())
            c->enabled = true;
        if (auto* p = carta->get<Card>())
            p->Ordina(Card::kOrdineCasa, Card::kOrdineCasa - 1);
    }
    log_info("LaLineaDelTempo: card of year " + (carta ? carta->name() : std::string()) + " dealt");
    co_await wait_seconds(kDopoCarta);
    // The added 1 counts the card on show again, giving 4, 3, 2 and 1 over the run.
    if (ldt::SuggerimentoOfferto(prompt, quantità + 1, suggerimentoGiàRichiesto))
        MostraSuggerimento();
}

void GestoreLaLineaDelTempo::Rilascio(Card& carta) {
    if (carta.posizionato)
        return;
    // With no trial open, or while a correction is moving a card, the drop is treated as landing
    // nowhere.
    std::optional<int> casella =
        ProvaAperta() && !spostando_ ? ldt::CasellaDiRilascio(Caselle(), carta.Posizione()) : std::nullopt;
    if (!casella)
        return; // the kit's piece glides back
    carta.Posa(true);
    carta.object()->transform().scale = {kScalaPosata, kScalaPosata, 1};
    carta.Sposta(caselle[static_cast<std::size_t>(*casella)]->world_position().xy());
    carta.Ordina(Card::kOrdineCasa, Card::kOrdineCasa - 1);
    verifica(carta.object(), *casella);
}

// Giudica updates the snapshot, so the new states are written back before anything else reads
// them. The trial is closed before the next Run starts, because that Run opens another one.
void GestoreLaLineaDelTempo::verifica(Object* carta, int casella) {
    std::vector<ldt::Casella> v = Caselle();
    const ldt::EsitoVerifica e = ldt::Giudica(v, casella, carta->name());
    for (std::size_t i = 0; i < v.size(); ++i)
        stati[i] = v[i].stato;
    if (e.liberata)
        ui::Mostra(ui::Figlio(caselle[static_cast<std::size_t>(*e.liberata)], 1), false);
    // The frame counts the card and hides the hint button if it still shows.
    ChiudiProva(e.giusto);
    if (e.giusto) {
        if (corretto)
            corretto->play();
        start_sequence(Run(), "Run");
        return;
    }
    if (errato)
        errato->play();
    // The judging may name the right slot for the card; without one there is nothing to move and
    // the next card is dealt.
    if (e.presa)
        start_sequence(sposta(carta, *e.presa, casella), "sposta");
    else
        start_sequence(Run(), "Run");
}

// Shows the error mark on the wrong slot, then enlarges the card, glides it to the right slot and
// shrinks it again. The flag stays set throughout and is cleared just before the next Run, whose
// card must be free to land.
Task GestoreLaLineaDelTempo::sposta(Object* carta, int giusta, int sbagliata) {
    spostando_ = true;
    Card* pezzo = carta->get<Card>();
    Object* segno = ui::Figlio(caselle[static_cast<std::size_t>(sbagliata)], 0);
    ui::Mostra(segno, true);
    co_await wait_seconds(kSegnoErrore);
    ui::Mostra(segno, false);
    if (pezzo)
        pezzo->Ordina(Card::kOrdineCorrezione, Card::kOrdineCorrezione - 1);
    co_await Scala(carta, 1);
    const Vec2 meta = caselle[static_cast<std::size_t>(giusta)]->world_position().xy();
    for (;;) {
        const Vec2 p = carta->world_position().xy();
        const Vec2 d = meta - p;
        if (d.length() < 0.1f)
            break;
        // At 30 units a second, a frame of 0.02 s moves the card 0.6. The cap stops it from
        // passing the slot, and the 0.1 test above keeps the division below away from zero.
        const float passo = std::min(d.length(), kVelocità * static_cast<float>(engine().clock().delta()));
        const Vec2 n = p + d * (passo / d.length());
        carta->set_world_position({n.x, n.y, 0});
        co_await wait_seconds(0.01);
    }
    co_await Scala(carta, kScalaPosata);
    // Both loops stop within 0.1 of their goal, so the exact place and scale are set here.
    carta->set_world_position({meta.x, meta.y, 0});
    carta->transform().scale = {kScalaPosata, kScalaPosata, 1};
    if (pezzo)
        pezzo->Ordina(Card::kOrdineCasa, Card::kOrdineCasa - 1);
    spostando_ = false;
    start_sequence(Run(), "Run");
}

// Ends near the target, not on it. From 0.86 towards 1 with a frame of 0.02 s the fraction is 0.6,
// so the first step gives 0.944 and the loop stops there.
Task GestoreLaLineaDelTempo::Scala(Object* carta, float verso) {
    // Each step the fraction min(1, 30 x frame time) of the way, until within 0.1.
    for (;;) {
        const float s = carta->transform().scale.x;
        if (std::abs(s - verso) < 0.1f)
            break;
        const float f = std::min(1.f, static_cast<float>(30 * engine().clock().delta()));
        const float n = s + (verso - s) * f;
        carta->transform().scale = {n, n, 1};
        co_await wait_seconds(0.01);
    }
}

void GestoreLaLineaDelTempo::ApplicaSuggerimento() {
    // Set before a slot is looked for, so the request counts as used even if no slot can be
    // excluded.
    suggerimentoGiàRichiesto = true;
    const std::string anno = inGioco_ ? inGioco_->name() : std::string();
    if (std::optional<int> c = ldt::CasellaSuggerimento(Caselle(), anno, Generatore())) {
        stati[static_cast<std::size_t>(*c)] = ldt::Stato::Esclusa;
        ui::Mostra(ui::Figlio(caselle[static_cast<std::size_t>(*c)], 1), true);
    }
}

void GestoreLaLineaDelTempo::FineRun() {
    inGioco_ = nullptr;
    ui::Mostra(popUpRiprova, false);
}

} // namespace nubio
