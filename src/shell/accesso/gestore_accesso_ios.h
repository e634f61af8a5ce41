#pragma once

#include "shell/accesso/gestore_accesso.h"

namespace nubio {

// The access screen of the iOS build: the same screen without the promo carousel.
class GestoreAccessoIOS : public GestoreAccesso {
  protected:
    bool ConCarosello() const override { return false; }
};

} // namespace nubio
