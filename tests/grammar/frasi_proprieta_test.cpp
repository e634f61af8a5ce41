// The generator over the shipped sentence table: for every error type, every eligible sentence comes out
// with as many words as its right sentence and differs from it exactly at the positions the generator
// reports, each carrying the errors asked for, and every changed word has the shape of its type's change.
#include "engine/utf8.h"
#include "grammar/estrazione.h"
#include "grammar/generatore_errori.h"
#include "grammar/lessico_forme.h"
#include "grammar/testo_frase.h"
#include "shell/content/frasi.h"
#include "shell/content/table_assets.h"
#include "shell/platform/random.h"
#include "shell/platform/unicode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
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

// Whether `lunga` is `corta` with one character more (anywhere).
bool UnoInPiù(std::u32string_view lunga, std::u32string_view corta) {
    if (lunga.size() != corta.size() + 1)
        return false;
    std::size_t i = 0;
    while (i < corta.size() && lunga[i] == corta[i])
        ++i;
    return lunga.substr(i + 1) == corta.substr(i);
}

// Whether `cambiata` is `giusta` with characters taken out, each equal (ignoring case) to `tolta` or, with
// tolta 0, to the character before it (a doubled letter made single).
bool SoloTolte(std::u32string_view giusta, std::u32string_view cambiata, char32_t tolta) {
    std::size_t j = 0;
    for (std::size_t i = 0; i < giusta.size(); ++i) {
        if (j < cambiata.size() && giusta[i] == cambiata[j]) {
            ++j;
            continue;
        }
        const bool ok = tolta != 0 ? lower_char(giusta[i]) == tolta
                                   : i > 0 && lower_char(giusta[i]) == lower_char(giusta[i - 1]);
        if (!ok)
            return false;
    }
    return j == cambiata.size() && cambiata.size() < giusta.size();
}

// The positions where two words of one length differ.
std::vector<std::size_t> Differenze(std::u32string_view a, std::u32string_view b) {
    std::vector<std::size_t> d;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i])
            d.push_back(i);
    return d;
}

// "cu", "qu" and "cqu" (and what an exchange leaves, "ccu", "ccqu") made one mark, so a homophone exchange
// leaves the word unchanged.
std::u32string SenzaGrafemi(std::u32string_view p) {
    std::u32string out;
    for (std::size_t i = 0; i < p.size();) {
        std::size_t j = i;
        while (j < p.size() && (p[j] == U'c' || p[j] == U'q'))
            ++j;
        if (j > i && j < p.size() && p[j] == U'u') {
            out += U'#';
            i = j + 1;
        } else {
            out += p[i++];
        }
    }
    return out;
}

