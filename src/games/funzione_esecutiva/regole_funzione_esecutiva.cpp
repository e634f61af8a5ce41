/*
 * Holds the fixed texts of the hub's four games and answers two lookups on them.
 * GiochiDellaFamiglia turns the menu's remembered tab into an ordered list of names, and GiocoDi
 * turns a name into its full entry, so a name must be spelled alike in both places. The entries
 * are filled by position and their fields are all text, so two swapped texts would still compile.
 * The level captions repeat the numbers that the Ninja and Plane rules keep in their own kStep,
 * and must change together with them.
 */
#include "games/funzione_esecutiva/regole_funzione_esecutiva.h"

namespace nubio::funzione_esecutiva {

namespace {

// The texts are the screen's own, exactly as the teachers read them (the no-break spaces included).
const Gioco kGiochi[] = {
    {"Ninja",
     {"2", "3", "4", "6"},
     "Lunghezza della sequenza",
     "Richiedendo il suggerimento, durante ogni prova è possibile ridurre tutti i distrattori.",
     "La lunghezza della sequenza indica il numero di piattaforme sulle quali salterà il ninja. Questa "
     "modula la "
     "difficoltà del compito ovvero il carico della memoria di lavoro.",
     "In questo compito venogno mostrati un ninja e delle piataforme. Lo scopo è memorizzare il percorso "
     "fatto dal "
     "ninja e ripeterlo al contrario (cliccando sulle piattaforme)."},
    {"Plane",
     {"3", "5", "6", "8"},
     "Lunghezza della sequenza",
     "Richiedendo il suggerimento, durante ogni prova è possibile ridurre il numero di distrattori.",
     "La lunghezza della sequenza indica il numero di aerei che compariranno. Questa modula la difficoltà "
     "del "
     "compito ovvero il carico della memoria di lavoro.",
     "In questo compito viene mostrata una sequenza di aerei con striscioni colorati. Successivamente "
     "comparirà una "
     "mongolfiera con un numero e delle casette colorate. Lo scopo è indicare la casetta avente lo stesso "
     "colore "
     "dello striscione comparso nella posizione mostrata dalla mongolfiera (es. se la sequenza è blu, rosso, "
     "giallo "
     "e sulla mongolfiera compare il numero 3, la casetta da scegliere sarà quella gialla)."},
    {"Snowman",
     {"20", "28", "40", "57"},
     "Numero di distrattori",
     "Richiedendo il suggerimento, durante ogni prova è possibile ridurre il numero di distrattori.",
     "Il numero di distrattori indica la quantità di oggetti che il bambino dovrà ignorare all'interno dello "
     "scenario. Questo, modula la difficoltà del compito ovvero il carico sui processi "
     "attentivi\u00A0selettivi.",
     "In questo compito vengono mostrati dei pupazzi di neve posizionati su degli scaffali. Solo ad un "
     "giocattolo "
     "manca un elemento (target). Lo scopo è trascinare il pupazzo rotto "
     "all'interno\u00A0della\u00A0scatola."},
    {"Sweets",
     {"25", "32", "50", "70"},
     "Numero di stimoli",
     "Richiedendo il suggerimento, durante ogni prova è possibile ridurre il numero di distrattori.",
     "Il numero di stimoli indica il numero di target e distrattori presenti all'interno dello scenario. "
     "Questo, "
     "modula la difficoltà del compito ovvero il carico sui processi attentitivi\u00A0selettivi.",
     "In questo compito viene mostrata una matrice di stimoli target e distrattori. Lo scopo è trascinare "
     "gli "
     "oggetti target (pensati dal bambino) all'interno\u00A0della\u00A0busta."},
};

} // namespace

// An empty optional equals neither constant, so it ends in the empty list just as an unknown tab
// does. The names view string literals and stay valid after the vector is gone. Their order here,
// not the table's, is the order of the list.
std::vector<std::string_view> GiochiDellaFamiglia(const std::optional<std::string>& ultimoPannello) {
    if (ultimoPannello == kMemoriaDiLavoro)
        return {"Ninja", "Plane"};
    if (ultimoPannello == kAttenzione)
        return {"Snowman", "Sweets"};
    return {};
}

// The match is exact, including case: "Plane" is found, while "plane", the game word the
// controller passes to its configuration, gives null. The pointer leads into the constant table,
// so it stays valid for the whole run and the caller must not free it.
const Gioco* GiocoDi(std::string_view nome) {
    for (const Gioco& g : kGiochi)
        if (g.nome == nome)
            return &g;
    return nullptr;
}

} // namespace nubio::funzione_esecutiva
