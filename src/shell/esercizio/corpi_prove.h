#pragma once

#include "shell/esercizio/json_parametri.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

// What the detail records of a trial game carry as "onset".
enum class OnsetDettagli {
    Onset,   // the trial's onset
    Assente, // no "onset" member (Cards, Battery)
    ComeTr,  // the trial's reaction time (Plane keeps no onset)
};

// The played trials a trial game posts.
struct DatiProve {
    int corretti = 0;
    int errati = 0;
    const std::vector<bool>* suggerimentoUsato = nullptr;
    const std::vector<bool>* corretto = nullptr;
    const std::vector<int>* onset = nullptr;
    const std::vector<int>* treazione = nullptr;
};

// The bodies of a trial game's two posts, every value a JSON string.
namespace corpi_prove {

// The exercise record: "userId", "quantita" (trials played), the game's fields in order, then
// "suggerimentiConcessi" ("True" or "False").
std::string Record(std::string_view idStudente, int quantita, const std::vector<ChiaveParametro>& campi,
                   bool suggerimentiConcessi);

// The detail records, one object per played trial i: "numEsercizio" (i + primo), "suggerimentoUsato", the
// game's extras of trial i, "corretto", "onset" (as `onset` says), "tr". A list shorter than the trials
// played gives "False" or "0" for the missing entries rather than reading past its end.
std::string Dettagli(const DatiProve& dati, int primo, OnsetDettagli onset,
                     const std::function<std::vector<ChiaveParametro>(int)>& extra);

} // namespace corpi_prove
} // namespace nubio
