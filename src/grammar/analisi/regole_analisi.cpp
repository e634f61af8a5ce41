/*
 * Picks the sentences that suit an element choice, draws what each one asks for and marks the
 * answers. Filtra runs Esclusione on each matching row, so the cases in which ScegliBersaglio
 * gives nothing are screened out beforehand. Element 0 is the special case: its target comes from
 * the structure's own groups, while other indexes read their code from the table.
 */
#include "grammar/analisi/regole_analisi.h"

#include "grammar/analisi/codici_analisi.h"
#include "grammar/analisi/struttura_analisi.h"

#include <unordered_map>

namespace nubio::analisi {

std::string_view StrutturaDi(std::span<const RigaAnalisi> righe, std::string_view frase) {
    for (const RigaAnalisi& r : righe)
        if (r.frase == frase)
            return r.struttura;
    return {};
}

std::string Esclusione(std::string_view struttura, int tipo, int elemento) {
    if (!CifreValide(struttura))
        return "a group's count is not a digit";
    // A fixed element draws nothing from the groups, so foreign codes elsewhere in the structure
    // do no harm and readable digits are enough.
    if (elemento != 0)
        return {};
    if (NumeroGruppi(struttura) == 0)
        return "no complete group to ask for";
    for (int g = 0; g < NumeroGruppi(struttura); ++g)
        if (!PosizioneCodice(tipo, CodiceGruppo(struttura, g)))
            return "the code '" + std::string(CodiceGruppo(struttura, g)) + "' is not one of this analysis";
    return {};
}

ListaFiltrata Filtra(std::span<const RigaAnalisi> righe, int tipo, int elemento) {
    ListaFiltrata lista;
    const int voci = static_cast<int>(Codifica(tipo).size());
    if (elemento < 0 || elemento >= voci)
        return lista;
    const std::string_view codice = Codice(tipo, elemento);
    // The first row of each text gives the structure every row of that text is tested on.
    std::unordered_map<std::string_view, std::string_view> prima;
    for (const RigaAnalisi& r : righe)
        prima.try_emplace(r.frase, r.struttura);
    for (const RigaAnalisi& r : righe) {
        // The loop above has already entered each row's text, so this lookup adds nothing. The map
        // holds views into the caller's strings and lives only for this call.
        const std::string_view struttura = prima[r.frase];
        if (struttura.find(codice) == std::string_view::npos)
            continue;
        if (std::string motivo = Esclusione(struttura, tipo, elemento); !motivo.empty()) {
            lista.escluse.push_back("linguistic analysis: sentence left out, " + motivo + ": \"" +
                                    std::string(r.frase) + "\" [" + std::string(struttura) + "]");
            continue;
        }
        lista.frasi.emplace_back(r.frase);
    }
    return lista;
}

std::optional<Bersaglio> ScegliBersaglio(std::string_view struttura, int tipo, int elemento,
                                         const PickIndex& pick) {
    if (elemento != 0) {
        if (elemento < 0 || elemento >= static_cast<int>(Codifica(tipo).size()))
            return std::nullopt;
        return Bersaglio{elemento, std::string(Codice(tipo, elemento))};
    }
    const int gruppi = NumeroGruppi(struttura);
    if (gruppi == 0 || !pick)
        return std::nullopt;
    // pick must return 0 to gruppi - 1. With groups coded A, A, B, the results 0 and 1 both ask
    // for A and only 2 asks for B.
    const int g = pick(gruppi);
    const std::optional<int> e = PosizioneCodice(tipo, CodiceGruppo(struttura, g));
    if (!e)
        return std::nullopt;
    return Bersaglio{*e, std::string(CodiceGruppo(struttura, g))};
}

Marca Marcatura(bool selezionato, bool delBersaglio) {
    if (selezionato)
        return delBersaglio ? Marca::Giusta : Marca::Sbagliata;
    return delBersaglio ? Marca::Mancata : Marca::Nessuna;
}

bool Errore(Marca m) {
    return m == Marca::Sbagliata || m == Marca::Mancata;
}

} // namespace nubio::analisi
