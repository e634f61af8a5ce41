// The promo carousel: one card sequence at a time, each handing over to the next.

#include "engine/animation.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/accesso/accesso_layout.h"
#include "shell/accesso/gestore_accesso.h"
#include "shell/widgets/ui.h"

namespace nubio {

namespace {

const Color kArancioScheda{0.9254902f, 0.4f, 0.105882354f, 1};
const Color kBiancoScheda{1, 1, 1, 1};

// The card marks of "AnimazioneScheda": entrance up to 0.25 s, hold up to 3.25 s, exit after.
constexpr double kFineEntrata = 0.25;
constexpr double kInizioUscita = 3.25;

} // namespace

// Numbers outside 1 to 3 give nullptr, which the recolouring loop in ApriScheda tests for.
Object* GestoreAccesso::Scheda(int n) const {
    return n == 1 ? buttonScheda1 : n == 2 ? buttonScheda2 : n == 3 ? buttonScheda3 : nullptr;
}

void GestoreAccesso::AvviaScheda(int n) {
    carosello_ = start_sequence(ApriScheda(n), "Carosello");
}

Task GestoreAccesso::ApriScheda(int n) {
    co_await wait_seconds(ui::kAttesaBreve);
    for (int k = 1; k <= 3; ++k)
        ui::Interagibile(Scheda(k), k != n);

    Animation* clip =
        imageScheda && imageScheda->parent() ? imageScheda->parent()->get<Animation>() : nullptr;
    if (clip) {
        const double t = clip->time(kClipScheda);
        // A card on hold skips to its exit: at t = 1 the clip jumps to 3.25 and gets 0.25 s to
        // leave.
        if (t >= kFineEntrata && t < kInizioUscita) {
            clip->set_time(kClipScheda, kInizioUscita);
            co_await wait_seconds(0.25);
        } else if (t > 0 && t < kFineEntrata) {
            // A card still entering finishes first: at t = 0.1 it waits 0.15 s, then jumps to the
            // exit. A clip at 0 matches no branch and restarts at once.
            co_await wait_seconds(kFineEntrata - t);
            clip->set_time(kClipScheda, kInizioUscita);
            co_await wait_seconds(0.25);
        } else if (t >= kInizioUscita) {
            co_await wait_seconds(clip->length(kClipScheda) - t);
        }
        // No wait separates this restart from the changes below, so colours, image and text switch
        // in the same step as the new entrance.
        clip->rewind(kClipScheda);
        clip->play(kClipScheda);
    }
    for (int k = 1; k <= 3; ++k)
        if (Object* b = Scheda(k))
            if (Object* indicatore = b->child(0))
                if (Image* img = indicatore->get<Image>())
                    img->color = k == n ? kArancioScheda : kBiancoScheda;
    const SchedaPromo& scheda = SchedaPromoN(n);
    if (Image* img = imageScheda ? imageScheda->get<Image>() : nullptr)
        img->sprite = std::string(scheda.immagine);
    ui::ScriviTesto(textScheda, std::string(scheda.testo));

    // Without a clip, a fixed 3.5 s still paces the cards.
    co_await wait_seconds(clip ? clip->length(kClipScheda) : 3.5);
    // The remainder wraps the order: 1 leads to 2, 2 to 3, and 3 back to 1.
    AvviaScheda(n % 3 + 1);
}

} // namespace nubio
