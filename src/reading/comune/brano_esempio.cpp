/*
 * Defines one constant Italian story as a view over a string literal, which lives for the whole
 * run, so the view can be kept without copying the text.
 */
#include "reading/comune/brano_esempio.h"

namespace nubio {

// The pieces are joined into a single literal with nothing between them, so each one but the last
// ends with its own space. In UTF-8 the accented letters and the « » marks take two bytes each,
// which makes size() larger than the number of characters.
const std::string_view kBranoEsempio =
    "C'era una volta, in un piccolo paese tra le colline, una bambina di nome Lucia che amava "
    "guardare le nuvole. Ogni pomeriggio, dopo la scuola, saliva sul prato dietro la casa della "
    "nonna, si sdraiava sull'erba e cercava nel cielo forme di animali: un coniglio con le orecchie "
    "lunghe, un pesce che nuotava nel blu, un drago gentile che sputava fiori invece del fuoco. Un "
    "giorno arrivò una nuvola grande e soffice, diversa da tutte le altre, e scese piano piano fino a "
    "sfiorare le cime degli alberi. «Vuoi fare un giro?» chiese la nuvola con una voce leggera come "
    "il vento. Lucia, un po' stupita e un po' curiosa, salì sopra la nuvola, che era morbida come un "
    "cuscino di piume. Insieme volarono via sopra il fiume, sopra il bosco e sopra il campanile del "
    "paese, dove le rondini le salutarono facendo tanti giri in aria. Da lassù le case sembravano "
    "giocattoli e le strade nastri colorati. Lucia vide la nonna che stendeva il bucato in giardino e "
    "la salutò con la mano, ridendo forte. Quando il sole cominciò a tramontare, la nuvola la riportò "
    "sul prato e le disse: «Torna quando vuoi, io passo di qui ogni sera». Da quel giorno Lucia non "
    "ebbe più paura dei temporali, perché sapeva che lassù, tra le nuvole, aveva un'amica che la "
    "aspettava sempre, pronta a farle vedere il mondo dall'alto.";

} // namespace nubio
