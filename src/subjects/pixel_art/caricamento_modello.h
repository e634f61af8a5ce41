#pragma once

#include "engine/sequence.h"
#include "subjects/pixel_art/regole_pixel_art.h"

#include <functional>
#include <string>

namespace nubio {

class AttesaLavoro;

// The read of a pixel-art model, off the main loop, for the chooser's preview and the exercise's model: the
// newest request wins, so a read that ends after another model was asked for is dropped, and the screen can
// ask whether the model it shows now has arrived.
class CaricamentoModello {
  public:
    // Starts reading `nome` on a worker of `attesa`; once read, `fatto` runs on the main loop with the
    // cells or the reason, unless a later request came first. Start the task with start_sequence.
    Task Carica(AttesaLavoro& attesa, std::string nome, std::function<void(Result<pixel_art::Celle>)> fatto);
    // Whether the last request's model is on the grid.
    bool Pronto() const { return pronto_; }
    // Whether the last request is still being read.
    bool InCorso() const { return inCorso_; }

  private:
    int richiesta_ = 0;
    bool pronto_ = false;
    bool inCorso_ = false;
};

} // namespace nubio
