#pragma once

namespace nubio {

// The pointer as one frame sees it: pressed this frame, held (true on the press frame too), released this
// frame, and its position in pixels with the origin at the bottom-left corner (kept between touches).
struct PuntatoreFrame {
    bool giu = false;
    bool tenuto = false;
    bool su = false;
    float x = 0;
    float y = 0;
};

// What one frame of the swipe did.
enum class EsitoSwipe {
    Nessuno,
    // A valid swipe was released in the arming zone.
    Armato,
    // A release outside the arming zone: the swipe is dropped and the widget disarmed.
    Rilasciato,
};

// The adult's swipe along the top edge: a press in the top band within the left zone, moved right without
// leaving the band, released in the top band within the right zone. The zone width is W / divisore in
// whole pixels (7 for the hidden top-edge button, 6 for the hidden exits); the band is y > H / 1.25; every
// comparison is strict. Pure: it sees only what it is given.
class RiconoscitoreSwipe {
  public:
    // A swipe that began in the left zone of the band is under way and still valid.
    bool swipe = false;
    // Armed: the swipe was completed; stays so until a release outside the arming zone.
    bool attiva = false;
    // The pointer's x in the previous frame of the swipe; -1 when no swipe is being followed.
    float vecchiaposizione = -1;

    // Runs the five steps of one frame in order: press, band, drag, release in the arming zone, release
    // elsewhere. W and H are the screen's size in whole pixels.
    EsitoSwipe Passo(const PuntatoreFrame& p, int W, int H, int divisore);

    // Back to the idle state (not armed, no swipe followed).
    void Azzera();
};

} // namespace nubio
