/*
 * Turns the results of a played trial game into two JSON strings: one object for the whole
 * exercise and an array with one object per trial. The trial lists are read through bounds-checked
 * helpers, so a null or short list gives false or 0 in a row instead of a bad read.
 */
#include "shell/esercizio/corpi_prove.h"

#include "shell/platform/json.h"

namespace nubio::corpi_prove {

namespace {

bool Flag(const std::vector<bool>* v, int i) {
    return v && i >= 0 && static_cast<std::size_t>(i) < v->size() && (*v)[static_cast<std::size_t>(i)];
}

int Tempo(const std::vector<int>* v, int i) {
    return v && i >= 0 && static_cast<std::size_t>(i) < v->size() ? (*v)[static_cast<std::size_t>(i)] : 0;
}

} // namespace

std::string Record(std::string_view idStudente, int quantita, const std::vector<ChiaveParametro>& campi,
                   bool suggerimentiConcessi) {
    JsonObjectWriter w;
    w.text("userId", idStudente);
    w.number_as_text("quantita", quantita);
    for (const auto& [k, v] : campi)
        w.text(k, v);
    w.flag_as_text("suggerimentiConcessi", suggerimentiConcessi);
    return w.str();
}

std::string Dettagli(const DatiProve& dati, int primo, OnsetDettagli onset,
                     const std::function<std::vector<ChiaveParametro>(int)>& extra) {
    Json righe = Json::array();
    // The number of rows comes from the two totals, not from the lists: 3 correct and 2 wrong give
    // five rows, numbered 1 to 5 when primo is 1.
    const int n = dati.corretti + dati.errati;
    for (int i = 0; i < n; ++i) {
        JsonObjectWriter w;
        w.number_as_text("numEsercizio", i + primo);
        w.flag_as_text("suggerimentoUsato", Flag(dati.suggerimentoUsato, i));
        // Calling an empty std::function throws, so a game without extras is tested for here.
        if (extra)
            for (const auto& [k, v] : extra(i))
                w.text(k, v);
        w.flag_as_text("corretto", Flag(dati.corretto, i));
        if (onset == OnsetDettagli::Onset)
            w.number_as_text("onset", Tempo(dati.onset, i));
        else if (onset == OnsetDettagli::ComeTr)
            w.number_as_text("onset", Tempo(dati.treazione, i));
        w.number_as_text("tr", Tempo(dati.treazione, i));
        righe.push_back(w.json());
    }
    return json_dump(righe);
}

} // namespace nubio::corpi_prove
