#include "games/autonomie/gestore_autonomie.h"

namespace nubio {

// The levels are Riordina's objects per room (misplaced plus belonging); the texts are the screen's own, the
// typographic apostrophes included.
const DescrizioneGiocoSingolo GestoreAutonomie::kDescrizione = {
    "Autonomie",
    "Riordina",
    {"8", "9", "12", "18"},
    "Numero di stimoli",
    "Richiedendo il suggerimento, per ogni prova, gli oggetti target si illuminano.",
    "Il numero di stimoli indica la quantità totale di oggetti (target e distrattori) presenti all’interno "
    "dello "
    "scenario. In questo modo viene aumentata la necessità del bambino di:\n1) scansionare lo scenario;\n2) "
    "differenziare target dai distrattori;\n3) categorizzare più oggetti;\n4) cambiare la sua risposta.",
    "In questo compito il bambino deve individuare gli oggetti che non appartengono a una delle stanze "
    "presenti "
    "nello scenario e collocarli nella stanza giusta. Il bambino dovrà esplorare le tre stanze presenti "
    "nello "
    "scenario (ogni stanza può essere visitata una sola volta), individuare gli oggetti che non appartengono "
    "a "
    "quella stanza e trascinarli nella stanza corretta.",
};

} // namespace nubio
