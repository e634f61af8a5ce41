#pragma once

#include <string>
#include <string_view>

namespace nubio {

class Object;

// One card of the promo carousel: its picture and its rich text.
struct SchedaPromo {
    std::string_view immagine;
    std::string_view testo;
};

// The three promo cards, in carousel order.
const SchedaPromo& SchedaPromoN(int n);

// Builds the access scene's layout under root at 1920 x 1080 reference units: the login card (with the
// reset pages and the sign-up steps in its place), the promo carousel beside it when `conCarosello`, the
// links under it, the contact popup over the dimming overlay, the background clip, the toast and the
// loading indicator. Everything the teacher can touch lies under "Contenuto", so the screen can stop
// taking input in one place while the background clip plays.
void CostruisciAccesso(Object& root, bool conCarosello);

} // namespace nubio
