/*
 * Follows a left-to-right swipe across calls, keeping its progress in the public fields; it needs
 * one call per frame, or a press or release goes unseen.
 */
#include "shell/widgets/riconoscitore_swipe.h"

namespace nubio {

EsitoSwipe RiconoscitoreSwipe::Passo(const PuntatoreFrame& p, int W, int H, int divisore) {
    // With W 1920 and divisore 6, Z is 320: a swipe starts at x below 320 and arms at x above
    // 1600.
    const int Z = divisore > 0 ? W / divisore : W;
    // Single precision, as the band's border has always been computed.
    const float banda = static_cast<float>(H) / 1.25f;
    if (p.giu && p.x < Z && p.y > banda)
        swipe = true;
    if (p.y < banda)
        swipe = false;
    if (p.tenuto && swipe) {
        // The first comparison is against -1, so an on-screen x passes; standing still passes too.
        if (p.x < vecchiaposizione)
            swipe = false;
        vecchiaposizione = p.x;
    }
    if (p.su && p.x > W - Z && p.y > banda) {
        vecchiaposizione = -1;
        if (swipe) {
            swipe = false;
            attiva = true;
            return EsitoSwipe::Armato;
        }
        return EsitoSwipe::Nessuno;
    }
    if (p.su && (p.x < W - Z || p.y < banda)) {
        swipe = false;
        vecchiaposizione = -1;
        attiva = false;
        return EsitoSwipe::Rilasciato;
    }
    return EsitoSwipe::Nessuno;
}

void RiconoscitoreSwipe::Azzera() {
    swipe = false;
    attiva = false;
    vecchiaposizione = -1;
}

} // namespace nubio
