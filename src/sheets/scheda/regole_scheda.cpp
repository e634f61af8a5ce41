/*
 * Turns question rows into a sheet's pages and moves the quiz position over them, without touching
 * widgets. Input arrives as arguments and results are returned, apart from the Navigazione that
 * both steps change in place. The selected rows supply the types that Pagine groups, and the
 * number of pages it returns then bounds PassoAvanti and PassoIndietro. The row counter stays
 * right only if both steps get their row counts from that same page list.
 */
#include "sheets/scheda/regole_scheda.h"

#include "shell/platform/text.h"

#include <charconv>
#include <optional>

namespace nubio::regole_scheda {

namespace {

std::optional<int> Numero(std::string_view testo) {
    int n = 0;
    const char* fine = testo.data() + testo.size();
    auto [p, ec] = std::from_chars(testo.data(), fine, n);
    // from_chars stops at the first character it cannot use, so p must reach the end: "3a", "" and
    // a number too big for int give none.
    if (testo.empty() || ec != std::errc{} || p != fine)
        return std::nullopt;
    return n;
}

} // namespace

std::vector<const Quesiti::Riga*> SelezionaRighe(const std::vector<Quesiti::Riga>& primaria,
                                                 const std::vector<Quesiti::Riga>& secondaria,
                                                 std::string_view valoreOrdinamento,
                                                 std::string_view valoreAnno, std::string_view materia,
                                                 std::string_view argomento, std::string_view scheda) {
    // These point into the caller's tables, so they last only as long as those vectors stay
    // unchanged.
    std::vector<const Quesiti::Riga*> righe;
    const std::optional<int> anno = Numero(valoreAnno);
    if (!anno)
        return righe;
    const std::string annoTesto = std::to_string(*anno + 1);
    const std::string minuscola = italian_lower(materia);
    for (const Quesiti::Riga& r : valoreOrdinamento == "0" ? primaria : secondaria)
        if (r.materia == minuscola && r.argomento == argomento && r.scheda == scheda && r.anno == annoTesto)
            righe.push_back(&r);
    return righe;
}

std::vector<PaginaScheda> Pagine(const std::vector<std::string>& tipi) {
    std::vector<PaginaScheda> pagine;
    const int n = static_cast<int>(tipi.size());
    int i = 0;
    while (i < n) {
        PaginaScheda p{i, 1};
        // Eight "VF" rows in a sequence give {0, 6} and {6, 2}.
        if (tipi[static_cast<std::size_t>(i)] == "VF")
            while (p.righe < kMassimoVF && i + p.righe < n &&
                   tipi[static_cast<std::size_t>(i + p.righe)] == "VF")
                ++p.righe;
        pagine.push_back(p);
        i += p.righe;
    }
    return pagine;
}

std::string Titolo(int indice, int pagine) {
    return "Quesito " + std::to_string(indice + 1) + "/" + std::to_string(pagine);
}

std::string Risultato(int corretti, int righe) {
    return "Hai svolto correttamente\n" + std::to_string(corretti) + " quesiti su " + std::to_string(righe) +
           ".";
}

std::string Sfondo(std::string_view argomento) {
    return "Immagini/DisciplineScolastiche/Schede/Sfondi/" + std::string(argomento);
}

Avanti PassoAvanti(Navigazione& n, int righe, int pagine) {
    Avanti a;
    n.numeroDomandaAttuale += righe;
    // Equal only on a page's first pass: back on page 1 with 3 verified, nothing is counted again.
    if (n.numeroQuesitoAttuale == n.quesitiVerificati) {
        a.feedback = true;
        ++n.quesitiVerificati;
    }
    a.mostraIndietro = n.numeroQuesitoAttuale == 0;
    // On the last page the index stays put, though the row counter has already moved past its
    // rows.
    if (n.numeroQuesitoAttuale >= pagine - 1) {
        a.fine = true;
        return a;
    }
    ++n.numeroQuesitoAttuale;
    a.termina = n.numeroQuesitoAttuale == pagine - 1;
    return a;
}

Indietro PassoIndietro(Navigazione& n, int righePrecedente, int pagine) {
    Indietro i;
    if (n.numeroQuesitoAttuale <= 0) {
        i.fermo = true;
        return i;
    }
    // Both flags are worked out from the page being left, so they must come before the decrement.
    i.avanti = n.numeroQuesitoAttuale == pagine - 1;
    i.nascondiIndietro = n.numeroQuesitoAttuale - 1 == 0;
    --n.numeroQuesitoAttuale;
    n.numeroDomandaAttuale -= righePrecedente;
    return i;
}

} // namespace nubio::regole_scheda
