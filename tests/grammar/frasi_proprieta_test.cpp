// The generator over the shipped sentence table: for every error type, every eligible sentence comes out
// with as many words as its right sentence and differs from it exactly at the positions the generator
// reports, each carrying the errors asked for.
#include "engine/utf8.h"
#include "grammar/estrazione.h"
#include "grammar/generatore_errori.h"
#include "grammar/testo_frase.h"
#include "shell/content/frasi.h"
#include "shell/content/table_assets.h"
#include "shell/platform/random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nubio {
namespace {

struct Variante {
    const char* nome;
    ImpostazioniErrori impostazioni;
    // Whether the table must give this choice a full run of 99 sentences (not so for any typed pair).
    bool runPiena = true;
};

ImpostazioniErrori Tipo(int contenuto, int tipo, std::string da = {}, std::string a = {},
                        std::string doppia = "Qualsiasi") {
    ImpostazioniErrori i;
    i.contenuto = contenuto;
    i.tipoErrore = tipo;
    i.lettereDa = std::move(da);
    i.lettereA = std::move(a);
    i.letteraDoppia = std::move(doppia);
    return i;
}

void PrintTo(const Variante& v, std::ostream* os) {
    *os << v.nome;
}

const Variante kVarianti[] = {
    {"Omissione", Tipo(0, 0)},
    {"Sostituzione", Tipo(0, 1)},
    {"SostituzioneCoppia", Tipo(0, 1, "C", "G")},
    {"SostituzioneCoppiaLunga", Tipo(0, 1, "GN", "NI"), false},
    {"Trasposizione", Tipo(0, 2)},
    {"Aggiunta", Tipo(0, 3)},
    {"Inversione", Tipo(0, 4)},
    {"Digrammi", Tipo(0, 5)},
    {"Trigrammi", Tipo(0, 6)},
    {"ScambioGrafemaOmofono", Tipo(1, 0)},
    {"Apostrofo", Tipo(1, 1)},
    {"HInEccesso", Tipo(1, 2)},
    {"HMancanti", Tipo(1, 3)},
    {"Accento", Tipo(2, 0)},
    {"Doppie", Tipo(2, 1)},
    {"DoppieLettera", Tipo(2, 1, {}, {}, "T")},
};

const std::vector<Frasi::Riga>& RigheSpedite() {
    static const std::vector<Frasi::Riga> righe = [] {
        const TableAssets::Text t = TableAssets::Read("Frasi", NUBIO_TABLES_DIR);
        EXPECT_TRUE(t.ok()) << t.error;
        Frasi tabella;
        tabella.Load(t.text);
        return tabella.GetRowList();
    }();
    return righe;
}

class FrasiSpedite : public ::testing::TestWithParam<Variante> {};

TEST_P(FrasiSpedite, EverySentenceDiffersExactlyWhereTheGeneratorSays) {
    const std::vector<Frasi::Riga>& righe = RigheSpedite();
    ASSERT_GE(righe.size(), 700u);
    SeededRandomSource fonte(24);
    for (int v = 0; v <= 2; ++v) {
        ImpostazioniErrori imp = GetParam().impostazioni;
        imp.numeroDiErrori = v;
        const GeneratoreErrori generatore(NuovaEstrazione(fonte));
        std::vector<Frasi::Riga> filtrata;
        for (const Frasi::Riga& r : righe) {
            if (generatore.FiltraFrase(r.frase, imp)) {
                filtrata.push_back(r);
            }
        }
        const std::size_t ammesse = filtrata.size();
        const std::vector<FraseGenerata> modificata = generatore.ApplicaFiltri(filtrata, imp);
        ASSERT_EQ(modificata.size(), filtrata.size());
        if (v == 0 && GetParam().runPiena) {
            // Every type needs enough sentences for a full run of 99.
            EXPECT_GE(modificata.size(), 99u) << "of " << ammesse << " eligible";
        }
        for (std::size_t i = 0; i < modificata.size(); ++i) {
            const FraseGenerata& f = modificata[i];
            SCOPED_TRACE(filtrata[i].frase + "  ->  " + f.fraseSbagliata);
            const std::u32string stored = utf8_decode(filtrata[i].frase);
            EXPECT_EQ(f.fraseGiusta, utf8_encode(imp.contenuto == 1 && imp.tipoErrore == 1
                                                     ? testo_frase::UnisciApostrofi(stored)
                                                     : stored));
            EXPECT_EQ(f.errori, v + 1);
            const std::u32string giusta = utf8_decode(f.fraseGiusta);
            const std::u32string sbagliata = utf8_decode(f.fraseSbagliata);
            const std::vector<std::u32string_view> pg = testo_frase::Parole(giusta);
            const std::vector<std::u32string_view> ps = testo_frase::Parole(sbagliata);
            ASSERT_EQ(pg.size(), ps.size());
            std::vector<int> diverse;
            for (std::size_t k = 0; k < pg.size(); ++k) {
                EXPECT_FALSE(ps[k].empty()) << "empty word at " << k;
                if (pg[k] != ps[k]) {
                    diverse.push_back(static_cast<int>(k));
                }
            }
            std::vector<int> riportate;
            for (const ParolaCambiata& p : f.parole) {
                riportate.push_back(p.posizione);
                const auto k = static_cast<std::size_t>(p.posizione);
                ASSERT_LT(k, pg.size());
                EXPECT_EQ(p.giusta, utf8_encode(pg[k]));
                EXPECT_EQ(p.sbagliata, utf8_encode(ps[k]));
            }
            EXPECT_EQ(riportate, diverse);
            EXPECT_GE(static_cast<int>(riportate.size()), std::min(v + 1, 1));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TipiDiErrore, FrasiSpedite, ::testing::ValuesIn(kVarianti),
                         [](const ::testing::TestParamInfo<Variante>& info) {
                             return std::string(info.param.nome);
                         });

} // namespace
} // namespace nubio
