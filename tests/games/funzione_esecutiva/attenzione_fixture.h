#pragma once

// The attention games on the instrumental-skills games' shared fixture.
#include "comune/gioco_fixture.h"

namespace nubio::testing {

using GiocoAttenzioneTest = GiocoTest;

} // namespace nubio::testing