// Why a changed word does not have the shape of its type's change, or "" when it does. Words are compared
// as shown; where the rule may move a capital to the new first letter, lower-cased.
std::string Forma(const ImpostazioniErrori& imp, std::u32string_view giusta, std::u32string_view sbagliata) {
    const std::u32string g = lower_text(giusta);
    const std::u32string s = lower_text(sbagliata);
    const std::optional<TipoErrore> tipo = TipoDa(imp.contenuto, imp.tipoErrore);
    if (!tipo)
        return "no such type";
    switch (*tipo) {
    case TipoErrore::Omissione:
    case TipoErrore::Digrammi:
    case TipoErrore::Trigrammi:
        return UnoInPiù(g, s) ? "" : "not one character taken out";
    case TipoErrore::Aggiunta: {
        if (!UnoInPiù(s, g))
            return "not one character put in";
        std::size_t i = 0;
        while (i < g.size() && s[i] == g[i])
            ++i;
        return std::u32string_view(U"bcdfglmnpqrstvzaeiou").find(s[i]) != std::u32string_view::npos
                   ? ""
                   : "a letter put in that the addition does not draw";
    }
    case TipoErrore::Sostituzione: {
        if (!imp.lettereDa.empty() && !imp.lettereA.empty()) {
            const std::u32string da = utf8_decode(imp.lettereDa), a = utf8_decode(imp.lettereA);
            return testo_frase::SostituisciTutto(upper_text(giusta), da, a) == upper_text(sbagliata)
                       ? ""
                       : "not the typed letters replaced";
        }
        if (g.size() != s.size())
            return "a substitution that changes the length";
        const std::vector<std::size_t> d = Differenze(g, s);
        if (d.empty())
            return "nothing replaced";
        const char32_t da = g[d[0]], a = s[d[0]];
        if (std::u32string_view(U"bcdfglmnpqrstvzaeiou").find(da) == std::u32string_view::npos)
            return "a letter replaced that the substitution does not list";
        for (std::size_t i = 0; i < g.size(); ++i)
            if ((g[i] == da) != (s[i] == a && g[i] != s[i]) || (g[i] != da && g[i] != s[i]))
                return "not every occurrence of one letter replaced by one other";
        return "";
    }
    case TipoErrore::Trasposizione:
    case TipoErrore::Inversione: {
        const std::vector<std::size_t> d = Differenze(g, s);
        if (g.size() != s.size() || d.size() != 2 || g[d[0]] != s[d[1]] || g[d[1]] != s[d[0]])
            return "not two letters swapped";
        const bool accanto = d[1] == d[0] + 1;
        return accanto == (*tipo == TipoErrore::Inversione) ? ""
               : accanto                                    ? "a transposition of neighbours"
                                                            : "an inversion of letters apart";
    }
    case TipoErrore::ScambioGrafemaOmofono:
        return g != s && SenzaGrafemi(g) == SenzaGrafemi(s) ? "" : "not a cu / qu / cqu exchange";
    case TipoErrore::Apostrofo:
        return SoloTolte(giusta, sbagliata, testo_frase::kApostrofo) ? "" : "not its apostrophes taken out";
    case TipoErrore::HInEccesso:
        return g.find(U'h') == std::u32string::npos && SoloTolte(s, g, U'h') ? "" : "not an h put in";
    case TipoErrore::HMancanti:
        return SoloTolte(g, s, U'h') && s.find(U'h') == std::u32string::npos ? "" : "not its h taken out";
    case TipoErrore::Accento:
        return utf8_encode(without_nonspacing_marks(nfd(giusta))) == utf8_encode(sbagliata) && g != s
                   ? ""
                   : "not its accents taken off";
    case TipoErrore::Doppie:
        return SoloTolte(g, s, 0) ? "" : "not a doubled letter made single";
    }
    return "unknown type";
}

const LessicoForme& Lessico() {
    static const LessicoForme lessico = [] {
        std::ifstream in(std::filesystem::path(NUBIO_TABLES_DIR) / ".." / "lessico" / "FormeParole.txt",
                         std::ios::binary);
        std::ostringstream buf;
        buf << in.rdbuf();
        return LessicoForme(std::move(buf).str());
    }();
    return lessico;
}

class FrasiSpedite : public ::testing::TestWithParam<Variante> {};

TEST_P(FrasiSpedite, EverySentenceDiffersExactlyWhereTheGeneratorSays) {
    const std::vector<Frasi::Riga>& righe = RigheSpedite();
    ASSERT_GE(righe.size(), 700u);
    SeededRandomSource fonte(24);
    for (int v = 0; v <= 2; ++v) {
        ImpostazioniErrori imp = GetParam().impostazioni;
        imp.numeroDiErrori = v;
        const GeneratoreErrori generatore(NuovaEstrazione(fonte), &Lessico());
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
            // An elided word stays joined to the next, as a child reads it, whatever the type.
            EXPECT_EQ(f.fraseGiusta, utf8_encode(testo_frase::UnisciApostrofi(stored)));
            EXPECT_EQ(f.fraseSbagliata.find("\u2019 "), std::string::npos);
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
                EXPECT_EQ(Forma(imp, pg[k], ps[k]), "") << p.giusta << " -> " << p.sbagliata;
                // A child reading the sentence finds the error: it is no other real word, unless the type
                // is about real words (H, accents, double letters).
                if (!GeneratoreErrori::ParoleVereVolute(*TipoDa(imp.contenuto, imp.tipoErrore)))
                    EXPECT_FALSE(Lessico().Contiene(ps[k]))
                        << p.giusta << " -> " << p.sbagliata << " is a word";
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
