#pragma once

namespace nubio {

class Object;

// The tachistoscope's own panels under the set-up scene's panel area (1920 x 1080 reference, y upwards):
// the settings panel "ScenaImpostazioni" (the list of eight settings rows and the live preview with its two
// hands), the style panel "ScenaStile" (four dropdowns and the style preview), the run surface "MostraLista"
// (the whole screen: the stimulus, the progress bar and the two halves a tap is told by) and the metronome's
// sound "metronomo". Object names are the controller's fields.
namespace tachistoscopio_layout {

void CostruisciPannelli(Object& area);

} // namespace tachistoscopio_layout
} // namespace nubio
