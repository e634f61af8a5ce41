#include "games/pianificazione/gestore_pianificazione.h"

namespace nubio {

// The levels are the forks of Cars' route (1 to 4); the texts are the screen's own, the no-break spaces and
// the typographic apostrophe included.
const DescrizioneGiocoSingolo GestorePianificazione::kDescrizione = {
    "Pianificazione",
    "Cars",
    {"1", "2", "3", "4"},
    "Numero di bivi",
    "Richiedendo il suggerimento, durante ogni prova è possibile ridurre il numero di distrattori.",
    "Il numero di distrattori indica la quantità di oggetti che il bambino dovrà ignorare all’interno dello "
    "scenario. Questo, modula la difficoltà del compito. Ovvero, il carico sui processi attentivi selettivi.",
    "In questo compito viene mostrata una mappa, sulla quale comparirà una tanica di benzina. Lo scopo è "
    "indicare, "
    "attraverso due tasti (destra e sinistra), la serie di movimenti necessari per raggiungere\u00A0la "
    "tanica\u00A0di\u00A0benzina.",
};

} // namespace nubio
