// The sheet quiz's rules: which rows a sheet holds, how they fall into pages, where the quiz stands as the
// child goes forwards and back, and the texts it writes.
#include "sheets/scheda/regole_scheda.h"

#include <gtest/gtest.h>

namespace nubio::regole_scheda {
namespace {

using P = PaginaScheda;

struct CasoPagine {
    std::string nome;
    std::vector<std::string> tipi;
    std::vector<P> pagine;
};

class Raggruppare : public ::testing::TestWithParam<CasoPagine> {};

TEST_P(Raggruppare, OgniRigaSuUnaSolaPagina) {
    const CasoPagine& c = GetParam();
    const std::vector<P> pagine = Pagine(c.tipi);
    EXPECT_EQ(pagine, c.pagine);
    int righe = 0;
    for (const P& p : pagine) {
        EXPECT_EQ(p.primaRiga, righe);
        righe += p.righe;
    }
    EXPECT_EQ(righe, static_cast<int>(c.tipi.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Schede, Raggruppare,
    ::testing::Values(
        CasoPagine{"TreVfEDueSmtt", {"VF", "VF", "VF", "SMTT", "SMTT"}, {{0, 3}, {3, 1}, {4, 1}}},
        CasoPagine{"SetteVf", {"VF", "VF", "VF", "VF", "VF", "VF", "VF"}, {{0, 6}, {6, 1}}},
        CasoPagine{"OttoVf", {"VF", "VF", "VF", "VF", "VF", "VF", "VF", "VF"}, {{0, 6}, {6, 2}}},
        CasoPagine{"SeiVfERmtt", {"VF", "VF", "VF", "VF", "VF", "VF", "RMTT"}, {{0, 6}, {6, 1}}},
        CasoPagine{"VfSpezzatiDaUnaScelta", {"VF", "SMTT", "VF", "VF"}, {{0, 1}, {1, 1}, {2, 2}}},
        CasoPagine{"TipoSconosciutoFaUnaPagina", {"XX", "CTT44"}, {{0, 1}, {1, 1}}},
        CasoPagine{"Vuota", {}, {}}),
    [](const ::testing::TestParamInfo<CasoPagine>& i) { return i.param.nome; });

// Forwards through a sheet and back, checking the row invariant at every step: the first row of the page
// shown is the number of rows on the pages before it, and only a first pass gives feedback.
TEST(Navigare, LInvarianteDelleRigheAvantiEIndietroEIlFeedbackSoloAlPrimoPassaggio) {
    const std::vector<P> pagine = Pagine({"VF", "VF", "VF", "SMTT", "VF", "VF"});
    ASSERT_EQ(pagine.size(), 3u);
    const int n = static_cast<int>(pagine.size());
    Navigazione nav;
    auto righe = [&](int i) { return pagine[static_cast<std::size_t>(i)].righe; };
    auto controlla = [&] {
        EXPECT_EQ(nav.numeroDomandaAttuale,
                  pagine[static_cast<std::size_t>(nav.numeroQuesitoAttuale)].primaRiga);
        // Pages get their feedback in order; going back leaves the count where it was.
        EXPECT_LE(nav.quesitiVerificati, n);
    };
    Avanti a = PassoAvanti(nav, righe(0), n);
    EXPECT_TRUE(a.feedback);
    EXPECT_TRUE(a.mostraIndietro);
    EXPECT_FALSE(a.termina);
    controlla();
    a = PassoAvanti(nav, righe(1), n);
    EXPECT_TRUE(a.feedback);
    EXPECT_TRUE(a.termina);
    EXPECT_FALSE(a.mostraIndietro);
    controlla();
    // Back to page 2, then page 1.
    Indietro i = PassoIndietro(nav, righe(1), n);
    EXPECT_TRUE(i.avanti);
    EXPECT_FALSE(i.nascondiIndietro);
    controlla();
    i = PassoIndietro(nav, righe(0), n);
    EXPECT_FALSE(i.avanti);
    EXPECT_TRUE(i.nascondiIndietro);
    controlla();
    EXPECT_TRUE(PassoIndietro(nav, 0, n).fermo);
    controlla();
    // Pages that had their feedback go on at once; the last one gets it now and ends the sheet.
    a = PassoAvanti(nav, righe(0), n);
    EXPECT_FALSE(a.feedback);
    controlla();
    a = PassoAvanti(nav, righe(1), n);
    EXPECT_FALSE(a.feedback);
    EXPECT_TRUE(a.termina);
    controlla();
    a = PassoAvanti(nav, righe(2), n);
    EXPECT_TRUE(a.feedback);
    EXPECT_TRUE(a.fine);
    EXPECT_EQ(nav.numeroDomandaAttuale, 6);
    EXPECT_EQ(nav.quesitiVerificati, 3);
}

TEST(Navigare, SchedaDiDuePagineEDiUnaPagina) {
    Navigazione due;
    Avanti a = PassoAvanti(due, 1, 2);
    EXPECT_TRUE(a.termina);
    EXPECT_FALSE(a.fine);
    // Both happen on the way back: "Avanti" again and the previous button hidden.
    const Indietro i = PassoIndietro(due, 1, 2);
    EXPECT_TRUE(i.avanti);
    EXPECT_TRUE(i.nascondiIndietro);
    Navigazione una;
    a = PassoAvanti(una, 4, 1);
    EXPECT_TRUE(a.feedback);
    EXPECT_TRUE(a.fine);
    EXPECT_FALSE(a.termina);
}

TEST(Testi, TitoloRisultatoESfondo) {
    EXPECT_EQ(Titolo(0, 3), "Quesito 1/3");
    EXPECT_EQ(Titolo(2, 3), "Quesito 3/3");
    EXPECT_EQ(Risultato(5, 5), "Hai svolto correttamente\n5 quesiti su 5.");
    EXPECT_EQ(Risultato(0, 12), "Hai svolto correttamente\n0 quesiti su 12.");
    EXPECT_EQ(Sfondo("Le frazioni"), "Immagini/DisciplineScolastiche/Schede/Sfondi/Le frazioni");
}

Quesiti::Riga Riga(std::string anno, std::string materia, std::string argomento, std::string scheda,
                   std::string id) {
    Quesiti::Riga r;
    r.anno = std::move(anno);
    r.materia = std::move(materia);
    r.argomento = std::move(argomento);
    r.scheda = std::move(scheda);
    r.id_quesito = std::move(id);
    r.tipo = "SMTT";
    return r;
}

TEST(Righe, SoloLaSchedaDellOrdineDellAnnoDellaMateriaEDellArgomento) {
    const std::vector<Quesiti::Riga> primaria = {Riga("2", "storia", "Roma antica", "Scheda 1", "a"),
                                                 Riga("2", "storia", "Roma antica", "Scheda 2", "b"),
                                                 Riga("1", "storia", "Roma antica", "Scheda 1", "c"),
                                                 Riga("2", "storia", "Roma", "Scheda 1", "d"),
                                                 Riga("2", "arte", "Roma antica", "Scheda 1", "e"),
                                                 Riga("2", "storia", "Roma antica", "Scheda 1", "f"),
                                                 Riga("2", "Storia", "Roma antica", "Scheda 1", "g")};
    const std::vector<Quesiti::Riga> secondaria = {Riga("2", "storia", "Roma antica", "Scheda 1", "s")};
    auto ids = [](const std::vector<const Quesiti::Riga*>& righe) {
        std::string s;
        for (const Quesiti::Riga* r : righe)
            s += r->id_quesito;
        return s;
    };
    // The subject is compared lower-cased, the rest exactly, in table order.
    EXPECT_EQ(ids(SelezionaRighe(primaria, secondaria, "0", "1", "Storia", "Roma antica", "Scheda 1")), "af");
    EXPECT_EQ(ids(SelezionaRighe(primaria, secondaria, "1", "1", "Storia", "Roma antica", "Scheda 1")), "s");
    EXPECT_EQ(ids(SelezionaRighe(primaria, secondaria, "0", "0", "Storia", "Roma antica", "Scheda 1")), "c");
    EXPECT_EQ(ids(SelezionaRighe(primaria, secondaria, "0", "1", "Storia", "Roma antica", "Scheda 3")), "");
    // A stale or broken hand-over selects nothing.
    EXPECT_EQ(ids(SelezionaRighe(primaria, secondaria, "0", "", "Storia", "Roma antica", "Scheda 1")), "");
}

} // namespace
} // namespace nubio::regole_scheda
