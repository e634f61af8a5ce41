#pragma once

namespace nubio {

class Object;

// What a comparison symbol needs of the exercise it belongs to: the trial's onset, stopped by the first
// press, and the answer step, started by the symbol taken at the cup. The balance's controller is one.
class EsercizioSimboli {
  public:
    virtual ~EsercizioSimboli() = default;
    // A symbol was pressed: stops the running onset timer and stores it (once per trial).
    virtual void PressioneSimbolo() = 0;
    // A symbol was dragged into the cup: the exercise takes the answer (its LoadRun) with that symbol.
    virtual void SimboloPreso(Object& oggetto) = 0;
};

} // namespace nubio
